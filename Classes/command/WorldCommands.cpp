/*
 * Builds the world map's requests and turns their replies into changes of shared game data.
 * Constructors put the parameters and keep the values by which matchesReply later knows its own
 * reply. From there control goes to onSuccess or onError, which update the world controller, the
 * player's data or the time-up processer, post notifications, and hand a NetResult to the sender's
 * callback where there is one. The march commands rely on the sender to record the stamina it
 * took, since the refund on an error uses that number alone.
 */
#include "command/WorldCommands.h"

#include <algorithm>
#include <cmath>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/NetResult.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRTimeUpMarchProcesser.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

bool inWorld() {
    return HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId;
}

void hint(const std::string& key, int type) { HVRCommonUtils::flyHint("", "", H::text(key), type, 3.0f); }

// In the world: the map window is asked again.
void refreshMap() {
    if (auto* scene = HVRWorldSeam::current()) scene->updateDynamicMap(Vec2(-1, -1));
}

// The stamina a refused march's sender took comes back, exactly that much.
void giveStaminaBack(int taken) {
    // A sender that recorded nothing leaves 0 here, so neither the value changes nor a
    // notification goes out.
    if (taken <= 0) return;
    HVRWorldController::getInstance()->staminaValue += taken;
    post(notice::kCurrentStamine);
}


}  // namespace

// --- the area ---

namespace {

// The tutorial's step that asks the area for its monster.
bool guideWantsMonster() {
    const HVRGuideController* guide = HVRGuideController::getInstance();
    const Array* targets = guide->getMonsterTargets();
    // A list that was never made and an empty one count the same: both mean that no monster is
    // known yet.
    return guide->getCurrentId() == "3030200" && (!targets || targets->count() == 0);
}

}  // namespace

// The centre is cut to whole numbers once, and those same numbers are both sent and kept. A centre
// of (12.7, 30.2) goes out as 12 and 30, and matchesReply compares the reply with 12 and 30;
// comparing with the uncut values would never match.
WorldCommand::WorldCommand(const Vec2& centre, int timeStamp, unsigned type, int serverId,
                           const std::string& extendMarchUuid)
    : CommandBase("world.get", kNoCheck),
      m_timeStamp(timeStamp),
      m_x(H::truncToInt(centre.x)),
      m_y(H::truncToInt(centre.y)),
      m_type(type) {
    putParam("x", Integer::create(m_x));
    putParam("y", Integer::create(m_y));
    putParam("timeStamp", Integer::create(timeStamp));
    putParam("type", Integer::create(static_cast<int>(type)));
    if (guideWantsMonster()) putParam("guide", Integer::create(1));
    if (!extendMarchUuid.empty()) putParam("extendMarchUuid", String::create(extendMarchUuid));
    putParam("serverId", Integer::create(serverId));
}

// Several area requests can be open while the map moves, so the stamp and both coordinates must
// agree. A request for (100, 200) with stamp 5 leaves a reply for (100, 200) with stamp 4
// unclaimed.
bool WorldCommand::matchesReply(Dictionary*, Dictionary* params) const {
    if (!R::has(params, "timeStamp") || !R::has(params, "points")) return false;
    Ref* points = params->objectForKey("points");
    const auto* list = dynamic_cast<Array*>(points);
    // "points" may come as a string or as an array. An array must hold at least one element, while
    // a string is accepted whatever its length.
    if (!dynamic_cast<String*>(points) && !(list && list->count() > 0)) return false;
    return R::getInt(params, "timeStamp") == m_timeStamp && R::getInt(params, "x") == m_x &&
           R::getInt(params, "y") == m_y;
}

void WorldCommand::onSuccess(Dictionary* params) {
    // Written into the reply's own dictionary, as text, before the scene gets it; the scene has no
    // other way here to learn the request type. Without a current world scene the reply is
    // dropped.
    params->setObject(String::create(std::to_string(m_type)), "t");
    if (auto* scene = HVRWorldSeam::current()) scene->callBackMapInfo(params);
}

NetResult* WorldCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

// --- marches ---

WorldMarchCommand::WorldMarchCommand(int targetIndex, int marchMethod, int ownerFlag, Dictionary* soldiers,
                                     Array* resources, int ept, Array* generals, int wtIndex,
                                     const std::string& team, const std::string& altarHeroId)
    : CommandBase("world.march", kNoCheck), m_marchMethod(marchMethod) {
    putParam("point", Integer::create(targetIndex));
    putParam("type", Integer::create(marchMethod));
    putParam("ownerFlag", Integer::create(ownerFlag));
    if (soldiers) putParam("soldiers", soldiers);
    if (resources) {
        putParam("res", resources);
        // A march with resources sends an empty "soldiers", put after the caller's own so that the
        // empty one stands. Swapping the two blocks would send the caller's troops along with the
        // resources.
        putParam("soldiers", Dictionary::create());
    }
    // For ept and wtIndex only -1 means "not given"; 0 is a real value and is sent.
    if (ept != -1) putParam("ept", Integer::create(ept));
    if (generals) putParam("generals", generals);
    if (wtIndex != -1) putParam("wtIndex", Integer::create(wtIndex));
    if (!team.empty()) putParam("team", String::create(team));
    if (!altarHeroId.empty()) putParam("altarHeroId", String::create(altarHeroId));
}

void WorldMarchCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Method 3 is the one whose reply changes the city's stock. The change helpers run before the
    // new amounts are stored: goldChange is passed only the new gold, and the old amount stays in
    // playerInfo until the line after it. The notification comes last, so its observers read the
    // updated resources.
    if (m_marchMethod == 3) {
        HVRCommonUtils::resourceChange(params);
        if (R::has(params, "gold")) {
            HVRCommonUtils::goldChange(R::getInt64(params, "gold"));
            data->playerInfo.setGold(R::getInt64(params, "gold"));
        }
        data->resources.setResourceData(params);
        post(notice::kCityResourcesUpdate);
    }
    // Only method 4 hands the params on. For every other method the callback gets a success whose
    // object is null and must not read it.
    callSuccess(NetResult::createWithSuccess(m_marchMethod == 4 ? params : nullptr));
    UserDefault* store = UserDefault::getInstance();
    // The flag holds its own key as its value while the hint is still due. It is cleared even when
    // no main screen exists to show the light, so the hint is tried once; from level 4 on the flag
    // is left as it is.
    if (store->getStringForKey("firstGoWorld") == "firstGoWorld" && data->playerInfo.level < 4) {
        if (auto* screen = HVRMainScreenSeam::current()) screen->showHomeBtnGuideLight();
        store->setStringForKey("firstGoWorld", "");
    }
}

NetResult* WorldMarchCommand::onError(Dictionary* params) {
    const std::string code = errorCode(params);
    if (code == "103730") {
        // Outside the world this code shows nothing at all, whereas 137469 and 137470 below show
        // their hint anywhere and tie only the map refresh to the world.
        if (inWorld()) {
            hint("103730", 2);
            refreshMap();
        }
    } else if (code == "115166") {
        HVRCommonUtils::flyText(H::textFromOne("115166", {R::getString(params, "max")}), Color3B::RED, 0.5f);
    } else if (code == "137469" || code == "137470") {
        if (inWorld()) refreshMap();
        hint(code, 1);
    } else {
        showErrorText(params);
    }
    // Placed after the branches so that every refusal reaches it, including the one that shows no
    // text.
    giveStaminaBack(m_staminaTaken);
    return nullptr;
}

WorldMarchCheck::WorldMarchCheck(int point, int cityType, int wantToFight) : CommandBase("world.march.check", kNoCheck) {
    putParam("point", Integer::create(point));
    putParam("cityType", Integer::create(cityType));
    putParam("wantToFight", Integer::create(wantToFight));
}

void WorldMarchCheck::onSuccess(Dictionary* params) { callSuccess(NetResult::createWithSuccess(params)); }

NetResult* WorldMarchCheck::onError(Dictionary* params) {
    const std::string code = errorCode(params);
    if (code == "103730" && inWorld()) {
        hint("103730", 2);
        refreshMap();
    } else if (code == "108896" && inWorld()) {
        hint("108896", 0);
        refreshMap();
    }
    giveStaminaBack(m_staminaTaken);
    // These two codes reach the callback as a plain failure even outside the world, where neither
    // hint nor refresh ran.
    if (code == "103730" || code == "108896") return NetResult::createWithFail(params);
    // Any other refusal shows its text, then code 4 with the params, so that a shared callback
    // tells it from a success.
    showErrorText(params);
    return NetResult::create(NetResult::kServerError, params);
}

WorldMarchCancelCommand::WorldMarchCancelCommand(const std::string& uuid, const std::string& itemUuid)
    : CommandBase("world.march.retreat", kNoCheck) {
    putParam("uuid", String::create(uuid));
    putParam("itemUUid", String::create(itemUuid));
}

NetResult* WorldMarchCancelCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

WorldMarchSpeedUpCommand::WorldMarchSpeedUpCommand(const std::string& uuid, const std::string& itemUuid)
    : CommandBase("world.march.spd", kNoCheck) {
    putParam("uuid", String::create(uuid));
    putParam("itemUUid", String::create(itemUuid));
}

NetResult* WorldMarchSpeedUpCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

void WorldMarchTimeUpCheckCommand::onSuccess(Dictionary* params) {
    HVRTimeUpMarchProcesser::getInstance()->requestDataBack(params);
}

NetResult* WorldMarchTimeUpCheckCommand::onError(Dictionary*) {
    HVRTimeUpMarchProcesser::getInstance()->requestDataBack(nullptr);
    return nullptr;
}

// --- one tile ---

WorldPointCommand::WorldPointCommand(const std::string& name, int point) : CommandBase(name, kNoCheck), m_point(point) {
    putParam("point", Integer::create(point));
}

// Keeps requests for different tiles apart: with tiles 500 and 501 both asked, each command claims
// only the reply that names its own tile.
bool WorldPointCommand::matchesReply(Dictionary*, Dictionary* params) const {
    return R::has(params, "point") && R::getInt(params, "point") == m_point;
}

NetResult* WorldPointCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

bool WorldMarchDetailCommand::matchesReply(Dictionary* reply, Dictionary* params) const {
    return R::has(params, "army") && WorldPointCommand::matchesReply(reply, params);
}

void WorldMarchDetailCommand::onSuccess(Dictionary* params) {
    // matchesReply has already required "army", so the entry is present here; the callback gets it
    // alone, without the surrounding params.
    callSuccess(NetResult::createWithSuccess(params->objectForKey("army")));
}

WorldDetailCommand::WorldDetailCommand(int point, int serverId, const std::string& leaderId)
    : WorldPointCommand("world.get.detail", point) {
    putParam("serverId", Integer::create(serverId));
    if (!leaderId.empty()) putParam("leaderId", String::create(leaderId));
}

void WorldDetailCommand::onSuccess(Dictionary* params) {
    HVRWorldController* world = HVRWorldController::getInstance();
    const bool order = R::has(params, "order"), erp = R::has(params, "erp");
    // Tiles count from 1 to kTileCount inclusive. The test for above 0 comes before the cast,
    // since a negative point would turn into a huge unsigned number. A point outside the range
    // skips only the camp record; the params still reach the callback.
    if ((order || erp) && getPoint() > 0 && static_cast<uint32_t>(getPoint()) <= HVRWorldController::kTileCount) {
        HVRSafeObject<HVRExploreInfo>& camp = world->monsterAttackTable[static_cast<uint32_t>(getPoint())];
        if (!camp) camp = HVRExploreInfo::create();
        // A reference of its own to the record, because camp points into the table, which the
        // controller's call below could change.
        HVRSafeObject<HVRExploreInfo> held = camp;
        if (order) held->order = R::getString(params, "order");
        if (erp) {
            // Emptied first, so that asking for the same tile again does not pile results up. An
            // "erp" that is not an array leaves the list empty, yet the times and the filled mark
            // are still set.
            held->results->removeAllObjects();
            if (Array* results = R::findArray(params, "erp")) {
                for (Ref* element : *results) {
                    // A null element ends the reading, while an element of another kind is merely
                    // passed over.
                    if (!element) break;
                    if (auto* result = dynamic_cast<Dictionary*>(element)) world->addMonsetResearchInfo(result, false);
                }
            }
            // Read as a double and divided before the cut to int: 1500000000000 would not fit into
            // 32 bits, but the resulting 1500000000 does.
            held->endTime = H::truncToInt(R::getDouble(params, "et") / 1000);
            held->startTime = H::truncToInt(R::getDouble(params, "st") / 1000);
            // Set only with "erp"; a reply that brings just "order" leaves the mark and the times
            // as they were.
            held->filled = true;
        }
    }
    // Posted before the callback, so observers of the detail view see the params first.
    if (R::has(params, "mmhp") && R::has(params, "mchp")) post(notice::kWorldDetailView, params);
    callSuccess(NetResult::createWithSuccess(params));
}

// --- one march ---

WorldMarchUuidCommand::WorldMarchUuidCommand(const std::string& name, const std::string& uuid)
    : CommandBase(name, kNoCheck), m_uuid(uuid) {
    putParam("uuid", String::create(uuid));
}

bool WorldMarchUuidCommand::matchesReply(Dictionary*, Dictionary* params) const {
    return R::has(params, "uuid") && R::getString(params, "uuid") == m_uuid;
}

NetResult* WorldMarchUuidCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

WorldMarchDetailUpdateCommand::WorldMarchDetailUpdateCommand(const std::string& uuid)
    : WorldMarchUuidCommand("world.get.march", uuid) {
    const auto& marches = HVRWorldController::getInstance()->marchs;
    auto it = marches.find(uuid);
    // The type is looked up among the marches known when the request is built. A march that is
    // absent or null there goes without the flag.
    if (it != marches.end() && it->second && it->second->marchType == 8) putParam("msFlag", Integer::create(1));
}

bool WorldResourceUpdateCommand::matchesReply(Dictionary* reply, Dictionary* params) const {
    // Uses the request's own uuid, not the reply's, and runs before the comparison; moving it
    // behind the test would leave the march queued when the reply names another one.
    HVRTimeUpMarchProcesser::getInstance()->removeTimeUpMarch(uuid());
    return WorldMarchUuidCommand::matchesReply(reply, params);
}

// --- missiles and the search ---

WorldMissileAttackCommand::WorldMissileAttackCommand(int point, const std::string& missileId)
    : CommandBase("world.missile.attack", kNoCheck) {
    putParam("point", Integer::create(point));
    putParam("missileId", String::create(missileId));
}

void WorldMissileAttackCommand::onSuccess(Dictionary* params) {
    if (Dictionary* missile = R::findDict(params, "missile")) {
        auto& missiles = HVRGlobalData::shared()->missiles;
        auto it = missiles.find(R::getString(missile, "id"));
        // Looked up with find, so an unknown id adds no entry to the table. A negative count is
        // stored as 0, and a reply without "free" keeps the old count.
        if (it != missiles.end() && R::has(missile, "free")) it->second.free = std::max(0, R::getInt(missile, "free"));
    }
    // The callback hears of the success even when no count was stored, and its object is null.
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* WorldMissileAttackCommand::onError(Dictionary* params) {
    showErrorText(params);
    // The object is null, so a fail callback has only the code to go by; the text was already
    // shown.
    return NetResult::create(NetResult::kServerError, nullptr);
}

WorldSearchUserCommand::WorldSearchUserCommand(const std::string& name, int page) : CommandBase("world.search.user", kNoCheck) {
    putParam("name", String::create(name));
    putParam("page", Integer::create(page));
}

NetResult* WorldSearchUserCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::create(NetResult::kServerError, nullptr);
}
