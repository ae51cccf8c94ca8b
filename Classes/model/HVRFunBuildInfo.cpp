/*
 * Keeps a building record in two layers: SetInfoFromXml lays down the definition of a level and
 * resets its running values, and SetInfoFromServer writes the player's copy over it, including the
 * costs and times that both sources carry. The order matters, since the server step tests a type
 * it does not set itself. That step also reaches outside the record, to the city table and the
 * key-value store. The remaining methods split the record's list texts on demand to answer
 * questions about unlocking, needed items and information.
 */
#include "model/HVRFunBuildInfo.h"

#include <algorithm>
#include <cstdint>

#include "model/HVRCityTable.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// Server milliseconds on the world clock as the record keeps them.
double worldSeconds(const Dictionary* d, const char* key) { return H::worldTimeFromMs(R::getInt64(d, key)); }

// The text of a part of the information list: a text key and up to two numbers for {0} and {1}.
std::string informationText(const std::vector<std::string>& fields) {
    // The number of fields picks the form. Numbers are parsed and written out again, so the text
    // shows the parsed value rather than the list's own spelling. No fields, or more than three,
    // give an empty text.
    switch (fields.size()) {
        case 1: return H::text(fields[0]);
        case 2: return H::text(fields[0], {std::to_string(H::parseInt(fields[1]))});
        case 3:
            return H::text(fields[0], {std::to_string(H::parseInt(fields[1])), std::to_string(H::parseInt(fields[2]))});
        default: return "";
    }
}

}  // namespace

HVRFunBuildInfo::HVRFunBuildInfo(const Dictionary* xmlItem) { SetInfoFromXml(xmlItem); }

void HVRFunBuildInfo::SetInfoFromXml(const Dictionary* d) {
    itemId = R::getInt(d, "id");
    // Both fields take the same "id". SetInfoFromServer writes neither, so a record keeps its type
    // through server updates.
    type = itemId;
    name = R::getString(d, "name");
    exp = R::getInt(d, "exp");
    // Levels are written one by one below, so without this a shorter list would leave the higher
    // levels of an earlier item in place.
    powerByLevel.clear();
    // "power" holds running totals; each level keeps its gain over the one before, never below 0.
    int64_t previous = 0;
    int n = 1;
    for (const std::string& piece : H::split(R::getString(d, "power"), ";")) {
        int64_t total = H::parseInt(piece);
        // Totals "100;250;400" give gains of 100, 150 and 150 for levels 1 to 3. With "100;80;120"
        // level 2 gets 0, and level 3 gets 40, since the gain is counted from the total just
        // before it, not from the highest. The value is cut to the int range only after the
        // subtraction.
        powerByLevel[n++] = H::clampInt(std::max<int64_t>(total - previous, 0));
        previous = total;
    }
    silver = R::getInt(d, "silver");
    wood = R::getInt(d, "wood");
    time = R::getInt(d, "time");
    stone = R::getInt(d, "stone");
    num = R::getInt(d, "num");
    food = R::getInt(d, "food");
    iron = R::getInt(d, "iron");
    cloneTime = R::getInt(d, "clone_time");
    cloneCostFood = R::getInt(d, "clone_cost_food");
    cloneCostWood = R::getInt(d, "clone_cost_wood");
    cloneCostIron = R::getInt(d, "clone_cost_iron");
    cloneCostStone = R::getInt(d, "clone_cost_stone");
    cloneDiamond = R::getInt(d, "clone_diamond");
    rebirthTime = R::getInt(d, "rebirth_time");
    rebirthCostFood = R::getInt(d, "rebirth_cost_food");
    rebirthCostWood = R::getInt(d, "rebirth_cost_wood");
    rebirthCostIron = R::getInt(d, "rebirth_cost_iron");
    rebirthCostStone = R::getInt(d, "rebirth_cost_stone");
    building = R::getString(d, "building");
    item = R::getString(d, "item");
    prisonTime = R::getString(d, "prison_time");
    executableTime = R::getString(d, "executable_time");
    description = R::getString(d, "description");
    destip = R::getString(d, "destip");
    tip = R::getString(d, "tip");
    information = R::getString(d, "information");
    pic = R::getString(d, "pic");
    open = R::getInt(d, "open");
    openArms = R::getString(d, "open_arms");
    picOrder = H::split(R::getString(d, "pic_order"), ";");

    level = 0;
    updateTime = 0;
    para1 = para2 = para3 = 0;
    para4 = para5 = 0.f;
    refreshTime = 0;
    destroyTime = 0;
    effectTime = 0;
    nextLevelParas.clear();
    resyncPending = false;
    instantPending = 0;
}

void HVRFunBuildInfo::SetInfoFromServer(const Dictionary* d) {
    level = R::getInt(d, "level");
    // From here to `building` the server's figures replace those of the database item. Name,
    // pictures, `num`, `open` and the information list are not read here and stay as
    // SetInfoFromXml left them.
    exp = R::getInt(d, "exp");
    silver = R::getInt(d, "silver");
    wood = R::getInt(d, "wood");
    stone = R::getInt(d, "stone");
    food = R::getInt(d, "food");
    iron = R::getInt(d, "iron");
    time = R::getInt(d, "time");
    rebirthTime = R::getInt(d, "rebirth_time");
    rebirthCostFood = R::getInt(d, "rebirth_cost_food");
    rebirthCostWood = R::getInt(d, "rebirth_cost_wood");
    rebirthCostIron = R::getInt(d, "rebirth_cost_iron");
    rebirthCostStone = R::getInt(d, "rebirth_cost_stone");
    cloneTime = R::getInt(d, "clone_time");
    cloneCostFood = R::getInt(d, "clone_cost_food");
    cloneCostWood = R::getInt(d, "clone_cost_wood");
    cloneCostIron = R::getInt(d, "clone_cost_iron");
    cloneCostStone = R::getInt(d, "clone_cost_stone");
    cloneDiamond = R::getInt(d, "clone_diamond");
    item = R::getString(d, "item");
    building = R::getString(d, "building");

    uuid = R::getString(d, "uuid");
    pos = R::getInt(d, "pos");
    destroyTime = R::getInt(d, "destroy_time");
    opType = R::getInt(d, "opType");

    // Arrives in milliseconds and is turned into world seconds, like refreshTime and effectTime
    // below; destroyTime above is kept as sent.
    updateTime = worldSeconds(d, "updateTime");
    para1 = R::getInt(d, "para1");
    para2 = R::getInt(d, "para2");
    para3 = R::getInt(d, "para3");
    para4 = R::getFloat(d, "para4");
    para5 = R::getFloat(d, "para5");
    nextLevelParas = R::getString(d, "nextLevelParas");
    refreshTime = worldSeconds(d, "refreshTime");
    effectTime = worldSeconds(d, "effectTime");

    // The dictionary is used directly here instead of through the readers, so it needs its own
    // null test. A "nextLevelInfo" of another type fails the cast and is passed over.
    if (d) {
        if (auto* next = dynamic_cast<Dictionary*>(d->objectForKey("nextLevelInfo")))
            HVRCityTable::putUnderWay(next, true);
    }
    // Keeps the numbered parameters as texts as well, para1 to para5 included. The count stops at
    // the first gap: with para1, para2 and para4 sent, only 1 and 2 are stored.
    for (int n = 1; R::has(d, "para" + std::to_string(n)); ++n) paraTexts[n] = R::getString(d, "para" + std::to_string(n));

    // Relies on the type from SetInfoFromXml: a record without a definition has type 0 and stores
    // nothing. The flush writes the level out at once.
    if (type == kMainBuildingType) {
        UserDefault::getInstance()->setIntegerForKey(kMainLevelKey, level);
        UserDefault::getInstance()->flush();
    }
}

std::vector<std::pair<int, int>> HVRFunBuildInfo::readItemNeeds(const std::string& list) {
    std::vector<std::pair<int, int>> needs;
    for (const std::string& pair : H::split(list, "|")) {
        int id = 0, count = 0;
        // A pair must both read and ask for something: "1001;2|1002;0" gives only (1001, 2). Order
        // and repeated ids are kept as listed.
        if (H::splitPair(pair, ";", id, count) && count > 0) needs.emplace_back(id, count);
    }
    return needs;
}

bool HVRFunBuildInfo::isUnLock() const {
    // Every condition has to hold, and the first unmet one ends the search. "400000;5|402000;3"
    // asks the city table for type 400000 with level 5, then for type 402000 with level 3; a
    // missing level is asked for as 0.
    for (const std::string& entry : H::split(building, "|")) {
        std::vector<std::string> condition = H::split(entry, ";");
        int conditionType = condition.empty() ? 0 : H::parseInt(condition[0]);
        int conditionLevel = condition.size() < 2 ? 0 : H::parseInt(condition[1]);
        if (!HVRCityTable::existsOfTypeAndLevel(conditionType, conditionLevel)) return false;
    }
    return true;
}

// Walks entries of the form "selector;text;...", where the selector is a first part of two fields
// whose second is the level. With "x,1;a|x,2;b,30", level 2 skips the first entry and gives text b
// with 30 in {0}; level 1 gives text a, as the second entry's selector does not match. The
// selector's first field is not looked at.
std::string HVRFunBuildInfo::getInfomationByLv(int wanted) const {
    std::string result;
    // Text parts count only once some level selector has matched, in this entry or an earlier one.
    bool selected = false;
    for (const std::string& entry : H::split(information, "|")) {
        std::vector<std::string> parts = H::split(entry, ";");
        for (size_t i = 0; i < parts.size(); ++i) {
            std::vector<std::string> fields = H::split(parts[i], ",");
            if (i == 0 && fields.size() == 2) {
                // A mismatch leaves only this entry; later entries are still tried.
                if (H::parseInt(fields[1]) != wanted) break;
                selected = true;
                continue;
            }
            if (!selected) break;
            // Assigns instead of appending, so the last text part reached wins: "x,2;a;b" gives
            // the text of b alone for level 2.
            result = informationText(fields);
        }
    }
    return result;
}
