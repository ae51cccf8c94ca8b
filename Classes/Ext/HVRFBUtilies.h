#pragma once

#include <string>
#include <vector>

// The game's use of the social-network kit and the feed helpers of the app's Java part.
// Results come back through the natives of FBUtil, which store and post notifications.
class HVRFBUtilies {
public:
    static bool fbLogin();
    // Empties the stored friend lists, then logs out of the social network.
    static void fbLogout();
    // Empties the stored friend lists ("installFriendsInfo", "inviteFriends").
    static void clearFriendLists();
    static bool fbIsLogin();
    static void getFBFriendList();
    static void getAppRequestList();
    static void inviteFriends();
    static void requestForMeInfo();
    static void fbShowFansWall();
    static void checkIsGameFans_FB();
    static void fbCreateLikeButton();
    static void fbLike();
    static void removeLike();
    // The ids cross as a java.util.ArrayList of FBFriendPoj records.
    static void postFBSelectedFriendList(const std::vector<std::string>& ids, const std::string& message,
                                         const std::string& data);
    static void fbPublishFeedDialog(const std::string& name, const std::string& caption,
                                    const std::string& description, const std::string& link,
                                    const std::string& picture, int type, const std::string& ref);
    static void appInvite(const std::string& link);
    static bool fbHasGranted(const std::string& permission);
    static void fbPostAction(const std::string& a, const std::string& b, const std::string& c);
    static void fbPostMethod(const std::string& a, const std::string& b, const std::string& c,
                             const std::string& d, const std::string& e, const std::string& f);

    static void appEventPurchaseItem(int a, int b, int c, int d, const std::string& s, int e, int f, int g,
                                     const std::string& t);
    static void appEventShareLog(const std::string& s, int a, int b, const std::string& t);
    static void appEventFBEntrance(const std::string& s);
    static void appEventSpeedUp(int a, int b, int c, int d);
    static void appEventGiftPackage(const std::string& s, const std::string& t, int a, int b, int c);
    static void appEventHireWorker(int a, int b);
    static void appEventLevelUp(int level);
    static void appEventAllianceHonorExchange(const std::string& s, int a, int b, int c, int d);
    static void appEventAllianceScoreUsage(const std::string& s, int a, int b);
    static void appEventGuideComplete(int step);
    static void appEventCastleLevelUp(int level);

    static void postFeed_FB(const std::string& text);
    static void postFeed_sina(const std::string& text);
    static void postFeed_email(const std::string& a, const std::string& b);
    static void postFeed_market();

    static std::string getFacebookRewardKey() { return "FacebookLoginReward"; }
    // With an access token set ("socialAccessToken"), asks the social network for the app's small
    // picture ("socialAppPictureUrl", https, certificates checked) and drops the answer.
    static void getFriendsData();
};
