/*
 * Checks single file specs against real folders: names, creation, renaming, deletion, sizes,
 * attributes and times. Tests prepare files directly on disk, act through the spec and then look
 * at the disk or at the text of the failure. Those that depend on extended attributes have a
 * fixture of their own and are skipped where the folder cannot store them.
 */
#include <sys/xattr.h>

#include "filesystem/Copying.h"
#include "tests/filesystem/FileSystemFixture.h"

using FileSystem::FileSpec_IF;

namespace {

using FileSpecs = FileSystemFixture;

/// For what lives in extended attributes.
class StoredProperties : public FileSystemFixture {
protected:
    void SetUp() override {
        // Writing an empty attribute is the surest way to find out. GTEST_SKIP leaves SetUp and
        // keeps the test's body from running.
        if (setxattr(d.Path().c_str(), "user.probe", "", 0, 0) != 0) {
            GTEST_SKIP() << "The temporary folder has no extended attributes.";
        }
        d.Write("folder/file", "");
    }
};

TEST_F(FileSpecs, NamesComeFromTheLastComponent) {
    const FileSpec file = Spec("D:/Dir.x/A.b.LNK");
    EXPECT_EQ(Text(file.GetName()), "A.b.LNK");
    EXPECT_EQ(Text(file.GetBaseName()), "A.b");
    EXPECT_EQ(Text(file.GetExtension()), "LNK");
    // A dot in a folder's name does not count here, unlike in FilePath, where the extension of
    // `dir.x\file` is `x\file`.
    EXPECT_EQ(Text(Spec("D:/dir.x/file").GetExtension()), "");
    EXPECT_TRUE(file.IsAlias());
    // An alias needs exactly the extension `lnk` in any case; `lnk` as the whole name has no
    // extension.
    EXPECT_FALSE(Spec("D:/a.lnk2").IsAlias() || Spec("D:/a.ln").IsAlias() || Spec("D:/lnk").IsAlias());
}

TEST_F(FileSpecs, CreatingAndRenamingNeverReplace) {
    const FileSpec folder = Spec("D:/folder");
    const FileSpec file = Spec("D:/folder/file");
    // The two failures differ: here the parent folder is missing, while in the next line only the
    // last component is.
    EXPECT_EQ(FailureOf([&] { file.CreateEmptyFile(); }), R"(file path not found [D:\folder\file])");
    EXPECT_EQ(FailureOf([&] { folder.IsFile(); }), R"(file not found [D:\folder])");
    folder.CreateFolder();
    file.CreateEmptyFile();
    EXPECT_TRUE(folder.IsFolder() && file.IsFile());
    // The disk tells `file` from `FILE`, although Equals on two specs ignores case.
    EXPECT_FALSE(Spec("D:/folder/FILE").Exists());

    d.Write("taken", "old");
    EXPECT_EQ(FailureOf([&] { folder.CreateFolder(); }), R"(file exists [D:\folder])");
    EXPECT_EQ(FailureOf([&] { Spec("D:/taken").CreateEmptyFile(); }), R"(file exists [D:\taken])");
    // When a move fails, the failure names the source, even though it is the destination that
    // exists.
    EXPECT_EQ(FailureOf([&] { file.MoveTo(Spec("D:/taken")); }), R"(file exists [D:\folder\file])");
    // A move between drives is refused and does not turn into a copy.
    EXPECT_THAT(FailureOf([&] { file.MoveTo(Spec("E:/file")); }), IsSystemError(ERROR_NOT_SAME_DEVICE));
    EXPECT_EQ(d.Read("taken"), "old");
}

TEST_F(FileSpecs, OnlyAFileHasASize) {
    d.Write("file", "abcd");
    // The file is cut from `abcd` to its first two bytes.
    Spec("D:/file").SetSize(2);
    EXPECT_EQ(d.Read("file"), "ab");
    EXPECT_EQ(FailureOf([] { Spec("D:/").GetSize(); }), R"(access denied [D:\])");
}

TEST_F(FileSpecs, ReadOnlyGuardsAFilesBytesButNotAFoldersEntries) {
    d.Write("folder/file", "abcd");
    fs::create_directory(d / "other");
    const FileSpec folder = Spec("D:/folder");
    const FileSpec file = Spec("D:/folder/file");
    folder.SetAttributes(FileSpec_IF::ReadOnly);
    file.SetAttributes(FileSpec_IF::ReadOnly);
    EXPECT_EQ(file.GetAttributes(), FileSpec_IF::ReadOnly);
    EXPECT_EQ(FailureOf([&] { file.Open(OpenWrite | OpenTruncate); }), R"(access denied [D:\folder\file])");

    // Both are read-only by now. Renaming a file changes only its folder's entries, which the
    // attribute does not guard, and the tree shows that both keep it after the move.
    file.MoveTo(Spec("D:/folder/renamed"));
    folder.MoveTo(Spec("D:/other/folder"));
    EXPECT_EQ(TreeOf(d / "other"), (Tree{{"folder", "read-only folder"}, {"folder/renamed", "read-only abcd"}}));
}

TEST_F(FileSpecs, DeleteTakesAnythingButAFullFolderOrARoot) {
    MakeReadOnly(d.Write("folder/file", ""));
    EXPECT_EQ(FailureOf([] { Spec("D:/folder").Delete(); }), R"(folder not empty [D:\folder])");
    // The order matters: `file/below` lies under a file and so cannot exist, which counts as
    // deleted. Then the read-only file goes, then the folder that this empties, and the second try
    // on the folder finds nothing and still succeeds.
    for (const char* const path : {"D:/folder/file/below", "D:/folder/file", "D:/folder", "D:/folder"}) {
        EXPECT_EQ(FailureOf([&] { Spec(path).Delete(); }), "") << path;
    }
    EXPECT_EQ(FailureOf([] { Spec("D:/").Delete(); }), R"(access denied [D:\])");
    EXPECT_TRUE(fs::is_empty(d.Path()));
}

TEST_F(FileSpecs, APathThatCannotBeExaminedIsNotTakenForDeleted) {
    const FolderSpec folder = Folder("D:/folder");
    folder.CreateFolder();
    // With no medium in the drive Exists answers false, but deleting must not treat that like a
    // path that is gone, or it would report success for a folder that is still on the disk.
    const auto emptyDrive = Steering::MountDrive(L"D:", {.folder = d.Path(), .hasMedium = false});
    EXPECT_FALSE(folder.Exists());
    EXPECT_EQ(FailureOf([&] { folder.Delete(); }), R"(media not found [D:\folder])");
    EXPECT_EQ(FailureOf([&] { folder.DeleteTree(); }), R"(media not found [D:\folder])");
}

TEST_F(FileSpecs, WhatCannotBeStoredIsAnError) {
    d.Write("file", "");
    fs::create_symlink("file", d / "link");
    // Clearing the attributes of a link succeeds because there is nothing to store. Setting one
    // fails, and the last check shows that it has not reached the file behind the link.
    Spec("D:/link").SetAttributes(0);
    EXPECT_THAT(FailureOf([] { Spec("D:/link").SetAttributes(FileSpec_IF::ReadOnly); }),
                IsSystemError(ERROR_NOT_SUPPORTED));
    // An empty date and time is no valid value to set.
    EXPECT_THAT(FailureOf([] { Spec("D:/file").SetModificationTime({}); }), IsSystemError(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(Spec("D:/file").GetAttributes(), 0);
}

TEST_F(StoredProperties, EveryChangeOfAttributesIsKept) {
    for (const FileSpec& spec : {Spec("D:/folder"), Spec("D:/folder/file")}) {
        // The test sees 16 and the body 15, so all sixteen combinations are tried down to 0. The
        // last one leaves the entry without attributes.
        for (std::uint32_t flags = 16; flags-- > 0;) {
            spec.SetAttributes(flags);
            EXPECT_EQ(spec.GetAttributes(), flags);
        }
    }
}

TEST_F(StoredProperties, EachTimeIsSetOnItsOwn) {
    const Time noon(12, 0, 1);
    for (const FileSpec& spec : {Spec("D:/folder"), Spec("D:/folder/file")}) {
        // The years 1950 and 1969 lie before 1970, where Unix time begins, so negative values must
        // survive. All three times are read only after the last is set, which shows that no setter
        // disturbs another's value.
        spec.SetCreationTime({noon, {1, 2, 1950}, {}});
        spec.SetAccessTime({noon, {3, 4, 1969}, {}});
        spec.SetModificationTime({noon, {5, 6, 2030}, {}});
        EXPECT_EQ(spec.GetCreationTime().GetDate(), Date(1, 2, 1950));
        EXPECT_EQ(spec.GetAccessTime().GetDate(), Date(3, 4, 1969));
        EXPECT_EQ(spec.GetModificationTime().GetDate(), Date(5, 6, 2030));
        EXPECT_EQ(spec.GetModificationTime().GetTime(), noon);
    }
}

TEST_F(StoredProperties, GoWithACopy) {
    Spec("D:/folder").SetAttributes(FileSpec_IF::System);
    Spec("D:/folder/file").SetAttributes(FileSpec_IF::Hidden | FileSpec_IF::ReadOnly);
    Tickler tickler;
    // The destination comes first and the source second. The copied file is read-only in the end,
    // so its contents have to get there in spite of that attribute.
    FileSystem::CopyFolderTree(Spec("E:/copy"), Spec("D:/folder"), true, tickler);
    EXPECT_EQ(Spec("E:/copy").GetAttributes(), FileSpec_IF::System);
    EXPECT_EQ(Spec("E:/copy/file").GetAttributes(), FileSpec_IF::Hidden | FileSpec_IF::ReadOnly);
}

}  // namespace
