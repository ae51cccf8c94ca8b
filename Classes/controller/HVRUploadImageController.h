#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine.h"
#include "Ext/HVRCustomPictureSource.h"
#include "Ext/HVRSingleton.h"

class HVRHttpClient;
class HVRHttpResponse;

// The custom head picture: the switch that lets players' own pictures show, and the upload flow
// (the Java side picks a photo, the picture server takes the file, the game server the version).
class HVRUploadImageController : public engine::Ref, public HVRCustomPictureSource {
public:
    static constexpr const char* kUploadTag = "UploadPhoto";
    static constexpr size_t kMaxPictureBytes = 2 * 1024 * 1024;  ///< a larger photo is not sent

    // Releases the singleton.
    HVR_SINGLETON(HVRUploadImageController, shared, purge)
    static void purgeData() { purge(); }
    ~HVRUploadImageController() override;

    int getUploadImageFlag() const override { return m_uploadImageFlag; }
    virtual void setUploadImageFlag(int flag) { m_uploadImageFlag = flag; }

    // Asks the Java side to let the player pick a photo from the source.
    void onUploadImage(int source);
    // The picked file's path (an engine string) arrives: uploads it. An empty path, and a file that
    // is no PNG or JPEG picture or is larger than kMaxPictureBytes, end the flow with the failure
    // hint and send nothing.
    void getHeadImgBack(engine::Ref* object);
    // The file is a PNG or JPEG picture of at most kMaxPictureBytes.
    static bool isUploadablePicture(const std::string& fullPath);
    void onHttpRequestCompleted(HVRHttpClient* client, HVRHttpResponse* response);
    // An empty dictionary for the parsed answer {"status": 1}; otherwise "errorCode" "-1" and "errorMsg".
    engine::Dictionary* parseResponseData(const nlohmann::json& answer) const;
    void onLoadHeadCmd(engine::Dictionary* result);
    void onLoadHeadImgFail(engine::Dictionary* result);

    // The upload's body: {"data":[{"commandName":"user/UploadPhoto","params":[{"photo_seq":"<version>",
    // "gameuid":"<uid>"}]}],"authkey":"<signature>"}, signed with the setting "uploadKey".
    static std::string makeUploadBody(const std::string& uid, int version);
    // The address of the upload: the picture server's base followed by "newupload.php?uid=...&pvr=...".
    std::string makeUploadUrl(const std::string& uid, int version) const;

    // Base address of the picture server, ending in "/"; when empty the setting "webHost" + "/".
    std::string picServerUrl;
    // The base in use: picServerUrl, else the setting "webHost" + "/".
    std::string getPicServerBase() const override;

private:
    HVRUploadImageController() { HVRCustomPictureSource::attach(this); }
    static engine::Dictionary* failure(bool withMessage);

    int m_uploadImageFlag = 0;  ///< non-zero when custom pictures are shown
};
