// The rankings menu: the seven entries in their block, the more button, the entries' taps and
// the store-leaderboard panel by channel.

#include "rank/RankViewsFixture.h"

#include <algorithm>

#include "Ext/GUI/HVRLabelTTF.h"
#include "support/HostCalls.h"
#include "view/dialog/rank/AllRankListCell.h"
#include "view/dialog/rank/AllRankListSmallCell.h"
#include "view/dialog/rank/HVRAllRankListDlg.h"
#include "view/dialog/rank/HVRAllianceRankDlg.h"
#include "view/dialog/rank/HVREquipmentRankDlg.h"
#include "view/dialog/rank/HVRPlayerRankDlg.h"

using namespace engine;

namespace rankviews {
namespace {

// Opens the menu as a real dialog and finds its parts by walking the node tree: the info list
// holds the block, and the block's scroll container holds the entries. The lookups go by type, so
// other children are passed over.
class RankMenuTest : public RankViewsFixture {
protected:
    void SetUp() override {
        RankViewsFixture::SetUp();
        // Taking the calls also empties the record, so what set-up caused does not show up in a
        // test's own comparison.
        takeHostCalls();
    }
    // A null menu is handed back for the test to assert on and is not put on screen.
    HVRAllRankListDlg* open() {
        HVRAllRankListDlg* menu = HVRAllRankListDlg::create();
        if (menu) dialogs()->addDialogInView(menu, true, false, false);
        pumpFrames(2);
        return menu;
    }
    static AllRankListCell* blockOf(HVRAllRankListDlg* menu) {
        for (Node* child : menu->getInfoList()->getChildren())
            if (auto* block = dynamic_cast<AllRankListCell*>(child)) return block;
        return nullptr;
    }
    // The entries come in child order, which need not be their order on screen; a test that cares
    // about rows sorts them by position.
    static std::vector<AllRankListSmallCell*> entriesOf(AllRankListCell* block) {
        std::vector<AllRankListSmallCell*> entries;
        for (Node* child : block->getScrollView()->getContainer()->getChildren())
            if (auto* entry = dynamic_cast<AllRankListSmallCell*>(child)) entries.push_back(entry);
        return entries;
    }
    static AllRankListSmallCell* entry(AllRankListCell* block, int id) {
        for (AllRankListSmallCell* e : entriesOf(block))
            if (e->getId() == id) return e;
        return nullptr;
    }
};

TEST_F(RankMenuTest, BlockHoldsTheSevenEntriesTopToBottom) {
    HVRAllRankListDlg* menu = open();
    ASSERT_NE(menu, nullptr);
    AllRankListCell* block = blockOf(menu);
    ASSERT_NE(block, nullptr);
    std::vector<AllRankListSmallCell*> entries = entriesOf(block);
    // The y axis points up, so the larger y is the higher row and comes first.
    std::sort(entries.begin(), entries.end(), [](AllRankListSmallCell* a, AllRankListSmallCell* b) {
        return a->getPositionY() > b->getPositionY();
    });
    std::vector<int> ids;
    for (AllRankListSmallCell* e : entries) ids.push_back(e->getId());
    EXPECT_EQ(ids, (std::vector<int>{30, 20, 21, 1, 2, 3, 4}));
    EXPECT_EQ(entry(block, 4)->getPositionY(), 0);
    // Seven rows of 84 each: the bottom row stands at 0, the top one at 6 * 84 = 504, and the
    // content is 7 * 84 = 588 high.
    EXPECT_EQ(entry(block, 30)->getPositionY(), 504);
    ScrollView* scroll = block->getScrollView();
    EXPECT_EQ(scroll->getContainerSize().height, 588);
    // The top row at the top of the window.
    const float window = block->getListNode()->getContentSize().height;
    EXPECT_EQ(scroll->getContentOffset().y, window - 588);
    EXPECT_EQ(textOf(block->getNameLabel()), "Ranking");
    // No single text in the table reads like this: the name is put together from "Alliance",
    // "Power" and "Ranking".
    EXPECT_EQ(textOf(entry(block, 20)->getNameLabel()), "Alliance Power Ranking");
    EXPECT_EQ(textOf(entry(block, 2)->getNameLabel()), "Player Honour");

    // Each press one row on, stopping at the end of the content.
    ASSERT_TRUE(block->getMoreButton()->isVisible());
    std::vector<float> offsets;
    // The offset starts at window - 588 and grows by 84 a press: window - 504, window - 420,
    // window - 336. The fourth press lands on 0, where the bottom row meets the foot of the
    // window, and the fifth changes nothing. The 20 frames let a scroll spread over several frames
    // end before the offset is read.
    for (int press = 0; press < 5; ++press) {
        block->onMoreBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        pumpFrames(20);
        offsets.push_back(scroll->getContentOffset().y);
    }
    EXPECT_EQ(offsets, (std::vector<float>{window - 504, window - 420, window - 336, 0, 0}));
}

TEST_F(RankMenuTest, GroupsHoldTheirEntries) {
    // The more button is expected only where the entries do not fit: the window shows three rows,
    // so groups of 4 and 7 have it and the group of 2 does not.
    struct Case {
        int group;
        size_t entries;
        bool more;
        const char* name;
    } cases[] = {
        {1, 4, true, "Player Ranking"},
        {2, 2, false, "Alliance Ranking"},
        {3, 7, true, "Ranking"},
    };
    for (const Case& c : cases) {
        AllRankListCell* block = AllRankListCell::create(c.group);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(entriesOf(block).size(), c.entries) << c.group;
        EXPECT_EQ(block->getMoreButton()->isVisible(), c.more) << c.group;
        EXPECT_EQ(textOf(block->getNameLabel()), c.name) << c.group;
    }
}

TEST_F(RankMenuTest, EntriesOpenTheirRankingOrAHint) {
    // Entry 30 appears twice to show both sides of the equipment switch. Entry 21 gives its hint
    // even with the switch on, so its closing does not hang on that switch.
    struct Case {
        int id;
        bool equipmentSwitch;
        const char* hint;    ///< the hint card shown; empty for none
        const char* opened;  ///< the dialog opened; empty for none
    } cases[] = {
        {21, true, "Kills are closed", ""},
        {30, false, "Not open", ""},
        {30, true, "", "HVREquipmentRankDlg"},
        {1, true, "", "HVRPlayerRankDlg"},
        {4, true, "", "HVRPlayerRankDlg"},
        {20, true, "", "HVRAllianceRankDlg"},
    };
    for (const Case& c : cases) {
        data()->equipSwitch[1] = c.equipmentSwitch;
        HVRAllRankListDlg* menu = open();
        ASSERT_NE(menu, nullptr);
        AllRankListSmallCell* e = entry(blockOf(menu), c.id);
        ASSERT_NE(e, nullptr);
        // Calls open() directly, past the touch checks, which have a test of their own below.
        e->open();
        EXPECT_EQ(shownHintText(), c.hint) << c.id;
        HVRBaseDialog* top = dialogs()->getCurrentDialog();
        // With a hint and no new dialog, the menu itself must still be on top; an empty `opened`
        // therefore stands for the menu's own name.
        EXPECT_EQ(top ? top->getDescription() : "", *c.opened ? c.opened : "HVRAllRankListDlg") << c.id;
        // The next case has to start without a dialog or a hint card, or it would read what this
        // one left behind.
        dialogs()->removeAllDialog();
        removeHintCards();
        pumpFrames(2);
    }
}

TEST_F(RankMenuTest, OnlyATapInsideTheWindowOpens) {
    HVRAllRankListDlg* menu = open();
    ASSERT_NE(menu, nullptr);
    AllRankListCell* block = blockOf(menu);
    AllRankListSmallCell* kills = entry(block, 21);
    ASSERT_NE(kills, nullptr);
    // Entry 21 is in the window at the start (rows 30, 20, 21 shown).
    tap(kills, kills->getTouchArea(), Vec2(0, 21));
    EXPECT_EQ(shownHintText(), "");
    tap(kills, kills->getTouchArea(), Vec2(21, 0));
    EXPECT_EQ(shownHintText(), "");
    // The drift limit is 20 on each axis, not a straight distance: (20, -20) is about 28 away and
    // still counts as a tap, while 21 along one axis does not.
    tap(kills, kills->getTouchArea(), Vec2(20, -20));
    EXPECT_EQ(shownHintText(), "Kills are closed");
    removeHintCards();

    // Entry 4 lies below the window until scrolled: a touch on it is no tap.
    data()->equipSwitch[1] = false;
    AllRankListSmallCell* level = entry(block, 4);
    tap(level, level->getTouchArea());
    // Opening entry 4 would put a player ranking on top, so the menu still being current shows
    // that the touch was refused.
    EXPECT_EQ(dialogs()->getCurrentDialog(), menu);
    AllRankListSmallCell* equipment = entry(block, 30);
    tap(equipment, equipment->getTouchArea());
    // Entry 30 lies in the window, so its hint shows that the refused touch just before did not
    // stop later taps.
    EXPECT_EQ(shownHintText(), "Not open");
}

// Button, hint and icon are filled in even where the panel stays hidden: "common" has the Game
// Center set. Of the four regions only "market_global" makes a host call on the click.
TEST_F(RankMenuTest, LeaderboardPanelFollowsTheChannel) {
    struct Case {
        const char* region;
        bool shown;
        const char* button;
        const char* hint;
        const char* icon;  ///< empty: the layout's
        std::vector<std::string> calls;
    } cases[] = {
        {"market_global", true, "Google Play", "Leaderboards on Google Play", "icon_google-play.png", {"openLeaderBoards"}},
        {"AppStore", true, "Game Center", "Leaderboards in Game Center", "icon_gamecenter.png", {}},
        {"AppStoreCn", true, "Game Center", "Leaderboards in Game Center", "icon_gamecenter.png", {}},
        {"common", false, "Game Center", "Leaderboards in Game Center", "icon_gamecenter.png", {}},
    };
    for (const Case& c : cases) {
        data()->publishRegion = c.region;
        HVRAllRankListDlg* menu = open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getLeaderboardPanel()->isVisible(), c.shown) << c.region;
        EXPECT_EQ(menu->getLeaderboardButton()->getTitleForState(Control::State::NORMAL), c.button) << c.region;
        EXPECT_EQ(menu->getHintText()->getString(), c.hint) << c.region;
        EXPECT_EQ(frameOf(menu->getPlatformIcon()), c.icon) << c.region;
        // Drops whatever opening the menu recorded, so the comparison covers the click alone.
        takeHostCalls();
        menu->onGameCenterClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(takeHostCalls(), c.calls) << c.region;
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

}  // namespace
}  // namespace rankviews
