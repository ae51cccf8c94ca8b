/*
 * Runs the game's one-second clock together with its reconnect, foreground, purchase-check,
 * level-up and quit handling. The constructor hooks one object to the scheduler and to the
 * notification centre, and control then arrives through those timers and notices. Each tick goes
 * through the time stamps in HVRGlobalData and calls the observers registered for a stamp's type,
 * using cached copies of the observer table so that callbacks may change the table. The service
 * methods share state through HVRGlobalData and HVRNetController, and many of them only check
 * conditions, change flags and pass the work to a command or another controller. Timers are
 * identified by a key plus this object, and the destructor has to cancel them because their
 * lambdas hold a bare this pointer.
 */
#include "controller/HVRGameController.h"

#include <sys/time.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Ext/GUI/HVRCommonUtilsFly.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRSettings.h"
#include "command/LoginCommands.h"
#include "command/PushBase.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRPayController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/battle/HVRBattleManager.h"

using namespace engine;

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr float kMidnightRetryDelay = 3.0f;
// The scheduled callbacks are lambdas, which cannot be compared, so these strings are what
// unschedule() uses to find a timer again.
const char* const kTickKey = "HVRGameController::onTime";
const char* const kMidnightKey = "HVRGameController::addMidnightObserver";
const char* const kWaitRemoveKey = "HVRGameController::onTimer_remove";
const char* const kReceiptCheckKey = "HVRGameController::checkPurchaseInfoList";
const char* const kRedoPushKey = "HVRGameController::redoPushData";
const char* const kDelayConnectKey = "HVRGameController::delayConnect";

constexpr float kReceiptCheckInterval = 5.0f;
constexpr float kRedoPushInterval = 5.0f;
constexpr float kDelayConnectSeconds = 0.2f;
constexpr int kPopupLevel = 4;  ///< scene level of the pop-up dialogs

constexpr int kLoadingSceneId = HVRSceneController::kLoadingSceneId;
constexpr int kBattleSceneId = HVRSceneController::kBattleSceneId;

HVRNotificationCenter* notifications() { return HVRNotificationCenter::sharedNotificationCenter(); }
Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }

// The notices of the screen, or null headless; the dialog controller attaches them when it is made.
HVRNotices* notices() {
    HVRDialogController::getInstance();
    return HVRNotices::current();
}

// Opens the address in the device browser (or its store page with a package), when it is a web
// address.
void openAddress(const std::string& url, const std::string& package) {
    if (!HVRGameController::isOpenableUrl(url)) {
        logMessage("HVRGameController: refused to open \"%s\"", url.c_str());
        return;
    }
    HVRDevice::updateVersion(url, package);
}

}  // namespace

// The update manager is dropped explicitly because release() only gives up one reference: if
// another holder keeps the controller alive, the update is still detached and deleted here.
void HVRGameController::destroySingleton(HVRGameController* controller) {
    controller->dropUpdateManager();
    controller->release();
}

// The log clock starts at construction, so the first loading-log entry measures the time since the
// controller was made.
HVRGameController::HVRGameController() : m_lastLogTime(millisecondNow()) {
    scheduler()->schedule([this](float dt) { onTime(dt); }, this, 1.0f, false, kTickKey);
    HVRNotificationCenter* centre = notifications();
    centre->addObserver(this, &HVRGameController::doUserLevelUp, notice::kPlayerLevelup);
    centre->addObserver(this, &HVRGameController::doCmdConnectionLost, notice::kCommandConnectionLost);
    centre->addObserver(this, &HVRGameController::doFlyText, notice::kFlyText);
    centre->addObserver(this, &HVRGameController::doAppForegroundEvent, notice::kAppWillEnterForeground);
    centre->addObserver(this, &HVRGameController::onConnectError, notice::kSfsConnectError);
}

HVRGameController::~HVRGameController() {
    // The list has one name more than the constructor registers: kSceneChanged is observed only
    // while a level-up waits for a battle to end, and that wait may still be open here.
    HVRNotificationCenter* centre = notifications();
    for (const char* name :
         {notice::kPlayerLevelup, notice::kCommandConnectionLost, notice::kFlyText, notice::kAppWillEnterForeground, notice::kSfsConnectError, notice::kSceneChanged})
        centre->removeObserver(this, name);
    scheduler()->unscheduleAllForTarget(this);
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
    dropUpdateManager();
}

// --- update reports ---

void HVRGameController::setUpdateManager(HVRUpdateManager* manager) {
    // Without this check, setting the current manager again would delete it and then store the
    // dangling pointer.
    if (manager == m_updateManager) return;
    dropUpdateManager();
    m_updateManager = manager;
    if (m_updateManager) m_updateManager->setDelegate(this);
}

void HVRGameController::dropUpdateManager() {
    if (!m_updateManager) return;
    // Detached before the delete, so nothing the manager does while it is being destroyed can
    // report back here.
    m_updateManager->setDelegate(nullptr);
    delete m_updateManager;
    m_updateManager = nullptr;
}

void HVRGameController::onError(UMErrorCode code) {
    logMessage("HVRGameController: update error %d", static_cast<int>(code));
    dropUpdateManager();
}

void HVRGameController::onProgress(int percent) { logMessage("HVRGameController: update %d%%", percent); }

void HVRGameController::onSuccess() {
    logMessage("HVRGameController: update done");
    dropUpdateManager();
}

// --- time observers ---

void HVRGameController::addTimeObserver(TimeStampType type, Ref* target, SEL_TimeTick tick, SEL_TimeFinish finish,
                                        Ref* tickObject, Ref* finishObject) {
    // One target can observe a type only once. A second call is ignored even when its callbacks
    // differ; to change them, remove the observer first.
    if (timeObserverExisted(type, target)) return;
    TimeStampObserver observer(target, tick, finish, tickObject, finishObject);
    // The number identifies this registration, not the target. A target that is removed and added
    // again gets a new number, so an older list copy cannot mistake the new registration for the
    // old one.
    observer.setRegistration(m_nextRegistration++);
    m_registrations.insert(observer.getRegistration());
    // A multimap keeps equal keys in insertion order.
    m_timeObservers.emplace(type, observer);
    tablesChanged();
}

void HVRGameController::removeTimeObserver(TimeStampType type, Ref* target) {
    // A type holds at most one entry per target, so the search ends at the first match. Returning
    // right after the erase also avoids advancing an iterator that is no longer valid.
    auto range = m_timeObservers.equal_range(type);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.getTarget() != target) continue;
        m_registrations.erase(it->second.getRegistration());
        m_timeObservers.erase(it);
        tablesChanged();
        return;
    }
}

bool HVRGameController::timeObserverExisted(TimeStampType type, Ref* target) const {
    auto range = m_timeObservers.equal_range(type);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.getTarget() == target) return true;
    return false;
}

// Must follow every change of m_timeObservers. The new version number makes all entries of
// m_listCache stale at once, without touching them one by one.
void HVRGameController::tablesChanged() {
    ++m_observerVersion;
    // A running walk still iterates over one of these lists by reference, so ownership moves to
    // m_retiredLists until the outermost WalkGuard ends. With no walk running, the clear below
    // frees them directly.
    if (m_walks > 0) {
        for (auto& entry : m_observerLists) m_retiredLists.push_back(std::move(entry.second));
    }
    m_observerLists.clear();
}

// The slow path of observersOf(). It copies the observers of one type into a list that is reused
// until the table changes; an empty list is cached too, so a type without observers is not
// searched for again each second.
const HVRGameController::ObserverList& HVRGameController::makeObserverList(TimeStampType type) {
    const bool small = type >= 0 && type < kCachedTypes;
    std::unique_ptr<ObserverList>& cached = m_observerLists[type];
    if (!cached) {
        cached = std::make_unique<ObserverList>();
        auto range = m_timeObservers.equal_range(type);
        for (auto it = range.first; it != range.second; ++it) cached->push_back(it->second);
    }
    // The raw pointer is stored with the version it belongs to. After the next tablesChanged() the
    // versions differ, so observersOf() does not follow a pointer to a retired or freed list. The
    // list itself lives on the heap, so growth of the map does not move it.
    if (small) m_listCache[static_cast<size_t>(type)] = CachedList{m_observerVersion, cached.get()};
    return *cached;
}

bool HVRGameController::isRegistered(const TimeStampObserver& observer, unsigned int listVersion) const {
    // Unchanged since the list was taken: everything in it is still registered.
    return listVersion == m_observerVersion || m_registrations.count(observer.getRegistration()) != 0;
}

// Looks for the number and not the target, so that only the registration the walk has seen is
// removed, and not a newer one by the same target.
void HVRGameController::eraseRegistration(TimeStampType type, unsigned int registration) {
    auto range = m_timeObservers.equal_range(type);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.getRegistration() != registration) continue;
        m_registrations.erase(registration);
        m_timeObservers.erase(it);
        tablesChanged();
        return;
    }
}

// --- the tick ---

void HVRGameController::onTime(float) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Read once, so all stamps of this tick are compared with the same second even if callbacks
    // take time or change the clock.
    const int now = data->getWorldTime();
    // Held for the whole tick. The guards in timeStampTick() and timeStampFinish() nest inside it,
    // so lists retired by a callback are freed only when the tick is over.
    WalkGuard observers(this);
    // The stamps as they are now: stamps put in by a callback wait for the next tick. Each is read
    // from the table the game data holds when its turn comes: a callback may have changed the
    // table, or the game data.
    TimeStampTable::Walk walk(data->timeStamps);
    int id;
    TimeStamp stamp;
    while (walk.next(HVRGlobalData::shared()->timeStamps, id, stamp)) {
        // A stamp without a positive end is dropped silently: no tick and no finish callback runs
        // for it.
        if (stamp.end <= 0) {
            walk.dropVisited(HVRGlobalData::shared()->timeStamps);
            continue;
        }
        // Subtracted in 64 bits so that extreme values cannot overflow. With an end of 100, second
        // 100 gives 0 and still ticks with zero seconds left; second 101 gives -1 and finishes the
        // stamp.
        int64_t left = static_cast<int64_t>(stamp.end) - now;
        if (left >= 0) {
            timeStampTick(stamp, static_cast<int>(left));
            continue;
        }
        timeStampFinish(stamp);
        // Dropped unless a finish callback has put a new stamp under the same id.
        walk.dropVisited(HVRGlobalData::shared()->timeStamps);
    }
}

void HVRGameController::timeStampTick(const TimeStamp& stamp, int secondsLeft) {
    WalkGuard walk(this);
    // Taken before the loop. While the version stays the same no callback has changed the table,
    // and the lookup of each registration can be skipped.
    const unsigned int version = m_observerVersion;
    for (const TimeStampObserver& observer : observersOf(stamp.type)) {
        // doTimeTick skips an observer without a target or a tick callback.
        if (version == m_observerVersion || isRegistered(observer, version)) observer.doTimeTick(secondsLeft);
    }
}

void HVRGameController::timeStampFinish(const TimeStamp& stamp) {
    WalkGuard walk(this);
    const unsigned int version = m_observerVersion;
    for (const TimeStampObserver& observer : observersOf(stamp.type)) {
        // An observer that only ticks is passed over and stays registered, ready for later stamps
        // of the type.
        if (!observer.getTarget() || !observer.getTimeFinish()) continue;
        // An earlier finish callback in this loop may have removed this observer; the list is a
        // copy and still contains it.
        if (!isRegistered(observer, version)) continue;
        // Removed before the call, so the callback may register the target again.
        eraseRegistration(stamp.type, observer.getRegistration());
        // The observer is an element of the list copy, which the guard keeps alive, so it is still
        // usable after its table entry has been erased.
        observer.doTimeFinish();
    }
}

// --- end of day ---

void HVRGameController::addMidnightObserver(float) {
    int64_t now = HVRGlobalData::shared()->getWorldTime();
    // Rounds down for negative times as well, where plain division would round towards zero: -1
    // belongs to day -1, not day 0. For 100000 the day is 1, and the end below becomes 86400 +
    // 86399 = 172799.
    int64_t day = now >= 0 ? now / kSecondsPerDay : -((-now + kSecondsPerDay - 1) / kSecondsPerDay);
    int end = static_cast<int>(day * kSecondsPerDay + kSecondsPerDay - 1);
    // Replaces stamp 1 if it exists. A repeated call therefore only refreshes the end time, since
    // the registration below does nothing when this object already observes the type.
    HVRGlobalData::shared()->timeStamps[1] = TimeStamp{TIME_STAMP_END_OF_DAY, end};
    addTimeObserver(TIME_STAMP_END_OF_DAY, this, nullptr, timefinish_selector(HVRGameController::midnightUpdate),
                    nullptr, nullptr);
}

// Runs as a finish callback, so its own registration is already gone and has to be made again for
// the next day. With an end of 172799 it runs at 172800 or later; the timer then computes from the
// new day and sets the end to 259199.
void HVRGameController::midnightUpdate(Ref*) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->generalConfig.singleRndGenFreeNum = data->generalConfig.freeRecruitDaily;
    data->feedCount = 0;
    Director::getInstance()->getScheduler()->scheduleOnce([this](float dt) { addMidnightObserver(dt); }, this,
                                                          kMidnightRetryDelay, kMidnightKey);
}

// --- diagnostic logs ---

int32_t HVRGameController::millisecondNow() {
    struct timeval now {};
    gettimeofday(&now, nullptr);
    // Unsigned arithmetic wraps instead of overflowing; the low 32 bits are kept.
    uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_usec) / 1000u;
    // The value wraps about every 49.7 days and can be negative, so only differences between two
    // values mean anything.
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

void HVRGameController::setLoadingLog(const std::string& step, const std::string& value) {
    int32_t now = millisecondNow();
    // Subtracting as unsigned gives the right distance across the wrap: from 2147483600 to
    // -2147483600 is 96 ms. Gaps beyond about 24.8 days come out negative.
    long elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(m_lastLogTime));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "=%ld; ", elapsed);
    // Step "login" with value "ok", 250 ms after the previous entry, is appended as "login:ok=250;
    // ".
    m_loadingLog += step + ":" + value + buffer;
    m_lastLogTime = now;
}

void HVRGameController::setLoginErrorLog(const std::string& key, const std::string& value) {
    std::string entry = key + ":" + value + "; ";
    m_loginErrorLog += entry;
    logMessage("LoginErrorLog:%s", entry.c_str());
}

// --- the wait spinner ---

void HVRGameController::showWaitInterface() {
    // A second request keeps the spinner that is already up and does not extend its 60 seconds.
    if (m_waitView) return;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    Size window = Director::getInstance()->getWinSize();
    m_waitView = HVRWaitView::show(scene, Vec2(window.width / 2, window.height / 2), window, kWaitMaskOpacity, 0);
    if (!m_waitView) return;
    scheduler()->scheduleOnce([this](float dt) { onTimer_remove(dt); }, this, kWaitViewLifetime, kWaitRemoveKey);
}

void HVRGameController::removeWaitInterface() {
    // A timer left over would cut the next spinner short: shown at 0 s, removed at 10 s and shown
    // again at 15 s, it would disappear at 60 s instead of 75 s.
    scheduler()->unschedule(kWaitRemoveKey, this);
    if (!m_waitView) return;
    // Forgotten first: the removal may run code that asks for the spinner again.
    HVRSafeObject<HVRWaitView> view = std::move(m_waitView);
    m_waitView = nullptr;
    view->remove();
}

void HVRGameController::onTimer_remove(float) { removeWaitInterface(); }

// This spinner is not stored in m_waitView, so neither removeWaitInterface() nor the 60 s timer
// reaches it; the caller has to remove it through the returned pointer.
HVRWaitView* HVRGameController::showWaitInterface(Node* node, int maskOpacity) {
    if (!node || !node->getParent()) return nullptr;
    return HVRWaitView::show(node->getParent(), node->getPosition(), node->getContentSize(), maskOpacity, 0);
}

// --- purchases and pushes ---

void HVRGameController::enableQueryHistoryPurchase() {
    if (m_receiptCheckRunning) return;
    m_receiptCheckRunning = true;
    scheduler()->schedule([this](float dt) { checkPurchaseInfoList(dt); }, this, kReceiptCheckInterval, false,
                          kReceiptCheckKey);
}

void HVRGameController::checkPurchaseInfoList(float) {
    // While offline the timer simply keeps running and the check is tried again five seconds
    // later.
    if (!HVRNetController::shared()->isConnected()) return;
    scheduler()->unschedule(kReceiptCheckKey, this);
    HVRPayController::getInstance()->checkPurchaseInfoList();
    // Cleared last, so a call to enableQueryHistoryPurchase() made during the check is ignored,
    // while a later one starts a new timer.
    m_receiptCheckRunning = false;
}

void HVRGameController::recordPushData() {
    std::string data = HVRDevice::getPushClickData();
    if (data.empty()) return;
    (new PushRecordCommand("", data))->sendAndRelease();
}

void HVRGameController::redoPushData(float) {
    HVRGlobalData* global = HVRGlobalData::shared();
    // The push may have been handed on or cleared since the timer was set, so its presence is
    // checked again here.
    if (!global->pendingPayPush) return;
    // Taken out first: the handler may hold a new push.
    HVRSafeObject<Dictionary> push = std::move(global->pendingPayPush);
    global->pendingPayPush = nullptr;
    PushBase::handleResponse(push.get());
}

// --- web pages and support ---

bool HVRGameController::isOpenableUrl(const std::string& url) {
    // The scheme, case-insensitive, then at least one character of address.
    auto startsWith = [&url](const char* scheme) {
        size_t length = std::char_traits<char>::length(scheme);
        if (url.size() <= length) return false;
        // Only the address is lowered, so the schemes passed in must be lower case. The cast is
        // needed because tolower() is undefined for negative char values.
        for (size_t i = 0; i < length; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

void HVRGameController::updateVersion(Ref*) {
    HVRGlobalData* global = HVRGlobalData::shared();
    openAddress(global->downloadUrl, global->packageName);
}

void HVRGameController::goTurntoUrl(const std::string& url) { openAddress(url, ""); }

void HVRGameController::gotoFaceBookLike() { openAddress(HVRSettings::get("facebookPageUrl"), ""); }

void HVRGameController::platformCollectUserInfo(const std::string& uid, const std::string& name,
                                                const std::string& level) {
    HVRDevice::doPlatformCollectUserInfo(uid, name, level);
}

// --- system events ---

void HVRGameController::doCmdConnectionLost(Ref*) {
    // Without a screen there is nobody to ask, and no reconnection is started from here.
    HVRNotices* screen = notices();
    if (!screen) return;
    Node* question = screen->showVariableTitle(HVRRecordHelpers::text("E100048"), [this] { reConnect(); },
                                               HVRRecordHelpers::text("105248"), true, 0, true);
    if (question) question->setTag(HVRNotices::kNetworkNoticeTag);
}

void HVRGameController::reConnect() { HVRNetController::shared()->connect(); }

int HVRGameController::addressTypeForAttempt(int attempts) {
    // Counts from zero: 0 to 3 give type 0, 4 and 5 give type 1, 6 starts again with type 0. The
    // remainder keeps the sign of the count, hence the negative cases.
    int slot = attempts % 6;
    return slot == 4 || slot == 5 || slot == -4 || slot == -5 ? 1 : 0;
}

void HVRGameController::onConnectError(Ref*) {
    setLoginErrorLog("HVRGameController", "onConnectError");
    HVRNetController* net = HVRNetController::shared();
    UserDefault* store = UserDefault::getInstance();
    // The failed connection is closed before port, zone and address change, and delayConnect()
    // then opens the next one with the new values.
    net->disconnect();

    // The other port of the pair; the store keeps the port the server list gave.
    net->switchPort();

    // The error count is read before it is raised below, so the first failure is treated as
    // attempt 0.
    std::string address = HVRNetController::getIpByType(addressTypeForAttempt(net->connectErrorTimes));
    if (HVRGlobalData::shared()->publishRegion == "common") {
        // In this region the address chosen above is discarded: host, port and zone are fixed,
        // whatever the attempt number.
        store->setIntegerForKey("account_port", kCommonPort);
        store->setStringForKey("account_zone", "HVR0");
        net->setZone("HVR0");
        net->setListedPort(kCommonPort);
        address = HVRSettings::get("gameServerHostCommon");
    }
    store->setStringForKey("account_ip", address);
    net->setIp(address);
    ++net->connectErrorTimes;
    store->setBoolForKey("agent", false);
    store->flush();

    // m_connectRetries is raised in delayConnect(), so the first error sees 0 and the second
    // normally sees 1. The notice is thus posted on the second failure, not on each one.
    if (m_connectRetries == 1) notifications()->postNotification(notice::kShowLoadingsFaq);
    scheduler()->scheduleOnce([this](float dt) { delayConnect(dt); }, this, kDelayConnectSeconds, kDelayConnectKey);
}

void HVRGameController::delayConnect(float) {
    ++m_connectRetries;
    HVRNetController* net = HVRNetController::shared();
    // A direct connect is made only when the net controller does not ask for the server list
    // again.
    if (!net->askServerListAgain()) net->connect();
}

void HVRGameController::doAppForegroundEvent(Ref*) {
    HVRGlobalData* global = HVRGlobalData::shared();
    HVRNetController* net = HVRNetController::shared();
    const std::string& region = global->publishRegion;

    // The channel account is gone: nothing of the old session may go on.
    if ((region == "wesmoor" || region == "tencent") && global->platformUid.empty()) {
        HVRDialogController::getInstance()->removeAllDialog();
        global->pendingPayPush = nullptr;
        net->clearRequestQueue();
        global->outsideViewOpen = false;
        global->paymentRunning = false;
        return;
    }
    // Returns before the flags at the end are reset, so outsideViewOpen, paymentRunning and a
    // pending push keep their values for the next return to the foreground.
    if (global->playerInfo.shili == 0) return;

    // Dialogs stay open in the tutorial, behind an outside view and during a picture upload;
    // otherwise they are closed whatever the time away.
    if (!HVRGuideController::getInstance()->isInTutorial() && !global->outsideViewOpen && !global->uploadingHeadPic)
        HVRDialogController::getInstance()->removeAllDialog();

    // Measured with the world clock in seconds. Away from 1000 to 1060 gives 60, which is not
    // above the limit and only refreshes the session; 1061 triggers the logout.
    int away = global->getWorldTime() - global->backgroundTime;
    bool onLoading = HVRSceneController::getInstance()->getCurrentSceneId() == kLoadingSceneId;
    // A long absence with an outside view open or on the loading scene falls through to the
    // refresh branch. A running payment blocks both branches.
    if (!global->outsideViewOpen && !global->paymentRunning && !onLoading && away > kForegroundReloadSeconds) {
        if (net->isConnected()) {
            (new LogoutCommand())->sendAndRelease();
        } else {
            // The reply a logout would get: the command reloads the client at once.
            LogoutCommand::reloadLocally("HVR", true);
        }
    } else if (!global->playerInfo.uid.empty() && !global->paymentRunning) {
        // Emptied before InitCommand is sent; clearing afterwards could discard the new request as
        // well.
        net->clearRequestQueue();
        (new InitCommand())->sendAndRelease();
        recordPushData();
    }

    if (HVRGlobalData::isGoogle()) HVRPayController::getInstance()->initGoogle();
    // Reset only now because the decisions above depend on both flags.
    global->outsideViewOpen = false;
    global->paymentRunning = false;
    if (global->pendingPayPush) {
        scheduler()->schedule([this](float dt) { redoPushData(dt); }, this, kRedoPushInterval, 1, kRedoPushInterval,
                              false, kRedoPushKey);
    }
}

bool HVRGameController::isBattleRunning() {
    return HVRSceneController::getInstance()->getCurrentSceneId() == kBattleSceneId ||
           HVRBattleManager::shared()->isBattleRunning();
}

void HVRGameController::doUserLevelUp(Ref* object) {
    if (isBattleRunning()) {
        // The level-up object is not kept for later, which works because delayLevelUp() ignores
        // its argument.
        notifications()->addObserver(this, &HVRGameController::delayLevelUp, notice::kSceneChanged);
        return;
    }
    delayLevelUp(object);
}

void HVRGameController::delayLevelUp(Ref*) {
    // A scene change can happen while a battle still counts as running. The observation then stays
    // in place and the next change tries again.
    if (isBattleRunning()) return;
    // A deferred level-up shows once.
    notifications()->removeObserver(this, notice::kSceneChanged);
    // Tested after the observation is removed, so a deferred level-up does not stay registered in
    // this region, where no dialog is shown.
    if (HVRGlobalData::shared()->publishRegion == "common") return;
    if (HVRNotices* screen = notices()) screen->showLevelUp();
}

void HVRGameController::doFlyText(Ref* object) {
    // The cast also yields null for a null object, so a notice without a string is ignored.
    auto* text = dynamic_cast<String*>(object);
    if (!text) return;
    Layer* layer = HVRSceneController::getInstance()->getCurrentLayerByLevel(kPopupLevel);
    if (!layer) return;
    Size window = Director::getInstance()->getWinSize();
    HVRCommonUtils::flyTextOnParent(text->getString(), layer, Vec2(window.width / 2, window.height / 2),
                                    Color3B::RED);
}

// --- lifecycle ---

void HVRGameController::platformQuit() { quitGame(nullptr); }

void HVRGameController::quitGame(Ref*) {
    // Counts each call, including repeated ones; the steps below are not skipped on a second
    // request, apart from the disconnect when the connection is already down.
    ++m_quitRequests;
    HVRNetController* net = HVRNetController::shared();
    if (net->isConnected()) net->disconnect();
    HVRAppLibHelper::ZBGameCenterLogout();
    HVRDevice::finishGame();
    // Without animation no frame runs again.
    Director::getInstance()->stopAnimation();
}
