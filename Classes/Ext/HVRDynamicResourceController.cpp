#include "Ext/HVRDynamicResourceController.h"

#include <algorithm>
#include <cctype>

#include "Ext/HVRDevice.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRPackDownload.h"
#include "Ext/HVRPackInstaller.h"
#include "Ext/HVRPackNotifications.h"
#include "Ext/HVRPackVersion.h"
#include "Ext/HVRSettings.h"

using namespace engine;

namespace {

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }

// A pack's name and version become part of its address and zip name: a name of letters, digits
// and "_", and a plain version (by name, the version text may also be the zip's digest).
bool isPlainName(const std::string& name) {
    return !name.empty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool refused(const std::string& name, const std::string& version, bool byName) {
    if (isPlainName(name) && (HVRPackVersion::isValid(version) || (byName && HVRPackVersion::isDigest(version))))
        return false;
    logMessage("HVRDynamicResourceController: pack \"%.40s\" version \"%.40s\" refused", name.c_str(),
               version.c_str());
    return true;
}
UserDefault* store() { return UserDefault::getInstance(); }

}  // namespace

HVRDynamicResourceController::HVRDynamicResourceController()
    : m_writablePath(FileUtils::getInstance()->getWritablePath()) {}

HVRDynamicResourceController::~HVRDynamicResourceController() {
    m_downloadThread.cancel();
    scheduler()->unscheduleAllForTarget(this);
}

std::string HVRDynamicResourceController::packUrl(const std::string& name, const std::string& version) {
    return HVRSettings::get("packHost") + "/hvr/lua/dr_" + name + version + "_android.zip";
}

std::vector<std::string> HVRDynamicResourceController::packFiles(const std::string& name) {
    if (name == "monster")
        return {"dresource/World_3.atlas", "dresource/_alpha_World_3.pkm", "dresource/_alpha_World_3_alpha.pkm"};
    return {"dresource/" + name + ".plist", "dresource/_alpha_" + name + ".pkm",
            "dresource/_alpha_" + name + "_alpha.pkm"};
}

bool HVRDynamicResourceController::checkResourceFile(const std::string& name) const {
    FileUtils* files = FileUtils::getInstance();
    for (const std::string& file : packFiles(name)) {
        if (!files->isFileExist(m_writablePath + file)) return false;
    }
    return true;
}

bool HVRDynamicResourceController::checkGoodsResource() {
    for (const DynamicResource& pack : m_knownPacks) {
        if (pack.name == "goods") return hasVersionTypeResource(pack.name, pack.version, 1024, pack.md5);
    }
    return false;
}

bool HVRDynamicResourceController::checkMonsterResource() {
    for (const DynamicResource& pack : m_knownPacks) {
        if (pack.name == "monster") return hasVersionTypeResource(pack.name, pack.version, 1024, pack.md5);
    }
    return false;
}

bool HVRDynamicResourceController::isQueued(const std::string& name) const {
    for (const DynamicResource& queued : m_queue) {
        if (queued.name == name) return true;
    }
    return false;
}

bool HVRDynamicResourceController::hasVersionTypeResource(const std::string& name, const std::string& version, int size,
                                                          const std::string& md5) {
    if (refused(name, version, false)) return false;
    const std::string installed = store()->getStringForKey(kClientVersionKey + name);
    const std::string downloaded = store()->getStringForKey(kDownloadVersionKey + name);
    if (installed == version) {
        if (checkResourceFile(name)) return true;
    } else if (downloaded == version && !HVRDevice::hasEnoughSpace(size)) {
        return false;
    }
    if (!isQueued(name)) {
        DynamicResource request;
        request.name = name;
        request.clientVersion = installed;
        request.version = version;
        request.md5 = md5;
        request.size = size;
        request.kind = 1;
        m_queue.push_back(request);
        popFromQueue();
    }
    return false;
}

bool HVRDynamicResourceController::hasNameTypeResource(const std::string& name, int size, const std::string& versionText) {
    if (refused(name, versionText, true)) return false;
    if (checkResourceFile(name)) return true;
    if (!isQueued(name)) {
        DynamicResource request;
        request.name = name;
        request.version = versionText;
        request.md5 = versionText;
        request.size = size;
        request.kind = 2;
        m_queue.push_back(request);
        popFromQueue();
    }
    return false;
}

void HVRDynamicResourceController::popFromQueue() {
    if (m_isDownloading || m_queue.empty()) return;
    m_current = m_queue.front();
    m_zipPath = m_writablePath + m_current.name + "tmp.zip";
    startDownload();
}

void HVRDynamicResourceController::startDownload() {
    if (m_isDownloading) return;
    m_isDownloading = true;
    if (!HVRDevice::hasEnoughSpace(m_current.size)) {
        logMessage("HVRDynamicResourceController: no room for %s", m_current.name.c_str());
        finishAndtryNext(0);
        return;
    }
    m_downloadUrl = packUrl(m_current.name, m_current.version);
    // The worker gets its own copies; nothing of the controller is read off the main thread.
    const std::string url = m_downloadUrl;
    const std::string zip = m_zipPath;
    const std::string md5 = m_current.md5;
    const std::string target = m_writablePath;
    m_downloadThread.start([this, url, zip, md5, target](HVRPackJob& job,
                                                         const std::atomic<bool>& cancel) -> HVRPackJob::MainThreadStep {
        HVRPackDownload::Options options;
        options.cancel = &cancel;
        HVRPackDownload::Result fetched = HVRPackDownload::toFile(url, zip, options);
        if (!fetched.ok) {
            return [this, error = fetched.error] {
                logMessage("HVRDynamicResourceController: %s: %s", m_downloadUrl.c_str(), error.c_str());
                dealwithError();
            };
        }
        job.post([this] { downloadFinish(); });
        HVRPackInstaller::Result installed = HVRPackInstaller::install(zip, md5, target, HVRPackInstaller::Place::Texture);
        if (!installed.ok) {
            return [this, error = installed.error] {
                logMessage("HVRDynamicResourceController: %s not installed: %s", m_current.name.c_str(), error.c_str());
                dealwithError();
            };
        }
        return [this] { unzipFinish(); };
    });
}

void HVRDynamicResourceController::downloadFinish() {
    if (m_current.kind == 1)
        scheduler()->scheduleOnce([this](float dt) { saveDownloadVersion(dt); }, this, 1.0f, "saveDownloadVersion");
}

void HVRDynamicResourceController::unzipFinish() {
    if (m_current.kind == 1) {
        scheduler()->scheduleOnce([this](float dt) { saveClientVersion(dt); }, this, 1.0f, "saveClientVersion");
        return;
    }
    FileUtils::getInstance()->removeFile(m_zipPath);
    scheduler()->scheduleOnce([this](float dt) { sendNotification(dt); }, this, 2.0f, "sendNotification");
}

void HVRDynamicResourceController::dealwithError() {
    // A zip that failed is fetched anew by the next request: nothing of it stays.
    FileUtils::getInstance()->removeFile(m_zipPath);
    scheduler()->scheduleOnce([this](float dt) { finishAndtryNext(dt); }, this, 2.0f, "finishAndtryNext");
}

void HVRDynamicResourceController::saveDownloadVersion(float) {
    store()->setStringForKey(kDownloadVersionKey + m_current.name, m_current.version);
    store()->flush();
}

void HVRDynamicResourceController::saveClientVersion(float) {
    store()->setStringForKey(kClientVersionKey + m_current.name, m_current.version);
    store()->setStringForKey(kDownloadVersionKey + m_current.name, "");
    store()->flush();
    FileUtils::getInstance()->removeFile(m_zipPath);
    scheduler()->scheduleOnce([this](float dt) { sendNotification(dt); }, this, 2.0f, "sendNotification");
}

void HVRDynamicResourceController::sendNotification(float) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kDynamicDownloadFinish,
                                                                         String::create(m_current.name));
    finishAndtryNext(0);
}

void HVRDynamicResourceController::finishAndtryNext(float) {
    m_isDownloading = false;
    m_zipPath.clear();
    m_downloadUrl.clear();
    m_current = DynamicResource();
    if (!m_queue.empty()) m_queue.erase(m_queue.begin());
    popFromQueue();
}

void HVRDynamicResourceController::loadNameTypeResource(const std::string& name, bool unload) {
    std::string plist = m_writablePath + "dresource/" + name + ".plist";
    if (!FileUtils::getInstance()->isFileExist(plist)) return;
    if (!unload) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
        return;
    }
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plist);
    std::string texture = m_writablePath + "dresource/_alpha_" + name + ".pkm";
    TextureCache* textures = TextureCache::getInstance();
    if (textures->hasImage(texture)) textures->removeTextureForKey(texture);
}
