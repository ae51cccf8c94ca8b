#pragma once

#include <string>
#include <vector>

// Milestones and purchases reported to the kits of the app's Java part: install tracking, the
// social network's app events, the channel game centre's log and the Google Play leaderboard.
// Each call looks up one static Java method and is skipped when the class or method is missing;
// texts go to Java as standard UTF-8. The player's uid reaches the third-party kits only while
// the player allows ad reports (HVRAdConsent::mayReport()).
class HVRAppLibHelper {
public:
    // The payment log with the reply's cost and the item id.
    static void sendPayLog(const std::string& cost, const std::string& itemId);
    // Install-tracking event; only in "market_global".
    static void sendAdjustTrack(const std::string& event);
    // Leaderboard score; only in "market_global".
    static void updatePlatformScore(int score);
    // The game service's achievement unlock, leaderboards and achievements screens; only in the
    // "market_global" region.
    static void unlockPlatformAchievement(const std::string& gameServiceId);
    static void openPlatformLeaderBoards();
    static void openPlatformAchievements();

    // The social network's app events.
    static void fbEventCompletedRegistration();
    static void fbEventCompletedTutorial();
    static void fbEventAchievedLevel(int level);
    static void fbEventPurchase(const std::string& a, const std::string& b);
    static void fbEventTrack(const std::string& event);
    // Reports a main-building level that differs from the last one reported ("catch_mb_level"):
    // fbEventAchievedLevel, and at level 6 also the tracking event "reach_level_6". With nothing
    // stored yet only level 1 is reported; the level is stored either way.
    static void fbEventMainBuildingLevel(int level);
    static constexpr const char* kLastLevelKey = "catch_mb_level";

    // Registration and login with the player's uid; everywhere but "market_global".
    static void ryEventRegister(const std::string& uid);
    static void ryEventLoginSuccess(const std::string& uid);

    // The channel game centre.
    static void ZBGameCenterLogin(const std::string& uid);
    static void ZBGameCenterSetGameData(const std::string& server, int level);
    static void ZBGameCenterLogout();
    static int gameCenterLogouts();
    // Purchase logs: gold (name, amount, currency flag, price in cents), a gift pack (offer id,
    // currency flag, price in cents), gold given by the system, an item bought with gold (item id
    // text and the number of items).
    static void ZBGameCenterBuyVirtualCurrencyLog(const std::string& name, int amount, int currencyFlag, int cents);
    static void ZBGameCenterBuyGiftLog(const std::string& offerId, int currencyFlag, int cents);
    static void ZBGameCenterSysGiveVC(int amount);
    static void ZBGameCenterBuyVirtualItemsByVC(const std::string& item, int count);

    // Accepted and not passed on.
    static void ryEventPayStart(const std::string& orderId, const std::string& kind, const std::string& currency,
                                float amount);
    static void ryEventPaySuccess(const std::string& orderId, const std::string& kind, const std::string& currency,
                                  float amount);
    static void setAccount(const std::string& account);
    static void setAccountName(const std::string& name);
    static void setLevel(int level);
    static void setShili(int faction);
    static void setGameServer(const std::string& server);
    static void setCustomEvent(const std::string& name, const std::string& a, const std::string& b,
                               const std::string& c, const std::string& d);
    static void saveDataToParse(const std::string& key, const std::string& value);

    // The paragraphs of a consent document of the Korean login: 1 the terms of service, any other
    // index the privacy policy (Resources local/service_terms_ko.txt); empty when the file is missing.
    static std::vector<std::string> getServiceTerms(int index);
    static constexpr const char* kServiceTermsFile = "local/service_terms_ko.txt";

    // The operations called so far, in order, as "name" or "name:arguments" (what the callers asked;
    // what reached the Java side is the host's record).
    static const std::vector<std::string>& trackedCalls();
    static void clearTrackedCalls();
};
