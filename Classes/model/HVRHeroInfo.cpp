/*
 * Builds a recruitable hero from two sources and works out whether it is available. The
 * constructor takes the id and status from the server, while setHeroInfo() adds the database
 * definition, including the unlock needs. isLock() compares those needs with the player's current
 * level, VIP level and altar, so its answer for heroes other than the first is meaningful only
 * once the definition is loaded. getHeroStatus() stores that answer in heroStatus.
 */
#include "model/HVRHeroInfo.h"

#include <climits>
#include <cmath>

#include "Ext/HVRCommonUtils.h"
#include "Ext/VipUtil.h"
#include "model/HVRCityTable.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

HVRHeroInfo::HVRHeroInfo(const Dictionary* d)
    : heroId(R::getString(d, "heroId")), heroStatus(R::getInt(d, "status")), et(R::getInt(d, "et")) {}

void HVRHeroInfo::setHeroInfo(const Dictionary* d) {
    if (R::has(d, "name")) name = H::text(R::getString(d, "name"));
    R::readIfPresent(d, "order", order);
    R::readIfPresent(d, "time", time);
    R::readIfPresent(d, "icon", icon);
    R::readIfPresent(d, "unlock_altar", unlockAltar);
    R::readIfPresent(d, "unlock_vip", unlockVip);
    R::readIfPresent(d, "unlock_horde", unlockHorde);
    if (R::has(d, "des")) des = H::text(R::getString(d, "des"));
    R::readIfPresent(d, "route", route);
    R::readIfPresent(d, "skill", skill);
    if (R::has(d, "des_skill")) {
        // The second description entry, its {0} filled by the second skill entry.
        std::vector<std::string> descriptions = H::split(R::getString(d, "des_skill"), ";");
        std::vector<std::string> skills = H::split(skill, ";");
        // Uses skill as read just above, so that read must come first. With skill "a;b", the
        // second description gets b for {0}. With fewer than two entries on either side, desSkill
        // keeps its former text.
        if (descriptions.size() >= 2 && skills.size() >= 2) desSkill = H::text(descriptions[1], {skills[1]});
    }
    R::readIfPresent(d, "icon2", icon2);
}

void HVRHeroInfo::setFinishiTime(const Dictionary* d) {
    // Without a value the earlier finish time stays, rather than being reset to 0.
    if (R::getString(d, "finish").empty()) return;
    finishTime = H::worldTimeFromMs(R::getInt64(d, "finish"));
}

void HVRHeroInfo::setEndTime(double seconds, bool quiet) {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    if (seconds == 0 && !quiet) {
        const std::string ready = H::text("103675");
        HVRCommonUtils::flyHint(getBodyIcon(), ready, ready);
    }
    // NaN has to go before the cast, since converting it to int is undefined. It compares unequal
    // to 0, so it shows no hint above. Values beyond the int range are clamped, and fractions are
    // cut.
    if (std::isnan(seconds)) seconds = 0;
    finishTime = seconds >= INT_MAX ? INT_MAX : seconds <= INT_MIN ? INT_MIN : static_cast<int>(seconds);
}

int HVRHeroInfo::getHeroStatus() {
    // The result is not final: a stored -1 turns into 0 once the needs are met, and back if they
    // no longer are. Other statuses are returned untouched.
    if (heroStatus == 0 || heroStatus == -1) heroStatus = isLock() ? -1 : 0;
    return heroStatus;
}

bool HVRHeroInfo::isLock() const {
    if (heroId == kFirstHeroId) return heroStatus != 2 && heroStatus != 3;
    const HVRPlayerInfo& player = H::ownPlayer();
    if (player.level < unlockHorde) return true;
    if (VipUtil::getVipLevel(player.vipPoints) < unlockVip) return true;
    HVRGlobalData* data = HVRGlobalData::shared();
    int altarKey = HVRCityTable::maxLevelKeyOfType(kAltarType, 999);
    auto altar = data->buildings.find(altarKey);
    // A key of 0 counts as having no altar, so the hero stays locked even if its altar need is 0.
    if (altarKey == 0 || altar == data->buildings.end()) return true;
    return altar->second.level < unlockAltar;
}
