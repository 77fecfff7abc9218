#pragma once

#include <cstdint>
#include <string>

#include "DrevanVelkor/CommonBase.h"

namespace DOM {

/// Something that listeners are told of. An event belongs to one thread at a time.
class DREVAN_PUBLIC Event : public CommonBase {
public:
    virtual std::wstring getType() = 0;
    virtual std::int32_t getTarget() = 0;
    virtual std::int32_t getCurrentTarget() = 0;
    virtual std::int32_t getEventPhase() = 0;
    virtual bool getBubbles() = 0;
    virtual bool getCancelable() = 0;
    virtual std::int32_t getTimeStamp() = 0;
    virtual void stopPropagation() = 0;
    virtual void preventDefault() = 0;
    virtual void initEvent(const std::wstring& type, bool canBubble, bool cancelable) = 0;
};

}  // namespace DOM
