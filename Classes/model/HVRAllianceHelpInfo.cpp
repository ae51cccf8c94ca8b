/*
 * Reads one alliance help request and derives two fields: the building's name and, when the caller
 * passes the player's id, whose request it is.
 */
#include "model/HVRAllianceHelpInfo.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"

using R = HVRDictReader;

void HVRAllianceHelpInfo::parse(const engine::Dictionary* dict, const std::string* ownUid) {
    name = R::getString(dict, "name");
    isValid = R::getBool(dict, "isValid");
    currentHelp = R::getInt(dict, "nowcount");
    amount = R::getInt(dict, "maxcount");
    allianceHelpType = R::getInt(dict, "qType");
    level = R::getInt(dict, "level");
    helpId = R::getString(dict, "helpId");
    senderId = R::getString(dict, "senderId");
    allianceId = R::getString(dict, "allianceId");
    pic = R::getString(dict, "pic");
    picVer = R::getInt(dict, "picVer");
    // senderId must have been read by now. With own id "7", a request from "9" gives 1 and one
    // from "7" gives 0, whatever "stats" says.
    stats = ownUid ? (senderId != *ownUid ? 1 : 0) : R::getInt(dict, "stats");
    buildingName = HVRCommonUtils::getNameById(R::getString(dict, "itemId"), 0);
}
