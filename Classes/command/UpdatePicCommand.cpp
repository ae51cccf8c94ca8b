#include "command/UpdatePicCommand.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRGameController.h"
#include "controller/HVRUploadImageController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

bool UpdatePicCommand::handleRecieve(Dictionary* reply) {
    if (!reply || HVRDictReader::getString(reply, "cmd") != kName || !HVRDictReader::has(reply, "params")) return false;
    Dictionary* params = HVRDictReader::getDict(reply, "params");
    const std::string errorCode = HVRDictReader::getString(params, "errorCode");
    if (!errorCode.empty()) {
        HVRCommonUtils::flyText(HVRRecordHelpers::text(errorCode), Color3B::RED, 0.5f);
        return true;
    }
    if (!HVRDictReader::has(params, "picVer")) return true;

    const int version = HVRDictReader::getInt(params, "picVer");
    HVRGlobalData::shared()->playerInfo.picVer = version;
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->postNotification(HVRUploadImageController::kUploadImageBack);
    center->postNotification(HVRUploadImageController::kChangePlayerPic);
    // A card for versions up to 999999 and above 2000000 up to 3000000; none for the others.
    const char* hint = version <= 999999 ? "4100010" : version > 2000000 && version <= 3000000 ? "4100007" : nullptr;
    if (hint) HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(hint));
    HVRGameController::getInstance()->removeWaitInterface();
    return true;
}
