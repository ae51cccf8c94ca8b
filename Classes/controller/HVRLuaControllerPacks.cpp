/*
 * Brings the installed Lua pack up to the version in luaVersionV3 and answers whether a view, an
 * activity or the notice page can be shown from it. The checks at the end return true only when
 * the needed files are in place; otherwise they may start a job and return false, so the caller
 * asks again later. A job runs on m_downloadThread: it fetches the zip if needed, compares its
 * digest and installs it, then hands a closing step back to the controller. Kind 1 is the whole
 * pack, kind 2 the pack of a single view. isDownloading is set when a job starts and cleared by
 * the save steps or jobFailed, so one job runs at a time.
 */
#include "controller/HVRLuaController.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "Ext/HVRDevice.h"
#include "Ext/HVRLuaVersionFile.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRPackDownload.h"
#include "Ext/HVRPackInstaller.h"
#include "Ext/HVRPackVersion.h"
#include "Ext/HVRSettings.h"
#include "model/HVRActivityEventObj.h"

using namespace engine;

namespace {

// Both kinds of job write to this one name under writablePath, so two jobs at once would overwrite
// each other's zip.
constexpr const char* kZipName = "luaTmp.zip";
// Free storage a per-view pack needs (the storage check's unit).
constexpr int kViewPackSpace = 850;

UserDefault* store() { return UserDefault::getInstance(); }
FileUtils* files() { return FileUtils::getInstance(); }

std::string packFolderUrl() { return HVRSettings::get("packHost") + "/hvr/lua_v3/"; }

// std::getline gives no last part after a closing separator, so that one is added by hand: "a,b,"
// gives "a", "b" and "". An empty text gives no parts at all.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// A name that becomes part of a file name or address as it is: letters, digits, "_", "-" and ".",
// not "." or "..". View types, activity ids, digests and script names come from the server or a
// pack, so anything else is refused.
bool isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The byte is taken as unsigned char because std::isalnum is undefined for negative values,
    // which a plain char can hold above 127. With "/" refused, a name stays a single path
    // component.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

// The version file's text; empty (as a missing file) when it is too long to be one.
bool readVersionFile(const std::string& path, std::string& text) {
    if (!files()->isFileExist(path)) return false;
    // The size is tested before reading, so an oversized file is never loaded into memory.
    if (files()->getFileSize(path) > static_cast<long>(HVRLuaVersionFile::kMaxBytes)) return false;
    text = files()->getStringFromFile(path);
    return true;
}

}  // namespace

std::string HVRLuaController::storedPackVersion(const char* key) { return store()->getStringForKey(key); }

// An empty version and "0.0.0" both mean that Lua is off; the checks below then return false
// without starting a job.
bool HVRLuaController::isLuaOpen() const { return !luaVersionV3.empty() && luaVersionV3 != "0.0.0"; }

// --- keeping the pack current ---

bool HVRLuaController::checkUpdate() {
    if (isDownloading || !isLuaOpen()) return false;
    // The version names the zip's address: anything but a plain version is not asked for.
    if (!HVRPackVersion::isValid(luaVersionV3)) {
        logMessage("HVRLuaController: pack version \"%.40s\" refused", luaVersionV3.c_str());
        return false;
    }
    // The target is fixed here because luaVersionV3 may change while the job runs; the save steps
    // record pendingVersion.
    pendingVersion = luaVersionV3;
    if (clientVersion == pendingVersion) return false;
    if (downloadedVersion != pendingVersion) {
        startDownload();
        // startDownload returns nothing and can still decline, for instance for lack of space, so
        // the flag tells whether a job really began.
        return isDownloading;
    }
    // This version's zip was fetched and checked in an earlier run: it is only unpacked.
    if (!HVRDevice::hasEnoughSpace(luazipSize)) return false;
    // Even without a fetch the zip is compared with the digest again. If it is gone or changed,
    // jobFailed gets fromDisk as true and downloads it anew.
    startJob(1, false);
    return true;
}

// With both fields empty, checkUpdate can neither take the pack as current nor reuse the zip, so
// it goes for a full download. The stored keys are not touched here.
void HVRLuaController::resetVersionAndUpdate() {
    downloadedVersion.clear();
    clientVersion.clear();
    checkUpdate();
}

// Repeats the tests of checkUpdate because jobFailed calls it directly.
void HVRLuaController::startDownload() {
    // No pack announced, or none with a digest to check it against: nothing is fetched.
    if (isDownloading || !isLuaOpen() || luaCodeV3.empty() || !HVRPackVersion::isValid(luaVersionV3)) return;
    // The zip stays on disk beside the files unpacked from it until the save step, so the two
    // sizes are added.
    if (!HVRDevice::hasEnoughSpace(luaSize + luazipSize)) return;
    pendingVersion = luaVersionV3;
    downloadUrl = packFolderUrl() + "lua_" + luaVersionV3 + ".zip";
    startJob(1, true);
}

// Needs viewPackName and viewPackDigest, which checkLuaValid sets after testing both as plain
// names. The digest is part of the address, so a changed view pack has a new address.
void HVRLuaController::updateNewResource() {
    if (isDownloading || viewPackName.empty()) return;
    if (!HVRDevice::hasEnoughSpace(kViewPackSpace)) return;
    downloadUrl = packFolderUrl() + "lua_" + viewPackName + "_" + viewPackDigest + ".zip";
    startJob(2, true);
}

// downloadUrl must be set before a call with fetch true. The flag goes up before the thread
// starts, so a check made right afterwards finds the job running.
void HVRLuaController::startJob(int kind, bool fetch) {
    isDownloading = true;
    downloadKind = kind;
    // The worker's own copies: it reads no field of the controller.
    const std::string url = downloadUrl;
    const std::string zip = writablePath + kZipName;
    const std::string digest = kind == 1 ? luaCodeV3 : viewPackDigest;
    const std::string target = writablePath;
    const long stall = m_packStallSeconds;
    m_downloadThread.start([this, fetch, url, zip, digest, target, stall](
                               HVRPackJob& job, const std::atomic<bool>& cancel) -> HVRPackJob::MainThreadStep {
        std::string error;
        if (fetch && !downloadFile(url, zip, stall, cancel, error)) return [this, error] { jobFailed(error, false); };
        // Nothing is recorded of a zip before it matched the announced digest.
        const auto matched = [this, fetch, &job] {
            // Recording the download before unpacking means that a run which ends midway finds the
            // zip next time and only unpacks it. A job without a fetch has this record already.
            if (fetch) job.post([this] { downloadFinish(); });
        };
        // A bad zip left from an earlier run passes true and is fetched once more; a bad zip just
        // fetched passes false and ends the job, so a wrong digest can't cause an endless loop of
        // downloads.
        if (!unZipFile(zip, digest, target, matched, error)) return [this, fetch, error] { jobFailed(error, !fetch); };
        return [this] { unzipFinish(); };
    });
}

bool HVRLuaController::downloadFile(const std::string& url, const std::string& zip, long stallSeconds,
                                    const std::atomic<bool>& cancel, std::string& error) {
    HVRPackDownload::Options options;
    options.cancel = &cancel;
    options.stallSeconds = stallSeconds;
    HVRPackDownload::Result fetched = HVRPackDownload::toFile(url, zip, options);
    if (!fetched.ok) error = url + ": " + fetched.error;
    return fetched.ok;
}

// Compares the digest, calls matched, then installs. A failed install therefore comes after the
// download was recorded, and jobFailed takes that record back.
bool HVRLuaController::unZipFile(const std::string& zip, const std::string& digest, const std::string& target,
                                 const std::function<void()>& matched, std::string& error) {
    std::string md5 = HVRPackInstaller::md5OfFile(zip);
    std::string wanted = digest;
    // Only the announced digest is lowercased, so the comparison relies on md5OfFile giving
    // lowercase letters.
    std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (wanted.empty() || md5 != wanted) {
        error = "digest " + md5 + " is not the announced \"" + digest + "\"";
        return false;
    }
    matched();
    HVRPackInstaller::Result installed = HVRPackInstaller::install(zip, digest, target, HVRPackInstaller::Place::Lua);
    if (!installed.ok) error = installed.error;
    return installed.ok;
}

// A view pack leaves no record of its download, so after an interrupted run it is fetched again.
void HVRLuaController::downloadFinish() {
    if (downloadKind == 1) saveDownloadVersion();
}

// isDownloading stays set during the one-second wait, so no other job can replace the zip or the
// pending fields before they are saved.
void HVRLuaController::unzipFinish() {
    if (downloadKind == 1) m_downloadThread.later(1.0f, "saveClientVersion", [this] { saveClientVersion(); });
    else m_downloadThread.later(1.0f, "saveClientVersion1", [this] { saveClientVersion1(); });
}

void HVRLuaController::jobFailed(const std::string& error, bool fromDisk) {
    logMessage("HVRLuaController: pack job %d failed: %s", downloadKind, error.c_str());
    // Copied because downloadKind is reset below, and startDownload needs the job to be marked as
    // over before it will begin a new one.
    const int kind = downloadKind;
    // The zip goes, and with it the record of a downloaded version; the job is over, so the next
    // check may start another.
    files()->removeFile(writablePath + kZipName);
    isDownloading = false;
    downloadKind = 0;
    if (kind == 1 && !downloadedVersion.empty()) {
        downloadedVersion.clear();
        store()->setStringForKey(kDownloadedVersionKey, "");
        store()->flush();
    }
    if (fromDisk && kind == 1) startDownload();
}

void HVRLuaController::saveDownloadVersion() {
    HVRDevice::fabricTriggeringEvent("luaDownload", "", "", "", "");
    downloadedVersion = pendingVersion;
    store()->setStringForKey(kDownloadedVersionKey, downloadedVersion);
    store()->flush();
}

// Writes the whole of md5Info over the file, so anything the file alone holds must be merged in or
// given up before the call.
void HVRLuaController::writeVersionFile(const std::string& firstLine) {
    HVRLuaVersionFile file;
    file.firstLine = firstLine;
    file.entries = md5Info;
    files()->writeStringToFile(file.write(), versionFilePath());
}

void HVRLuaController::saveClientVersion() {
    std::string text;
    std::string firstLine;
    if (readVersionFile(versionFilePath(), text)) {
        HVRLuaVersionFile file = HVRLuaVersionFile::parse(text);
        firstLine = file.firstLine;
        // Entries on disk win over those in memory, while entries known only in memory, such as
        // view packs, stay: {A:1, B:2} with a file holding {B:3} becomes {A:1, B:3}.
        for (const auto& [name, value] : file.entries) md5Info[name] = value;
    }
    writeVersionFile(firstLine);
    clientVersion = pendingVersion;
    // The downloaded record goes together with the zip; left behind, it would make checkUpdate try
    // to unpack a file that no longer exists.
    downloadedVersion.clear();
    store()->setStringForKey(kClientVersionKey, clientVersion);
    store()->setStringForKey(kDownloadedVersionKey, "");
    store()->flush();
    files()->removeFile(writablePath + kZipName);
    m_downloadThread.later(2.0f, "changeUI", [this] { changeUI(); });
    isDownloading = false;
    downloadKind = 0;
}

// Finishes a view pack, which may bring newer scripts in its "pack" folder. With version 12
// installed and 15 in the pack, the scripts are replaced and the file starts with "15"; with 12 in
// both, they stay. Both numbers are read before either file is removed or rewritten.
void HVRLuaController::saveClientVersion1() {
    const std::string packVersionFile = getLuaPath() + "/pack/version.bin";
    const int packVersion = getVersionData(packVersionFile);
    const int installedVersion = getVersionData(versionFilePath());
    // checkLuaValid returns early while a job runs, so the name and digest are still those the job
    // was started with.
    md5Info[viewPackName] = viewPackDigest;
    const bool newer = installedVersion < packVersion;
    if (newer) replaceNewLuaFile();
    files()->removeFile(packVersionFile);
    writeVersionFile(std::to_string(newer ? packVersion : installedVersion));
    files()->removeFile(writablePath + kZipName);
    m_downloadThread.later(2.0f, "changeUI", [this] { changeUI(); });
    isDownloading = false;
    downloadKind = 0;
}

void HVRLuaController::replaceNewLuaFile() {
    const std::string lua = getLuaPath();
    auto list = md5Info.find("files");
    if (list != md5Info.end()) {
        for (const std::string& name : split(list->second, ',')) {
            if (!isPlainName(name)) continue;
            const std::string packed = lua + "/pack/" + name + ".lua";
            // A listed script that the pack doesn't bring keeps its installed copy.
            if (!files()->isFileExist(packed)) continue;
            if (files()->writeStringToFile(files()->getStringFromFile(packed), lua + "/" + name + ".lua"))
                files()->removeFile(packed);
        }
    }
    files()->removeDirectory(lua + "/pack");
}

// --- checks before Lua content is used ---

bool HVRLuaController::initMD5Info() {
    // The file is read once and later calls use the memory copy. A file without entries still
    // gives true; checkLuaFiles then refuses it for its missing "files" entry.
    if (!md5Info.empty()) return true;
    std::string text;
    if (!readVersionFile(versionFilePath(), text)) return false;
    md5Info = HVRLuaVersionFile::parse(text).entries;
    return true;
}

// Looks only at whether the files exist, not at their contents. One missing or refused name fails
// the whole list.
bool HVRLuaController::checkLuaFiles() {
    auto list = md5Info.find("files");
    if (list == md5Info.end()) return false;
    for (const std::string& name : split(list->second, ',')) {
        if (!isPlainName(name) || !files()->isFileExist(getLuaPath() + "/" + name + ".lua")) return false;
    }
    return true;
}

bool HVRLuaController::checkLuaValid(const std::string& type, const std::string& digest) {
    if (isDownloading || !isLuaOpen() || type.empty() || digest.empty()) return false;
    // These types are never shown from Lua, so they end here without any download.
    for (const char* native : {"1", "2", "new_recharge", "month", "throne", "equip"}) {
        if (type == native) return false;
    }
    if (!isPlainName(type) || !isPlainName(digest)) return false;
    initLua();
    if (!initMD5Info() || !checkLuaFiles()) {
        resetVersionAndUpdate();
        return false;
    }
    // A mere version difference goes through checkUpdate, which may reuse a zip already fetched;
    // missing files above force a full download.
    if (clientVersion != luaVersionV3) {
        checkUpdate();
        return false;
    }
    viewPackName = type;
    viewPackDigest = digest;
    auto installed = md5Info.find(type);
    // saveClientVersion1 stores the digest under the view's type, so a changed digest means that a
    // newer view pack was announced.
    if (installed == md5Info.end() || installed->second != digest) {
        updateNewResource();
        return false;
    }
    const std::string lua = getLuaPath();
    // The fixed paths are wrapped in std::string because the braced list needs one element type.
    // For type "7" the first file is "/ccbi/GoldExchange7LuaView.ccbi".
    for (const std::string& file :
         {"/ccbi/GoldExchange" + type + "LuaView.ccbi", "/ccbi/GoldExchange" + type + "LuaCell.ccbi",
          std::string("/ccbi/GoldExchangeTLuaCell.ccbi"), "/ccbi/GoldExchange" + type + "LuaIcon.ccbi",
          std::string("/ccbi/GoldExchangeTLuaCell1.ccbi"), "/resources/" + type + ".pvr.ccz",
          "/resources/" + type + ".plist"}) {
        if (!files()->isFileExist(lua + file)) {
            updateNewResource();
            return false;
        }
    }
    // Cleared so that a later updateNewResource has nothing to fetch for a view that is complete.
    viewPackName.clear();
    return true;
}

// Activities have no pack of their own here: a missing file brings a new download of the whole
// pack.
bool HVRLuaController::checkActLuaValid(const HVRActivityEventObj* activity) {
    if (!activity || isDownloading || !isLuaOpen() || activity->type != 6) return false;
    if (!isPlainName(activity->id)) return false;
    initLua();
    if (!initMD5Info() || !checkLuaFiles() || clientVersion != luaVersionV3) {
        resetVersionAndUpdate();
        return false;
    }
    const std::string lua = getLuaPath();
    for (const std::string& file : {"/ccbi/Activity" + activity->id + "AdLuaCell.ccbi",
                                    "/resources/activity_" + activity->id + ".plist",
                                    "/resources/activity_" + activity->id + ".pvr.ccz"}) {
        if (!files()->isFileExist(lua + file)) {
            resetVersionAndUpdate();
            return false;
        }
    }
    return true;
}

bool HVRLuaController::noticePackReady() {
    if (!isLuaOpen()) return false;
    initLua();
    if (!initMD5Info() || !checkLuaFiles()) {
        resetVersionAndUpdate();
        return false;
    }
    // Only the pack whose digest matched the announced one is installed under its version.
    if (clientVersion != luaVersionV3) {
        checkUpdate();
        return false;
    }
    // These names carry their own extension and lie directly under the Lua path, unlike the
    // "files" entries, which get ".lua" added.
    auto list = md5Info.find("noticeFiles");
    bool complete = list != md5Info.end();
    if (complete) {
        for (const std::string& name : split(list->second, ',')) {
            if (!isPlainName(name) || !files()->isFileExist(getLuaPath() + "/" + name)) complete = false;
        }
    }
    if (!complete) {
        resetVersionAndUpdate();
        return false;
    }
    return files()->isFileExist(getLuaFile());
}

// Compares part by part as numbers, the first difference deciding: "1.0.9" is below "1.0.53"
// because 9 < 53, though as text it would sort above. "1.1.0" passes at its second part, and a
// version without exactly three parts fails.
bool HVRLuaController::canTranslate() {
    initLua();
    if (clientVersion != luaVersionV3 || isDownloading) return false;
    const std::vector<std::string> client = split(clientVersion, '.');
    const std::vector<std::string> needed = split("1.0.53", '.');
    if (client.size() != needed.size()) return false;
    for (size_t i = 0; i < client.size(); ++i) {
        const long have = std::strtol(client[i].c_str(), nullptr, 10);
        const long want = std::strtol(needed[i].c_str(), nullptr, 10);
        if (have != want) return have > want;
    }
    return true;
}

// A missing or oversized file counts as version 0, so saveClientVersion1 doesn't take a pack
// without a version file as newer than a numbered install.
int HVRLuaController::getVersionData(const std::string& path) {
    std::string text;
    if (!readVersionFile(path, text)) return 0;
    return HVRLuaVersionFile::versionNumber(HVRLuaVersionFile::parse(text).firstLine);
}
