/*
 * Turns a typed /roll into an announcement with a random number; the text is stripped of
 * whitespace first, so " /ro ll" counts too. The singleton is created on first use, and its
 * destructor clears the pointer, so a later getInstance builds a fresh one instead of returning a
 * dead object.
 */
#include "controller/HVRChatCMDController.h"

#include <algorithm>
#include <random>

#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

namespace {

HVRChatCMDController* g_instance = nullptr;

}  // namespace

HVRChatCMDController* HVRChatCMDController::getInstance() {
    if (!g_instance) g_instance = new HVRChatCMDController();
    return g_instance;
}

void HVRChatCMDController::destroyInstance() { delete g_instance; }

HVRChatCMDController::HVRChatCMDController() {
    m_random = [] {
        static std::random_device device;
        return static_cast<unsigned int>(device());
    };
}

HVRChatCMDController::~HVRChatCMDController() {
    if (g_instance == this) g_instance = nullptr;
}

bool HVRChatCMDController::isChatCMD(const std::string& text) const { return !text.empty() && text[0] == '/'; }

std::string HVRChatCMDController::getChatCMDContent(std::string text) const {
    if (!isChatCMD(text)) return std::string();
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }),
               text.end());
    if (text != "/roll") return std::string();
    // The remainder is 0 to 99, so a draw of 250 gives a roll of 51. Rolls of 11 to 89 get neither
    // extra line below.
    const int roll = static_cast<int>(m_random() % 100) + 1;
    std::string result = HVRRecordHelpers::textFromOne(
        "1100002", {HVRGlobalData::shared()->playerInfo.name, std::to_string(roll)});
    if (roll <= 10) result += HVRRecordHelpers::text("1100004");
    if (roll >= 90) result += HVRRecordHelpers::text("1100003");
    return result;
}
