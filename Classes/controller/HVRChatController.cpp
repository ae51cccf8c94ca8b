#include "controller/HVRChatController.h"

namespace {
HVRChatController* g_chatController = nullptr;
}  // namespace

HVRChatController* HVRChatController::getInstance() {
    if (!g_chatController) g_chatController = new HVRChatController();
    return g_chatController;
}

void HVRChatController::purgeData() {
    if (g_chatController) g_chatController->release();
    g_chatController = nullptr;
}

void HVRChatController::resetAccountState() {
    m_messages->removeAllObjects();
    for (bool& more : mayHaveMoreHistory) more = true;
    m_allianceMessages->removeAllObjects();
    m_countryMessages->removeAllObjects();
    m_channelData->removeAllObjects();
}
