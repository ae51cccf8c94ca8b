/*
 * Drives the king's choice of a banner flag through real touches and checks the marks, the confirm
 * button and the order sent. Opening the dialog requests the current banner, whose reply marks a
 * flag if the grid has it; a tap then moves the mark, and confirm is enabled while the selection
 * differs from the current banner. Cells are recycled as the grid scrolls, so the helpers look at
 * the rows on show and the selection belongs to the dialog, not to a cell. A confirmed change goes
 * out as kingdom.king.exec, and its success is announced by a notification that the PostLog
 * records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "Ext/HVRKingdomNotifications.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/PostLog.h"
#include "view/dialog/HVRChooseCountryFlagDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/kingdom/ManagerKingdomView.h"

using namespace engine;
using nlohmann::json;

namespace {

// A text that equals its key lets a label be compared with the key itself.
constexpr const char* kBannerTexts = "110091=110091\n110092=110092\nconfirm=OK\nE100001=E100001\n";

// The king's banner choice against the development server.
class KingdomBannerTest : public CityRoadFixture {
protected:
    KingdomBannerTest() : CityRoadFixture(kBannerTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "10001";
        player.serverId = 1;
        player.viewServerId = 1;
        // 216000 is the king's office, the one whose holder may change the banner.
        player.officer = "216000";
        // Observed from the start, so that a post is logged whenever in the test it comes.
        posts.observe(notice::kKingdomBannerChange);
    }
    void TearDown() override {
        // Dialogs and hint cards go first and two frames run, so that their removal is finished
        // before the base fixture takes down what they stand on.
        dialogs()->removeAllDialog();
        removeHintCards();
        pumpFrames(2);
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    // Null when the dialog on top is of another type, which lets a test assert that a question is
    // open.
    static HVRYesNoDlg* question() { return dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()); }

    // The banner choice open as a full-screen view, its banner reply handled.
    HVRChooseCountryFlagDlg* openBanners() {
        // The count is taken before the dialog is added, as adding it sends the request; a test
        // that opens several dialogs thus waits for the right reply.
        const size_t asked = framesOf("kingdom.banner").size();
        HVRChooseCountryFlagDlg* dialog = HVRChooseCountryFlagDlg::create();
        if (!dialog) return nullptr;
        dialogs()->addDialogInView(dialog, true, false);
        EXPECT_TRUE(waitFor("kingdom.banner", asked + 1));
        return dialog;
    }
    // The flag cells of the grid's rows on show, row by row.
    static std::vector<std::vector<CountryFlagCell*>> shownRows(HVRChooseCountryFlagDlg* dialog) {
        std::vector<std::vector<CountryFlagCell*>> rows;
        HVRMultiColumnTableView* grid = dialog->getGrid();
        for (ssize_t row = 0; row < grid->numberOfCellsInTableView(grid); ++row) {
            TableViewCell* line = grid->cellAtIndex(row);
            // Rows scrolled out have no cell, so the result can have fewer rows than the grid and
            // its first entry need not be row 0.
            if (!line) continue;
            rows.emplace_back();
            for (Node* child : line->getChildren())
                if (auto* cell = dynamic_cast<CountryFlagCell*>(child)) rows.back().push_back(cell);
        }
        return rows;
    }
    // The codes of the cells on show whose mark is shown.
    static std::vector<std::string> marked(HVRChooseCountryFlagDlg* dialog) {
        std::vector<std::string> codes;
        for (const auto& row : shownRows(dialog))
            for (CountryFlagCell* cell : row)
                if (cell->getSelectNode()->isVisible()) codes.push_back(cell->getCode());
        return codes;
    }
    // Finds a flag among the rows on show; one that is scrolled out gives nullptr even though the
    // grid has its code.
    static CountryFlagCell* shownCell(HVRChooseCountryFlagDlg* dialog, const std::string& code) {
        for (const auto& row : shownRows(dialog))
            for (CountryFlagCell* cell : row)
                if (cell->getCode() == code) return cell;
        return nullptr;
    }
    // The touch enters at the GL view and takes the normal dispatch, so a cell receives it under
    // the same conditions as a player's finger. The point is in world coordinates.
    static void tap(const Vec2& at) {
        GLView* view = Director::getInstance()->getOpenGLView();
        view->touchBegan(1, at);
        view->touchEnded(1, at);
    }
    static Vec2 middleOf(Node* node) {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }

    PostLog posts;
};

TEST_F(KingdomBannerTest, TheGridHoldsTheEightyFiveFlagsInRowsOfFourWithLebanonAloneLast) {
    HVRChooseCountryFlagDlg* dialog = openBanners();
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::string>& codes = HVRChooseCountryFlagDlg::flagCodes();
    ASSERT_EQ(codes.size(), 85u);
    EXPECT_EQ(codes.front(), "UN");
    HVRMultiColumnTableView* grid = dialog->getGrid();
    // 85 flags at four a row fill 21 rows and leave one flag for a 22nd.
    EXPECT_EQ(grid->numberOfCellsInTableView(grid), 22);
    // Flag indices run from 0 to 84, so 85 is the first one past the end and must give no cell,
    // which is what leaves the last row with a single flag.
    EXPECT_EQ(dialog->gridAtIndex(grid, 85), nullptr);
    // The last row, scrolled to.
    grid->setContentOffset(Vec2(0, 0), false);
    pumpFrames(1);
    // The content offset 0 shows the bottom of the grid, so row 21 has a cell now; at the opening
    // position cellAtIndex could return null for it.
    TableViewCell* last = grid->cellAtIndex(21);
    ASSERT_NE(last, nullptr);
    std::vector<std::string> lastCodes;
    for (Node* child : last->getChildren())
        if (auto* cell = dynamic_cast<CountryFlagCell*>(child)) lastCodes.push_back(cell->getCode());
    EXPECT_EQ(lastCodes, std::vector<std::string>{"LB"});
}

TEST_F(KingdomBannerTest, TheServersBannerIsMarkedWhenItIsAFlagOfTheGrid) {
    struct Case {
        const char* name;
        json reply;
        bool error;
        std::vector<std::string> marked;
    } cases[] = {
        {"a flag of the grid", {{"banner", "US"}}, false, {"US"}},
        {"a code the grid lacks", {{"banner", "XX"}}, false, {}},
        {"no banner", json::object(), false, {}},
        {"a number", {{"banner", 7}}, false, {}},
        {"an error", json::object(), true, {}},
    };
    // Whatever the reply lacks or gets wrong ends in the same state: no mark, confirm off, and a
    // grid that still takes a choice.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("kingdom.banner", c.reply);
        // Set in both directions on each pass, so that an error scripted for one case does not
        // reach the next.
        ASSERT_TRUE(server.useScriptedError("kingdom.banner", c.error));
        HVRChooseCountryFlagDlg* dialog = openBanners();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(marked(dialog), c.marked);
        EXPECT_FALSE(dialog->getChangeButton()->isEnabled()) << "the current banner or none";
        // Any flag may still be picked.
        CountryFlagCell* korea = shownCell(dialog, "KR");
        ASSERT_NE(korea, nullptr);
        tap(middleOf(korea->getFlag()));
        EXPECT_EQ(marked(dialog), std::vector<std::string>{"KR"});
        EXPECT_TRUE(dialog->getChangeButton()->isEnabled());
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
    // The last case scripts an error, which is switched off again here.
    ASSERT_TRUE(server.useScriptedError("kingdom.banner", false));
}

TEST_F(KingdomBannerTest, PickingTheCurrentBannerAgainTurnsConfirmOffAndTouchesCountOnlyInsideTheList) {
    server.setReply("kingdom.banner", {{"banner", "US"}});
    HVRChooseCountryFlagDlg* dialog = openBanners();
    ASSERT_NE(dialog, nullptr);
    tap(middleOf(shownCell(dialog, "KR")->getFlag()));
    ASSERT_TRUE(dialog->getChangeButton()->isEnabled());
    // Choosing the current banner again would change nothing, so confirm goes off although a flag
    // is marked.
    tap(middleOf(shownCell(dialog, "US")->getFlag()));
    EXPECT_EQ(marked(dialog), std::vector<std::string>{"US"});
    EXPECT_FALSE(dialog->getChangeButton()->isEnabled());
    // A flag of a row half out of the list: its part outside does not count.
    Node* list = dialog->getListContainer();
    // Both edges are taken in world coordinates, the same space in which the touch points are
    // compared below.
    const float bottom = list->convertToWorldSpace(Vec2(0, 0)).y;
    const float top = list->convertToWorldSpace(Vec2(0, list->getContentSize().height)).y;
    HVRMultiColumnTableView* grid = dialog->getGrid();
    // 60 points shift the rows by part of a cell, which leaves a row cut by an edge of the list.
    grid->setContentOffset(grid->getContentOffset() + Vec2(0, 60), false);
    pumpFrames(1);
    // A point of a cell's touch area and flag that lies outside the list.
    CountryFlagCell* cut = nullptr;
    Vec2 outside;
    for (const auto& row : shownRows(dialog))
        for (CountryFlagCell* cell : row) {
            // One point near the top of the cell and one near its bottom, so that a cell cut by
            // either edge of the list offers a point outside it.
            for (const Vec2& inCell : {Vec2(75, 115), Vec2(75, 10)}) {
                const Vec2 at = cell->convertToWorldSpace(inCell);
                // US is left out because it is selected already: a touch on it that wrongly
                // counted would leave the selection as it is and go unnoticed. The margin of 1
                // keeps the point clear of the edge itself.
                if (!cut && cell->getCode() != "US" && (at.y > top + 1 || at.y < bottom - 1)) {
                    cut = cell;
                    outside = at;
                }
            }
        }
    ASSERT_NE(cut, nullptr);
    tap(outside);
    EXPECT_EQ(dialog->getSelected(), "US") << cut->getCode() << " is touched outside the list";
}

TEST_F(KingdomBannerTest, ARecycledFlagCellShowsTheDialogsSelection) {
    server.setReply("kingdom.banner", {{"banner", "UN"}});
    HVRChooseCountryFlagDlg* dialog = openBanners();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(marked(dialog), std::vector<std::string>{"UN"});
    HVRMultiColumnTableView* grid = dialog->getGrid();
    const Vec2 top = grid->getContentOffset();
    // Down to the end, where the cells of the first rows come back bound to other flags.
    for (float y = top.y; y < 0; y += 100) {
        // The offset starts negative at the top of the grid and rises to 0 at its end. Steps of
        // 100 make the cells be bound again a row or so at a time, and each stop checks that no
        // other flag inherited the mark.
        grid->setContentOffset(Vec2(0, y), false);
        pumpFrames(1);
        for (const std::string& code : marked(dialog)) EXPECT_EQ(code, "UN") << "at " << y;
    }
    grid->setContentOffset(Vec2(0, 0), false);
    pumpFrames(1);
    // The row of UN is scrolled out here, so a mark still on show would be one left on a reused
    // cell.
    EXPECT_TRUE(marked(dialog).empty());
    // And back: the flag selected is marked again, alone.
    grid->setContentOffset(top, false);
    pumpFrames(1);
    EXPECT_EQ(marked(dialog), std::vector<std::string>{"UN"});
    // A cell re-bound to the selected flag is marked.
    CountryFlagCell* cell = shownCell(dialog, "US");
    ASSERT_NE(cell, nullptr);
    // The first argument is the flag to show and the second the selected code; the mark shows when
    // the two are equal.
    cell->setData("KR", "KR");
    EXPECT_TRUE(cell->getSelectNode()->isVisible());
    cell->setData("US", "KR");
    EXPECT_FALSE(cell->getSelectNode()->isVisible());

    // Bound again to its own code, the cell shows the code's frame as the cache has it now.
    const auto holderOf = [](CountryFlagCell* flagCell) { return flagCell->getFlag()->getParent(); };
    // The frame must be in the cache before setData, which looks it up by the code with ".png"
    // after it.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("flags.png", Rect(0, 0, 90, 60)), "US.png");
    cell->setData("US", "KR");
    Sprite* flag = cell->getFlag();
    ASSERT_NE(flag, nullptr);
    // The flag is scaled until its larger side measures 135: 135 / 90 = 1.5.
    EXPECT_FLOAT_EQ(flag->getScale(), 1.5f);
    cell->setData("US", "US");
    EXPECT_EQ(cell->getFlag(), flag) << "the flag drawn stands";
    EXPECT_TRUE(cell->getSelectNode()->isVisible());
    // A second sprite added over the first would look the same on screen, so the children are
    // counted.
    ASSERT_EQ(holderOf(cell)->getChildrenCount(), 1u);
    SpriteFrame* redrawn = SpriteFrame::create("flags_again.png", Rect(0, 0, 270, 90));
    SpriteFrameCache::getInstance()->addSpriteFrame(redrawn, "US.png");
    cell->setData("US", "");
    // The code is unchanged but its cached frame is another one, so the sprite must take the new
    // frame; at 270 wide the scale becomes 135 / 270 = 0.5.
    EXPECT_EQ(cell->getFlag()->getSpriteFrame(), redrawn);
    EXPECT_FLOAT_EQ(cell->getFlag()->getScale(), 0.5f) << "its larger side at 135";
    ASSERT_EQ(holderOf(cell)->getChildrenCount(), 1u);
    EXPECT_EQ(holderOf(cell)->getChildren().front(), cell->getFlag());
}

TEST_F(KingdomBannerTest, AConfirmedChangeIsSentAnnouncedAndGoesBackButARefusalKeepsTheChoice) {
    // The refusal comes first, so the second pass switches the scripted error off and leaves it
    // off.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "made");
        server.setReply("kingdom.banner", {{"banner", "US"}});
        ASSERT_TRUE(server.useScriptedError("kingdom.king.exec", refused));
        posts.names.clear();
        // The management screen lies beneath, so that closing the banner choice has a dialog to go
        // back to.
        ManagerKingdomView* management = ManagerKingdomView::create();
        ASSERT_NE(management, nullptr);
        dialogs()->addDialogInView(management, true, false);
        HVRChooseCountryFlagDlg* dialog = openBanners();
        ASSERT_NE(dialog, nullptr);
        // Keeps the dialog alive after a successful change has closed it, as getSelected() is
        // still read at the end.
        HVRSafeObject<HVRChooseCountryFlagDlg> kept(dialog);
        tap(middleOf(shownCell(dialog, "KR")->getFlag()));
        // Frames of the first pass still count in the second, hence sent + 1 below.
        const size_t sent = framesOf("kingdom.king.exec").size();
        dialog->onChangeClick();
        ASSERT_NE(question(), nullptr);
        EXPECT_EQ(question()->getMessageLabel()->getString(), "110092");
        question()->keyPressedBtnOk();
        ASSERT_TRUE(waitFor("kingdom.king.exec", sent + 1));
        EXPECT_EQ(lastSent("kingdom.king.exec"), json({{"type", 2}, {"banner", "KR"}}));
        pumpFrames(30);
        if (refused) {
            // The refusal's text opens in a dialog of the same type as the question, above the
            // banner choice; its OK must leave the choice open with KR still selected.
            ASSERT_NE(question(), nullptr);
            EXPECT_EQ(question()->getMessageLabel()->getString(), "E100001") << "the refusal's text";
            question()->keyPressedBtnOk();
            pumpFrames(2);
        }
        // A refusal posts nothing, and a change posts exactly once with the new code as its
        // object.
        EXPECT_EQ(posts.objectsOf(notice::kKingdomBannerChange),
                  refused ? std::vector<std::string>{} : std::vector<std::string>{"KR"});
        EXPECT_EQ(dialogs()->getCurrentDialog(), refused ? static_cast<HVRBaseDialog*>(dialog) : management);
        EXPECT_EQ(dialog->getSelected(), "KR");
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

}  // namespace
