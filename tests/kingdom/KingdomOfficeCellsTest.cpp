/*
 * Drives the office cells and the holder pop-up that a tap on them opens, with a local table of 17
 * offices and a server whose replies each test can script. A test writes holders into the records
 * of m_offices, builds cells or a pop-up from those same records, and then reads names, icons,
 * buttons and colours back. As the pop-up works on the test's own record, a removal made through
 * it shows both in office(place) and in the matching cell. The stage is the cells' parent and also
 * their touch frame, so its size decides which touches they accept. Texts and tables have to be
 * loaded before the offices are built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "kingdom/KingdomFixture.h"
#include "kingdom/KingdomOfficeTexts.h"
#include "model/HVRClock.h"
#include "model/HVROfficeInfo.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/kingdom/KingdomOfficalsCell.h"
#include "view/dialog/kingdom/KingdomRemoveAppointView.h"

using namespace engine;
using nlohmann::json;

namespace {

// A key that shows as itself lets an expected string name the text that was looked up. The
// placeholders take the arguments: key 138156 with 00:01:30 reads "138156 00:01:30".
constexpr const char* kCellTexts =
    "110077=110077\n110065=110065\n110069=110069\n138156=138156 {1}\n110084=110084 {1} {2}\n"
    "108721=108721\n101205=101205\n110068=110068\n";

// The offices' cells and the holder pop-up over the development server: a full office table,
// the holders given by each test.
class KingdomOfficeCellsTest : public KingdomRoadTest {
protected:
    void SetUp() override {
        // The base comes first because scene() is used below, and the tables come before
        // officeArray(), which builds its records from them.
        KingdomRoadTest::SetUp();
        loadLocalTables(kingdomOfficeTexts(kCellTexts).c_str(), officeDatabase(17).c_str());
        m_offices = HVROfficeInfo::officeArray();
        m_stage = Node::create();
        m_stage->setContentSize(Size(640, 960));
        scene()->addChild(m_stage.get());
    }
    void TearDown() override {
        // The stage leaves the scene and both references are dropped before the base tears down.
        // The check lets this run even when no stage was made.
        if (m_stage) m_stage->removeFromParent();
        m_stage = nullptr;
        m_offices = nullptr;
        KingdomRoadTest::TearDown();
    }
    HVROfficeInfo* office(int place) const { return HVROfficeInfo::officeAt(m_offices.get(), place); }
    static void hold(HVROfficeInfo* office, const std::string& name, const std::string& abbr = "") {
        // The uid is derived from the id, so place 3 gets "u-216003", the value the removal
        // request must carry. Calling this again overwrites the earlier holder, and an omitted
        // abbr clears the old one.
        office->uid = "u-" + std::to_string(office->id);
        office->playerName = name;
        office->playerPic = "g007";
        office->abbr = abbr;
    }
    // A cell of the office at a place on the stage, its touch frame the whole stage.
    KingdomOfficalsCell* cellOn(int place, bool management, float x = 0) {
        HVROfficeInfo* record = office(place);
        // The record's own flag picks the class, so a test only gives a place: 9 to 16 yield
        // servant cells, lower places the plain ones.
        KingdomOfficalsCell* cell = record->isServant ? KingdomServantCell::create(record, m_stage.get(), management)
                                                      : KingdomOfficalsCell::create(record, m_stage.get(), management);
        if (!cell) return nullptr;
        cell->setPosition(Vec2(x, 100));
        m_stage->addChild(cell);
        return cell;
    }
    static KingdomRemoveAppointView* openPopUp(HVROfficeInfo* record, bool management) {
        KingdomRemoveAppointView* popUp = KingdomRemoveAppointView::create(record, management);
        // Only a pop-up that was made is shown; a null goes back to the caller, whose assertion
        // reports it.
        if (popUp) HVRDialogController::getInstance()->addDialog(popUp, false, true);
        return popUp;
    }
    static std::string text(KingdomRemoveAppointView* popUp, const char* member) {
        HVRLabel* label = popUp->getLabel(member);
        // A missing label reads differently from an empty one, so a test that expects "" also
        // proves that the label exists.
        return label ? label->getString() : "<none>";
    }
    static bool shown(KingdomRemoveAppointView* popUp, const char* member) {
        Node* node = popUp->getNode(member);
        // False stands for a hidden node as well as for a missing one.
        return node && node->isVisible();
    }
    // A touch from a point of the cell's click area, moved by (dx, dy) before it ends; true when
    // the cell claimed it.
    static bool tap(KingdomOfficalsCell* cell, Vec2 from, float dx = 0, float dy = 0) {
        Node* area = cell->getClickArea();
        Touch touch;
        // The point is given in the click area's own space and converted to world space, so the
        // same numbers work wherever the cell stands.
        touch.setTouchInfo(0, area->convertToWorldSpace(from), true);
        // An unclaimed touch gets no end event, just as the engine would not deliver one.
        if (!cell->onTouchBegan(&touch, nullptr)) return false;
        touch.setTouchInfo(0, area->convertToWorldSpace(from + Vec2(dx, dy)), false);
        cell->onTouchEnded(&touch, nullptr);
        return true;
    }
    static HVRBaseDialog* top() { return HVRDialogController::getInstance()->getCurrentDialog(); }

    HVRSafeObject<Array> m_offices;
    HVRSafeObject<Node> m_stage;
};

TEST_F(KingdomOfficeCellsTest, CellsCutHolderNamesByCharactersAndShowVacantOfficesByTheirIcon) {
    struct Case {
        const char* name;
        const char* abbr;
        const char* shown;
    };
    // The limit is ten characters, with the abbr prefix counted: "(NRW)" takes five, so
    // "Annabelle" keeps "Annab" before the dots. Exactly ten characters stay whole. The multi-byte
    // name has 18 bytes but six characters and is not cut, which a count of bytes would do.
    const Case cases[] = {
        {"ABCDEFGHIJK", "", "ABCDEFGHIJ..."},
        {"ABCDEFGHIJ", "", "ABCDEFGHIJ"},
        {"\xe7\x8e\x8b\xe5\xad\x90\xe5\x85\xac\xe4\xb8\xbb\xe9\xa8\x8e\xe5\xa3\xab", "", "\xe7\x8e\x8b\xe5\xad\x90\xe5\x85\xac\xe4\xb8\xbb\xe9\xa8\x8e\xe5\xa3\xab"},
        {"Ann", "NRW", "(NRW)Ann"},
        {"Annabelle", "NRW", "(NRW)Annab..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(office(2), c.name, c.abbr);
        KingdomOfficalsCell* cell = cellOn(2, true);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNameText(), c.shown);
        EXPECT_EQ(cell->getIconName(), "g007.png");
        EXPECT_EQ(cell->getOfficeText(), "office216002");
    }
    // One plain office and one servant office, so both cell classes are covered. The icon follows
    // the office id: place 12 gives icon_216012.png.
    for (int place : {3, 12}) {
        KingdomOfficalsCell* vacant = cellOn(place, true);
        ASSERT_NE(vacant, nullptr);
        EXPECT_EQ(vacant->getNameText(), "110077");
        EXPECT_EQ(vacant->getIconName(), "icon_" + std::to_string(216000 + place) + ".png");
        EXPECT_EQ(vacant->getDescription(), place > 8 ? "KingdomServantCell" : "KingdomOfficalsCell");
    }
    // A cell can be made without a record; its name and icon are then empty instead of the vacant
    // text and picture.
    KingdomOfficalsCell* empty = KingdomOfficalsCell::create(nullptr, nullptr, false);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getNameText(), "");
    EXPECT_EQ(empty->getIconName(), "");
}

TEST_F(KingdomOfficeCellsTest, ATapOpensThePopUpInTheCellsModeAndADragOrATouchOutsideTheFrameDoesNot) {
    hold(office(4), "Ann");
    KingdomOfficalsCell* cell = cellOn(4, false);
    ASSERT_NE(cell, nullptr);
    // Kept for comparison, so that a dialog which was already on top does not count as newly
    // opened.
    HVRBaseDialog* before = top();
    struct Case {
        const char* name;
        float dx, dy;
        bool opens;
    };
    // The limit is 30 on each axis by itself: 29 on both opens the pop-up although the distance is
    // about 41, while 30 on a single axis makes it a drag.
    for (const Case& c : {Case{"30 across", 30, 0, false}, Case{"30 down", 0, -30, false}, Case{"29 each", 29, 29, true}}) {
        SCOPED_TRACE(c.name);
        // Drags are claimed as well, because the movement is known only when the touch ends.
        ASSERT_TRUE(tap(cell, Vec2(40, 40), c.dx, c.dy));
        EXPECT_EQ(cell->getCellBg()->getColor(), Color3B::WHITE) << "un-tinted at the end";
        auto* popUp = dynamic_cast<KingdomRemoveAppointView*>(top());
        EXPECT_EQ(popUp != nullptr && popUp != before, c.opens);
        if (!popUp) continue;
        EXPECT_EQ(popUp->getRecord(), office(4));
        EXPECT_FALSE(shown(popUp, "m_btnNode3")) << "the cell's mode: no removal";
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
    // A touch the frame does not hold is not claimed.
    m_stage->setContentSize(Size(10, 10));
    // The same point was claimed while the frame was 640 by 960, so only the frame's size makes
    // the difference. The white colour matters because a refused touch gets no end event that
    // could clear a tint.
    EXPECT_FALSE(tap(cell, Vec2(40, 40)));
    EXPECT_EQ(cell->getCellBg()->getColor(), Color3B::WHITE);
}

TEST_F(KingdomOfficeCellsTest, ThePopUpOffersProfileMailAndRemovalByModeAndThePickerForAVacantOffice) {
    hold(office(1), "Ann", "NRW");
    KingdomRemoveAppointView* managed = openPopUp(office(1), true);
    ASSERT_NE(managed, nullptr);
    EXPECT_EQ(text(managed, "m_titleTxt"), "office216001");
    EXPECT_EQ(text(managed, "m_nameTxt"), "(NRW)Ann");
    // The row of buttons depends on there being a holder, the third button also on the management
    // flag.
    EXPECT_TRUE(shown(managed, "m_btnNode"));
    EXPECT_TRUE(shown(managed, "m_btnNode3"));
    EXPECT_FALSE(managed->getGoBtn()->isVisible());
    EXPECT_FALSE(shown(managed, "m_introTxt"));
    EXPECT_EQ(text(managed, "m_btnTxt1") + " " + text(managed, "m_btnTxt2") + " " + text(managed, "m_btnTxt3"),
              "108721 101205 110068");
    HVRDialogController::getInstance()->removeAllDialog();

    KingdomRemoveAppointView* visitor = openPopUp(office(1), false);
    ASSERT_NE(visitor, nullptr);
    EXPECT_TRUE(shown(visitor, "m_btnNode"));
    EXPECT_FALSE(shown(visitor, "m_btnNode3"));
    // Without the third button the other two stand at fixed places on either side of zero, at one
    // height.
    EXPECT_EQ(visitor->getNode("m_btnNode1")->getPosition(), Vec2(-103.6f, -289));
    EXPECT_EQ(visitor->getNode("m_btnNode2")->getPosition(), Vec2(112, -289));
    HVRDialogController::getInstance()->removeAllDialog();

    KingdomRemoveAppointView* vacant = openPopUp(office(10), true);
    ASSERT_NE(vacant, nullptr);
    EXPECT_EQ(text(vacant, "m_nameTxt"), "");
    EXPECT_FALSE(shown(vacant, "m_btnNode"));
    EXPECT_TRUE(vacant->getGoBtn()->isVisible());
    // The test sets no appoint time here, so the picker can be used at once and no countdown runs.
    EXPECT_TRUE(vacant->getGoBtn()->isEnabled());
    EXPECT_EQ(text(vacant, "m_introTxt"), "110065");
    EXPECT_EQ(vacant->getLabel("m_introTxt")->getColor(), Color3B::WHITE);
    EXPECT_FALSE(vacant->isTimerRunning());
}

TEST_F(KingdomOfficeCellsTest, AVacantOfficeStaysLockedUntilItsAppointTimeAndThenOffersThePicker) {
    // A mark 90 seconds ahead locks the office: the button stays visible but disabled, and the
    // remaining time shows in red as 00:01:30.
    office(6)->appointTime = kNow + 90;
    KingdomRemoveAppointView* popUp = openPopUp(office(6), true);
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->getGoBtn()->isVisible());
    EXPECT_FALSE(popUp->getGoBtn()->isEnabled());
    EXPECT_EQ(text(popUp, "m_introTxt"), "138156 00:01:30");
    EXPECT_EQ(popUp->getLabel("m_introTxt")->getColor(), Color3B(255, 0, 0));
    EXPECT_TRUE(popUp->isTimerRunning());

    // The clock is moved by hand, and the frames stepped after it let the timer read the new time:
    // 90 - 60 leaves 30 seconds.
    HVRClock::setDeviceTime(kNow + 60);
    step(1.0f, 2);
    EXPECT_EQ(text(popUp, "m_introTxt"), "138156 00:00:30");
    EXPECT_FALSE(popUp->getGoBtn()->isEnabled());

    // Reaching the mark exactly is enough to unlock. The timer then stops by itself and the text
    // goes back to white.
    HVRClock::setDeviceTime(kNow + 90);
    step(1.0f, 2);
    EXPECT_TRUE(popUp->getGoBtn()->isEnabled());
    EXPECT_EQ(text(popUp, "m_introTxt"), "110065");
    EXPECT_EQ(popUp->getLabel("m_introTxt")->getColor(), Color3B::WHITE);
    EXPECT_FALSE(popUp->isTimerRunning());

    // A mark already passed does not lock (the written test would lock it for ever).
    HVRDialogController::getInstance()->removeAllDialog();
    office(7)->appointTime = kNow - 3600;
    KingdomRemoveAppointView* past = openPopUp(office(7), true);
    ASSERT_NE(past, nullptr);
    EXPECT_TRUE(past->getGoBtn()->isEnabled());
    EXPECT_FALSE(past->isTimerRunning());
}

TEST_F(KingdomOfficeCellsTest, RemovingAHolderSendsTypeOneAndRedrawsThatCellOnly) {
    std::vector<KingdomOfficalsCell*> cells;
    for (int place : {1, 3, 9}) {
        hold(office(place), "Holder" + std::to_string(place));
        // The size is read before the push, so the cells stand at x = 0, 154 and 308. The outer
        // two serve as witnesses that a removal in the middle leaves them alone.
        cells.push_back(cellOn(place, true, 154.0f * static_cast<float>(cells.size())));
        ASSERT_NE(cells.back(), nullptr);
    }
    step();
    KingdomRemoveAppointView* popUp = openPopUp(office(3), true);
    ASSERT_NE(popUp, nullptr);

    // A refusal shows its text and keeps the holder and the pop-up.
    ASSERT_TRUE(server.useScriptedError("kingdom.king.exec", true));
    // The click only opens a question that names the holder and the office; its OK button sends
    // the request.
    popUp->btnClick3(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* confirm = dynamic_cast<HVRYesNoDlg*>(top());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getMessageLabel()->getString(), "110084 Holder3 office216003");
    confirm->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("kingdom.king.exec", 1));
    // The type goes out as a number, but the office id as text.
    EXPECT_EQ(lastSent("kingdom.king.exec"), (json{{"type", 1}, {"uid", "u-216003"}, {"posId", "216003"}}));
    EXPECT_EQ(office(3)->uid, "u-216003");
    EXPECT_EQ(cells[1]->getNameText(), "Holder3");
    // Whatever lies above the pop-up is closed one by one. The loop also ends when no dialog is
    // left, so the assertion after it tells whether the pop-up survived the refusal.
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    while (dialogs->getCurrentDialog() && dialogs->getCurrentDialog() != popUp) dialogs->removeDialog(dialogs->getCurrentDialog());
    ASSERT_EQ(top(), popUp) << "the pop-up stays open";

    server.useScriptedError("kingdom.king.exec", false);
    server.setReply("kingdom.king.exec", json{{"uid", "u-216003"}});
    // Called directly, this sends the request without the question. The wait is for two frames
    // because the refused request counts too.
    popUp->removeAppointedFun();
    ASSERT_TRUE(waitFor("kingdom.king.exec", 2));
    // The test does not touch the record or the cell itself: the accepted reply empties the one
    // and redraws the other.
    EXPECT_TRUE(office(3)->isVacant());
    EXPECT_EQ(cells[1]->getNameText(), "110077");
    EXPECT_EQ(cells[1]->getIconName(), "icon_216003.png");
    EXPECT_EQ(cells[0]->getNameText(), "Holder1");
    EXPECT_EQ(cells[2]->getNameText(), "Holder9");
    EXPECT_NE(top(), popUp) << "closed";
}

}  // namespace
