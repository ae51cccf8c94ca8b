/*
 * Keeps the player's equipment pieces in m_owned by uuid and answers from them what each hero
 * wears, which effects that gives, and what the forge can make at which odds. retInitData replaces
 * the pieces from the login data, then rebuilds m_wearers (hero id to post to uuid) and the effect
 * sums, both derived from the worn pieces; the getters read these tables, so they are as fresh as
 * the last rebuild. Material counts live in HVRToolController's records, which the
 * updateMateralCountByItemId methods change in place.
 */
#include "controller/HVREQUMController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREffectShares.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVREffectDescriptions.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// Qualities run from 0 to 5. The number is also the length of the array MakeEquipmentPro returns
// and the span of item ids that one material takes up from its base id.
constexpr int kQualities = 6;
constexpr int kMaterialType = 7;
// A config list fills the keys 0 to 4 of a table, while MakeEquipmentPro can also ask valueAt for
// key 5.
constexpr size_t kForgeTableSize = 5;

int playerLevel() { return HVRGlobalData::shared()->playerInfo.level; }

// The decimal item id of a text, or -1 when it is none.
int itemIdOf(const std::string& text) { return R::isDecimalText(text) ? H::parseInt(text) : -1; }

// A "|"-list of exactly five numbers into the table; anything else leaves it.
void readForgeTable(Dictionary* config, const char* key, std::map<int, float>& table) {
    if (!R::hasValue(config, key)) return;
    const std::vector<std::string> parts = H::splitKeepingEmpty(R::getString(config, key), "|");
    if (parts.size() != kForgeTableSize) return;
    // All parts are checked before the first is written, so a bad list cannot leave a table half
    // old and half new.
    for (const std::string& part : parts)
        if (!R::isDecimalText(part)) return;
    for (size_t i = 0; i < parts.size(); ++i) table[static_cast<int>(i)] = H::parseFloat(parts[i]);
}

}  // namespace

HVREQUMController::HVREQUMController() { HVREffectShares::attach(HVREffectShares::kHeroEquipment, &effectShare); }

HVREQUMController::~HVREQUMController() {
    // Must name the same kind and function as the constructor's attach, or the registration would
    // outlive the controller.
    HVREffectShares::detach(HVREffectShares::kHeroEquipment, &effectShare);
    HVREffectDescriptions::purgeData();
}

// Static, so that it can be registered as a plain function. It asks for the existing controller
// instead of getInstance, so an effect sum does not create one; without a controller the share is
// 0.
float HVREQUMController::effectShare(int effectId) {
    HVREQUMController* controller = HVRSingleton<HVREQUMController>::existing();
    return controller ? controller->getEQUMEffect(effectId) : 0.f;
}

// ---------------------------------------------------------------- loading

void HVREQUMController::retInitData(Dictionary* loginData) {
    if (!R::has(loginData, "heroEquips")) return;
    Array* pieces = R::findArray(loginData, "heroEquips");
    if (!pieces) return;
    // Reached only with a list in hand: login data without "heroEquips" leaves the held pieces and
    // the derived tables as they were.
    m_owned.clear();
    for (Ref* element : *pieces) {
        HVREQUMinfo* piece = parseEQUMInfo(dynamic_cast<Dictionary*>(element));
        // Elements that are no dictionary parse to null and are skipped, as are pieces without a
        // uuid. Of two pieces with the same uuid the first stays, because emplace does not
        // overwrite.
        if (piece && !piece->uuid.empty()) m_owned.emplace(piece->uuid, piece);
    }
    // Both rebuilds read m_owned, so they have to follow the loop; neither depends on the other.
    updateEQUMESortHero();
    updateEQUMEffect();
}

// Both tables feed MakeEquipmentPro: k2 holds the fixed chances of qualities above the best
// material, k9 the steps that weigh the rest. Each is read on its own, so one bad list does not
// stop the other.
void HVREQUMController::retInitConf(Dictionary* config) {
    readForgeTable(config, "k2", m_k2);
    readForgeTable(config, "k9", m_k9);
}

// The piece is autoreleased: a caller that wants it beyond the current frame has to hold a
// reference. A null dict gives null, which lets callers pass the result of a failed cast straight
// in.
HVREQUMinfo* HVREQUMController::parseEQUMInfo(const Dictionary* dict) {
    if (!dict) return nullptr;
    auto* piece = new HVREQUMinfo(dict);
    piece->autorelease();
    return piece;
}

// For an item row of the local database, as isExistMaterialsForEquipment passes it, not for a
// piece sent by the server; the second constructor argument marks the difference.
HVREQUMinfo* HVREQUMController::parseEQUMInfoLocal(const Dictionary* item) {
    if (!item) return nullptr;
    auto* piece = new HVREQUMinfo(item, true);
    piece->autorelease();
    return piece;
}

// ---------------------------------------------------------------- the owned pieces

HVREQUMinfo* HVREQUMController::getEqumInforByUUID(const std::string& uuid) const {
    auto it = m_owned.find(uuid);
    return it == m_owned.end() ? nullptr : it->second.get();
}

std::vector<std::string> HVREQUMController::getAllEquipmentsUUID() const {
    std::vector<std::string> uuids;
    for (const auto& entry : m_owned) uuids.push_back(entry.first);
    return uuids;
}

std::vector<std::string> HVREQUMController::getAnalysisEquipmentsUUID() const {
    std::vector<std::string> uuids;
    for (const auto& entry : m_owned)
        if (entry.second->canAnalysis) uuids.push_back(entry.first);
    return uuids;
}

// Uses the same three conditions as deleteHavedAnalysisEquioments, so it is true exactly when that
// method would remove something. Keep the two in step.
bool HVREQUMController::isHaveCanAnalysisEquioments(int quality) const {
    for (const auto& entry : m_owned) {
        const HVREQUMinfo* piece = entry.second.get();
        if (piece->canAnalysis && piece->color == quality && !piece->state) return true;
    }
    return false;
}

// Removes one piece if it may be taken apart and nobody wears it. As a worn piece is refused,
// m_wearers and the effect sums need no rebuild afterwards.
bool HVREQUMController::decompositionEquipment(const std::string& uuid) {
    auto it = m_owned.find(uuid);
    if (it == m_owned.end() || !it->second->canAnalysis || it->second->state) return false;
    m_owned.erase(it);
    // The uuid is read again after the entry is gone, so callers must not pass a reference to the
    // map's own key; deleteHavedAnalysisEquioments passes copies.
    newPieces.erase(uuid);
    return true;
}

void HVREQUMController::deleteHavedAnalysisEquioments(int quality) {
    // The uuids are collected first because erasing from m_owned inside the loop over it would
    // invalidate the loop's iterator.
    std::vector<std::string> gone;
    for (const auto& entry : m_owned) {
        const HVREQUMinfo* piece = entry.second.get();
        if (piece->canAnalysis && piece->color == quality && !piece->state) gone.push_back(entry.first);
    }
    for (const std::string& uuid : gone) decompositionEquipment(uuid);
}

void HVREQUMController::pushUpdateEqum(Dictionary* dict) {
    if (!dict) return;
    Array* one = Array::create();
    one->addObject(dict);
    pushUpdateEqums(one);
}

void HVREQUMController::pushUpdateEqums(const Array* pieces) {
    if (!pieces || pieces->count() == 0) return;
    // Each post's top power and how many held pieces have it, kept as the pieces come: a piece is
    // the strongest of its post (isHaveBetterEqum) when it has the top power alone.
    struct Top {
        int power = 0;
        size_t count = 0;
    };
    std::unordered_map<int, Top> tops;
    // Example for one post: held powers 50 and 80 give a top of 80 with count 1. A new piece of 80
    // raises the count to 2, so neither is alone at the top; a new piece of 90 resets the top to
    // 90 with count 1 and is hinted.
    auto raise = [&tops](const HVREQUMinfo& piece) {
        auto [top, first] = tops.try_emplace(piece.position, Top{piece.power, 0});
        if (first || piece.power > top->second.power) top->second = Top{piece.power, 1};
        else if (piece.power == top->second.power) ++top->second.count;
    };
    for (const auto& entry : m_owned) raise(*entry.second);
    // Each hint replaces the one before: the screen shows the last piece that was the strongest
    // of its post when it came.
    std::string hinted;
    for (Ref* object : *pieces) {
        HVREQUMinfo* piece = parseEQUMInfo(dynamic_cast<Dictionary*>(object));
        if (!piece || piece->uuid.empty()) continue;
        // A uuid that is already held keeps its old piece, and the hint is judged on that one. It
        // is not raised again, since counting it twice would make it look tied with itself.
        auto [held, added] = m_owned.emplace(piece->uuid, piece);
        if (added) raise(*piece);
        const HVREQUMinfo& kept = *held->second;
        // Every held piece has gone through raise, in the first loop or just above, so its post
        // has an entry here.
        const Top& top = tops[kept.position];
        if (kept.power == top.power && top.count == 1) hinted = held->first;
    }
    if (hinted.empty()) return;
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showBetterEqum(hinted);
}

// ---------------------------------------------------------------- heroes and posts

const HVREQUMController::PostTable* HVREQUMController::getEQUMListByHeroId(const std::string& heroId) const {
    // The pointer leads into m_wearers and is good only until the next updateEQUMESortHero, which
    // clears that map.
    auto it = m_wearers.find(heroId);
    return it == m_wearers.end() ? nullptr : &it->second;
}

HVREQUMinfo* HVREQUMController::getEQUMListByHeroIdPos(const std::string& heroId, int post) const {
    const PostTable* posts = getEQUMListByHeroId(heroId);
    if (!posts) return nullptr;
    auto it = posts->find(post);
    // The table stores uuids, not pieces, so a piece that is no longer held gives null here
    // instead of a stale pointer.
    return it == posts->end() ? nullptr : getEqumInforByUUID(it->second);
}

namespace {

// A piece of the post the hero may put on (nobody's, unworn) or already wears.
bool useableBy(const HVREQUMinfo& piece, const std::string& heroId, int post) {
    if (piece.position != post) return false;
    if (piece.heroId == 0 && !piece.state) return true;
    // The ids are compared as text, so heroId must be in the plain form std::to_string gives: "7"
    // matches hero 7, "07" does not. The keys of m_wearers follow the same rule.
    return piece.state && std::to_string(piece.heroId) == heroId;
}

}  // namespace

// Does not look at the hero level limit, unlike isUseableEqum: a post can list pieces here while
// that method answers false, because the player's level is still too low for all of them.
std::vector<std::string> HVREQUMController::getUseableEqum(const std::string& heroId, int post) const {
    std::vector<std::string> uuids;
    for (const auto& entry : m_owned)
        if (useableBy(*entry.second, heroId, post)) uuids.push_back(entry.first);
    return uuids;
}

bool HVREQUMController::isUseableEqum(const std::string& heroId, int post) const {
    for (const auto& entry : m_owned)
        if (useableBy(*entry.second, heroId, post) && entry.second->heroLevelLimit <= playerLevel()) return true;
    return false;
}

// Compares only with a worn piece: an empty post answers false even if a free piece would fit. The
// other piece must be free, strictly stronger and within the player's level.
bool HVREQUMController::isHaveBetterEqum(const std::string& heroId, int post) const {
    const HVREQUMinfo* worn = getEQUMListByHeroIdPos(heroId, post);
    if (!worn) return false;
    for (const auto& entry : m_owned) {
        const HVREQUMinfo* piece = entry.second.get();
        if (piece->position == post && piece->heroId == 0 && !piece->state && piece->power > worn->power &&
            piece->heroLevelLimit <= playerLevel())
            return true;
    }
    return false;
}

// Answers whether this piece itself is the strongest held one of its post, worn pieces included. A
// tie counts against it: of two pieces with power 80 neither gets true. It is the rule
// pushUpdateEqums applies, found here by a full scan.
bool HVREQUMController::isHaveBetterEqum(const std::string& uuid) const {
    const HVREQUMinfo* piece = getEqumInforByUUID(uuid);
    if (!piece) return false;
    for (const auto& entry : m_owned) {
        const HVREQUMinfo* other = entry.second.get();
        if (other != piece && other->position == piece->position && other->power >= piece->power) return false;
    }
    return true;
}

int HVREQUMController::getEQUMTotalPowerByHeroId(const std::string& heroId) const {
    // Summed in 64 bits and clamped at the end, so large powers cannot wrap around the int result.
    int64_t total = 0;
    if (const PostTable* posts = getEQUMListByHeroId(heroId))
        for (const auto& post : *posts)
            if (const HVREQUMinfo* piece = getEqumInforByUUID(post.second)) total += piece->power;
    return H::clampInt(total);
}

float HVREQUMController::getHeroPowerById(const std::string& heroId) const {
    double total = 0;
    if (const PostTable* posts = getEQUMListByHeroId(heroId))
        for (const auto& post : *posts)
            if (const HVREQUMinfo* piece = getEqumInforByUUID(post.second)) total += piece->power;
    return static_cast<float>(total);
}

// Must run after pieces are put on or taken off, or the lookups by hero keep answering from the
// old state.
void HVREQUMController::updateEQUMESortHero() {
    m_wearers.clear();
    for (const auto& entry : m_owned) {
        const HVREQUMinfo* piece = entry.second.get();
        if (!piece->state) continue;
        // The piece met first, the smaller uuid, keeps a post.
        m_wearers[std::to_string(piece->heroId)].emplace(piece->position, entry.first);
    }
}

void HVREQUMController::updateEQUMEffect() {
    m_totalEffects.clear();
    m_heroEffects.clear();
    for (const auto& entry : m_owned) {
        const HVREQUMinfo* piece = entry.second.get();
        if (!piece->state) continue;
        // The reference stays valid through the inner loops because nothing is inserted into
        // m_heroEffects there.
        EffectTable& hero = m_heroEffects[std::to_string(piece->heroId)];
        for (const auto& effect : piece->attributes) {
            for (EffectTable* table : {&m_totalEffects, &hero}) {
                // The first piece with an effect copies the whole entry, later ones add only their
                // value. Example: two pieces of hero 7 with 2.5 each and one of hero 8 with 1, all
                // for the same effect, give 5 for hero 7, 1 for hero 8 and 6 in the total.
                auto added = table->emplace(effect.first, effect.second);
                if (!added.second) added.first->second.value += effect.second.value;
            }
        }
    }
}

// ---------------------------------------------------------------- effects

float HVREQUMController::getEQUMEffect(int effectId) {
    // The flag is set before the read and not reset here, so the local database has to be ready
    // before the first call.
    if (!m_heroEffectIdsRead) {
        // Read once: a database without the group would otherwise be searched at every sum.
        m_heroEffectIdsRead = true;
        if (HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager())
            for (const Dictionary::Entry& entry : *database->getGroupByKey("equip_range"))
                for (const std::string& id : H::split(R::getString(dynamic_cast<Dictionary*>(entry.second), "k1"), "|"))
                    if (R::isDecimalText(id)) m_heroEffectIds.insert(H::parseInt(id));
    }
    // Effects listed in "equip_range" count only for the hero chosen to march; all others are the
    // sum over every worn piece, whoever wears it.
    if (!m_heroEffectIds.empty() && m_heroEffectIds.count(effectId))
        return getEqumEffectByHeroIdEffId(HVRWorldController::getInstance()->marchHeroId, effectId);
    auto it = m_totalEffects.find(effectId);
    return it == m_totalEffects.end() ? 0.f : it->second.value;
}

float HVREQUMController::getEqumEffectByHeroIdEffId(const std::string& heroId, int effectId) const {
    auto hero = m_heroEffects.find(heroId);
    if (hero == m_heroEffects.end()) return 0.f;
    auto it = hero->second.find(effectId);
    return it == hero->second.end() ? 0.f : it->second.value;
}

std::string HVREQUMController::getNameByEffectId(int effectId) const { return HVREQUMinfo::effectName(effectId); }

// ---------------------------------------------------------------- materials

HVRToolInfo* HVREQUMController::getMateralInfoByItemId(const std::string& itemId) const {
    const int id = itemIdOf(itemId);
    if (id < 0) return nullptr;
    // Looks the id up with find, so asking for an unknown item adds no record to the map. The
    // result is the tool controller's own record, and changing it changes the player's count.
    const auto& table = HVRToolController::getInstance()->toolMap;
    auto found = table.find(id);
    return found == table.end() ? nullptr : found->second.get();
}

// A material's qualities are consecutive item ids: base 1000 with quality 3 is item 1003. The sum
// is made in 64 bits so that a base near the int limit does not overflow.
int HVREQUMController::getCountMateralItemIdAndColor(const std::string& baseItemId, int quality) const {
    const int base = itemIdOf(baseItemId);
    if (base < 0) return 0;
    const HVRToolInfo* item = getMateralInfoByItemId(std::to_string(static_cast<int64_t>(base) + quality));
    return item ? item->getCNT() : 0;
}

int HVREQUMController::getBetterMateralByItemIdAndCount(const std::string& baseItemId, int count) const {
    const int base = itemIdOf(baseItemId);
    if (base < 0) return -1;
    // Goes from the best quality down and stops at the first with enough pieces. For base 1000 and
    // count 5, holding 2 of item 1005 and 7 of item 1004, the answer is the colour in item 1004's
    // record.
    for (int quality = kQualities - 1; quality >= 0; --quality) {
        const HVRToolInfo* item = getMateralInfoByItemId(std::to_string(static_cast<int64_t>(base) + quality));
        if (item && item->getCNT() >= count) return item->color;
    }
    return -1;
}

bool HVREQUMController::isExistMaterialsForEquipment(const std::string& equipmentItemId) const {
    HVREQUMinfo* recipe = parseEQUMInfoLocal(H::dbItem(equipmentItemId));
    // An id without a database row has no recipe to fail, so it counts as met; so does a recipe
    // without forging lines.
    if (!recipe) return true;
    for (const auto& line : recipe->forging) {
        bool met = false;
        // The amount must come from a single quality, since counts are not added up: for a line of
        // 5, holding 3 of quality 0 and 2 of quality 1 is not enough.
        for (int quality = 0; quality < kQualities && !met; ++quality)
            met = getCountMateralItemIdAndColor(std::to_string(line.first), quality) >= line.second;
        if (!met) return false;
    }
    return true;
}

void HVREQUMController::updateMateralCountByItemId(Array* itemIds, Array* usedCounts) {
    if (!itemIds || !usedCounts) return;
    // The arrays run in parallel, id beside used count; elements of the longer one without a
    // partner are ignored.
    const size_t n = std::min(itemIds->count(), usedCounts->count());
    for (size_t i = 0; i < n; ++i) {
        const std::string id = R::toString(itemIds->objectAtIndex(i));
        const std::string used = R::toString(usedCounts->objectAtIndex(i));
        HVRToolInfo* item = getMateralInfoByItemId(id);
        if (!item || !R::isDecimalText(used)) continue;
        const int64_t count = H::parseInt(used);
        if (count < 0) continue;
        // The count stops at zero: using 5 of 3 leaves 0.
        item->setCNT(H::clampInt(std::max<int64_t>(0, item->getCNT() - count)));
    }
}

// The counts in "goods" are new totals, not gains. The listeners get a flat list of id and gain in
// turn: with 4 held of item 1003 and a count of 9, it receives "1003" and "5".
void HVREQUMController::updateMateralCountByItemId(Dictionary* reply, bool all) {
    if (Array* goods = R::findArray(reply, "goods")) {
        Array* gains = Array::create();
        for (Ref* element : *goods) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            HVRToolInfo* item = entry ? getMateralInfoByItemId(R::getString(entry, "itemId")) : nullptr;
            if (!item || R::getAmount(entry, "count") < 0) continue;
            // Has to be read before SetInfoFromServer overwrites the record, or every gain would
            // come out as 0.
            const int64_t old = item->getCNT();
            gains->addObject(String::create(std::to_string(item->itemId)));
            gains->addObject(String::create(std::to_string(R::getInt64(entry, "count") - old)));
            item->SetInfoFromServer(entry, true);
        }
        // Posted after all records are updated, so listeners already see the new counts. It is
        // sent even with an empty list, as long as the reply has "goods".
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(all ? notice::kEquipBreakAll : notice::kEquipBreak,
                                                                            gains);
    }
    for (const char* key : {"add", "dec"}) {
        Dictionary* entry = R::findDict(reply, key);
        HVRToolInfo* item = entry ? getMateralInfoByItemId(R::getString(entry, "itemId")) : nullptr;
        // "add" and "dec" are handled alike: the entry goes to the record as it is, with no sum
        // made here. An entry without a count is accepted, one with a negative or non-numeric
        // count is skipped.
        if (item && (!R::has(entry, "count") || (R::hasNumber(entry, "count") && R::getInt64(entry, "count") >= 0)))
            item->SetInfoFromServer(entry, true);
    }
}

std::vector<std::string> HVREQUMController::getAllMateraluuId() const {
    std::vector<std::string> ids;
    HVRToolController* tools = HVRToolController::getInstance();
    // The ids come out in the order of giftList. hasToolInfo is asked first because the record is
    // used below without a null check.
    for (int id : tools->giftList)
        if (tools->hasToolInfo(id)) {
            const HVRToolInfo* item = tools->getToolInfoById(id);
            if (item->type == kMaterialType && item->getCNT() > 0) ids.push_back(std::to_string(id));
        }
    return ids;
}

// ---------------------------------------------------------------- looks

Color3B HVREQUMController::getColorByType(int quality) const { return HVREQUMinfo::colorOfQuality(quality); }

std::string HVREQUMController::getQualityByColor(int quality) const { return HVREQUMinfo::qualityName(quality); }

std::string HVREQUMController::getToolBgByColor(int quality) const {
    // The item backgrounds, but a quality of 6 is not one of the forge's.
    return HVRCommonUtils::getToolBgByColor(quality == 6 ? 0 : quality);
}

// Only qualities 3 and 4 have a particle effect; callers must expect null for the others.
ParticleSystem* HVREQUMController::getPartcleByColor(int quality) const {
    if (quality == 3) return HVRParticleController::createParticle("Zhuangbei_1");
    if (quality == 4) return HVRParticleController::createParticle("Zhuangbei_2");
    return nullptr;
}

void HVREQUMController::createEQUMIcon(const std::string& uuid, Node* parent, int size, bool withHero) const {
    const HVREQUMinfo* piece = getEqumInforByUUID(uuid);
    if (!piece || !parent) return;
    Sprite* picture = HVRLoadSprite::createSprite(piece->icon + ".png", true, HVRLoadSpriteType_Equipment);
    if (!picture) return;
    parent->addChild(picture, 1, 1);
    // The picture gets 80 percent of the size, cut to a whole number: 99 gives 79. A size of -1
    // leaves the picture unscaled.
    if (size != -1) HVRCommonUtils::setSpriteMaxSize(picture, static_cast<float>(static_cast<int>(size * 0.8)), true);
    if (!withHero || piece->heroId <= 0) return;
    const auto& heroes = HVRGlobalData::shared()->heroes;
    auto hero = heroes.find(std::to_string(piece->heroId));
    if (hero == heroes.end()) return;
    Sprite* head = HVRLoadSprite::createSprite(hero->second.getHeadIcon());
    if (!head) return;
    head->setScale(0.3f);
    // Half the head's width after scaling, used to pull it inside the corner. With size 90 and a
    // head 100 wide, d is 15 and the head sits at (30, -30), the lower right, measured from the
    // parent's origin.
    const float d = head->getContentSize().width * 0.5f * 0.3f;
    head->setPosition(static_cast<float>(size / 2) - d, -static_cast<float>(size / 2) + d);
    parent->addChild(head, 2, 2);
}

const std::vector<HVRSafeObject<HVRScrollsInfo>>& HVREQUMController::initScrollsList() {
    // Filled at the first call and kept. While the list is still empty, for instance without a
    // database, each call tries again.
    if (!m_scrolls.empty()) return m_scrolls;
    if (HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager())
        for (const Dictionary::Entry& entry : *database->getGroupByKey("scroll"))
            if (auto* item = dynamic_cast<Dictionary*>(entry.second)) m_scrolls.emplace_back(HVRScrollsInfo::create(item));
    return m_scrolls;
}

// ---------------------------------------------------------------- the forge's odds

std::array<float, 6> HVREQUMController::MakeEquipmentPro(const std::vector<int>& qualities) const {
    // Values outside 0 to 5 are ignored, which also keeps the array index in range.
    std::array<int, kQualities> counts{};
    for (int quality : qualities)
        if (quality >= 0 && quality < kQualities) ++counts[static_cast<size_t>(quality)];
    std::array<float, kQualities> chance{};
    std::array<int, kQualities> rank{};
    float rest = 100;
    int best = -1, worst = -1, nextRank = 1;
    // Going from the top down, the first quality with material is the best and the last one met is
    // the worst. Those above the best get their fixed k2 chance, taken off the 100; from the best
    // down, ranks count 1, 2, 3, gaps included.
    for (int q = kQualities - 1; q >= 0; --q) {
        const size_t i = static_cast<size_t>(q);
        if (counts[i] > 0) {
            chance[i] = 0;
            worst = q;
            if (best < 0) best = q;
            rank[i] = nextRank++;
        } else if (best < 0) {
            chance[i] = valueAt(m_k2, q);
            rest -= chance[i];
            rank[i] = 0;
        } else {
            chance[i] = 0;
            rank[i] = nextRank++;
        }
    }
    // No material at all: nothing to rank, the fixed chances stand.
    if (best < 0) return chance;
    // Kept apart because the last loop reduces rest, while each share has to be worked out from
    // the same amount.
    const float rest0 = rest;
    if (best == worst) {
        chance[static_cast<size_t>(best)] = rest0;
        return chance;
    }
    std::array<float, kQualities> weight{};
    float sum = 0;
    int below = 0;  // materials of quality q or lower
    for (int q = 0; q < kQualities; ++q) {
        const size_t i = static_cast<size_t>(q);
        below += counts[i];
        if (rank[i] <= 0) continue;
        float steps = 0;
        for (int r = 0; r < rank[i]; ++r) steps += valueAt(m_k9, r);
        // Example: materials 2, 2, 0, k9 starting 1, 2, 3 and 95 left. Ranks for qualities 2, 1, 0
        // are 1, 2, 3 and steps 1, 3, 6; the weights are 2+3*1=5, 0+1*3=3 and 1+1*6=7. Quality 1
        // gets a chance without any material of its own, while qualities below the worst weigh 0.
        weight[i] = static_cast<float>(counts[i]) + static_cast<float>(below) * steps;
        sum += weight[i];
    }
    for (int q = best; q > worst; --q) {
        const size_t i = static_cast<size_t>(q);
        const double share = sum > 0 ? static_cast<double>(rest0) * 100 * weight[i] / sum : 0.0;
        // Cut to two decimals. In the example, with a sum of 15, quality 2 gets 31.66 and quality
        // 1 gets 19. A share that is not finite becomes 0.
        chance[i] = std::isfinite(share) ? static_cast<float>(std::trunc(share) / 100) : 0.f;
        rest -= chance[i];
    }
    // The worst quality takes what is left, 44.34 in the example, instead of its own rounded
    // share, so the cut-off decimals are not lost and the chances still add up to 100.
    chance[static_cast<size_t>(worst)] = rest;
    return chance;
}
