#pragma once

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

// The last deep-link data Java reported, the last deep link Java created, the last like-button result.
extern std::string g_theBranchLinkData;
extern std::string g_theBranchLinkUrl;
extern int g_nFBLikeResult;

// Device facts and Java-side services, each one static Java method. A missing Java class or method
// gives the operation's fallback. Until the Java side is started, the publish region, language and
// version name come from the desktop host's settings (environment variables HVR_PUBLISH_REGION,
// HVR_DEVICE_LANGUAGE, HVR_VERSION_NAME).
class HVRDevice {
public:
    // The channel text (default "market_global" without a Java side).
    static std::string getPublishRegion();
    // The device language, e.g. "en_US" (default "en" without a Java side); cached once not empty.
    static std::string getLanguage();
    // The app's version name, three numbers separated by "." (default "1.0.0"); cached once not empty.
    static std::string getVersionName();
    // Tests: replaces the cached language and version name; empty texts forget the cache, so the
    // next call reads the settings again.
    static void setFactsForTesting(const std::string& language, const std::string& versionName);
    // Tests: forgets every cached fact.
    static void resetCachesForTesting();

    static std::string getChannel();
    static std::string getDeviceUid();
    static std::string getOldDeviceId();
    static std::string getAllAccountInfo();
    static std::string getAccountInfo();
    // Cached once not empty.
    static std::string getHandSetInfo();
    static std::string getVersionCode();
    static std::string getStartType();
    static void openURL(const std::string& url);
    static std::string clipboardGetText();
    static void clipboardSetText(const std::string& text);
    static bool hasEnoughSpace(int size);

    static void testNetworkAndSendToHelpshift(const std::string& uid, const std::string& address);
    static void getPingResult(const std::string& host);
    static void sendMail(const std::string& a, const std::string& b, const std::string& c);
    static void updateVersion(const std::string& url, const std::string& extra);
    static void showUserCenter();
    static void showFloatView();
    static void hideFloatView();
    static void login_Platform(int platform);
    static void logout_Platform(int platform);
    static bool isAvailable_Platform(int platform);
    static bool isConnected_Platform(int platform);
    // An autoreleased dictionary with the non-empty "is_connect", "userName" and "userId" texts.
    static engine::Dictionary* getLoginedInfo_Platform(int platform);
    static void onUploadPhoto(const std::string& uid, int source, int index);
    // The screen's dots per inch (settable: the host gives none yet; 160 by default).
    static int getDPI() { return s_dpi; }
    static void setDPI(int dpi) { s_dpi = dpi > 0 ? dpi : 160; }
    static std::string getSDcardPath();
    static void createBranchLinkUrl(const std::string& data);

    // "unknown" without a Java side.
    static std::string getDeviceModel();
    // "Android" followed by the version text.
    static std::string getOSVersion();
    // True without a Java side.
    static bool isAndroidMAbove();
    // Schedules a local notice; nothing when text1 is empty.
    static void pushNotice(int id, int seconds, const std::string& text1, const std::string& text2,
                           const std::string& text3);
    // Cancels a scheduled local notice; -1 cancels all.
    static void cancelNotice(int id);
    static std::string getPushRecordData();
    static std::string getPushClickData();
    static void clearPushCache();
    static void finishGame();
    static void doPlatformCollectUserInfo(const std::string& uid, const std::string& name, const std::string& level);
    static void sendEvent(const std::string& name);
    static bool isExternalStoragePermissionAvailable();
    static void doPlatformLogin();
    static void doPlatformQuit();
    static void fabricTriggeringEvent(const std::string& a, const std::string& b, const std::string& c,
                                      const std::string& d, const std::string& e);
    static void GooglePlusLogin();
    static void GooglePlusLogout();
    static bool GooglePlusIsLogin();
    static void sendTraceLogToHelpshift(const std::string& a, const std::string& b);

    // Standard Base64 with "=" padding.
    static std::string base64Encode(const std::vector<unsigned char>& bytes);
    // Stops at the first "=" or character outside the alphabet.
    static std::vector<unsigned char> base64DEcode(const std::string& text);

private:
    static int s_dpi;
};
