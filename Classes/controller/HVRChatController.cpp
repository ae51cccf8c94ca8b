#include "controller/HVRChatController.h"

void HVRChatController::resetAccountState() {
    m_messages->removeAllObjects();
    for (bool& more : mayHaveMoreHistory) more = true;
    m_allianceMessages->removeAllObjects();
    m_countryMessages->removeAllObjects();
    m_channelData->removeAllObjects();
}
