#include "command/LoginCommands.h"

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRDynamicResourceController.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "command/AccountCommands.h"
#include "command/CommonCommands.h"
#include "command/NetResult.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRGMController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRHeroController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRSocialController.h"
#include "controller/HVRTalentController.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRTimerController.h"
#include "controller/HVRToolController.h"
#include "controller/PortActController.h"
#include "controller/RepayController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRSkillCoolDowns.h"
#include "model/HVRLoginLotteryInfo.h"
#include "platform/Log.h"
#include "scene/Titan/HVRTitanController.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

const char kLogin[] = "login";
const char kInit[] = "login.init";
const char kLoginReward[] = "loginAward.receive";
const char kLogout[] = "logout";
const char kNewAccount[] = "new_account";
const char kReloadKey[] = "LogoutCommand::doReload";
// The configuration key of the constant shared with the server for "SecurityCode".
const char kSigningKeySetting[] = "loginSigningKey";

UserDefault* store() { return UserDefault::getInstance(); }

void post(const std::string& name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

std::string iniText(const std::string& key) {
    HVRIniParser* table = HVRLocalController::shared()->TextINIManager();
    return table ? table->getObjectByKey(key) : std::string();
}

// The stored account is not valid any more.
void forgetStoredAccount() {
    store()->setStringForKey("game_uid", "");
    store()->setStringForKey("account_uuid", "");
    store()->flush();
}

}  // namespace

// --- LoginCommand ---

LoginCommand::LoginCommand(int, bool flag) : CommandBase(kLogin, 0), m_flag(flag) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const std::string gameUid = store()->getStringForKey("game_uid");
    if (gameUid.empty()) {
        // The first login on this device.
        data->loginCountry = 1;
        putParam("country", Integer::create(data->loginCountry));
        putParam("suggestCountry", Bool::create(false));
        putParam("mt", String::create(HVRDevice::getHandSetInfo()));
        Size frame;
        if (GLView* view = Director::getInstance()->getOpenGLView()) frame = view->getFrameSize();
        putParam("phone_screen", String::createWithFormat("%f*%f", frame.width, frame.height));
        putParam("gcmRegisterId", String::create(data->gcmRegisterId));
        putParam("referrer", String::create(data->adReferrer));
    }

    const std::string deviceUid = HVRDevice::getDeviceUid();
    putParam("deviceId", String::create(deviceUid));
    store()->setStringForKey("device_uid", deviceUid);

    const std::string baseTime = getData()->valueForKey("cmdBaseTime")->getString();
    putParam("SecurityCode",
             String::create(HVRCommonUtils::md5Hex(baseTime + HVRSettings::get(kSigningKeySetting) + gameUid)));
    putParam("googlePlay", String::create(HVRDevice::getAccountInfo()));

    putParam("pf", String::create(data->publishRegion));
    putParam("pfId", String::create(data->platformUid));
    putParam("fromCountry", String::create(data->getCountry()));
    putParam("parseRegisterId", String::create(data->parseRegisterId));
    putParam("platform", String::create("1"));

    const std::string serverId = store()->getStringForKey("server_id");
    putParam("gameUid", String::create(gameUid));
    putParam("uuid", String::create(store()->getStringForKey("account_uuid")));
    putParam("appVersion", String::create(HVRDevice::getVersionName()));
    putParam("versionCode", String::create(HVRDevice::getVersionCode()));
    putParam("lang", String::create(HVRCommonUtils::getLanguage()));
    putParam("serverId", String::create(serverId));
    HVRGATrackingController::initUserServer("S" + serverId);

    HVRGMController* gm = HVRGMController::getInstance();
    putParam("gmLogin", Integer::create(gm->isGMLogin() ? 1 : 0));
    gm->setGMLogin(false);
    store()->flush();
    logMessage("LoginCommand__gameUid:%s", gameUid.c_str());
}

void LoginCommand::setDefaultUserName() { m_username = store()->getStringForKey("game_uid"); }

void LoginCommand::setAccountInfo() {
    const std::string info = store()->getStringForKey("account_info");
    if (!info.empty()) putParam("mailLoginId", String::create(info));
}

void LoginCommand::onRefused() { HVRNetController::shared()->endSession("the login reply has no params dictionary"); }

void LoginCommand::onSuccess(Dictionary* params) {
    // The server answered: earlier failed attempts no longer count.
    HVRNetController::shared()->onLoginAccepted();
    if (HVRDictReader::has(params, "errorMessage")) {
        const std::string message = HVRDictReader::getString(params, "errorMessage");
        if (message == "4") {
            if (HVRNotices* notices = HVRNotices::current())
                notices->show("Your account has been banned!",
                              [] { HVRGameController::getInstance()->quitGame(nullptr); }, 0, false);
            return;
        }
        if (message == "E001") {
            forgetStoredAccount();
            post(notice::kOnRelogin);
            return;
        }
        if (message == "E002") {
            forgetStoredAccount();
            HVRNetController::shared()->disconnect();
            (new LogoutCommand())->sendAndRelease();
            return;
        }
        if (message == "110093") {
            if (HVRNotices* notices = HVRNotices::current()) notices->show(iniText("110093"), nullptr, 0, false);
            return;
        }
    }

    HVRGlobalData* data = HVRGlobalData::shared();
    data->parseLoginReply(params);
    HVRLuaController* lua = HVRLuaController::getInstance();
    lua->initPackInfo(params);
    logMessage("luaVersion:%s---luaMD5Code:%s", lua->luaVersion.c_str(), lua->luaCode.c_str());
    logMessage("luaVersion:%s---luaMD5Code_v3:%s", lua->luaVersionV3.c_str(), lua->luaCodeV3.c_str());

    HVRDynamicResourceController::getInstance()->initGoodsInfo(params);
    HVRDynamicResourceController::getInstance()->initMonsterInfo(params);
    logMessage("xmlVersion = %s", data->xmlVersion.c_str());
    logMessage("fblikeutil = %s", data->fbLikeUrl.c_str());
    HVRFBUtilies::fbCreateLikeButton();

    callSuccess(NetResult::create(NetResult::kSuccess, nullptr));
    HVRNetController::shared()->setIsLogout(false);
    HVRGATrackingController::sendEvent("Login");
    post(notice::kLoginSucess);
}

// --- InitCommand ---

// At most one in flight: a slow server is not asked for the whole data set again and again.
InitCommand::InitCommand() : CommandBase(kInit, kCheckName), m_refresh(HVRGlobalData::shared()->initFinished) {}

bool InitCommand::matchesReply(Dictionary*, Dictionary* params) const {
    logMessage("InitCommand::handleRecieve");
    return errorCode(params).empty();
}

void InitCommand::onSuccess(Dictionary* params) {
    // Asked for before the login data came; the "init" push has applied them meanwhile.
    if (!m_refresh && HVRGlobalData::shared()->initFinished) {
        logMessage("InitCommand: the login data set is applied already; this answer is not applied again");
        return;
    }
    HVRCommonUtils::parseData(params);
}

// --- LoginRewardCommand ---

LoginRewardCommand::LoginRewardCommand() : CommandBase(kLoginReward, 0) {}

NetResult* LoginRewardCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

void LoginRewardCommand::onSuccess(Dictionary* params) {
    HVRGlobalData::shared()->loginLottery.update(params);
    for (Ref* general : *HVRLoginLotteryInfo::newGenerals(params)) {
        if (auto* dict = dynamic_cast<Dictionary*>(general)) HVRGeneralManager::getInstance()->addGeneral(dict);
    }
    callSuccess(NetResult::create(NetResult::kSuccess, nullptr));
}

// --- LogoutCommand ---

LogoutCommand::LogoutCommand() : CommandBase(kLogout, 0) {}

LogoutCommand::~LogoutCommand() { m_params = nullptr; }

void LogoutCommand::onSuccess(Dictionary* params) {
    if (!HVRDictReader::has(params, "zoneName")) return;
    m_params = params;
    // A second reply before the reload ran changes nothing: one reload, one reference.
    if (m_reloadPending) return;
    m_reloadPending = true;
    retain();
    Director::getInstance()->getScheduler()->scheduleOnce([this](float dt) { doReload(dt); }, this, 0.02f,
                                                          kReloadKey);
}

void LogoutCommand::doReload(float) {
    Director::getInstance()->getScheduler()->unschedule(kReloadKey, this);
    ChatServiceTarvel::isAccountChanged = true;
    callSuccess(NetResult::create(NetResult::kSuccess, nullptr));

    HVRNetController* net = HVRNetController::shared();
    net->disconnect();
    net->setIsChangingServer(true);
    net->setIsLogout(true);

    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->gotoLoading(HVRDictReader::has(m_params.get(), "tencent"));

    HVRGlobalData::shared()->playerInfo.allianceInfo.reset();
    HVRActivityController::purgeData();
    HVRGCMRdController::purgeData();
    HVRCompTimeForPlayController::purgeData();
    HVRDialogController::getInstance()->removeAllDialog();
    scenes->clearLayerByLevelAndSceneId(3, 6);

    RepayController::purgeData();
    HVRBuildingController::purgeData();
    HVRToolController::purgeData();
    HVRChatController::purgeData();
    ChristmasActController::purgeData();
    HVRScienceController::purgeData();
    HVRQueueController::purgeData();
    HVRTaskController::purgeData();
    HVRTimerController::purgeData();
    HVRGoldMineController::purgeData();
    HVRSocialController::purgeData();
    HVRAllianceManager::purgeData();
    HVRTitanController::destroyInstance();
    HVRGeneralManager::purgeData();
    HVRSkillCoolDowns::purgeData();  // also when they were read before any manager
    HVRTalentController::purgeData();
    HVRHeroController::purgeData();
    HVREQUMController::purgeData();

    HVRGlobalData::resetForRelogin();

    HVRGuideController::purgeData();
    HVRGameController::purgeData();
    scenes->purgeGUI();
    HVRAchievementController::purgeData();
    PortActController::purgeData();
    HVRWorldController::getInstance()->doWhenBackToGame(nullptr, true);
    HVREnemyInfoController::purgeData();
    HVRFoodShopController::getInstance()->clearFoodShop();
    if (Layer* layer = scenes->getCurrentLayerByLevel(2)) layer->setPositionY(0);

    m_reloadPending = false;
    release();
}

void LogoutCommand::reloadLocally(const std::string& zoneName, bool isReLogin) {
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(zoneName), "zoneName");
    if (isReLogin) params->setObject(String::create("true"), "isReLogin");
    Dictionary* reply = Dictionary::create();
    reply->setObject(String::create(kLogout), "cmd");
    reply->setObject(params, "params");
    auto* command = new LogoutCommand();
    command->handleRecieve(reply);
    command->release();
}

// --- NewACCCommand ---

NewACCCommand::NewACCCommand(int old, int mode) : CommandBase(kNewAccount, 0), m_mode(mode) {
    putParam("old", Integer::create(old));
    if (mode == 2) putParam("confirm", Integer::create(1));
}

NetResult* NewACCCommand::onError(Dictionary* params) {
    if (m_mode == 2) showErrorText(params);
    post(notice::kRetWarningAccount);
    return nullptr;
}

void NewACCCommand::onSuccess(Dictionary*) {
    ChatServiceTarvel::isAccountChanged = true;
    UserDefault* values = store();
    if (HVRFBUtilies::fbIsLogin()) {
        HVRFBUtilies::fbLogout();
        values->setIntegerForKey("fun_build_main_level", 0);
    }

    for (const char* key : {"account_uuid", "server_id", "game_uid", "account_ip", "account_zone", "account_info",
                            "BranchLinkData"}) {
        values->setStringForKey(key, "");
    }
    values->setIntegerForKey("account_port", 0);
    SimpleCommand::markBranchHandled(g_theBranchLinkData);
    SimpleCommand::markBranchHandled(g_theBranchLinkUrl);
    g_theBranchLinkData.clear();
    g_theBranchLinkUrl.clear();

    for (const char* key : {"Guide_Fake", "zombieGuide", "onZombieGuide", "firstOpenAlliance", "Rescued",
                            "ForecastGuide"}) {
        values->setStringForKey(key, "");
    }
    values->setStringForKey("onFixWatchTower", "watchTowerUnFixed");
    values->setStringForKey("hideQuestGuide", "hideQuest");
    values->setStringForKey("firstEquipment", "firstEquipment");
    values->setStringForKey("firstGoWorld", "firstGoWorld");
    values->setStringForKey("firstEnterBook", "firstEnterBook");
    values->setBoolForKey("TASK_TIPS_ON", true);
    values->setIntegerForKey("user_shili", 0);
    values->flush();

    HVRDevice::cancelNotice(-1);
    logMessage("cancel all notice , new account !");

    (new UserCleanPostCommand())->sendAndRelease();
    HVRNetController::shared()->disconnect();
    LogoutCommand::reloadLocally("HVR", false);
}
