// Numbered message texts, and the catalogue in which the built-in ones stand.
#pragma once

#include <iosfwd>
#include <vector>

#include "DrevanVelkor/Utf8String.h"

/// A code with its English wording, which the current language may replace.
///
/// Neither the catalogue nor the language has a lock: texts register while the library loads, and a language is chosen
/// while no other thread words a message.
class DrevanText {
public:
    struct LanguageInfo;
    class LanguageImpl;

    /// Stands in the catalogue for as long as it lives. `text` is UTF-8 in static storage, here and below.
    DrevanText(int code, const char* text) noexcept;

    /// A text with code 0, which is never translated. Null counts as empty.
    explicit DrevanText(const char* text) noexcept;

    /// A copy is not in the catalogue, and a text that is assigned to leaves it.
    DrevanText(const DrevanText& other) noexcept;
    DrevanText& operator=(DrevanText other) noexcept;

    virtual ~DrevanText();

    virtual int GetCode() const;

    /// The wording with "%0", "%1" and so on replaced. Placeholders must stand in ascending order: the search never
    /// goes back, so an argument's own text is never taken for one.
    virtual Utf8String Format(const std::vector<Utf8String>& arguments) const;

    /// The wording in the current language, or else in English.
    virtual Utf8String GetText() const;

    /// The registered text with this code, the newest if there are several, or null.
    static const DrevanText* Find(int code);

    /// The caller keeps ownership of a language object. Null brings the built-in one back.
    static LanguageImpl* GetLanguageImpl();
    static void SetLanguageImpl(LanguageImpl* language);

    /// Each forwards to the current language object.
    static int GetLanguage();
    static const LanguageInfo* GetLanguageInfo(int index);
    static void SetLanguage(int index, const Utf8String& folder);

    /// Lists every registered code with its translation, in UTF-8.
    static void Dump(std::ostream& stream);

private:
    /// The link that leads to the first text with this code or a higher one.
    static const DrevanText** FindLink(int code) noexcept;
    void Unregister() noexcept;

    int m_code;
    const char* m_text;
    mutable const DrevanText* m_next = this;  ///< a text outside the catalogue points to itself
};

/// A text that carries its arguments, and so can be passed wherever a finished text is expected.
class DrevanTextArgs : public DrevanText, public std::vector<Utf8String> {
public:
    explicit DrevanTextArgs(const DrevanText& text, std::vector<Utf8String> arguments = {});

    /// Uses the given arguments, not its own.
    Utf8String Format(const std::vector<Utf8String>& arguments) const override;

    Utf8String GetText() const override;
};
