// The agent switch: its two routes with the stored one lit, the question for the other one and the
// confirmed switch storing "agent", reloading the texts and logging out against the development
// server.

#include <string>
#include <vector>

#include "settings/SettingsFixture.h"

#include "view/dialog/setting/LanguageNewSettingView.h"

using namespace engine;

namespace {

// Each test stores the agent flag before it creates the view, then finds the route cells in the
// list inside the view's single table cell. Taps go straight to a cell's own touch handlers, and
// results are read from the flag, the key-value store, the current dialog and the frames that
// reached the server.
class AgentSwitchTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // The logout's reload is another road's; here only its sending counts.
        server.setSilent("logout", true);
    }
    // The route cells of the view's block, by code.
    static std::vector<LanguageNewSettingCell*> routes(LanguageNewSettingView* view) {
        std::vector<LanguageNewSettingCell*> found;
        TableViewCell* block = view->tableCellAtIndex(view->getTable(), 0);
        auto* routesBlock = dynamic_cast<LanguageNewSettingAndTranslationCell*>(block);
        // A failed cast or a missing list yields an empty vector, which the callers' size check
        // turns into a failure before any cell is indexed.
        if (!routesBlock || !routesBlock->getListNode()) return found;
        // The block joins the running scene before its cells are handed out, because tapOn
        // converts a cell's position to world space through its parents.
        onScene(routesBlock);
        // Child order fixes the indexes the tests use: 0 is "en" and 1 is "zh_hk".
        for (Node* child : routesBlock->getListNode()->getChildren())
            if (auto* cell = dynamic_cast<LanguageNewSettingCell*>(child)) found.push_back(cell);
        return found;
    }
    static bool lit(LanguageNewSettingCell* cell) { return cell->getIconBG() && cell->getIconBG()->isVisible(); }
};

TEST_F(AgentSwitchTest, ShowsTheTwoRoutesWithTheStoredOneLit) {
    for (bool agent : {false, true}) {
        SCOPED_TRACE(agent);
        data()->agentSelected = agent;
        LanguageNewSettingView* view = LanguageNewSettingView::create(false);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->numberOfCellsInTableView(view->getTable()), 1);
        EXPECT_EQ(view->tableCellSizeForIndex(view->getTable(), 0).height, 803);
        const std::vector<LanguageNewSettingCell*> cells = routes(view);
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(cells[0]->getCode(), "en");
        EXPECT_EQ(cells[0]->getNameLabel()->getString(), "Normal");
        EXPECT_EQ(cells[1]->getCode(), "zh_hk");
        EXPECT_EQ(cells[1]->getNameLabel()->getString(), "HK");
        // The two checks are opposites, so one cell is lit in each pass: cell 0 for false, cell 1
        // for true.
        EXPECT_EQ(lit(cells[0]), !agent);
        EXPECT_EQ(lit(cells[1]), agent);
    }
    EXPECT_EQ(LanguageNewSettingView::getLanguageIconByType("zh_hk"), "HK");
    EXPECT_EQ(LanguageNewSettingView::getLanguageIconByType("en"), "US");
    // An unknown code gives an empty name instead of falling back to one of the routes.
    EXPECT_EQ(LanguageNewSettingView::getLanguageIconByType("xx"), "");
}

TEST_F(AgentSwitchTest, OtherRouteAsksAndTheConfirmationSwitchesAndLogsOut) {
    struct Case {
        bool agent;
        size_t tapped;
        const char* question;
        bool confirm;
    };
    // The tapped index is always the unlit route: with agent true cell 1 is lit and 0 is tapped,
    // with false the reverse, so 1 - tapped names the lit cell.
    for (const Case& c : {Case{true, 0, "[77770151]", false}, Case{false, 1, "[77770150]", true}}) {
        SCOPED_TRACE(c.question);
        data()->agentSelected = c.agent;
        // Flag and store start from the same value, so the checks at the end show that both were
        // changed.
        store()->setBoolForKey("agent", c.agent);
        LanguageNewSettingView* view = LanguageNewSettingView::create(false);
        ASSERT_GE(dialogs()->addDialogInView(view, true, false, false), 0);
        std::vector<LanguageNewSettingCell*> cells = routes(view);
        ASSERT_EQ(cells.size(), 2u);
        // The lit route asks nothing.
        ASSERT_TRUE(tapOn(cells[1 - c.tapped], cells[1 - c.tapped]->getIconBG()));
        EXPECT_EQ(shownQuestion(), "");
        // A drag is no tap.
        ASSERT_TRUE(tapOn(cells[c.tapped], cells[c.tapped]->getIconBG(), 0, 31));
        EXPECT_EQ(shownQuestion(), "");
        ASSERT_TRUE(tapOn(cells[c.tapped], cells[c.tapped]->getIconBG()));
        ASSERT_EQ(shownQuestion(), c.question);
        if (!c.confirm) {
            // Closing the question without pressing its button must leave the flag alone.
            dialogs()->removeAllDialog();
            pumpFrames(2);
            EXPECT_EQ(data()->agentSelected, c.agent);
            continue;
        }
        dynamic_cast<HVRYesNoDlg*>(current())->keyPressedBtnOk();
        // The wait wants one logout frame in the whole test, so only one case in the table may
        // confirm.
        ASSERT_TRUE(pumpUntil([&] { return framesOf("logout").size() == 1; }));
        // The old value is passed as the default, so a key that was never written reads as
        // unchanged and fails.
        EXPECT_EQ(store()->getBoolForKey("agent", c.agent), !c.agent);
        EXPECT_EQ(data()->agentSelected, !c.agent);
        EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    }
}

}  // namespace
