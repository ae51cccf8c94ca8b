// The battle result dialog: the players' names as they are, the result word of each winside and its
// two buttons.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRBattleNotifications.h"
#include "scene/battle/HVRBattleManager.h"
#include "scene/battle/HVRBattleObjectManager.h"
#include "support/DialogFixture.h"
#include "support/PostLog.h"
#include "view/dialog/HVRBattleResulDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Each test parses a report into the shared HVRBattleManager, opens the dialog on top of it and
// reads the labels back, so the dialog gets no data of its own from the test.
class BattleResultDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The managers are shared between tests; purging them first keeps a report parsed by an
        // earlier test out of this one.
        HVRBattleManager::purgeData();
        HVRBattleObjectManager::purgeData();
    }
    void TearDown() override {
        dialogs()->removeAllDialog();
        DialogTest::TearDown();
    }
    // ASSERT_TRUE needs a function returning void, and a failure here leaves parse alone: the
    // calling test runs on.
    static void parse(int winside, const std::string& attacker, const std::string& defender) {
        json report = {{"attacker", {{"playername", attacker}}},
                       {"defender", {{"playername", defender}}},
                       {"battlereport", {{"winside", winside}, {"maxRound", 2}}}};
        Dictionary* reply = Dictionary::create();
        // The report travels as JSON text in a String under "report", not as nested dictionaries.
        reply->setObject(String::create(report.dump()), "report");
        ASSERT_TRUE(HVRBattleManager::shared()->parseBattleReport(reply));
    }
    HVRBattleResulDlg* open() {
        HVRBattleResulDlg* dialog = HVRBattleResulDlg::create();
        // EXPECT rather than ASSERT, because this function returns a value; a null dialog is
        // reported here and handed back, so callers assert on it before use.
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialogs()->addDialogInView(dialog, true);
        step();
        return dialog;
    }
};

// The attacker's result by winside; the names, rich-text marks and format signs included, as sent.
TEST_F(BattleResultDialogTest, ShowsTheNamesAsTheyAreAndTheAttackersResult) {
    // Winside 0 is the attacker's victory and 2 a draw; 1, 3 and -1 give "Fail". "Bob\\n" holds a
    // backslash and an n, not a line break, and must reach the label unchanged.
    const struct {
        int winside;
        std::string attacker, defender, word;
    } cases[] = {
        {0, "Ann", "Bob", "Victory"},
        {1, "<b>Ann</b>", "%s%n{0}", "Fail"},
        {3, "", "", "Fail"},
        {2, "[color=ff0000]Ann[/color]", "Bob\\n", "Draw"},
        {-1, "Ann", "Bob", "Fail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winside);
        parse(c.winside, c.attacker, c.defender);
        HVRBattleResulDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->getResultTxt(), nullptr);
        ASSERT_NE(dialog->getAttTxt(), nullptr);
        ASSERT_NE(dialog->getDefTxt(), nullptr);
        EXPECT_EQ(dialog->getResultTxt()->getString(), c.word);
        EXPECT_EQ(dialog->getAttTxt()->getString(), c.attacker);
        EXPECT_EQ(dialog->getDefTxt()->getString(), c.defender);
        ASSERT_NE(dialog->getViewBg(), nullptr);
        EXPECT_EQ(dialog->getViewBg()->getContentSize().height, Director::getInstance()->getWinSize().height);
        // The dialog is removed and a frame run before the next case, so every case opens its own
        // dialog on its own report.
        dialogs()->removeAllDialog();
        step();
    }
}

// Replay posts its notification and closes the dialog; a second end shows the same texts again.
TEST_F(BattleResultDialogTest, ReplayClosesAndASecondEndShowsTheSameTexts) {
    PostLog posts;
    posts.observe(notice::kBattleReplayBattle);
    parse(0, "Ann", "Bob");
    HVRBattleResulDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->onReplayClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    step();
    EXPECT_EQ(posts.names, std::vector<std::string>{notice::kBattleReplayBattle});
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);

    // No reply is passed this time, so "Victory", "Ann" and "Bob" below have to come from what the
    // manager kept of the report parsed at the start.
    ASSERT_TRUE(HVRBattleManager::shared()->parseBattleReport());
    HVRBattleResulDlg* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getResultTxt()->getString(), "Victory");
    EXPECT_EQ(again->getAttTxt()->getString(), "Ann");
    EXPECT_EQ(again->getDefTxt()->getString(), "Bob");
}

// Back goes to the scene the replay was started from.
TEST_F(BattleResultDialogTest, BackGoesToTheSceneTheReplayReturnsTo) {
    parse(1, "Ann", "Bob");
    HVRSceneController::getInstance()->gotoScene(2, false, true, 1);
    run(1.0f);
    // Stops the test if scene 2 was not reached; otherwise the city id checked at the end could
    // hold without the back button having done anything.
    ASSERT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), 2);
    HVRBattleResulDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->onBackClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    run(1.0f);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), HVRSceneController::kCitySceneId);
}

}  // namespace
