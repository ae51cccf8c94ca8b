/*
 * Tests the analytics tracker through its static calls: screen changes made at once or queued on
 * the scheduler, events sent under a current category, and timings between a start and an end.
 * What the tracker reports is read from lists that keep growing while the process runs, so tests
 * note a list's size first and look at what was added after it. Screen reports depend on a switch
 * in the local tables, which the fixture turns on before each test. Queued screens need a step of
 * the engine to arrive, while timings follow a clock the test sets by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Ext/HVRGATrackingController.h"
#include "model/HVRClock.h"
#include "support/EngineTest.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

using Tracker = HVRGATrackingController;

// The tracker lives for the process: each test reads what it had before and uses names of its own.
class AnalyticsTrackerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        switchScreens(true);
    }
    // The timing test installs a clock that reads one of its local variables, so the system clock
    // must be back before that variable's lifetime matters to anyone else. The category is put
    // back too, but the current screen is not, which is why tests set a screen of their own first.
    void TearDown() override {
        HVRClock::useSystemClock();
        Tracker::resetCategory();
        EngineTest::TearDown();
    }

    // Event "10002" of the game database's "ga_event" group, which switches screen reports.
    static void switchScreens(bool on) {
        const std::string database = std::string(R"(<tables><Group id="ga_event"><ItemSpec id="10002" open=")") +
                                     (on ? "1" : "0") + R"("/></Group></tables>)";
        loadLocalTables(nullptr, database.c_str());
    }
    static Tracker* tracker() { return Tracker::getInstance(); }
    // Each queued change is scheduled under a key ending in its run number, for example
    // "HVRGATracking.screen.3" for run 3, so an older queued change can be told from a newer one.
    static bool runQueued(int run) {
        return Director::getInstance()->getScheduler()->isScheduled("HVRGATracking.screen." + std::to_string(run),
                                                                    tracker());
    }
    // Copies the tail of the report list; from must be a size read earlier, so it never exceeds
    // the present one.
    static std::vector<std::string> reportedSince(size_t from) {
        const auto& all = Tracker::reportedScreens();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    }
};

TEST_F(AnalyticsTrackerTest, StartsWithTheSystemCategoryAndNoScreen) {
    // Nothing in the suite reports a screen before this test, which the filter may run alone.
    if (!Tracker::reportedScreens().empty()) GTEST_SKIP() << "the tracker was used before";
    EXPECT_EQ(tracker()->getCategory(), "System");
    EXPECT_EQ(tracker()->getCurrentScreen(), "none");
    EXPECT_EQ(tracker()->getPendingScreenRun(), 0);
}

// An empty name, "none" and the screen already shown change nothing even with reports on; a new
// name changes nothing with them off. The keep flag is false throughout, so a change that did go
// through would also cancel the queued screen, which is why the pending run is checked as well.
TEST_F(AnalyticsTrackerTest, NamesThatChangeNothing) {
    Tracker::changeScreen("Insttt_Reserch", false);
    ASSERT_EQ(tracker()->getCurrentScreen(), "Insttt_Reserch");
    // Queued for 2 s and no step follows, so it stays pending through all four cases.
    Tracker::delayChangeScreen("Embsy_Help", 2.0f);
    const int pending = tracker()->getPendingScreenRun();
    ASSERT_GT(pending, 0);
    const size_t reports = Tracker::reportedScreens().size();

    const struct {
        const char* name;
        bool on;
    } cases[] = {{"", true}, {"none", true}, {"Insttt_Reserch", true}, {"Mrkt_Trade", false}};
    for (const auto& c : cases) {
        switchScreens(c.on);
        Tracker::changeScreen(c.name, false);
        EXPECT_EQ(tracker()->getCurrentScreen(), "Insttt_Reserch") << c.name;
        EXPECT_EQ(tracker()->getPendingScreenRun(), pending) << c.name;
        EXPECT_TRUE(runQueued(pending)) << c.name;
        EXPECT_EQ(Tracker::reportedScreens().size(), reports) << c.name;
    }
}

TEST_F(AnalyticsTrackerTest, NewScreenIsReportedAndCancelsTheQueuedOneUnlessKept) {
    Tracker::changeScreen("Buydiamond", false);
    // A delay of 0 still queues the change: it waits for the next step instead of happening inside
    // this call.
    Tracker::delayChangeScreen("Embsy_Help", 0.0f);
    const int first = tracker()->getPendingScreenRun();
    size_t reports = Tracker::reportedScreens().size();
    Tracker::changeScreen("Mrkt_Trade", false);
    EXPECT_EQ(reportedSince(reports), std::vector<std::string>{"Mrkt_Trade"});
    EXPECT_EQ(tracker()->getPendingScreenRun(), 0);
    EXPECT_FALSE(runQueued(first));
    // Gives the cancelled change its chance to run; the screen must still be "Mrkt_Trade"
    // afterwards.
    step();
    EXPECT_EQ(tracker()->getCurrentScreen(), "Mrkt_Trade");

    // Kept: the queued change still comes at the next step.
    Tracker::delayChangeScreen("Embsy_Help", 0.0f);
    const int second = tracker()->getPendingScreenRun();
    // Run numbers go on rising after the pending run was reset to 0, so a new key does not repeat
    // the cancelled one.
    EXPECT_GT(second, first);
    Tracker::changeScreen("Buydiamond", true);
    // With the keep flag the pending run is forgotten but its callback stays scheduled, so a
    // pending run of 0 does not prove that nothing is queued.
    EXPECT_EQ(tracker()->getPendingScreenRun(), 0);
    EXPECT_TRUE(runQueued(second));
    // Read after "Buydiamond" was reported, so the step adds just the queued screen.
    reports = Tracker::reportedScreens().size();
    step();
    EXPECT_EQ(tracker()->getCurrentScreen(), "Embsy_Help");
    EXPECT_EQ(reportedSince(reports), std::vector<std::string>{"Embsy_Help"});
}

TEST_F(AnalyticsTrackerTest, ShorterEventFormsUseTheCurrentCategory) {
    const size_t before = Tracker::sentCategoryEvents().size();
    Tracker::sendEvent("Launch");
    Tracker::setCategory("Store");
    Tracker::sendEvent("Open", "gold");
    // 5000000000 does not fit in 32 bits, so a narrowed value would show up in the text compared
    // below.
    Tracker::sendEvent("Buy", "pack", int64_t{5000000000});
    Tracker::sendEvent("Other", "Act", "l", 2);
    Tracker::resetCategory();
    Tracker::sendEvent("Login");
    std::vector<std::string> sent;
    const auto& events = Tracker::sentCategoryEvents();
    for (size_t i = before; i < events.size(); ++i)
        sent.push_back(events[i].category + "/" + events[i].action + "/" + events[i].label + "/" +
                       std::to_string(events[i].value));
    EXPECT_EQ(sent, (std::vector<std::string>{"System/Launch//0", "Store/Open/gold/0", "Store/Buy/pack/5000000000",
                                              "Other/Act/l/2", "System/Login//0"}));
}

TEST_F(AnalyticsTrackerTest, TimingRunsFromItsFirstStartOnA64BitClock) {
    int64_t now = 0;
    // The lambda holds now by reference, so assigning to now moves the tracker's clock.
    HVRClock::setDeviceTimeSource([&now] { return now; });
    const struct {
        const char* label;
        int64_t firstStart, secondStart, end;
    } cases[] = {
        {"short", 1000, 1500, 4000},
        // Across the ends of a signed and an unsigned 32-bit millisecond count.
        {"signed wrap", 2147483000, 2147483300, 2147484500},
        {"unsigned wrap", 4294967000, 4294967200, 4294968500},
        // Longer than a 32-bit count holds.
        {"long", 1000, 1000, 3000001000},
        {"now", 1798416000000, 1798416000100, 1798416090250},
    };
    // The second start must not restart the timing: "short" gives 4000 - 1000 = 3000 ms, not the
    // 2500 counted from 1500. Both wrap cases give 1500 ms, though their times pass 2147483647 and
    // 4294967295.
    for (const auto& c : cases) {
        const std::string key = Tracker::timingKey("System", "Loading", c.label);
        EXPECT_EQ(key, std::string("System@#$!~4rLoading@#$!~4r") + c.label);
        const size_t before = Tracker::sentTimings().size();
        now = c.firstStart;
        Tracker::startTiming("System", "Loading", c.label);
        now = c.secondStart;
        Tracker::startTiming("System", "Loading", c.label);
        now = c.end;
        Tracker::endTiming("System", "Loading", c.label);
        // Ending a timing removes its key, which is what leaves the second end below with nothing
        // to report.
        EXPECT_EQ(tracker()->getTimings().count(key), 0u) << c.label;
        ASSERT_EQ(Tracker::sentTimings().size(), before + 1) << c.label;
        const Tracker::Timing& sent = Tracker::sentTimings().back();
        EXPECT_EQ(sent.milliseconds, c.end - c.firstStart) << c.label;
        EXPECT_EQ(sent.category + "/" + sent.name + "/" + sent.label, std::string("System/Loading/") + c.label);

        // Ended: a second end reports nothing.
        Tracker::endTiming("System", "Loading", c.label);
        EXPECT_EQ(Tracker::sentTimings().size(), before + 1) << c.label;
    }
}

// Joined without a separator, "A", "b", "c" and "A", "bc", "" and "Ab", "c", "" would all read
// "Abc". Ending the wrong ones must neither report nor remove the open timing, which the last end
// then closes.
TEST_F(AnalyticsTrackerTest, TimingsAreKeptApartByCategoryNameAndLabel) {
    const size_t before = Tracker::sentTimings().size();
    Tracker::startTiming("A", "b", "c");
    Tracker::endTiming("A", "bc", "");
    Tracker::endTiming("Ab", "c", "");
    Tracker::endTiming("B", "b", "c");
    EXPECT_EQ(Tracker::sentTimings().size(), before);
    EXPECT_EQ(tracker()->getTimings().count(Tracker::timingKey("A", "b", "c")), 1u);
    Tracker::endTiming("A", "b", "c");
    EXPECT_EQ(Tracker::sentTimings().size(), before + 1);
}

}  // namespace
