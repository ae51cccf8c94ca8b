/*
 * Puts the main screen through dialog modes, scene changes and button clicks, then checks which
 * nodes show, where they lie and which scene or dialog follows. The base fixture hands out the
 * screen, the scenes and the dialogs, and step() runs frames where a cloud change or a slide needs
 * time. Input goes in through shared objects such as the queue map, the UserDefault store, the
 * guide and the clock. These outlive a single test, so many cases put their values back at the
 * end. Expected places are worked out from the window height, the row height or a position read
 * beforehand, not from fixed coordinates.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "controller/HVRGuideController.h"
#include "mainui/MainScreenSupport.h"
#include "model/HVRClock.h"
#include "model/HVRQueueInfo.h"
#include "scene/Titan/HVRTitanController.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "support/PostLog.h"
#include "view/dialog/building/HVRScienceListDlg.h"
#include "view/dialog/hero/HVRGeneralInfoDlg.h"
#include "view/dialog/kingdom/HVRFavoriteList.h"
#include "view/dialog/kingdom/HVRMoveToDlg.h"
#include "view/dialog/mail/MailPopUpView.h"
#include "view/dialog/task/HVRTaskDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/guiExt/HVRMarchQueueNode.h"

using namespace engine;

namespace {

// One run of the mode test: the mode given to showPopupView, the region in force at that moment,
// and the visibility each node must then have. The name serves failure messages only.
struct ModeCase {
    const char* name;
    int mode;
    const char* region;
    // Expected visibility after the frame.
    bool title, titleName, titleRes, gold, mailBar, delMail, platform, avatar, homeBack, worldBtn, bar;
};

// GoogleTest finds this overload through the namespace of ModeCase, so it has to stay beside the
// type. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const ModeCase& row, std::ostream* out) { *out << row.name; }

// The flags are matched to the members by position alone, so a member added to ModeCase needs a
// value at the same place in each row, or the later flags shift without a compile error. The arc
// menu is the one row that shows the resource title and the world button and hides the home
// button. Avatar and bottom bar are hidden in every row.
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

// Joins the main screen fixture with a table row, so each row runs as a test of its own with a
// fresh SetUp and not as a pass of one loop.
class MainScreenModeTest : public MainScreenTest, public ::testing::WithParamInterface<ModeCase> {};

}  // namespace

TEST_P(MainScreenModeTest, EachDialogModeFramesTheScreenInTheCity) {
    const ModeCase& row = GetParam();
    // The expected home and world buttons hold for a screen framed over the city, so the city is
    // entered first and the row ends here if that fails.
    scenes()->gotoLoading(false);
    scenes()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    ASSERT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kCitySceneId);
    // Has to be set before the mode is framed: the two achievements rows use the same mode 9 and
    // differ in the region alone, with the platform node shown for market_global and hidden for
    // tencent.
    HVRGlobalData::shared()->publishRegion = row.region;
    HVRGameUI* gui = ui();
    gui->showPopupView(row.mode);
    EXPECT_EQ(shown(gui->m_uiTitle.get()), row.title);
    EXPECT_EQ(shown(gui->m_popupTitleName.get()), row.titleName);
    EXPECT_EQ(shown(gui->m_uiTitle_res.get()), row.titleRes);
    EXPECT_EQ(shown(gui->m_gold_node.get()), row.gold);
    EXPECT_EQ(shown(gui->m_mailBtnsNode.get()), row.mailBar);
    // The delete button counts only together with its bar. With the bar hidden the left side is
    // false whatever the button's own flag says, so a row without the bar must expect false here
    // too.
    EXPECT_EQ(shown(gui->m_delMailNode.get()) && row.mailBar, row.delMail);
    EXPECT_EQ(shown(gui->m_googlePlayNode.get()), row.platform);
    EXPECT_EQ(shown(gui->m_UserNode.get()), row.avatar);
    EXPECT_EQ(shown(gui->m_homeBack.get()), row.homeBack);
    EXPECT_EQ(shown(gui->m_world.get()), row.worldBtn);
    EXPECT_EQ(shown(gui->m_mainControlNode.get()), row.bar);
    // Has no column in the table because the answer is the same for each row.
    EXPECT_FALSE(shown(gui->m_goldNewNode.get()));
}

// ValuesIn copies the rows, and GoogleTest numbers the cases by their place in the table, so
// inserting a row in the middle renumbers the ones after it.
INSTANTIATE_TEST_SUITE_P(Modes, MainScreenModeTest, ::testing::ValuesIn(kModes));

// Covers one mode below zero and two above the modes of the table. The side entries go, while
// title, avatar, gold, bottom bar and march list stay as they are.
TEST_F(MainScreenTest, AModeOutsideTheTableHidesTheSideEntriesOnly) {
    HVRGameUI* gui = ui();
    // All four are shown beforehand, so a hidden side entry is the work of the call, and a bar or
    // march list still visible proves that the call left it alone.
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

// Writes straight into the shared map. An id already there is replaced as a whole, which the
// row-keeping test uses to change the kind of a queue under its old id. The end time is in
// milliseconds.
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
    // Rows lie at 0, then one row height lower each, so sorting by the negated y gives the order
    // from the top down; two rows at the same height would fall back to tag order. Children of
    // another class are skipped. The tag of a row is its queue id.
    std::vector<std::pair<float, int>> rows;
    for (Node* child : cell->getChildren())
        if (dynamic_cast<HVRMarchQueueNode*>(child)) rows.emplace_back(-child->getPositionY(), child->getTag());
    std::sort(rows.begin(), rows.end());
    std::vector<int> tags;
    for (const auto& row : rows) tags.push_back(row.second);
    return tags;
}

}  // namespace

// Six queues go in and three count as running marches: 502 with k1, 503 with k2 and 501 with k3.
// Their order by key differs from their order by id, so a list sorted by id would fail.
TEST_F(MainScreenTest, TheMarchListShowsTwoRowsCollapsedAndAllExpanded) {
    const double later = 4e12;  // after every clock
    addQueue(501, 5, "k3", later);
    addQueue(502, 14, "k1", later);
    addQueue(503, 24, "k2", later);
    // The keys k0 and k00 sort before k1, so if either of these two were listed by mistake it
    // would take the top place and show even in the collapsed list.
    addQueue(504, 13, "k0", later);   // not a march
    addQueue(505, 25, "k00", later);  // not a march
    addQueue(506, 5, "k4", 1);        // ended
    HVRGameUI* gui = ui();

    // The visibility of this sprite is the state of the list. It is set before each rebuild
    // because onCreateCropSceneUI takes from it how many rows to make.
    gui->m_sprExpansion->setVisible(true);  // collapsed
    gui->onCreateCropSceneUI();
    EXPECT_EQ(rowTags(gui->m_queueCell.get()), (std::vector<int>{502, 503}));  // by queue key
    EXPECT_TRUE(shown(gui->m_expansionNode.get()));
    // Three marches run and two are shown, so the label counts the one left out: 3 - 2 = 1.
    EXPECT_EQ(gui->m_lbExpansion->getString(), "1 " + text("102162"));
    // The background grows with the rows shown, not with the marches running: two row heights
    // here, three once expanded.
    EXPECT_FLOAT_EQ(gui->m_cdBG->getContentSize().height, 2 * HVRGameUI::kMarchRowHeight);
    // The first row lies at 0 and the second one row height below it, as y grows upwards.
    EXPECT_FLOAT_EQ(gui->m_queueCell->getChildByTag(503)->getPositionY(), -HVRGameUI::kMarchRowHeight);

    gui->m_sprExpansion->setVisible(false);  // expanded
    gui->onCreateCropSceneUI();
    EXPECT_EQ(rowTags(gui->m_queueCell.get()), (std::vector<int>{502, 503, 501}));
    EXPECT_EQ(gui->m_lbExpansion->getString(), text("103667"));
    EXPECT_FLOAT_EQ(gui->m_cdBG->getContentSize().height, 3 * HVRGameUI::kMarchRowHeight);
    // The entry hangs one row height under the position of the background, although three rows are
    // showing.
    EXPECT_FLOAT_EQ(gui->m_expansionNode->getPositionY(),
                    gui->m_cdBG->getPositionY() - HVRGameUI::kMarchRowHeight);

    // Leaves 503 as the only march; the other queues still in the map do not count. Up to two rows
    // fit the collapsed list, so there is nothing to expand and the entry goes, even though the
    // sprite still says expanded.
    HVRGlobalData::shared()->queues.erase(501);
    HVRGlobalData::shared()->queues.erase(502);
    gui->onCreateCropSceneUI();
    EXPECT_FALSE(shown(gui->m_expansionNode.get()));
    EXPECT_FLOAT_EQ(gui->m_cdBG->getContentSize().height, HVRGameUI::kMarchRowHeight);
    // With no march at all the whole background goes, not just its rows. Clearing the map also
    // keeps these queues out of later tests.
    HVRGlobalData::shared()->queues.clear();
    gui->onCreateCropSceneUI();
    EXPECT_FALSE(shown(gui->m_cdBG.get()));
}

// A rebuilt list keeps the rows of the marches still listed (moved to their new places, made
// current) and makes rows only for new ones; a queue whose kind changed gets a new row.
TEST_F(MainScreenTest, TheMarchListKeepsTheRowsOfMarchesStillListed) {
    const double later = 4e12;
    addQueue(511, 5, "k1", later);
    addQueue(512, 14, "k2", later);
    addQueue(513, 24, "k3", later);
    HVRGameUI* gui = ui();
    // Three rows are needed below; a collapsed list would make only two, and 513 would have no row
    // to compare.
    gui->m_sprExpansion->setVisible(false);  // expanded
    gui->onCreateCropSceneUI();
    // Held, so that a row let go cannot leave its address to a new one.
    HVRSafeObject<Node> second = gui->m_queueCell->getChildByTag(512);
    HVRSafeObject<Node> third = gui->m_queueCell->getChildByTag(513);
    ASSERT_NE(second.get(), nullptr);
    ASSERT_NE(third.get(), nullptr);

    // The new 510 takes the top place of 511 through its key k0, so 512 is second before and after
    // and must keep the very same node.
    HVRGlobalData::shared()->queues.erase(511);
    addQueue(510, 5, "k0", later);
    // Replaces the entry of 513, whose type goes from 24 to 22 while id and key stay. The row may
    // therefore not be matched by id alone.
    addQueue(513, 22, "k3", later);  // another kind under the same id
    gui->onCreateCropSceneUI();
    EXPECT_EQ(rowTags(gui->m_queueCell.get()), (std::vector<int>{510, 512, 513}));
    // Counts every child of the cell, so a leftover of another class, which rowTags would skip,
    // shows up as well.
    EXPECT_EQ(gui->m_queueCell->getChildrenCount(), 3u);
    EXPECT_EQ(gui->m_queueCell->getChildByTag(512), second.get());
    EXPECT_FLOAT_EQ(second->getPositionY(), -HVRGameUI::kMarchRowHeight);
    // The z order carries the same value as the y position, so it has to be brought up to date
    // together with it when a row is kept.
    EXPECT_EQ(second->getLocalZOrder(), -HVRGameUI::kMarchRowHeight);
    EXPECT_NE(gui->m_queueCell->getChildByTag(513), third.get());
    // The cast relies on the tag check above, which found 513 among the march rows. The type is
    // read from the new row to show that it was built from the changed queue.
    EXPECT_EQ(static_cast<HVRMarchQueueNode*>(gui->m_queueCell->getChildByTag(513))->getQueueType(), 22);
    HVRGlobalData::shared()->queues.clear();
    gui->onCreateCropSceneUI();
    EXPECT_EQ(gui->m_queueCell->getChildrenCount(), 0u);
}

// Every listed kind runs on the world controller's clock in milliseconds: a queue the server sent
// whose end lies 1 ms before that clock is not listed, one 1 ms after it is.
TEST_F(MainScreenTest, TheMarchListComparesEveryListedKindWithTheWorldControllersClock) {
    // The device clock is held still before the world clock is set. If it ran on, a few
    // milliseconds could pass between working out an end time and building the list, and a margin
    // of 1 ms would decide nothing.
    HVRClock::setDeviceTime(1000);
    HVRWorldController::getInstance()->resetTime(1700000000000.0);
    // Read back rather than assumed, so the offsets are taken from the value the list compares
    // with.
    const double clock = HVRWorldController::getInstance()->getTime();
    HVRGameUI* gui = ui();
    gui->m_sprExpansion->setVisible(false);  // expanded
    // The march kind and the types 14 to 24 make twelve kinds; with two offsets each, the loop
    // runs 24 rounds.
    std::vector<int> kinds = {HVRQueueInfo::kTypeMarch};
    for (int type = 14; type <= 24; ++type) kinds.push_back(type);
    for (int type : kinds) {
        for (double offset : {-1.0, 1.0}) {
            SCOPED_TRACE(std::to_string(type) + (offset < 0 ? ": ended 1 ms before" : ": ends 1 ms after"));
            // Built from a dictionary of strings, the form in which the server's data comes, so
            // the parsing of the end time is covered too. With a clock of 1700000000000 the two
            // rounds send 1699999999999 and 1700000000001.
            auto* dict = Dictionary::create();
            dict->setObject(String::create("1"), "qid");
            dict->setObject(String::create(std::to_string(type)), "type");
            dict->setObject(String::create("q-m"), "uuid");
            dict->setObject(String::create(std::to_string(static_cast<int64_t>(clock + offset))), "endTime");
            HVRQueueInfo queue(dict);
            // The dictionary carries no key, and the list sorts by it, so it is filled in by hand.
            queue.key = "k";
            HVRGlobalData::shared()->queues.clear();
            HVRGlobalData::shared()->queues[queue.qid] = queue;
            // Ties the queue's own clock to that of the world controller for each kind; a kind
            // running on some other clock fails here, before the list is looked at.
            EXPECT_DOUBLE_EQ(queue.getTime(), clock);
            gui->onCreateCropSceneUI();
            EXPECT_EQ(rowTags(gui->m_queueCell.get()), offset < 0 ? std::vector<int>{} : std::vector<int>{queue.qid});
        }
    }
    HVRGlobalData::shared()->queues.clear();
    // The held clock is shared as well, so it is set running again before other tests use it.
    HVRClock::useSystemClock();
}

TEST_F(MainScreenTest, TheMarchListSitsHigherInTheWorldAndIsClearedInTheCity) {
    HVRGameUI* gui = ui();
    const float height = Director::getInstance()->getWinSize().height;
    scenes()->gotoLoading(false);
    scenes()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    // A plain node stands in for the rows: entering the city must empty the cell whatever it
    // holds.
    gui->m_queueCell->addChild(Node::create());
    gui->onSceneChanged(nullptr);
    EXPECT_EQ(gui->m_queueCell->getChildrenCount(), 0u);
    EXPECT_FALSE(shown(gui->m_queueNode.get()));
    // The city places the list 189 points under the top and the world 125, so it lies 64 points
    // higher in the world. At a height of 1136 that is 947 against 1011.
    EXPECT_FLOAT_EQ(gui->m_queueNode->getPositionY(), height - 189);
    EXPECT_TRUE(shown(gui->m_world.get()));
    EXPECT_FALSE(shown(gui->m_homeBack.get()));
}

// UIMove(false) drops the bars by 150 points at once, while UIMove(true) starts them 150 points
// down and lets them glide home. A call that asks for the present state does nothing.
TEST_F(MainScreenTest, SideBarsMoveOncePerChange) {
    HVRGameUI* gui = ui();
    const Vec2 home = gui->m_mainControlNode->getPosition();
    gui->UIMove(false);
    EXPECT_FLOAT_EQ(gui->m_mainControlNode->getPositionY(), home.y - 150);
    // Put back by hand while the screen still counts as hidden. A second move would take the bar
    // to 150 points below home again, so staying at home proves that nothing ran.
    gui->m_mainControlNode->setPosition(home);
    gui->UIMove(false);  // already hidden: nothing moves
    EXPECT_FLOAT_EQ(gui->m_mainControlNode->getPositionY(), home.y);
    gui->UIMove(true);
    // Right after the call the bar is at its lowered start, although it stood at home a moment
    // ago; the frame of 0.35 s then completes the way up.
    EXPECT_FLOAT_EQ(gui->m_mainControlNode->getPositionY(), home.y - 150);
    step(0.35f, 1);
    EXPECT_FLOAT_EQ(gui->m_mainControlNode->getPositionY(), home.y);
    EXPECT_TRUE(gui->barsShown());
}

TEST_F(MainScreenTest, HidingTheScreenHidesItsBarsQuestAndSideNodes) {
    HVRGameUI* gui = ui();
    const std::vector<engine::Node*> hidden = {gui->m_UserNode.get(), gui->m_goldNewNode.get(),
                                               gui->m_mainControlNode.get(), gui->m_gudieHand.get(),
                                               gui->m_uiTitle.get(), gui->m_UIQuestNode.get(),
                                               gui->m_queueNode.get()};
    // Everything is made visible first, as a node that was hidden already would pass without
    // UIHide doing anything.
    for (engine::Node* node : hidden) {
        ASSERT_NE(node, nullptr);
        node->setVisible(true);
    }
    // Remembered instead of expected to be true: the check is that UIHide leaves the flag of the
    // screen unchanged.
    const bool shownBefore = gui->isVisible();
    gui->UIHide();
    // The number in the message is the place in the list above, so node 3 is m_gudieHand.
    for (size_t i = 0; i < hidden.size(); ++i) EXPECT_FALSE(hidden[i]->isVisible()) << "node " << i;
    EXPECT_EQ(gui->isVisible(), shownBefore) << "the screen itself stays as it was";
}

// Both entries hang on the main city's level, with 1 too low and 2 enough. CheckGuideUIShow has to
// run after each change for the nodes to follow.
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
    // This stored switch takes away the quest entry alone; the build column goes on following the
    // level.
    UserDefault::getInstance()->setStringForKey("hideQuestGuide", "1");
    gui->CheckGuideUIShow();
    EXPECT_FALSE(shown(gui->m_UIQuestNode.get()));
    EXPECT_TRUE(shown(gui->m_buildNode.get()));
}

namespace {

// The main screen over a city reached from the loading screen; worlds are entered through the
// clouds.
class MainScreenSceneTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        scenes()->gotoLoading(false);
        scenes()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    }
    // The scene changes in the course of the clouds, so 12 frames of 0.1 s run before the id is
    // read. A failed ASSERT leaves only this helper, not the test that called it.
    void enterWorld() {
        scenes()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        step(0.1f, 12);  // longer than both cloud halves
        ASSERT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kWorldSceneId);
    }
    // Counts the entries since the audio history was last cleared, so a test clears it before the
    // part it wants to measure.
    static int confirmSounds() {
        int n = 0;
        for (const std::string& line : AudioEngine::getInstance()->history())
            n += line.find("ui_confirm") != std::string::npos;
        return n;
    }
};

}  // namespace

TEST_F(MainScreenSceneTest, InTheWorldTheMarchListSits125PointsBelowTheTopAndKeepsItsRows) {
    addQueue(601, 5, "k1", 4e12);
    HVRGameUI* gui = ui();
    const float height = Director::getInstance()->getWinSize().height;
    enterWorld();
    // The rows are built before the scene change is reported, since only rows that exist can show
    // that the world keeps them; the same report in the city empties the cell.
    gui->onAddQueue(nullptr);
    gui->onSceneChanged(nullptr);
    EXPECT_TRUE(shown(gui->m_queueNode.get()));
    EXPECT_FLOAT_EQ(gui->m_queueNode->getPositionY(), height - 125);
    EXPECT_NE(gui->m_queueCell->getChildByTag(601), nullptr);  // the world keeps the rows
    EXPECT_TRUE(shown(gui->m_worldUINode.get()));
    EXPECT_TRUE(shown(gui->m_faveNode.get()));
    EXPECT_TRUE(shown(gui->m_homeBack.get()));
    EXPECT_FALSE(shown(gui->m_world.get()));
    EXPECT_FALSE(shown(gui->m_UIQuestNode.get()));
    // With the minimap open the bookmark entry stays hidden.
    HVRWorldScene::instance()->setMiniMapModel(true);
    gui->onSceneChanged(nullptr);
    EXPECT_FALSE(shown(gui->m_faveNode.get()));
    // The march would otherwise stay in the shared map and appear in the lists of later tests.
    HVRGlobalData::shared()->queues.clear();
}

TEST_F(MainScreenSceneTest, TheFirstWorldVisitSoundsOnceAndTheWorldMayAskToForgetIt) {
    // The player's id is the front part of the stored key, giving u9isFirstPop, so the mark
    // belongs to one player.
    HVRGlobalData::shared()->playerInfo.uid = "u9";
    UserDefault* store = UserDefault::getInstance();
    HVRGameUI* gui = ui();
    // Cleared once the city is reached, so the count starts with the way into the world.
    AudioEngine::getInstance()->clearHistory();
    enterWorld();  // framed on the scene change
    // The fallback differs from the expected value here and at the checks for 0 below, so each one
    // passes only if the key was really written.
    EXPECT_EQ(store->getIntegerForKey("u9isFirstPop", 0), 1);
    const int first = confirmSounds();
    EXPECT_EQ(first, 1);
    gui->onSceneChanged(nullptr);
    EXPECT_EQ(confirmSounds(), first);  // not the first visit any more
    // A request good for one time: the next framing writes the mark back to 0 and clears the flag
    // itself.
    HVRWorldController::getInstance()->resetFirstPop = true;
    gui->onSceneChanged(nullptr);
    EXPECT_EQ(store->getIntegerForKey("u9isFirstPop", 1), 0);
    EXPECT_FALSE(HVRWorldController::getInstance()->resetFirstPop);
    // In the tutorial the visit is not marked.
    HVRGuideController::getInstance()->setCurrentStepId("3000100");
    gui->onSceneChanged(nullptr);
    EXPECT_EQ(store->getIntegerForKey("u9isFirstPop", 1), 0);
    // The guide is shared, so the step is taken back; a running tutorial would change how later
    // tests behave.
    HVRGuideController::getInstance()->setCurrentStepId("");
}

TEST_F(MainScreenSceneTest, TheHomeButtonLeavesTheWorldForTheCity) {
    HVRGameUI* gui = ui();
    enterWorld();
    // Starts listening after the world is entered, so only the post of the home button is in the
    // log.
    PostLog guide({"guide_index_change"});
    dialogs()->addDialog(HVRYesNoDlg::create("A message", "OK"), false, true);
    gui->OnHomeBackBtnClick();
    // The dialogs are closed within the click, before any frame runs, while the scene follows only
    // after the clouds have passed.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(guide.objectsOf("guide_index_change"), (std::vector<std::string>{"UI_world_back"}));
    step(0.1f, 12);
    EXPECT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kCitySceneId);
}

// The same button leads to two places: the world in normal play, the tutorial world while the new
// player guide is on. Both ways back use the home button.
TEST_F(MainScreenSceneTest, TheWorldButtonGoesToTheWorldOrInTheNewPlayerGuideToTheTutorialWorld) {
    HVRGameUI* gui = ui();
    PostLog guide({"guide_index_change"});
    gui->onWorldBtnClick();
    step(0.1f, 12);
    EXPECT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kWorldSceneId);
    EXPECT_EQ(guide.objectsOf("guide_index_change"), (std::vector<std::string>{"UI_world_go"}));

    gui->OnHomeBackBtnClick();
    step(0.1f, 12);
    ASSERT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kCitySceneId);
    // Has to be set before the click, which picks its target from it.
    HVRGuideController::getInstance()->setInNewGuide(true);
    gui->onWorldBtnClick();
    step(0.1f, 12);
    EXPECT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kTutorialWorldSceneId);
    HVRGuideController::getInstance()->setInNewGuide(false);
    // From the tutorial world the home button goes straight back to the city.
    gui->OnHomeBackBtnClick();
    step(0.1f, 12);
    EXPECT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kCitySceneId);
}

TEST_F(MainScreenSceneTest, TheBackButtonActsByTheKindOfDialog) {
    struct Case {
        const char* name;
        HVRBaseDialog* (*make)();
        // Counted right after the click, with no frame in between. A dialog that leaves by an
        // animation is therefore still there and gives 2, one that goes back a step gives 1, and
        // the mail list, which closes everything, gives 0.
        int dialogsLeft;  // of two opened, the given one on top
        const char* guidePost;
    };
    // Each lambda casts its result because a lambda turns into a function pointer only if the
    // return types are the same; returning the derived class would not compile.
    const Case cases[] = {
        {"general information fades out", [] { return static_cast<HVRBaseDialog*>(HVRGeneralInfoDlg::create()); }, 2, ""},
        {"mail list closes everything", [] { return static_cast<HVRBaseDialog*>(MailPopUpView::create()); }, 0, ""},
        {"research list closes itself", [] { return static_cast<HVRBaseDialog*>(HVRScienceListDlg::create()); }, 2, ""},
        {"quest dialog tells the guide", [] { return static_cast<HVRBaseDialog*>(HVRTaskDlg::create()); }, 1, "AC_back"},
        {"any other goes back one", [] { return static_cast<HVRBaseDialog*>(HVRYesNoDlg::create("B", "OK")); }, 1, ""},
    };
    HVRGameUI* gui = ui();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // No frame runs in between: the city's own prompts stay out of the count.
        dialogs()->removeAllDialog();
        dialogs()->addDialog(HVRYesNoDlg::create("A", "OK"), false, true);
        HVRBaseDialog* top = row.make();
        ASSERT_NE(top, nullptr);
        // The click may remove the dialog from the controller, yet its counters are read
        // afterwards. The extra reference keeps it alive until the release at the end of the
        // round.
        top->retain();
        dialogs()->addDialog(top, false, true);
        ASSERT_EQ(dialogs()->getCurrDlgCount(), 2);
        // Made anew in each round, so posts of the previous row do not count.
        PostLog guide({"guide_index_change"});
        gui->onPopupReturnClick();
        EXPECT_EQ(dialogs()->getCurrDlgCount(), row.dialogsLeft);
        const std::vector<std::string> posts = guide.objectsOf("guide_index_change");
        EXPECT_EQ(posts, *row.guidePost ? std::vector<std::string>{row.guidePost} : std::vector<std::string>{});
        // The cast picks out the row with this dialog. The count shows that the animation was
        // started, which the unchanged number of dialogs alone would not tell.
        if (auto* general = dynamic_cast<HVRGeneralInfoDlg*>(top)) {
            EXPECT_EQ(general->fadeOuts(), 1);
        }
        if (auto* science = dynamic_cast<HVRScienceListDlg*>(top)) {
            EXPECT_EQ(science->closeAnimations(), 1);
        }
        top->release();
    }
}

// Going back from an ordinary dialog asks the guide for its next step. The mail list ends the
// click early, so the number of requests stays at 1.
TEST_F(MainScreenSceneTest, TheBackButtonAdvancesARunningTutorialUnlessTheDialogStops) {
    HVRGameUI* gui = ui();
    HVRGuideController* guide = HVRGuideController::getInstance();
    guide->setCurrentStepId("3000100");
    dialogs()->addDialog(HVRYesNoDlg::create("A", "OK"), false, true);
    gui->onPopupReturnClick();
    EXPECT_EQ(guide->nextRequests(), 1);
    dialogs()->addDialog(MailPopUpView::create(), false, true);
    gui->onPopupReturnClick();
    EXPECT_EQ(guide->nextRequests(), 1);
    guide->setCurrentStepId("");
}

TEST_F(MainScreenSceneTest, TheKingdomNameComesFromTheServerListOrIsTheId) {
    HVRGameUI* gui = ui();
    HVRWorldController::getInstance()->serverList = {{12, "Northmarch"}, {14, "Eastvale"}};
    gui->setServerText(14);
    // Searched for the name instead of compared as a whole, since the label may hold other words
    // around it.
    const std::string named = gui->m_serverIdText->getString();
    EXPECT_NE(named.find("Eastvale"), std::string::npos) << named;
    gui->setServerText(99);
    const std::string unknown = gui->m_serverIdText->getString();
    EXPECT_NE(unknown.find("99"), std::string::npos) << unknown;
    // The label must be written anew for an unknown id and may not keep the name from the call
    // before.
    EXPECT_EQ(unknown.find("Eastvale"), std::string::npos);
}

// Level and switch decide whether the entry is placed at all; a running story then hides it
// without touching its place. So level 9 with story state 1 is placed but not shown, and level 10
// is neither.
TEST_F(MainScreenSceneTest, TheNewPlayerHelpShowsUpToLevelNineUnlessSwitchedOffOrAStoryRuns) {
    struct Case {
        int level;
        bool switchedOff;
        int storyState;
        bool shown, placed;
    } cases[] = {
        {9, false, 0, true, true}, {9, false, 1, false, true}, {10, false, 0, false, false}, {3, true, 0, false, false}};
    HVRGameUI* gui = ui();
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("game_uid", "g5");
    const float height = Director::getInstance()->getWinSize().height;
    for (const Case& row : cases) {
        setMainCityLevel(row.level);
        // Despite its name, a true value under this key turns the help off. The end of the key is
        // the game_uid stored above.
        store->setBoolForKey("isNewUserHelpOn_g5", row.switchedOff);
        gui->setNewPlot(row.storyState);
        // Moved to a height the screen would not choose, so a later height / 2 proves that this
        // round placed the node and not an earlier one.
        gui->m_newuserHelpNode->setPositionY(-1);
        gui->onSceneChanged(nullptr);
        EXPECT_EQ(shown(gui->m_newuserHelpNode.get()), row.shown) << row.level << " " << row.storyState;
        EXPECT_EQ(gui->m_newuserHelpNode->getPositionY() == height / 2, row.placed) << row.level;
    }
    // The story state lives on in the screen, so it is set back to none.
    gui->setNewPlot(0);
}

TEST_F(MainScreenSceneTest, TheSearchButtonOpensGoToCoordinatesOnlyInTheWorld) {
    HVRGameUI* gui = ui();
    // In the city the click does nothing, which also makes sure that the dialog counted below
    // comes from the world.
    gui->onWorldFindClick();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    enterWorld();
    gui->onWorldFindClick();
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 1);
    // The last of the open dialogs is the one on top, hence the newest.
    EXPECT_NE(dynamic_cast<HVRMoveToDlg*>(dialogs()->getOpenDialogs().back()), nullptr);
    gui->onFaveBtnClick();
    // The favorites open over the coordinates dialog and do not replace it, so two are open.
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 2);
    EXPECT_NE(dynamic_cast<HVRFavoriteList*>(dialogs()->getOpenDialogs().back()), nullptr);
}

TEST_F(MainScreenSceneTest, TheHomeButtonQuitsTheTitanGameForTheCity) {
    HVRGameUI* gui = ui();
    scenes()->gotoScene(HVRSceneController::kTitanSceneId, false, true, -1);
    step(0.1f, 12);
    ASSERT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kTitanSceneId);
    EXPECT_TRUE(shown(gui->m_homeBack.get()));
    EXPECT_FALSE(shown(gui->m_world.get()));
    gui->OnHomeBackBtnClick();
    step(0.1f, 12);
    // The titan game must be told to quit, exactly once; reaching the city alone would not show
    // that.
    EXPECT_EQ(HVRTitanController::getInstance()->quits(), 1);
    EXPECT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kCitySceneId);
}
