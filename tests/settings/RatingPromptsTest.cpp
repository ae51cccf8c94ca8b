// The rating prompts: the five-star push's gates and its wait behind open dialogs, its button's
// claim and store page, and the three choices of the rating request with the switch they clear.

#include <string>
#include <vector>

#include "settings/SettingsFixture.h"

#include "command/PushBase.h"
#include "controller/HVRGuideController.h"
#include "support/QuestFill.h"
#include "view/dialog/HVREvaluationDlg.h"
#include "view/dialog/HVRFiveStarTaskDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// This value goes in as the download address and must come back unchanged in the host's gotoMarket
// call, followed by the package name.
constexpr const char* kStore = "https://play.example.com/app";

// Pushes are handed straight to the push handler, and whether the five-star dialog opens depends
// on the message, the channel, the quest and the dialogs already open. The rating request is
// opened directly. Outcomes are read from the dialog stack, the server frames, the host calls and
// the score switch.
class RatingPromptsTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        data()->downloadUrl = kStore;
        data()->packageName = "org.example.game";
        data()->scoreSwitch = true;
    }
    // The quest counts as open when its reply has no state and as finished with state "2"; the
    // rest of the reply is the same.
    static void praiseQuestOpen(bool open) {
        if (open) fillQuests({makeReply({{"id", "2900101"}, {"type", "2"}})});
        else fillQuests({makeReply({{"id", "2900101"}, {"type", "2"}, {"state", "2"}})});
    }
    static void pushFiveStar(const json& message) { PushBase::handleResponse(makeReply(message)); }
    // Null means either that no dialog is open or that the current one is of another class.
    static HVRFiveStarTaskDlg* fiveStar() { return dynamic_cast<HVRFiveStarTaskDlg*>(current()); }
    static HVREvaluationDlg* openEvaluation() {
        HVREvaluationDlg* dialog = HVREvaluationDlg::create();
        if (dialog) dialogs()->addDialog(dialog, false, true);
        return dialog;
    }
};

TEST_F(RatingPromptsTest, FiveStarPushIsGatedByParamsChannelAndQuest) {
    struct Case {
        const char* name;
        const char* channel;
        bool questOpen;
        json message;
        bool opens;
    };
    const json push = {{"cmd", "push.popup.5star"}, {"params", json::object()}};
    // Only the first case passes every gate. Each of the others changes one thing from it: the
    // params, the channel or the quest.
    const Case cases[] = {
        {"open quest", "market_global", true, push, true},
        {"no params", "market_global", true, {{"cmd", "push.popup.5star"}}, false},
        {"common", "common", true, push, false},
        {"wesmoor", "wesmoor", true, push, false},
        {"tencent", "tencent", true, push, false},
        {"quest done", "market_global", false, push, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->publishRegion = c.channel;
        praiseQuestOpen(c.questOpen);
        pushFiveStar(c.message);
        EXPECT_EQ(fiveStar() != nullptr, c.opens);
        // The stack must be empty before the next case, since a push that meets an open dialog
        // waits, and a case expected to open would then fail.
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(RatingPromptsTest, FiveStarWaitsForTheEmptyStackAndItsButtonClaimsAndOpensTheStore) {
    praiseQuestOpen(true);
    HVREvaluationDlg* other = openEvaluation();
    ASSERT_NE(other, nullptr);
    pushFiveStar({{"cmd", "push.popup.5star"}, {"params", json::object()}});
    EXPECT_EQ(fiveStar(), nullptr);
    // The push is held in the queue, not dropped, while the rating dialog is on the stack.
    EXPECT_EQ(dialogs()->getPushDlgCount(), 1);
    dialogs()->removeDialog(other);
    // The waiting dialog opens once the stack is empty and frames have run.
    pumpFrames(2);
    HVRFiveStarTaskDlg* dialog = fiveStar();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getInfoLabel()->getString(), "[2000213]");
    // Earlier host calls are drained so that the list compared below holds only what this click
    // caused.
    takeHostCalls();
    dialog->onGoClick();
    ASSERT_TRUE(waitFor("praise.receive", 1));
    // The whole object is compared, so an added or renamed field fails the check.
    EXPECT_EQ(lastSent("praise.receive"), json({{"platforom", 1}}));
    EXPECT_EQ(callsOf(takeHostCalls(), "gotoMarket"), std::vector<std::string>{std::string("gotoMarket|") + kStore + "|org.example.game"});
    EXPECT_EQ(fiveStar(), nullptr);
}

TEST_F(RatingPromptsTest, FiveStarClosesOnATouchOutsideItsFrame) {
    praiseQuestOpen(true);
    pushFiveStar({{"cmd", "push.popup.5star"}, {"params", json::object()}});
    HVRFiveStarTaskDlg* dialog = fiveStar();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(tapOn(dialog, dialog->getTouchNode()));
    // A touch in the middle of the frame keeps the same dialog open, so the closing below is due
    // to the position alone.
    EXPECT_EQ(fiveStar(), dialog);
    Touch away;
    away.setTouchInfo(0, Vec2(5, 5), true);
    // The end of the touch is delivered directly, without a beginning, because the position at the
    // end decides the closing.
    dialog->onTouchEnded(&away, nullptr);
    pumpFrames(2);
    EXPECT_EQ(fiveStar(), nullptr);
}

TEST_F(RatingPromptsTest, EvaluationChoicesTellTheServerOpenTheStoreAndClearTheSwitch) {
    struct Case {
        int choice;
        bool toldServer;
        bool store;
        bool switchAfter;
    };
    // Never tells the server and clears the switch, Rate opens the store and clears it too, and
    // Later does neither and leaves it set.
    for (const Case& c : {Case{HVREvaluationDlg::kNever, true, false, false}, Case{HVREvaluationDlg::kLater, false, false, true},
                          Case{HVREvaluationDlg::kRate, false, true, false}}) {
        SCOPED_TRACE(c.choice);
        data()->scoreSwitch = true;
        // Frames add up over the cases: after the first one the count is 1, and the other two must
        // leave it there.
        const size_t told = framesOf("grade.never.show").size();
        HVREvaluationDlg* dialog = openEvaluation();
        ASSERT_NE(dialog, nullptr);
        takeHostCalls();
        ASSERT_TRUE(tapOn(dialog, dialog->getChoiceNode(c.choice)));
        settleReplies();
        EXPECT_EQ(framesOf("grade.never.show").size(), told + (c.toldServer ? 1 : 0));
        EXPECT_EQ(callsOf(takeHostCalls(), "gotoMarket").size(), c.store ? 1u : 0u);
        EXPECT_EQ(data()->scoreSwitch, c.switchAfter);
        EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    }
}

TEST_F(RatingPromptsTest, EvaluationSwipeIsNoChoice) {
    HVREvaluationDlg* dialog = openEvaluation();
    ASSERT_NE(dialog, nullptr);
    // Eleven points sideways already make a swipe here, a tighter limit than the settings menu's
    // thirty.
    ASSERT_TRUE(tapOn(dialog, dialog->getChoiceNode(HVREvaluationDlg::kNever), 11, 0));
    settleReplies();
    EXPECT_TRUE(framesOf("grade.never.show").empty());
    EXPECT_TRUE(data()->scoreSwitch);
    // The dialog stays open after a swipe, so the player can still choose.
    EXPECT_EQ(current(), dialog);
}

}  // namespace
