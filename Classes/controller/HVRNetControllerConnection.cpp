/*
 * Opens the game-server connection, watches it and brings it back after a loss. doConnect hands
 * host, port and zone to the Java client; the connected notice then runs onConnection, which sends
 * a waiting login or starts a new one. A loss runs onConnectionLost: the loading scene changes
 * port and goes to checkNetWork, other scenes first retry quietly on a timer. checkNetWork either
 * shows a dialog or asks the status page, whose answer picks the dialog, and the retry button
 * leads back to a login. The connecting flag, m_isRetryShown and m_reconnectTries keep these paths
 * from overlapping.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRJniCall.h"
#include "Ext/HVRNetBridge.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "Ext/HVRWebRequest.h"
#include "command/HVRAsyncTask.h"
#include "command/LoginCommands.h"
#include "command/NetResult.h"
#include "command/PushUserOff.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRSceneController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "network/HttpTransfer.h"

using namespace engine;
using engine::network::HttpClient;
using engine::network::HttpResponse;
using engine::network::encodeQueryValue;

namespace {

constexpr int kCommonPort = 9943;
constexpr const char* kDefaultZone = "HVR1";
constexpr const char* kCommonZone = "HVR0";
constexpr float kConnectWatchdogDelay = 30.0f;
constexpr float kReconnectInterval = 5.0f;
constexpr float kSendTimeoutInterval = 5.0f;
constexpr int kProbeConnectTimeout = 10;
constexpr int kSilentReconnectTries = 2;  ///< tries above this count give up and check the network
// Failed attempts on the loading scene after which the server list is asked again: the listed
// port, its fallback and the listed port once more.
constexpr int kFailuresBeforeServerList = 3;

// The game server's default port and the port tried after it fails (settings, 9933 and 8088).
int defaultPort() { return HVRSettings::getInt("gameServerPort", 9933); }
int fallbackPort() { return HVRSettings::getInt("gameServerFallbackPort", 8088); }

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }

std::string lang(const std::string& key) { return HVRRecordHelpers::text(key); }

constexpr const char* kConfirmKey = "confirm";  ///< the usual OK title

// The notices of the screen, or null headless; the dialog controller attaches them when it is made.
HVRNotices* notices() {
    HVRDialogController::getInstance();
    return HVRNotices::current();
}

// Tags a network notice just shown (null: none was) so that it is found and closed again.
Node* tagged(Node* notice) {
    if (notice) notice->setTag(HVRNotices::kNetworkNoticeTag);
    return notice;
}

// The number of a zone name after its three-letter prefix ("HVR12" gives 12).
int zoneNumber(const std::string& zone) { return zone.size() > 3 ? HVRRecordHelpers::parseInt(zone.substr(3)) : 0; }

// Only looks the method up, so doConnect can leave before it sets an observer, a timer or the
// connecting flag on a host without the Java method. The signature takes host, port and zone and
// returns nothing.
bool javaConnectExists() {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, HVRNetController::kNetClass, "connect",
                                        "(Ljava/lang/String;ILjava/lang/String;)V")) {
        return false;
    }
    // A successful lookup leaves a local reference to the class with the caller; without this
    // delete each check would use up another slot of the local reference table.
    info.env->DeleteLocalRef(info.classID);
    return true;
}

// While this holds, a lost connection or a failed login opens no dialog, and checkReConnection
// keeps trying instead of giving up.
bool tutorialOrBackground() {
    return HVRGuideController::getInstance()->isInTutorial() || HVRGlobalData::shared()->inBackground;
}

}  // namespace

// These three observers stay from construction on. The one for the connected notice is different:
// doConnect adds it for an attempt, and onConnection or onConnectionLost removes it.
HVRNetController::HVRNetController() {
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &HVRNetController::onConnectionLost, notice::kConnectionLost);
    center->addObserver(this, &HVRNetController::onLoginFinish, notice::kLoginInit);
    center->addObserver(this, &HVRNetController::onReLogin, notice::kLoginKick);
}

void HVRNetController::loadStartAddress() {
    UserDefault* store = UserDefault::getInstance();
    const std::string savedIp = store->getStringForKey("account_ip");
    store->setStringForKey("account_ip", savedIp);
    store->flush();
    const std::string savedZone = store->getStringForKey("account_zone");
    const int savedPort = store->getIntegerForKey("account_port");

    std::string ip = HVRSettings::get("gameServerHost");
    std::string zone = kDefaultZone;
    int port = defaultPort();
    // A stored address that cannot be connected to is never used: the server list gives another.
    const bool usable = isUsableHost(savedIp) && (savedPort == 0 || parsePort(std::to_string(savedPort)) > 0);
    // A stored port of 0 counts as not stored and leaves the default port. A stored 70000 makes
    // parsePort answer 0, so the whole stored address is passed over, the built-in host stays and
    // the server list becomes due.
    if (!savedIp.empty() && !usable) {
        logMessage("HVRNetController: the stored address \"%s\" port %d cannot be used; the server list is due",
                   savedIp.c_str(), savedPort);
        m_serverListDue = true;
    } else if (!savedIp.empty()) {
        ip = savedIp;
        // Zone and port are optional parts of a usable stored address; a missing one keeps the
        // default set above.
        if (!savedZone.empty()) zone = savedZone;
        if (savedPort > 0) port = savedPort;
    }
    // Comes last because this region replaces host, zone and port together, even when a usable
    // address was stored.
    if (HVRGlobalData::shared()->publishRegion == "common") {
        ip = HVRSettings::get("gameServerHostCommon");
        zone = kCommonZone;
        port = kCommonPort;
    }
    setIp(ip);
    // Set directly and not through setListedPort, which would clear the m_serverListDue that an
    // unusable stored address may just have set.
    m_listedPort = port;
    setPort(port);
    setZone(zone);
}

bool HVRNetController::isUsableHost(const std::string& host) {
    if (host.empty() || host.size() > 253 || host.front() == '-') return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        // The cast matters: isalnum is undefined for a negative char, which bytes of non-ASCII
        // text can be.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '_';
    });
}

int HVRNetController::parsePort(const std::string& text) {
    // The length limit and the digit test keep std::stoi from throwing: at most 99999 reaches it,
    // which the range test then turns into 0. Leading zeros are accepted, so "00080" gives 80.
    if (text.empty() || text.size() > 5) return 0;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    const int port = std::stoi(text);
    return port >= 1 && port <= 65535 ? port : 0;
}

void HVRNetController::setListedPort(int port) {
    m_listedPort = port;
    setPort(port);
    m_failedAttempts = 0;
    m_serverListDue = false;
}

void HVRNetController::switchPort() {
    // With the default settings a listed 9933 pairs with 8088, while a listed 7000 pairs with
    // 9933.
    const int alternative = m_listedPort == defaultPort() ? fallbackPort() : defaultPort();
    // Any port in use other than the listed one leads back to the listed one. From a listed 9933,
    // three failures give 8088, 9933 and 8088 again, and the third makes the server list due.
    setPort(getPort() == m_listedPort ? alternative : m_listedPort);
    ++m_failedAttempts;
    if (m_failedAttempts >= kFailuresBeforeServerList) m_serverListDue = true;
    logMessage("HVRNetController::switchPort: port %d (listed %d), failed attempts %d", getPort(), m_listedPort,
               m_failedAttempts);
}

bool HVRNetController::askServerListAgain() {
    // Outside the loading scene the answer is false but the list stays due. Asking does not clear
    // the flag either; setListedPort does, once a port has been named.
    if (!m_serverListDue || !isInLoadingScene()) return false;
    logMessage("HVRNetController: %d failed attempts; the server list is asked again", m_failedAttempts);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kOnRelogin);
    return true;
}

// Resets the count only. A server list that is already due stays due until setListedPort.
void HVRNetController::onLoginAccepted() { m_failedAttempts = 0; }

// --- address ---

bool HVRNetController::isChina() const {
    // Accepts a bare country code as well as a locale; the comparison is exact, so other spellings
    // count as not China.
    const std::string country = HVRGlobalData::shared()->getCountry();
    return country == "CN" || country == "zh_CN" || country == "cn";
}

bool HVRNetController::canUseAgent() const { return m_useAgent && isChina(); }

std::string HVRNetController::getRealIp() const {
    const std::string& zone = getZone();
    if (!canUseAgent() || zone.empty()) return getIp();
    // The pattern is configuration: its "%d" is replaced as text, never used as a format.
    std::string host = HVRSettings::get("agentGameServerHostPattern");
    // Only the first "%d" is replaced: zone "HVR12" turns "s%d" into "s12". A pattern without the
    // mark is used as it stands.
    const size_t mark = host.find("%d");
    if (mark != std::string::npos) host.replace(mark, 2, std::to_string(zoneNumber(zone)));
    return host;
}

std::string HVRNetController::getRealServerListIp() const {
    return HVRSettings::get(canUseAgent() ? "agentWebHost" : "webHost");
}

void HVRNetController::toggleUseAgent() {
    // The route stays fixed during an attempt, so that getRealIp keeps naming the host being
    // tried. Outside China the toggle changes the flag but not the address, because canUseAgent
    // needs both.
    if (getIsConnecting()) return;
    m_useAgent = !m_useAgent;
    logMessage("HVRNetController::toggleUseAgent web:%s ip:%s port:%d zone:%s", getRealServerListIp().c_str(),
               getRealIp().c_str(), getRealPort(), getZone().c_str());
}

// The type is ignored; each value gives the stored address.
std::string HVRNetController::getIpByType(int) { return UserDefault::getInstance()->getStringForKey("account_ip"); }

// --- Java client ---

bool HVRNetController::isConnected() const { return HVRNetBridge::isConnected(); }

bool HVRNetController::isConnectedToNetwork() const {
    return HVRJniCall::callStaticBool(false, kHostUtilityClass, "isNetworkAvailable", "()Z");
}

bool HVRNetController::isWifiEnabled() const {
    return HVRJniCall::callStaticBool(false, kHostUtilityClass, "isWifiEnabled", "()Z");
}

void HVRNetController::connect() {
    if (!isConnected()) doConnect(nullptr);
}

void HVRNetController::doConnect(Ref*) {
    // One attempt at a time: a second call must not start another hand-over or restart the
    // watchdog of the first.
    if (getIsConnecting()) {
        logMessage("HVRNetController::doConnecting");
        return;
    }
    const std::string host = getRealIp();
    if (!isUsableHost(host)) {
        logMessage("HVRNetController::doConnect: no usable address (\"%s\")", host.c_str());
        setIsConnecting(false);
        return;
    }
    // A new attempt may report its own failure again, so the mark that holds back further dialogs
    // is lifted.
    m_isRetryShown = false;
    // From here on the order counts: observer, watchdog and connecting flag are all in place
    // before the hand-over, so a quick answer finds them ready.
    if (!javaConnectExists()) return;
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRNetController::onConnection,
                                                                   notice::kConnected);
    // Removing the old timer first gives each attempt its full 30 seconds instead of the rest of
    // an earlier one.
    scheduler()->unschedule("checkSFSConnectTimeout", this);
    scheduler()->scheduleOnce([this](float dt) { checkSFSConnectTimeout(dt); }, this, kConnectWatchdogDelay,
                              "checkSFSConnectTimeout");
    // Set before the call, since setting it afterwards could overwrite the false that an answer
    // during the call had written.
    setIsConnecting(true);
    HVRNetBridge::connect(host, getRealPort(), getZone());
}

void HVRNetController::disconnect() {
    setIsConnecting(false);
    HVRNetBridge::disconnect();
}

void HVRNetController::checkSFSConnectTimeout(float) {
    scheduler()->unschedule("checkSFSConnectTimeout", this);
    // The watchdog is not cancelled when the connection opens; it runs out and finds nothing to do
    // here.
    if (isConnected()) return;
    HVRGameController::getInstance()->setLoadingLog("NetController", "checkSFSConnectTimeout_onConnectError");
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSfsConnectError);
}

// --- scenes and dialogs ---

bool HVRNetController::isInLoadingScene() const { return HVRSceneController::getInstance()->getCurrentSceneId() <= 0; }

bool HVRNetController::isConfirmDialogOpen() const {
    return HVRDialogController::getInstance()->findDialogByTag(HVRNotices::kNetworkNoticeTag) != nullptr;
}

void HVRNetController::cleanUpDialogs() {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (!isInLoadingScene()) {
        dialogs->removeDialogsByTag(HVRNotices::kNetworkNoticeTag);
        return;
    }
    dialogs->removeAllDialog();
}

// --- connection events ---

void HVRNetController::onConnection(Ref*) {
    // Ends the count of status answers, so a later failure on the loading scene has its quiet
    // retries again.
    setConnectTimes(0);
    cleanUpDialogs();
    m_checkLog.clear();
    HVRGameController::getInstance()->setLoadingLog("HVRNetController", "onConnection");
    setIsChangingServer(false);
    connectErrorTimes = 0;

    UserDefault* store = UserDefault::getInstance();
    // The store is written only when the zone differs from the stored one, so reconnecting to the
    // same zone changes nothing. getIp is stored rather than getRealIp, which keeps an agent host
    // out of the store.
    if (store->getStringForKey("account_zone") != getZone()) {
        // The listed port, not a fallback that happened to answer.
        store->setStringForKey("account_ip", getIp());
        store->setStringForKey("account_zone", getZone());
        store->setIntegerForKey("account_port", m_listedPort);
        store->flush();
    }

    // One opening is handled once; the next doConnect registers the observer again.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kConnected);
    // Repeats every 5 seconds until onConnectionLost removes it.
    scheduler()->schedule([this](float dt) { checkSendTimeout(dt); }, this, kSendTimeoutInterval, false,
                          "checkSendTimeout");

    // A login goes ahead of everything else in the queue, and the other commands stay there, since
    // they need a session first.
    for (auto it = m_requestQueue.begin(); it != m_requestQueue.end(); ++it) {
        if ((*it)->getCommand() != "login") continue;
        HVRAsyncTask::sharedTaskManager()->push(CallFunc::create(it->get(), &CommandBase::send));
        // The erase invalidates the iterator, so the loop must be left at once.
        m_requestQueue.erase(it);
        return;
    }
    // After a logout the open connection is left without an automatic login.
    if (!getIsLogout()) startAutoLogin();
}

void HVRNetController::startAutoLogin() {
    HVRGlobalData::shared()->loginSent = false;
    // A data set was already applied in this process, so this login counts as a re-login whose new
    // data has yet to come.
    if (HVRGlobalData::shared()->initFinished) m_awaitingReLoginData = true;
    // A login still waiting for the connection goes when it opens: a second one would log in twice.
    for (const auto& waiting : m_requestQueue) {
        if (waiting->getCommand() != "login") continue;
        // Opening the connection is enough: onConnection finds the waiting login and sends it.
        doConnect(nullptr);
        return;
    }
    auto* login = new LoginCommand(5, false);
    login->setDefaultUserName();
    login->setFailCallback(CallFuncO::create(this, &HVRNetController::onLoginFailed, nullptr));
    // Gives up the reference held since new, so the command must not be touched after this call.
    login->sendAndRelease();
}

void HVRNetController::onConnectionLost(Ref*) {
    setIsConnecting(false);
    HVRGameController::getInstance()->setLoadingLog("HVRNetController", "onConnectionLost");
    // A loss during a server change is expected: commands in flight are not failed here and no
    // retry starts. onConnection clears the flag when the new server answers.
    if (getIsChangingServer()) return;

    // Takes back what onConnection and doConnect set up, then fails the commands in flight, whose
    // replies can no longer arrive on this connection.
    scheduler()->unschedule("checkSendTimeout", this);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kConnected);
    failSentQueue();

    if (!isConnectedToNetwork()) {
        checkNetWork("onConnectionLost2");
        return;
    }
    // A counter other than 0 means checkReConnection is already between tries; losses caused by
    // its own attempts must not start a second round. The counter is needed beside m_isRetryShown
    // because doConnect clears that mark.
    if (m_isRetryShown || tutorialOrBackground() || m_reconnectTries != 0) return;

    m_isRetryShown = true;
    const bool confirmOpen = isConfirmDialogOpen();
    if (!isInLoadingScene()) {
        // Outside the loading scene the player sees no dialog yet; the timer tries first.
        scheduler()->schedule([this](float dt) { checkReConnection(dt); }, this, kReconnectInterval, false,
                              "checkReConnection");
        return;
    }
    if (confirmOpen || isConnected()) return;
    // On the loading scene a loss counts as a failed attempt, so the next login uses the other
    // port of the pair.
    switchPort();
    checkNetWork("onConnectionLost");
}

// A kick is handled like the push command itself, with an empty dictionary in place of its
// parameters.
void HVRNetController::onReLogin(Ref*) { PushUserOff::handleResponse(Dictionary::create()); }

void HVRNetController::checkReConnection(float) {
    auto stop = [this] {
        // The counter must return to 0 along with the timer, or onConnectionLost would ignore the
        // next loss.
        m_reconnectTries = 0;
        scheduler()->unschedule("checkReConnection", this);
    };
    if (getIsLogout()) {
        stop();
        return;
    }
    if (!isConnected() && isConnectedToNetwork()) {
        doConnect(nullptr);
        // Tested again because the connection may have opened within the call; otherwise a later
        // tick notices it.
        if (isConnected()) {
            stop();
            return;
        }
    }
    if (isConnected()) {
        stop();
        return;
    }
    // The counter starts at 0 and grows by one a tick, so the first three ticks leave it at 1, 2
    // and 3. The fourth, about 20 seconds after the loss, finds 3 above 2 and gives up.
    if (m_reconnectTries > kSilentReconnectTries) {
        m_reconnectTries = 0;
        // In the tutorial or in the background the timer goes on: the counter was set to 0,
        // becomes 1 below, and a new round of tries begins.
        if (!tutorialOrBackground() && !isConnected()) {
            scheduler()->unschedule("checkReConnection", this);
            checkNetWork("checkReConnection");
            return;
        }
    }
    ++m_reconnectTries;
}

void HVRNetController::doReconnection(Ref*) {
    // Lets a further loss or login failure open a dialog again. The connection itself is left to
    // the login that follows.
    m_isRetryShown = false;
    startAutoLogin();
}

void HVRNetController::onLoginFailed(Ref* result) {
    auto* outcome = dynamic_cast<NetResult*>(result);
    char entry[48];
    // A null result, or one that is not a NetResult, is logged as code 0.
    std::snprintf(entry, sizeof entry, "onLoginFailed, code:%d", outcome ? static_cast<int>(outcome->getErrorCode()) : 0);
    HVRGameController::getInstance()->setLoginErrorLog("HVRNetController", entry);
    if (m_isRetryShown || tutorialOrBackground() || isConnected()) return;
    m_isRetryShown = true;
    checkNetWork("login 2");
}

// --- the network check ---

void HVRNetController::checkNetWork(const std::string& reason) {
    logMessage("checkNetWork:%s", reason.c_str());
    // Reasons pile up, as in ";onConnectionLost;login 2", until a connection opens or funFeedBack
    // has put them in its report.
    m_checkLog += ";" + reason;
    // With a network the dialog has to wait for the status answer, which arrives later in
    // getServerStatusBack.
    if (isConnectedToNetwork()) {
        getServerStatus();
        return;
    }
    cleanUpDialogs();
    if (isConfirmDialogOpen()) return;
    HVRNotices* screen = notices();
    if (!screen) return;
    // The buttons look the controller up when pressed instead of holding a pointer to it, so a
    // dialog that outlives the controller keeps no dangling one.
    Node* question = tagged(screen->show2BtnsDiaLog(
        lang("E100087"), CallFunc::create([] { HVRNetController::shared()->funRetry(); }),
        CallFunc::create([] { HVRNetController::shared()->funQuitGame(); }), lang("105248"), lang("E100089")));
    if (question) screen->showCancelButton(question);
}

std::string HVRNetController::getServerStatusUrl(const std::string& serverId) const {
    UserDefault* store = UserDefault::getInstance();
    // Game uid and address come from the store, so serverIp can differ from the host in use, for
    // example when the agent route is on.
    return getRealServerListIp() + "/probe.php?uuid=" + encodeQueryValue(HVRDevice::getDeviceUid()) +
           "&loginFlag=1&country=" + encodeQueryValue(HVRGlobalData::shared()->getCountry()) +
           "&gameuid=" + encodeQueryValue(store->getStringForKey("game_uid")) +
           "&lang=" + encodeQueryValue(HVRLocalController::shared()->getLanguageFileName()) +
           "&serverId=" + encodeQueryValue(serverId) +
           "&serverIp=" + encodeQueryValue(store->getStringForKey("account_ip"));
}

std::string HVRNetController::getServerListUrl(QueryPairs query) const {
    // The first pair with the key wins if a key occurs twice. The lambda sees the query by
    // reference, so the signature is built before "t" and "sig" are added.
    auto valueOf = [&query](const char* key) {
        for (const auto& [name, value] : query)
            if (name == key) return value;
        return std::string();
    };
    const std::string t = std::to_string(HVRClock::deviceSeconds());
    // The plain values are signed, before URL-encoding. With uuid "u", t "100" and no accList, the
    // hashed text is "u100" followed by the salt. The same t string is signed and sent, so the
    // clock is read just once.
    const std::string sig =
        HVRCommonUtils::md5Hex(valueOf("uuid") + t + valueOf("accList") + HVRSettings::get("serverListSalt"));
    query.emplace_back("t", t);
    query.emplace_back("sig", sig);
    std::string text;
    for (const auto& [key, value] : query) {
        if (!text.empty()) text += '&';
        text += encodeQueryValue(key) + "=" + encodeQueryValue(value);
    }
    return getRealServerListIp() + "/getserverlist.php?" + text;
}

void HVRNetController::getServerStatus() {
    const std::string url = getServerStatusUrl(UserDefault::getInstance()->getStringForKey("server_id"));
    HVRWebRequest::get(this, url, "get_server_status", kProbeConnectTimeout,
                       [this](HttpClient* client, HttpResponse* response) { getServerStatusBack(client, response); });
}

void HVRNetController::getServerStatusBack(HttpClient*, HttpResponse* response) {
    std::string message = lang("E100069");
    // Counts each answer, good or bad, before the tests below read the number.
    setConnectTimes(getConnectTimes() + 1);
    bool down;
    if (!response) {
        // Without a response the server counts as down only when no agent route is left to try.
        down = !canUseAgent();
    } else if (response->isSucceed()) {
        const nlohmann::json& answer = response->getResponseJson();
        const int code = HVRWebRequest::intOf(answer, "code");
        // Codes 0 and 200 mean the server is up, and so does an answer that is not a JSON object.
        // A code such as 503 means down, and the page's own message takes the place of the
        // standard text.
        down = answer.is_object() && code != 0 && code != 200;
        if (down) message = HVRWebRequest::textOf(answer, "message", message);
    } else if (canUseAgent()) {
        // The other route may still work, so the retry dialog is offered; its button toggles the
        // agent.
        down = false;
    } else if (isConnected() || getConnectTimes() > 3 || !isInLoadingScene()) {
        // The count already includes this answer, so on the loading scene failures one to three
        // post the connect error below and the fourth shows the quit dialog.
        down = true;
    } else {
        HVRGameController::getInstance()->setLoadingLog("HVRNetController:getServerStatusBack", "isSucceedFalse");
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSfsConnectError);
        return;
    }
    // The connection may have opened while the probe was under way; a dialog would then interrupt
    // a working session.
    if (isConnected()) return;
    cleanUpDialogs();
    showServerDialog(down, message);
}

void HVRNetController::showServerDialog(bool serverDown, const std::string& message) {
    HVRNotices* screen = notices();
    if (serverDown) {
        if (!screen) return;
        Node* notice = tagged(screen->showVariableTitle(
            message, CallFunc::create([] { HVRNetController::shared()->funQuitGame(); }), lang(kConfirmKey)));
        if (notice) screen->setCancelTitle(notice, lang("E100089"));
        return;
    }
    // Runs before the screen and dialog tests, so the network test happens even when no dialog can
    // be shown.
    HVRDevice::testNetworkAndSendToHelpshift(HVRDevice::getDeviceUid(), getRealIp());
    if (isConfirmDialogOpen() || !screen) return;
    Node* question = tagged(screen->show2BtnsDiaLog(
        lang("E100088"), CallFunc::create([] { HVRNetController::shared()->funRetry(); }),
        CallFunc::create([] { HVRNetController::shared()->funFeedBack(); }), lang("105248"), lang("E100075")));
    if (question) screen->showCancelButton(question);
}

// --- dialog buttons ---

void HVRNetController::funRetry(Ref*) {
    // Toggled before anything reconnects, so the retry takes the other route. In China successive
    // retries alternate between agent and direct host.
    toggleUseAgent();
    // When the list is due, the loading scene starts over and must not compete with a login
    // started here.
    if (askServerListAgain()) return;
    doReconnection(nullptr);
}

void HVRNetController::funQuitGame(Ref*) { HVRGameController::getInstance()->quitGame(nullptr); }

void HVRNetController::funFeedBack(Ref*) {
    HVRGlobalData* data = HVRGlobalData::shared();
    nlohmann::json tags = nlohmann::json::array();
    tags.push_back("loading");
    if (data->publishRegion != "market_global") tags.push_back(data->publishRegion);
    // Drops the three-letter prefix, so "HVR12" becomes "s12". The min keeps substr from throwing
    // on a shorter zone, which gives just "s".
    if (!getZone().empty()) tags.push_back("s" + getZone().substr(std::min<size_t>(3, getZone().size())));
    tags.push_back(HVRCommonUtils::lowerCase(data->getCountry()));
    char serverInfo[256];
    // Text beyond 255 characters is cut off; the buffer stays terminated.
    std::snprintf(serverInfo, sizeof serverInfo, "ip:%s,port:%d,zone:%s,country:%s", getRealIp().c_str(),
                  getRealPort(), getZone().c_str(), data->getCountry().c_str());
    nlohmann::json config = {
        {"hs-tags", tags},
        {"hs-custom-metadata",
         {{"serverinfo", serverInfo},
          {"checkLog", m_checkLog},
          {"loadingLog", HVRGameController::getInstance()->getLoadingLogString()}}}};
    // The report above holds its own copy, so the next one starts with an empty log.
    m_checkLog.clear();
    // The host has no support kit yet: the conversation request is logged.
    logMessage("HVRNetController::funFeedBack showConversation %s", config.dump().c_str());
    data->outsideViewOpen = true;
}

// Runs the logout locally: the reply is built here in the form of a server reply and given
// straight to the command, so nothing is sent.
void HVRNetController::clickOK(Ref*) {
    auto* logout = new LogoutCommand();
    Dictionary* reply = Dictionary::create();
    Dictionary* params = Dictionary::create();
    params->setObject(String::create("HVR"), "zoneName");
    params->setObject(String::create("true"), "isReLogin");
    reply->setObject(String::create("logout"), "cmd");
    reply->setObject(params, "params");
    logout->handleRecieve(reply);
    // Balances the new above, since this command is never queued here.
    logout->release();
    // Holds back the dialogs of onConnectionLost and onLoginFailed until doConnect or
    // doReconnection clears the mark.
    m_isRetryShown = true;
}
