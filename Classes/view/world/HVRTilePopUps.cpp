/*
 * Provides the button rings for four kinds of world tile: the empty tile, a player's city or camp,
 * the resource field and the ruin. Each ring picks its buttons from the kingdom the player is in
 * and from the tile's record, and its handlers then open dialogs or the march deployment through
 * the world controller. The city and resource rings also send a detail request on creation, whose
 * reply fills members that later clicks or frames read, and both cancel it on leaving the tree.
 * Marks such as marchTargetKind and occupyFlag live in the shared world controller and are written
 * before the deployment opens. Callbacks of warning dialogs can run after a ring has closed, so
 * they capture plain values or a counted hold on the ring.
 */
#include "view/world/HVRTilePopUps.h"

#include <cmath>
#include <vector>

#include "Ext/AutoSafeRef.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceTerritoryDlg.h"
#include "view/dialog/alliance/HVRAllianceAcDlg.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"
#include "view/dialog/building/HVRCityStatusDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"
#include "view/dialog/tip/HVRTipsNewDlg.h"
#include "view/world/HVRMonsterDetailDlg.h"
#include "view/world/HVRResourceTileInfoDlg.h"
#include "view/world/HVRScoutDlg.h"
#include "view/world/HVRTroopInfoDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoMemberDlg.h"
#include "view/dialog/kingdom/KingdomAppointView.h"
#include "view/world/HVRWorldTileDialogs.h"
#include "view/dialog/allianceExplore/HVRAllianceExploreDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {

HVRWorldController* world() { return HVRWorldController::getInstance(); }
HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }
void sound() { HVRSoundController::sharedSound()->playEffects("ui_confirm"); }
void screen(const std::string& name) { HVRGATrackingController::changeScreen(name, false); }
void hint(const std::string& key, int kind) { HVRCommonUtils::flyHint("", "", H::text(key), kind, 3.0f); }
// A null dialog is ignored, so callers can pass the result of a create call without testing it.
// fullScreen works the same way.
void popUp(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialog(dialog, true, true);
}
void fullScreen(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
}
bool worldShown() {
    return HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId;
}
bool playerInProtection() { return world()->getTime() < player().protectTimeStamp; }
// Whole seconds left until the end (server ms), truncated.
bool protectedUntil(double end) { return std::trunc((end - world()->getTime()) / 1000) > 0; }

// A march of the table out (state 0) for the tile.
bool marchOutFor(uint32_t index) {
    // The owner of the march is not looked at, so one of another player bound for the tile counts
    // as well. Null entries in the table are skipped.
    for (const auto& entry : world()->marchs)
        if (entry.second && entry.second->state == 0 && entry.second->endPointIndex == static_cast<int>(index)) return true;
    return false;
}
// The player's own march on the tile; empty when none.
std::string ownMarchOn(uint32_t index) {
    auto it = world()->stationedMarchTable.find(index);
    return it == world()->stationedMarchTable.end() ? std::string() : it->second;
}
// Recalls the march; the incoming-enemy entries of kind 0 or 4 bound for the tile go once the
// server has taken the recall.
void recall(const std::string& uuid, uint32_t enemiesAt, bool dropEnemies) {
    // The uuids are collected now and kept by value in the callback, because the reply comes later
    // and the march table may have changed by then. With dropEnemies false the list stays empty
    // and the reply removes nothing.
    std::vector<std::string> aimed;
    if (dropEnemies) {
        for (const auto& enemy : HVREnemyInfoController::getInstance()->getList()) {
            if (!enemy || (enemy->type != 0 && enemy->type != 4)) continue;
            // An enemy entry carries no target that is used here; its march is looked up by uuid,
            // and an entry without a march in the table is left in place.
            auto it = world()->marchs.find(enemy->uuid);
            if (it != world()->marchs.end() && it->second && it->second->endPointIndex == static_cast<int>(enemiesAt))
                aimed.push_back(enemy->uuid);
        }
    }
    Dictionary* info = Dictionary::create();
    info->setObject(String::create(uuid), "marchId");
    CallFuncO* onReply = CallFuncO::create(
        [aimed](Ref* result) {
            auto* reply = dynamic_cast<NetResult*>(result);
            // A failed or unreadable answer leaves the incoming-enemy list as it was.
            if (!reply || reply->getErrorCode() != NetResult::kSuccess) return;
            for (const std::string& id : aimed) HVREnemyInfoController::getInstance()->removeEnemyInfo(id);
        },
        nullptr);
    // Without a shown world no recall is sent, and so the callback does not run and the enemy
    // entries stay.
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->afterMarchCancel(info, onReply);
}
// The success data of a detail reply as a dictionary; null otherwise.
Dictionary* detailOf(Ref* result) {
    // dynamic_cast gives null for a null result as well as for another type, so callers may pass a
    // null reply and get null back.
    auto* reply = dynamic_cast<NetResult*>(result);
    if (!reply || reply->getErrorCode() != NetResult::kSuccess) return nullptr;
    return dynamic_cast<Dictionary*>(reply->getData());
}
// A whole count of at least 0 under the key.
bool readCount(Dictionary* d, const char* key, int& out) {
    // The target is written on success alone, so a caller can preset a value and keep it on
    // failure. A fraction is cut off: 3.7 is stored as 3.
    if (!R::hasNumber(d, key)) return false;
    const double value = R::getDouble(d, key);
    // Written as a negated comparison so that NaN is refused too, since every ordered comparison
    // with NaN is false. The upper bound keeps the cast to int defined.
    if (!(value >= 0) || value > 2147483647.0) return false;
    out = static_cast<int>(value);
    return true;
}
bool readTime(Dictionary* d, const char* key, double& out) {
    if (!R::hasNumber(d, key)) return false;
    const double value = R::getDouble(d, key);
    // Zero is accepted. The resource field relies on that, as a change time of 0 means there that
    // the speed has not changed.
    if (!std::isfinite(value) || value < 0) return false;
    out = value;
    return true;
}
void postGuide(const char* step) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange, String::create(step));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The empty tile

HVRBlankTile* HVRBlankTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRBlankTile(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}

bool HVRBlankTile::canOccupy() const {
    // The terrain is consulted for city type 0 alone; a tile of any other type passes whatever its
    // terrain. Both setBtnState and onClickOccupy rely on this test.
    return m_info.cityType != 0 || (m_info.terrainType != "stop" && m_info.terrainType != "neutrally");
}

void HVRBlankTile::setBtnState() {
    if (!canOccupy()) setButtonEnable(3, false);
}

bool HVRBlankTile::init() {
    if (!HVRBaseTile::init()) return false;
    using Handler = void (HVRBlankTile::*)(Ref*, Control::EventType);
    struct Entry {
        int slot;
        const char* key;
        TileButtonState state;
        Handler handler;
    };
    const Entry occupy{3, "108720", TileOccupy, &HVRBlankTile::onClickOccupy};
    const Entry teleport{2, "108719", TileMoveCity, &HVRBlankTile::onClickTeleport};
    std::vector<Entry> ring;
    HVRGlobalData* data = HVRGlobalData::shared();
    // The own kingdom has three sets by alliance rank. With the switch at 1, rank 4 gets four
    // buttons including the territory placement; with the switch off the same rank falls to the
    // next branch and gets three, as rank 3 does. Lower ranks get occupation and teleport. In
    // another kingdom rank plays no part.
    const int rank = player().allianceInfo.rank;
    if (!player().isInSelfServer()) {
        ring = std::vector<Entry>{{1, "108719", TileMoveCity, &HVRBlankTile::onClickTeleport}};
    } else if (data->territorySwitch == 1 && rank >= 4) {
        ring = std::vector<Entry>{occupy, teleport, {4, "115285", TileInviteTeleport, &HVRBlankTile::onClickInviteTeleport},
                {5, "115302", TilePlaceTerritory, &HVRBlankTile::onClickPlace}};
    } else if (rank >= 3) {
        ring = std::vector<Entry>{occupy, teleport, {1, "115285", TileInviteTeleport, &HVRBlankTile::onClickInviteTeleport}};
    } else {
        ring = std::vector<Entry>{occupy, teleport};
    }
    // The count decides which slots are in use: one button takes slot 1, two take 2 and 3, three
    // take 1 to 3 and four take 2 to 5. The entries above follow that layout, so a button added to
    // a set may need the others moved.
    setButtonCount(static_cast<int>(ring.size()));
    for (const Entry& e : ring) {
        setButtonName(e.slot, H::text(e.key));
        setButtonState(e.slot, e.state);
        // The handler is copied out of the loop variable, so the callback owns its value and does
        // not refer to an entry of the local vector, which is gone when init returns.
        const Handler handler = e.handler;
        setButtonCallback(e.slot, [this, handler](Ref* sender, Control::EventType event) { (this->*handler)(sender, event); });
    }
    setBtnState();
    addToParent();
    screen("Field");
    return true;
}

void HVRBlankTile::onClickTeleport(Ref*, Control::EventType) {
    // Holds the ring until the handler returns, since closeThis may drop the last other reference
    // while members are still in use.
    AutoSafeRef keep(this);
    HVRWorldController* w = world();
    // One stationed march with target type 6 and a march type other than 11 blocks the teleport.
    // The method then returns with the ring still open. Uuids that the march table does not hold
    // are passed over.
    for (const auto& own : w->stationedMarchTable) {
        auto it = w->marchs.find(own.second);
        if (it == w->marchs.end() || !it->second) continue;
        if (it->second->targetType == 6 && it->second->marchType != 11) {
            HVRCommonUtils::flyText(H::text("1001002"));
            return;
        }
    }
    sound();
    const bool home = player().isInSelfServer();
    const int level = HVRBuildingController::getInstance()->getMainCityLv();
    // Up to level 5 the tiles this test matches are refused in both kingdoms, with a text that
    // depends on which one the player is in. From level 6 on the test has no effect.
    if (w->isInFresherForbidenArea(static_cast<int>(m_info.cityIndex)) && level <= 5) {
        HVRCommonUtils::flyText(H::text(home ? "108878" : "104948"));
        return;
    }
    if (home) {
        popUp(HVRMoveCityDlg::create());
    } else {
        // Moving while in another kingdom is for main city levels up to 5: at level 5 the dialog
        // opens, at level 6 the hint appears and the ring stays open.
        if (level > 5) {
            hint("108751", 2);
            return;
        }
        popUp(HVRCrossServerMoveCityView::create());
    }
    closeThis();
    screen("Field_Telept");
}

void HVRBlankTile::onClickOccupy(Ref* sender, Control::EventType) {
    AutoSafeRef keep(this);
    sound();
    // Checked again although the button was greyed, so the handler does not depend on the button's
    // state.
    if (!canOccupy()) {
        hint("108733", 0);
        return;
    }
    // Disabled before the deployment opens, so a second tap on the same button does not open
    // another one.
    if (auto* button = dynamic_cast<ControlButton*>(sender)) button->setEnabled(false);
    HVRWorldController* w = world();
    w->occupyFlag = 1;
    // 2 stands for a tile with an owner, 1 for a free tile some march is already out for, and 0
    // for a free tile nobody is heading to. The owner takes precedence over a march under way.
    w->marchTargetKind = !m_info.ownerName.empty() ? 2 : marchOutFor(m_info.cityIndex) ? 1 : 0;
    w->openMarchDeploy(m_info.cityIndex, 0, 0, -1, -1, "", 0);
    closeThis();
    screen("Field_Occupy");
}

void HVRBlankTile::onClickInviteTeleport(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    sound();
    // The member dialog is not given the tile, so its index is left in the alliance manager before
    // the dialog is created.
    HVRAllianceManager::getInstance()->targetTile = static_cast<int>(m_info.cityIndex);
    fullScreen(HVRAllianceInfoMemberDlg::create(player().getAllianceId(), false, 1));
    closeThis();
}

void HVRBlankTile::onClickPlace(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    sound();
    HVRAllianceManager::getInstance()->targetTile = static_cast<int>(m_info.cityIndex);
    fullScreen(HVRAllianceTerritoryDlg::create(static_cast<int>(m_info.cityIndex), 1));
    closeThis();
}

HVROldBaseTile* HVRBlankTile::getFavoriteView() {
    return HVRAddFavorite::create(m_info.cityIndex, H::text(m_info.terrainName), 0);
}

// ---------------------------------------------------------------------------------------------
// The player's city and the troop camp

HVRPlayerTile* HVRPlayerTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRPlayerTile(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}

// Indexing by [] adds a blank record for a name the table lacks, so the reference has something to
// bind to even before the player's data has arrived. This changes the world's table although the
// method is const.
HVRPlayerTileInfo& HVRPlayerTile::owner() const { return world()->playerTileTable[liveInfo().ownerName]; }

uint32_t HVRPlayerTile::targetIndex() const {
    // Detail requests, marches, scouting and rallies use this index. A city tile 7003 whose parent
    // is 7002 aims at 7002, and a tile without a parent aims at itself.
    return m_info.parentCityIndex > 0 ? static_cast<uint32_t>(m_info.parentCityIndex) : m_info.cityIndex;
}

bool HVRPlayerTile::targetInProtection() const { return protectedUntil(owner().protectEndTime); }
bool HVRPlayerTile::targetInResourceProtection() const { return protectedUntil(owner().resourceProtectEndTime); }

void HVRPlayerTile::markTarget(uint32_t index) const {
    world()->marchTargetKind = !liveInfo().ownerName.empty() ? 2 : marchOutFor(index) ? 1 : 0;
}

bool HVRPlayerTile::init() {
    if (!HVRBaseTile::init()) return false;
    owner();
    // The button set does not wait for the reply: refreshView works from the world's records,
    // while the reply supplies the uid and the attack and missile warnings that onClickButton
    // reads.
    requestDetail();
    refreshView(nullptr);
    addToParent();
    return true;
}

void HVRPlayerTile::onEnter() {
    HVRBaseTile::onEnter();
    // The notification calls refreshView again while the ring is shown, so a change of relation or
    // of a rally changes the buttons. onExit has to remove the observer, or the centre would go on
    // calling a ring that has left the tree.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRPlayerTile::refreshView, notice::kWorldMapRefresh);
}

void HVRPlayerTile::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kWorldMapRefresh);
    // A reply after the pop-up left is not read: the request lets go of it.
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseTile::onExit();
}

void HVRPlayerTile::requestDetail() {
    auto* command = new WorldDetailCommand(static_cast<int>(targetIndex()), player().viewServerId);
    command->setCallback(CallFuncO::create(this, &HVRPlayerTile::onDetailCallback, nullptr));
    command->sendAndRelease();
}

void HVRPlayerTile::onDetailCallback(Ref* result) {
    Dictionary* d = detailOf(result);
    // A failed reply keeps the defaults or the earlier values, and the ring stays usable.
    if (!d) return;
    m_uid = R::getString(d, "uid");
    // The flag comes as text and both spellings "true" and "1" count as set; anything else, an
    // absent key included, means not too strong.
    m_tooStrong = R::getString(d, "targetTooStrong") == "true" || R::getString(d, "targetTooStrong") == "1";
    const int code = R::hasNumber(d, "missileAttackFlg") ? R::getInt(d, "missileAttackFlg") : 0;
    // Codes outside 0 to 3 become 0, which the missile button treats as permission to go on: a
    // reply of 2 shows a hint, a reply of 7 opens the missile march.
    m_missileCode = code >= 0 && code <= 3 ? code : 0;
}

// Chooses slots, captions and states from kingdom, tile type and relation, then applies them in
// one pass at the end. It runs from init and again on each map refresh, so it rebuilds the set and
// keeps nothing but m_stationed and the caption keys for the other methods. The argument is unused
// and may be null.
void HVRPlayerTile::refreshView(Ref*) {
    struct Entry {
        int slot;
        const char* key;
        TileButtonState state;
    };
    std::vector<Entry> ring;
    int count = 0;
    bool touched = true;
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRWorldController* w = world();
    const HVRPlayerTileInfo& who = owner();
    auto watchTower = [] {
        // Gives the level of the best building of this type, or 0 when the city has none. Both the
        // key and the building's presence are checked before the record is fetched.
        HVRBuildingController* city = HVRBuildingController::getInstance();
        const int key = city->getMaxLvBuildByType(417000, 999);
        return key > 0 && city->hasBuilding(key) ? city->getFunbuildById(key).level : 0;
    };
    if (!player().isInSelfServer()) {
        count = 1;
        ring = std::vector<Entry>{{1, "108721", TileProfile}};
    } else if (m_info.cityType == 2) {
        if (!liveInfo().ownerName.empty() && liveInfo().ownerName != player().name) addNameNode();
        if (who.relation == 0) {
            screen("PTroop");
            count = 2;
            ring = std::vector<Entry>{{2, "108724", TileTroopDetail}, {3, "108725", TileRecall}};
        } else if (who.relation == 1) {
            screen("AllyPTroop");
            count = 1;
            ring = std::vector<Entry>{{1, "108721", TileProfile}};
        } else if (who.relation == 2) {
            screen("OthPTroop");
            // A camp needs level 2 or more for the scout button, while for a city further down
            // level 1 is enough.
            if (watchTower() <= 1) {
                count = 2;
                ring = std::vector<Entry>{{2, "108721", TileProfile}, {3, "108723", TileAttack}};
            } else {
                count = 3;
                ring = std::vector<Entry>{{1, "108722", TileScout}, {2, "108721", TileProfile}, {3, "108723", TileAttack}};
            }
        } else {
            touched = false;
        }
    } else if (who.relation == 0) {
        screen("PCity");
        count = 3;
        ring = std::vector<Entry>{{2, "108742", TileProfile}, {1, "102282", TileCityStatus}, {3, "108727", TileEnterCity}};
    } else if (who.relation == 1) {
        screen("AllyPCity");
        // Reset before the scan, so a reinforcement that has ended since the last refresh does not
        // keep its caption. onClickButton reads the flag to choose between showing the troops and
        // opening the reinforcement view.
        m_stationed = false;
        bool rally = false;
        const int main = static_cast<int>(targetIndex());
        for (const auto& entry : data->queues) {
            const HVRQueueInfo& queue = entry.second;
            // Queues of type 19 mark the player's own troops bound for this city, and those of
            // type 18 a rally that either ends or starts there. A queue whose march is not in the
            // table counts for neither.
            if (queue.type != 19 && queue.type != 18) continue;
            auto it = w->marchs.find(queue.uuid);
            if (it == w->marchs.end() || !it->second) continue;
            const HVRMarchInfo& march = *it->second;
            if (queue.type == 19 && march.endPointIndex == main) m_stationed = true;
            if (queue.type == 18 && (march.endPointIndex == main || march.startPointIndex == main)) rally = true;
        }
        count = rally ? 4 : 3;
        // With a rally there are four buttons and reinforcement moves from slot 1 to slot 4,
        // leaving slot 5 for the alliance war; without one, slots 1 to 3 are used.
        ring = std::vector<Entry>{{2, "108552", TileProfile}, {rally ? 4 : 1, m_stationed ? "108741" : "108728", TileReinforce}};
        if (rally) ring.push_back({5, "108739", TileAllianceWar});
        ring.push_back({3, "108729", TileSendResource});
    } else if (who.relation == 2) {
        screen("OthPCity");
        const bool missile = data->isOpenMissile();
        // While tower is above 0, n ends up as the number of buttons: attack, profile and scout,
        // one more when missiles are open and one more when a rally is possible. With both extras
        // that is 5.
        int n = missile ? 4 : 3;
        HVRBuildingController* city = HVRBuildingController::getInstance();
        const int hall = city->getMaxLvBuildByType(407000, 999);
        // A rally needs the building, an alliance of the player's own, and a target that either
        // reaches the level in allianceWar[0] or belongs to an alliance. A low-level target inside
        // an alliance therefore still qualifies.
        if (hall > 0 && city->hasBuilding(hall) && player().isInAlliance() &&
            (who.level >= data->allianceWar[0] || !liveInfo().allianceShortName.empty()))
            n = missile ? 5 : 4;
        const int tower = watchTower();
        if (tower > 0 && missile) {
            if (n == 4) {
                count = 4;
                ring = std::vector<Entry>{{3, "108723", TileAttack}, {2, "108721", TileProfile}, {5, "108722", TileScout}, {4, "88100008", TileMissile}};
            } else {
                count = 5;
                ring = std::vector<Entry>{{3, "108723", TileAttack}, {2, "108721", TileProfile}, {5, "108722", TileScout},
                        {4, "108726", TileRally},  {1, "88100008", TileMissile}};
            }
        } else if (tower > 0) {
            if (n == 3) {
                count = 3;
                ring = std::vector<Entry>{{3, "108723", TileAttack}, {2, "108721", TileProfile}, {1, "108722", TileScout}};
            } else {
                count = 4;
                ring = std::vector<Entry>{{3, "108723", TileAttack}, {2, "108721", TileProfile}, {5, "108722", TileScout}, {4, "108726", TileRally}};
            }
        } else if (n == 3) {
            count = 2;
            ring = std::vector<Entry>{{3, "108723", TileAttack}, {2, "108721", TileProfile}};
        } else {
            count = 3;
            ring = std::vector<Entry>{{3, "108723", TileAttack}, {2, "108721", TileProfile}, {1, "108726", TileRally}};
        }
    } else {
        touched = false;
    }
    // A relation outside 0 to 2 leaves the buttons, captions and callbacks of the last refresh
    // untouched.
    if (!touched) return;
    setButtonCount(count);
    // Cleared before the new keys go in, so getCaptionKey does not report a slot that an earlier,
    // larger set used.
    m_captionKeys.clear();
    for (const Entry& e : ring) {
        setButtonName(e.slot, H::text(e.key));
        setButtonState(e.slot, e.state);
        m_captionKeys[e.slot] = e.key;
    }
    // Appointing a kingdom office: the holder of 216000 in the own kingdom, outside the count.
    if (player().isInSelfServer() && m_info.cityType == 1 && (who.relation == 1 || who.relation == 2) &&
        player().officer == "216000") {
        if (HVRLabel* label = getSlotName(6)) label->setString(H::text("110064"));
        setButtonState(6, TileAppoint);
        m_captionKeys[6] = "110064";
    }
    // One handler serves all slots. It reads the state from the clicked button, so the action
    // follows whatever the latest refresh put there.
    for (int slot = 1; slot <= kSlots; ++slot)
        setButtonCallback(slot, [this](Ref* sender, Control::EventType event) { onClickButton(sender, event); });
}

std::string HVRPlayerTile::getCaptionKey(int slot) const {
    auto it = m_captionKeys.find(slot);
    return it == m_captionKeys.end() ? std::string() : it->second;
}

HVROldBaseTile* HVRPlayerTile::getFavoriteView() {
    const std::string name =
        liveInfo().allianceShortName.empty() ? liveInfo().ownerName : "(" + liveInfo().allianceShortName + ")" + liveInfo().ownerName;
    return HVRAddFavorite::create(m_info.cityIndex, name, 0);
}

void HVRPlayerTile::gotoOpenMarchDeploy() { world()->openMarchDeploy(targetIndex(), 1, 0, -1, -1, "", 0); }

void HVRPlayerTile::gotoOpenMarchMissile() { world()->openMarchMissile(targetIndex()); }

void HVRPlayerTile::viewTroopInfo() {
    const std::string uuid = ownMarchOn(targetIndex());
    // Without a stationed march on the target nothing is shown; closing the ring is left to the
    // caller.
    if (uuid.empty()) return;
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->addDialog(HVRTroopInfoDlg::create(uuid, false));
}

namespace {

// The march towards the target, once every warning was taken; works after the pop-up closed.
void openMarchTo(uint32_t target) { world()->openMarchDeploy(target, 1, 0, -1, -1, "", 0); }
// The last link of the attack warnings. It gets the target and the flag by value, because it may
// run from another dialog's callback when the ring and its members are gone. The cancel button has
// no callback, so refusing starts no march.
void warnThenMarch(uint32_t target, bool tooStrong) {
    if (!tooStrong) {
        openMarchTo(target);
        return;
    }
    HVRYesNoDlg::show2BtnsDiaLog(H::text("105152"), [target] { openMarchTo(target); }, nullptr, H::text("105153"),
                                 H::text("cancel_btn_label"));
}
void openScout(uint32_t target) {
    HVRWorldController* w = world();
    auto it = w->cityTable.find(target);
    // The record is copied at the moment of the answer, so a scout that waited behind a warning
    // uses the world's data of that time. A tile missing from the table is described by its index
    // alone.
    HVRWorldCityInfo tile;
    if (it != w->cityTable.end()) tile = it->second;
    else tile.setInfo(target);
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->addDialog(HVRScoutDlg::create(tile));
}

}  // namespace

// Carries out the action of the clicked button. Cases that end in break close the ring on the last
// line, and cases that return leave it open. Target and flags are copied before a dialog is shown,
// so that its callbacks do not have to read the ring.
void HVRPlayerTile::onClickButton(Ref* sender, Control::EventType) {
    AutoSafeRef keep(this);
    const int state = getButtonState(dynamic_cast<ControlButton*>(sender));
    const uint32_t target = targetIndex();
    switch (state) {
        case TileProfile:
            sound();
            // The uid comes with the detail reply. Until then a click opens no profile and just
            // closes the ring.
            if (m_uid.empty()) break;
            HVRRoleInfoDlg::createInfoByUid(m_uid);
            screen(m_uid == player().uid ? "OthPTroop_Info" : "PCity_Mydetails");
            break;
        case TileScout:
            screen("OthPCity_Scout");
            sound();
            // The target's protection ends the matter with a hint; the player's own gives a
            // question instead. Testing the target first avoids asking about giving up protection
            // for a scout that would be refused.
            if (targetInProtection()) hint("108623", 2);
            else if (playerInProtection()) HVRYesNoDlg::show(H::text("101438"), [target] { openScout(target); }, 0);
            else openScout(target);
            break;
        case TileAttack: {
            screen("OthPCity_Attack");
            sound();
            // A camp stays attackable while its owner's city is protected, so tile type 2 is
            // exempt from the refusal.
            if (targetInProtection() && m_info.cityType != 2) {
                hint("108623", 2);
                break;
            }
            markTarget(m_info.cityIndex);
            const bool tooStrong = m_tooStrong;
            // One of the first two questions is asked at most, the player's own protection taking
            // precedence over the target's resource protection. The strength warning follows in
            // either case: a protected player attacking a stronger target answers twice before the
            // deployment opens.
            if (playerInProtection())
                HVRYesNoDlg::show(H::text("101438"), [target, tooStrong] { warnThenMarch(target, tooStrong); }, 0);
            else if (targetInResourceProtection())
                HVRYesNoDlg::show(H::text("103764"), [target, tooStrong] { warnThenMarch(target, tooStrong); }, 0);
            else
                warnThenMarch(target, tooStrong);
            break;
        }
        case TileTroopDetail:
            viewTroopInfo();
            screen("Ptroop_Troopdetail");
            break;
        case TileRecall: {
            const std::string uuid = ownMarchOn(target);
            // With no stationed march there is nothing to recall, and the ring stays open.
            if (uuid.empty()) return;
            // Incoming-enemy entries are dropped for a camp alone, since a city remains a target
            // after the player's troops leave it.
            recall(uuid, m_info.cityIndex, m_info.cityType == 2);
            break;
        }
        case TileRally:
            screen("OthPCity_Declrwar");
            sound();
            if (targetInProtection()) {
                hint("108623", 2);
            } else if (!player().isInAlliance()) {
                hint("115218", 2);
            } else if (playerInProtection()) {
                // The counted hold keeps the ring object valid until the question is answered. The
                // parent is checked as well, because the ring may have left the tree by then and
                // must not be closed a second time.
                HVRSafeObject<HVRPlayerTile> ring(this);
                HVRYesNoDlg::show(H::text("101438"), [target, ring] {
                    HVRAllianceManager::getInstance()->openAllianceMassView(static_cast<int>(target));
                    if (ring && ring->getParent()) ring->closeThis();
                }, 0);
                return;
            } else {
                HVRAllianceManager::getInstance()->openAllianceMassView(static_cast<int>(target));
            }
            break;
        case TileEnterCity:
            if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->leaveWorld();
            screen("PCity_Enter");
            return;
        case TileReinforce:
            // The flag set by refreshView matches the caption: with troops there the button shows
            // them, otherwise it opens the reinforcement view.
            if (m_stationed) {
                viewTroopInfo();
            } else {
                HVRAllianceManager::getInstance()->openYuanYunView(static_cast<int>(target));
                screen("AllyPCity_Reinfrcmnt");
            }
            break;
        case TileSendResource:
            HVRAllianceManager::getInstance()->openAllianceTradeView(m_uid, owner().level, static_cast<int>(target));
            screen("AllyPCity_Rsrchelp");
            break;
        case TileAllianceWar:
            fullScreen(HVRAllianceWarDlg::create(0));
            break;
        case TileAppoint:
            fullScreen(KingdomAppointView::create(m_uid, liveInfo().ownerName));
            break;
        case TileCityStatus:
            fullScreen(HVRCityStatusDlg::create());
            screen("PCity_Citybuff");
            break;
        case TileMissile:
            screen("OthPCity_Missile");
            sound();
            // Codes 1 to 3 each have their own refusal text. The only other value the reply
            // handler stores is 0, and it lets the missile march open.
            if (m_missileCode >= 1 && m_missileCode <= 3)
                hint(m_missileCode == 1 ? "88100013" : m_missileCode == 2 ? "88100014" : "88100015", 2);
            else
                gotoOpenMarchMissile();
            break;
        default:
            break;
    }
    closeThis();
}

// ---------------------------------------------------------------------------------------------
// The resource field

HVRResourceTile* HVRResourceTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRResourceTile(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}

// Turns the owner's relation into the ring's state: 0 free, 1 the player's own, 2 and 3 held by
// others of relation 1 and 2. An owner missing from the player table also counts as 0. find is
// used so that asking every frame adds no blank records.
int HVRResourceTile::getState() const {
    if (liveInfo().ownerName.empty()) return 0;
    const auto& owners = world()->playerTileTable;
    auto it = owners.find(liveInfo().ownerName);
    if (it == owners.end()) return 0;
    switch (it->second.relation) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 3;
        default: return 0;
    }
}

int HVRResourceTile::gatheredAt(double now, bool ahead) const {
    double amount = 0;
    // After a speed change counting restarts from the amount held then: 200 at the change, a speed
    // of 5 and 10000 ms since give 200 + 5 * 10 = 250. Without a change it runs from the start:
    // the same speed and time give 50, or 52 with the half second of ahead, as 52.5 is cut off.
    if (m_gathering.changeTime != 0)
        amount = m_gathering.collectedAtChange + m_gathering.speed * (now - m_gathering.changeTime) / 1000;
    else
        amount = m_gathering.speed * (now - m_gathering.start + (ahead ? 500 : 0)) / 1000;
    // A clock that is behind the start would give a negative amount, so that shows as 0. Large
    // amounts stop at the int limit instead of overflowing the cast.
    if (!std::isfinite(amount) || amount < 0) return 0;
    return amount > 2147483647.0 ? 2147483647 : static_cast<int>(amount);
}

bool HVRResourceTile::init() {
    if (!HVRBaseTile::init()) return false;
    requestDetail();
    onDetailCallback(nullptr);
    m_gathering = Gathering();
    // The player's own march to this field supplies figures before the reply arrives. The first
    // match is taken, and without one the gathering values stay at their defaults.
    for (const auto& entry : world()->marchs) {
        const HVRMarchInfo* march = entry.second.get();
        if (!march || march->ownerType != 0 || march->endPointIndex != static_cast<int>(m_info.cityIndex)) continue;
        m_gathering = Gathering{march->load, march->collectSpeed, march->collectStart, march->collected, march->speedChangeTime};
        break;
    }
    // The total is known from the reply alone. While it is 0 updateView leaves the title blank and
    // update asks for no capped refresh.
    m_total = 0;
    if (!liveInfo().ownerName.empty() && liveInfo().ownerName != player().name) addNameNode();
    updateView();
    m_requesting = false;
    addToParent();
    m_occupyScreens = {{5, "RsrcDmdmine_Occupy"}, {3, "RsrcFarm_Occupy"}, {0, "RsrcOilwell_Occupy"},
                       {2, "RsrcSteelmill_Occupy"}, {1, "RsrcAlloymine_Occupy"}};
    m_recallScreens = {{5, "RsrcDmdmine_Recall"}, {3, "RsrcFarm_Recall"}, {0, "RsrcOilwell_Recall"},
                       {2, "RsrcSteelmill_Recall"}, {1, "RsrcAlloymine_Recall"}};
    m_infoScreens = {{5, "RsrcDmdmine_Instrctn"}, {3, "RsrcFarm_Instrctn"}, {0, "RsrcOilwell_Instrctn"},
                     {2, "RsrcSteelmill_Instrctn"}, {1, "RsrcAlloymine_Instrctn"}};
    return true;
}

void HVRResourceTile::onEnter() {
    HVRBaseTile::onEnter();
    scheduleUpdate();
}

void HVRResourceTile::onExit() {
    // Stops the per-frame update and drops the pending reply before the base class leaves, so
    // neither touches a ring that is no longer shown.
    unscheduleAllCallbacks();
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseTile::onExit();
}

// The type is ignored: slot 3 is returned whatever is asked for.
Node* HVRResourceTile::getNodeByType(const std::string&) const { return getButton(3); }

void HVRResourceTile::requestDetail() {
    m_requesting = true;
    auto* command = new WorldDetailCommand(static_cast<int>(m_info.cityIndex), player().viewServerId);
    command->setCallback(CallFuncO::create(this, &HVRResourceTile::onDetailCallback, nullptr));
    command->sendAndRelease();
}

bool HVRResourceTile::live() const { return worldShown() && world()->worldActive && isRunning(); }

void HVRResourceTile::onDetailCallback(Ref* result) {
    AutoSafeRef keep(this);
    // Cleared before any early return. update does nothing while the flag is set, so leaving it
    // set after a failed reply would stop the title and later requests for good.
    m_requesting = false;
    if (!live()) return;
    Dictionary* d = detailOf(result);
    if (!d) return;
    HVRWorldController* w = world();
    if (R::has(d, "uid")) {
        m_uid = R::getString(d, "uid");
        if (R::has(d, "q")) {
            // The figures are gathered in a copy and stored together, so a half-readable reply
            // cannot mix a new load with an old speed. Load, speed and start are required; a
            // missing speed becomes -1 and fails the test. The collected amount and change time
            // are optional and keep their former values.
            Gathering g = m_gathering;
            int load = 0, collected = 0;
            double start = 0, change = 0;
            const double speed = R::hasNumber(d, "spd") ? R::getDouble(d, "spd") : -1;
            // A reply whose figures do not read keeps the ones shown.
            if (readCount(d, "q", load) && std::isfinite(speed) && speed >= 0 && readTime(d, "sdt", start)) {
                g.load = load;
                g.speed = speed;
                g.start = start;
                if (readCount(d, "collected", collected)) g.collectedAtChange = collected;
                if (readTime(d, "changeCollectSpdTime", change)) g.changeTime = change;
                m_gathering = g;
            }
        }
    } else {
        // Nobody holds the field any more: the march that stayed there goes.
        for (auto it = w->marchs.begin(); it != w->marchs.end(); ++it) {
            // The search is for a march in state 1 at this field, so one still on its way in state
            // 0 is kept.
            if (!it->second || it->second->endPointIndex != static_cast<int>(m_info.cityIndex) || it->second->state != 1)
                continue;
            // The scene is told first, since the tag is read from the record that the next line
            // destroys. The loop must end after the erase, as the iterator is no longer valid.
            if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->removeMarchByTag(it->second->marchTag);
            w->marchs.erase(it);
            break;
        }
        // The ring's own copy and the world's record are both cleared, so the two agree that the
        // field is free.
        m_info.ownerName.clear();
        auto held = w->cityTable.find(m_info.cityIndex);
        if (held != w->cityTable.end()) held->second.ownerName.clear();
    }
    if (R::has(d, "tq")) {
        int total = 0;
        if (readCount(d, "tq", total)) {
            m_total = total;
            // A total of 0 means the field is used up: the map is refreshed and the ring closes
            // without drawing a new view. A total that does not read leaves the old one in place.
            if (total == 0) {
                if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->updateDynamicMap(Vec2(-1, -1));
                closeThis();
                return;
            }
        }
    }
    // The key's presence is what counts here, not its value.
    HVRGlobalData::shared()->territoryEffectCached = R::has(d, "territory_positive_effect") ? 1 : 0;
    updateView();
}

// Runs each frame to count the title down and to notice changes of holder. It asks the server
// again through requestDetail, and m_requesting then holds off further frames until the reply has
// been handled.
void HVRResourceTile::update(float) {
    if (m_requesting || !live()) return;
    const int state = getState();
    bool refresh = false;
    if (state != m_shownState) {
        // The player's own march has left the field, so the ring closes instead of offering to
        // occupy it anew.
        if (m_shownState == 1 && state == 0) {
            closeThis();
            return;
        }
        refresh = true;
        // Forgetting the last request time lets the new holder's full march trigger a request at
        // once.
        m_cappedAskedAt = -1;
    }
    if (m_shownState != 0) {
        const double now = world()->getTime();
        int gathered = gatheredAt(now, true);
        // A march gathers no more than it can carry or the field holds. With a load of 500, a
        // total of 800 and 620 computed, gathered becomes 500 and the title shows 300.
        const int cap = std::min(m_gathering.load, m_total);
        if (gathered >= cap) {
            gathered = cap;
            // A full march asks once, then again only after a while.
            if (m_total > 0 && (m_cappedAskedAt < 0 || now - m_cappedAskedAt >= kCappedRetryMs)) {
                refresh = true;
                m_cappedAskedAt = now;
            }
        }
        if (HVRLabel* title = getTitle()) title->setString(HVRCommonUtils::getResourceStr(m_total - gathered));
    }
    if (refresh) requestDetail();
}

void HVRResourceTile::updateView() {
    if (Node* icon = getIconNode()) {
        icon->removeAllChildren();
        Sprite* picture = Sprite::createWithSpriteFrameName(HVRCommonUtils::getResourceIconByType(m_info.tileKind));
        // An empty sprite stands in for a missing frame, so the size can be read below without a
        // null test.
        if (!picture) picture = Sprite::create();
        const Size size = picture->getContentSize();
        const float longest = std::max(size.width, size.height);
        // Larger pictures shrink to 20 on their longer side, 40 by 30 scaling by 0.5 to 20 by 15.
        // Smaller ones keep their size.
        if (longest > 20) picture->setScale(20 / longest);
        icon->addChild(picture);
    }
    // This is where the shown state catches up with the current one; update compares against it to
    // detect a change.
    m_shownState = getState();
    if (HVRLabel* title = getTitle()) {
        if (m_total == 0) {
            title->setString("");
        } else {
            // A free field shows its full total. For a held one the gathered amount is limited to
            // the total, so the remainder cannot go below 0.
            const int gathered = m_shownState == 0 ? 0 : std::min(gatheredAt(world()->getTime(), false), m_total);
            title->setString(HVRCommonUtils::getResourceStr(m_total - gathered));
        }
    }
    struct Entry {
        int slot;
        const char* key;
        TileButtonState state;
    };
    std::vector<Entry> ring;
    if (player().isInSelfServer()) {
        switch (m_shownState) {
            case 0: ring = std::vector<Entry>{{3, "108720", TileOccupy}, {2, "108730", TileInformation}}; break;
            case 1: ring = std::vector<Entry>{{3, "108725", TileRecall}, {2, "108730", TileInformation}}; break;
            case 2: ring = std::vector<Entry>{{2, "108721", TileProfile}, {3, "108730", TileInformation}}; break;
            // State 3 is the remaining value getState can give, and it gets the four-button set
            // with attack and scouting.
            default:
                ring = std::vector<Entry>{{3, "108723", TileAttack}, {2, "108721", TileProfile}, {5, "108722", TileScout}, {4, "108730", TileInformation}};
                break;
        }
    } else if (m_shownState != 0) {
        ring = std::vector<Entry>{{1, "108742", TileProfile}};
    } else {
        ring = std::vector<Entry>{{1, "108730", TileInformation}};
    }
    setButtonCount(static_cast<int>(ring.size()));
    for (const Entry& e : ring) {
        setButtonName(e.slot, H::text(e.key));
        setButtonState(e.slot, e.state);
    }
    for (int slot = 1; slot <= kSlots; ++slot)
        setButtonCallback(slot, [this](Ref* sender, Control::EventType event) { onClickButton(sender, event); });
}

HVROldBaseTile* HVRResourceTile::getFavoriteView() {
    static const char* const kNames[] = {"108576", "108577", "108578", "108579", "108580", "108581"};
    const int kind = m_info.tileKind;
    // The bounds check guards the array index. A kind outside 0 to 5 adds no name, and the
    // favourite is then called by the title's text alone.
    std::string name = kind >= 0 && kind <= 5 ? H::text(kNames[kind]) : std::string();
    if (HVRLabel* title = getTitle()) name += title->getString();
    return HVRAddFavorite::create(m_info.cityIndex, name, 0);
}

void HVRResourceTile::onClickButton(Ref* sender, Control::EventType) {
    AutoSafeRef keep(this);
    HVRWorldController* w = world();
    // Both marks are shared with the other rings, so they are reset on every click before a case
    // sets its own. Otherwise an earlier occupation could carry over into this march.
    w->occupyFlag = 0;
    w->marchTargetKind = -1;
    const int kind = m_info.tileKind;
    auto report = [kind](const std::map<int, std::string>& table) {
        auto it = table.find(kind);
        if (it != table.end()) screen(it->second);
    };
    const uint32_t index = m_info.cityIndex;
    switch (getButtonState(dynamic_cast<ControlButton*>(sender))) {
        case TileOccupy:
        case TileAttack: {
            // The current owner decides, not the caption clicked: an occupy button on a field that
            // was taken in the meantime follows the attack path, with the protection warning. The
            // second argument of openMarchDeploy is 1 there and 0 for a free field.
            if (!liveInfo().ownerName.empty()) {
                w->marchTargetKind = 2;
                if (playerInProtection())
                    HVRYesNoDlg::show(H::text("101438"), [index] { world()->openMarchDeploy(index, 1, 0, -1, -1, "", 0); }, 0);
                else
                    w->openMarchDeploy(index, 1, 0, -1, -1, "", 0);
            } else {
                w->marchTargetKind = marchOutFor(index) ? 1 : 0;
                w->occupyFlag = 1;
                w->openMarchDeploy(index, 0, 0, -1, -1, "", 0);
                report(m_occupyScreens);
            }
            postGuide("WR_attack");
            break;
        }
        case TileProfile:
            HVRRoleInfoDlg::createInfoByUid(m_uid);
            break;
        case TileScout: {
            // The tile is copied so that the dialog's callback still has it once the ring has
            // closed below.
            HVRWorldCityInfo tile = m_info;
            if (playerInProtection())
                HVRYesNoDlg::show(H::text("101438"), [tile]() mutable {
                    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->addDialog(HVRScoutDlg::create(tile));
                }, 0);
            else if (HVRWorldSeam* scene = HVRWorldSeam::current())
                scene->addDialog(HVRScoutDlg::create(m_info));
            break;
        }
        case TileRecall: {
            const std::string uuid = ownMarchOn(index);
            // Nothing stationed here means nothing to recall; the ring stays open and no screen is
            // reported.
            if (uuid.empty()) return;
            recall(uuid, index, true);
            report(m_recallScreens);
            break;
        }
        case TileInformation: {
            sound();
            // On the player's own field the dialog gets the current gathering figures and total.
            // In the other states a general text is chosen by the field's kind: 0 to 3 and 5 fill
            // a name into a common title, 6 and 7 have a text of their own.
            if (getState() == 1) {
                popUp(HVRResourceTileInfoDlg::create(m_info, m_gathering, m_total));
            } else {
                const std::string body = H::text(kind == 5 ? "108631" : "108629");
                const char* named = kind == 3 ? "102013" : kind == 0 ? "102011" : kind == 2 ? "102012" : kind == 1 ? "102010"
                                    : kind == 5 ? "108581" : nullptr;
                if (named)
                    popUp(HVRTipsNewDlg::create(H::text("108764", {H::text(named)}), body, TextHAlignment::CENTER));
                else if (kind == 6)
                    popUp(HVRTipsDlg::create(H::text("108784"), TextHAlignment::LEFT));
                else if (kind == 7)
                    popUp(HVRTipsDlg::create(H::text("108785"), TextHAlignment::LEFT));
            }
            report(m_infoScreens);
            break;
        }
        default:
            break;
    }
    closeThis();
}

// ---------------------------------------------------------------------------------------------
// The ruin

HVRMonsterTile* HVRMonsterTile::create(HVRWorldCityInfo& info) {
    auto* ring = new HVRMonsterTile(info);
    return engine::autoreleasedOrNull(ring, ring->initTile());
}

int HVRMonsterTile::mainIndex() const {
    // The explore dialogs are opened for this index, so a click on a side tile of a ruin reaches
    // the same main tile as a click on the main one.
    return m_info.parentCityIndex > 0 ? m_info.parentCityIndex : static_cast<int>(m_info.cityIndex);
}

namespace {

// The first active alliance ruin activity of the activity list; null when none.
HVRActivityEventObj* allianceRuinActivity() {
    Array* list = HVRActivityController::getInstance()->eventList.get();
    if (!list) return nullptr;
    // Entries of other classes give null in the cast and are skipped. The first event of type 3
    // ends the search.
    for (Ref* entry : *list)
        if (auto* event = dynamic_cast<HVRActivityEventObj*>(entry))
            if (event->type == 3) return event;
    return nullptr;
}

}  // namespace

bool HVRMonsterTile::init() {
    if (!HVRBaseTile::init()) return false;
    using Handler = void (HVRMonsterTile::*)(Ref*, Control::EventType);
    struct Entry {
        int slot;
        const char* key;
        TileButtonState state;
        Handler handler;
    };
    const Entry info{2, "108730", TileRuinInformation, &HVRMonsterTile::onInfoClick};
    const Entry explore{3, "1000106", TileExplore, &HVRMonsterTile::onClickOccupy};
    const std::string& id = m_info.campText;
    // An empty text, "0" and the two spellings of null all mean that there is no alliance
    // exploration here.
    const bool exploreId = !id.empty() && id != "null" && id != "NULL" && id != "0";
    const bool activity = allianceRuinActivity() != nullptr;
    std::vector<Entry> ring;
    // Activity and exploration id each add a button to information and explore, giving two to four
    // in the own kingdom. When one of them is present it takes slot 1; when both are, slots 2 to 5
    // are used and the activity moves to slot 5.
    if (!HVRGlobalData::shared()->playerInfo.isInSelfServer())
        ring = std::vector<Entry>{{1, "108730", TileRuinInformation, &HVRMonsterTile::onInfoClick}};
    else if (activity && exploreId)
        ring = std::vector<Entry>{{5, "133003", TileAllianceActivity, &HVRMonsterTile::onAllianceActClick}, info, explore,
                {4, "1000107", TileAllianceExplore, &HVRMonsterTile::onAllianceExplore}};
    else if (activity)
        ring = std::vector<Entry>{info, explore, {1, "133003", TileAllianceActivity, &HVRMonsterTile::onAllianceActClick}};
    else if (exploreId)
        ring = std::vector<Entry>{info, explore, {1, "1000107", TileAllianceExplore, &HVRMonsterTile::onAllianceExplore}};
    else
        ring = std::vector<Entry>{info, explore};
    setButtonCount(static_cast<int>(ring.size()));
    for (const Entry& e : ring) {
        setButtonName(e.slot, H::text(e.key));
        setButtonState(e.slot, e.state);
        const Handler handler = e.handler;
        setButtonCallback(e.slot, [this, handler](Ref* sender, Control::EventType event) { (this->*handler)(sender, event); });
    }
    addToParent();
    return true;
}

void HVRMonsterTile::onInfoClick(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    popUp(HVRTipsNewDlg::create(H::text("108765"), H::text("108656"), TextHAlignment::CENTER));
    screen("Ruin_Instrctn");
    closeThis();
}

void HVRMonsterTile::onClickOccupy(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    popUp(HVRMonsterDetailDlg::create(mainIndex()));
    screen("Ruin_Explore");
    closeThis();
}

void HVRMonsterTile::yesFun() { fullScreen(HVRJoinAllianceDlg::create(11)); }

void HVRMonsterTile::onAllianceActClick(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    if (!player().isInAlliance()) {
        HVRYesNoDlg::showVariableTitle(H::text("133032"), [] { yesFun(); }, H::text("115001"));
    } else if (HVRActivityEventObj* event = allianceRuinActivity()) {
        popUp(HVRAllianceAcDlg::create(event));
    }
    closeThis();
}

void HVRMonsterTile::onAllianceExplore(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    popUp(HVRAllianceExploreDlg::create(mainIndex()));
    closeThis();
}

HVROldBaseTile* HVRMonsterTile::getFavoriteView() {
    // City type 6 is filed under a fixed name; for other types the terrain's name is used.
    return HVRAddFavorite::create(m_info.cityIndex, H::text(m_info.cityType == 6 ? "108655" : m_info.terrainName), 0);
}
