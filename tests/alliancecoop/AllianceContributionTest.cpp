// The contribution rewards (two steps claimed in order, the bar) and the reward show (its slots,
// its claim and the reply handed back to the section that opened it).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/MRProgressBar.h"
#include "alliancecoop/AllianceCoopFixture.h"
#include "controller/PortActController.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "view/dialog/alliance/AllianceContriReWardCell.h"
#include "view/dialog/alliance/AllianceSignItemCell02.h"
#include "view/dialog/alliance/HVRRwdShowDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Drives the contribution section and the reward show without a server: a test sets the alliance
// values in the shared player data, creates the cell or dialog, clicks through its handlers and
// plays the reply with the fixture's answer or timeOut. The values must be set before section() is
// called, since the tests read the cell straight after it is created. A claim made in the reward
// show comes back to the section as a notice, so that path needs a living cell beside the dialog.
class AllianceContributionTest : public AllianceCoopTest {
protected:
    void SetUp() override {
        AllianceCoopTest::SetUp();
        // The base SetUp has loaded the first two parts already; they are joined in again so that
        // this one load holds the texts of the parent fixtures as well as those of this section.
        const std::string texts = std::string(kAllianceTexts) + kCoopTexts + kContributionTexts;
        loadLocalTables(texts.c_str(), kAllianceDatabase);
        HVRAllianceInfo& alliance = contri();
        // The first two numbers are the thresholds of the two steps, the last is the bar's
        // maximum.
        alliance.allianceContributionList = "100|300|500";
        alliance.allianceCurrentContribution = 100;
        // The state is the index of the last step claimed: -1 for none, 0 for the first, 1 for
        // both.
        alliance.greenState = -1;
        alliance.allianceContributionRewardNum = 1;
        // A semicolon parts the steps and a bar the items of a step, so step 0 has two items and
        // step 1 has one. An item's second part is its id, the third its count.
        alliance.allianceContributionRewardList = "0,200001,2|0,200002,1;0,200003,5";
        posts.observe(notice::kAllianceAontriReWardCell);
        posts.observe(notice::kUpdateChargedSignItemCell02);
    }
    void TearDown() override {
        PortActController::purgeData();
        AllianceCoopTest::TearDown();
    }
    static HVRAllianceInfo& contri() { return HVRGlobalData::shared()->playerInfo.allianceInfo; }
    // Puts a new cell in the container. Cells of earlier calls stay there too, so a test must work
    // with the pointer it got last.
    AllianceContriReWardCell* section() {
        AllianceContriReWardCell* cell = AllianceContriReWardCell::create();
        if (cell) container->addChild(cell);
        return cell;
    }
    // Which of the four buttons are shown, as "0101".
    static std::string shownButtons(AllianceContriReWardCell* cell) {
        // The characters are in button order, so "0100" means that index 1, the claim of the first
        // step, is the one shown.
        std::string shown;
        for (int i = 0; i < AllianceContriReWardCell::kButtons; ++i)
            shown += cell->getGiftButton(i)->isVisible() ? '1' : '0';
        return shown;
    }
    static Array* rewards(const std::vector<std::string>& items) {
        Array* list = Array::create();
        for (const std::string& item : items) list->addObject(String::create(item));
        return list;
    }
    // The kind picks the command of the claim: 0 sends "al.signreward" with the step as its
    // condition, 1 sends "al.contribution.accept" with the step as its state. With kind 0 an empty
    // step leaves nothing to claim, even when canClaim is true.
    HVRRwdShowDlg* show(const std::vector<std::string>& items, bool canClaim, const std::string& step, int kind) {
        HVRRwdShowDlg* dialog = HVRRwdShowDlg::create(rewards(items), canClaim, step, kind);
        if (dialog) dialogs()->addDialog(dialog, false, true);
        return dialog;
    }
    static std::vector<int> shownSlots(HVRRwdShowDlg* dialog) {
        std::vector<int> slots;
        for (int s = 0; s < HVRRwdShowDlg::kSlots; ++s)
            if (dialog->getGiftNode(s)->isVisible()) slots.push_back(s);
        return slots;
    }

    static constexpr const char* kContributionTexts =
        "77000070=Not reached yet\n"
        "77000071=The alliance's contribution today\n"
        "105036=Claim\n"
        "5000302=Reward claimed\n"
        "103702=Rewards\n"
        "133268=Not yet\n";
};

TEST_F(AllianceContributionTest, TheStepReachedOffersItsClaimAndTheBarMeasuresTheMaximum) {
    struct Case {
        int greenState;
        int contribution;
        const char* buttons;  ///< below 1, claim 1, below 2, claim 2
        bool marks[2];
        bool claimable[2];
    };
    // A step is claimable when it follows the last one claimed and its threshold is reached. With
    // state 0 the next is step 2 at 300: a contribution of 100 shows its "below" button, 300 shows
    // its claim. State 7 is none of the known values and gives no button and no mark.
    const Case cases[] = {
        {-1, 100, "0100", {false, false}, {true, false}},  // exactly at step 1
        {-1, 99, "1000", {false, false}, {false, false}},
        {0, 100, "0010", {true, false}, {false, false}},
        {0, 300, "0001", {true, false}, {false, true}},
        {1, 500, "0000", {true, true}, {false, false}},
        {7, 500, "0000", {false, false}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.greenState) + " at " + std::to_string(c.contribution));
        contri().greenState = c.greenState;
        contri().allianceCurrentContribution = c.contribution;
        AllianceContriReWardCell* cell = section();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(shownButtons(cell), c.buttons);
        for (int step = 0; step < 2; ++step) {
            // A claimed mark is recognised by the children of its node, not by the node's
            // visibility.
            EXPECT_EQ(!cell->getClaimedMark(step)->getChildren().empty(), c.marks[step]) << "step " << step;
            EXPECT_EQ(cell->isClaimable(step), c.claimable[step]) << "step " << step;
        }
        EXPECT_EQ(cell->getCountLabel(0)->getString(), "100");
        EXPECT_EQ(cell->getCountLabel(1)->getString(), "300");
        EXPECT_EQ(cell->getDescriptionLabel()->getString(), "The alliance's contribution today");
    }

    // The loop ended with state 7 at 500, so the values go back to the start before the bar is
    // measured: 100 / 500 = 0.2.
    contri().greenState = -1;
    contri().allianceCurrentContribution = 100;
    AllianceContriReWardCell* cell = section();
    EXPECT_DOUBLE_EQ(cell->getBarFraction(), 0.2);
    ASSERT_NE(cell->getBar(), nullptr);
    EXPECT_TRUE(cell->getBar()->isVisible());
    struct Bar {
        int contribution;
        int maximum;
        double fraction;
    };
    // The fraction is held between 0 and 1. A maximum of 0 or less gives an empty bar, where a
    // plain division would give infinity for 50 / 0 and -25 for 50 / -2.
    for (const Bar& b : {Bar{600, 500, 1.0}, Bar{0, 500, 0.0}, Bar{-5, 500, 0.0}, Bar{50, 0, 0.0}, Bar{50, -2, 0.0}})
        EXPECT_DOUBLE_EQ(AllianceContriReWardCell::barFraction(b.contribution, b.maximum), b.fraction);
}

// Follows one claim through a lost reply, a second try and success. The button is blocked while a
// command waits, freed by the timeout, and gives way to the next step's button once the reply
// moves the state.
TEST_F(AllianceContributionTest, AClaimWaitsForItsReplyAndTheBadgeNeverGoesBelowZero) {
    AllianceContriReWardCell* cell = section();
    ASSERT_NE(cell, nullptr);
    cell->onClickClaim(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    cell->onClickClaim(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The parameter is the index of the step, 0 for the first. Comparing the whole list also shows
    // that the second click sent nothing.
    ASSERT_EQ(sentParams("al.contribution.accept"), std::vector<json>({{{"greenState", 0}}}));
    EXPECT_FALSE(cell->getGiftButton(1)->isEnabled()) << "no second claim in flight";

    // A lost reply frees the claim again and leaves the badge.
    timeOut(lastCommand("al.contribution.accept"));
    EXPECT_TRUE(cell->getGiftButton(1)->isEnabled());
    // The badge goes down with a successful reply, not with the click, so a lost claim has nothing
    // to restore.
    EXPECT_EQ(contri().allianceContributionRewardNum, 1);

    cell->onClickClaim(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Earlier notices and hints are dropped, so the counts and the text below belong to this reply
    // alone.
    posts.names.clear();
    removeHintCards();
    answer(lastCommand("al.contribution.accept"), {{"greenState", 0}});
    EXPECT_EQ(contri().greenState, 0);
    EXPECT_EQ(shownHintText(), "Reward claimed");
    EXPECT_EQ(shownButtons(cell), "0010") << "step 2 is not reached at 100";
    EXPECT_FALSE(cell->getClaimedMark(0)->getChildren().empty());
    EXPECT_EQ(contri().allianceContributionRewardNum, 0);
    EXPECT_EQ(posts.count(notice::kAllianceHelpNumChange), 1);
    EXPECT_EQ(posts.count(notice::kNewTimeRwdEnd), 1) << "the port took the reply";

    // The reward show's reply of the same claim: the badge stays at 0; a state that is none of the
    // three keeps the last one.
    postNotice(notice::kAllianceAontriReWardCell, NetResult::createWithSuccess(dict({{"greenState", 9}})));
    EXPECT_EQ(contri().allianceContributionRewardNum, 0);
    EXPECT_EQ(contri().greenState, 0);

    removeHintCards();
    cell->onClickBelow(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintText(), "Not reached yet");
}

TEST_F(AllianceContributionTest, ThePreviewOpensTheStepsRewards) {
    // 300 reaches the second step and state 0 puts it next in line, so its preview may claim.
    contri().allianceCurrentContribution = 300;
    contri().greenState = 0;
    AllianceContriReWardCell* cell = section();
    ASSERT_NE(cell, nullptr);
    // The argument is the step's index, which the dialog holds as the text "1"; kind 1 makes its
    // claim a contribution claim.
    cell->onClickShowInfor(1);
    auto* preview = dynamic_cast<HVRRwdShowDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getRewards()->count(), 1u);
    EXPECT_TRUE(preview->getCanClaim());
    EXPECT_EQ(preview->getStep(), "1");
    EXPECT_EQ(preview->getKind(), 1);
    // The first preview is closed, or getCurrentDialog could still find it if the next click
    // opened nothing.
    dialogs()->removeAllDialog();
    cell->onClickShowInfor(0);
    preview = dynamic_cast<HVRRwdShowDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getRewards()->count(), 2u);
    EXPECT_FALSE(preview->getCanClaim()) << "step 1 is claimed already";

    // A list that is no list: no thresholds, an empty bar, the first step offered from 0.
    contri().allianceContributionList = "lots";
    contri().allianceContributionRewardList = "";
    contri().greenState = -1;
    AllianceContriReWardCell* odd = section();
    EXPECT_DOUBLE_EQ(odd->getBarFraction(), 0.0);
    EXPECT_EQ(odd->getCountLabel(1)->getString(), "");
    dialogs()->removeAllDialog();
    odd->onClickShowInfor(1);
    preview = dynamic_cast<HVRRwdShowDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(preview, nullptr);
    // An empty reward text still opens the dialog, with a list of no entries rather than a null
    // one.
    EXPECT_EQ(preview->getRewards()->count(), 0u);
}

// --- the reward show ---

TEST_F(AllianceContributionTest, TheItemsFillTheSlotsOfTheirNumber) {
    struct Case {
        std::vector<std::string> items;
        std::vector<int> slots;
    };
    const std::vector<int> layout = {0, 1, 2, 3};  // as the layout has them
    // One item sits in slot 2, two in 0 and 1, three in 0, 1 and 3. The number of usable items
    // decides: three texts of which one has three parts give {2}, just as a single item does.
    const Case cases[] = {
        {{"0,200001,2"}, {2}},
        {{"0,200001,2", "0,200002,1"}, {0, 1}},
        {{"0,200001,2", "0,200002,1", "0,200003,7"}, {0, 1, 3}},
        {{"0,200001,2", "0,200002,1", "0,200003,7", "0,200004,1"}, layout},
        {{}, layout},
        // Texts of fewer than three parts are left out.
        {{"0,200001", "0,200002,1", "junk"}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items.size()) + " items");
        HVRRwdShowDlg* dialog = show(c.items, true, "10", 0);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(shownSlots(dialog), c.slots);
        dialogs()->removeAllDialog();
    }
    HVRRwdShowDlg* dialog = show({"0,200001,2", "0,200002,1", "0,200003,7"}, false, "", 0);
    // The third item goes to slot 3, past the hidden slot 2, so a slot's index is not the item's
    // index.
    EXPECT_EQ(dialog->getSlotItem(3), "200003");
    EXPECT_EQ(dialog->getCountLabel(3)->getString(), "x7");
    EXPECT_EQ(dialog->getSlotItem(2), "");
    EXPECT_FALSE(dialog->getOkButton()->isEnabled());
}

// Both kinds go the same way: one command per claim, then the reply posted as a notice whose name
// depends on the kind.
TEST_F(AllianceContributionTest, TheClaimGoesOutOnceAndItsReplyReachesTheSection) {
    // A box with nothing to claim sends nothing.
    HVRRwdShowDlg* empty = show({"0,200001,2"}, true, "", 0);
    ASSERT_NE(empty, nullptr);
    empty->onClickOkBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(sentCount("al.signreward"), 0);
    EXPECT_FALSE(empty->getOkButton()->isEnabled());
    dialogs()->removeAllDialog();

    HVRRwdShowDlg* box = show({"0,200001,2"}, true, "10", 0);
    box->onClickOkBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    box->onClickOkBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The condition goes out as text, not as a number, and the second click adds no command.
    EXPECT_EQ(sentParams("al.signreward"), std::vector<json>({{{"condition", "10"}}}));
    EXPECT_FALSE(box->getOkButton()->isEnabled());
    timeOut(lastCommand("al.signreward"));
    EXPECT_TRUE(box->getOkButton()->isEnabled()) << "a lost claim may be tried again";
    box->onClickOkBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    answer(lastCommand("al.signreward"), {{"alsignrewardlog", "10_a1"}});
    EXPECT_EQ(posts.count(notice::kUpdateChargedSignItemCell02), 1);
    EXPECT_EQ(dialogs()->getCurrentDialog(), box) << "the dialog stays open";
    // Success keeps the button disabled, unlike the timeout above, so a claimed box cannot be
    // claimed again from this dialog.
    EXPECT_FALSE(box->getOkButton()->isEnabled());
    dialogs()->removeAllDialog();

    // A step of the contribution: its claim names the step; the section takes the reply.
    contri().allianceCurrentContribution = 300;
    contri().greenState = 0;
    // The cell must exist before the reply arrives, because it learns of the claim through the
    // notice.
    AllianceContriReWardCell* cell = section();
    HVRRwdShowDlg* step = show({"0,200003,5"}, true, "1", 1);
    step->onClickOkBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(sentParams("al.contribution.accept"), std::vector<json>({{{"greenState", 1}}}));
    answer(lastCommand("al.contribution.accept"), {{"greenState", 1}});
    EXPECT_EQ(posts.count(notice::kAllianceAontriReWardCell), 1);
    EXPECT_EQ(contri().greenState, 1);
    EXPECT_EQ(shownButtons(cell), "0000");
    EXPECT_FALSE(cell->getClaimedMark(1)->getChildren().empty());
}

TEST_F(AllianceContributionTest, ATouchOutsideTheCardCloses) {
    HVRRwdShowDlg* dialog = show({"0,200001,2"}, false, "", 1);
    ASSERT_NE(dialog, nullptr);
    Node* card = dialog->getTouchNode();
    ASSERT_NE(card, nullptr);
    // Plays a whole touch at one world point. The same Touch object carries both halves, with the
    // flag true at the start and false at the release.
    auto release = [dialog](const Vec2& at) {
        Touch touch;
        touch.setTouchInfo(0, at, true);
        EXPECT_TRUE(dialog->onTouchBegan(&touch, nullptr)) << "every touch-down is taken";
        touch.setTouchInfo(0, at, false);
        dialog->onTouchEnded(&touch, nullptr);
    };
    // The point is 20 units inside the card, converted because the touch is given in world
    // coordinates.
    release(card->convertToWorldSpace(Vec2(20, 20)));
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog);
    // World point (5, 5) lies outside the card. This was the one dialog open, so none is current
    // after it closes.
    release(Vec2(5, 5));
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

}  // namespace
