#include <gtest/gtest.h>

#include "Ext/HVRLoadSprite.h"
#include "world/WorldSceneFixture.h"

using namespace engine;

namespace {

// The sheets the world scene holds while it stands, beside the ones of scene 11 that the scene
// controller loads and gives back.
class WorldSceneSheetsTest : public WorldSceneTest {
protected:
    static int holders(const char* format, int index) { return HVRLoadSprite::sheetHolders(format, index); }
    static constexpr const char* kImages = "Images/World_%d.plist";
};

TEST_F(WorldSceneSheetsTest, TheSceneGivesBackItsSheetsAtItsCleanUpAndLeavesTheOthersHolds) {
    EXPECT_EQ(holders(HVRLoadSprite::kCommonFormat, 208), 1);
    EXPECT_EQ(holders(HVRLoadSprite::kWorldFormat, 3), 1);
    EXPECT_EQ(holders(HVRLoadSprite::kWorldFormat, 4), 1);
    EXPECT_EQ(holders(kImages, 6), 1);
    // Another screen holds the flags too.
    HVRLoadSprite::doResourceByCommonIndex(208, true);

    worldScene->removeFromParentAndCleanup(true);
    worldScene = nullptr;
    EXPECT_EQ(holders(HVRLoadSprite::kCommonFormat, 208), 1) << "the other screen's hold";
    for (int sheet : {3, 4}) EXPECT_EQ(holders(HVRLoadSprite::kWorldFormat, sheet), 0) << sheet;
    EXPECT_EQ(holders(kImages, 6), 0);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Images/World_6.plist"));
    HVRLoadSprite::doResourceByCommonIndex(208, false);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Common/Common_208.plist"));
}

}  // namespace
