// The missile dialog in the world against a scripted enemy city: the missiles listed and the flight
// time the server gives, on one line, before any is fired.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "RunSteps.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRMissileSelectDlg.h"

using namespace engine;
using nlohmann::json;

void runMissiles(DevServer& server, float interval) {
    if (HVRSceneController::getInstance()->getCurrentSceneId() != HVRSceneController::kWorldSceneId) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    HVRGlobalData* data = HVRGlobalData::shared();
    // The scripted city: an enemy's, three tiles east of the own; the player holds two missile types.
    const uint32_t target = HVRWorldController::getIndexByPoint(world->getOwnCityPoint() + Vec2(3, 0));
    HVRWorldCityInfo tile;
    tile.setInfo(target);
    tile.cityType = WORLD_CITY_PLAYER;
    tile.ownerName = "Raider";
    for (const auto& missile : {std::make_pair("110101", 3), std::make_pair("110102", 1)}) {
        HVRArmyInfo& record = data->missiles[missile.first];
        if (record.id.empty()) {
            record.id = missile.first;
            record.isMissile = true;
            record.free = missile.second;
        }
    }
    server.setReply("world.missile.detail", {{"$echo", json::array({"point"})}, {"missileTime", "185000"}});
    HVRSafeObject<HVRMissileSelectDlg> dialog(HVRMissileSelectDlg::create(tile));
    if (!dialog) return;
    HVRDialogController::getInstance()->addDialog(dialog.get(), false, true);
    settle(interval);
    std::string listed;
    for (const auto& row : dialog->getRows())
        if (row) listed += (listed.empty() ? "" : ", ") + row->getMissileId() + " x" + std::to_string(row->getFree());
    std::printf("missiles at (%.0f, %.0f): %s; flight time %s, fire %s\n", tile.point.x, tile.point.y,
                listed.empty() ? "none" : listed.c_str(), dialog->getTimeLabel() ? dialog->getTimeLabel()->getString().c_str() : "",
                dialog->getMarchButtonPicture() == HVRMissileSelectDlg::kReadyPicture ? "ready" : "not ready");
    HVRDialogController::getInstance()->removeAllDialog();
}
