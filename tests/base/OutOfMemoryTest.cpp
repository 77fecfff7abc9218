/*
 * Runs operations of RefPointer, DrevanException and UTrace while memory allocations are made to
 * fail. FailEachAllocation calls each body with a run function; the operation goes inside run, and
 * the checks stand outside it. Three tests use the flag that run returns to choose the expected
 * outcome, while the tracing test demands the same outcome with or without a failure.
 */
#include <optional>
#include <stdexcept>

#include "DrevanVelkor/DrevanException.h"
#include "DrevanVelkor/RefPointer.h"
#include "base/TraceScope.h"
#include "tests/support/FailEachAllocation.h"

namespace {

TEST(OutOfMemory, AnObjectThatCannotBeCountedIsDeleted) {
    FailEachAllocation([](auto run) {
        const auto witness = std::make_shared<int>();
        RefPointer<std::shared_ptr<int>> holder;
        const bool failed = run([&] { holder = new std::shared_ptr<int>(witness); });
        EXPECT_EQ(!holder, failed);
        // The new shared_ptr is a second owner of the int, so a count of 1 shows that it was
        // deleted when holder stayed empty.
        EXPECT_EQ(witness.use_count(), failed ? 1 : 2);
    });
}

TEST(OutOfMemory, AStandardExceptionIsStillTranslated) {
    const std::runtime_error original("a reason too long for a short string");
    FailEachAllocation([&](auto run) {
        std::optional<DrevanException> exception;
        const bool failed = run([&] { exception.emplace(&original); });
        ASSERT_TRUE(exception);
        EXPECT_EQ(exception->GetCode(), failed ? -1 : -3);
        EXPECT_EQ(exception->GetMessage().empty(), failed);
    });
}

TEST(OutOfMemory, WhatGivesAnEmptyText) {
    FailEachAllocation([](auto run) {
        const DrevanException exception("file", 1);
        const char* text = nullptr;
        const bool failed = run([&] { text = exception.what(); });
        EXPECT_STREQ(text, failed ? "" : "internal software error: file, line 1");
    });
}

TEST(OutOfMemory, TracingDoesNotAddAFailure) {
    const std::runtime_error original("a reason");
    UTrace::Initialize();
    FailEachAllocation([&](auto run) {
        bool ended = false;
        run([&] {
            const UTrace::Function tracer("Work", "a line too long for a short string");
            UTrace::TraceStdException(&original, "context");
            // Reached only if neither trace call threw.
            ended = true;
        });
        EXPECT_TRUE(ended);
    });
    UTrace::Shutdown();
}

}  // namespace
