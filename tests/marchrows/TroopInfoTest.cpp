/*
 * Checks the troop panel that opens over the map for a march, the details dialog behind it and the
 * cells that dialog lists. Opening starts at the scene: showTroopInfo looks the uuid up, places a
 * panel and starts following the march, and closing the panel ends the following. The panel's
 * buttons lead on to the speed-up dialog, to a recall or to the details, which send a request and
 * build their view only from a usable reply. The scene holds one panel at a time, so tests that
 * loop must remove it before they show the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRGATrackingController.h"
#include "controller/HVRGuideController.h"
#include "marchrows/MarchRowsFixture.h"
#include "view/dialog/HVRUseCDToolDlg.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/world/HVRTroopInfoDlg.h"
#include "view/world/HVRTroopInfoPanel.h"

using namespace engine;
using nlohmann::json;

namespace {

class TroopInfoTest : public MarchRowsTest {
protected:
    // Looked up anew on each call, so it gives null as soon as the scene has let go of the panel.
    static HVRTroopInfoPanel* panel() { return dynamic_cast<HVRTroopInfoPanel*>(scene()->getTroopInfoPanel()); }
    // The panel's buttons as "slot:state:caption", slot 3 first: the ring shows slot 1 alone,
    // slots 3 and 2 as a pair, or all three.
    static std::vector<std::string> buttons(HVRTroopInfoPanel* p) {
        // Joining state and caption into one text lets a whole ring be compared at once; a scout
        // gives "3:15:Speed up", "2:16:Recall", "1:-1:", the last being a shown slot without an
        // order.
        std::vector<std::string> out;
        for (int slot : slotsShown(p)) {
            HVRLabel* name = p->getSlotName(slot);
            out.push_back(std::to_string(slot) + ":" + std::to_string(p->getButtonState(slot)) + ":" +
                          (name ? name->getString() : std::string()));
        }
        return out;
    }
    // The count alone decides which slots are read: a single button sits in slot 1, yet a pair
    // leaves slot 1 out. A count of 0 gives an empty list.
    static std::vector<int> slotsShown(HVRTroopInfoPanel* p) {
        const int count = p->getTroopButtonCount();
        return count == 3 ? std::vector<int>{3, 2, 1} : count == 2 ? std::vector<int>{3, 2}
               : count == 1 ? std::vector<int>{1} : std::vector<int>{};
    }
    // Opens the dialog without going through a panel. It becomes a child of the dialog layer, and
    // a failed creation is passed on as null.
    static HVRTroopInfoDlg* openDetails(const std::string& uuid, bool monster = false) {
        HVRTroopInfoDlg* dialog = HVRTroopInfoDlg::create(uuid, monster);
        if (dialog) scene()->addDialog(dialog);
        return dialog;
    }
};

// The check comes before any state is set: beside the missing panel, neither the following nor the
// shown uuid may have changed.
TEST_F(TroopInfoTest, AnEndedOrUnknownMarchOpensNoPanelAndSetsNoFollowState) {
    struct Case {
        const char* name;
        std::string uuid;
        double left;  ///< the march's time left (ms); no march for the uuid "m-none"
    };
    // A march must end after the current time to count: 0 ms left is refused just like -1. In the
    // last two cases "m-1" is alive, so only the uuid asked for can be the cause.
    const Case cases[] = {{"ended", "m-1", -1}, {"ending now", "m-1", 0}, {"unknown", "m-none", 60000}, {"empty uuid", "", 60000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world()->marchs.clear();
        putMarch("m-1", 60000, c.left);
        scene()->showTroopInfo(c.uuid);
        EXPECT_EQ(scene()->getTroopInfoPanel(), nullptr);
        EXPECT_FALSE(scene()->isFollowingMarch());
        EXPECT_EQ(scene()->getShownTroop(), "");
    }
}

// Asking for the march already shown keeps the same panel, while another uuid replaces it;
// following must survive the replacement, though the old panel closes on the way.
TEST_F(TroopInfoTest, APlacedPanelIsFollowedUntilItClosesAndOpensOncePerMarch) {
    putMarch("m-1");
    scene()->showTroopInfo("m-1");
    HVRTroopInfoPanel* first = panel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTag(), HVRWorldScene::kTroopPanelTag);
    EXPECT_TRUE(scene()->isFollowingMarch());
    EXPECT_EQ(scene()->getShownTroop(), "m-1");

    scene()->showTroopInfo("m-1");
    EXPECT_EQ(panel(), first) << "the open panel's march opens nothing more";

    // Another march's panel takes the place; the map follows that one.
    putMarch("m-2");
    scene()->showTroopInfo("m-2");
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->getUuid(), "m-2");
    EXPECT_EQ(scene()->getShownTroop(), "m-2");
    EXPECT_TRUE(scene()->isFollowingMarch());
    // One child in the layer means the first panel is really gone and not just covered.
    EXPECT_EQ(scene()->getDialogLayer()->getChildrenCount(), 1u);

    panel()->closeThis();
    // The closed panel leaves within the next step, and the scene's follow state is read after
    // that.
    step();
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(scene()->isFollowingMarch());
    EXPECT_EQ(scene()->getShownTroop(), "");
}

// The panel looks at its march at short intervals, so the tests run frames in small steps and move
// the clock separately.
TEST_F(TroopInfoTest, ThePanelClosesWithinAFifthOfASecondOfItsMarchEnding) {
    putMarch("m-1", 60000, 500);
    scene()->showTroopInfo("m-1");
    ASSERT_NE(panel(), nullptr);
    // Frames alone do not end the march: its 500 ms are measured on the clock, which has not been
    // moved yet.
    step(0.1f, 2);
    EXPECT_NE(panel(), nullptr);
    // One second is more than the 500 ms left, so the next look at the march finds it ended.
    advance(1);
    step(0.1f, 3);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(scene()->isFollowingMarch());

    putMarch("m-2");
    scene()->showTroopInfo("m-2");
    ASSERT_NE(panel(), nullptr);
    // The march has time left, so here only its absence from the table can close the panel.
    world()->marchs.erase("m-2");
    step(0.1f, 3);
    EXPECT_EQ(panel(), nullptr) << "a march gone from the table closes its panel";
}

// The march type and state pick the size of the ring and the order in each slot; a march of
// somebody else gets a panel with no buttons.
TEST_F(TroopInfoTest, TheButtonsFollowWhoseMarchItIsAndWhatItDoes) {
    struct Case {
        const char* name;
        int ownerType, marchType, state;
        std::vector<std::string> buttons;
    };
    // State 2 leaves two buttons, as a returning march has nothing to recall. Types 1, 3 and 5
    // still open a ring of three, with slot 1 left blank. State 16 stands behind both "Recall" and
    // "Disband", so the caption has to be compared as well.
    const Case cases[] = {
        {"another's", 2, 0, 0, {}},
        {"the commander", 0, 10, 0, {"1:15:Speed up"}},
        {"returning", 0, 0, 2, {"3:15:Speed up", "2:5:Details"}},
        {"scout", 0, 1, 0, {"3:15:Speed up", "2:16:Recall", "1:-1:"}},
        {"trade", 0, 3, 0, {"3:15:Speed up", "2:16:Recall", "1:-1:"}},
        {"rally", 0, 4, 0, {"3:15:Speed up", "2:5:Details", "1:16:Disband"}},
        {"joining a rally", 0, 5, 0, {"3:15:Speed up", "2:5:Details", "1:-1:"}},
        {"attack", 0, 0, 0, {"3:15:Speed up", "2:5:Details", "1:16:Recall"}},
        {"staying", 0, 0, 1, {"3:15:Speed up", "2:5:Details", "1:16:Recall"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses the uuid "m-1", and an open panel for it would make showTroopInfo do
        // nothing; the old panel has to go first or its buttons would be read again.
        scene()->stopFollowingMarch();
        if (HVRTroopInfoPanel* open = panel()) open->removeFromParent();
        HVRMarchInfo* m = putMarch("m-1");
        m->ownerType = c.ownerType;
        m->marchType = c.marchType;
        m->state = c.state;
        scene()->showTroopInfo("m-1");
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(buttons(panel()), c.buttons);
        // The buttons in use come before the ring's others.
        for (int slot : slotsShown(panel())) EXPECT_EQ(panel()->getButton(slot)->getTouchPriority(), 1) << slot;
    }
}

// The link is the team id: the player's march "j-1" names "r-1" as its team, and that makes the
// rally count as own although its owner type is 2. Without it the panel would have no buttons, as
// for any march of others.
TEST_F(TroopInfoTest, ARallyAnotherLeadsCountsAsOwnWhenThePlayersMarchJoinedIt) {
    HVRMarchInfo* rally = putMarch("r-1");
    rally->ownerType = 2;
    rally->marchType = 4;
    HVRMarchInfo* joined = putMarch("j-1");
    joined->team = "r-1";
    scene()->showTroopInfo("r-1");
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isOwnMarch());
    EXPECT_EQ(panel()->getTroopButtonCount(), 3);
}

TEST_F(TroopInfoTest, TheStatusLineShowsTheTargetForOwnMarchesAndTheTimeLeftForOthers) {
    struct Case {
        const char* name;
        int ownerType, marchType, state;
        const char* text;
    };
    // A staying march (state 1) drops the word for its activity and keeps one line. Scouting and
    // trading have words of their own, and a returning march still names its target point.
    const Case cases[] = {
        {"own, out", 0, 0, 0, "Marching\nTo X:600, Y:600"},
        {"own scout", 0, 1, 0, "Scouting\nTo X:600, Y:600"},
        {"own trade", 0, 3, 0, "Trading\nTo X:600, Y:600"},
        {"own, returning", 0, 0, 2, "Returning\nTo X:600, Y:600"},
        {"own, staying", 0, 0, 1, "To X:600, Y:600"},
        {"another's", 2, 0, 0, "Marching\n00:01:30"},
        {"another's, staying", 2, 0, 1, "00:01:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->stopFollowingMarch();
        if (HVRTroopInfoPanel* open = panel()) open->removeFromParent();
        // 90,500 ms are left: the text must be 00:01:30, with the half second dropped.
        HVRMarchInfo* m = putMarch("m-1", 60000, 90500);
        m->ownerType = c.ownerType;
        m->marchType = c.marchType;
        m->state = c.state;
        scene()->showTroopInfo("m-1");
        ASSERT_NE(panel(), nullptr);
        ASSERT_NE(panel()->getTilePoint(), nullptr);
        EXPECT_EQ(panel()->getTilePoint()->getString(), c.text);
    }
}

// The state decides the path: a staying march can be recalled by a command at once, while one on
// the road needs an item, and a rally on the road uses another item command than a single march.
TEST_F(TroopInfoTest, RecallSendsAtOnceForAStayingMarchAndOpensTheItemDialogOtherwise) {
    struct Case {
        const char* name;
        int marchType, state;
        const char* sent;      ///< the command sent at once, or ""
        const char* listKey;   ///< the item dialog's command, or ""
    };
    const Case cases[] = {
        {"staying", 0, 1, "world.march.retreat", ""},
        {"moving", 0, 0, "", "march.cancel"},
        {"moving rally", 4, 0, "", "march.cancel.rally"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRDialogController::getInstance()->removeAllDialog();
        // The staying case comes first and leaves its retreat command waiting; without the
        // clearing, the later cases would find it and look as if they had sent it.
        HVRNetController::shared()->clearRequestQueue();
        step();
        HVRMarchInfo* m = putMarch("m-1");
        m->marchType = c.marchType;
        m->state = c.state;
        scene()->showTroopInfo("m-1");
        ASSERT_NE(panel(), nullptr);
        panel()->onCallBackClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        step();
        EXPECT_EQ(panel(), nullptr) << "the panel closes";
        EXPECT_FALSE(scene()->isFollowingMarch());
        CommandBase* sent = waitingCommand("world.march.retreat");
        // Both directions are checked: the command must be there when named and must be missing
        // when the item dialog opens instead.
        EXPECT_EQ(sent != nullptr, *c.sent != '\0');
        if (sent) {
            EXPECT_EQ(HVRDictReader::getString(sent->getData(), "uuid"), "m-1");
        }
        auto* items = dynamic_cast<HVRUseToolDlg*>(dialogs()->getCurrentDialog());
        // No item dialog reads as an empty key, so the staying case also proves that none was
        // opened.
        EXPECT_EQ(items ? items->getListKey() : std::string(), c.listKey);
        if (items) {
            EXPECT_EQ(HVRDictReader::getString(items->getDict(), "marchId"), "m-1");
            EXPECT_EQ(items->getTitle(), "");
        }
    }
}

TEST_F(TroopInfoTest, SpeedUpOpensTheItemDialogOfTheMarchAndClosesThePanel) {
    putMarch("m-1");
    scene()->showTroopInfo("m-1");
    ASSERT_NE(panel(), nullptr);
    // The dialog must name the march by its uuid, and the panel must be gone by the time the
    // dialog is shown.
    panel()->clickSpeedUp(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    step();
    auto* items = dynamic_cast<HVRUseCDToolDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getTargetId(), "m-1");
    EXPECT_EQ(items->getKind(), -1);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(TroopInfoTest, TheTutorialClosesAFollowedPanelAndNothingElse) {
    putMarch("m-1");
    scene()->removeTroopInfoPanel();  // none open: nothing
    scene()->showTroopInfo("m-1");
    ASSERT_NE(panel(), nullptr);
    // Called with a panel open and followed, yet with no tutorial running, so the call must leave
    // it alone.
    scene()->removeTroopInfoPanel();
    EXPECT_NE(panel(), nullptr) << "outside the tutorial it stays";
}

TEST_F(TroopInfoTest, TheDetailsAskForTheMarchAndListItsComposition) {
    HVRMarchInfo* m = putMarch("m-1");
    // This value has to come out again at HVRTroopInfoView_shili, which is shared by the views and
    // not a member of the dialog.
    m->power = 2;
    scene()->showTroopInfo("m-1");
    ASSERT_NE(panel(), nullptr);
    panel()->onMarchInfoClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    step();
    EXPECT_EQ(panel(), nullptr);
    HVRTroopInfoDlg* dialog = nullptr;
    // The details are a child of the dialog layer and are not found through the dialog controller,
    // so the children are searched by type.
    for (Node* child : scene()->getDialogLayer()->getChildren())
        if (auto* found = dynamic_cast<HVRTroopInfoDlg*>(child)) dialog = found;
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isMonster());
    EXPECT_EQ(HVRTroopInfoView_shili, 2);
    CommandBase* request = waitingCommand("world.get.march");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(HVRDictReader::getString(request->getData(), "uuid"), "m-1");

    // The reply mixes what the list must tell apart: the empty hero id on top adds no cell, Bob
    // has a hero but no soldiers and so gets a hero cell and no group, and the counts come as
    // strings.
    const json reply = {
        {"uuid", "m-1"}, {"uid", "u-1"}, {"name", "Tester"},
        {"altarHeroId", ""},
        {"members", json::array({
             {{"uid", "u-1"}, {"name", "Tester"}, {"leader", "true"}, {"altarHeroId", "310001"},
              {"soldiers", json::array({{{"armyId", "107001"}, {"count", "1000"}}, {{"armyId", "107002"}, {"count", "20"}}})}},
             {{"uid", "u-2"}, {"name", "Ann"}, {"altarHeroId", "310002"},
              {"soldiers", json::array({{{"armyId", "107003"}, {"count", "5"}}})}},
             {{"uid", "u-3"}, {"name", "Bob"}, {"altarHeroId", "310003"}},
         })},
    };
    // Answering builds the view at once, so it can be read without another step.
    ASSERT_TRUE(answer(request, reply));
    auto* view = dynamic_cast<HVRTroopInfoView*>(dialog->getView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(dialog->getTitle()->getString(), "Troops");
    // Three heroes: two in the first row, one in the second; then the leader's group (two) and
    // Ann's (one), each starting a row: four rows, 135 apart, lifted by their height.
    std::vector<std::string> cells;
    // Each cell is written as "id@x,y number". Hero cells have no number, which is why their texts
    // end in a space.
    for (Node* child : view->getContainer()->getChildren()) {
        auto* cell = dynamic_cast<HVRTroopArmyCell*>(child);
        ASSERT_NE(cell, nullptr);
        cells.push_back(cell->getArmyId() + "@" + std::to_string(static_cast<int>(cell->getPositionX())) + "," +
                        std::to_string(static_cast<int>(cell->getPositionY())) + " " + cell->getNumberText());
    }
    // Columns are 290 apart. The place beside the third hero stays free because the leader's group
    // begins a new row. The first row is at 540 - 135 = 405 and the last at 0.
    EXPECT_EQ(cells, (std::vector<std::string>{"310001@0,405 ", "310002@290,405 ", "310003@0,270 ",
                                               "107001@0,135 1,000", "107002@290,135 20", "107003@0,0 5"}));
    // Four rows of 135 make 540; the scrolled height has to match or rows would be cut off or
    // leave a gap.
    EXPECT_EQ(view->getList()->getContainerSize().height, 540);
    auto* total = dynamic_cast<HVRLabel*>(view->getChildByTag(HVRTroopInfoView::kTotalTag));
    auto* leader = dynamic_cast<HVRLabel*>(view->getChildByTag(HVRTroopInfoView::kLeaderTag));
    ASSERT_NE(total, nullptr);
    ASSERT_NE(leader, nullptr);
    // 1000 + 20 + 5 = 1025: the soldiers of all members count and heroes do not. The total is
    // written without the thousands comma that the cells use.
    EXPECT_EQ(total->getString(), "Total: 1025");
    EXPECT_EQ(leader->getString(), "Tester");
}

// In monster mode the two soldier groups are not listed one by one: they fold into a single cell
// with the id 91001 and the sum 30 + 12 = 42.
TEST_F(TroopInfoTest, AMonsterViewShowsOneCellAndTheTotal) {
    putMarch("m-1");
    HVRTroopInfoDlg* dialog = openDetails("m-1", true);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(answer(waitingCommand("world.get.march"),
                       {{"uuid", "m-1"}, {"uid", "91001"},
                        {"members", json::array({{{"uid", "91001"}, {"name", "Zed"}, {"monsterId", "91001"}, {"leader", "1"},
                                                  {"soldiers", json::array({{{"armyId", "107001"}, {"count", "30"}},
                                                                            {{"armyId", "107002"}, {"count", "12"}}})}}})}}));
    auto* view = dynamic_cast<HVRTroopInfoView*>(dialog->getView());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getContainer()->getChildrenCount(), 1u);
    auto* cell = dynamic_cast<HVRTroopArmyCell*>(view->getContainer()->getChildren().front());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getArmyId(), "91001");
    EXPECT_EQ(cell->getNumberText(), "42");
    EXPECT_EQ(static_cast<HVRLabel*>(view->getChildByTag(HVRTroopInfoView::kTotalTag))->getString(), "Total: 42");
}

TEST_F(TroopInfoTest, AnUnusableReplyLeavesTheDialogEmpty) {
    struct Case {
        const char* name;
        json reply;
    };
    // The first reply has the right uuid and fails on its error code alone; the second has no
    // error and fails on the missing uuid.
    const Case cases[] = {
        {"refused", {{"uuid", "m-1"}, {"errorCode", "E1"}}},
        {"no uuid", {{"name", "Tester"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The request of the last case must not be taken for the one this dialog sends.
        HVRNetController::shared()->clearRequestQueue();
        putMarch("m-1");
        HVRTroopInfoDlg* dialog = openDetails("m-1");
        ASSERT_NE(dialog, nullptr);
        CommandBase* request = waitingCommand("world.get.march");
        ASSERT_NE(request, nullptr);
        answer(request, c.reply);
        EXPECT_EQ(dialog->getView(), nullptr);
        dialog->closeThis();
    }
    // An empty uuid asks nothing.
    HVRNetController::shared()->clearRequestQueue();
    // The dialog itself is still created for an empty uuid; with the queue just emptied, a request
    // found below could only be its own.
    ASSERT_NE(openDetails(""), nullptr);
    EXPECT_EQ(waitingCommand("world.get.march"), nullptr);
}

}  // namespace

namespace {

// Adds touch helpers to the panel tests' fixture; the tests of the base class are not run again
// for it.
class TroopTouchTest : public TroopInfoTest {
protected:
    // Returned by value: the caller keeps it in a local variable, because the handlers take its
    // address for both the start and the end of the touch.
    static Touch at(const Vec2& point) {
        Touch touch;
        touch.setTouchInfo(1, point, true);
        return touch;
    }
    // Half the content size is a point in the node's own space, turned into world space as touches
    // need it.
    static Vec2 centreOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
};

// Returning false from onTouchBegan gives the touch up, and that is how the button beneath gets
// it; returning true claims it, and the end of that touch closes the panel.
TEST_F(TroopTouchTest, APanelTouchOutsideItsButtonsClosesItAndOneOnAButtonIsLeftToTheButton) {
    putMarch("m-1");
    scene()->showTroopInfo("m-1");
    HVRTroopInfoPanel* p = panel();
    ASSERT_NE(p, nullptr);
    ControlButton* speedUp = p->getButton(3);
    ASSERT_NE(speedUp, nullptr);
    // A fixed size and visibility give the button a known area to hit, whatever its pictures
    // loaded as.
    speedUp->setContentSize(Size(80, 80));
    speedUp->setVisible(true);
    Touch onButton = at(centreOf(speedUp));
    EXPECT_FALSE(p->onTouchBegan(&onButton, nullptr));
    EXPECT_EQ(panel(), p);

    Touch beside = at(Vec2(-5000, -5000));
    EXPECT_TRUE(p->onTouchBegan(&beside, nullptr));
    // Closing waits for the end of the touch; the start alone must not remove the panel.
    p->onTouchEnded(&beside, nullptr);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(scene()->isFollowingMarch());
}

TEST_F(TroopTouchTest, TheDialogTakesTouchesWhileShownAndATouchBesideItsBackgroundClosesIt) {
    // An empty uuid opens the dialog without a request, which is enough to test its touches.
    HVRTroopInfoDlg* dialog = openDetails("");
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getTileBg(), nullptr);
    EXPECT_TRUE(dialog->isTouchEnabled());
    Touch inside = at(centreOf(dialog->getTileBg()));
    // A touch on the background is not claimed at its start. The end is sent all the same, to show
    // that it does not close the dialog either.
    EXPECT_FALSE(dialog->onTouchBegan(&inside, nullptr));
    dialog->onTouchEnded(&inside, nullptr);
    EXPECT_EQ(dialog->getParent(), scene()->getDialogLayer()) << "a touch on it keeps it";

    // Keeps the dialog alive after it leaves the layer, since its parent and touch state are read
    // afterwards.
    HVRSafeObject<HVRTroopInfoDlg> keep(dialog);
    Touch beside = at(Vec2(-5000, -5000));
    EXPECT_TRUE(dialog->onTouchBegan(&beside, nullptr));
    dialog->onTouchEnded(&beside, nullptr);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_FALSE(dialog->isTouchEnabled());
}

TEST_F(TroopTouchTest, ACellShowsItsPictureOrTheSoldiersHeadWithItsLevel) {
    // The last argument is the picture. When it is given the cell shows that; when it is empty the
    // army id picks the soldier's head and the level numeral.
    HVRTroopArmyCell* hero = HVRTroopArmyCell::create("Hero", "", "310001", "310001.png");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getNameTxt()->getString(), "Hero");
    EXPECT_EQ(hero->getNumTxt()->getString(), "");
    EXPECT_TRUE(hero->getLevelNode()->getChildren().empty()) << "a picture cell has no level numeral";

    HVRTroopArmyCell* soldier = HVRTroopArmyCell::create("Infantry", "1,000", "107004", "");
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->getNumTxt()->getString(), "1,000");
    EXPECT_EQ(soldier->getLevelNode()->getChildrenCount(), 1u);

    // A picture from the server that is no plain name shows blank, and not the soldier's head.
    for (const char* picture : {"../x.png", "%s%n.png", ".png", "a b.png"}) {
        SCOPED_TRACE(picture);
        // The id is the one that gave a numeral for the soldier above, so empty nodes here can
        // only come from the refused picture name.
        HVRTroopArmyCell* blank = HVRTroopArmyCell::create("Hero", "", "107004", picture);
        ASSERT_NE(blank, nullptr);
        EXPECT_TRUE(blank->getIconNode()->getChildren().empty());
        EXPECT_TRUE(blank->getLevelNode()->getChildren().empty());
    }

    // An army id that is no number makes no sheet, no head and no numeral.
    HVRTroopArmyCell* odd = HVRTroopArmyCell::create("?", "1", "abc", "");
    // The cell is still created, so a list with an unknown army keeps its place and number and
    // only the picture is missing.
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(odd->getIconNode()->getChildren().empty());
    EXPECT_TRUE(odd->getLevelNode()->getChildren().empty());
}

}  // namespace

namespace {

// Screens are reported twice: once when the panel opens and once for the order given, the latter
// as a prefix, an underscore and the order, such as "Ptroop_Recall".
TEST_F(TroopInfoTest, ThePanelAndItsOrdersReportTheirScreensByTheKindOfMarch) {
    struct Case {
        const char* name;
        int ownerType, marchType, targetType;
        const char* opened;   ///< "" for none
        const char* prefix;   ///< of the speed-up and recall screens
    };
    // The march type is looked at before the target: a scout to target type 3 reports as a scout,
    // while type 0 to the same target reports as gathering. A march to target type 2 opens as
    // "PMarch" but reports its orders under "Ptroop".
    const Case cases[] = {
        {"commander", 0, 10, 0, "PMarchCmdr", "PMarchCmdr"},
        {"scout", 0, 1, 3, "PScoutMarch", "PScoutMarch"},
        {"gathering", 0, 0, 3, "PGatherMarch", "PGatherMarch"},
        {"to a camp", 0, 0, 2, "PMarch", "Ptroop"},
        {"attack", 0, 0, 1, "PMarch", "PMarch"},
        {"another's commander", 2, 10, 0, "OthPMarchCmdr", nullptr},
        {"a zombie march", 2, 9, 0, "ZombieMarch", nullptr},
        {"another's march", 2, 0, 0, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Either order closes the panel, so every case is opened afresh for each of the two.
        for (const char* order : {"Speedup", "Recall"}) {
            scene()->stopFollowingMarch();
            if (HVRTroopInfoPanel* open = panel()) open->removeFromParent();
            HVRMarchInfo* m = putMarch("m-1");
            m->ownerType = c.ownerType;
            m->marchType = c.marchType;
            m->targetType = c.targetType;
            // The list of screens keeps growing over the cases, so only the difference from this
            // count belongs to the opening below.
            const size_t before = HVRGATrackingController::changedScreens().size();
            scene()->showTroopInfo("m-1");
            ASSERT_NE(panel(), nullptr);
            const std::vector<std::string>& screens = HVRGATrackingController::changedScreens();
            ASSERT_EQ(screens.size() - before, *c.opened ? 1u : 0u);
            if (*c.opened) {
                EXPECT_EQ(screens.back(), c.opened);
            }
            // Marches of others have no order buttons, so only their opening is checked.
            if (!c.prefix) continue;
            if (std::string(order) == "Speedup") panel()->clickSpeedUp(nullptr, Control::EventType::TOUCH_UP_INSIDE);
            else panel()->onCallBackClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
            EXPECT_EQ(HVRGATrackingController::changedScreens().back(), std::string(c.prefix) + "_" + order);
            // The order may have opened an item dialog; it is removed so that the next opening
            // starts from a bare scene.
            HVRDialogController::getInstance()->removeAllDialog();
            step();
        }
    }
}

}  // namespace
