#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine.h"

// Shared helpers of every feature. The widget makers of the same namespace are declared beside the
// widgets: Ext/GUI/HVRCommonUtilsVisual.h, HVRCommonUtilsIcons.h and HVRCommonUtilsFly.h.
// Texts come from the text table, items from the game database; both answer empty when missing.
namespace HVRCommonUtils {
    // --- time stamps (seconds since 1970 UTC) ---
    // "%Y-%m-%d  %H:%M:%S" (two blanks) in UTC.
    std::string timeStampToUTCDate(const int32_t& timeStamp);
    // "%H:%M:%S" in UTC.
    std::string timeStampToUTCHSM(const int32_t& timeStamp);
    // The device's local time: "%Y-%m-%d  %H:%M:%S", "%H:%M:%S", "%Y-%m-%d  %H:%M", "%Y-%m-%d",
    // "%H:%M" and "%m-%d".
    std::string timeStampToDate(const int32_t& timeStamp);
    std::string timeStampToHMS(const int32_t& timeStamp);
    std::string timeStampToDHM(const int32_t& timeStamp);
    std::string timeStampToYMD(const int32_t& timeStamp);
    std::string timeStampToHour(const int32_t& timeStamp);
    std::string timeStampToMD(const int32_t& timeStamp);
    // Parses "%Y-%m-%d-%H-%M-%S" as local date and time; fields the text does not give are 0.
    int32_t UTCDataToTimeStamp(const std::string& text);
    // The device clock in milliseconds since 1970.
    uint64_t getCurrTime();
    // The hour (0-23) of the device clock (HVRClock) in the local time zone; 12 when it cannot be
    // converted.
    int localHour();
    // The clouds' day check: always day (the night sequences stay unused).
    inline bool checkDayTime() { return true; }

    // --- durations ---
    // Days alone ("2d"), else hours and minutes ("1h:1m", "1h") or minutes ("5m"), with the unit
    // words of the text table; anything under a minute shows as one minute.
    std::string changeTimeAddUnit(int seconds);
    // Hours (not wrapped at 24), minutes and seconds, two digits at least, joined by the
    // separator; negative counts as 0.
    std::string timeLeftToCountDown(int seconds, const std::string& separator = ":");

    // --- numbers ---
    // Decimal with "," before every group of three digits; negative counts as 0.
    std::string getResourceStr(int64_t amount);
    // "1.5K", "2.0M" (in the region "common": "1.5万", "1.2亿"); plain decimal below 1,000
    // (10,000). The text lives until the end of the current frame.
    const char* ITOA_K(int value);
    const char* ITOA_K(double value);
    // The decimal text of n, formatted once per value and kept for the life of the process.
    // Main thread only.
    const char* itoa(int n);
    // printf-style formatting into a text of any length; empty on a formatting error.
    std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The same, assigned to `text` and returned; a null format leaves `text` unchanged.
    std::string& format(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A frame name from a pattern of data: the pattern may hold at most one "%s" (given `text`),
    // must hold exactly one integer conversion ("%d" or "%i", flags and a width below 100 allowed;
    // given `number`) and "%%" for a percent sign, at most 127 characters. False, and `name` left
    // empty, for any other pattern.
    bool formatFrameName(const std::string& pattern, const std::string& text, int number, std::string& name);
    // "I" to "X" for 1 to 10; empty text otherwise.
    std::string getRomannum(int n);

    // --- text ---
    // Appends the non-empty pieces between any of the separator's characters (separators at both
    // ends are dropped first).
    void splitString(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
    // The parts between whole occurrences of the separator, empty parts included, as an
    // autoreleased array of engine strings.
    engine::Array* split(const std::string& text, const std::string& separator);
    // Lower-case hexadecimal MD5 of the bytes (OpenSSL); empty when the digest fails.
    std::string md5Hex(const std::string& text);
    // ASCII letters in lower case; other bytes unchanged.
    std::string lowerCase(std::string text);
    // Every occurrence replaced, scanning on after each replacement.
    std::string replaceString(const std::string& text, const std::string& search, const std::string& replacement);
    // The same in place; returns `text`.
    std::string& StringReplace(std::string& text, const std::string& search, const std::string& replacement);
    // x from the first piece, y from the last (strtod; not a number reads 0); (0, 0) without pieces.
    engine::Vec2 getPointByString(const std::string& text, const std::string& separator);
    // `count` characters from character `start`; empty when start is past the end.
    std::string subStrByUtf8(const std::string& text, int start, int count);
    // A text of more than `limit` characters as its first `keep` characters and "..."; a shorter
    // one whole.
    std::string cutWithDots(const std::string& text, int limit, int keep);
    // Compares dot-separated versions component by component as numbers: <0, 0 or >0.
    int compareVersion(const std::string& a, const std::string& b);
    // True when the app's version is at least `version`; both must be three numeric components.
    bool checkVersion(const std::string& version);
    // The test of checkVersion against a given app version.
    bool checkVersion(const std::string& version, const std::string& appVersion);

    // --- dictionaries and look-ups by id ---
    // The object as a dictionary; a new empty autoreleased dictionary otherwise. Never null.
    engine::Dictionary* castDict(engine::Ref* object);
    // An attribute of a game-database item; empty when missing.
    std::string getPropById(const std::string& id, const std::string& attribute);
    // The item's "price"; 0 when missing.
    int getGoldBuyItem(const std::string& id);
    // key + "_" + force for a force above 0, else the key.
    std::string getLangKey(const std::string& key, int force);
    // The text of the item's name key (its force variant for a force above 0).
    std::string getNameById(const std::string& id, int force = 0);
    // "icon" + ".png", "icon" + "_" + force + ".png", "icon" + "_bust.png".
    std::string getIcon(const std::string& id);
    std::string getIconByShili(const std::string& id, int force);
    std::string getGeneralPicById(const std::string& id);
    std::string getGeneralBustPicById(const std::string& id);
    // The level of the own city's main building (building key 400000000) in the game data; 1
    // while the city has none.
    int getMainCityLevel();
    // The gold-store goods of a shop category open at the main building's level, largest
    // "order_num" first. The caller owns the array.
    engine::Array* getTypeArray(int category);
    // The honour rank: the index of the first threshold above the value (-1: the player's honour).
    int getHonorRank(int honour = -1);
    // The bonus of the player's official position for an effect number; 0 when none.
    int getOfficerValueByNum(int effectNumber);
    // The summed bonus of the running kingdom-facility buffs for an effect number; 0 when none.
    float getFacilitiesValueByNum(int effectNumber);
    // The stored preferred language, else the device's language code.
    std::string getLanguage();
    // The shown name of a language code.
    std::string getLanguageFNByLocalSN(const std::string& code);

    // --- resources, queues and soldiers by type ---
    // Shown names; empty text for types outside the tables.
    std::string getResourceNameByType(int type);
    std::string getResourceProductByType(int type);
    std::string getQueueNameByType(int type);
    // The display position of a queue type; 0 above 14.
    int getQueueSortByType(int type);
    // The queue type a building kind (item id, a multiple of 1,000) works in; -1 for none.
    int getQueueTypeByBuildType(int buildType);
    // The player's amount of wood, stone, iron, food or silver (0 to 4); 0 otherwise.
    int getCurResourceByType(int type);
    // Whether the player has `needed` of a type 0 to 5 (5 is gold); false for other types.
    bool isEnoughResourceByType(int type, int needed);
    // How much of a type 0 to 5 is missing for `needed`; 0 when enough or for other types.
    int getNeedCountByTypeAndCurrNum(int type, int needed);
    bool isLackOfGold(int gold);
    // Reports the reply's "wood", "iron", "stone" and "food" (those present) to the analytics as
    // changes of the player's amounts; changes no game data.
    void resourceChange(const engine::Dictionary* dict);
    // The march load of one unit of a resource type; 1 for other types.
    int getResourceLoadByType(int type);
    // Sprite frame names; empty text for types outside the tables.
    std::string getResourceBigIconByType(int type);
    std::string getResourceIconByType(int type);
    std::string getQueueIconByType(int type);
    std::string getArmIconByType(int type);
    // A force above 0, else the player's (the "shili" of the player record).
    int forceOrPlayers(int force);
    // "ico" + id + "_" + force (+ "_small") + ".png"; a force of 0 or below is the player's.
    std::string getSoldierBodyIcon(const std::string& soldierId, int force);
    std::string getSoldierHeadIcon(const std::string& soldierId, int force);

    // --- flags ---
    // The flag code "TW" becomes "CN"; other codes stay unchanged.
    std::string filterTWFlag(const std::string& code);

    // --- head pictures ---
    // An empty name, "0" or a name of anything but letters, digits and "_" (names come from other
    // players) becomes "g044"; then name + ".png", "_bust.png" or "_middle.png".
    std::string getUserHeadPic(const std::string& name);
    std::string getUserBustPic(const std::string& name);
    std::string getUserMiddlePic(const std::string& name);
    // Always 1.
    int getBustIdxByName(const std::string& name);
    // The address of an uploaded head picture: the picture server's base + "HVRUploads/" + the
    // URL-encoded uid + "_" + version + ".jpg"; empty for an empty uid.
    std::string getCustomPicUrl(const std::string& uid, int version);
    // True for a version 1 to 999999 while custom pictures are switched on.
    bool isUseCustomPic(int version);

    // --- pictures by number (HVRCommonUtilsPictures.cpp) ---
    // Whether a name from the server or other players may become a picture name: not empty, only
    // ASCII letters, digits and "_".
    bool isPictureName(const std::string& name);
    // "Honor_" + n + ".png".
    std::string getCampIcon(int n);
    // "honor_%02d.png" (plain) or "honor_100%02d.png" of getHonorRank(honour).
    std::string getHonorIcon(int honour, bool plain);
    // "general_pic_bg_" + n + ".png".
    std::string getGenHeadBgByColor(int n);
    // "tool_1.png" to "tool_6.png" for qualities 0 to 5, "tool_6.png" for 6, "tool_1.png" otherwise.
    std::string getToolBgByColor(int quality);
    // The text of "77009000" to "77009005" for qualities 0 to 5; empty otherwise.
    std::string getColorName(int quality);
    // The quality background of an equipment item by its "color": with the hero style
    // "312_hm_icon1.png" to "312_hm_icon6.png", else getToolBgByColor; empty for an empty id.
    std::string getEQUMColorPng(const std::string& itemId, bool heroStyle);
    // "item100" + n + ".png", n 0 unless 0 to 6.
    std::string getGongHuiColor(int n);
    // An alliance flag: name + "_" + force + ".png"; an empty (or unusable) name is "Angel", a
    // force below 1 the player's.
    std::string getGongHuiFlag(const std::string& name, int force);
    // "outcity_<style>_<level>.png" (style 0 becomes 1, a level below 1 becomes 1); the grey one
    // ends in "_gray.png".
    std::string getCityUrlByLv(int level, int style);
    std::string getCityGrayUrlByLv(int level, int style);
    // Equipment items: ids 1,000,000 to 1,999,999.
    bool isEquip(int itemId);

    // --- colours (HVRCommonUtilsColors.cpp) ---
    // The colour of an item quality 0 to 6; white otherwise.
    engine::Color3B getItemColor(int quality);
    // The city tint (blinking tint) of relation r (1 to 9) in state s (1 or 2): entry
    // (s - 1) x 9 + r of the tables; entry 0 otherwise.
    engine::Color3B getBuildColor(int relation, int state);
    engine::Color3B getBuildBlinkColor(int relation, int state);
    // RGB of a hue in degrees and saturation and brightness from 0 to 1 (standard HSV, fractions
    // dropped); black for a negative hue sector.
    engine::Color3B covertHSBToRGB(float hue, float saturation, float brightness);

    // --- login sections of the events ---
    // "activity": the score activity, the event list, the social mine and the gold mine.
    void initActivity(engine::Dictionary* loginData);
    // "act7DayTaskInfo": the running 7-day task activities; at login each one's tasks are asked for.
    void initAct7DayTaskInfo(engine::Dictionary* data, bool atLogin);

    // --- account ---
    // False in "wesmoor", "common" and "tencent"; elsewhere true while no social-network account
    // is stored.
    bool accountNeedBind();

    // --- error texts and hint cards (HVRCommonUtilsHint.cpp) ---
    // The views show them through the hint presenter (Ext/HVRHints.h); with none attached nothing shows.
    // The hint card (FlyHint) with the picture, title and content for `seconds`: nothing during
    // the new-player guide, nor while the Java chat screen is in front with the native chat switch
    // at 1. Placed at the window's centre when centred, else at heightFraction of the window
    // height when that is above 0, else where the card puts itself (above the touch point).
    void flyHint(const std::string& icon, const std::string& title, const std::string& text, int type = 0,
                 float seconds = 3.0f, float offset = 0, bool centred = false, float heightFraction = 0);
    // The card with its picture from the goods pack, where it puts itself; nothing during the
    // new-player guide.
    void flyHintWithDefault(const std::string& icon, const std::string& title, const std::string& text,
                            int type = 0, float seconds = 3.0f, float offset = 0);
    // The second kind of card (FlyHintNew; with headPicture the icon is a head picture's address),
    // placed as flyHint places its card.
    void flyHintNew(const std::string& icon, const std::string& title, const std::string& text,
                    float seconds = 3.0f, bool centred = false, float heightFraction = 0,
                    bool headPicture = false);

    // The error path of the whole system: the message in a one-button notice
    // (HVRYesNoDlg::showYesDialog); nothing while a tutorial guide overlay exists. Colour and
    // seconds are not read.
    void flyText(const std::string& text, const engine::Color3B& colour = engine::Color3B::RED,
                 float seconds = 0.5f);

    // --- gold prices and recharge ---
    // The gold that finishes a remaining time: 0 for 0 s (or less); otherwise
    // truncate(s / (k1 * (s / 3600)^(k2 / 100))) with k1, k2 of "cd_gold", at least 1.
    int getGoldByTime(int seconds);
    // False in "common"; in "wesmoor" the game data's recharge switch; true elsewhere.
    bool isRechargeAble();

    // --- configuration and effect values (HVRCommonUtilsConfig.cpp, HVRCommonUtilsEffect.cpp) ---
    // Step 19: switches and tuning values of "dataConfig" and a few top-level keys.
    void initConfigData(engine::Dictionary* loginData);
    // Steps 3, 6 and 7: base effects, status end times, status effects.
    void initEffect(engine::Dictionary* loginData);
    void initEffectState(engine::Dictionary* loginData);
    void initStatus(engine::Dictionary* loginData);
    // The total value of an effect; without all, general skills and territory bonuses are left out.
    float getEffectValueByNum(int effect, bool all = true);
    float getVipEffectValueByNum(int effect);
    // Pure reads; effect 65 counts only while the inspected tile lies in the alliance's territory.
    float getTerritoryEffectValueByNum(int effect);
    float getTerritoryNegativeEffectValueByNum(int effect);
    // Called by the tile dialog when it closes: the tile is no longer inspected.
    void resetTerritoryTileFlag();
    // The gold that buys an amount of a resource type (0 to 3); at least 1.
    int getResGlodByType(int resourceType, int amount);

    // --- the login data set (HVRCommonUtilsLogin.cpp) ---
    // Empties the per-account state a previous login left and marks a load as running.
    void resetData(engine::Dictionary* loginData);
    // Runs step 1 to 46 on the login data set; any other number does nothing.
    void initOperation(int step, engine::Dictionary* loginData);
    // The same step in parts, for the per-frame loader: a step over a long list (the mails, 15;
    // the queues, 23; the buildings, 25) goes on from list entry `next` for at most `entries`
    // entries and moves `next` on; true when the step is done. Every other step runs whole at once.
    bool initOperationPart(int step, engine::Dictionary* loginData, size_t& next, size_t entries);
    // The reply road: resetData and every step in one call. Ignored while a load runs.
    void parseData(engine::Dictionary* loginData);
    // True from resetData until the last step of that load has run.
    bool isLoginDataLoading();
    // Ends a load after its last step: posts the completion notification and sets the flags.
    void finishLoginLoad();
    void refreshOpenUUID(engine::Dictionary* loginData);
    void initTime(engine::Dictionary* loginData);
    void initTranslation(engine::Dictionary* loginData);
    void initGaid(engine::Dictionary* loginData);
    void initWorld(engine::Dictionary* loginData);
    void initPray(engine::Dictionary* loginData);
    void initLord(engine::Dictionary* loginData);
    void initPushSetting(engine::Dictionary* loginData);
    void initMonthLyCards(engine::Dictionary* loginData);
    void initPlayerInfo(engine::Dictionary* loginData);
    void initMails(engine::Dictionary* loginData);
    // The mails from entry `next` on, at most `entries` of them; the counts and "mailListChange"
    // follow the last part. True when done.
    bool initMailsPart(engine::Dictionary* loginData, size_t& next, size_t entries);
    void initTrain(engine::Dictionary* loginData);
    void initResource(engine::Dictionary* loginData);
    void initUserHeroes2(engine::Dictionary* loginData);
    void initArmy(engine::Dictionary* loginData);
    void initFort(engine::Dictionary* loginData);
    void initMissile(engine::Dictionary* loginData);
    void initTreat(engine::Dictionary* loginData);
    void initExchange(engine::Dictionary* loginData);
    void initScience(engine::Dictionary* loginData);
    void initServerStopTime(engine::Dictionary* loginData);
    // Whole minutes from the world clock to a server stop time in milliseconds.
    int getServerStopMinutes(double stopMilliseconds);
    void initMixInfo(engine::Dictionary* loginData);
    void initFBShare(engine::Dictionary* loginData);
    void doWhenInitComplete(engine::Dictionary* loginData);
    void initFacilities(engine::Dictionary* loginData);
    void initBusinessMan(engine::Dictionary* loginData);
    void initQueue(engine::Dictionary* loginData);
    // The queues from entry `next` on, at most `entries` of them; the finished queues follow the
    // last part. True when done.
    bool initQueuePart(engine::Dictionary* loginData, size_t& next, size_t entries);
    // The buildings, then the timed ones: the cafeteria ("effectState" "20150820") and the lords
    // (initUserHeroes).
    void initBuilding(engine::Dictionary* loginData);
    // The buildings from entry `next` on, at most `entries` of them; what follows them comes with
    // the last part. True when done.
    bool initBuildingPart(engine::Dictionary* loginData, size_t& next, size_t entries);
    // The lord table from "userHero" (each lord also to the clone), then "effectArr" to the prison;
    // a list ends at its first entry that is no dictionary.
    void initUserHeroes(engine::Dictionary* loginData);
    void initAllianceSceice(engine::Dictionary* loginData);
    void initItems(engine::Dictionary* loginData);
    // The owned items from entry `next` on (the sections "items", "partArray", "materialArray" in
    // a row), at most `entries` of them; the store rewards follow the last part. True when done.
    bool initItemsPart(engine::Dictionary* loginData, size_t& next, size_t entries);
    void initTalent(engine::Dictionary* loginData);
    void initEnemyInfo(engine::Dictionary* loginData);
    void initAffair(engine::Dictionary* loginData);
    void initWall(engine::Dictionary* loginData);
    void initHVRAppLibHelper(engine::Dictionary* loginData);
    void initGeneral(engine::Dictionary* loginData);
    // Step 34: the hero equipment ("heroEquips") and the workshop's pieces ("equipArray", "package").
    void initEquip(engine::Dictionary* loginData);
    void initGCMReward(engine::Dictionary* loginData);
    void initTask(engine::Dictionary* loginData);
    // Step 44: the requests that follow a login and the heads-up display.
    void getGameDataAfterInit();
    inline bool isServerCrossOpen() { return true; }

    // --- analytics (HVRCommonUtilsAnalytics.cpp) ---
    // True when the game database's "ga_event" item of the id exists and its "open" is not "0".
    bool isGaEvent(const std::string& eventId);
    // One analytics event (category, action, empty label, value); nothing when the label names an
    // event that is switched off, when category or action is empty, or for a value of 0.
    void addGAEvent(const std::string& category, const std::string& action, int value, const std::string& label);
    // A button's click counter: "<event>_click" at every call, and "<event>_num" at the first call of
    // a local calendar day under the store key, which then keeps that day ("%Y%m%d"). Nothing when
    // the filter names an event that is switched off.
    void addGAEvent(const std::string& storeKey, const std::string& eventName, const std::string& filterName);

    // The attribute of a switched-on "ga_event" item into `out`; false (out unchanged) otherwise.
    bool getGAEventInfo(const std::string& eventId, const std::string& attribute, std::string& out);
    // A resource amount is about to become `amount`: with "10001" switched on and a different
    // amount, the event (category, "Change", current - amount, clamped to int).
    void goldChange(int64_t amount);
    void woodChange(int64_t amount);
    void foodChange(int64_t amount);
    void ironChange(int64_t amount);
    void stoneChange(int64_t amount);

    // --- gift offers, support and device (HVRCommonUtilsSupport.cpp) ---
    // The time an offer view opened (server time stamp).
    void startGiftDataTrack();
    // Reports the previous offer (its stored open type and id, from `time` or the stored start),
    // then empties the id and keeps the open type for the next report.
    void endGiftDataTrack(int openType, double time);
    // One POST to the statistics server's "giftrecord.php" with the values URL-encoded; no reply
    // is read.
    void giftDataTrack(int type, const std::string& itemId, double startTime);
    // The statistics request's address, as giftDataTrack sends it.
    std::string giftDataTrackUrl(int type, const std::string& itemId, double startTime);
    void onUploadPhoto(const std::string& uid, int source, int index);
    // The support kit (nothing in "common"): the FAQ list, a topic's section, one FAQ, a
    // conversation. The configuration carries the version code and the tags; it names no
    // address of the support team's tools.
    void showHelpShiftFAQ();
    void showHelpShiftFAQ(const std::string& topicId);
    void showHelpShiftFAQSimple();
    void showSingleFAQ(const std::string& faqId);
    void showHelpShiftConversation();
    // The configuration {"hs-custom-metadata": {"VersionCode", "hs-tags"}} as JSON text.
    std::string helpShiftConfig(bool withRegionTag);
    // What the support kit was last asked to open, with its configuration (the kit is not on the host).
    const std::string& lastSupportRequest();
    // A tablet: a screen diagonal of at least 7 inches.
    bool isPad();
    bool isAdriodPad();

    // --- game questions (HVRCommonUtilsQuestions.cpp) ---
    // False when a push-notice record of the type is off; true otherwise, also without a record.
    bool isPushNotify(int type);
    // Month cards: one is bought; one can give today's reward; the red point (one bought and the
    // first card's reward of today not taken). Claiming and buying: HVRCommonActions.
    bool isBuyMonthCard();
    bool canRewardMonthCard();
    bool monthCardRedPoint();
    // False in "common"; else the gift switch while buying gold is offered.
    bool isGiftAble();
    inline bool isTestPlatformAndServer() { return false; }
    // Diagnostic logging; switched off.
    void HVRLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The events hub's advert of an id: true until it was clicked; the click stores the day.
    bool getExcitingEventsClickCount(const std::string& id);
    void setExcitingEventsClickCount(const std::string& id);
    // The daily step: a click stored on another day than today is emptied (flushed), so the
    // advert counts as not clicked again.
    void clearStaleExcitingEventsClickCount(const std::string& id);
    // The first-purchase tab's red point: rewards listed, and the tab not clicked or the reward
    // paid for and not taken.
    bool firstPayRedPoint();
    // Line-ups: every line-up is open and holds no general; the open slots at the player's level;
    // the next level that opens more (-1 for none).
    inline bool isFormationOpen(int) { return true; }
    inline int getGeneralOnFormationNum(int) { return 0; }
    int getFormationOpenNum();
    int getNextFormationOpenLevel();
    // True when one of the player's generals has the status.
    bool checkGeneralState(int state);
    // True when the player record's opened features hold the id.
    bool isBtnOpen(int id);
    // The soul stones of an exchange by general colour 1 to 3 ("hero" k1 to k3); 1 for others.
    int getSoulExChangeNeedByColor(int color);

    // --- march geometry (HVRCommonUtilsGeometry.cpp) ---
    // The march picture's direction for an angle in degrees ("W", "SW", "S", "N", "NW"); the three
    // mirrored sectors set `mirror` (never cleared); empty below -360 degrees or for no number.
    std::string getDirectionStr(float angle, bool& mirror);
    // The crossing of p-q with the first segment (points[2k], points[2k + 1]) it crosses strictly;
    // (-1, -1) for none. An odd last point is no segment.
    engine::Vec2 getCrossPoint(const std::vector<engine::Vec2>& points, const engine::Vec2& p, const engine::Vec2& q);
    // Every such crossing, in segment order.
    std::vector<engine::Vec2> getCrossPoints(const std::vector<engine::Vec2>& points, const engine::Vec2& p,
                                             const engine::Vec2& q);
}  // namespace HVRCommonUtils
