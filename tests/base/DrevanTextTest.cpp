/*
 * Checks how message texts are filled with arguments and how they are found by code. A DrevanText
 * built with a code enters a catalogue shared by the whole program, which Find searches.
 */
#include <optional>

#include <gtest/gtest.h>

#include "base/DrevanText.h"
#include "tests/base/Bytes.h"

namespace {

// Once %0 is filled, the search for %1 goes on behind it. So "%1 %0" keeps its %1, and a "%1" that
// came in with an argument is not replaced. A placeholder without an argument stays as it is.
TEST(DrevanText, PlaceholdersAreFilledInAscendingOrder) {
    const struct {
        const char* text;
        std::vector<Utf8String> arguments;
        const char* expected;
    } cases[] = {
        {"%0, line %1", {u8"f\u00FCr", u8"125"}, "f\u00FCr, line 125"},
        {"%0 %0", {u8"x"}, "x x"},
        {"%1 %0", {u8"a", u8"b"}, "%1 a"},
        {"%0 %1", {u8"%1", u8"b"}, "%1 b"},
        {"%0", {u8"%0"}, "%0"},
        {"%0%1 %2", {u8"", u8"b"}, "b %2"},
        {nullptr, {u8"a"}, ""},
    };
    for (const auto& [text, arguments, expected] : cases) {
        EXPECT_EQ(Bytes(DrevanText(text).Format(arguments)), expected);
    }
}

TEST(DrevanText, ATextWithArgumentsPassesForAFinishedText) {
    DrevanTextArgs withArguments(DrevanText(70, "copying %0"));
    withArguments.push_back(u8"a.txt");
    const DrevanText& text = withArguments;
    EXPECT_EQ(text.GetCode(), 70);
    EXPECT_EQ(Bytes(text.GetText()), "copying a.txt");
    // Format starts from the text with its placeholders, not from the one already filled with
    // "a.txt".
    EXPECT_EQ(Bytes(text.Format({u8"b.txt"})), "copying b.txt");
}

TEST(DrevanText, TheCatalogueHoldsTheNewestLivingTextOfEachCode) {
    std::optional<DrevanText> oldest(std::in_place, 70, "oldest");
    const DrevanText middle(70, "middle");
    DrevanText newest(70, "newest");
    const DrevanText higher(72, "higher");

    oldest.reset();
    // The copy is younger than `newest`, yet Find does not return it: copying makes no entry in
    // the catalogue.
    const DrevanText copy = middle;
    EXPECT_EQ(DrevanText::Find(70), &newest);
    // Assignment takes `newest` out of the catalogue. It is found neither under its old code nor
    // under 72, where `higher` still stands.
    newest = higher;
    EXPECT_EQ(DrevanText::Find(70), &middle);
    EXPECT_EQ(DrevanText::Find(71), nullptr);
    EXPECT_EQ(DrevanText::Find(72), &higher);
}

TEST(DrevanText, TheBuiltInTextsAreThereWithoutBeingNamed) {
    for (const int code : {0, -1, -2, -3, -4, -11, -12, -13, -14, -15, -16}) {
        EXPECT_NE(DrevanText::Find(code), nullptr) << code;
    }
}

}  // namespace
