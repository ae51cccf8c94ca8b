#pragma once

#include <list>
#include <mutex>
#include <string>

#include "Ext/HVRPackJob.h"
#include "base/Ref.h"

// What went wrong in a text and configuration update.
enum UMErrorCode {
    kUMCreateFile = 0,      ///< the zip file could not be created
    kUMNetwork = 1,         ///< the transfer failed
    kUMNoNewVersion = 2,    ///< there is no new version
    kUMUncompress = 3,      ///< unpacking failed (also: the pack's digest did not match)
    kUMAlreadyRunning = 4,  ///< an update is already running
};

// Receives the reports of a text and configuration update on the main thread; each does nothing
// by default.
class HVRUpdateManagerDelegateProtocol {
public:
    virtual ~HVRUpdateManagerDelegateProtocol() = default;
    virtual void onError(UMErrorCode) {}
    virtual void onProgress(int) {}
    virtual void onSuccess() {}
};

class HVRUpdateManager;

// One report of the update's worker, handed to the main thread.
struct _Message {
    int what = 0;                        ///< 0 success, 1 zip downloaded, 2 progress, 3 error
    int value = 0;                       ///< 2: percent; 3: the UMErrorCode
    std::string reason;                  ///< 3: why, for the log (empty when there is nothing to add)
    HVRUpdateManager* manager = nullptr;
};

// The update's message list: the worker appends under the mutex, the main thread handles at most
// one message a frame.
class Helper : public engine::Ref {
public:
    void sendMessage(const _Message& message);
    // Main thread, every frame: handles the first message, if any.
    void update(float dt);
    // Drops every waiting message of the manager (it is going).
    void forget(HVRUpdateManager* manager);

private:
    std::mutex m_mutex;
    std::list<_Message> m_messages;
};

// Brings the text table of the player's language ("text_" + language + ".ini") and the game
// database ("database.local.xml") up to the configuration version the login named ("xmlVersion"),
// from a zip of the download host's folder "hvr/config/" + app version + "/config_" + version +
// "_" + language + ".zip". The zip must match the login's digest ("xmlCode") before anything of
// it is unpacked into the writable folder, and holds only top-level text tables and databases
// (".ini", ".xml"); a pack that fails installs nothing, the copies there stay, its zip is deleted
// and the reason logged. Without a plain version (digits and dots), or without a digest, nothing
// is asked for.
//
// Main thread only. The worker sees only copies of the address, paths and digest; every report and
// every store write happens on the main thread, one message a frame. The manager is owned by whoever
// made it (the game controller); destroying it stops its worker and drops the reports not yet made.
//
// Store keys: "current-version-code" (installed version), "downloaded-version-code" (downloaded,
// not yet installed), "current-app-version-code" (the app version of the downloaded copies).
class HVRUpdateManager {
public:
    HVRUpdateManager();
    ~HVRUpdateManager();
    HVRUpdateManager(const HVRUpdateManager&) = delete;
    HVRUpdateManager& operator=(const HVRUpdateManager&) = delete;

    // Not owned; null reports to nobody.
    void setDelegate(HVRUpdateManagerDelegateProtocol* delegate) { m_delegate = delegate; }
    HVRUpdateManagerDelegateProtocol* getDelegate() const { return m_delegate; }
    // Kept; the download uses its own limits.
    void setConnectionTimeout(unsigned int seconds) { m_connectionTimeout = seconds; }
    unsigned int getConnectionTimeout() const { return m_connectionTimeout; }

    // The installed configuration version; deleteVersion() forgets it.
    std::string getVersion() const;
    void deleteVersion();

    // Error 4 while a worker runs; otherwise checkUpdate() and, when it answers true, the worker.
    void update();
    // Whether a pack should be fetched (errors reported as described in the class comment).
    bool checkUpdate();

    const std::string& getPackageUrl() const { return m_packageUrl; }
    bool isWorking() const { return m_downloadThread.isRunning(); }

    // The Helper's handling of one message (main thread).
    void handleMessage(const _Message& message);

private:
    void report(int what, int value);
    void handleUpdateSucceed();

    std::string m_storagePath;
    std::string m_version;
    std::string m_packageUrl;
    std::string m_downloadedVersion;
    std::string m_digest;  ///< the login's "xmlCode"
    Helper* m_helper = nullptr;
    HVRPackJob m_downloadThread;  ///< the worker of the running update
    unsigned int m_connectionTimeout = 0;
    HVRUpdateManagerDelegateProtocol* m_delegate = nullptr;
};
