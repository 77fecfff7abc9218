#include "DrevanVelkor/DrevanException.h"

#include <new>

#include "base/BaseTexts.h"
#include "base/Encodings.h"
#include "base/NumberArgument.h"

namespace {

DrevanException Translate(const std::exception* exception) {
    if (const auto* const own = dynamic_cast<const DrevanException*>(exception)) {
        return *own;
    }
    if (dynamic_cast<const std::bad_alloc*>(exception) != nullptr) {
        return DrevanException(BaseTexts::OutOfMemory);
    }
    return DrevanException(DrevanTextArgs(BaseTexts::RuntimeError, {AnsiToUtf8(exception->what())}));
}

}  // namespace

DrevanException::DrevanException(const DrevanText& text) : m_code(text.GetCode()), m_message(text.GetText()) {}

DrevanException::DrevanException(const char* file, int line)
    : DrevanException(DrevanTextArgs(BaseTexts::InternalError, {AnsiToUtf8(file), NumberArgument("%d", line)})) {}

DrevanException::DrevanException(const std::exception* exception) {
    try {
        *this = Translate(exception);
    } catch (const std::exception&) {
        m_code = BaseTexts::OutOfMemory.GetCode();
        m_message.clear();
    }
}

DrevanException DrevanException::FromCode(int code) {
    if (const DrevanText* const text = DrevanText::Find(code)) {
        return DrevanException(*text);
    }
    DrevanException unknown(DrevanTextArgs(BaseTexts::UnknownError, {NumberArgument("%ld", long{code})}));
    unknown.m_code = code;
    return unknown;
}
