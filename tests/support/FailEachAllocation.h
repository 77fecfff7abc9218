// For test programs that link drevan_failing_new, which replaces the global operator new.
#pragma once

#include <new>
#include <string>

#include <gtest/gtest.h>

/// While it lives, the calling thread's `nth` allocation (from 1) throws std::bad_alloc.
class FailingAllocation {
public:
    explicit FailingAllocation(unsigned nth);
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    ~FailingAllocation();

    bool WasReached() const;
};

/// The counterpart of FailEachCall for allocations. A std::bad_alloc that leaves the work is caught.
template <typename Attempt>
void FailEachAllocation(Attempt attempt) {
    bool reached = true;
    for (unsigned nth = 1; reached && !testing::Test::HasFailure(); ++nth) {
        SCOPED_TRACE("failing allocation " + std::to_string(nth));
        reached = false;
        attempt([&](auto work) {
            const FailingAllocation failure(nth);
            try {
                work();
            } catch (const std::bad_alloc&) {
                EXPECT_TRUE(failure.WasReached());
            }
            return reached = failure.WasReached();
        });
        EXPECT_TRUE(reached || nth > 1) << "nothing was allocated";
    }
}
