#include "base/DrevanText.h"

#include <iomanip>
#include <ostream>
#include <utility>

#include "base/BaseTexts.h"
#include "base/Language.h"
#include "base/LanguageFile.h"
#include "base/NumberArgument.h"
#include "platform/win32/ProcessExit.h"

namespace {

constinit const DrevanText* firstText = nullptr;

constinit DrevanText::LanguageImpl builtInLanguage;
constinit DrevanText::LanguageImpl* currentLanguage = &builtInLanguage;

}  // namespace

DrevanText::DrevanText(int code, const char* text) noexcept : m_code(code), m_text(text) {
    m_next = std::exchange(*FindLink(code), this);
}

DrevanText::DrevanText(const char* text) noexcept : m_code(0), m_text(text != nullptr ? text : "") {}

DrevanText::DrevanText(const DrevanText& other) noexcept : m_code(other.m_code), m_text(other.m_text) {}

DrevanText& DrevanText::operator=(DrevanText other) noexcept {
    Unregister();
    m_code = other.m_code;
    m_text = other.m_text;
    return *this;
}

// While the process exits, a host's thread may still look a text up, and would never get past one that has left.
DrevanText::~DrevanText() {
    if (!Platform::ProcessIsExiting()) {
        Unregister();
    }
}

int DrevanText::GetCode() const {
    return m_code;
}

Utf8String DrevanText::Format(const std::vector<Utf8String>& arguments) const {
    Utf8String text = DrevanText::GetText();
    std::size_t position = 0;
    int index = 0;
    for (const Utf8String& argument : arguments) {
        const Utf8String placeholder = NumberArgument("%%%d", index++);
        for (auto found = text.find(placeholder, position); found != Utf8String::npos;
             found = text.find(placeholder, position)) {
            text.replace(found, placeholder.size(), argument);
            position = found + argument.size();
        }
    }
    return text;
}

Utf8String DrevanText::GetText() const {
    Utf8String text = m_code != 0 ? currentLanguage->GetText(m_code) : Utf8String();
    if (text.empty()) {
        const std::string_view english = m_text;
        text.assign(english.begin(), english.end());
    }
    return text;
}

const DrevanText* DrevanText::Find(int code) {
    const DrevanText* const text = *FindLink(code);
    return text != nullptr && text->m_code == code ? text : nullptr;
}

DrevanText::LanguageImpl* DrevanText::GetLanguageImpl() {
    return currentLanguage;
}

void DrevanText::SetLanguageImpl(LanguageImpl* language) {
    currentLanguage = language != nullptr ? language : &builtInLanguage;
}

int DrevanText::GetLanguage() {
    return currentLanguage->GetLanguage();
}

const DrevanText::LanguageInfo* DrevanText::GetLanguageInfo(int index) {
    return currentLanguage->GetLanguageInfo(index);
}

void DrevanText::SetLanguage(int index, const Utf8String& folder) {
    currentLanguage->SetLanguage(index, folder);
}

void DrevanText::Dump(std::ostream& stream) {
    constexpr int CodeWidth = 11;
    const std::ios::fmtflags flags = stream.flags(std::ios::dec | std::ios::right);
    const LanguageInfo* const language = GetLanguageInfo(GetLanguage());
    stream << Utf8ByteOrderMark << "DrevanText::Dump() - " << language->code << " - " << language->name << std::endl;
    for (const DrevanText* text = firstText; text != nullptr; text = text->m_next) {
        const Utf8String translation = currentLanguage->GetText(text->m_code);
        stream << std::setw(CodeWidth) << text->m_code << ": "
               << (translation.empty() ? "<UNDEFINED>" : reinterpret_cast<const char*>(translation.c_str()))
               << std::endl;
    }
    stream.flags(flags);
}

const DrevanText** DrevanText::FindLink(int code) noexcept {
    const DrevanText** link = &firstText;
    while (*link != nullptr && (*link)->m_code < code) {
        link = &(*link)->m_next;
    }
    return link;
}

void DrevanText::Unregister() noexcept {
    if (m_next == this) {
        return;
    }
    const DrevanText** link = FindLink(m_code);
    while (*link != this) {
        link = &(*link)->m_next;
    }
    *link = std::exchange(m_next, this);
}

DrevanTextArgs::DrevanTextArgs(const DrevanText& text, std::vector<Utf8String> arguments)
    : DrevanText(text), std::vector<Utf8String>(std::move(arguments)) {}

Utf8String DrevanTextArgs::Format(const std::vector<Utf8String>& arguments) const {
    return DrevanText::Format(arguments);
}

Utf8String DrevanTextArgs::GetText() const {
    return DrevanText::Format(*this);
}
