#pragma once

#include <exception>
#include <string>
#include <utility>

#include "DrevanVelkor/Utf8String.h"
#include "DrevanVelkor/Visibility.h"

class DrevanText;

/// The root of the library's exceptions: the code and the message of a numbered text, and an optional note.
///
/// Only the library makes one. Whatever a host does with one that it caught is inline, here and in every subclass,
/// because the library exports none of it. An object belongs to one thread at a time, since what() writes into it.
class DREVAN_PUBLIC DrevanException : public std::exception {
public:
    /// The message is worded at once, in the current language.
    explicit DrevanException(const DrevanText& text);

    /// The internal error (-2): a contract was violated at this place.
    DrevanException(const char* file, int line);

    /// Stands for any standard exception; `exception` must not be null. Without memory for a message the code is -1.
    explicit DrevanException(const std::exception* exception);

    /// The exception for a registered text, or "unknown error" under the given code.
    static DrevanException FromCode(int code);

    DrevanException(const DrevanException& other)
        : std::exception(other), m_code(other.GetCode()), m_message(other.GetMessage()), m_note(other.GetNote()) {}

    DrevanException& operator=(const DrevanException& other) {
        m_code = other.GetCode();
        m_message = other.GetMessage();
        m_note = other.GetNote();
        return *this;
    }

    ~DrevanException() override = default;

    /// The message in the ANSI code page, which is UTF-8; valid until the next call or the end of the object.
    const char* what() const noexcept override {
        try {
            return m_what.assign(reinterpret_cast<const char*>(m_message.c_str())).c_str();
        } catch (const std::exception&) {
            return "";
        }
    }

    /// A copy that the caller owns. It is a plain DrevanException unless the subclass says otherwise.
    virtual DrevanException* Clone() const { return new DrevanException(*this); }

    virtual const std::string& GetNote() const { return m_note; }
    virtual int GetCode() const { return m_code; }
    virtual const Utf8String& GetMessage() const { return m_message; }

    virtual DrevanException& SetNote(const std::string& note) {
        m_note = note;
        return *this;
    }

    /// Throws a copy, which is a plain DrevanException unless the subclass says otherwise.
    [[noreturn]] virtual void Throw() const { throw DrevanException(*this); }

protected:
    DrevanException(int code, Utf8String message) noexcept : m_code(code), m_message(std::move(message)) {}

private:
    int m_code;
    Utf8String m_message;
    std::string m_note;
    mutable std::string m_what;
};
