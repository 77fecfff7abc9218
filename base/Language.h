// The object that translates numbered texts.
#pragma once

#include "base/DrevanText.h"

struct DrevanText::LanguageInfo {
    char code[4];
    const char* name;
};

/// Knows a fixed table of languages and reads their translations from files. An application may derive its own.
class DrevanText::LanguageImpl {
public:
    /// The last row of the table: the English of the texts themselves, which has no file.
    static constexpr int BuiltIn = 16;

    virtual int GetLanguage() const;

    /// Null for an index outside the table.
    virtual const LanguageInfo* GetLanguageInfo(int index) const;

    /// Empty when the code has no translation.
    virtual Utf8String GetText(int code) const;

    /// Reads the language's file from `folder`, unless the language is current already. A file that cannot be read, or
    /// an index outside the table, silently selects the built-in language.
    virtual void SetLanguage(int index, const Utf8String& folder);
};
