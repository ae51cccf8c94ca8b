/*
 * Turns database items and server states into research records and decides whether a research may
 * start. The constructor takes the layout from the database item, and initItemInfo later adds
 * level, costs, conditions and end time. The name, icon and position getters look the database
 * item up again by id on each call. CanResearch combines getCondition, which checks the shared
 * science map, with a check of the buildings in the city table.
 */
#include "model/HVRScienceItemInfo.h"

#include <cstdint>
#include <utility>

#include "model/HVRCityTable.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// The first two numbers of a ";"-separated text; a missing number is 0.
std::pair<int, int> twoNumbers(const std::string& text) {
    // "120;45" gives 120 and 45, while "120" alone gives 120 and 0; pieces after the second are
    // ignored.
    std::vector<std::string> pieces = H::split(text, ";");
    return {pieces.size() > 0 ? H::parseInt(pieces[0]) : 0, pieces.size() > 1 ? H::parseInt(pieces[1]) : 0};
}

}  // namespace

HVRScienceItemInfo::HVRScienceItemInfo(const engine::Dictionary* d) {
    if (!d) return;
    id = R::getInt(d, "id");
    tab = R::getInt(d, "tab");
    show = R::getInt(d, "show");
    std::pair<int, int> position = twoNumbers(R::getString(d, "position"));
    positionX = position.first;
    positionY = position.second;
    relation = R::getString(d, "relation");
}

void HVRScienceItemInfo::initItemInfo(const engine::Dictionary* d) {
    if (R::has(d, "level")) {
        int value = R::getInt(d, "level");
        // A level below 1, such as -1, is stored as 0, the value for not researched.
        level = value >= 1 ? value : 0;
    }
    R::readIfPresent(d, "max_lv", maxLevel);
    R::readIfPresent(d, "time_research", researchTime);
    R::readIfPresent(d, "research_need", researchNeed);
    R::readIfPresent(d, "building_condition", buildingCondition);
    R::readIfPresent(d, "para1", para1);
    R::readIfPresent(d, "para2", para2);
    R::readIfPresent(d, "nextPara2", nextPara2);
    R::readIfPresent(d, "science_condition", scienceCondition);
    if (R::has(d, "cd")) {
        // Read as 64 bits because milliseconds since the epoch do not fit an int. A value of 0 or
        // less skips the clock conversion and keeps its fraction: -1500 becomes -1.5.
        int64_t milliseconds = R::getInt64(d, "cd");
        // After the epoch: whole seconds on the world clock; otherwise the seconds as sent.
        if (milliseconds > 0) cdTime = H::worldTimeFromMs(milliseconds);
        else cdTime = static_cast<double>(milliseconds) / 1000;
    }
}

std::string HVRScienceItemInfo::getName() const { return H::text(R::getString(H::dbItem(std::to_string(id)), "name")); }

std::string HVRScienceItemInfo::getDescription() const {
    return H::text(R::getString(H::dbItem(std::to_string(id)), "description"));
}

std::string HVRScienceItemInfo::getIcon() const { return R::getString(H::dbItem(std::to_string(id)), "icon") + ".png"; }

std::string HVRScienceItemInfo::getLine() const {
    engine::Dictionary* item = H::dbItem(std::to_string(id));
    return R::has(item, "relation") ? R::getString(item, "relation") + ".png" : std::string();
}

std::vector<int> HVRScienceItemInfo::getPositionIndex() const {
    std::pair<int, int> position = twoNumbers(R::getString(H::dbItem(std::to_string(id)), "position"));
    // Swapped on purpose of the return order: "3;7" gives {7, 3}, whereas positionX and positionY
    // keep the order of the text.
    return {position.second, position.first};
}

int HVRScienceItemInfo::getCondition() const {
    const std::map<int, HVRScienceItemInfo>& sciences = HVRGlobalData::shared()->science.scienceMap;
    int unmet = 0;
    for (const std::string& piece : H::split(scienceCondition, ";")) {
        int value = H::parseInt(piece);
        // The last two digits are the level and the rest is the science id: 200305 asks for
        // science 200300 at level 5.
        int needLevel = value % 100;
        auto it = sciences.find(value - needLevel);
        if (it == sciences.end() || it->second.level < needLevel) ++unmet;
    }
    return unmet;
}

bool HVRScienceItemInfo::CanResearch() const {
    if (getCondition() > 0) return false;
    for (const std::string& piece : H::split(buildingCondition, "|")) {
        int value = H::parseInt(piece);
        // Building conditions keep three digits for the level, not two as for sciences: 403012
        // asks for type 403000 at level 12 or higher.
        int needLevel = value % 1000;
        if (!HVRCityTable::existsOfTypeAndLevel(value - needLevel, needLevel)) return false;
    }
    return true;
}
