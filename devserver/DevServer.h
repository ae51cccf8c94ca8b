#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
}
class WebServerThread;

// A game-server stand-in on loopback for the client and its tests: it answers the login, serves a
// login data set and scripted replies, and can push, kick, drop and hold back messages on request.
// It holds no game rules. The wire format is described in devserver/README.md. Every member is
// thread-safe.
class DevServer {
public:
    // Frames longer than this close the connection.
    static constexpr uint32_t kMaxFrameSize = 16u * 1024u * 1024u;

    DevServer();
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // The fixture folder, login data file and settings file built into the server.
    static std::string defaultFixturesDir();
    static std::string defaultLoginDataFile();
    // The login data set the server program and the headless client serve by default: a city of
    // several building types, one of them upgrading (the tests' login data holds one building).
    static std::string defaultAccountFile();
    static std::string defaultSettingsFile();

    // Listens on 127.0.0.1:port (0 picks a free port). False when already started or the port is taken.
    bool start(int port = 0);
    // The listening port; 0 when not started.
    int port() const;
    // Closes every connection and the listening socket and joins the server's threads.
    void stop();

    // Reads "login_reply.json" (params of the "login" reply) and "replies.json" (command name ->
    // params of its reply) from dir. False, with nothing changed, when a file is missing or malformed.
    bool loadFixtures(const std::string& dir);
    // The login data set: params of the "login.init" reply and of the "init" push.
    void setLoginData(const nlohmann::json& data);
    bool loadLoginData(const std::string& file);
    // Whether a login is followed by the "init" push (default true).
    void setPushInitOnLogin(bool push);

    // Test controls. A scripted reply for "login" replaces the login reply.
    void setReply(const std::string& cmd, const nlohmann::json& params);
    // The params cmd is answered with now (null when it has no reply), to put back after a script.
    nlohmann::json replyOf(const std::string& cmd) const;
    // Holds the replies to cmd back by milliseconds (0 answers at once); other replies are not held.
    void setDelay(const std::string& cmd, int milliseconds);
    // A silent command is never answered.
    void setSilent(const std::string& cmd, bool silent);
    // While on, the login alone is answered (with the "init" push as set): every other command is
    // silent, as on a server that lets a player in and then says nothing.
    void setLoginOnly(bool on);
    // While on, cmd is answered with its scripted error ("errors.json") instead of its reply;
    // false when no error is scripted for it.
    bool useScriptedError(const std::string& cmd, bool on);
    // Sends message to every connected client.
    void push(const nlohmann::json& message);
    // Writes the bytes as they stand to every connected client: frames no well-behaved server
    // sends (a wrong length, a cut-off body, a body that is not JSON).
    void pushRaw(const std::string& bytes);
    // Tells every client the account was logged in elsewhere ({"cmd": "$kick"}).
    void kick();
    // Closes every client socket.
    void dropConnections();

    // --- the web endpoints (HTTP on 127.0.0.1) ---
    // One web request as received.
    struct WebRequest {
        std::string method;
        std::string path;                          ///< "/getserverlist.php"
        std::string query;                         ///< the raw text after "?"
        std::string body;                          ///< empty for a multipart form
        std::map<std::string, std::string> files;  ///< multipart part name -> content
    };

    // Serves "/getserverlist.php", "/probe.php", "/newupload.php" and the uploaded pictures
    // ("/HVRUploads/<uid>_<pvr>.jpg") on 127.0.0.1:port (0 picks a free port). False when already
    // serving or the port is taken. stop() ends it too.
    bool startWeb(int port = 0);
    // The web listener's port; 0 when not serving.
    int webPort() const;
    // The server-list signing salt: the setting "serverListSalt" of a settings file (by default
    // Resources/settings.json, read at construction). False, with nothing changed, when the file
    // holds no such text.
    bool loadSettings(const std::string& file);
    void setServerListSalt(const std::string& salt);
    // Answers every request for path with status and body (JSON) instead of the built-in answer;
    // a status of 0 or below removes the script.
    void setWebAnswer(const std::string& path, int status, const std::string& body);
    // Serves bytes at path (GET, status 200): the packs tests build. An ".zip" path answers as
    // "application/zip", any other as "application/octet-stream". Empty bytes remove the file.
    void setWebFile(const std::string& path, const std::string& bytes);
    // Holds every answer for path back by milliseconds before anything is sent (0 answers at once);
    // stop() ends the wait.
    void setWebStall(const std::string& path, int milliseconds);
    // Every web request, in order.
    std::vector<WebRequest> webRequests() const;

    // Every frame received, in order, with a "password" field replaced by "***".
    std::vector<nlohmann::json> received() const;
    // True once a frame with the command has been received, waiting at most timeoutMs.
    bool waitForReceived(const std::string& cmd, int timeoutMs);
    // The number of open client connections.
    int connectionCount() const;

private:
    struct Client;
    struct Delayed {
        std::chrono::steady_clock::time_point due;
        uint64_t order;
        std::weak_ptr<Client> client;
        nlohmann::json message;
        bool operator<(const Delayed& other) const {
            return due != other.due ? due < other.due : order < other.order;
        }
    };

    void acceptLoop();
    void readLoop(std::shared_ptr<Client> client);
    void delayLoop();
    void handle(const std::shared_ptr<Client>& client, const nlohmann::json& frame);
    // The messages answering one command; none for a silent command. Called with m_mutex held.
    std::vector<nlohmann::json> answerLocked(const std::shared_ptr<Client>& client, const std::string& cmd);
    // A reply's "$echo" (a list of keys, or reply key -> request key) copied from the request.
    static void echo(nlohmann::json& message, const nlohmann::json& frame);
    // A delayed command's messages move to the delayed queue (true); the others stay to be sent now.
    // Called with m_mutex held.
    bool holdIfDelayedLocked(const std::shared_ptr<Client>& client, const std::string& cmd,
                             std::vector<nlohmann::json>& messages);
    static bool sendFrame(Client& client, const nlohmann::json& message);
    static bool sendBytes(Client& client, const std::string& bytes);
    std::vector<std::shared_ptr<Client>> openClients() const;
    void reapFinished();
    void serveWeb(const std::string& method, const std::string& target, const std::string& body,
                  std::map<std::string, std::string> files, int& status, std::string& answer,
                  std::string& contentType);
    std::string serverListAnswer(const std::map<std::string, std::string>& query, int& status);

    std::mutex m_lifeMutex;      // serialises start and stop
    mutable std::mutex m_mutex;  // guards everything below
    std::condition_variable m_receivedChanged;
    std::condition_variable m_delayedChanged;

    int m_listenFd = -1;
    int m_wakePipe[2] = {-1, -1};
    int m_port = 0;
    bool m_running = false;
    std::thread m_acceptThread;
    std::thread m_delayThread;
    std::vector<std::shared_ptr<Client>> m_clients;

    nlohmann::json m_loginReply = nlohmann::json::object();
    nlohmann::json m_loginData = nlohmann::json::object();
    std::map<std::string, nlohmann::json> m_replies;
    std::map<std::string, nlohmann::json> m_errors;  ///< "errors.json": command -> params of its error
    std::set<std::string> m_errorOn;                 ///< commands answered with their error
    std::map<std::string, int> m_delays;
    std::set<std::string> m_silent;
    bool m_loginOnly = false;
    bool m_pushInit = true;

    std::unique_ptr<httplib::Server> m_web;
    std::unique_ptr<WebServerThread> m_webThread;
    int m_webPort = 0;
    std::string m_serverListSalt;
    std::map<std::string, std::pair<int, std::string>> m_webAnswers;
    std::vector<WebRequest> m_webRequests;
    std::map<std::string, std::string> m_pictures;  ///< "<uid>_<pvr>.jpg" -> the uploaded file
    std::map<std::string, std::string> m_webFiles;  ///< path -> bytes served
    std::map<std::string, int> m_webStalls;         ///< path -> milliseconds held back
    bool m_webStopping = false;
    std::condition_variable m_webStallEnd;

    std::vector<nlohmann::json> m_received;
    std::multiset<Delayed> m_delayed;
    uint64_t m_delayOrder = 0;
};
