// The city defence and city status dialogs through the real Java client, TCP and the development
// server: the repair ("world.user.rcd"), the paid extinguishing ("buy.citydef") and the running
// statuses ("show.status.item").

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRDialogRegistry.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRCityDefenseDlg.h"
#include "view/dialog/building/HVRCityStatusDlg.h"
#include "view/dialog/HVRUseItemStatusDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

class CityDefenceRoadTest : public CityRoadFixture {
protected:
    static constexpr double kNowMs = double{kNow} * 1000;
    static constexpr double kMinute = 60000;

    CityDefenceRoadTest() : CityRoadFixture(kTexts, kDatabase) {}

    // Three clocks are set to the same instant: device and world time in seconds, the world
    // controller in milliseconds. The defaults put the city at full defence with no fire and the
    // last repair 31 minutes ago against an interval of 30, so the cool-down is over until a test
    // changes it.
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRClock::setDeviceTime(kNow);
        data()->setWorldTime(kNow, 0);
        HVRWorldController::getInstance()->resetTime(kNowMs);
        HVRGameUI::getInstance();
        HVRFunBuildInfo& wall = data()->buildings[HVRCityDefenseDlg::kWallKey];
        wall.key = HVRCityDefenseDlg::kWallKey;
        wall.itemId = wall.type = 419000;
        wall.level = 1;
        wall.para2 = 6000;  // the maximum
        HVRFunBuildInfo& main = data()->buildings[400000000];
        main.key = 400000000;
        main.itemId = main.type = 400000;
        main.level = 5;
        data()->gridType = 2;
        data()->worldConfig.fire2Values = {3600, 0, 7200};
        data()->worldConfig.fire1Values = {30, 0, 500, 200};
        data()->cityDefInterval = 30;
        data()->lastCityDefTime = kNowMs - 31 * kMinute;
        data()->cityDefValue = 6000;
        data()->cityFireSyncTime = kNowMs;
        data()->cityFireTime = 0;
        // Posts are counted from here on, so posted() gives totals for the test and not for a
        // single action.
        for (const char* name : {notice::kShowCityFire, notice::kGuideIndexChange}) observe(name);
    }
    // The tutorial flag and the fixed device clock are process-wide and are put back. The dialogs
    // are removed, with two frames to follow, before the base class takes its own set-up down.
    void TearDown() override {
        HVRGuideController::getInstance()->setInNewGuide(false);
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        HVRClock::useSystemClock();
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static std::string textOf(HVRLabel* label) { return label ? label->getString() : std::string("<none>"); }

    // Opening already evaluates the state: tests read the repair button and the fire state
    // straight after this call, without a tick of their own. The result may be null and is checked
    // by the caller.
    HVRCityDefenseDlg* openDefence() {
        HVRCityDefenseDlg* view = HVRCityDefenseDlg::create(400000000);
        if (view) dialogs()->addDialogInView(view, true, false, false);
        pumpFrames(2);
        return view;
    }
    // No frames are pumped here, unlike openDefence(), so a test can look at the list before the
    // reply to its request has reloaded it.
    HVRCityStatusDlg* openStatus() {
        HVRCityStatusDlg* dialog = HVRCityStatusDlg::create();
        if (dialog) dialogs()->addDialogInView(dialog, true, false, false);
        return dialog;
    }
    // The count is the total since the test began, so a second request of one kind is awaited with
    // 2. idle() is there so that the reply has come in too.
    bool waitForFrames(const char* cmd, size_t count) {
        return pumpUntil([&] { return framesOf(cmd).size() >= count && idle(); });
    }

    static constexpr const char* kTexts =
        "102170={1} / {2}\n"
        "102331=Defence full\n"
        "102332=The city burns\n"
        "102337={1} defence per {2} s\n"
        "102338=Ends in {1}\n"
        "102341=Damaged\n"
        "105590= min\n"
        "105591= h\n"
        "105592= d\n"
        "105805=Left {0}\n"
        "101400=Gathering\n"
        "137435=Gather faster\n";
    // Only type 4 rows are status items; type2 is the status type, lv the building level an item
    // needs and order_num its rank. The rows are picked to test that: 500109 needs level 6 against
    // the city's 5, 500201 has type 3, and three of the four rows with type2 5 share one rank.
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"goods\">\n"
        "    <ItemSpec id=\"500103\" type=\"4\" type2=\"1\" lv=\"1\" order_num=\"3\"/>\n"
        "    <ItemSpec id=\"500107\" type=\"4\" type2=\"1\" lv=\"1\" order_num=\"7\"/>\n"
        "    <ItemSpec id=\"500105\" type=\"4\" type2=\"1\" lv=\"5\" order_num=\"5\"/>\n"
        "    <ItemSpec id=\"500109\" type=\"4\" type2=\"1\" lv=\"6\" order_num=\"9\"/>\n"
        "    <ItemSpec id=\"500201\" type=\"3\" type2=\"2\" lv=\"1\" order_num=\"1\"/>\n"
        "    <ItemSpec id=\"500501\" type=\"4\" type2=\"5\" lv=\"1\" order_num=\"1\"/>\n"
        "    <ItemSpec id=\"500502\" type=\"4\" type2=\"5\" lv=\"1\" order_num=\"1\"/>\n"
        "    <ItemSpec id=\"500503\" type=\"4\" type2=\"5\" lv=\"1\" order_num=\"2\"/>\n"
        "    <ItemSpec id=\"500504\" type=\"4\" type2=\"5\" lv=\"1\" order_num=\"1\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};

TEST_F(CityDefenceRoadTest, TheTickShowsTheDefenceLeftByTheFire) {
    struct Case {
        const char* what;
        int value;
        double received, fireEnd;
        int current;
        const char* message;
        bool full;
        const char* bar;
    };
    // The shown value is the stored one less the burn since it was received. At 3600 an hour ten
    // minutes burn 600: 5000 gives 4400, and 100 would give -500 and is held at 0. After the
    // fire's end the stored value stands without any deduction, even though ten minutes have
    // passed.
    const Case cases[] = {
        {"burning 10 min at 3600 an hour", 5000, kNowMs - 10 * kMinute, kNowMs + 60 * kMinute, 4400,
         "The city burns", false, "4,400 / 6,000"},
        {"after the fire's end the stored value", 5000, kNowMs - 10 * kMinute, kNowMs - 1, 5000, "Damaged", false,
         "5,000 / 6,000"},
        {"a burn above the value shows 0, not full", 100, kNowMs - 10 * kMinute, kNowMs + 60 * kMinute, 0,
         "The city burns", false, "0 / 6,000"},
        {"exactly the maximum is full", 6000, kNowMs, 0, 6000, "", true, "6,000 / 6,000"},
        {"one below the maximum is damaged", 5999, kNowMs, 0, 5999, "Damaged", false, "5,999 / 6,000"},
    };
    HVRCityDefenseDlg* view = openDefence();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data()->cityDefValue = c.value;
        data()->cityFireSyncTime = c.received;
        data()->cityFireTime = c.fireEnd;
        // The tick is called directly with the clocks at rest, so the elapsed time is exactly what
        // the row says.
        view->onEnterFrame(1);
        EXPECT_EQ(view->getCurrentDefence(), c.current);
        EXPECT_EQ(textOf(view->getDefMsgLabel()), c.message);
        EXPECT_EQ(textOf(view->getDefBarLabel()), c.bar);
        EXPECT_EQ(view->getFullBar()->isVisible(), c.full);
        EXPECT_EQ(textOf(view->getFullTip()), c.full ? "Defence full" : "");
        EXPECT_EQ(view->getMiddleNode()->isVisible(), !c.full);
        // getBarScale() is the scale of a full bar; 4400 of 6000 shows about 0.73 of it.
        EXPECT_FLOAT_EQ(view->getDefBar()->getScaleX(), view->getBarScale() * c.current / 6000.0f);
        const bool burning = c.fireEnd > kNowMs && !c.full;
        EXPECT_EQ(view->getFireState(), burning ? 1 : 0);
        EXPECT_EQ(view->getFuFeiBtn()->isEnabled(), burning);
    }
}

TEST_F(CityDefenceRoadTest, TheRateTextReadsBothZonesAndSurvivesZeroDivisors) {
    struct Case {
        int grid;
        std::array<int, 3> fire2;
        int fire1k1;
        const char* rate;
    };
    // In grid 2 the result is the seconds per point, in grid 0 the points per second, so the same
    // settings move a different number in the text. A zero divisor must give 0 and not a division
    // by zero.
    const Case cases[] = {
        {2, {3600, 0, 7200}, 30, "1 defence per 1 s"},     // 30 x 120 / 3600
        {0, {3600, 0, 7200}, 30, "2 defence per 1 s"},     // 7200 / (30 x 120)
        {2, {0, 0, 7200}, 30, "1 defence per 0 s"},        // no divisor: 0
        {0, {3600, 0, 7200}, 0, "0 defence per 1 s"},      // no divisor: 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        data()->gridType = c.grid;
        data()->worldConfig.fire2Values = c.fire2;
        data()->worldConfig.fire1Values[0] = c.fire1k1;
        EXPECT_EQ(HVRCityDefenseDlg::rateText(c.grid == 0), c.rate);
    }
    // Only the largest unit is shown, rounded down: 90000 s is 1.04 days, 7300 s is 2.03 hours.
    // Minutes have a floor of 1, so 5 s doesn't read 0 min.
    EXPECT_EQ(HVRCityDefenseDlg::remainingText(90000), "1 d");
    EXPECT_EQ(HVRCityDefenseDlg::remainingText(7300), "2 h");
    EXPECT_EQ(HVRCityDefenseDlg::remainingText(61), "1 min");
    EXPECT_EQ(HVRCityDefenseDlg::remainingText(5), "1 min");
}

TEST_F(CityDefenceRoadTest, TheRepairOpensStrictlyAfterTheIntervalAndTakesTheReply) {
    data()->cityDefValue = 3000;
    data()->lastCityDefTime = kNowMs - 30 * kMinute;  // exactly the interval ago
    HVRCityDefenseDlg* view = openDefence();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->getDefBtn()->isEnabled()) << "not yet at the moment itself";
    // One millisecond is enough: the elapsed time must be greater than the interval, not equal to
    // it.
    HVRWorldController::getInstance()->resetTime(kNowMs + 1);
    view->onEnterFrame(1);
    EXPECT_TRUE(view->getDefBtn()->isEnabled());

    // The reply carries its numbers as text, and the time in milliseconds, hence the three zeros
    // after kNow.
    server.setReply("world.user.rcd", {{"cityDefValue", "4500"}, {"lastCityDefTime", std::to_string(kNow) + "000"}});
    view->onClickAddDefense(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The click itself disables the button, before the reply, so a second tap can't send the
    // repair twice.
    EXPECT_FALSE(view->getDefBtn()->isEnabled());
    ASSERT_TRUE(waitForFrames("world.user.rcd", 1));
    EXPECT_EQ(data()->cityDefValue, 4500);
    EXPECT_DOUBLE_EQ(data()->lastCityDefTime, kNowMs);
    // The clock stands 1 ms past the new repair time, far short of 30 minutes, so this tick leaves
    // the button off.
    view->onEnterFrame(1);
    EXPECT_EQ(view->getCurrentDefence(), 4500);
    EXPECT_FALSE(view->getDefBtn()->isEnabled()) << "the cool-down starts again";

    // Refused: nothing changes; the button waits for the next tick.
    data()->lastCityDefTime = kNowMs - 31 * kMinute;
    ASSERT_TRUE(server.useScriptedError("world.user.rcd", true));
    view->onClickAddDefense(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitForFrames("world.user.rcd", 2));
    EXPECT_EQ(data()->cityDefValue, 4500);
    EXPECT_FALSE(view->getDefBtn()->isEnabled());
    view->onEnterFrame(1);
    EXPECT_TRUE(view->getDefBtn()->isEnabled());
}

TEST_F(CityDefenceRoadTest, ThePaidExtinguishingEndsTheFireOrAsksForGold) {
    // Ten minutes of fire have taken 600 from 5000, so the dialog shows 4400, the value that the
    // extinguishing later writes back.
    data()->cityDefValue = 5000;
    data()->cityFireSyncTime = kNowMs - 10 * kMinute;
    data()->cityFireTime = kNowMs + 60 * kMinute;
    HVRCityDefenseDlg* view = openDefence();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getFireState(), 1);

    // Short of gold: nothing is sent.
    data()->playerInfo.gold = 199;
    view->fuFeiHandle();
    pumpFrames(5);
    EXPECT_TRUE(framesOf("buy.citydef").empty());

    data()->playerInfo.gold = 1000;
    server.setReply("buy.citydef", {{"remainGold", "800"}});
    view->fuFeiHandle();
    EXPECT_FALSE(view->getFuFeiBtn()->isEnabled());
    ASSERT_TRUE(waitForFrames("buy.citydef", 1));
    ASSERT_TRUE(pumpUntil([&] { return posted(notice::kShowCityFire) == 1; }));
    EXPECT_EQ(data()->playerInfo.gold, 800);
    // The fire is put out by moving its end to the present; as the end must lie ahead for the city
    // to burn, the fire state drops to 0.
    EXPECT_DOUBLE_EQ(data()->cityFireTime, kNowMs);
    EXPECT_EQ(data()->cityDefValue, 4400) << "the last tick's value without a \"cityDef\"";
    EXPECT_EQ(view->getFireState(), 0);
    EXPECT_EQ(textOf(view->getDefMsgLabel()), "Damaged");

    // Refused: the gold and the fire stay as they are.
    data()->cityFireTime = kNowMs + 60 * kMinute;
    // This tick lights the fire in the dialog again, so that the button is on before the refused
    // click turns it off.
    view->onEnterFrame(1);
    ASSERT_TRUE(server.useScriptedError("buy.citydef", true));
    view->fuFeiHandle();
    ASSERT_TRUE(waitForFrames("buy.citydef", 2));
    pumpFrames(3);
    EXPECT_EQ(data()->playerInfo.gold, 800);
    EXPECT_EQ(posted(notice::kShowCityFire), 1);
    EXPECT_FALSE(view->getFuFeiBtn()->isEnabled());
    view->onEnterFrame(1);
    EXPECT_TRUE(view->getFuFeiBtn()->isEnabled()) << "the next tick, while the city burns";
}

TEST_F(CityDefenceRoadTest, TheGuideAnimationFillsTheBarAndEndsEvenWithoutAMaximum) {
    HVRGuideController::getInstance()->setInNewGuide(true);
    // The dialog closes itself when the animation ends, so the extra reference is what keeps
    // getAnimationProgress() readable afterwards.
    HVRSafeObject<HVRCityDefenseDlg> view = openDefence();
    ASSERT_NE(view.get(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return posted(notice::kGuideIndexChange) == 1; }));
    EXPECT_EQ(view->getAnimationProgress(), 6000u);
    EXPECT_EQ(log.objectsOf(notice::kGuideIndexChange), (std::vector<std::string>{"fix_power_panel"}));
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);

    // With a maximum of 0 the post and the closing happen within openDefence(), so nothing is
    // awaited. The returned pointer is only compared with null, since the dialog has already been
    // taken down.
    data()->buildings[HVRCityDefenseDlg::kWallKey].para2 = 0;
    HVRCityDefenseDlg* empty = openDefence();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(posted(notice::kGuideIndexChange), 2) << "nothing to fill: over at once";
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

TEST_F(CityDefenceRoadTest, StatusRowsListTheTypesAtTheLevelBestOrderFirst) {
    EXPECT_EQ(HVRCityStatusDlg::getTypeArray(1), (std::vector<std::string>{"500107", "500105", "500103"}))
        << "order_num 7, 5, 3; the level-6 item is left out";
    EXPECT_TRUE(HVRCityStatusDlg::getTypeArray(2).empty()) << "not a status item";
    // Equal orders come out as the swaps leave them: the first one passed over ends behind the
    // one it was swapped with.
    EXPECT_EQ(HVRCityStatusDlg::getTypeArray(5), (std::vector<std::string>{"500503", "500502", "500501", "500504"}));

    data()->statusEndTimes[501050] = kNow + 100;  // type 15 runs, 14 does not
    HVRCityStatusDlg* dialog = openStatus();
    ASSERT_NE(dialog, nullptr);
    // The special types 14 and 15 get a row only while they run, so the end time 100 s ahead
    // brings in 15 alone.
    EXPECT_EQ(dialog->getShownTypes(), (std::vector<int>{0, 15}));
    ASSERT_TRUE(waitForFrames("show.status.item", 1));
    // The reply reloads the table, so the cells are fetched only after it; ones taken earlier
    // might be replaced.
    ASSERT_TRUE(pumpUntil([&] { return dialog->getReplyReloads() == 1; }));

    auto* first = dynamic_cast<NewItemStatusTypeCell*>(dialog->getTable()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getContent()->getIconItem(), "500107");
    EXPECT_EQ(textOf(first->getContent()->getNameTxt()), "Gathering");
    auto* special = dynamic_cast<NewItemStatusTypeCell*>(dialog->getTable()->cellAtIndex(1));
    ASSERT_NE(special, nullptr);
    EXPECT_FALSE(special->getContent()->getArrow()->isVisible());

    // A tap opens the type's item dialog; the special rows take none.
    dialog->tableCellTouched(dialog->getTable(), special);
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog);
    dialog->tableCellTouched(dialog->getTable(), first);
    auto* items = dynamic_cast<HVRUseItemStatusDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getStatusType(), 1);
    EXPECT_EQ(items->getTitle(), "Gathering");
    EXPECT_EQ(items->getText(), "Gather faster");
}

TEST_F(CityDefenceRoadTest, StatusRowsCountDownTheRunningRecord) {
    // The span is 3510 s past plus 90 s to come, 3600 s in all, which makes the progress 90 / 3600
    // = 0.025.
    const std::string start = std::to_string(static_cast<long long>(kNowMs) - 3510000);
    const std::string end = std::to_string(static_cast<long long>(kNowMs) + 90000);
    // The reply mixes in what the parser must get past: an already ended record of type 1, a text
    // in place of a record and a record without an end.
    server.setReply("show.status.item",
                    {{"statusItems", json::array({{{"type2", "1"}, {"startTime", start}, {"endTime", start}},
                                                  "not a record",
                                                  {{"type2", "1"}, {"startTime", start}, {"endTime", end}},
                                                  {{"type2", "2"}, {"startTime", start}}})}});
    HVRCityStatusDlg* dialog = openStatus();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return dialog->getReplyReloads() == 1; }));
    // A reference to the controller's map, not a copy, so the last check sees the state after the
    // error reply.
    const auto& records = HVRToolController::getInstance()->statusItems;
    ASSERT_EQ(records.count(1), 1u);
    EXPECT_EQ(records.at(1)->valueForKey("endTime")->getString(), end) << "the later record of a type";
    EXPECT_EQ(records.count(2), 1u) << "a record without \"endTime\" is kept under its \"type2\"";

    auto* row = dynamic_cast<NewItemStatusTypeCell*>(dialog->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    ItemStatusTypeCell* cell = row->getContent();
    cell->freshData();
    EXPECT_EQ(cell->getRemaining(), 90);
    EXPECT_FLOAT_EQ(cell->getProgress()->getScaleX(), 0.025f);
    EXPECT_EQ(textOf(cell->getTimeTxt()), "Left 00:01:30");
    EXPECT_TRUE(cell->getBarNode()->isVisible());
    EXPECT_TRUE(cell->getReceiveGlow()->isVisible());

    // At the end itself, with 0 s left, the row already counts as over and stops counting.
    HVRWorldController::getInstance()->resetTime(kNowMs + 90000);
    cell->freshData();
    EXPECT_EQ(textOf(cell->getTimeTxt()), "Left 00:00:00");
    EXPECT_FALSE(cell->getBarNode()->isVisible());
    EXPECT_FALSE(cell->getReceiveGlow()->isVisible());
    EXPECT_FALSE(cell->isCounting());

    // An item of the type used: its post restarts the row; another type's post does not.
    const std::string later = std::to_string(static_cast<long long>(kNowMs) + 90000 + 600000);
    // The stored record is changed in place; the row shows nothing of it until a post with its own
    // type arrives. The clock stands at the old end, so 600000 ms more gives 600 s.
    HVRToolController::getInstance()->statusItems[1]->setObject(String::create(later), "endTime");
    auto post = [](int type2) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kItemStatusTimeChange,
                                                                            Integer::create(type2));
    };
    post(2);
    EXPECT_FALSE(cell->isCounting());
    EXPECT_EQ(cell->getRemaining(), 0);
    post(1);
    EXPECT_TRUE(cell->isCounting());
    EXPECT_EQ(cell->getRemaining(), 600);
    EXPECT_TRUE(cell->getBarNode()->isVisible());

    // An error reply reloads the list all the same and keeps the records.
    ASSERT_TRUE(server.useScriptedError("show.status.item", true));
    HVRCityStatusDlg* again = openStatus();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return again->getReplyReloads() == 1; }));
    EXPECT_EQ(records.count(1), 1u);
}

TEST_F(CityDefenceRoadTest, TheStatusSheetsGoWithTheDialog) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // The second round shows that the sheets come back after having been removed with the first
    // dialog.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        HVRCityStatusDlg* dialog = openStatus();
        ASSERT_NE(dialog, nullptr);
        pumpFrames(2);
        EXPECT_NE(frames->getSpriteFrameByName("status_bar.png"), nullptr);
        EXPECT_NE(frames->getSpriteFrameByName("tips_title_bg.png"), nullptr);
        dialogs()->removeAllDialog();
        pumpFrames(3);
        EXPECT_EQ(frames->getSpriteFrameByName("status_bar.png"), nullptr);
        EXPECT_EQ(frames->getSpriteFrameByName("tips_title_bg.png"), nullptr);
    }
}

TEST_F(CityDefenceRoadTest, TheStatusItemDialogOpensByItsClassName) {
    // The keys statusType, title and text are how a dialog made by name gets its arguments; the
    // type is an Integer, the others are Strings.
    Dictionary* args = Dictionary::create();
    args->setObject(Integer::create(14), "statusType");
    args->setObject(String::create("March size"), "title");
    args->setObject(String::create("More troops"), "text");
    auto* dialog = dynamic_cast<HVRUseItemStatusDlg*>(HVRDialogRegistry::make("HVRUseItemStatusDlg", args));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getStatusType(), 14);
    EXPECT_EQ(dialog->getTitle(), "March size");
    EXPECT_EQ(dialog->getText(), "More troops");
}

}  // namespace
