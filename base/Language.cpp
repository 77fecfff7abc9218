/*
 * Holds the current language as an index and a map of translations, shared by all LanguageImpl
 * objects. SetLanguage replaces both together, and GetText looks codes up in the map. The index
 * differs from BuiltIn only while a map is loaded.
 */
#include "base/Language.h"

#include "base/Encodings.h"
#include "base/LanguageFile.h"

namespace {

constexpr int BuiltIn = DrevanText::LanguageImpl::BuiltIn;

// A row's position is the index that callers pass, and its code is the file's name.
constexpr DrevanText::LanguageInfo Languages[BuiltIn + 1] = {
    {"CHS", "Chinese (Simplified)"},
    {"CHT", "Chinese (Traditional)"},
    {"DAN", "Danish"},
    {"NLD", "Dutch"},
    {"ENU", "English"},
    {"FIN", "Finnish"},
    {"FRA", "French"},
    {"DEU", "German"},
    {"ITA", "Italian"},
    {"JPN", "Japanese"},
    {"KOR", "Korean"},
    {"NOR", "Norweigian"},
    {"PTG", "Portuguese"},
    {"PTB", "Portuguese (Brazil)"},
    {"ESN", "Spanish"},
    {"SVE", "Swedish"},
    {"ENU", "Default (Embedded English)"},
};

constinit int currentIndex = BuiltIn;

// Absent for the built-in language. An empty optional is ready before any initialiser runs, which a map is not.
constinit std::optional<Translations> translations;

}  // namespace

int DrevanText::LanguageImpl::GetLanguage() const {
    return currentIndex;
}

const DrevanText::LanguageInfo* DrevanText::LanguageImpl::GetLanguageInfo(int index) const {
    return index >= 0 && index <= BuiltIn ? &Languages[index] : nullptr;
}

Utf8String DrevanText::LanguageImpl::GetText(int code) const {
    return translations && translations->contains(code) ? translations->at(code) : Utf8String();
}

void DrevanText::LanguageImpl::SetLanguage(int index, const Utf8String& folder) {
    if (index == currentIndex) {
        return;
    }
    // Back to the built-in state first, so that a failed read leaves no old translations behind
    // and the same index can be tried again.
    translations.reset();
    currentIndex = BuiltIn;
    if (index < 0 || index >= BuiltIn) {
        return;
    }
    // Index 7 reads DEU.txt in the folder.
    translations = ReadLanguageFile(Utf8ToUtf16(folder) + L"\\" + AnsiToUtf16(Languages[index].code) + L".txt");
    if (translations) {
        currentIndex = index;
    }
}
