// The login half of the loading scene: the saved account or the signed server-list request, the
// login command, the status probe after it and the retry and quit notices of this stage.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRSettings.h"
#include "Ext/HVRWebRequest.h"
#include "command/LoginCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "network/HttpClient.h"
#include "scene/HVRLoadingScene.h"
#include "view/dialog/HVRKoreaPermitDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using engine::network::HttpClient;
using engine::network::HttpResponse;

namespace {

constexpr float kWaitInterval = 0.5f;    ///< selectLogin while the channel login or the terms are awaited
constexpr float kLoginProbeDelay = 0.5f;  ///< the status probe unless the login reply came first
constexpr int kServerListTimeout = 30;
constexpr int kStatusTimeout = 10;
constexpr int kProgressBarTag = 667;
constexpr int kReviewPort = 9943;
constexpr const char* kReviewZone = "HVR0";
constexpr int kReviewServerId = 8000;  ///< the game data's server id on the review server

std::string lang(const std::string& key) { return HVRRecordHelpers::text(key); }

void loadingLog(const std::string& value) { HVRGameController::getInstance()->setLoadingLog("HVRLoadingScene", value); }

// The zone's text after its three-letter prefix ("HVR12" gives "12").
std::string serverIdOfZone(const std::string& zone) { return zone.size() > 3 ? zone.substr(3) : std::string(); }

bool isUnsetServerId(const std::string& serverId) { return serverId.empty() || serverId == "0"; }

// A zone name the server list may give: 1 to 64 printable characters without blanks, not "-1".
bool isUsableZone(const std::string& zone) {
    if (zone.empty() || zone.size() > 64 || zone == "-1") return false;
    return std::all_of(zone.begin(), zone.end(), [](char c) { return c > ' ' && c < 127; });
}

// A GET whose answer goes to the scene's handler; the scene stays retained until it is delivered.
void sendGet(HVRLoadingScene* scene, const std::string& url, const std::string& tag, int connectTimeout,
             void (HVRLoadingScene::*handler)(HttpClient*, HttpResponse*)) {
    HVRWebRequest::get(scene, url, tag, connectTimeout, [scene, handler](HttpClient* client, HttpResponse* response) {
        (scene->*handler)(client, response);
    });
}

// The body of a response as a JSON object (parsed before delivery); null when it is anything else.
const nlohmann::json& answerObject(HttpResponse* response) {
    static const nlohmann::json kNone;
    const nlohmann::json& answer = response->getResponseJson();
    return answer.is_object() ? answer : kNone;
}

// A notice whose only button quits the game.
void showQuitNotice(const std::string& message, int seconds = 0) {
    HVRYesNoDlg::showVariableTitle(message, [] { HVRGameController::getInstance()->quitGame(nullptr); },
                                   lang(HVRYesNoDlg::kConfirmKey), false, seconds);
}

}  // namespace

bool HVRLoadingScene::waitingForLogin() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    const std::string& region = data->publishRegion;
    return (region == "wesmoor" || region == "tencent" || region == "AppStoreCn") && data->platformUid.empty();
}

bool HVRLoadingScene::showServiceTerms() {
    const std::string& region = HVRGlobalData::shared()->publishRegion;
    return (region == "nstore" || region == "tstore") &&
           UserDefault::getInstance()->getStringForKey("service_terms_check").empty();
}

void HVRLoadingScene::selectLogin(float) {
    HVRGlobalData* data = HVRGlobalData::shared();
    logMessage("HVRLoadingScene::selectLogin HVRGlobalData::shared()->platformUID :%s", data->platformUid.c_str());
    loadingLog("selectLogin");

    const bool termsDue = showServiceTerms();
    if (waitingForLogin() || termsDue) {
        if (isWaitingLogin) return;
        isWaitingLogin = true;
        schedule([this](float dt) { selectLogin(dt); }, kWaitInterval, kSelectLoginKey);
        // The consent dialog stores "service_terms_check"; until then the wait goes on.
        if (termsDue) {
            logMessage("HVRLoadingScene::selectLogin waiting for the service terms");
            HVRDialogController::getInstance()->addDialog(
                HVRKoreaPermitDlg::create("", "", HVRAppLibHelper::getServiceTerms(1), "", HVRAppLibHelper::getServiceTerms(2)),
                false, true);
        }
        return;
    }
    if (isWaitingLogin) {
        isWaitingLogin = false;
        unschedule(kSelectLoginKey);
        if (qqButton) qqButton->setVisible(false);
        if (wxButton) wxButton->setVisible(false);
        if (Node* bar = getChildByTag(kProgressBarTag)) bar->setVisible(true);
    }
    HVRGATrackingController::startTiming("System", "Loading", "LoadingTime");

    UserDefault* store = UserDefault::getInstance();
    const bool accountStored =
        !store->getStringForKey("game_uid").empty() || !store->getStringForKey("account_uuid").empty();
    // After repeated failures, or with a stored address that cannot be used, the list gives a new one.
    if (accountStored && !HVRNetController::shared()->isServerListDue()) {
        doLogin(nullptr);
        return;
    }
    if (data->publishRegion == "common") {
        const std::string host = HVRSettings::get("reviewServerHost");
        data->serverId = kReviewServerId;
        store->setStringForKey("account_uuid", HVRDevice::getDeviceUid());
        store->setStringForKey("server_id", serverIdOfZone(kReviewZone));
        store->setStringForKey("game_uid", "");
        store->setStringForKey("account_ip", host);
        store->setStringForKey("account_zone", kReviewZone);
        store->setIntegerForKey("account_port", kReviewPort);
        store->flush();
        HVRNetController* net = HVRNetController::shared();
        net->setIp(host);
        net->setListedPort(kReviewPort);
        net->setZone(kReviewZone);
        doLogin(nullptr);
        return;
    }
    sendCmdGetServerList(nullptr);
}

void HVRLoadingScene::sendCmdGetServerList(Ref*) {
    loadingLog("sendCmdGetServerList");
    std::string uuid = tempUuid.empty() ? HVRDevice::getDeviceUid() : tempUuid;
    const std::string oldId = HVRDevice::getOldDeviceId();
    std::string accList = HVRDevice::getAllAccountInfo();
    if (!accList.empty()) {
        accountInfo = accList;
        const std::string scrambled = formatAccList(accList);
        accList = HVRDevice::base64Encode(std::vector<unsigned char>(scrambled.begin(), scrambled.end()));
    }
    if (!oldId.empty()) uuid = oldId;

    // Every value travels as its own URL-encoded parameter; the server reads the same keys.
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRNetController::QueryPairs query = {
        {"uuid", uuid}, {"accList", accList}, {"type", oldId.empty() ? "2" : "1"}, {"ver", "2"}, {"loginFlag", "1"}};
    if (!data->platformUid.empty()) {
        query.emplace_back("pfId", data->platformUid);
        query.emplace_back("pf", HVRDevice::getPublishRegion());
        query.emplace_back("token", data->platformToken);
    } else {
        query.emplace_back("pf", HVRDevice::getPublishRegion());
    }
    query.emplace_back("country", data->getCountry());

    // The address carries the platform token: it is never logged.
    const std::string url = HVRNetController::shared()->getServerListUrl(std::move(query));
    sendGet(this, url, "get_server_list", kServerListTimeout, &HVRLoadingScene::onGetServerList);
}

void HVRLoadingScene::onGetServerList(HttpClient*, HttpResponse* response) {
    loadingLog("onGetServerList");
    httpResponseCode = response ? static_cast<int>(response->getResponseCode()) : 0;
    if (!response) {
        HVRDevice::sendTraceLogToHelpshift("loading", "call getserverlist.php fail[0]");
        retryGetserverlist(false);
        return;
    }
    if (!response->isSucceed()) {
        HVRDevice::sendTraceLogToHelpshift("loading", "call getserverlist.php fail[1]");
        retryGetserverlist(true);
        return;
    }
    if (response->getResponseData()->empty()) {
        HVRDevice::sendTraceLogToHelpshift("loading", "call getserverlist.php fail[2]");
        retryGetserverlist(true);
        return;
    }
    const nlohmann::json& answer = answerObject(response);
    if (answer.is_null()) {
        HVRDevice::sendTraceLogToHelpshift("loading", "call getserverlist.php fail[3]");
        retryGetserverlist(true);
        return;
    }
    if (HVRWebRequest::intOf(answer, "reg_over_max") >= 1) {
        showQuitNotice(lang("E105020"));
        return;
    }
    auto list = answer.find("serverList");
    if (list == answer.end() || !list->is_array() || list->empty() || !list->front().is_object()) {
        HVRDevice::sendTraceLogToHelpshift("loading", "call getserverlist.php fail[4]");
        retryGetserverlist(true);
        return;
    }
    const nlohmann::json& server = list->front();
    const std::string portText = HVRWebRequest::textOf(server, "port", "-1");
    const std::string zone = HVRWebRequest::textOf(server, "zone", "-1");
    const std::string ip = HVRWebRequest::textOf(server, "ip", "-1");
    const std::string gameUid = HVRWebRequest::textOf(server, "gameUid");
    const std::string uuid = HVRWebRequest::textOf(server, "uuid");
    const std::string stop = HVRWebRequest::textOf(server, "stop");
    const std::string state = HVRWebRequest::textOf(server, "state");
    const std::string target = HVRWebRequest::textOf(answer, "target");
    const int country = HVRWebRequest::intOf(answer, "country");
    const std::string serverId = serverIdOfZone(zone);
    logMessage("HVRLoadingScene::onGetServerList gameUid:%s, _uuid:%s", gameUid.c_str(), uuid.c_str());

    if (stop == "1" || state == "999") {
        showQuitNotice(lang("E100069"));
        return;
    }
    // Nothing of an entry without a usable address is stored: the next try asks the list again.
    // The host and zone are texts; the port a number or a text of digits.
    const int port = HVRNetController::parsePort(portText);
    auto isText = [&server](const char* key) {
        auto found = server.find(key);
        return found != server.end() && found->is_string();
    };
    if (!isText("ip") || !isText("zone") || !HVRNetController::isUsableHost(ip) || port == 0 || !isUsableZone(zone)) {
        logMessage("HVRLoadingScene::onGetServerList: no usable address in the entry (ip \"%s\", port \"%s\", "
                   "zone \"%s\"); nothing stored",
                   ip.c_str(), portText.c_str(), zone.c_str());
        HVRDevice::sendTraceLogToHelpshift("loading", "call getserverlist.php fail[5]");
        retryGetserverlist(true);
        return;
    }

    HVRGlobalData::shared()->serverId = country;
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("account_uuid", uuid);
    store->setStringForKey("server_id", serverId);
    store->setStringForKey("game_uid", gameUid);
    store->setStringForKey("account_ip", ip);
    store->setStringForKey("account_zone", zone);
    store->setIntegerForKey("account_port", port);
    useAccountInfo = false;
    const std::string storedAccount = store->getStringForKey("account_info");
    if (!target.empty()) {
        const std::vector<unsigned char> decoded = HVRDevice::base64DEcode(target);
        const std::string account = formatAccList(std::string(decoded.begin(), decoded.end()));
        if (account != storedAccount) store->setStringForKey("account_info", account);
    } else if (storedAccount.empty()) {
        useAccountInfo = true;
        store->setStringForKey("account_info", getAccountFromAccountInfo());
    }
    store->flush();

    HVRNetController* net = HVRNetController::shared();
    net->setIp(ip);
    net->setListedPort(port);
    net->setZone(zone);
    net->setServerId(HVRRecordHelpers::parseInt(serverId));
    doLogin(nullptr);
}

void HVRLoadingScene::retryGetserverlist(bool withResponse) {
    HVRNetController* net = HVRNetController::shared();
    if (!withResponse && !net->canUseAgent()) return;
    if (dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog())) return;
    net->toggleUseAgent();
    // OK, and closing, ask for the list again; the notice offers the network diagnosis.
    CallFuncO* retry = CallFuncO::create(this, &HVRLoadingScene::sendCmdGetServerList, nullptr);
    HVRYesNoDlg::showVariableTitle(lang("E100048"), retry, lang("105248"), true, 0, true);
}

std::string HVRLoadingScene::formatAccList(const std::string& text) {
    const auto key = static_cast<char>(HVRSettings::getInt("accountScrambleByte", 0) & 0xFF);
    std::string out = text;
    for (char& c : out) c = static_cast<char>(c ^ key);
    return out;
}

std::string HVRLoadingScene::getAccountFromAccountInfo() const {
    std::string taken;
    bool socialFound = false;
    for (const std::string& part : HVRRecordHelpers::split(accountInfo, "#")) {
        if (part.find("com.google") != std::string::npos) {
            taken = part;
            break;
        }
        if (part.find("com.fasebook.auth.login") != std::string::npos) {
            taken = part;
            socialFound = true;
        } else if (!socialFound && (part.find("com.android.mail") != std::string::npos ||
                                    part.find("com.skype.contacts.sync") != std::string::npos)) {
            taken = part;
        }
    }
    return taken;
}

void HVRLoadingScene::doLogin(Ref*) {
    loadingLog("doLogin");
    sendCmdLogin();
}

void HVRLoadingScene::sendCmdLogin() {
    scheduleOnce([this](float dt) { onLoginTimeout(dt); }, kLoginProbeDelay, kOnLoginTimeoutKey);
    HVRGlobalData::shared()->loginSent = true;
    HVRNetController::shared()->clearRequestQueue();
    logMessage("LoginCommand__1");
    auto* login = new LoginCommand(5, false);
    if (useAccountInfo) login->setAccountInfo();
    login->setDefaultUserName();
    login->setFailCallback(CallFuncO::create(this, &HVRLoadingScene::onConnectionLost, nullptr));
    login->sendAndRelease();
}

void HVRLoadingScene::onLoginTimeout(float) {
    loadingLog("onLoginTimeout");
    unschedule(kOnLoginTimeoutKey);
    UserDefault* store = UserDefault::getInstance();
    std::string serverId = store->getStringForKey("server_id");
    const std::string address = store->getStringForKey("account_ip");
    if (address.find('s') == std::string::npos && isUnsetServerId(serverId)) {
        const std::string zone = store->getStringForKey("account_zone");
        if (!zone.empty()) serverId = serverIdOfZone(zone);
    }
    if (isUnsetServerId(serverId)) return;
    sendGet(this, HVRNetController::shared()->getServerStatusUrl(serverId), "get_server_status", kStatusTimeout,
            &HVRLoadingScene::onGetServerStatus);
}

void HVRLoadingScene::onGetServerStatus(HttpClient*, HttpResponse* response) {
    loadingLog("onGetServerStatus");
    httpResponseCode = response ? static_cast<int>(response->getResponseCode()) : 0;
    if (!response || !response->isSucceed()) {
        getMainServerStatus();
        retryGetserverlist(response != nullptr);
        return;
    }
    const nlohmann::json& answer = answerObject(response);
    if (answer.is_null()) {
        getMainServerStatus();
        return;
    }
    const int code = HVRWebRequest::intOf(answer, "code");
    if (code == 0 || code == 200) return;
    showQuitNotice(HVRWebRequest::textOf(answer, "message"), HVRWebRequest::intOf(answer, "timelist"));
    getMainServerStatus();
}

void HVRLoadingScene::onConnectionLost(Ref* result) {
    HVRGameController* game = HVRGameController::getInstance();
    game->setLoadingLog("HVRLoadingScene", "onConnectionLost");
    game->setLoginErrorLog("HVRLoadingScene", "onConnectionLost");
    auto* outcome = dynamic_cast<NetResult*>(result);
    if (outcome && outcome->getErrorCode() == NetResult::kTimeout && !HVRGlobalData::shared()->inBackground) {
        HVRNetController::shared()->checkNetWork("login 1");
    }
}

void HVRLoadingScene::onRelogin(Ref*) {
    loadingLog("onRelogin");
    unschedule(kSelectLoginKey);
    selectLogin(0);
}

void HVRLoadingScene::onNetworkAvailable(Ref*) {
    logMessage("post onNetworkAvailable");
    if (waitingForLogin()) return;
    if (!UserDefault::getInstance()->getStringForKey("account_ip").empty() &&
        !HVRNetController::shared()->isServerListDue()) {
        HVRNetController::shared()->connect();
    } else {
        sendCmdGetServerList(nullptr);
    }
}

void HVRLoadingScene::onTempView(Ref* text) {
    if (auto* value = dynamic_cast<String*>(text)) {
        const std::string& whole = value->getString();
        tempUuid = whole.substr(0, whole.find(';'));
    }
    showLoading();
}
