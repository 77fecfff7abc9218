/*
 * Checks how a file path is cut, joined, normalised, compared and matched, with no file system
 * started. The expected values are written out, except for wildcards, where a slow matcher built
 * on the bare rules judges each pair of a short pattern and a short name. Path and Text convert
 * between plain strings and the path type, so the tests work on UTF-8 bytes.
 */
#include <string_view>
#include <vector>

#include "tests/filesystem/FileSystemFixture.h"

namespace {

TEST(FilePath, CutsNamesAndExtensions) {
    // The extension begins after the last dot of the whole path, not of the last component:
    // `dir.x\file` has the name `file`, but the extension `x\file`, and is stripped to `dir`.
    const struct {
        const char *path, *name, *baseName, *extension, *stripped;
    } cases[] = {
        {R"(C:\dir\a.tar.gz)", "a.tar.gz", "a.tar", "gz", R"(C:\dir\a.tar)"},
        {R"(a/b\c)", "c", "c", "", R"(a/b\c)"},
        {R"(dir.x\file)", "file", "file", R"(x\file)", "dir"},
        {"dir/.profile", ".profile", "", "profile", "dir/"},
        {"name.", "name.", "name", "", "name"},
        {"dir/", "", "", "", "dir/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Text(Path(c.path).GetName()), c.name);
        EXPECT_EQ(Text(Path(c.path).GetBaseName()), c.baseName);
        EXPECT_EQ(Text(Path(c.path).GetExtension()), c.extension);
        EXPECT_EQ(Text(Path(c.path).StripExtension()), c.stripped);
    }
}

TEST(FilePath, JoinsWithOneDot) {
    EXPECT_EQ(Text(Path("a.b").Join(Path("c"))), "a.b.c");
    EXPECT_EQ(Text(Path("a").Join(Path(".c"))), "a.c");
    EXPECT_EQ(Text(Path("a").Join(Path(""))), "a");
}

TEST(FilePath, ComparesNormalisedBytes) {
    EXPECT_EQ(Text(Path(R"(C:\Ärger\\X\)").Normalize(false)), "c:/ärger//x/");
    EXPECT_TRUE(Path(R"(A\b)").Equals(Path("a/B"), false));
    EXPECT_FALSE(Path(R"(A\b)").Equals(Path("a/B"), true));
    // Case counts here, so `B` (0x42) comes before `a` (0x61); without case it is `b` against `a`.
    // In UTF-8 `ä` starts with 0xC3, which is above `z` only if bytes are compared as unsigned.
    EXPECT_TRUE(Path("B").Less(Path("a"), true));
    EXPECT_FALSE(Path("B").Less(Path("a"), false));
    EXPECT_TRUE(Path("z").Less(Path("ä"), true));
    EXPECT_FALSE(Path("a").Less(Path("a"), true));
}

TEST(FilePath, MatchesTheLastComponent) {
    EXPECT_TRUE(Path(R"(C:\dir\Änderung.TXT)").MatchWildcard(Path("ä*.txt"), false));
    EXPECT_FALSE(Path("a.TXT").MatchWildcard(Path("*.txt"), true));
    // The component after the slash is empty, and even `*` needs a character there.
    EXPECT_FALSE(Path("dir/").MatchWildcard(Path("*"), true));
    // A `?` stands for one byte, and `ä` has two.
    EXPECT_TRUE(Path("ä").MatchWildcard(Path("??"), true));
    EXPECT_EQ(FailureOf([] { Path("a").MatchWildcard(Path("x/*"), true); }), InternalError("FilePath", 112) + " [x/*]");
}

/// The rules of the match, by trying every way.
bool MatchesSlowly(std::string_view pattern, std::string_view name) {
    // An empty name matches only an empty pattern, so a star at the end needs at least one
    // character: `a*` on `a` comes down to `*` on an empty name and fails, while `*a` on `a`
    // succeeds.
    if (pattern.empty() || name.empty()) {
        return pattern.empty() && name.empty();
    }
    if (pattern[0] == '*') {
        return pattern.size() == 1 || MatchesSlowly(pattern.substr(1), name) || MatchesSlowly(pattern, name.substr(1));
    }
    // A `?` takes any byte but a dot.
    return (pattern[0] == '?' ? name[0] != '.' : pattern[0] == name[0]) &&
           MatchesSlowly(pattern.substr(1), name.substr(1));
}

// The list is its own queue: each text is extended by every letter, so lengths never decrease and
// the first text of full length ends the loop. `ab` with length 2 gives "", a, b, aa, ab, ba, bb.
// The alphabet must not be empty unless maxLength is 0, or the index would run past the end.
std::vector<std::string> AllTexts(std::string_view alphabet, std::size_t maxLength) {
    std::vector<std::string> texts{""};
    for (std::size_t i = 0; texts[i].size() < maxLength; ++i) {
        for (const char letter : alphabet) {
            texts.push_back(texts[i] + letter);
        }
    }
    return texts;
}

TEST(FilePath, MatchesAsTryingEveryWayWould) {
    // 121 names against 1365 patterns, about 165,000 pairs; the assertion stops at the first that
    // differs.
    const std::vector<std::string> names = AllTexts("ab.", 4);
    for (const std::string& pattern : AllTexts("a.*?", 5)) {
        for (const std::string& name : names) {
            ASSERT_EQ(Path(name).MatchWildcard(Path(pattern), true), MatchesSlowly(pattern, name))
                << pattern << " on " << name;
        }
    }
}

TEST(FilePath, ManyStarsDoNotTakeForever) {
    std::string pattern;
    for (int i = 0; i < 60; ++i) {
        pattern += "*a";
    }
    // The name has no `b`, so the match must fail, and trying every way to share out 250 letters
    // among 60 stars would not end in practice.
    EXPECT_FALSE(Path(std::string(250, 'a')).MatchWildcard(Path(pattern + "b"), true));
}

}  // namespace
