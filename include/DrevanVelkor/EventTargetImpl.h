#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "DrevanVelkor/EventException.h"
#include "DrevanVelkor/EventImpl.h"
#include "DrevanVelkor/EventTarget.h"

namespace DOM {

struct DREVAN_PUBLIC ListenerEntry {
    std::wstring type;
    RefPointer<EventListener> listener;
    bool useCapture = false;
};

/// A target with a list of listeners, for a host to make or to derive from. Events do not travel between targets.
class DREVAN_PUBLIC EventTargetImpl : public EventTarget {
public:
    /// The target shares the listener until it is removed. One that is added twice is called twice.
    void addEventListener(std::wstring type, const RefPointer<EventListener>& listener, bool useCapture) override {
        m_listeners.push_back({std::move(type), listener, useCapture});
    }

    /// Removes every entry that was added with the same three arguments.
    void removeEventListener(std::wstring type, const RefPointer<EventListener>& listener, bool useCapture) override {
        // The share keeps the listener's destructor from running while the list is being changed.
        const ListenerEntry unwanted{std::move(type), listener, useCapture};
        std::erase_if(m_listeners, [&](const ListenerEntry& entry) {
            return entry.type == unwanted.type && entry.listener.Get() == unwanted.listener.Get() &&
                   entry.useCapture == unwanted.useCapture;
        });
    }

    /// Calls the listeners of the event's type in the order of their addition, until one leaves the event stopped.
    /// Listeners added or removed meanwhile count from the next dispatch.
    ///
    /// Returns true when the default is prevented, which is the reverse of W3C DOM. Throws EventException unless the
    /// event is an EventImpl with a type.
    bool dispatchEvent(const RefPointer<Event>& event) override {
        const RefPointer<EventImpl> dispatched = event;
        if (!dispatched || dispatched->getType().empty()) {
            throw EventException(EventException::UNSPECIFIED_EVENT_TYPE_ERR);
        }
        const std::vector<ListenerEntry> entries = m_listeners;
        for (const ListenerEntry& entry : entries) {
            if (entry.listener && entry.type == dispatched->getType()) {
                entry.listener->handleEvent(event);
                if (dispatched->isPropagationStopped()) {
                    break;
                }
            }
        }
        return dispatched->isDefaultPrevented();
    }

private:
    std::vector<ListenerEntry> m_listeners;
};

}  // namespace DOM
