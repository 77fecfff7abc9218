/*
 * Checks that debugger output appears on standard error while the process is traced and is dropped
 * otherwise; the traced part runs in a child process.
 */
#include <sys/ptrace.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/win32/Debugger.h"

namespace {

[[noreturn]] void WriteWhileTraced() {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
        // A code of its own, so a refused trace fails the test.
        std::_Exit(2);
    }
    OutputDebugStringA("a line for the debugger");
    std::_Exit(0);
}

TEST(Debugger, OutputReachesStandardErrorOnlyWhileTheProcessIsTraced) {
    testing::internal::CaptureStderr();
    OutputDebugStringA("a line for nobody");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EXIT(WriteWhileTraced(), testing::ExitedWithCode(0), "^a line for the debugger$");
}

}  // namespace
