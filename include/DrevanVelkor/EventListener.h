#pragma once

#include "DrevanVelkor/Event.h"
#include "DrevanVelkor/RefPointer.h"

namespace DOM {

class DREVAN_PUBLIC EventListener : public CommonBase {
public:
    /// Runs on the thread that dispatches. An exception ends the dispatch and reaches its caller.
    virtual void handleEvent(const RefPointer<Event>& event) = 0;
};

/// The class from which a host derives its listeners.
class DREVAN_PUBLIC EventListenerImpl : public EventListener {};

}  // namespace DOM
