/*
 * Converts text between UTF-8 and wide units behind two Win32 signatures. Both functions pass a
 * pair of measuring and converting functions to Transcode, which checks the arguments, measures
 * the result and only then writes. A refusal by Transcode therefore leaves the target untouched.
 */
#include "platform/win32/CodePages.h"

#include <limits>
#include <string_view>

#include "platform/win32/InjectedFailure.h"
#include "platform/win32/Unicode.h"

namespace {

int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

template <auto measure, auto convert, typename From, typename To>
int Transcode(UINT codePage, bool strict, const From* source, int length, To* target, int capacity) {
    if ((codePage != CP_ACP && codePage != CP_UTF8) || source == nullptr || length == 0 || length < -1 ||
        capacity < 0) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    // For -1 the terminator counts as text, so "ab" is measured and converted as three units. An
    // explicit length is taken as it stands, with or without a NUL inside it.
    const std::basic_string_view<From> text(source, length == -1 ? std::char_traits<From>::length(source) + 1 : length);
    const Platform::Measure result = measure(text);
    if (strict && !result.isValid) {
        return Fail(ERROR_NO_UNICODE_TRANSLATION);
    }
    // A call that only asks for the size has no buffer to overflow, but its answer must still fit
    // the int that is returned.
    if (result.length > static_cast<std::size_t>(capacity != 0 ? capacity : std::numeric_limits<int>::max())) {
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    if (capacity != 0) {
        convert(text, target);
    }
    return static_cast<int>(result.length);
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* source, int length, wchar_t* target, int capacity) {
    // Only a strict conversion can fail on sound arguments.
    const bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;
    if (strict && Platform::FailsByInjection()) {
        return 0;
    }
    return Transcode<Platform::MeasureAsWide, Platform::ConvertToWide>(codePage, strict, source, length, target,
                                                                       capacity);
}

int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, const wchar_t* source, int length, char* target, int capacity,
                        const char* /*defaultCharacter*/, BOOL* /*usedDefault*/) {
    // The flags are ignored and strict is false, so unpaired surrogates do not make this direction
    // fail.
    return Transcode<Platform::MeasureAsUtf8, Platform::ConvertToUtf8>(codePage, false, source, length, target,
                                                                       capacity);
}
