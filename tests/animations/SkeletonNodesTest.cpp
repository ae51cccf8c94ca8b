/*
 * Exercises the skeleton nodes on fixture files copied to the paths the nodes ask for, so each
 * test decides which files exist. The data manager caches parsed skeletons by path, and the daily
 * node and the black knight play them at a chosen pace and call back after a number of passes. The
 * batch layer gathers the skeletons near the screen into one draw. The knight tests add a world
 * scene and a march, whose tag and uuid tie the knight to its arrows and its troop panel. Time
 * moves only through step() or a drawn frame.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "Ext/GUI/HVRDailyActiveNode.h"
#include "Ext/GUI/HVRSkeletonAnimation.h"
#include "Ext/GUI/HVRSkeletonBatchLayer.h"
#include "Ext/GUI/HVRSkeletonDataManager.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRBowAni.h"
#include "scene/world/HVRHeiqishiNode.h"
#include "scene/world/HVRWorldScene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

const std::string kFixtures = std::string(HVR_FIXTURES_DIR) + "/skeleton/";

// A resource folder of the test's own, searched first, for the skeleton files the nodes name.
class SkeletonNodesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resources = writableDir + "res/";
        // Passing true puts the folder at the front of the search order, ahead of the app's
        // resources.
        FileUtils::getInstance()->addSearchPath(resources, true);
    }
    void put(const std::string& fixture, const std::string& path) {
        // The nodes' paths have folders in them, and copy_file does not create these.
        std::filesystem::create_directories(std::filesystem::path(resources + path).parent_path());
        std::filesystem::copy_file(kFixtures + fixture, resources + path,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void putDailyFiles() {
        put("daily.json", HVRDailyActiveNode::kJsonPath);
        put("knight.atlas", HVRDailyActiveNode::kAtlasPath);
    }
    // A reference-counted target, as the target form of CallFunc needs. Tests create it with new,
    // so they own a reference and must release it at the end.
    struct Calls : public Ref {
        int count = 0;
        void called() { ++count; }
    };

    std::string resources;
};

TEST_F(SkeletonNodesTest, OnePathIsReadOnceWhateverAtlasOrScaleALaterRequestNames) {
    const std::string json = kFixtures + "knight.json";
    HVRSkeletonDataManager* manager = HVRSkeletonDataManager::shared();
    SkeletonData* first = manager->getSkeletonData(json, kFixtures + "knight.atlas", 1);
    ASSERT_NE(first, nullptr);
    // The JSON path alone is the cache key. On a hit neither the atlas nor the scale is looked at,
    // so a missing atlas and a scale of 0 still return the first data.
    EXPECT_EQ(manager->getSkeletonData(json, "no/such.atlas", 2), first);
    EXPECT_EQ(manager->getSkeletonData(json, kFixtures + "knight.atlas", 0), first);
    EXPECT_EQ(manager->size(), 1u);
    HVRSkeletonAnimation* a = HVRSkeletonAnimation::create(json, kFixtures + "knight.atlas", 1);
    HVRSkeletonAnimation* b = HVRSkeletonAnimation::create(json, kFixtures + "knight.atlas", 1);
    EXPECT_EQ(a->getSkeletonData(), first);
    EXPECT_EQ(b->getSkeletonData(), first);
    // The atlas is kept under the JSON path too, not under its own.
    EXPECT_EQ(a->getAtlas(), manager->getAtlas(json));

    // A path that cannot be read caches nothing.
    EXPECT_EQ(manager->getSkeletonData(kFixtures + "knight.atlas", kFixtures + "knight.atlas", 1), nullptr);
    EXPECT_EQ(manager->getSkeletonData(json + ".missing", kFixtures + "knight.atlas", 1), nullptr);
    EXPECT_EQ(manager->size(), 1u);
    // The nodes keep the data when the cache is purged.
    HVRSkeletonDataManager::purge();
    EXPECT_EQ(a->getSkeletonData()->findAnimation("gj_0")->duration, 1.25f);
    // The nodes still hold the old data, so its address cannot be reused. A different pointer
    // therefore proves that the file was read again.
    EXPECT_NE(HVRSkeletonDataManager::shared()->getSkeletonData(json, kFixtures + "knight.atlas", 1), first);
}

TEST_F(SkeletonNodesTest, MissingFilesLeaveTheDailyNodeEmpty) {
    HVRDailyActiveNode* node = HVRDailyActiveNode::create();
    EXPECT_EQ(node->setSpineState("daily", 0, false, nullptr, 1), nullptr);
    EXPECT_EQ(node->getSkeleton(), nullptr);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    // The files arrive one at a time, to show that a skeleton without its atlas leaves no
    // half-built child.
    put("daily.json", HVRDailyActiveNode::kJsonPath);
    EXPECT_EQ(node->setSpineState("daily", 0, false, nullptr, 1), nullptr) << "the atlas is still missing";
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

TEST_F(SkeletonNodesTest, TheDailyNodePassesInOneAndAHalfSecondsAndCallsBackAtItsPassCount) {
    putDailyFiles();
    auto* calls = new Calls();
    HVRDailyActiveNode* node = HVRDailyActiveNode::create();
    scene()->addChild(node);
    HVRSkeletonAnimation* skeleton =
        node->setSpineState("daily", 3, true, CallFunc::create(calls, &Calls::called), 2);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->getParent(), node);
    ASSERT_NE(node->getTrackEntry(), nullptr);
    EXPECT_EQ(node->getTrackEntry()->getAnimationName(), "animation");
    // The animation lasts 0.6 s and a pass should take 1.5 s, so it runs at 0.6 / 1.5 = 0.4 of its
    // speed.
    EXPECT_FLOAT_EQ(node->getTrackEntry()->getTimeScale(), 0.6f / 1.5f);
    // 14 steps make 1.4 s, short of one pass. The next 17 bring the total to 3.1 s, just past the
    // two passes asked, and 30 more run on to 6.1 s to show that later passes do not call again.
    step(0.1f, 14);
    EXPECT_EQ(calls->count, 0) << "one pass of 1.5 s";
    step(0.1f, 17);
    EXPECT_EQ(calls->count, 1) << "after the second pass";
    step(0.1f, 30);
    EXPECT_EQ(calls->count, 1) << "the count is reached once";
    EXPECT_NE(node->getCallback(), nullptr) << "kept";

    // A second state reuses the skeleton from its set-up pose.
    EXPECT_EQ(node->setSpineState("daily", 3, false, nullptr, 1), skeleton);
    EXPECT_EQ(skeleton->getSetupPoseCount(), 1u);
    // Removal from the scene drops the parent's reference; this one keeps the node alive for the
    // check on its callback.
    node->retain();
    node->removeFromParent();
    EXPECT_EQ(node->getCallback(), nullptr) << "clean-up drops it";
    node->release();
    calls->release();
}

TEST_F(SkeletonNodesTest, ACallbackMayTakeTheNodeAndItsSkeletonOffTheTreeWhileItAdvances) {
    putDailyFiles();
    HVRDailyActiveNode* node = HVRDailyActiveNode::create();
    scene()->addChild(node);
    int calls = 0;
    // Several passes end in one step: the node goes at the first, the skeleton finishes its update.
    node->setSpineState("daily", 0, true, CallFunc::create([&] {
                            ++calls;
                            node->removeFromParent();
                        }),
                        1);
    // 10 s at 1.5 s a pass completes six passes within a single update, yet the callback runs for
    // the first alone.
    step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    // One more frame after the removal, to show that nothing still scheduled reaches for the
    // removed node.
    step(1);
}

TEST_F(SkeletonNodesTest, AnAnimationTheSkeletonLacksSetsNoTimeScaleAndNoCallback) {
    // The knight's skeleton is placed under the daily node's path: it loads, but it has no
    // animation called "animation". The node then returns the skeleton without a track entry.
    put("knight.json", HVRDailyActiveNode::kJsonPath);
    put("knight.atlas", HVRDailyActiveNode::kAtlasPath);
    auto* calls = new Calls();
    HVRDailyActiveNode* node = HVRDailyActiveNode::create();
    EXPECT_NE(node->setSpineState("knight", 0, true, CallFunc::create(calls, &Calls::called), 1), nullptr);
    EXPECT_EQ(node->getTrackEntry(), nullptr);
    EXPECT_EQ(node->getCallback(), nullptr);
    calls->release();
}

TEST_F(SkeletonNodesTest, TheBatchLayerTakesTheVisibleSkeletonsOnScreenInOneFlush) {
    putDailyFiles();
    HVRSkeletonBatchLayer* layer = HVRSkeletonBatchLayer::create();
    ASSERT_NE(layer->getGLProgram(), nullptr);
    EXPECT_EQ(layer->getGLProgram()->getName(), GLProgram::SHADER_ETC1_ALPHA_NO_MVP);
    scene()->addChild(layer);
    struct Placed {
        Vec2 position;
        bool visible;
        bool skeleton;
        bool batched;
    };
    const Size window = Director::getInstance()->getWinSize();
    // Skeletons count as on screen up to 300 points beyond the sides and 200 beyond the top and
    // bottom, limits included. -299 and width + 300 are taken, -301 and height + 201 are not. The
    // last two rows fail for other reasons: one is hidden, one has no skeleton.
    const Placed placed[] = {
        {{100, 100}, true, true, true},
        {{-299, -199}, true, true, true},
        {{window.width + 300, window.height + 200}, true, true, true},
        {{-301, 100}, true, true, false},
        {{100, window.height + 201}, true, true, false},
        {{200, 200}, false, true, false},
        {{300, 300}, true, false, false},
    };
    std::vector<const Node*> expected;
    for (const Placed& p : placed) {
        HVRDailyActiveNode* node = HVRDailyActiveNode::create();
        node->setPosition(p.position);
        node->setVisible(p.visible);
        // A mirrored scale, set before the skeleton exists; the last check expects the skeleton
        // itself to carry the -0.5.
        node->setScale(-0.5f, 0.5f);
        if (p.skeleton) node->setSpineState("daily", 0, true, nullptr, 1);
        layer->addChild(node);
        if (p.batched) expected.push_back(node->getSkeleton());
    }
    // A child of another type must be passed over by the layer.
    layer->addChild(Node::create());
    Director::getInstance()->drawScene();
    EXPECT_EQ(layer->getBatch().getFlushCount(), 1u);
    std::vector<const Node*> batched;
    for (const PolygonBatch::Entry& entry : layer->getBatch().getLastFlush()) batched.push_back(entry.node);
    // Comparing whole lists checks the order as well: entries follow the order in which the
    // children were added.
    EXPECT_EQ(batched, expected);
    EXPECT_EQ(static_cast<const HVRSkeletonAnimation*>(expected.front())->getScaleX(), -0.5f);
}

// A black knight of the unpacked texture pack, in a world scene.
class BlackKnightTest : public SkeletonNodesTest {
protected:
    void SetUp() override {
        SkeletonNodesTest::SetUp();
        // The texture pack's folder, where the knight looks first. The atlas goes in under the
        // name World_3.atlas, which all knights share.
        const std::string pack = writableDir + "dresource/";
        std::filesystem::create_directories(pack);
        std::filesystem::copy_file(kFixtures + "knight.json", pack + "knight.json");
        std::filesystem::copy_file(kFixtures + "knight.atlas", pack + "World_3.atlas");
        world = HVRWorldScene::create(Vec2(-1, -1));
        scene()->addChild(world);
        march = HVRMarchInfo::create();
        march->retain();
        march->uuid = "march-1";
        march->marchTag = 77;
        // A tile index is 1 + x + y * 1201, so the march goes from tile (10, 20), index 24031, to
        // tile (14, 22), index 26437.
        march->startPointIndex = 1 + 10 + 20 * 1201;
        march->endPointIndex = 1 + 14 + 22 * 1201;
        knight = HVRHeiqishiNode::create(march);
        knight->retain();
        knight->setPosition(300, 400);
        world->addChild(knight);
    }
    // Gives back the references taken in SetUp, before the base class takes the scene down.
    void TearDown() override {
        knight->release();
        march->release();
        SkeletonNodesTest::TearDown();
    }
    // The arrows shot so far from the march's holder.
    size_t arrows() {
        // The holder is found by the march's tag, the 77 set in SetUp. It does not exist until
        // something has been shot, which reads as 0 arrows.
        Node* holder = world->getArrowLayer()->getChildByTag(77);
        return holder ? holder->getChildrenCount() : 0;
    }

    HVRWorldScene* world = nullptr;
    HVRMarchInfo* march = nullptr;
    HVRHeiqishiNode* knight = nullptr;
};

TEST_F(BlackKnightTest, TheCallbackRunsOnceAfterTheFifthCompletedPassAndIsDropped) {
    EXPECT_EQ(HVRHeiqishiNode::getJsonPath("knight"), writableDir + "dresource/knight.json");
    EXPECT_TRUE(HVRHeiqishiNode::isSkeExit("knight"));
    EXPECT_FALSE(HVRHeiqishiNode::isSkeExit("ghost"));
    auto* calls = new Calls();
    HVRSkeletonAnimation* skeleton = knight->setSpineState(
        "knight", HVRHeiqishiNode::kStateAttack, 0, true, CallFunc::create(calls, &Calls::called), 5);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(knight->getAniName(), "gj_0");
    // The animation lasts 1.25 s, so a time scale of 1.25 fits a pass into one second and turns
    // seconds into passes below.
    EXPECT_FLOAT_EQ(knight->getTrackEntry()->getTimeScale(), 1.25f) << "one pass in a second";
    // 4.9 s is four whole passes; two more steps reach 5.1 s and complete the fifth. Unlike the
    // daily node, the knight drops its callback once it has run.
    step(0.1f, 49);
    EXPECT_EQ(calls->count, 0);
    step(0.1f, 2);
    EXPECT_EQ(calls->count, 1);
    EXPECT_EQ(knight->getCallback(), nullptr);
    step(0.1f, 60);
    EXPECT_EQ(calls->count, 1);
    calls->release();
}

TEST_F(BlackKnightTest, StatesNameTheirAnimationsAndDirectionsMapAndMirroringSurvivesScaling) {
    // March and attack append the direction to the animation's name. Death ignores it, and a state
    // the knight does not know, here 99, falls back to the death animation.
    const std::tuple<int, int, std::string> states[] = {
        {HVRHeiqishiNode::kStateMarch, 0, "yd_0"}, {HVRHeiqishiNode::kStateAttack, 0, "gj_0"},
        {HVRHeiqishiNode::kStateDie, 3, "sw"}, {99, 1, "sw"}};
    for (const auto& [state, direction, name] : states) {
        knight->setSpineState("knight", state, direction, true, nullptr, 0);
        EXPECT_EQ(knight->getAniName(), name) << state;
        EXPECT_EQ(knight->getState(), state);
    }
    // Eight directions share five animation numbers: 0 and 4 give 1, 1 and 3 give 0, 5 and 7 give
    // 2. A direction outside 0 to 7 gives 0.
    const int expected[] = {1, 0, 4, 0, 1, 2, 3, 2};
    for (int d = 0; d < 8; ++d) EXPECT_EQ(HVRHeiqishiNode::getExchangeDir(d), expected[d]) << d;
    EXPECT_EQ(HVRHeiqishiNode::getExchangeDir(8), 0);
    EXPECT_EQ(HVRHeiqishiNode::getExchangeDir(-1), 0);

    knight->setScale(0.8f);
    EXPECT_EQ(knight->getScaleX(), 0.8f);
    // A negative x scale marks a mirrored knight. A later uniform setScale must keep that sign and
    // change just the size, so 0.5 becomes -0.5 across and 0.5 up.
    knight->setScaleX(-1);
    knight->setScale(0.5f);
    EXPECT_EQ(knight->getScaleX(), -0.5f);
    EXPECT_EQ(knight->getScaleY(), 0.5f);
    EXPECT_EQ(knight->getContentSize(), HVRHeiqishiNode::getSpinSize());
}

TEST_F(BlackKnightTest, ThreeVolleysOfTwentyArrowsAndATimerThatStopsOnceTheMarchIsGone) {
    knight->onStartCityAttack();
    // The first volley comes at 0.4 s, so 0.39 s has none and 0.41 s has all twenty arrows. The
    // others follow 1.6 s apart, and three further intervals add nothing.
    step(0.39f);
    EXPECT_EQ(arrows(), 0u);
    step(0.02f);
    EXPECT_EQ(arrows(), 20u);
    Node* holder = world->getArrowLayer()->getChildByTag(77);
    EXPECT_EQ(holder->getPosition(), knight->getPosition());
    auto* bow = dynamic_cast<HVRBowAni*>(holder->getChildren().front());
    ASSERT_NE(bow, nullptr);
    ASSERT_EQ(bow->getShots().size(), 1u);
    EXPECT_FLOAT_EQ(bow->getShots()[0].value, 2.1f);
    EXPECT_EQ(bow->getShots()[0].startIndex, march->startPointIndex);
    step(1.6f);
    EXPECT_EQ(arrows(), 40u);
    step(1.6f);
    EXPECT_EQ(arrows(), 60u);
    step(1.6f, 3);
    EXPECT_EQ(arrows(), 60u) << "three volleys in all";

    knight->onStopCityAttack();
    // Stopping removes the holder together with its arrows, so the count starts again from zero
    // for the next attack.
    EXPECT_EQ(world->getArrowLayer()->getChildByTag(77), nullptr);
    knight->onStartCityAttack();
    // An empty uuid stands for a march that is gone. The timer notices when it next fires, shoots
    // nothing and unschedules itself.
    march->uuid.clear();
    step(0.5f);
    EXPECT_EQ(arrows(), 0u);
    EXPECT_FALSE(knight->isScheduled(HVRHeiqishiNode::kVolleyKey)) << "stopped itself";
}

TEST_F(BlackKnightTest, ATapOnTheKnightShowsItsTroops) {
    // The troop panel opens over a march of the world's table that is still under way.
    HVRWorldController* marches = HVRWorldController::getInstance();
    // An end time ahead of the controller's clock keeps the march under way, and the table entry
    // lets it be found by its uuid.
    march->endTime = marches->getTime() + 60000;
    marches->marchs[march->uuid] = march;
    view()->touchBegan(1, Vec2(300, 400));
    view()->touchEnded(1, Vec2(300, 400));
    EXPECT_EQ(world->getShownTroop(), "march-1");
    // The controller is a singleton and outlives the test, so the entry must go before TearDown
    // releases the march.
    marches->marchs.erase(march->uuid);
}

TEST_F(BlackKnightTest, WithoutThePackTheAppsOwnFilesAreUsed) {
    // Removing the atlas alone is enough: knight.json is still in the pack, yet its path falls
    // back to the app's folder too, so both files come from the same place.
    std::filesystem::remove(writableDir + "dresource/World_3.atlas");
    EXPECT_EQ(HVRHeiqishiNode::getAtlasPath(), "World/World_3.atlas");
    EXPECT_EQ(HVRHeiqishiNode::getJsonPath("knight"), "Spine/World/knight.json");
    EXPECT_EQ(knight->setSpineState("knight", HVRHeiqishiNode::kStateMarch, 0, true, nullptr, 0), nullptr);
    EXPECT_EQ(knight->getChildrenCount(), 0u);
}

}  // namespace
