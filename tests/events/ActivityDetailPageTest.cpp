// The detail page of an event the Lua pack designs, without the pack: only type 6 opens, the page
// stretches to the window, the native picture stands in, and the story starts at its top.

#include <string>

#include "ScoreEventFixture.h"
#include "model/HVRActivityEventObj.h"
#include "view/dialog/activity/ActivityView.h"

namespace {

// The pages are built straight from a hand-made event, without login or list, and are read right
// after create(). Whatever the checks look at must therefore be finished when create() returns.
class ActivityDetailPageTest : public ScoreEventFixture {
protected:
    // The name and description are plain texts, while the story is a key that the page looks up.
    // Tests change single fields afterwards, which has to happen before the page is created.
    static HVRActivityEventObj* luaEvent(int type, const std::string& exchange) {
        HVRActivityEventObj* event = HVRActivityEventObj::create();
        event->id = "57006";
        event->type = type;
        event->name = "Kill event";
        event->desc = "Kill zombies";
        event->story = "ev_story";
        event->exchange = exchange;
        return event;
    }
    // Looks at direct children only and keeps their order, so a comparison with a list also checks
    // which label comes first.
    static std::vector<std::string> labelsOf(engine::Node* node) {
        std::vector<std::string> texts;
        for (engine::Node* child : node->getChildren())
            if (auto* label = dynamic_cast<HVRLabel*>(child)) texts.push_back(label->getString());
        return texts;
    }
};

TEST_F(ActivityDetailPageTest, OnlyLuaEventsOpenAndTheRewardButtonFollowsTheExchange) {
    // A refused type gives null instead of an empty page, so a caller has to test the result of
    // create().
    for (int type : {1, 2, 3, 8}) EXPECT_EQ(ActivityView::create(luaEvent(type, "1")), nullptr) << type;
    // The button shows for "1" and "2" and hides for "0" and for an empty text, so a missing
    // exchange counts as none.
    const struct {
        const char* exchange;
        bool shown;
    } cases[] = {{"1", true}, {"2", true}, {"0", false}, {"", false}};
    for (const auto& c : cases) {
        ActivityView* page = ActivityView::create(luaEvent(6, c.exchange));
        ASSERT_NE(page, nullptr) << c.exchange;
        EXPECT_EQ(page->getRewardButton()->isVisible(), c.shown) << c.exchange;
    }
}

TEST_F(ActivityDetailPageTest, WithoutThePackTheNativePictureAndTextsStandIn) {
    ActivityView* page = ActivityView::create(luaEvent(6, "0"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf(page->getTitleText()), "Kill event");
    // "Long ago" is the text behind the key "ev_story"; seeing the key itself here would mean that
    // the lookup was skipped.
    EXPECT_EQ(textOf(page->getStoryText()), "Long ago");
    EXPECT_EQ(labelsOf(page->getPicNode()), (std::vector<std::string>{"Kill event", "Kill zombies"}));
}

// A short story is the harder case: its content is lower than the area and would rest at the
// bottom if the offset were left at 0.
TEST_F(ActivityDetailPageTest, TheStoryStartsAtItsFirstLineShortOrLong) {
    for (const char* key : {"ev_story", "ev_story_long"}) {
        HVRActivityEventObj* event = luaEvent(6, "0");
        event->story = key;
        ActivityView* page = ActivityView::create(event);
        ASSERT_NE(page, nullptr);
        engine::ScrollView* story = page->getStoryView();
        ASSERT_NE(story, nullptr);
        const float area = page->getListNode()->getContentSize().height;
        const float content = story->getContainerSize().height;
        EXPECT_FLOAT_EQ(content, page->getStoryText()->getContentSize().height) << key;
        // The offset places the content's lower edge, so offset plus height is its upper edge. For
        // instance, an area of 400 needs an offset of -600 for a content of 1000, and of 300 for a
        // content of 100.
        EXPECT_FLOAT_EQ(story->getContentOffset().y + content, area) << key << ": the story's top at the area's top";
        if (std::string(key) == "ev_story_long") {
            // Without this the long text might fit into the area, and the loop would cover the
            // short case twice.
            EXPECT_GT(content, area) << "a long story scrolls";
        }
    }
}

// The page is first built at the design size for reference and then again in a window 1136 - 852 =
// 284 units taller. Every expected shift is that difference.
TEST_F(ActivityDetailPageTest, ATallWindowMovesTheBarAndStoryDownAndGrowsTheStory) {
    ActivityView* designed = ActivityView::create(luaEvent(6, "0"));
    ASSERT_NE(designed, nullptr);
    // These are copies by value, taken before the window changes, so the later page is compared
    // with the old layout.
    const engine::Vec2 bar = designed->getBottomNode()->getPosition();
    const engine::Vec2 list = designed->getListNode()->getPosition();
    const engine::Size area = designed->getListNode()->getContentSize();

    view()->setFrameSize(640, 1136);
    // With the width fixed at 640 on a 640 wide frame the scale is 1, so the visible height
    // becomes the full 1136 and not the 852 passed in. The ASSERT below confirms this before any
    // position is judged.
    view()->setDesignResolutionSize(640, 852, engine::ResolutionPolicy::FIXED_WIDTH);
    ASSERT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(640, 1136));
    ActivityView* tall = ActivityView::create(luaEvent(6, "0"));
    ASSERT_NE(tall, nullptr);
    EXPECT_FLOAT_EQ(tall->getBottomNode()->getPositionY(), bar.y - 284);
    EXPECT_FLOAT_EQ(tall->getListNode()->getPositionY(), list.y - 284);
    EXPECT_FLOAT_EQ(tall->getListNode()->getContentSize().height, area.height + 284);
    // The scrolling window has to grow with its area, or the added space would stay empty.
    EXPECT_FLOAT_EQ(tall->getStoryView()->getViewSize().height, area.height + 284);
}

}  // namespace
