#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine.h"

// Shared static helpers of every feature; no instances.
// Texts come from the text table, items from the game database; both answer empty when missing.
class HVRCommonUtils {
public:
    // --- time stamps (seconds since 1970 UTC) ---
    // "%Y-%m-%d  %H:%M:%S" (two blanks) in UTC.
    static std::string timeStampToUTCDate(const int32_t& timeStamp);
    // "%H:%M:%S" in UTC.
    static std::string timeStampToUTCHSM(const int32_t& timeStamp);
    // The device's local time: "%Y-%m-%d  %H:%M:%S", "%H:%M:%S", "%Y-%m-%d  %H:%M", "%Y-%m-%d",
    // "%H:%M" and "%m-%d".
    static std::string timeStampToDate(const int32_t& timeStamp);
    static std::string timeStampToHMS(const int32_t& timeStamp);
    static std::string timeStampToDHM(const int32_t& timeStamp);
    static std::string timeStampToYMD(const int32_t& timeStamp);
    static std::string timeStampToHour(const int32_t& timeStamp);
    static std::string timeStampToMD(const int32_t& timeStamp);
    // Parses "%Y-%m-%d-%H-%M-%S" as local date and time; fields the text does not give are 0.
    static int32_t UTCDataToTimeStamp(const std::string& text);
    // The device clock in milliseconds since 1970.
    static uint64_t getCurrTime();
    static bool checkDayTime() { return true; }

    // --- durations ---
    // Days alone ("2d"), else hours and minutes ("1h:1m", "1h") or minutes ("5m"), with the unit
    // words of the text table; anything under a minute shows as one minute.
    static std::string changeTimeAddUnit(int seconds);
    // Hours (not wrapped at 24), minutes and seconds, two digits at least, joined by the
    // separator; negative counts as 0.
    static std::string timeLeftToCountDown(int seconds, const std::string& separator = ":");

    // --- numbers ---
    // Decimal with "," before every group of three digits; negative counts as 0.
    static std::string getResourceStr(int64_t amount);
    // "1.5K", "2.0M" (in the region "common": "1.5万", "1.2亿"); plain decimal below 1,000
    // (10,000). The text lives until the end of the current frame.
    static const char* ITOA_K(int value);
    static const char* ITOA_K(double value);
    // The decimal text of n, formatted once per value and kept for the life of the process.
    // Main thread only.
    static const char* itoa(int n);
    // printf-style formatting into a text of any length; empty on a formatting error.
    static std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The same, assigned to `text` and returned; a null format leaves `text` unchanged.
    static std::string& format(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
    // "I" to "X" for 1 to 10; empty text otherwise.
    static std::string getRomannum(int n);

    // --- text ---
    // Appends the non-empty pieces between any of the separator's characters (separators at both
    // ends are dropped first).
    static void splitString(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
    // The parts between whole occurrences of the separator, empty parts included, as an
    // autoreleased array of engine strings.
    static engine::Array* split(const std::string& text, const std::string& separator);
    // Lower-case hexadecimal MD5 of the bytes (OpenSSL); empty when the digest fails.
    static std::string md5Hex(const std::string& text);
    // ASCII letters in lower case; other bytes unchanged.
    static std::string lowerCase(std::string text);
    // Every occurrence replaced, scanning on after each replacement.
    static std::string replaceString(const std::string& text, const std::string& search, const std::string& replacement);
    // The same in place; returns `text`.
    static std::string& StringReplace(std::string& text, const std::string& search, const std::string& replacement);
    // x from the first piece, y from the last (strtod; not a number reads 0); (0, 0) without pieces.
    static engine::Vec2 getPointByString(const std::string& text, const std::string& separator);
    // `count` characters from character `start`; empty when start is past the end.
    static std::string subStrByUtf8(const std::string& text, int start, int count);
    // Compares dot-separated versions component by component as numbers: <0, 0 or >0.
    static int compareVersion(const std::string& a, const std::string& b);
    // True when the app's version is at least `version`; both must be three numeric components.
    static bool checkVersion(const std::string& version);
    // The test of checkVersion against a given app version.
    static bool checkVersion(const std::string& version, const std::string& appVersion);

    // --- dictionaries and look-ups by id ---
    // The object as a dictionary; a new empty autoreleased dictionary otherwise. Never null.
    static engine::Dictionary* castDict(engine::Ref* object);
    // An attribute of a game-database item; empty when missing.
    static std::string getPropById(const std::string& id, const std::string& attribute);
    // The item's "price"; 0 when missing.
    static int getGoldBuyItem(const std::string& id);
    // key + "_" + force for a force above 0, else the key.
    static std::string getLangKey(const std::string& key, int force);
    // The text of the item's name key (its force variant for a force above 0).
    static std::string getNameById(const std::string& id, int force = 0);
    // "icon" + ".png", "icon" + "_" + force + ".png", "icon" + "_bust.png".
    static std::string getIcon(const std::string& id);
    static std::string getIconByShili(const std::string& id, int force);
    static std::string getGeneralPicById(const std::string& id);
    static std::string getGeneralBustPicById(const std::string& id);
    // The gold-store goods of a shop category open at the main building's level, largest
    // "order_num" first. The caller owns the array.
    static engine::Array* getTypeArray(int category);
    // The honour rank: the index of the first threshold above the value (-1: the player's honour).
    static int getHonorRank(int honour = -1);
    // The bonus of the player's official position for an effect number; 0 when none.
    static int getOfficerValueByNum(int effectNumber);
    // The summed bonus of the running kingdom-facility buffs for an effect number; 0 when none.
    static float getFacilitiesValueByNum(int effectNumber);
    // The stored preferred language, else the device's language code.
    static std::string getLanguage();
    // The shown name of a language code.
    static std::string getLanguageFNByLocalSN(const std::string& code);

    // --- resources, queues and soldiers by type ---
    // Shown names; empty text for types outside the tables.
    static std::string getResourceNameByType(int type);
    static std::string getResourceProductByType(int type);
    static std::string getQueueNameByType(int type);
    // The display position of a queue type; 0 above 14.
    static int getQueueSortByType(int type);
    // The queue type a building kind (item id, a multiple of 1,000) works in; -1 for none.
    static int getQueueTypeByBuildType(int buildType);
    // The player's amount of wood, stone, iron, food or silver (0 to 4); 0 otherwise.
    static int getCurResourceByType(int type);
    // Whether the player has `needed` of a type 0 to 5 (5 is gold); false for other types.
    static bool isEnoughResourceByType(int type, int needed);
    // How much of a type 0 to 5 is missing for `needed`; 0 when enough or for other types.
    static int getNeedCountByTypeAndCurrNum(int type, int needed);
    static bool isLackOfGold(int gold);
    // Reports the reply's "wood", "iron", "stone" and "food" (those present) to the analytics as
    // changes of the player's amounts; changes no game data.
    static void resourceChange(const engine::Dictionary* dict);
    // The march load of one unit of a resource type; 1 for other types.
    static int getResourceLoadByType(int type);
    // Sprite frame names; empty text for types outside the tables.
    static std::string getResourceBigIconByType(int type);
    static std::string getResourceIconByType(int type);
    static std::string getQueueIconByType(int type);
    static std::string getArmIconByType(int type);
    // A force above 0, else the player's (the "shili" of the player record).
    static int forceOrPlayers(int force);
    // "ico" + id + "_" + force (+ "_small") + ".png"; a force of 0 or below is the player's.
    static std::string getSoldierBodyIcon(const std::string& soldierId, int force);
    static std::string getSoldierHeadIcon(const std::string& soldierId, int force);

    // --- flags ---
    // The flag code "TW" becomes "CN"; other codes stay unchanged.
    static std::string filterTWFlag(const std::string& code);

    // --- head pictures ---
    // An empty name, "0" or a name of anything but letters, digits and "_" (names come from other
    // players) becomes "g044"; then name + ".png", "_bust.png" or "_middle.png".
    static std::string getUserHeadPic(const std::string& name);
    static std::string getUserBustPic(const std::string& name);
    static std::string getUserMiddlePic(const std::string& name);
    // Always 1.
    static int getBustIdxByName(const std::string& name);
    // The address of an uploaded head picture: the picture server's base + "HVRUploads/" + the
    // URL-encoded uid + "_" + version + ".jpg"; empty for an empty uid.
    static std::string getCustomPicUrl(const std::string& uid, int version);
    // True for a version 1 to 999999 while custom pictures are switched on.
    static bool isUseCustomPic(int version);

    // --- pictures by number (HVRCommonUtilsPictures.cpp) ---
    // Whether a name from the server or other players may become a picture name: not empty, only
    // ASCII letters, digits and "_".
    static bool isPictureName(const std::string& name);
    // "Honor_" + n + ".png".
    static std::string getCampIcon(int n);
    // "honor_%02d.png" (plain) or "honor_100%02d.png" of getHonorRank(honour).
    static std::string getHonorIcon(int honour, bool plain);
    // "general_pic_bg_" + n + ".png".
    static std::string getGenHeadBgByColor(int n);
    // "tool_1.png" to "tool_6.png" for qualities 0 to 5, "tool_6.png" for 6, "tool_1.png" otherwise.
    static std::string getToolBgByColor(int quality);
    // The text of "77009000" to "77009005" for qualities 0 to 5; empty otherwise.
    static std::string getColorName(int quality);
    // The quality background of an equipment item by its "color": with the hero style
    // "312_hm_icon1.png" to "312_hm_icon6.png", else getToolBgByColor; empty for an empty id.
    static std::string getEQUMColorPng(const std::string& itemId, bool heroStyle);
    // With a uuid the owned equipment's picture + ".png" (empty when not owned); else with an
    // item id the item's "icon" + ".png"; else empty.
    static std::string getEQUMIcon(const std::string& uuid, const std::string& itemId);
    // "item100" + n + ".png", n 0 unless 0 to 6.
    static std::string getGongHuiColor(int n);
    // An alliance flag: name + "_" + force + ".png"; an empty (or unusable) name is "Angel", a
    // force below 1 the player's.
    static std::string getGongHuiFlag(const std::string& name, int force);
    // "outcity_<style>_<level>.png" (style 0 becomes 1, a level below 1 becomes 1); the grey one
    // ends in "_gray.png".
    static std::string getCityUrlByLv(int level, int style);
    static std::string getCityGrayUrlByLv(int level, int style);
    // Equipment items: ids 1,000,000 to 1,999,999.
    static bool isEquip(int itemId);

    // --- colours (HVRCommonUtilsColors.cpp) ---
    // The colour of an item quality 0 to 6; white otherwise.
    static engine::Color3B getItemColor(int quality);
    // The city tint (blinking tint) of relation r (1 to 9) in state s (1 or 2): entry
    // (s - 1) x 9 + r of the tables; entry 0 otherwise.
    static engine::Color3B getBuildColor(int relation, int state);
    static engine::Color3B getBuildBlinkColor(int relation, int state);
    // RGB of a hue in degrees and saturation and brightness from 0 to 1 (standard HSV, fractions
    // dropped); black for a negative hue sector.
    static engine::Color3B covertHSBToRGB(float hue, float saturation, float brightness);

    // --- sprites and icon nodes (HVRCommonUtilsIcons.cpp) ---
    // Sprites of "Roman_" + n + ".png" and "roman_" + n + ".png".
    static engine::Sprite* getRomanSprite(int n);
    static engine::Sprite* getromanSprite(int n);
    // The quality background: "tool_1.png" for 0, a tinted filter sprite of it for 1 to 5,
    // "no_iconFlag.png" otherwise.
    static engine::Sprite* getItemBGByColor(int quality);
    // Adds the rank's flag background to the sprite's parent (nothing without one), at the
    // sprite's position just below it.
    static void changeAllianceFlagBGByRank(engine::Sprite* sprite, int rank, bool highlighted);
    // A material's picture (tag 23, z 1) on its quality background (tag 12, z 0) in the node;
    // size -1 leaves both unscaled. Nothing for an unknown material.
    static void createMateralIcon(const std::string& itemId, engine::Node* node, float size);
    // An owned equipment's picture (tag 1, z 1) on its background (tag 0, z 0), and with showHero
    // the head of the owned hero wearing it (tag 2, z 2). Nothing when not owned.
    static void createEQUMIcon(const std::string& uuid, engine::Node* node, float size, bool showHero,
                               bool heroStyle);
    // An owned item's icon in the node (background tag 100, picture tag 99, a count badge for
    // kinds 3 and 6), and its count, description and name in the labels given (null ones are
    // skipped); all labels empty for an item the player does not have.
    static void createGoodsIcon(int itemId, engine::Node* node, const engine::Size& size,
                                engine::LabelProtocol* countLabel, engine::LabelProtocol* descriptionLabel,
                                engine::LabelProtocol* nameLabel);

    // --- visual effects, buttons and frame animations (HVRCommonUtilsVisual.cpp) ---
    // The grey or the normal program on a sprite (ETC1 variants for split-alpha textures).
    static void setSpriteGray(engine::Sprite* sprite, bool gray);
    // The grey or the plain texture program on a nine-patch (its own parts).
    static void setScale9SpriteGray(engine::Scale9Sprite* sprite, bool gray);
    // The same on the backgrounds of the normal, highlighted and disabled states.
    static void setControlButtonGray(engine::ControlButton* button, bool gray);
    // Walks the node's children: sprites, nine-patches and buttons greyed, labels made white,
    // other nodes walked.
    static void setNodeGray(engine::Node* node, bool gray);
    // The pixel rule of graylightWithCCSprite: with light every channel below 206 gains 50 and the
    // others become 255; without it the grey of the engine's grey weights (they add up to 1,
    // truncated); alpha unchanged.
    static void graylightPixel(unsigned char* rgba, bool light);
    // A new sprite from the sprite's pixels read back through a render texture, each pixel by
    // graylightPixel; null for a null sprite or one without a size.
    static engine::Sprite* graylightWithCCSprite(engine::Sprite* sprite, bool light);
    // HVRLoadSprite::createSprite(name) drawn with the grey program.
    static engine::Sprite* createGraySprite(const std::string& name);
    // A filter sprite of the frame with setParam; null when the frame is missing.
    static engine::Sprite* addFilterSprite(const std::string& frameName, const engine::Color3B& colour,
                                           float brightness, float contrast, float saturation);
    // Scales the sprite uniformly so that its larger side is `size`; without enlarge a sprite that
    // fits already keeps its scale. Null is ignored. Returns the sprite.
    static engine::Sprite* setSpriteMaxSize(engine::Sprite* sprite, float size, bool enlarge = false);
    // Mode 1: the child scaled to the container's width; 2: to its height; 0: stretched to both;
    // then centred in the container and added. Any other mode adds nothing.
    static void fitContainerSizeAndAddChild(engine::Node* container, engine::Node* child, int mode);
    // Appends the node's direct children.
    static void getRGBAProtocols(engine::Node* node, std::vector<engine::Node*>& list);
    // The same title, title colour or font size for the normal, highlighted and disabled states.
    static void setButtonTitle(engine::ControlButton* button, const std::string& text);
    static void setButtonTitleColor(engine::ControlButton* button, const engine::Color3B& colour);
    static void setButtonTitleFontSize(engine::ControlButton* button, float size);
    // The title label at the point, anchored at its centre.
    static void setButtonTitlePoint(engine::ControlButton* button, const engine::Vec2& point);
    // A nine-patch of the frame as the background of the three states.
    static void setButtonSprite(engine::ControlButton* button, const std::string& frameName);
    // Frame animations of a printf-style format with one number; each stops the sprite's actions
    // and sets its scale to 1 first. An index not below count shows the last frame.
    static void makeEffectSpr(engine::Sprite* sprite, const char* format, int count, float delay, int index);
    static void makeEffectSprFromIndex(engine::Sprite* sprite, const char* format, int count, float delay,
                                       int start);
    static void makeInternalEffectSpr(engine::Sprite* sprite, const char* format, int count, float delay, int index,
                                      float pause);
    static void makeOnceEffectSpr(engine::Sprite* sprite, const char* format, int count, float wait, float delay);
    static void makeTwoAnimatSpr(engine::Sprite* sprite, const char* format, int count, int split, float delay,
                                 int index);
    // An invisible touch area with callbacks (HVRCommonUtilsButtonNode.h).
    class ButtonNode;

    // --- login sections of the events ---
    // "activity": the score activity, the event list, the social mine and the gold mine.
    static void initActivity(engine::Dictionary* loginData);
    // "act7DayTaskInfo": the running 7-day task activities; at login each one's tasks are asked for.
    static void initAct7DayTaskInfo(engine::Dictionary* data, bool atLogin);

    // --- account ---
    // False in "wesmoor", "common" and "tencent"; elsewhere true while no social-network account
    // is stored.
    static bool accountNeedBind();
    // Reports a tutorial or funnel step ("stat.tt"); an empty name is not sent.
    static void recordStep(const std::string& name);

    // --- error texts and hint cards (HVRCommonUtilsHint.cpp, HVRCommonUtilsFly.cpp) ---
    // The views show them through the hint presenter (Ext/HVRHints.h); with none attached nothing shows.
    // The hint card (FlyHint) with the picture, title and content for `seconds`: nothing during
    // the new-player guide, nor while the Java chat screen is in front with the native chat switch
    // at 1. Placed at the window's centre when centred, else at heightFraction of the window
    // height when that is above 0, else where the card puts itself (above the touch point).
    static void flyHint(const std::string& icon, const std::string& title, const std::string& text, int type = 0,
                        float seconds = 3.0f, float offset = 0, bool centred = false, float heightFraction = 0);
    // The card with its picture from the goods pack, where it puts itself; nothing during the
    // new-player guide.
    static void flyHintWithDefault(const std::string& icon, const std::string& title, const std::string& text,
                                   int type = 0, float seconds = 3.0f, float offset = 0);
    // The second kind of card (FlyHintNew; with headPicture the icon is a head picture's address),
    // placed as flyHint places its card.
    static void flyHintNew(const std::string& icon, const std::string& title, const std::string& text,
                           float seconds = 3.0f, bool centred = false, float heightFraction = 0,
                           bool headPicture = false);
    // A floating text (HVRFloatingText, font size 32, in the colour) that rises from the position
    // on the parent and fades; without a parent flyText shows the text.
    static void flyTextOnParent(const std::string& text, engine::Node* parent, const engine::Vec2& position,
                                const engine::Color3B& colour);
    // The same with a font size and a floating type (HVRFloatingText::FloatingType).
    static void flyUiResText(const std::string& text, engine::Node* parent, const engine::Vec2& position,
                             const engine::Color3B& colour, int floatingType, int fontSize);

    // The error path of the whole system: the message in a one-button notice
    // (HVRYesNoDlg::showYesDialog); nothing while a tutorial guide overlay exists. Colour and
    // seconds are not read.
    static void flyText(const std::string& text, const engine::Color3B& colour = engine::Color3B::RED,
                        float seconds = 0.5f);

    // --- gold prices and recharge ---
    // The gold that finishes a remaining time: 0 for 0 s (or less); otherwise
    // truncate(s / (k1 * (s / 3600)^(k2 / 100))) with k1, k2 of "cd_gold", at least 1.
    static int getGoldByTime(int seconds);
    // False in "common"; in "wesmoor" the game data's recharge switch; true elsewhere.
    static bool isRechargeAble();

    // --- configuration and effect values (HVRCommonUtilsConfig.cpp, HVRCommonUtilsEffect.cpp) ---
    // Step 19: switches and tuning values of "dataConfig" and a few top-level keys.
    static void initConfigData(engine::Dictionary* loginData);
    // Steps 3, 6 and 7: base effects, status end times, status effects.
    static void initEffect(engine::Dictionary* loginData);
    static void initEffectState(engine::Dictionary* loginData);
    static void initStatus(engine::Dictionary* loginData);
    // The total value of an effect; without all, general skills and territory bonuses are left out.
    static float getEffectValueByNum(int effect, bool all = true);
    static float getVipEffectValueByNum(int effect);
    // Pure reads; effect 65 counts only while the inspected tile lies in the alliance's territory.
    static float getTerritoryEffectValueByNum(int effect);
    static float getTerritoryNegativeEffectValueByNum(int effect);
    // Called by the tile dialog when it closes: the tile is no longer inspected.
    static void resetTerritoryTileFlag();
    // The gold that buys an amount of a resource type (0 to 3); at least 1.
    static int getResGlodByType(int resourceType, int amount);

    // --- the login data set (HVRCommonUtilsLogin.cpp) ---
    // Empties the per-account state a previous login left and marks a load as running.
    static void resetData(engine::Dictionary* loginData);
    // Runs step 1 to 46 on the login data set; any other number does nothing.
    static void initOperation(int step, engine::Dictionary* loginData);
    // The same step in parts, for the per-frame loader: a step over a long list (the mails, 15)
    // goes on from list entry `next` for at most `entries` entries and moves `next` on; true when
    // the step is done. Every other step runs whole at once.
    static bool initOperationPart(int step, engine::Dictionary* loginData, size_t& next, size_t entries);
    // The reply road: resetData and every step in one call. Ignored while a load runs.
    static void parseData(engine::Dictionary* loginData);
    // True from resetData until the last step of that load has run.
    static bool isLoginDataLoading();
    // Ends a load after its last step: posts the completion notification and sets the flags.
    static void finishLoginLoad();
    static void refreshOpenUUID(engine::Dictionary* loginData);
    static void initTime(engine::Dictionary* loginData);
    static void initTranslation(engine::Dictionary* loginData);
    static void initGaid(engine::Dictionary* loginData);
    static void initWorld(engine::Dictionary* loginData);
    static void initPray(engine::Dictionary* loginData);
    static void initLord(engine::Dictionary* loginData);
    static void initPushSetting(engine::Dictionary* loginData);
    static void initMonthLyCards(engine::Dictionary* loginData);
    static void initPlayerInfo(engine::Dictionary* loginData);
    static void initMails(engine::Dictionary* loginData);
    // The mails from entry `next` on, at most `entries` of them; the counts and "mailListChange"
    // follow the last part. True when done.
    static bool initMailsPart(engine::Dictionary* loginData, size_t& next, size_t entries);
    static void initTrain(engine::Dictionary* loginData);
    static void initResource(engine::Dictionary* loginData);
    static void initUserHeroes2(engine::Dictionary* loginData);
    static void initArmy(engine::Dictionary* loginData);
    static void initFort(engine::Dictionary* loginData);
    static void initMissile(engine::Dictionary* loginData);
    static void initTreat(engine::Dictionary* loginData);
    static void initExchange(engine::Dictionary* loginData);
    static void initScience(engine::Dictionary* loginData);
    static void initServerStopTime(engine::Dictionary* loginData);
    // Whole minutes from the world clock to a server stop time in milliseconds.
    static int getServerStopMinutes(double stopMilliseconds);
    static void initMixInfo(engine::Dictionary* loginData);
    static void initFBShare(engine::Dictionary* loginData);
    static void doWhenInitComplete(engine::Dictionary* loginData);
    static void initFacilities(engine::Dictionary* loginData);
    static void initBusinessMan(engine::Dictionary* loginData);
    static void initQueue(engine::Dictionary* loginData);
    // The buildings, then the timed ones: the cafeteria ("effectState" "20150820") and the lords
    // (initUserHeroes).
    static void initBuilding(engine::Dictionary* loginData);
    // The lord table from "userHero" (each lord also to the clone), then "effectArr" to the prison;
    // a list ends at its first entry that is no dictionary.
    static void initUserHeroes(engine::Dictionary* loginData);
    static void initAllianceSceice(engine::Dictionary* loginData);
    static void initItems(engine::Dictionary* loginData);
    static void initTalent(engine::Dictionary* loginData);
    static void initEnemyInfo(engine::Dictionary* loginData);
    static void initAffair(engine::Dictionary* loginData);
    static void initWall(engine::Dictionary* loginData);
    static void initHVRAppLibHelper(engine::Dictionary* loginData);
    static void initGeneral(engine::Dictionary* loginData);
    static void initEquip(engine::Dictionary* loginData);
    static void initGCMReward(engine::Dictionary* loginData);
    static void initTask(engine::Dictionary* loginData);
    // Step 44: the requests that follow a login and the heads-up display.
    static void getGameDataAfterInit();
    static bool isServerCrossOpen() { return true; }

    // --- analytics (HVRCommonUtilsAnalytics.cpp) ---
    // True when the game database's "ga_event" item of the id exists and its "open" is not "0".
    static bool isGaEvent(const std::string& eventId);
    // One analytics event (category, action, empty label, value); nothing when the label names an
    // event that is switched off, when category or action is empty, or for a value of 0.
    static void addGAEvent(const std::string& category, const std::string& action, int value, const std::string& label);
    // A button's click counter: "<event>_click" at every call, and "<event>_num" at the first call of
    // a local calendar day under the store key, which then keeps that day ("%Y%m%d"). Nothing when
    // the filter names an event that is switched off.
    static void addGAEvent(const std::string& storeKey, const std::string& eventName, const std::string& filterName);

    // The attribute of a switched-on "ga_event" item into `out`; false (out unchanged) otherwise.
    static bool getGAEventInfo(const std::string& eventId, const std::string& attribute, std::string& out);
    // A resource amount is about to become `amount`: with "10001" switched on and a different
    // amount, the event (category, "Change", current - amount, clamped to int).
    static void goldChange(int64_t amount);
    static void woodChange(int64_t amount);
    static void foodChange(int64_t amount);
    static void ironChange(int64_t amount);
    static void stoneChange(int64_t amount);

    // --- gift offers, support and device (HVRCommonUtilsSupport.cpp) ---
    // The time an offer view opened (server time stamp).
    static void startGiftDataTrack();
    // Reports the previous offer (its stored open type and id, from `time` or the stored start),
    // then empties the id and keeps the open type for the next report.
    static void endGiftDataTrack(int openType, double time);
    // One POST to the statistics server's "giftrecord.php" with the values URL-encoded; no reply
    // is read.
    static void giftDataTrack(int type, const std::string& itemId, double startTime);
    // The statistics request's address, as giftDataTrack sends it.
    static std::string giftDataTrackUrl(int type, const std::string& itemId, double startTime);
    static void onUploadPhoto(const std::string& uid, int source, int index);
    // The support kit (nothing in "common"): the FAQ list, a topic's section, one FAQ, a
    // conversation. The configuration carries the version code and the tags; it names no
    // address of the support team's tools.
    static void showHelpShiftFAQ();
    static void showHelpShiftFAQ(const std::string& topicId);
    static void showHelpShiftFAQSimple();
    static void showSingleFAQ(const std::string& faqId);
    static void showHelpShiftConversation();
    // The configuration {"hs-custom-metadata": {"VersionCode", "hs-tags"}} as JSON text.
    static std::string helpShiftConfig(bool withRegionTag);
    // What the support kit was last asked to open, with its configuration (the kit is not on the host).
    static const std::string& lastSupportRequest();
    // A tablet: a screen diagonal of at least 7 inches.
    static bool isPad();
    static bool isAdriodPad();

    // --- game questions (HVRCommonUtilsQuestions.cpp) ---
    // False when a push-notice record of the type is off; true otherwise, also without a record.
    static bool isPushNotify(int type);
    // Month cards: one is bought; one can give today's reward; the red point (one bought and the
    // first card's reward of today not taken).
    static bool isBuyMonthCard();
    static bool canRewardMonthCard();
    static bool monthCardRedPoint();
    // The first month-card activity of the activity list: claims its reward ("mCard.reward"), or
    // starts the purchase of its gold-store offer.
    static void rewardMonthCard();
    static void buyMonthCard();
    // The month-card reward flying out of the node in the city.
    static void rewardMonthCardEffect(engine::Node* node);
    // A running status item of the item controller by effect id, and its seconds left (negative
    // once past, 0 without the item).
    static bool hasSpeedEffect(int effectId);
    static int getSpeedEffectTime(int effectId);
    // False in "common"; else the gift switch while buying gold is offered.
    static bool isGiftAble();
    static bool isTestPlatformAndServer() { return false; }
    // Diagnostic logging; switched off.
    static void HVRLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The events hub's advert of an id: true until it was clicked; the click stores the day.
    static bool getExcitingEventsClickCount(const std::string& id);
    static void setExcitingEventsClickCount(const std::string& id);
    // A new account: the stored tutorial and hint flags start afresh, local notices are cancelled.
    static void clearBufferData();
    // Line-ups: every line-up is open and holds no general; the open slots at the player's level;
    // the next level that opens more (-1 for none).
    static bool isFormationOpen(int) { return true; }
    static int getGeneralOnFormationNum(int) { return 0; }
    static int getFormationOpenNum();
    static int getNextFormationOpenLevel();
    // True when one of the player's generals has the status.
    static bool checkGeneralState(int state);
    // True when the player record's opened features hold the id.
    static bool isBtnOpen(int id);
    // The soul stones of an exchange by general colour 1 to 3 ("hero" k1 to k3); 1 for others.
    static int getSoulExChangeNeedByColor(int color);

    // --- march geometry (HVRCommonUtilsGeometry.cpp) ---
    // The march picture's direction for an angle in degrees ("W", "SW", "S", "N", "NW"); the three
    // mirrored sectors set `mirror` (never cleared); empty below -360 degrees or for no number.
    static std::string getDirectionStr(float angle, bool& mirror);
    // The crossing of p-q with the first segment (points[2k], points[2k + 1]) it crosses strictly;
    // (-1, -1) for none. An odd last point is no segment.
    static engine::Vec2 getCrossPoint(const std::vector<engine::Vec2>& points, const engine::Vec2& p, const engine::Vec2& q);
    // Every such crossing, in segment order.
    static std::vector<engine::Vec2> getCrossPoints(const std::vector<engine::Vec2>& points, const engine::Vec2& p,
                                                    const engine::Vec2& q);
};
