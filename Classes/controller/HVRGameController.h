#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "Ext/HVRUpdateManager.h"
#include "controller/TimeStampObserver.h"
#include "model/TimeStamp.h"
#include "model/TimeStampTable.h"

class HVRWaitView;

// The one-second game tick and the game's connection and lifecycle services.
//
// The singleton observes "PlayerLevelup", "msg_command_connection_lost", "msg_fly_text",
// "applicationWillEnterForeground" and "sfs_connect_error" from its creation until purgeData().
//
// The tick walks the game data's time-stamp table once a second and tells the observers of each
// stamp's type how many seconds are left; when a stamp has run out their finish callbacks run
// (once) and the stamp is dropped. Callbacks may add or remove stamps and observers: the walk goes
// over the tables as they were when it began, skips what was removed since, and leaves what was
// added for the next tick.
class HVRGameController : public engine::Ref, public HVRUpdateManagerDelegateProtocol {
public:
    static constexpr int kWaitMaskOpacity = 64;
    static constexpr float kWaitViewLifetime = 60.0f;   ///< the full-screen spinner goes by itself then
    static constexpr int kForegroundReloadSeconds = 60;  ///< longer away than this logs out
    static constexpr int kCommonPort = 9943;

    // Detaches the update manager and destroys the singleton with its tick, timers and
    // observations; the next getInstance() starts afresh (a new director's scheduler, in tests).
    HVR_SINGLETON(HVRGameController, getInstance, purgeData)
    // The singleton when it exists; null otherwise (nothing is created).
    static HVRGameController* existingInstance() { return HVRSingleton<HVRGameController>::existing(); }
    ~HVRGameController() override;

    // --- update reports (text and configuration packs) ---
    void onError(UMErrorCode code) override;
    void onProgress(int percent) override;
    void onSuccess() override;
    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return false; }
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    // Takes the update that reports here (owned); it is deleted when it has finished.
    void setUpdateManager(HVRUpdateManager* manager);
    HVRUpdateManager* getUpdateManager() const { return m_updateManager; }

    // --- time observers ---
    // Registers after the observers of the same type; nothing when the target observes the type.
    void addTimeObserver(TimeStampType type, engine::Ref* target, SEL_TimeTick tick, SEL_TimeFinish finish,
                         engine::Ref* tickObject, engine::Ref* finishObject);
    void removeTimeObserver(TimeStampType type, engine::Ref* target);
    bool timeObserverExisted(TimeStampType type, engine::Ref* target) const;
    int timeObserverCount() const { return static_cast<int>(m_timeObservers.size()); }

    // The tick, every 1 s from the controller's creation.
    void onTime(float dt);
    // The observers of the stamp's type with a target and a tick callback, in order.
    void timeStampTick(const TimeStamp& stamp, int secondsLeft);
    // The observers of the stamp's type with a target and a finish callback, in order; each is
    // removed (finish observers are one-shot). The others stay.
    void timeStampFinish(const TimeStamp& stamp);

    // Puts stamp 1 at the end of the server day (23:59:59 UTC of the world clock's day) and
    // observes it with midnightUpdate.
    void addMidnightObserver(float dt);
    // The end of the day: resets the lord's daily values and, 3 s later, watches the next day.
    void midnightUpdate(engine::Ref* object);

    // --- diagnostic logs (they travel with support requests) ---
    // Appends "step:value=ms; " with the milliseconds since the last log call.
    void setLoadingLog(const std::string& step, const std::string& value);
    // Appends "key:value; " and writes it to the general log.
    void setLoginErrorLog(const std::string& key, const std::string& value);
    virtual std::string getLoginErrorLog() { return m_loginErrorLog; }
    virtual std::string getLoadingLogString() { return m_loadingLog; }
    virtual void setLoadingLogString(const std::string& text) { m_loadingLog = text; }
    // Wall-clock milliseconds in 32 bits; differences stay right across the wrap-around.
    static int32_t millisecondNow();

    // --- the wait spinner ---
    // The full-screen spinner over the running scene, when none is shown; it goes after 60 s.
    void showWaitInterface();
    void removeWaitInterface();
    void onTimer_remove(float dt);
    HVRWaitView* getWaitView() const { return m_waitView.get(); }
    // A spinner over one node, in the node's parent, at the node's position and size; not kept.
    // Null when the node has no parent.
    HVRWaitView* showWaitInterface(engine::Node* node, int maskOpacity);

    // --- purchases and pushes ---
    // Re-sends the cached receipts at the first 5 s check that finds the connection up.
    void enableQueryHistoryPurchase();
    void checkPurchaseInfoList(float dt);
    bool isReceiptCheckRunning() const { return m_receiptCheckRunning; }
    // Reports the notice that opened the app ("push.record").
    void recordPushData();
    // Hands the push held in the background to the push dispatcher and forgets it.
    void redoPushData(float dt);

    // --- web pages and support ---
    // Opens the new version's store page kept in the game data.
    void updateVersion(engine::Ref* sender);
    // Opens the address in the device browser.
    void goTurntoUrl(const std::string& url);
    // Opens the game's page of the social network (setting "facebookPageUrl").
    void gotoFaceBookLike();
    void platformCollectUserInfo(const std::string& uid, const std::string& name, const std::string& level);
    // Only http and https addresses may leave for the device; anything else is logged and refused.
    static bool isOpenableUrl(const std::string& url);
    void callXCApi(const std::string&) {}
    void trackVisit() {}
    void trackUserLocale() {}
    void sendURLRequest(const std::string&) {}

    // --- system events ---
    // "msg_command_connection_lost": offers to connect again.
    void doCmdConnectionLost(engine::Ref* object);
    void reConnect();
    // "sfs_connect_error": switches port and address and connects again 0.2 s later.
    void onConnectError(engine::Ref* object);
    void delayConnect(float dt);
    int getConnectRetries() const { return m_connectRetries; }
    // The address type of a connect attempt: 1 for the fifth and sixth of every six, else 0.
    static int addressTypeForAttempt(int attempts);
    // "applicationWillEnterForeground": the 60 s rule, then the pending push and the billing.
    void doAppForegroundEvent(engine::Ref* object);
    // "PlayerLevelup": shows the level-up dialog, after the battle when one runs.
    void doUserLevelUp(engine::Ref* object);
    void delayLevelUp(engine::Ref* object);
    // "msg_fly_text": floats the engine string in red over the pop-up level.
    void doFlyText(engine::Ref* object);

    // --- lifecycle ---
    // The channel's own quit flow ("uc_ad" and "360").
    void platformQuit();
    // Quits: disconnects, logs out of the game centre, asks the Java side to finish and ends the
    // engine.
    void quitGame(engine::Ref* sender);
    int quitRequests() const { return m_quitRequests; }

private:
    using ObserverList = std::vector<TimeStampObserver>;
    HVRGameController();
    static void destroySingleton(HVRGameController* controller);
    // Deletes the update manager after detaching it.
    void dropUpdateManager();
    static bool isBattleRunning();
    // The observers of a type as they are now. The list stays valid until the outermost walk ends:
    // a change of the observer table during a walk retires the lists instead of freeing them.
    const ObserverList& observersOf(TimeStampType type) {
        if (type >= 0 && type < kCachedTypes) {
            const CachedList& hit = m_listCache[static_cast<size_t>(type)];
            if (hit.version == m_observerVersion) return *hit.list;
        }
        return makeObserverList(type);
    }
    const ObserverList& makeObserverList(TimeStampType type);
    bool isRegistered(const TimeStampObserver& observer, unsigned int listVersion) const;
    void eraseRegistration(TimeStampType type, unsigned int registration);
    void tablesChanged();
    // Counts the walks over observer lists; the last one to end frees the retired lists.
    struct WalkGuard {
        explicit WalkGuard(HVRGameController* c) : controller(c) { ++controller->m_walks; }
        ~WalkGuard() {
            if (--controller->m_walks == 0 && !controller->m_retiredLists.empty()) controller->m_retiredLists.clear();
        }
        HVRGameController* controller;
    };
    // The lists of the small type numbers, found without hashing; an entry holds while its version
    // is the table's.
    struct CachedList {
        unsigned int version = ~0u;
        const ObserverList* list = nullptr;
    };
    static constexpr TimeStampType kCachedTypes = 1024;

    // Observers by type; one type keeps its registration order.
    std::multimap<TimeStampType, TimeStampObserver> m_timeObservers;
    std::unordered_set<unsigned int> m_registrations;  ///< the registrations in m_timeObservers
    unsigned int m_nextRegistration = 1;
    unsigned int m_observerVersion = 0;  ///< counts changes of the observer table
    std::unordered_map<TimeStampType, std::unique_ptr<ObserverList>> m_observerLists;  ///< per type, at the current version
    std::vector<std::unique_ptr<ObserverList>> m_retiredLists;  ///< replaced while a walk ran
    std::vector<CachedList> m_listCache = std::vector<CachedList>(kCachedTypes);
    int m_walks = 0;
    HVRUpdateManager* m_updateManager = nullptr;  ///< owned; reports here
    HVRSafeObject<HVRWaitView> m_waitView;        ///< the full-screen spinner, or null
    bool m_receiptCheckRunning = false;
    int m_connectRetries = 0;  ///< delayed reconnections after connect errors
    int m_quitRequests = 0;
    std::string m_loginErrorLog;
    std::string m_loadingLog;
    int32_t m_lastLogTime = 0;  ///< millisecondNow() of the last loading-log call
};
