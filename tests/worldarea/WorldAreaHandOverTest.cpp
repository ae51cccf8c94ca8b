/*
 * Feeds area replies to the world scene and checks what happens once the main thread takes over a
 * finished parse: notices posted, the burst played, a march's panel opened, the guide sent to a
 * monster. A reply is parsed on a worker, and its effects show after settle(), so a test that
 * needs state in between calls callBackMapInfo itself and settles later. The last two tests leave
 * replies aside and check the siege notice and the taps on the main screen's world controls. Much
 * of the state sits in singletons and statics, which is why loops reset it for each case and
 * TearDown clears it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "Ext/HVRIniParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "view/HVRGameUI.h"
#include "view/world/HVRTroopInfoPanel.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "worldarea/WorldAreaFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// Counts the posts of one notice.
class HandOverNoticeCount : public Ref {
public:
    // Keeps the pointer and makes no copy of the text, so the name must outlive this object: the
    // destructor needs it again to unregister.
    explicit HandOverNoticeCount(const char* name) : m_name(name) {
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HandOverNoticeCount::heard, name);
    }
    // Unregisters before the object dies. The tests keep it on the stack, so a registration left
    // behind would point to a dead observer at the next post.
    ~HandOverNoticeCount() override { HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, m_name); }
    void heard(Ref*) { ++count; }
    int count = 0;

private:
    // Not owned; the tests pass constants from the notice namespace.
    const char* m_name;
};

class WorldAreaHandOverTest : public WorldAreaTest {
protected:
    // The flags are cleared before the base class runs, because its TearDown settles once more and
    // a chat still marked as showing would hold that hand-over too. They are static or belong to
    // singletons, so they would otherwise reach the next test.
    void TearDown() override {
        ChatServiceTarvel::isChatShowing = false;
        data()->nativeMailSwitch = 0;
        HVRGuideController::getInstance()->setSearchingMonster(false);
        HVRDialogController::getInstance()->removeAllDialog();
        WorldAreaTest::TearDown();
    }
    // A type 9 tile at full health (10 of 10) whose "rt" lies an hour after the fixed clock. The
    // id in "t1" is matched by an ItemSpec row of the guide test's table, which gives the
    // monster's level and power.
    static json monsterAt(int x, int y, const char* id) {
        return {{"i", indexOf(x, y)}, {"t", 9}, {"t1", id}, {"mchp", 10}, {"mmhp", 10}, {"rt", kNowSeconds + 3600}};
    }
};

TEST_F(WorldAreaHandOverTest, TheHostsChatScreenHoldsTheHandOver) {
    const uint32_t index = indexOf(605, 600);
    const json tiles = json::array({{{"i", index}, {"t", 3}}});
    struct Case {
        int chatMode;
        bool chatShowing, applied;
    };
    // Both conditions are needed to hold the hand-over: mode 1 and a chat that is showing. The
    // other two rows each take one of them away.
    const Case cases[] = {{1, true, false}, {1, false, true}, {0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chatMode) + (c.chatShowing ? " showing" : " hidden"));
        // The table outlives a case, so a tile stored by the case before would pass for one stored
        // now.
        world()->cityTable.erase(index);
        data()->nativeMailSwitch = c.chatMode;
        ChatServiceTarvel::isChatShowing = c.chatShowing;
        const int before = scene()->parsesApplied();
        reply(areaAt(tiles));
        // The counter runs on through the cases, hence the difference. The second row expects
        // exactly 1, so the reply held in the first row must not be applied on top of the new one.
        EXPECT_EQ(scene()->parsesApplied() - before, c.applied ? 1 : 0);
        EXPECT_EQ(tile(index) != nullptr, c.applied);
    }
}

TEST_F(WorldAreaHandOverTest, TheHandOverPlaysTheBurstAndPostsTheQueueRemoval) {
    HandOverNoticeCount removed(notice::kQueueRemove);
    const uint32_t burst = indexOf(601, 600);
    // The mark is set while the reply is on its way (the parse's start clears an older one).
    world()->queueRemoved = true;
    // Called without settle(), so that the marks below can be set after the parse has started and
    // before the main thread takes its result in step().
    scene()->callBackMapInfo(makeReply(areaAt(json::array())));
    EXPECT_FALSE(world()->queueRemoved);
    world()->queueRemoved = true;
    world()->freshResTile = static_cast<int>(burst);
    // Counted before the hand-over, since the burst is recognised by the one child it adds to the
    // object layer.
    const size_t layerChildren = scene()->getObjectLayer()->getChildrenCount();
    settle();
    EXPECT_EQ(removed.count, 1);
    EXPECT_FALSE(world()->queueRemoved);
    // -1 means no tile is waiting for a burst; the hand-over uses the mark up, so the next reply
    // plays none.
    EXPECT_EQ(world()->freshResTile, -1);
    EXPECT_EQ(scene()->getObjectLayer()->getChildrenCount(), layerChildren + 1);
    // Nothing set: nothing more.
    reply(areaAt(json::array()));
    EXPECT_EQ(removed.count, 1);
    // A march to follow that the table does not know is dropped.
    world()->marchToFollow = "nobody";
    reply(areaAt(json::array()));
    EXPECT_TRUE(world()->marchToFollow.empty());
    EXPECT_TRUE(scene()->getShownTroop().empty());
}

TEST_F(WorldAreaHandOverTest, TheMarchesOfAReplyPostOneQueueRemoval) {
    // Three marches that would each post when read alone must give one post when they arrive in
    // one reply: the hand-over holds the notice back while it reads them and posts once at the
    // end.
    HandOverNoticeCount removed(notice::kQueueRemove);
    json marches = json::array();
    for (const char* uuid : {"q-1", "q-2", "q-3"})
        marches.push_back({{"uuid", uuid}, {"oType", "0"}, {"o", "Tester"}, {"sp", "1"}, {"dp", "2"}, {"st", "1"},
                           {"et", "99999999999999"}, {"mType", "0"}, {"sType", "0"}, {"tType", "1"}});
    json params = areaAt(json::array());
    params["m"] = marches;
    reply(params);
    EXPECT_EQ(removed.count, 1);
    EXPECT_FALSE(world()->queueRemoved);
    // The hold has to be lifted again, or marches read later would change the queues without a
    // notice.
    EXPECT_FALSE(world()->holdQueueNotice);
    EXPECT_EQ(data()->marchQueues.size(), 3u);
    // Read outside a hand-over, each entry posts at once.
    readMarches(marches);
    // One post from the reply plus three from this call. The uuids are already in the queues, so
    // reading a known march again posts as well.
    EXPECT_EQ(removed.count, 4);
}

TEST_F(WorldAreaHandOverTest, AMarchAskedToFollowGoesWithTheRequestAndItsPanelOpensWithTheArea) {
    const json march = {{"uuid", "f-1"}, {"oType", "0"}, {"o", "Tester"}, {"sp", std::to_string(indexOf(600, 600))},
                        {"dp", std::to_string(indexOf(610, 600))}, {"st", std::to_string(kNowMs - 1000)},
                        {"et", std::to_string(kNowMs + 600000)}, {"mType", "0"}, {"sType", "0"}, {"tType", "1"}};
    // Walks the waiting commands and keeps the uuid of the last "world.get". The starting text
    // tells a missing request apart from a request that names no march, which gives an empty
    // string.
    auto lastAsked = [] {
        std::string asked = "(no request)";
        for (const auto& command : waiting())
            if (command->getCommand() == "world.get")
                asked = HVRDictReader::getString(command->getData(), "extendMarchUuid");
        return asked;
    };
    // Nothing to follow: the request names no march.
    ASSERT_TRUE(scene()->requestArea(Vec2(600, 600), 1));
    EXPECT_EQ(lastAsked(), "");
    world()->marchToFollow = "f-1";
    ASSERT_TRUE(scene()->requestArea(Vec2(601, 600), 1));
    EXPECT_EQ(lastAsked(), "f-1");
    // Built after the request, because areaAt stamps the reply with the scene's last request time
    // and an older stamp would be dropped.
    json params = areaAt(json::array(), 601, 600);
    params["m"] = json::array({march});
    reply(params);
    EXPECT_EQ(scene()->getShownTroop(), "f-1");
    EXPECT_TRUE(world()->marchToFollow.empty());
    auto* panel = dynamic_cast<HVRTroopInfoPanel*>(scene()->getTroopInfoPanel());
    ASSERT_NE(panel, nullptr);
    panel->closeThis();
    EXPECT_TRUE(scene()->getShownTroop().empty());

    // Asked for and opened at once (a march row's tap), then closed before the area came: the
    // area opens nothing.
    world()->marchToFollow = "f-1";
    scene()->showTroopInfo("f-1");
    panel = dynamic_cast<HVRTroopInfoPanel*>(scene()->getTroopInfoPanel());
    ASSERT_NE(panel, nullptr);
    panel->closeThis();
    // The wish to follow must be gone by now: the reply below carries "f-1" again and would reopen
    // the panel the player has just closed.
    EXPECT_TRUE(world()->marchToFollow.empty());
    step();
    reply(params);
    EXPECT_TRUE(scene()->getShownTroop().empty());
}

TEST_F(WorldAreaHandOverTest, TheGuideFindsTheLowestMonsterAndTheViewGoesToIt) {
    // Monsters of stage 2 against the strongest march (power 1000), "m9" of stage 6.
    std::string xml = "<tables><Group id=\"monster\">";
    // Each item closes the id attribute and opens the level one, so "m5" becomes id="m5" level="5"
    // once the outer quotes are added.
    for (const char* item : {"m5\" level=\"5", "m3\" level=\"3", "m4\" level=\"4", "m1\" level=\"1"})
        xml += std::string("<ItemSpec id=\"") + item + "\" total_power=\"1000\"/>";
    xml += "<ItemSpec id=\"m9\" level=\"1\" total_power=\"9000\"/>";
    // The rows get the ids 999001 to 999006. Against a march of power 1000, a monster of 1000 has
    // the ratio 1, the second rate, hence stage 2; m9 with 9000 has the ratio 9, above the last
    // rate of 5, hence stage 6.
    const char* rates[] = {"0.5", "1", "1.5", "2", "3", "5"};
    for (int i = 0; i < 6; ++i)
        xml += "<ItemSpec id=\"99900" + std::to_string(i + 1) + "\" difficulty_rate=\"" + rates[i] + "\"/>";
    ASSERT_TRUE(HVRLocalController::shared()->DBXMLManager()->initWithText(xml + "</Group></tables>"));
    HVRBuildingController::getInstance()->buildingBase[4] = 1000;
    HVRArmyInfo& soldier = data()->soldiers["107001"];
    // 100 free soldiers of power 10 make the march power of 1000 that the monsters are measured
    // against.
    soldier.free = 100;
    soldier.power = 10;
    HVRGuideController* guide = HVRGuideController::getInstance();
    struct Case {
        const char* name;
        std::vector<json> tiles;
        int found;       ///< x of the monster found, -1 none
    };
    // In the first row level 5 gives way to level 3, and level 4 does not replace it, so x is 606.
    // In the third, m9 has the lower level 1 but is too strong, so the level 5 monster at 604
    // stays.
    const Case cases[] = {
        {"the first then a lower one", {monsterAt(604, 600, "m5"), monsterAt(606, 600, "m3"), monsterAt(608, 600, "m4")}, 606},
        {"below 2 stops the search", {monsterAt(604, 600, "m5"), monsterAt(606, 600, "m1"), monsterAt(608, 600, "m1")}, 606},
        {"a stronger one is passed over", {monsterAt(604, 600, "m5"), monsterAt(606, 600, "m9")}, 604},
        {"no monster", {{{"i", indexOf(604, 600)}, {"t", 3}}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A hit switches the search off and leaves its tile behind, so each case puts the whole
        // search state back. The level of 10 lies above those of the monsters used here.
        scene()->guideMonsterTile = -1;
        world()->openTileOnEnter = -1;
        guide->getMonsterTargets()->removeAllObjects();
        guide->setGuideMonsterLevel(10);
        guide->setSearchingMonster(true);
        reply(areaAt(json(c.tiles)));
        if (c.found < 0) {
            // Without a hit the search stays on, so a later area can still end it.
            EXPECT_EQ(scene()->guideMonsterTile, -1);
            EXPECT_TRUE(guide->isSearchingMonster());
            continue;
        }
        EXPECT_EQ(scene()->guideMonsterTile, static_cast<int>(indexOf(c.found, 600)));
        EXPECT_FALSE(guide->isSearchingMonster());
        EXPECT_EQ(guide->getMonsterTargets()->count(), 0u);
        // After 1.5 s the found tile becomes the one whose pop-up the next area opens.
        step(0.1f, 16);
        // Sixteen steps of 0.1 s make 1.6 s, just past the delay. Waiting it out here also keeps
        // this case's timer from firing in the next one.
        EXPECT_EQ(world()->openTileOnEnter, static_cast<int>(indexOf(c.found, 600)));
    }
}

TEST_F(WorldAreaHandOverTest, AnOwnSiegeMarchOnItsWayGivesANoticeInsteadOfTheRing) {
    HVRLocalController::shared()->TextINIManager()->parseText("108668=A siege is under way\n");
    data()->teamExploreSwitch = true;
    const uint32_t index = indexOf(700, 700);
    HVRWorldCityInfo& ruin = world()->cityTable[index];
    ruin.setInfo(index);
    ruin.cityType = WORLD_CITY_MONSTER_CAMP;
    // The march's "dp" is the ruin's own index; that ties the siege under way to the tile tapped
    // below.
    readMarches(json::array({{{"uuid", "siege-1"}, {"sp", "1"}, {"dp", std::to_string(index)}, {"st", "1"},
                              {"et", "99999999999999"}, {"mType", "4"}, {"oType", "0"}, {"sType", "0"}, {"tType", "6"}}}));
    scene()->clickedTiles.clear();
    PostLog posts({notice::kGuideIndexChange});
    // Entering the world may already have reported screens, so the test compares with this count
    // and expects one more.
    const size_t screens = HVRGATrackingController::changedScreens().size();
    scene()->openTilePanel(index);
    EXPECT_EQ(scene()->lastPopupChosen(), "HVRYesNoDlg");
    // The ruin's guide post and report follow the notice as they follow its pop-ups.
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"WL_relic"});
    ASSERT_EQ(HVRGATrackingController::changedScreens().size(), screens + 1);
    EXPECT_EQ(HVRGATrackingController::changedScreens().back(), "Ruin");
    EXPECT_TRUE(scene()->clickedTiles.empty()) << "no pop-up on its way";
    // Gives a ring 0.8 s to appear, so that its absence means more than that it had not opened
    // yet.
    step(0.1f, 8);
    EXPECT_EQ(scene()->openRing(), nullptr);
    auto* notice = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->getMessageLabel(), nullptr);
    EXPECT_EQ(notice->getMessageLabel()->getString(), "A siege is under way");
}

TEST_F(WorldAreaHandOverTest, TheMainScreensWorldControlsTakeTheirTaps) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    struct Case {
        const char* name;
        Node* control;
        bool otherKingdom;
        bool claimed;
        const char* acted;
    };
    const Case cases[] = {
        {"coordinate box", ui->getCoordinateBox(), false, true, "coordinates"},
        {"bookmarks", ui->getFavoriteButton(), false, true, "bookmarks"},
        {"home at home", ui->getHomeKingdomButton(), false, false, ""},
        {"home from another kingdom", ui->getHomeKingdomButton(), true, true, "home"},
        {"minimap", ui->getMiniMapButton(), false, true, "minimap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records the failure and moves on, so one control missing from the layout does not hide
        // the results of the others.
        if (!c.control || !c.control->getParent()) {
            ADD_FAILURE() << "the main screen has no such control";
            continue;
        }
        // What an earlier tap opened must not decide this case; an open minimap, for one, makes
        // the scene refuse the touch.
        HVRDialogController::getInstance()->removeAllDialog();
        scene()->setMiniMapModel(false);
        // Server 7 differs from the player's server 1, which counts as being away. The home button
        // takes a tap only then.
        data()->playerInfo.viewServerId = c.otherKingdom ? 7 : data()->playerInfo.serverId;
        // Only the control of the case shows.
        for (Node* other : {ui->getCoordinateBox(), ui->getFavoriteButton(), ui->getHomeKingdomButton(), ui->getMiniMapButton()})
            if (other) other->setVisible(false);
        c.control->setVisible(true);
        // A visible control under a hidden parent is still not on screen, so the whole chain up to
        // the root is shown.
        for (Node* up = c.control->getParent(); up; up = up->getParent()) up->setVisible(true);
        // The controls of the layout as placed on a phone screen.
        if (c.control->getContentSize().width < 1) c.control->setContentSize(Size(80, 40));
        const Size size = c.control->getContentSize();
        Touch touch;
        // The touch lands in the middle of the control, at (40, 20) for the substitute size,
        // converted from the control's own space to the world space touches use.
        touch.setTouchInfo(0, c.control->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)), true);
        EXPECT_EQ(scene()->onTouchBegan(&touch, nullptr), c.claimed);
        scene()->onTouchEnded(&touch, nullptr);
        // For the unclaimed home button this must be empty although the case before ended with
        // "bookmarks", so the name of an earlier tap may not linger.
        EXPECT_EQ(scene()->lastControlTapped(), c.acted);
    }
    // While the minimap is open nothing is taken.
    scene()->setMiniMapModel(true);
    Touch anywhere;
    anywhere.setTouchInfo(0, Vec2(1, 1), true);
    EXPECT_FALSE(scene()->onTouchBegan(&anywhere, nullptr));
    data()->playerInfo.viewServerId = data()->playerInfo.serverId;
}

}  // namespace
