/*
 * Holds one science in two layers: the constructor reads the fixed definition, and the server
 * calls lay donation options and research progress over it. SetInfoFromServer only stores values,
 * leaving the effect sums to HVRAllianceSciences, whereas UpdatePushInfo corrects those shared
 * sums itself. The push adds only a difference, so the sums must already contain the old para2.
 */
#include "model/HVRAllianceScienceInfo.h"

#include "model/HVRAllianceSciences.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// A time in milliseconds, when present and after the epoch, as world-clock seconds; otherwise
// the field keeps its value.
void readTime(const engine::Dictionary* d, const char* key, int& field) {
    if (!R::has(d, key)) return;
    int64_t milliseconds = R::getInt64(d, key);
    // The integer division drops anything below one second: 999 gives 0 and is ignored, 1000 gives
    // 1 and is converted. A time sent as 0 therefore does not clear an earlier one.
    if (milliseconds / 1000 > 0) field = H::worldTimeFromMs(milliseconds);
}

}  // namespace

HVRAllianceScienceInfo* HVRAllianceScienceInfo::create(const engine::Dictionary* item) {
    return engine::autoreleasedOrNull(new HVRAllianceScienceInfo(item), true);
}

HVRAllianceScienceInfo::HVRAllianceScienceInfo(const engine::Dictionary* d) {
    if (!d) return;
    id = R::getInt(d, "id");
    points = R::getInt(d, "points");
    floor = R::getInt(d, "floor");
    donate = R::getInt(d, "donate");
    hide = R::getInt(d, "hide");
    maxLevel = R::getInt(d, "max_lv");
    name = R::getString(d, "name");
    icon = R::getString(d, "icon");
    description = R::getString(d, "description");
}

void HVRAllianceScienceInfo::readProgress(const engine::Dictionary* d) {
    level = R::getInt(d, "level");
    currentPro = R::getInt(d, "currentPro");
    needPro = R::getInt(d, "needPro");
    star = R::getInt(d, "star");
    readTime(d, "startTime", startTime);
    readTime(d, "finishTime", finishTime);
}

void HVRAllianceScienceInfo::SetInfoFromServer(const engine::Dictionary* d, bool donationOnly) {
    highRes = R::getInt(d, "highRes");
    highNum = R::getInt(d, "highNum");
    highContribute = R::getInt(d, "highContribute");
    highProgress = R::getInt(d, "highProgress");
    midRes = R::getInt(d, "midRes");
    midNum = R::getInt(d, "midNum");
    midContribute = R::getInt(d, "midContribute");
    midProgress = R::getInt(d, "midProgress");
    lowRes = R::getInt(d, "lowRes");
    lowNum = R::getInt(d, "lowNum");
    lowContribute = R::getInt(d, "lowContribute");
    lowProgress = R::getInt(d, "lowProgress");
    midAvailable = R::getInt(d, "midAvailable");
    highAvailable = R::getInt(d, "highAvailable");
    if (donationOnly) return;
    readProgress(d);
    para1 = R::getString(d, "para1");
    para2 = R::getString(d, "para2");
    nextPara2 = R::getString(d, "nextPara2");
}

void HVRAllianceScienceInfo::UpdatePushInfo(const engine::Dictionary* d) {
    readProgress(d);
    std::string newPara2 = R::getString(d, "para2");
    if (newPara2 != para2) {
        // Must run before para1 and para2 are replaced below, since both old values are needed.
        // With para1 "101;102" and para2 going from "5" to "7.5", effects 101 and 102 each grow by
        // 2.5; an effect number not yet in the map starts from 0.
        float difference = H::parseFloat(newPara2) - H::parseFloat(para2);
        std::map<int, float>& effects = HVRAllianceSciences::shared()->effects;
        for (const std::string& piece : H::split(para1, ";")) effects[H::parseInt(piece)] += difference;
    }
    para1 = R::getString(d, "para1");
    para2 = newPara2;
    nextPara2 = R::getString(d, "nextPara2");
}

// HVRAllianceSciences::leaveAlliance calls this for the donation half and clears the research
// fields itself.
void HVRAllianceScienceInfo::resetDonation() {
    highRes = midRes = lowRes = -1;
    highNum = highContribute = highProgress = 0;
    midNum = midContribute = midProgress = 0;
    lowNum = lowContribute = lowProgress = 0;
}
