/*
 * Fills the owner record of an alliance fort or resource point, merging a given dictionary into it
 * and resetting it when there is none.
 */
#include "model/HVRAllianceAreaOwnerInfo.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"

using R = HVRDictReader;

void HVRAllianceAreaOwnerInfo::read(const engine::Dictionary* owner) {
    if (!owner) {
        *this = HVRAllianceAreaOwnerInfo();
        return;
    }
    R::readIfValue(owner, "uid", uid);
    R::readIfValue(owner, "name", name);
    R::readIfValue(owner, "allianceId", allianceId);
    R::readIfValue(owner, "abbr", abbr);
    // A sent text that is no picture name empties pic; without a value the earlier picture stays.
    if (R::hasValue(owner, "pic")) {
        const std::string shown = R::getString(owner, "pic");
        pic = HVRCommonUtils::isPictureName(shown) ? shown : std::string();
    }
    R::readIfValue(owner, "team", team);
}
