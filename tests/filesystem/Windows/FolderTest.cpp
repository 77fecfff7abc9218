/*
 * Runs listing, emptying and deletion of folders against real files that the fixture lays out on
 * the drives D: and E:. The listing tests walk an iterator from Begin to End through NamesIn, and
 * the others compare the tree on disk before and after a call. Failures are caught as text, so a
 * wrong path in a message fails a test as well.
 */
#include "tests/filesystem/FileSystemFixture.h"
#include "tests/support/FailEachCall.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Folders : public FileSystemFixture {
protected:
    Folders() {
        d.Write("top/a", "1");
        d.Write("top/.b", "2");
        d.Write("top/sub/c", "3");
    }

    const FolderSpec top = Folder("D:/top");
};

std::vector<std::string> NamesIn(const FolderSpec& folder) {
    std::vector<std::string> names;
    for (FolderSpec::Iterator entry = folder.Begin(); entry != folder.End(); entry.Next()) {
        names.push_back(Text(entry->GetName()));
    }
    return names;
}

TEST_F(Folders, AListingHasEveryEntryButTheDots) {
    EXPECT_THAT(NamesIn(top), UnorderedElementsAre("a", ".b", "sub"));
    EXPECT_THAT(NamesIn(Folder("D:/")), ElementsAre("top"));
    EXPECT_THAT(NamesIn(Folder("E:/")), ElementsAre());
    EXPECT_EQ(FailureOf([] { Folder("D:/none").Begin(); }), R"(file path not found [D:\none])");
}

TEST_F(Folders, CopiesOfAnIteratorShareTheListing) {
    FolderSpec::Iterator first = top.Begin();
    FolderSpec::Iterator second = first;
    // The step moves second alone, yet both iterators still compare equal, because equality goes
    // by the shared listing and not by the position in it.
    second.Next();
    EXPECT_TRUE(first == second && first != top.Begin());
    EXPECT_FALSE((*first).Equals(*second));
    first.Next();
    second.Next();
    // This is the third step of second through three entries, which brings it to the end, while
    // first has taken one step.
    second.Next();
    EXPECT_TRUE(first != top.End() && second == top.End());
}

TEST_F(Folders, AFailingListingIsNotTakenForAShortOne) {
    FailEachCall("FindNextFileW", ERROR_NOT_READY, [&](auto run) {
        std::string failure;
        // The run in which no call fails must end without a failure, which shows that the error
        // came from the listing and not from the setup.
        const bool hasFailed = run([&] { failure = FailureOf([&] { NamesIn(top); }); });
        EXPECT_EQ(failure, hasFailed ? R"(media not found [D:\top])" : "");
    });
}

TEST_F(Folders, EmptyingTakesSubFoldersOnRequest) {
    top.Empty(false);
    EXPECT_EQ(TreeOf(d / "top"), (Tree{{"sub", "folder"}, {"sub/c", "3"}}));
    top.Empty(true);
    EXPECT_TRUE(fs::is_empty(d / "top"));
    top.DeleteTree();
    // Deleting a folder that is already gone must not throw.
    top.DeleteTree();
    EXPECT_FALSE(top.Exists());
}

TEST_F(Folders, ALinkIsRemovedAndNeverEntered) {
    const Tree before = TreeOf(d.Path());
    for (const char* const name : {"1", "2"}) {
        fs::create_directory_symlink(d / "top", e / name);
    }
    EXPECT_EQ(FailureOf([] { Folder("E:/1").Empty(true); }), R"(access denied [E:\1])");
    Folder("E:/1").DeleteTree();
    EXPECT_THAT(NamesIn(Folder("E:/")), ElementsAre("2"));
    // The argument false spares sub-folders, but the link "2" goes all the same, since it counts
    // as an entry to remove and not as a folder.
    Folder("E:/").Empty(false);
    EXPECT_TRUE(fs::is_empty(e.Path()));
    EXPECT_EQ(TreeOf(d.Path()), before);
}

}  // namespace
