#include <gtest/gtest.h>

#include "controller/HVRDialogController.h"
#include "controller/HVRGATrackingController.h"
#include "controller/HVRSceneController.h"
#include "scene/HVRSceneContainer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SceneControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HVRSceneController::purge();
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        EngineTest::TearDown();
        HVRSceneController::purge();
    }
    HVRSceneController* scenes() { return HVRSceneController::getInstance(); }
};

TEST(SceneTags, IdsAndFlagsFromTags) {
    struct Case {
        int tag, id;
        bool cleanup, save;
    } cases[] = {{3011, 11, true, true}, {2006, 6, true, false}, {1001, 1, false, true},
                 {11, 11, false, false}, {2000, 0, true, false}, {1999, 999, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(HVRSceneController::getSceneIdByTag(c.tag), c.id) << c.tag;
        EXPECT_EQ(HVRSceneController::shouldCleanUpSceneByTag(c.tag), c.cleanup) << c.tag;
        EXPECT_EQ(HVRSceneController::shouldSaveSceneByTag(c.tag), c.save) << c.tag;
    }
}

TEST_F(SceneControllerTest, AnEmptyLevelGetsOneLayer) {
    Layer* first = scenes()->getCurrentLayerByLevel(4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(scenes()->getCurrentLayerByLevel(4), first);
    EXPECT_EQ(scenes()->getLevelNode(4)->getChildrenCount(), 1u);
    EXPECT_EQ(scenes()->getCurrentLayerByLevel(42), nullptr);
}

TEST_F(SceneControllerTest, GotoLoadingBuildsTheLoadingSceneOnce) {
    size_t launches = HVRGATrackingController::sentEvents().size();
    scenes()->gotoLoading(false);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 0);
    scenes()->gotoLoading(false);
    EXPECT_EQ(scenes()->getLevelNode(0)->getChildrenCount(), 1u);
    EXPECT_EQ(HVRGATrackingController::sentEvents().size(), launches + 2);

    // Forced, the loading scene is built anew.
    Node* before = scenes()->getLevelNode(0)->getChildren().front();
    before->retain();
    scenes()->gotoLoading(true);
    ASSERT_EQ(scenes()->getLevelNode(0)->getChildrenCount(), 1u);
    EXPECT_NE(scenes()->getLevelNode(0)->getChildren().front(), before);
    before->release();
}

TEST_F(SceneControllerTest, FromLoadingToTheCitySwitchesAtOnce) {
    scenes()->gotoLoading(false);
    scenes()->gotoScene(1, false, true, -1);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);
    ASSERT_EQ(scenes()->getLevelNode(0)->getChildrenCount(), 1u);
    EXPECT_EQ(scenes()->getLevelNode(0)->getChildren().front()->getTag(), 2001);
    scenes()->gotoScene(11, false, true, -1);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 11);
    EXPECT_EQ(scenes()->getLevelNode(0)->getChildrenCount(), 1u);
}

TEST_F(SceneControllerTest, ADisplacedContainerIsOnlyMovedBack) {
    scenes()->gotoLoading(false);
    scene()->setPositionY(120);
    scenes()->gotoScene(1, false, true, -1);
    EXPECT_EQ(scene()->getPositionY(), 0);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 0);
}

}  // namespace
