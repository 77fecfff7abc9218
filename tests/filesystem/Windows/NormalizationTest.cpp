/*
 * Checks how a path given in any spelling becomes one absolute form, and which paths are refused
 * on the way. The fixture mounts a share next to the drives, because a path is accepted only if
 * its root exists. The tests then compare the path, its root and parent, and the native form that
 * goes to the system.
 */
#include "tests/filesystem/FileSystemFixture.h"

namespace {

using testing::StartsWith;

class Normalization : public FileSystemFixture {
    // Being a member, the mount lasts for the whole of each test; what is written to the share
    // lands in the folder of drive E:.
    Steering::Change m_share = Steering::MountDrive(LR"(\\server\share)", {e.Path()});
};

TEST_F(Normalization, GivesOneAbsoluteForm) {
    const struct {
        const char *given, *path, *root, *parent;
    } cases[] = {
        {"C:/dir/file.txt", R"(C:\dir\file.txt)", R"(C:\)", R"(C:\dir)"},
        {R"(\\?\d:\Dir\)", R"(d:\Dir)", R"(d:\)", R"(d:\)"},
        {"/tmp/a", R"(C:\tmp\a)", R"(C:\)", R"(C:\tmp)"},
        {"D:/a/./b/../../..", R"(D:\)", R"(D:\)", ""},
        {R"(\\?\UNC\server\share\dir\)", R"(\\server\share\dir)", R"(\\server\share\)", R"(\\server\share\)"},
        {"//SERVER/Share", R"(\\SERVER\Share\)", R"(\\SERVER\Share\)", ""},
        {"//server/share/../x", R"(\\server\share\x)", R"(\\server\share\)", R"(\\server\share\)"},
    };
    // In "D:/a/./b/../../.." the first two ".." undo b and a, and the third stays at the root. A
    // root has an empty parent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const FileSpec spec = Spec(c.given);
        EXPECT_EQ(Text(spec.GetPath()), c.path);
        EXPECT_EQ(Text(spec.GetRoot().GetPath()), c.root);
        EXPECT_EQ(Text(spec.GetParent().GetPath()), c.parent);
    }
}

TEST_F(Normalization, RefusesWhatWin32CannotName) {
    // A single name of 256 characters is one more than the usual limit of 255; it stands in the
    // middle, so the check has to cover more than the last name.
    const std::string tooLong = "D:/" + std::string(256, 'n') + "/x";
    for (const char* const path : {"D:/a//b", "D:/a*b", "D:/a?", "D:/<", "D:/>", "D:/a|b", "D:/\"", "D:/a/x:y", "1:/x",
                                   "D:/a\tb", "D:/a ", "//server", "//./C:", "//./pipe/x", "//?/", tooLong.c_str()}) {
        EXPECT_THAT(FailureOf([&] { Spec(path); }), StartsWith("invalid file path")) << path;
    }
    // The message names the missing root, not the path that was asked for.
    EXPECT_EQ(FailureOf([] { Spec("Q:/a"); }), R"(file path not found [Q:\])");
    EXPECT_EQ(FailureOf([] { Spec("//server/other/a"); }), R"(file path not found [\\server\other\])");
}

TEST_F(Normalization, OnlyWindowsNtHasLongPaths) {
    EXPECT_EQ(Spec("D:/a").GetNativePath(), LR"(\\?\D:\a)");
    EXPECT_EQ(Spec("//server/share/a").GetNativePath(), LR"(\\?\UNC\server\share\a)");

    // The mode lasts as long as this object, so the file below is also created without the long
    // path prefix.
    const auto windows9x = Steering::RunAsWindows9x();
    const FileSpec file = Spec("//server/share").GetChild(Path("a"));
    EXPECT_EQ(file.GetNativePath(), LR"(\\server\share\a)");
    file.CreateEmptyFile();
    EXPECT_TRUE(fs::exists(e / "a"));
}

TEST_F(Normalization, AChildMayBeAnyRelativePath) {
    EXPECT_EQ(Text(Spec("D:/").GetChild(Path("a/b")).GetPath()), R"(D:\a\b)");
    EXPECT_TRUE(Spec("D:/a").GetChild(Path("..")).IsRoot());
}

}  // namespace
