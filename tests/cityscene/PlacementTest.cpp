/*
 * Checks where the city places a building and how its nodes, batches, wall and tile glow follow
 * the records. A test usually fills the tables and building records, enters the city, changes a
 * record or posts a notice, and then compares the look-up by key with the look-up by position.
 * Keys are type * 1000 + position, so key % 1000 gives the position back. Records and nodes are
 * separate: changing a record does not redraw the city until the scene is told.
 */
#include "cityscene/CitySceneFixture.h"
#include "support/QuestFill.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRTaskController.h"
#include "scene/building/HVRWall.h"
#include "support/HintCards.h"
#include "support/ParticleFiles.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

// Fields 17-26 open and 27-36 closed; the areas 9995, 9994 and 9993 closed unless opened, 9995
// unlocked by the main building's level given.
class PlacementTest : public CitySceneTest {
protected:
    // unlock: "0" closed, "1" opened, for 9995, 9994 and 9993 in this order.
    void loadAreas(int level9995, const char* unlock = "000", bool hide18 = false) {
        // Builds the table text piece by piece, because the hide flag of field 18 and the three
        // area rows depend on the arguments. The unlock string is read at indexes 0, 1 and 2 and
        // so needs three characters.
        std::string database = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"position\">\n"
    "    <ItemSpec id=\"f17\" position=\"17\" building=\"412000\" unlock=\"1\"/>\n"
    ;
        database += std::string("    <ItemSpec id=\"f18\" position=\"18\" building=\"412000\" unlock=\"1\" hide=\"") +
                    (hide18 ? "1" : "0") + "\"/>\n";
        database +=
    "    <ItemSpec id=\"f19\" position=\"19\" building=\"412000\" unlock=\"1\"/>\n"
    "    <ItemSpec id=\"f20\" position=\"20\" building=\"412000\" unlock=\"1\"/>\n"
    "    <ItemSpec id=\"f21\" position=\"21\" building=\"412000\" unlock=\"1\"/>\n"
    "    <ItemSpec id=\"f22\" position=\"22\" building=\"412000\" unlock=\"1\"/>\n"
    "    <ItemSpec id=\"f23\" position=\"23\" building=\"412000\" unlock=\"1\"/>\n"
    "    <ItemSpec id=\"f24\" position=\"24\" building=\"412000\" unlock=\"1\"/>\n"
    "    <ItemSpec id=\"f25\" position=\"25\" building=\"412000\" unlock=\"1\"/>\n"
    "    <ItemSpec id=\"f26\" position=\"26\" building=\"412000\" unlock=\"1\"/>\n"
    "    <ItemSpec id=\"f27\" position=\"27\" building=\"412000\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"f28\" position=\"28\" building=\"412000\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"f29\" position=\"29\" building=\"412000\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"f30\" position=\"30\" building=\"412000\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"f31\" position=\"31\" building=\"412000\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"f32\" position=\"32\" building=\"412000\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"f33\" position=\"33\" building=\"412000\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"f34\" position=\"34\" building=\"412000\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"f35\" position=\"35\" building=\"412000\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"f36\" position=\"36\" building=\"412000\" unlock=\"0\"/>\n"
            "  </Group>\n  <Group id=\"position_unlock\">\n";
        // The level given applies to 9995 alone. The other two areas ask for level 1, so with the
        // main building at 5 they are not refused for their level.
        database += "    <ItemSpec id=\"9995\" unlock=\"" + std::string(1, unlock[0]) + "\" lv=\"" +
                    std::to_string(level9995) + "\"/>\n";
        database += "    <ItemSpec id=\"9994\" unlock=\"" + std::string(1, unlock[1]) + "\" lv=\"1\"/>\n";
        database += "    <ItemSpec id=\"9993\" unlock=\"" + std::string(1, unlock[2]) + "\" lv=\"1\"/>\n";
        database += "  </Group>\n</tables>\n";
        loadLocalTables(nullptr, database.c_str());
        // Comes after the load, so that positions kept from an earlier table do not answer for the
        // new one. One test calls this once per case in a loop.
        HVRBuildingController::purgeData();
    }
    void takeOpenFields() {
        // Builds on all ten fields that the table marks open, which leaves the closed ones from 27
        // on.
        for (int position = 17; position <= 26; ++position) putBuilding(412000, position, 1, "field");
    }
};

TEST_F(PlacementTest, AFieldGoesToTheFirstOpenFieldThenToTheFirstUnlockableArea) {
    loadAreas(3);
    putBuilding(400000, 0, 5, "main");
    putBuilding(412000, 17, 1, "field");
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(city->findCanBuildTile(18, 0), 18) << "a free position answers itself";
    // Position 17 is built on, so the search moves to the next open field without a building.
    EXPECT_EQ(city->findCanBuildTile(17, 0), 18) << "the first open free field";
    // The answer for no place is -1. Zero could not serve, as it is the main building's own
    // position.
    EXPECT_EQ(city->findCanBuildTile(42, 0), -1);
    EXPECT_EQ(city->findCanBuildTile(-1, 0), -1);
}

TEST_F(PlacementTest, WithEveryOpenFieldTakenTheAreaDecides) {
    loadAreas(3);
    putBuilding(400000, 0, 5, "main");
    takeOpenFields();
    HVRBuildingScene* city = enterCity();
    // No open field is left, so the first area still closed answers with its first field. 9995
    // asks for level 3 and the main building is at 5.
    EXPECT_EQ(city->findCanBuildTile(17, 0), 27);
}

TEST_F(PlacementTest, AnAreaAboveTheMainLevelRefusesWithoutTryingTheNext) {
    // The texts and the database are loaded by separate calls, each passing null for the other
    // part. The hint expected below shows that the second load keeps the texts of the first.
    loadLocalTables("4100012=Upgrade the main building to open this area\n", nullptr);
    loadAreas(9);
    putBuilding(400000, 0, 5, "main");
    takeOpenFields();
    HVRBuildingScene* city = enterCity();
    // Old hint cards are taken away, so the text read afterwards comes from this search.
    removeHintCards();
    // Area 9995 asks for level 9 and the main building has 5. The search stops there with a hint
    // and does not go on to 9994, although that one asks for level 1.
    EXPECT_EQ(city->findCanBuildTile(17, 0), -1) << "9994 would give 29";
    EXPECT_EQ(shownHintText(), "Upgrade the main building to open this area");
}

TEST_F(PlacementTest, AFieldSkipsClosedAndHiddenTilesAndTakesTheFirstAreaStillClosed) {
    struct Case {
        const char* name;
        const char* unlock;  // 9995, 9994, 9993
        int level9995;
        bool hide18;
        int takenUpTo;  // fields 17 to this one are built
        int expected;
    };
    // Position 17 is taken in each case, so the search has to run. Building up to 17 leaves 18 as
    // the next field, which is hidden, so 19 answers. Building up to 26 leaves no open field, and
    // the first area whose flag is 0 decides: 27 for 9995, 29 for 9994 and 35 for 9993. With "111"
    // no area is left and the answer is -1.
    const Case cases[] = {
        {"a hidden open field is passed over", "000", 3, true, 17, 19},
        {"9995 closed, its level reached", "000", 3, false, 26, 27},
        {"9995 opened: its closed fields are passed over, 9994 next", "100", 3, false, 26, 29},
        {"9995 and 9994 opened", "110", 3, false, 26, 35},
        {"every area opened", "111", 3, false, 26, -1},
        {"9995 opened, so its level does not matter", "100", 9, false, 26, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadAreas(c.level9995, c.unlock, c.hide18);
        // Fields built in the previous case would count as taken in this one, so the records start
        // empty.
        data()->buildings.clear();
        putBuilding(400000, 0, 5, "main");
        for (int position = 17; position <= c.takenUpTo; ++position) putBuilding(412000, position, 1, "field");
        HVRBuildingScene* city = enterCity();
        EXPECT_EQ(city->findCanBuildTile(17, 0), c.expected);
        // The city of this case leaves the scene before the next one is entered.
        city->removeFromParent();
    }
}

TEST_F(PlacementTest, InnerBuildingsSkipTheBarracksRuinsAndGoOnAt37) {
    putBuilding(400000, 0, 5, "main");
    // Fills positions 1 to 5 and 10 to 16. Positions 6 to 9 stay empty, yet the search must pass
    // over them and answer 37.
    for (int position = 1; position <= 16; ++position)
        if (position < 6 || position > 9) putBuilding(403000, position, 1, "inner");
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(city->findCanBuildTile(0, 0), 37);
    // A construction of the type under way answers its key.
    data()->buildings.at(403000003).state = FUN_BUILD_CONSTRUCTING;
    // The second argument is a building type, and 0 asks for none. With a type given, a
    // construction of it under way wins over a free place, and the answer is then a key, 403000 *
    // 1000 + 3, and not a position.
    EXPECT_EQ(city->findCanBuildTile(0, 403000), 403000003);
}

TEST_F(PlacementTest, AMoveSwapsABuildingWithAFreePosition) {
    // The effect files are written before initParticle runs, so that the four effects of a
    // finished move can be played.
    particlefiles::writeEffects(writableDir, {"yidong_3", "yidong_4", "yidong_5", "yidong_6"});
    HVRParticleController::initParticle();
    putBuilding(400000, 0, 5, "main");
    putBuilding(412000, 18, 2, "field");
    HVRBuildingScene* city = enterCity();
    // The controller moved the record; the notice names the keys before and after.
    HVRFunBuildInfo moved = data()->buildings.at(412000018);
    // The record was copied out first, so it survives the erase. Key and position must change
    // together: 412000 * 1000 + 20 = 412000020.
    data()->buildings.erase(412000018);
    moved.key = 412000020;
    moved.pos = 20;
    data()->buildings[moved.key] = moved;
    // A key of 0 stands for the free position on the other side of the swap, both before and after
    // the move.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
        notice::kFinishMoveBuild,
        cityDict({{"oldBuild1", "412000018"}, {"oldBuild2", "0"}, {"newBuild1", "412000020"}, {"newBuild2", "0"},
                  {"pos1", "18"}, {"pos2", "20"}}));
    EXPECT_TRUE(city->getBuildingNodeAt(18)->isFreePosition());
    EXPECT_EQ(city->getBuildingNodeAt(20)->getBuildKey(), 412000020);
    EXPECT_EQ(city->getBuildingNode(412000018), nullptr);
    // One child on each position shows that the swap neither left the old node behind nor added
    // the new one twice.
    EXPECT_EQ(city->getPositionNode(18)->getChildrenCount(), 1u);
    EXPECT_EQ(city->getPositionNode(20)->getChildrenCount(), 1u);
    // The moved building plays its end of the move; the free position has nothing to play.
    Node* particles = city->getBuildingNodeAt(20)->getParticleNode();
    ASSERT_NE(particles, nullptr);
    std::vector<std::string> played;
    for (Node* particle : particles->getChildren()) played.push_back(particle->getName());
    EXPECT_EQ(played, (std::vector<std::string>{"yidong_3", "yidong_4", "yidong_5", "yidong_6"}));
    // The free position may have no particle node at all. If it has one, it must be empty.
    if (Node* free = city->getBuildingNodeAt(18)->getParticleNode()) {
        EXPECT_EQ(free->getChildrenCount(), 0u);
    }
    // A move naming a position the city lacks, or one position twice, changes nothing.
    city->onFinishMoveBuild(cityDict({{"pos1", "20"}, {"pos2", "99"}, {"newBuild1", "0"}, {"newBuild2", "0"}}));
    EXPECT_EQ(city->getBuildingNodeAt(20)->getBuildKey(), 412000020);
    // Both ends of this move are position 20. Treated as a swap, it could take the node away or
    // add it twice, so the child count and both look-ups are checked.
    city->onFinishMoveBuild(cityDict({{"oldBuild1", "412000020"}, {"oldBuild2", "0"}, {"newBuild1", "412000020"},
                                      {"newBuild2", "412000020"}, {"pos1", "20"}, {"pos2", "20"}}));
    EXPECT_EQ(city->getPositionNode(20)->getChildrenCount(), 1u);
    EXPECT_EQ(city->getBuildingNode(412000020), city->getBuildingNodeAt(20));
    // An object of another type must be ignored. Nothing is compared afterwards: the test passes
    // if the call returns.
    city->onFinishMoveBuild(String::create("not a dictionary"));
}

TEST_F(PlacementTest, LookUpsByTypeAndByPosition) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(412000, 18, 2, "field");
    HVRBuildingScene* city = enterCity();
    // With true the first argument is a building type, with false it is a position. The look-up by
    // type also leaves the camera locked.
    EXPECT_EQ(city->getBuildById(412000, true), city->getBuildingNode(412000018));
    EXPECT_TRUE(city->isCameraLocked());
    // A free position answers with its tile sprite. One with a building on it, or one the city
    // does not have, answers null.
    EXPECT_EQ(city->getBuildById(19, false), city->getBuildingNodeAt(19)->getTileSprite());
    EXPECT_EQ(city->getBuildById(18, false), nullptr) << "a building stands there";
    EXPECT_EQ(city->getBuildById(50, false), nullptr);
}

TEST_F(PlacementTest, APreviewJoinsTheBatchesAndLeavesThem) {
    putBuilding(400000, 0, 5, "main");
    HVRBuildingScene* city = enterCity();
    SpriteBatchNode* fields = city->getPositionBatch(19);
    const size_t before = fields->getChildrenCount();
    city->showTmpBuild(19, 412000);
    // The preview adds two sprites to the batch of its position. The batch may already hold
    // others, so the count is compared with the one taken before.
    EXPECT_EQ(fields->getChildrenCount(), before + 2);
    ASSERT_NE(city->getBuildingNodeAt(19)->getChildByTag(HVRBuilding::kTmpBuildTag), nullptr);
    // The notice carries no object. It must clear both parts of the preview: the sprites in the
    // batch and the tagged child of the building node.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneRemoveTmpBuild, nullptr);
    EXPECT_EQ(fields->getChildrenCount(), before);
    EXPECT_EQ(city->getBuildingNodeAt(19)->getChildByTag(HVRBuilding::kTmpBuildTag), nullptr);
}

TEST_F(PlacementTest, TheEndOfAConstructionTakesTheSiteAway) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(412000, 18, 1, "field").state = FUN_BUILD_CONSTRUCTING;
    HVRBuildingScene* city = enterCity();
    // Puts the first site into its building state, so that the end of the construction has
    // something to clear.
    city->getBuildingNode(412000018)->showUping(false);
    ASSERT_TRUE(city->getBuildingNode(412000018)->isUping());
    // A construction the city has not drawn yet gets its node first.
    putBuilding(412000, 19, 1, "late").state = FUN_BUILD_CONSTRUCTING;
    // The record was added after the city was entered, so no node exists for it yet.
    ASSERT_EQ(city->getBuildingNode(412000019), nullptr);
    for (const int key : {412000018, 412000019}) {
        SCOPED_TRACE(key);
        city->onOpenBuildEnd(key);
        HVRBuilding* node = city->getBuildingNode(key);
        ASSERT_NE(node, nullptr);
        // The key gives the position, 412000019 % 1000 = 19. The look-ups by key and by position
        // must return the same node.
        EXPECT_EQ(city->getBuildingNodeAt(key % 1000), node);
        EXPECT_FALSE(node->isUping());
        EXPECT_EQ(node->getSite(), nullptr);
    }
}

TEST_F(PlacementTest, ANodeTakenOffItsPositionLeavesTheSceneTable) {
    // Two records on one position (bad server data): the one drawn later takes the position.
    putBuilding(400000, 0, 5, "main");
    putBuilding(412000, 18, 1, "field");
    HVRFunBuildInfo& second = putBuilding(413000, 18, 1, "other");
    second.state = FUN_BUILD_CONSTRUCT_ORDERED;
    second.updateTime = kNow + 100;
    HVRBuildingScene* city = enterCity();
    // The keys differ, so the data keeps both records, but a position holds one node. The node
    // that lost its place must also be gone from the look-up by key.
    EXPECT_EQ(city->getBuildingNodeAt(18)->getBuildKey(), 413000018);
    EXPECT_EQ(city->getBuildingNode(412000018), nullptr);
    // Further passes and moves never reach the node taken away.
    city->onEnterFrame(1);
    // Both new keys are 0, so after this move positions 18 and 19 are free and the node of
    // 413000018 is gone as well.
    city->onFinishMoveBuild(cityDict({{"oldBuild1", "0"}, {"oldBuild2", "0"}, {"newBuild1", "0"}, {"newBuild2", "0"},
                                      {"pos1", "18"}, {"pos2", "19"}}));
    EXPECT_EQ(city->getBuildingNode(413000018), nullptr);
    // The rule under test: each node in the scene's table is the one standing on the position its
    // key names.
    for (const auto& [key, node] : city->getSceneBuildings()) EXPECT_EQ(city->getBuildingNodeAt(key % 1000), node);
    city->onEnterFrame(1);
}

TEST_F(PlacementTest, TheTileGlowFollowsTheRecommendedQuest) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(403000, 4, 2, "research");
    HVRBuildingScene* city = enterCity();
    Node* glow = city->getGlowNode();
    ASSERT_NE(glow, nullptr);
    // The glow sits at a fixed offset of 145 and 85 from the position node.
    auto glowAt = [city](int position) { return city->getPositionNode(position)->getPosition() + Vec2(145, 85); };
    auto recommend = [](const char* id, const char* go) {
        fillRecommendedQuest(id ? cityDict({{"id", id}, {"go", go}}) : nullptr);
    };
    struct Case {
        const char* name;
        const char* quest;  // null: no recommended quest
        const char* go;
        int position;  // where the glow goes; -1: it stays and is emptied
    };
    // The research quest ignores its target 11 and goes to the research building at 4. The
    // barracks quest takes 11 because it is free. With target 0, where the main building stands,
    // it takes 1, the next free inner place.
    const Case cases[] = {
        {"research: the highest research building", "2400101", "11", 4},
        {"barracks without one: a free place near the quest's target", "2200101", "11", 11},
        {"barracks whose target is taken: the next free inner place", "2200101", "0", 1},
        {"another quest", "2100101", "11", -1},
        {"no quest", nullptr, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glow->setPosition(Vec2(-1, -1));
        glow->addChild(Node::create());
        recommend(c.quest, c.go);
        const int hides = city->particleHides();
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kQuestStateUpdate);
        EXPECT_EQ(city->particleHides(), hides + 1);
        EXPECT_EQ(glow->getChildrenCount(), 0u);
        EXPECT_EQ(glow->getPosition(), c.position < 0 ? Vec2(-1, -1) : glowAt(c.position));
    }
    // A target the city lacks marks nothing and keeps what the glow shows.
    glow->addChild(Node::create());
    recommend("2200101", "99");
    // Position 99 does not exist in the city. The check must give up before it empties the glow,
    // so the child added above stays.
    city->checkTileGlow(nullptr);
    EXPECT_EQ(glow->getChildrenCount(), 1u);
    // Clears the recommended quest, so that it does not carry over into a later test.
    recommend(nullptr, "");
}

TEST_F(PlacementTest, TheOwnCityMarksTheQuestsTileAsSoonAsItsBuildingsStand) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(403000, 4, 2, "research");
    // The quest is set before the city is created, so the check made when the buildings are ready
    // already finds it. No quest notice is posted in this test.
    fillRecommendedQuest(cityDict({{"id", "2400101"}, {"go", "11"}}));
    HVRBuildingScene* city = HVRBuildingScene::create(1);
    ASSERT_NE(city, nullptr);
    Node* symbol = city->getLayoutMember("m_questSymbol");
    ASSERT_NE(symbol, nullptr);
    // Added before the city joins the scene, this child shows that the first check also empties
    // the quest symbol.
    symbol->addChild(Node::create());
    scene()->addChild(city);
    pumpUntil([city] { return city->isBuildingsReady(); }, 10);
    EXPECT_EQ(city->getGlowNode()->getPosition(), city->getPositionNode(4)->getPosition() + Vec2(145, 85));
    EXPECT_EQ(symbol->getChildrenCount(), 0u);
    // Exactly one hide means that the check ran once while the city was being set up.
    EXPECT_EQ(city->particleHides(), 1);
    fillRecommendedQuest(nullptr);
}

TEST_F(PlacementTest, AVisitedCityShowsNoTileGlow) {
    putBuilding(400000, 0, 5, "main");
    // The argument makes this a visited city. The quest and the research target are the same as
    // for the own city, yet the check must leave the glow's child alone and hide no particles.
    HVRBuildingScene* city = enterCity(10);
    city->getGlowNode()->addChild(Node::create());
    fillRecommendedQuest(cityDict({{"id", "2400101"}, {"go", "11"}}));
    city->checkTileGlow(nullptr);
    EXPECT_EQ(city->getGlowNode()->getChildrenCount(), 1u);
    EXPECT_EQ(city->particleHides(), 0);
    fillRecommendedQuest(nullptr);
}

TEST_F(PlacementTest, TheWallsUpgradeRebuildsTheWallNodeAndOtherKeysLeaveIt) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(419000, 1, 3, "walls");
    HVRBuildingScene* city = enterCity();
    // Entering the city may not have made the wall node yet, so it is made here when missing.
    if (!city->getWallNode()) city->remakeWallNode();
    // Holding the old wall keeps it alive after the rebuild. Its parent can then be read, and the
    // new node cannot reuse its address, which would upset the comparison of the two pointers.
    HVRSafeObject<HVRWall> first = city->getWallNode();
    ASSERT_TRUE(first);
    Node* anchor = city->getPositionNode(1);
    EXPECT_EQ(first->getParent(), anchor);

    // The record's level is raised first, since the upgrade call receives only the key.
    data()->buildings.at(HVRWall::kWallKey).level = 4;
    city->onUpgradeNewBuild(HVRWall::kWallKey);
    HVRWall* second = city->getWallNode();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    EXPECT_EQ(first->getParent(), nullptr) << "the old wall node leaves its anchor";
    EXPECT_EQ(second->getParent(), anchor);
    EXPECT_EQ(anchor->getChildByTag(HVRBuildingScene::kWallTag), second);
    EXPECT_EQ(city->getBuildingNodeAt(1)->getBuildKey(), HVRWall::kWallKey);

    // Another key of position 1, or of another position, keeps the wall node.
    for (const int type : {403000, 412000}) {
        SCOPED_TRACE(type);
        // Key 403000001 shares position 1 with the wall, and 412000018 stands elsewhere. In both
        // cases the building node at the position changes to the new key while the wall node stays
        // the same object.
        const int position = type == 403000 ? 1 : 18;
        putBuilding(type, position, 1, "other");
        city->onUpgradeNewBuild(type * 1000 + position);
        EXPECT_EQ(city->getBuildingNodeAt(position)->getBuildKey(), type * 1000 + position);
        EXPECT_EQ(city->getWallNode(), second);
        EXPECT_EQ(anchor->getChildByTag(HVRBuildingScene::kWallTag), second);
    }
}

TEST_F(PlacementTest, TheMainBuildingReachingLevelTwoChecksTheTutorialButtons) {
    putBuilding(400000, 0, 1, "main");
    putBuilding(403000, 4, 2, "research");
    HVRBuildingScene* city = enterCity();
    const int before = HVRGameUI::getInstance()->guideUIChecks();
    struct Case {
        int key;
        int level;
        int checks;
    };
    // The cases build on each other: the main building goes from 1 to 2, which asks for one check,
    // and then to 3, which asks for none. Another building at level 2 asks for none either, so
    // both the key and the level count.
    for (const Case c : {Case{400000000, 2, 1}, Case{400000000, 3, 0}, Case{403000004, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.key) + " at level " + std::to_string(c.level));
        // The game UI is shared and its counter keeps running, so each case measures the
        // difference from its own start.
        const int start = HVRGameUI::getInstance()->guideUIChecks();
        data()->buildings.at(c.key).level = c.level;
        city->onUpgradeNewBuild(c.key);
        EXPECT_EQ(HVRGameUI::getInstance()->guideUIChecks() - start, c.checks);
        EXPECT_EQ(city->getBuildingNodeAt(c.key % 1000)->getBuildKey(), c.key);
    }
    // Over the whole test the counter rises by one, which also rules out a check made between the
    // cases.
    EXPECT_EQ(HVRGameUI::getInstance()->guideUIChecks(), before + 1);
}

}  // namespace
