/*
 * Checks that DrevanCriticalSection guards a counter shared by two threads, and that tls_data
 * gives each thread its own slots with the initial value. Steered failures of TlsAlloc and
 * TlsSetValue must surface as SystemException::Win32 and leave later accesses working.
 */
#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "base/TlsData.h"
#include "tests/support/FailEachCall.h"

namespace {

TEST(CriticalSection, ItExcludesOtherThreadsButNotItsHolder) {
    DrevanCriticalSection section;
    int count = 0;
    const auto work = [&] {
        for (int i = 0; i < 20'000; ++i) {
            // A null section is accepted and locks nothing.
            const DrevanAutoCriticalSection none(nullptr);
            const DrevanAutoCriticalSection outer(&section);
            const DrevanAutoCriticalSection inner(&section);
            ++count;
        }
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_EQ(count, 40'000);
}

TEST(TlsData, EachThreadHasSlotsOfItsOwnThatOutliveIt) {
    constexpr unsigned ThreadCount = 4;
    tls_data<unsigned> data(2, 7);
    data = 100;
    const unsigned* slots[ThreadCount] = {};
    std::latch start(ThreadCount);
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < ThreadCount; ++i) {
        threads.emplace_back([&, i] {
            // Makes the first accesses of all the threads compete.
            start.arrive_and_wait();
            // Slots start at 7 in each thread, whatever the main thread stored, so the sum is 7 +
            // 7 + i.
            slots[i] = &(data[1] += data[0] + i);
        });
    }
    // Joins the threads; the slots are read afterwards, so they must belong to data and not to the
    // threads.
    threads.clear();

    for (unsigned i = 0; i < ThreadCount; ++i) {
        EXPECT_EQ(*slots[i], 14 + i);
    }
    EXPECT_EQ(static_cast<unsigned>(data), 100U);
    EXPECT_THROW(data[2], std::out_of_range);
}

TEST(TlsData, AFailureOfTheSystemIsThrownAndLeavesTheObjectUsable) {
    FailEachCall("TlsAlloc", ERROR_NOT_ENOUGH_MEMORY, [](auto run) {
        DWORD error = ERROR_SUCCESS;
        const bool failed = run([&] {
            try {
                const tls_data<unsigned> data(1, 0);
            } catch (const SystemException::Win32& exception) {
                error = exception.GetSystemCode();
            }
        });
        EXPECT_EQ(error, failed ? ERROR_NOT_ENOUGH_MEMORY : ERROR_SUCCESS);
    });

    tls_data<unsigned> data(1, 7);
    const Steering::Change failure = Steering::FailCall("TlsSetValue", 1, ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_THROW(data[0], SystemException::Win32);
    // The failed first access must leave no half-made entry, neither for a new thread nor for this
    // one.
    std::thread([&] { EXPECT_EQ(data[0], 7U); }).join();
    EXPECT_EQ(data[0], 7U);
}

}  // namespace
