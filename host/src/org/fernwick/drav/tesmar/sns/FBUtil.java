package org.fernwick.drav.tesmar.sns;

import java.util.ArrayList;
import java.util.List;
import org.tarvel.ext.HostRecord;
import org.tarvel.ext.HostSettings;

/** The host's social-network kit: records each call; answers come from the host settings. */
public final class FBUtil {
    private FBUtil() {}

    /**
     * Records the call. The setting "fbLoginUser" ("uid|name") answers at once as a successful login
     * (nativeSetIsLogin); otherwise "fbLoginStarts" tells whether the login screen opened.
     */
    public static boolean Login() {
        HostRecord.call("Login");
        String user = HostSettings.get("fbLoginUser");
        if (!user.isEmpty()) {
            int bar = user.indexOf('|');
            nativeSetIsLogin(true, bar < 0 ? user : user.substring(0, bar), bar < 0 ? "" : user.substring(bar + 1));
            return true;
        }
        return Boolean.parseBoolean(HostSettings.get("fbLoginStarts"));
    }

    public static void callFacebookLogout() {
        HostRecord.call("callFacebookLogout");
    }

    public static boolean isLogin() {
        return HostRecord.flag("isLogin", "fbLoggedIn");
    }

    public static void getFriendsList() {
        HostRecord.call("getFriendsList");
    }

    public static void getAppRequestList() {
        HostRecord.call("getAppRequestList");
    }

    public static void inviteFriends() {
        HostRecord.call("inviteFriends");
    }

    public static void requestForMeInfo() {
        HostRecord.call("requestForMeInfo");
    }

    public static void showFansWall() {
        HostRecord.call("showFansWall");
    }

    public static void checkIsGameFans_FB() {
        HostRecord.call("checkIsGameFans_FB");
    }

    public static void createLikeButton() {
        HostRecord.call("createLikeButton");
    }

    public static void showLike() {
        HostRecord.call("showLike");
    }

    public static void hideLike() {
        HostRecord.call("hideLike");
    }

    /** Records the list's class, and each record's class and id, comma-separated. */
    public static void sendFriendRequest(ArrayList<FBFriendPoj> friends, String message, String data) {
        List<String> ids = new ArrayList<>();
        for (Object item : friends) {
            String id = item instanceof FBFriendPoj friend ? friend.getUserid() : "?";
            ids.add(item.getClass().getSimpleName() + ":" + id);
        }
        HostRecord.call("sendFriendRequest", friends.getClass().getName(), String.join(",", ids), message, data);
    }

    public static void publishFeedDialog(String name, String caption, String description, String link,
                                         String picture, int type, String ref) {
        HostRecord.call("publishFeedDialog", name, caption, description, link, picture, type, ref);
    }

    public static void appInvite(String link) {
        HostRecord.call("appInvite", link);
    }

    public static boolean facebookHasGranted(String permission) {
        HostRecord.call("facebookHasGranted", permission);
        for (String granted : HostSettings.get("fbGranted").split(",")) {
            if (granted.trim().equals(permission)) return true;
        }
        return false;
    }

    public static void facebookPostAction(String a, String b, String c) {
        HostRecord.call("facebookPostAction", a, b, c);
    }

    public static void facebookPostMethod(String a, String b, String c, String d, String e, String f) {
        HostRecord.call("facebookPostMethod", a, b, c, d, e, f);
    }

    public static void appPurchaseItem(int a, int b, int c, int d, String s, int e, int f, int g, String t) {
        HostRecord.call("appPurchaseItem", a, b, c, d, s, e, f, g, t);
    }

    public static void appEventException(String name, String origin, String a, String b) {
        HostRecord.call("appEventException", name, origin, a, b);
    }

    public static void appEventShareLog(String s, int a, int b, String t) {
        HostRecord.call("appEventShareLog", s, a, b, t);
    }

    public static void appEventFBEntrance(String s) {
        HostRecord.call("appEventFBEntrance", s);
    }

    public static void appEventSpeedUp(int a, int b, int c, int d) {
        HostRecord.call("appEventSpeedUp", a, b, c, d);
    }

    public static void appEventGiftPackage(String s, String t, int a, int b, int c) {
        HostRecord.call("appEventGiftPackage", s, t, a, b, c);
    }

    public static void appEventHireWorker(int a, int b) {
        HostRecord.call("appEventHireWorker", a, b);
    }

    public static void appEventLevelUp(int level) {
        HostRecord.call("appEventLevelUp", level);
    }

    public static void appEventAllianceHonorExchange(String s, int a, int b, int c, int d) {
        HostRecord.call("appEventAllianceHonorExchange", s, a, b, c, d);
    }

    public static void appEventAllianceScoreUsage(String s, int a, int b) {
        HostRecord.call("appEventAllianceScoreUsage", s, a, b);
    }

    public static void appEventGuideComplete(int step) {
        HostRecord.call("appEventGuideComplete", step);
    }

    public static void appEventCastleLevelUp(int level) {
        HostRecord.call("appEventCastleLevelUp", level);
    }

    public static void fbEventCompletedRegistration() {
        HostRecord.call("fbEventCompletedRegistration");
    }

    public static void fbEventCompletedTutorial() {
        HostRecord.call("fbEventCompletedTutorial");
    }

    public static void fbEventAchievedLevel(int level) {
        HostRecord.call("fbEventAchievedLevel", level);
    }

    public static void fbEventPurchase(String a, String b) {
        HostRecord.call("fbEventPurchase", a, b);
    }

    public static void fbEventTrack(String event) {
        HostRecord.call("fbEventTrack", event);
    }

    public static native void nativeSetIsLogin(boolean flag, String uid, String name);

    public static native void nativeSetIsFBFan(boolean flag);

    public static native void nativeSetRequestResult(int result, String requestId);

    public static native void nativeSetFeedDialogResult(int result);

    public static native void nativeSetAskForHelpResult(int result);

    public static native void nativeSetFBUID(String uid);

    public static native void nativeSendFriendsList(String list);

    public static native void nativeSendInviteFriendsList(String list);

    public static native void nativeSendRequestFriendsList(String list);

    public static native void nativeSendHeadImgUrl(String address);

    public static native String nativeGetFBLikeUrl();
}
