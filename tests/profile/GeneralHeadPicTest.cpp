// The framed item picture: its background by the given or the item's colour, its picture by type,
// the drawing order and the grey tint.

#include <gtest/gtest.h>

#include <string>

#include "profile/ProfileFixture.h"
#include "view/dialog/HVRGeneralHeadPic.h"

using namespace engine;

namespace {

using profile::ProfileFixture;

// Builds framed item pictures for a few item ids and compares the sprite frame names, child order
// and tint they end up with. The first test runs a table of item, colour and type through
// create(); the second takes a type that has no picture and then greys the same node. The nodes
// are not added to a scene here, so the checks see what create() and setGray() leave behind.
class GeneralHeadPicTest : public ProfileFixture {};

TEST_F(GeneralHeadPicTest, TheBackgroundFollowsTheGivenColourOrElseTheItemsOwn) {
    struct Case {
        const char* name;
        const char* item;
        // With -1 the item's own colour counts; a given colour such as 3 wins over it.
        int colour;
        int type;
        int shownColour;
        // The file number is one above the colour: colour 3 gives tool_4.png, colour 0 gives
        // tool_1.png.
        const char* background;
        // Null means that the frame cache must not know the picture's frame name.
        const char* picture;
    } cases[] = {
        {"the item's colour 4", "200026", -1, 8, 4, "tool_5.png", "item_pic.png"},
        {"colour 3 whatever the item says", "200026", 3, 16, 3, "tool_4.png", "item_pic.png"},
        {"an item without colour", "200027", -1, 8, 0, "tool_1.png", "item_plain.png"},
        {"an unknown item: a blank picture", "999", -1, 8, 0, "tool_1.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRGeneralHeadPic* node = HVRGeneralHeadPic::create(c.item, c.colour, c.type);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getColour(), c.shownColour);
        EXPECT_EQ(node->getBackground()->getDisplayName(), c.background);
        EXPECT_EQ(node->getFrame()->getDisplayName(), HVRGeneralHeadPic::kFrame);
        if (c.picture) EXPECT_EQ(node->getPicture()->getDisplayName(), c.picture);
        else EXPECT_FALSE(SpriteFrameCache::getInstance()->getSpriteFrameByName(node->getPicture()->getDisplayName()));
        // Frame at the bottom, the picture on top.
        ASSERT_EQ(node->getChildren().size(), 3u);
        EXPECT_EQ(node->getChildren().at(0), node->getFrame());
        EXPECT_EQ(node->getChildren().at(2), node->getPicture());
    }
}

TEST_F(GeneralHeadPicTest, ATypeWithoutResourceShowsABlankPictureAndGreyLeavesTheBackground) {
    HVRGeneralHeadPic* node = HVRGeneralHeadPic::create("200026", -1, 12345);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getPicture(), nullptr);
    EXPECT_NE(node->getPicture()->getDisplayName(), "item_pic.png");
    EXPECT_EQ(node->getBackground()->getDisplayName(), "tool_5.png");
    node->setGray();
    EXPECT_EQ(node->getPicture()->getColor(), Color3B(166, 166, 166));
    EXPECT_EQ(node->getFrame()->getColor(), Color3B(166, 166, 166));
    // White is the untinted colour, so setGray() has left the background alone.
    EXPECT_EQ(node->getBackground()->getColor(), Color3B::WHITE);
}

}  // namespace
