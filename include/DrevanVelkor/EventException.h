#pragma once

#include <cstdint>
#include <string>

#include "DrevanVelkor/DrevanException.h"

namespace DOM {

namespace Detail {

enum : int { DomErrorCode = -96000 };

/// Words the message of an EventException. The library points its own copy at the catalogue of texts; an event target
/// that was compiled into a host cannot reach that, and keeps this one.
[[gnu::visibility("hidden")]] inline Utf8String (*wordDomError)() = [] { return Utf8String(u8"DOM Error"); };

}  // namespace Detail

/// An event that cannot be dispatched. Clone and Throw give a plain DrevanException, without `code`.
class DREVAN_PUBLIC EventException : public DrevanException {
public:
    enum : std::int16_t { UNSPECIFIED_EVENT_TYPE_ERR = 0 };

    explicit EventException(std::int16_t eventCode)
        : DrevanException(Detail::DomErrorCode, Detail::wordDomError()), code(eventCode) {}

    EventException& SetNote(const std::string& note) override {
        DrevanException::SetNote(note);
        return *this;
    }

    /// The code of W3C DOM Events, whereas GetCode gives the number of the message.
    std::int16_t code;
};

}  // namespace DOM
