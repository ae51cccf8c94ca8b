/*
 * Puts building records into the player's data, enters a city scene and checks what entry makes of
 * them: the node at each position, the sprites placed in shared batches, the tiles and locks of
 * free positions, and what leaving takes away again. Records have to be in place before enterCity,
 * which adds the scene and waits until its buildings are ready. The cases about a scene left or
 * entered too early create it directly and pump a few frames instead, because readiness is what
 * must not come there.
 */
#include "cityscene/CitySceneFixture.h"

using namespace engine;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class CitySceneEntryTest : public CitySceneTest {};

TEST_F(CitySceneEntryTest, EveryPositionGetsOneNodeAndARecordBeyondTheCityIsNotDrawn) {
    putBuilding(400000, 0, 10, "main");
    putBuilding(412000, 17, 3, "farm");
    putBuilding(403000, 4, 1, "institute");
    // Position 42 lies outside the positions the scene draws, so of the four records put here
    // three count as scene buildings below.
    putBuilding(412000, 42, 1, "outside");
    HVRBuildingScene* city = enterCity();
    ASSERT_TRUE(city->isBuildingsReady());

    for (int position = 0; position < HVRBuildingScene::kPositions; ++position) {
        Node* holder = city->getPositionNode(position);
        ASSERT_NE(holder, nullptr) << position;
        size_t buildingNodes = 0;  // position 1 also holds the walls' node
        for (Node* child : holder->getChildren()) buildingNodes += dynamic_cast<HVRBuilding*>(child) != nullptr;
        ASSERT_EQ(buildingNodes, 1u) << position;
        HVRBuilding* node = city->getBuildingNodeAt(position);
        ASSERT_NE(node, nullptr) << position;
        // Touch priority falls as the z order rises: a holder at z order 30 gives its node
        // priority 970. The lower number wins a tap, so a building drawn in front is also the one
        // tapped.
        EXPECT_EQ(node->getTouchPriority(), 1000 - holder->getLocalZOrder()) << position;
        const bool built = position == 0 || position == 4 || position == 17;
        EXPECT_EQ(node->isFreePosition(), !built) << position;
        if (!built) {
            // A free position has no type, so its key is the bare position, 5 at position 5. A
            // built one has type times 1000 plus position: 412000 at position 17 gives 412000017.
            EXPECT_EQ(node->getBuildKey(), position);
        }
    }
    EXPECT_EQ(city->getBuildingNodeAt(17)->getBuildKey(), 412000017);
    EXPECT_EQ(city->getSceneBuildings().size(), 3u);
    EXPECT_EQ(city->getBuildingNode(412000042), nullptr);
    // Positions keep the layout's order of arrival: each a distinct z order.
    EXPECT_NE(city->getPositionNode(0)->getLocalZOrder(), city->getPositionNode(1)->getLocalZOrder());
}

TEST_F(CitySceneEntryTest, ABuildingsSpritesGoIntoItsPositionBatchAndComeOutOnDelete) {
    putBuilding(400000, 0, 10, "main");
    HVRBuildingScene* city = enterCity();
    HVRBuilding* main = city->getBuildingNode(HVRBuildingController::kMainBuildingKey);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getLayoutName(), "pic400000_1_1");
    EXPECT_EQ(main->getWidth(), 300);
    EXPECT_EQ(main->getHeight(), 200);
    SpriteBatchNode* batch = city->getPositionBatch(0);
    // The layout holds two sprites, body and roof; the touch area is a plain node and adds nothing
    // to the batch.
    ASSERT_EQ(batch->getChildrenCount(), 2u);
    Node* holder = city->getPositionNode(0);
    // The sprites hang in the batch and not under the holder, so their position has to include the
    // holder's as well as the layout's own offset, (10, 20) for the body.
    EXPECT_EQ(batch->getChildren()[0]->getPosition(), holder->getPosition() + Vec2(10, 20));
    // The factor 1000 leaves room for one building's sprites below those of the next holder: z
    // order 7 gives 7001 for the body, the first sprite.
    EXPECT_EQ(batch->getChildren()[0]->getLocalZOrder(), holder->getLocalZOrder() * 1000 + 1);

    // Level 10: the small digits 1 and 0, 16 apart and 8 lower, in the badge batch.
    ASSERT_EQ(main->getLevelDigits().size(), 2u);
    const Vec2 first = main->getLevelDigits()[0]->getPosition();
    const Vec2 second = main->getLevelDigits()[1]->getPosition();
    EXPECT_EQ(main->getLevelDigits()[0]->getDisplayName(), "lv_1_s.png");
    EXPECT_EQ(main->getLevelDigits()[1]->getDisplayName(), "lv_0_s.png");
    EXPECT_EQ(second - first, Vec2(16, -8));
    EXPECT_EQ(main->getLevelDigits()[0]->getParent(), city->getBadgeBatch());

    // The sprites and digits are children of the batches, so removing the node would not take them
    // along; the delete has to clear both batches itself.
    main->onBuildDelete();
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    EXPECT_EQ(city->getBadgeBatch()->getChildrenCount(), 0u);
}

TEST_F(CitySceneEntryTest, FreePositionsDrawTheirTilesAndLocks) {
    HVRBuildingScene* city = enterCity();
    struct Case {
        int position;
        const char* tile;
        float scale;
    };
    for (const Case& c : {Case{41, "missle_lock.png", 1.0f}, Case{20, "build_tile_1.png", 0.697f},
                          Case{33, "build_tile_3.png", 1.0f}, Case{12, "build_tile_1.png", 1.0f}}) {
        HVRBuilding* node = city->getBuildingNodeAt(c.position);
        ASSERT_NE(node, nullptr) << c.position;
        ASSERT_NE(node->getTileSprite(), nullptr) << c.position;
        EXPECT_EQ(node->getTileSprite()->getDisplayName(), c.tile) << c.position;
        EXPECT_FLOAT_EQ(node->getTileSprite()->getScale(), c.scale) << c.position;
        EXPECT_EQ(node->getTileSprite()->getParent(), city->getTileBatch()) << c.position;
        // The frames are 200 wide and the cast drops the fraction: scale 0.697 gives 139.4, so a
        // width of 139.
        EXPECT_EQ(node->getWidth(), static_cast<int>(c.scale * 200)) << c.position;
    }
    // Barracks ruins: a type whose conditions are met shows the repair mark, else the lock.
    HVRBuilding* open = city->getBuildingNodeAt(6);  // 423000, without conditions
    EXPECT_EQ(open->getLockSprite(), nullptr);
    ASSERT_NE(open->getRepairButton(), nullptr);
    EXPECT_TRUE(open->getRepairButton()->isVisible());
    HVRBuilding* locked = city->getBuildingNodeAt(8);  // 424000 needs a main building of level 30
    ASSERT_NE(locked->getLockSprite(), nullptr);
    EXPECT_FALSE(locked->getRepairButton()->isVisible());
    EXPECT_EQ(locked->getTileSprite()->getDisplayName(), "bingying3_lock.png");
}

TEST_F(CitySceneEntryTest, ALateOrEarlySheetLoadBuildsNothing) {
    putBuilding(400000, 0, 3, "main");
    // Left while the sheets still load.
    HVRBuildingScene* left = HVRBuildingScene::create(1);
    // Retained because removeFromParent gives up the parent's reference, and the scene is still
    // inspected afterwards; the release below balances it.
    left->retain();
    scene()->addChild(left);
    left->removeFromParent();
    pumpFrames(3);
    EXPECT_FALSE(left->isBuildingsReady());
    EXPECT_EQ(left->getPositionNode(0)->getChildrenCount(), 0u);
    // Calls the load's callback by hand, as a load ending after the scene was left would; position
    // 0 must stay empty although a main building is on record.
    left->buildingCallBack(nullptr);
    EXPECT_EQ(left->getPositionNode(0)->getChildrenCount(), 0u);
    left->release();

    // Before the login data set is applied.
    data()->initFinished = false;
    // Created directly, since enterCity would wait out its whole limit for a readiness that does
    // not come.
    HVRBuildingScene* early = HVRBuildingScene::create(1);
    scene()->addChild(early);
    pumpFrames(3);
    EXPECT_FALSE(early->isBuildingsReady());
    EXPECT_EQ(early->getSceneBuildings().size(), 0u);
}

TEST_F(CitySceneEntryTest, WithoutTheBuildingSheetTheCityStillOpens) {
    // With the search path cut down to the test folder, the scene's own layout has to be copied
    // there, or the missing sheet would not be the one thing tested.
    std::filesystem::copy_file(std::string(HVR_RESOURCES_DIR) + "/ccbi/buildingscene_3.ccbi",
                               writableDir + "ccbi/buildingscene_3.ccbi");
    FileUtils::getInstance()->setSearchPaths({writableDir});
    // Makes sure the sheet really is out of reach; otherwise the test would pass without showing
    // anything.
    ASSERT_FALSE(FileUtils::getInstance()->isFileExist(
        FileUtils::getInstance()->fullPathForFilename("Imperial/Imperial_10.plist")));
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    EXPECT_TRUE(city->isBuildingsReady());
    EXPECT_NE(city->getBuildingNode(400000000), nullptr);
    EXPECT_NE(city->getBuildingNodeAt(41), nullptr);
}

TEST_F(CitySceneEntryTest, AVisitedCityShowsItsOwnRecordsAndNeverRunsThePass) {
    putBuilding(400000, 0, 3, "main");
    HVRFunBuildInfo& due = putBuilding(412000, 18, 1, "farm");
    // An order whose time ran out 5 before now, in the player's own data. It has to keep its
    // state, which shows that a visit leaves the player's buildings alone.
    due.state = FUN_BUILD_CONSTRUCT_ORDERED;
    due.updateTime = kNow - 5;
    // The visited city's levels go in through city(), apart from the player's records in data().
    // Position 20 is built there and 18 is not, so the checks below tell the two sources apart.
    city()->setBuildingLevel(false, 400000000, 7);
    city()->setBuildingLevel(false, 412000020, 2);
    HVRBuildingScene* visit = enterCity(10);
    ASSERT_TRUE(visit->isBuildingsReady());
    EXPECT_NE(visit->getBuildingNode(412000020), nullptr);
    EXPECT_EQ(visit->getBuildingNode(412000018), nullptr);
    EXPECT_TRUE(visit->getBuildingNodeAt(18)->isFreePosition());
    pumpFrames(3);
    // Runs the frame handler directly too, so that a pass count of 0 does not merely mean that no
    // frame came round.
    visit->onEnterFrame(1);
    EXPECT_EQ(visit->getPassCount(), 0);
    EXPECT_EQ(data()->buildings.at(412000018).state, FUN_BUILD_CONSTRUCT_ORDERED);
}

TEST_F(CitySceneEntryTest, LeavingSavesTheCameraAndEmptiesThePositions) {
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    city->retain();
    city->getMapLayer()->setScale(0.5f);
    // Negative fractions show how the position is saved: cut towards zero, -120.7 becomes -120 and
    // not -121.
    city->getMapLayer()->setPosition(Vec2(-120.7f, -340.2f));
    city->removeFromParent();
    // The local variable city hides the fixture's method of that name, hence this->.
    EXPECT_FLOAT_EQ(this->city()->savedZoom, 0.5f);
    EXPECT_EQ(this->city()->savedX, -120);
    EXPECT_EQ(this->city()->savedY, -340);
    EXPECT_FALSE(city->isBuildingsReady());
    EXPECT_TRUE(city->getSceneBuildings().empty());
    for (int position = 0; position < HVRBuildingScene::kPositions; ++position)
        EXPECT_EQ(city->getPositionNode(position)->getChildrenCount(), 0u) << position;
    EXPECT_EQ(city->getTileBatch()->getChildrenCount(), 0u);
    city->release();
}

TEST_F(CitySceneEntryTest, LayoutNamesFromDatabaseTextAreLettersDigitsAndUnderscoresOnly) {
    for (const char* good : {"pic400000_1_1", "A_b_9"}) EXPECT_TRUE(HVRBuilding::isSafeLayoutName(good)) << good;
    // The empty name fails as well, and so does each name with a dot, a slash, a backslash or a
    // space.
    for (const char* bad : {"", "../pic_1_1", "/etc/passwd_1_1", "pic 1_1", "pic.ccbi_1_1", "pic\\x_1_1"})
        EXPECT_FALSE(HVRBuilding::isSafeLayoutName(bad)) << bad;
    // A database "pic" that climbs out of the layout folder gives a node without a layout.
    putBuilding(400000, 0, 3, "main");
    putBuilding(418000, 5, 1, "tower");
    HVRBuildingScene* city = enterCity();
    HVRBuilding* tower = city->getBuildingNode(418000005);
    ASSERT_NE(tower, nullptr);
    // The refused name costs the node its layout and not its existence: the record still has a
    // node under its key.
    EXPECT_EQ(tower->getLayoutName(), "");
    EXPECT_NE(city->getBuildingNode(400000000), nullptr) << "the other nodes stay";
}

}  // namespace

namespace {

TEST_F(CitySceneEntryTest, ABuildingAboveTheMainLevelShowsItsLockAndTheMainBuildingNever) {
    // The main building gets an opening level of 9, above its own level 3, which shows that the
    // comparison locking the institute is not applied to it.
    putBuilding(400000, 0, 3, "main").open = 9;
    putBuilding(403000, 4, 1, "institute");  // opens at main level 5
    HVRBuildingScene* city = enterCity();
    HVRBuilding* institute = city->getBuildingNode(403000004);
    ASSERT_NE(institute->getLockSprite(), nullptr);
    EXPECT_NE(institute->getLockSprite()->getParent(), nullptr) << "in the lock batch";
    EXPECT_EQ(city->getBuildingNode(400000000)->getLockSprite(), nullptr);
    // After entry the main building's level, 3, is found in the user defaults.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("FUN_BUILD_MAIN"), 3);
}

}  // namespace
