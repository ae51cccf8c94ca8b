#include "Ext/ChatService/ChatServiceTarvel.h"

#include "controller/HVRLocalController.h"

int ChatServiceTarvel::s_disableInputCount = 0;
bool ChatServiceTarvel::isChatShowing = false;
bool ChatServiceTarvel::isForumShowing = false;
bool ChatServiceTarvel::isAccountChanged = false;
int ChatServiceTarvel::s_exitChatCount = 0;
std::vector<std::string> ChatServiceTarvel::s_flyHintTexts;
std::vector<std::string> ChatServiceTarvel::s_systemUpdateTexts;

void ChatServiceTarvel::flySystemUpdateHint(double secondsLeft, bool, bool, const std::string& text,
                                            const std::string& icon) {
    if (!enableNativeChat || secondsLeft > 0 || text.empty() || icon.empty()) return;
    s_systemUpdateTexts.push_back(text);
}

void ChatServiceTarvel::disableChatInputView() { ++s_disableInputCount; }

void ChatServiceTarvel::exitChatActivityFromTarvel() {
    ++s_exitChatCount;
    isChatShowing = false;
}

void ChatServiceTarvel::flyHint(const std::string&, const std::string&, const std::string& text, float, float, bool) {
    s_flyHintTexts.push_back(text);
}

bool ChatServiceTarvel::enableNativeChat = false;
bool ChatServiceTarvel::enableNativeMail = false;
int ChatServiceTarvel::m_autoTranslateWithGoogle = 0;
int ChatServiceTarvel::m_curSendChatIndex = 0;
int ChatServiceTarvel::m_curSendMailIndex = 0;
int ChatServiceTarvel::m_channelType = 0;
ChatServiceTarvel::HostState ChatServiceTarvel::s_host;

// The Java chat keeps its own per-account state; nothing of it lives here yet.
void ChatServiceTarvel::resetPlayerIsInAlliance() {
    s_alliance.tag.clear();
    s_alliance.allianceId.clear();
    s_alliance.rank = 0;
    ++s_alliance.updates;
}
void ChatServiceTarvel::clearCountryMsg() {}
void ChatServiceTarvel::onPlayerChanged() {}
void ChatServiceTarvel::notifyChangeLanguage() { ++s_host.resets; }

void ChatServiceTarvel::postChannelNoMoreData(int channel, bool noMore) {
    if (!noMore) s_host.noMoreDataChannels.push_back(channel);
}

void ChatServiceTarvel::setGlobalMailCount(int save, int studio, int fight, int mod) {
    s_host.mailCounts[0] = save;
    s_host.mailCounts[1] = studio;
    s_host.mailCounts[2] = fight;
    s_host.mailCounts[3] = mod;
}

void ChatServiceTarvel::setGameLanguage() {
    if (enableNativeChat) s_host.gameLanguage = HVRLocalController::shared()->getLanguageFileName();
}

void ChatServiceTarvel::setAutoTranlateEnable() {}

std::string ChatServiceTarvel::getChannelInfo() { return std::string(); }

// The main screen's chat line and the alliance join.
int ChatServiceTarvel::m_curChatType = 0;
int ChatServiceTarvel::m_isInMailDialog = 0;
int ChatServiceTarvel::m_isNoticItemUsed = 0;
int ChatServiceTarvel::s_chatActivityShows = 0;
std::vector<std::string> ChatServiceTarvel::s_stickMsgs;
ChatServiceTarvel::AllianceState ChatServiceTarvel::s_alliance;

void ChatServiceTarvel::showChatActivityFrom2dx() {
    ++s_chatActivityShows;
    isChatShowing = true;
}

bool ChatServiceTarvel::isStickMsg(const std::string& text) {
    if (text.empty()) return false;
    for (const std::string& pinned : s_stickMsgs)
        if (pinned == text) return true;
    return false;
}

void ChatServiceTarvel::setPlayerAllianceInfo(const std::string& tag, const std::string& allianceId, int rank,
                                              bool firstJoin) {
    s_alliance.tag = tag;
    s_alliance.allianceId = allianceId;
    s_alliance.rank = rank;
    s_alliance.firstJoin = firstJoin;
    ++s_alliance.updates;
}
