#pragma once

#include <string>

class ChatServiceMessageListener;

// The native half of the Java chat-and-mail interface: static members only. Each operation wraps
// one static Java method of "com/fernwick/chatservice/controller/ServiceInterface" (the input-field
// operations: ".../controller/inputfield/InputViewServiceInterface"): it checks its gate, looks the
// method up, converts the arguments, calls it and releases what it made. A closed gate, a missing
// method or one that raises makes the operation a no-op with the neutral answer (false, ""), and
// the flags it would set stay as they were.
//
// Gates: "chat" is enableNativeChat; "mail list" the mail controller's new mail list; "mail"
// enableNativeMail. The flags are plain process-wide values touched on the main thread.
class ChatServiceTarvel {
public:
    // --- state ---
    static bool enableNativeChat;          ///< the Java chat is in use (gate "chat"); the configuration settles it
    static bool enableNativeMail;          ///< the Java mail list is in use (gate "mail")
    static bool isChatShowing;             ///< the Java chat (or its forum or translation page) covers the game
    static bool isForumShowing;            ///< the forum page is open
    static bool isTranslationWebViewShowing;  ///< the translation-improvement page is open
    static int m_channelType;              ///< Java's channel: 0 kingdom, 1 alliance, 2 mail, 3 chat room, -1 none
    static int m_curChatType;              ///< the last kingdom (0) or alliance (2) channel
    static bool m_rememberPosition;        ///< the next open keeps the previous scroll position
    static int m_isNoticItemUsed;          ///< non-zero: the chat opens to use a notice item
    static int m_isInMailDialog;           ///< non-zero while the Java chat opens from a mail
    static bool isChatDialogNeedBack;      ///< the return to the Java chat is armed
    static int m_curPopupWindowNum;        ///< open dialogs when the Java chat or channel list opened
    static int m_curSendChatIndex;         ///< running key of the chat-message hand-over
    static int m_curSendMailIndex;         ///< running key of the mail-conversation and chat-room hand-over
    static int m_curUserInfoIndex;         ///< running key of the user-record hand-over
    static bool isAccountChanged;          ///< passed to Java by initDatabase, which clears it
    static int m_autoTranslateWithGoogle;  ///< "chat_switch" k1: the automatic translation mode
    static std::string uidStr;             ///< the "|"-joined uids of the pending multi-user look-up
    static ChatServiceMessageListener* sendMessageListener;  ///< receiver of the input field's events

    // Stores the listener (not owned; the caller clears it).
    static void setSendMessageListener(ChatServiceMessageListener* listener) { sendMessageListener = listener; }

    // --- the player, the account and the settings (gate "chat") ---
    // The own player's record: server id, server time stamp, gm flag, picture version, name, uid,
    // picture, VIP level, VIP end, faction, honour, last update and -1.
    static void setPlayerInfo();
    // Nothing for a negative rank.
    static void setPlayerAllianceInfo(const std::string& abbr, const std::string& allianceId, int rank, bool firstJoin);
    static void setCurrentUserId(const std::string& uid);
    // "org/fernwick/hvr/HVR" initDatabase(isAccountChanged); clears isAccountChanged after the call.
    static void initDatabase();
    static void onPlayerChanged();
    static void clearCountryMsg();
    static void notifyChangeLanguage();
    static void resetPlayerIsInAlliance();
    static void resetPlayerFirstJoinAlliance();
    // The language code of the text table.
    static void setGameLanguage();
    // Java's "setAutoTranlateMode" with m_autoTranslateWithGoogle.
    static void setAutoTranlateEnable();
    static void setDefaultTranslateEnable(bool on);
    static void setMailSortType(int type);
    static void setIsNewMailListEnable(bool on);
    static void setMailNewUIEnable(bool on);
    static void setFriendEnable(bool on);
    static void setDisableLang(const std::string& languages);
    // Nothing when a counter is negative.
    static void setGlobalMailCount(int save, int studio, int fight, int mod);

    // --- channels, messages and chat rooms (gate "chat") ---
    // Nothing for a negative index or an empty channel id.
    static void notifyMessageIndex(int index, const std::string& channelId, const std::string& extra, bool flag);
    static void notifyUserInfo(int index);
    static void notifySearchedUserInfo(int index);
    static void notifyUserUids(const std::string& uids, const std::string& times, int kind);
    static void postNoMoreMessage(int channel);
    static void postChannelNoMoreData(int channel, bool noMore);
    static void postChannelInfo(const std::string& info);
    // The Java chat's channel-state text; empty when the gate is closed.
    static std::string getChannelInfo();
    static void handleGetNewMailMsg(const std::string& descriptor);
    static void setChannelMemberArray(int channel, const std::string& roomId, const std::string& uids,
                                      const std::string& name);
    static void updateChannelMemberArray(int channel, const std::string& roomId, const std::string& uids, bool add);
    static void setChatRoomFounder(const std::string& roomId, const std::string& founderUid);
    // Nothing for an empty room id.
    static void postIsChatRoomMemberFlag(const std::string& roomId, bool member);
    static void notifyChatRoomNameChanged(const std::string& name);
    static void deleteChatRoom(const std::string& roomId);
    static void onCreateChatroomSuccess();
    static void onJoinAnnounceInvitationSuccess();
    // Whether the Java chat holds the text as its pinned message; false when the gate is closed.
    static bool isStickMsg(const std::string& msg);
    // Nothing for a negative a, a null or empty text 2, 3, 4, 7 or 9, or a null text 5, 6, 8, 10, 11
    // or 12.
    static void handleChatPush(bool flag1, bool flag2, int a, int b, int c, const char* text1, const char* text2,
                               const char* text3, const char* text4, const char* text5, const char* text6,
                               const char* text7, const char* text8, const char* text9, const char* text10,
                               const char* text11, const char* text12);
    static void clearMailMsg();
    static void setIsInMailDialog();

    // --- the mail list and mail conversations ---
    // No gate but a negative index, which does nothing.
    static void notifyMailDataIndex(int index, bool flag);
    // Nothing when a text is null.
    static void setMailInfo(const char* fromUid, const char* mailUid, const char* name, int type);
    static void clearCurMailData();
    // True when Java holds the conversation's messages already; false for an empty id.
    static bool getHasRequestDataBefore(const std::string& id);
    // Gate "mail list"; nothing when a number is negative.
    static void deleteMail(const std::string& id, int channel, int type);
    // Java's "removeAllMailByUid"; nothing for an empty uid.
    static void deleteUserMail(const std::string& uid);
    // Gate "mail list".
    static void postMailUpdate(const std::string& update);
    // Java's "getLastMailUpdateTime"; empty when the gate is closed.
    static std::string getMailLastUpdateTime();
    // Gate "mail list"; nothing for an empty text.
    static void setMailRewardStatus(const std::string& uid);
    static void setMutiMailRewardStatus(const std::string& uids);
    static void setMailSave(const std::string& uid, int save);
    // Gate "mail list".
    static void postMailDealStatus(const std::string& status);
    static void postMailDeleteStatus(const std::string& status);
    static void postMailParseStart();
    static void rmDataBaseFile();

    // --- the screens ---
    // While the Java chat is not showing: records the open dialogs, sends the language and the
    // notice switch, cancels an armed return; passes the notice limit, m_channelType, the send
    // interval, m_rememberPosition, the custom-picture switch and m_isNoticItemUsed. After the
    // call isChatShowing is set and m_rememberPosition cleared.
    static void showChatActivityFromTarvel();
    // The main screen's and the store's name for the same open.
    static void showChatActivityFrom2dx() { showChatActivityFromTarvel(); }
    // Gate "mail": the Java channel list; sets isChatShowing and asks for the alliance's members.
    static void showChannelListFromTarvel(bool flag);
    // The main screen's name for the same open.
    static void showChannelListFrom2dx(bool flag) { showChannelListFromTarvel(flag); }
    // Java's "setChatHorn" with the chat controller's notice switch.
    static void setChatHorn();
    // No Java call: forwards to the game's return to the chat (JNIScheduleObject).
    static void stopReturnToChat();
    // Clears isChatShowing and isForumShowing after the call.
    static void exitChatActivityFromTarvel();
    // Java's "onReturnTarvelGame".
    static void notifyReturnTarvelGame();
    // While neither the chat nor the forum shows; a null address stays a null string. Sets
    // isChatShowing and isForumShowing.
    static void showForumFromTarvel(const char* url);
    // While neither the chat nor the page shows. Sets isChatShowing and isTranslationWebViewShowing.
    static void showTranslationOptimizationFromTarvel(const char* url);
    // No gate but an empty b, which does nothing.
    static void postTranslateOptimizeUrl(const std::string& a, const std::string& b);
    static void showMemberSelectorFromTarvel();
    static void setContactModState();
    static void toggleFullScreen(bool full);
    // The input field.
    static void disableChatInputView();
    static void showChatInputView();
    static void hideChatInputView();
    static void enableChatInputView();
    static void setSendButtonText(const char* text);
    static void setEditTextHintText(const char* text);
    static std::string getChatInputText();

    // --- hints and diagnostics ---
    static void flyHint(const std::string& icon, const std::string& title, const std::string& content,
                        float seconds = 3.0f, float offset = 0, bool centred = false);
    // Nothing for seconds above 0 or an empty text.
    static void flySystemUpdateHint(double seconds, bool countdown, bool showNow, const std::string& text,
                                    const std::string& icon);
    // "org/fernwick/drav/tesmar/sns/FBUtil" appEventException(name, origin, "", "").
    static void trackExceptionOnFB(const std::string& name, const std::string& origin);
};

// The game-side receiver of the Java input field's events; every operation does nothing by
// default.
class ChatServiceMessageListener {
public:
    virtual void sendMessage(std::string) {}
    virtual void onTextChanged(std::string) {}
    virtual void onBackPressed() {}
    virtual void setHeightFromNative(int, int) {}

protected:
    ~ChatServiceMessageListener() = default;
};
