#include "Ext/ChatService/ChatServiceTarvel.h"

int ChatServiceTarvel::s_disableInputCount = 0;
bool ChatServiceTarvel::isChatShowing = false;
bool ChatServiceTarvel::isForumShowing = false;
int ChatServiceTarvel::s_exitChatCount = 0;
std::vector<std::string> ChatServiceTarvel::s_flyHintTexts;

void ChatServiceTarvel::disableChatInputView() { ++s_disableInputCount; }

void ChatServiceTarvel::exitChatActivityFromTarvel() {
    ++s_exitChatCount;
    isChatShowing = false;
}

void ChatServiceTarvel::flyHint(const std::string&, const std::string&, const std::string& text, float, float, bool) {
    s_flyHintTexts.push_back(text);
}
