// The lord level-up popup against the development server: the offered level and its gains, the
// reward grids, the claim with its reply, the next level's popup, and the share.

#include <gtest/gtest.h>

#include <string>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRTaskController.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "view/dialog/vip/HVRUserUpgradeDlg.h"

namespace levelup_popup {

constexpr const char* kTexts =
    "105034=Power\n105035=Talent points\n107098=Share it\n101274=Share\n102183=(top)\n107088=A caption\n"
    "107087=A description\nlv_name=Level up!\nlv_cap=Lord rises\nlv_desc=Level {0} reached\n"
    "E100001=Something went wrong\ngoods_a=Wood box\ngoods_b=Stone box\n";

// Level n is item 100099 + n: power 100 × n², talent points n. Level 5 rewards two items, level 6
// one, level 7 four, level 8 none, level 2 one.
constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<Database>
  <Group name="level">
    <ItemSpec id="100100" power="100" endowment="1" level_item=""/>
    <ItemSpec id="100101" power="400" endowment="2" level_item="200001"/>
    <ItemSpec id="100102" power="900" endowment="3" level_item=""/>
    <ItemSpec id="100103" power="1600" endowment="4" level_item=""/>
    <ItemSpec id="100104" power="2500" endowment="5" level_item="200001|200002"/>
    <ItemSpec id="100105" power="3600" endowment="6" level_item="200002"/>
    <ItemSpec id="100106" power="4900" endowment="7" level_item="200001||200002|200001|200002"/>
    <ItemSpec id="100107" power="6400" endowment="8" level_item=""/>
  </Group>
  <Group name="goods">
    <ItemSpec id="200001" name="goods_a" icon="item_a"/>
    <ItemSpec id="200002" name="goods_b" icon="item_b"/>
  </Group>
</Database>
)";

class LevelUpPopupTest : public CityRoadFixture {
protected:
    LevelUpPopupTest() : CityRoadFixture(kTexts, kDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRGameController::getInstance();
        HVRTaskController::getInstance();
        data()->playerInfo.level = 6;
        data()->levelUpReward = 4;
        data()->fbShareItems.clear();
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        for (const char* name : {"tool_6.png", "item_a.png", "item_b.png", "item_cell_border.png"})
            frames->addSpriteFrame(engine::SpriteFrame::create("frames.png", engine::Rect(0, 0, 120, 120)), name);
    }
    void TearDown() override {
        dialogs()->removeAllDialog();
        removeHintCards();
        pumpFrames(2);
        data()->fbShareItems.clear();
        data()->outsideViewOpen = false;
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static HVRUserUpgradeDlg* open() {
        HVRUserUpgradeDlg* popup = HVRUserUpgradeDlg::create();
        if (popup) dialogs()->addDialog(popup, false, true);
        return popup;
    }
    static HVRUserUpgradeDlg* current() { return dynamic_cast<HVRUserUpgradeDlg*>(dialogs()->getCurrentDialog()); }
    static std::string textOf(HVRLabel* label) { return label ? label->getString() : "<none>"; }
    static std::string textOf(HVRLabelBMFont* label) { return label ? label->getString() : "<none>"; }
    // A touch that begins and ends at the point.
    static void tapAt(HVRUserUpgradeDlg* popup, const engine::Vec2& point) {
        engine::Touch touch;
        touch.setTouchInfo(0, point, true);
        if (popup->onTouchBegan(&touch, nullptr)) popup->onTouchEnded(&touch, nullptr);
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    static void shareOn() {
        auto* share = engine::Dictionary::create();
        share->setObject(engine::String::create("1"), "ON");
        share->setObject(engine::String::create("lv_name"), "name");
        share->setObject(engine::String::create("lv_cap"), "caption");
        share->setObject(engine::String::create("lv_desc"), "linkDescription");
        share->setObject(engine::String::create("http://pic"), "pictureUrl");
        share->setObject(engine::String::create("http://link"), "link");
        share->setObject(engine::String::create("r1"), "ref");
        data()->fbShareItems["level_up"] = share;
    }
};

// The level after the last rewarded one, with what it adds over the level before (nothing below
// level 3 is subtracted) and the top level's mark.
TEST_F(LevelUpPopupTest, TheOfferedLevelShowsItsGainsOverTheLevelBefore) {
    struct Case {
        int rewarded;
        int maxLevel;
        const char* level;
        const char* power;
        const char* talents;
    };
    const Case cases[] = {
        {4, 0, "5", "+900", "+1"},       // 2500 - 1600, 5 - 4
        {1, 0, "2", "+400", "+2"},       // level 2: its whole figures
        {0, 0, "1", "+100", "+1"},       // level 1
        {7, 8, "8(top)", "+1500", "+1"}, // the top level carries 102183
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        data()->levelUpReward = c.rewarded;
        data()->playerMax[0] = c.maxLevel;
        HVRUserUpgradeDlg* popup = HVRUserUpgradeDlg::create();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getOfferedLevel(), c.rewarded + 1);
        EXPECT_EQ(textOf(popup->getLevelLabel()), c.level);
        EXPECT_EQ(textOf(popup->getPowerGain()), c.power);
        EXPECT_EQ(textOf(popup->getTalentGain()), c.talents);
    }
}

// One grid per reward id, three to a row; a fourth id grows the list by a row and moves the
// shown share panel down; no reward raises the share panel and makes no grid.
TEST_F(LevelUpPopupTest, RewardIdsMakeOneGridEachAndMoveTheSharePanel) {
    HVRUserUpgradeDlg* reference = HVRUserUpgradeDlg::create();  // level 5: two ids
    ASSERT_NE(reference, nullptr);
    const float listHeight = reference->getRewardList()->getContentSize().height;
    const float likeY = reference->getLikeNode()->getPositionY();
    EXPECT_EQ(reference->getGridCells()->count(), 2u);
    EXPECT_FALSE(reference->getLikeNode()->isVisible()) << "the share is off";

    shareOn();
    data()->levelUpReward = 6;  // level 7: "200001||200002|200001|200002" is four ids
    HVRUserUpgradeDlg* four = HVRUserUpgradeDlg::create();
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->getRewardIds().size(), 4u);
    EXPECT_FLOAT_EQ(four->getRewardList()->getContentSize().height, listHeight + 150);
    EXPECT_EQ(four->getGridCells()->count(), 4u) << "the second row's grid is made too";
    EXPECT_TRUE(four->getLikeNode()->isVisible());
    EXPECT_FLOAT_EQ(four->getLikeNode()->getPositionY(), likeY - 150);
    auto* first = dynamic_cast<engine::Node*>(four->getGridCells()->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    engine::Node* holder = first->getChildByTag(HVRUserUpgradeDlg::kGridNodeTag);
    ASSERT_NE(holder, nullptr);
    engine::Node* icon = holder->getChildByTag(HVRUserUpgradeDlg::kIconTag);
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->getScale(), 94.0f / 120) << "wide icons shrink to 94 points";

    data()->levelUpReward = 7;  // level 8: nothing to reward
    HVRUserUpgradeDlg* none = HVRUserUpgradeDlg::create();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getGrid(), nullptr);
    EXPECT_EQ(none->getGridCells()->count(), 0u);
    EXPECT_FLOAT_EQ(none->getLikeNode()->getPositionY(), likeY + 150);

    // The share needs a player above level 3.
    data()->playerInfo.level = 3;
    data()->levelUpReward = 1;
    HVRUserUpgradeDlg* low = HVRUserUpgradeDlg::create();
    ASSERT_NE(low, nullptr);
    EXPECT_FALSE(low->getLikeNode()->isVisible());
}

// A tap claims the offered level; the reply opens the next rewarded level 1.5 s later; an error
// keeps the counter, so the same level comes again.
TEST_F(LevelUpPopupTest, ATapClaimsTheLevelAndTheNextPopupFollows) {
    data()->playerInfo.level = 7;
    HVRUserUpgradeDlg* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(data()->outsideViewOpen == false) << "only level 6 sets the paying flag";
    tapAt(popup, engine::Vec2(5, 5));
    ASSERT_TRUE(waitFor("levelUp.reward", 1));
    EXPECT_EQ(lastSent("levelUp.reward"), nlohmann::json({{"level", 5}}));
    EXPECT_EQ(data()->levelUpReward, 5);
    EXPECT_EQ(current(), nullptr) << "closed";
    // Level 6 (item 100105) rewards an item: its popup 1.5 s after the reply.
    pumpFrames(60);
    EXPECT_EQ(current(), nullptr);
    pumpFrames(40);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->getOfferedLevel(), 6);

    // A refused claim leaves 5 rewarded and offers nothing new.
    ASSERT_TRUE(server.useScriptedError("levelUp.reward", true));
    current()->onCloseUserUpgradeDlg();
    ASSERT_TRUE(waitFor("levelUp.reward", 2));
    EXPECT_EQ(lastSent("levelUp.reward"), nlohmann::json({{"level", 6}}));
    EXPECT_EQ(data()->levelUpReward, 5);
    pumpFrames(100);
    EXPECT_EQ(dynamic_cast<HVRUserUpgradeDlg*>(dialogs()->getCurrentDialog()), nullptr);
}

// At level 6 the paying flag is set while the popup is open; a level without rewards still claims.
TEST_F(LevelUpPopupTest, ALevelWithoutRewardsClaimsAndLevelSixHoldsThePayingFlag) {
    data()->playerInfo.level = 9;
    data()->levelUpReward = 7;
    HVRUserUpgradeDlg* plain = open();
    ASSERT_NE(plain, nullptr);
    tapAt(plain, engine::Vec2(5, 5));
    tapAt(plain, engine::Vec2(6, 6));
    ASSERT_TRUE(waitFor("levelUp.reward", 1));
    EXPECT_EQ(lastSent("levelUp.reward"), nlohmann::json({{"level", 8}}));
    pumpFrames(5);
    EXPECT_EQ(framesOf("levelUp.reward").size(), 1u) << "one claim per popup";

    data()->playerInfo.level = 6;
    data()->levelUpReward = 4;
    HVRUserUpgradeDlg* six = open();
    ASSERT_NE(six, nullptr);
    EXPECT_TRUE(data()->outsideViewOpen);
    dialogs()->removeAllDialog();
    pumpFrames(2);
    EXPECT_FALSE(data()->outsideViewOpen) << "cleared when it leaves";
}

// The share button does not claim; the feed post goes to the Java host with the share entry's
// texts, and the claim follows 0.12 s after the post is reported.
TEST_F(LevelUpPopupTest, ASharedLevelIsClaimedAfterThePostIsReported) {
    shareOn();
    HVRUserUpgradeDlg* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->getLikeNode()->isVisible());
    engine::ControlButton* share = popup->getShareButton();
    ASSERT_NE(share, nullptr);
    takeHostCalls();
    tapAt(popup, centreOf(share));
    popup->onShareBtnClick();
    EXPECT_FALSE(share->isEnabled());
    const std::vector<std::string> calls = takeHostCalls();
    const std::vector<std::string> feeds = callsOf(calls, "publishFeedDialog");
    ASSERT_EQ(feeds.size(), 1u);
    EXPECT_EQ(feeds[0], "publishFeedDialog|Level up!|Lord rises|Level 6 reached|http://link|http://pic|1|r1");
    EXPECT_EQ(callsOf(calls, "appEventLevelUp").size(), 1u);
    pumpFrames(10);
    EXPECT_TRUE(framesOf("levelUp.reward").empty()) << "no claim before the post";

    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBFeedDialogResult);
    pumpFrames(3);
    EXPECT_TRUE(framesOf("levelUp.reward").empty()) << "0.12 s later";
    ASSERT_TRUE(waitFor("levelUp.reward", 1));
    EXPECT_EQ(lastSent("levelUp.reward"), nlohmann::json({{"level", 5}}));
}

}  // namespace levelup_popup
