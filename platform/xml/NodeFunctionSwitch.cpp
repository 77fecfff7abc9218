#include "platform/xml/NodeFunctionSwitch.h"

#include <atomic>
#include <mutex>

#include <libxml/globals.h>

// libxml2 2.9 exports the switch without declaring it. Weak, so that a libxml2 without it can still load the library.
extern "C" [[gnu::weak]] int __xmlRegisterCallbacks;

namespace Platform::Xml {
namespace {

/// libxml2 itself sets the switch to 1 and to nothing else, so this value says that the switch is ours to turn off.
constexpr int OnForUs = 2;

std::mutex holdersLock;
unsigned holders = 0;

/// libxml2 reads and the host writes the switch without atomics, but both as one aligned int.
void Turn(int from, int to) noexcept {
    std::atomic_ref(__xmlRegisterCallbacks).compare_exchange_strong(from, to, std::memory_order_relaxed);
}

}  // namespace

NodeFunctionSwitch::NodeFunctionSwitch() {
    const std::lock_guard lock(holdersLock);
    if (holders++ != 0) {
        return;
    }
    if (&__xmlRegisterCallbacks != nullptr) {
        Turn(0, OnForUs);
    } else {
        // Registering turns it on for good; the thread's own function stays as it was.
        xmlRegisterNodeDefault(xmlRegisterNodeDefault(nullptr));
    }
}

NodeFunctionSwitch::~NodeFunctionSwitch() {
    const std::lock_guard lock(holdersLock);
    if (--holders == 0 && &__xmlRegisterCallbacks != nullptr) {
        Turn(OnForUs, 0);
    }
}

}  // namespace Platform::Xml
