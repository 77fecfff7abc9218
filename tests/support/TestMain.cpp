// The main of every test program. Given --on-a-worker-thread, it runs the tests on a thread that it starts, so that
// what a test checks is seen to hold for a host that calls from any thread, while its main thread is alive and idle.
#include <algorithm>
#include <string_view>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr std::string_view OnAWorkerThread = "--on-a-worker-thread";

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const bool onAWorker =
        std::any_of(argv + 1, argv + argc, [](const char* argument) { return argument == OnAWorkerThread; });
    if (!onAWorker) {
        return RUN_ALL_TESTS();
    }
    int result = 1;
    std::thread worker([&result] { result = RUN_ALL_TESTS(); });
    worker.join();
    return result;
}
