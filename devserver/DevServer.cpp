/*
 * Runs a loopback game server and a set of web endpoints that tests script and inspect. start()
 * opens the game socket and starts two threads: one accepts clients and gives each a reader
 * thread, the other sends delayed answers. A reader cuts the byte stream into frames, handle()
 * records each JSON object and picks its answer under m_mutex, and sendFrame() writes it under the
 * client's own writeMutex. The web side runs apart from this, with serveWeb() answering from the
 * same scripted state. m_lifeMutex puts start(), startWeb() and stop() in sequence and is taken
 * before m_mutex. Network writes happen without m_mutex, so a slow client does not hold up the
 * others.
 */
#include "DevServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <httplib.h>
#include <openssl/evp.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "WebServerThread.h"

using nlohmann::json;

// One accepted connection. m_clients and the reader thread both hold it by shared pointer, while a
// delayed message holds a weak one, so waiting answers do not keep a departed client alive.
struct DevServer::Client {
    explicit Client(int socket) : fd(socket) {}
    const int fd;                     // closed by the reader thread only, when it ends
    std::mutex writeMutex;            // one frame at a time; guards closed
    bool closed = false;              // no more frames go out
    std::atomic<bool> finished{false};  // the reader thread has ended
    std::string zone;                 // of the login; reader thread only
    std::thread reader;
};

namespace {

// Loops because recv() may return less than asked. False means the peer closed or the read failed,
// even after part of the data arrived. A size of 0 gives true without touching the socket.
bool readExact(int fd, char* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t got = ::recv(fd, buffer + done, size - done, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

// MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that would end
// the process. On false, part of the data may already have gone out.
bool writeAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t sent = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        done += static_cast<size_t>(sent);
    }
    return true;
}

// The JSON of a file; a discarded value when it is missing, malformed or names a key twice in one
// object (the parser would keep the last silently, and a merged fixture would lose a reply).
json readJsonFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return json(json::value_t::discarded);
    std::stringstream text;
    text << in.rdbuf();
    // A stack with one key set for each object still open, so the same key at different depths is
    // no duplicate: {"a":1,"b":{"a":2}} passes, {"a":1,"a":2} does not.
    std::vector<std::set<std::string>> keys;
    std::string duplicate;
    json::parser_callback_t checkKeys = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) keys.emplace_back();
        else if (event == json::parse_event_t::object_end) keys.pop_back();
        else if (event == json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second &&
                 duplicate.empty())
            duplicate = parsed.get<std::string>();
        // Keeps every value: the callback only watches, and the duplicate is judged after the
        // parse.
        return true;
    };
    // The last argument turns off exceptions, so malformed text comes back as a discarded value.
    json parsed = json::parse(text.str(), checkKeys, false);
    if (duplicate.empty()) return parsed;
    std::fprintf(stderr, "DevServer: %s names \"%s\" twice in one object\n", path.c_str(), duplicate.c_str());
    return json(json::value_t::discarded);
}

// The largest upload the web listener takes.
constexpr size_t kMaxWebBody = 8u * 1024u * 1024u;
// The folder of the pictures "newupload.php" received.
constexpr const char* kPicturePrefix = "/HVRUploads/";

// Lower-case hex, high half of each byte first, so byte 0x0f becomes "0f". A failed digest gives
// an empty string.
std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr)) return "";
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

// The value 0 to 15 of a hex digit in either case, or -1, which the caller takes as "not an
// escape".
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent escapes decoded; a "+" stays a "+", since clients put Base64 text in unencoded.
std::string decodeQueryValue(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        int high = 0;
        int low = 0;
        if (text[i] == '%' && i + 2 < text.size() && (high = hexValue(text[i + 1])) >= 0 &&
            (low = hexValue(text[i + 2])) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, a "+". An escape that is cut short or has other
            // characters, such as "%4" at the end or "%zz", is copied through as it stands.
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The query's values by key; the first of a repeated key counts.
std::map<std::string, std::string> parseQuery(const std::string& query) {
    std::map<std::string, std::string> values;
    size_t start = 0;
    // The "<=" lets an empty query or a trailing "&" yield one last empty pair, which is dropped
    // for its empty key. For "a=1&b" start goes 0, 4, 6 and the loop ends.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(start, end - start);
        // Only the first "=" splits, so Base64 padding stays in the value: "k=ab==" gives "ab==".
        // Splitting comes before decoding, so an escaped "&" or "=" does not split either.
        size_t equals = pair.find('=');
        std::string key = decodeQueryValue(pair.substr(0, equals));
        std::string value = equals == std::string::npos ? "" : decodeQueryValue(pair.substr(equals + 1));
        if (!key.empty()) values.emplace(std::move(key), std::move(value));
        start = end + 1;
    }
    return values;
}

// The shape of an outgoing answer: the command's name and its parameters.
json message(const std::string& cmd, json params) {
    return json{{"cmd", cmd}, {"params", std::move(params)}};
}

}  // namespace

// Construction goes on when the settings file cannot be read. serverListAnswer() refuses requests
// for as long as the salt is empty.
DevServer::DevServer() { loadSettings(defaultSettingsFile()); }

// The threads use this object's members, so they have to be joined before the members are
// destroyed.
DevServer::~DevServer() { stop(); }

std::string DevServer::defaultFixturesDir() { return HVR_DEVSERVER_FIXTURES_DIR; }

std::string DevServer::defaultLoginDataFile() { return HVR_DEVSERVER_LOGIN_DATA; }

std::string DevServer::defaultAccountFile() { return HVR_DEVSERVER_ACCOUNT; }

std::string DevServer::defaultSettingsFile() { return HVR_DEVSERVER_SETTINGS; }

// Port 0 lets the system choose a free port, which port() then tells. False when the game side
// already runs, the port is out of range or a system call fails; nothing stays open in that case.
bool DevServer::start(int port) {
    std::lock_guard<std::mutex> life(m_lifeMutex);
    if (m_listenFd >= 0 || port < 0 || port > 65535) return false;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t length = sizeof(address);
    // The pipe is made last, so on any failure in this chain the socket is the one thing left to
    // close. getsockname() replaces a requested port 0 with the real one.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(m_wakePipe, O_CLOEXEC) != 0) {
        ::close(fd);
        return false;
    }
    {
        // m_running must be true before the threads start, since delayLoop() returns at once when
        // it finds it false.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_listenFd = fd;
        m_port = ntohs(address.sin_port);
        m_running = true;
    }
    m_acceptThread = std::thread(&DevServer::acceptLoop, this);
    m_delayThread = std::thread(&DevServer::delayLoop, this);
    return true;
}

int DevServer::port() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_port;
}

// Stops the web side first, then the game side; either may be off, and a second call does nothing.
// It joins the server's threads, so it must not be called from one of them. Afterwards both sides
// can be started again.
void DevServer::stop() {
    std::lock_guard<std::mutex> life(m_lifeMutex);
    if (m_web) {
        {
            // Set under the mutex that serveWeb() waits with, so a stalled request either sees the
            // flag before it sleeps or is woken by the notification.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_webStopping = true;
        }
        m_webStallEnd.notify_all();
        // The thread was started on the server object in m_web, so it is stopped and released
        // before that object goes.
        m_webThread->stop();
        m_webThread.reset();
        m_web.reset();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_webPort = 0;
    }
    if (m_listenFd < 0) return;
    {
        // Changed under m_mutex so that delayLoop() cannot test the flag, miss the notification
        // below and then sleep on.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_delayedChanged.notify_all();
    const char wake = 'x';
    // One byte in the pipe ends the accept thread's poll(), which has no time-out of its own. A
    // write interrupted by a signal is tried again.
    while (::write(m_wakePipe[1], &wake, 1) < 0 && errno == EINTR) {
    }
    // Joined before the connections are dropped: once this thread is gone no new client can slip
    // into m_clients and be missed.
    m_acceptThread.join();
    m_delayThread.join();
    dropConnections();
    std::vector<std::shared_ptr<Client>> clients;
    {
        // The list is taken out under the lock but the readers are joined without it. A reader may
        // still be inside handle() waiting for m_mutex, and joining it with the lock held would
        // never end.
        std::lock_guard<std::mutex> lock(m_mutex);
        clients.swap(m_clients);
        m_delayed.clear();
        m_port = 0;
    }
    for (auto& client : clients) client->reader.join();
    ::close(m_listenFd);
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
    // -1 marks the game side as stopped, which is what start() and stop() test.
    m_listenFd = m_wakePipe[0] = m_wakePipe[1] = -1;
}

// Both required files are read before anything changes, so a bad one leaves the old replies in
// place. Replies are merged into those already set: commands the folder does not name keep their
// answer.
bool DevServer::loadFixtures(const std::string& dir) {
    std::string folder = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    json loginReply = readJsonFile(folder + "login_reply.json");
    json replies = readJsonFile(folder + "replies.json");
    if (!loginReply.is_object() || !replies.is_object()) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginReply = std::move(loginReply);
    for (auto& [cmd, params] : replies.items()) {
        // A "login" entry here replaces what login_reply.json gave, as it is applied later.
        if (cmd == "login") m_loginReply = params;
        else m_replies[cmd] = params;
    }
    // The scripted errors are optional.
    std::string errorsFile = folder + "errors.json";
    json errors = readJsonFile(errorsFile);
    if (errors.is_object())
        for (auto& [cmd, params] : errors.items()) m_errors[cmd] = params;
    // A missing errors.json is fine, but one that opens and is not a valid object gives false. The
    // replies above have been taken over by then.
    return errors.is_object() || !std::ifstream(errorsFile);
}

// Replaces the whole data set, which goes out as the "init" push after a login and as the default
// answer to "login.init".
void DevServer::setLoginData(const json& data) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginData = data;
}

bool DevServer::loadLoginData(const std::string& file) {
    json data = readJsonFile(file);
    if (!data.is_object()) return false;
    setLoginData(data);
    return true;
}

void DevServer::setPushInitOnLogin(bool push) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pushInit = push;
}

// The login reply is kept apart from the others, so "login" is redirected here and in replyOf().
void DevServer::setReply(const std::string& cmd, const json& params) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (cmd == "login") m_loginReply = params;
    else m_replies[cmd] = params;
}

json DevServer::replyOf(const std::string& cmd) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (cmd == "login") return m_loginReply;
    auto found = m_replies.find(cmd);
    return found == m_replies.end() ? json() : found->second;
}

// Applies to frames handled from now on; answers already waiting keep their due time. Zero or less
// removes the delay.
void DevServer::setDelay(const std::string& cmd, int milliseconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (milliseconds > 0) m_delays[cmd] = milliseconds;
    else m_delays.erase(cmd);
}

// Frames of a silent command are still recorded, so waitForReceived() sees them, but they get no
// answer.
void DevServer::setSilent(const std::string& cmd, bool silent) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (silent) m_silent.insert(cmd);
    else m_silent.erase(cmd);
}

void DevServer::setLoginOnly(bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginOnly = on;
}

// Goes to every open connection at once, past any delay set for the command. openClients() returns
// a copy, so m_mutex is free during the writes.
void DevServer::push(const json& message) {
    for (auto& client : openClients()) sendFrame(*client, message);
}

// The bytes go out as given with no length header added, so the caller supplies the framing, whole
// or broken.
void DevServer::pushRaw(const std::string& bytes) {
    for (auto& client : openClients()) sendBytes(*client, bytes);
}

void DevServer::kick() { push(json{{"cmd", "$kick"}}); }

void DevServer::dropConnections() {
    for (auto& client : openClients()) {
        // The reader closes the descriptor under this same mutex after setting closed, so while
        // closed is false the descriptor here still belongs to this client.
        std::lock_guard<std::mutex> write(client->writeMutex);
        if (client->closed) continue;
        client->closed = true;
        // Wakes the reader, which closes the socket.
        ::shutdown(client->fd, SHUT_RDWR);
    }
}

std::vector<json> DevServer::received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

// Frames recorded before the call count too, so a command that has already arrived returns true at
// once. A second arrival of the same command cannot be told from the first.
bool DevServer::waitForReceived(const std::string& cmd, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_receivedChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const json& frame : m_received) {
            auto found = frame.find("cmd");
            if (found != frame.end() && *found == cmd) return true;
        }
        return false;
    });
}

int DevServer::connectionCount() const {
    int count = 0;
    for (auto& client : openClients()) {
        std::lock_guard<std::mutex> write(client->writeMutex);
        // A dropped connection is closed some time before its reader has finished, so
        // openClients() alone would still count it.
        if (!client->closed) ++count;
    }
    return count;
}

// The shared pointers keep each client alive for the caller, even when the accept thread removes
// it from m_clients meanwhile.
std::vector<std::shared_ptr<DevServer::Client>> DevServer::openClients() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::shared_ptr<Client>> open;
    for (const auto& client : m_clients) {
        if (!client->finished) open.push_back(client);
    }
    return open;
}

// The caller holds m_mutex. Joining under it cannot deadlock, because a reader sets finished as
// its last step and needs no lock after that.
void DevServer::reapFinished() {
    for (auto it = m_clients.begin(); it != m_clients.end();) {
        if ((*it)->finished) {
            (*it)->reader.join();
            it = m_clients.erase(it);
        } else {
            ++it;
        }
    }
}

void DevServer::acceptLoop() {
    for (;;) {
        pollfd watched[2] = {{m_listenFd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        int ready = ::poll(watched, 2, -1);
        if (ready < 0 && errno == EINTR) continue;
        // Anything on the pipe means stop(), and it is checked before the listening socket so that
        // no further client is accepted.
        if (ready < 0 || watched[1].revents != 0) return;
        if (!(watched[0].revents & POLLIN)) continue;
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // A client that stops reading cannot hold a writer (and so stop()) for ever.
        timeval timeout{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
        // Each frame goes out as written: a push after a reply the client has not acknowledged yet
        // would otherwise wait for its delayed acknowledgement (about 40 ms).
        const int noDelay = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
        auto client = std::make_shared<Client>(fd);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Ended readers are collected here, when the next client comes, or in stop(). Until then
        // m_clients may hold finished entries.
        reapFinished();
        m_clients.push_back(client);
        // The thread gets its own shared pointer, so the Client lives at least as long as its
        // reader.
        client->reader = std::thread(&DevServer::readLoop, this, client);
    }
}

// A frame is a 4-byte length, high byte first, followed by that many bytes of JSON. The loop ends
// when the peer closes, a read fails or a length is too large.
void DevServer::readLoop(std::shared_ptr<Client> client) {
    std::string body;
    for (;;) {
        unsigned char header[4];
        if (!readExact(client->fd, reinterpret_cast<char*>(header), sizeof(header))) break;
        // The bytes 00 00 01 02 give 1 * 256 + 2 = 258. Widening before the shift keeps a high
        // first byte out of an int's sign bit.
        uint32_t size = (uint32_t(header[0]) << 24) | (uint32_t(header[1]) << 16) | (uint32_t(header[2]) << 8) |
                        uint32_t(header[3]);
        // Checked before the buffer grows, since the length field could ask for almost 4 GB. The
        // body is not read past, so the stream has no known next frame and the connection has to
        // end.
        if (size > kMaxFrameSize) {
            std::fprintf(stderr, "devserver: frame of %u bytes refused, connection closed\n", size);
            break;
        }
        body.resize(size);
        if (!readExact(client->fd, body.data(), size)) break;
        json frame = json::parse(body, nullptr, false);
        // The length has already carried the reader past the bad body, so the next header is in
        // place and the connection can go on. An empty body ends up here too.
        if (!frame.is_object()) {
            std::fprintf(stderr, "devserver: a frame that is not a JSON object was ignored\n");
            continue;
        }
        handle(client, frame);
    }
    {
        // Closing under writeMutex keeps a writer from using the descriptor number after the
        // system has given it to another connection.
        std::lock_guard<std::mutex> write(client->writeMutex);
        client->closed = true;
        ::close(client->fd);
    }
    client->finished = true;
}

// Runs on the client's reader thread. A frame without a string "cmd" is recorded but gets no
// answer.
void DevServer::handle(const std::shared_ptr<Client>& client, const json& frame) {
    auto cmd = frame.find("cmd");
    const bool named = cmd != frame.end() && cmd->is_string();
    const std::string name = named ? cmd->get<std::string>() : std::string();
    // The zone is kept for the built-in "logout" answer. A login without a zone clears the earlier
    // one.
    if (name == "login") {
        auto zone = frame.find("zone");
        client->zone = zone != frame.end() && zone->is_string() ? zone->get<std::string>() : std::string();
    }
    json logged = frame;
    // Masks the copy kept for received(); the answer is still worked out from the original frame.
    if (logged.contains("password")) logged["password"] = "***";
    std::vector<json> messages;
    bool held = false;
    {
        // The answer and its delay are decided as the frame is recorded: a control a test changes
        // once the frame shows as received leaves this frame's answer as it was.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (named) {
            messages = answerLocked(client, name);
            for (json& message : messages) echo(message, frame);
            held = holdIfDelayedLocked(client, name, messages);
        }
        m_received.push_back(std::move(logged));
    }
    m_receivedChanged.notify_all();
    if (held) m_delayedChanged.notify_all();
    // Sent after m_mutex is released. When the answer was held back, messages is empty and nothing
    // goes out here.
    for (const json& out : messages) sendFrame(*client, out);
}

// Fills request values into a scripted reply. With "$echo":{"itemId":"id"} and request params
// {"id":7} the reply gets "itemId":7; the array form ["id"] copies under the same name. It works
// on the message's copy, so the stored script keeps its "$echo".
void DevServer::echo(json& message, const json& frame) {
    auto params = message.find("params");
    if (params == message.end() || !params->is_object() || !params->contains("$echo")) return;
    // Copied, not referenced, because the next step erases the original. The marker is removed
    // even when the request has no params to copy.
    const json keys = (*params)["$echo"];
    params->erase("$echo");
    auto request = frame.find("params");
    if (request == frame.end() || !request->is_object()) return;
    auto copy = [&](const std::string& to, const json& from) {
        if (!from.is_string()) return;
        auto value = request->find(from.get<std::string>());
        // A key the request lacks leaves the reply's own value, if there is one, as a default.
        if (value != request->end()) (*params)[to] = *value;
    };
    if (keys.is_array())
        for (const json& key : keys) copy(key.is_string() ? key.get<std::string>() : std::string(), key);
    else if (keys.is_object())
        for (auto& [to, from] : keys.items()) copy(to, from);
}

// False when no scripted error is known for the command. That check is what lets answerLocked()
// look up a switched-on error without testing for it.
bool DevServer::useScriptedError(const std::string& cmd, bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_errors.count(cmd)) return false;
    if (on) m_errorOn.insert(cmd);
    else m_errorOn.erase(cmd);
    return true;
}

// The caller holds m_mutex. The first match wins: silence, the login, a switched-on error, a
// scripted reply, then the built-in answers. An empty result means no answer.
std::vector<json> DevServer::answerLocked(const std::shared_ptr<Client>& client, const std::string& cmd) {
    if (m_silent.count(cmd) || (m_loginOnly && cmd != "login")) return {};
    if (cmd == "login") {
        std::vector<json> messages{message("login", m_loginReply)};
        // The push shares the login's list, so it follows the login reply and any delay on "login"
        // holds both together.
        if (m_pushInit) messages.push_back(message("init", m_loginData));
        return messages;
    }
    if (m_errorOn.count(cmd)) return {message(cmd, m_errors.at(cmd))};
    auto scripted = m_replies.find(cmd);
    if (scripted != m_replies.end()) return {message(cmd, scripted->second)};
    if (cmd == "login.init") return {message(cmd, m_loginData)};
    if (cmd == "logout") return {message(cmd, json{{"zoneName", client->zone}})};
    // An unscripted command still gets an answer with empty params, so the client is not left
    // waiting.
    return {message(cmd, json::object())};
}

// The caller holds m_mutex. True means the messages were moved to the delay queue and the list is
// now empty, so the caller must wake delayLoop().
bool DevServer::holdIfDelayedLocked(const std::shared_ptr<Client>& client, const std::string& cmd,
                                    std::vector<json>& messages) {
    auto delay = m_delays.find(cmd);
    if (delay == m_delays.end() || messages.empty()) return false;
    auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay->second);
    // The rising number keeps messages with the same due time in their sending order.
    for (json& held : messages) m_delayed.insert(Delayed{due, m_delayOrder++, client, std::move(held)});
    messages.clear();
    return true;
}

// Sends held messages when they fall due. After each wait the queue is looked at afresh, as a
// message due earlier may have come in or stop() may have cleared m_running.
void DevServer::delayLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_running) {
        if (m_delayed.empty()) {
            m_delayedChanged.wait(lock);
            continue;
        }
        auto first = m_delayed.begin();
        if (std::chrono::steady_clock::now() < first->due) {
            m_delayedChanged.wait_until(lock, first->due);
            continue;
        }
        // Copied before the erase, because the lock is dropped for the write and the queue may
        // change meanwhile. A client that no longer exists is skipped.
        Delayed due = *first;
        m_delayed.erase(first);
        lock.unlock();
        if (auto client = due.client.lock()) sendFrame(*client, due.message);
        lock.lock();
    }
}

bool DevServer::sendFrame(Client& client, const json& message) {
    // Text that is not valid UTF-8 gets replacement characters; the default handling would throw
    // on it.
    std::string body = message.dump(-1, ' ', false, json::error_handler_t::replace);
    if (body.size() > kMaxFrameSize) {
        std::fprintf(stderr, "devserver: a message of %zu bytes is too long to send\n", body.size());
        return false;
    }
    uint32_t size = static_cast<uint32_t>(body.size());
    // Header and body in one write: a lone 4-byte header would hold the body back until the peer's
    // delayed acknowledgement (about 40 ms a reply).
    const char header[4] = {static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                            static_cast<char>(size)};
    // A 300-byte body gets the header 00 00 01 2C, as 1 * 256 + 44 = 300, the form readLoop() also
    // expects.
    body.insert(0, header, sizeof(header));
    return sendBytes(client, body);
}

// Reader threads, the delay thread and push() may write to one client at the same time; the mutex
// keeps their frames whole. False when the connection was closed or breaks during the write.
bool DevServer::sendBytes(Client& client, const std::string& bytes) {
    std::lock_guard<std::mutex> write(client.writeMutex);
    if (client.closed) return false;
    if (writeAll(client.fd, bytes.data(), bytes.size())) return true;
    // A failed write leaves a broken frame behind: the connection cannot go on.
    client.closed = true;
    ::shutdown(client.fd, SHUT_RDWR);
    return false;
}

// --- web endpoints ---

bool DevServer::startWeb(int port) {
    std::lock_guard<std::mutex> life(m_lifeMutex);
    if (m_web || port < 0 || port > 65535) return false;
    auto server = std::make_unique<httplib::Server>();
    server->set_payload_max_length(kMaxWebBody);
    server->set_tcp_nodelay(true);  // answers go out at once, not after the peer's delayed acknowledgement
    // The web library may run this on several threads at once, so shared state is locked inside
    // serveWeb(). Of several upload parts with one name the first is kept.
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        std::map<std::string, std::string> files;
        for (const auto& [name, file] : request.files) files.emplace(name, file.content);
        int status = 200;
        std::string answer;
        std::string contentType = "application/json";
        serveWeb(request.method, request.target, request.is_multipart_form_data() ? std::string() : request.body,
                 std::move(files), status, answer, contentType);
        response.status = status;
        response.set_content(answer, contentType);
    };
    // One handler takes every path and serveWeb() does the routing, so a path scripted later needs
    // no registration.
    server->Get(".*", handler);
    server->Post(".*", handler);
    // Bound before the thread starts, so a port in use is reported here and webPort() is right as
    // soon as this returns.
    int bound = port == 0 ? server->bind_to_any_port("127.0.0.1") : (server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return false;
    m_webThread = std::make_unique<WebServerThread>();
    m_webThread->run(*server, bound);
    m_web = std::move(server);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_webPort = bound;
    m_webStopping = false;
    return true;
}

int DevServer::webPort() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_webPort;
}

// False leaves the present salt as it was.
bool DevServer::loadSettings(const std::string& file) {
    json settings = readJsonFile(file);
    if (!settings.is_object()) return false;
    auto salt = settings.find("serverListSalt");
    if (salt == settings.end() || !salt->is_string()) return false;
    setServerListSalt(salt->get<std::string>());
    return true;
}

void DevServer::setServerListSalt(const std::string& salt) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serverListSalt = salt;
}

// Replaces the built-in answer of a path, for GET and POST alike. A status of 0 or less removes
// the script again.
void DevServer::setWebAnswer(const std::string& path, int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (status <= 0) m_webAnswers.erase(path);
    else m_webAnswers[path] = {status, body};
}

// Served to GET requests only, and ahead of a scripted answer for the same path. Empty bytes
// remove the file.
void DevServer::setWebFile(const std::string& path, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (bytes.empty()) m_webFiles.erase(path);
    else m_webFiles[path] = bytes;
}

void DevServer::setWebStall(const std::string& path, int milliseconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (milliseconds <= 0) m_webStalls.erase(path);
    else m_webStalls[path] = milliseconds;
}

std::vector<DevServer::WebRequest> DevServer::webRequests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_webRequests;
}

// Records the request, waits out a stall, then tries files, scripted answers and built-in
// endpoints in that order. The caller presets status 200 and a JSON content type, which branches
// change only where they differ.
void DevServer::serveWeb(const std::string& method, const std::string& target, const std::string& body,
                         std::map<std::string, std::string> files, int& status, std::string& answer,
                         std::string& contentType) {
    // The path is not percent-decoded, so scripts must name it as the client sends it.
    const size_t mark = target.find('?');
    WebRequest request{method, target.substr(0, mark), mark == std::string::npos ? "" : target.substr(mark + 1), body,
                       std::move(files)};
    const std::map<std::string, std::string> query = parseQuery(request.query);
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Recorded before the stall, so a test can see a request that is still being held.
        m_webRequests.push_back(request);
        auto stall = m_webStalls.find(request.path);
        if (stall != m_webStalls.end()) {
            // The wait releases m_mutex, so other requests go on meanwhile. stop() cuts it short.
            // Files and scripts are looked up afterwards, so a change made during the stall
            // counts.
            m_webStallEnd.wait_for(lock, std::chrono::milliseconds(stall->second), [this] { return m_webStopping; });
        }
        auto file = m_webFiles.find(request.path);
        if (file != m_webFiles.end() && method == "GET") {
            status = 200;
            answer = file->second;
            const std::string& path = request.path;
            const bool zip = path.size() >= 4 && path.compare(path.size() - 4, 4, ".zip") == 0;
            contentType = zip ? "application/zip" : "application/octet-stream";
            return;
        }
        auto scripted = m_webAnswers.find(request.path);
        if (scripted != m_webAnswers.end()) {
            status = scripted->second.first;
            answer = scripted->second.second;
            return;
        }
    }
    if (request.path == "/getserverlist.php" && method == "GET") {
        answer = serverListAnswer(query, status);
    } else if (request.path == "/probe.php" && method == "GET") {
        answer = json{{"code", 200}}.dump();
    } else if (request.path == "/newupload.php" && method == "POST") {
        auto file = request.files.find("file");
        // "pvr" only has to be present, while "uid" and the file part must not be empty.
        const bool complete = query.count("uid") && !query.at("uid").empty() && query.count("pvr") &&
                              file != request.files.end() && !file->second.empty();
        status = complete ? 200 : 400;
        answer = json{{"status", complete ? 1 : 0}}.dump();
        if (complete) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // uid=7&pvr=2 is stored as "7_2.jpg" and can then be fetched under the picture folder.
            // A second upload with the same values replaces the first.
            m_pictures[query.at("uid") + "_" + query.at("pvr") + ".jpg"] = file->second;
        }
    } else if (request.path.rfind(kPicturePrefix, 0) == 0 && method == "GET") {
        const std::string name = decodeQueryValue(request.path.substr(std::strlen(kPicturePrefix)));
        std::lock_guard<std::mutex> lock(m_mutex);
        auto picture = m_pictures.find(name);
        if (picture == m_pictures.end()) {
            status = 404;
            answer = json{{"error", "not found"}}.dump();
        } else {
            status = 200;
            answer = picture->second;
            // The stored name always ends in ".jpg", so the type is told from the first bytes
            // instead.
            contentType = answer.rfind("\x89PNG", 0) == 0 ? "image/png" : "image/jpeg";
        }
    } else {
        status = 404;
        answer = json{{"error", "not found"}}.dump();
    }
}

// The signature must be the lower-case MD5 of uuid, t, accList and the salt joined in that order;
// a missing parameter adds nothing. A request that passes gets one of three lists, and "gmFlag" is
// looked at before "accList".
std::string DevServer::serverListAnswer(const std::map<std::string, std::string>& query, int& status) {
    auto value = [&query](const char* key) {
        auto found = query.find(key);
        return found == query.end() ? std::string() : found->second;
    };
    const std::string uuid = value("uuid");
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without a salt no request can be trusted.
    const bool signedWell = !m_serverListSalt.empty() && query.count("sig") &&
                            value("sig") == md5Hex(uuid + value("t") + value("accList") + m_serverListSalt);
    if (!signedWell) {
        status = 403;
        return json{{"error", "bad sig"}}.dump();
    }
    auto uid = m_loginReply.find("uid");
    std::string gameUid;
    // Taken from the login reply so that the list and the login name the same player. A numeric
    // uid is turned into text: 1001 becomes "1001".
    if (uid != m_loginReply.end()) gameUid = uid->is_string() ? uid->get<std::string>() : uid->dump();
    // The game socket's port, not the web one, so start() has to run before a client can use the
    // list.
    const std::string port = std::to_string(m_port);
    // The testers' list for a game-master flag: seven servers.
    if (query.count("gmFlag")) {
        json groups = json::array();
        for (int i = 1; i <= 7; ++i)
            groups.push_back({{"name", "S" + std::to_string(i)}, {"zone", "HVR" + std::to_string(i)},
                              {"ip", "127.0.0.1"}, {"port", port}});
        status = 200;
        return json{{"serverList", groups}}.dump();
    }
    // The settings' list of the device's kingdoms (asked without an account list): two servers.
    if (!query.count("accList")) {
        // Only the first entry has the address start() listens on.
        json kingdoms = json::array(
            {{{"id", "1"}, {"name", "Kingdom 1"}, {"ip", "127.0.0.1"}, {"port", port}, {"zone", "HVR1"},
              {"gameUserName", "Tester"}, {"gameUserLevel", "12"}, {"gameUid", gameUid}, {"new", "0"},
              {"recommend", "1"}},
             {{"id", "2"}, {"name", "Kingdom 2"}, {"ip", "127.0.0.2"}, {"port", port}, {"zone", "HVR2"},
              {"gameUserName", "Tester II"}, {"gameUserLevel", "3"}, {"gameUid", "u2002"}, {"new", "1"},
              {"recommend", "0"}}});
        status = 200;
        return json{{"serverList", kingdoms}, {"country", "1"}}.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    json server = {{"ip", "127.0.0.1"}, {"port", std::to_string(m_port)}, {"zone", "HVR1"}, {"gameUid", gameUid},
                   {"uuid", uuid},      {"stop", "0"},                     {"state", "0"}};
    status = 200;
    // The uuid comes from the request and its decoded escapes may not be valid UTF-8, which dump()
    // would otherwise throw on.
    return json{{"serverList", json::array({server})}, {"country", "1"}, {"target", ""}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
}
