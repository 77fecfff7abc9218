#pragma once

#include <string>

#include "DrevanVelkor/EventListener.h"

namespace DOM {

/// An object that tells listeners of events. It belongs to one thread at a time.
class DREVAN_PUBLIC EventTarget : public CommonBase {
public:
    virtual void addEventListener(std::wstring type, const RefPointer<EventListener>& listener, bool useCapture) = 0;
    virtual void removeEventListener(std::wstring type, const RefPointer<EventListener>& listener, bool useCapture) = 0;
    virtual bool dispatchEvent(const RefPointer<Event>& event) = 0;
};

}  // namespace DOM
