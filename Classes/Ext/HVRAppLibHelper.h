#pragma once

#include <string>
#include <vector>

// Channel, analytics and game-centre calls handed to the Java side. So far only the game-centre
// logout; the others come with the purchases and the social networks.
class HVRAppLibHelper {
public:
    // Logs the player out of the channel's game centre.
    static void ZBGameCenterLogout();
    static int gameCenterLogouts();

    // Tracking events of the login; each call is recorded as "name" or "name:argument".
    static void fbEventCompletedRegistration();
    static void fbEventTrack(const std::string& event);
    static void fbEventMainBuildingLevel(int level);
    static void updatePlatformScore(int score);
    static void ryEventRegister(const std::string& uid);
    static void ryEventLoginSuccess(const std::string& uid);
    static void sendAdjustTrack(const std::string& event);
    // Purchase reports: a gift pack (offer id, currency flag, price in cents), gold (name, amount,
    // currency flag, price in cents), the payment log and the payment success.
    static void ZBGameCenterBuyGiftLog(const std::string& offerId, int currencyFlag, int cents);
    static void ZBGameCenterBuyVirtualCurrencyLog(const std::string& name, int amount, int currencyFlag, int cents);
    static void sendPayLog(const std::string& cost, const std::string& itemId);
    static void ryEventPaySuccess(const std::string& orderId, const std::string& kind, const std::string& currency,
                                  float amount);
    // The player's faction for the analytics ("setShili:<faction>").
    static void setShili(int faction);
    // A custom event with its four texts ("setCustomEvent:<name>").
    static void setCustomEvent(const std::string& name, const std::string& a, const std::string& b,
                               const std::string& c, const std::string& d);
    static const std::vector<std::string>& trackedCalls();
    static void clearTrackedCalls();
    // The social network's event of a completed tutorial ("fbEventCompletedTutorial").
    static void fbEventCompletedTutorial();
    // The channel game centre's report of an item bought with gold: the item id and the count
    // ("ZBGameCenterBuyVirtualItemsByVC:<item>,<count>").
    static void ZBGameCenterBuyVirtualItemsByVC(const std::string& item, int count);
    // The analytics account name (the player's name after a rename): accepted, nothing sent.
    static void setAccountName(const std::string& name);
};
