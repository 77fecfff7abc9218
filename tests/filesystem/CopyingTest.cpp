/*
 * Copies and moves files and folder trees between two temporary folders, d and e, which the code
 * under test sees as the volumes D: and E:. The helpers Copy, CopyTree and Move return the text of
 * the failure, empty on success, and report to one shared Recorder through the tickler. Many tests
 * take a snapshot with TreeOf before the operation and compare it afterwards, which also reveals
 * leftovers and changed sources.
 */
#include <sys/stat.h>

#include <algorithm>

#include "base/DrevanText.h"
#include "filesystem/Copying.h"
#include "filesystem/FileSpec_Impl.h"
#include "tests/filesystem/FileSystemFixture.h"
#include "tests/filesystem/ForeignFileSpec.h"
#include "tests/support/FailEachCall.h"

using namespace FileSystem;
using testing::ElementsAre;

namespace {

struct Recorder : TickleImplBase {
    void SetMessage(const DrevanText& text) override { messages.push_back(Text(text.GetText())); }
    void Tickle() override {}

    void SetProgress(double value) override {
        progress.push_back(value);
        // Set anew by each value, so a later value at or below the limit would take the
        // cancellation back.
        m_isCancelled = value > cancelAbove;
    }

    // With 1.0 a progress that runs from 0 to 1 never cancels. With 0.0 the opening value of 0
    // passes and the first real advance cancels.
    double cancelAbove = 1.0;
    std::vector<std::string> messages;
    std::vector<double> progress;
};

class Copying : public FileSystemFixture {
protected:
    // The destination comes first, as in CopyFileSpec. The same order holds for CopyTree and Move.
    std::string Copy(const std::string& to, const std::string& from) {
        return FailureOf([&] { CopyFileSpec(Spec(to), Spec(from), tickler); });
    }

    std::string CopyTree(const std::string& to, const std::string& from, bool recursive = true) {
        return FailureOf([&] { CopyFolderTree(Spec(to), Spec(from), recursive, tickler); });
    }

    std::string Move(const std::string& to, const std::string& from) {
        return FailureOf([&] { MoveFileSpec(Spec(to), Spec(from), tickler); });
    }

    Recorder recorder;
    // Keeps a pointer to the recorder, which is therefore declared before it and destroyed after
    // it.
    Tickler tickler{&recorder, 0.5, 0.25};
};

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    // A period of 251 does not divide a power of two, so blocks that are swapped or repeated show
    // up: the byte at 65536 is 65536 % 251 = 25, not 0 as at the start.
    std::generate(bytes.begin(), bytes.end(), [next = 0]() mutable { return static_cast<char>(next++ % 251); });
    return bytes;
}

// 9 MiB, large enough that a copy needs more than one WriteFile, which the tests of a full disk
// and of cancelling depend on.
constexpr std::size_t SeveralChunks = 9 << 20;

TEST_F(Copying, AFileKeepsItsBytesAndProperties) {
    const std::string bytes = Pattern(SeveralChunks);
    fs::permissions(d.Write("a", bytes), fs::perms::owner_read | fs::perms::owner_exec);
    // Moved into the past, so that a copy which merely got the current time would be noticed.
    fs::last_write_time(d / "a", fs::last_write_time(d / "a") - std::chrono::hours(50));

    EXPECT_EQ(Copy("E:/b", "D:/a"), "");
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of data.
    EXPECT_TRUE(e.Read("b") == bytes);
    EXPECT_EQ(fs::status(e / "b").permissions(), fs::status(d / "a").permissions());
    EXPECT_TRUE(fs::last_write_time(e / "b") == fs::last_write_time(d / "a"));
    EXPECT_THAT(recorder.messages, ElementsAre(R"(copying D:\a)"));
    EXPECT_TRUE(std::is_sorted(recorder.progress.begin(), recorder.progress.end()));
    EXPECT_EQ(recorder.progress.front(), 0.0);
    EXPECT_EQ(recorder.progress.back(), 1.0);
}

// Files in /proc report a size of 0 although they have content, so the copy must read until the
// end, and its progress must still arrive at 1.
TEST_F(Copying, TheSizeThatAFileClaimsDoesNotLimitItsCopy) {
    EXPECT_EQ(Copy("E:/b", "/proc/version"), "");
    EXPECT_EQ(e.Read("b"), e.Read("/proc/version"));
    EXPECT_EQ(recorder.progress.back(), 1.0);
}

TEST_F(Copying, NothingIsReplacedAndNoPartialFileStays) {
    d.Write("a", Pattern(SeveralChunks));
    // Opening a pipe for reading can block until a writer comes, so the copy has to refuse it
    // beforehand.
    ASSERT_EQ(mkfifo((d / "pipe").c_str(), S_IRWXU), 0);
    e.Write("taken", "old");
    // The link itself counts as an existing file, although its target does not exist. Writing
    // through it would create that target.
    fs::create_symlink("nowhere", e / "dangling");
    const Tree before = TreeOf(e.Path());

    EXPECT_EQ(Copy("E:/taken", "D:/a"), R"(file exists [D:\a])");
    EXPECT_EQ(Copy("E:/dangling", "D:/a"), R"(file exists [D:\a])");
    EXPECT_EQ(Copy("E:/b", "D:/pipe"), R"(access denied [D:\pipe])");
    {
        // The first write succeeds, so a partial file exists at the moment of the failure and has
        // to be removed.
        const auto full = Steering::FailCall("WriteFile", 2, ERROR_DISK_FULL);
        EXPECT_EQ(Copy("E:/b", "D:/a"), R"(volume full [D:\a])");
    }
    recorder.cancelAbove = 0.0;
    EXPECT_THAT(Copy("E:/b", "D:/a"), IsSystemError(ERROR_REQUEST_ABORTED));
    EXPECT_EQ(TreeOf(e.Path()), before);
}

TEST_F(Copying, OtherFileSpecsAreCopiedThroughABuffer) {
    const std::string bytes = Pattern(0x20000);
    d.Write("a", bytes);
    const FileSpec source = Spec("D:/a");
    source.SetModificationTime({{1, 2, 3}, {4, 5, 2006}, {}});
    const FileSpec destination(RefPointer<FileSpec_IF>(new ForeignFileSpec(AsWin32(Spec("E:/b")))));

    CopyFileSpec(destination, source, tickler);
    EXPECT_TRUE(e.Read("b") == bytes);
    EXPECT_TRUE(destination.GetModificationTime() == source.GetModificationTime());
    // 0x20000 bytes in three reports means two steps of 0x10000 bytes each.
    EXPECT_THAT(recorder.progress, ElementsAre(0.0, 0.5, 1.0));
    // On this path the message names the destination, whereas the direct copy names the source.
    EXPECT_EQ(FailureOf([&] { CopyFileSpec(destination, source, tickler); }), R"(file exists [E:\b])");
}

TEST_F(Copying, ATreeCopyTakesFilesFirstAndSubFoldersOnRequest) {
    d.Write("top/sub/inner", "1");
    d.Write("top/file", "2");
    EXPECT_EQ(CopyTree("E:/deep", "D:/top"), "");
    EXPECT_THAT(recorder.messages, ElementsAre(R"(copying D:\top\file)", R"(copying D:\top\sub\inner)"));
    // A destination inside the source is accepted here because sub-folders are left out, so the
    // copy cannot run into itself.
    EXPECT_EQ(CopyTree("D:/top/flat", "D:/top", false), "");
    EXPECT_EQ(TreeOf(d / "top/flat"), (Tree{{"file", "2"}}));
}

TEST_F(Copying, AnAwkwardTreeIsCopiedMovedAndDeletedWithoutHarm) {
    const TemporaryFolder outside;
    MakeReadOnly(outside.Write("folder/precious", "untouched"));
    // All of these are valid names on the host, but they contain separators, reserved characters,
    // trailing dots or blanks, bytes that are not UTF-8 or private-use characters, or differ only
    // in case. Each file holds its own name, so a mix-up shows in the content.
    for (const char* const name : {R"(..\..\x)", "a:b", "*?<>|\"", "tab\there", "dot.", "blank ", "...", "\xFF\xC3",
                                   "a\uF03Ab", "\uF02E\uF02E", "😀", "Case", "case", "dir. /in\\side"}) {
        d.Write(fs::path("tree") / name, name);
    }
    // 200 + 255 characters go well beyond MAX_PATH, while each part stays within the 255 bytes a
    // name may have.
    d.Write(fs::path("tree") / std::string(200, 'p') / std::string(255, 'q'), "far down");
    // The file is written before its folders are locked, since a read-only folder takes no new
    // entries.
    MakeReadOnly(d.Write("tree/locked/sub/file", "read-only"));
    MakeReadOnly(d / "tree/locked/sub");
    MakeReadOnly(d / "tree/locked");
    fs::create_directory_symlink(outside / "folder", d / "tree/to folder");
    fs::create_symlink(outside / "folder/precious", d / "tree/to file");
    fs::create_symlink("nowhere", d / "tree/dangling");
    // Following this link would descend without end; it has to be copied as a link.
    fs::create_directory_symlink(".", d / "tree/circle");
    fs::create_symlink("itself", d / "tree/itself");
    const Tree original = TreeOf(d / "tree");
    const Tree outsideBefore = TreeOf(outside.Path());

    EXPECT_EQ(CopyTree("D:/copy", "D:/tree"), "");
    EXPECT_EQ(TreeOf(d / "copy"), original);
    EXPECT_EQ(Move("E:/moved", "D:/copy"), "");
    EXPECT_EQ(TreeOf(e / "moved"), original);
    EXPECT_EQ(TreeOf(d / "tree"), original);
    Folder("E:/moved").DeleteTree();
    Folder("D:/tree").DeleteTree();
    EXPECT_TRUE(fs::is_empty(d.Path()) && fs::is_empty(e.Path()));
    // Deleting the trees must remove the links only, not the read-only file and the folder they
    // lead to.
    EXPECT_EQ(TreeOf(outside.Path()), outsideBefore);
}

TEST_F(Copying, AMovedFolderKeepsItsPermissions) {
    for (const int mode : {0700, 0750, 0500, 0775, 01777}) {
        // The name is the mode in decimal: 0700 becomes "448".
        const std::string name = std::to_string(mode);
        d.Write(name + "/file", "1");
        // Set only after the file is in place, because 0500 would forbid creating it.
        fs::permissions(d / name, fs::perms(mode));
        EXPECT_EQ(Move("E:/" + name, "D:/" + name), "");
        EXPECT_EQ(fs::status(e / name).permissions(), fs::perms(mode)) << std::oct << mode;
        Folder("E:/" + name).DeleteTree();
    }
}

TEST_F(Copying, AFolderIsNeverCopiedOrMovedIntoItself) {
    d.Write("a/b/a/file", "1");
    fs::create_directory_symlink(d / "a/b", e / "link");
    const Tree before = TreeOf(d.Path());
    const std::string onC = d / "a/new";
    // The inside of D:/a is reached by its own path, through a link on the other volume and by the
    // absolute path of the host, so comparing the spelling alone would not be enough.
    for (const std::string inside : {"D:/a", "D:/a/new", "D:/a/b", "E:/link", "E:/link/new", onC.c_str()}) {
        SCOPED_TRACE(inside);
        EXPECT_EQ(CopyTree(inside, "D:/a"), R"(access denied [D:\a])");
        EXPECT_EQ(Move(inside, "D:/a"), R"(access denied [D:\a])");
    }
    // The reverse is refused too: here the destination is a folder that contains the source.
    EXPECT_EQ(Move("D:/a", "D:/a/b"), R"(access denied [D:\a\b])");
    EXPECT_EQ(Move("D:/", "D:/a"), R"(access denied [D:\a])");
    EXPECT_EQ(TreeOf(d.Path()), before);

    // "ab" merely begins with "a", and "A" is a different folder on a file system that respects
    // case; neither lies inside the source.
    EXPECT_EQ(CopyTree("D:/ab", "D:/a"), "");
    EXPECT_EQ(CopyTree("D:/A", "D:/a"), "");
}

TEST_F(Copying, AMoveRenamesWhereItCanAndElseMerges) {
    d.Write("a/file", "1");
    e.Write("b/other", "2");
    EXPECT_EQ(Move("D:/b", "D:/a"), "");
    // One message for the folder and none for its file: within a volume the whole tree is renamed
    // at once.
    EXPECT_THAT(recorder.messages, ElementsAre(R"(copying D:\a)"));
    EXPECT_THAT(recorder.progress, ElementsAre(0.0, 1.0));
    // E:/b exists already, so the file joins "other" there instead of replacing the folder.
    EXPECT_EQ(Move("E:/b", "D:/b"), "");
    EXPECT_EQ(Move("D:/other", "E:/b/other"), "");
    EXPECT_EQ(TreeOf(d.Path()), (Tree{{"other", "2"}}));
    EXPECT_EQ(TreeOf(e / "b"), (Tree{{"file", "1"}}));
    EXPECT_EQ(Move("E:/b/file", "D:/other"), R"(file exists [D:\other])");
    EXPECT_EQ(Move("E:/x", ""), "access denied []");
}

TEST_F(Copying, AMovedLinkLeavesItsTargetAlone) {
    d.Write("folder/file", "1");
    fs::create_directory_symlink(d / "folder", d / "link");
    EXPECT_EQ(Move("E:/link", "D:/link"), "");
    EXPECT_EQ(fs::read_symlink(e / "link"), d / "folder");
    EXPECT_EQ(TreeOf(d.Path()), (Tree{{"folder", "folder"}, {"folder/file", "1"}}));
}

TEST_F(Copying, AFolderIsNotMergedIntoAFileOrThroughALink) {
    d.Write("a/sub/file", "1");
    fs::create_directory(d / "empty");
    e.Write("a/file", "2");
    // This link leads back into the source. Merging through it would put sub/file into D:/a
    // itself.
    fs::create_directory_symlink(d / "a", e / "a/sub");
    const Tree before = TreeOf(d.Path());
    EXPECT_EQ(Move("E:/a/file", "D:/empty"), R"(file exists [E:\a\file])");
    EXPECT_EQ(Move("E:/a", "D:/a"), R"(file exists [E:\a\sub])");
    EXPECT_EQ(TreeOf(d.Path()), before);
}

TEST_F(Copying, NoFailingCallMakesAMoveLoseAFile) {
    FailEachCall("", ERROR_IO_DEVICE, [&](auto run) {
        // Each run may leave either tree in a different state, so both are built afresh, outside
        // the part that is made to fail.
        fs::remove_all(d / "tree");
        fs::remove_all(e / "tree");
        d.Write("tree/a", "first");
        d.Write("tree/sub/b", "second");
        MakeReadOnly(d.Write("tree/sub/c", "third"));
        fs::create_symlink("a", d / "tree/link");
        const Tree original = TreeOf(d / "tree");

        std::string failure;
        run([&] { failure = Move("E:/tree", "D:/tree"); });
        Tree left = TreeOf(d / "tree");
        Tree arrived = TreeOf(e / "tree");
        // A move may survive a failed call, but if it reports success it must be complete.
        if (failure.empty()) {
            EXPECT_EQ(arrived, original);
            EXPECT_FALSE(fs::exists(d / "tree"));
        }
        for (const auto& [name, content] : original) {
            // An entry that has arrived must be whole, even if the source still has it; one that
            // has not must still be in the source. A name missing from both yields an empty value
            // and fails the comparison.
            EXPECT_TRUE(arrived.contains(name) ? arrived[name] == content : left[name] == content) << name;
        }
    });
}

}  // namespace
