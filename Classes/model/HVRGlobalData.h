#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory_resource>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRAchievementInfo.h"
#include "model/HVRArmyInfo.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRFirstPayInfo.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGeneralConfig.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRHeroInfo.h"
#include "model/HVRLeaderInfo.h"
#include "model/HVRLoginLotteryInfo.h"
#include "model/HVRMailCountObj.h"
#include "model/HVRMailNodes.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRRankListInfo.h"
#include "model/HVRResourceInfo.h"
#include "model/HVRSacrificeInfo.h"
#include "model/HVRScienceInfo.h"
#include "model/HVRServerInfo.h"
#include "model/HVRTavernConfig.h"
#include "model/HVRTreatInfo.h"
#include "model/HVRWorldConfig.h"
#include "model/HVRZbLoginConfig.h"
#include "model/TimeStamp.h"
#include "model/TimeStampTable.h"
#include "model/stateEffect.h"

class HVRAffairInfo;
class HVRAllianceDonateInfo;
class HVRGoldExchangeItem;
class HVRMailInfo;
class HVRMonthCardInfo;
class HVRPushSettingInfo;
class HVRTrainInfo;

// The client's copy of the game state: the server clock, the channel, device and version facts,
// the switches and tuning values of the login data, the player's record and the keyed record
// tables. Plain public data that the login loader, the replies, the pushes and the features read
// and write. Main thread only; the device clock behind it is HVRClock.
class HVRGlobalData : public engine::Ref {
public:
    // Destroys the game data; the next shared() builds a fresh one.
    HVR_SINGLETON(HVRGlobalData, shared, purgeData)
    // The logout reload: rebuilds the game data keeping only the channel, the country, the client
    // version, the platform uid, the push registration id, the server id, the art style and the
    // login-sent flag. Returns the new game data.
    static HVRGlobalData* resetForRelogin();

    ~HVRGlobalData() override;
    HVRGlobalData(const HVRGlobalData&) = delete;
    HVRGlobalData& operator=(const HVRGlobalData&) = delete;

    // --- clock ---
    // The server clock in the server's zone, whole seconds.
    int getWorldTime() const;
    // The server clock in UTC: the server time at the last sync plus device seconds since.
    int getTimeStamp() const;
    // A server UTC stamp in seconds on the world clock; 0 for a stamp of 0 or less.
    int64_t changeTime(int64_t serverSeconds) const;
    // World milliseconds back to server UTC milliseconds; may be negative for small inputs.
    double renewTime(double worldMilliseconds) const;
    // The clock sync of a login data set: the server's time and its zone offset in hours.
    void setWorldTime(int64_t serverTime, int zoneHours);
    int getTimeZone() const { return timeZoneHours; }

    // --- randomness ---
    // Seeds the generator from the device clock and resets the animation speed.
    void initRand();
    // A number in [a, b); a when b is not above a.
    int getRand(int a, int b);

    // --- channel predicates ---
    std::string getCountry() const { return country; }
    bool isOpenMissile() const { return missileSwitch; }
    bool isChinaPlatForm() const;
    // Channels that hide account switching.
    bool cantSwtichAccount() const;
    // Review mode.
    bool isInShenhe() const;
    static bool isGoogle();
    bool isPaypal() const;
    // Prices in RMB.
    static bool isRMBPay();
    bool hasFourthBuildQueue() const { return queues.count(1104) != 0; }

    // --- honour thresholds and the gift-popup counter ---
    // The 14 "honor_value"s of the database items 3100000 to 3100013, read once.
    std::vector<int> getHonorRange();
    // The login-offer counter of the player, kept in the key-value store.
    int getGiftShowNum() const;
    void setGiftShowNum(int n);
    // Resets the counter on the first log-in of the day.
    void initGiftShowNum();

    // The login reply: the new client's download addresses ("downloadurl", with "updateType" only
    // beside it, else no update; "downloadurlcdn", the first address when empty), "fblikeutil",
    // "xmlVersion" with its pack's digest "xmlCode", and "serverVersion".
    void parseLoginReply(const engine::Dictionary* reply);

    // --- readers of the login data set's sections (step functions of HVRCommonUtils call them) ---
    // "lord": the lord's counters and energy state, and the general draws of generalConfig;
    // "levelUp" and "feedCount" only when present, every other key read as 0 or empty when missing.
    void parseLord(const engine::Dictionary* lord);
    // "world": the city's defence value, fire time ("ft"), last defence time and grid type as the
    // server sends them.
    void parseCityDefence(const engine::Dictionary* world);
    // "mixedInfo": the score switch; false unless the value is a dictionary.
    void parseMixedInfo(const engine::Ref* mixedInfo);
    // "effect": base effect values by effect number; numbers the dictionary lacks keep theirs.
    void parseEffects(const engine::Dictionary* effect);
    // "effectState": the city protection end (the last of "500000" to "500004" and "500009"
    // present) and the end of status 501051 in the player record, as received; every entry's
    // server milliseconds as the world end time of its status id.
    void parseEffectStates(const engine::Dictionary* states);
    // "status": the status effects by effect number, replacing the table.
    void parseStatusEffects(const engine::Array* status);
    // The configuration step: the section "dataConfig" (config) and the data set's top-level
    // configuration keys (loginData) into every switch and tuning value the game data holds, its
    // configuration records included; the groups of the feature controllers are the step's.
    // "agent" of the key-value store is read, and reset there when the agent entry is off.
    void parseConfig(const engine::Dictionary* loginData, const engine::Dictionary* config);

    // The player's force (`shili` of the player record).
    int playerForce() const { return playerInfo.shili; }
    void setPlayerForce(int force) { playerInfo.shili = force; }

    // ===================== clock and randomness =====================
    int serverTimeAtSync = 0;         ///< "db_timezone_offset": server seconds at the last sync
    int localTimeAtSync = 0;          ///< device seconds read at that sync
    int timeZoneHours = 0;            ///< "db_utc_timestamp": the server's zone offset
    TimeStampTable timeStamps;  ///< walked by the one-second tick; 1 is the end of the day
    double tomorrowTime = 0;          ///< "tomorrow": server start of the next day
    int backgroundTime = 0;           ///< world time when the app last went to the background
    float animationSpeed = 1.f;       ///< frame-delay factor of battle and tutorial units
    float replaySpeed = 1.f;          ///< battle replay speed: 1, 0.5 or 1/3
    bool cityDragLock = false;        ///< the guide battle holds the city camera still

    // ===================== connection and application state =====================
    bool hudCreated = false;          ///< the heads-up display exists
    bool loginSent = false;           ///< the loading scene has sent the login; kept on re-login
    bool initFinished = false;        ///< the login data set is applied; gates commands and pushes
    bool allPushesEnabled = false;    ///< all pushes are handled; a dialog opening resets the quest pulse
    bool inBackground = false;        ///< true from entering the background until coming back
    bool outsideViewOpen = false;     ///< an outside screen (store, support, sharing) is open: no reload on return
    bool paymentRunning = false;      ///< a store purchase runs: no logout or "login.init" on return
    bool purchaseHistoryChecked = false;  ///< the store's purchase history was looked at
    bool xmlDownloaded = false;       ///< the database update download has run
    bool newAccount = false;          ///< "newAccount"
    bool translationOn = false;       ///< "translation": chat translation offered
    bool mailTranslationOn = false;   ///< "mail_translation"
    bool showCdKey = false;           ///< "isShowCDkey": the settings show the gift-code entry
    bool resumedFromBackground = false;  ///< set on return to the foreground, cleared by a server change
    bool uploadingHeadPic = false;    ///< the photo picker of a custom head picture is open
    HVRSafeObject<engine::Dictionary> pendingPayPush;  ///< the last "push.pay" held in the background
    bool initPending = false;         ///< a login data set is being applied
    int artStyle = 0;                 ///< picture set and city look (2 at login, 2 rainy); kept on re-login
    int attentionTarget = 0;          ///< building of the city's attention marker; -1 at login
    bool allianceMemberButtons = true;  ///< the alliance member dialog shows its buttons

    // ===================== channel, device and version facts =====================
    std::string fbLikeUrl;            ///< "fblikeutil"; also a key of the key-value store
    std::string downloadUrlCdn;       ///< "downloadurlcdn"
    std::string downloadUrl;          ///< "downloadurl": the new client's store address
    std::string packageName;          ///< package of the new client, handed over with downloadUrl
    int updateType = 0;               ///< "updateType": 0 none, else optional or forced
    std::string clientVersion;        ///< the app's version name; kept on re-login
    std::string xmlVersion;           ///< "xmlVersion": the server's database version
    std::string xmlCode;              ///< "xmlCode": MD5 of that version's configuration pack
    std::string serverVersion;        ///< "serverVersion"
    std::string deviceLanguage;       ///< language code stored by the loading scene
    std::string platformName;         ///< "android" or "ios"; sent as "os" by the offer tracking
    std::string platformUid;          ///< the channel account's id, sent as "pfId"; kept on re-login
    std::string platformToken;        ///< sent with the server-list request
    std::string publishRegion;        ///< the channel, set at start-up; kept on re-login
    std::string gcmRegisterId;        ///< push registration id; kept on re-login
    std::string parseRegisterId;      ///< second push registration id
    std::string gaid;                 ///< advertising id ("missed" when the device gave none)
    std::string recordedGaid;         ///< the advertising id the city scene last reported
    std::string adReferrer;           ///< install referrer, sent as "referrer"
    std::string connectMode;          ///< reported by the Java network client
    std::string inviteFriends;        ///< invitable social-network friends, JSON; reset at login
    std::string friendsData;          ///< installed social-network friends, JSON; reset at login
    std::string medalId;              ///< the lord's "medal"
    std::string harvestEffectKey;     ///< pending harvest-skill texts "seconds|x|y"; reset at login
    std::string fortSkillEffectKey;   ///< pending trap-skill reward "id|count"; reset at login
    std::string startType;            ///< how the app was started
    std::string country;              ///< the device's country code; kept on re-login
    int loginCountry = 0;             ///< the "country" number sent with the login
    int serverId = 0;                 ///< the chosen server; kept on re-login
    static bool s_isGooglePlayAvailable;  ///< set by the Java side; outlives the object

    // ===================== offer tracking =====================
    int giftTrackSource = 0;          ///< 0 tutorial, 1 HUD recharge button, 2 gold store, 3 more offers
    std::string giftTrackInfo;        ///< the offer id reported next; emptied after each report
    double giftTrackStart = 0;        ///< getTimeStamp() when tracking started
    bool isInHelpShift = false;       ///< the support kit's FAQ screen was opened

    // ===================== the player's own state =====================
    HVRPlayerInfo playerInfo;         ///< the own record; its `shili` is also the city style
    HVRChatShieldInfo chatShield;     ///< the chat block list; maxCount from "chatShieldMax"
    HVRSafeObject<HVRPlayerInfo> visitedPlayer;  ///< the other player whose city is shown
    int recommendShiLi = 0;           ///< faction offered to a new account; 0 for none
    int energy = 0;                   ///< "energy": the lord's stamina
    double nextEnergyRecoverTime = 0; ///< "nextEnergyRecoverTime"
    int buyEnergyTimesDaily = 0;      ///< "buyEnergyTimesDaily"
    std::array<int, 4> energyConfig{};  ///< "physical" k1 to k4
    int lastAcceptEnergyTime = 0;     ///< "lastAcceptEnergyTime"
    int buyGeneralTimes = 0;          ///< "buyGeneralTimes"
    bool loginAward = false;          ///< "loginAward": a log-in reward waits
    int feedMaxCount = 0;             ///< "serverConfig" "feed_maxCount"
    int feedCount = 0;                ///< "feedCount"; 0 at midnight
    int levelUpReward = 0;            ///< the lord's "levelUp": the level-up reward level
    std::array<int, 3> mailConfig{};  ///< "mail" k1 to k3: mail box limits (also called mailLimits)
    std::array<int, 5> resourceStorage{};  ///< storage limits by resource type
    int woodStorageBase = 0;          ///< the wood limit without research effect 205; 0 until taken
    HVRResourceInfo resources;        ///< silver, food, wood, stone, iron, chip, diamond
    HVRMailCountObj mailCount;        ///< "mailCount"
    HVRFirstPayInfo firstPay;         ///< first-purchase reward state
    HVRSacrificeInfo sacrifice;       ///< the pray (wishing pool) state
    HVRScienceInfo science;           ///< the research tree state
    HVRRankListInfo rankList;         ///< own ranking places and rows
    int exchangeLoadTime = 0;         ///< world time the gold-store offers were loaded
    double previousPower = 0;         ///< total power the main screen last showed
    int maxPlayerLevel = 0;           ///< the highest player level; 0 while unknown
    double currentPower = 0;          ///< total power it animates to
    HVRLoginLotteryInfo loginLottery;  ///< the "loginAward.receive" result

    // ===================== city defence and world =====================
    HVRWorldConfig worldConfig;       ///< world and march tuning
    int cityDefValue = 0;             ///< "cityDefValue"
    double cityFireTime = 0;          ///< "ft": the city burns until then (server milliseconds)
    double cityFireSyncTime = 0;      ///< world controller clock when cityFireTime was taken
    int cityFireStyle = 0;            ///< 2 once the city was rebuilt or moved far from (600, 600), else 0
    double lastCityDefTime = 0;       ///< "lastCityDefTime"
    int gridType = 0;                 ///< "gridType": 2 outside the relic zone; selects the burn rate
    int cityDefInterval = 0;          ///< "cityDefInterval": repair interval
    int marchGeneralMax = 1;          ///< "march" k1: most generals of one march; 1 without the group
    int allianceTerritoryK3 = 0;      ///< "alliance_territory" k3
    bool crossServerOpen = false;     ///< "cross_open"

    // ===================== switches and tuning of the login configuration =====================
    HVRGeneralConfig generalConfig;   ///< general (hero) tuning
    std::array<int, 3> abilityCost{}; ///< "ability_cost" k1, k3, k2; the second prices a skill reset
    HVRTavernConfig tavernConfig;     ///< "tavern_base"
    HVRZbLoginConfig loginConfig;     ///< login configuration of the channel
    std::array<int, 3> essenceConfig{};  ///< "essence" k1 to k3
    std::array<int, 3> recruitConfig{};  ///< "flushAttr" "freeTimes", "goldTimes", "time" (flushFreeTimes, flushGoldTimes, flushTime)
    int recruitedGeneralCount = 0;    ///< "recruitedGeneralCount"
    int quickEndBattle = 0;           ///< "quickEndBattle"
    int freeSpeedupSeconds = 0;       ///< "freeSpdT": free finish threshold; raised while VIP runs
    std::array<int, 3> playerMax{0, 0, 30};  ///< "player_max": highest player, general and building level
    int shieldBase = 0;               ///< "shield_base_2": main-building level ending the protection (shieldBase2)
    std::array<int, 7> allianceCost{};     ///< "alliance_cost" k1 to k3, k5 to k8
    std::array<int, 12> allianceScience{}; ///< "alliance_science" k1 to k12
    std::array<int, 7> resourcesWeight{};  ///< "resources_weight": march load of one unit by type
    std::array<int, 2> allianceWar{};      ///< "world_alliancewar" k1, k2 (also called worldAllianceWar)
    std::array<int, 4> worldRally{};       ///< "world_rally" k1 to k4
    std::array<int, 4> goldmineFb{};       ///< "goldmine_fb": social gold mine (k2 bind reward, k4 level cap)
    int inviteCost = 0;               ///< "invite_cost" k1: price of a recruitment post
    int facebookGift = 0;             ///< "facebook_gift" k7: the sign-in switch (facebookGiftK7)
    bool openViewOnEnter = true;      ///< a view opens when the game is entered
    bool openViewOnEnterByInvite = false;  ///< the same, asked for by an invitation link
    bool rewardRecordShown = false;   ///< the reward record was shown
    int territorySwitch = 0;          ///< "territory_switch": 1 shows territories and their pushes
    int territoryResourceSwitch = 0;  ///< "territory_resource_switch": 2 shows resource points
    int territoryPositiveEffect = 0;  ///< "territory_positive_effect"
    int territoryNegativeEffect = 0;  ///< "territory_negative_effect"
    int territoryEffectCached = 0;    ///< the tile detail refreshed the territory effect
    bool scoreSwitch = false;         ///< "mixedInfo" "scoreSwitch": the rating request may show
    int deviceBindTimes = 0;          ///< "deviceBindTimes": accounts made on this device
    int accountLimit = 0;             ///< "account" k1: accounts allowed per device (accountSwitch)
    bool paypalSwitch = false;        ///< "paypal_switch"
    bool executeSwitch = false;       ///< "execute_switch"
    bool cloneSwitch = false;         ///< "clone_switch"
    bool firstBattleRunning = false;  ///< the scripted first battle runs: no city scrolling
    bool rechargeAble = false;        ///< "pay_and_exchange" k3 is 1; false without the group (rechargeSwitch)
    bool giftAble = false;            ///< "pay_and_exchange" k4 is 1; false without the group (giftSwitch)
    std::array<bool, 3> monthCardSwitches{};  ///< "month" k1 to k3: banners, port building, gold store
    bool nextDayRewardSwitch = false; ///< "next_day_reward_switch"
    std::array<bool, 3> equipSwitch{};  ///< "equip_switch": forge, equipment ranking, its global list (equipSwitches)
    bool teamExploreSwitch = false;   ///< "team_explore_switch" k1: ruins (dungeons) open
    bool foreguideSwitch = false;     ///< "foreguide_switch"
    bool hungSwitch = false;          ///< "hung": the titan
    bool skipguideSwitch = false;     ///< "skipguide_switch"
    bool missileSwitch = false;       ///< "missile_switch"
    int nativeMailSwitch = 0;         ///< "function_on" k2: 1 routes chat and mail to the Java chat (nativeChatSwitch)
    bool agentOptionShown = false;    ///< "function_on3" k7 is 1: the settings list the agent entry (agentActive)
    bool agentSelected = false;       ///< the stored "agent" value (agentStored)
    bool canApplyOffical = true;      ///< an alliance official post may be applied for
    int rankingK3 = 0;                ///< "ranking" k3: main-city level that opens the rankings
    std::vector<int> honorRange;      ///< see getHonorRange()
    // Time-to-gold conversion of getGoldByTime.
    struct GoldByTimeTable {
        std::vector<int> cdTimes;                 ///< "cd_time" k1, k2, ..., sorted
        std::vector<int> cdCosts;                 ///< "cd_cost" k1, k2, ..., sorted
        std::map<std::string, float> cdGold;      ///< "cd_gold"
        std::array<float, 4> cdCostFactors{};     ///< "cd_cost" k1 to k4 as floats
        // The four groups, each read as empty when missing.
        void parse(const engine::Dictionary* config);
    } goldByTimeTable;
    // Resource-to-gold tiers of getResGlodByType.
    struct ResGoldTables {
        std::map<std::string, float> resourceCost;  ///< "resource_cost": the amount tiers
        std::map<std::string, float> resourceNum1;  ///< "resource_num1": lower-tier coefficients
        std::map<std::string, float> resourceNum2;  ///< "resource_num2": top-tier coefficients
        std::map<std::string, float> resourceNum3;  ///< "resource_num3": factor by resource type
        // Every entry of the four groups as a float under its own key; entries not named stay.
        void parse(const engine::Dictionary* config);
    } resGoldTables;
    std::map<std::string, int> physicalBug;  ///< "physical_bug"
    std::vector<HVRSafeObject<HVRPushSettingInfo>> pushSettings;  ///< "pushSetting", login order
    std::vector<int64_t> replaceSteps;  ///< "Alliance_switch" k1, k3: leader power steps (allianceSwitchList1)
    std::vector<int64_t> replaceTimes;  ///< "Alliance_switch" k2, k4, k5: leader absence seconds (allianceSwitchList2)
    std::map<std::string, std::string> resentOrderIds;  ///< order ids re-sent from the receipt cache

    // ===================== record tables =====================
    std::map<std::string, HVRLeaderInfo> leaders;  ///< the own lord under the player's uid, captives
    std::map<std::string, HVRHeroInfo> heroes;     ///< altar heroes by "heroId"
    std::map<std::string, HVRArmyInfo> soldiers;   ///< soldier types by item id
    std::map<std::string, HVRArmyInfo> missiles;   ///< missile types by item id
    std::map<std::string, int> soldierOpen;        ///< soldier and missile types opened
    std::map<std::string, HVRArmyInfo> forts;      ///< trap types by item id
    std::map<std::string, int> fortOpen;           ///< trap types opened
    std::map<std::string, int> soldierStatMaxima;  ///< highest soldier "attack", "defence", "health", "load", "range", "speed"
    std::map<std::string, int> fortStatMaxima;     ///< highest trap "attack", "defence", "health"
    std::map<std::string, HVRTreatInfo> treats;    ///< hospital entries by soldier id
    std::map<std::string, HVRSafeObject<HVRAffairInfo>> personalAffairs;  ///< the player's city affairs
    std::map<std::string, HVRSafeObject<HVRAffairInfo>> allianceAffairs;  ///< the alliance's city affairs
    std::map<std::string, HVRGeneralInfo> generals;      ///< the player's generals; the lord first
    // The lord: the first of the generals; null before any is held.
    HVRGeneralInfo* lordGeneral() { return generals.empty() ? nullptr : &generals.begin()->second; }
    std::map<std::string, HVRGeneralInfo> lordGenerals;  ///< general records of the lord updates
    std::map<std::string, int> generalCounts;      ///< generals held, by general item id
    std::map<int, float> effects;                  ///< base effect values by effect number
    std::map<int, HVRQueueInfo> queues;            ///< job queues by queue id; 1104 the fourth build queue
    std::map<int, HVRQueueInfo> marchQueues;       ///< the own marches' entries (type 5) by march queue id, apart from the job queues
    std::map<int, HVRFunBuildInfo> buildings;      ///< the city by building key; 419000001 the wall
    std::map<int, HVRFunBuildInfo> buildingsUnderWay;  ///< records buildings take when their job ends
    std::map<int, HVRServerInfo> servers;          ///< the server list
    HVRMailNodes mailNodes;  ///< the mail map's node memory
    using MailMap = std::pmr::map<std::string, HVRSafeObject<HVRMailInfo>>;
    MailMap mails;  ///< loaded mails by uid
    // The mail map's values, one per uid in key order, for the walks that read only the records
    // (the mail box's counts): the list is made again only after the map's nodes changed, and a
    // record replaced under its uid is read through its value. Valid until the map next changes.
    const std::vector<const HVRSafeObject<HVRMailInfo>*>& mailSlots() const;
    // The uid's entry of the mail map, made (with a null record) when the uid is new. An arrival
    // that follows the previous one in uid order (a list read in order, the first time or again)
    // is found beside it, without a search from the root.
    MailMap::iterator mailSlot(const std::string& uid);
    // Empties the mail map. A large map's records are let go through the engine's release queue,
    // so that a data set that replaces a large account's mails does not end them all in one frame
    // (while a load holds the queue, in the frames after it).
    void forgetMails();
    std::map<int, HVRSafeObject<engine::Array>> chatRooms;    ///< chat-room messages by room
    std::vector<HVRSafeObject<HVRAllianceDonateInfo>> donateAll;    ///< donation ranking of all time
    std::vector<HVRSafeObject<HVRAllianceDonateInfo>> donateToday;  ///< of today
    std::vector<HVRSafeObject<HVRAllianceDonateInfo>> donateWeek;   ///< of the week
    std::map<std::string, HVRSafeObject<HVRGoldExchangeItem>> goldExchange;  ///< gold-store offers by id
    std::map<std::string, HVRSafeObject<HVRMonthCardInfo>> monthCards;       ///< "monthLyCards" by item id
    std::map<std::string, HVRAchievementInfo> achievements;  ///< by achievement id
    std::map<std::string, HVRSafeObject<HVRTrainInfo>> trains;               ///< "train" by id
    std::map<int, double> statusEndTimes;          ///< world end time by status id
    std::map<int, std::vector<stateEffect>> statusEffects;  ///< status-item effects by effect number
    std::map<int, int> vipEffects;                 ///< effects of the VIP level by effect number
    std::map<int, HVRSafeObject<engine::Dictionary>> vipItems;  ///< database "vip" items by level
    std::map<std::string, HVRSafeObject<engine::Dictionary>> fbShareItems;  ///< "fbShare" by id

private:
    HVRGlobalData();
    // A new singleton seeds its generator.
    void initSingleton();

    uint64_t m_randState = 0;  ///< the 48-bit generator
    mutable std::vector<const HVRSafeObject<HVRMailInfo>*> m_mailSlots;  ///< mailSlots' list
    mutable uint64_t m_mailSlotsAt = ~uint64_t(0);  ///< mailNodes.changes() when it was made
    MailMap::iterator m_lastMailSlot;                ///< the entry mailSlot gave last
    uint64_t m_lastMailSlotAt = ~uint64_t(0);        ///< mailNodes.changes() just after; else stale
};
