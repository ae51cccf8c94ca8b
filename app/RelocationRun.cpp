// The own city relocated in the world with a move item against the development server's scripted
// "world.mv" reply, the new own point, and the bookmarks the world holds.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "RunSteps.h"
#include "Engine.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRToolController.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "view/world/HVRMoveCityDlg.h"

using namespace engine;
using nlohmann::json;

void runRelocation(DevServer& server, float interval) {
    // The move needs a world to happen in; without the scene the run ends silently.
    if (!HVRWorldScene::instance()) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    HVRToolController* tools = HVRToolController::getInstance();
    HVRToolInfo* item = tools->getToolInfoById(200002);
    // An item already owned is used as it is. Otherwise the entry is filled in locally with an id,
    // a uuid and a count of one, so that there is something to use.
    if (item->getCNT() < 1) {
        item->itemId = 200002;
        item->uuid = "dev-move-1";
        item->setCNT(1);
    }
    server.setReply("world.mv", {{"$echo", json::array({"point"})}});
    // Read before the item is used, since the reply may change the own point. From (100, 200) the
    // target would be (106, 203).
    const Vec2 before = world->getOwnCityPoint();
    const Vec2 target = before + Vec2(6, 3);
    HVRSafeObject<HVRMoveCityDlg> dialog(HVRMoveCityDlg::create());
    if (!dialog) return;
    HVRDialogController::getInstance()->addDialog(dialog.get(), false, true);
    // useTool takes no argument, so the tile has to be chosen first.
    dialog->setChosenTile(target);
    dialog->useTool();
    // The result of the wait is not kept: the line is printed either way, and comparing the new
    // own point with the target tells whether the move happened.
    stepUntil(interval, [&] { return netIdle(); });
    const Vec2 after = world->getOwnCityPoint();
    std::string marks;
    // Coordinates are cut to whole numbers, giving entries such as "Home" (12, 34) k1.
    for (const auto& entry : world->favoriteTable)
        marks += (marks.empty() ? "" : ", ") + std::string("\"") + entry.second.name + "\" (" +
                 std::to_string(static_cast<int>(entry.second.point.x)) + ", " +
                 std::to_string(static_cast<int>(entry.second.point.y)) + ") k" + std::to_string(entry.second.server);
    std::printf("relocation: item %d to (%.0f, %.0f), own point (%.0f, %.0f) -> (%.0f, %.0f); bookmarks %zu: %s\n",
                item->itemId, target.x, target.y, before.x, before.y, after.x, after.y, world->favoriteTable.size(),
                marks.c_str());
}
