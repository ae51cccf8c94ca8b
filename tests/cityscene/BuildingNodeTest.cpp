/*
 * Drives city building nodes through creation, placement, tinting, hiding, showing and deletion,
 * then checks what they leave in the layers and batches they draw into. A node is created from a
 * key, added to a stage and then handed its batches. Because its sprites live in those shared
 * batches rather than under the node, the tests inspect batch children, positions and z-orders as
 * well as the node's getters. The fixture writes small layouts and a table before each test. City
 * mode, the tutorial flag, the controllers and the log sink are shared beyond a single node, so
 * the order in which a test sets them and builds its nodes matters.
 */
#include <functional>

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRCloneController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRPrisonController.h"

using namespace engine;

namespace {

// Building nodes on a stage of their own: the layers and batches the city scene hands a node, on
// the running scene, and layouts with a colour part, an effect sprite, an arrow and a badge
// background.
class BuildingNodeTest : public CitySceneTest {
protected:
    // The base set-up runs first because the scene, the player data and the writable directory
    // used below belong to the base fixture. The tables and layout files must be in place before a
    // test creates a node, since creation reads them.
    void SetUp() override {
        CitySceneTest::SetUp();
        loadLocalTables(nullptr, kNodeDatabase);
        // Type 415000 has a table row below but no layout in this list, which the missing-layout
        // test relies on. Adding its layout here would make that test fail.
        for (const char* layout : {"pic400000_1_1", "pic403000_1_1", "pic413000_1_1", "pic419000_1_1",
                                   "pic460000_1_1", "pic461000_1_1", "pic462000_1_1"})
            writeFullLayout(layout);
        m_stage = Node::create();
        scene()->addChild(m_stage);
        names = addLayer();
        particles = addLayer();
        top = addLayer();
        badge = addBatch();
        lock = addBatch();
        position = addBatch();
        tile = addBatch();
        effect = addBatch();
        anchor = Node::create();
        // The level badge is expected exactly at this point, and two-digit levels are offset from
        // it, so moving the anchor means changing the positions in the badge test.
        anchor->setPosition(Vec2(60, 30));
        m_stage->addChild(anchor);
        // Building colour 3 differs from the colour 5 that the tint test applies by hand, so a
        // part that kept its old colour can be told from one that was recoloured.
        data()->playerInfo.buildingColor = 3;
        HVRBuilding::setCityMode(1);
    }
    void TearDown() override {
        // The sink may hold a lambda that refers to a vector local to the test body, and that
        // vector is gone by the time this runs. Clearing the sink first keeps anything logged
        // during the rest of the teardown from writing to it.
        setLogSink(nullptr);
        // City mode is static and outlives the nodes. The controller test leaves it at 10, so it
        // is put back to 1, the player's own city, for whatever runs next.
        HVRBuilding::setCityMode(1);
        CitySceneTest::TearDown();
    }

    // A building layout: the sprite layer (picture, colour part, effect sprite), the touch area,
    // the arrow and the badge background, and the timelines the node runs.
    void writeFullLayout(const std::string& name) const {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and is complete before a node loads it. Opening it truncates an earlier file
        // of the same name. The member names must match those the node binds, and the 300 by 200
        // touch area supplies the width used in later expectations.
        std::ofstream(writableDir + "ccbi/" + name + ".ccbi") << R"({"root": {"class": "Node", "children": [
            {"class": "Node", "children": [
                {"class": "Sprite", "member": "m_spr", "properties": {"frame": "body.png", "position": [10, 20]}},
                {"class": "Sprite", "member": "m_sprColor1", "properties": {"frame": "roof.png", "position": [30, 40]}},
                {"class": "Sprite", "member": "m_spEffect1", "properties": {"frame": "roof.png", "position": [5, 5]}}]},
            {"class": "Node", "member": "m_touchNode", "properties": {"size": [300, 200]}},
            {"class": "Sprite", "member": "m_arrSpr", "properties": {"frame": "roof.png", "position": [150, 180]}},
            {"class": "Sprite", "member": "m_lvBG", "properties": {"frame": "roof.png"}}]},
            "timelines": [{"name": "Default Timeline", "duration": 0.1}, {"name": "animation", "duration": 0.1}]})";
    }

    // The layer is returned as a raw pointer and stays alive because the stage holds it as a
    // child. Taking it off the stage without retaining it would leave the fixture's field
    // dangling.
    Layer* addLayer() {
        Layer* layer = Layer::create();
        m_stage->addChild(layer);
        return layer;
    }
    SpriteBatchNode* addBatch() {
        SpriteBatchNode* batch = SpriteBatchNode::create(kTexture);
        m_stage->addChild(batch);
        return batch;
    }

    // The node of a building key, placed at (100, 50) with order index 3.
    HVRBuilding* place(int key) {
        // A key is the type times 1000 plus the position: type 460000 at position 5 gives
        // 460000005. Creation gets just the name layer and the badge batch; the remaining targets
        // arrive with setNamePos, which is when the building's sprites enter the position batch. A
        // test therefore has to put the building's data in place before calling this.
        HVRBuilding* node = HVRBuilding::create(key, names, badge);
        m_stage->addChild(node);
        node->setNamePos(100, 50, anchor, particles, top, lock, position, tile, 3, nullptr, effect);
        return node;
    }
    // The node of a free position, placed at (200, 80) with order index 4.
    HVRBuilding* placeFree(int at) {
        // The bare position serves as the key here, with no type in front. Such a node is given
        // the position and tile batches but no top layer, so function nodes have nowhere to go on
        // it.
        HVRBuilding* node = HVRBuilding::create(at, names, badge);
        m_stage->addChild(node);
        node->setTileBatch(200, 80, position, tile, 4);
        return node;
    }

    // These are not owned here. The stage's children keep them alive, and SetUp fills them again
    // for each test.
    Layer *names = nullptr, *particles = nullptr, *top = nullptr;
    SpriteBatchNode *badge = nullptr, *lock = nullptr, *position = nullptr, *tile = nullptr, *effect = nullptr;
    Node* anchor = nullptr;

    // Rows for the types whose nodes these tests build from this table. Type 499000 must stay out
    // of it, because the unknown-type test depends on the lookup failing.
    static constexpr const char* kNodeDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"413000\" name=\"n413000\" pic=\"pic413000\" time=\"100\" num=\"5\"/>\n"
        "    <ItemSpec id=\"415000\" name=\"n415000\" pic=\"pic415000\" time=\"100\" num=\"5\"/>\n"
        "    <ItemSpec id=\"419000\" name=\"n419000\" pic=\"pic419000\" time=\"100\" num=\"1\"/>\n"
        "    <ItemSpec id=\"460000\" name=\"n460000\" pic=\"pic460000\" time=\"100\" num=\"1\"/>\n"
        "    <ItemSpec id=\"461000\" name=\"n461000\" pic=\"pic461000\" time=\"100\" num=\"1\"/>\n"
        "    <ItemSpec id=\"462000\" name=\"n462000\" pic=\"pic462000\" time=\"100\" num=\"1\"/>\n"
        "  </Group>\n"
        "</tables>\n";

private:
    Node* m_stage = nullptr;
};

// The exact tint setGray puts on a picture and on a free tile. Colour parts do not take it; they
// switch to the blink colour instead.
const Color3B kGrey(166, 166, 166);

TEST_F(BuildingNodeTest, TintsReachThePictureAndColourPartsInTheirBatch) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(460000, 5, 1, "shop");
    HVRBuilding* node = place(460000005);
    Sprite* picture = node->getMainSprite();
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(node->getColorParts().size(), 1u);
    Sprite* part = node->getColorParts()[0].get();
    EXPECT_EQ(picture->getParent(), position);
    EXPECT_EQ(part->getParent(), position);
    const Color3B colour = city()->getBuildColor(true);
    const Color3B blink = city()->getBuildBlinkColor(true);
    // If the two colours were equal, the grey and white rows below could not show that a part had
    // changed, so the test stops here.
    ASSERT_NE(colour, blink);
    EXPECT_EQ(part->getColor(), colour) << "made in the building colour";

    // In order: each tint starts from the one before.
    struct Case {
        const char* tint;
        std::function<void()> apply;
        Color3B picture, part;
    };
    // Grey is applied twice on purpose of order: the second time it follows colour 5, which shows
    // that the blink colour replaces a colour set by hand. White returns a part to the building
    // colour, not to plain white, and setColor leaves the picture's tint alone.
    const Case cases[] = {
        {"grey", [node] { node->setGray(); }, kGrey, blink},
        {"white", [node] { node->setWhite(); }, Color3B::WHITE, colour},
        {"colour 5", [node] { node->setColor(5); }, Color3B::WHITE, HVRCommonUtils::getBuildColor(5, 1)},
        {"grey again", [node] { node->setGray(); }, kGrey, blink},
    };
    for (const Case& c : cases) {
        c.apply();
        EXPECT_EQ(picture->getColor(), c.picture) << c.tint;
        EXPECT_EQ(part->getColor(), c.part) << c.tint;
        EXPECT_EQ(picture->getParent(), position) << c.tint << ": the tint leaves the sprite in its batch";
    }

    // A preview starts white, its colour parts in the building colour.
    HVRBuilding* preview = HVRBuilding::createTmpBuild(460000, 100, 50, position, tile, 3, nullptr);
    ASSERT_EQ(preview->getColorParts().size(), 1u);
    EXPECT_EQ(preview->getColorParts()[0]->getColor(), colour);
    EXPECT_EQ(preview->getMainSprite()->getColor(), Color3B::WHITE);
    // The preview drew into the same position batch as the node above, so it is deleted to take
    // its sprites out again.
    preview->onBuildDelete();

    // A free position tints its tile.
    HVRBuilding* free = placeFree(12);
    free->setGray();
    EXPECT_EQ(free->getTileSprite()->getColor(), kGrey);
    free->setWhite();
    EXPECT_EQ(free->getTileSprite()->getColor(), Color3B::WHITE);
}

TEST_F(BuildingNodeTest, EffectSpritesGoFirstAndTheLayoutsSpritesFollowInZOrder) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(460000, 5, 1, "shop");
    struct Case {
        int key;
        Vec2 pictureAt;    // the picture's place in its batch
        Vec2 positionBatchAt;
    };
    // The food shop moves its position batch to the building; the main building moves its sprites.
    for (const Case& c : {Case{400000000, Vec2(110, 70), Vec2::ZERO}, Case{460000005, Vec2(10, 20), Vec2(100, 50)}}) {
        // The food shop moves the whole batch, so the batch is put back to the origin before each
        // case. Otherwise an offset from an earlier placement would be mistaken for this one's.
        position->setPosition(Vec2::ZERO);
        HVRBuilding* node = place(c.key);
        ASSERT_EQ(effect->getChildrenCount(), 1u) << c.key;
        Node* glow = effect->getChildren()[0];
        // The layout puts the effect sprite at (5, 5) and the node stands at (100, 50), which
        // gives (105, 55) for both buildings.
        EXPECT_EQ(glow->getPosition(), Vec2(105, 55)) << c.key << ": effect sprites always move";
        EXPECT_EQ(glow->getLocalZOrder(), 3001) << c.key;
        EXPECT_EQ(node->getMainSprite()->getParent(), position) << c.key;
        // The layout places the picture at (10, 20). For the main building the node's (100, 50) is
        // added to the sprite, giving (110, 70). For the food shop the sprite keeps (10, 20) and
        // the batch carries the (100, 50), so both end up at the same spot on the stage. Adding
        // the offset in both places would shift the shop twice.
        EXPECT_EQ(node->getMainSprite()->getPosition(), c.pictureAt) << c.key;
        // With order index 3 the z-orders start from 3000 and count up: effect 3001, picture 3002,
        // colour part 3003. The layout lists the effect sprite last, so its first number comes
        // from effects being handled before the rest and not from the layout's order.
        EXPECT_EQ(node->getMainSprite()->getLocalZOrder(), 3002) << c.key;
        EXPECT_EQ(node->getColorParts()[0]->getLocalZOrder(), 3003) << c.key;
        EXPECT_EQ(position->getPosition(), c.positionBatchAt) << c.key;
        node->onBuildDelete();
        EXPECT_EQ(effect->getChildrenCount(), 0u) << c.key;
        EXPECT_EQ(position->getChildrenCount(), 0u) << c.key;
    }
}

TEST_F(BuildingNodeTest, OnlyTheWallsNodeTellsTheWallOfItsTint) {
    posts.observe(notice::kWallSetGray);
    posts.observe(notice::kWallSetWhite);
    putBuilding(400000, 0, 5, "main");
    putBuilding(419000, 1, 3, "walls");
    putBuilding(460000, 5, 1, "shop");
    struct Case {
        int key;
        int posts;
    };
    for (const Case& c : {Case{419000001, 1}, Case{460000005, 0}, Case{400000000, 0}}) {
        HVRBuilding* node = place(c.key);
        // The observer's counts keep growing through the loop, so each case measures the
        // difference from its own starting count. Comparing totals would charge the wall's notices
        // to the buildings after it.
        const int grey = posts.count(notice::kWallSetGray), white = posts.count(notice::kWallSetWhite);
        node->setGray();
        EXPECT_EQ(posts.count(notice::kWallSetGray) - grey, c.posts) << c.key;
        node->setWhite();
        EXPECT_EQ(posts.count(notice::kWallSetWhite) - white, c.posts) << c.key;
    }
}

TEST_F(BuildingNodeTest, HidingTheNodeHidesWhatItDrewElsewhereAndShowingBringsItBack) {
    putBuilding(400000, 0, 3, "main");
    // Level 10 is chosen so that the badge has two digits, and a main building of level 3 keeps
    // the institute locked. One node thus covers the lock, both digits and the tile frame.
    putBuilding(403000, 4, 10, "institute");  // opens at main level 5: locked
    HVRBuilding* node = place(403000004);
    ASSERT_NE(node->getLockSprite(), nullptr);
    ASSERT_EQ(node->getLevelDigits().size(), 2u);
    ASSERT_FALSE(node->getBatchedSprites().empty());
    Sprite* frame = node->getBatchedSprites()[0].get();  // the tile frame comes first
    EXPECT_EQ(frame->getDisplayName(), "Tile_frame.png");

    node->hideSelf();
    EXPECT_FALSE(node->isVisible());
    EXPECT_FALSE(node->getHolder()->isVisible());
    EXPECT_FALSE(node->getTouchNode()->isVisible());
    // Touch node, badge background, frame and arrow are checked for opacity as well as, or instead
    // of, visibility. Hiding changes both kinds of state, so showing has to restore both.
    EXPECT_EQ(node->getTouchNode()->getOpacity(), 0);
    EXPECT_FALSE(node->getMainSprite()->isVisible());
    EXPECT_FALSE(node->getLevelBackground()->isVisible());
    EXPECT_EQ(node->getLevelBackground()->getOpacity(), 0);
    for (const auto& digit : node->getLevelDigits()) EXPECT_FALSE(digit->isVisible());
    EXPECT_EQ(frame->getOpacity(), 0);
    EXPECT_FALSE(node->getUpperNode()->isVisible());
    EXPECT_EQ(node->getArrowSprite()->getOpacity(), 0);
    EXPECT_FALSE(node->getLockSprite()->isVisible());

    node->showSelf();
    EXPECT_TRUE(node->isVisible());
    EXPECT_TRUE(node->getHolder()->isVisible());
    EXPECT_EQ(node->getTouchNode()->getOpacity(), 255);
    EXPECT_TRUE(node->getMainSprite()->isVisible());
    EXPECT_EQ(node->getLevelBackground()->getOpacity(), 255);
    for (const auto& digit : node->getLevelDigits()) EXPECT_TRUE(digit->isVisible());
    EXPECT_FALSE(frame->isVisible()) << "the frame waits for move mode";
    // The frame's opacity is restored although it stays invisible. If it remained at 0, turning it
    // visible for move mode would still show nothing.
    EXPECT_EQ(frame->getOpacity(), 255);
    EXPECT_TRUE(node->getUpperNode()->isVisible());
    EXPECT_TRUE(node->getLockSprite()->isVisible());

    // The digits can be switched separately while the node itself stays shown.
    node->setLvNumVisible(false);
    for (const auto& digit : node->getLevelDigits()) EXPECT_FALSE(digit->isVisible());
    node->setLvNumVisible(true);
    for (const auto& digit : node->getLevelDigits()) EXPECT_TRUE(digit->isVisible());

    // Barracks ruins: a locked one comes back with its lock only, an open one with its repair mark.
    HVRBuilding* locked = placeFree(8);  // 424000 needs a main building of level 30
    HVRBuilding* open = placeFree(6);
    for (HVRBuilding* ruin : {locked, open}) {
        ruin->hideSelf();
        // Hiding removes the repair mark from both ruins. Showing must then decide again from the
        // lock state, because bringing back everything would put a repair mark on the locked one.
        EXPECT_FALSE(ruin->getRepairButton()->isVisible());
        ruin->showSelf();
    }
    EXPECT_TRUE(locked->getLockSprite()->isVisible());
    EXPECT_FALSE(locked->getRepairButton()->isVisible());
    EXPECT_TRUE(open->getRepairButton()->isVisible());
}

TEST_F(BuildingNodeTest, AHiddenPictureComesBackOpaqueWithItsDefaultTimeline) {
    putBuilding(400000, 0, 5, "main");
    HVRBuilding* node = place(400000000);
    // The loops below pass without checking anything on an empty list, so the list must be known
    // to hold sprites first.
    ASSERT_FALSE(node->getBatchedSprites().empty());
    // Outside the tutorial a main building already starts on its default timeline. Switching to
    // another one first makes the final check prove that showPic restarts the default.
    node->getAnimationManager()->runAnimationsForSequenceNamed("animation");
    node->hidePic();
    for (const auto& sprite : node->getBatchedSprites()) EXPECT_EQ(sprite->getOpacity(), 0) << sprite->getDisplayName();
    for (const auto& digit : node->getLevelDigits()) EXPECT_EQ(digit->getOpacity(), 0);
    node->showPic();
    for (const auto& sprite : node->getBatchedSprites()) EXPECT_EQ(sprite->getOpacity(), 255) << sprite->getDisplayName();
    for (const auto& digit : node->getLevelDigits()) EXPECT_EQ(digit->getOpacity(), 255);
    EXPECT_EQ(node->getAnimationManager()->getRunningSequenceName(), "Default Timeline");
}

TEST_F(BuildingNodeTest, AFreeTileHidesOnlyDuringTheTutorialAndShowsWithTheRightMark) {
    putBuilding(400000, 0, 5, "main");
    struct Case {
        bool tutorial;
        bool hidden;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        HVRGuideController::getInstance()->setFirstStepPending(c.tutorial);
        // Confirms that the pending first step really drives needGuide, the condition the expected
        // hiding depends on.
        ASSERT_EQ(HVRGuideController::getInstance()->needGuide(), c.tutorial);
        HVRBuilding* ruin = placeFree(8);
        ruin->hideTileWithoutBuild(0);
        EXPECT_EQ(ruin->getTileSprite()->isVisible(), !c.hidden) << c.tutorial;
        EXPECT_EQ(ruin->getLockSprite()->isVisible(), !c.hidden) << c.tutorial;
        EXPECT_FALSE(ruin->getRepairButton()->isVisible()) << c.tutorial;
    }
    // Position 6's tile record is locked: its tile hides at creation, in the tutorial with its mark.
    for (bool tutorial : {false, true}) {
        // The flag has to be set before the node is made, because for position 6 the hiding
        // happens during creation. The tile is hidden either way; the tutorial additionally hides
        // the repair mark.
        HVRGuideController::getInstance()->setFirstStepPending(tutorial);
        HVRBuilding* ruin = placeFree(6);
        EXPECT_FALSE(ruin->getTileSprite()->isVisible()) << tutorial;
        EXPECT_EQ(ruin->getRepairButton()->isVisible(), !tutorial) << tutorial;
    }
    // The loop above ended with the tutorial pending, so the hide call below takes effect. With
    // the tutorial off, position 8 would never be hidden and the show call would prove nothing for
    // it.
    HVRBuilding* locked = placeFree(8);
    HVRBuilding* open = placeFree(6);
    for (HVRBuilding* ruin : {locked, open}) {
        ruin->hideTileWithoutBuild(0);
        ruin->showTileWithoutBuild();
        EXPECT_TRUE(ruin->getTileSprite()->isVisible());
    }
    EXPECT_TRUE(locked->getLockSprite()->isVisible());
    EXPECT_FALSE(locked->getRepairButton()->isVisible());
    EXPECT_TRUE(open->getRepairButton()->isVisible());
}

TEST_F(BuildingNodeTest, AFunctionNodeStandsAboveThePlacedBuildingOnTheTopLayer) {
    putBuilding(400000, 0, 5, "main");
    // Created but never given its layers, so it has no top layer to attach to. The function node
    // must be left without a parent, and deleting a building in this state must work too.
    HVRBuilding* unplaced = HVRBuilding::create(400000000, names, badge);
    Node* early = Node::create();
    unplaced->addFunBuildNode(early);
    EXPECT_EQ(early->getParent(), nullptr) << "nothing before the building is placed";
    unplaced->onBuildDelete();

    HVRBuilding* node = place(400000000);
    Node* timer = Node::create();
    node->addFunBuildNode(timer);
    EXPECT_EQ(timer->getParent(), top);
    // The function node is centred on the touch area: x is 100 plus half of the width 300, so 250,
    // while y stays at the building's 50. Its z-order is the plain order index 3, not the 3000
    // range used for batched sprites.
    EXPECT_EQ(timer->getPosition(), Vec2(100 + 300 / 2, 50));
    EXPECT_EQ(timer->getLocalZOrder(), 3);
    // Passing null must be accepted without a crash; there is nothing further to check.
    node->addFunBuildNode(nullptr);

    Node* onTile = Node::create();
    placeFree(12)->addFunBuildNode(onTile);
    EXPECT_EQ(onTile->getParent(), nullptr) << "a free position has no top layer";
}

TEST_F(BuildingNodeTest, TimedProductionBuildingsJoinTheirControllersOnlyInTheOwnCity) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(460000, 5, 1, "shop");
    putBuilding(461000, 11, 1, "prison");
    putBuilding(462000, 12, 1, "clone");
    // Reads the controllers anew on each call, in the order food shop, prison, clone. The list of
    // own nodes must keep that order for the comparison to hold.
    auto held = [] {
        return std::vector<Node*>{HVRFoodShopController::getInstance()->getFoodShopBuild(),
                                  HVRPrisonController::getInstance()->getPrisonShopBuild(),
                                  HVRCloneController::getInstance()->getCloneBuild()};
    };
    const std::vector<Node*> own = {place(460000005), place(461000011), place(462000012)};
    EXPECT_EQ(held(), own);
    // A deleted node lets go; its rebuilt node is held again.
    static_cast<HVRBuilding*>(own[0])->onBuildDelete();
    EXPECT_EQ(held()[0], nullptr);
    EXPECT_EQ(held()[1], own[1]) << "the others stay";
    Node* rebuilt = place(460000005);
    // The controller must hold the new node and not a pointer to the deleted one. This also leaves
    // all three controllers holding a node before the city changes, so the nulls at the end show a
    // real release.
    EXPECT_EQ(held()[0], rebuilt);

    // Another player's city: the controllers let go, and its colour parts take that owner's colour.
    city()->parseVisitInfo(cityDict({{"building", nlohmann::json::array({
                                                      {{"itemId", "460000"}, {"pos", "5"}, {"level", "1"}},
                                                      {{"itemId", "461000"}, {"pos", "11"}, {"level", "1"}},
                                                      {{"itemId", "462000"}, {"pos", "12"}, {"level", "1"}},
                                                  })}}));
    ASSERT_NE(city()->getBuildColor(false), city()->getBuildColor(true));
    // The visited city's data and its different owner colour are in place before the mode changes,
    // so the nodes made below find their buildings there.
    HVRBuilding::setCityMode(10);
    for (int key : {460000005, 461000011, 462000012}) {
        HVRBuilding* visited = place(key);
        // An empty node would also leave the controllers at null. Requiring real nodes rules that
        // out as the reason for the final result.
        ASSERT_FALSE(visited->isEmptyNode()) << key;
        ASSERT_EQ(visited->getColorParts().size(), 1u);
        EXPECT_EQ(visited->getColorParts()[0]->getColor(), city()->getBuildColor(false)) << key;
    }
    EXPECT_EQ(held(), std::vector<Node*>(3, nullptr));
}

// Levels below 1 are shown as 1, and a single digit sits on the anchor. From 10 on, the level
// splits into tens and units with the small frames: 23 gives 2 and 3, placed 8 left and 4 up, and
// 8 right and 4 down, from (60, 30). The added frames share one rectangle because the test
// compares frame names, not pixels.
TEST_F(BuildingNodeTest, TheLevelBadgeShowsOneDigitUpToNineAndTwoSmallOnesFromTen) {
    for (const char* frame : {"lv_9.png", "lv_2_s.png", "lv_3_s.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 20, 20)), frame);
    struct Case {
        int level;
        std::vector<std::string> digits;
        std::vector<Vec2> at;
    };
    const Case cases[] = {
        {-2, {"lv_1.png"}, {Vec2(60, 30)}},
        {0, {"lv_1.png"}, {Vec2(60, 30)}},
        {9, {"lv_9.png"}, {Vec2(60, 30)}},
        {10, {"lv_1_s.png", "lv_0_s.png"}, {Vec2(52, 34), Vec2(68, 26)}},
        {23, {"lv_2_s.png", "lv_3_s.png"}, {Vec2(52, 34), Vec2(68, 26)}},
    };
    for (const Case& c : cases) {
        putBuilding(400000, 0, c.level, "main");
        HVRBuilding* node = place(400000000);
        ASSERT_EQ(node->getLevelDigits().size(), c.digits.size()) << c.level;
        for (size_t i = 0; i < c.digits.size(); ++i) {
            EXPECT_EQ(node->getLevelDigits()[i]->getDisplayName(), c.digits[i]) << c.level;
            EXPECT_EQ(node->getLevelDigits()[i]->getPosition(), c.at[i]) << c.level;
            EXPECT_EQ(node->getLevelDigits()[i]->getParent(), badge) << c.level;
        }
        EXPECT_EQ(node->getLevelBackground()->getPosition(), Vec2(60, 30)) << c.level;
        // The next case reuses key 400000000 with another level, so the old node and its digits go
        // first.
        node->onBuildDelete();
    }
}

TEST_F(BuildingNodeTest, TheTimelineAtCreationFollowsTheTypeAndTheTutorial) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(413000, 20, 1, "oil");
    struct Case {
        int key;
        bool tutorial;
        const char* running;
    };
    // An empty name means that no timeline is running. The tutorial holds back the main building's
    // default timeline but has no effect on type 413000, which runs its own animation in both
    // cases.
    for (const Case& c : {Case{400000000, false, "Default Timeline"}, Case{400000000, true, ""},
                          Case{413000020, false, "animation"}, Case{413000020, true, "animation"}}) {
        HVRGuideController::getInstance()->setFirstStepPending(c.tutorial);
        HVRBuilding* node = place(c.key);
        EXPECT_EQ(node->getAnimationManager()->getRunningSequenceName(), c.running) << c.key << " " << c.tutorial;
    }
}

TEST_F(BuildingNodeTest, AnUnknownTypeGivesAnEmptyNodeAndAMissingLayoutANodeWithoutItsPicture) {
    std::vector<std::string> lines;
    setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    putBuilding(400000, 0, 5, "main");
    putBuilding(499000, 12, 3, "unknown");
    putBuilding(415000, 21, 3, "no layout");
    // Counts the captured lines that contain the text. The total covers every node made so far,
    // which is how a repeated message would be noticed.
    auto seen = [&lines](const std::string& text) {
        int n = 0;
        for (const std::string& line : lines) n += line.find(text) != std::string::npos;
        return n;
    };
    // Made twice: logged once.
    for (int made = 0; made < 2; ++made) {
        HVRBuilding* node = place(499000012);
        EXPECT_TRUE(node->isEmptyNode());
        EXPECT_EQ(node->getLayoutName(), "");
        EXPECT_TRUE(node->getLevelDigits().empty());
        EXPECT_EQ(node->getNamePlate(), nullptr);
        EXPECT_TRUE(node->getBatchedSprites().empty());
        node->setGray();
        node->hideSelf();
        node->showSelf();
        // An empty node has no parts, yet each of these calls must still be harmless. The child
        // counts after the loop confirm that none of them put anything into the shared layers or
        // batches.
        node->addFunBuildNode(Node::create());
        node->onBuildDelete();
    }
    EXPECT_EQ(seen("unknown building type 499000"), 1);
    EXPECT_EQ(position->getChildrenCount(), 0u);
    EXPECT_EQ(badge->getChildrenCount(), 0u);
    EXPECT_EQ(tile->getChildrenCount(), 0u);
    EXPECT_EQ(names->getChildrenCount(), 0u);
    EXPECT_EQ(top->getChildrenCount(), 0u);

    // A missing layout leaves the building's own sprites out; the node still stands and is placed.
    for (int made = 0; made < 2; ++made) {
        HVRBuilding* node = place(415000021);
        EXPECT_FALSE(node->isEmptyNode());
        EXPECT_EQ(node->getLayoutName(), "");
        EXPECT_EQ(node->getMainSprite(), nullptr);
        // Unlike the empty node above, this one goes through placement: its upper node joins the
        // particle layer even though it has no picture.
        EXPECT_EQ(node->getUpperNode()->getParent(), particles);
        node->setGray();
        node->onBuildDelete();
    }
    EXPECT_EQ(seen("layout missing: pic415000_1_1"), 1);
    EXPECT_EQ(position->getChildrenCount(), 0u);

    // Type 408000 is never drawn and takes no tap.
    HVRBuilding* undrawn = place(408000013);
    EXPECT_TRUE(undrawn->isEmptyNode());
    EXPECT_FALSE(undrawn->canClick());
    Touch touch;
    // The point (1, 1) is taken in the node's own space and converted to world space, so the touch
    // lands on the node itself. The refusal therefore comes from the node and not from a touch
    // that misses it.
    touch.setTouchInfo(0, undrawn->convertToWorldSpace(Vec2(1, 1)), true);
    EXPECT_FALSE(undrawn->onTouchBegan(&touch, nullptr));

    // The other nodes still draw.
    HVRBuilding* main = place(400000000);
    EXPECT_FALSE(main->isEmptyNode());
    EXPECT_GT(position->getChildrenCount(), 0u);
}

TEST_F(BuildingNodeTest, ALayoutMemberOfTheWrongKindIsLoggedWithItsPlace) {
    // Replaces the layout written in SetUp with one where m_spr is a plain Node instead of a
    // Sprite. It has to be written before the node is placed, since that is when the layout is
    // loaded.
    std::ofstream(writableDir + "ccbi/pic413000_1_1.ccbi") << R"({"root": {"class": "Node", "children": [
        {"class": "Node", "children": [{"class": "Node", "member": "m_spr"}]},
        {"class": "Node", "member": "m_touchNode", "properties": {"size": [300, 200]}}]}})";
    std::vector<std::string> lines;
    setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    putBuilding(413000, 20, 1, "oil");
    HVRBuilding* node = place(413000020);
    // Capturing ends once the node is made; the lines collected so far are searched below.
    setLogSink(nullptr);
    EXPECT_EQ(node->getMainSprite(), nullptr);
    // The width of 300 comes from m_touchNode, so one member of the wrong kind does not stop the
    // binding of those after it.
    EXPECT_EQ(node->getWidth(), 300) << "the other members bind";
    bool logged = false;
    for (const std::string& line : lines)
        logged |= line.find("m_spr") != std::string::npos && line.find("HVRBuilding.cpp") != std::string::npos &&
                  line.find("line ") != std::string::npos;
    EXPECT_TRUE(logged);

    // The exact names the node binds.
    EXPECT_EQ(hvr_bind::memberRows(node, node),
              (std::vector<std::string>{"m_touchNode", "m_lvNode", "m_spr", "m_arrSpr", "m_lvBG", "m_particle_buttom",
                                        "m_box"}));
}

TEST_F(BuildingNodeTest, MadeAgainTheNodeLeavesNothingOfItsFormerLookBehind) {
    putBuilding(400000, 0, 10, "main");
    HVRBuilding* node = place(400000000);
    const size_t sprites = position->getChildrenCount();
    ASSERT_GT(sprites, 0u);
    ASSERT_EQ(names->getChildrenCount(), 1u);
    const size_t badges = badge->getChildrenCount();

    // Changes the level in the stored record directly, so the second initialisation of the same
    // node reads 3 instead of 10. The record must already exist, because at() throws for an
    // unknown key.
    data()->buildings.at(400000000).level = 3;
    ASSERT_TRUE(node->initFunBuild(400000000, names, badge));
    // Initialising again must take the old sprites out of the batch at once. New ones join only
    // with the setNamePos call below, so the count in between is zero, and any leftover would
    // raise the later total.
    EXPECT_EQ(position->getChildrenCount(), 0u);
    EXPECT_EQ(names->getChildrenCount(), 1u) << "one name plate";
    EXPECT_EQ(node->getChildrenCount(), 1u) << "one layout";
    node->setNamePos(100, 50, anchor, particles, top, lock, position, tile, 3, nullptr, effect);
    EXPECT_EQ(position->getChildrenCount(), sprites);
    EXPECT_EQ(badge->getChildrenCount(), badges - 1) << "one digit for level 3 instead of two";
    EXPECT_EQ(particles->getChildrenCount(), 3u) << "the upper, particle and extra nodes once";
}

}  // namespace
