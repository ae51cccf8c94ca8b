// The monster siege pop-up against a scripted "monster.siege.activity.info" (a siege under way with
// kills of two monsters): the view chosen, its title countdown and kill rows, as one text for the
// alliance war list's line.

#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRAllianceActInfo.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/alliance/HVRAllianceAcDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Gives the game clock shifted by the given seconds, as text in milliseconds; a negative shift
// lies in the past. The clock is widened to 64 bits before the product, which would not fit in 32:
// a clock of 1700000000 and 45 seconds give "1700000045000".
std::string siegeMs(int seconds) {
    return std::to_string((static_cast<int64_t>(HVRGlobalData::shared()->getTimeStamp()) + seconds) * 1000);
}

// Any value besides the three named views falls to the default, so the caller's text then reads
// "no view".
const char* viewName(HVRAllianceAcDlg::View view) {
    switch (view) {
        case HVRAllianceAcDlg::View::Ready: return "ready";
        case HVRAllianceAcDlg::View::Start: return "start";
        case HVRAllianceAcDlg::View::Detail: return "detail";
        default: return "no";
    }
}

}  // namespace

// Returns the text instead of printing it, since the caller puts it on its own line. A dialog that
// can't be made gives a short text too, so the result is never empty.
std::string monsterSiegeViewText(DevServer& server, float interval) {
    // The reply is set before the dialog exists, so its request finds the answer whenever it is
    // sent. Now lies inside both spans: the activity runs from 30 minutes ago to 30 minutes ahead,
    // the siege from 5 minutes ago to 15 ahead. Monster 200001 comes twice, with counts 3 and 4,
    // so three entries stand for two monsters.
    server.setReply("monster.siege.activity.info",
                    {{"activityST", siegeMs(-1800)}, {"activityET", siegeMs(1800)}, {"siegeST", siegeMs(-300)},
                     {"siegeET", siegeMs(900)}, {"round", "3"}, {"x", "120"}, {"y", "240"},
                     {"nextRoundTime", siegeMs(45)},
                     {"monsterInfo", json::array({{{"monsterId", "200001"}, {"count", "3"}},
                                                  {{"monsterId", "200002"}, {"count", "2"}},
                                                  {{"monsterId", "200001"}, {"count", "4"}}})}});
    HVRAllianceAcDlg* siege = HVRAllianceAcDlg::create(HVRActivityEventObj::create());
    if (!siege) return "monster siege: not made";
    HVRSafeObject<HVRAllianceAcDlg> held(siege);
    HVRDialogController::getInstance()->addDialog(siege, false, true);
    // The loading view going away is the sign that the dialog has its answer; reading the shown
    // view earlier could give the state before the choice.
    stepUntil(interval, [&] { return !siege->getLoadingView(); });
    std::string line = std::string("monster siege: ") + viewName(siege->getShownView()) + " view";
    // The round, the place and the kill rows are added for the detail view alone; the other views
    // leave just their name in the text.
    if (siege->getShownView() == HVRAllianceAcDlg::View::Detail) {
        const HVRAllianceActInfo& info = HVRActivityController::getInstance()->getAllianceActInfo();
        line += ", round " + std::to_string(info.round) + " at (" + std::to_string(info.x) + ", " +
                std::to_string(info.y) + "), kills";
        // The rows come in pairs: the monster's name, then its count.
        const char* separator = " ";
        for (Node* child : siege->getKillRows()->getChildren()) {
            auto* text = dynamic_cast<HVRLabel*>(child);
            // Children that aren't labels are passed over and leave the separator as it was.
            if (!text) continue;
            line += separator + text->getString();
            // The separator for the next text depends on this one: a text that starts with "X " is
            // a count and closes a pair. The labels "Wolf", "X 7", "Bear", "X 2" become " Wolf X
            // 7, Bear X 2".
            separator = text->getString().rfind("X ", 0) == 0 ? ", " : " ";
        }
    }
    HVRDialogController::getInstance()->removeDialog(siege, false);
    Director::getInstance()->mainLoop(interval);
    return line;
}
