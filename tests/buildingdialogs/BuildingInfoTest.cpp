// The building information: its rows by building type, the destroy-or-cancel button with its
// confirmations, the move of the main building and the cafeteria's countdown.
#include <gtest/gtest.h>

#include "Ext/HVRCommonUtils.h"
#include "buildingdialogs/InfoFixture.h"
#include "controller/HVRFoodShopController.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/building/HVRBuildingInfoDlg.h"
#include "view/dialog/building/HVRBuildingInfoMoreDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"

using namespace engine;

namespace {

// A test puts building records, and queues where a job is needed, into the game data, opens the
// dialog and reads its labels and rows. Clicks are made by calling the handlers directly, and
// their effect is read from the dialog on top, the names of the sent requests and the hint shown.
class BuildingInfoTest : public InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        // Building queue 1101 with no end time and no building is an idle one. Tests that need a
        // job put another entry under the same number.
        HVRQueueInfo& free = putQueue(1101, HVRQueueInfo::kTypeBuilding, 0, "");
        free.updateTime = 0;
    }
    void TearDown() override {
        // The shop controller is a singleton, so a period set by one test would still be running
        // in the next.
        HVRFoodShopController::getInstance()->clearFoodShop();
        InfoTest::TearDown();
    }

    // The dialog goes through the dialog controller, so getCurrentDialog() and closeAll() reach
    // it. The result is null when create() fails, and most callers assert on it before reading
    // labels.
    HVRBuildingInfoDlg* open(int key) {
        HVRBuildingInfoDlg* dialog = HVRBuildingInfoDlg::create(key);
        if (dialog) dialogs()->addDialogInView(dialog, true);
        return dialog;
    }
    // Null when no dialog is open or the one on top is of another class, so the same call can also
    // prove that no question was asked.
    HVRYesNoDlg* confirmation() const { return dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()); }
    // The placeholder turns a missing dialog or label into a readable mismatch instead of a crash.
    static std::string message(HVRYesNoDlg* dialog) {
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : "<none>";
    }
    // Positions in the order the rows were made. Heights grow upwards, so the first row made is
    // the lowest on the screen and the last one stands at the top.
    static std::vector<float> rowYs(HVRBuildingInfoDlg* dialog) {
        std::vector<float> ys;
        for (BuildResCell* row : dialog->getRows()) ys.push_back(row->getPositionY());
        return ys;
    }
    static std::vector<std::string> rowNames(HVRBuildingInfoDlg* dialog) {
        std::vector<std::string> names;
        for (BuildResCell* row : dialog->getRows()) names.push_back(label(row->getNameLabel()));
        return names;
    }
    // The title is not among getRows(), so it is searched for in the scroll container. Null when
    // the list has none.
    static UpgradeTitleCell* titleRow(HVRBuildingInfoDlg* dialog) {
        for (Node* child : dialog->getScrollView()->getContainer()->getChildren())
            if (auto* title = dynamic_cast<UpgradeTitleCell*>(child)) return title;
        return nullptr;
    }
    // The half second gives the closing time to run before the next case opens a dialog.
    void closeAll() {
        dialogs()->removeAllDialog();
        run(0.5f);
    }
};

// With n rows 60 apart, the title stands at 60n - 20 and the container is 60n high: two rows give
// 100 and 120, four give 220 and 240. Food and wood are listed from the start; iron and stone each
// add a row once the main building has reached their opening level.
TEST_F(BuildingInfoTest, TheFarmListsIronAndStoneOnlyFromTheirOpeningLevels) {
    // These are the main building levels that open the two resources. Reaching the level is
    // enough: at 15 stone is already listed.
    city()->buildingBase[2] = 10;  // iron
    city()->buildingBase[3] = 15;  // stone
    struct Case {
        const char* name;
        int mainLevel;
        std::vector<float> ys;
        float title, height;
    } cases[] = {
        {"below both", 5, {0, 60}, 100, 120},
        {"iron open", 12, {0, 60, 120}, 160, 180},
        {"both open", 15, {0, 60, 120, 180}, 220, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putBuilding(400000, 0, c.mainLevel);
        HVRFunBuildInfo& farm = putBuilding(404000, 30, 3);
        // Each parameter gets a value of its own, 100 to 400, so a row's number tells which one it
        // reads. The last row shows 100, parameter 1, and the one before it 400, parameter 4.
        for (int n = 1; n <= 4; ++n) farm.paraTexts[n] = std::to_string(100 * n);
        HVRBuildingInfoDlg* dialog = open(farm.key);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(rowYs(dialog), c.ys);
        ASSERT_NE(titleRow(dialog), nullptr);
        EXPECT_FLOAT_EQ(titleRow(dialog)->getPositionY(), c.title);
        EXPECT_FLOAT_EQ(dialog->getScrollView()->getContainerSize().height, c.height);
        // Wood comes last and food below it; with no effects no bonus shows.
        const std::vector<BuildResCell*> rows = dialog->getRows();
        EXPECT_EQ(label(rows.back()->getValueLabel()), "100");
        EXPECT_EQ(label(rows[rows.size() - 2]->getValueLabel()), "400");
        EXPECT_EQ(label(rows.back()->getAddLabel()), "");
        closeAll();
    }
}

TEST_F(BuildingInfoTest, TheHeadShowsNameLevelAndDescription) {
    // This cap makes 30 the highest level, at which the level line gains "(max)". The separate
    // number label keeps showing the plain level.
    data()->playerMax[2] = 30;
    struct Case {
        const char* name;
        int level;
        const char* line;
    } cases[] = {{"below the highest level", 3, "Lv 3"}, {"at the highest level", 30, "Lv 30 (max)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRBuildingInfoDlg* dialog = open(putBuilding(404000, 30, c.level).key);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(label(dialog->getMember("m_nameLabel")), "Farm");
        EXPECT_EQ(label(dialog->getMember("m_lvLabel")), c.line);
        EXPECT_EQ(label(dialog->getMember("m_nextMsgLabel")), "A farm.");
        EXPECT_EQ(label(dialog->getMember("m_prenum")), std::to_string(c.level));
        EXPECT_EQ(label(dialog->getMember("m_nextLabel")), "");
        EXPECT_EQ(label(dialog->getMember("m_upBtnMsgLabel")), "More");
        closeAll();
    }
}

// The limit of 345 lies between the two texts: 324 fits and keeps size 22, while 360 is too tall
// and drops to 16.
TEST_F(BuildingInfoTest, ADescriptionTallerThan345GetsTheSmallFont) {
    // Lines of 36 (a bitmap label at its sheet's size 30): nine lines 324, ten 360.
    struct Case {
        const char* key;
        float font;
    } cases[] = {{"tall9", 22}, {"tall10", 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        HVRFunBuildInfo& record = putBuilding(412000, 30, 3);
        // Changed through the reference before the dialog opens, because the font has been chosen
        // by the time open() returns.
        record.description = c.key;
        HVRBuildingInfoDlg* dialog = open(record.key);
        ASSERT_NE(dialog, nullptr);
        auto* description = dynamic_cast<HVRLabel*>(dialog->getMember("m_nextMsgLabel"));
        ASSERT_NE(description, nullptr);
        EXPECT_FLOAT_EQ(description->getFontSize(), c.font);
        closeAll();
    }
}

// A building whose num is 1 has no destroy button, unless a job of its own needs the place for
// cancelling. A busy building without a job shows the button disabled, since there is nothing to
// cancel and it may not be destroyed. The More button stands at 0 when alone and moves to 200
// beside the other one.
TEST_F(BuildingInfoTest, TheDestroyButtonByCountStateAndJob) {
    struct Case {
        const char* name;
        int type;
        int state;
        bool job;
        bool shown, enabled;
        float moreX;
        const char* caption;
    } cases[] = {
        {"num 1: no destroy button", 427000, FUN_BUILD_IDLE, false, false, false, 0, "Destroy"},
        {"num 5, idle", 412000, FUN_BUILD_IDLE, false, true, true, 200, "Destroy"},
        {"num 5, busy without a job of its own", 412000, FUN_BUILD_UPGRADING, false, true, false, 200, "Destroy"},
        {"num 5, upgrading", 412000, FUN_BUILD_UPGRADING, true, true, true, 200, "Cancel upgrade"},
        {"num 1, constructing", 427000, FUN_BUILD_CONSTRUCTING, true, true, true, 200, "Cancel build"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HVRFunBuildInfo& record = putBuilding(c.type, 30, 3, c.state);
        // A job belongs to a building through the key text in the queue entry. The key is the type
        // plus the position: 412000 at 30 gives 412000030.
        if (c.job) putQueue(1101, HVRQueueInfo::kTypeBuilding, kNow + 600, std::to_string(record.key));
        HVRBuildingInfoDlg* dialog = open(record.key);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getQueueId(), c.job ? 1101 : HVRBuildingInfoDlg::kNoQueue);
        EXPECT_EQ(dialog->getMember("m_destroyNode")->isVisible(), c.shown);
        EXPECT_EQ(dynamic_cast<ControlButton*>(dialog->getMember("m_instantBtn"))->isEnabled(), c.enabled);
        EXPECT_FLOAT_EQ(dialog->getMember("m_moreNode")->getPositionX(), c.moreX);
        EXPECT_EQ(label(dialog->getMember("m_btnMsgLabel")), c.caption);
        closeAll();
        // Three rows use a building with the same key, so a job left in the queue would be found
        // again by the next of them.
        putQueue(1101, HVRQueueInfo::kTypeBuilding, 0, "");
        data()->buildings.clear();
    }
}

TEST_F(BuildingInfoTest, TheIdleMainBuildingEntersMoveModeAndAnotherBuildingAsksBeforeItIsDestroyed) {
    HVRFunBuildInfo& main = putBuilding(400000, 0, 5);
    // With a num of 1 the idle main building would have no button to click, so the rest of the
    // test depends on this.
    ASSERT_EQ(main.num, 2);
    HVRBuildingInfoDlg* dialog = open(main.key);
    ASSERT_NE(dialog, nullptr);
    // The main building is not destroyed: the click enters move mode at once, without a question
    // or a request.
    dialog->onDestroyClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(city()->isMoveMode());
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "every dialog closed";
    EXPECT_TRUE(sentNames().empty());
    run(0.5f);

    HVRBuildingInfoDlg* quarry = open(putBuilding(412000, 30, 3).key);
    ASSERT_NE(quarry, nullptr);
    quarry->onDestroyClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    HVRYesNoDlg* ask = confirmation();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(message(ask), "Destroy it?");
    EXPECT_TRUE(sentNames().empty()) << "nothing before the confirmation";
    ask->keyPressedBtnOk();
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"build.destroy"}));
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "a sent demolition closes every dialog";
}

// The job is looked at again after each answer, so one that ends while a question is open sends
// nothing and gives a hint. With endsAfterOk at 1 the first answer is given in time, the clock
// then moves to the end, and the second answer finds the job over. With -1 the clock never moves
// and both answers lead to "queue.cancel".
TEST_F(BuildingInfoTest, ACancelAsksTwiceAndAJobThatEndedMeanwhileIsNeverCancelled) {
    struct Case {
        const char* name;
        int endsAfterOk;  ///< confirmations answered before the job ends; -1 never
        std::vector<std::string> sent;
        const char* hint;
    } cases[] = {
        {"confirmed twice", -1, {"queue.cancel"}, ""},
        {"ended before the first answer", 0, {}, "The build ended"},
        {"ended before the second answer", 1, {}, "The build ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have moved the clock forward by 600 seconds, which would end the new
        // job before the dialog opens.
        data()->setWorldTime(kNow, 0);
        const HVRFunBuildInfo& quarry = putBuilding(412000, 30, 3, FUN_BUILD_UPGRADING);
        putQueue(1101, HVRQueueInfo::kTypeBuilding, kNow + 600, std::to_string(quarry.key));
        HVRBuildingInfoDlg* dialog = open(quarry.key);
        ASSERT_NE(dialog, nullptr);
        dialog->onDestroyClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        for (int answer = 0; answer < 2; ++answer) {
            // The clock is set exactly to the job's end time, which already counts as ended.
            if (answer == c.endsAfterOk) data()->setWorldTime(kNow + 600, 0);
            // Fetched anew for each answer, because the first confirmation leads to a second
            // question with another text.
            HVRYesNoDlg* ask = confirmation();
            ASSERT_NE(ask, nullptr) << "answer " << answer;
            EXPECT_EQ(message(ask), answer == 0 ? "Cancel the upgrade?" : "Really cancel?");
            ask->keyPressedBtnOk();
            // Once the job has ended no further question comes, so waiting for one would fail the
            // case.
            if (answer == c.endsAfterOk) break;
        }
        EXPECT_EQ(sentNames(), c.sent);
        EXPECT_EQ(shownHintText(), c.hint);
        if (c.sent.empty()) {
            EXPECT_EQ(dialog->getQueueId(), HVRBuildingInfoDlg::kNoQueue);
            EXPECT_EQ(label(dialog->getMember("m_btnMsgLabel")), "Destroy") << "back to the idle button";
        } else {
            EXPECT_EQ(dialog->getParent(), nullptr) << "a sent cancel closes the dialog";
        }
        // Requests and hints outlive the dialog, and the next case would read them as its own.
        HVRNetController::shared()->clearRequestQueue();
        removeHintCards();
        closeAll();
    }
}

// The queue entry is removed altogether here, while the test before lets its end time pass. The
// dialog then falls back to its idle state at the click itself, before asking anything, and shows
// no hint.
TEST_F(BuildingInfoTest, AJobWhoseQueueIsGoneResetsWithoutAHint) {
    const HVRFunBuildInfo& quarry = putBuilding(412000, 30, 3, FUN_BUILD_UPGRADING);
    // The job sits in 1102 while 1101 is idle, so the dialog has to find it by the building's key
    // and not by a fixed number.
    putQueue(1102, HVRQueueInfo::kTypeBuilding, kNow + 600, std::to_string(quarry.key));
    HVRBuildingInfoDlg* dialog = open(quarry.key);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getQueueId(), 1102);
    data()->queues.erase(1102);
    dialog->onDestroyClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(confirmation(), nullptr) << "no question about a job that is gone";
    EXPECT_EQ(shownHintText(), "");
    EXPECT_EQ(dialog->getQueueId(), HVRBuildingInfoDlg::kNoQueue);
    EXPECT_TRUE(sentNames().empty());
}

TEST_F(BuildingInfoTest, TheCafeteriaCountsDownOnTheMapClockThenShowsTheNetUpkeepInRed) {
    // The game data's world clock runs an hour ahead of the map's (a zone shift): the period's
    // end is a map time.
    data()->setWorldTime(kNow + 3600, 0);
    // The map clock takes milliseconds. The period is 3661 seconds long on this clock, shown as
    // 01:01:01; counted from the world clock, an hour ahead, only 00:01:01 would be left.
    HVRWorldController::getInstance()->resetTime(static_cast<double>(kNow) * 1000);
    HVRFoodShopController* shop = HVRFoodShopController::getInstance();
    shop->setEndTime(static_cast<double>(kNow) * 1000 + 3661000);
    ASSERT_TRUE(shop->isInState());
    HVRBuildingInfoDlg* dialog = open(putBuilding(460000, 30, 3).key);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getFoodTimeLabel(), nullptr);
    EXPECT_EQ(rowNames(dialog), (std::vector<std::string>{"Saving", "Upkeep"}));
    EXPECT_EQ(label(dialog->getFoodTimeLabel()), "01:01:01");
    EXPECT_EQ(dialog->getRows()[1]->getValueLabel()->getColor(), Color3B::GREEN);
    for (const char* shown : {"01:01:00", "01:00:59"}) {
        // The device clock is moved by hand, and the run of just over a second gives the dialog
        // time to refresh. Two rounds take 3661 down to 3659 seconds, shown as 01:00:59.
        HVRClock::advanceDeviceTime(1);
        run(1.05f);
        EXPECT_EQ(label(dialog->getFoodTimeLabel()), shown);
    }
    // 3661 - 2 - 3659 = 0, so the period ends exactly now and isInState() must already be false.
    HVRClock::advanceDeviceTime(3659);
    run(1.05f);
    ASSERT_FALSE(shop->isInState());
    // At the end the countdown label goes away and the rows are made anew: "Saving" becomes "Net
    // upkeep" and the upkeep turns from green to red.
    EXPECT_EQ(dialog->getFoodTimeLabel(), nullptr);
    EXPECT_EQ(rowNames(dialog), (std::vector<std::string>{"Net upkeep", "Upkeep"}));
    EXPECT_EQ(dialog->getRows()[1]->getValueLabel()->getColor(), Color3B::RED);
    // Two further seconds pass, in which a second rebuild that adds rows would raise the count
    // above two.
    run(2.0f);
    EXPECT_EQ(dialog->getRows().size(), 2u) << "built again once";
}

// Entries are "level;name" joined by "|", in no particular order. At level 3 the entries 9, 5 and
// 2 give 5, the lowest one above the current level. An entry without a number for its level is
// passed over, and a drill name must have two parts joined by "_", so "5;rifle" and "6" leave the
// row empty. When no entry lies above the level, the row is empty too.
TEST_F(BuildingInfoTest, UnlockRowsReadTheLowestLevelAboveTheCurrentAndBadEntriesLeaveThemEmpty) {
    struct Case {
        const char* name;
        int type, level, force;
        const char* openArms;
        std::vector<std::string> names;
    } cases[] = {
        {"the drill at force 1", 427000, 3, 1, "9;lead_soldier|5;rifle_sniper|2;x_y", {"", "Unlocks"}},
        {"the drill at level 16 shows one row", 427000, 16, 1, "20;rifle_sniper", {""}},
        {"the drill with names short of a part", 427000, 3, 1, "5;rifle|6", {"", ""}},
        {"barracks", 423000, 3, 1, "9;404000|5;412000|x;y", {"Unlocks"}},
        {"barracks with nothing above", 423000, 12, 1, "9;404000|5;412000", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRRecordHelpers::ownPlayer().shili = c.force;
        HVRFunBuildInfo& record = putBuilding(c.type, 30, c.level);
        record.openArms = c.openArms;
        HVRBuildingInfoDlg* dialog = open(record.key);
        ASSERT_NE(dialog, nullptr);
        std::vector<std::string> names;
        for (BuildResCell* row : dialog->getRows()) {
            const std::string name = label(row->getNameLabel());
            // The full name also carries the level and the unit, so it is cut to its first word
            // for the table. The complete wording is checked once after the loop.
            names.push_back(name.rfind("Unlocks", 0) == 0 ? "Unlocks" : name);
        }
        EXPECT_EQ(names, c.names);
        closeAll();
    }
    HVRFunBuildInfo& drill = putBuilding(427000, 30, 3);
    drill.openArms = "9;lead_soldier|5;rifle_sniper";
    HVRBuildingInfoDlg* dialog = open(drill.key);
    ASSERT_EQ(dialog->getRows().size(), 2u);
    EXPECT_EQ(label(dialog->getRows()[1]->getNameLabel()), "Unlocks at 5: Rifleman");
    // The value of an unlock row is a single blank, not an empty text.
    EXPECT_EQ(label(dialog->getRows()[1]->getValueLabel()), " ");
}

// The groups of the information text are separated by "|", and the one after the first belongs to
// level 1. Within it, parts are separated by ";" and hold "name,number". The rows take the parts
// from the back: "a;h2,5;h2,1234" puts 1,234 in the first row and 5 in the second. A trap part
// without its number leaves that row at "100". The depot needs six parts; with five it makes no
// rows, and the height is then -20.
TEST_F(BuildingInfoTest, LevelTextRowsOfTheTrapsAndTheDepotAndTheirShortTexts) {
    struct Case {
        const char* name;
        int type;
        const char* information;
        std::vector<float> ys;
        std::vector<std::string> values;
        float height;
    } cases[] = {
        {"traps: attack and defence of the level", 418000, "h|a;h2,5;h2,1234", {0, 60}, {"Output 1,234", "Output 5"}, 100},
        {"traps: a part short of its number", 418000, "h|a;h2;h2,7", {0, 60}, {"Output 7", "100"}, 100},
        {"traps: a level the text lacks", 418000, "h", {0, 60}, {"100", "100"}, 100},
        {"depot: five values of the level", 428000, "a;b;c;d;e;f|l;k,10;k,20;k,30;k,40;k,50",
         {-5, 48, 101, 154, 207}, {"50", "40", "30", "20", "10"}, 240},
        {"depot: a level of five parts", 428000, "a;b;c;d;e;f|l;k,10;k,20;k,30;k,40", {}, {}, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level 1 selects the second group, the only one after the heading in these texts.
        HVRFunBuildInfo& record = putBuilding(c.type, 30, 1);
        record.information = c.information;
        HVRBuildingInfoDlg* dialog = open(record.key);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(rowYs(dialog), c.ys);
        std::vector<std::string> values;
        for (BuildResCell* row : dialog->getRows()) values.push_back(label(row->getValueLabel()));
        EXPECT_EQ(values, c.values);
        EXPECT_FLOAT_EQ(dialog->getScrollView()->getContainerSize().height, c.height);
        EXPECT_FALSE(dialog->getScrollView()->isTouchEnabled()) << "short lists do not scroll";
        closeAll();
    }
}

// In the farm case e is effect 72 (10) and f is effect 38 (50). Wood with p = 1000 gives 1010 x
// 1.5 - 1000 = 515, and stone with 5000 gives 2,515. In the food mine, effect 132 adds 20 percent
// of 5000 and effect 53 adds 10 percent of 1000. An effect meant for another resource leaves the
// bonus empty.
TEST_F(BuildingInfoTest, BonusesFollowTheEffectsAndAZeroShowsOnlyWhereItIsAPercent) {
    struct Case {
        const char* name;
        int type;
        std::map<int, float> effects;
        std::vector<std::string> bonuses;  ///< rows in the order made
    } cases[] = {
        {"food mine: capacity and output", 415000, {{132, 20}, {53, 10}}, {"+1,000", "+100"}},
        {"food mine without an output effect", 415000, {{132, 20}}, {"+1,000", ""}},
        {"wood effect on a food mine", 415000, {{50, 10}}, {"", ""}},
        {"embassy: a reduction of zero still shows", 401000, {}, {"-0%", ""}},
        {"embassy: a reduction", 401000, {{139, 12.5f}, {140, 3}}, {"-12%", "+3"}},
        {"farm: (p + e) x (1 + f / 100) - p for stone, iron, food, wood", 404000, {{72, 10}, {38, 50}},
         {"+2,515", "+65", "+65", "+515"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Effects belong to the player and not to the building, so those of one case would add to
        // the bonuses of the next.
        data()->effects.clear();
        for (const auto& [number, value] : c.effects) data()->effects[number] = value;
        HVRFunBuildInfo& record = putBuilding(c.type, 30, 3);
        record.paraTexts = {{1, "1000"}, {2, "5000"}, {3, "100"}, {4, "100"}};
        HVRBuildingInfoDlg* dialog = open(record.key);
        ASSERT_NE(dialog, nullptr);
        std::vector<std::string> bonuses;
        for (BuildResCell* row : dialog->getRows()) bonuses.push_back(label(row->getAddLabel()));
        EXPECT_EQ(bonuses, c.bonuses);
        closeAll();
    }
    data()->effects.clear();
}

// No building has this key, yet the dialog opens with a blank name and without the destroy button.
// The handler is called directly, past the hidden button, to show that even a confirmed question
// sends no request.
TEST_F(BuildingInfoTest, AKeyWithoutARecordOpensEmpty) {
    HVRBuildingInfoDlg* dialog = open(412000099);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(label(dialog->getMember("m_nameLabel")), "");
    EXPECT_FALSE(dialog->getMember("m_destroyNode")->isVisible());
    dialog->onDestroyClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_NE(confirmation(), nullptr);
    confirmation()->keyPressedBtnOk();
    EXPECT_TRUE(sentNames().empty()) << "nothing to demolish";
}

TEST_F(BuildingInfoTest, MoreOpensTheLevelTableOfTheBuilding) {
    HVRBuildingInfoDlg* dialog = open(putBuilding(404000, 30, 3).key);
    ASSERT_NE(dialog, nullptr);
    dialog->onMoreClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* table = dynamic_cast<HVRBuildingInfoMoreDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(table, nullptr);
    // The table receives the key of the building, type 404000 plus position 30, and not the type
    // alone.
    EXPECT_EQ(table->getBuildId(), 404000030);
    EXPECT_EQ(table->getShowType(), -1);
}

// A number is shown with grouping, but a text given to create() takes its place, as "a text" does
// for 5. The last argument is the help type: 1 shows the help button, while 0 hides it and also
// disables it.
TEST_F(BuildingInfoTest, ARowShowsItsBonusAfterTheValueAndTheHelpOfItsType) {
    BuildResCell* row = BuildResCell::create(0, "Output", 1234, "", "", 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(label(row->getValueLabel()), "1,234");
    EXPECT_TRUE(row->getHelpButton()->isVisible());
    for (const char* nothing : {"+0", "-0"}) {
        row->setOtherInfo(nothing);
        EXPECT_EQ(label(row->getAddLabel()), "");
    }
    row->setOtherInfo("-0%");
    EXPECT_EQ(label(row->getAddLabel()), "-0%") << "a percent of zero still shows";
    // The content size does not include the label's scale, so the width is multiplied by it to
    // find where the drawn value ends. The bonus must begin exactly there.
    const float valueEnd = row->getValueLabel()->getPositionX() +
                           row->getValueLabel()->getContentSize().width * row->getValueLabel()->getOriginScaleX();
    EXPECT_FLOAT_EQ(row->getAddLabel()->getPositionX(), valueEnd);
    const float x = row->getValueLabel()->getPositionX();
    // The shift is relative: the value moves by 30 from where it stood, not to position 30.
    row->offSetMsgX(30);
    EXPECT_FLOAT_EQ(row->getValueLabel()->getPositionX(), x + 30);

    BuildResCell* plain = BuildResCell::create(0, "Output", 5, "", "a text", 0);
    EXPECT_EQ(label(plain->getValueLabel()), "a text");
    EXPECT_FALSE(plain->getHelpButton()->isVisible());
    EXPECT_FALSE(plain->getHelpButton()->isEnabled());
    EXPECT_STREQ(BuildResCell::helpTextKey(6), "102179");
    // A type without a help text gives a null pointer, so a caller has to check before using the
    // key.
    EXPECT_EQ(BuildResCell::helpTextKey(7), nullptr);
}

}  // namespace
