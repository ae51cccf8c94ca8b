/*
 * Drives city moves, bookmarks and the go-to dialog through the world scene and checks both the
 * requests sent and the state they leave behind. A move starts from a dictionary handed to the
 * scene, goes out as "world.mv" or "cross.world.mv", and its reply settles the own city's point or
 * lifts the block on tile taps. A teleport, pushed by the server or started directly, changes the
 * city table at once and then holds its tile in clickedTiles until a timed animation ends. Much of
 * this state sits in shared controllers, so tests seed or clear what they compare before they act.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRMarchInfo.h"
#include "relocation/RelocationFixture.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "support/HintCards.h"
#include "support/PostLog.h"
#include "view/dialog/kingdom/HVRFavoriteList.h"
#include "view/dialog/kingdom/HVRMoveToDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kItemMove = 200001;

// The world shown over a logged-in session against the development server.
class CityMoveRoadTest : public RelocationFixture {
protected:
    CityMoveRoadTest()
        : RelocationFixture("108744=Recall your marches first\n108745=You are under attack\n108757=No such kingdom\n"
                            "102378=No bookmarks\n108763=K:{0} X:{1} Y:{2}\n",
                            nullptr) {}
    // The point travels as text here, "723605", while the request made from it carries the number.
    static Dictionary* handOver(int point, const std::string& uuid) {
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(std::to_string(point)), "point");
        d->setObject(String::create(uuid), "goodsId");
        return d;
    }
    static void addOwnMarch() {
        HVRMarchInfo* march = HVRMarchInfo::create();
        march->uuid = "m-1";
        march->ownerType = 0;
        world()->marchs["m-1"] = march;
    }
    // Game time in 1/60 s frames.
    static void runFor(float seconds) { pumpFrames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(CityMoveRoadTest, TheMoveItemIsHeldBackByMarchesAndSomeThreats) {
    // The two reasons have different hints, so a case shows which check held the move back and not
    // just that one did.
    struct Case {
        const char* name;
        bool marchOut;
        int threat;
        const char* hint;  ///< empty: "world.mv" goes out
    } cases[] = {
        {"a march out", true, -1, "Recall your marches first"},
        {"the last threat of kind 4", false, 4, "You are under attack"},
        {"the last threat of kind 0", false, 0, "You are under attack"},
        {"the last threat of kind 1", false, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The march added by the first case would otherwise stay in the shared map and hold back
        // the later ones too.
        world()->marchs.clear();
        if (c.marchOut) addOwnMarch();
        HVREnemyInfoController::getInstance()->currentType = c.threat;
        ownItem(kItemMove, "uu-move", 2);
        // Sent frames pile up over the loop, so each case compares with the count from just before
        // its own move.
        const size_t before = framesOf("world.mv").size();
        scene()->afterCityMove(handOver(723605, "uu-move"));
        ASSERT_TRUE(pumpUntil(idle));
        EXPECT_EQ(shownHintText(), c.hint);
        // A hint and a request exclude each other: a case with a hint must add no frame, a case
        // without one exactly one.
        EXPECT_EQ(framesOf("world.mv").size(), before + (*c.hint ? 0u : 1u));
        removeHintCards();
    }
    world()->marchs.clear();
}

TEST_F(CityMoveRoadTest, AConfirmedMoveStoresTheOwnPointAndCentresTheMap) {
    ownItem(200002, "uu-2", 1);
    Dictionary* d = handOver(723605, "uu-2");
    // Keys change on the way out: "mailUid" and "goodsId" of the hand-over become "mailId" and
    // "itemUUid" in the request.
    d->setObject(String::create("mail-9"), "mailUid");
    scene()->afterCityMove(d);
    // Waits for the stored point itself and not just for an idle session, so the checks below run
    // after the move has been taken over.
    ASSERT_TRUE(pumpUntil([] { return scene()->cityMovePoint() == 723605; }));
    const std::vector<json> sent = framesOf("world.mv");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["params"]["point"], 723605);
    EXPECT_EQ(sent[0]["params"]["itemUUid"], "uu-2");
    EXPECT_EQ(sent[0]["params"]["mailId"], "mail-9");
    EXPECT_EQ(world()->getOwnCityPoint(), world()->getPointByIndex(723605));
    EXPECT_EQ(scene()->gotoPoint(), world()->getPointByIndex(723605));
}

TEST_F(CityMoveRoadTest, AFailedCrossKingdomMoveLetsTapsThroughAgain) {
    // The scripted reply carries an errorCode, so the request goes out as usual and the move fails
    // only when the answer comes back.
    server.setReply("cross.world.mv", {{"errorCode", "E100"}, {"$echo", {"point"}}});
    ownItem(200002, "uu-2", 1);
    scene()->afterCrossCityMove(handOver(723605, "uu-2"));
    // The block is set in the call itself, before the reply; it has to be checked before any frame
    // is pumped, since the failure clears it.
    EXPECT_TRUE(scene()->blockTileTap);
    ASSERT_TRUE(pumpUntil(idle));
    ASSERT_EQ(framesOf("cross.world.mv").size(), 1u);
    // The hand-over names no kingdom, so the 5 is filled in from the world's own state.
    EXPECT_EQ(framesOf("cross.world.mv")[0]["params"]["serverId"], 5);
    // Without this reset on the failure path, the map would go on ignoring tile taps after a move
    // that never happened.
    EXPECT_FALSE(scene()->blockTileTap);
    EXPECT_FALSE(scene()->getViewport()->getIsScrollBegan());
}

// The moving city's node in the lower layer, or null.
Node* teleportNode(int index) { return HVRWorldScene::instance()->getLowerLayer()->getChildByTag(index); }

TEST_F(CityMoveRoadTest, APushedArrivalAnimatesForFourAndAHalfSecondsThenDrawsTheCity) {
    const int index = 723605;
    // Type 1 is an arrival and type 2 a departure, as in the direct doTeleport calls below.
    server.push({{"cmd", "push.world.mv"}, {"params", {{"t", 1}, {"i", index}, {"o", "Ann"}, {"l", 45}, {"shili", 3}}}});
    ASSERT_TRUE(pumpUntil([&] { return teleportNode(index) != nullptr; }));
    // The picture's first number is the skin, 3 from "shili". The second is not the level itself:
    // level 45 is drawn with picture 30.
    EXPECT_NE(teleportNode(index)->getChildByName("outcity_3_30.png"), nullptr);
    EXPECT_EQ(std::count(scene()->clickedTiles.begin(), scene()->clickedTiles.end(), index), 1);
    // A city covers two by two tiles, and all four point to `index` as their parent. One map row
    // is 1201 indices, so for 723605 the others are 723604, 722404 and 722403. They are filled at
    // once, while the animation still runs.
    for (int tile : {index, index - 1, index - 1202, index - 1201}) {
        SCOPED_TRACE(tile);
        EXPECT_EQ(world()->cityTable[tile].cityType, 1);
        EXPECT_EQ(world()->cityTable[tile].ownerName, "Ann");
        EXPECT_EQ(world()->cityTable[tile].parentCityIndex, index);
    }
    // 4.3 s is 258 frames, short of the 270 that make 4.5 s; the 0.4 s below brings it to 282,
    // past the end.
    runFor(4.3f);
    EXPECT_NE(teleportNode(index), nullptr) << "still landing";
    runFor(0.4f);
    EXPECT_EQ(teleportNode(index), nullptr);
    EXPECT_TRUE(scene()->clickedTiles.empty());
}

TEST_F(CityMoveRoadTest, ADepartureLastsThreeAndThreeQuarterSecondsAndEmptiesTheTiles) {
    const int index = 723605;
    scene()->doTeleport(2, index, "Bob");
    ASSERT_NE(teleportNode(index), nullptr);
    EXPECT_NE(teleportNode(index)->getChildByName("outcity_1_1.png"), nullptr) << "an unknown owner draws skin 1, level 1";
    // The tiles are emptied as the departure starts, not when its animation ends.
    for (int tile : {index, index - 1, index - 1202, index - 1201}) EXPECT_EQ(world()->cityTable[tile].cityType, 0);
    // The end at 3.75 s is frame 225: this stops at 216 and the next step at 234.
    runFor(3.6f);
    EXPECT_NE(teleportNode(index), nullptr);
    runFor(0.3f);
    EXPECT_EQ(teleportNode(index), nullptr);
    EXPECT_TRUE(scene()->clickedTiles.empty());
}

TEST_F(CityMoveRoadTest, TheOldAndTheNewPlaceOfOneMoveEndApart) {
    // The places are 6005 indices apart, five full rows of 1201, so their two-by-two footprints
    // share no tile.
    const int from = 723605, to = 729610;
    scene()->doTeleport(2, from, "Ann");
    scene()->doTeleport(1, to, "Ann");
    EXPECT_EQ(scene()->clickedTiles, (std::vector<uint32_t>{static_cast<uint32_t>(from), static_cast<uint32_t>(to)}));
    // Both animations began together. 3.9 s is past the departure's 3.75 s but before the
    // arrival's 4.5 s, so only the arrival's tile may remain; 0.7 s more makes 4.6 s and ends that
    // too.
    runFor(3.9f);
    EXPECT_EQ(teleportNode(from), nullptr);
    EXPECT_EQ(scene()->clickedTiles, std::vector<uint32_t>{static_cast<uint32_t>(to)}) << "the arrival still blocks its tile";
    runFor(0.7f);
    EXPECT_TRUE(scene()->clickedTiles.empty());
    EXPECT_EQ(world()->cityTable[from].cityType, 0);
    EXPECT_EQ(world()->cityTable[to].cityType, 1);
}

TEST_F(CityMoveRoadTest, ABookmarkReplyForAHeldKeyOverwritesItAndPosts) {
    // Point and kingdom together make the key, so the bookmark added below meets this entry and
    // must replace it, not sit beside it.
    const double key = HVRWorldController::getFavoriteKey(723605, 5);
    HVRFavoriteTile& held = world()->favoriteTable[key];
    held.name = "Old";
    held.type = 0;
    PostLog posts({notice::kWorldFavoAdd});
    scene()->addFavorite("Iron hills", 723605, 2);
    ASSERT_TRUE(pumpUntil([&] { return !posts.names.empty(); }));
    const std::vector<json> sent = framesOf("world.favo.add");
    ASSERT_EQ(sent.size(), 1u);
    // addFavorite is given no kingdom; the scene supplies the 5, which is also what makes the key
    // match the seeded one.
    EXPECT_EQ(sent[0]["params"]["server"], 5);
    ASSERT_EQ(world()->favoriteTable.count(key), 1u);
    const HVRFavoriteTile& now = world()->favoriteTable[key];
    EXPECT_EQ(now.name, "Iron hills");
    EXPECT_EQ(now.type, 2);
    EXPECT_TRUE(now.isNew);
    EXPECT_EQ(now.createTime, 1700000000);
    EXPECT_EQ(now.point, world()->getPointByIndex(723605));
}

// --- the go-to dialog ---

TEST_F(CityMoveRoadTest, TheGoToFieldsClampWhenReturned) {
    HVRMoveToDlg* dialog = HVRMoveToDlg::create();
    ASSERT_NE(dialog, nullptr);
    // This dialog is not handed to the dialog controller, so `keep` holds it for the length of the
    // test.
    HVRSafeObject<HVRMoveToDlg> keep(dialog);
    EXPECT_EQ(dialog->getKingdomBox()->getText(), "5") << "the first opening shows the viewed kingdom";
    struct Case {
        // Coordinates run from 0 to 1200, both ends included: 5000 comes down to 1200, -7 goes up
        // to 0, and 600 and 1200 stay as typed.
        const char* typed;
        const char* shown;
    } cases[] = {{"5000", "1200"}, {"-7", "0"}, {"600", "600"}, {"1200", "1200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        for (EditBox* box : {dialog->getXBox(), dialog->getYBox()}) {
            // Starting an edit empties the box. The clamp belongs to editBoxReturn, so the text
            // must be set before that call and read after it.
            dialog->editBoxEditingDidBegin(box);
            EXPECT_EQ(box->getText(), "");
            box->setText(c.typed);
            dialog->editBoxReturn(box);
            EXPECT_EQ(box->getText(), c.shown);
        }
    }
    dialog->getKingdomBox()->setText("-3");
    dialog->editBoxReturn(dialog->getKingdomBox());
    EXPECT_EQ(dialog->getKingdomBox()->getText(), "-3") << "the kingdom is not clamped";
}

TEST_F(CityMoveRoadTest, GoRefusesAnUnreturnedCoordinateAndAnUnlistedKingdom) {
    HVRMoveToDlg* dialog = HVRMoveToDlg::create();
    ASSERT_NE(dialog, nullptr);
    HVRDialogController::getInstance()->addDialog(dialog, false, true);
    ControlButton* go = dialog->getGotoButton();
    ASSERT_NE(go, nullptr);
    // Set without editBoxReturn, so the clamp has not run and 1300 reaches the button as it is. Go
    // must refuse it by itself, leaving gotoX at -1 and the button enabled for another try.
    dialog->getXBox()->setText("1300");
    dialog->getYBox()->setText("40");
    dialog->getKingdomBox()->setText("5");
    dialog->keyPressedBtnGoto(go, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(go->isEnabled());
    EXPECT_EQ(world()->gotoX, -1);

    // With no kingdoms listed, 77 is unknown. x is put right first, so the kingdom is the one
    // reason left to refuse.
    world()->serverList.clear();
    dialog->getXBox()->setText("30");
    dialog->getKingdomBox()->setText("77");
    dialog->keyPressedBtnGoto(go, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialog->getHintText()->getString(), "No such kingdom");
    EXPECT_TRUE(go->isEnabled());
    EXPECT_EQ(world()->gotoX, -1);

    // The kingdom list is still empty here: the viewed kingdom, 5, is accepted without being
    // listed.
    dialog->getKingdomBox()->setText("5");
    dialog->keyPressedBtnGoto(go, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(world()->gotoX, 30);
    EXPECT_EQ(world()->gotoY, 40);
    EXPECT_EQ(world()->gotoServer, 5);
    EXPECT_EQ(scene()->gotoPoint(), Vec2(30, 40));
    HVRMoveToDlg* next = HVRMoveToDlg::create();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getXBox()->getText(), "30") << "the next opening starts from the last point";
}

// --- the bookmark list ---

void bookmark(int point, int server, int64_t time, bool isNew, int type = 0) {
    // The subscript creates the entry or reuses the one under the same point and kingdom, so a
    // second call for that pair overwrites the first. The name is the point as text, which lets a
    // test tell rows apart.
    HVRFavoriteTile& tile = HVRWorldController::getInstance()->favoriteTable[HVRWorldController::getFavoriteKey(point, server)];
    tile.point = HVRWorldController::getInstance()->getPointByIndex(point);
    tile.name = std::to_string(point);
    tile.server = server;
    tile.createTime = time;
    tile.isNew = isNew;
    tile.type = type;
}

// Asks the list for its cells as a table view would, so the result follows the current filter and
// sort order and not the bookmark table.
std::vector<std::string> rowNames(HVRFavoriteList* list) {
    std::vector<std::string> names;
    const ssize_t rows = list->numberOfCellsInTableView(list->getTable());
    for (ssize_t n = 0; n < rows; ++n)
        if (auto* cell = dynamic_cast<HVRFavoriteListCell*>(list->tableCellAtIndex(list->getTable(), n)))
            names.push_back(cell->getTile().name);
    return names;
}

TEST_F(CityMoveRoadTest, BookmarksListNewFirstThenTheViewedKingdomThenOthersNewestFirst) {
    world()->favoriteTable.clear();
    bookmark(100, 5, 100, false);      // A
    bookmark(200, 7, 300, false, 2);   // B
    bookmark(300, 5, 200, true);       // C
    bookmark(400, 5, 400, false);      // D
    HVRFavoriteList* list = HVRFavoriteList::create();
    ASSERT_NE(list, nullptr);
    HVRDialogController::getInstance()->addDialogInView(list, true);
    // 300 leads because it is new, although its time of 200 is not the latest. 400 and 100 follow
    // from the viewed kingdom 5, the later time first. 200 comes last in spite of its time of 300,
    // being from kingdom 7.
    EXPECT_EQ(rowNames(list), (std::vector<std::string>{"300", "400", "100", "200"}));
    EXPECT_FALSE(list->getNoFavoriteText()->isVisible());
    // Only B was stored with type 2. The filter stays on for the rest of the test, and it is what
    // makes row 0 below B.
    list->setFilter(2);
    EXPECT_EQ(rowNames(list), (std::vector<std::string>{"200"}));

    // Deleting B on the server leaves the filtered list empty.
    auto* row = dynamic_cast<HVRFavoriteListCell*>(list->tableCellAtIndex(list->getTable(), 0));
    ASSERT_NE(row, nullptr);
    // Enters the deletion at the step after the player's confirmation, so no question dialog has
    // to be answered.
    row->deleteConfirmed();
    ASSERT_TRUE(pumpUntil(idle));
    const std::vector<json> sent = framesOf("world.favo.del");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["params"]["point"], 200);
    EXPECT_EQ(sent[0]["params"]["server"], 7);
    EXPECT_EQ(world()->favoriteTable.count(HVRWorldController::getFavoriteKey(200, 7)), 0u);
    // Three bookmarks are still in the table, so the empty text goes by the rows the filter lets
    // through and not by the table's size.
    EXPECT_TRUE(rowNames(list).empty());
    EXPECT_TRUE(list->getNoFavoriteText()->isVisible());
    EXPECT_EQ(list->getNoFavoriteText()->getString(), "No bookmarks");

    HVRDialogController::getInstance()->removeAllDialog();
    pumpFrames(2);
    // C was the one bookmark stored as new, so it is the entry that decides this loop.
    for (const auto& entry : world()->favoriteTable) EXPECT_FALSE(entry.second.isNew) << "closing clears the new marks";
}

// The list is never shown through the dialog controller here: the row count and the text must be
// right after create() alone.
TEST_F(CityMoveRoadTest, AnEmptyBookmarkTableShowsItsText) {
    world()->favoriteTable.clear();
    HVRFavoriteList* list = HVRFavoriteList::create();
    ASSERT_NE(list, nullptr);
    HVRSafeObject<HVRFavoriteList> keep(list);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 0);
    EXPECT_TRUE(list->getNoFavoriteText()->isVisible());
}

}  // namespace
