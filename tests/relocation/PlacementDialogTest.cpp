/*
 * Drives the dialogs that place a city, a fort or a super mine on the world map, and checks what
 * they show and which request they send. A typical test opens a dialog over the world scene,
 * writes the ground under its chosen tiles into the world's city table and redraws, because the
 * markers and the confirm button follow that shared table. It then calls the dialog's handlers
 * directly, pumps frames until the traffic is idle and reads the recorded frames. Gold, items,
 * main level and viewed kingdom are shared state as well, so they are set before the step that
 * depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "relocation/RelocationFixture.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "support/HintCards.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/world/HVRAllianceAreaView.h"
#include "view/world/HVRMoveCityDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The three move items differ in price so that a label can tell them apart: the gold test expects
// 500, the price of 200002. Row 44993 feeds the picture numbers of the super mine.
constexpr const char* kPlacementDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"goods\">\n"
    "    <ItemSpec id=\"200001\" price=\"300\" icon=\"item_move1\"/>\n"
    "    <ItemSpec id=\"200002\" price=\"500\" icon=\"item_move2\"/>\n"
    "    <ItemSpec id=\"200005\" price=\"0\" icon=\"item_move5\"/>\n"
    "    <ItemSpec id=\"44993\" Basics=\"7\" isNewStyle=\"0\"/>\n"
    "    <ItemSpec id=\"44996\" Basics=\"2\" isNewStyle=\"0\"/>\n"
    "  </Group>\n</tables>\n";

// The placement dialogs over the world scene of a logged-in session, on a 640 x 852 window.
class PlacementDialogTest : public RelocationFixture {
protected:
    PlacementDialogTest()
        : RelocationFixture("108878=Not near the centre\n104948=Not near that centre\n108751=Too strong to move\n",
                            kPlacementDatabase) {}
    // The scene is dereferenced without a check, which holds because SetUp has already waited for
    // it to exist.
    static Node* mapNode() { return HVRWorldScene::instance()->getMapNode(); }
    // Empty records for the footprint of the chosen tile, with their terrain.
    static void groundUnder(HVRPlacementDialog* dialog, const std::vector<std::string>& terrains) {
        // Terrain k belongs to footprint tile k, so the caller must pass at least as many terrains
        // as the footprint has tiles. The tests pass four.
        const std::vector<Vec2> tiles = HVRPlacementDialog::footprint(dialog->getChosenTile());
        for (size_t k = 0; k < tiles.size(); ++k) {
            const uint32_t index = HVRWorldController::getIndexByPoint(tiles[k]);
            HVRWorldCityInfo& info = world()->cityTable[index];
            // The index goes in first; type and terrain are written afterwards so that nothing
            // setInfo stores can replace them.
            info.setInfo(index);
            info.cityType = WORLD_CITY_EMPTY;
            info.terrainType = terrains[k];
        }
        // The table was changed without the dialog taking part, so the markers and the confirm
        // button need this redraw to follow it.
        dialog->reDraw();
    }
    // The names come in child order, which the tests compare with the footprint order: a stop on
    // the second tile is expected as the second name.
    static std::vector<std::string> markers(HVRPlacementDialog* dialog) {
        std::vector<std::string> names;
        for (Node* child : dialog->getMarkerNode()->getChildren()) names.push_back(child->getName());
        return names;
    }
    // A missing sprite gives an empty string, so the comparison in the test fails with a readable
    // value and no null is dereferenced.
    static std::string disabledLook(ControlButton* button) {
        Scale9Sprite* sprite = button->getBackgroundSpriteForState(Control::State::DISABLED);
        return sprite ? sprite->getName() : std::string();
    }
    // Returns the first match in the list of open dialogs, or null. An older one still open could
    // be found in place of a new one, so a loop has to remove each dialog it has read.
    static HVRYesNoDlg* openConfirmation() {
        for (HVRBaseDialog* dialog : HVRDialogController::getInstance()->getOpenDialogs())
            if (auto* found = dynamic_cast<HVRYesNoDlg*>(dialog)) return found;
        return nullptr;
    }
    // Opens a dialog at a touch point and lets the first glide end.
    template <typename T>
    static T* openAt(T* dialog) {
        // A failed create arrives here as null and goes back unchanged, so the caller's assertion
        // reports it. The touch point must be set before create, which already places the float
        // node.
        if (dialog) HVRDialogController::getInstance()->addDialog(dialog, false, true);
        pumpFrames(20);
        return dialog;
    }
};

TEST_F(PlacementDialogTest, TheFirstPlacementGlidesTheMapAndADragAtTheEdgeScrollsItFifteenPoints) {
    HVRDialogController::getInstance()->setTouchPos(Vec2(100, 400));
    // Taken before create, so that the later comparison covers the whole shift of the map.
    const Vec2 mapBefore = mapNode()->getPosition();
    HVRMoveCityDlg* dialog = HVRMoveCityDlg::create();
    ASSERT_NE(dialog, nullptr);
    // The start is the touch point minus (256, 128): 100 - 256 = -156 and 400 - 128 = 272. The
    // float node is already back at x 0 here, before the dialog is added.
    EXPECT_EQ(dialog->getFloatNode()->getPosition(), Vec2(0, 272)) << "placed at (-156, 272), pushed back by (156, 0)";
    openAt(dialog);
    // The map has made up the 156 points the float node was pushed back. This is checked only
    // after openAt has pumped the frames of the glide.
    EXPECT_EQ(mapNode()->getPosition(), mapBefore + Vec2(156, 0));

    // A drag that would leave the float node at x -40 scrolls the map by 15 only.
    Touch touch;
    // The touch starts inside the float node, at the same (256, 128) offset, so that the dialog
    // accepts it as a drag.
    touch.setTouchInfo(0, dialog->getFloatNode()->convertToWorldSpace(Vec2(256, 128)), true);
    ASSERT_TRUE(dialog->onTouchBegan(&touch, nullptr));
    const Vec2 start = touch.getStartLocation();
    touch.setTouchInfo(0, start + Vec2(-40, 0), false);
    // A fresh reference is needed because the opening glide has already moved the map by 156.
    const Vec2 mapAtDrag = mapNode()->getPosition();
    dialog->onTouchMoved(&touch, nullptr);
    EXPECT_EQ(mapNode()->getPosition(), mapAtDrag + Vec2(15, 0));
    EXPECT_EQ(dialog->getFloatNode()->getPositionX(), 0);
    dialog->onTouchEnded(&touch, nullptr);
    EXPECT_FALSE(dialog->isDragging());
    EXPECT_NE(dialog->getParent(), nullptr) << "a drag does not close";
}

TEST_F(PlacementDialogTest, FootprintMarkersFollowTheTilesAndTheRelicRule) {
    // The middle of the 640 x 852 window, which leaves the float node at x 320 - 256 = 64, clear
    // of the left edge.
    HVRDialogController::getInstance()->setTouchPos(Vec2(320, 426));
    HVRMoveCityDlg* dialog = openAt(HVRMoveCityDlg::create());
    ASSERT_NE(dialog, nullptr);
    HVRSafeObject<HVRMoveCityDlg> keepDialog(dialog);
    // A stop tile turns only its own marker to 085.png, while a footprint partly in the relic zone
    // turns all four. Four relic tiles are as good as four free ones, so it is the mixture that
    // blocks.
    struct Case {
        const char* name;
        std::vector<std::string> terrains;
        std::vector<std::string> shown;
    } cases[] = {
        {"four free tiles", {"space", "space", "space", "space"}, {"084.png", "084.png", "084.png", "084.png"}},
        {"partly in the relic zone", {"neutrally", "space", "space", "space"}, {"085.png", "085.png", "085.png", "085.png"}},
        {"all in the relic zone", {"neutrally", "neutrally", "neutrally", "neutrally"}, {"084.png", "084.png", "084.png", "084.png"}},
        {"one stop tile", {"space", "stop", "space", "space"}, {"084.png", "085.png", "084.png", "084.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        groundUnder(dialog, c.terrains);
        EXPECT_EQ(markers(dialog), c.shown);
        // The first case is the all-free picture, so a single 085.png among the markers is enough
        // to expect a disabled button.
        EXPECT_EQ(dialog->getConfirmButton()->isEnabled(), c.shown == cases[0].shown);
    }
    EXPECT_EQ(disabledLook(dialog->getConfirmButton()), "btn_grey_01.png");
    EXPECT_EQ(dialog->getConfirmButton()->getTouchPriority(), 1);
    EXPECT_EQ(dialog->getCancelButton()->getTouchPriority(), 1);
}

TEST_F(PlacementDialogTest, TheFreeItemIsSpentUnderTheRegularItemsPicture) {
    // The items are in place before the dialog is created. Only the free one has a count, so the
    // label's 1 can come from nowhere else.
    ownItem(200005, "uu-free", 1);
    ownItem(200002, "uu-regular", 0);
    HVRMoveCityDlg* dialog = openAt(HVRMoveCityDlg::create());
    ASSERT_NE(dialog, nullptr);
    HVRSafeObject<HVRMoveCityDlg> keepDialog(dialog);
    EXPECT_EQ(dialog->getCountLabel()->getString(), "1");
    ASSERT_EQ(dialog->getCostNode()->getChildrenCount(), 1u);
    // The picture is that of 200002 although 200005 is the item that will be used up.
    EXPECT_EQ(dialog->getCostNode()->getChildren().at(0)->getName(), HVRCommonUtils::getIcon("200002"));
    groundUnder(dialog, {"space", "space", "space", "space"});
    dialog->useTool();
    ASSERT_TRUE(pumpUntil(idle));
    const std::vector<json> sent = framesOf("world.mv");
    ASSERT_EQ(sent.size(), 1u);
    // The request names the free item by its uuid, which shows that the borrowed picture does not
    // decide what is spent.
    EXPECT_EQ(sent[0]["params"]["itemUUid"], "uu-free");
    EXPECT_EQ(sent[0]["params"]["point"], HVRWorldController::getIndexByPoint(dialog->getChosenTile()));
}

TEST_F(PlacementDialogTest, GoldPaysTheMoveWithTheInvitationMail) {
    // Twice the price of 500, so the purchase is covered. This test adds no move item, and the
    // label shows a price where the item test shows a count.
    data()->playerInfo.gold = 1000;
    HVRMoveCityDlg* dialog = openAt(HVRMoveCityDlg::create());
    ASSERT_NE(dialog, nullptr);
    HVRSafeObject<HVRMoveCityDlg> keepDialog(dialog);
    // Added before the purchase, because the mail's uid has to travel in the same request as
    // mailId.
    dialog->addMailUid("mail-4");
    EXPECT_EQ(dialog->getCountLabel()->getString(), "500");
    groundUnder(dialog, {"space", "space", "space", "space"});
    // Read before the purchase, so the request and the new city point are both compared with the
    // tile chosen at that moment.
    const uint32_t index = HVRWorldController::getIndexByPoint(dialog->getChosenTile());
    dialog->confirmBuy();
    ASSERT_TRUE(pumpUntil(idle));
    const std::vector<json> sent = framesOf("world.mv.gold");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["params"]["point"], index);
    EXPECT_EQ(sent[0]["params"]["mailId"], "mail-4");
    EXPECT_EQ(world()->getOwnCityPoint(), world()->getPointByIndex(static_cast<int>(index)));
}

TEST_F(PlacementDialogTest, TheNewPlayerAreaHoldsLowLevelsBackAtHomeAndAbroad) {
    // Overrides the level 10 of the fixture, since the rule under test concerns low levels.
    setMainLevel(5);
    HVRMoveCityDlg* dialog = openAt(HVRMoveCityDlg::create());
    ASSERT_NE(dialog, nullptr);
    HVRSafeObject<HVRMoveCityDlg> keepDialog(dialog);
    // Kingdom 5 is the player's home and 9 is abroad; the two notices differ by one word, so a
    // mix-up of the texts would show.
    const struct {
        int viewed;
        const char* notice;
    } cases[] = {{5, "Not near the centre"}, {9, "Not near that centre"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewed);
        data()->playerInfo.viewServerId = c.viewed;
        // The chosen tile inside the forbidden square around the centre.
        const Vec2 centre(600, 600);
        // Plain ground on the whole footprint keeps the terrain from being what stops the move.
        for (const Vec2& tile : HVRPlacementDialog::footprint(centre)) {
            const uint32_t index = HVRWorldController::getIndexByPoint(tile);
            world()->cityTable[index].setInfo(index);
            world()->cityTable[index].terrainType = "space";
        }
        dialog->setChosenTile(centre);
        dialog->doClick();
        HVRYesNoDlg* shown = openConfirmation();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getMessageLabel()->getString(), c.notice) << "a notice instead of the confirmation";
        // Without this the second case could find the first case's notice, as openConfirmation
        // returns the first one in the list.
        HVRDialogController::getInstance()->removeDialog(shown, false);
        pumpFrames(2);
    }
    EXPECT_NE(dialog->getParent(), nullptr) << "the dialog stays";
}

TEST_F(PlacementDialogTest, AbroadOnlyLowLevelsReachTheConfirmation) {
    data()->playerInfo.viewServerId = 9;
    HVRCrossServerMoveCityView* dialog = openAt(HVRCrossServerMoveCityView::create());
    ASSERT_NE(dialog, nullptr);
    HVRSafeObject<HVRCrossServerMoveCityView> keepDialog(dialog);
    // Levels 6 and 5 are the two sides of the limit: 6 gets the hint and stays in the dialog, 5
    // goes on to the alert view.
    setMainLevel(6);
    dialog->onMoveCityClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintText(), "Too strong to move");
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), dialog);
    setMainLevel(5);
    dialog->onMoveCityClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    pumpFrames(2);
    EXPECT_NE(dynamic_cast<HVRCrossServerAlertView*>(HVRDialogController::getInstance()->getCurrentDialog()), nullptr);
}

TEST_F(PlacementDialogTest, AFailedPurchaseFreesTheCrossKingdomDialog) {
    data()->playerInfo.viewServerId = 9;
    data()->playerInfo.gold = 1000;
    // The error has to be registered before confirmBuy sends its request.
    server.setReply("item.buy", {{"errorCode", "E200"}});
    HVRCrossServerMoveCityView* dialog = openAt(HVRCrossServerMoveCityView::create());
    ASSERT_NE(dialog, nullptr);
    HVRSafeObject<HVRCrossServerMoveCityView> keepDialog(dialog);
    groundUnder(dialog, {"space", "space", "space", "space"});
    dialog->confirmBuy();
    // Checked before any frame is pumped, while the answer is still outstanding.
    EXPECT_TRUE(dialog->isBusy());
    ASSERT_TRUE(pumpUntil(idle));
    EXPECT_EQ(framesOf("item.buy").size(), 1u);
    EXPECT_FALSE(dialog->isBusy()) << "the dialog takes touches again";
    // The move would follow a successful purchase, so after the error no move request may have
    // gone out.
    EXPECT_TRUE(framesOf("cross.world.mv").empty());

    // Without the gold the purchase never leaves: free at once.
    data()->playerInfo.gold = 0;
    dialog->confirmBuy();
    // No frames are pumped in between, so the dialog must be free as soon as confirmBuy returns.
    EXPECT_FALSE(dialog->isBusy());
}

TEST_F(PlacementDialogTest, AFortAndASuperMineAreSentForTheirTiles) {
    const uint32_t start = HVRWorldController::getIndexByPoint(Vec2(600, 300));
    HVRAllianceAreaView* fort = openAt(HVRAllianceAreaView::create("terr-7", static_cast<int>(start)));
    ASSERT_NE(fort, nullptr);
    HVRSafeObject<HVRAllianceAreaView> keepFort(fort);
    EXPECT_EQ(disabledLook(fort->getConfirmButton()), "btn_grey_01.png") << "a disabled confirm looks disabled";
    // The fort's buttons have priority 0, where those of the city dialog have 1.
    EXPECT_EQ(fort->getConfirmButton()->getTouchPriority(), 0);
    EXPECT_EQ(fort->getCancelButton()->getTouchPriority(), 0);
    groundUnder(fort, {"space", "space", "space", "space"});
    EXPECT_TRUE(fort->getConfirmButton()->isEnabled());
    const uint32_t fortTile = HVRWorldController::getIndexByPoint(fort->getChosenTile());
    // A tile in another territory's range blocks the fort.
    world()->cityTable[fortTile].inAllianceArea = true;
    fort->reDraw();
    EXPECT_FALSE(fort->getConfirmButton()->isEnabled());
    // Calling doBuy directly leaves the button's state out of it; this part checks only the
    // request.
    fort->doBuy();
    ASSERT_TRUE(pumpUntil(idle));
    const std::vector<json> forts = framesOf("territory.create");
    ASSERT_EQ(forts.size(), 1u);
    EXPECT_EQ(forts[0]["params"]["point"], fortTile);
    EXPECT_EQ(forts[0]["params"]["uid"], "terr-7");

    HVRSuperMineDlg* mine = openAt(HVRSuperMineDlg::create(4, static_cast<int>(start)));
    ASSERT_NE(mine, nullptr);
    HVRSafeObject<HVRSuperMineDlg> keepMine(mine);
    std::vector<std::string> pictures;
    // Children without a name are passed over, so only the pictures are compared, in the order
    // they were added: 28 + 3 + 41 = 72 comes first and 28 + 0 + 41 = 69 last.
    for (Node* child : mine->getFloatNode()->getChildren())
        if (!child->getName().empty()) pictures.push_back(child->getName());
    // Table 44993: "Basics" 7 gives 7 x 4 + part + 41 for parts 3, 2, 1, 0.
    EXPECT_EQ(pictures, (std::vector<std::string>{"72.png", "71.png", "70.png", "69.png"}));
    groundUnder(mine, {"space", "space", "space", "space"});
    EXPECT_FALSE(mine->getConfirmButton()->isEnabled()) << "outside the own alliance's range";
    for (const Vec2& tile : HVRPlacementDialog::footprint(mine->getChosenTile())) {
        HVRWorldCityInfo& info = world()->cityTable[HVRWorldController::getIndexByPoint(tile)];
        // For the mine, inAllianceArea does not block as it did for the fort, because the range is
        // marked as the own alliance's too. The whole footprint is marked, not just the chosen
        // tile.
        info.inAllianceArea = info.inOwnAllianceArea = info.inEstablishedArea = true;
    }
    mine->reDraw();
    EXPECT_TRUE(mine->getConfirmButton()->isEnabled());
    mine->doBuy();
    ASSERT_TRUE(pumpUntil(idle));
    const std::vector<json> mines = framesOf("territory.resource.create");
    ASSERT_EQ(mines.size(), 1u);
    EXPECT_EQ(mines[0]["params"]["resType"], 4);
}

}  // namespace
