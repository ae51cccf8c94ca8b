package com.fernwick.chatservice.host;

import com.fernwick.chatservice.model.LanguageItem;
import com.fernwick.chatservice.model.MsgItem;
import com.fernwick.chatservice.model.UserInfo;
import com.fernwick.chatservice.model.mail.MailData;

/** The game's side of the chat-and-mail interface: the natives the library registers. */
public final class GameHost {
    private GameHost() {}

    public static native LanguageItem[] getChatLangArray();
    public static native UserInfo[] getUserInfoArray(int a0);
    public static native MsgItem[] getChatInfoArray(int a0, String a1);
    public static native String getLang(String a0);
    public static native String getLang1ByKey(String a0, String a1);
    public static native String getLang2ByKey(String a0, String a1, String a2);
    public static native String getLang3ByKey(String a0, String a1, String a2, String a3);
    public static native String getNameById(String a0);
    public static native String getPropById(String a0, String a1);
    public static native String getPicByType(int a0, int a1);
    public static native String getPointByIndex(int a0);
    public static native String getPointByMapTypeAndIndex(int a0, int a1);
    public static native String getCustomHeadPicUrl(String a0, int a1);
    public static native String getCustomHeadPic(String a0);
    public static native int getHonorRank(int a0);
    public static native void sendChatMessage(String a0, int a1, int a2, int a3);
    public static native void sendHornMessage(String a0, boolean a1, String a2);
    public static native void requestChatMsg(int a0);
    public static native void getMsgBySeqId(int a0, int a1, int a2, String a3);
    public static native void postCurChannel(int a0);
    public static native int getHornBanedTime();
    public static native int isHornEnough();
    public static native boolean isCornEnough(int a0);
    public static native void getMultiUserInfo(String a0);
    public static native void callXCApi();
    public static native void shieldPlayer(String a0);
    public static native void unShieldPlayer(String a0, String a1);
    public static native void banPlayerByIndex(String a0, int a1);
    public static native void unBanPlayer(String a0);
    public static native void joinAnnounceInvitation(String a0);
    public static native void reportCustomHeadImg(String a0);
    public static native void reportPlayerChatContent(String a0, String a1);
    public static native void translateOptimize(String a0, String a1, String a2, String a3, String a4);
    public static native boolean canTransalteByLua();
    public static native void translateMsgByLua(String a0, String a1);
    public static native void sendMessage(String a0);
    public static native void onTextChanged(String a0);
    public static native void onBackPressed();
    public static native void setTarvelViewHeight(int a0, int a1);
    public static native void setActionAfterResume(String a0, String a1, String a2, String a3, String a4, boolean a5);
    public static native void setActionAfterResumeNew(String a0, String a1, String a2, String a3, boolean a4);
    public static native void onResume(int a0);
    public static native MailData[] getMailDataArray(int a0);
    public static native void transportMailInfo(long a0);
    public static native void readMail(String a0, int a1);
    public static native void readChatMail(String a0, boolean a1);
    public static native void requestMoreMail(String a0, String a1, int a2);
    public static native void getUpdateMail(String a0);
    public static native void sendMailMsg(String a0, String a1, String a2, String a3, String a4, boolean a5, int a6, String a7, String a8);
    public static native void searchPlayer(String a0);
    public static native void getAllianceMember();
    public static native void deleteSingleMail(int a0, int a1, String a2, String a3);
    public static native void deleteMutiMail(String a0, String a1);
    public static native void rewardMutiMail(String a0, String a1);
    public static native void postUnreadMailNum(int a0);
    public static native void changeMailListSwitch(boolean a0);
    public static native void testMailCommand();
    public static native void createChatRoom(String a0, String a1, String a2, String a3);
    public static native void selectChatRoomMember(String a0, String a1, String a2);
    public static native void inviteChatRoomMember(String a0, String a1, String a2);
    public static native void kickChatRoomMember(String a0, String a1, String a2);
    public static native void quitChatRoom(String a0);
    public static native void modifyChatRoomName(String a0, String a1);
    public static native void getChatRoomMsgRecord(String a0, int a1, int a2);
    public static native void sendChatRoomMsg(String a0, String a1, String a2);
}
