/*
 * Runs the button rings of two alliance tiles, the fort and the resource point, on a shared base.
 * The base requests the tile's detail, lets the subclass write the reply into the record in the
 * world's cityTable, redraws the ring and then recounts the title on each update. Each subclass
 * turns the server state and the player's alliance into a ring state of its own, which picks the
 * buttons, and onAction carries out the pressed one. Records are looked up again by main index at
 * each use, since they belong to the world controller and may be gone.
 */
#include "view/world/HVRTerritoryTile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/AllianceMembershipCommands.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"
#include "view/dialog/alliance/TerritoryInformationView.h"
#include "view/dialog/alliance/TerritoryResourceDetailView.h"
#include "view/dialog/alliance/TerritoryResourceInfoView.h"
#include "model/HVRAllianceInfo.h"
#include "view/world/HVRScoutDlg.h"
#include "view/world/HVRWorldTileDialogs.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {

HVRWorldController* world() { return HVRWorldController::getInstance(); }
HVRGlobalData* data() { return HVRGlobalData::shared(); }

const Color3B kGreen(0, 190, 13);
const Color3B kAmber(220, 176, 0);
const Color3B kRed(190, 0, 0);
const Color3B kWhite(255, 255, 255);

// Both are needed: the current scene must be the world, and the world scene object that calls go
// through must exist.
bool worldShown() {
    return HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId &&
           HVRWorldSeam::current() != nullptr;
}

// A number under the key that is not negative; false (the value kept) for anything else.
bool readCount(Dictionary* dict, const char* key, double& value) {
    if (!R::hasNumber(dict, key)) return false;
    const double read = R::getDouble(dict, key);
    if (!std::isfinite(read) || read < 0) return false;
    value = read;
    return true;
}

bool readCount(Dictionary* dict, const char* key, int64_t& value) {
    // The limit lies just below 2^53 (about 9.007e15), so the double still holds whole numbers
    // exactly and the cast cannot overflow. The cast drops a fraction: 12.9 is stored as 12.
    double read = 0;
    if (!readCount(dict, key, read) || read > 9.0e15) return false;
    value = static_cast<int64_t>(read);
    return true;
}

// The server states a fort or a point may take; any other leaves the record's.
bool readState(Dictionary* dict, AAreaState& state) {
    if (!R::hasNumber(dict, "stat")) return false;
    const AAreaState read = aAreaStateOf(R::getInt(dict, "stat"));
    if (read == AAREA_STATE_NONE) return false;
    state = read;
    return true;
}

// Null when the sprite cannot be created, so callers test the result before adding it.
Node* iconSprite(const std::string& name) {
    Sprite* sprite = HVRLoadSprite::createSprite(name);
    if (sprite) HVRCommonUtils::setSpriteMaxSize(sprite, HVRTerritoryBaseTile::kIconSize);
    return sprite;
}

}  // namespace

// --- shared ---

uint32_t HVRTerritoryBaseTile::mainIndex() const {
    // A tile with a parent acts for that parent: with parentCityIndex 1200 the requests, marches
    // and lookups all go to 1200. A parent of 0 or less means the tile stands for itself.
    return m_info.parentCityIndex > 0 ? static_cast<uint32_t>(m_info.parentCityIndex) : m_info.cityIndex;
}

// The pointer leads into the world's table and is null once the record is gone. Fetch it where it
// is used and do not keep it in a member.
HVRWorldCityInfo* HVRTerritoryBaseTile::mainRecord() const {
    auto& table = world()->cityTable;
    auto it = table.find(mainIndex());
    return it == table.end() ? nullptr : &it->second;
}

// An entry with an empty march id counts as no troops, the same test recall makes before it acts.
bool HVRTerritoryBaseTile::isStationed() const {
    auto it = world()->stationedMarchTable.find(mainIndex());
    return it != world()->stationedMarchTable.end() && !it->second.empty();
}

// The protection end is in milliseconds and the clock in seconds, hence the factor: clock 500 is
// compared as 500000. Protection that ends at this very moment counts as over.
bool HVRTerritoryBaseTile::inProtection() {
    return data()->playerInfo.protectTimeStamp > static_cast<double>(data()->getTimeStamp()) * 1000.0;
}

// The ring is drawn from the record already held, without waiting for the server. The call with
// nullptr reads nothing; it clears m_requesting and leaves m_request in place, so cleanup can
// still cancel the real request. A base init that fails stops everything before a request is sent.
bool HVRTerritoryBaseTile::initTerritory() {
    if (!HVRBaseTile::init()) return false;
    requestDetail();
    onDetailCallback(nullptr);
    updateView();
    m_requesting = false;
    addToParent();
    return true;
}

void HVRTerritoryBaseTile::requestDetail() {
    m_requesting = true;
    auto* command = new WorldDetailCommand(static_cast<int>(mainIndex()), data()->playerInfo.viewServerId);
    // The ring may be closed while the request runs, so the callback holds a HVRSafeObject and not
    // a bare pointer.
    HVRSafeObject<HVRTerritoryBaseTile> self(this);
    CallFuncO* callback = CallFuncO::create([self](Ref* result) { self->onDetailCallback(result); }, nullptr);
    command->setCallback(callback);
    m_request = command;
    command->sendAndRelease();
}

// The request is cancelled before the base cleanup, so no detail reply is awaited for a ring that
// is being taken down.
void HVRTerritoryBaseTile::cleanup() {
    if (m_request) m_request->cancel();
    m_request = nullptr;
    HVRBaseTile::cleanup();
}

// Takes both the server's reply and the null call from initTerritory. The guards drop a reply that
// finds the world scene gone, the ring off the stage or the record removed.
void HVRTerritoryBaseTile::onDetailCallback(Ref* object) {
    m_requesting = false;
    // Null means the call from initTerritory: the request is still under way and must stay
    // cancellable.
    if (object) m_request = nullptr;
    if (!worldShown() || !world()->worldActive || !isRunning()) return;
    auto* result = dynamic_cast<NetResult*>(object);
    if (!result || result->getErrorCode() != NetResult::kSuccess) return;
    auto* reply = dynamic_cast<Dictionary*>(result->getData());
    HVRWorldCityInfo* main = mainRecord();
    if (!reply || !main) return;
    // The record is written first, because updateView reads the new state back from it through
    // getState. The frame updates start last, so the title counts from the figures of a good
    // reply.
    readDetail(reply, *main);
    updateView();
    scheduleUpdate();
}

void HVRTerritoryBaseTile::update(float) {
    if (m_requesting || !worldShown() || !world()->worldActive || !isRunning()) return;
    // The flag is shared through the world controller, so it is taken and cleared together;
    // otherwise the ring would be rebuilt on every frame. The early return above leaves it raised
    // for a later frame.
    const bool refresh = world()->territoryRefresh;
    world()->territoryRefresh = false;
    const HVRWorldCityInfo* main = mainRecord();
    HVRLabel* title = getTitle();
    int64_t value = 0;
    Color3B colour;
    bool kept = false;
    // When titleAt has no value for the state, the title keeps its last text. When it sets kept,
    // the number changes but the label's colour does not.
    if (main && title && titleAt(*main, static_cast<double>(data()->getTimeStamp()), value, colour, kept)) {
        m_shownValue = value;
        title->setString(HVRCommonUtils::getResourceStr(value));
        if (!kept) title->setColor(colour);
    }
    if (refresh) updateView();
}

void HVRTerritoryBaseTile::onExit() {
    unscheduleAllCallbacks();
    HVRBaseTile::onExit();
}

// The favourite points at the main tile and takes the title's text at this moment, or an empty
// name if there is no title.
HVROldBaseTile* HVRTerritoryBaseTile::getFavoriteView() {
    return HVRAddFavorite::create(mainIndex(), getTitle() ? getTitle()->getString() : std::string(), 0);
}

// Puts both marks back to their neutral values, so a choice made on an earlier tile does not carry
// over into the action that follows.
void HVRTerritoryBaseTile::clearMarchMarks() {
    world()->occupyFlag = 0;
    world()->marchTargetKind = -1;
}

// Calls back the march stationed on the main tile. False means there is none, and callers then
// leave the ring open. The enemy entries aimed at this tile are gathered now, by uuid, and removed
// later in the reply handler, which may run after this ring is gone.
bool HVRTerritoryBaseTile::recall() {
    auto it = world()->stationedMarchTable.find(mainIndex());
    if (it == world()->stationedMarchTable.end() || it->second.empty()) return false;
    const uint32_t target = mainIndex();
    std::vector<std::string> aimed;
    for (const auto& enemy : HVREnemyInfoController::getInstance()->getList()) {
        if (!enemy || (enemy->type != 0 && enemy->type != 4)) continue;
        auto march = world()->marchs.find(enemy->uuid);
        // The march's own end point decides when the march is known; the tile noted in the enemy
        // entry serves only when it is not.
        const bool bound = march != world()->marchs.end() && march->second
                               ? march->second->endPointIndex == static_cast<int>(target)
                               : enemy->defXy == static_cast<int>(target);
        if (bound) aimed.push_back(enemy->uuid);
    }
    Dictionary* info = Dictionary::create();
    info->setObject(String::create(it->second), "marchId");
    // The entries go only once the server has taken the recall.
    CallFuncO* onReply = CallFuncO::create(
        [aimed](Ref* object) {
            auto* reply = dynamic_cast<NetResult*>(object);
            if (!reply || reply->getErrorCode() != NetResult::kSuccess) return;
            for (const std::string& uuid : aimed) HVREnemyInfoController::getInstance()->removeEnemyInfo(uuid);
        },
        nullptr);
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->afterMarchCancel(info, onReply);
    return true;
}

// The number in each entry is a position on the ring, not an order: {3, x} fills slot 3 wherever
// it stands in the list. The handler is set on all slots from 1 to kSlots, while names and states
// go only to the slots listed.
void HVRTerritoryBaseTile::ring(int count,
                                std::initializer_list<std::pair<int, std::pair<const char*, TileButtonState>>> slots) {
    setButtonCount(count);
    for (int slot = 1; slot <= kSlots; ++slot)
        setButtonCallback(slot, [this](Ref* sender, Control::EventType event) { onClickButton(sender, event); });
    for (const auto& entry : slots) {
        setButtonName(entry.first, H::text(entry.second.first));
        setButtonState(entry.first, entry.second.second);
    }
}

// The ring is kept alive to the end, since most actions finish with closeThis. The old marks are
// cleared before the action, because the action may open a march. What to do is read from the
// button's state, not from its slot.
void HVRTerritoryBaseTile::onClickButton(Ref* sender, Control::EventType) {
    AutoSafeRef keep(this);
    clearMarchMarks();
    onAction(getButtonState(dynamic_cast<ControlButton*>(sender)));
}

// --- the fort ---

HVRTerritoryTile* HVRTerritoryTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRTerritoryTile(info);
    return engine::autoreleasedOrNull(ring, ring->init());
}

bool HVRTerritoryTile::init() { return initTerritory(); }

// Turns the server state into the ring state used by updateView. For the player's own alliance 0
// to 3 and 6 stay as they are, 5 becomes 4, and the rest, such as 4, become 5. Other forts get 7,
// 8 or 9. A missing record gives 0.
int HVRTerritoryTile::getState() const {
    const HVRWorldCityInfo* main = mainRecord();
    if (!main) return 0;
    const auto& detail = main->areaDetail;
    const std::string& mine = data()->playerInfo.getAllianceId();
    // The area detail may hold no alliance id yet; the owner stored with the tile then decides
    // whose fort it is.
    const std::string& fortAlliance = detail.allianceId.empty() ? main->areaOwner.allianceId : detail.allianceId;
    const int state = detail.state;
    if (!mine.empty() && fortAlliance == mine) {
        switch (state) {
            case 0: return 0;
            case 1: return 1;
            case 2: return 2;
            case 3: return 3;
            case 5: return 4;
            case 6: return 6;
            default: return 5;
        }
    }
    // Someone else's fort gives 7 unless its state is 6. In state 6 it gives 9 if the holder is on
    // the player's side and 8 if not. With an alliance the alliance ids are compared; without one,
    // the holder must be the player himself.
    if (state != 6) return 7;
    if (!mine.empty()) return detail.owner.allianceId == mine ? 9 : 8;
    return detail.owner.uid == data()->playerInfo.uid ? 9 : 8;
}

// Figures that are missing or negative leave the record's values as they were. The speed comes per
// millisecond and is kept per second, so 0.002 becomes 2. Times become whole seconds: 1700500
// becomes 1700. titleAt relies on both being in seconds.
void HVRTerritoryTile::readDetail(Dictionary* reply, HVRWorldCityInfo& main) {
    auto& detail = main.areaDetail;
    m_garrisonLimit = std::max(0, R::getInt(reply, "maxSoldier"));
    m_garrisonCount = std::max(0, R::getInt(reply, "alreadySoldier"));
    readState(reply, detail.state);
    double speed = 0;
    if (readCount(reply, "speed", speed)) detail.buildSpeed = speed * 1000;
    readCount(reply, "curDef", detail.defence);
    readCount(reply, "maxDef", detail.maxDefence);
    double time = 0;
    if (readCount(reply, "updateTime", time)) detail.updateTime = std::floor(time / 1000);
    if (readCount(reply, "startTime", time)) detail.startTime = std::floor(time / 1000);
    auto* territory = dynamic_cast<Dictionary*>(reply->objectForKey("territory"));
    detail.owner.read(R::findDict(territory, "owner"));
    if (territory) {
        detail.allianceAbbr = R::getString(territory, "allianceAbbr");
        detail.allianceId = R::getString(territory, "allianceId");
        // A fort without a name gets the numbered text, filled with its "count".
        detail.buildingName = R::has(territory, "name") ? R::getString(territory, "name")
                                                         : H::text("115312", {R::getString(territory, "count")});
    }
}

// Runs again after each reply or refresh, so the icon and name nodes are emptied first; otherwise
// pictures would pile up.
void HVRTerritoryTile::updateView() {
    if (Node* icon = getIconNode()) {
        icon->removeAllChildren();
        if (Node* picture = iconSprite("territory_def.png")) icon->addChild(picture);
    }
    if (Node* names = getNameNode()) names->removeAllChildren();
    m_shownState = getState();
    using S = std::pair<const char*, TileButtonState>;
    const S info{"115331", TileInformation};
    const S recallIt{"108725", TileRecall};
    // On another server the ring offers information only, with no marching, recall or scouting.
    if (!data()->playerInfo.isInSelfServer() || m_shownState > 9) {
        ring(1, {{1, info}});
        return;
    }
    const bool stationed = isStationed();
    const bool full = garrisonFull();
    // Picks the ring from two facts. Troops there add the recall button, and a full garrison takes
    // the march button away. For example, troops in a garrison with room give three buttons, and
    // no troops at a full garrison leave information alone.
    auto building = [&](S march) {
        if (stationed && full) ring(2, {{2, info}, {3, recallIt}});
        else if (stationed) ring(3, {{2, info}, {3, recallIt}, {1, march}});
        else if (full) ring(1, {{1, info}});
        else ring(2, {{2, info}, {3, march}});
    };
    switch (m_shownState) {
        case 0: building({"115332", TileTerritoryMarch}); break;
        case 1: ring(2, {{2, info}, {3, {"115332", TileTerritoryMarch}}}); break;
        case 2: building({"115333", TileTerritoryMarch2}); break;
        case 3: ring(2, {{2, info}, {3, {"115333", TileTerritoryMarch2}}}); break;
        case 4: building({"115334", TileTerritoryMarch3}); break;
        case 5: ring(2, {{2, info}, {3, {"115334", TileTerritoryMarch3}}}); break;
        case 6: ring(3, {{3, {"108723", TileAttack}}, {2, info}, {1, {"108726", TileRally}}}); break;
        case 7:
        case 8:
            ring(4, {{3, {"108723", TileAttack}}, {2, info}, {4, {"108726", TileRally}}, {5, {"108722", TileScout}}});
            break;
        // State 9, a fort held by the player's side: there is nothing to attack, so only
        // information is offered, plus recall when troops are stationed.
        default:
            if (stationed) ring(2, {{2, info}, {3, recallIt}});
            else ring(1, {{1, info}});
            break;
    }
}

// Works out the title's number at the time now, in seconds. States 0 and 5 grow from the stored
// defence up to the maximum: 1000 at second 100 with speed 2 gives 1600 at second 400, or 1500 if
// that is the maximum. Other states show a stored figure, except 6, which falls. An unknown state
// returns false.
bool HVRTerritoryTile::titleAt(const HVRWorldCityInfo& main, double now, int64_t& value, Color3B& colour,
                               bool& kept) const {
    const auto& d = main.areaDetail;
    const double grown = std::min(static_cast<double>(d.defence) + (now - d.startTime) * d.buildSpeed,
                                  static_cast<double>(d.maxDefence));
    kept = false;
    switch (d.state) {
        case 0: value = static_cast<int64_t>(std::max(0.0, grown)); colour = kGreen; return true;
        case 1: value = d.defence; colour = kAmber; return true;
        case 2:
        case 3: value = d.maxDefence; colour = kRed; return true;
        case 4: value = d.defence; colour = kGreen; return true;
        case 5: value = static_cast<int64_t>(std::max(0.0, grown)); colour = kGreen; return true;
        case 6:
            // Counts down at the same speed and stops at 0: 1000 with speed 2 is 400 after 300
            // seconds and 0 from second 500 on.
            value = static_cast<int64_t>(std::max(static_cast<double>(d.defence) - (now - d.startTime) * d.buildSpeed, 0.0));
            colour = kAmber;
            return true;
        default: return false;
    }
}

// A break leads to closeThis at the end, while a return leaves the ring open for another choice.
void HVRTerritoryTile::onAction(int state) {
    const uint32_t target = mainIndex();
    switch (state) {
        case TileTerritoryMarch:
        case TileTerritoryMarch2:
        case TileTerritoryMarch3:
            world()->openMarchDeploy(target, 0, 0, -1, -1, std::string(), 0);
            break;
        case TileAttack: {
            // Captures the index alone, because with the question shown the ring closes before the
            // player answers.
            auto open = [target] { HVRWorldController::getInstance()->openMarchDeploy(target, 1, 0, -1, -1, std::string(), 0); };
            if (inProtection()) HVRYesNoDlg::show(H::text("101438"), open, 0);
            else open();
            break;
        }
        case TileRally:
            HVRSoundController::sharedSound()->playEffects("ui_confirm");
            // A rally under protection is refused outright, where an attack or a scout asks first.
            // Both refusals return, so the ring stays open behind the hint.
            if (inProtection()) {
                HVRCommonUtils::flyHint("", "", H::text("108623"), 0, 3.0f);
                return;
            }
            if (!data()->playerInfo.isInAlliance()) {
                HVRCommonUtils::flyHint("", "", H::text("115218"), 0, 3.0f);
                return;
            }
            HVRAllianceManager::getInstance()->openAllianceMassView(target);
            break;
        case TileScout: {
            HVRSafeObject<HVRTerritoryTile> self(this);
            // The record and the scene are looked up when the action runs, not when the button is
            // pressed, because the player may answer the question much later and either may be
            // gone by then.
            auto open = [target] {
                auto& table = HVRWorldController::getInstance()->cityTable;
                auto it = table.find(target);
                HVRWorldSeam* scene = HVRWorldSeam::current();
                if (it == table.end() || !scene) return;
                auto* dialog = new HVRScoutDlg(it->second);
                if (HVRScoutDlg* made = engine::autoreleasedOrNull(dialog, dialog->init())) scene->addDialog(made);
            };
            if (inProtection()) HVRYesNoDlg::show(H::text("101438"), open, 0);
            else open();
            break;
        }
        case TileInformation:
            HVRSoundController::sharedSound()->playEffects("ui_confirm");
            if (HVRWorldCityInfo* main = mainRecord())
                if (auto* view = TerritoryInformationView::create(*main))
                    HVRDialogController::getInstance()->addDialog(view, false, false);
            break;
        case TileRecall:
            if (!recall()) return;  // nothing stays there: the ring stays open
            break;
        default: break;
    }
    closeThis();
}

// --- the resource point ---

HVRTerritoryResourceTile* HVRTerritoryResourceTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRTerritoryResourceTile(info);
    return engine::autoreleasedOrNull(ring, ring->init());
}

bool HVRTerritoryResourceTile::init() { return initTerritory(); }

// Gives the ring state of a resource point. One that is not of the player's alliance, or a player
// without an alliance, gives 4. Otherwise server state 0 becomes 1, 1 becomes 0, 3 and 4 become 2,
// 6 becomes 3, and others become 5. States of 4 and above get the profile button alone.
int HVRTerritoryResourceTile::getState() const {
    const HVRWorldCityInfo* main = mainRecord();
    if (!main) return 0;
    const auto& detail = main->areaDetail;
    const std::string& mine = data()->playerInfo.getAllianceId();
    const std::string& pointAlliance = detail.allianceId.empty() ? main->areaOwner.allianceId : detail.allianceId;
    if (mine.empty() || pointAlliance != mine) return 4;
    switch (detail.state) {
        case 0: return 1;
        case 1: return 0;
        case 3:
        case 4: return 2;
        case 6: return 3;
        default: return 5;
    }
}

// Most figures sit in the "territory" part here, while the total comes from the reply itself under
// "tq". The state is read first, because it decides below where the speed and the start time go.
void HVRTerritoryResourceTile::readDetail(Dictionary* reply, HVRWorldCityInfo& main) {
    auto& detail = main.areaDetail;
    auto* territory = dynamic_cast<Dictionary*>(reply->objectForKey("territory"));
    detail.owner.read(R::findDict(territory, "owner"));
    if (territory) {
        readState(territory, detail.state);
        if (detail.state == 3 || detail.state == 4 || detail.state == 6) {
            // The shift is relative to the present position, so it may happen once only: a second
            // reply would otherwise move the icon and the title 40 to the left instead of 20.
            if (!m_shifted) {
                m_shifted = true;
                if (Node* icon = getIconNode()) icon->setPositionX(icon->getPositionX() - 20);
                if (HVRLabel* title = getTitle()) title->setPositionX(title->getPositionX() - 20);
            }
        }
        detail.owner.uid = R::has(territory, "uid") ? R::getString(territory, "uid") : detail.owner.uid;
        detail.allianceId = R::getString(territory, "allianceId");
        detail.allianceName = R::getString(territory, "allianceName");
        detail.allianceAbbr = R::getString(territory, "allianceAbbr");
        double speed = 0;
        // One speed field serves two purposes: it is the building speed in state 0 and the
        // gathering speed in state 6. In other states neither is changed. The start time is split
        // in the same way, so titleAt finds a matching pair.
        if (readCount(territory, "buildingSpd", speed)) {
            if (detail.state == 0) detail.buildSpeed = speed * 1000;
            if (detail.state == 6) detail.gatherSpeed = speed * 1000;
        }
        double time = 0;
        if (readCount(territory, "updateTime", time)) detail.updateTime = std::floor(time / 1000);
        if (readCount(territory, "startTime", time)) {
            if (detail.state == 0) detail.startTime = std::floor(time / 1000);
            if (detail.state == 6) detail.gatherStart = std::floor(time / 1000);
        }
        readCount(territory, "curDef", detail.defence);
        readCount(territory, "maxDef", detail.maxDefence);
        if (R::hasNumber(territory, "resType")) detail.resourceType = R::getInt(territory, "resType");
    }
    readCount(reply, "tq", detail.total);
    // Only the presence of the key counts; its value is not looked at. A reply without it switches
    // the effect off again.
    data()->territoryPositiveEffect = R::has(reply, "territory_positive_effect") ? 1 : 0;
}

void HVRTerritoryResourceTile::updateView() {
    Node* icon = getIconNode();
    if (icon) icon->removeAllChildren();
    if (Node* names = getNameNode()) names->removeAllChildren();
    if (const HVRWorldCityInfo* main = mainRecord()) {
        const int state = main->areaDetail.state;
        // In these states the point shows the icon of its resource; in others it shows the same
        // picture as a fort.
        const bool gathering = state == 3 || state == 4 || state == 6;
        Node* picture = iconSprite(gathering ? HVRCommonUtils::getResourceIconByType(main->areaDetail.resourceType)
                                             : std::string("territory_def.png"));
        if (icon && picture) icon->addChild(picture);
    }
    m_shownState = getState();
    using S = std::pair<const char*, TileButtonState>;
    const S info{"115331", TileInformation};
    // On another server, or at a point with ring state 4 or 5, the alliance profile is the only
    // button.
    if (!data()->playerInfo.isInSelfServer() || m_shownState >= 4) {
        ring(1, {{1, {"115385", TileProfile}}});
        return;
    }
    const bool stationed = isStationed();
    switch (m_shownState) {
        case 0: ring(2, {{2, info}, {3, {"115332", TileTerritoryMarch}}}); break;
        case 1:
            if (stationed) ring(3, {{2, info}, {3, {"108725", TileRecall}}, {1, {"115332", TileTerritoryMarch}}});
            else ring(2, {{2, info}, {3, {"115332", TileTerritoryMarch}}});
            break;
        case 2: ring(2, {{2, info}, {3, {"115386", TileTerritoryGather}}}); break;
        // Only ring state 3 is left here, since 4 and above returned earlier. With troops at the
        // point, recall takes slot 3 in place of gathering, and information moves to slot 1 to
        // make room for the profile.
        default:
            if (stationed) ring(3, {{2, {"115385", TileProfile}}, {1, info}, {3, {"108725", TileRecall}}});
            else ring(2, {{2, info}, {3, {"115386", TileTerritoryGather}}});
            break;
    }
}

// Works like the fort's title, with the defence growing in state 0, but the gathering states show
// the amount of the resource instead.
bool HVRTerritoryResourceTile::titleAt(const HVRWorldCityInfo& main, double now, int64_t& value, Color3B& colour,
                                       bool& kept) const {
    const auto& d = main.areaDetail;
    kept = false;
    switch (d.state) {
        case 0:
            value = static_cast<int64_t>(std::max(0.0, std::min(static_cast<double>(d.defence) + (now - d.startTime) * d.buildSpeed,
                                                                static_cast<double>(d.maxDefence))));
            colour = kGreen;
            return true;
        case 1: value = d.defence; colour = kAmber; return true;
        case 3:
        // The total is shown as it stands, and kept leaves the label in the colour it already has.
        case 4: value = d.total; kept = true; return true;
        // A total of 5000 with gathering speed 10 from second 100 shows 4400 at second 160.
        case 6:
            // Gathered down: never below nothing.
            value = static_cast<int64_t>(std::max(0.0, static_cast<double>(d.total) - (now - d.gatherStart) * d.gatherSpeed));
            colour = kWhite;
            return true;
        default: return false;
    }
}

void HVRTerritoryResourceTile::onAction(int state) {
    const uint32_t target = mainIndex();
    // May be null, so the cases that need the record test it first; a march needs only the index.
    HVRWorldCityInfo* main = mainRecord();
    switch (state) {
        case TileTerritoryMarch:
        case TileTerritoryGather:
            world()->openMarchDeploy(target, 0, 0, -1, -1, std::string(), 0);
            break;
        case TileProfile: {
            const std::string& mine = data()->playerInfo.getAllianceId();
            const std::string alliance = main ? main->areaDetail.allianceId : std::string();
            // The player's own alliance is opened from the data already held. Another one is first
            // asked for by name, and its dialog opens in showAllianceInfo.
            if (!mine.empty() && alliance == mine) {
                if (auto* view = HVRAllianceInfoDlg::create(&data()->playerInfo.allianceInfo))
                    HVRDialogController::getInstance()->addDialog(view, false, false);
            } else if (main) {
                auto* command = new GetAllianceListCommand(main->areaDetail.allianceName, 1, 1);
                // The ring closes below while the request is still running, and the handler calls
                // a method on it, so the callback holds on to it.
                HVRSafeObject<HVRTerritoryResourceTile> self(this);
                command->setSuccessCallback(CallFuncO::create([self](Ref* result) { self->showAllianceInfo(result); }, nullptr));
                command->sendAndRelease();
            }
            break;
        }
        case TileInformation: {
            if (!main) break;
            HVRBaseDialog* view = nullptr;
            // Without troops at the point the general view opens. With troops there, states 0 and
            // 6 open the detail view and state 1 the general one.
            if (!isStationed()) view = TerritoryResourceInfoView::create(*main);
            else if (main->areaDetail.state == 0 || main->areaDetail.state == 6) view = TerritoryResourceDetailView::create(*main);
            else if (main->areaDetail.state == 1) view = TerritoryResourceInfoView::create(*main);
            if (view) HVRDialogController::getInstance()->addDialog(view, true, true);
            break;
        }
        case TileRecall:
            if (!recall()) return;
            break;
        default: break;
    }
    closeThis();
}

// The request went out by name, so entries for other alliances may come back; the one whose uid
// equals the record's alliance id is opened and the search ends. A reply without a list, a missing
// record or no match opens nothing.
void HVRTerritoryResourceTile::showAllianceInfo(Ref* object) {
    auto* result = dynamic_cast<NetResult*>(object);
    auto* reply = result ? dynamic_cast<Dictionary*>(result->getData()) : nullptr;
    auto* list = reply ? dynamic_cast<Array*>(reply->objectForKey("list")) : nullptr;
    const HVRWorldCityInfo* main = mainRecord();
    if (!list || !main) return;
    for (int i = 0; i < static_cast<int>(list->count()); ++i) {
        auto* entry = dynamic_cast<Dictionary*>(list->objectAtIndex(static_cast<size_t>(i)));
        if (!entry) continue;
        HVRAllianceInfo alliance;
        alliance.updateAllianceInfo(entry);
        // An empty uid is skipped as well; otherwise it would match a record whose alliance id is
        // empty.
        if (alliance.uid.empty() || alliance.uid != main->areaDetail.allianceId) continue;
        if (auto* view = HVRCheckAllianceInfoDlg::create(alliance))
            HVRDialogController::getInstance()->addDialog(view, false, false);
        return;
    }
}
