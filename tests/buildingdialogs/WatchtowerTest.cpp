/*
 * Builds the watchtower's march list and march detail dialogs on a test engine and compares their
 * texts, bars, heights and child nodes with worked values. A march enters as a server-style
 * dictionary through HVREnemyInfoController, gets its times overwritten relative to a fixed clock,
 * and is then found by uuid when a dialog is created. Reveal codes, army power, guide key and
 * upload flag live in singletons, so a test sets them before it creates the dialog that reads
 * them, and TearDown puts shared state back for the next test. The last group adds a loopback
 * picture server whose held answers make late downloads repeatable.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRUploadImageController.h"
#include "Ext/GUI/HVRModelLayerColor.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRUrlImageCache.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "support/LoopbackWeb.h"
#include "support/Pictures.h"
#include "support/PostLog.h"
#include "support/Pump.h"
#include "view/dialog/HVREnemyInfoDetail2Dlg.h"
#include "view/dialog/building/HVREnemyInfoListDlg.h"
#include "view/dialog/building/HVRFakeEnemyInfoCell.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Key of the tower under test in the buildings table; its type, 417000, is the part before the
// last three digits. The key 417000002 is used below as a building that does not exist.
constexpr int kTower = 417000001;

// The watchtower list and the march detail on a fresh engine: a watchtower of reveal codes each
// test sets, the world clock at kNow and the incoming marches each test adds.
class WatchtowerTest : public DialogTest {
protected:
    // Device clock and world clock both start here, so a countdown comes out as an exact text such
    // as 00:01:30.
    static constexpr int kNow = 1700000000;

    // The base SetUp runs first because the engine and writableDir are needed by the rest. The
    // tables are written before the search paths are set, and writableDir comes first in those
    // paths so that the test's texts win over the resources of the same name. Old marches, the
    // guide key and the codes are emptied because they sit in singletons.
    void SetUp() override {
        DialogTest::SetUp();
        HVRClock::setDeviceTime(kNow);
        writeLocalTables(writableDir, kTexts, nullptr);
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        HVRGlobalData::shared()->setWorldTime(kNow, 0);
        HVREnemyInfoController::purgeData();
        UserDefault::getInstance()->setStringForKey("onZombieGuide", "");
        setCodes("");
    }
    // Dialogs go first and two frames pass, so that they are gone before the march data they show
    // is purged. The guide, upload flag and clock are then put back, and the base TearDown comes
    // last because it takes down what these calls use.
    void TearDown() override {
        dialogs()->removeAllDialog();
        step(1.0f / 60, 2);
        UserDefault::getInstance()->setStringForKey("onZombieGuide", "");
        HVREnemyInfoController::purgeData();
        HVRGuideController::getInstance()->setInNewGuide(false);
        HVRUploadImageController::shared()->setUploadImageFlag(0);
        HVRClock::useSystemClock();
        DialogTest::TearDown();
    }

    // Codes are separated by semicolons and stored as the tower's text parameter 1. The whole text
    // is replaced, so a second call in one test drops the codes of the first.
    static void setCodes(const std::string& codes) {
        HVRFunBuildInfo& tower = HVRGlobalData::shared()->buildings[kTower];
        tower.key = kTower;
        tower.itemId = tower.type = 417000;
        tower.level = 5;
        tower.paraTexts[1] = codes;
    }

    // An incoming march arriving `inSeconds` from now after a march of `march` seconds.
    static HVREnemyInfo& addMarch(const std::string& uuid, int type, int defType, int inSeconds, int march,
                                  Dictionary* dict = Dictionary::create()) {
        // The default dictionary is made anew at each call, so marches do not share fields. A
        // caller that passes its own can put extra server fields in it beforehand; the fields
        // below are added to it and replace those of the same name.
        dict->setObject(String::create(uuid), "uuid");
        dict->setObject(Integer::create(type), "type");
        dict->setObject(Integer::create(defType), "defType");
        dict->setObject(String::create("Raider"), "name");
        // The server's arrival in milliseconds, beyond every case: the record's times are set below.
        dict->setObject(Double::create((double{kNow} + 100000) * 1000), "et");
        // The push parses the dictionary into a record, so the fields must be complete by now. The
        // reference returned is the controller's own record, and changes made through it reach the
        // dialogs created afterwards.
        HVREnemyInfoController::getInstance()->pushEnemyData(dict);
        HVREnemyInfo& record = *HVREnemyInfoController::getInstance()->getEnemyInfo(uuid);
        record.arrivalTime = kNow + inSeconds;
        record.marchTime = march;
        // Creation is set to the moment of departure, which means no waiting time. With 90 s to go
        // of a 120 s march, the record was created 30 s ago and a quarter of the way is done.
        record.createTime = kNow + inSeconds - march;
        return record;
    }

    // Returns null if the dialog could not be created, so callers assert on the result. The two
    // frames let the table lay out its rows before they are read.
    HVREnemyInfoListDlg* openList() {
        HVREnemyInfoListDlg* list = HVREnemyInfoListDlg::create(kTower);
        if (list) dialogs()->addDialogInView(list, true, false, false);
        step(1.0f / 60, 2);
        return list;
    }
    // Collects the cells that exist in the table now, which can be fewer than getRowCount().
    // Callers look at getIndex() instead of trusting the order found here.
    static std::vector<EnemyInfoCell*> rows(HVREnemyInfoListDlg* list) {
        std::vector<EnemyInfoCell*> found;
        collect(list->getTable()->getContainer(), found);
        return found;
    }
    // Walks the tree depth first, because rows may sit below wrapper nodes. A row's own children
    // are not searched.
    static void collect(Node* node, std::vector<EnemyInfoCell*>& found) {
        for (Node* child : node->getChildren()) {
            if (auto* row = dynamic_cast<EnemyInfoCell*>(child)) found.push_back(row);
            else collect(child, found);
        }
    }
    // Counts by dynamic type, so an open list or other dialog does not add to the number.
    int openDetails() const {
        int count = 0;
        for (HVRBaseDialog* dialog : dialogs()->getOpenDialogs())
            if (dynamic_cast<HVREnemyInfoDetail2Dlg*>(dialog)) ++count;
        return count;
    }
    // A missing label gives a readable mismatch in the test's output instead of a null
    // dereference.
    static std::string textOf(HVRLabel* label) { return label ? label->getString() : "<none>"; }

    // One text per line as id=text, with {0} as the place for the first parameter. Tests compare
    // against these literals, so a changed text here must be changed there too.
    static constexpr const char* kTexts =
        "108640=The city\n108641=A camp\n108642=A resource tile\n108643=The territory\n"
        "137411=Attacks your city in {0}\n137417=Attacks your city\n108611=Unknown\n108647=Nobody comes\n"
        "102149=Troops\n102272=Level {0}\n99999999=Zed the Raider\n";
};

// A code counts when it equals a whole piece between semicolons, so "1" is not found in "13;2" or
// "10". Empty pieces are tolerated: "4;;8" still holds 8, and the piece after the semicolon in
// "4;" matches the empty code.
TEST_F(WatchtowerTest, TheRevealCheckMatchesWholeCodes) {
    struct Case {
        const char* codes;
        const char* code;
        bool holds;
    };
    for (const Case& c : {Case{"1;3", "3", true}, Case{"1;3", "1", true}, Case{"13;2", "1", false},
                          Case{"13;2", "3", false}, Case{"", "1", false}, Case{"4;;8", "8", true},
                          Case{"4;", "", true}, Case{"10", "1", false}}) {
        SCOPED_TRACE(std::string(c.codes) + " / " + c.code);
        setCodes(c.codes);
        EXPECT_EQ(HVREnemyInfoDetail2Dlg::isContains(c.code, kTower), c.holds);
    }
    EXPECT_FALSE(HVREnemyInfoDetail2Dlg::isContains("1", 417000002)) << "no such building";
}

// The march has 90 s left of 120 s, so the text reads 00:01:30 and the bar stands at (120 - 90) /
// 120 = 0.25. These two codes leave the content height at 0 and the coordinates hidden.
TEST_F(WatchtowerTest, CodesOneAndThreeShowHeaderAndCountdownOnly) {
    setCodes("1;3");
    addMarch("m1", 0, 1, 90, 120);
    HVREnemyInfoDetail2Dlg* detail = HVREnemyInfoDetail2Dlg::create("m1", kTower, 0);
    ASSERT_NE(detail, nullptr);
    dialogs()->addDialogInView(detail, true, false, false);
    step(1.0f / 60, 2);
    EXPECT_EQ(textOf(detail->getProgressText()), H::text("137411", {"00:01:30"}));
    EXPECT_FLOAT_EQ(detail->getProgress()->getScaleX(), 0.25f);
    EXPECT_EQ(detail->getTargetText()->getString(), "The city");
    EXPECT_FALSE(detail->getCoordTextNode()->isVisible());
    EXPECT_EQ(detail->getContentHeight(), 0) << "no army, ability or science sections";
    // The value -1 means that no army rows were laid out, which is distinct from rows with a
    // height of 0.
    EXPECT_EQ(detail->getArmyRowsHeight(), -1);
    EXPECT_FALSE(detail->getGoHomeBtn()->isVisible());
    // Taps on either coordinate area are not claimed.
    for (Node* area : {detail->getCoordTextNode(), detail->getCoordTextNode2()}) {
        Touch touch;
        // The point (5, 5) is inside the area's own coordinates and is converted to world space,
        // so the refusal comes from the missing code and not from a tap that missed.
        touch.setTouchInfo(0, area->convertToWorldSpace(Vec2(5, 5)), true);
        EXPECT_FALSE(detail->onTouchBegan(&touch, nullptr));
    }
}

// An unlisted target type such as 7 gives an empty text, not an error and not the text of another
// type.
TEST_F(WatchtowerTest, TheTargetTextIsOneTextPerTargetType) {
    setCodes("1");
    struct Case {
        int defType;
        const char* shown;
    };
    for (const Case& c : {Case{1, "The city"}, Case{2, "A camp"}, Case{3, "A resource tile"},
                          Case{14, "The territory"}, Case{7, ""}}) {
        SCOPED_TRACE(c.defType);
        // Each case has its own uuid, because the detail looks up its march by uuid and the
        // earlier marches are still held.
        const std::string uuid = "t" + std::to_string(c.defType);
        addMarch(uuid, 0, c.defType, 100, 200);
        HVREnemyInfoDetail2Dlg* detail = HVREnemyInfoDetail2Dlg::create(uuid, kTower, 0);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getTargetText()->getString(), c.shown);
    }
}

// A rally, type 4, has two bars: bar 0 for the wait before departure and bar 1 for the march. An
// attack, type 0, has a single bar. A length of 0 makes the bar full.
TEST_F(WatchtowerTest, BarsOfARallyAndOfMarchesWithoutLength) {
    setCodes("3");
    // A rally 300 s away, marching 120 s after a wait of 600 s.
    HVREnemyInfo& rally = addMarch("rally", 4, 1, 300, 120);
    // Creation lies 420 s back and departure 180 s ahead. That gives 420 / 600 = 0.7 on the
    // waiting bar with 00:03:00 left, while the march bar is at 0 and shows its full 00:02:00.
    rally.createTime = kNow + 300 - 120 - 600;
    // An attack and a rally of no length at all: full bars, not a division by 0.
    addMarch("sudden", 0, 1, 50, 0);
    HVREnemyInfo& noWait = addMarch("nowait", 4, 1, 300, 120);
    // Creation equals departure here, so the waiting time is 300 - 120 - 180 = 0 s.
    noWait.createTime = kNow + 300 - 120;
    HVREnemyInfoListDlg* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRowCount(), 3);
    std::vector<EnemyInfoCell*> shown = rows(list);
    ASSERT_EQ(shown.size(), 3u);
    EnemyInfoCell* row = shown[0]->getIndex() == 0 ? shown[0] : nullptr;
    // The cell is chosen by its table index. Indices follow the order in which the marches were
    // added, not their arrival: "sudden" arrives first but has index 1.
    for (EnemyInfoCell* cell : shown)
        if (cell->getIndex() == 0) row = cell;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row->getBarLabel1()), "00:02:00");
    EXPECT_EQ(textOf(row->getBarLabel0()), "00:03:00");
    EXPECT_NEAR(row->getBar0()->getScaleX(), 0.7f, 1e-5);
    EXPECT_FLOAT_EQ(row->getBar1()->getScaleX(), 0.0f);
    for (EnemyInfoCell* cell : shown) {
        if (cell->getIndex() == 1) {
            EXPECT_FLOAT_EQ(cell->getBar()->getScaleX(), 1.0f) << "march time 0";
        }
        if (cell->getIndex() == 2) {
            EXPECT_FLOAT_EQ(cell->getBar0()->getScaleX(), 1.0f) << "waiting time 0";
        }
    }
    // The arguments are the seconds left and the whole length. A length of 0 or less gives a full
    // bar, and more time left than the length, as in 30 of 20, is held at 0 where the plain
    // formula would give -0.5.
    EXPECT_FLOAT_EQ(EnemyInfoCell::barScale(10, 0), 1.0f);
    EXPECT_FLOAT_EQ(EnemyInfoCell::barScale(10, -5), 1.0f);
    EXPECT_FLOAT_EQ(EnemyInfoCell::barScale(30, 20), 0.0f);
}

// Either of the codes 7 and 8 is enough for the troop rows. Code 4 alone gives a block with height
// 0 and no children, though the entry holds the same soldiers.
TEST_F(WatchtowerTest, ArmyBlocksByRevealCodes) {
    Dictionary* entry = Dictionary::create();
    Array* soldiers = Array::create();
    for (const char* id : {"107001", "107101", "107201"}) {
        Dictionary* soldier = Dictionary::create();
        // Ids and counts are strings, and the three ids stand for three troop kinds, so each gets
        // a row of its own.
        soldier->setObject(String::create(id), "id");
        soldier->setObject(String::create("12"), "count");
        soldiers->addObject(soldier);
    }
    entry->setObject(soldiers, "soldier");
    struct Case {
        const char* codes;
        int height;
        int rows;
    };
    // One army with its three troop kinds: 10 + 10 + 3 x 110 + 5.
    for (const Case& c : {Case{"7", 355, 3}, Case{"8", 355, 3}, Case{"4", 0, 0}}) {
        SCOPED_TRACE(c.codes);
        setCodes(c.codes);
        ArmyInfoCell* block = ArmyInfoCell::create(entry, 1, kTower, false, false);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->getH(), c.height);
        EXPECT_EQ(static_cast<int>(block->getChildrenCount()), c.rows);
    }
    Dictionary* empty = Dictionary::create();
    setCodes("7");
    // Without a soldier list the fixed parts remain: 10 + 10 + 0 x 110 + 5 = 25.
    EXPECT_EQ(ArmyInfoCell::create(empty, 1, kTower, false, false)->getH(), 25) << "no troop rows";
}

// Green needs 1.1 times the zombies' power, so 1100 against 1000 just passes. 990 is the lowest
// yellow and 989 is red. The train button appears with both verdicts below green.
TEST_F(WatchtowerTest, ZombiePowerAgainstTheArmysGivesTheVerdict) {
    struct Case {
        double armyPower;
        const char* verdict;
        bool trainShown;
    };
    int n = 0;
    for (const Case& c : {Case{1100, "green", false}, Case{990, "yellow", true}, Case{989, "red", true}}) {
        SCOPED_TRACE(c.armyPower);
        HVREnemyInfo& zombies = addMarch("z" + std::to_string(++n), 9, 1, 100, 200);
        zombies.zombieTotalPower = 1000;
        // The army's power has to be in place before create, since the verdict is read from the
        // new dialog without a frame in between.
        HVRGlobalData::shared()->playerInfo.armyPower = c.armyPower;
        HVREnemyInfoDetail2Dlg* detail = HVREnemyInfoDetail2Dlg::create(zombies.uuid, kTower, 9);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getRecommendedForceNum()->getString(), "1000") << "the zombies' power, not the threshold";
        EXPECT_EQ(detail->getVerdictColour(), c.verdict);
        EXPECT_EQ(detail->isTrainShown(), c.trainShown);
    }
}

// The zombie guide's key makes the train button pulse once: up to (1.03, 1.05) times its scale in
// 1.2 s, down to (1/1.03, 1/1.05) in the next; the key is spent.
TEST_F(WatchtowerTest, TheZombieGuidesKeyPulsesTheTrainButtonOnce) {
    // 500 against 1000 is far below the threshold, so the train button is there in both cases and
    // only the key decides about the pulse.
    HVRGlobalData::shared()->playerInfo.armyPower = 500;
    int n = 0;
    for (const char* key : {"step", ""}) {
        SCOPED_TRACE(key);
        UserDefault::getInstance()->setStringForKey("onZombieGuide", key);
        HVREnemyInfo& zombies = addMarch("p" + std::to_string(++n), 9, 1, 100, 200);
        zombies.zombieTotalPower = 1000;
        HVREnemyInfoDetail2Dlg* detail = HVREnemyInfoDetail2Dlg::create(zombies.uuid, kTower, 9);
        ASSERT_NE(detail, nullptr);
        Node* button = detail->getTrainBtnNode();
        ASSERT_NE(button, nullptr);
        // Creating the detail already empties the key, before the dialog is shown, so a second
        // detail would find nothing to act on.
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("onZombieGuide"), "");
        const bool pulses = *key != 0;
        ASSERT_EQ(button->getNumberOfRunningActions(), pulses ? 1u : 0u);
        if (!pulses) continue;
        // Taken before the dialog is shown, while the button is still at rest. The one value
        // serves as the base for both axes.
        const float s = button->getScaleY();
        dialogs()->addDialogInView(detail, true, false, false);
        // Four steps of 0.3 s cover the 1.2 s of the growing half; the next four cover the
        // shrinking half.
        step(0.3f, 4);
        EXPECT_NEAR(button->getScaleX(), 1.03f * s, 1e-3f);
        EXPECT_NEAR(button->getScaleY(), 1.05f * s, 1e-3f);
        step(0.3f, 4);
        EXPECT_NEAR(button->getScaleX(), s / 1.03f, 1e-3f);
        EXPECT_NEAR(button->getScaleY(), s / 1.05f, 1e-3f);
        dialogs()->removeAllDialog();
        step(1.0f / 60, 2);
    }
}

// The zombies' power keeps its fraction from the server: 1000.6 asks for 1100.66, which 1100 misses.
TEST_F(WatchtowerTest, TheZombiesFractionalPowerMovesTheVerdictsBorder) {
    int n = 0;
    for (const auto& [army, verdict] : {std::pair<double, const char*>{1100, "yellow"}, {1101, "green"}}) {
        SCOPED_TRACE(army);
        Dictionary* wire = Dictionary::create();
        // The power goes in as text in the server dictionary, not straight into the record, so
        // that the parsing is tested for keeping the fraction.
        wire->setObject(String::create("1000.6"), "zombieTotalPower");
        HVREnemyInfo& zombies = addMarch("f" + std::to_string(++n), 9, 1, 100, 200, wire);
        HVRGlobalData::shared()->playerInfo.armyPower = army;
        HVREnemyInfoDetail2Dlg* detail = HVREnemyInfoDetail2Dlg::create(zombies.uuid, kTower, 9);
        ASSERT_NE(detail, nullptr);
        // The label shows a whole number while the verdict works with 1000.6. Were the fraction
        // dropped, the border would be 1100 and the first case would turn green.
        EXPECT_EQ(detail->getRecommendedForceNum()->getString(), "1001");
        EXPECT_EQ(detail->getVerdictColour(), verdict);
    }
}

// The rows hold sheet 206 and the detail keeps it loaded: closing a detail leaves the rows' frames.
TEST_F(WatchtowerTest, ClosingADetailLeavesTheRowsTheirSheet) {
    // The sheet is a small stand-alone file in writableDir, which the search paths try first. Its
    // single frame has a name of its own, so finding that frame tells whether the sheet is loaded.
    const std::string sheet = writableDir + "Common/Common_206.plist";
    FileUtils::getInstance()->createDirectory(writableDir + "Common");
    FileUtils::getInstance()->writeStringToFile(R"({"frames": {"watch_row_206.png": {"rect": [0, 0, 4, 4]}}})",
                                                sheet);
    setCodes("3");
    addMarch("a", 0, 1, 100, 200);
    addMarch("b", 0, 1, 200, 300);
    HVREnemyInfoListDlg* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(rows(list).size(), 2u);
    ASSERT_NE(HVRLoadSprite::getSF("watch_row_206.png"), nullptr);
    // The detail is opened and closed twice, because an uneven count of loads and releases may
    // need more than one round before the frames disappear.
    for (int i = 0; i < 2; ++i) {
        HVREnemyInfoDetail2Dlg* detail = HVREnemyInfoDetail2Dlg::create("a", kTower, 0);
        ASSERT_NE(detail, nullptr);
        dialogs()->addDialogInView(detail, true, false, false);
        step(1.0f / 60, 2);
        dialogs()->removeDialog(detail);
        step(1.0f / 60, 2);
        EXPECT_EQ(openDetails(), 0);
        EXPECT_NE(HVRLoadSprite::getSF("watch_row_206.png"), nullptr) << "after detail " << i + 1;
    }
    // The frame cache is shared by the whole process, so the frame is taken out again before later
    // tests run.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
}

TEST_F(WatchtowerTest, ArrivalsInOneFrameRebuildTheListOnceOnTheNextFrame) {
    setCodes("3");
    // Eight marches due in 100 s: the list opens with all of them, then the clock reaches them.
    for (const char* uuid : {"a", "b", "c", "d", "e", "f", "g", "h"}) addMarch(uuid, 0, 1, 100, 200);
    HVREnemyInfoListDlg* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRowCount(), 8);
    std::vector<EnemyInfoCell*> shown = rows(list);
    // At least two rows must exist, or there would be no two arrivals in the same frame to merge.
    ASSERT_GE(shown.size(), 2u);
    // Exactly the 100 s that the marches had left, so all eight are due at once.
    HVRClock::advanceDeviceTime(100);
    const int before = list->getRebuildCount();
    // Both rows announce their arrival from their tick: the rebuild waits for the next frame.
    for (EnemyInfoCell* row : shown) row->onEnterFrame(1.0f);
    EXPECT_EQ(list->getRebuildCount(), before) << "no rebuild inside a row's tick";
    EXPECT_TRUE(list->isUpdatePending());
    // Each rebuild's rows announce again: still one rebuild a frame, never one per row.
    step(1.0f / 60, 1);
    EXPECT_EQ(list->getRebuildCount(), before + 1);
    // The first frame and these three make four rebuilds, each of which drops one march: 8 - 4 = 4
    // rows are left.
    step(1.0f / 60, 3);
    EXPECT_EQ(list->getRebuildCount(), before + 4);
    EXPECT_EQ(list->getRowCount(), 4) << "each rebuild drops one arrived march";
}

// Two zombie marches compete for the guide. The frames after opening give the second row its
// chance, and still a single detail is open because the key is spent by the first.
TEST_F(WatchtowerTest, TheZombieGuideOpensOneDetailFromTheList) {
    setCodes("3");
    addMarch("z1", 9, 1, 100, 200);
    addMarch("z2", 9, 1, 200, 300);
    UserDefault::getInstance()->setStringForKey("onZombieGuide", "step");
    HVREnemyInfoListDlg* list = openList();
    ASSERT_NE(list, nullptr);
    step(1.0f / 60, 3);
    EXPECT_EQ(openDetails(), 1);
}

TEST_F(WatchtowerTest, TradeAndTeamThatAreNotListsAreIgnored) {
    // Builds a list of two-field dictionaries under the given key names: the first value as a
    // string, the second as an integer.
    auto list = [](std::initializer_list<std::pair<const char*, int>> pairs, const char* a, const char* b) {
        Array* array = Array::create();
        for (const auto& pair : pairs) {
            Dictionary* element = Dictionary::create();
            element->setObject(String::create(pair.first), a);
            element->setObject(Integer::create(pair.second), b);
            array->addObject(element);
        }
        return array;
    };
    struct Case {
        const char* name;
        int kind;
        const char* codes;
        const char* key;
        Ref* value;
        int contentHeight;
    };
    const Case cases[] = {
        // A trade: no section without a list; zero amounts give the title alone (50 + 5).
        {"trade as text", 3, "", "tradeRes", String::create("1:500"), 0},
        {"trade of zeros", 3, "", "tradeRes", list({{"0", 0}, {"1", 0}}, "t", "v"), 55},
        {"trade of 500 wood", 3, "", "tradeRes", list({{"0", 500}}, "t", "v"), 100},
        // An attack with code 4: the title and total only, whatever "team" holds.
        {"team as text", 0, "4", "team", String::create("x"), 55},
        {"team as a number", 0, "4", "team", Integer::create(3), 55},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCodes(c.codes);
        Dictionary* dict = Dictionary::create();
        // The value must be in the dictionary before addMarch pushes it, since that is when the
        // fields are parsed.
        dict->setObject(c.value, c.key);
        const std::string uuid = "bad-" + std::to_string(++n);
        addMarch(uuid, c.kind, 1, 100, 200, dict);
        HVREnemyInfoDetail2Dlg* detail = HVREnemyInfoDetail2Dlg::create(uuid, kTower, c.kind);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getContentHeight(), c.contentHeight);
    }
}

// --- the new-player tutorial's fake row ---

TEST_F(WatchtowerTest, TheNewPlayerTutorialLaysAFakeRowOverTheList) {
    // Both pictures are registered as frames, so the row can find them by name and the test can
    // compare the frame actually used.
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const char* picture : {"g081.png", "g061.png"})
        frames->addSpriteFrame(SpriteFrame::create("heads.png", Rect(0, 0, 100, 100)), picture);

    HVREnemyInfoListDlg* plain = openList();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getFakeCell(), nullptr) << "no tutorial, no fake row";
    EXPECT_EQ(plain->getFakeCellGuideNode(), nullptr);
    EXPECT_EQ(plain->getGuideTargetNode("close_watch"), nullptr);
    dialogs()->removeAllDialog();
    step(1.0f / 60, 2);

    struct Case {
        int force;
        const char* picture;
    };
    for (const Case& c : {Case{1, "g081.png"}, Case{2, "g061.png"}, Case{0, "g081.png"}}) {
        SCOPED_TRACE(c.force);
        HVRGlobalData::shared()->setPlayerForce(c.force);
        HVRGuideController::getInstance()->setInNewGuide(true);
        // The log starts before the list opens, because the opening itself posts the guide step
        // that is checked below.
        PostLog guide({notice::kGuideIndexChange});
        HVREnemyInfoListDlg* list = openList();
        ASSERT_NE(list, nullptr);
        FakeEnemyInfoCell* fake = list->getFakeCell();
        ASSERT_NE(fake, nullptr);
        EXPECT_EQ(fake->getParent(), list);
        EXPECT_EQ(fake->getPosition(), Vec2(0, 620));
        EXPECT_EQ(fake->getLocalZOrder(), 999);
        EXPECT_EQ(fake->getContentSize(), Size(620, 146));
        ASSERT_NE(fake->getMainNode(), nullptr);
        EXPECT_EQ(list->getFakeCellGuideNode(), fake->getMainNode());
        EXPECT_EQ(list->getGuideTargetNode("close_watch"), fake->getMainNode());
        EXPECT_EQ(guide.objectsOf(notice::kGuideIndexChange), (std::vector<std::string>{"BU_417000_soldier"}));

        EXPECT_EQ(fake->getNameLabel()->getString(), "Zed the Raider");
        // The coordinates are matched by pattern since their exact values are not fixed; both
        // parts must stay below 320.
        std::smatch at;
        const std::string coordinates = textOf(fake->getTimeLabel());
        ASSERT_TRUE(std::regex_match(coordinates, at, std::regex(R"(\(x:(\d+), y:(\d+)\))"))) << coordinates;
        EXPECT_LT(std::stoi(at[1]), 320);
        EXPECT_LT(std::stoi(at[2]), 320);
        EXPECT_EQ(textOf(fake->getBarLabel()), "00:05:00");
        EXPECT_FALSE(fake->getNode2()->isVisible()) << "no rally bars";
        ASSERT_EQ(fake->getPicNode()->getChildrenCount(), 1u);
        auto* picture = dynamic_cast<Sprite*>(fake->getPicNode()->getChildren()[0]);
        ASSERT_NE(picture, nullptr);
        // Comparing the frame objects shows which picture was chosen, as both frames have the same
        // size and texture name.
        EXPECT_EQ(picture->getSpriteFrame(), frames->getSpriteFrameByName(c.picture));
        EXPECT_FLOAT_EQ(picture->getScale(), 0.7f);
        dialogs()->removeAllDialog();
        step(1.0f / 60, 2);
    }
}

// The row accepts one touch. A miss leaves it pending; a hit spends it, posts "close_watch" and
// changes the scene, after which further touches have no effect.
TEST_F(WatchtowerTest, OnlyTheFirstTouchOnTheFakeRowLeadsIntoTheTutorialWorld) {
    HVRGuideController::getInstance()->setInNewGuide(true);
    HVREnemyInfoListDlg* list = openList();
    ASSERT_NE(list, nullptr);
    // The list and the row are still read after the scene change, so the test keeps its own
    // references to them and gives both back at the end.
    list->retain();
    FakeEnemyInfoCell* fake = list->getFakeCell();
    ASSERT_NE(fake, nullptr);
    fake->retain();
    ASSERT_NE(list->getModelLayer(), nullptr);
    // Started after the list has opened, so that the guide step posted by the opening is not
    // counted.
    PostLog guide({notice::kGuideIndexChange});
    // Points are given in the row's own coordinates, so x = -5 lies just left of it and (300, 70)
    // is well inside its 620 x 146.
    auto touchAt = [&](const Vec2& local) {
        Touch touch;
        touch.setTouchInfo(0, fake->getMainNode()->convertToWorldSpace(local), true);
        return touch;
    };
    // Beside the row: nothing.
    Touch beside = touchAt(Vec2(-5, 20));
    list->getModelLayer()->onTouchEnded(&beside, nullptr);
    EXPECT_FALSE(fake->isCellTouched(&beside));
    EXPECT_TRUE(guide.objectsOf(notice::kGuideIndexChange).empty());
    EXPECT_TRUE(fake->isTouchPending());

    // On the row, through the list's modal layer: the tutorial world, once.
    Touch on = touchAt(Vec2(300, 70));
    list->getModelLayer()->onTouchEnded(&on, nullptr);
    EXPECT_FALSE(fake->isTouchPending());
    EXPECT_EQ(guide.objectsOf(notice::kGuideIndexChange), (std::vector<std::string>{"close_watch"}));
    // The scene change takes some frames; 1.2 s are stepped before the current scene is read.
    step(0.1f, 12);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), HVRSceneController::kTutorialWorldSceneId);
    EXPECT_FALSE(fake->isCellTouched(&on)) << "a later touch does nothing";
    // The same touch through the list's other entry point must not post a second notification
    // either.
    list->onSingleTouch(&on);
    EXPECT_EQ(guide.objectsOf(notice::kGuideIndexChange).size(), 1u);
    fake->release();
    list->release();
}

// --- the senders' uploaded head pictures ---

// The watchtower with a picture server on loopback: uploads switched on.
class WatchtowerHeadPictureTest : public WatchtowerTest {
protected:
    // The base SetUp comes first. The inherited TearDown switches the uploads off again. The
    // built-in picture is 40 x 40, so its size tells it apart from an uploaded one, shown at 95 x
    // 95.
    void SetUp() override {
        WatchtowerTest::SetUp();
        HVRUploadImageController::shared()->picServerUrl = web.url("/");
        HVRUploadImageController::shared()->setUploadImageFlag(1);
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("heads.png", Rect(0, 0, 40, 40)),
                                                        "g044.png");
    }
    // A march of a sender with a picture version, the built-in picture "g044".
    static HVREnemyInfo& addSender(const std::string& uuid, const std::string& uid, int picVer) {
        // The sender's fields are set on the record after the push, so this has to be called
        // before the list opens and fills its rows.
        HVREnemyInfo& record = addMarch(uuid, 0, 1, 500, 600);
        record.uid = uid;
        record.picVer = picVer;
        record.pic = "g044";
        return record;
    }
    // Null when the table has no cell for this index at the moment, so callers assert before using
    // it.
    static EnemyInfoCell* rowAt(HVREnemyInfoListDlg* list, int index) {
        for (EnemyInfoCell* row : rows(list))
            if (row->getIndex() == index) return row;
        return nullptr;
    }
    // Applies the node's own scale only; scales of its parents are left out.
    static Size shownSize(Node* node) {
        const Size size = node->getContentSize();
        return Size(size.width * node->getScaleX(), size.height * node->getScaleY());
    }

    LoopbackWeb web;
};

// The file name joins the sender's uid and picture version, here u5 and 3. The 190 x 190 picture
// must be scaled by 0.5 to be shown at 95.
TEST_F(WatchtowerHeadPictureTest, ASendersUploadedPictureReplacesTheBuiltInOneAt95) {
    web.answer("/HVRUploads/u5_3.jpg", 200, pictures::png(190, 190));
    // The picture comes once the row has been seen waiting for it.
    web.hold("/HVRUploads/u5_3.jpg");
    addSender("p1", "u5", 3);
    HVREnemyInfoListDlg* list = openList();
    ASSERT_NE(list, nullptr);
    EnemyInfoCell* row = rowAt(list, 0);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getHeadImage(), nullptr);
    // While the answer is held, the pending address shows that the row asked for this picture and
    // is still waiting.
    EXPECT_EQ(row->getHeadImage()->getPendingUrl(), HVRCommonUtils::getCustomPicUrl("u5", 3));
    web.release("/HVRUploads/u5_3.jpg");
    ASSERT_TRUE(pumpUntilDelivered([&] { return row->getHeadImage()->getPendingUrl().empty(); }));
    ASSERT_EQ(row->getPicNode()->getChildrenCount(), 1u) << "the built-in picture gives way";
    Node* picture = row->getPicNode()->getChildren()[0];
    EXPECT_EQ(picture->getContentSize(), Size(190, 190));
    EXPECT_EQ(shownSize(picture), Size(95, 95));
    EXPECT_EQ(picture->getPosition(), Vec2::ZERO);
}

// An upload is asked for when the flag is on and the version is usable. Version 0, a version of
// 1000000 and a flag of 0 each prevent it, even though the other condition holds.
TEST_F(WatchtowerHeadPictureTest, WithoutAUsablePictureVersionOrWithUploadsOffTheBuiltInPictureStays) {
    struct Case {
        const char* what;
        int picVer;
        int uploads;
    };
    int n = 0;
    for (const Case& c : {Case{"never uploaded", 0, 1}, Case{"version beyond the range", 1000000, 1},
                          Case{"uploads off", 3, 0}}) {
        SCOPED_TRACE(c.what);
        // Earlier marches are removed so that this case's sender is the one at index 0.
        HVREnemyInfoController::purgeData();
        HVRUploadImageController::shared()->setUploadImageFlag(c.uploads);
        addSender("q" + std::to_string(++n), "u6", c.picVer);
        HVREnemyInfoListDlg* list = openList();
        ASSERT_NE(list, nullptr);
        EnemyInfoCell* row = rowAt(list, 0);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->getHeadImage()->getPendingUrl().empty());
        // A few frames pass so that a wrongly started request would have time to show, both here
        // and in the server's list of requests at the end.
        pumpFrames(3);
        ASSERT_EQ(row->getPicNode()->getChildrenCount(), 1u);
        EXPECT_EQ(shownSize(row->getPicNode()->getChildren()[0]), Size(40, 40)) << "the built-in picture";
        dialogs()->removeAllDialog();
        step(1.0f / 60, 2);
    }
    EXPECT_TRUE(web.seen().empty()) << "no picture asked for";
}

// A download belongs to the sender for whom it was started. When the row is filled for somebody
// else, the row must let go of it, or the wrong face would appear beside the name.
TEST_F(WatchtowerHeadPictureTest, ARowRefilledForAnotherSenderGetsNoLatePictureOfTheFirst) {
    web.answer("/HVRUploads/u7_2.jpg", 200, pictures::png(190, 190));
    // Holding the answer guarantees that the picture is still on its way when the row is refilled.
    web.hold("/HVRUploads/u7_2.jpg");
    addSender("first", "u7", 2);
    addSender("second", "u8", 0);
    HVREnemyInfoListDlg* list = openList();
    ASSERT_NE(list, nullptr);
    EnemyInfoCell* row = rowAt(list, 0);
    ASSERT_NE(row, nullptr);
    const std::string url = HVRCommonUtils::getCustomPicUrl("u7", 2);
    ASSERT_EQ(row->getHeadImage()->getPendingUrl(), url);
    // The table reuses the row for the second march while the first sender's picture is on its way.
    row->setData(1, kTower);
    EXPECT_TRUE(row->getHeadImage()->getPendingUrl().empty());
    web.release("/HVRUploads/u7_2.jpg");
    // The row's pending address is already empty, so the end of the download is seen from the
    // cache: its loader for this address is gone. The frames after it leave time for a late
    // delivery.
    ASSERT_TRUE(pumpUntilDelivered([&] { return HVRUrlImageCache::shared()->getLoader(url) == nullptr; }));
    pumpFrames(3);
    ASSERT_EQ(row->getPicNode()->getChildrenCount(), 1u);
    // 40 x 40 is the built-in picture; the first sender's upload would have shown as 95 x 95.
    EXPECT_EQ(shownSize(row->getPicNode()->getChildren()[0]), Size(40, 40)) << "the second sender's own picture";
}

}  // namespace
