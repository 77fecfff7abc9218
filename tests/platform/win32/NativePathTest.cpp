/*
 * Checks the way between Win32 paths and the native paths of the host, in both directions. Native
 * turns a path into its native form or an error text, so that one table covers both outcomes. The
 * second test spells random native names for Win32 and converts them back.
 */
#include <random>

#include <gtest/gtest.h>

#include "platform/win32/NameSpelling.h"
#include "platform/win32/NativePath.h"
#include "platform/win32/Steering.h"

namespace {

std::string Native(std::wstring_view path) {
    std::string native;
    const DWORD error = Platform::ToNativePath(path, native);
    return error == ERROR_SUCCESS ? native : "error " + std::to_string(error);
}

TEST(NativePath, TakesNativeAndWin32Paths) {
    const auto drive = Steering::MountDrive(L"D:", {"/mnt/d"});
    const auto share = Steering::MountDrive(LR"(\\server\share)", {"/mnt/s"});
    // U+F03A stands for a colon and U+F0FF for the byte FF. U+F02F stays as it is, since a slash
    // in its place would split the name. A relative path keeps its "..", but one on a drive is
    // resolved and stops at the root.
    const std::pair<std::wstring_view, const char*> cases[] = {
        {L"/tmp/a", "/tmp/a"},
        {L"//tmp/a", "/tmp/a"},
        {LR"(\tmp\a)", "/tmp/a"},
        {LR"(c:\tmp\a)", "/tmp/a"},
        {LR"(\\?\C:\tmp\a)", "/tmp/a"},
        {LR"(..\link/../10:30?)", "../link/../10:30?"},
        {LR"(d:\..\..\a)", "/mnt/d/a"},
        {LR"(\\?\UNC\SERVER\Share\a)", "/mnt/s/a"},
        {L"//server/share/../a", "/mnt/s/a"},
        {L"/a\uF03Ab\uF0FF", "/a:b\xFF"},
        {L"D:/\uF02E\uF02E/a\uF02Fb/\uF000", "/mnt/d/\uF02E\uF02E/a\uF02Fb/\uF000"},
        {L"", "error 3"},
        {L"Q:/a", "error 15"},
        {LR"(\\server\other\a)", "error 53"},
        {{L"/a\0b", 4}, "error 123"},
        {L"/a\xD800", "error 123"},
    };
    for (const auto& [path, native] : cases) {
        EXPECT_EQ(Native(path), native);
    }
}

TEST(NativePath, EveryNameOnDiskHasASpellingThatLeadsBackToIt) {
    // Single bytes such as C3 and A4 are malformed alone but form a character when they meet, so
    // both cases come up.
    const char* const pieces[] = {"a",  ".",    " ",    "\\",   ":",    "*",      "?",      "\"", "<",           "|",
                                  "\n", "\xFF", "\xC3", "\xA4", "\xEF", "\uF03A", "\uF02F", "😀",  "\xED\xA0\x80"};
    // The fixed seed gives the same names in every run.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string name;
        for (auto count = 1 + random() % 4; count > 0; --count) {
            name += pieces[random() % std::size(pieces)];
        }
        const std::wstring spelling = Platform::SpellName(name);
        ASSERT_EQ(spelling.find_first_of(L"\\/:*?\"<>|\n"), std::wstring::npos) << name;
        // The names "." and ".." are exempt; any other name must not end in a dot or a blank,
        // which Win32 would strip.
        ASSERT_TRUE(name == "." || name == ".." || !(spelling.ends_with(L'.') || spelling.ends_with(L' '))) << name;
        ASSERT_EQ(Native(L"/" + spelling), "/" + name);
    }
}

}  // namespace
