#pragma once

#include "DrevanVelkor/Visibility.h"

namespace DOM {

/// The root of every object of the model, so that any of them can be held and released as a RefPointer<CommonBase>.
class DREVAN_PUBLIC CommonBase {
public:
    virtual ~CommonBase() = default;

    /// A value for the host, on which the library never acts. It is 1, except in the implementation that
    /// XML_CreateImplementation hands out and the documents made by it: there it is 4, or 0 when start-up failed.
    int getWord() const noexcept { return m_word; }
    void setWord(int word) noexcept { m_word = word; }

private:
    int m_word = 1;
};

}  // namespace DOM
