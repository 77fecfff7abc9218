/*
 * Keeps the failures that tests have planned and counts calls against them. FailCall adds a plan
 * and returns a Change that holds the undo step, and CountCall tells a call whether its turn has
 * come.
 */
#include "platform/win32/InjectedFailure.h"

#include <list>
#include <mutex>

#include "platform/win32/Steering.h"

namespace {

struct Plan {
    std::string call;
    unsigned callsLeft;
    DWORD error;
};

std::mutex plansLock;
// A list, because each undo step holds an iterator that must survive changes to other plans.
std::list<Plan> plans;

}  // namespace

std::atomic<bool> Platform::Detail::failuresArePlanned{false};

DWORD Platform::Detail::CountCall(const char* call) noexcept {
    const std::lock_guard lock(plansLock);
    DWORD error = ERROR_SUCCESS;
    for (Plan& plan : plans) {
        // With nth = 3 the count goes 2, 1, 0 and the third matching call fails. At 0 the plan is
        // spent, so later calls succeed.
        if (plan.callsLeft > 0 && (plan.call.empty() || plan.call == call) && --plan.callsLeft == 0) {
            error = plan.error;
        }
    }
    return error;
}

Steering::Change Steering::FailCall(std::string call, unsigned nth, DWORD error) {
    const std::lock_guard lock(plansLock);
    const auto plan = plans.insert(plans.end(), {std::move(call), nth, error});
    Platform::Detail::failuresArePlanned = true;
    return Change([plan] {
        const std::lock_guard undoLock(plansLock);
        plans.erase(plan);
        Platform::Detail::failuresArePlanned = !plans.empty();
    });
}

bool Steering::CallHasFailed() {
    const std::lock_guard lock(plansLock);
    return !plans.empty() && plans.back().callsLeft == 0;
}
