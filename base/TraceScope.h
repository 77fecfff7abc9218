// Tracers that write a line when a function begins and one when it ends, and indent the thread's lines between them.
#pragma once

#include <cstdarg>
#include <string>

#include "base/Trace.h"

namespace UTrace {

/// Its lines are written whatever the level threshold, and a std::exception raised in writing one is swallowed.
class ITrace {
public:
    ITrace(const ITrace&) = delete;
    ITrace& operator=(const ITrace&) = delete;
    virtual ~ITrace();

    virtual int GetReturn() const;

    /// Words the leave line and returns `value`. A null format shows the value, and Silent suppresses the line.
    virtual int SetReturn(int value, const char* format, ...);

protected:
    ITrace(std::string component, std::string function);

    /// A null format gives "enter", and Silent suppresses the line.
    void Enter(const char* format, std::va_list arguments);

private:
    std::string m_component;
    std::string m_function;
    std::string m_returnText;
    int m_returnValue = 0;
    unsigned m_savedDepth;
    bool m_isSilent = false;
};

/// Traces under the component that is the default when it is made.
class Function : public ITrace {
public:
    Function(const char* function, const char* format, ...);
};

class FunctionComponent : public ITrace {
public:
    FunctionComponent(const char* component, const char* function, const char* format, ...);
};

}  // namespace UTrace
