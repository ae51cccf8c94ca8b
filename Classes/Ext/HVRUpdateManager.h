#pragma once

// What went wrong in a text and configuration update.
enum UMErrorCode {
    kUMCreateFile = 0,      ///< the zip file could not be created
    kUMNetwork = 1,         ///< the transfer failed
    kUMNoNewVersion = 2,    ///< there is no new version
    kUMUncompress = 3,      ///< unpacking failed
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

// The text and configuration update; so far only its delegate, the downloader comes with the
// update packs.
class HVRUpdateManager {
public:
    HVRUpdateManager() = default;
    HVRUpdateManager(const HVRUpdateManager&) = delete;
    HVRUpdateManager& operator=(const HVRUpdateManager&) = delete;

    // Not owned; null reports to nobody.
    void setDelegate(HVRUpdateManagerDelegateProtocol* delegate) { m_delegate = delegate; }
    HVRUpdateManagerDelegateProtocol* getDelegate() const { return m_delegate; }

private:
    HVRUpdateManagerDelegateProtocol* m_delegate = nullptr;
};
