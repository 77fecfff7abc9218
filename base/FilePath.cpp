// The members of FilePath that concern encodings. Its path operations belong to the file system.
#include "DrevanVelkor/FilePath.h"

#include "base/Encodings.h"
#include "base/LetterCase.h"

FilePath::FilePath(const std::string& ansi) : Utf8String(AnsiToUtf8(ansi)) {}

FilePath::FilePath(const std::wstring& utf16) : Utf8String(Utf16ToUtf8(utf16)) {}

FilePath FilePath::ToLower() const {
    return Utf8ToLower(*this);
}

FilePath FilePath::ToUpper() const {
    return Utf8ToUpper(*this);
}
