#pragma once

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

class CommandBase;
class NetResult;

// The one game-server session of the process: where the server is, the connection through the
// Java client, the queue of commands that wait, the commands in flight and the routing of replies.
// Everything runs on the main thread.
class HVRNetController : public engine::Ref {
public:
    static constexpr const char* kNetClass = "org/fernwick/hvr/Net";
    static constexpr const char* kHostUtilityClass = "org/fernwick/hvr/Jni";

    // Created on first use with the saved address.
    // Unschedules everything of the singleton and releases it (tests; nothing else calls it).
    HVR_SINGLETON(HVRNetController, shared, purgeShared)
    ~HVRNetController() override;

    // --- request half ---
    // The only road by which a command leaves the client.
    void send(CommandBase* command);
    void doSend(CommandBase* command);
    void doLogin(CommandBase* loginCommand);
    void doLogout(CommandBase* logoutCommand);
    // Offers a reply to the commands in flight, oldest first; unclaimed, it goes to the push
    // dispatcher.
    void handleRecieve(engine::Dictionary* reply);
    bool checkIsAlreadyInQueue(int checkType, const std::string& name, engine::Dictionary* checkDict);
    void onSendPendRequest(float dt);
    void onLoginFinish(engine::Ref* object);
    void checkSendTimeout(float dt);
    // Fails (code 25) and empties the waiting queue.
    void clearRequestQueue();
    // Drops the callbacks whose target is the object.
    void cancelForTarget(engine::Ref* target);
    bool isProcessing() const { return m_processing; }

    const std::list<HVRSafeObject<CommandBase>>& getSentQueue() const { return m_sentQueue; }
    const std::list<HVRSafeObject<CommandBase>>& getRequestQueue() const { return m_requestQueue; }

    // The login data set has been applied: a waiting "login.init" is dropped and every other
    // waiting command is posted on the task queue, so they leave one per frame, in order.
    void onLoginDataApplied();
    // A re-login of a session whose data set was applied waits for its new data set.
    bool isAwaitingReLoginData() const { return m_awaitingReLoginData; }
    // Ends a session the server cannot go on with (a login without an answer, a refused login
    // reply or data set): logs the reason, closes the socket without a loss notification and
    // fails the commands in flight with code 25. A login among them reports through its fail
    // callback; otherwise the network check runs here.
    void endSession(const std::string& reason);

    // --- connection half ---
    void connect();
    void doConnect(engine::Ref* sender = nullptr);
    void disconnect();
    bool isConnected() const;
    bool isConnectedToNetwork() const;
    bool isWifiEnabled() const;
    std::string getRealIp() const;
    int getRealPort() const { return getPort(); }
    std::string getRealServerListIp() const;
    bool isChina() const;
    bool canUseAgent() const;
    void toggleUseAgent();
    static std::string getIpByType(int type);

    // A host to connect to: 1 to 253 letters, digits, '.', '-', ':' or '_', not starting with '-'.
    static bool isUsableHost(const std::string& host);
    // The port of a text of one to five decimal digits in 1..65535; 0 for anything else.
    static int parsePort(const std::string& text);
    // The port the server list (or the stored address) names: it becomes the port in use, stays
    // one of the two ports tried after a failure, and is the one stored. Failed attempts so far
    // are forgotten and the server list is no longer due.
    void setListedPort(int port);
    int getListedPort() const { return m_listedPort; }
    // After a failed attempt: the other port of the pair (the listed port and its fallback, the
    // setting "gameServerFallbackPort" for the default port, else the default port). The store
    // keeps the listed port. Counts the failure; repeated failures make the server list due.
    void switchPort();
    // The stored address cannot be used, or repeated attempts failed: the loading scene asks the
    // server list instead of logging in with the stored address.
    bool isServerListDue() const { return m_serverListDue; }
    // When the server list is due and the loading scene shows: asks the scene to start over
    // ("msg_onRelogin") and answers true.
    bool askServerListAgain();
    // The server answered the login: the failed attempts are forgotten.
    void onLoginAccepted();

    void onConnection(engine::Ref* sender);
    void onConnectionLost(engine::Ref* sender);
    void onReLogin(engine::Ref* sender);
    void checkSFSConnectTimeout(float dt);
    void checkReConnection(float dt);
    void doReconnection(engine::Ref* sender);
    void onLoginFailed(engine::Ref* result);
    void checkNetWork(const std::string& reason);
    void getServerStatus();
    // The status page with the probe query (every value URL-encoded) for the server id.
    std::string getServerStatusUrl(const std::string& serverId) const;
    // The signed server-list request: the web host's "/getserverlist.php" with the query pairs in
    // their order, then "t" (the device clock's seconds) and "sig", the MD5 of the pairs' "uuid",
    // t, their "accList" and the setting "serverListSalt" (a missing pair counts as empty). Every
    // key and value is URL-encoded.
    using QueryPairs = std::vector<std::pair<std::string, std::string>>;
    std::string getServerListUrl(QueryPairs query) const;
    void getServerStatusBack(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void funRetry(engine::Ref* sender = nullptr);
    void funQuitGame(engine::Ref* sender = nullptr);
    void funFeedBack(engine::Ref* sender = nullptr);
    void clickOK(engine::Ref* sender);

    int connectErrorTimes = 0;
    const std::string& getCheckLog() const { return m_checkLog; }
    int getReconnectTries() const { return m_reconnectTries; }
    bool getIsRetryShown() const { return m_isRetryShown; }
    bool getUseAgent() const { return m_useAgent; }

    virtual int getConnectTimes() const { return m_connectTimes; }
    virtual void setConnectTimes(int times) { m_connectTimes = times; }
    virtual const std::string& getIp() const { return m_ip; }
    virtual void setIp(const std::string& ip) { m_ip = ip; }
    virtual int getPort() const { return m_port; }
    virtual void setPort(int port) { m_port = port; }
    virtual const std::string& getZone() const { return m_zone; }
    virtual void setZone(const std::string& zone) { m_zone = zone; }
    virtual int getServerId() const { return m_serverId; }
    virtual void setServerId(int serverId) { m_serverId = serverId; }
    virtual bool getIsChangingServer() const { return m_isChangingServer; }
    virtual void setIsChangingServer(bool changing) { m_isChangingServer = changing; }
    virtual bool getIsLogout() const { return m_isLogout; }
    virtual void setIsLogout(bool logout) { m_isLogout = logout; }
    virtual bool getFirstReconnect() const { return m_firstReconnect; }
    virtual void setFirstReconnect(bool first) { m_firstReconnect = first; }
    virtual bool getIsConnecting() const { return m_isConnecting; }
    virtual void setIsConnecting(bool connecting) { m_isConnecting = connecting; }

private:
    HVRNetController();
    // A new singleton starts from the saved address; its end stops listening and ticking, and
    // frees the queued commands after its own reference (a callback may hold the controller).
    void initSingleton() { loadStartAddress(); }
    static void destroySingleton(HVRNetController* controller);
    // Drops every schedule and observer of the object.
    void detach();
    // The saved address, or the built-in one of the publish region.
    void loadStartAddress();
    // send() without the processing flag.
    void route(CommandBase* command);
    // Posts a fail call with code 25 for every command in flight and empties the list.
    void failSentQueue();
    static engine::CallFunc* failCall(CommandBase* command);
    // The loading scene: no scene above 0 is current.
    bool isInLoadingScene() const;
    // A network notice (tagged HVRNotices::kNetworkNoticeTag) is open.
    bool isConfirmDialogOpen() const;
    // The retry dialog of a reachable server, or the quit dialog of a server that is down.
    void showServerDialog(bool serverDown, const std::string& message);
    // Starts a fresh login with the stored game uid; its failure goes to onLoginFailed. A login
    // already waiting for the connection is kept instead: only the connection is opened.
    void startAutoLogin();
    // Closes the network notices outside the loading scene, every dialog in it.
    void cleanUpDialogs();

    std::list<HVRSafeObject<CommandBase>> m_sentQueue;
    unsigned int m_sentQueueErasures = 0;  ///< counts removals from m_sentQueue
    std::list<HVRSafeObject<CommandBase>> m_requestQueue;
    bool m_processing = false;
    int m_connectTimes = 0;
    std::string m_ip;
    int m_port = 9933;
    std::string m_zone = "HVR1";
    int m_serverId = 1;
    bool m_isChangingServer = false;
    bool m_isLogout = false;
    bool m_firstReconnect = true;
    bool m_isConnecting = false;
    bool m_isRetryShown = false;
    bool m_awaitingReLoginData = false;
    int m_reconnectTries = 0;
    bool m_useAgent = true;
    std::string m_checkLog;
    bool m_handedOver = false;  ///< the last hand-over reached the Java client
    int m_listedPort = 9933;    ///< the port of the server list or the stored address
    int m_failedAttempts = 0;   ///< port switches since the listed port was set or a login answered
    bool m_serverListDue = false;
};
