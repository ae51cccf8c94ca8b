#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRPackJob.h"
#include "Ext/HVRSingleton.h"

// One texture-pack request.
struct DynamicResource {
    std::string name;
    std::string clientVersion;  ///< the installed version when asked; empty for a request by name
    std::string version;        ///< the version fetched (part of the zip's name)
    std::string md5;            ///< lower-case hex MD5 of the zip; for a request by name a copy of the version text
    int size = 0;               ///< free storage needed (the storage check's unit)
    int kind = 0;               ///< 1 by version, 2 by name
};

// Texture packs fetched after installation (the item pictures "goods", the world monsters
// "monster"): zip files from the download host's folder "hvr/lua/", one request at a time through a
// queue, each checked against its MD5 digest and unpacked into the writable folder (entries carry
// the "dresource/" prefix). A pack that fails its digest or unpacking installs nothing and the files
// already there stay.
//
// Main thread only. The worker of a request sees only a copy of the request (address, zip path,
// digest, folder) and hands its result back; the controller owns the thread and joins it.
//
// Store keys per pack: "DRVersion_client_" + name (installed version) and "DRVersion_download_" +
// name (downloaded, not yet installed). An installed pack posts "msg.dynamic.download.finish" with
// its name.
class HVRDynamicResourceController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRDynamicResourceController, getInstance)
    ~HVRDynamicResourceController() override;

    static constexpr const char* kClientVersionKey = "DRVersion_client_";
    static constexpr const char* kDownloadVersionKey = "DRVersion_download_";

    // The login data; nothing is recorded, so no pack is offered.
    void initGoodsInfo(engine::Dictionary* data) { (void)data; }
    void initMonsterInfo(engine::Dictionary* data) { (void)data; }
    // The offered "goods" (or "monster") pack checked by version; false while the server offers none.
    bool checkGoodsResource();
    bool checkMonsterResource();

    // True when this version of the pack is installed with its files; otherwise false, and the
    // pack is requested unless a request of the name is queued (a downloaded but not installed
    // version needs the storage check first).
    bool hasVersionTypeResource(const std::string& name, const std::string& version, int size, const std::string& md5);
    // True when the pack's files are present; otherwise false, and the pack is requested by name
    // (versionText is its version and its digest) unless a request of the name is queued.
    bool hasNameTypeResource(const std::string& name, int size, const std::string& versionText);
    // The pack's three files exist under the writable folder.
    bool checkResourceFile(const std::string& name) const;

    // Only when "dresource/" + name + ".plist" exists under the writable folder: adds the pack's
    // frames to the frame cache (unload false), or removes them and drops the pack's texture
    // "dresource/_alpha_" + name + ".pkm" (unload true).
    void loadNameTypeResource(const std::string& name, bool unload);

    // The zip's address: the download host's "hvr/lua/" + "dr_" + name + version + "_android.zip".
    static std::string packUrl(const std::string& name, const std::string& version);

    bool isDownloading() const { return m_isDownloading; }
    const std::vector<DynamicResource>& getQueue() const { return m_queue; }
    const DynamicResource& getCurrent() const { return m_current; }

private:
    HVRDynamicResourceController();

    bool isQueued(const std::string& name) const;
    void popFromQueue();
    void startDownload();
    // The worker's results, on the main thread.
    void downloadFinish();
    void unzipFinish();
    void dealwithError();
    void saveDownloadVersion(float);
    void saveClientVersion(float);
    void sendNotification(float);
    void finishAndtryNext(float);
    // The pack's files, relative to the writable folder: plist (or atlas), texture, alpha texture.
    static std::vector<std::string> packFiles(const std::string& name);

    bool m_isDownloading = false;
    std::string m_writablePath;
    std::string m_downloadUrl;
    std::string m_zipPath;
    HVRPackJob m_downloadThread;  ///< the worker of the request being served
    std::vector<DynamicResource> m_queue;  ///< oldest first; the first is the one served
    DynamicResource m_current;
    std::vector<DynamicResource> m_knownPacks;
};
