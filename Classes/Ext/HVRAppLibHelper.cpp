#include "Ext/HVRAppLibHelper.h"

#include "platform/Log.h"

namespace {
int g_gameCenterLogouts = 0;  ///< calls of ZBGameCenterLogout
std::vector<std::string> g_trackedCalls;  ///< tracking calls in order
}

void HVRAppLibHelper::ZBGameCenterLogout() {
    ++g_gameCenterLogouts;
    engine::logMessage("HVRAppLibHelper::ZBGameCenterLogout");
}

int HVRAppLibHelper::gameCenterLogouts() { return g_gameCenterLogouts; }

void HVRAppLibHelper::fbEventCompletedRegistration() { g_trackedCalls.emplace_back("fbEventCompletedRegistration"); }
void HVRAppLibHelper::fbEventTrack(const std::string& event) { g_trackedCalls.push_back("fbEventTrack:" + event); }
void HVRAppLibHelper::fbEventMainBuildingLevel(int level) {
    g_trackedCalls.push_back("fbEventMainBuildingLevel:" + std::to_string(level));
}
void HVRAppLibHelper::updatePlatformScore(int score) {
    g_trackedCalls.push_back("updatePlatformScore:" + std::to_string(score));
}
void HVRAppLibHelper::ryEventRegister(const std::string& uid) { g_trackedCalls.push_back("ryEventRegister:" + uid); }
void HVRAppLibHelper::ryEventLoginSuccess(const std::string& uid) {
    g_trackedCalls.push_back("ryEventLoginSuccess:" + uid);
}
void HVRAppLibHelper::sendAdjustTrack(const std::string& event) { g_trackedCalls.push_back("sendAdjustTrack:" + event); }
void HVRAppLibHelper::ZBGameCenterBuyGiftLog(const std::string& offerId, int currencyFlag, int cents) {
    g_trackedCalls.push_back("ZBGameCenterBuyGiftLog:" + offerId + "," + std::to_string(currencyFlag) + "," +
                             std::to_string(cents));
}
void HVRAppLibHelper::ZBGameCenterBuyVirtualCurrencyLog(const std::string& name, int amount, int currencyFlag,
                                                        int cents) {
    g_trackedCalls.push_back("ZBGameCenterBuyVirtualCurrencyLog:" + name + "," + std::to_string(amount) + "," +
                             std::to_string(currencyFlag) + "," + std::to_string(cents));
}
void HVRAppLibHelper::sendPayLog(const std::string& cost, const std::string& itemId) {
    g_trackedCalls.push_back("sendPayLog:" + cost + "," + itemId);
}
void HVRAppLibHelper::ryEventPaySuccess(const std::string& orderId, const std::string& kind,
                                        const std::string& currency, float amount) {
    char text[32];
    snprintf(text, sizeof(text), "%.2f", amount);
    g_trackedCalls.push_back("ryEventPaySuccess:" + orderId + "," + kind + "," + currency + "," + text);
}
void HVRAppLibHelper::setShili(int faction) { g_trackedCalls.push_back("setShili:" + std::to_string(faction)); }
void HVRAppLibHelper::setCustomEvent(const std::string& name, const std::string&, const std::string&,
                                     const std::string&, const std::string&) {
    g_trackedCalls.push_back("setCustomEvent:" + name);
}
const std::vector<std::string>& HVRAppLibHelper::trackedCalls() { return g_trackedCalls; }
void HVRAppLibHelper::clearTrackedCalls() { g_trackedCalls.clear(); }
void HVRAppLibHelper::fbEventCompletedTutorial() { g_trackedCalls.emplace_back("fbEventCompletedTutorial"); }
void HVRAppLibHelper::ZBGameCenterBuyVirtualItemsByVC(const std::string& item, int count) {
    g_trackedCalls.push_back("ZBGameCenterBuyVirtualItemsByVC:" + item + "," + std::to_string(count));
}
void HVRAppLibHelper::setAccountName(const std::string&) {}
