#include "base/TraceScope.h"

#include <utility>

#include "base/BoundedText.h"
#include "base/TraceWriter.h"

namespace UTrace {
namespace {

std::string CopyOfDefaultComponent() {
    char component[ComponentSize];
    GetComponent(component, sizeof component);
    return component;
}

/// The function's name is an argument and never part of the format, since it may be "operator%".
void WriteScopeLine(const std::string& component, const std::string& function, const char* text) {
    try {
        const DrevanAutoCriticalSection lock(&traceLock);
        WriteUnfiltered(component.c_str(), ScopeLevel, "%s - %s", function.c_str(), text);
    } catch (const std::exception&) {
        // Tracing a function must not change how it ends.
    }
}

}  // namespace

ITrace::ITrace(std::string component, std::string function)
    : m_component(std::move(component)), m_function(std::move(function)), m_savedDepth(nestingDepth) {}

ITrace::~ITrace() {
    nestingDepth = m_savedDepth;
    if (!m_isSilent) {
        WriteScopeLine(m_component, m_function, m_returnText.empty() ? "return" : m_returnText.c_str());
    }
}

int ITrace::GetReturn() const {
    return m_returnValue;
}

int ITrace::SetReturn(int value, const char* format, ...) {
    m_returnValue = value;
    if (format == Silent) {
        m_isSilent = true;
        return value;
    }
    char text[MessageSize];
    if (format != nullptr) {
        VariableArguments arguments;
        va_start(arguments.list, format);
        BoundedVsnprintf(text, sizeof text, format, arguments.list);
    } else {
        BoundedSnprintf(text, sizeof text, "return = %ld", long{value});
    }
    m_returnText = text;
    return value;
}

void ITrace::Enter(const char* format, std::va_list arguments) {
    if (format != Silent) {
        char text[MessageSize];
        BoundedVsnprintf(text, sizeof text, format != nullptr ? format : "enter", arguments);
        WriteScopeLine(m_component, m_function, text);
    }
    ++nestingDepth[0];
}

Function::Function(const char* function, const char* format, ...) : ITrace(CopyOfDefaultComponent(), function) {
    VariableArguments arguments;
    va_start(arguments.list, format);
    Enter(format, arguments.list);
}

FunctionComponent::FunctionComponent(const char* component, const char* function, const char* format, ...)
    : ITrace(component != nullptr ? component : "", function) {
    VariableArguments arguments;
    va_start(arguments.list, format);
    Enter(format, arguments.list);
}

}  // namespace UTrace
