/*
 * Checks what UTrace writes to an attached debugger and to a trace viewer window. The fixture
 * collects debugger text in output and viewer messages in records, and starts tracing afresh for
 * each test. The viewer is looked for during Initialize, so a test that uses it opens the window
 * first and then calls Restart. Both receivers are tied to Steering::Change objects, which must be
 * kept for as long as the receiver is needed.
 */
#include <ctime>
#include <optional>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "DrevanVelkor/DrevanException.h"
#include "base/DrevanText.h"
#include "base/Trace.h"
#include "base/TraceScope.h"
#include "platform/win32/Errors.h"
#include "platform/win32/Steering.h"
#include "platform/win32/Window.h"

namespace {

using namespace std::literals;
using testing::ElementsAre;

class Trace : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { UTrace::Shutdown(); }

    static void Restart() {
        // Shutdown must come first because Initialize returns false while tracing already runs and
        // keeps the old component.
        UTrace::Shutdown();
        ASSERT_TRUE(UTrace::Initialize());
    }

    Steering::Change OpenViewer() {
        return Steering::OpenWindow("Drevanworks::Trace::1.0", [this](UINT message, WPARAM, LPARAM parameter) {
            const auto* const data = reinterpret_cast<const COPYDATASTRUCT*>(parameter);
            EXPECT_EQ(message, WM_COPYDATA);
            EXPECT_EQ(data->dwData, 0x55543130U);
            records.emplace_back(static_cast<const char*>(data->lpData), data->cbData);
            return 0;
        });
    }

    std::string TakeOutput() { return std::exchange(output, {}); }

    std::string output;
    std::vector<std::string> records;
    // Declared after output, so it is destroyed first and the callback cannot reach a dead string.
    Steering::Change debugger = Steering::AttachDebugger([this](const std::string& text) { output += text; });
};

TEST_F(Trace, LinesAreWrittenOnlyBetweenInitializeAndShutdown) {
    UTrace::SetComponent("Kept");
    EXPECT_FALSE(UTrace::Initialize());
    UTrace::Print(7, "%d%%", 5);
    UTrace::ErrorComponent(nullptr, "bare");
    // UTrace::Silent suppresses the line, while the ordinary text "silent" is written.
    UTrace::Error(UTrace::Silent);
    UTrace::Error("silent");
    UTrace::Shutdown();
    UTrace::Error("too late");
    UTrace::Initialize();
    UTrace::Error("again");
    EXPECT_EQ(output, "Kept: 5%\r\nbare\r\nKept: silent\r\n: again\r\n");
}

TEST_F(Trace, TheThresholdHoldsBackHigherLevels) {
    // With the flags set at the start even level 7 is written, so they are replaced to make the
    // threshold count.
    UTrace::SetFlags(UTrace::WriteToDebugger);
    std::string expected;
    for (int threshold = 0; threshold <= 3; ++threshold) {
        UTrace::SetLevelThreshold(threshold);
        UTrace::Print(0, "0");
        UTrace::PrintComponent(0, "C", "0");
        UTrace::Error("1");
        UTrace::ErrorComponent("C", "1");
        UTrace::Level2("2");
        UTrace::Level2Component("C", "2");
        UTrace::Level3("3");
        UTrace::Level3Component("C", "3");
        // The text grows by two lines a round: a threshold of 2 lets levels 0, 1 and 2 through.
        expected += ": " + std::to_string(threshold) + "\r\nC: " + std::to_string(threshold) + "\r\n";
        EXPECT_EQ(TakeOutput(), expected);
    }
}

TEST_F(Trace, TheViewerIsLookedForOnceAndGetsRecords) {
    std::optional<Steering::Change> viewer = OpenViewer();
    UTrace::Error("the viewer came too late");
    Restart();
    UTrace::PrintComponent(-2, "XML", "abc");
    UTrace::SetComponent(std::string(100, 'c').c_str());
    UTrace::Error("%s", std::string(2000, 't').c_str());
    viewer.reset();
    UTrace::Error("the viewer has gone");

    // A record holds its total size, a fixed mark, the level, 64 bytes of component and the
    // terminated text: 4 + 4 + 4 + 64 + 4 = 80, or 0x50. Longer parts are cut to 63 and 1023
    // characters, which gives 1100, or 0x44C. The literals are split so that "\0" and "01" do not
    // merge into one octal escape.
    EXPECT_THAT(records, ElementsAre("\x50\0\0\0"
                                     "01TU\xFE\xFF\xFF\xFFXML"s +
                                         std::string(61, '\0') + "abc" + '\0',
                                     "\x4C\x04\0\0"
                                     "01TU\x01\0\0\0"s +
                                         std::string(63, 'c') + '\0' + std::string(1023, 't') + '\0'));
}

TEST_F(Trace, TheFilterStopsTheViewerAndTheFlagStopsTheDebugger) {
    const Steering::Change viewer = OpenViewer();
    Restart();
    const UTrace::Function indenting("", UTrace::Silent);
    // The callback gets the message without its indent; returning false keeps it from the viewer
    // but not from the debugger.
    UTrace::SetFilterCallback([](int, const char*, const char* message) { return message != "secret"s; });
    UTrace::Error("secret");
    UTrace::SetFlags(UTrace::PassEveryLevel);
    UTrace::Error("public");
    EXPECT_EQ(output, ":   secret\r\n");
    EXPECT_THAT(records, ElementsAre(testing::EndsWith("  public\0"s)));
}

TEST_F(Trace, TheTimePrefixIsRightAfterLongUptimes) {
    UTrace::SetFlags(UTrace::GetFlags() | UTrace::PrefixWithTime);
    // 3,725.5 seconds are 1 hour, 2 minutes and 5.5 seconds; the hours run on past 24.
    for (const auto& [time, line] :
         {std::pair(3'725'500ms, "1:2:5.500 : x\r\n"), {9000h + 7ms, "9000:0:0.007 : x\r\n"}}) {
        const Steering::Change clock = Steering::StopPerformanceCounter(time);
        UTrace::ErrorComponent(nullptr, "x");
        EXPECT_EQ(TakeOutput(), line);
    }
}

TEST_F(Trace, WithoutACounterTheProcessorClockTellsTheTime) {
    const Steering::Change failure = Steering::FailCall("QueryPerformanceFrequency", 1, ERROR_NOT_SUPPORTED);
    const std::uint64_t before = std::clock();
    const std::uint64_t now = UTrace::GetMicroseconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, static_cast<std::uint64_t>(std::clock()));
}

TEST_F(Trace, ScopesIndentTheLinesOfTheirOwnThread) {
    UTrace::SetFlags(UTrace::WriteToDebugger);
    UTrace::SetComponent("A");
    {
        UTrace::Function outer("Outer", nullptr);
        EXPECT_EQ(outer.SetReturn(-5, nullptr), -5);
        {
            const UTrace::FunctionComponent inner("B", "operator%", "x = %d", 1);
            UTrace::Print(0, "deep");
            // The new thread starts without indent but shares the component A.
            std::thread([] { UTrace::Print(0, "other thread"); }).join();
        }
        // Each temporary ends with its statement, so its closing line is written at once; Silent
        // drops the opening line here and both lines below.
        UTrace::Function("Worded", UTrace::Silent).SetReturn(1, "%s", "100%");
        UTrace::Function("Quiet", UTrace::Silent).SetReturn(1, UTrace::Silent);
        EXPECT_EQ(outer.GetReturn(), -5);
    }
    EXPECT_EQ(output,
              "A: Outer - enter\r\n"
              "B:   operator% - x = 1\r\n"
              "A:     deep\r\n"
              "A: other thread\r\n"
              "B:   operator% - return\r\n"
              "A:   Worded - 100%\r\n"
              "A: Outer - return = -5\r\n");
}

TEST_F(Trace, AnExceptionIsWrittenWithItsContextAndNote) {
    const std::runtime_error standard("%s");
    // The percent signs in note and message must come out as they are, never read as a format.
    UTrace::TraceException("C", DrevanException::FromCode(-1).SetNote("%n"), "saving");
    UTrace::TraceStdException(&standard, nullptr);
    EXPECT_THROW(UTrace::TraceAndThrow(DrevanText("plain"), ""), DrevanException);
    UTrace::SetFlags(UTrace::WriteToDebugger);
    UTrace::TraceStdException(&standard, "below the threshold");
    EXPECT_EQ(output,
              "C: saving: error = -1, message = \"memory allocation error\", note = \"%n\"\r\n"
              ": error = -3, message = \"runtime error: %s\"\r\n"
              ": error = 0, message = \"plain\"\r\n");
}

TEST_F(Trace, AThrowingFilterReachesTheWriterAndLeavesTheLockFree) {
    UTrace::SetFilterCallback([](int, const char*, const char*) -> bool { throw std::runtime_error("filter"); });
    EXPECT_THROW(UTrace::Error("x"), std::runtime_error);
    // A lock left held by the throw would block this thread, and an exception escaping from it
    // would end the program.
    std::thread([] { const UTrace::Function swallowing("F", nullptr); }).join();
}

}  // namespace
