/*
 * Opens one small file, "abcd", in various ways and checks what channels read, write, resize,
 * share and hand over. FailureToOpen tries a set of flags and drops the channel at once, so it
 * also serves to probe whether another opener still holds the file. Results are checked both
 * through the channel and directly in the folder d behind the volume D:.
 */
#include <cstdio>

#include "DrevanVelkor/SystemException.h"
#include "tests/filesystem/FileSystemFixture.h"

namespace {

constexpr const char* Source = R"(Windows\FileSystem_FileChannel_Win32)";
constexpr const char* Denied = R"(access denied [D:\file])";

class Channels : public FileSystemFixture {
protected:
    Channels() { d.Write("file", "abcd"); }

    std::string FailureToOpen(std::uint32_t flags) const {
        return FailureOf([&] { file.Open(flags); });
    }

    const FileSpec file = Spec("D:/file");
};

// Passes count as the wanted number and gets the number actually read back in it, which then trims
// the buffer; at the end of the file the result is empty.
std::string Read(const FileChannel& channel, std::uint32_t count) {
    std::string bytes(count, '\0');
    channel.Read(bytes.data(), count, &count);
    return bytes.substr(0, count);
}

TEST_F(Channels, ReadWriteAndSeek) {
    const FileChannel channel = file.Open(OpenRead | OpenWrite);
    EXPECT_EQ(Read(channel, 3), "abc");
    // The position is 3 after the read, so this overwrites the "d" and extends the file to
    // "abcXYZ".
    channel.Write("XYZ", 3);
    channel.Flush();
    channel.Seek(1);
    EXPECT_EQ(Read(channel, 10), "bcXYZ");
    EXPECT_EQ(Read(channel, 10), "");
    EXPECT_TRUE(channel.GetFileSpec().Equals(file));
    EXPECT_EQ(d.Read("file"), "abcXYZ");
}

TEST_F(Channels, FlagsDecideWhatIsCreatedOrCut) {
    file.Open(OpenWrite | OpenAlways);
    // OpenAlways creates a missing file but leaves the content of an existing one alone.
    EXPECT_EQ(d.Read("file"), "abcd");
    EXPECT_EQ(FailureOf([&] { file.Open(OpenRead).Write("x", 1); }), Denied);
    EXPECT_EQ(FailureOf([&] { file.Open(OpenRead).Flush(); }), "");
    EXPECT_EQ(file.Open(OpenWrite | OpenTruncate).GetSize(), 0);

    file.Delete();
    // OpenAlways needs an access flag beside it, and OpenTruncate needs OpenWrite; other
    // combinations are an internal error and create nothing.
    EXPECT_EQ(FailureToOpen(OpenAlways), InternalError(Source, 31));
    EXPECT_EQ(FailureToOpen(OpenAlways | OpenRead | OpenTruncate), InternalError(Source, 31));
    EXPECT_EQ(FailureToOpen(OpenRead), R"(file not found [D:\file])");
    EXPECT_EQ(FailureToOpen(OpenRead | OpenAlways), "");
    EXPECT_TRUE(file.Exists());
}

TEST_F(Channels, ResizingKeepsThePosition) {
    // A low half of all ones is also how the 32-bit calls report a failure.
    constexpr std::uint64_t Large = 0x1FFFFFFFF;
    const FileChannel channel = file.Open(OpenWrite);
    channel.SetSize(Large);
    EXPECT_EQ(channel.GetSize(), Large);
    channel.Seek(Large);
    // Shrinking leaves the position where it was, now far behind the end of the file.
    channel.SetSize(2);
    EXPECT_EQ(d.Read("file"), "ab");
    EXPECT_EQ(channel.GetPosition(), Large);

    // SetEndOfFile cuts at the current position, so resizing has to move it; it must be put back
    // even when the call fails.
    const auto full = Steering::FailCall("SetEndOfFile", 1, ERROR_DISK_FULL);
    EXPECT_EQ(FailureOf([&] { channel.SetSize(9); }), R"(volume full [D:\file])");
    EXPECT_EQ(channel.GetPosition(), Large);
}

TEST_F(Channels, AFailedTruncationReportsItsOwnErrorAndClosesTheFile) {
    const auto full = Steering::FailCall("SetEndOfFile", 1, ERROR_DISK_FULL);
    // The close during the cleanup fails as well, but its error must not hide the full disk.
    const auto badClose = Steering::FailCall("CloseHandle", 1, ERROR_IO_DEVICE);
    EXPECT_EQ(FailureToOpen(OpenWrite | OpenTruncate), R"(volume full [D:\file])");
    // Would be denied if the failed opening had left its handle open.
    EXPECT_EQ(FailureToOpen(OpenWrite), "");
}

TEST_F(Channels, OpenersMustAllowEachOther) {
    // Each side must permit the access of the other. Without a share flag a reader admits other
    // readers, but naming a flag replaces that default: OpenRead | OpenShareWrite turns a second
    // reader away.
    const struct {
        std::uint32_t first, second;
        bool isAllowed;
    } cases[] = {
        {OpenRead, OpenRead, true},
        {OpenRead, OpenWrite | OpenShareRead, false},
        {OpenWrite, OpenRead | OpenShareWrite, false},
        {OpenWrite | OpenShareRead, OpenRead, false},
        {OpenWrite | OpenShareRead, OpenRead | OpenShareWrite, true},
        {OpenRead | OpenShareWrite, OpenRead, false},
        {OpenWrite | OpenShareWrite, OpenWrite | OpenShareWrite, true},
    };
    for (const auto& c : cases) {
        // Opened by the path of the host, not by D:, so sharing must go by the file and not by its
        // spelling.
        const FileChannel first = Spec(d / "file").Open(c.first);
        EXPECT_EQ(FailureToOpen(c.second), c.isAllowed ? "" : Denied) << c.first << " then " << c.second;
    }
}

TEST_F(Channels, AnOpenFileCanBeMeasuredButNotChangedFromOutside) {
    const FileChannel channel = file.Open(OpenRead);
    EXPECT_EQ(file.GetSize(), 4);
    EXPECT_EQ(FailureToOpen(OpenWrite | OpenTruncate), Denied);
    EXPECT_EQ(FailureOf([&] { file.SetSize(0); }), Denied);
    EXPECT_EQ(FailureOf([&] { file.Delete(); }), Denied);
    EXPECT_EQ(FailureOf([&] { file.MoveTo(Spec("D:/other")); }), Denied);
    // The refused truncation must not have cut the file before it was denied.
    EXPECT_EQ(d.Read("file"), "abcd");
}

TEST_F(Channels, AClosedChannelNeverReachesAnotherFile) {
    const FileChannel channel = file.Open(OpenWrite);
    channel.Close();
    // The new file may get the handle value that was just released, so the closed channel must not
    // go on using the old one.
    const FileChannel other = Spec("D:/other").Open(OpenWrite | OpenAlways);
    EXPECT_FALSE(channel.IsOpen() || channel == other);
    EXPECT_THAT(FailureOf([&] { channel.Write("x", 1); }), IsSystemError(ERROR_INVALID_HANDLE));
    EXPECT_THAT(FailureOf([&] { channel.Close(); }), IsSystemError(ERROR_INVALID_HANDLE));
    EXPECT_EQ(FailureOf([&] { channel.Detach(); }), InternalError(Source, 153));
    // The "x" written to the closed channel has not ended up here.
    EXPECT_EQ(other.GetSize(), 0);
}

TEST_F(Channels, ADetachedStreamOwnsTheFileAndItsSharingMode) {
    FileChannel channel = file.Open(OpenRead | OpenWrite);
    channel.Seek(1);
    std::FILE* const stream = channel.Detach();
    EXPECT_FALSE(channel.IsOpen());
    // Dropping the channel must not close the file, which now belongs to the stream.
    channel = FileChannel();

    // The stream goes on at position 1, where the channel was.
    EXPECT_EQ(std::fgetc(stream), 'b');
    // C requires a positioning call between reading from and writing to the same stream.
    EXPECT_EQ(std::fseek(stream, 0, SEEK_END), 0);
    std::fputs("e", stream);
    // The channel was opened without a share flag, and that exclusion lasts until fclose.
    EXPECT_EQ(FailureToOpen(OpenRead), Denied);
    EXPECT_EQ(std::fclose(stream), 0);
    EXPECT_EQ(Read(file.Open(OpenRead), 10), "abcde");
}

TEST_F(Channels, AFailedDetachLeavesTheChannelUsable) {
    // Detaching takes these two steps; whichever fails, the channel must keep its handle and its
    // position.
    for (const char* const call : {"_open_osfhandle", "_fdopen"}) {
        const FileChannel channel = file.Open(OpenRead);
        const auto failure = Steering::FailCall(call, 1, ERROR_NOT_ENOUGH_MEMORY);
        EXPECT_THROW(channel.Detach(), SystemException::Errno);
        EXPECT_EQ(Read(channel, 10), "abcd");
    }
}

}  // namespace
