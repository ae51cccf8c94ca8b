/*
 * Computes the figures of the player's troops from the records in HVRGlobalData and writes state
 * changes back into them. Healing costs are a share of the training costs, and
 * getTreatSolidierMaxNum uses those same healing costs to decide how many wounded the resources
 * cover. In a hospital entry, dead counts the wounded who wait and heal those under treatment:
 * cancelTreate moves heal back to dead, and setTreatEndTime(0) moves it on to the free soldiers.
 * Totals are summed in 64 bits and clamped to int on return.
 */
#include "controller/HVRArmyController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/BuildingCommands.h"
#include "command/MissileCommands.h"
#include "command/QueueCommands.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kTrainingType = 410000;   ///< training building; para1 capacity, para2 speed
constexpr int kHospitalType = 411000;   ///< hospital; para1 capacity
constexpr int kTrapType = 416000;       ///< trap workshop; para2 speed
constexpr int kWallType = 419000;       ///< wall; para1 trap capacity
constexpr int kMissileType = 431000;    ///< missile building; para2 speed
constexpr int kSquareUnits = 360;       ///< soldiers of one square on the training field
constexpr int kMaxSquares = 30;         ///< squares the field holds

float effect(int number, bool all = true) { return HVRCommonUtils::getEffectValueByNum(number, all); }

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

// Sum of a level parameter over the city's buildings of a type.
int64_t sumOfType(int type, bool second) {
    int64_t sum = 0;
    // A building's key is its type followed by three more digits: 410000002 / 1000 gives 410000,
    // so several buildings of one type all add to the sum.
    for (const auto& entry : HVRGlobalData::shared()->buildings)
        if (entry.first / 1000 == type) sum += second ? entry.second.para2 : entry.second.para1;
    return sum;
}

// The soldier's arm, the database property "arm" of its id.
int armOf(const std::string& id) { return H::parseInt(HVRCommonUtils::getPropById(id, "arm")); }

// The effect of an arm: 1-2 113, 3-4 114, 5-6 115, 7-8 116; none otherwise.
float armEffect(int arm) {
    // Without this check arm 0 would get effect 113, since -1 / 2 truncates to 0. Arm 5 gives 113
    // + 4 / 2 = 115.
    if (arm < 1 || arm > 8) return 0;
    return effect(113 + (arm - 1) / 2);
}

// The soldier record of a hospital entry; null when the type is unknown.
const HVRArmyInfo* soldierOf(const HVRTreatInfo& treat) {
    const auto& soldiers = HVRGlobalData::shared()->soldiers;
    auto it = soldiers.find(treat.id);
    return it == soldiers.end() ? nullptr : &it->second;
}

// Multiplied in 64 bits before the clamp: 50000 units at 100000 each make 5000000000, which no int
// holds.
int times(int count, int perUnit) { return H::clampInt(static_cast<int64_t>(count) * perUnit); }

// The healing share of a training cost: percent / 100 x (1 - effect 108 / 100).
int healCost(int trainingCost, int percent) {
    // A training cost of 1000 with percent 50 and effect 108 at 25 gives 1000 x 0.5 x 0.75 = 375;
    // fractions are cut off.
    const double share = percent / 100.0 * (1 - effect(108) / 100.0);
    return H::truncToInt(trainingCost * share);
}

// The "id" of a server update; empty when there is none.
std::string idOf(const engine::Dictionary* d) { return R::hasValue(d, "id") ? R::getString(d, "id") : std::string(); }

void readCount(const engine::Dictionary* d, const char* key, int& field) {
    // A missing or non-numeric key leaves the field as it was, so a partial update keeps the
    // earlier count.
    if (R::hasNumber(d, key)) field = R::getInt(d, key);
}

}  // namespace

// --- training ---

int HVRArmyController::getTrainTime(int count, const HVRArmyInfo& army) const {
    const float work = static_cast<float>(army.trainTime) * static_cast<float>(count);
    // Whatever is neither a missile nor a soldier is timed as a trap. Building speed and effect
    // divide one after the other here, so the two bonuses multiply.
    if (army.isMissile || !army.isSoldier) {
        const bool missile = army.isMissile;
        const float speed = static_cast<float>(sumOfType(missile ? kMissileType : kTrapType, true)) / 100 + 1;
        const float bonus = effect(missile ? 68 : 67) / 100 + 1;
        return H::truncToInt(work / speed / bonus);
    }
    // For soldiers the arm's effect and effect 66 are added before they divide. With 3000 seconds
    // of work, a para2 sum of 50 and effects 10 and 15: 3000 / 1.5 = 2000, then 2000 / 1.25 = 1600
    // seconds.
    const float speed = static_cast<float>(sumOfType(kTrainingType, true)) / 100 + 1;
    // The time is cut to whole milliseconds before the effects apply; changing this order can
    // shift the result by a second.
    const float milliseconds = std::trunc(work / speed * 1000);
    const float bonus = (armEffect(armOf(army.id)) + effect(66)) / 100 + 1;
    return H::truncToInt(milliseconds / bonus / 1000);
}

int HVRArmyController::getTrainSilver(int count, const HVRArmyInfo& army) const { return times(count, army.silver); }
int HVRArmyController::getTrainWood(int count, const HVRArmyInfo& army) const { return times(count, army.wood); }
int HVRArmyController::getTrainFood(int count, const HVRArmyInfo& army) const { return times(count, army.food); }
int HVRArmyController::getTrainIron(int count, const HVRArmyInfo& army) const { return times(count, army.iron); }
int HVRArmyController::getTrainStone(int count, const HVRArmyInfo& army) const { return times(count, army.stone); }

// --- healing ---

int HVRArmyController::getTreatTime(int count, const HVRTreatInfo& treat) const {
    const HVRArmyInfo* soldier = soldierOf(treat);
    if (!soldier) return 0;
    const float work = static_cast<float>(count) * static_cast<float>(soldier->trainTime);
    // 100 units of 60 seconds with healTime 250 and effect 121 at 50 take 6000 x 0.25 / 1.5 = 1000
    // seconds.
    return H::truncToInt(work * (soldier->healTime / 1000.0) / (effect(121) / 100.0 + 1));
}

int HVRArmyController::getTreatSilver(int count, const HVRTreatInfo& treat) const {
    const HVRArmyInfo* s = soldierOf(treat);
    // Silver has its own percentage, healSilver; the four other resources share healRes. The
    // training cost is already clamped to int when the share is taken.
    return s ? healCost(getTrainSilver(count, *s), s->healSilver) : 0;
}
int HVRArmyController::getTreatWood(int count, const HVRTreatInfo& treat) const {
    const HVRArmyInfo* s = soldierOf(treat);
    return s ? healCost(getTrainWood(count, *s), s->healRes) : 0;
}
int HVRArmyController::getTreatFood(int count, const HVRTreatInfo& treat) const {
    const HVRArmyInfo* s = soldierOf(treat);
    return s ? healCost(getTrainFood(count, *s), s->healRes) : 0;
}
int HVRArmyController::getTreatIron(int count, const HVRTreatInfo& treat) const {
    const HVRArmyInfo* s = soldierOf(treat);
    return s ? healCost(getTrainIron(count, *s), s->healRes) : 0;
}
int HVRArmyController::getTreatStone(int count, const HVRTreatInfo& treat) const {
    const HVRArmyInfo* s = soldierOf(treat);
    return s ? healCost(getTrainStone(count, *s), s->healRes) : 0;
}

// A greedy walk over the wounded that both returns the total and leaves each type's share in
// treatNum, so calling it overwrites an earlier choice. Silver takes no part in the limit.
int HVRArmyController::getTreatSolidierMaxNum() {
    HVRGlobalData* data = HVRGlobalData::shared();
    std::vector<HVRTreatInfo*> order;
    for (auto& entry : data->treats) {
        // Reset for every entry, also those without wounded, so no count from an earlier call
        // survives. The pointers collected below stay valid because nothing is added to or removed
        // from treats during the walk.
        entry.second.treatNum = 0;
        if (entry.second.dead > 0) order.push_back(&entry.second);
    }
    // The tier is the last two digits of the id: 107205 gives 5. The stable sort keeps types of
    // equal tier in the table's order.
    auto tier = [](const HVRTreatInfo* t) { return H::parseInt(t->id) % 100; };
    std::stable_sort(order.begin(), order.end(),
                     [&](const HVRTreatInfo* a, const HVRTreatInfo* b) { return tier(a) > tier(b); });

    const float e108 = effect(108);
    // Local copies that shrink as types are served; the player's resources are not touched. The
    // order food, wood, iron, stone must match costs below.
    int64_t available[4] = {data->resources.food, data->resources.wood, data->resources.iron, data->resources.stone};
    int64_t total = 0;
    for (HVRTreatInfo* treat : order) {
        const HVRArmyInfo* soldier = soldierOf(*treat);
        // A type without a soldier record has no known cost; it is passed over with treatNum 0 and
        // the walk goes on.
        if (!soldier) continue;
        const int costs[4] = {soldier->food, soldier->wood, soldier->iron, soldier->stone};
        // The percentage of the training cost that healing takes: healRes 50 with effect 108 at 25
        // gives 37.5.
        const double divisor = soldier->healRes * (1 - e108 / 100.0);
        // A resource the type does not cost, or whose healing is free, sets no limit.
        int64_t cap = treat->dead;
        if (divisor > 0) {
            for (int r = 0; r < 4; ++r) {
                if (costs[r] <= 0) continue;
                // With 10000 food and a cost of 40, the food trains 250 units; at 37.5 per cent it
                // heals 250 x 100 / 37.5 = 666 wounded. The scarcest resource sets the cap.
                const double units = std::trunc(static_cast<double>(available[r]) / costs[r]);
                cap = std::min<int64_t>(cap, H::truncToInt(units * 100 / divisor));
            }
        }
        // This type gets what is left and the walk ends, so lower tiers keep treatNum 0 even if
        // they would be cheaper. The floor at 0 covers a resource that is already negative.
        if (cap < treat->dead) {
            treat->treatNum = H::clampInt(std::max<int64_t>(cap, 0));
            total += treat->treatNum;
            break;
        }
        treat->treatNum = treat->dead;
        total += treat->dead;
        // Charged with the same functions that price the healing elsewhere, so the next type sees
        // what really remains after their rounding.
        available[0] -= getTreatFood(treat->dead, *treat);
        available[1] -= getTreatWood(treat->dead, *treat);
        available[2] -= getTreatIron(treat->dead, *treat);
        available[3] -= getTreatStone(treat->dead, *treat);
    }
    return H::clampInt(total);
}

// --- totals ---

int HVRArmyController::getTotalArmy() const {
    int64_t total = 0;
    for (const auto& entry : HVRGlobalData::shared()->soldiers)
        total += static_cast<int64_t>(entry.second.free) + entry.second.march;
    return H::clampInt(total);
}

int HVRArmyController::getTotalFree() const {
    int64_t total = 0;
    for (const auto& entry : HVRGlobalData::shared()->soldiers) total += entry.second.free;
    return H::clampInt(total);
}

int HVRArmyController::getTotalTreat() const {
    int64_t total = 0;
    for (const auto& entry : HVRGlobalData::shared()->treats) total += entry.second.heal;
    return H::clampInt(total);
}

int HVRArmyController::getTotalDead() const {
    int64_t total = 0;
    for (const auto& entry : HVRGlobalData::shared()->treats) total += entry.second.dead;
    return H::clampInt(total);
}

int HVRArmyController::getTotalFortNum() const {
    int64_t total = 0;
    for (const auto& entry : HVRGlobalData::shared()->forts) total += entry.second.free;
    return H::clampInt(total);
}

int HVRArmyController::getTotalFreeByType(int soldierClass) const {
    int64_t total = 0;
    for (const auto& entry : HVRGlobalData::shared()->soldiers) {
        const int arm = armOf(entry.first);
        // Integer division pairs the arms: 5 and 6 both give class 3. Arms outside 1 to 8 still
        // count here, in class 1, although armEffect grants them no effect.
        const int classOfArm = arm >= 3 && arm <= 8 ? (arm + 1) / 2 : 1;
        if (classOfArm == soldierClass) total += entry.second.free;
    }
    return H::clampInt(total);
}

int HVRArmyController::getMaxNumByType(int kind, bool raw) const {
    const int type = kind == 1 ? kWallType : kind == 2 ? kHospitalType : kTrainingType;
    const int64_t sum = sumOfType(type, false);
    // Any kind other than 1 and 2 is treated as training and has no effect to add, so raw makes no
    // difference there.
    if (raw || (kind != 1 && kind != 2)) return H::clampInt(sum);
    // The flat effect joins before the percentage: a sum of 1000, effect 73 at 200 and effect 57
    // at 50 give 1200 x 1.5 = 1800.
    if (kind == 2) return H::truncToInt((sum + effect(73)) * (effect(57) / 100.0 + 1));
    return H::truncToInt(sum + effect(88, true));
}

// --- upkeep and load ---

namespace {

float upkeepFactor() {
    // Held at 0 because an effect 64 of 120 would otherwise give -0.2 and turn upkeep into income.
    const float factor = 1 - effect(64) / 100;
    return factor > 0 ? factor : 0;
}

}  // namespace

int HVRArmyController::getTotalUpKeep() const {
    const float factor = upkeepFactor();
    double food = 0;
    for (const auto& entry : HVRGlobalData::shared()->soldiers)
        food += (static_cast<double>(entry.second.free) + entry.second.march) * entry.second.upkeep * factor;
    // Rounded up once, after all types are added, so the total can be lower than the sum of
    // getUpKeep over the types: two types eating 0.4 each give 1 here but 1 + 1 there. The
    // reduction comes off after the rounding.
    const double upkeep = std::ceil(food) - HVRFoodShopController::getInstance()->getFoodReduce();
    return upkeep > 0 ? H::truncToInt(upkeep) : 0;
}

int HVRArmyController::getUpKeep(const HVRArmyInfo& army) const {
    return getUpKeep(army, H::clampInt(static_cast<int64_t>(army.free) + army.march));
}

int HVRArmyController::getUpKeep(const HVRArmyInfo& army, int count) const {
    return H::truncToInt(std::ceil(static_cast<double>(count) * army.upkeep * upkeepFactor()));
}

float HVRArmyController::getLoad(const HVRArmyInfo& army, bool flag, int count, const std::string&) const {
    // The product is formed in double, so a large count times load neither overflows an int nor
    // loses digits before the final float.
    return static_cast<float>(static_cast<double>(count) * army.load) * (effect(78, flag) / 100 + 1);
}

std::array<int, 8> HVRArmyController::getSoldierSqerNum() const {
    std::array<int, 8> result{};
    int64_t squares[4];
    int64_t total = 0;
    for (int k = 0; k < 4; ++k) {
        result[4 + k] = getTotalFreeByType(k + 1);
        // The + 1 gives an empty class a square as well: 0 to 359 soldiers take one, 360 take two.
        squares[k] = std::max(result[4 + k], 0) / kSquareUnits + 1;
        total += squares[k];
    }
    // Too many squares are scaled down in proportion. Squares of 40, 10, 5 and 5 make 60 and scale
    // to 20, 5, 2.5 and 2.5; the smaller ones round to 5, 2 and 2, and the largest takes the
    // remaining 21. A very small class can end with no square.
    if (total > kMaxSquares) {
        float scaled[4];
        int largest = 0;
        for (int k = 0; k < 4; ++k) {
            scaled[k] = static_cast<float>(static_cast<double>(squares[k]) * kMaxSquares / total);
            // The strict comparison lets the first of equally large classes take the remainder.
            if (scaled[k] > scaled[largest]) largest = k;
        }
        // The ceiling, unless it lies half a square or more above: halves round down.
        auto rounded = [](float value) {
            const float up = std::ceil(value);
            return static_cast<int64_t>(up - value >= 0.5f ? std::floor(value) : up);
        };
        int64_t others = 0;
        for (int k = 0; k < 4; ++k) {
            if (k == largest) continue;
            squares[k] = rounded(scaled[k]);
            others += squares[k];
        }
        // Taking the rest instead of rounding absorbs the rounding errors of the others, so the
        // sum is exactly kMaxSquares.
        squares[largest] = kMaxSquares - others;
    }
    for (int k = 0; k < 4; ++k) result[k] = H::clampInt(squares[k]);
    return result;
}

std::vector<std::string> HVRArmyController::getCreateSoldierIds(const std::string& list, bool fort, bool missile) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // The fort flag wins when both flags are set.
    auto& table = fort ? data->forts : missile ? data->missiles : data->soldiers;
    std::vector<std::pair<int, std::string>> found;
    for (const std::string& pair : H::split(list, "|")) {
        std::vector<std::string> fields = H::split(pair, ";");
        // Pairs with fewer than two fields and ids absent from the chosen table are dropped
        // without notice.
        if (fields.size() < 2) continue;
        auto record = table.find(fields[1]);
        if (record == table.end()) continue;
        // Written into the shared record, so the call changes game data besides returning the
        // list. If an id occurs twice, the record keeps the later level and the id is listed
        // twice.
        record->second.unlockLevel = H::parseInt(fields[0]);
        found.emplace_back(record->second.unlockLevel, fields[1]);
    }
    // Units with equal levels keep the order of the list: "1;a|3;b|3;c" yields b, c, a.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> ids;
    for (const auto& entry : found) ids.push_back(entry.second);
    return ids;
}

bool HVRArmyController::speedUpQueueWithItem(int key, const std::string& itemId, int reportKind) {
    if (!itemId.empty()) {
        HVRToolController* tools = HVRToolController::getInstance();
        const int item = H::parseInt(itemId);
        // Existence is checked first, so the count is read just for an item the tool controller
        // knows.
        if (!tools->hasToolInfo(item) || tools->getToolInfoById(item)->getCNT() < 1) {
            HVRCommonUtils::flyText(H::text("102198"), engine::Color3B::RED, 0.5f);
            return false;
        }
        HVRToolInfo* tool = tools->getToolInfoById(item);
        // The local count drops at once, ahead of the command.
        tool->setCNT(tool->getCNT() - 1);
    }
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int qid = queues->getQueueQidByKey(std::to_string(key));
    // A qid of 0 means that no queue holds the key, and then no speed-up is started.
    if (qid) queues->startCCDQueue(qid, itemId, false, 0, "", reportKind, 1);
    return true;
}

// --- completion commands ---

void HVRArmyController::startFinishForce(const std::string& soldierId, const std::string& queueUuid, bool) {
    auto& soldiers = HVRGlobalData::shared()->soldiers;
    auto it = soldiers.find(soldierId);
    // The local finish time is cleared before sending, so the training no longer counts as running
    // while the command is under way. An unknown id still sends the command.
    if (it != soldiers.end()) it->second.finishTime = 0;
    (new TrainSoldiertimeCommand(soldierId, queueUuid))->sendAndRelease();
}

void HVRArmyController::startFinishFort(const std::string& fortId, const std::string& queueUuid) {
    auto& forts = HVRGlobalData::shared()->forts;
    auto it = forts.find(fortId);
    // Follows the same steps as startFinishForce, on the trap table.
    if (it != forts.end()) it->second.finishTime = 0;
    (new FortEndCommand(fortId, queueUuid))->sendAndRelease();
}

void HVRArmyController::startFinishMissile(const std::string& missileId, const std::string& queueUuid) {
    auto& missiles = HVRGlobalData::shared()->missiles;
    auto it = missiles.find(missileId);
    // The missile table gets the same treatment: clear the finish time if the record exists, then
    // send in either case.
    if (it != missiles.end()) it->second.finishTime = 0;
    (new MissileEndCommand(missileId, queueUuid))->sendAndRelease();
}

void HVRArmyController::startFinishHospital(const std::string& queueUuid) {
    (new TreatEndCommand(queueUuid))->sendAndRelease();
    // The member is a reference to HVRHospital's finishTime, so this clears the shared value. The
    // heal counts stay untouched here; setTreatEndTime(0) is what turns them into free soldiers.
    m_treatFinishTime = 0;
}

// --- hospital state ---

void HVRArmyController::setTreatFinishTime(int serverSeconds) {
    // m_treatFinishTime refers to this same HVRHospital object, so no second copy has to be
    // updated.
    HVRHospital::shared()->setFinishFromServer(serverSeconds);
}

void HVRArmyController::setTreatEndTime(double t) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Just an exact 0 settles the treatment; any other t skips to the assignment at the end.
    if (t == 0) {
        for (auto& entry : data->treats) {
            HVRTreatInfo& treat = entry.second;
            auto soldier = data->soldiers.find(treat.id);
            if (soldier != data->soldiers.end())
                soldier->second.free = H::clampInt(static_cast<int64_t>(soldier->second.free) + treat.heal);
            // Clearing heal after the transfer keeps a second call with 0 from adding the same
            // soldiers again.
            treat.heal = 0;
        }
        HVRCommonUtils::flyHint("hospital_icon.png", H::text("103677"), H::text("103678"), 1, 3.0f, 0, false, 0);
        // The notices follow the loop, when every record is settled, so listeners do not read
        // half-moved counts.
        post(notice::kArmyNumChange);
        post(notice::kTroopsChange);
        post(notice::kGoToHealthing);
    }
    m_treatFinishTime = H::truncToInt(t);
}

void HVRArmyController::cancelTreate() {
    m_treatFinishTime = 0;
    for (auto& entry : HVRGlobalData::shared()->treats) {
        HVRTreatInfo& treat = entry.second;
        // With dead 30 and heal 20 the entry becomes 50 and 0. The addition must come before heal
        // is cleared, or those soldiers would vanish from both counts. No notice is posted from
        // here.
        treat.dead = H::clampInt(static_cast<int64_t>(treat.dead) + treat.heal);
        treat.heal = 0;
    }
}

// --- server updates ---

void HVRArmyController::refreshTreat(const engine::Dictionary* d) {
    auto& treats = HVRGlobalData::shared()->treats;
    auto it = treats.find(idOf(d));
    // Both a known id and a numeric "dead" are required; otherwise heal keeps its value too.
    if (it == treats.end() || !R::hasNumber(d, "dead")) return;
    it->second.dead = R::getInt(d, "dead");
    it->second.heal = 0;
}

void HVRArmyController::refreshTreatDeadNum(const engine::Dictionary* d) {
    const std::string id = idOf(d);
    // The empty id needs its own check here because an unknown id is inserted below and would
    // create an entry under an empty key. An existing entry keeps its heal count, unlike in
    // refreshTreat.
    if (id.empty() || !R::hasNumber(d, "dead")) return;
    auto& treats = HVRGlobalData::shared()->treats;
    auto it = treats.find(id);
    if (it != treats.end()) it->second.dead = R::getInt(d, "dead");
    else treats[id] = HVRTreatInfo(d);
}

void HVRArmyController::refreshFortFreeNum(const engine::Dictionary* d) {
    auto& forts = HVRGlobalData::shared()->forts;
    auto it = forts.find(idOf(d));
    // An unknown trap is ignored, not created.
    if (it != forts.end()) readCount(d, "free", it->second.free);
}

void HVRArmyController::refreshArmyFreeNum(const engine::Dictionary* d) {
    auto& soldiers = HVRGlobalData::shared()->soldiers;
    auto it = soldiers.find(idOf(d));
    if (it != soldiers.end()) {
        // The two counts are read independently, so an update with just one of them leaves the
        // other unchanged.
        readCount(d, "free", it->second.free);
        readCount(d, "march", it->second.march);
    }
    post(notice::kArmyNumChange);
    post(notice::kTroopsChange);
}

void HVRArmyController::refreshLeaderState(const engine::Dictionary* d) {
    // Checked before the lookup below, which would otherwise create a leader record for an update
    // that carries no state.
    if (!R::hasNumber(d, "leaderState")) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    // The index operator inserts an empty record the first time; the next line then gives it the
    // player's uid so that it can be recognised as the player's own.
    HVRLeaderInfo& own = data->leaders[data->playerInfo.uid];
    if (own.heroUid.empty()) own.heroUid = data->playerInfo.uid;
    own.heroState = R::getInt(d, "leaderState");
}
