#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/win32/Steering.h"

/// Runs `attempt` again and again, with the first system call named `call` (any call, if empty) failing with `error`,
/// then the second, and so on, until a run makes no further call. `attempt` is given a function that runs the work
/// under test with that failure planned, and returns whether the failure was reached; set-up and checks stand around
/// it.
template <typename Attempt>
void FailEachCall(const std::string& call, DWORD error, Attempt attempt) {
    bool reached = true;
    for (unsigned nth = 1; reached && !testing::Test::HasFailure(); ++nth) {
        SCOPED_TRACE("failing call " + std::to_string(nth));
        reached = false;
        attempt([&](auto work) {
            const Steering::Change failure = Steering::FailCall(call, nth, error);
            work();
            return reached = Steering::CallHasFailed();
        });
        EXPECT_TRUE(reached || nth > 1) << "no call was made";
    }
}
