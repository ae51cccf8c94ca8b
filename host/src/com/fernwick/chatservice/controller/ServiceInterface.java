package com.fernwick.chatservice.controller;

import org.tarvel.ext.HostRecord;
import org.tarvel.ext.HostSettings;

/**
 * The host's chat-and-mail interface: records each call with its arguments; what it answers comes
 * from the host settings ("chatChannelInfo", "chatMailUpdateTime", "chatStickMsgs" and
 * "chatRequestedBefore", the last two comma-separated lists); a text setting "(null)" answers a null
 * string.
 */
public final class ServiceInterface {
    static {
        HostRecord.refuseIfLeftOut("com.fernwick.chatservice.controller.ServiceInterface");
    }

    private ServiceInterface() {}

    public static String answer(String setting) {
        String value = HostSettings.get(setting);
        return value.equals("(null)") ? null : value;
    }

    private static boolean listed(String setting, String value) {
        for (String entry : HostSettings.get(setting).split(",")) {
            if (!entry.isEmpty() && entry.equals(value)) return true;
        }
        return false;
    }

    // --- the player, the account and the settings ---

    public static void setPlayerInfo(int serverId, int timeStamp, int gmFlag, int picVer, String name, String uid,
                                     String pic, int vipLevel, int vipEndTime, int shili, int honor,
                                     int lastUpdateTime, int constant) {
        HostRecord.call("setPlayerInfo", serverId, timeStamp, gmFlag, picVer, name, uid, pic, vipLevel, vipEndTime,
                        shili, honor, lastUpdateTime, constant);
    }

    public static void setPlayerAllianceInfo(String abbr, String allianceId, int rank, boolean firstJoin) {
        HostRecord.call("setPlayerAllianceInfo", abbr, allianceId, rank, firstJoin);
    }

    public static void setCurrentUserId(String uid) {
        HostRecord.call("setCurrentUserId", uid);
    }

    public static void onPlayerChanged() {
        HostRecord.call("onPlayerChanged");
    }

    public static void clearCountryMsg() {
        HostRecord.call("clearCountryMsg");
    }

    public static void notifyChangeLanguage() {
        HostRecord.call("notifyChangeLanguage");
    }

    public static void resetPlayerIsInAlliance() {
        HostRecord.call("resetPlayerIsInAlliance");
    }

    public static void resetPlayerFirstJoinAlliance() {
        HostRecord.call("resetPlayerFirstJoinAlliance");
    }

    public static void setGameLanguage(String language) {
        HostRecord.call("setGameLanguage", language);
    }

    public static void setAutoTranlateMode(int mode) {
        HostRecord.call("setAutoTranlateMode", mode);
    }

    public static void setDefaultTranslateEnable(boolean on) {
        HostRecord.call("setDefaultTranslateEnable", on);
    }

    public static void setMailSortType(int type) {
        HostRecord.call("setMailSortType", type);
    }

    public static void setIsNewMailListEnable(boolean on) {
        HostRecord.call("setIsNewMailListEnable", on);
    }

    public static void setMailNewUIEnable(boolean on) {
        HostRecord.call("setMailNewUIEnable", on);
    }

    public static void setFriendEnable(boolean on) {
        HostRecord.call("setFriendEnable", on);
    }

    public static void setDisableLang(String languages) {
        HostRecord.call("setDisableLang", languages);
    }

    public static void setGlobalMailCount(int save, int studio, int fight, int mod) {
        HostRecord.call("setGlobalMailCount", save, studio, fight, mod);
    }

    // --- channels, messages and chat rooms ---

    public static void notifyMessageIndex(int index, String channelId, String extra, boolean flag) {
        HostRecord.call("notifyMessageIndex", index, channelId, extra, flag);
    }

    public static void notifyUserInfo(int index) {
        HostRecord.call("notifyUserInfo", index);
    }

    public static void notifySearchedUserInfo(int index) {
        HostRecord.call("notifySearchedUserInfo", index);
    }

    public static void notifyUserUids(String uids, String times, int kind) {
        HostRecord.call("notifyUserUids", uids, times, kind);
    }

    public static void postNoMoreMessage(int channel) {
        HostRecord.call("postNoMoreMessage", channel);
    }

    public static void postChannelNoMoreData(int channel, boolean noMore) {
        HostRecord.call("postChannelNoMoreData", channel, noMore);
    }

    public static void postChannelInfo(String info) {
        HostRecord.call("postChannelInfo", info);
    }

    public static String getChannelInfo() {
        HostRecord.call("getChannelInfo");
        return answer("chatChannelInfo");
    }

    public static void handleGetNewMailMsg(String descriptor) {
        HostRecord.call("handleGetNewMailMsg", descriptor);
    }

    public static void setChannelMemberArray(int channel, String roomId, String uids, String name) {
        HostRecord.call("setChannelMemberArray", channel, roomId, uids, name);
    }

    public static void updateChannelMemberArray(int channel, String roomId, String uids, boolean add) {
        HostRecord.call("updateChannelMemberArray", channel, roomId, uids, add);
    }

    public static void setChatRoomFounder(String roomId, String founderUid) {
        HostRecord.call("setChatRoomFounder", roomId, founderUid);
    }

    public static void postIsChatRoomMemberFlag(String roomId, boolean member) {
        HostRecord.call("postIsChatRoomMemberFlag", roomId, member);
    }

    public static void notifyChatRoomNameChanged(String name) {
        HostRecord.call("notifyChatRoomNameChanged", name);
    }

    public static void deleteChatRoom(String roomId) {
        HostRecord.call("deleteChatRoom", roomId);
    }

    public static void onCreateChatroomSuccess() {
        HostRecord.call("onCreateChatroomSuccess");
    }

    public static void onJoinAnnounceInvitationSuccess() {
        HostRecord.call("onJoinAnnounceInvitationSuccess");
    }

    public static boolean isStickMsg(String msg) {
        HostRecord.call("isStickMsg", msg);
        return listed("chatStickMsgs", msg);
    }

    public static void handleChatPush(boolean a, boolean b, int c, int d, int e, String t1, String t2, String t3,
                                      String t4, String t5, String t6, String t7, String t8, String t9, String t10,
                                      String t11, String t12) {
        HostRecord.call("handleChatPush", a, b, c, d, e, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12);
    }

    public static void clearMailMsg() {
        HostRecord.call("clearMailMsg");
    }

    public static void setIsInMailDialog() {
        HostRecord.call("setIsInMailDialog");
    }

    // --- the mail list and mail conversations ---

    public static void notifyMailDataIndex(int index, boolean flag) {
        HostRecord.call("notifyMailDataIndex", index, flag);
    }

    public static void setMailInfo(String fromUid, String mailUid, String name, int type) {
        HostRecord.call("setMailInfo", fromUid, mailUid, name, type);
    }

    public static void clearCurMailData() {
        HostRecord.call("clearCurMailData");
    }

    public static boolean getHasRequestDataBefore(String id) {
        HostRecord.call("getHasRequestDataBefore", id);
        return listed("chatRequestedBefore", id);
    }

    public static void deleteMail(String id, int channel, int type) {
        HostRecord.call("deleteMail", id, channel, type);
    }

    public static void removeAllMailByUid(String uid) {
        HostRecord.call("removeAllMailByUid", uid);
    }

    public static void postMailUpdate(String update) {
        HostRecord.call("postMailUpdate", update);
    }

    public static String getLastMailUpdateTime() {
        HostRecord.call("getLastMailUpdateTime");
        return answer("chatMailUpdateTime");
    }

    public static void setMailRewardStatus(String uid) {
        HostRecord.call("setMailRewardStatus", uid);
    }

    public static void setMutiMailRewardStatus(String uids) {
        HostRecord.call("setMutiMailRewardStatus", uids);
    }

    public static void setMailSave(String uid, int save) {
        HostRecord.call("setMailSave", uid, save);
    }

    public static void postMailDealStatus(String status) {
        HostRecord.call("postMailDealStatus", status);
    }

    public static void postMailDeleteStatus(String status) {
        HostRecord.call("postMailDeleteStatus", status);
    }

    public static void postMailParseStart() {
        HostRecord.call("postMailParseStart");
    }

    public static void rmDataBaseFile() {
        HostRecord.call("rmDataBaseFile");
    }

    // --- the screens ---

    public static void showChatActivityFromTarvel(int noticeCharMax, int channelType, int sendInterval,
                                                  boolean rememberPosition, boolean customPictures,
                                                  boolean noticeItemUsed) {
        HostRecord.call("showChatActivityFromTarvel", noticeCharMax, channelType, sendInterval, rememberPosition,
                        customPictures, noticeItemUsed);
    }

    public static void showChannelListFromTarvel(boolean flag) {
        HostRecord.call("showChannelListFromTarvel", flag);
    }

    public static void setChatHorn(boolean noticeOpen) {
        HostRecord.call("setChatHorn", noticeOpen);
    }

    public static void exitChatActivityFromTarvel() {
        HostRecord.call("exitChatActivityFromTarvel");
    }

    public static void onReturnTarvelGame() {
        HostRecord.call("onReturnTarvelGame");
    }

    public static void showForumFromTarvel(String url) {
        HostRecord.call("showForumFromTarvel", url);
    }

    public static void showTranslationOptimizationFromTarvel(String url) {
        HostRecord.call("showTranslationOptimizationFromTarvel", url);
    }

    public static void postTranslateOptimizeUrl(String a, String b) {
        HostRecord.call("postTranslateOptimizeUrl", a, b);
    }

    public static void showMemberSelectorFromTarvel() {
        HostRecord.call("showMemberSelectorFromTarvel");
    }

    public static void setContactModState() {
        HostRecord.call("setContactModState");
    }

    public static void toggleFullScreen(boolean full) {
        HostRecord.call("toggleFullScreen", full);
    }

    // --- hints ---

    public static void flyHint(String icon, String title, String content, float a, float b, boolean c) {
        HostRecord.call("flyHint", icon, title, content, a, b, c);
    }

    public static void flySystemUpdateHint(double seconds, boolean a, boolean b, String s1, String s2) {
        HostRecord.call("flySystemUpdateHint", seconds, a, b, s1, s2);
    }
}
