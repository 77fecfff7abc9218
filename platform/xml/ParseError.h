/*
 * Presents a failed read to COM callers as a parse error object. The failure and the URL are fixed
 * at construction, and each getter only hands out a part of them.
 */
#pragma once

#include "platform/com/ComObject.h"
#include "platform/xml/Msxml.h"
#include "platform/xml/Reader.h"

namespace Platform::Xml {

class ParseError final : public ComObject<IXMLDOMParseError, IDispatch> {
public:
    ParseError(ReadFailure failure, std::wstring url) : m_failure(std::move(failure)), m_url(std::move(url)) {}

    HRESULT get_errorCode(LONG* code) override {
        return Answer([&] { *code = m_failure.code; });
    }

    HRESULT get_line(LONG* line) override {
        return Answer([&] { *line = static_cast<LONG>(m_failure.line); });
    }

    HRESULT get_url(BSTR* url) override { return Get(m_url, url); }
    HRESULT get_srcText(BSTR* text) override { return Get(m_failure.sourceText, text); }
    HRESULT get_reason(BSTR* reason) override { return Get(m_failure.reason, reason); }

private:
    // An empty text gives S_FALSE and a null string. The default argument is evaluated where Get
    // is called, so `method` names the getter, such as "get_url", and not Get itself.
    template <typename Text>
    static HRESULT Get(const Text& text, BSTR* result, const char* method = __builtin_FUNCTION()) {
        *result = nullptr;
        return text.empty() ? S_FALSE : Answer([&] { HandOut(text, result); }, method);
    }

    const ReadFailure m_failure;
    const std::wstring m_url;
};

}  // namespace Platform::Xml
