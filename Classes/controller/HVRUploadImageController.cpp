/*
 * Runs one head picture upload from picking a photo to the server's answer. onUploadImage
 * registers an observer and asks the device for a photo; the notification then brings the path to
 * getHeadImgBack, which checks the file and posts it with a signed body. The web answer goes
 * through parseResponseData to onLoadHeadCmd, which either sends the follow-up command or hands
 * over to onLoadHeadImgFail. Failures travel between these steps as a dictionary holding
 * "errorCode".
 */
#include "controller/HVRUploadImageController.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRHttpClient.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "Ext/HVRWebRequest.h"
#include "command/UpdatePicCommand.h"
#include "controller/HVRGameController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// Goes into both the signed text and the JSON body, so the two cannot drift apart.
const char kCommandName[] = "user/UploadPhoto";

// The version the next upload carries: the last one's count below a million, plus one.
int nextVersion(int current) { return current % 1000000 + 1; }

}  // namespace

HVRUploadImageController::~HVRUploadImageController() {
    // Mirrors the attach in the constructor. The observer is dropped too, as the object may go
    // while a pick is still pending.
    HVRCustomPictureSource::detach(this);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kGetHeadImgUrl);
}

void HVRUploadImageController::onUploadImage(int source) {
    // Registered before the device is asked, so that a quick reply finds its observer;
    // getHeadImgBack removes it again.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRUploadImageController::getHeadImgBack,
                                                                   notice::kGetHeadImgUrl);
    HVRGlobalData* data = HVRGlobalData::shared();
    data->uploadingHeadPic = true;
    HVRDevice::onUploadPhoto(data->playerInfo.uid, source, 1);
}

std::string HVRUploadImageController::makeUploadBody(const std::string& uid, int version) {
    const std::string seq = std::to_string(version);
    // Names and values are joined without separators, gameuid before photo_seq, although the JSON
    // lists them the other way round. For uid "7" and version 42 the text after the key is
    // "data0commandNameuser/UploadPhotoparams0gameuid7photo_seq42".
    std::string signature = HVRCommonUtils::md5Hex(HVRSettings::get("uploadKey") + "data0commandName" + kCommandName +
                                                   "params0" + "gameuid" + uid + "photo_seq" + seq);
    std::transform(signature.begin(), signature.end(), signature.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Every value is a JSON string, the uid too: nothing in it can change the document.
    nlohmann::ordered_json params = {{"photo_seq", seq}, {"gameuid", uid}};
    // ordered_json keeps the keys in the order written, where plain json would sort them. The
    // explicit array() makes a list even of a single object.
    nlohmann::ordered_json command = {{"commandName", kCommandName}, {"params", nlohmann::ordered_json::array({params})}};
    nlohmann::ordered_json body = {{"data", nlohmann::ordered_json::array({command})}, {"authkey", signature}};
    // Compact output. With the replace handler, invalid UTF-8 in the uid becomes a replacement
    // character; the default handler would throw.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The type is read from the loaded image, not from the file name, so a renamed file of another
// format is refused.
bool HVRUploadImageController::isUploadablePicture(const std::string& fullPath) {
    Image* image = Image::create();
    if (!image || !image->initWithImageFile(fullPath, kMaxPictureBytes)) return false;
    return image->getFileType() == Image::Format::PNG || image->getFileType() == Image::Format::JPG;
}

std::string HVRUploadImageController::getPicServerBase() const {
    return picServerUrl.empty() ? defaultPicServerBase() : picServerUrl;
}

// The uid is encoded because it sits in a query string. The version must be the one given to
// makeUploadBody.
std::string HVRUploadImageController::makeUploadUrl(const std::string& uid, int version) const {
    return getPicServerBase() + "newupload.php?uid=" + network::encodeQueryValue(uid) + "&pvr=" + std::to_string(version);
}

void HVRUploadImageController::getHeadImgBack(Ref* object) {
    // Shown before the checks, since the failure path ends by removing it.
    HVRGameController::getInstance()->showWaitInterface();
    // One path per flow: whatever arrived, the observer goes.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kGetHeadImgUrl);
    auto* path = dynamic_cast<String*>(object);
    const std::string fullPath =
        path && !path->getString().empty() ? FileUtils::getInstance()->fullPathForFilename(path->getString()) : "";
    if (path && (fullPath.empty() || !isUploadablePicture(fullPath))) {
        // Nothing picked, or no picture of the allowed size: nothing leaves the device.
        onLoadHeadImgFail(failure(false));
    } else if (path) {
        const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
        // 41 gives 42 and 999999 gives 1000000, after which 1000000 starts again at 1. The stored
        // picVer is not changed here.
        const int version = nextVersion(player.picVer);
        auto* request = new HVRHttpRequest();
        request->setRequestType(network::HttpRequest::Type::POST);
        request->setUrl(makeUploadUrl(player.uid, version));
        request->setTag(kUploadTag);
        request->setResponseCallback(this, [this](HVRHttpClient* client, HVRHttpResponse* response) {
            onHttpRequestCompleted(client, response);
        });
        request->setUploadFile(fullPath);
        request->setHeaders({"Expect:"});
        const std::string body = makeUploadBody(player.uid, version);
        request->setRequestData(body.data(), body.size());
        // The answer is a small JSON object, bounded like the other web answers and parsed before
        // it reaches the main thread.
        request->setMaxResponseSize(HVRWebRequest::answerLimit());
        request->setParseJson(true);
        HVRHttpClient::getInstance()->send(request);
        // Gives up the reference that came from new.
        request->release();
    }
}

void HVRUploadImageController::onHttpRequestCompleted(HVRHttpClient*, HVRHttpResponse* response) {
    if (response && response->isSucceed()) {
        onLoadHeadCmd(parseResponseData(response->getResponseJson()));
    } else {
        onLoadHeadImgFail(failure(false));
    }
}

// Callers test only whether "errorCode" is present, not its value.
Dictionary* HVRUploadImageController::failure(bool withMessage) {
    Dictionary* result = Dictionary::create();
    result->setObject(String::create("-1"), "errorCode");
    if (withMessage) result->setObject(String::create("Invalid Response data!"), "errorMsg");
    return result;
}

Dictionary* HVRUploadImageController::parseResponseData(const nlohmann::json& answer) const {
    bool accepted = false;
    if (answer.is_object()) {
        // A missing status, the string "1" and the floating-point 1.0 are all refused.
        auto found = answer.find("status");
        // The whole number 1, read without narrowing: 4294967297 is no 1.
        accepted = found != answer.end() && found->is_number_integer() && found->get<int64_t>() == 1;
    }
    return accepted ? Dictionary::create() : failure(true);
}

void HVRUploadImageController::onLoadHeadCmd(Dictionary* result) {
    if (result && result->objectForKey("errorCode")) {
        onLoadHeadImgFail(result);
        return;
    }
    (new UpdatePicCommand())->sendAndRelease();
}

// A dictionary without "errorCode" is no failure and leaves the screen as it is.
void HVRUploadImageController::onLoadHeadImgFail(Dictionary* result) {
    if (!result || !result->objectForKey("errorCode")) return;
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("4100004"));
    HVRGameController::getInstance()->removeWaitInterface();
}
