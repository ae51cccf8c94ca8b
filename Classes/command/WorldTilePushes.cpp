/*
 * Handles the world tile pushes by changing the tables of HVRWorldController and the player's own
 * data in HVRGlobalData, then asking the world scene to redraw. The handlers keep no state of
 * their own, so each push is complete in itself. The scene comes from HVRWorldSeam::current() and
 * may be null; the tables are still written then, and only the drawing is left out. Crash, refresh
 * and relic-finish pushes need just a message, while the others stop without "params".
 */
#include "command/WorldTilePushes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/PendingPush.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRSocialController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldTileFields.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// The building whose para2 is the first part of the own city's defence; the effect number below
// gives the second part.
constexpr int kWallKey = 419000001;
constexpr int kCityDefenceEffect = 125;

// Logs the push as every handler does and gives its "params" (null without them).
Dictionary* paramsOf(const char* handler, Dictionary* message) {
    // The cast gives null both for a missing "params" and for one that is no dictionary, so
    // callers test a single case.
    if (!message) return nullptr;
    logPendingPush(handler, message);
    return dynamic_cast<Dictionary*>(message->objectForKey("params"));
}

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

void hintWithName(const std::string& key, const std::string& name) {
    HVRCommonUtils::flyHint("", "", H::text(key, {name}), 0, 3.0f);
}

// Gives null for a missing key, an index of 0 or less, or a tile not in cityTable. The sign is
// tested before the cast, as -1 would otherwise turn into 4294967295 and be looked up. The pointer
// leads into the table itself, so writes through it change the stored tile, and it must not be
// kept once the entry may have gone.
HVRWorldCityInfo* tileOf(Dictionary* params, const char* key) {
    if (!R::has(params, key)) return nullptr;
    const int index = R::getInt(params, key);
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto found = index > 0 ? table.find(static_cast<uint32_t>(index)) : table.end();
    return found == table.end() ? nullptr : &found->second;
}

// A protection time of a tile's owner: written and the tile drawn again, only when both the
// tile and its owner's record are known.
template <typename Write>
void protectionUpdate(Dictionary* params, const char* timeKey, Write write) {
    if (!params || !R::has(params, timeKey)) return;
    HVRWorldCityInfo* tile = tileOf(params, "i");
    if (!tile) return;
    auto& owners = HVRWorldController::getInstance()->playerTileTable;
    auto owner = owners.find(tile->ownerName);
    if (owner == owners.end()) return;
    // The caller's function picks the field; the scaling is shared, so a sent 90 is stored as
    // 90000.
    write(owner->second, R::getDouble(params, timeKey) * 1000.0);
    if (auto* scene = HVRWorldSeam::current()) scene->createCity(*tile);
}

void refreshAround() {
    if (auto* scene = HVRWorldSeam::current()) scene->updateDynamicMap(Vec2(-1, -1));
}

}  // namespace

void WorldTeleportPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("WorldTeleportPush", message);
    if (!params || !R::has(params, "i") || !R::has(params, "t") || !R::has(params, "o")) return;
    const int type = R::getInt(params, "t");
    const int index = R::getInt(params, "i");
    std::string owner = R::getString(params, "o");
    // The name is bounded before its first use, so the table key, the comparison with the player's
    // own name and the scene all get the same text.
    H::boundText(owner, HVRWorldTileFields::maxLength(HVRTileKey::o));
    // Only type 1 writes the owner's record; every type still reaches doTeleport at the end.
    if (type == 1) {
        HVRGlobalData* data = HVRGlobalData::shared();
        HVRPlayerTileInfo& record = HVRWorldController::getInstance()->playerTileTable[owner];
        // These four keep their old values when the push leaves them out, whereas the place,
        // protection time and level below are written each time. A name not seen before starts
        // from a fresh record.
        if (R::has(params, "shili")) record.osl = R::getInt(params, "shili");
        if (R::has(params, "honor")) record.honor = R::getInt(params, "honor");
        if (R::has(params, "oac")) record.oac = R::getInt(params, "oac");
        if (R::has(params, "countryflag")) record.countryFlag = R::getString(params, "countryflag");
        record.cityIndex = index;
        record.protectEndTime = R::getDouble(params, "time");
        record.level = R::getInt(params, "l");
        record.fireEndTime = 0;
        if (owner == data->playerInfo.name) {
            record.relation = 0;
            auto wall = data->buildings.find(kWallKey);
            const double wallDefence = wall == data->buildings.end() ? 0 : wall->second.para2;
            // A negative sum is no defence at all, never a wrapped-around one.
            const double defence = wallDefence + HVRCommonUtils::getEffectValueByNum(kCityDefenceEffect, true);
            // With a wall value of 200 and an effect of -250 the sum is -50, and the stored
            // defence is 0.
            data->cityDefValue = H::clampInt(static_cast<int64_t>(H::toUnsigned(std::max(0.0, defence))));
            data->cityFireTime = 0;
            data->lastCityDefTime = 0;
            data->cityFireSyncTime = 0;
            post(notice::kShowCityFire);
            const Vec2 tile = HVRWorldController::getInstance()->getPointByIndex(index);
            // The limits are inclusive and both axes must hold: (626, 574) is near the centre and
            // gives style 0, (627, 600) is not and gives style 2.
            const bool nearCentre = std::fabs(tile.x - 600) <= 26 && std::fabs(tile.y - 600) <= 26;
            data->cityFireStyle = nearCentre ? 0 : 2;
        } else {
            record.relation = 2;
        }
    }
    if (auto* scene = HVRWorldSeam::current()) scene->doTeleport(type, index, owner);
}

void WorldCrashPush::handleResponse(Dictionary* message) {
    if (!message) return;
    logPendingPush("WorldCrashPush", message);
    // The city has no place until it is rebuilt.
    HVRWorldController::getInstance()->setOwnCityPoint(Vec2(-1, -1));
    // There may be no running scene to carry the view; the own city's point has been cleared by
    // then all the same.
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return;
    // A repeated push finds the view among the scene's direct children and adds no second one.
    for (Node* child : running->getChildren())
        if (child->getDescription() == "HVRCityCrashView") return;
    if (Node* view = HVRDialogController::createNode("HVRCityCrashView")) running->addChild(view);
}

void WorldProtectUpdatePush::handleResponse(Dictionary* message) {
    protectionUpdate(paramsOf("WorldProtectUpdatePush", message), "pt",
                     [](HVRPlayerTileInfo& owner, double time) { owner.protectEndTime = time; });
}

void WorldResourceProtectUpdatePush::handleResponse(Dictionary* message) {
    protectionUpdate(paramsOf("WorldResourceProtectUpdatePush", message), "pt_resource",
                     [](HVRPlayerTileInfo& owner, double time) { owner.resourceProtectEndTime = time; });
}

void WorldRelicUpdatePush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("WorldRelicUpdatePush", message);
    if (!params || !R::has(params, "rt")) return;
    // The time is stored as sent, without the scaling of protectionUpdate, and no redraw is asked
    // for.
    if (HVRWorldCityInfo* tile = tileOf(params, "id")) tile->relicResetTime = R::getDouble(params, "rt");
}

void WorldRelicFinishPush::handleResponse(Dictionary* message) {
    if (!message) return;
    logPendingPush("WorldRelicFinishPush", message);
    refreshAround();
}

void WorldRefreshPush::handleResponse(Dictionary* message) {
    if (!message) return;
    logPendingPush("WorldRefreshPush", message);
    if (auto* scene = HVRWorldSeam::current()) scene->refreshAreaOnce();
}

void WorldTowerPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("WorldTowerPush", message);
    if (!params) return;
    auto& marches = HVRWorldController::getInstance()->marchs;
    auto march = marches.find(R::getString(params, "uuid"));
    Dictionary* statuses = R::findDict(params, "es");
    if (march == marches.end() || !march->second || !statuses) return;
    // Statuses are merged by key: one named in "es" is overwritten, one not named keeps its times,
    // and an entry that is no dictionary is skipped without ending the loop.
    for (const Dictionary::Entry& entry : *statuses) {
        auto* status = dynamic_cast<Dictionary*>(entry.second);
        if (!status) continue;
        march->second->statusTimes[entry.first] = {static_cast<double>(R::getInt64(status, "st")),
                                                   static_cast<double>(R::getInt64(status, "et"))};
    }
}

void WorldTrebuchetAttPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("WorldTrebuchetAttPush", message);
    // Besides a scene, this needs the controller's worldActive flag; without it the shot is logged
    // and dropped.
    if (!params || !HVRWorldController::getInstance()->worldActive) return;
    if (auto* scene = HVRWorldSeam::current()) scene->trebuchetAttack(params);
}

void ExplorePush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("ExplorePush", message);
    if (!params) return;
    // The explore result is recorded first and for every push with "params", even when none of the
    // rewards below belong to this player.
    HVRWorldController::getInstance()->addMonsetResearchInfo(params, true);
    const std::string& uid = HVRGlobalData::shared()->playerInfo.uid;
    HVRRewardController* rewards = HVRRewardController::getInstance();
    if (Array* base = R::findArray(params, "baseReward")) {
        for (Ref* element : *base) {
            // "baseReward" appears on two levels: the outer list has one entry per uid, and the
            // list inside the entry holds the rewards themselves.
            auto* entry = dynamic_cast<Dictionary*>(element);
            if (!entry || R::getString(entry, "uid") != uid) continue;
            if (Array* own = R::findArray(entry, "baseReward")) rewards->retReward(own, true);
        }
    }
    if (Array* kills = R::findArray(params, "killReward")) {
        for (Ref* element : *kills) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            Array* dice = entry ? R::findArray(entry, "diceArr") : nullptr;
            if (!dice) continue;
            bool any = false;
            int highest = 0;
            // The first pass finds the highest throw, and the flag lets the first number read
            // replace the starting 0 whatever its value.
            for (Ref* throwRef : *dice) {
                auto* one = dynamic_cast<Dictionary*>(throwRef);
                if (!one) continue;
                const int number = R::getInt(one, "diceNum");
                if (!any || number > highest) highest = number;
                any = true;
            }
            bool mine = false;
            // The second pass asks whether this player threw that highest number. Ties all win:
            // with throws of 3, 6 and 6, either player with a 6 gets the kill reward, and the one
            // with the 3 gets nothing.
            for (Ref* throwRef : *dice) {
                auto* one = dynamic_cast<Dictionary*>(throwRef);
                if (one && R::getInt(one, "diceNum") == highest && R::getString(one, "uid") == uid) mine = true;
            }
            if (!any || !mine) continue;
            if (Array* own = R::findArray(entry, "killReward")) rewards->retReward(own, true);
        }
    }
}

void MineHelpPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("MineHelpPush", message);
    if (!params) return;
    // Only a time other than 0 raises the miner count, and only while the social controller is not
    // locked. The hint below depends on the name alone, so it can appear without the count
    // changing.
    if (R::getDouble(params, "time") != 0) {
        HVRSocialController* social = HVRSocialController::getInstance();
        if (!social->isLocked()) ++social->miner;
    }
    const std::string name = R::getString(params, "name");
    if (!name.empty()) hintWithName("107075", name);
}

void MineCallHelpPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("MineCallHelpPush", message);
    if (!params) return;
    const std::string name = R::getString(params, "fbName");
    if (!name.empty()) hintWithName("107076", name);
    // The notice depends on "fId" and the hint on "fbName", so either can happen without the
    // other. Listeners receive the whole params dictionary.
    if (!R::getString(params, "fId").empty()) post(notice::kFacebookHelpChange, params);
}
