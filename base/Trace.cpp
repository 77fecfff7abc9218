// The entry points of the trace, for lines and for exceptions.
#include "base/Trace.h"

#include <string>

#include "DrevanVelkor/DrevanException.h"
#include "base/Encodings.h"
#include "base/TraceWriter.h"

namespace UTrace {
namespace {

[[gnu::format(printf, 3, 0)]] void WriteIfEnabled(const char* component, int level, const char* format,
                                                  std::va_list arguments) {
    const DrevanAutoCriticalSection lock(&traceLock);
    if (IsLevelEnabled(level)) {
        WriteLine(component, level, format, arguments);
    }
}

}  // namespace

void Print(int level, const char* format, ...) {
    VariableArguments arguments;
    va_start(arguments.list, format);
    WriteIfEnabled(defaultComponent, level, format, arguments.list);
}

void PrintComponent(int level, const char* component, const char* format, ...) {
    VariableArguments arguments;
    va_start(arguments.list, format);
    WriteIfEnabled(component, level, format, arguments.list);
}

void Error(const char* format, ...) {
    VariableArguments arguments;
    va_start(arguments.list, format);
    WriteIfEnabled(defaultComponent, ErrorLevel, format, arguments.list);
}

void ErrorComponent(const char* component, const char* format, ...) {
    VariableArguments arguments;
    va_start(arguments.list, format);
    WriteIfEnabled(component, ErrorLevel, format, arguments.list);
}

void Level2(const char* format, ...) {
    VariableArguments arguments;
    va_start(arguments.list, format);
    WriteIfEnabled(defaultComponent, 2, format, arguments.list);
}

void Level2Component(const char* component, const char* format, ...) {
    VariableArguments arguments;
    va_start(arguments.list, format);
    WriteIfEnabled(component, 2, format, arguments.list);
}

void Level3(const char* format, ...) {
    VariableArguments arguments;
    va_start(arguments.list, format);
    WriteIfEnabled(defaultComponent, 3, format, arguments.list);
}

void Level3Component(const char* component, const char* format, ...) {
    VariableArguments arguments;
    va_start(arguments.list, format);
    WriteIfEnabled(component, 3, format, arguments.list);
}

void TraceException(const char* component, const DrevanException& exception, const char* context) {
    const DrevanAutoCriticalSection lock(&traceLock);
    if (!IsLevelEnabled(ErrorLevel)) {
        return;
    }
    const std::string before = context != nullptr && *context != '\0' ? std::string(context) + ": " : "";
    const std::string after = exception.GetNote().empty() ? "" : ", note = \"" + exception.GetNote() + '"';
    WriteUnfiltered(component, ErrorLevel, "%serror = %d, message = \"%s\"%s", before.c_str(), exception.GetCode(),
                    Utf8ToAnsi(exception.GetMessage()).c_str(), after.c_str());
}

void TraceException(const DrevanException& exception, const char* context) {
    TraceException(defaultComponent, exception, context);
}

void TraceStdException(const std::exception* exception, const char* context) noexcept {
    try {
        TraceException(DrevanException(exception), context);
    } catch (...) {
        // The caller is handling one failure already, and must not be given another.
    }
}

void TraceAndThrow(const DrevanText& text, const char* context) {
    const DrevanException exception(text);
    TraceException(exception, context);
    throw DrevanException(exception);
}

}  // namespace UTrace
