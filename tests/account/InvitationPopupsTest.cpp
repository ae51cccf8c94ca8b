/*
 * Drives three invitation pop-ups, the method view, the reward overview and the warning, through
 * the dialog controller and checks their texts, their closing and the actions they run. The
 * fixture supplies bracketed texts, settings and a log of host calls, which the tests drain before
 * a click so that only that click's calls are compared. Tests of closing or clicking put the
 * pop-up on the controller first, while tests of text alone just create it. Closing is checked
 * after pumping 30 frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRDevice.h"
#include "account/InviteFixture.h"
#include "view/dialog/InvitationMethodView.h"
#include "view/dialog/InviteRewardInfoView.h"
#include "view/dialog/InviteWarningView.h"

using namespace engine;

namespace {

class InvitationPopupsTest : public InviteFixture {
protected:
    template <typename View>
    static View* openPopup(View* view) {
        // A failed create passes through as null, so the caller's own ASSERT_NE reports it.
        if (view) HVRDialogController::getInstance()->addDialog(view, false, true);
        return view;
    }
};

TEST_F(InvitationPopupsTest, TheMethodViewShowsTheLinkBetweenLineBreaks) {
    const char* const links[] = {"", "https://link.example/u1"};
    for (const char* link : links) {
        SCOPED_TRACE(link);
        // The link is set before create because the label is read straight after it. The text
        // "[105368 {0}]" gets the link between two line breaks, so an empty link gives "[105368
        // \n\n]".
        g_theBranchLinkUrl = link;
        InvitationMethodView* view = InvitationMethodView::create();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getInfoLabel1()->getString(), std::string("[105368 \n") + link + "\n]");
        EXPECT_EQ(view->getInfoLabel2()->getString(), "[105063]");
    }
}

// A touch inside the frame leaves each pop-up open; one outside closes it, and for the warning
// runs the cancel action once.
TEST_F(InvitationPopupsTest, AnOutsideTouchClosesEachPopup) {
    // The actions capture these counters by reference and they are not reset between rows, so line
    // order in the table matters: the warning comes last, and the rows before it expect 0 cancels.
    int confirmed = 0, cancelled = 0;
    const struct {
        const char* name;
        std::function<HVRBaseDialog*()> make;
        int cancels;
    } cases[] = {
        {"InvitationMethodView", [] { return InvitationMethodView::create(); }, 0},
        {"InviteRewardInfoView", [] { return InviteRewardInfoView::create(); }, 0},
        {"InviteWarningView",
         [&] {
             return InviteWarningView::create(CallFunc::create([&] { ++confirmed; }),
                                              CallFunc::create([&] { ++cancelled; }));
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds a reference across the closing, since the second outside tap and the later checks
        // still use the view after the first tap may have removed it.
        HVRSafeObject<HVRBaseDialog> kept = openPopup(c.make());
        HVRBaseDialog* view = kept.get();
        ASSERT_NE(view, nullptr);
        Node* frame = nullptr;
        if (auto* method = dynamic_cast<InvitationMethodView*>(view)) frame = method->getTouchNode();
        if (auto* info = dynamic_cast<InviteRewardInfoView*>(view)) frame = info->getTouchNode();
        if (auto* warning = dynamic_cast<InviteWarningView*>(view)) frame = warning->getTouchNode();
        ASSERT_NE(frame, nullptr);
        tap(view, touchOn(frame));
        pumpFrames(30);
        EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), view);
        // Two outside taps with no frame between them: the second must not run the cancel action
        // again.
        tap(view, touchAtPoint(Vec2(5, 5)));
        tap(view, touchAtPoint(Vec2(5, 5)));
        pumpFrames(30);
        EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
        EXPECT_EQ(cancelled, c.cancels);
        EXPECT_EQ(confirmed, 0);
    }
}

TEST_F(InvitationPopupsTest, TheWarningConfirmsOnceAndCloses) {
    int confirmed = 0, cancelled = 0;
    InviteWarningView* warning = openPopup(InviteWarningView::create(CallFunc::create([&] { ++confirmed; }),
                                                                     CallFunc::create([&] { ++cancelled; })));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getInfoLabel()->getString(), "[2000274]");
    // No frame runs between the two clicks, so confirming must by itself rule out the cancel
    // action that follows.
    warning->onOKClick();
    warning->onCancelClick();
    pumpFrames(30);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
}

// The social network's button invites when logged in with a bound account, else logs in afresh.
TEST_F(InvitationPopupsTest, TheSocialButtonInvitesOrLogsIn) {
    const struct {
        bool loggedIn;
        const char* bound;
        std::vector<std::string> calls;
    } cases[] = {
        {true, "fb-1", {"appInvite|https://fb.example/app?feed_key=android_appInvite"}},
        {true, "", {"callFacebookLogout", "Login"}},
        {false, "fb-1", {"Login"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.loggedIn ? "in " : "out ") + c.bound);
        socialKit(c.loggedIn);
        store()->setStringForKey("facebookUserID", c.bound);
        // Cleared for each row, so the check after the click proves that this click set it.
        data()->outsideViewOpen = false;
        InvitationMethodView* view = openPopup(InvitationMethodView::create());
        ASSERT_NE(view, nullptr);
        takeHostCalls();
        view->onGoFacebookClick();
        std::vector<std::string> calls;
        // Login queries are dropped by their prefix, as their number does not matter. The rest
        // must match in order: logged in without a bound account means logout, then login.
        for (const std::string& call : takeHostCalls())
            if (call.rfind("isLogin", 0) != 0) calls.push_back(call);
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(data()->outsideViewOpen);
        EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), view);
        // The button leaves the view open, so it is removed here to give the next row an empty
        // controller.
        HVRDialogController::getInstance()->removeAllDialog();
    }
}

TEST_F(InvitationPopupsTest, TheTwitterButtonClosesAndOpensTheHomePage) {
    InvitationMethodView* view = openPopup(InvitationMethodView::create());
    ASSERT_NE(view, nullptr);
    takeHostCalls();
    view->onGoTwitterClick();
    pumpFrames(30);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
    const std::vector<std::string> calls = takeHostCalls();
    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_EQ(callsOf(calls, "gotoMarket").size(), 1u);
    EXPECT_NE(callsOf(calls, "gotoMarket").front().find("https://twitter.example/"), std::string::npos);
}

TEST_F(InvitationPopupsTest, TheRewardOverviewIsFixed) {
    InviteRewardInfoView* view = InviteRewardInfoView::create();
    ASSERT_NE(view, nullptr);
    // Pairs of label number and text. "100 Gold" is the fixture's "{0} Gold" filled with 100, and
    // the number after the star is the amount.
    const std::pair<int, const char*> cases[] = {
        {1, "[105064]"},        {4, "[105067]"},        {5, "100 Gold * 1"},   {13, "[104000] * 2"},
        {6, "[104054] * 1"},    {14, "[104297] * 1"},   {7, "100 Gold * 2"},   {15, "[104148] * 2"},
        {10, "[104054] * 2"},   {18, "[104297] * 3"},   {11, "100 Gold * 5"},  {19, "[104138] * 2"},
        {12, "[104054] * 3"},   {20, "[104297] * 4"},
    };
    for (const auto& [n, shown] : cases) EXPECT_EQ(view->getInfoLabel(n)->getString(), shown) << n;
}

}  // namespace
