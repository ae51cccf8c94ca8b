// The login data set: the loader's reset and step table, and the sections it applies.

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <thread>

#include "Ext/DataParse.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRXMLParser.h"
#include "command/KingdomCommands.h"
#include "command/AchievementCommands.h"
#include "command/ToolCommands.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRAffairsController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRCloneController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRPrisonController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRPayController.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRTroopsController.h"
#include "controller/PortActController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRTalentController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRTimerController.h"
#include "model/HVRAffairInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRLeaderInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRPushSettingInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRTrainInfo.h"
#include "controller/HVRTimeUpMarchProcesser.h"
#include "layout/LayoutDocuments.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIGold.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// The completion notification of the running load, posted once its last step has run.
std::string s_pendingCompletion;

void post(const std::string& name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

// The rescue helicopter from "playerInfo"; a key that holds no number is left out.
void initHelicopter(const Dictionary* d) {
    // A missing "playerInfo", or one that is not a dictionary, casts to null and leaves the
    // helicopter as it was.
    const auto* info = dynamic_cast<const Dictionary*>(d->objectForKey("playerInfo"));
    if (!info) return;
    HVRHelicopterController* helicopter = HVRHelicopterController::getInstance();
    // The division is done on the 64-bit value before it is narrowed to an int: 1500000000999
    // becomes 1500000000, whereas the undivided number would not fit in 32 bits.
    if (R::hasNumber(info, "airplaneStartTime"))
        helicopter->setStartTime(HVRRecordHelpers::clampInt(R::getInt64(info, "airplaneStartTime") / 1000));
    if (R::hasNumber(info, "airplaneCdTime")) helicopter->setCDTime(R::getInt(info, "airplaneCdTime"));
    // Read after "airplaneCdTime" on purpose: a non-zero search time replaces the cooldown set
    // just above. With 600 and 120 the last value set is 120; with 600 and 0 the 600 stays and the
    // rescue reward is switched on.
    if (R::hasNumber(info, "SearchTaskTime")) {
        // A running explore task flies without the rescue reward, for the task's time.
        const int searchTime = R::getInt(info, "SearchTaskTime");
        helicopter->setRescueReward(searchTime == 0);
        if (searchTime != 0) helicopter->setCDTime(searchTime);
    }
}

// The layout files the main screen reads when step 44 makes it (its own, the gold counter's and the
// build-reward view's). A load driven frame by frame reads them one a frame in the light steps
// before, so that the main screen's frame finds their documents parsed and kept.
constexpr const char* kMainScreenLayouts[] = {"gameUI", HVRGameUIGold::kLayout, FlyCBuildView::kLayout};
// Step 40 reads entry 0 of the table, 41 entry 1 and 42 entry 2. A longer table would need more
// steps before 44, or an earlier first step, to be read in time.
constexpr int kFirstLayoutReadStep = 40;

void readMainScreenLayoutAhead(int step) {
    const int index = step - kFirstLayoutReadStep;
    // Called after whichever step has just run, so steps outside the table are normal and do
    // nothing: step 39 gives index -1, step 43 gives index 3.
    if (index < 0 || index >= static_cast<int>(sizeof kMainScreenLayouts / sizeof kMainScreenLayouts[0])) return;
    const std::string path = std::string("ccbi/") + kMainScreenLayouts[index] + ".ccbi";
    LayoutDocuments::read(FileUtils::getInstance()->fullPathForFilename(path));
}

// A re-login's data set is the account as the server has it now, applied as at the first login of
// a run: the tables its steps add to (or fill only while empty) start empty, so nothing the last
// data set held and this one does not stays. (A second data set in the same run, the "login.init"
// reply, keeps them: its steps overwrite what it carries.)
void forgetTheLastDataSet() {
    // Each line is paired with the step that fills the table again. A step that starts adding to a
    // table without emptying it needs a line here too, or entries of the previous login stay in
    // it.
    HVRGlobalData* g = HVRGlobalData::shared();
    g->effects.clear();         // step 3
    g->statusEndTimes.clear();  // step 6
    g->statusEffects.clear();   // step 7
    g->pushSettings.clear();    // step 11
    HVREnemyInfoController::getInstance()->clearEnemies();          // step 18
    HVRLuaController::getInstance()->clearExchangeGiftInfo();      // step 19
    g->personalAffairs.clear();  // step 20
    g->allianceAffairs.clear();
    // initGeneral returns at once while this map holds anything, so without this line the generals
    // of the new data set would be ignored.
    g->generals.clear();  // step 27
    g->treats.clear();    // step 32
    // The same holds for initExchange, which fills the offers only while the map is empty.
    g->goldExchange.clear();  // step 33
    HVRToolController* tools = HVRToolController::getInstance();  // step 35: the counts and the store's packs
    // The tool records themselves stay in the map and only their counts drop to zero; step 35 then
    // applies the counts the new data set carries. A slot may hold a null pointer, hence the test.
    for (auto& entry : tools->toolMap)
        if (entry.second) entry.second->setCNT(0);
    tools->toolRewardMap.clear();
    HVRGCMRdController::purgeData();  // step 38
    g->fbShareItems.clear();          // step 42
}

}  // namespace

// --- the loader ---

bool HVRCommonUtils::isLoginDataLoading() { return HVRGlobalData::shared()->initPending; }

// Must run before the first step of a load. It raises initPending, which isLoginDataLoading
// reports and finishLoginLoad lowers again, and empties the account-bound state that the steps
// would otherwise build upon. The dictionary is not read.
void HVRCommonUtils::resetData(Dictionary*) {
    HVRGlobalData* g = HVRGlobalData::shared();
    // A data set after the first replaces the city's records: nothing of the old jobs stays.
    if (g->initFinished) {
        // Reached only once finishLoginLoad has set initFinished, so the first load of a run skips
        // this block.
        HVRBuildingController::getInstance()->forgetJobsForLoginData();
        HVRQueueController::getInstance()->forgetForLoginData();
        // The net controller may not exist yet, so the pointer is tested. The tables are emptied
        // only while it awaits re-login data; another data set of the same run goes on with them
        // filled.
        HVRNetController* net = HVRSingleton<HVRNetController>::existing();
        if (net && net->isAwaitingReLoginData()) forgetTheLastDataSet();
    }
    g->initPending = true;
    // A name left by a load that never reached finishLoginLoad must not be posted at the end of
    // this one.
    s_pendingCompletion.clear();
    g->harvestEffectKey.clear();
    g->fortSkillEffectKey.clear();
    g->friendsData.clear();
    g->inviteFriends.clear();
    // Another account's friend lists go with its data, as a social logout empties them.
    HVRFBUtilies::clearFriendLists();
    // The alliance id and the flag are blanked here, well before step 14 parses the player, so the
    // chat resets below already run without the old alliance.
    g->playerInfo.setAllianceId("");
    g->playerInfo.countryFlag.clear();

    HVRChatController* chat = HVRChatController::getInstance();
    chat->resetAccountState();
    ChatServiceTarvel::resetPlayerIsInAlliance();
    ChatServiceTarvel::clearCountryMsg();
    ChatServiceTarvel::onPlayerChanged();
    ChatServiceTarvel::notifyChangeLanguage();
    ChatServiceTarvel::m_curSendChatIndex = 0;
    ChatServiceTarvel::m_curSendMailIndex = 0;
    for (int channel : {0, 2, 3}) ChatServiceTarvel::postChannelNoMoreData(channel, false);

    HVRMailController* mailBox = HVRMailController::getInstance();
    g->forgetMails();
    mailBox->pendingMailMsgs.clear();
    PortActController* port = PortActController::getInstance();
    port->dailyRwdMap.clear();
    port->timeExMap.clear();
    HVRTimerController::getInstance();
    UserDefault::getInstance()->setStringForKey("alliance_member_btn_status", "");
}

// Runs one step, or a slice of it, and returns true when the step is done. For the four long lists
// the caller repeats the step with the same cursor until it gets true; "next" is where the
// following slice starts and must be 0 when such a step begins, since initMailsPart would
// otherwise skip entries and keep the old mails. Other steps finish in one call and leave the
// cursor alone.
bool HVRCommonUtils::initOperationPart(int step, Dictionary* d, size_t& next, size_t entries) {
    if (d && step == 15) return initMailsPart(d, next, entries);
    if (d && step == 23) return initQueuePart(d, next, entries);
    if (d && step == 25) return initBuildingPart(d, next, entries);
    if (d && step == 35) return initItemsPart(d, next, entries);
    initOperation(step, d);
    // Only this route reads layouts ahead. parseData calls initOperation directly and so leaves
    // them to step 44.
    if (d) readMainScreenLayoutAhead(step);
    return true;
}

// The numbers are the order of the load, and later steps lean on earlier ones: step 2 sets the
// world clock that 33 and 40 read, 25 applies the buildings whose main level 26 reports, and 43
// picks the completion notice before 44 makes the main screen. Step 0 and unknown numbers do
// nothing.
void HVRCommonUtils::initOperation(int step, Dictionary* d) {
    // Without a data set even step 44, which takes no data, is skipped.
    if (!d) return;
    switch (step) {
        case 1: refreshOpenUUID(d); break;
        case 2: initTime(d); break;
        case 3: initEffect(d); break;
        case 4: initTranslation(d); break;
        case 5: initGaid(d); break;
        case 6: initEffectState(d); break;
        case 7: initStatus(d); break;
        case 8: initWorld(d); break;
        case 9: initPray(d); break;
        case 10: initLord(d); break;
        case 11: initPushSetting(d); break;
        case 12: initBusinessMan(d); break;
        case 13: initMonthLyCards(d); break;
        case 14: initPlayerInfo(d); break;
        case 15: initMails(d); break;
        case 16: initTrain(d); break;
        case 17: initResource(d); break;
        case 18: initEnemyInfo(d); break;
        case 19: initConfigData(d); break;
        case 20: initAffair(d); break;
        case 21: initWall(d); break;
        case 22: initActivity(d); break;
        case 23: initQueue(d); break;
        case 24: initUserHeroes2(d); break;
        case 25: initBuilding(d); break;
        case 26: initHVRAppLibHelper(d); break;
        case 27: initGeneral(d); break;
        case 28: initAllianceSceice(d); break;
        case 29: initArmy(d); break;
        case 30: initFort(d); break;
        case 31: initMissile(d); break;
        case 32: initTreat(d); break;
        case 33: initExchange(d); break;
        case 34: initEquip(d); break;
        case 35: initItems(d); break;
        case 36: initScience(d); break;
        case 37: initTalent(d); break;
        case 38: initGCMReward(d); break;
        case 39: initTask(d); break;
        case 40: initServerStopTime(d); break;
        case 41: initMixInfo(d); break;
        case 42: initFBShare(d); break;
        case 43: doWhenInitComplete(d); break;
        case 44: getGameDataAfterInit(); break;
        case 45: initFacilities(d); break;
        case 46: initAct7DayTaskInfo(R::getDict(d, "act7DayTaskInfo"), true); break;
        default: break;
    }
}

// Applies a whole data set in one call: reset, all steps from 0 up to and including kLastStep,
// then the finish. When a load is already running the new data is dropped, not queued.
void HVRCommonUtils::parseData(Dictionary* d) {
    // One load at a time: a reply during a running load would reset the data mid-way.
    if (isLoginDataLoading() || DataParse::getRunning()) return;
    // The reset has to precede the steps: with initPending up, step 43 only stores its
    // notification instead of finishing the load before steps 44 to 46 have run.
    resetData(d);
    for (int step = 0; step <= DataParse::kLastStep; ++step) initOperation(step, d);
    finishLoginLoad();
}

// Closes a load. The name is swapped out before it is posted, so an observer that gets back here
// finds it empty and cannot post it a second time. During the post initPending is still up, so a
// parseData call from an observer is turned away.
void HVRCommonUtils::finishLoginLoad() {
    std::string name;
    name.swap(s_pendingCompletion);
    if (!name.empty()) post(name);
    HVRGlobalData* g = HVRGlobalData::shared();
    // Nothing is pending when no load was started, or when an observer of the post above has
    // already finished it. The flags and the net controller's notice below thus come once per
    // load.
    if (!g->initPending) return;
    g->initFinished = true;
    g->allPushesEnabled = true;
    // Lowered before the net controller is told, so that its handler already sees
    // isLoginDataLoading() as false.
    g->initPending = false;
    // What waited for the data set (the follow-up requests of the last steps among it) leaves now.
    if (HVRNetController* net = HVRSingleton<HVRNetController>::existing()) net->onLoginDataApplied();
}

// Picks the notification that ends the load by the current scene: any scene but 0 gets the city
// resources update, scene 0 gets the init-finish notice together with the payment and analytics
// calls. It stores the name and leaves the posting to finishLoginLoad.
void HVRCommonUtils::doWhenInitComplete(Dictionary* d) {
    if (HVRSceneController::getInstance()->getCurrentSceneId() != 0) {
        s_pendingCompletion = notice::kCityResourcesUpdate;
    } else {
        if (HVRGlobalData::isGoogle()) HVRPayController::getInstance()->initGoogle();
        const std::string& uid = HVRGlobalData::shared()->playerInfo.uid;
        // A login is reported either as a registration or as a login success, not as both.
        // "two_days_login" is tested on its own and can accompany either.
        if (R::has(d, "first_login")) {
            HVRAppLibHelper::fbEventCompletedRegistration();
            HVRAppLibHelper::ryEventRegister(uid);
            HVRAppLibHelper::sendAdjustTrack("register");
        } else {
            HVRAppLibHelper::ryEventLoginSuccess(uid);
        }
        if (R::has(d, "two_days_login")) {
            HVRAppLibHelper::sendAdjustTrack("two_days_login");
            HVRAppLibHelper::fbEventTrack("two_days_login");
        }
        s_pendingCompletion = notice::kInitFinish;
    }
    // Inside a load the notification waits for its last step; a lone call completes at once.
    if (isLoginDataLoading()) return;
    // finishLoginLoad stops after the post unless initPending is up. Raising it here lets a call
    // outside a load also set initFinished and notify the net controller.
    HVRGlobalData::shared()->initPending = true;
    finishLoginLoad();
}

// --- clock, world, lord and server notice ---

void HVRCommonUtils::refreshOpenUUID(Dictionary*) {}

void HVRCommonUtils::initTime(Dictionary* d) {
    HVRGlobalData* g = HVRGlobalData::shared();
    // The keys say the other thing than their names: "db_timezone_offset" is the server's time in
    // seconds, "db_utc_timestamp" its zone offset in hours.
    g->setWorldTime(R::getInt64(d, "db_timezone_offset"), R::getInt(d, "db_utc_timestamp"));
    // Slot 0 is the stamp that fires every second; its end is one below the largest signed 32-bit
    // value, 2147483647.
    TimeStamp& stamp = g->timeStamps[0];
    stamp.type = TIME_STAMP_EVERY_SECOND;
    stamp.end = 2147483646;
}

void HVRCommonUtils::initWorld(Dictionary* d) {
    // Runs before the test for "world", so the march processor is emptied even when the data set
    // brings no world.
    HVRTimeUpMarchProcesser::getInstance()->clear();
    Dictionary* world = dynamic_cast<Dictionary*>(d->objectForKey("world"));
    if (!world) return;
    HVRGlobalData* g = HVRGlobalData::shared();
    HVRWorldController* wc = HVRWorldController::getInstance();
    wc->initSelfPoint(world);
    // The time comes from the top-level dictionary, not from "world", and goes from seconds to
    // milliseconds: 1500000000 becomes 1500000000000. Working in double keeps the product clear of
    // 32-bit overflow.
    wc->resetTime(R::getDouble(d, "db_timezone_offset") * 1000);
    g->parseCityDefence(world);
    // Takes the controller's time after resetTime above; read earlier, it would hold the clock
    // from before this data set.
    g->cityFireSyncTime = wc->getTime();
    const Vec2& p = wc->getOwnCityPoint();
    // The bounds belong to the inner square: a city at (574, 626) keeps grid type 0, one at (573,
    // 600) gets type 2. One axis outside is enough, and a grid type other than 0 is left alone.
    // The own point has to be set first, hence initSelfPoint at the top.
    if (g->gridType == 0 && (p.x < 574 || p.x > 626 || p.y < 574 || p.y > 626)) g->gridType = 2;
    // Whichever thread runs this step is recorded as the main thread, so the step must not be
    // moved to a worker.
    wc->mainThreadId = std::this_thread::get_id();
    wc->initMarchesAndStamina(world);
}

void HVRCommonUtils::initPray(Dictionary* d) {
    if (Dictionary* pray = dynamic_cast<Dictionary*>(d->objectForKey("pray")))
        HVRGlobalData::shared()->sacrifice.parse(pray);
}

void HVRCommonUtils::initLord(Dictionary* d) {
    // The player record, the world controller and the tool controller each take their share of the
    // same "lord" dictionary.
    Dictionary* lord = R::getDict(d, "lord");
    HVRGlobalData::shared()->parseLord(lord);
    HVRWorldController::getInstance()->initLordData(lord);
    HVRToolController::getInstance()->initLordData(lord);
}

// Turns a stop stamp in milliseconds into whole minutes from now. The stamp is cut to seconds,
// passed through changeTime and compared with the world clock: 330 seconds left give 5, 59 give 0,
// and a stop 90 seconds ago gives -1, as integer division rounds toward zero. It needs the clock
// that initTime sets.
int HVRCommonUtils::getServerStopMinutes(double stopMilliseconds) {
    HVRGlobalData* g = HVRGlobalData::shared();
    // A stamp of any size or none at all stays within the 32-bit seconds of the clock.
    double stop = static_cast<double>(g->changeTime(HVRRecordHelpers::truncToInt(stopMilliseconds / 1000)));
    return HVRRecordHelpers::truncToInt(std::floor(stop - g->getWorldTime())) / 60;
}

void HVRCommonUtils::initServerStopTime(Dictionary* d) {
    if (!R::has(d, "serverStoptime")) return;
    int minutes = getServerStopMinutes(R::getDouble(d, "serverStoptime"));
    std::string text = HVRRecordHelpers::textFromOne("105324", {std::to_string(minutes)});
    // The maintenance banner itself belongs to the hint cards.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kServerStopNotice, String::create(text));
}

// --- switches ---

void HVRCommonUtils::initTranslation(Dictionary* d) {
    // The two switches differ when their key is absent: the general one keeps its value, while the
    // mail one is assigned on every call.
    HVRGlobalData* g = HVRGlobalData::shared();
    R::readIfPresent(d, "translation", g->translationOn);
    g->mailTranslationOn = R::getBool(d, "mail_translation");
}

void HVRCommonUtils::initGaid(Dictionary* d) {
    R::readIfPresent(d, "gaid", HVRGlobalData::shared()->gaid);
}

void HVRCommonUtils::initMixInfo(Dictionary* d) { HVRGlobalData::shared()->parseMixedInfo(d->objectForKey("mixedInfo")); }

void HVRCommonUtils::initPushSetting(Dictionary* d) {
    Array* list = dynamic_cast<Array*>(d->objectForKey("pushSetting"));
    // No list at all keeps the present settings, whereas an empty list goes on to clear them.
    if (!list) return;
    HVRGlobalData* g = HVRGlobalData::shared();
    // A second data set replaces the list instead of appending to it.
    g->pushSettings.clear();
    for (Ref* item : *list) {
        Dictionary* entry = dynamic_cast<Dictionary*>(item);
        // An element that is not a dictionary is passed over and the rest still count.
        if (!entry) continue;
        HVRPushSettingInfo* info = HVRPushSettingInfo::create();
        info->parse(entry);
        g->pushSettings.emplace_back(info);
    }
}

// --- city, economy and heroes ---

void HVRCommonUtils::initMonthLyCards(Dictionary* d) {
    HVRGlobalData* g = HVRGlobalData::shared();
    g->tomorrowTime = R::getDouble(d, "tomorrow");
    // Cleared before the list is looked up, so a data set without cards leaves none, unlike the
    // push settings, which stay when their list is absent.
    g->monthCards.clear();
    Array* cards = dynamic_cast<Array*>(d->objectForKey("monthLyCards"));
    if (!cards) return;
    for (Ref* item : *cards) {
        HVRMonthCardInfo* card = HVRMonthCardInfo::create(castDict(item));
        // Cards are keyed by item id: one with an empty id is dropped, and of two with the same id
        // the later one stays.
        if (card && !card->getItemId().empty()) g->monthCards[card->getItemId()] = card;
    }
}

void HVRCommonUtils::initPlayerInfo(Dictionary* d) {
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Has to come first: the chat, the analytics kits and the game centre calls below all read the
    // record it fills.
    player.parseLogin(d);
    // The Java chat learns who plays, in this order.
    ChatServiceTarvel::setCurrentUserId(player.uid);
    ChatServiceTarvel::initDatabase();
    ChatServiceTarvel::setPlayerInfo();
    ChatServiceTarvel::setPlayerAllianceInfo(player.allianceInfo.abbr, player.getAllianceId(), player.allianceInfo.rank,
                                             player.isfirstJoin != 0);
    // The analytics kits and the channel's game centre learn who plays on which server.
    const std::string zone = HVRNetController::shared()->getZone();
    HVRAppLibHelper::setAccount(player.uid);
    HVRAppLibHelper::setAccountName(player.name);
    HVRAppLibHelper::setLevel(player.level);
    HVRAppLibHelper::setGameServer(zone);
    // A value of zero or less is not passed on, so the helper keeps whatever it had.
    if (player.shili > 0) HVRAppLibHelper::setShili(player.shili);
    HVRAppLibHelper::ZBGameCenterSetGameData(zone, player.level);
    HVRAppLibHelper::ZBGameCenterLogin(player.uid);
    initHelicopter(d);
    // The city's open areas and its animals come with the player.
    HVRBuildingController* city = HVRBuildingController::getInstance();
    if (R::hasValue(d, "openedPos")) city->initOpenTile(R::getString(d, "openedPos"));
    city->initHVRAnimalData(d);
}

// The whole list in one go: with SIZE_MAX as the slice size initMailsPart never stops early.
void HVRCommonUtils::initMails(Dictionary* d) {
    size_t next = 0;
    initMailsPart(d, next, SIZE_MAX);
}

// Adds at most "entries" mails from "next" onward and returns false while some remain. The counts
// and the list notification wait for the last slice, so observers are told once, with the list
// complete.
bool HVRCommonUtils::initMailsPart(Dictionary* d, size_t& next, size_t entries) {
    HVRGlobalData* g = HVRGlobalData::shared();
    HVRMailController* mailBox = HVRMailController::getInstance();
    Array* mails = dynamic_cast<Array*>(d->objectForKey("mails"));
    if (mails && mails->count() > 0) {
        // Only the first slice empties the old list; doing so on later ones would throw away the
        // mails just added.
        if (next == 0) g->forgetMails();
        // Compares what is left with the slice size instead of adding first, because next +
        // SIZE_MAX would wrap around. With 120 mails and slices of 50 the ends are 50, 100 and
        // 120.
        const size_t end = mails->count() - next > entries ? next + entries : mails->count();
        // Elements that are not dictionaries are skipped but still use up a place in the slice.
        for (size_t i = next; i < end; ++i)
            if (Dictionary* mail = dynamic_cast<Dictionary*>(mails->objectAtIndex(i))) mailBox->addMail(mail, false, false);
        next = end;
        if (next < mails->count()) return false;
    }
    g->mailCount = HVRMailCountObj(R::getDict(d, "mailCount"));
    const HVRMailCountObj& c = g->mailCount;
    // The Java chat gets the totals only while the new mail list is enabled; the global record has
    // them either way.
    if (mailBox->getIsNewMailListEnable()) ChatServiceTarvel::setGlobalMailCount(c.saveR, c.studioR, c.fightR, c.modR);
    post("mailListChange");
    return true;
}

void HVRCommonUtils::initTrain(Dictionary* d) {
    HVRGlobalData* g = HVRGlobalData::shared();
    // Every training slot of the database as a fresh record; the login entries give their state.
    HVRXMLParser* db = HVRLocalController::shared()->DBXMLManager();
    // Goes before the login entries, which can only update records that exist. Without a database
    // or its "train" group no fresh records are made.
    if (Dictionary* group = db ? db->getGroupByKey("train") : nullptr)
        for (const Dictionary::Entry& slot : *group)
            if (auto* item = dynamic_cast<Dictionary*>(slot.second))
                if (HVRTrainInfo* train = HVRTrainInfo::create(item)) g->trains[train->id] = train;
    Array* list = dynamic_cast<Array*>(d->objectForKey("train"));
    if (!list) return;
    for (Ref* item : *list) {
        Dictionary* entry = dynamic_cast<Dictionary*>(item);
        if (!entry) continue;
        // Entries are matched by "trainId"; an id that has no slot is ignored rather than creating
        // one.
        auto train = g->trains.find(R::getString(entry, "trainId"));
        if (train != g->trains.end() && train->second) train->second->updateTrainInfo(entry);
    }
}

void HVRCommonUtils::initResource(Dictionary* d) {
    HVRGlobalData::shared()->resources = HVRResourceInfo(R::getDict(d, "resource"));
}

void HVRCommonUtils::initUserHeroes2(Dictionary* d) {
    HVRGlobalData* g = HVRGlobalData::shared();
    // Heroes are rebuilt from scratch, so one that the new data set lacks disappears.
    g->heroes.clear();
    HVRXMLParser* db = HVRLocalController::shared()->DBXMLManager();
    Dictionary* group = db ? db->getGroupByKey("hero") : nullptr;
    for (Ref* item : *R::getArray(d, "altarHeros")) {
        Dictionary* entry = dynamic_cast<Dictionary*>(item);
        // Ends the whole loop, not just this element: entries after the first non-dictionary are
        // not read.
        if (!entry) break;
        HVRHeroInfo parsed(entry);
        HVRHeroInfo& hero = g->heroes[parsed.heroId];
        // The login values are copied in before setHeroInfo adds the database part; the other way
        // round the assignment would overwrite it. A hero unknown to the database keeps its login
        // values alone.
        hero = parsed;
        if (Dictionary* xml = group ? dynamic_cast<Dictionary*>(group->objectForKey(hero.heroId)) : nullptr) hero.setHeroInfo(xml);
    }
}

void HVRCommonUtils::initArmy(Dictionary* d) {
    // Soldiers, forts and missiles share one list reader, told apart by Kind and by the table they
    // fill. Soldiers and forts also pass a place for their stat maxima; missiles pass null.
    HVRGlobalData* g = HVRGlobalData::shared();
    HVRArmyInfo::initFromLoginList(R::getArray(d, "army"), HVRArmyInfo::Kind::Soldier, g->soldiers,
                                   &g->soldierStatMaxima);
}

void HVRCommonUtils::initFort(Dictionary* d) {
    HVRGlobalData* g = HVRGlobalData::shared();
    HVRArmyInfo::initFromLoginList(R::getArray(d, "fort"), HVRArmyInfo::Kind::Fort, g->forts, &g->fortStatMaxima);
}

void HVRCommonUtils::initMissile(Dictionary* d) {
    HVRGlobalData* g = HVRGlobalData::shared();
    HVRArmyInfo::initFromLoginList(R::getArray(d, "missile"), HVRArmyInfo::Kind::Missile, g->missiles, nullptr);
}

void HVRCommonUtils::initTreat(Dictionary* d) {
    Array* list = dynamic_cast<Array*>(d->objectForKey("hospital"));
    if (!list) return;
    HVRGlobalData* g = HVRGlobalData::shared();
    // The map is not emptied here: a known id is overwritten and others stay, which is why a
    // re-login clears it beforehand. A null element ends the list.
    for (Ref* item : *list) {
        if (!item) break;
        HVRTreatInfo treat(castDict(item));
        g->treats[treat.id] = treat;
    }
}

void HVRCommonUtils::initExchange(Dictionary* d) {
    HVRGlobalData* g = HVRGlobalData::shared();
    // Offers are loaded once; while any are held, neither they nor exchangeLoadTime change.
    if (!g->goldExchange.empty()) return;
    for (Ref* item : *R::getArray(d, "exchange")) {
        Dictionary* entry = dynamic_cast<Dictionary*>(item);
        if (!entry) break;
        if (HVRGoldExchangeItem* offer = HVRGoldExchangeItem::create(entry)) g->goldExchange[offer->id] = offer;
    }
    // World-clock time, valid because step 2 has run. It is set even when the list brought no
    // offer.
    g->exchangeLoadTime = g->getWorldTime();
}

void HVRCommonUtils::initScience(Dictionary* d) {
    HVRGlobalData* g = HVRGlobalData::shared();
    // The science records are set up on every load; the state from the data set is laid over them
    // only when it has any.
    g->science.initSelf();
    if (R::has(d, "science")) g->science.initScienceState(R::getArray(d, "science"));
}

void HVRCommonUtils::initFBShare(Dictionary* d) {
    Array* list = dynamic_cast<Array*>(d->objectForKey("fbShare"));
    if (!list) return;
    HVRGlobalData* g = HVRGlobalData::shared();
    for (Ref* item : *list) {
        Dictionary* entry = castDict(item);
        std::string id = R::getString(entry, "id");
        // Keyed by id, so a repeated id replaces the earlier entry. Entries without an id are
        // dropped.
        if (!id.empty()) g->fbShareItems[id] = entry;
    }
}

void HVRCommonUtils::initFacilities(Dictionary* d) {
    if (Array* list = dynamic_cast<Array*>(d->objectForKey("facilities_effect_list")))
        HVRGlobalData::shared()->playerInfo.initFacilitiesBuffList(list);
}

void HVRCommonUtils::initBusinessMan(Dictionary* d) {
    if (R::has(d, "businessMan"))
        HVRToolController::getInstance()->initMerchanteInfo(dynamic_cast<Dictionary*>(d->objectForKey("businessMan")));
}

void HVRCommonUtils::initQueue(Dictionary* d) {
    size_t next = 0;
    initQueuePart(d, next, SIZE_MAX);
}

bool HVRCommonUtils::initQueuePart(Dictionary* d, size_t& next, size_t entries) {
    HVRQueueController* queues = HVRQueueController::getInstance();
    // While the queue controller reports entries left over, the finish queues wait; they are set
    // up once, after the last slice.
    if (!queues->initQueueDataPart(d, next, entries)) return false;
    queues->initLoginFinishQueues(d);
    return true;
}

void HVRCommonUtils::initBuilding(Dictionary* d) {
    size_t next = 0;
    initBuildingPart(d, next, SIZE_MAX);
}

// Everything after the first test runs only when the last building slice is in: the visit info for
// a player still in the guide, the food shop's state and finally the heroes.
bool HVRCommonUtils::initBuildingPart(Dictionary* d, size_t& next, size_t entries) {
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    if (!buildings->retDataFromServerPart(d, next, entries)) return false;
    if (HVRGuideController::getInstance()->needGuide()) buildings->parseVisitInfo(d);
    // The shop's state lies two levels deep; if either level is missing or no dictionary, the shop
    // is not touched.
    if (Dictionary* states = dynamic_cast<Dictionary*>(d->objectForKey("effectState")))
        if (Dictionary* shop = dynamic_cast<Dictionary*>(states->objectForKey("20150820")))
            HVRFoodShopController::getInstance()->initData(shop);
    // The leaders have no step number of their own; they load as the tail of step 25.
    initUserHeroes(d);
    return true;
}

void HVRCommonUtils::initUserHeroes(Dictionary* d) {
    std::map<std::string, HVRLeaderInfo>& leaders = HVRGlobalData::shared()->leaders;
    leaders.clear();
    HVRCloneController* clone = HVRCloneController::getInstance();
    for (Ref* item : *R::getArray(d, "userHero")) {
        Dictionary* entry = dynamic_cast<Dictionary*>(item);
        if (!entry) break;
        const std::string uid = R::getString(entry, "heroUid");
        // Entries with the same "heroUid" update one record. An entry without a uid makes no
        // leader but still goes to the clone controller on the next line.
        if (!uid.empty()) leaders[uid].update(entry);
        clone->initData(entry);
    }
    HVRPrisonController* prison = HVRPrisonController::getInstance();
    for (Ref* item : *R::getArray(d, "effectArr")) {
        Dictionary* entry = dynamic_cast<Dictionary*>(item);
        if (!entry) break;
        prison->initData(entry);
    }
}

void HVRCommonUtils::initAllianceSceice(Dictionary* d) {
    HVRScienceController::getInstance()->initAllianceScienceData(dynamic_cast<Array*>(d->objectForKey("allianceScience")));
}

void HVRCommonUtils::initItems(Dictionary* d) {
    size_t next = 0;
    initItemsPart(d, next, SIZE_MAX);
}

bool HVRCommonUtils::initItemsPart(Dictionary* d, size_t& next, size_t entries) {
    HVRToolController* tools = HVRToolController::getInstance();
    // A data set without "items" goes straight on to the store. With items, the store's packs wait
    // until the last slice has been applied.
    if (R::has(d, "items") && !tools->initToolDataPart(d, next, entries)) return false;
    if (R::has(d, "store")) tools->initToolReward(d);
    return true;
}

void HVRCommonUtils::initTalent(Dictionary* d) {
    if (R::has(d, "talent")) HVRTalentController::getInstance()->initController(d);
}

void HVRCommonUtils::initEnemyInfo(Dictionary* d) {
    // Reads the same "world" dictionary as step 8, but as its own step, after the player is known.
    HVREnemyInfoController::getInstance()->initEnemyData(R::getDict(d, "world"));
}

void HVRCommonUtils::initAffair(Dictionary* d) {
    HVRAffairsController* affairs = HVRAffairsController::getInstance();
    // The affairs are added to those already held, so a re-login empties both affair tables first.
    // The values below are applied with or without a list.
    if (Array* list = dynamic_cast<Array*>(d->objectForKey("affairs"))) affairs->addAffairs(list);
    affairs->initAffairsValue(R::getDict(d, "affairsValue"));
}

void HVRCommonUtils::initWall(Dictionary* d) { HVRTroopsController::getInstance()->initWall(R::getDict(d, "wall")); }

void HVRCommonUtils::initHVRAppLibHelper(Dictionary*) {
    // Takes the level from the building controller, not from the data set, so it belongs after
    // step 25.
    const int level = HVRBuildingController::getInstance()->getMainCityLv(true);
    HVRAppLibHelper::fbEventMainBuildingLevel(level);
    HVRAppLibHelper::updatePlatformScore(level);
}

void HVRCommonUtils::initGeneral(Dictionary* d) {
    Array* list = dynamic_cast<Array*>(d->objectForKey("userGenerals"));
    // Generals are taken once: while any are held a new list is ignored, and a missing list leaves
    // everything as it is.
    if (!list || !HVRGlobalData::shared()->generals.empty()) return;
    HVRGeneralManager* manager = HVRGeneralManager::getInstance();
    manager->clearGenerals();
    for (Ref* item : *list)
        if (Dictionary* general = dynamic_cast<Dictionary*>(item)) manager->addGeneral(general);
    Dictionary* first = list->count() > 0 ? dynamic_cast<Dictionary*>(list->objectAtIndex(0)) : nullptr;
    // The cooldown times are read from the first general alone, and only if it carries "skill"; an
    // empty list has no first one.
    if (first && R::has(first, "skill")) HVRGeneralInfo::parseCDTime(first);
    // Comes last because the skill effects are to be worked out with every general of the list
    // added.
    manager->resetGeneralSkillEffectValue();
}

void HVRCommonUtils::initEquip(Dictionary* d) {
    HVREQUMController::getInstance()->retInitData(d);
    HVREquipmentController::getInstance()->retInitData(d);
}

void HVRCommonUtils::initGCMReward(Dictionary* d) { HVRGCMRdController::getInstance()->initGCMRewardData(d); }

void HVRCommonUtils::initTask(Dictionary* d) {
    HVRTaskController::getInstance()->initQuest(dynamic_cast<Array*>(d->objectForKey("task")));
}

// Sends the follow-up requests and makes the main screen. During a load the requests wait until
// finishLoginLoad tells the net controller that the data is applied.
void HVRCommonUtils::getGameDataAfterInit() {
    if (isServerCrossOpen()) HVRWorldController::getInstance()->getServerList();
    (new WorldActivityGetCommand())->sendAndRelease();
    (new ShowStatusItemCommand())->sendAndRelease();
    // Purged before the instance is fetched, so the requests below are made on a controller
    // without the last login's achievements.
    HVRAchievementController::purgeData();
    HVRAchievementController* achievements = HVRAchievementController::getInstance();
    achievements->getDataFromServer();
    achievements->getMedalDataFormServer();
    HVRDailyActiveController::shared()->getDataFormServer();
    // Makes the main screen, whose layouts a load driven step by step has already read after steps
    // 40 to 42.
    HVRGameUI::getInstance();
    ChatServiceTarvel::setGameLanguage();
    ChatServiceTarvel::setAutoTranlateEnable();
    if (ChatServiceTarvel::enableNativeChat) {
        HVRChatController::getInstance()->getNewMsg(ChatServiceTarvel::getChannelInfo());
        // Channel type 1 for a player in an alliance, 0 otherwise; this relies on the alliance
        // data parsed in step 14.
        ChatServiceTarvel::m_channelType = HVRGlobalData::shared()->playerInfo.isInAlliance() ? 1 : 0;
    }
}
