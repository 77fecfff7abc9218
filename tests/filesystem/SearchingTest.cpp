/*
 * Checks the searches for files and folders and the adding up of sizes, on a small tree with links
 * that lead out of it, back into it and nowhere. Results are compared as portable paths, which are
 * in lower case with forward slashes. One test compares a search with plain iteration over the
 * same folder, entry by entry.
 */
#include "filesystem/Searching.h"
#include "tests/filesystem/FileSystemFixture.h"

using namespace FileSystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class Searching : public FileSystemFixture {
protected:
    // The files on D: have 1, 2, 4 and 8 bytes, so a sum shows which of them were counted. Going
    // into `circle` would lead back to D: again and again, and going into `out` would bring in the
    // file on E:.
    Searching() {
        d.Write("a.TXT", "1");
        d.Write("b.dat", "22");
        d.Write("notes.txt/c.txt", "4444");
        d.Write("notes.txt/deep.txt/d.txt", "88888888");
        e.Write("outside.txt/e.txt", "not to be found");
        fs::create_directory_symlink(e.Path(), d / "out");
        fs::create_directory_symlink(".", d / "circle");
        fs::create_symlink("nowhere", d / "dangling");
    }

    const FileSpec root = Spec("D:/");
};

std::vector<std::string> PathsOf(const std::vector<FileSpec>& specs) {
    std::vector<std::string> paths;
    for (const FileSpec& spec : specs) {
        paths.push_back(Text(spec.GetPortablePath()));
    }
    return paths;
}

TEST_F(Searching, FindsAFoldersOwnFilesBeforeThoseBelow) {
    EXPECT_THAT(PathsOf(FindFiles(root, Path("*.txt"), true)),
                ElementsAre("d:/a.txt", "d:/notes.txt/c.txt", "d:/notes.txt/deep.txt/d.txt"));
    // Without the sub-folders, a folder whose name matches is given as well; the deep search above
    // gives files only. The order within one folder is not fixed.
    EXPECT_THAT(PathsOf(FindFiles(root, Path("*.txt"), false)), UnorderedElementsAre("d:/a.txt", "d:/notes.txt"));
}

TEST_F(Searching, DoesNotLookInsideAFolderThatMatches) {
    EXPECT_THAT(PathsOf(FindFolders(root, Path("*.txt"), true)), ElementsAre("d:/notes.txt"));
    // `dangling` matches `d*` too but is no folder, so only `deep.txt` is left, and without the
    // sub-folders nothing is.
    EXPECT_THAT(PathsOf(FindFolders(root, Path("d*"), true)), ElementsAre("d:/notes.txt/deep.txt"));
    EXPECT_THAT(PathsOf(FindFolders(root, Path("d*"), false)), ElementsAre());
    // A link to a folder is found by its exact name, but not through a wildcard.
    EXPECT_THAT(PathsOf(FindFolders(root, Path("out*"), true)), ElementsAre());
    EXPECT_THAT(PathsOf(FindFolders(root, Path("out"), true)), ElementsAre("d:/out"));
}

TEST_F(Searching, GivesForEachNameWhatTheFolderGives) {
    // Among them names that the system spells in its own way, and letters whose case only the system maps.
    for (const char* name : {"x\\y", "a:b", "dot.", "blank ", "\u00C4.txt", "\U0001F600", "plain"}) {
        d.Write(std::string("odd/") + name, "");
    }
    // The same folder is reached as a drive's root, as a sub-folder and as a share, because the
    // root is spelled differently in each and must still agree.
    const auto share = Steering::MountDrive(LR"(\\server\share)", {(d / "odd").string()});
    for (const char* path : {"D:/", "D:/odd", "//server/share"}) {
        const FolderSpec folder = Folder(path);
        const std::vector<FileSpec> found = FindFiles(folder, Path("*"), false);
        std::vector<FileSpec> listed;
        for (FolderSpec::Iterator entry = folder.Begin(); entry != folder.End(); entry.Next()) {
            listed.push_back(*entry);
        }
        // This has to stop the test, as the loop below uses the same index for both lists. Both
        // must also give the entries in the same order.
        ASSERT_EQ(found.size(), listed.size()) << path;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].GetNativePath(), listed[i].GetNativePath());
            EXPECT_EQ(Text(found[i].GetRoot().GetPath()), Text(listed[i].GetRoot().GetPath()));
            EXPECT_TRUE(found[i].Equals(listed[i])) << Text(listed[i].GetPath());
        }
    }
    EXPECT_THAT(PathsOf(FindFiles(Spec("D:/odd"), Path("\u00E4*"), false)), ElementsAre("d:/odd/\u00E4.txt"));
}

TEST_F(Searching, FailsWhenTheMediumHasChanged) {
    const auto disc = Steering::MountDrive(L"F:", {d.Path(), L"one", 1, L"UDF", DRIVE_CDROM});
    const FileSpec drive = Spec("F:/");
    // `drive` was made while the first disc was in. The letter is the same, but the searches must
    // fail and not list the second disc.
    const auto other = Steering::MountDrive(L"F:", {e.Path(), L"two", 2, L"UDF", DRIVE_CDROM});
    const std::function<void()> searches[] = {[&] { FindFiles(drive, Path("*"), false); },
                                              [&] { FindFolders(drive, Path("*"), false); },
                                              [&] { GetFolderSize(drive, true); }};
    for (const auto& search : searches) {
        EXPECT_EQ(FailureOf(search), InternalError(R"(Windows\FileSystem_FileSpec_Win32)", 607));
    }
}

TEST_F(Searching, AddsUpTheFilesButNotWhatLinksLeadTo) {
    // 1 + 2 bytes lie directly in the root, and 1 + 2 + 4 + 8 in the whole tree. Any link that was
    // followed would make the sum larger.
    EXPECT_EQ(GetFolderSize(root, false), 3);
    EXPECT_EQ(GetFolderSize(root, true), 15);
    // An empty folder is not taken for a size of 0: the error is the one that Begin throws on an
    // empty handle.
    EXPECT_EQ(FailureOf([] { GetFolderSize({}, true); }), InternalError("FolderSpec", 64) + " []");
}

}  // namespace
