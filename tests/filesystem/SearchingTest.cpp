#include "filesystem/Searching.h"
#include "tests/filesystem/FileSystemFixture.h"

using namespace FileSystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class Searching : public FileSystemFixture {
protected:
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
    EXPECT_THAT(PathsOf(FindFiles(root, Path("*.txt"), false)), UnorderedElementsAre("d:/a.txt", "d:/notes.txt"));
}

TEST_F(Searching, DoesNotLookInsideAFolderThatMatches) {
    EXPECT_THAT(PathsOf(FindFolders(root, Path("*.txt"), true)), ElementsAre("d:/notes.txt"));
    EXPECT_THAT(PathsOf(FindFolders(root, Path("d*"), true)), ElementsAre("d:/notes.txt/deep.txt"));
    EXPECT_THAT(PathsOf(FindFolders(root, Path("d*"), false)), ElementsAre());
    EXPECT_THAT(PathsOf(FindFolders(root, Path("out*"), true)), ElementsAre());
    EXPECT_THAT(PathsOf(FindFolders(root, Path("out"), true)), ElementsAre("d:/out"));
}

TEST_F(Searching, AddsUpTheFilesButNotWhatLinksLeadTo) {
    EXPECT_EQ(GetFolderSize(root, false), 3);
    EXPECT_EQ(GetFolderSize(root, true), 15);
    EXPECT_EQ(FailureOf([] { GetFolderSize({}, true); }), InternalError("FolderSpec", 64) + " []");
}

}  // namespace
