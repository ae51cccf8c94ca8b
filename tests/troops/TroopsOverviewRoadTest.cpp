/*
 * Checks the troops overview with its sections that fold open and shut. Sections 0, 1, 3 and 4 are
 * counted from the local game data that SetUp fills, while section 2 takes its total and its cards
 * from the reply to "al.ref.list". The counts are filled when that request ends, whether by a
 * reply, an error or a time-out, so the tests wait for the end before they look. Which sections
 * are open is static state of the dialog class and outlives both a dialog and a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/HVRClock.h"
#include "Ext/HVRNotificationCenter.h"

#include "model/HVRYuanJunInfo.h"
#include "troops/TroopsRoadFixture.h"
#include "view/dialog/HVRTroopReinforceDetailDlg.h"
#include "view/dialog/building/HVRTroopsDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The overview opened against the development server's "al.ref.list".
class TroopsOverviewRoadTest : public TroopsRoadFixture {
protected:
    void SetUp() override {
        TroopsRoadFixture::SetUp();
        // The open flags belong to the class and not to a dialog, so they are closed here and
        // again in TearDown to keep one test's taps out of the next.
        for (int section = 0; section < HVRTroopCounts::kSections; ++section) HVRTroopsDlg::setSectionOpen(section, false);
        HVRGlobalData* d = data();
        // Entries left from before would add to the sums that expectLocalSections checks.
        d->soldiers.clear();
        d->forts.clear();
        d->treats.clear();
        // 100 at home and 5 on the march; each one eats 2 and has a power of 3.
        addSoldier("107003", 100, 5, 2.f, 3.f);
        addSoldier("107012", 7, 0, 1.f, 1.f);  // level 12: counted, no row
        HVRArmyInfo& trap = d->forts["107901"];
        // The entry carries its id as well as being stored under it, so both have to be set alike.
        trap.id = "107901";
        trap.free = 4;
        HVRTreatInfo& treat = d->treats["107003"];
        treat.id = "107003";
        // Section 3 counts these 6; the 2 under heal are not added.
        treat.dead = 6;
        treat.heal = 2;
        // Takes 25% off the upkeep, which turns 200 an hour into 150.
        d->effects[64] = 25;
    }
    void TearDown() override {
        for (int section = 0; section < HVRTroopCounts::kSections; ++section) HVRTroopsDlg::setSectionOpen(section, false);
        TroopsRoadFixture::TearDown();
    }
    // Writes through a reference into the game data, so a second call with the same id replaces
    // the values and does not add to them.
    static void addSoldier(const std::string& id, int free, int march, float upkeep, float power) {
        HVRArmyInfo& type = data()->soldiers[id];
        type.id = id;
        type.free = free;
        type.march = march;
        type.upkeep = upkeep;
        type.power = power;
    }
    // A section that should be open from the start has to be set so before this call. The counts
    // hold after the request has ended, so callers wait for that first.
    HVRTroopsDlg* open() {
        HVRTroopsDlg* dialog = HVRTroopsDlg::create(0);
        if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
        return dialog;
    }
    // Null when the table gives no cell for the index or one of another type. Tests ask again
    // after a change, because the table may have made new cells.
    static TroopTotalTmpInfoCell* section(HVRTroopsDlg* dialog, int index) {
        return dynamic_cast<TroopTotalTmpInfoCell*>(dialog->getTableView()->cellAtIndex(index));
    }
    // Section 0 holds 100 + 7 = 107 troops, and its 2 rows include "107012", although the list
    // builds no row for it. Section 2 is left to the caller, as it depends on the reply.
    static void expectLocalSections(const HVRTroopsDlg* dialog) {
        const HVRTroopCounts& counts = dialog->getCounts();
        EXPECT_EQ(counts.count[0], 107);
        EXPECT_EQ(counts.rows[0], 2);
        EXPECT_EQ(counts.count[1], 5);
        EXPECT_EQ(counts.count[3], 6);
        EXPECT_EQ(counts.count[4], 4);
    }
};

TEST_F(TroopsOverviewRoadTest, SectionsCountTheGameDataAndTheArmiesOfTheReply) {
    // The armies have 1, 2 and 5 soldier entries, and their troops, 100 + 200 + 934, make up the
    // 1234. The string and the number between them test that other elements are skipped.
    server.setReply("al.ref.list", {{"forces", "1234"},
                                    {"list", json::array({army("a1", 1, 100), "junk", army("a2", 2, 200), 7,
                                                          army("a5", 5, 934)})}});
    HVRTroopsDlg::setSectionOpen(0, true);
    HVRTroopsDlg::setSectionOpen(2, true);
    HVRTroopsDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(spinnerShown());
    ASSERT_TRUE(answered("al.ref.list"));
    json sent = framesOf("al.ref.list").back()["params"];
    // The time is taken out before comparing; apart from it the request must carry no parameters.
    sent.erase("cmdBaseTime");
    EXPECT_EQ(sent, json::object());
    EXPECT_FALSE(spinnerShown());

    expectLocalSections(dialog);
    EXPECT_EQ(dialog->getCounts().count[2], 1234);
    ASSERT_EQ(dialog->getReinforcements()->count(), 3u) << "elements that are no dictionary are left out";
    // A card is 110 high plus 100 for each started line of two entries: 1 and 2 entries give 210,
    // and 5 entries give three lines and 410. With the header of 64 that is 894.
    EXPECT_EQ(dialog->sectionHeight(2), 64 + 210 + 210 + 410);
    // The height goes by the 2 counted rows and not by the 1 row that is built.
    EXPECT_EQ(dialog->sectionHeight(0), 64 + 2 * 160);
    EXPECT_EQ(dialog->sectionHeight(1), 64) << "closed";
    // Compares the part up to the slash; what follows it is not pinned here.
    EXPECT_EQ(dialog->countTextOf(3).substr(0, 2), "6/");
    EXPECT_EQ(dialog->countTextOf(4).substr(0, 2), "4/");

    // At home: "107012" has no row; "107003" eats 100 x 2 x (1 - 25%) and stands at level 4.
    TroopTotalTmpInfoCell* home = section(dialog, 0);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getCountText()->getString(), "107");
    EXPECT_EQ(home->getTitleText()->getString(), "At home");
    // The header sits above the room for the rows, so its position is the section's height without
    // its own 64.
    EXPECT_EQ(home->getPanelTitleNode()->getPositionY(), 2 * 160);
    const auto rows = nodesOf<TroopTmpInfoCell>(home->getListNode());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->getFootNumText()->getString(), "-150/h");
    // 100 x 3: the 5 on the march do not count here, or it would be 315.
    EXPECT_EQ(rows[0]->getFightNum()->getString(), "300");
    EXPECT_EQ(rows[0]->getPositionY(), -64);
    EXPECT_EQ(TroopTmpInfoCell::armIconOf("107003"), "icon_bubing.png");
    EXPECT_EQ(TroopTmpInfoCell::armIconOf("107950"), "icon_xianjing.png");
    // An id of no known kind gives an empty name and not some default picture.
    EXPECT_EQ(TroopTmpInfoCell::armIconOf("108000"), "");

    // The reinforcements: one view of three cards.
    TroopTotalTmpInfoCell* reinforced = section(dialog, 2);
    ASSERT_NE(reinforced, nullptr);
    EXPECT_EQ(reinforced->getCountText()->getString(), "1234");
    // The cards are children of the view and not of the list node, so nodesOf has to look further
    // down than one level.
    EXPECT_EQ(nodesOf<TroopsYuanJunDetailCell>(reinforced->getListNode()).size(), 3u);
}

TEST_F(TroopsOverviewRoadTest, AnErrorOrNoDataStillFillsTheLocalSectionsAndDropsTheSpinner) {
    struct Case {
        const char* name;
        bool error;
        json reply;
    };
    // A missing key, a negative "forces" and a "list" that is no array come out as 0 troops and an
    // empty array, not as null.
    for (const Case& c : {Case{"error", true, json::object()},
                          Case{"no forces, no list", false, json::object()},
                          Case{"bad values", false, {{"forces", "-40"}, {"list", "none"}}}}) {
        SCOPED_TRACE(c.name);
        // For the later cases this switches off the error that the first one turned on.
        ASSERT_TRUE(server.useScriptedError("al.ref.list", c.error));
        server.setReply("al.ref.list", c.reply);
        // Requests of the earlier cases are still in the record, so the wait below is for one more
        // than there were.
        const size_t before = framesOf("al.ref.list").size();
        HVRTroopsDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(answered("al.ref.list", before + 1));
        EXPECT_FALSE(spinnerShown());
        expectLocalSections(dialog);
        EXPECT_EQ(dialog->getCounts().count[2], 0);
        EXPECT_EQ(dialog->getReinforcements()->count(), 0u);
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(TroopsOverviewRoadTest, ATappedSectionStaysOpenWhenTheDialogOpensAgain) {
    server.setReply("al.ref.list", {{"forces", "0"}, {"list", json::array()}});
    HVRTroopsDlg* dialog = open();
    ASSERT_TRUE(answered("al.ref.list"));
    TroopTotalTmpInfoCell* home = section(dialog, 0);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(dialog->sectionHeight(0), 64);
    // The cell's tap posts the notice the dialog observes.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("update_item_open_or_colse", home);
    EXPECT_TRUE(HVRTroopsDlg::isSectionOpen(0));
    EXPECT_EQ(dialog->sectionHeight(0), 64 + 2 * 160);
    HVRDialogController::getInstance()->removeAllDialog();
    pumpFrames(2);

    HVRTroopsDlg* again = open();
    // Opening again sends a second request, so the wait is for 2 answers.
    ASSERT_TRUE(answered("al.ref.list", 2));
    EXPECT_EQ(again->sectionHeight(0), 64 + 2 * 160);
    EXPECT_EQ(again->sectionHeight(1), 64);
    // The new dialog lays the section out open at once, without another tap.
    EXPECT_EQ(section(again, 0)->getPanelTitleNode()->getPositionY(), 2 * 160);
}

TEST_F(TroopsOverviewRoadTest, SendingHomeKeepsTheCardUntilTheServerAgreesThenCountsAgain) {
    server.setReply("al.ref.list", {{"forces", "300"}, {"list", json::array({army("a1", 1, 100), army("a2", 3, 200)})}});
    // Does not come into play while the scripted error below is on, and answers once that is
    // turned off.
    server.setReply("al.ref.return", {{"uuid", "a1"}});
    HVRTroopsDlg::setSectionOpen(2, true);
    HVRTroopsDlg* dialog = open();
    ASSERT_TRUE(answered("al.ref.list"));
    // a1 with one entry takes 210 and a2 with three takes 310.
    ASSERT_EQ(dialog->sectionHeight(2), 64 + 210 + 310);

    // Searches the section's present cards at each call, since a card pointer kept over a rebuild
    // of the list could be stale.
    auto cardOf = [&](const std::string& uuid) -> TroopsYuanJunDetailCell* {
        for (TroopsYuanJunDetailCell* card : nodesOf<TroopsYuanJunDetailCell>(section(dialog, 2)->getListNode()))
            if (card->getArmy()->getUuid() == uuid) return card;
        return nullptr;
    };
    // Refused: everything stays.
    ASSERT_TRUE(server.useScriptedError("al.ref.return", true));
    ASSERT_NE(cardOf("a1"), nullptr);
    cardOf("a1")->onSendHomeClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Checked before frames are run, so a card taken away on the click itself would show here.
    EXPECT_EQ(dialog->getReinforcements()->count(), 2u) << "nothing leaves before the reply";
    ASSERT_TRUE(answered("al.ref.return"));
    EXPECT_EQ(framesOf("al.ref.return").back()["params"].value("uuid", ""), "a1");
    EXPECT_EQ(dialog->getReinforcements()->count(), 2u);
    EXPECT_EQ(dialog->getCounts().count[2], 300);
    removeHintCards();

    // Agreed: the card, its troops and its height go.
    ASSERT_TRUE(server.useScriptedError("al.ref.return", false));
    ASSERT_NE(cardOf("a1"), nullptr);
    cardOf("a1")->onSendHomeClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The refused request was the first, so the agreed one is the second.
    ASSERT_TRUE(answered("al.ref.return", 2));
    ASSERT_EQ(dialog->getReinforcements()->count(), 1u);
    EXPECT_EQ(dynamic_cast<HVRYuanJunInfo*>(dialog->getReinforcements()->objectAtIndex(0))->getUuid(), "a2");
    // 300 less the 100 troops of a1; the total is lowered along with the list.
    EXPECT_EQ(dialog->getCounts().count[2], 200);
    EXPECT_EQ(dialog->sectionHeight(2), 64 + 310);
    EXPECT_EQ(section(dialog, 2)->getCountText()->getString(), "200");
    EXPECT_EQ(cardOf("a1"), nullptr);
    EXPECT_NE(cardOf("a2"), nullptr);
}

TEST_F(TroopsOverviewRoadTest, AHeaderTapTogglesOnlyWhenTheFingerMovesAtMostTwentyPoints) {
    server.setReply("al.ref.list", {{"forces", "0"}});
    HVRTroopsDlg* dialog = open();
    ASSERT_TRUE(answered("al.ref.list"));
    struct Case {
        float moved;
        bool toggles;
    };
    // The distance counts without its sign, and 20 itself still toggles; 21 one way or 35 the
    // other is too far for a tap.
    for (const Case& c : {Case{20, true}, Case{-20, true}, Case{21, false}, Case{-35, false}}) {
        SCOPED_TRACE(c.moved);
        // After a case that toggled, the section would still be open and the next tap would close
        // it.
        HVRTroopsDlg::setSectionOpen(1, false);
        TroopTotalTmpInfoCell* marching = section(dialog, 1);
        ASSERT_NE(marching, nullptr);
        Scale9Sprite* header = marching->getTitleBG();
        // Half way across the header and 30 up from its lower edge, turned into world space, in
        // which the touch is given.
        const Vec2 start = header->convertToWorldSpace(Vec2(header->getContentSize().width / 2, 30));
        // Created with one reference, which the release below gives back.
        auto* touch = new Touch();
        touch->setTouchInfo(1, start, true);
        ASSERT_TRUE(marching->onTouchBegan(touch, nullptr));
        touch->setTouchInfo(1, start + Vec2(0, c.moved), false);
        marching->onTouchEnded(touch, nullptr);
        touch->release();
        EXPECT_EQ(HVRTroopsDlg::isSectionOpen(1), c.toggles);
    }
    // A touch outside the header is not the cell's.
    auto* outside = new Touch();
    outside->setTouchInfo(1, Vec2(-500, -500), true);
    EXPECT_FALSE(section(dialog, 1)->onTouchBegan(outside, nullptr));
    outside->release();
}

TEST_F(TroopsOverviewRoadTest, GuideTipsNeedFourPointsAndTwoTouchesEndThem) {
    server.setReply("al.ref.list", {{"forces", "0"}});
    HVRTroopsDlg* dialog = open();
    ASSERT_TRUE(answered("al.ref.list"));
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    auto* touch = new Touch();
    touch->setTouchInfo(1, Vec2(10, 10), true);
    // Three elements: no point, no bubble; two touches bring the state back to 0.
    Array* three = Array::create();
    for (int v : {100, 200, 300}) three->addObject(Integer::create(v));
    // The state goes to 1 although no bubble can be placed, so it still takes the usual two
    // touches to get back to 0.
    centre->postNotification("troops.tip.msg", three);
    EXPECT_EQ(dialog->getTipState(), 1);
    EXPECT_EQ(dialog->getChildByTag(HVRTroopsDlg::kFirstTipTag), nullptr);
    // Changes nothing while the state is 1: the next touch still leads to 2.
    centre->postNotification("troops.tip.msg", String::create("not an array"));
    dialog->onTouchEnded(touch, nullptr);
    EXPECT_EQ(dialog->getTipState(), 2);
    dialog->onTouchEnded(touch, nullptr);
    EXPECT_EQ(dialog->getTipState(), 0);

    // Four: the first bubble, then the second in its place, then none.
    Array* four = Array::create();
    for (int v : {100, 200, 300, 400}) four->addObject(Integer::create(v));
    centre->postNotification("troops.tip.msg", String::create("ignored while no array"));
    EXPECT_EQ(dialog->getTipState(), 0);
    // The state runs from 0 to 1 with the first bubble, to 2 with the second and back to 0.
    centre->postNotification("troops.tip.msg", four);
    EXPECT_EQ(dialog->getTipState(), 1);
    EXPECT_NE(dialog->getChildByTag(HVRTroopsDlg::kFirstTipTag), nullptr);
    // If this made another first bubble, one of the two would outlast the next touch and be found
    // by its tag.
    centre->postNotification("troops.tip.msg", four);  // ignored while a tip is shown
    dialog->onTouchEnded(touch, nullptr);
    EXPECT_EQ(dialog->getChildByTag(HVRTroopsDlg::kFirstTipTag), nullptr);
    EXPECT_NE(dialog->getChildByTag(HVRTroopsDlg::kSecondTipTag), nullptr);
    dialog->onTouchEnded(touch, nullptr);
    EXPECT_EQ(dialog->getChildByTag(HVRTroopsDlg::kSecondTipTag), nullptr);
    EXPECT_EQ(dialog->getTipState(), 0);
    touch->release();
}

TEST_F(TroopsOverviewRoadTest, SilenceFillsTheLocalSectionsAtTheTimeOut) {
    // Has to be set before the dialog opens, because opening sends the request.
    server.setSilent("al.ref.list", true);
    HVRTroopsDlg* dialog = open();
    // No reply will come to wait for, so the test waits until the server has the request.
    ASSERT_TRUE(server.waitForReceived("al.ref.list", 5000));
    pumpFrames(3);
    EXPECT_TRUE(spinnerShown());
    EXPECT_EQ(dialog->getCounts().count[0], 0) << "all counts start at 0";
    // Moves the clock past the time-out, which spares the test the real wait.
    HVRClock::advanceMonotonic(61);
    EXPECT_TRUE(pumpUntil([] { return !spinnerShown(); }));
    expectLocalSections(dialog);
    EXPECT_EQ(dialog->getCounts().count[2], 0);
    // Lets the server answer this command again.
    server.setSilent("al.ref.list", false);
}

}  // namespace
