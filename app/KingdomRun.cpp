// The throne at war: the throne's tile tapped on the world map, its ring printed (slot:caption
// key:state), its war information (holder, phase, countdown, bulletin lines), then the office and
// banner a "push.kingdom.officer.add" brings. The throne's state is the development server's
// fixture, its times moved onto the world clock as they stand to the fixture's own moment (the
// login data's server time), so its countdown means what it says. Against servers that were
// listening already (the tests'), the state, bulletin and push are theirs.

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "RunSteps.h"
#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRWebRequest.h"
#include "command/KingdomCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRNetController.h"
#include "model/FightInfo.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "view/dialog/kingdom/WarBuildInfoPopUpView.h"
#include "view/world/HVRThroneTile.h"

using namespace engine;
using nlohmann::json;

namespace {

json readJson(const std::string& path) {
    std::ifstream in(path);
    json value = json::parse(in, nullptr, false);
    return value.is_discarded() ? json::object() : value;
}

}  // namespace

void runKingdom(DevServer& server, float interval, bool verbose) {
    HVRWorldScene* scene = HVRWorldScene::instance();
    if (!scene) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    const std::string fixtures = DevServer::defaultFixturesDir();
    json state = readJson(fixtures + "/replies.json").value("kingdom.throne.info", json::object());
    // The login data's server seconds ("db_timezone_offset"; "db_utc_timestamp" holds the zone).
    const int64_t fixtureNow = HVRWebRequest::int64Of(readJson(DevServer::defaultAccountFile()), "db_timezone_offset");
    if (!state.is_object() || !state.contains("et") || fixtureNow == 0) return;
    const int64_t now = static_cast<int64_t>(world->getTime() / 1000);
    for (const char* key : {"opt", "st", "et"}) state[key] = HVRWebRequest::int64Of(state, key) - fixtureNow + now;
    server.setReply("kingdom.throne.info", state);
    server.setReply("act.ls", {{"act", json::array({{{"t", 0}, {"opt", state["opt"]}, {"st", state["st"]}, {"et", state["et"]}}})}});

    // The throne war as the world learns it, and the throne's tile held by the fixture's holder.
    (new WorldActivityGetCommand())->sendAndRelease();
    stepUntil(interval, [world] {
        auto war = world->activityTable.find(WORLD_ACT_THRONE);
        return war != world->activityTable.end() && war->second.state == WORLD_ACTIVITY_RUNNING;
    });
    const uint32_t throne = HVRWorldScene::kThroneIndex;
    HVRWorldCityInfo& tile = world->cityTable[throne];
    tile.setInfo(throne);
    tile.cityType = WORLD_CITY_THRONE;
    tile.throneOwnerUid = state.value("uid", "");
    scene->openTilePanel(throne);
    stepUntil(interval, [scene] { return scene->openRing() != nullptr; });
    auto* ring = dynamic_cast<HVRThroneTile*>(scene->openRing());
    if (!ring) {
        std::printf("kingdom: the throne's tile opened no ring (phase %d)\n",
                    world->getKingActivityStateByType(WORLD_ACT_THRONE));
        return;
    }
    std::string slots;
    for (int slot = 1; slot <= HVRBaseTile::kSlots; ++slot)
        if (!ring->getCaptionKey(slot).empty())
            slots += " " + std::to_string(slot) + ":" + ring->getCaptionKey(slot) + ":" + std::to_string(ring->getButtonState(slot));
    std::printf("throne ring in phase %d (slot:caption:state):%s\n", world->getKingActivityStateByType(WORLD_ACT_THRONE),
                slots.c_str());

    // Its information button: the war information, then the bulletin's first page.
    HVRSafeObject<HVRThroneTile> keep(ring);
    ring->onInfoClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* view = dynamic_cast<WarBuildInfoPopUpView*>(HVRDialogController::getInstance()->getCurrentDialog());
    if (!view) return;
    HVRSafeObject<WarBuildInfoPopUpView> held(view);
    stepUntil(interval, [view] { return view->isDataReceived(); });
    const size_t asked = server.received().size();
    view->onHistoryClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    stepUntil(interval, [view, &server, asked] {
        return server.received().size() > asked && !view->isBulletinPending() && netIdle();
    });
    const std::string first = view->getBulletin()->count() ? static_cast<FightInfo*>(view->getBulletin()->objectAtIndex(0))->text : "";
    std::printf("throne war information: holder %s of %s, phase %d, %s %s, %u bulletin lines%s%s%s\n",
                view->getLabel("m_occupyName")->getString().c_str(), view->getLabel("m_allianceName")->getString().c_str(),
                view->getPhase(), view->getLabel("m_timeTitle")->getString().c_str(),
                view->getLabel("m_timeText")->getString().c_str(), static_cast<unsigned>(view->getBulletin()->count()),
                view->hasMoreBulletin() ? " (more to come)" : "", first.empty() ? "" : ", first: ", first.c_str());
    // The first lines of the page with --verbose.
    if (verbose)
        for (size_t i = 1; i < view->getBulletin()->count() && i < 5; ++i)
            std::printf("  bulletin: %s\n", static_cast<FightInfo*>(view->getBulletin()->objectAtIndex(i))->text.c_str());
    HVRDialogController::getInstance()->removeAllDialog();

    // An office given to the player by the server.
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    const std::string before = player.officer;
    server.push({{"cmd", "push.kingdom.officer.add"}, {"params", {{"officer", "216005"}, {"o", player.name}}}});
    if (!stepUntil(interval, [&player, &before] { return player.officer != before; })) {
        std::printf("office pushed: no office reached %s\n", player.name.c_str());
        return;
    }
    std::printf("office pushed: %s is %s (%s), banner \"%s\"\n", player.name.c_str(), player.officer.c_str(),
                HVRCommonUtils::getNameById(player.officer).c_str(),
                HVRLuaController::getInstance()->getLastSystemUpdate().c_str());
}
