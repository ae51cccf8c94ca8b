/*
 * Spreads the login reply's configuration over the game's controllers. initConfigData picks out
 * the "dataConfig" dictionary, lets HVRGlobalData parse first, and then runs the reader functions,
 * which pass named groups on to controller singletons and the Java chat's static settings. The
 * order matters: later readers use values from the game data, and the function-switch step
 * overrides mail settings made by the chat-switch step.
 */
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRAprilFoolActController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRUploadImageController.h"
#include "controller/PortActController.h"
#include "controller/RepayController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using engine::Dictionary;
using engine::UserDefault;

namespace {

using R = HVRDictReader;

// "is 1" of an integer value.
bool isOne(const Dictionary* d, const std::string& key) { return R::getInt(d, key) == 1; }

Dictionary* group(const Dictionary* d, const std::string& key) { return HVRCommonUtils::castDict(d->objectForKey(key)); }

// "friend_gold" of the gold-mine controller.
void readGoldMineSwitches(const Dictionary* cfg) {
    // With the whole group absent both switches keep their earlier values; with the group present,
    // a missing key turns its switch off.
    if (!R::has(cfg, "friend_gold")) return;
    HVRGoldMineController* mine = HVRGoldMineController::getInstance();
    Dictionary* g = group(cfg, "friend_gold");
    mine->friendSwitch = R::has(g, "k1") && isOne(g, "k1");
    mine->goldMineSwitch = R::has(g, "k3") && isOne(g, "k3");
}

// The groups of the building, equipment, chat and port-activity controllers among the building
// and hero values.
void readBuildingsAndHeroes(const Dictionary* loginData, const Dictionary* cfg, const HVRGlobalData* data) {
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    HVRRecordHelpers::readConfigInts(group(cfg, "building_base"), buildings->buildingBase);
    // Taken from the game data, so HVRGlobalData::parseConfig has to run before this, and assigned
    // ahead of the checkFreeTime call.
    buildings->freeSpeedUpTime = data->freeSpeedupSeconds;
    buildings->checkFreeTime(false);
    HVREquipmentController::getInstance()->retInitConf(group(cfg, "equip_setting"));
    HVRChatController::getInstance()->chatInterval = R::getInt(group(cfg, "serverConfig"), "chat_interval");

    PortActController* port = PortActController::getInstance();
    port->parseTimeDiv(group(cfg, "online_reward"));
    Dictionary* cargo = group(loginData, "cargo");
    // The value is divided by 1000 and held at zero or above: 90000 becomes 90 and -5000 becomes
    // 0. Without the key the earlier time stays.
    if (R::has(cargo, "rewardTime"))
        port->cargoRewardTime = std::max(0, HVRRecordHelpers::truncToInt(R::getDouble(cargo, "rewardTime") / 1000));
    R::readIfPresent(cargo, "rewardInfo", port->cargoRewardInfo);
}

// "chat_switch": the Java chat's translation, mail list, mail screens and sort order.
void readChatSwitch(const Dictionary* cfg) {
    if (!R::has(cfg, "chat_switch")) return;
    Dictionary* g = group(cfg, "chat_switch");
    R::readIfPresent(g, "k1", ChatServiceTarvel::m_autoTranslateWithGoogle);
    // The first "|" item decides. "0" turns the list off for both the mail controller and the Java
    // chat, "1" turns it on for the Java chat alone, and anything else changes nothing.
    if (R::has(g, "k3")) {
        std::vector<std::string> items;
        HVRCommonUtils::splitString(R::getString(g, "k3"), "|", items);
        if (!items.empty() && items[0] == "0") {
            HVRMailController::getInstance()->setIsNewMailListEnable(false);
            ChatServiceTarvel::setIsNewMailListEnable(false);
        } else if (!items.empty() && items[0] == "1") {
            ChatServiceTarvel::setIsNewMailListEnable(true);
        }
    }
    if (R::has(g, "k6")) {
        std::vector<std::string> items;
        HVRCommonUtils::splitString(R::getString(g, "k6"), "|", items);
        if (!items.empty()) {
            const std::string& first = items[0];
            // "1" is on and "0" is off; any other text goes to checkVersion, whose answer decides.
            // Both sides then get the same result.
            const bool on = first == "1" || (first != "0" && HVRCommonUtils::checkVersion(first));
            ChatServiceTarvel::setMailNewUIEnable(on);
            HVRMailController::getInstance()->setIsNewMailUIEnable(on);
        }
    }
    if (R::has(g, "k8")) ChatServiceTarvel::setMailSortType(R::getInt(g, "k8"));
    if (R::has(g, "k10")) {
        const int value = R::getInt(g, "k10");
        // Values other than 0 and 1 leave the current setting alone.
        if (value == 0 || value == 1) ChatServiceTarvel::setDefaultTranslateEnable(value == 1);
    }
}

// "function_on" and "function_on2", then the mail switch-off that follows them at every login.
void readFunctionSwitches(const Dictionary* cfg, const HVRGlobalData* data) {
    // The Java chat follows the game data's switch ("function_on" k2, off in the "common" channel).
    ChatServiceTarvel::enableNativeChat = data->nativeMailSwitch != 0;
    // Once the group exists its keys are read without a presence check, so the setters here run
    // even for a missing key.
    if (R::has(cfg, "function_on")) {
        Dictionary* g = group(cfg, "function_on");
        HVRLotteryController::shared()->setOpenFlag(R::getInt(g, "k3"));
        PortActController::getInstance()->cargoOn = R::getBool(g, "k4");
        HVRLotteryController::shared()->setOpenFlag2(R::getInt(g, "k6"));
        HVRLotteryController::shared()->setOpenFlag2_ko(R::getInt(g, "k8"));
        HVRAchievementController::getInstance()->setOpenFlag(R::getInt(g, "k9"));
    }
    if (R::has(cfg, "function_on2")) {
        Dictionary* g = group(cfg, "function_on2");
        if (R::has(g, "k10")) {
            HVRUploadImageController* upload = HVRUploadImageController::shared();
            upload->setUploadImageFlag(R::getInt(g, "k10"));
            // The "common" region overrides the configured flag, so this must come after the line
            // that sets it.
            if (data->publishRegion == "common") upload->setUploadImageFlag(0);
        }
    }
    // These calls sit outside the groups above and run whatever the configuration holds. Because
    // readChatSwitch has already run, they also replace what its "k3" and "k6" chose for the mail
    // list and mail screens; moving this step earlier would let those values take effect.
    ChatServiceTarvel::setMailNewUIEnable(false);
    ChatServiceTarvel::setIsNewMailListEnable(false);
    HVRMailController* mail = HVRMailController::getInstance();
    mail->setIsNewMailUIEnable(false);
    mail->setIsNewMailListEnable(false);
    mail->setChatRoomEnable(false);
    ChatServiceTarvel::enableNativeMail = false;
}

void readLateSwitches(const Dictionary* login, const Dictionary* cfg, const HVRGlobalData* data) {
    readChatSwitch(cfg);
    HVRAprilFoolActController* aprilFool = HVRAprilFoolActController::getInstance();
    // Runs even when "activityOn" is absent, and before the new flag is set so that the purge
    // can't undo it.
    aprilFool->purge();
    if (R::has(cfg, "activityOn")) aprilFool->setIsAprilFoolActOpen(R::getInt(cfg, "activityOn"));
    readFunctionSwitches(cfg, data);

    if (R::has(cfg, "function_on3")) {
        Dictionary* g = group(cfg, "function_on3");
        if (R::has(g, "k3")) HVRDailyActiveController::shared()->setDailyActiveOpenFlag(R::getInt(g, "k3"));
        // Stored whenever the group is present, with no check for "k9", and kept in UserDefault
        // rather than in a controller.
        UserDefault::getInstance()->setStringForKey("connectHKServer", R::getString(g, "k9"));
    }
    if (R::has(cfg, "notice")) {
        Dictionary* g = group(cfg, "notice");
        HVRChatController* chat = HVRChatController::getInstance();
        // Divided by 1000 like the cargo time, so 5000 is passed on as 5.
        chat->setNoticeShowTime(HVRRecordHelpers::truncToInt(R::getDouble(g, "k1") / 1000));
        chat->setNoticeCharMax(R::getInt(g, "k2"));
        chat->setNoticePrice(R::getInt(g, "k3"));
    }
    HVRLotteryController::shared()->parseLotteryData(group(login, "lottery"));
    // Receives the whole configuration, not one group. The cast is there because cfg is const in
    // this function, while the call is given a mutable pointer.
    HVRLotteryController::shared()->parseLotteryData2(const_cast<Dictionary*>(cfg));

    if (R::has(cfg, "equip")) HVREQUMController::getInstance()->retInitConf(group(cfg, "equip"));
    // Read from the login reply itself, not from "dataConfig". A missing entry or one that isn't
    // an array gives null and skips the call.
    if (auto* gifts = dynamic_cast<engine::Array*>(login->objectForKey("exchange_gift")))
        HVRLuaController::getInstance()->initExchangeGiftInfo(gifts);
    // Exactly one of the two calls runs at each login, so the repay controller is set up with or
    // without data.
    if (R::has(login, "repayinfo"))
        RepayController::getInstance()->initRepayInfo(group(login, "repayinfo"));
    else
        RepayController::getInstance()->testInfoInit();
}

}  // namespace

void HVRCommonUtils::initConfigData(Dictionary* loginData) {
    // Stands in for a null loginData, so the lookups on login below never go through a null
    // pointer.
    Dictionary* empty = Dictionary::create();
    const Dictionary* login = loginData ? loginData : empty;
    const Dictionary* cfg = group(login, "dataConfig");
    // The game data's values first; the controllers' groups follow in the step's order.
    HVRGlobalData* data = HVRGlobalData::shared();
    // Must stay ahead of the readers: they take the free speed-up time, the native mail switch and
    // the publish region from data.
    data->parseConfig(login, cfg);
    readGoldMineSwitches(cfg);
    readBuildingsAndHeroes(login, cfg, data);
    // Last, since its own steps build on one another and finish with the lottery, equipment, gift
    // and repay data.
    readLateSwitches(login, cfg, data);
}
