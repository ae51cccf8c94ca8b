/*
 * Maps type numbers to text keys, picture names, display positions and the player's amounts. The
 * array index is the type number, so entries must keep their places, and an empty string holds the
 * place of a type that has none. textOf and pictureOf turn both gaps and types outside a table
 * into empty text. The amount questions share playerAmount, so they agree on which field a type
 * stands for.
 */
#include <string>

#include "Ext/HVRCommonUtils.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

// Names, pictures, orders and amounts of resources, queues and soldiers by their type numbers.

namespace {

// N is deduced from the array, so the bound follows the table when entries are added. The negative
// test comes first because the cast would turn a negative type into a huge index.
template <size_t N>
const char* entryOf(const char* const (&table)[N], int type) {
    if (type < 0 || static_cast<size_t>(type) >= N) return nullptr;
    return table[type];
}

// A text key of the table, as its text; empty text for a type outside the table or an empty entry.
template <size_t N>
std::string textOf(const char* const (&table)[N], int type) {
    const char* key = entryOf(table, type);
    return key && *key ? HVRRecordHelpers::text(key) : std::string();
}

// A picture base name of the table + suffix; empty text outside the table or for an empty entry.
template <size_t N>
std::string pictureOf(const char* const (&table)[N], int type, const char* suffix) {
    const char* name = entryOf(table, type);
    return name && *name ? std::string(name) + suffix : std::string();
}

// Text keys of the shown names, by type.
const char* const kResourceNames[] = {"102209", "102208", "102210", "102211", "102212", "107518", "111101", "111102"};
// Shorter than the names table: types 6 and 7 have a name but no product text.
const char* const kResourceProducts[] = {"108576", "108577", "108578", "108579", "108580", "108581"};
// Types 8 to 10 have no name, and types 11 and 12 share the name of type 6.
const char* const kQueueNames[] = {"103650", "103652", "103655", "103653", "103654", "103651", "103656",
                                   "103668", "",       "",       "",       "103656", "103656"};

// Display position by queue type 0 to 14.
const int kQueueSort[] = {1, 4, 8, 5, 6, 2, 3, 9, 10, 11, 12, 13, 14, 15, 14};

struct BuildingQueue {
    int buildType;
    int queueType;
};
// Searched from the front by building type, so the order of the entries does not matter while each
// building appears once.
const BuildingQueue kBuildingQueues[] = {{403000, 6},  {411000, 3},  {416000, 2},  {423000, 1},
                                         {424000, 8},  {425000, 9},  {426000, 10}, {427000, 13},
                                         {429000, 11}, {430000, 12}, {431000, 14}};

// Picture base names by type ("" for none).
const char* const kResourceBigIcons[] = {"icon_01", "icon_04", "icon_03", "icon_02", "", "icon_05"};
// Unlike the big icons, type 4 has a picture here. Types 7 to 9 are gaps that keep types 10 and 11
// at their index.
const char* const kResourceIcons[] = {"icon_01", "icon_04", "icon_03", "icon_02", "ui_steel", "icon_05",
                                      "item405", "",        "",        "",        "Contribution_icon",
                                      "Contribution_icon1"};
// These entries already end in .png, which is why getQueueIconByType passes an empty suffix.
const char* const kQueueIcons[] = {
    "building_icon.png", "force_icon.png",      "fort_icon.png",       "hospital_icon.png",   "affairs_icon.png",
    "march_icon.png",    "science_icon.png",    "affairs_icon.png",    "force_icon.png",      "force_icon.png",
    "force_icon.png",    "science_icon.png",    "science_icon.png",    "",                    "",
    "march_icon.png",    "march_icon.png",      "march_icon.png",      "jijie.png",           "march_icon.png",
    "tile_pop_icon23.png", "tile_pop_icon25.png", "tile_pop_icon24.png", "territory_destroy.png",
    "tile_pop_icon27.png"};

// The player's amount of a resource type 0 to 5 (5 is the record's gold); false for other types.
bool playerAmount(int type, int64_t& amount) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const HVRResourceInfo& resources = data->resources;
    switch (type) {
        case 0: amount = resources.wood; return true;
        case 1: amount = resources.stone; return true;
        case 2: amount = resources.iron; return true;
        case 3: amount = resources.food; return true;
        case 4: amount = resources.silver; return true;
        case 5: amount = data->playerInfo.gold; return true;
        default: return false;
    }
}

}  // namespace

// A force of 0 or less means the player's own, taken from shili.
int HVRCommonUtils::forceOrPlayers(int force) { return force > 0 ? force : HVRGlobalData::shared()->playerInfo.shili; }

std::string HVRCommonUtils::getResourceNameByType(int type) { return textOf(kResourceNames, type); }

std::string HVRCommonUtils::getResourceProductByType(int type) { return textOf(kResourceProducts, type); }

std::string HVRCommonUtils::getQueueNameByType(int type) { return textOf(kQueueNames, type); }

int HVRCommonUtils::getQueueSortByType(int type) {
    constexpr int count = static_cast<int>(sizeof(kQueueSort) / sizeof(kQueueSort[0]));
    // Positions in the table start at 1, so 0 marks a type that has none.
    return type >= 0 && type < count ? kQueueSort[type] : 0;
}

int HVRCommonUtils::getQueueTypeByBuildType(int buildType) {
    // Building 423000 gives queue 1. Queue types in the table are positive, so -1 cannot be
    // mistaken for one.
    for (const BuildingQueue& entry : kBuildingQueues)
        if (entry.buildType == buildType) return entry.queueType;
    return -1;
}

int HVRCommonUtils::getCurResourceByType(int type) {
    int64_t amount = 0;
    // Gold, type 5, is left out here although playerAmount knows it; it gives 0 like an unknown
    // type. A negative type is turned away by playerAmount.
    if (type > 4 || !playerAmount(type, amount)) return 0;
    return static_cast<int>(amount);
}

bool HVRCommonUtils::isEnoughResourceByType(int type, int needed) {
    int64_t amount = 0;
    // An unknown type is never enough, even when nothing is needed.
    return playerAmount(type, amount) && amount >= needed;
}

int HVRCommonUtils::getNeedCountByTypeAndCurrNum(int type, int needed) {
    int64_t amount = 0;
    // 0 stands both for having enough and for an unknown type; isEnoughResourceByType tells the
    // two apart.
    if (!playerAmount(type, amount) || amount >= needed) return 0;
    // Needing 500 with 120 in stock gives 380. The difference is taken in 64 bits and then brought
    // back to int.
    return HVRRecordHelpers::clampInt(static_cast<int64_t>(needed) - amount);
}

bool HVRCommonUtils::isLackOfGold(int gold) { return HVRGlobalData::shared()->playerInfo.gold < gold; }

int HVRCommonUtils::getResourceLoadByType(int type) {
    // Guards the index into the weights; any other type weighs 1.
    if (type < 0 || type > 5) return 1;
    return HVRGlobalData::shared()->resourcesWeight[static_cast<size_t>(type)];
}

std::string HVRCommonUtils::getResourceBigIconByType(int type) { return pictureOf(kResourceBigIcons, type, ".png"); }

std::string HVRCommonUtils::getResourceIconByType(int type) {
    // Types 15 and 16 lie beyond the icon table and would give empty text, so they are handled
    // first. They borrow the big icons of types 0 and 3, icon_01.png and icon_02.png.
    if (type == 15) return getResourceBigIconByType(0);
    if (type == 16) return getResourceBigIconByType(3);
    return pictureOf(kResourceIcons, type, ".png");
}

std::string HVRCommonUtils::getQueueIconByType(int type) { return pictureOf(kQueueIcons, type, ""); }

std::string HVRCommonUtils::getArmIconByType(int type) { return "arm" + std::to_string(type) + "_icon.png"; }

// Soldier id 107 with force 2 gives ico107_2.png, and getSoldierHeadIcon adds _small before the
// extension. The id is used as it comes, without a check.
std::string HVRCommonUtils::getSoldierBodyIcon(const std::string& soldierId, int force) {
    return "ico" + soldierId + "_" + std::to_string(forceOrPlayers(force)) + ".png";
}

std::string HVRCommonUtils::getSoldierHeadIcon(const std::string& soldierId, int force) {
    return "ico" + soldierId + "_" + std::to_string(forceOrPlayers(force)) + "_small.png";
}

