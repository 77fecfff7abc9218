/*
 * Passes arguments that the header's template has narrowed on to vfprintf.
 */
#include "platform/win32/WideOutput.h"

#include <cstdarg>

void Platform::Detail::PrintNarrow(std::FILE* stream, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stream, format, arguments);
    va_end(arguments);
}
