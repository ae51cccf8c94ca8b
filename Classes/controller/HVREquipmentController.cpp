/*
 * Holds the player's equipment and derives from it which piece sits on which site and what effects
 * the worn pieces give. retInitConf loads the definitions; retInitData then parses the owned
 * pieces, fills siteMap and has makeEffectValue rebuild the totals and active suits. The
 * definitions must come first, since parseEquip reads a piece's position and properties from them.
 * Requests go out as commands, and some leave pendingUuid, pendingIndex and pendingSite behind for
 * the matching reply method. The reply methods apply counts, package and pieces through shared
 * helpers, and many then post a notification.
 */
#include "controller/HVREquipmentController.h"

#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "Ext/HVRXMLParser.h"
#include "command/EquipmentCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "controller/PortActController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kMaterialType = 7;
// The qualities of one series have consecutive item ids, from series + 0 to series + 5;
// getSeriesMateCount relies on this.
constexpr int kQualities = 6;

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

HVRToolController* tools() { return HVRToolController::getInstance(); }

int lordLevel() { return HVRGlobalData::shared()->playerInfo.level; }

int64_t serverNow() { return HVRGlobalData::shared()->getTimeStamp(); }

// Null when there is no database, so callers test the result before they walk it.
Dictionary* dbGroup(const char* name) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    return database ? database->getGroupByKey(name) : nullptr;
}

// Owned count of an item in the table (0 for an id not in it).
int ownedCount(int itemId) {
    // hasToolInfo is asked first so that getToolInfoById is reached only for ids in the table.
    HVRToolController* t = tools();
    return t->hasToolInfo(itemId) ? t->getToolInfoById(itemId)->getCNT() : 0;
}

// The item's colour and id, higher first.
bool itemBefore(int a, int b) {
    HVRToolController* t = tools();
    const int ca = t->getToolInfoById(a)->color;
    const int cb = t->getToolInfoById(b)->color;
    return ca != cb ? ca > cb : a > b;
}

// An id appears once however often the list repeats it, and items with a count of 0 are left out.
// Ids 5 (colour 1), 8 (colour 3) and 9 (colour 1) come back as 8, 9, 5.
std::vector<int> ownedOfType(const std::vector<int>& ids) {
    std::vector<int> owned;
    for (int id : ids)
        if (ownedCount(id) > 0 && std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
    std::stable_sort(owned.begin(), owned.end(), itemBefore);
    return owned;
}

}  // namespace

// ---------------------------------------------------------------- start-up and definitions

void HVREquipmentController::retInitConf(Dictionary* config) {
    m_config = config;
    struct Key {
        const char* name;
        int Config::*field;
    };
    static const Key keys[] = {{"n", &Config::n},       {"dpc", &Config::dpc},   {"lv", &Config::lv},
                               {"emc", &Config::emc},   {"pomc", &Config::pomc}, {"defaultPackageNum", &Config::defaultPackageNum},
                               {"esn", &Config::esn},   {"elc", &Config::elc},   {"ssd", &Config::ssd}};
    // A key the configuration lacks keeps the value m_conf already has.
    for (const Key& key : keys)
        if (R::hasValue(config, key.name)) m_conf.*key.field = R::getInt(config, key.name);
    // emplace leaves an existing entry alone, so a second call can add new ids but does not change
    // suits or pieces loaded before.
    if (Dictionary* suits = dbGroup("suit"))
        for (const Dictionary::Entry& entry : *suits)
            if (auto* item = dynamic_cast<Dictionary*>(entry.second))
                suitDefs.emplace(H::parseInt(entry.first), HVREquipSuitInfo(item));
    if (Dictionary* pieces = dbGroup("equip"))
        for (const Dictionary::Entry& entry : *pieces)
            if (auto* item = dynamic_cast<Dictionary*>(entry.second))
                equipDefs.emplace(H::parseInt(entry.first), HVREquipmentInfo(item));
}

void HVREquipmentController::parsePartsInfo(Dictionary* part) {
    if (!part || !R::hasValue(part, "id")) return;
    const int id = R::getInt(part, "id");
    // The first definition of an id stays; later ones are ignored.
    if (!partDefs.count(id)) partDefs.emplace(id, HVREquipmentPartsInfo(part));
}

bool HVREquipmentController::isOpenEquipPart() const {
    Dictionary* group = dbGroup("equip_part");
    Dictionary* entry = group ? R::findDict(group, "100000") : nullptr;
    // Open unless the entry exists and its "open" is 0; a missing database or entry counts as
    // open.
    return !entry || R::getInt(entry, "open") != 0;
}

// Site 7 opens at the level m_conf.lv (with lv 20, level 19 is refused and level 20 accepted) and
// site 8 by the siteEightOpen flag. The other sites from 1 to kSites have no condition.
bool HVREquipmentController::siteOpen(int site) const {
    if (site < 1 || site > kSites) return false;
    if (site == 7 && lordLevel() < m_conf.lv) return false;
    if (site == 8 && !siteEightOpen) return false;
    return true;
}

// Replaces the whole equipment state. Each worn piece is checked with siteOpen, so the player's
// level, m_conf and siteEightOpen must be set beforehand; otherwise a piece on site 7 or 8 can end
// up as unworn.
void HVREquipmentController::retInitData(Dictionary* data) {
    ownedEquips.clear();
    effectTotals.clear();
    // With the pending uuid gone, a put-on or take-off reply to a request sent before the reload
    // finds no piece to change.
    pendingUuid.clear();
    pendingIndex = -1;
    applyPackage(data);
    siteMap.clear();
    int freePlaced = 0;
    if (Array* pieces = R::findArray(data, "equipArray")) {
        for (Ref* value : *pieces) {
            auto* entry = dynamic_cast<Dictionary*>(value);
            if (!entry) continue;
            const int kind = parseEquip(entry);
            if (kind <= 0) continue;
            EQUIP_ON_INFO& piece = ownedEquips[R::getString(entry, "id")];
            // Pieces of the kind kFreeSite share a run of sites: the first one placed takes
            // kFreeSite, the next kFreeSite + 1. freePlaced grows only when a piece has got its
            // site, so a refused piece uses up no number.
            int site = kind == kFreeSite ? kFreeSite + freePlaced : kind;
            // A closed or taken site leaves the piece owned but unworn, so the first piece in the
            // array keeps a contested site. The flag has to be cleared because makeEffectValue
            // goes by isEquipped and not by siteMap.
            if (!siteOpen(site) || siteMap.count(site)) {
                piece.isEquipped = false;
                continue;
            }
            siteMap[site] = piece.uuid;
            if (kind == kFreeSite) ++freePlaced;
        }
    }
    makeEffectValue();
}

// Only the records change here; siteMap and effectTotals stay as they were.
void HVREquipmentController::addEquip(Array* equipment) {
    if (!equipment) return;
    for (Ref* value : *equipment)
        if (auto* entry = dynamic_cast<Dictionary*>(value)) parseEquip(entry);
}

// Builds the record anew and stores it under its "id", replacing any record held there. The result
// is the definition's position for a worn piece, which retInitData takes as the wanted site, and 0
// for an unworn piece or a dictionary without an id.
int HVREquipmentController::parseEquip(Dictionary* d) {
    const std::string uuid = R::getString(d, "id");
    if (uuid.empty()) return 0;
    EQUIP_ON_INFO piece;
    piece.uuid = uuid;
    piece.equipId = R::getInt(d, "equipId");
    if (Array* parts = R::findArray(d, "partList"))
        for (Ref* part : *parts) {
            const std::string text = R::toString(part);
            if (R::isDecimalText(text)) piece.partList.push_back(H::parseInt(text));
        }
    // -1 marks a missing end time. For a piece with isCore 1, makeEffectValue and
    // startPutOnEquipment then see it as expired at any server time from 0 up.
    piece.endTime = R::hasValue(d, "endTime") ? R::getInt64(d, "endTime") : -1;
    if (Array* attributes = R::findArray(d, "attrList"))
        for (Ref* value : *attributes) {
            auto* attribute = dynamic_cast<Dictionary*>(value);
            if (!attribute) continue;
            const int effect = R::getInt(attribute, "effectId");
            const float amount = R::getFloat(attribute, "value");
            // Values of 0 or less are dropped, and a repeated effect id keeps its last value, not
            // the sum.
            if (effect > 0 && amount > 0) piece.attrMap[effect] = amount;
        }
    piece.isEquipped = R::getBool(d, "isEquipped");
    const HVREquipmentInfo& definition = definitionOf(piece.equipId);
    // Gives each property of the definition the piece's own value, looked up by the property's
    // first effect id. Property 2 with effects {31, 32} and an attrMap of {31: 5} gives propMap[2]
    // = 5; without an entry for 31 the property is left out.
    for (const auto& property : definition.effectMap) {
        if (property.second.empty()) continue;
        auto attribute = piece.attrMap.find(property.second.front());
        if (attribute != piece.attrMap.end()) piece.propMap[property.first] = attribute->second;
    }
    // Read before the move below, after which the contents of piece can no longer be relied on.
    const bool worn = piece.isEquipped;
    ownedEquips[uuid] = std::move(piece);
    return worn ? definition.position : 0;
}

// Adds everything up from scratch, so it has to run after a change to the worn pieces or their
// parts. The server time is read once per call: a core piece that ends later goes on counting
// until the next call.
void HVREquipmentController::makeEffectValue() {
    effectTotals.clear();
    std::map<int, std::vector<int>> wornBySuit;
    const int64_t now = serverNow();
    for (const auto& owned : ownedEquips) {
        const EQUIP_ON_INFO& piece = owned.second;
        if (!piece.isEquipped) continue;
        const HVREquipmentInfo& definition = definitionOf(piece.equipId);
        // An expired core piece stays worn but adds nothing. The test stands before the suit
        // count, so such a piece cannot help to complete a suit either.
        if (definition.isCore != 0 && now >= piece.endTime) continue;
        if (definition.suitId > 0) wornBySuit[definition.suitId].push_back(piece.equipId);
        for (const auto& attribute : piece.attrMap) effectTotals[attribute.first] += attribute.second;
        // Parts count only from two installed parts on; a single one adds nothing to the totals.
        if (piece.partList.size() < 2) continue;
        for (int partId : piece.partList) {
            auto found = partDefs.find(partId);
            if (found == partDefs.end()) continue;
            // Levels add up: a value of 3 at level 1 and 4 at level 2 for the same effect give 7.
            // Only the first value of a level is used, and it goes in full to each effect of that
            // level. A level whose first value is 0 or less is skipped.
            for (int level = 1; level <= HVREquipmentPartsInfo::kMaxLevel; ++level) {
                auto values = found->second.valueMap.find(level);
                if (values == found->second.valueMap.end() || values->second.empty() || !(values->second.front() > 0)) continue;
                auto effects = found->second.effectMap.find(level);
                if (effects == found->second.effectMap.end()) continue;
                for (int effect : effects->second) effectTotals[effect] += values->second.front();
            }
        }
    }
    activeSuits.clear();
    for (const auto& suit : wornBySuit) {
        auto found = suitDefs.find(suit.first);
        if (found == suitDefs.end()) continue;
        const std::vector<int>& worn = suit.second;
        // Each id of the suit must be worn, and a second copy does not replace a missing piece.
        // For a suit of 11, 12 and 13, wearing 11, 11 and 12 leaves it inactive.
        const bool complete = std::all_of(found->second.equipIds.begin(), found->second.equipIds.end(), [&](int id) {
            return std::find(worn.begin(), worn.end(), id) != worn.end();
        });
        if (complete) activeSuits.push_back(suit.first);
    }
    for (int suitId : activeSuits) {
        // at() cannot throw here, because activeSuits was just filled with ids found in suitDefs.
        const HVREquipSuitInfo& suit = suitDefs.at(suitId);
        for (const auto& value : suit.valueMap) {
            if (!(value.second > 0)) continue;
            auto effects = suit.effectMap.find(value.first);
            if (effects == suit.effectMap.end()) continue;
            for (int effect : effects->second) effectTotals[effect] += value.second;
        }
    }
}

// ---------------------------------------------------------------- queries

const HVREquipmentInfo& HVREquipmentController::definitionOf(int equipId) const {
    // One shared empty definition answers for unknown ids, so callers can read fields without a
    // null test. Use getEquipmentInfo where an unknown id must be told apart.
    static const HVREquipmentInfo empty;
    auto found = equipDefs.find(equipId);
    return found == equipDefs.end() ? empty : found->second;
}

// The pointer leads into ownedEquips and ends with its entry, which retDesEquipment erases and
// retInitData clears, so it must not be kept across replies.
EQUIP_ON_INFO* HVREquipmentController::getEquipmentByUuid(const std::string& uuid) {
    auto found = ownedEquips.find(uuid);
    return found == ownedEquips.end() ? nullptr : &found->second;
}

HVREquipmentInfo* HVREquipmentController::getEquipmentInfoByUuid(const std::string& uuid) {
    EQUIP_ON_INFO* piece = getEquipmentByUuid(uuid);
    return piece ? getEquipmentInfo(piece->equipId) : nullptr;
}

HVREquipmentInfo* HVREquipmentController::getEquipmentInfo(int equipId) {
    auto found = equipDefs.find(equipId);
    return found == equipDefs.end() ? nullptr : &found->second;
}

HVREquipmentPartsInfo* HVREquipmentController::getPartInfo(int partId) {
    auto found = partDefs.find(partId);
    return found == partDefs.end() ? nullptr : &found->second;
}

HVREquipSuitInfo* HVREquipmentController::getSuitInfo(int suitId) {
    auto found = suitDefs.find(suitId);
    return found == suitDefs.end() ? nullptr : &found->second;
}

// The empty string for a free site can be passed on to getEquipmentByUuid, which finds nothing for
// it, as parseEquip stores no piece under an empty uuid.
std::string HVREquipmentController::findOnEquipByIndex(int site) const {
    auto found = siteMap.find(site);
    return found == siteMap.end() ? std::string() : found->second;
}

float HVREquipmentController::getEquipEffect(int effectId) const {
    auto found = effectTotals.find(effectId);
    return found == effectTotals.end() ? 0.f : found->second;
}

// A worn piece of colour 1 goes before an unworn one of colour 5; colour and then definition id
// decide only between pieces with the same worn state. Two copies of one definition in the same
// state compare as equal.
bool HVR_compareBagEquip(const HVRBagOrderKey& a, const HVRBagOrderKey& b) {
    if (a.worn != b.worn) return a.worn;
    if (a.color != b.color) return a.color > b.color;
    return a.id > b.id;
}

std::vector<std::string> HVREquipmentController::bagOrder(const std::vector<const EQUIP_ON_INFO*>& pieces,
                                                          bool (*order)(const HVRBagOrderKey&, const HVRBagOrderKey&)) const {
    // Each piece's sort key read once.
    std::vector<HVRBagOrderKey> keys;
    keys.reserve(pieces.size());
    for (const EQUIP_ON_INFO* piece : pieces) {
        const HVREquipmentInfo& definition = definitionOf(piece->equipId);
        keys.push_back({piece->isEquipped, definition.color, definition.id, &piece->uuid});
    }
    // Pieces with equal keys keep the order in which they were passed. The keys only point at the
    // uuids, so ownedEquips must not change until they are copied below.
    std::stable_sort(keys.begin(), keys.end(), order);
    std::vector<std::string> uuids;
    uuids.reserve(keys.size());
    for (const HVRBagOrderKey& key : keys) uuids.push_back(*key.uuid);
    return uuids;
}

std::vector<std::string> HVREquipmentController::getAllBagEquipments() const {
    std::vector<const EQUIP_ON_INFO*> pieces;
    for (const auto& owned : ownedEquips) pieces.push_back(&owned.second);
    return bagOrder(pieces, HVR_compareBagEquip);
}

std::vector<std::string> HVREquipmentController::findEquipmentsByType(int position) const {
    std::vector<const EQUIP_ON_INFO*> pieces;
    for (const auto& owned : ownedEquips) {
        auto found = equipDefs.find(owned.second.equipId);
        // Looks the id up directly instead of using definitionOf, so that a piece without a
        // definition is left out and cannot match through the empty one. getAllBagEquipments does
        // list such pieces.
        if (found != equipDefs.end() && found->second.position == position) pieces.push_back(&owned.second);
    }
    return bagOrder(pieces, HVR_compareTakeMember);
}

std::vector<int> HVREquipmentController::getAllBagParts() const { return ownedOfType(tools()->partsList); }

// Counts are not looked at, so parts the player has none of are listed too, unlike in
// getAllBagParts.
std::vector<int> HVREquipmentController::getPartsList(int seriesId) const {
    std::vector<int> ids;
    HVRToolController* t = tools();
    for (int id : t->partsList)
        if (t->getToolInfoById(id)->seriesId == seriesId && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A piece takes no second part of a series it already holds. With a part of series 40 installed,
// the owned parts of series 40 are left out whatever their quality, and those of series 50 stay.
// An unknown uuid gives an empty list.
std::vector<int> HVREquipmentController::getCanInstallPartsList(const std::string& uuid) const {
    auto owned = ownedEquips.find(uuid);
    if (owned == ownedEquips.end()) return {};
    HVRToolController* t = tools();
    std::vector<int> installedSeries;
    for (int partId : owned->second.partList) installedSeries.push_back(t->getToolInfoById(partId)->seriesId);
    std::vector<int> ids;
    for (int id : t->partsList) {
        const int series = t->getToolInfoById(id)->seriesId;
        if (ownedCount(id) < 1 || std::find(installedSeries.begin(), installedSeries.end(), series) != installedSeries.end())
            continue;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool HVREquipmentController::isCanSetEquipBySite(int kind) const {
    if (kind == -1) {
        // -1 asks about all kinds at once: the kinds now worn are gathered first, then an unworn
        // piece of some other kind is looked for. With kinds 1 and 2 worn and unworn pieces of
        // kinds 2 and 3, the piece of kind 3 makes it true.
        std::vector<int> wornKinds;
        for (const auto& owned : ownedEquips)
            if (owned.second.isEquipped) wornKinds.push_back(definitionOf(owned.second.equipId).position);
        for (const auto& owned : ownedEquips)
            if (!owned.second.isEquipped &&
                std::find(wornKinds.begin(), wornKinds.end(), definitionOf(owned.second.equipId).position) == wornKinds.end())
                return true;
        return false;
    }
    for (const auto& owned : ownedEquips)
        if (!owned.second.isEquipped && definitionOf(owned.second.equipId).position == kind) return false;
    return true;
}

// Stores the answer in canMake of the shared definitions, so it is only as fresh as the last call
// for that suit. Each material is compared on its own with the count over all its qualities, and a
// definition without materials counts as makeable.
void HVREquipmentController::checkEquipCanCrt(int suitId) {
    const HVREquipSuitInfo* suit = getSuitInfo(suitId);
    if (!suit) return;
    for (int id : suit->equipIds) {
        HVREquipmentInfo* definition = getEquipmentInfo(id);
        if (!definition) continue;
        definition->canMake = std::all_of(definition->materialCounts.begin(), definition->materialCounts.end(),
                                          [this](const std::pair<const int, int>& need) {
                                              return getSeriesMateCount(need.first) >= need.second;
                                          });
    }
}

// With 2 of item 500 and 3 of item 503, series 500 counts 5. Ids missing from the item table add
// 0.
int HVREquipmentController::getSeriesMateCount(int series) const {
    int total = 0;
    for (int quality = 0; quality < kQualities; ++quality) total += ownedCount(series + quality);
    return total;
}

std::vector<int> HVREquipmentController::getAllBagMetas() const { return ownedOfType(tools()->giftList); }

// Lists items of a count of 0 as well, which getAllBagMetas leaves out.
std::vector<int> HVREquipmentController::getMetasList(int series) const {
    std::vector<int> ids;
    HVRToolController* t = tools();
    for (int id : t->giftList)
        if (t->getToolInfoById(id)->type == kMaterialType && t->getToolInfoById(id)->seriesId == series &&
            std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<float> HVREquipmentController::makeEquipmentPro(int, const std::vector<int>&) const { return {}; }

// ---------------------------------------------------------------- requests

bool HVREquipmentController::startCreateEquipment(int makeId, const std::vector<int>& materialIds, bool instant) {
    if (HVREquipmentCmd::isBusy()) return false;
    if (instant)
        (new PromptlyEquipCommand(materialIds, makeId))->sendAndRelease();
    else
        (new MakeEquipCommand(materialIds, makeId))->sendAndRelease();
    return true;
}

// The reply is matched through pendingUuid alone, so the busy test has to come before it is set;
// otherwise a second request would overwrite the uuid that the first reply still needs.
bool HVREquipmentController::startDesEquipment(const std::string& uuid) {
    if (HVREquipmentCmd::isBusy()) return false;
    pendingUuid = uuid;
    auto* command = new EquipRecycleCommand();
    command->putParam("equipId", String::create(uuid));
    command->sendAndRelease();
    return true;
}

bool HVREquipmentController::startTakeOffEquipment(const std::string& uuid) {
    if (HVREquipmentCmd::isBusy()) return false;
    pendingUuid = uuid;
    auto* command = new DemolishEquipCommand();
    command->putParam("equipId", String::create(uuid));
    command->sendAndRelease();
    return true;
}

// replacedSite names the site whose piece makes room, and a negative value means none; it may
// differ from site. All tests come before the pending fields are written, so a refused call leaves
// them unchanged.
bool HVREquipmentController::startPutOnEquipment(const std::string& uuid, int site, int replacedSite) {
    if (HVREquipmentCmd::isBusy()) return false;
    EQUIP_ON_INFO* piece = getEquipmentByUuid(uuid);
    if (!siteOpen(site) || !piece || piece->isEquipped) return false;
    const HVREquipmentInfo& definition = definitionOf(piece->equipId);
    // The level limit applies to pieces with isCore 0, the end time to those with isCore 1. An end
    // time equal to the server time already counts as expired, as in makeEffectValue.
    if (definition.isCore == 0 && lordLevel() < definition.heroLevelLimit) {
        HVRCommonUtils::flyHint("", "", H::text("77100063"), 2, 3.0f);
        return false;
    }
    if (definition.isCore == 1 && serverNow() >= piece->endTime) {
        HVRCommonUtils::flyHint("", "", H::text("77100047"), 2, 3.0f);
        return false;
    }
    pendingUuid = uuid;
    pendingIndex = replacedSite;
    // Stays empty when no site is given or the given one is free.
    const std::string replaced = replacedSite >= 0 ? findOnEquipByIndex(replacedSite) : std::string();
    pendingSite = site;
    (new InstallEquipCommand(uuid, replaced))->sendAndRelease();
    return true;
}

// No pending uuid is kept, because retInstallPart takes the changed piece from the reply's
// "equip".
void HVREquipmentController::installPart(int partItemId, const std::string& uuid) {
    (new InstallPartCommand(partItemId, uuid))->sendAndRelease();
}

void HVREquipmentController::demolishPart(int partItemId, const std::string& uuid) {
    (new DemolishPartCommand(partItemId, uuid))->sendAndRelease();
}

bool HVREquipmentController::startMaterialCreate(int materialId, bool isBatch) {
    if (HVREquipmentCmd::isBusy()) return false;
    (new CompoundMaterialCommand(materialId, isBatch))->sendAndRelease();
    return true;
}

bool HVREquipmentController::compoundParts(int partId, bool isBatch) {
    if (HVREquipmentCmd::isBusy()) return false;
    (new CompoundPartsCommand(partId, isBatch))->sendAndRelease();
    return true;
}

void HVREquipmentController::expandPackage() { (new ExpandPackageCommand())->sendAndRelease(); }

void HVREquipmentController::cancelMakeEquip(const std::string& queueUuid) {
    auto* command = new CancelMakeEquipCommand();
    command->putParam("quuid", String::create(queueUuid));
    command->sendAndRelease();
}

void HVREquipmentController::startFinishCrtEquip(const std::string& queueUuid) {
    (new HVREQUMObtainEquipmentCommand(queueUuid))->sendAndRelease();
}

void HVREquipmentController::testEquip(int kind) {
    // The uuids are copied first so that the loop below does not walk ownedEquips while requests
    // go out. Kind 2 picks the worn pieces to take off, kind 3 the unworn ones to break down; for
    // other kinds the list stays empty and nothing is sent.
    std::vector<std::string> uuids;
    for (const auto& owned : ownedEquips)
        if ((kind == 2 && owned.second.isEquipped) || (kind == 3 && !owned.second.isEquipped)) uuids.push_back(owned.first);
    for (const std::string& uuid : uuids) kind == 2 ? startTakeOffEquipment(uuid) : startDesEquipment(uuid);
}

// ---------------------------------------------------------------- reply pieces

bool HVREquipmentController::showError(Dictionary* params) const {
    // True means that the reply was a refusal and its text has been shown; callers then apply
    // nothing from it.
    if (!R::hasValue(params, "errorCode")) return false;
    HVRCommonUtils::flyText(H::text(R::getString(params, "errorCode")), Color3B::RED, 0.5f);
    return true;
}

void HVREquipmentController::applyPackage(Dictionary* params) {
    // A reply without "package" leaves the numbers and the list as they were; negative numbers are
    // stored as 0.
    Dictionary* package = R::findDict(params, "package");
    if (!package) return;
    equipPackageNum = std::max(0, R::getInt(package, "equipPackageNum"));
    expandCount = std::max(0, R::getInt(package, "expandCount"));
    makematerialList = R::findArray(package, "makematerialList");
}

void HVREquipmentController::applyItems(Dictionary* params, const char* key) const {
    Array* items = R::findArray(params, key);
    if (!items) return;
    for (Ref* value : *items) {
        auto* item = dynamic_cast<Dictionary*>(value);
        // Entries without a numeric item id are skipped. The "count" is a new total and not a
        // gain, which is why retDesEquipment subtracts the owned count to find what was gained.
        if (!item || !R::hasNumber(item, "itemId")) continue;
        tools()->addTool(R::getInt(item, "itemId"), std::max(0, R::getInt(item, "count")), "");
    }
}

void HVREquipmentController::applyCostItem(Dictionary* params) const {
    Dictionary* item = R::findDict(params, "costItem");
    if (item && R::hasNumber(item, "itemId"))
        tools()->addTool(R::getInt(item, "itemId"), std::max(0, R::getInt(item, "count")), "");
}

void HVREquipmentController::applyQueue(Dictionary* params) const {
    if (Dictionary* queue = R::findDict(params, "queue")) HVRQueueController::getInstance()->addQueueInfo(queue);
}

void HVREquipmentController::applyGold(Dictionary* params) const {
    // Without a numeric "gold" the balance stays as it was; -5 would be stored as 0.
    if (R::hasNumber(params, "gold")) HVRGlobalData::shared()->playerInfo.setGold(std::max<int64_t>(0, R::getInt64(params, "gold")));
}

// ---------------------------------------------------------------- replies

void HVREquipmentController::retCreateEquipment(Dictionary* params) {
    keepReply("retCreateEquipment", params);
    if (showError(params)) return;
    // Only the queue, the package and the counts change here; no piece is stored, as that happens
    // in retFinishCrtEquip.
    applyQueue(params);
    applyPackage(params);
    applyItems(params, "material");
    applyCostItem(params);
    post(notice::kEquipCreateEnd);
}

void HVREquipmentController::retInstantCreateEquipment(Dictionary* params) {
    keepReply("retInstantCreateEquipment", params);
    if (showError(params)) return;
    applyPackage(params);
    applyItems(params, "material");
    applyCostItem(params);
    applyGold(params);
    // The notification goes out only when the reply brings a piece, and after parseEquip, so that
    // a listener can already find it in ownedEquips. The effect totals are not rebuilt.
    if (Dictionary* equip = R::findDict(params, "equip")) {
        parseEquip(equip);
        post(notice::kEquipInstantCreateEnd);
    }
}

void HVREquipmentController::retMaterialCreate(Dictionary* params) {
    keepReply("retMaterialCreate", params);
    if (showError(params)) {
        post(notice::kMateCreateFailed);
        return;
    }
    applyItems(params, "material");
    post(notice::kMateCreateEnd);
}

void HVREquipmentController::retCompoundParts(Dictionary* params) {
    keepReply("retCompoundParts", params);
    if (showError(params)) {
        post(notice::kMateCreateFailed);
        return;
    }
    applyItems(params, "part");
    post(notice::kMateCreateEnd);
}

void HVREquipmentController::retInstallPart(Dictionary* params) {
    keepReply("retInstallPart", params);
    if (showError(params)) return;
    applyItems(params, "part");
    if (Dictionary* equip = R::findDict(params, "equip")) {
        parseEquip(equip);
        // Installed parts count towards the totals, so these are rebuilt once the new part list is
        // stored and before the notification.
        makeEffectValue();
    }
    post(notice::kUpdateEquipPart);
}

void HVREquipmentController::retDemolishPart(Dictionary* params) {
    keepReply("retDemolishPart", params);
    if (showError(params)) return;
    if (Dictionary* equip = R::findDict(params, "equip")) {
        parseEquip(equip);
        makeEffectValue();
    }
    applyItems(params, "part");
    applyGold(params);
    post(notice::kUpdateEquipPart);
}

void HVREquipmentController::retExpandPackage(Dictionary* params) {
    keepReply("retExpandPackage", params);
    if (showError(params)) return;
    applyPackage(params);
    applyGold(params);
}

void HVREquipmentController::retCancelMakeEquip(Dictionary* params) {
    keepReply("retCancelMakeEquip", params);
    applyItems(params, "material");
    applyCostItem(params);
    applyPackage(params);
    post(notice::kEquipCancel);
}

void HVREquipmentController::retFinishCrtEquip(Dictionary* params) {
    keepReply("retFinishCrtEquip", params);
    Dictionary* equip = R::findDict(params, "equip");
    if (!equip) return;
    parseEquip(equip);
    // The piece is already stored at this point, so one with an unknown equipId is kept and only
    // its hint is left out.
    auto found = equipDefs.find(R::getInt(equip, "equipId"));
    if (found == equipDefs.end()) return;
    HVRCommonUtils::flyHint(found->second.icon + ".png", "", H::text("77100064", {H::text(found->second.name)}), 0, 3.0f);
}

void HVREquipmentController::retDesEquipment(Dictionary* params) {
    keepReply("retDesEquipment", params);
    // Taken and cleared before the error test, so that a refused break-down leaves no pending uuid
    // behind.
    const std::string uuid = pendingUuid;
    pendingUuid.clear();
    if (showError(params)) return;
    ownedEquips.erase(uuid);
    if (Array* materials = R::findArray(params, "material")) {
        Array* records = Array::create();
        for (Ref* value : *materials) {
            auto* item = dynamic_cast<Dictionary*>(value);
            if (!item || !R::hasNumber(item, "itemId")) continue;
            const int id = R::getInt(item, "itemId");
            // The gain is the new total less the count still held: a reply of 12 with 9 owned
            // shows 3. It has to be worked out before applyItems below hands the new totals to the
            // item table.
            const int gained = std::max(0, R::getInt(item, "count")) - ownedCount(id);
            Dictionary* shown = Dictionary::create();
            shown->setObject(String::create(std::to_string(id)), "itemId");
            shown->setObject(String::create(std::to_string(gained)), "rewardAdd");
            Dictionary* record = Dictionary::create();
            record->setObject(shown, "value");
            records->addObject(record);
        }
        const HVRGlobalData* data = HVRGlobalData::shared();
        // The second argument is true while the player's VIP end time still lies ahead.
        PortActController::getInstance()->flyToolReward(records, data->getWorldTime() < data->playerInfo.vipEndTime);
        applyItems(params, "material");
    }
    post(notice::kDestroyEquipment);
}

// Changes the worn state only once the server has agreed. The wait display is removed, the close
// notification posted and the pending fields reset on success and on failure alike, so a refusal
// leaves nothing for the next reply to pick up.
void HVREquipmentController::retPutOnEquipment(Dictionary* params) {
    keepReply("retPutOnEquipment", params);
    HVRGameController::getInstance()->removeWaitInterface();
    if (!showError(params)) {
        EQUIP_ON_INFO* piece = pendingUuid.empty() ? nullptr : getEquipmentByUuid(pendingUuid);
        if (piece) {
            // The old piece has to leave before the new one is entered. When both use site 3, the
            // erase empties it and the assignment below fills it; the other way round, the new
            // piece would be erased and the site left empty.
            if (pendingIndex >= 0) {
                // The replaced piece leaves its site, which may differ from the new one's.
                if (EQUIP_ON_INFO* replaced = getEquipmentByUuid(findOnEquipByIndex(pendingIndex))) {
                    replaced->isEquipped = false;
                    siteMap.erase(pendingIndex);
                }
            }
            piece->isEquipped = true;
            if (pendingSite >= 1 && pendingSite <= kSites) siteMap[pendingSite] = piece->uuid;
            // Rebuilt before the notification, so that listeners read totals that already include
            // the new piece.
            makeEffectValue();
            post(notice::kEquipPutOn, String::create(piece->uuid));
        }
    }
    post(notice::kEquipCloseView);
    pendingUuid.clear();
    pendingIndex = -1;
    pendingSite = 0;
}

void HVREquipmentController::retTakeOffEquipment(Dictionary* params) {
    keepReply("retTakeOffEquipment", params);
    HVRGameController::getInstance()->removeWaitInterface();
    if (!showError(params)) {
        EQUIP_ON_INFO* piece = pendingUuid.empty() ? nullptr : getEquipmentByUuid(pendingUuid);
        if (piece) {
            piece->isEquipped = false;
            // The request recorded no site, so the piece's site is found by its uuid. The loop
            // must end right after the erase, which invalidates the iterator.
            for (auto site = siteMap.begin(); site != siteMap.end(); ++site)
                if (site->second == piece->uuid) {
                    siteMap.erase(site);
                    break;
                }
            makeEffectValue();
            post(notice::kEquipTakeOff, String::create(piece->uuid));
        }
    }
    post(notice::kEquipCloseView);
    // pendingIndex and pendingSite need no reset here, since startTakeOffEquipment does not set
    // them.
    pendingUuid.clear();
}
