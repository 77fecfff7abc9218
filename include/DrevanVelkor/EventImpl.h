#pragma once

#include "DrevanVelkor/Event.h"

namespace DOM {

/// The one kind of event that a target accepts. The host makes it, and hands it over in a RefPointer<Event>.
class DREVAN_PUBLIC EventImpl : public Event {
public:
    EventImpl() = default;
    explicit EventImpl(const std::wstring& type) : m_type(type) {}

    std::wstring getType() override { return m_type; }
    bool getBubbles() override { return m_bubbles; }
    bool getCancelable() override { return m_cancelable; }

    /// These four stay 0: a dispatch does not fill them in.
    std::int32_t getTarget() override { return m_target; }
    std::int32_t getCurrentTarget() override { return m_currentTarget; }
    std::int32_t getEventPhase() override { return m_eventPhase; }
    std::int32_t getTimeStamp() override { return m_timeStamp; }

    void stopPropagation() override { m_isPropagationStopped = true; }

    /// Does nothing unless the event is cancelable.
    void preventDefault() override { m_isDefaultPrevented = m_isDefaultPrevented || m_cancelable; }

    /// An event that has been stopped or prevented stays so.
    void initEvent(const std::wstring& type, bool canBubble, bool cancelable) override {
        m_type = type;
        m_bubbles = canBubble;
        m_cancelable = cancelable;
    }

    bool isPropagationStopped() const noexcept { return m_isPropagationStopped; }
    bool isDefaultPrevented() const noexcept { return m_isDefaultPrevented; }

private:
    std::int32_t m_target = 0;
    std::int32_t m_currentTarget = 0;
    std::int32_t m_eventPhase = 0;
    std::int32_t m_timeStamp = 0;
    std::wstring m_type;
    bool m_bubbles = false;
    bool m_cancelable = false;
    bool m_isPropagationStopped = false;
    bool m_isDefaultPrevented = false;
};

}  // namespace DOM
