// Start-up and shut-down, and the places that the file system finds or makes.
#include <cstdlib>
#include <optional>

#include "base/DrevanText.h"
#include "filesystem/Locations.h"
#include "tests/filesystem/FileSystemFixture.h"

using namespace FileSystem;
using testing::StartsWith;

namespace {

using Lifecycle = FileSystemFixture;
using Locations = FileSystemFixture;

/// D: is the system's temporary folder.
class TempFolder : public FileSystemFixture {
protected:
    // The base class has already made and mounted `d` and started the file system, so these tests
    // rely on TMPDIR being read when the temporary folder is asked for, not at the start. The old
    // value is copied because setenv may invalidate the pointer from getenv.
    TempFolder() {
        if (const char* const value = std::getenv("TMPDIR")) {
            m_former = value;
        }
        setenv("TMPDIR", d.Path().c_str(), 1);
    }

    // A variable that was not set before is removed again, as an empty value would not be the
    // same. This runs before the base class shuts the file system down.
    ~TempFolder() override { m_former ? setenv("TMPDIR", m_former->c_str(), 1) : unsetenv("TMPDIR"); }

private:
    std::optional<std::string> m_former;
};

TEST(FileSystemTexts, AreRegisteredBeforeAnyStart) {
    // These are 14 codes, looked up without the fixture, so nothing in this test has called
    // Startup.
    for (int code = -10000; code >= -10013; --code) {
        EXPECT_NE(DrevanText::Find(code), nullptr) << code;
    }
}

TEST_F(Lifecycle, AStoppedFileSystemThrowsTheInternalError) {
    const FileSpec spec = Spec("D:/");
    const Volume volume = spec.GetVolume();
    Shutdown();
    // A second shutdown must do no harm; the fixture's destructor also calls it after tests that
    // have already stopped the file system.
    Shutdown();
    EXPECT_FALSE(IsStarted());
    const std::function<void()> operations[] = {[] { Spec("D:/"); }, [&] { spec.Exists(); },
                                                [&] { volume.GetFreeSpace(); }, GetTempFolder, GetProgramFile};
    for (const auto& operation : operations) {
        EXPECT_THAT(FailureOf(operation), StartsWith("internal software error"));
    }

    Startup(nullptr);
    EXPECT_TRUE(IsStarted() && spec.Exists());
    // The old file spec works again after the restart, but a volume from before it is not equal to
    // one for the same drive from after it.
    EXPECT_FALSE(Spec("D:/").GetVolume() == volume);
}

TEST_F(TempFolder, IsPrivateAndGoesAtShutdown) {
    d.Write("Drevan.tmp/theirs", "kept");
    const Tree before = TreeOf(d.Path());
    // `Drevan.tmp` belongs to someone else, so the next free name is taken. The second call must
    // return the same folder and not go on to `Drevan2.tmp`.
    EXPECT_EQ(Text(GetTempFolder().GetPath()), R"(D:\Drevan1.tmp)");
    EXPECT_EQ(Text(GetTempFolder().GetPath()), R"(D:\Drevan1.tmp)");
    EXPECT_EQ(fs::status(d / "Drevan1.tmp").permissions(), fs::perms::owner_all);
    d.Write("Drevan1.tmp/sub/ours", "gone");
    Shutdown();
    EXPECT_EQ(TreeOf(d.Path()), before);
}

TEST_F(TempFolder, AFolderThatWeDidNotMakeIsNeverRemoved) {
    // The first call makes `Drevan.tmp`, and deleting it leaves the file system with a folder that
    // is gone. The next call has to make one anew, and when that fails because the name has just
    // been taken, it must report the error and not adopt the folder.
    GetTempFolder().Delete();
    {
        const auto taken = Steering::FailCall("CreateDirectoryW", 1, ERROR_ALREADY_EXISTS);
        EXPECT_EQ(FailureOf(GetTempFolder), R"(file exists [D:\Drevan.tmp])");
    }
    // The name is the one our deleted folder had, so a shutdown that went by the name alone would
    // remove this file.
    d.Write("Drevan.tmp/theirs", "kept");
    Shutdown();
    EXPECT_EQ(d.Read("Drevan.tmp/theirs"), "kept");
}

TEST_F(TempFolder, AFolderThatTakesTheNameOfOursIsNotOurs) {
    // Another's folder exists before ours goes, so the two cannot share an identity.
    const auto swap = [&](const char* name) {
        // fs::remove takes only an empty folder, which ours still is. The rename then puts a
        // folder with a file in it at the very same path.
        d.Write("theirs/kept", name);
        fs::remove(d / name);
        fs::rename(d / "theirs", d / name);
    };
    EXPECT_EQ(Text(GetTempFolder().GetName()), "Drevan.tmp");
    swap("Drevan.tmp");
    // The folder at the remembered path is no longer ours, so a new one is made beside it. After
    // the second swap neither folder is ours, and the shutdown must leave both.
    EXPECT_EQ(Text(GetTempFolder().GetName()), "Drevan1.tmp");
    swap("Drevan1.tmp");
    const Tree before = TreeOf(d.Path());
    Shutdown();
    EXPECT_EQ(TreeOf(d.Path()), before);
}

TEST_F(TempFolder, AnOpenFileDoesNotUpsetTheShutdown) {
    // The open channel keeps the folder from being removed, yet the shutdown must not throw. As
    // `Drevan.tmp` is still there, the next start has to move on to `Drevan1.tmp`.
    const FileChannel channel = GetTempFolder().GetChild(Path("open")).Open(OpenWrite | OpenAlways);
    Shutdown();
    Startup(nullptr);
    EXPECT_EQ(Text(GetTempFolder().GetName()), "Drevan1.tmp");
}

TEST_F(Locations, UniqueNamesCountUpwards) {
    d.Write("log.txt", "");
    d.Write("log1.txt", "");
    // A link counts as taken even if it leads nowhere, so `log2.txt` is skipped and `log3.txt` is
    // the first free name.
    fs::create_symlink("nowhere", d / "log2.txt");
    const auto unique = [](const char* name, const char* extension) {
        return Text(MakeUniqueFileSpec(Spec("D:/"), Path(name), Path(extension)).GetName());
    };
    EXPECT_EQ(unique("log", "txt"), "log3.txt");
    // Without an extension no dot is added, and `log` itself is still free. In `a*b` the number
    // replaces the star, so even the first name carries one.
    EXPECT_EQ(unique("log", ""), "log");
    EXPECT_EQ(unique("a*b", "tmp"), "a1b.tmp");
}

TEST_F(Locations, AFolderPathIsMadeAsFarAsItIsMissing) {
    d.Write("a/file", "");
    fs::create_directory_symlink("a", d / "link");
    CreateFolderPath(Spec("D:/link/b/c"));
    EXPECT_TRUE(fs::is_directory(d / "a/b/c"));
    // The failure names the file that stands in the way, not the whole path that was asked for.
    EXPECT_EQ(FailureOf([] { CreateFolderPath(Spec("D:/a/file/x")); }), R"(file exists [D:\a\file])");
}

TEST_F(Locations, RelativePathsStartAtTheCurrentFolder) {
    const fs::path former = fs::current_path();
    // The current folder belongs to the whole process, so it must be put back even if the test
    // throws, and before the fixture removes the folder.
    const Steering::Change goBack([&] { fs::current_path(former); });
    d.Write("sub/file", "");
    SetCurrentFolder(Spec("D:/sub"));
    EXPECT_EQ(fs::current_path(), d / "sub");
    EXPECT_EQ(Text(GetCurrentFolder().GetPath()), R"(D:\sub)");
    EXPECT_EQ(Text(Spec("x/../y").GetPath()), R"(D:\sub\y)");
    // A drive letter without a slash means the current folder of that drive. D: is at `sub`, while
    // E: has had none set and starts at its root.
    EXPECT_EQ(Text(Spec("d:y").GetPath()), R"(D:\sub\y)");
    EXPECT_EQ(Text(Spec("E:y").GetPath()), R"(E:\y)");
    EXPECT_EQ(FailureOf([] { SetCurrentFolder(Spec("D:/sub/file")); }), R"(file path not found [D:\sub\file])");
}

TEST_F(Locations, ResourcesAreSoughtBesideTheProgramAndTheLibrary) {
    const fs::path program = fs::canonical("/proc/self/exe");
    EXPECT_TRUE(GetProgramFile().Equals(Spec(program)));
    // The fixture starts with a null address, and then the program itself counts as the library.
    EXPECT_TRUE(GetLibraryFile().Equals(Spec(program)));
    EXPECT_TRUE(FindResourceFile(Path(program.filename())));
    EXPECT_FALSE(FindResourceFile(Path(".")));
    // The file need not exist, but what does exist must be of the kind asked for: a file is
    // refused as a folder, and the folder `.` as a file.
    EXPECT_TRUE(GetLibraryRelativeFile(Path("new")).Equals(Spec(program.parent_path() / "new")));
    EXPECT_THAT(FailureOf([&] { GetLibraryRelativeFolder(Path(program.filename())); }), StartsWith("access denied"));
    EXPECT_THAT(FailureOf([&] { GetLibraryRelativeFile(Path(".")); }), StartsWith("access denied"));

    // The standard output's record lies in the C library.
    Startup(stdout);
    const FilePath libraryName = GetLibraryFile().GetName();
    EXPECT_THAT(Text(libraryName), StartsWith("libc"));
    EXPECT_TRUE(FindResourceFile(libraryName));
}

TEST_F(Locations, ResourcesAreAlsoSoughtInTheirSubFolder) {
    // With C: on a folder of the test's own, so is the program's folder.
    const auto driveC = Steering::MountDrive(L"C:", {d.Path()});
    // relative_path() drops the leading slash; with it, the path would be absolute and would
    // replace `d` when joined to it.
    const fs::path programFolder = fs::canonical("/proc/self/exe").parent_path().relative_path();
    d.Write(programFolder / "Drevanworks/found", "");
    // A folder named `found` lies right beside the program and must be passed over in favour of
    // the file in the sub-folder.
    d.Write(programFolder / "found/only a folder", "");
    d.Write(programFolder / "Other/missed", "");
    EXPECT_TRUE(FindResourceFile(Path("found")));
    EXPECT_FALSE(FindResourceFile(Path("missed")));
}

}  // namespace
