/*
 * Plays both partners of the invite dialog: the social kit by injecting its callbacks, and the
 * server by scripting its replies. A request list travels from the kit's callback into the pending
 * list and out as an fbId.confirm frame; the reply to that frame decides which senders become
 * rows. Host calls pile up until takeHostCalls empties them, so tests take them once before the
 * action they measure. Sent frames are counted from the start of the test or from a number read
 * beforehand. The remaining tests check the kit's JSON converters, a single request row and the
 * searchable request list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRInviteNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "account/InviteFixture.h"
#include "model/HVRFBFriendDicts.h"
#include "support/SocialKitCalls.h"
#include "view/dialog/HVRInviteForGiftDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/facebook/FBAppRequestFriendView.h"
#include "view/dialog/facebook/FacebookInviteView.h"
#include "view/dialog/facebook/RequestFriendCell.h"

using namespace engine;

namespace {

// The request's own id and the sender's id are separate, so r1 and r3 can be two requests of the
// same sender 11. The inner braces become JSON objects because each element is a pair starting
// with a string.
nlohmann::json requestJson(const std::string& id, const std::string& from, const std::string& name) {
    return {{"id", id}, {"created_time", "2016-01-01T10:00:00+0000"}, {"from", {{"id", from}, {"name", name}}}};
}

class AppRequestsTest : public InviteFixture {
protected:
    void SetUp() override {
        InviteFixture::SetUp();
        // Logged in with a bound account and no inviter: the dialog asks for the app requests.
        socialKit(true);
        // This is the bound account. A test that needs an unbound player overwrites it with an
        // empty text before opening the dialog.
        store()->setStringForKey("facebookUserID", "fb-me");
    }
    // Reads the frame count before creating the dialog, so a second dialog in the same test waits
    // for its own invite.info and not for an earlier one. Returns null if the frame does not come,
    // hence the ASSERT_NE after each call that stores the result.
    HVRInviteForGiftDlg* openInvite() {
        const size_t before = framesOf("invite.info").size();
        HVRInviteForGiftDlg* invite = HVRInviteForGiftDlg::create();
        if (!invite) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(invite, true, false);
        if (!waitFor("invite.info", before + 1)) return nullptr;
        return invite;
    }
    // The kit's answer: the list stored, then the notification without object.
    static void deliverRequests(const std::vector<nlohmann::json>& requests) {
        // The parentheses matter: they turn the vector into one JSON array, while braces could
        // wrap that array in another one.
        callSocialKit("nativeSendRequestFriendsList", "(Ljava/lang/String;)V", {}, {nlohmann::json(requests).dump()});
    }
    // Keeps the order and any duplicates, so comparing the result with a vector checks both.
    static std::vector<std::string> sendersOf(Array* requests) {
        std::vector<std::string> ids;
        for (Ref* item : *requests) ids.push_back(textOf(item, "fromId"));
        return ids;
    }
    static void post(const char* name, Ref* object = nullptr) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
    }
};

// Senders 11, 12, 11: two pending requests, checked as "11,12"; the server's "unknown" 12 leaves
// the row of 11. Senders are told apart exactly: 1 is not hidden by 11, nor 11 by an unknown 1.
TEST_F(AppRequestsTest, EachSenderIsCheckedOnceAndUnknownOnesAreLeftOut) {
    HVRInviteForGiftDlg* invite = openInvite();
    ASSERT_NE(invite, nullptr);
    // Opening the dialog already asks the kit for the list, before the gift tab is chosen.
    EXPECT_EQ(callsOf(takeHostCalls(), "getAppRequestList").size(), 1u);
    invite->onClickGiftBtn();
    EXPECT_TRUE(invite->getTableViewNode()->isVisible());

    deliverRequests({requestJson("r1", "11", "Ann"), requestJson("r2", "12", "Bob"), requestJson("r3", "11", "Ann")});
    settle("fbId.confirm", 1);
    EXPECT_EQ(sendersOf(invite->getPendingRequests()), (std::vector<std::string>{"11", "12"}));
    // The seen list puts a comma before each id, while the ids in the frame are joined without a
    // leading one. 12 stays in the list although the server did not know it, so it counts as seen
    // from now on.
    EXPECT_EQ(invite->getSeenSenders(), ",11,12");
    EXPECT_EQ(lastSent("fbId.confirm"), nlohmann::json({{"ids", "11,12"}}));
    EXPECT_EQ(sendersOf(invite->getTableRows()), std::vector<std::string>{"11"});
    EXPECT_FALSE(invite->getTableTip()->isVisible());

    // Later lists: 11 again is dropped, 1 is new; an unknown "1" does not hide 11's kind.
    server.setReply("fbId.confirm", {{"unknown", "12,2"}});
    // The rows must survive a comparison of whole ids: the unknown list "12,2" contains the
    // characters of 1 and 11's digit, yet it names neither sender. Likewise 1 is new although the
    // seen list ",11,12" contains that digit.
    deliverRequests({requestJson("r4", "11", "Ann"), requestJson("r5", "1", "Cy")});
    // The number is the total since the test began, so the second check is awaited with 2.
    settle("fbId.confirm", 2);
    EXPECT_EQ(lastSent("fbId.confirm"), nlohmann::json({{"ids", "1"}}));
    EXPECT_EQ(invite->getSeenSenders(), ",11,12,1");
    // Rows add up over the lists: 11 comes from the first delivery, 1 is appended by the second.
    EXPECT_EQ(sendersOf(invite->getTableRows()), (std::vector<std::string>{"11", "1"}));
}

// Without "unknown" no request becomes a row; the tip shows only after the login button was used.
TEST_F(AppRequestsTest, AReplyWithoutUnknownAddsNoRow) {
    // An empty object has no "unknown" key at all, which is a different case from a list that
    // names nobody.
    server.setReply("fbId.confirm", nlohmann::json::object());
    HVRInviteForGiftDlg* invite = openInvite();
    ASSERT_NE(invite, nullptr);
    invite->onClickGiftBtn();
    deliverRequests({requestJson("r1", "21", "Ann")});
    settle("fbId.confirm", 1);
    EXPECT_EQ(invite->getTableRows()->count(), 0u);
    EXPECT_FALSE(invite->getTableTip()->isVisible());

    // The login prompt's button while the prompt shows: the requests are asked for again.
    invite->getFbNode()->setVisible(true);
    // Drops the call made when the dialog opened, so the single call counted below belongs to the
    // click.
    takeHostCalls();
    invite->onFacebookClick();
    EXPECT_EQ(callsOf(takeHostCalls(), "getAppRequestList").size(), 1u);
    // The sender must be a new one. 21 was seen in the first list, and a seen sender is left out
    // of the next check.
    deliverRequests({requestJson("r2", "22", "Bob")});
    settle("fbId.confirm", 2);
    EXPECT_EQ(invite->getTableRows()->count(), 0u);
    EXPECT_TRUE(invite->getTableTip()->isVisible());
    EXPECT_EQ(invite->getTableTip()->getString(), "[107104]");
    EXPECT_FALSE(invite->getFbNode()->isVisible());
}

// A failed check shows its error and adds nothing; unparsable or odd lists give no requests.
TEST_F(AppRequestsTest, BadListsAndAFailedCheckAddNothing) {
    HVRInviteForGiftDlg* invite = openInvite();
    ASSERT_NE(invite, nullptr);
    answerWithError("fbId.confirm");
    deliverRequests({requestJson("r1", "31", "Ann")});
    settle("fbId.confirm", 1);
    EXPECT_EQ(invite->getTableRows()->count(), 0u);

    // The texts fail at different depths: no JSON at all, an object in place of the array, an
    // array without objects, an object without a sender, and an empty text.
    const char* const lists[] = {"not json", "{\"id\": 1}", "[1, \"x\", null]", "[{\"id\": \"r\"}]", ""};
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        callSocialKit("nativeSendRequestFriendsList", "(Ljava/lang/String;)V", {}, {list});
        // There is no frame to wait for, because none may be sent. The pumped frames give a wrong
        // fbId.confirm time to show up in the count after the loop, which must stay at the one
        // failed check.
        pumpFrames(30);
        EXPECT_EQ(invite->getPendingRequests()->count(), 0u);
    }
    EXPECT_EQ(framesOf("fbId.confirm").size(), 1u);
}

TEST_F(AppRequestsTest, TheKitsListsBecomeDictionaries) {
    Array* requests = HVRFBFriendDicts::appRequestsFromJson(
        R"([{"id": "r1", "created_time": "t", "from": {"id": 11, "name": "Ann"}}, 7, {"from": "x"}])");
    // Of the three elements only the bare 7 is dropped. The one whose "from" is a text stays as an
    // entry with an empty sender, and the numeric id 11 is read as the text "11".
    ASSERT_EQ(requests->count(), 2u);
    EXPECT_EQ(textOf(requests->objectAtIndex(0), "fromId"), "11");
    EXPECT_EQ(textOf(requests->objectAtIndex(0), "fromName"), "Ann");
    EXPECT_EQ(textOf(requests->objectAtIndex(1), "fromId"), "");

    Array* invitable = HVRFBFriendDicts::invitableFriendsFromJson(
        R"([{"id": "a", "name": "Ann", "picture": {"data": {"url": "https://pic.example/a"}}}, {"id": "b", "picture": 3}])");
    ASSERT_EQ(invitable->count(), 2u);
    EXPECT_EQ(textOf(invitable->objectAtIndex(0), "picture"), "https://pic.example/a");
    EXPECT_EQ(textOf(invitable->objectAtIndex(1), "picture"), "");
    // The flag tells the two kinds of friends apart: "0" for an invitable friend, "1" for an
    // installed one.
    EXPECT_EQ(flagOf(invitable->objectAtIndex(1)), "0");

    Array* installed = HVRFBFriendDicts::installedFriendsFromJson(R"([{"id": "c/1", "name": "Cy"}])");
    ASSERT_EQ(installed->count(), 1u);
    // An installed friend brings no picture, so its address is built from the id. The slash in
    // "c/1" is escaped as %2F and the id remains a single part of the path.
    EXPECT_EQ(textOf(installed->objectAtIndex(0), "picture"), "http://127.0.0.1:9/c%2F1/picture?type=square");
    EXPECT_EQ(flagOf(installed->objectAtIndex(0)), "1");
    // A broken text gives an empty array and not null, so count() can be called on the result
    // directly.
    EXPECT_EQ(HVRFBFriendDicts::appRequestsFromJson("{")->count(), 0u);
}

// The login's answer: another account than the bound one is refused with 107078; the bound one
// asks for friends (invite tab) or requests (gift tab); an unbound player is bound.
TEST_F(AppRequestsTest, TheLoginAnswerFollowsTheBoundAccount) {
    // "asked" names the one call expected among the three watched, and the other two must not
    // occur. The last row has no logged-in account: it is logged out like a different account, but
    // without the hint. In the fourth row the kit is not called at all, since binding goes to the
    // server.
    const struct {
        const char* bound;
        const char* loggedIn;
        bool giftTab;
        const char* asked;  ///< the kit's call, or empty
        bool hint;
        bool bind;
    } cases[] = {
        {"fb-me", "fb-other", false, "callFacebookLogout", true, false},
        {"fb-me", "fb-me", false, "inviteFriends", false, false},
        {"fb-me", "fb-me", true, "getAppRequestList", false, false},
        {"", "fb-new", false, "", false, true},
        {"fb-me", "", false, "callFacebookLogout", false, false},
    };
    // Frames are not cleared between the cases, so this is a running total that grows only in a
    // case that binds.
    size_t binds = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bound) + " " + c.loggedIn);
        // Takes away the dialog of the case before, so a single invite dialog answers the
        // notification and the call counts stay at 1 or 0.
        HVRDialogController::getInstance()->removeAllDialog();
        store()->setStringForKey("facebookUserID", c.bound);
        // The account is given twice, here and as the object of the notification, with the same
        // value. A change to one needs the same change to the other.
        store()->setStringForKey("tmpFaceBook_uid", c.loggedIn);
        store()->setStringForKey("tmpFaceBook_Name", "Ann");
        HVRInviteForGiftDlg* invite = openInvite();
        ASSERT_NE(invite, nullptr);
        if (c.giftTab) invite->onClickGiftBtn();
        // Opening the dialog made calls of its own, and a hint card may be left from the case
        // before. Both must go before the post for the checks to see this case alone.
        takeHostCalls();
        removeHintCards();
        post(notice::kFBLoginSucess, String::create(c.loggedIn));
        // Taken once into a variable, because taking empties the record and three checks read it.
        const std::vector<std::string> calls = takeHostCalls();
        for (const char* call : {"callFacebookLogout", "inviteFriends", "getAppRequestList"})
            EXPECT_EQ(callsOf(calls, call).size(), std::string(c.asked) == call ? 1u : 0u) << call;
        EXPECT_EQ(shownHintText(), c.hint ? "[107078]" : "");
        if (c.bind) {
            settle("user.bind", ++binds);
            const nlohmann::json sent = lastSent("user.bind");
            EXPECT_EQ(sent.value("facebook", ""), "fb-new");
            EXPECT_EQ(sent.value("facebookAccountName", ""), "Ann");
            // The default 0 differs from the expected 1, so a missing key fails the check as well.
            EXPECT_EQ(sent.value("optType", 0), 1);
        }
        // Gives a user.bind that should not be sent, or a second one, a few frames to appear
        // before the total is compared.
        pumpFrames(3);
        EXPECT_EQ(framesOf("user.bind").size(), binds);
    }
}

// With the gift tab showing the answer counts only while the dialog is on top.
TEST_F(AppRequestsTest, ALoginAnswerUnderAnotherDialogIsIgnored) {
    store()->setStringForKey("tmpFaceBook_uid", "fb-me");
    HVRInviteForGiftDlg* invite = openInvite();
    ASSERT_NE(invite, nullptr);
    invite->onClickGiftBtn();
    HVRDialogController::getInstance()->addDialog(HVRYesNoDlg::create("On top", "OK"), false, true);
    takeHostCalls();
    post(notice::kFBLoginSucess, String::create("fb-me"));
    post(notice::kUserBindOK);
    // The account is the bound one, which on the gift tab would normally ask for the requests. The
    // empty record therefore comes from the dialog on top, and it covers the bind notification
    // too.
    EXPECT_TRUE(takeHostCalls().empty());
}

// The jump button opens the picker once the invitable friends are in (installed ones first,
// type "0"), even when both lists came before the first check; with no list it stops after 30 s.
TEST_F(AppRequestsTest, ThePickerOpensOnceTheInvitableFriendsAreIn) {
    data()->friendsData = R"([{"id": "p1", "name": "Player"}])";
    HVRInviteForGiftDlg* invite = openInvite();
    ASSERT_NE(invite, nullptr);
    takeHostCalls();
    invite->onJumpBtnClick();
    EXPECT_EQ(callsOf(takeHostCalls(), "appInvite").size(), 1u);
    EXPECT_TRUE(invite->isCheckingFb());
    EXPECT_NE(invite->getJumpSpinner(), nullptr);
    post(notice::kFBFriendsList);
    callSocialKit("nativeSendInviteFriendsList", "(Ljava/lang/String;)V", {},
                  {R"([{"id": "i1", "name": "Ivy"}, {"id": "i2", "name": "Ida"}])"});
    // Counts the invitable friends i1 and i2 only; the installed p1 is not part of it.
    EXPECT_EQ(invite->getFriendListCount(), 2);
    // The small extra makes the check due in this step despite float rounding. Both lists are in
    // by now, so the first check already finds them.
    step(HVRInviteForGiftDlg::kCheckFbInterval + 0.01f);
    pumpFrames(2);
    auto* picker = topDialog<FacebookInviteView>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getType(), "0");
    std::vector<std::string> ids;
    for (Ref* item : *picker->getFriends()) ids.push_back(textOf(item, "id"));
    EXPECT_EQ(ids, (std::vector<std::string>{"p1", "i1", "i2"}));
    EXPECT_FALSE(invite->isCheckingFb());
    EXPECT_EQ(invite->getJumpSpinner(), nullptr);
    // The kit's text is kept exactly as delivered, spaces included, and not written anew from
    // parsed values.
    EXPECT_EQ(data()->inviteFriends, R"([{"id": "i1", "name": "Ivy"}, {"id": "i2", "name": "Ida"}])");

    // Again, with no list coming: the check gives up after 30 s, the spinner gone, no picker.
    HVRDialogController::getInstance()->removeAllDialog();
    invite = openInvite();
    ASSERT_NE(invite, nullptr);
    invite->onJumpBtnClick();
    // 29 seconds are still inside the limit, and the two steps after it make 31. The test does not
    // clear the lists of the first half, yet the new dialog waits for a new delivery.
    step(1.0f, 29);
    EXPECT_TRUE(invite->isCheckingFb());
    step(1.0f, 2);
    EXPECT_FALSE(invite->isCheckingFb());
    EXPECT_EQ(invite->getJumpSpinner(), nullptr);
    EXPECT_EQ(topDialog<FacebookInviteView>(), nullptr);
}

TEST_F(AppRequestsTest, TheRowShowsTheDateOfTheRequest) {
    // The first stamp is cut at its "T". The second has nothing after the "T" and is shown whole,
    // and an empty stamp gives an empty label.
    const std::pair<const char*, const char*> cases[] = {
        {"2016-01-01T10:00:00+0000", "2016-01-01"}, {"2016-01-01T", "2016-01-01T"}, {"", ""}};
    for (const auto& [stamp, shown] : cases) {
        SCOPED_TRACE(stamp);
        auto* request = Dictionary::create();
        request->setObject(String::create(stamp), "created_time");
        request->setObject(String::create("11"), "fromId");
        request->setObject(String::create("Ann"), "fromName");
        RequestFriendCell* row = RequestFriendCell::create(request, nullptr);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getTimeLabel()->getString(), shown);
        EXPECT_EQ(row->getNameLabel()->getString(), "Ann");
        EXPECT_EQ(row->getSenderId(), "11");
    }
}

// Accept asks first; the accepted request makes its sender the inviter of a fresh dialog in place
// of every dialog. An error answer leaves everything as it was.
TEST_F(AppRequestsTest, AnAcceptedRequestReopensTheDialog) {
    HVRInviteForGiftDlg* invite = openInvite();
    ASSERT_NE(invite, nullptr);
    auto* request = Dictionary::create();
    request->setObject(String::create("11"), "fromId");
    RequestFriendCell* row = RequestFriendCell::create(request, nullptr);
    ASSERT_NE(row, nullptr);
    // The row is put into the scene itself and not into a dialog, so it is still there for the
    // second accept and after the dialogs are replaced. It has to be removed by hand at the end.
    scene()->addChild(row);
    tap(row, touchOn(row->getAcceptButton()));
    auto* question = topDialog<HVRYesNoDlg>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getMessageLabel()->getString(), "[107094]");
    EXPECT_TRUE(question->getBtnCancel()->isVisible());

    answerWithError("invite.fbId.accept");
    // Listens from before the first answer until the end of the test, so its count goes from 0
    // after the error to 1 after the success.
    PostLog posts({notice::kFBAcceptAppRequest});
    question->keyPressedBtnOk();
    settle("invite.fbId.accept", 1);
    EXPECT_EQ(lastSent("invite.fbId.accept"), nlohmann::json({{"fbId", "11"}}));
    EXPECT_EQ(posts.count(notice::kFBAcceptAppRequest), 0);
    // The question has closed and the dialog below it is still the same object.
    EXPECT_EQ(topDialog<HVRInviteForGiftDlg>(), invite);

    // Puts the fixture's normal answer in place of the error for the second accept.
    server.setReply("invite.fbId.accept", fixture["replies"]["invite.fbId.accept"]);
    const size_t infos = framesOf("invite.info").size();
    // Sends the accept directly, without the question. The frame count was read before it because
    // the fresh dialog sends an invite.info of its own.
    row->confirmFun();
    settle("invite.fbId.accept", 2);
    EXPECT_EQ(posts.count(notice::kFBAcceptAppRequest), 1);
    EXPECT_TRUE(waitFor("invite.info", infos + 1));
    auto* fresh = topDialog<HVRInviteForGiftDlg>();
    ASSERT_NE(fresh, nullptr);
    // The old dialog has been removed by now, so its pointer is only compared and must not be used
    // for calls.
    EXPECT_NE(fresh, invite);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 1);
    row->removeFromParent();
}

// The posted acceptance gives an open dialog its inviter.
TEST_F(AppRequestsTest, APostedAcceptanceNamesTheInviter) {
    HVRInviteForGiftDlg* invite = openInvite();
    ASSERT_NE(invite, nullptr);
    auto* reply = Dictionary::create();
    // The first pair spells out its type because the type of the braced list can be deduced from
    // that element alone.
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"uid", "u-fb"}, {"name", "Friend"}, {"server", "5"}})
        reply->setObject(String::create(value), key);
    post(notice::kFBAcceptAppRequest, reply);
    EXPECT_TRUE(invite->isInviterKnown());
    EXPECT_EQ(invite->getInviterUid(), "u-fb");
    EXPECT_EQ(invite->getInviterNameLabel()->getString(), "[105046]Friend");
}

TEST_F(AppRequestsTest, TheRequestListSearchesByName) {
    Array* requests = Array::create();
    for (const char* name : {"Ann", "JOANNA", "Bob"}) {
        auto* request = Dictionary::create();
        request->setObject(String::create(name), "fromId");
        request->setObject(String::create(name), "fromName");
        requests->addObject(request);
    }
    FBAppRequestFriendView* view = FBAppRequestFriendView::create(requests);
    ASSERT_NE(view, nullptr);
    HVRDialogController::getInstance()->addDialogInView(view, true, false);
    EXPECT_EQ(view->getShownRequests()->count(), 3u);
    EXPECT_FALSE(view->getTip()->isVisible());
    // "ann" finds Ann and JOANNA, so case is ignored and the match may lie inside the name. Each
    // search starts from the full list: "b" finds Bob right after "zed" has left nothing.
    const std::pair<const char*, size_t> cases[] = {{"ann", 2}, {"", 3}, {"zed", 0}, {"b", 1}};
    for (const auto& [query, shown] : cases) {
        SCOPED_TRACE(query);
        view->getSearchBox()->setText(query);
        view->onSearchClick();
        EXPECT_EQ(view->getShownRequests()->count(), shown);
        EXPECT_EQ(view->getTip()->isVisible(), shown == 0);
    }
    // It does not close on outside touches.
    tap(view, touchAtPoint(Vec2(5, 5000)));
    pumpFrames(30);
    EXPECT_EQ(topDialog<FBAppRequestFriendView>(), view);
    // A null list is treated like an empty one, and the tip shows at once.
    EXPECT_EQ(FBAppRequestFriendView::create(nullptr)->getTip()->isVisible(), true);
}

}  // namespace
