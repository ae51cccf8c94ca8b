/*
 * Tests the zombie notices, the result dialog behind them and the monster reports in mails. A
 * notice of mode 1 warns with a countdown, and its end brings up one of mode 0, whose tap can open
 * the result. The notices keep state in texts of the user defaults: ZombieAttackWin decides
 * whether the result may open, and the tests set it before a tap and read it afterwards. The
 * result takes its report from the newest mail in the game data, so mails are stored before the
 * dialog is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/HVREnemyInfoController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "model/HVRWorldMapData.h"
#include "rescue/RescueFixture.h"
#include "scene/world/HVRWorldScene.h"
#include "view/dialog/tip/HVRZombieAttackNewView.h"
#include "view/dialog/tip/HVRZombieAttackWinDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

class ZombieAttackTest : public RescueTest {
protected:
    // The hint count is static and would carry over from the test before; resetting it lets a test
    // count from 0.
    void SetUp() override {
        RescueTest::SetUp();
        HVRZombieAttackNewView::resetHints();
    }
    static std::string stored(const char* key) { return UserDefault::getInstance()->getStringForKey(key, ""); }
    static void store(const char* key, const std::string& text) { UserDefault::getInstance()->setStringForKey(key, text); }
    // One incoming zombie march from the monster "m-zombie" to the tile 5050.
    static void putZombieMarch() {
        // The uid is the monster's id in the fixture's database; by it the notice finds the
        // picture zombie_walker.
        HVREnemyInfoController::getInstance()->initEnemyData(
            dict({{"enemy", {{{"uuid", "z-1"}, {"uid", "m-zombie"}, {"type", "9"}, {"defXy", "5050"}}}}}));
    }
    // The notices on the hint level, in order.
    static std::vector<HVRZombieAttackNewView*> notices() {
        std::vector<HVRZombieAttackNewView*> found;
        if (Node* level = HVRSceneController::getInstance()->getLevelNode(HVRZombieAttackNewView::kHintLevel))
            for (Node* child : level->getChildren())
                if (auto* notice = dynamic_cast<HVRZombieAttackNewView*>(child)) found.push_back(notice);
        return found;
    }
    void tap(HVRZombieAttackNewView* notice) {
        // Touches the middle of the notice's touch area, turned into world coordinates, because
        // the view takes points of the window and not of the node.
        Node* area = notice->getTouchNode();
        const Size size = area->getContentSize();
        const Vec2 point = area->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        view()->touchBegan(0, point);
        view()->touchEnded(0, point);
    }
    // A mail of type 18 with its monster reports, in the game data's mail table.
    static HVRMailMonsterCellInfo* putZombieMail(const std::string& uid, int64_t createdMs, const json& reports) {
        HVRMailMonsterCellInfo* mail = HVRMailMonsterCellInfo::create();
        mail->parse(dict({{"uid", uid}, {"createTime", std::to_string(createdMs)}, {"monster", reports}}));
        data()->mails[uid] = mail;
        return mail;
    }
    static json report(const json& extra) {
        json entry = {{"uid", "r"}, {"def", {{"id", "m-zombie"}, {"mchp", "0"}}},
                      {"att", {{"powerLost", "1200"}, {"total", "5000"}, {"hurt", "300"}, {"survived", "4700"}}},
                      {"xy", "1203"}};
        // update replaces whole fields and does not merge them: an extra def must give the id
        // again, and an att with exp alone drops powerLost and the other numbers.
        entry.update(extra);
        return entry;
    }
};

// The warning starts at 9, reaches 0 after nine seconds and is removed a second later. That end,
// not the 0, resets ZombieAttackWin from 1 to 0 and brings the result notice.
TEST_F(ZombieAttackTest, TheWarningCountsDownAndLeavesTheResultNotice) {
    putZombieMarch();
    store("ZombieAttackWin", "1");
    HVRZombieAttackNewView::flyHint(1);
    ASSERT_EQ(notices().size(), 1u);
    HVRZombieAttackNewView* warning = notices()[0];
    EXPECT_EQ(warning->getMode(), 1);
    EXPECT_EQ(label(warning->getTitleText()), "Zombies come");
    EXPECT_EQ(stored("ZombiePic"), "zombie_walker.png");
    EXPECT_EQ(warning->getIconNode()->getChildrenCount(), 1u);
    std::vector<std::string> shown{label(warning->getContentText())};
    for (int second = 0; second < 9; ++second) {
        run(1);
        shown.push_back(label(warning->getContentText()));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(stored("ZombieAttackWin"), "1");
    // The notice removes itself during the next run; the hold keeps it readable until its parent
    // has been checked.
    warning->retain();
    run(1.05f);
    EXPECT_EQ(warning->getParent(), nullptr) << "gone a second after 0";
    warning->release();
    EXPECT_EQ(stored("ZombieShowWin"), "0");
    EXPECT_EQ(stored("ZombieAttackWin"), "0");
    // The end of the countdown announces the result notice with the attacker's picture.
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0]->getMode(), 0);
    EXPECT_EQ(label(notices()[0]->getTitleText()), "Zombie attack");
    EXPECT_EQ(notices()[0]->getIconNode()->getChildrenCount(), 1u);
    EXPECT_EQ(HVRZombieAttackNewView::hintCount(), 2);
}

// A tap sets both stored texts to 1 and the notice leaves. With a march it also goes to the world,
// scene 11, centred on the tile of the march's defXy; without one the scene stays as it was.
TEST_F(ZombieAttackTest, ATapOnTheWarningGoesToTheAttackedTile) {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->gotoLoading(false);
    for (bool withMarch : {false, true}) {
        SCOPED_TRACE(withMarch ? "a zombie march" : "no march");
        // The enemies are purged so that the first pass really has no march and the second just
        // the one.
        HVREnemyInfoController::purgeData();
        if (withMarch) putZombieMarch();
        store("ZombieAttackWin", "0");
        store("ZombieShowWin", "0");
        HVRZombieAttackNewView* warning = HVRZombieAttackNewView::create(1);
        ASSERT_NE(warning, nullptr);
        run(0.3f);
        tap(warning);
        EXPECT_TRUE(warning->isLeaving());
        EXPECT_EQ(stored("ZombieAttackWin"), "1");
        EXPECT_EQ(stored("ZombieShowWin"), "1");
        run(0.6f);
        EXPECT_TRUE(notices().empty());
        EXPECT_EQ(scenes->getCurrentSceneId(), withMarch ? 11 : 0);
        if (withMarch) {
            ASSERT_NE(HVRWorldScene::instance(), nullptr);
            EXPECT_EQ(HVRWorldScene::instance()->getViewCenterTilePoint(), HVRWorldMapData::tileOfIndex(5050))
                << "at the attacked tile";
        }
        EXPECT_EQ(dynamic_cast<HVRZombieAttackWinDlg*>(dialogs()->getCurrentDialog()), nullptr) << "no result opens";
    }
}

// Exactly 0 opens the result, and opening writes 1, so a further notice no longer opens it. An
// empty text does not count as 0 and is left as it is.
TEST_F(ZombieAttackTest, ATapOnTheResultNoticeOpensTheResultOnlyOnce) {
    struct Case {
        const char* attackWin;
        bool opens;
    };
    for (const Case& c : {Case{"0", true}, Case{"1", false}, Case{"", false}}) {
        SCOPED_TRACE(std::string("\"") + c.attackWin + "\"");
        // A result left open by the case before would pass for one opened by this tap.
        dialogs()->removeAllDialog();
        run(0.5f);
        store("ZombieAttackWin", c.attackWin);
        HVRZombieAttackNewView* notice = HVRZombieAttackNewView::create(0);
        ASSERT_NE(notice, nullptr);
        run(0.3f);
        tap(notice);
        run(0.1f);
        EXPECT_TRUE(notices().empty()) << "gone either way";
        EXPECT_EQ(dynamic_cast<HVRZombieAttackWinDlg*>(dialogs()->getCurrentDialog()) != nullptr, c.opens);
        EXPECT_EQ(stored("ZombieAttackWin"), c.opens ? "1" : c.attackWin);
    }
    // A touch outside the banner is not claimed.
    HVRZombieAttackNewView* notice = HVRZombieAttackNewView::create(0);
    run(0.3f);
    Touch outside;
    outside.setTouchInfo(9, Vec2(5, 5), true);
    EXPECT_FALSE(notice->onTouchBegan(&outside, nullptr));
}

// Columns are 140 apart and centred over the widest row, at most four: for n = 3 that is (i - 1) *
// 140, giving -140, 0, 140. From the fifth on a row starts at the left again, so for n = 5 the
// last one stands at -210, not in the middle.
TEST_F(ZombieAttackTest, TheVictoryGridCentresItsRows) {
    struct Case {
        int n;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {1, {0}},
        {2, {-70, 70}},
        {3, {-140, 0, 140}},
        {4, {-210, -70, 70, 210}},
        {5, {-210, -70, 70, 210, -210}},
        {6, {-210, -70, 70, 210, -210, -70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<float> xs;
        for (int i = 0; i < c.n; ++i) xs.push_back(HVRZombieAttackWinDlg::rewardPosition(i, c.n).x);
        EXPECT_EQ(xs, c.xs);
    }
    // Index 4 is in the second row, 160 lower: -9 - 160 = -169.
    EXPECT_EQ(HVRZombieAttackWinDlg::rewardPosition(4, 5), Vec2(-210, -169));
    EXPECT_EQ(HVRZombieAttackWinDlg::rewardPosition(0, 5), Vec2(-210, -9));
}

// The checks have an order: a statistics entry wins over a first kill, and a first kill over the
// monster's remaining mchp, where 0 means victory and 40 defeat.
TEST_F(ZombieAttackTest, TheReportRecordsReadTheirOutcome) {
    struct Case {
        const char* what;
        json extra;
        int result;
        size_t rewards;
    };
    // In the last case the record and the experience make 2 rewards; the text junk is not a record
    // and is dropped.
    const Case cases[] = {
        {"a killed monster", json::object(), HVRMailMonsterInfo::kVictory, 0},
        {"a monster left alive", {{"def", {{"id", "m-zombie"}, {"mchp", "40"}}}}, HVRMailMonsterInfo::kDefeat, 0},
        {"a first kill", {{"firstKill", "1"}}, HVRMailMonsterInfo::kFirstKill, 0},
        {"a statistics entry", {{"stat", "1"}, {"firstKill", "1"}}, HVRMailMonsterInfo::kStat, 0},
        {"experience adds a reward",
         {{"att", {{"exp", "250"}}}, {"rateReward", {{{"type", "5"}, {"value", "20"}}, "junk"}}},
         HVRMailMonsterInfo::kVictory, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HVRMailMonsterInfo* info = HVRMailMonsterInfo::create();
        info->parse(dict(report(c.extra)));
        EXPECT_EQ(info->result, c.result);
        EXPECT_EQ(info->rateReward->count(), c.rewards);
    }
    HVRMailMonsterInfo* withExp = HVRMailMonsterInfo::create();
    withExp->parse(dict(report({{"att", {{"exp", "250"}}}})));
    auto* expRecord = static_cast<Dictionary*>(withExp->rateReward->lastObject());
    EXPECT_EQ(HVRDictReader::getInt(expRecord, "type"), 6);
    EXPECT_EQ(HVRDictReader::getInt(expRecord, "value"), 250);

    // Mails sorted newest first; a uid without a mail goes last.
    putZombieMail("old", 1000, json::array());
    putZombieMail("new", 3000, json::array());
    putZombieMail("mid", 2000, json::array());
    Array* uids = array({"old", "gone", "new", "mid"});
    // Sorts the uids in place by the createTime of their mails: 3000, 2000, 1000, then the one
    // without a mail.
    HVRMailController::getInstance()->getSortMailByTime(uids);
    std::vector<std::string> order;
    for (Ref* uid : *uids) order.push_back(static_cast<String*>(uid)->getString());
    EXPECT_EQ(order, (std::vector<std::string>{"new", "mid", "old", "gone"}));
}

TEST_F(ZombieAttackTest, TheResultShowsTheNewestReport) {
    struct Case {
        const char* what;
        json reports;
        bool shown;
        const char* power;  ///< the defeat page's power text
        size_t rewardNodes;
    };
    const json defeat = report({{"def", {{"id", "m-zombie"}, {"mchp", "40"}}}});
    const json victory = report({{"rateReward", {{{"type", "7"}, {"value", {{"itemId", "200001"}, {"count", "2"}, {"rewardAdd", "6"}}}},
                                                 {{"type", "5"}, {"value", "20"}}}}});
    const Case cases[] = {
        {"a defeat", json::array({defeat}), true, "-1,200", 0},
        // An item: frame, colour frame, picture, name, amount; gold: the same without the colour.
        {"a victory with two rewards", json::array({victory}), true, "", 9},
        {"a first kill shows the second report", json::array({report({{"firstKill", "1"}}), defeat}), true, "-1,200", 0},
        {"a first kill alone shows nothing", json::array({report({{"firstKill", "1"}})}), false, "", 0},
        {"a mail without reports shows nothing", json::array(), false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data()->mails.clear();
        // An older mail with a victory is always there: when the newest has nothing to show, the
        // dialog must stay empty and not fall back to it.
        putZombieMail("older", 1000, json::array({victory}));
        putZombieMail("newest", 5000, c.reports);
        HVRZombieAttackWinDlg* result = HVRZombieAttackWinDlg::create();
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->getMailIds()->count(), 2u);
        EXPECT_EQ(static_cast<String*>(result->getMailIds()->objectAtIndex(0))->getString(), "newest");
        EXPECT_EQ(result->getShownReport() != nullptr, c.shown);
        EXPECT_EQ(label(result->getNameLV()), c.shown ? "Walker Lv.12" : "");
        // powerLost 1200 is shown as a loss with a thousands mark; a victory leaves this text
        // empty.
        EXPECT_EQ(label(result->getPowerText()), c.power);
        EXPECT_EQ(result->getRewardNode()->getChildrenCount(), c.rewardNodes);
        if (std::string(c.power).empty()) continue;
        EXPECT_FALSE(result->getWinNode()->isVisible());
        EXPECT_EQ(label(result->getPosText()), "X:" + std::to_string(static_cast<int>(HVRWorldMapData::tileOfIndex(1203).x)) +
                                                   " Y:" + std::to_string(static_cast<int>(HVRWorldMapData::tileOfIndex(1203).y)));
    }
    // The item reward shows its "rewardAdd" amount.
    data()->mails.clear();
    putZombieMail("newest", 5000, json::array({victory}));
    HVRZombieAttackWinDlg* result = HVRZombieAttackWinDlg::create();
    std::vector<std::string> amounts;
    // The name labels are children of the same node, so the leading + picks out the amounts.
    for (Node* child : result->getRewardNode()->getChildren())
        if (auto* text = dynamic_cast<HVRLabel*>(child))
            if (text->getString().rfind("+", 0) == 0) amounts.push_back(text->getString());
    EXPECT_EQ(amounts, (std::vector<std::string>{"+6", "+20"}));
    EXPECT_FALSE(result->getDefeatNode()->isVisible());
}

// The upward way decides: 0 and 10 close the dialog, 11 counts as scrolling and keeps it open. The
// 40 to the side make no difference.
TEST_F(ZombieAttackTest, TheResultClosesOnATapThatDidNotScrollUp) {
    for (float dy : {0.f, 10.f, 11.f}) {
        SCOPED_TRACE(dy);
        HVRZombieAttackWinDlg* result = HVRZombieAttackWinDlg::create();
        ASSERT_GE(dialogs()->addDialog(result, false, true), 0);
        run(0.3f);
        view()->touchBegan(0, Vec2(300, 300));
        view()->touchMoved(0, Vec2(340, 300 + dy));
        view()->touchEnded(0, Vec2(340, 300 + dy));
        run(0.5f);
        EXPECT_EQ(dialogs()->getCurrentDialog() == result, dy > 10);
        dialogs()->removeAllDialog();
        run(0.5f);
    }
}

}  // namespace
