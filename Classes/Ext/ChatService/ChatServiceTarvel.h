#pragma once

#include <string>
#include <vector>

// The native half of the Java chat interface; the chat screens come with the chat.
class ChatServiceTarvel {
public:
    // Disables the input field of the Java chat screen (a pop-up is opening over it).
    static void disableChatInputView();
    // How often the input field was disabled.
    static int disableChatInputCount() { return s_disableInputCount; }

    // True while the Java chat screen is in front.
    static bool isChatShowing;
    // The account changed; the Java chat service reads and clears it at its next start.
    static bool isAccountChanged;
    // True while the Java forum screen is in front.
    static bool isForumShowing;
    // Closes the Java chat screen (the flag drops at once here: nothing stays open on the host).
    static void exitChatActivityFromTarvel();
    static int exitChatCount() { return s_exitChatCount; }
    // Shows a floating hint on the Java chat screen; the texts shown so far are kept.
    static void flyHint(const std::string& icon, const std::string& title, const std::string& text,
                        float seconds = 3.0f, float offset = 0, bool centred = false);
    static const std::vector<std::string>& flyHintTexts() { return s_flyHintTexts; }
    // Hands a notice banner to the host chat screen: nothing while the host chat is not enabled,
    // for seconds left above 0, or without text or icon. The texts handed over are kept.
    static void flySystemUpdateHint(double secondsLeft, bool countdown, bool showNow, const std::string& text,
                                    const std::string& icon);
    static const std::vector<std::string>& systemUpdateTexts() { return s_systemUpdateTexts; }

    // --- what the login data set and the configuration hand over ---
    static bool enableNativeChat;          ///< the Java chat and mail screens are in use
    static bool enableNativeMail;          ///< the Java mail screens are in use
    static int m_autoTranslateWithGoogle;  ///< "chat_switch" k1
    static int m_curSendChatIndex;         ///< send counter of chat messages
    static int m_curSendMailIndex;         ///< send counter of mails
    static int m_channelType;              ///< the Java chat's channel: 0 kingdom, 1 alliance
    // The state last forwarded to the Java chat.
    struct HostState {
        bool newMailListEnabled = false;
        bool mailNewUIEnabled = false;
        int mailSortType = 0;
        bool defaultTranslateEnabled = false;
        std::vector<int> noMoreDataChannels;  ///< channels told they may have more history
        int mailCounts[4] = {0, 0, 0, 0};     ///< save, studio, fight, mod unread
        std::string gameLanguage;
        int resets = 0;                       ///< calls of the per-account reset sequence
    };
    static HostState& hostState() { return s_host; }
    // The player is in no alliance: the alliance last handed over is forgotten.
    static void resetPlayerIsInAlliance();
    static void clearCountryMsg();
    static void onPlayerChanged();
    // Hands the own player's data to the Java chat again (after a rename); counted here.
    static void setPlayerInfo() { ++s_playerInfoCount; }
    static int playerInfoCount() { return s_playerInfoCount; }
    static void notifyChangeLanguage();
    static void postChannelNoMoreData(int channel, bool noMore);
    static void setIsNewMailListEnable(bool on) { s_host.newMailListEnabled = on; }
    static void setMailNewUIEnable(bool on) { s_host.mailNewUIEnabled = on; }
    static void setMailSortType(int type) { s_host.mailSortType = type; }
    static void setDefaultTranslateEnable(bool on) { s_host.defaultTranslateEnabled = on; }
    static void setGlobalMailCount(int save, int studio, int fight, int mod);
    // When the Java chat is in use: the chosen language code; the automatic translation mode.
    static void setGameLanguage();
    static void setAutoTranlateEnable();
    // The Java chat's channel description; empty while the Java chat is not in use.
    static std::string getChannelInfo();

    // --- the main screen's chat line and the alliance join ---
    static int m_curChatType;      ///< the channel the Java chat opens on: 0 kingdom, 2 alliance
    static int m_isInMailDialog;   ///< 1 while the Java chat opens from a mail
    static int m_isNoticItemUsed;  ///< 1 while the Java chat opens for a notice item
    // Opens the Java chat screen (shown from then on); the openings are counted.
    static void showChatActivityFrom2dx();
    static int chatActivityShows() { return s_chatActivityShows; }
    // Whether the Java chat holds the text as its pinned message; the host names the pinned texts.
    static bool isStickMsg(const std::string& text);
    static void setStickMsgs(const std::vector<std::string>& texts) { s_stickMsgs = texts; }
    // The player's alliance as last handed to the Java chat.
    struct AllianceState {
        std::string tag;
        std::string allianceId;
        int rank = 0;
        bool firstJoin = false;
        int updates = 0;
    };
    static void setPlayerAllianceInfo(const std::string& tag, const std::string& allianceId, int rank, bool firstJoin);
    static const AllianceState& allianceState() { return s_alliance; }

private:
    static int s_disableInputCount;
    static int s_exitChatCount;
    static inline int s_playerInfoCount = 0;
    static std::vector<std::string> s_flyHintTexts;
    static std::vector<std::string> s_systemUpdateTexts;
    static HostState s_host;
    static int s_chatActivityShows;
    static std::vector<std::string> s_stickMsgs;
    static AllianceState s_alliance;
};
