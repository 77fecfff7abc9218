/*
 * Checks what handles do when they hold nothing, and when two file specs are equal. An empty file
 * spec answers simple queries with an empty text or false, while whatever needs a real object
 * throws an internal error that names a source and a line. ExpectLines runs a table of such
 * operations and compares each failure as text, so the numbers in the tables are part of the
 * expected messages.
 */
#include "tests/filesystem/FileSystemFixture.h"

namespace {

using Handles = FileSystemFixture;

void ExpectLines(const char* source, const std::map<int, std::function<void()>>& operations) {
    for (const auto& [line, operation] : operations) {
        EXPECT_EQ(FailureOf(operation), InternalError(source, line) + " []");
    }
}

TEST_F(Handles, AnEmptyFileSpecAnswersQueriesAndRefusesActions) {
    // An empty path gives an empty handle, not the current folder.
    const FileSpec none = Spec("");
    EXPECT_TRUE(none.IsNull());
    // The joined text is empty only if each part is, so one check covers four queries.
    EXPECT_TRUE((none.GetBaseName() + none.GetPortablePath() + none.GetExtension() + none.GetName()).empty());
    EXPECT_TRUE(none.GetPath().empty() && none.GetNativePath().empty());
    EXPECT_FALSE(none.IsAlias() || none.IsFile() || none.IsFolder() || none.Exists() || none.IsRoot());
    ExpectLines("FileSpec", {{56, [&] { none.CreateEmptyFile(); }},
                             {80, [&] { none.CreateFolder(); }},
                             {86, [&] { none.Delete(); }},
                             {92, [&] { none.GetAccessTime(); }},
                             {98, [&] { none.GetAttributes(); }},
                             {114, [&] { none.GetCreationTime(); }},
                             {125, [&] { none.GetSize(); }},
                             {131, [&] { none.GetModificationTime(); }},
                             {152, [&] { none.GetVolume(); }},
                             {202, [&] { none.GetChild({}); }},
                             {209, [&] { none.Open(OpenRead); }},
                             {215, [&] { none.GetParent(); }},
                             {222, [&] { none.MoveTo(none); }},
                             {223, [&] { Spec("D:/a").MoveTo(none); }},
                             {229, [&] { none.GetRoot(); }},
                             {236, [&] { none.SetAccessTime({}); }},
                             {243, [&] { none.SetAttributes(0); }},
                             {250, [&] { none.SetCreationTime({}); }},
                             {257, [&] { none.SetModificationTime({}); }},
                             {264, [&] { none.SetSize(0); }}});
}

TEST_F(Handles, TheOtherEmptyHandlesRefuseToo) {
    const FolderSpec folder;
    ExpectLines("FolderSpec", {{64, [&] { folder.Begin(); }},
                               {70, [&] { folder.DeleteTree(); }},
                               {77, [&] { folder.Empty(true); }},
                               {83, [&] { folder.End(); }}});
    // Whether it is open is the one question that an empty channel answers. The null buffers and
    // zero sizes below are never used, because the empty handle is refused first.
    const FileChannel channel;
    EXPECT_FALSE(channel.IsOpen());
    ExpectLines("FileChannel", {{48, [&] { channel.Close(); }},
                                {54, [&] { channel.Flush(); }},
                                {60, [&] { channel.GetSize(); }},
                                {66, [&] { channel.GetFileSpec(); }},
                                {72, [&] { channel.GetPosition(); }},
                                {97, [&] { channel.Read(nullptr, 0, nullptr); }},
                                {103, [&] { channel.Detach(); }},
                                {110, [&] { channel.SetSize(0); }},
                                {117, [&] { channel.Seek(0); }},
                                {125, [&] { channel.Write(nullptr, 0); }}});
    const Volume volume;
    // Unlike a file spec, an empty volume refuses even its yes-or-no questions.
    ExpectLines("Volume", {{48, [&] { volume.GetRoot(); }},
                           {54, [&] { volume.GetFreeSpace(); }},
                           {60, [&] { volume.GetMaxFileSize(); }},
                           {66, [&] { volume.GetMaxComponentLength(); }},
                           {72, [&] { volume.GetName(); }},
                           {78, [&] { volume.IsCaseSensitive(); }},
                           {102, [&] { volume.IsPresent(); }},
                           {108, [&] { volume.IsRemote(); }},
                           {114, [&] { volume.IsRemovable(); }},
                           {120, [&] { volume.IsMediaPresent(); }},
                           {129, [&] { volume.Eject(); }}});
}

TEST_F(Handles, EqualityNeedsTheSameClassVolumeAndPath) {
    const FileSpec spec = Spec(R"(D:\Dir)");
    // Neither case nor the kind of slash matters in this comparison.
    EXPECT_TRUE(spec.Equals(Spec("d:/dir")));
    EXPECT_FALSE(spec.Equals(Spec("d:/dir2")));
    // An empty spec equals only another empty one, whichever side it is on.
    EXPECT_FALSE(spec.Equals({}) || FileSpec().Equals(spec));
    EXPECT_TRUE(FileSpec().Equals({}));
    {
        // The drive and the folder are the same, but another serial number makes it another
        // volume. The block ends this before the next check, which then differs in the class
        // alone.
        const auto otherMedium = Steering::MountDrive(L"D:", {.folder = d.Path(), .serial = 2});
        EXPECT_FALSE(spec.Equals(Spec(R"(D:\Dir)")));
    }
    // `spec` was made before this line and keeps its class, while the one made below gets the
    // class for Windows 9x.
    const auto windows9x = Steering::RunAsWindows9x();
    EXPECT_FALSE(spec.Equals(Spec(R"(D:\Dir)")));
}

}  // namespace
