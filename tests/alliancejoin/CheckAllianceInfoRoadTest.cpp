// Another alliance's page and the join prompt against the development server: the buttons by the
// player's and the alliance's state, apply and withdraw with their refusals, the comment check,
// the prompt's join that counts only when it succeeds, and its one-tap founding.

#include <regex>

#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "alliancejoin/JoinRoadFixture.h"
#include "view/dialog/alliance/HVRAlertAddAllianceDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

class CheckAllianceInfoRoadTest : public JoinRoadFixture {
protected:
    // Builds the alliance the tests look at. A recruit value of 1 is open recruitment and 0
    // closed; faction 1 is the player's own in these tests. The name and intro contain markup so
    // that a label which interprets it would show a different text.
    static HVRAllianceInfo other(int recruit, int faction, int serverId = -1) {
        HVRAllianceInfo alliance;
        alliance.uid = "al-9";
        alliance.name = "<b>Iron</b> Ford";
        alliance.abbr = "IRF";
        alliance.recruit = recruit;
        alliance.shili = faction;
        alliance.serverId = serverId;
        alliance.icon = "Knight";
        alliance.intro = "[color=ff0000]Come[/color]";
        return alliance;
    }
    // Both are needed, because a hidden button can still be enabled, as the join button is in
    // several cases below.
    static bool shownAndEnabled(ControlButton* button) { return button->isVisible() && button->isEnabled(); }
};

TEST_F(CheckAllianceInfoRoadTest, ButtonsFollowThePlayerAndTheAlliance) {
    struct Case {
        const char* what;
        HVRAllianceInfo alliance;
        bool bottom, join, joinEnabled, apply, revoke, members;
        const char* joinTitle;
    };
    HVRAllianceInfo applied = other(1, 1);
    applied.applied = true;
    // One of join, apply and withdraw is shown at a time. Open recruitment shows join, which a
    // different faction disables and retitles; closed recruitment shows apply; a pending
    // application replaces both with withdraw, even if recruitment is open. On another server the
    // whole bottom area is hidden and the member button is disabled.
    const Case cases[] = {
        {"open recruitment, same faction", other(1, 1), true, true, true, false, false, true, "Join"},
        {"open recruitment, other faction", other(1, 2), true, true, false, false, false, true, "Other faction"},
        {"closed recruitment", other(0, 1), true, false, true, true, false, true, "Join"},
        {"applied", applied, true, false, true, false, true, true, "Join"},
        {"another server", other(1, 1, 7), false, false, true, false, false, false, "Join"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HVRCheckAllianceInfoDlg* page = open(HVRCheckAllianceInfoDlg::create(c.alliance));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getBottomNode()->isVisible(), c.bottom);
        EXPECT_EQ(page->getJoinButton()->isVisible(), c.join);
        EXPECT_EQ(page->getJoinButton()->isEnabled(), c.joinEnabled);
        EXPECT_EQ(page->getApplyButton()->isVisible(), c.apply);
        EXPECT_EQ(page->getRevokeButton()->isVisible(), c.revoke);
        EXPECT_EQ(page->getMemberButton()->isEnabled(), c.members);
        EXPECT_EQ(page->getJoinButton()->getTitleForState(Control::State::NORMAL), c.joinTitle);
        // Other players' texts stay as they were typed.
        EXPECT_EQ(page->getNameLabel()->getString(), "(IRF) <b>Iron</b> Ford");
        EXPECT_EQ(page->getIntroLabel()->getString(), "[color=ff0000]Come[/color]");
        // The page is closed so that the next case opens without this one still there.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(CheckAllianceInfoRoadTest, ApplyThenWithdrawAndRefusalsGiveTheButtonBack) {
    HVRCheckAllianceInfoDlg* page = open(HVRCheckAllianceInfoDlg::create(other(0, 1)));
    ASSERT_NE(page, nullptr);

    server.setReply("al.apply", {{"errorCode", "E100099"}});
    page->applyAlliacne(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The button is disabled at the click, before a reply is in, which blocks a second request in
    // the meantime.
    EXPECT_FALSE(page->getApplyButton()->isEnabled());
    // The number is the running total of such requests in this test, so the second attempt below
    // waits for 2.
    ASSERT_TRUE(waitFor("al.apply", 1));
    EXPECT_EQ(lastSent("al.apply"), json({{"allianceId", "al-9"}}));
    EXPECT_TRUE(shownAndEnabled(page->getApplyButton())) << "a refusal gives apply back";
    // joinListFlag changes only when the server accepts. It stays false after a refusal and is
    // true after the accepted apply below.
    EXPECT_FALSE(manager()->joinListFlag);

    server.setReply("al.apply", json::object());
    page->applyAlliacne(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("al.apply", 2));
    EXPECT_FALSE(page->getApplyButton()->isVisible());
    EXPECT_TRUE(shownAndEnabled(page->getRevokeButton()));
    EXPECT_TRUE(manager()->joinListFlag);

    // The accepted apply set the flag, so it is cleared here to let the withdraw half show its own
    // effect.
    manager()->joinListFlag = false;
    server.setReply("al.cancelapply", {{"errorCode", "E100099"}});
    page->revokeAlliacne(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("al.cancelapply", 1));
    EXPECT_TRUE(shownAndEnabled(page->getRevokeButton())) << "a refusal gives withdraw back";
    EXPECT_FALSE(manager()->joinListFlag);

    server.setReply("al.cancelapply", json::object());
    page->revokeAlliacne(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("al.cancelapply", 2));
    EXPECT_FALSE(page->getRevokeButton()->isVisible());
    EXPECT_TRUE(shownAndEnabled(page->getApplyButton()));
    // The page's own copy of the alliance has to drop the mark too, not just swap the buttons.
    EXPECT_FALSE(page->getAlliance()->applied);
    EXPECT_TRUE(manager()->joinListFlag);
}

TEST_F(CheckAllianceInfoRoadTest, RefusedJoinGivesTheButtonBack) {
    HVRCheckAllianceInfoDlg* page = open(HVRCheckAllianceInfoDlg::create(other(1, 1)));
    ASSERT_NE(page, nullptr);
    server.setReply("al.apply", {{"errorCode", "E100099"}});
    // Joining an open alliance sends the same "al.apply" request as applying to a closed one.
    page->joinAlliacne(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(page->getJoinButton()->isEnabled());
    ASSERT_TRUE(waitFor("al.apply", 1));
    EXPECT_TRUE(shownAndEnabled(page->getJoinButton()));
    // A refused join must not lead on to the alliance home page.
    EXPECT_EQ(openDialogOf<HVRAllianceInfoDlg>(), nullptr);
}

TEST_F(CheckAllianceInfoRoadTest, FailedCommentCheckTakesItsSpinnerAway) {
    HVRCheckAllianceInfoDlg* page = open(HVRCheckAllianceInfoDlg::create(other(1, 1)));
    ASSERT_NE(page, nullptr);
    server.setReply("al.comment.check", {{"errorCode", "E100099"}});
    page->onCommentClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The spinner is there as soon as the click returns, before the reply has been waited for.
    ASSERT_NE(page->getCommentSpinner(), nullptr);
    EXPECT_EQ(page->getCommentSpinner()->getTag(), HVRCheckAllianceInfoDlg::kCommentSpinnerTag);
    ASSERT_TRUE(waitFor("al.comment.check", 1));
    EXPECT_EQ(lastSent("al.comment.check"), json({{"allianceId", "al-9"}}));
    EXPECT_EQ(page->getCommentSpinner(), nullptr);
    // Checked in the node tree as well, since clearing the page's pointer alone would leave the
    // spinner visible on the button.
    EXPECT_EQ(page->getCommentButton()->getChildByTag(HVRCheckAllianceInfoDlg::kCommentSpinnerTag), nullptr);
}

TEST_F(CheckAllianceInfoRoadTest, PromptJoinOpensTheHomePageOnlyOnSuccess) {
    struct Case {
        const char* what;
        json reply;
        bool homePage;
    };
    const Case cases[] = {
        {"refused", {{"errorCode", "E100099"}}, false},
        {"joined", {{"alliance", {{"uid", "al-9"}, {"alliancename", "Iron Ford"}}}}, true},
    };
    // Requests add up over the cases, so the first case waits for 1 and the second for 2.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A successful join can leave the player in an alliance, so each case starts from none.
        data()->playerInfo.setAllianceId("");
        server.setReply("al.apply", c.reply);
        HVRAllianceInfo suggested = other(1, 1);
        // The prompt is given the address of a local, and the dialogs are removed before that
        // local goes out of scope at the end of the iteration.
        auto* prompt = HVRAlertAddAllianceDlg::create(&suggested, 0);
        ASSERT_NE(prompt, nullptr);
        HVRDialogController::getInstance()->addDialog(prompt, false, true);
        step();
        prompt->onJoinClick();
        ASSERT_TRUE(waitFor("al.apply", ++sent));
        EXPECT_EQ(lastSent("al.apply"), json({{"allianceId", "al-9"}}));
        EXPECT_EQ(openDialogOf<HVRAllianceInfoDlg>() != nullptr, c.homePage);
        // The prompt is gone in both cases; only the reply decides whether the home page follows
        // it.
        EXPECT_EQ(openDialogOf<HVRAlertAddAllianceDlg>(), nullptr) << "the prompt closes at once";
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(CheckAllianceInfoRoadTest, PromptFoundsWithARandomNameInTheDeviceLanguage) {
    // The device speaks "en": 9501 and 9503 match it, the later one wins; 9500 is the fallback.
    const char* database = R"(<Database><Group name="language">
        <ItemSpec id="9500" mark="" lang_ma="" lang_id="115600"/>
        <ItemSpec id="9501" mark="" lang_ma="en" lang_id="115601"/>
        <ItemSpec id="9502" mark="1" lang_ma="de" lang_id="115602"/>
        <ItemSpec id="9503" mark="" lang_ma="n" lang_id="115603"/>
      </Group></Database>)";
    // The expected language depends on this value, so the test stops here if the device language
    // differs.
    ASSERT_EQ(HVRLocalController::shared()->getLanguageFileName(), "en");
    ASSERT_TRUE(HVRLocalController::shared()->DBXMLManager()->initWithText(database));
    // "n" occurs in "en", so 9503 matches and, being the last match, wins although it has no mark.
    // This is the join prompt's rule.
    EXPECT_EQ(HVRAlertAddAllianceDlg::setDefaultAllianceLanguge(), "115603");

    const std::regex digit("[0-9]"), capital("[A-Z]");
    // The results are random, so one draw proves little; forty give a character outside the range
    // a fair chance to appear.
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(std::regex_match(HVRAlertAddAllianceDlg::getNumRand(), digit));
        EXPECT_TRUE(std::regex_match(HVRAlertAddAllianceDlg::getCharRand(), capital));
    }

    // The founding is refused, because the test is about the request that is sent and not about
    // what follows a success.
    server.setReply("al.create", {{"errorCode", "E100099"}});
    // Create mode suggests no alliance, so the pointer is null.
    auto* prompt = HVRAlertAddAllianceDlg::create(nullptr, HVRAlertAddAllianceDlg::kCreateMode);
    ASSERT_NE(prompt, nullptr);
    HVRDialogController::getInstance()->addDialog(prompt, false, true);
    step();
    prompt->onFreeCreateClick();
    ASSERT_TRUE(waitFor("al.create", 1));
    const json sent = lastSent("al.create");
    // regex_match covers the whole string: the name is exactly six characters, a digit and a
    // capital in turn, such as 4K7B2Q.
    EXPECT_TRUE(std::regex_match(sent.value("name", std::string()), std::regex("[0-9][A-Z][0-9][A-Z][0-9][A-Z]")))
        << sent.dump();
    EXPECT_EQ(sent.value("language", std::string()), "115603");
    // The fallback "-" tells a request without "abbr" from one that sends it blank.
    EXPECT_EQ(sent.value("abbr", std::string("-")), "");
    // Drops the language database loaded above from the shared controller.
    HVRLocalController::purge();
}

}  // namespace
