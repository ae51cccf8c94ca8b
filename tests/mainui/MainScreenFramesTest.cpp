#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "mainui/MainScreenSupport.h"
#include "model/HVRQueueInfo.h"
#include "scene/world/HVRMarchQueueNode.h"

using namespace engine;

namespace {

struct ModeCase {
    const char* name;
    int mode;
    const char* region;
    // Expected visibility after the frame.
    bool title, titleName, titleRes, gold, mailBar, delMail, platform, avatar, homeBack, worldBtn, bar;
};

void PrintTo(const ModeCase& row, std::ostream* out) { *out << row.name; }

const ModeCase kModes[] = {
    // name           mode region          title  tName  tRes   gold   mail   del    platf  avatar home   world  bar
    {"any dialog", 0, "market_global", true, true, false, true, false, false, false, false, true, false, false},
    {"arc menu", 1, "market_global", true, false, true, true, false, false, false, false, false, true, false},
    {"mail list", 3, "market_global", true, true, false, false, true, true, false, false, true, false, false},
    {"store", 4, "market_global", true, true, false, true, false, false, false, false, true, false, false},
    {"month card", 7, "market_global", false, false, false, true, false, false, false, false, true, false, false},
    {"repay", 8, "market_global", true, false, false, false, false, false, false, false, true, false, false},
    {"achievements", 9, "market_global", true, true, false, true, false, false, true, false, true, false, false},
    {"achievements elsewhere", 9, "tencent", true, true, false, true, false, false, false, false, true, false,
     false},
};

class MainScreenModeTest : public MainScreenTest, public ::testing::WithParamInterface<ModeCase> {};

}  // namespace

TEST_P(MainScreenModeTest, EachDialogModeFramesTheScreenInTheCity) {
    const ModeCase& row = GetParam();
    scenes()->gotoLoading(false);
    scenes()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    ASSERT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kCitySceneId);
    HVRGlobalData::shared()->publishRegion = row.region;
    HVRGameUI* gui = ui();
    gui->showPopupView(row.mode);
    EXPECT_EQ(shown(gui->m_uiTitle.get()), row.title);
    EXPECT_EQ(shown(gui->m_popupTitleName.get()), row.titleName);
    EXPECT_EQ(shown(gui->m_uiTitle_res.get()), row.titleRes);
    EXPECT_EQ(shown(gui->m_gold_node.get()), row.gold);
    EXPECT_EQ(shown(gui->m_mailBtnsNode.get()), row.mailBar);
    EXPECT_EQ(shown(gui->m_delMailNode.get()) && row.mailBar, row.delMail);
    EXPECT_EQ(shown(gui->m_googlePlayNode.get()), row.platform);
    EXPECT_EQ(shown(gui->m_UserNode.get()), row.avatar);
    EXPECT_EQ(shown(gui->m_homeBack.get()), row.homeBack);
    EXPECT_EQ(shown(gui->m_world.get()), row.worldBtn);
    EXPECT_EQ(shown(gui->m_mainControlNode.get()), row.bar);
    EXPECT_FALSE(shown(gui->m_goldNewNode.get()));
}

INSTANTIATE_TEST_SUITE_P(Modes, MainScreenModeTest, ::testing::ValuesIn(kModes));

TEST_F(MainScreenTest, AModeOutsideTheTableHidesTheSideEntriesOnly) {
    HVRGameUI* gui = ui();
    gui->m_mainControlNode->setVisible(true);
    gui->m_queueNode->setVisible(true);
    gui->m_onlineRewardNode->setVisible(true);
    gui->m_kefuHelpBG->setVisible(true);
    for (int mode : {-1, 13, 1000}) {
        gui->showPopupView(mode);
        EXPECT_FALSE(shown(gui->m_onlineRewardNode.get())) << mode;
        EXPECT_FALSE(shown(gui->m_kefuHelpBG.get())) << mode;
        EXPECT_TRUE(shown(gui->m_uiTitle.get())) << mode;
        EXPECT_TRUE(shown(gui->m_UserNode.get())) << mode;
        EXPECT_TRUE(shown(gui->m_gold_node.get())) << mode;
        EXPECT_TRUE(shown(gui->m_mainControlNode.get())) << mode;
        EXPECT_TRUE(shown(gui->m_queueNode.get())) << mode;
    }
}

namespace {

void addQueue(int qid, int type, const std::string& key, double endTime) {
    HVRQueueInfo queue;
    queue.qid = qid;
    queue.type = type;
    queue.key = key;
    queue.endTime = endTime;
    HVRGlobalData::shared()->queues[qid] = queue;
}

// The rows' tags from the top down.
std::vector<int> rowTags(Node* cell) {
    std::vector<std::pair<float, int>> rows;
    for (Node* child : cell->getChildren())
        if (dynamic_cast<HVRMarchQueueNode*>(child)) rows.emplace_back(-child->getPositionY(), child->getTag());
    std::sort(rows.begin(), rows.end());
    std::vector<int> tags;
    for (const auto& row : rows) tags.push_back(row.second);
    return tags;
}

}  // namespace

TEST_F(MainScreenTest, TheMarchListShowsTwoRowsCollapsedAndAllExpanded) {
    const double later = 4e12;  // after every clock
    addQueue(501, 5, "k3", later);
    addQueue(502, 14, "k1", later);
    addQueue(503, 24, "k2", later);
    addQueue(504, 13, "k0", later);   // not a march
    addQueue(505, 25, "k00", later);  // not a march
    addQueue(506, 5, "k4", 1);        // ended
    HVRGameUI* gui = ui();

    gui->m_sprExpansion->setVisible(true);  // collapsed
    gui->onCreateCropSceneUI();
    EXPECT_EQ(rowTags(gui->m_queueCell.get()), (std::vector<int>{502, 503}));  // by queue key
    EXPECT_TRUE(shown(gui->m_expansionNode.get()));
    EXPECT_EQ(gui->m_lbExpansion->getString(), "1 " + text("102162"));
    EXPECT_FLOAT_EQ(gui->m_cdBG->getContentSize().height, 2 * HVRGameUI::kMarchRowHeight);
    EXPECT_FLOAT_EQ(gui->m_queueCell->getChildByTag(503)->getPositionY(), -HVRGameUI::kMarchRowHeight);

    gui->m_sprExpansion->setVisible(false);  // expanded
    gui->onCreateCropSceneUI();
    EXPECT_EQ(rowTags(gui->m_queueCell.get()), (std::vector<int>{502, 503, 501}));
    EXPECT_EQ(gui->m_lbExpansion->getString(), text("103667"));
    EXPECT_FLOAT_EQ(gui->m_cdBG->getContentSize().height, 3 * HVRGameUI::kMarchRowHeight);
    EXPECT_FLOAT_EQ(gui->m_expansionNode->getPositionY(),
                    gui->m_cdBG->getPositionY() - HVRGameUI::kMarchRowHeight);

    HVRGlobalData::shared()->queues.erase(501);
    HVRGlobalData::shared()->queues.erase(502);
    gui->onCreateCropSceneUI();
    EXPECT_FALSE(shown(gui->m_expansionNode.get()));
    EXPECT_FLOAT_EQ(gui->m_cdBG->getContentSize().height, HVRGameUI::kMarchRowHeight);
    HVRGlobalData::shared()->queues.clear();
    gui->onCreateCropSceneUI();
    EXPECT_FALSE(shown(gui->m_cdBG.get()));
}

TEST_F(MainScreenTest, TheMarchListSitsHigherInTheWorldAndIsClearedInTheCity) {
    HVRGameUI* gui = ui();
    const float height = Director::getInstance()->getWinSize().height;
    scenes()->gotoLoading(false);
    scenes()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    gui->m_queueCell->addChild(Node::create());
    gui->onSceneChanged(nullptr);
    EXPECT_EQ(gui->m_queueCell->getChildrenCount(), 0u);
    EXPECT_FALSE(shown(gui->m_queueNode.get()));
    EXPECT_FLOAT_EQ(gui->m_queueNode->getPositionY(), height - 189);
    EXPECT_TRUE(shown(gui->m_world.get()));
    EXPECT_FALSE(shown(gui->m_homeBack.get()));
}

TEST_F(MainScreenTest, SideBarsMoveOncePerChange) {
    HVRGameUI* gui = ui();
    const Vec2 home = gui->m_mainControlNode->getPosition();
    gui->UIMove(false);
    EXPECT_FLOAT_EQ(gui->m_mainControlNode->getPositionY(), home.y - 150);
    gui->m_mainControlNode->setPosition(home);
    gui->UIMove(false);  // already hidden: nothing moves
    EXPECT_FLOAT_EQ(gui->m_mainControlNode->getPositionY(), home.y);
    gui->UIMove(true);
    EXPECT_FLOAT_EQ(gui->m_mainControlNode->getPositionY(), home.y - 150);
    step(0.35f, 1);
    EXPECT_FLOAT_EQ(gui->m_mainControlNode->getPositionY(), home.y);
    EXPECT_TRUE(gui->barsShown());
}

TEST_F(MainScreenTest, QuestEntryAndBuildColumnWaitForTheSecondLevel) {
    HVRGameUI* gui = ui();
    UserDefault::getInstance()->setBoolForKey("TASK_TIPS_ON", true);
    setMainCityLevel(1);
    gui->CheckGuideUIShow();
    EXPECT_FALSE(shown(gui->m_UIQuestNode.get()));
    EXPECT_FALSE(shown(gui->m_buildNode.get()));
    setMainCityLevel(2);
    gui->CheckGuideUIShow();
    EXPECT_TRUE(shown(gui->m_UIQuestNode.get()));
    EXPECT_TRUE(shown(gui->m_buildNode.get()));
    UserDefault::getInstance()->setStringForKey("hideQuestGuide", "1");
    gui->CheckGuideUIShow();
    EXPECT_FALSE(shown(gui->m_UIQuestNode.get()));
    EXPECT_TRUE(shown(gui->m_buildNode.get()));
}
