/*
 * Decides on the main thread whether a configuration pack is wanted, then has a worker fetch it,
 * check it and unpack it. update() runs checkUpdate(), copies what the worker needs and starts it;
 * the worker answers with numbered messages put into the helper's list. The helper's frame update
 * takes them out in order and passes them to handleMessage(), which writes the store and calls the
 * delegate. Two stored versions steer the path: the installed one can end the check early, and the
 * downloaded one can spare the transfer after an interrupted install.
 */
#include "Ext/HVRUpdateManager.h"

#include <cstdio>

#include "Engine.h"
#include "Ext/HVRPackDownload.h"
#include "Ext/HVRPackInstaller.h"
#include "Ext/HVRPackVersion.h"
#include "Ext/HVRSettings.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

constexpr const char* kCurrentVersion = "current-version-code";
constexpr const char* kDownloadedVersion = "downloaded-version-code";
constexpr const char* kAppVersion = "current-app-version-code";
// The name is the same for every version, so only the stored downloaded version tells which pack
// the file holds.
constexpr const char* kZipName = "tmp_update.zip";

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
UserDefault* store() { return UserDefault::getInstance(); }

}  // namespace

// --- Helper ---

void Helper::sendMessage(const _Message& message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back(message);
}

void Helper::forget(HVRUpdateManager* manager) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.remove_if([manager](const _Message& message) { return message.manager == manager; });
}

void Helper::update(float) {
    _Message message;
    {
        // The lock ends with this block, before the message is handled: handling can lead back to
        // sendMessage() or forget(), which take the same non-recursive mutex and would deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_messages.empty()) return;
        message = m_messages.front();
        m_messages.pop_front();
    }
    // The delegate may destroy the manager, and with it the last reference to this helper.
    retain();
    if (message.manager) message.manager->handleMessage(message);
    release();
}

// --- HVRUpdateManager ---

HVRUpdateManager::HVRUpdateManager()
    : m_storagePath(FileUtils::getInstance()->getWritablePath()),
      m_packageUrl(HVRSettings::get("packHost") + "/hvr/config/" + HVRGlobalData::shared()->clientVersion),
      m_helper(new Helper()) {
    Helper* helper = m_helper;
    scheduler()->scheduleUpdate(helper, 0, false, [helper](float dt) { helper->update(dt); });
}

HVRUpdateManager::~HVRUpdateManager() {
    // The worker is stopped before the list is cleared; the other way round it could still add a
    // message naming this manager after forget() had run.
    m_downloadThread.cancel();
    scheduler()->unscheduleUpdate(m_helper);
    m_helper->forget(this);
    m_helper->release();
}

std::string HVRUpdateManager::getVersion() const { return store()->getStringForKey(kCurrentVersion); }

void HVRUpdateManager::deleteVersion() {
    // An empty stored version cannot equal the wanted one, which has passed the empty test, so the
    // next check does not end as already installed.
    store()->setStringForKey(kCurrentVersion, "");
    store()->flush();
}

// Queues even main thread results, so checkUpdate() and update() return before the delegate hears
// of them.
void HVRUpdateManager::report(int what, int value) {
    _Message message;
    message.what = what;
    message.value = value;
    message.manager = this;
    m_helper->sendMessage(message);
}

bool HVRUpdateManager::checkUpdate() {
    HVRGlobalData* data = HVRGlobalData::shared();
    if (data->publishRegion == "common") {
        report(3, kUMNoNewVersion);
        return false;
    }
    const std::string language = HVRLocalController::shared()->getLanguageFileName();
    const std::string ini = "text_" + language + ".ini";
    FileUtils* files = FileUtils::getInstance();
    const std::string appVersion = data->clientVersion;
    if (store()->getStringForKey(kAppVersion) != appVersion) {
        // Copies made for another app version go.
        for (const std::string& name : {std::string("database.local.xml"), ini}) {
            // With the text table gone, the installed-version test further down cannot succeed, so
            // the pack is installed again even if its version is unchanged.
            if (files->isFileExist(m_storagePath + name)) files->removeFile(m_storagePath + name);
        }
        store()->setStringForKey(kAppVersion, appVersion);
        store()->flush();
    }
    // No version named, or none whose pack could be checked: nothing to ask for.
    if (data->xmlVersion.empty() || data->xmlCode.empty()) {
        report(3, kUMNoNewVersion);
        return false;
    }
    // The version becomes part of the address: anything but a plain version asks for nothing.
    if (!HVRPackVersion::isValid(data->xmlVersion)) {
        logMessage("HVRUpdateManager: configuration version \"%.40s\" refused", data->xmlVersion.c_str());
        report(3, kUMNoNewVersion);
        return false;
    }
    m_version = data->xmlVersion;
    m_digest = data->xmlCode;
    m_packageUrl += "/config_" + data->xmlVersion + "_" + language + ".zip";
    // Both tests are needed: after a change of language from en to de the version may still match,
    // but while text_de.ini is absent the pack for de is still wanted.
    if (store()->getStringForKey(kCurrentVersion) == m_version && files->isFileExist(m_storagePath + ini)) {
        report(3, kUMNoNewVersion);
        return false;
    }
    return true;
}

void HVRUpdateManager::update() {
    if (m_downloadThread.isRunning()) {
        report(3, kUMAlreadyRunning);
        return;
    }
    if (!checkUpdate()) return;
    m_downloadedVersion = store()->getStringForKey(kDownloadedVersion);
    // If the store names 1.4 as downloaded and 1.4 is wanted, the zip from an earlier run is
    // installed without a transfer; a stored 1.3 or an empty value leads to a download.
    const bool fetch = m_downloadedVersion != m_version;
    const std::string url = m_packageUrl;
    const std::string zip = m_storagePath + kZipName;
    const std::string target = m_storagePath;
    const std::string digest = m_digest;
    Helper* helper = m_helper;
    // The manager outlives its worker (its destructor joins it), and so does its helper.
    m_downloadThread.start([this, helper, fetch, url, zip, target, digest](HVRPackJob&,
                                                                           const std::atomic<bool>& cancel) {
        auto send = [this, helper](int what, int value, const std::string& reason = std::string()) {
            _Message message;
            message.what = what;
            message.value = value;
            message.reason = reason;
            message.manager = this;
            helper->sendMessage(message);
        };
        if (fetch) {
            // Starts below the percent range so that a first report of 0 is sent too.
            int lastPercent = -1;
            HVRPackDownload::Options options;
            options.cancel = &cancel;
            // One message per new percent: the list stays short however often curl reports.
            options.progress = [&send, &lastPercent](int percent) {
                if (percent == lastPercent) return;
                lastPercent = percent;
                send(2, percent);
            };
            HVRPackDownload::Result fetched = HVRPackDownload::toFile(url, zip, options);
            if (!fetched.ok) {
                // What came of a failed transfer is no pack: it goes at once.
                std::remove(zip.c_str());
                send(3, fetched.fileError ? kUMCreateFile : kUMNetwork, url + ": " + fetched.error);
                return HVRPackJob::MainThreadStep();
            }
            // Goes out before the install result: the list keeps this order, so the downloaded
            // version is stored first and then cleared by success or by a failed install.
            send(1, 0);
        }
        HVRPackInstaller::Result installed =
            HVRPackInstaller::install(zip, digest, target, HVRPackInstaller::Place::Configuration);
        if (installed.ok) {
            send(0, 0);
        } else {
            // A refused zip is fetched anew next time: nothing of it stays.
            std::remove(zip.c_str());
            send(3, kUMUncompress, "configuration pack not installed: " + installed.error);
        }
        return HVRPackJob::MainThreadStep();
    });
}

void HVRUpdateManager::handleMessage(const _Message& message) {
    switch (message.what) {
        case 0:
            handleUpdateSucceed();
            break;
        case 1:
            store()->setStringForKey(kDownloadedVersion, m_version);
            store()->flush();
            break;
        case 2:
            if (m_delegate) m_delegate->onProgress(message.value);
            break;
        case 3:
            if (!message.reason.empty()) logMessage("HVRUpdateManager: %s", message.reason.c_str());
            // A zip that would not install is fetched anew next time.
            if (message.value == kUMUncompress) {
                store()->setStringForKey(kDownloadedVersion, "");
                store()->flush();
            }
            // The delegate is called last because it may destroy this manager; no member is
            // touched afterwards.
            if (m_delegate) m_delegate->onError(static_cast<UMErrorCode>(message.value));
            break;
        default:
            break;
    }
}

void HVRUpdateManager::handleUpdateSucceed() {
    store()->setStringForKey(kCurrentVersion, m_version);
    // Cleared and flushed before the zip is removed, so that a stop in between leaves at most a
    // spare file, not a mark for a zip that is gone.
    store()->setStringForKey(kDownloadedVersion, "");
    store()->flush();
    FileUtils::getInstance()->removeFile(m_storagePath + kZipName);
    if (m_delegate) m_delegate->onSuccess();
}
