/*
 * Checks the social bridge in both directions. Calls from C++ must arrive in Java under the right
 * name with their arguments in order, which is read back from a record kept on the Java side.
 * Results go the other way: a native method is invoked as Java would invoke it, and the test looks
 * at the stored user defaults and at the notices posted to observers. Reading the record also
 * empties it, so each check sees only the calls made since the last one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fstream>

#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRGlobalData.h"
#include "JvmEnvironment.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "support/EngineTest.h"
#include "support/SocialKitCalls.h"

using namespace engine;

namespace {

// Keeps what the latest notice carried. A notice with an object of another type, or with none,
// raises the count and leaves text and flag as they were, so an empty text can mean no notice or
// one without a string.
class SocialNoticeRecorder : public Ref {
public:
    void onNotice(Ref* object) {
        ++count;
        if (auto* text = dynamic_cast<String*>(object)) this->text = text->getCString();
        if (auto* flag = dynamic_cast<Bool*>(object)) this->flag = flag->getValue() ? "true" : "false";
    }
    int count = 0;
    std::string text;
    std::string flag;
};

class SocialBridgeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(JvmHost::isRunning());
        // Observers registered by an earlier test would otherwise still be in the shared centre.
        HVRNotificationCenter::purgeNotificationCenter();
        takeCalls();
    }
    void TearDown() override {
        takeCalls();
        EngineTest::TearDown();
    }

    // Returns the recorded calls and clears them. Each call is its name and arguments joined by
    // bars, with one line per call.
    static std::string takeCalls() { return JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"); }

    // Serves the recorder of the fixture. Tests that need a fresh count for each case register a
    // local recorder themselves and remove it again.
    void observe(const char* name) {
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(
            &recorder, &SocialNoticeRecorder::onNotice, name, nullptr);
    }

    // In the signatures used here the plain values come first and the strings after them, which is
    // why the two groups are passed separately.
    static void callNative(const char* method, const char* signature, std::vector<jvalue> args,
                           const std::vector<std::string>& texts = {}) {
        callSocialKit(method, signature, std::move(args), texts);
    }
    static jvalue flag(bool value) {
        jvalue v{};
        v.z = value ? JNI_TRUE : JNI_FALSE;
        return v;
    }
    static jvalue number(int value) {
        jvalue v{};
        v.i = value;
        return v;
    }

    SocialNoticeRecorder recorder;
};

struct CallCase {
    const char* name;
    // A std::function lets the table hold plain functions without parameters next to lambdas that
    // supply the arguments.
    std::function<void()> call;
    std::string recorded;
};

TEST_F(SocialBridgeTest, CallsReachTheKitWithTheirArguments) {
    // Several Java names differ from the C++ ones, for instance fbLike arrives as showLike and
    // postFeed_market as postFeed_playStore. The arguments within a call are all different, so two
    // that were swapped would show in the record.
    const CallCase cases[] = {
        {"getFBFriendList", &HVRFBUtilies::getFBFriendList, "getFriendsList"},
        {"getAppRequestList", &HVRFBUtilies::getAppRequestList, "getAppRequestList"},
        {"inviteFriends", &HVRFBUtilies::inviteFriends, "inviteFriends"},
        {"checkIsGameFans_FB", &HVRFBUtilies::checkIsGameFans_FB, "checkIsGameFans_FB"},
        {"fbCreateLikeButton", &HVRFBUtilies::fbCreateLikeButton, "createLikeButton"},
        {"fbLike", &HVRFBUtilies::fbLike, "showLike"},
        {"removeLike", &HVRFBUtilies::removeLike, "hideLike"},
        {"appInvite", [] { HVRFBUtilies::appInvite("https://x/i"); }, "appInvite|https://x/i"},
        {"fbPublishFeedDialog", [] { HVRFBUtilies::fbPublishFeedDialog("n", "c", "d", "l", "p", 3, "r"); },
         "publishFeedDialog|n|c|d|l|p|3|r"},
        {"fbPostAction", [] { HVRFBUtilies::fbPostAction("a", "b", "c"); }, "facebookPostAction|a|b|c"},
        {"fbPostMethod", [] { HVRFBUtilies::fbPostMethod("1", "2", "3", "4", "5", "6"); },
         "facebookPostMethod|1|2|3|4|5|6"},
        {"appEventPurchaseItem", [] { HVRFBUtilies::appEventPurchaseItem(1, 2, 3, 4, "s", 5, 6, 7, "t"); },
         "appPurchaseItem|1|2|3|4|s|5|6|7|t"},
        {"appEventShareLog", [] { HVRFBUtilies::appEventShareLog("s", 1, 2, "t"); }, "appEventShareLog|s|1|2|t"},
        {"appEventSpeedUp", [] { HVRFBUtilies::appEventSpeedUp(1, 2, 3, 4); }, "appEventSpeedUp|1|2|3|4"},
        {"appEventGiftPackage", [] { HVRFBUtilies::appEventGiftPackage("s", "t", 1, 2, 3); },
         "appEventGiftPackage|s|t|1|2|3"},
        {"appEventAllianceHonorExchange", [] { HVRFBUtilies::appEventAllianceHonorExchange("s", 1, 2, 3, 4); },
         "appEventAllianceHonorExchange|s|1|2|3|4"},
        {"appEventCastleLevelUp", [] { HVRFBUtilies::appEventCastleLevelUp(12); }, "appEventCastleLevelUp|12"},
        {"postFeed_FB", [] { HVRFBUtilies::postFeed_FB("hello"); }, "postFeed_facebook|hello"},
        {"postFeed_email", [] { HVRFBUtilies::postFeed_email("subj", "body"); }, "postFeed_email|subj|body"},
        {"postFeed_market", &HVRFBUtilies::postFeed_market, "postFeed_playStore"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        // The comparison covers the whole record, so a second, unwanted call fails the case too.
        EXPECT_EQ(takeCalls(), c.recorded);
    }
}

TEST_F(SocialBridgeTest, FriendListCrossesAsArrayListOfFriendRecords) {
    // Each id must arrive wrapped in its own record object, in the given order. The Java side
    // notes the class of the list and of its elements, so passing plain strings would not match.
    HVRFBUtilies::postFBSelectedFriendList({"101", "202", "303"}, "join me", "gift:7");
    EXPECT_EQ(takeCalls(),
              "sendFriendRequest|java.util.ArrayList|FBFriendPoj:101,FBFriendPoj:202,FBFriendPoj:303|join me|gift:7");
    // With no friends chosen Java still gets a list, only an empty one: its class name is recorded
    // and nothing stands between the next two bars.
    HVRFBUtilies::postFBSelectedFriendList({}, "m", "d");
    EXPECT_EQ(takeCalls(), "sendFriendRequest|java.util.ArrayList||m|d");
}

TEST_F(SocialBridgeTest, LogoutEmptiesTheStoredFriendListsBeforeCallingJava) {
    auto* store = UserDefault::getInstance();
    // Both keys are filled first, because an empty answer afterwards would prove nothing if they
    // had never been set.
    store->setStringForKey("inviteFriends", "a,b");
    store->setStringForKey("installFriendsInfo", "c");
    HVRFBUtilies::fbLogout();
    EXPECT_EQ(store->getStringForKey("inviteFriends"), "");
    EXPECT_EQ(store->getStringForKey("installFriendsInfo"), "");
    EXPECT_EQ(takeCalls(), "callFacebookLogout");
}

TEST_F(SocialBridgeTest, GrantedPermissionsAreAnsweredByTheKit) {
    EXPECT_FALSE(HVRFBUtilies::fbHasGranted("publish_actions"));
    // The question is recorded with the permission's name, which shows that the answer came from
    // Java and not from a value held in C++.
    EXPECT_EQ(takeCalls(), "facebookHasGranted|publish_actions");
    EXPECT_FALSE(HVRFBUtilies::fbIsLogin());
    EXPECT_EQ(HVRFBUtilies::getFacebookRewardKey(), "FacebookLoginReward");
}

// A Java exception is cleared at the call that raised it: the answer is false, the next call works.
TEST_F(SocialBridgeTest, JavaExceptionsAreClearedAfterEachCall) {
    {
        // The inner block ends the life of the stream, so the file is written and closed before
        // Java is told to reload it.
        std::ofstream out(jvmtest::settingsPath(), std::ios::trunc);
        out << "fbLoggedIn=true\nfbGranted=email\n";
    }
    JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    EXPECT_TRUE(HVRFBUtilies::fbIsLogin());
    EXPECT_TRUE(HVRFBUtilies::fbHasGranted("email"));
    {
        std::ofstream out(jvmtest::settingsPath(), std::ios::trunc);
        // The account stays logged in here, so a false answer from fbIsLogin can only come from
        // the exception that the fail entry causes.
        out << "fbLoggedIn=true\nfail=isLogin,showLike\n";
    }
    JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    EXPECT_FALSE(HVRFBUtilies::fbIsLogin());
    HVRFBUtilies::fbLike();
    // This call follows directly on one that raised an exception. If that exception were still
    // pending, this one could not be made properly and hideLike would be missing from the record.
    HVRFBUtilies::removeLike();
    // The record covers the whole test so far. The failed showLike leaves no entry, and neither
    // does isLogin, not even when it succeeded.
    EXPECT_EQ(takeCalls(), "facebookHasGranted|email\nhideLike");
    jvmtest::writeSettings("market_global", "en", "1.0.0");
}

TEST_F(SocialBridgeTest, LoginResultIsStoredAndPostedWithTheUid) {
    observe(notice::kFBLoginSucess);
    // The failed login goes first, while the count is still 0, so it is seen to post nothing even
    // though it carries a uid and a name.
    callNative("nativeSetIsLogin", "(ZLjava/lang/String;Ljava/lang/String;)V", {flag(false)}, {"u0", "nobody"});
    EXPECT_EQ(recorder.count, 0);
    callNative("nativeSetIsLogin", "(ZLjava/lang/String;Ljava/lang/String;)V", {flag(true)}, {"fb-42", "Ann"});
    EXPECT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.text, "fb-42");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("tmpFaceBook_uid"), "fb-42");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("tmpFaceBook_Name"), "Ann");
}

// The game-service sign-in posts the player id only for a signed-in player with an id.
TEST_F(SocialBridgeTest, GameServiceSignInPostsTheIdOnlyWhenSignedInWithOne) {
    struct SignInCase {
        bool signedIn;
        const char* id;
        int posts;
    };
    // All four combinations of the two conditions appear, and only the last one, signed in with an
    // id, may post.
    const SignInCase cases[] = {{false, "g-7", 0}, {true, "", 0}, {false, "", 0}, {true, "g-7", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.signedIn ? "signed in, id '" : "signed out, id '") + c.id + "'");
        // A new recorder for each case starts with a count of 0 and an empty text, so one case
        // cannot influence the next.
        SocialNoticeRecorder local;
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(&local, &SocialNoticeRecorder::onNotice,
                                                                       notice::kGPLoginSucess, nullptr);
        callHostStatic("com/halvaren/util/MyGooglePlusUtil", "nativeSetIsLogin", "(ZLjava/lang/String;)V",
                       {flag(c.signedIn)}, {c.id});
        EXPECT_EQ(local.count, c.posts);
        EXPECT_EQ(local.text, c.posts ? c.id : "");
        // The recorder lives on the stack of this loop pass, so it has to leave the shared centre
        // before the pass ends.
        HVRNotificationCenter::sharedNotificationCenter()->removeObserver(&local, notice::kGPLoginSucess);
    }
}

// Java reads the like page's address from the game data, as it stands at the call.
TEST_F(SocialBridgeTest, LikePageAddressIsAnsweredFromTheGameData) {
    for (const char* address : {"https://www.facebook.com/fernwick.h\u00e4vr", "", "https://fb.me/2"}) {
        SCOPED_TRACE(address);
        // The address changes on every pass, also to an empty one and back, so an answer kept from
        // an earlier call would be noticed.
        HVRGlobalData::shared()->fbLikeUrl = address;
        EXPECT_EQ(JniHelper::callStaticStringMethod("org/fernwick/drav/tesmar/sns/FBUtil", "nativeGetFBLikeUrl"),
                  address);
    }
}

TEST_F(SocialBridgeTest, ListsFromJavaAreStoredThenPosted) {
    // Ties a native method to the key it stores under and the notice it posts.
    struct ListCase {
        const char* method;
        const char* key;
        const char* notice;
    };
    const ListCase cases[] = {
        {"nativeSendFriendsList", "installFriendsInfo", notice::kFBFriendsList},
        {"nativeSendInviteFriendsList", "inviteFriends", notice::kFBInviteFriends},
        {"nativeSendRequestFriendsList", "appRequestFriends", notice::kFBAppRequestFriendsList},
        {"nativeSetFBUID", "FB_request_user_id", notice::kFBRequestUserId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        SocialNoticeRecorder local;
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(
            &local, &SocialNoticeRecorder::onNotice, c.notice, nullptr);
        // The text sent contains the case's own key, for example [inviteFriends], so a value
        // stored under another method's key cannot pass by chance.
        callNative(c.method, "(Ljava/lang/String;)V", {}, {std::string("[") + c.key + "]"});
        EXPECT_EQ(local.count, 1);
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey(c.key), std::string("[") + c.key + "]");
        HVRNotificationCenter::sharedNotificationCenter()->removeObserver(&local, c.notice);
    }
}

TEST_F(SocialBridgeTest, ResultNativesPostWhatTheyCarry) {
    observe(notice::kFBFans);
    callNative("nativeSetIsFBFan", "(Z)V", {flag(true)});
    // The recorder turns the flag into text, so a notice that carried no Bool would leave an empty
    // string and fail here.
    EXPECT_EQ(recorder.flag, "true");

    // A feed post and a help request post only when they went out.
    for (auto [native, name] : {std::pair<const char*, const char*>{"nativeSetFeedDialogResult", notice::kFBFeedDialogResult},
                                {"nativeSetAskForHelpResult", notice::kFBAskForHelpResult}}) {
        SCOPED_TRACE(native);
        SocialNoticeRecorder feed;
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(&feed, &SocialNoticeRecorder::onNotice, name,
                                                                       nullptr);
        // The same recorder sees both results: after 0 the count must still be 0, and after 1 it
        // must be exactly 1.
        callNative(native, "(I)V", {number(0)});
        EXPECT_EQ(feed.count, 0);
        callNative(native, "(I)V", {number(1)});
        EXPECT_EQ(feed.count, 1);
        HVRNotificationCenter::sharedNotificationCenter()->removeObserver(&feed, name);
    }

    // For this native only the stored result and request id are checked, with no observer
    // registered for a notice.
    callNative("nativeSetRequestResult", "(ILjava/lang/String;)V", {number(5)}, {"req-9"});
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("FB_RequestResult"), 5);
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("FB_RequestId"), "req-9");

    SocialNoticeRecorder head;
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(
        &head, &SocialNoticeRecorder::onNotice, notice::kGetHeadImgUrl, nullptr);
    callNative("nativeSendHeadImgUrl", "(Ljava/lang/String;)V", {}, {"/sdcard/pic.png"});
    EXPECT_EQ(head.text, "/sdcard/pic.png");
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(&head, notice::kGetHeadImgUrl);
}

}  // namespace
