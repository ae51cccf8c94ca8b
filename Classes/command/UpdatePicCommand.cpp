/*
 * Handles the reply that confirms a new head picture: it stores the version, tells the interface
 * and may show a hint card. A reply without "picVer" changes nothing.
 */
#include "command/UpdatePicCommand.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRUploadImageController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

bool UpdatePicCommand::matchesReply(Dictionary* reply, Dictionary*) const { return HVRDictReader::has(reply, "params"); }

void UpdatePicCommand::onSuccess(Dictionary* params) {
    if (!HVRDictReader::has(params, "picVer")) return;

    const int version = HVRDictReader::getInt(params, "picVer");
    // Stored before the two posts, so an observer that reads playerInfo already finds the new
    // version.
    HVRGlobalData::shared()->playerInfo.picVer = version;
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->postNotification(notice::kUploadImageBack);
    center->postNotification(notice::kChangePlayerPic);
    // A card for versions up to 999999 and above 2000000 up to 3000000; none for the others.
    const char* hint = version <= 999999 ? "4100010" : version > 2000000 && version <= 3000000 ? "4100007" : nullptr;
    // With version 1500000 no card appears, but the wait interface is still removed.
    if (hint) HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(hint));
    removeWaitInterface();
}
