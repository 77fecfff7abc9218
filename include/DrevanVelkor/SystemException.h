// The exceptions that report a failure of the operating system, one type for each kind of code that it gives.
#pragma once

#include <cstdint>
#include <string>

#include "DrevanVelkor/DrevanException.h"
#include "DrevanVelkor/Visibility.h"

namespace SystemException {

enum class DREVAN_PUBLIC Source { Errno, Win32, Gdiplus, Hresult, Multimedia, QuickTime };

/// A DrevanException that keeps the system's own code. Clone and Throw preserve the type.
template <Source source, typename Code>
class DREVAN_PUBLIC Error : public DrevanException {
public:
    /// For the library only. The message shows the code and, where the system has one, its text.
    explicit Error(Code systemCode);

    Error* Clone() const override { return new Error(*this); }

    Error& SetNote(const std::string& note) override {
        DrevanException::SetNote(note);
        return *this;
    }

    [[noreturn]] void Throw() const override { throw Error(*this); }

    Code GetSystemCode() const noexcept { return m_systemCode; }

private:
    Code m_systemCode;
};

/// GetCode gives -11 for the first of these, -12 for the second, and so on to -16.
using Errno = Error<Source::Errno, int>;
using Win32 = Error<Source::Win32, std::uint32_t>;
using Gdiplus = Error<Source::Gdiplus, std::int32_t>;
using HRESULT = Error<Source::Hresult, std::int32_t>;
using MMRESULT = Error<Source::Multimedia, std::uint32_t>;
using OSErr = Error<Source::QuickTime, std::int16_t>;

}  // namespace SystemException
