/*
 * Checks how translations are read from a language file and put in place of the English texts. The
 * chosen language is shared by the whole program, so the fixture returns to the built-in one after
 * each test. LoadGerman writes a file and selects German; Wording then shows the translation of a
 * code, or "English" if there is none. The tests thus observe the reader through the texts it
 * produces.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "base/Language.h"
#include "platform/win32/Steering.h"
#include "tests/base/Bytes.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace std::string_literals;

constexpr int French = 6;
constexpr int German = 7;
// The last valid index; -1 and 17 lie just outside the range.
constexpr int BuiltIn = 16;
// The UTF-8 byte order mark.
const std::string Mark = "\xEF\xBB\xBF";

class Language : public testing::Test {
protected:
    void TearDown() override { Select(BuiltIn); }

    void Select(int index) { DrevanText::SetLanguage(index, (folder / "\u00FC").u8string()); }

    void LoadGerman(const std::string& bytes) {
        // Leaves German first, because selecting the language already in use would not read the
        // new file.
        Select(BuiltIn);
        folder.Write("\u00FC/DEU.txt", bytes);
        Select(German);
        EXPECT_EQ(DrevanText::GetLanguage(), German);
    }

    // Builds a text with the given code and an English wording, so a missing translation shows as
    // "English".
    static std::string Wording(int code) { return Bytes(DrevanText(code, "English").GetText()); }

    TemporaryFolder folder;
};

TEST_F(Language, ALineIsACodeAndItsText) {
    // Lines may end in \r, \n or both, and blanks after the text are dropped. Of two lines with
    // one code the later wins, and a code without text removes the earlier one. Lines that begin
    // with ';', '#' or a blank give nothing. A NUL ends the text of its line but not the reading,
    // and 0xFFFFFF9C is -100 as a signed number.
    LoadGerman(Mark +
               "-10004 existiert bereits\r\n\r\n0x10\tsechzehn \t\n12abc\r13 erst\n13 dann\n14 weg\n14\n"
               ";1 x\n#2 x\n 3 x\n0X4 x\n0 x\n0x x\n99999999999 x\n5 bis\0hier\n0xFFFFFF9C minus\n6 Ende"s);
    const std::pair<int, const char*> translated[] = {
        {-10004, "existiert bereits"},
        {16, "sechzehn"},
        {12, "abc"},
        {13, "dann"},
        {5, "bis"},
        {-100, "minus"},
        {6, "Ende"},
    };
    for (const auto& [code, text] : translated) {
        EXPECT_EQ(Wording(code), text);
    }
    // 2147483647 is what 99999999999 would become if it were clamped; the line has to be ignored
    // instead.
    for (const int code : {0, 1, 2, 3, 4, 14, 2147483647}) {
        EXPECT_EQ(Wording(code), "English") << code;
    }
}

TEST_F(Language, TheFirstBytesDecideTheEncoding) {
    // In UTF-16 an odd last byte is dropped, and a zero unit ends the reading, so the later "7b"
    // does not replace "a". Without a mark, a zero second byte is enough for UTF-16, and the first
    // unit is dropped like a mark: the code is 7, not 17. Plain bytes without a mark give no
    // translations.
    const std::pair<std::string, const char*> cases[] = {
        {Mark + "7 \u00E4", "\u00E4"},
        {"\xFF\xFE"
         "7\0\xE4\0\x3D\xD8\x00\xDE"s,
         "\u00E4\U0001F600"},
        {"\xFE\xFF\0"
         "7\0\xE4"s,
         "\u00E4"},
        {"\xFF\xFE"
         "7\0a\0b"s,
         "a"},
        {"\xFF\xFE"
         "7\0a\0\0\0\n\0"
         "7\0b\0"s,
         "a"},
        {"1\0"
         "7\0a\0"s,
         "a"},
        {"7 no mark", "English"},
        {"7", "English"},
        {"", "English"},
    };
    for (const auto& [bytes, expected] : cases) {
        LoadGerman(bytes);
        EXPECT_EQ(Wording(7), expected) << testing::PrintToString(bytes);
    }
}

TEST_F(Language, Windows9xOpensTheFileByItsAnsiName) {
    const Steering::Change version = Steering::RunAsWindows9x();
    // With the wide open failing, "sieben" has to arrive by another call.
    const Steering::Change noWideOpen = Steering::FailCall("_wfopen", 1, 2);
    LoadGerman(Mark + "7 sieben");
    EXPECT_EQ(Wording(7), "sieben");
}

TEST_F(Language, TheCurrentLanguageIsNotReadAgain) {
    LoadGerman(Mark + "7 alt");
    folder.Write("\u00FC/DEU.txt", Mark + "7 neu");
    Select(German);
    // The old wording shows that the changed file was not opened.
    EXPECT_EQ(Wording(7), "alt");
}

TEST_F(Language, WhatCannotBeLoadedBringsEnglishBack) {
    constexpr int AFolderInPlaceOfTheFile = 8;
    // Writing a file below "ITA.txt" turns that name into a folder, which cannot be read as a
    // language file.
    folder.Write("\u00FC/ITA.txt/file", "");
    for (const int index : {BuiltIn, French, AFolderInPlaceOfTheFile, -1, 17}) {
        // German is loaded anew for each index, so a translation left over from it would be
        // noticed.
        LoadGerman(Mark + "7 sieben");
        Select(index);
        EXPECT_EQ(DrevanText::GetLanguage(), BuiltIn) << index;
        EXPECT_EQ(Wording(7), "English") << index;
    }
    EXPECT_EQ(DrevanText::GetLanguageInfo(-1), nullptr);
    EXPECT_EQ(DrevanText::GetLanguageInfo(17), nullptr);
}

TEST_F(Language, AnApplicationMayTranslateByItself) {
    struct Own : DrevanText::LanguageImpl {
        Utf8String GetText(int /*code*/) const override { return u8"own"; }
    } own;
    DrevanText::SetLanguageImpl(&own);
    EXPECT_EQ(Wording(7), "own");
    // Code 0 keeps its own text and is not passed to the implementation.
    EXPECT_EQ(Wording(0), "English");
    // Taken out while `own` still exists, since TearDown runs only after it is gone.
    DrevanText::SetLanguageImpl(nullptr);
    EXPECT_EQ(Wording(7), "English");
}

TEST_F(Language, TheDumpListsTheCatalogueInOrder) {
    LoadGerman(Mark + "-15 f\u00FCnfzehn");
    std::ostringstream dump;
    // Hexadecimal and left alignment would change the columns if the dump used them; it writes
    // decimal codes, aligned to the right in 11 columns, and restores the flags.
    const std::ios::fmtflags flags = (dump << std::hex << std::left).flags();
    DrevanText::Dump(dump);
    // The lowest code comes first. -16 has no German text and is listed as undefined, although the
    // catalogue holds an English one.
    EXPECT_THAT(dump.str(), testing::StartsWith(Mark + "DrevanText::Dump() - DEU - German\n"
                                                       "        -16: <UNDEFINED>\n"
                                                       "        -15: f\u00FCnfzehn\n"));
    EXPECT_EQ(dump.flags(), flags);
}

}  // namespace
