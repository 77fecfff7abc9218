/*
 * Checks that Tickler scales progress into its share of the whole and passes it to a sink. Sink
 * records messages and progress and turns Tickle into a cancellation, so the outcome can be read
 * there. Split divides a share among children, and CountingTickler turns counted steps into
 * progress.
 */
#include <gmock/gmock.h>

#include "base/DrevanText.h"
#include "base/Tickler.h"

namespace {

using testing::ElementsAre;

struct Sink : TickleImplBase {
    void SetMessage(const DrevanText& text) override { message = text.GetText(); }
    void SetProgress(double progress) override { reports.push_back(progress); }
    void Tickle() override { m_isCancelled = true; }

    Utf8String message;
    std::vector<double> reports;
};

void UseEveryOperation(const Tickler& tickler) {
    tickler.SetMessage(DrevanText("working"));
    tickler.SetProgress(0.5);
    tickler.SetStep(4);
    tickler.SetStepCount(5);
    tickler.NextStep();
    tickler.Tickle();
}

TEST(Tickler, ItForwardsToItsSinkIfItHasOne) {
    Sink sink;
    // The share starts at 0.125 and is 0.5 wide, so progress 0.5 arrives as 0.125 + 0.5 * 0.5 =
    // 0.375.
    const Tickler tickler(&sink, 0.125, 0.5);
    UseEveryOperation(tickler);
    EXPECT_TRUE(sink.message == u8"working");
    EXPECT_THAT(sink.reports, ElementsAre(0.375));
    EXPECT_EQ(tickler.GetStepCount(), 5);
    EXPECT_EQ(sink.GetStep(), 2);
    EXPECT_TRUE(tickler.IsCancelled());

    UseEveryOperation(Tickler());
    EXPECT_FALSE(Tickler().IsCancelled());
    EXPECT_EQ(Tickler().GetStepCount(), 0);
}

TEST(Tickler, ChildrenCoverTheParentsShareInOrder) {
    Sink sink;
    const Tickler secondHalf = Tickler::Split(Tickler(&sink), 2).at(1);
    // The weights 1 and 3 divide the share 0.5 to 1 at 0.5 + 0.5 / 4 = 0.625.
    for (const Tickler& child : Tickler::Split(secondHalf, {1.0, 3.0})) {
        child.SetProgress(0);
        child.SetProgress(1);
    }
    EXPECT_THAT(sink.reports, ElementsAre(0.5, 0.625, 0.625, 1));
    EXPECT_TRUE(Tickler::Split(secondHalf, 0).empty());
    EXPECT_TRUE(Tickler::Split(secondHalf, {0.0, 0.0}).empty());
}

TEST(Tickler, CountingReportsAtEachIntervalUpToTheTotal) {
    // An interval of 0 works like 1, steps beyond the total report nothing, and a total of 0 never
    // reports.
    const std::tuple<unsigned, unsigned, std::vector<double>> cases[] = {
        {10, 3, {0.3, 0.6, 0.9}}, {2, 0, {0.5, 1}}, {0, 1, {}}};
    for (const auto& [total, interval, expected] : cases) {
        Sink sink;
        CountingTickler tickler(Tickler(&sink), total, interval);
        for (int step = 0; step < 20; ++step) {
            tickler.Step();
        }
        EXPECT_EQ(sink.reports, expected);
    }
}

}  // namespace
