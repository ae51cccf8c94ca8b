/*
 * Passes game events such as payments, scores and levels to static Java methods through
 * HVRJniCall. Apart from the logout, which is counted, each event method first appends a text to
 * g_trackedCalls and only then applies its checks, so the list shows what was requested, not what
 * reached Java. Two checks hold calls back: inGlobalRegion by publish region, and callWithUid by
 * the player's consent. Some methods only record, and getServiceTerms is separate: it reads
 * paragraphs from a text file. The list and the counter are shared by all callers and have no
 * lock.
 */
#include "Ext/HVRAppLibHelper.h"

#include <cstdio>
#include <sstream>

#include "Ext/HVRAdConsent.h"
#include "Ext/HVRJniCall.h"
#include "model/HVRGlobalData.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/UserDefault.h"

namespace {

const char* const kJni = "com/halvaren/jni/Jni";
const char* const kGooglePlus = "com/halvaren/util/MyGooglePlusUtil";
const char* const kFBUtil = "org/fernwick/drav/tesmar/sns/FBUtil";
const char* const kGameCenter = "org/fernwick/zb/ZbGamerDataExt";
const char* const kGlobalRegion = "market_global";

int g_gameCenterLogouts = 0;               ///< calls of ZBGameCenterLogout
std::vector<std::string> g_trackedCalls;   ///< operations called, in order

// The list grows with each call until clearTrackedCalls empties it.
void track(std::string call) { g_trackedCalls.push_back(std::move(call)); }

// Read anew at each call, so a changed publishRegion counts from the next event on.
bool inGlobalRegion() { return HVRGlobalData::shared()->publishRegion == kGlobalRegion; }

// Leaves no record itself, because sendAdjustTrack and fbEventMainBuildingLevel have already
// recorded their own names.
void adjustTrack(const std::string& event) {
    if (!inGlobalRegion()) return;
    // The signature must match the Java method and the arguments passed, here one String and no
    // result; the compiler cannot check it.
    HVRJniCall::callStaticVoid(kJni, "trackEvent", "(Ljava/lang/String;)V", event);
}

void achievedLevel(int level) { HVRJniCall::callStaticVoid(kFBUtil, "fbEventAchievedLevel", "(I)V", level); }

// The uid goes to a third-party kit only with the player's leave.
void callWithUid(const char* className, const char* method, const std::string& uid) {
    // Asked for each call, so withdrawn consent takes effect with the next event.
    if (!HVRAdConsent::mayReport()) return;
    HVRJniCall::callStaticVoid(className, method, "(Ljava/lang/String;)V", uid);
}

// The comma depends on the text so far, so an empty first part leaves none: "" and "5" give "5",
// while "5", "" and "2" give "5,,2".
std::string joined(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += ",";
        text += part;
    }
    return text;
}

}  // namespace

void HVRAppLibHelper::sendPayLog(const std::string& cost, const std::string& itemId) {
    track("sendPayLog:" + cost + "," + itemId);
    HVRJniCall::callStaticVoid(kJni, "sendPayLog", "(Ljava/lang/String;Ljava/lang/String;)V", cost, itemId);
}

void HVRAppLibHelper::sendAdjustTrack(const std::string& event) {
    track("sendAdjustTrack:" + event);
    adjustTrack(event);
}

void HVRAppLibHelper::updatePlatformScore(int score) {
    track("updatePlatformScore:" + std::to_string(score));
    if (!inGlobalRegion()) return;
    HVRJniCall::callStaticVoid(kGooglePlus, "submitScore", "(I)V", score);
}

void HVRAppLibHelper::unlockPlatformAchievement(const std::string& gameServiceId) {
    track("unlockAchievements:" + gameServiceId);
    if (!inGlobalRegion()) return;
    HVRJniCall::callStaticVoid(kGooglePlus, "unlockAchievements", "(Ljava/lang/String;)V", gameServiceId);
}

void HVRAppLibHelper::openPlatformLeaderBoards() {
    track("openLeaderBoards");
    if (!inGlobalRegion()) return;
    HVRJniCall::callStaticVoid(kGooglePlus, "openLeaderBoards", "()V");
}

void HVRAppLibHelper::openPlatformAchievements() {
    track("openAchievements");
    if (!inGlobalRegion()) return;
    HVRJniCall::callStaticVoid(kGooglePlus, "openAchievements", "()V");
}

void HVRAppLibHelper::fbEventCompletedRegistration() {
    track("fbEventCompletedRegistration");
    HVRJniCall::callStaticVoid(kFBUtil, "fbEventCompletedRegistration", "()V");
}

void HVRAppLibHelper::fbEventCompletedTutorial() {
    track("fbEventCompletedTutorial");
    HVRJniCall::callStaticVoid(kFBUtil, "fbEventCompletedTutorial", "()V");
}

void HVRAppLibHelper::fbEventAchievedLevel(int level) {
    track("fbEventAchievedLevel:" + std::to_string(level));
    achievedLevel(level);
}

void HVRAppLibHelper::fbEventPurchase(const std::string& a, const std::string& b) {
    track("fbEventPurchase:" + a + "," + b);
    HVRJniCall::callStaticVoid(kFBUtil, "fbEventPurchase", "(Ljava/lang/String;Ljava/lang/String;)V", a, b);
}

void HVRAppLibHelper::fbEventTrack(const std::string& event) {
    track("fbEventTrack:" + event);
    HVRJniCall::callStaticVoid(kFBUtil, "fbEventTrack", "(Ljava/lang/String;)V", event);
}

void HVRAppLibHelper::fbEventMainBuildingLevel(int level) {
    track("fbEventMainBuildingLevel:" + std::to_string(level));
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // 0 stands for no level stored yet.
    const int previous = store->getIntegerForKey(kLastLevelKey, 0);
    // Stored before the decision below, so that even an unreported level becomes the base for the
    // next comparison.
    store->setIntegerForKey(kLastLevelKey, level);
    // With a level stored, any change is reported, a drop included: 5 to 6 is, 6 to 6 is not. With
    // none stored only level 1 is, so a first call with 9 is stored silently and a later 10 is
    // reported.
    const bool report = previous != 0 ? level != previous : level == 1;
    if (!report) return;
    achievedLevel(level);
    // Reached only when the level was reported, and adjustTrack still limits it to the global
    // region.
    if (level == 6) adjustTrack("reach_level_6");
}

void HVRAppLibHelper::ryEventRegister(const std::string& uid) {
    track("ryEventRegister:" + uid);
    // The opposite of the test in updatePlatformScore: this event goes out only outside the global
    // region, and then only with consent.
    if (inGlobalRegion()) return;
    callWithUid(kJni, "ryEventRegister", uid);
}

void HVRAppLibHelper::ryEventLoginSuccess(const std::string& uid) {
    track("ryEventLoginSuccess:" + uid);
    if (inGlobalRegion()) return;
    callWithUid(kJni, "ryEventLoginSuccess", uid);
}

void HVRAppLibHelper::ZBGameCenterLogin(const std::string& uid) {
    track("ZBGameCenterLogin:" + uid);
    // Needs consent because it carries the uid, but does not depend on the region.
    callWithUid(kGameCenter, "gamerLogin", uid);
}

void HVRAppLibHelper::ZBGameCenterSetGameData(const std::string& server, int level) {
    track("ZBGameCenterSetGameData:" + server + "," + std::to_string(level));
    HVRJniCall::callStaticVoid(kGameCenter, "setGamerData", "(Ljava/lang/String;I)V", server, level);
}

void HVRAppLibHelper::ZBGameCenterLogout() {
    // Counted apart from the tracked calls, so clearTrackedCalls does not reset it.
    ++g_gameCenterLogouts;
    engine::logMessage("HVRAppLibHelper::ZBGameCenterLogout");
    HVRJniCall::callStaticVoid(kGameCenter, "gamerLogout", "()V");
}

int HVRAppLibHelper::gameCenterLogouts() { return g_gameCenterLogouts; }

void HVRAppLibHelper::ZBGameCenterBuyVirtualCurrencyLog(const std::string& name, int amount, int currencyFlag,
                                                        int cents) {
    track("ZBGameCenterBuyVirtualCurrencyLog:" +
          joined({name, std::to_string(amount), std::to_string(currencyFlag), std::to_string(cents)}));
    // The signature stands for one String and three ints, so the order name, amount, currencyFlag,
    // cents is fixed by the Java side.
    HVRJniCall::callStaticVoid(kGameCenter, "buyVirtualCurrencyLog", "(Ljava/lang/String;III)V", name, amount,
                               currencyFlag, cents);
}

void HVRAppLibHelper::ZBGameCenterBuyGiftLog(const std::string& offerId, int currencyFlag, int cents) {
    track("ZBGameCenterBuyGiftLog:" + joined({offerId, std::to_string(currencyFlag), std::to_string(cents)}));
    HVRJniCall::callStaticVoid(kGameCenter, "buyGiftLog", "(Ljava/lang/String;II)V", offerId, currencyFlag, cents);
}

void HVRAppLibHelper::ZBGameCenterSysGiveVC(int amount) {
    track("ZBGameCenterSysGiveVC:" + std::to_string(amount));
    // The record holds only the amount; the currency name "Gold" is fixed here.
    HVRJniCall::callStaticVoid(kGameCenter, "sysGiveVCLog", "(Ljava/lang/String;I)V", std::string("Gold"), amount);
}

void HVRAppLibHelper::ZBGameCenterBuyVirtualItemsByVC(const std::string& item, int count) {
    track("ZBGameCenterBuyVirtualItemsByVC:" + item + "," + std::to_string(count));
    HVRJniCall::callStaticVoid(kGameCenter, "buyVirtualItemsByVCLog", "(Ljava/lang/String;I)V", item, count);
}

// Only recorded, with nothing sent to Java, as is ryEventPaySuccess.
void HVRAppLibHelper::ryEventPayStart(const std::string& orderId, const std::string& kind,
                                      const std::string& currency, float amount) {
    char text[32];
    // Two decimals, so 4.5 is recorded as 4.50. snprintf cuts the text at 31 characters, so a huge
    // amount cannot overrun the buffer.
    snprintf(text, sizeof(text), "%.2f", amount);
    track("ryEventPayStart:" + joined({orderId, kind, currency, text}));
}

void HVRAppLibHelper::ryEventPaySuccess(const std::string& orderId, const std::string& kind,
                                        const std::string& currency, float amount) {
    char text[32];
    snprintf(text, sizeof(text), "%.2f", amount);
    track("ryEventPaySuccess:" + joined({orderId, kind, currency, text}));
}

// This setter and those below it only leave a record.
void HVRAppLibHelper::setAccount(const std::string& account) { track("setAccount:" + account); }
void HVRAppLibHelper::setAccountName(const std::string& name) { track("setAccountName:" + name); }
void HVRAppLibHelper::setLevel(int level) { track("setLevel:" + std::to_string(level)); }
void HVRAppLibHelper::setShili(int faction) { track("setShili:" + std::to_string(faction)); }
void HVRAppLibHelper::setGameServer(const std::string& server) { track("setGameServer:" + server); }
// Just the name is recorded; the other four arguments are ignored.
void HVRAppLibHelper::setCustomEvent(const std::string& name, const std::string&, const std::string&,
                                     const std::string&, const std::string&) {
    track("setCustomEvent:" + name);
}
void HVRAppLibHelper::saveDataToParse(const std::string& key, const std::string&) { track("saveDataToParse:" + key); }

// Collects the lines under one heading. For a file with the lines [terms], A, [privacy], B, index
// 1 gives A and any other index gives B; a file without the heading gives an empty list.
std::vector<std::string> HVRAppLibHelper::getServiceTerms(int index) {
    const std::string wanted = index == 1 ? "[terms]" : "[privacy]";
    std::istringstream lines(engine::FileUtils::getInstance()->getStringFromFile(kServiceTermsFile));
    std::vector<std::string> paragraphs;
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        // getline splits at the line feed only. A carriage return left at the end would keep a
        // heading from matching and make a blank line look filled.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The test for an empty line comes first, so line[0] below is a real character.
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            // Any line that starts with a bracket ends the current section, so a paragraph cannot
            // begin with one.
            inside = line == wanted;
            continue;
        }
        if (inside) paragraphs.push_back(line);
    }
    return paragraphs;
}

// Refers to the live list, so later events and clearTrackedCalls change what the caller sees; copy
// it to keep a snapshot.
const std::vector<std::string>& HVRAppLibHelper::trackedCalls() { return g_trackedCalls; }
void HVRAppLibHelper::clearTrackedCalls() { g_trackedCalls.clear(); }
