/*
 * Handles three jobs of the city: opening areas for resources or gold, exchanging the places of
 * two buildings, and keeping the spots of big and small animals. Areas and moves run in two
 * halves: a start method sends a command, and the matching end method applies the reply or shows
 * its error. What ties the halves together is member state, namely the amounts taken per area and
 * the list of picked positions, so that state has to survive until the reply. Animals draw from
 * one shared list of free spots, which a kill refills. Results reach the rest of the game as
 * posted notices.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/BuildingCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNetController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

int now() { return HVRGlobalData::shared()->getWorldTime(); }

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

void showError(Dictionary* params) {
    HVRCommonUtils::flyText(H::text(R::getString(params, "errorCode").c_str()), Color3B::RED, 0.5f);
}

// The world time of a reply's "nextUpdateTime" (ms); 0 when not above 0.
int nextAnimalTime(const Dictionary* params) {
    const double seconds = R::getDouble(params, "nextUpdateTime") / 1000;
    // Written as a negation so that NaN also ends here. 999 ms is 0.999 s and gives 0, while 1500
    // ms passes and is cut to 1 before the clock conversion. The cap of 9.2e18 in the next step
    // keeps the cast inside the range of int64_t.
    if (!(seconds >= 1)) return 0;
    return H::clampInt(HVRGlobalData::shared()->changeTime(static_cast<int64_t>(std::min(seconds, 9.2e18))));
}

// An animal count of the server: 0 to the spot count.
int animalCount(const Dictionary* params, const char* key) {
    // The clamp works on 64 bits before narrowing, so a huge count in the reply becomes the spot
    // count instead of wrapping to a small or negative number.
    return static_cast<int>(std::clamp<int64_t>(R::getInt64(params, key), 0, HVRBuildingController::kAnimalSpotCount));
}

// Moves the entries of two old keys (0: none) to their new keys, each entry fixed for its new key.
// Both leave the table before either comes back, so two keys may exchange.
template <typename Value, typename Fix>
void reKey(std::map<int, Value>& table, int from1, int to1, int from2, int to2, Fix fix) {
    std::vector<std::pair<int, Value>> moving;
    for (const auto& [from, to] : {std::pair<int, int>{from1, to1}, std::pair<int, int>{from2, to2}}) {
        auto found = from ? table.find(from) : table.end();
        if (found == table.end()) continue;
        moving.emplace_back(to, std::move(found->second));
        table.erase(found);
    }
    for (auto& [key, value] : moving) {
        // The entry gets its new key as an argument because the old one is already gone from the
        // table. The assignment after it replaces whatever still stands under the new key.
        fix(value, key);
        table[key] = std::move(value);
    }
}

// The building jobs waiting or in flight for the old keys take the new ones, so their replies find
// the moved buildings.
void reKeyJobsInFlight(int from1, int to1, int from2, int to2) {
    HVRNetController* net = HVRNetController::shared();
    for (const auto* commands : {&net->getSentQueue(), &net->getRequestQueue()})
        for (const auto& command : *commands) {
            auto* job = dynamic_cast<BuildingJobCommand*>(command.get());
            // Commands of other kinds fail the cast, count as key 0 and are skipped. This also
            // keeps an old key of 0, which stands for an empty position, from matching any job.
            const int key = job ? job->getBuildKey() : 0;
            if (!key) continue;
            // The else matters when two buildings exchange keys: a job just changed from from1 to
            // to1 now carries from2, and a second independent test would turn it straight back.
            if (key == from1) job->setBuildKey(to1);
            else if (key == from2) job->setBuildKey(to2);
        }
}

}  // namespace

// --- city areas ---

void HVRBuildingController::initOpenTile(const std::string& openedAreas) {
    // The listed areas are marked first, then a second pass opens each area whose state is 2, so
    // areas already in that state before the call get their tiles opened too. Ids that are not in
    // the area table are skipped. No notices go out, as this is loading and not an unlock by the
    // player.
    m_openedAreas = openedAreas;
    for (const std::string& id : H::split(openedAreas, ",")) {
        auto area = m_areas.find(H::parseInt(id));
        if (area == m_areas.end() || !area->second) continue;
        area->second->state = 2;
        area->second->unlock = 1;
    }
    for (const auto& area : m_areas)
        if (area.second && area.second->state == 2) openArea(area.first, false);
}

// Opens an area and the tiles named in its position list, which is separated by semicolons.
// Returns false, with nothing changed, for an unknown area. Repeating the call is harmless to the
// state, since it sets the same values again.
bool HVRBuildingController::openArea(int areaId, bool notify) {
    auto area = m_areas.find(areaId);
    if (area == m_areas.end() || !area->second) return false;
    area->second->state = 2;
    area->second->unlock = 1;
    for (const std::string& text : H::split(area->second->position, ";")) {
        const int position = H::parseInt(text);
        auto tile = m_tiles.find(position);
        if (tile != m_tiles.end() && tile->second) {
            tile->second->state = 2;
            tile->second->unlock = 1;
        }
        // Posted even when the position has no tile record. Listeners get the same notice name
        // once per position and once more with the area id, so the number it carries may be
        // either.
        if (notify) post(notice::kUnlockTile, Integer::create(position));
    }
    if (notify) post(notice::kUnlockTile, Integer::create(areaId));
    return true;
}

// A gold value below 1 means paying with resources, which must cover all four costs. From 1
// upwards the player's gold must cover the value, and missing resources are no obstacle. Both
// checks come before anything is taken or sent, so a false return leaves no trace to undo.
bool HVRBuildingController::startOpenTile(int areaId, int gold) {
    auto found = m_areas.find(areaId);
    if (found == m_areas.end() || !found->second) return false;
    const HVRBigTileInfo& area = *found->second;
    const HVRGlobalData* data = HVRGlobalData::shared();
    if (gold < 1) {
        const HVRResourceInfo& stock = data->resources;
        if (stock.wood < area.wood || stock.food < area.food || stock.stone < area.stone || stock.iron < area.iron) {
            HVRCommonUtils::flyText(H::text("102197"), Color3B::RED, 0.5f);
            return false;
        }
    } else if (data->playerInfo.gold < gold) {
        if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
        return false;
    }
    // What the stock can give is taken, and kept to be given back when the server refuses.
    const HVRResourceInfo& stock = data->resources;
    // Paying with gold can leave the stock short: a cost of 500 against 300 in stock takes 300.
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    auto part = [](int cost, int have) { return std::clamp(cost, 0, std::max(have, 0)); };
    Taken taken;
    taken.wood = part(area.wood, stock.wood);
    taken.food = part(area.food, stock.food);
    taken.iron = part(area.iron, stock.iron);
    taken.stone = part(area.stone, stock.stone);
    updateResourceInfo(taken.wood, taken.food, taken.iron, taken.stone);
    // Stores the amounts really taken, not the costs. endOpenTile returns exactly these on an
    // error, so returning the full cost would create resources after a partial payment.
    m_areaTaken[areaId] = taken;
    (new TileOpenCommand(areaId, "tile.open", gold >= 1 ? 1 : 0))->sendAndRelease();
    m_currentJobKey = areaId;
    resyncAfterRequest();
    return true;
}

void HVRBuildingController::endOpenTile(Dictionary* params, int areaId) {
    auto taken = m_areaTaken.find(areaId);
    if (!R::getString(params, "errorCode").empty()) {
        showError(params);
        if (taken != m_areaTaken.end()) {
            // Copied before the erase, which invalidates the iterator. The record is gone by the
            // time the amounts return, so a second error reply for this area gives nothing back.
            const Taken back = taken->second;
            m_areaTaken.erase(taken);
            giveBack(back);
        }
        return;
    }
    // On success the record is dropped without a refund, before the area check, so it cannot be
    // refunded by a later error.
    if (taken != m_areaTaken.end()) m_areaTaken.erase(taken);
    // A reply for an area the city lacks changes nothing.
    if (!m_areas.count(areaId)) return;
    if (R::hasValue(params, "gold")) HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(params, "gold"));
    HVRGlobalData::shared()->resources.setResourceData(params);
    openArea(areaId, true);
}

// Opens the area with notices but sends no command and takes no payment.
void HVRBuildingController::testOpenTile(int areaId) {
    m_currentJobKey = areaId;
    openArea(areaId, true);
}

// --- building-move mode ---

void HVRBuildingController::OpenMoveBuild() {
    m_moveMode = true;
    // Entering the mode sends "-1", which no valid position can be, so listeners can tell it from
    // the picks that SetMoveBuildPos posts under the same name.
    post(notice::kMoveBuild, String::create("-1"));
}

void HVRBuildingController::SetMoveBuildPos(int position) {
    m_moveList.push_back(position);
    // The test is for exactly two, so the dialog opens on the second pick and a third one does not
    // open it again. The move itself uses the first two entries.
    if (m_moveList.size() == 2) HVRDialogController::getInstance()->openDialog("HVRMoveBuildingDlg", nullptr, false, true);
    post(notice::kMoveBuild, String::create(std::to_string(position)));
}

void HVRBuildingController::CancelLastSetPos() {
    // Takes back the second pick and keeps the first. The list falls from two to one, so the next
    // pick brings it to two again and reopens the dialog.
    if (m_moveList.size() != 2) return;
    const int dropped = m_moveList.back();
    m_moveList.pop_back();
    post(notice::kCancelLastMoveBuild, String::create(std::to_string(dropped)));
}

void HVRBuildingController::CancelMoveBuild() {
    m_moveMode = false;
    m_moveList.clear();
    post(notice::kCancelBuild);
}

// The picks stay in the list after sending, because EndMoveBuild reads them again when the reply
// arrives.
bool HVRBuildingController::StartMoveBuild(int gold) {
    if (m_moveList.size() < 2) return false;
    (new FunBuildMove(m_moveList[0], m_moveList[1], gold))->sendAndRelease();
    return true;
}

void HVRBuildingController::EndMoveBuild(Dictionary* params) {
    const bool error = !R::getString(params, "errorCode").empty();
    if (error) showError(params);
    auto inCity = [](int position) { return position >= 0 && position < kPositionCount; };
    // Both picks must exist and lie within the city before they are used for a lookup. Otherwise
    // the positions become -1 and the keys 0, the exchange below is skipped and the mode still
    // ends.
    const bool picked = m_moveList.size() >= 2 && inCity(m_moveList[0]) && inCity(m_moveList[1]);
    const int pos1 = picked ? m_moveList[0] : -1, pos2 = picked ? m_moveList[1] : -1;
    const int key1 = picked ? getBuildIdByPos(pos1) : 0;
    const int key2 = picked ? getBuildIdByPos(pos2) : 0;
    // One of the two positions may be empty, in which case the single building just moves. Two
    // empty positions or the same position twice leave the tables alone.
    if (!error && pos1 != pos2 && (key1 || key2)) {
        if (R::hasValue(params, "count"))
            HVRToolController::getInstance()->getToolInfoById(kMoveItemId)->setCNT(
                std::max(R::getInt(params, "count"), 0));
        if (R::hasValue(params, "remainGold"))
            HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(params, "remainGold"));
        // Integer division drops the last three digits, so key 412005 passes 412, and the other
        // building's position completes the new key. An empty position keeps 0, which reKey
        // ignores.
        const int newKey1 = key1 ? getBuildKey(key1 / 1000, pos2) : 0;
        const int newKey2 = key2 ? getBuildKey(key2 / 1000, pos1) : 0;
        // The queues are found by the old keys before any of them changes.
        HVRQueueController* queues = HVRQueueController::getInstance();
        auto queueOf = [queues](int key) {
            return key ? queues->getQueue(queues->getQueueQidByKey(std::to_string(key))) : nullptr;
        };
        HVRQueueInfo* queue1 = queueOf(key1);
        HVRQueueInfo* queue2 = queueOf(key2);
        // Two of one type exchange keys: newKey1 is key2 and newKey2 is key1.
        auto placeAt = [pos1, pos2, newKey1](HVRFunBuildInfo& record, int key) {
            record.key = key;
            // The new key tells which building this is: the one from pos1 carries newKey1 and goes
            // to pos2. With positions 3 and 8, the record under newKey1 gets 8 and the other gets
            // 3.
            record.pos = key == newKey1 ? pos2 : pos1;
        };
        reKey(cityTable(), key1, newKey1, key2, newKey2, placeAt);
        // A next-level record left empty by a job in flight stays empty.
        reKey(nextLevelTable(), key1, newKey1, key2, newKey2, [&placeAt](HVRFunBuildInfo& record, int key) {
            if (record.key) placeAt(record, key);
        });
        // These two tables hold values without a key or position inside, so moving the entry is
        // enough and the fix does nothing.
        reKey(m_taken, key1, newKey1, key2, newKey2, [](Taken&, int) {});
        reKey(m_locallyFinished, key1, newKey1, key2, newKey2, [](int&, int) {});
        reKeyJobsInFlight(key1, newKey1, key2, newKey2);
        // Must stay an else-if pair: when the buildings exchange keys, newKey1 equals key2, and a
        // separate second test would undo the first.
        if (m_currentJobKey && m_currentJobKey == key1) m_currentJobKey = newKey1;
        else if (m_currentJobKey && m_currentJobKey == key2) m_currentJobKey = newKey2;
        if (queue1) queue1->setKey(std::to_string(newKey1));
        if (queue2) queue2->setKey(std::to_string(newKey2));
        Dictionary* moved = Dictionary::create();
        auto put = [moved](const char* name, int value) { moved->setObject(String::create(std::to_string(value)), name); };
        put("oldBuild1", key1);
        put("oldBuild2", key2);
        put("newBuild1", newKey1);
        put("newBuild2", newKey2);
        put("pos1", pos1);
        put("pos2", pos2);
        // Posted after tables, jobs and queues have their new keys, so a listener that looks up a
        // new key finds the moved building.
        post(notice::kFinishMoveBuild, moved);
    }
    // The main screen ends the move with its move bar; without the screen the move ends here.
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->onCancelMoveBuild();
    else CancelMoveBuild();
}

// --- city animals ---

bool HVRBuildingController::chooseAnimalSpot(long seed, std::vector<int>& list) {
    if (m_freeAnimalSpots.empty()) return false;
    // Reseeding on each call makes the choice repeatable: the same seed with the same free list
    // gives the same spot. Taking the spot out of the free list is what prevents two animals from
    // sharing it.
    srand48(seed);
    const size_t index = static_cast<size_t>(lrand48()) % m_freeAnimalSpots.size();
    list.push_back(m_freeAnimalSpots[index]);
    m_freeAnimalSpots.erase(m_freeAnimalSpots.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void HVRBuildingController::initHVRAnimalData(Dictionary* data) {
    const int next = nextAnimalTime(data);
    m_animalRefreshTime = next >= 1 ? next : H::clampInt(static_cast<int64_t>(now()) + 600);
    m_bigAnimalSpots.clear();
    m_smallAnimalSpots.clear();
    m_freeAnimalSpots.clear();
    for (int spot = 0; spot < kAnimalSpotCount; ++spot) m_freeAnimalSpots.push_back(spot);
    const int big = animalCount(data, "bigMonster"), small = animalCount(data, "smallMonster");
    // Big animals choose first and small ones from what is left, so swapping the two loops would
    // change the layout. Both start at seed 0, and the shrunken free list keeps their spots apart.
    // The counts are read from the lists afterwards, because the free spots may run out before the
    // wanted number is reached.
    for (int seed = 0; seed < big && chooseAnimalSpot(seed, m_bigAnimalSpots); ++seed) {}
    for (int seed = 0; seed < small && chooseAnimalSpot(seed, m_smallAnimalSpots); ++seed) {}
    m_bigAnimalCount = static_cast<int>(m_bigAnimalSpots.size());
    m_smallAnimalCount = static_cast<int>(m_smallAnimalSpots.size());
}

void HVRBuildingController::postRefreashHVRAnimal() {
    if (now() < m_animalRefreshTime || m_bigAnimalCount + m_smallAnimalCount > 14) return;
    // Moves the time on before sending, so the next calls do not send again at once while the
    // reply is awaited. The step counts from the old refresh time and not from now: 1000 becomes
    // 1060.
    m_animalRefreshTime = H::clampInt(static_cast<int64_t>(m_animalRefreshTime) + 60);
    (new HVRAnimalRefreshCommand())->sendAndRelease();
}

void HVRBuildingController::addHVRAnimalData(Dictionary* params) {
    const int next = nextAnimalTime(params);
    m_animalRefreshTime = next >= 1 ? next : H::clampInt(static_cast<int64_t>(m_animalRefreshTime) + 600);
    // The own city, when it is the scene shown, places each animal added.
    HVRCitySeam* city = HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kCitySceneId
                            ? HVRCitySeam::current()
                            : nullptr;
    auto add = [this, city](int wanted, int& count, std::vector<int>& spots, int kind) {
        // The reply holds totals, not additions: with 3 present and 5 wanted, seeds 0 and 1 add
        // two. When fewer are wanted than present, nothing is removed. The count must stay
        // unchanged during the loop, since its condition reads it.
        for (int seed = 0; seed < wanted - count && chooseAnimalSpot(seed, spots); ++seed)
            if (city) city->addHVRAnimal(spots.back(), kind);
        count = static_cast<int>(spots.size());
    };
    add(animalCount(params, "bigMonster"), m_bigAnimalCount, m_bigAnimalSpots, 1);
    add(animalCount(params, "smallMonster"), m_smallAnimalCount, m_smallAnimalSpots, 0);
}

// Removes the animal at the spot and reports it with type 1 for big or 0 for small. A spot without
// an animal returns early, so it is neither freed a second time nor sent.
void HVRBuildingController::killHVRAnimalByPos(int spot) {
    int type = 0;
    auto big = std::find(m_bigAnimalSpots.begin(), m_bigAnimalSpots.end(), spot);
    auto small = std::find(m_smallAnimalSpots.begin(), m_smallAnimalSpots.end(), spot);
    if (big != m_bigAnimalSpots.end()) {
        m_bigAnimalSpots.erase(big);
        m_bigAnimalCount = static_cast<int>(m_bigAnimalSpots.size());
        type = 1;
    } else if (small != m_smallAnimalSpots.end()) {
        m_smallAnimalSpots.erase(small);
        m_smallAnimalCount = static_cast<int>(m_smallAnimalSpots.size());
    } else {
        return;
    }
    // Goes to the end of the free list, so the order of that list depends on past kills, and with
    // it the spot a given seed will choose.
    m_freeAnimalSpots.push_back(spot);
    (new HVRAnimalKillCommand(type, spot))->sendAndRelease();
}
