// The score event: its dialog opened against a scripted "score.info", printed as the title, the
// score and the bar it shows; with --verbose also the places and the countdown.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "RunSteps.h"
#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/activity/HVRActivityBeginDlg.h"

using namespace engine;
using nlohmann::json;

void runScoreEvent(DevServer& server, float interval, bool verbose) {
    // A running event in its second of three phases whose rank rewards are known, so the dialog asks
    // "score.info" at once.
    HVRActivityEventInfo& event = HVRActivityController::getInstance()->currentEvent;
    const int now = HVRGlobalData::shared()->getWorldTime();
    event.beginTime = now - 600;
    event.endTime = now + 7200;
    event.curPhase = 2;
    event.maxPhase = 3;
    Array* places = Array::create();
    places->addObject(Dictionary::create());
    event.setRankReward(places);

    auto step = [](int score) { return json{{"score", std::to_string(score)}, {"reward", json::array({{{"type", "5"}, {"value", "100"}}})}}; };
    server.setReply("score.info", {{"name", "133000"}, {"score", "1500"}, {"rank", "42"}, {"totalRank", "0"},
                                   {"event", "200001|200361"}, {"reward", json::array({step(1000), step(2000), step(3000)})}});
    HVRActivityBeginDlg* dialog = HVRActivityBeginDlg::create();
    if (!dialog) {
        std::printf("score event: the dialog was not opened\n");
        return;
    }
    HVRSafeObject<HVRActivityBeginDlg> held(dialog);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->addDialog(dialog, false, true);
    const bool answered = stepUntil(interval, [dialog] { return !dialog->getEventString().empty(); });
    if (!answered) {
        std::printf("score event: \"score.info\" was not answered\n");
    } else {
        std::printf("score event: \"%s\", score %s, bar %d%%\n", dialog->getTitleText()->getString().c_str(),
                    dialog->getScoreText()->getString().c_str(), static_cast<int>(dialog->getBar()->getPercentage()));
        if (verbose)
            std::printf("score event: places %s and %s, \"%s\", ways to earn points %s\n", dialog->getOwnRankText().c_str(),
                        dialog->getTotalRankText().c_str(), dialog->getTimeText()->getString().c_str(),
                        dialog->getEventString().c_str());
    }
    dialogs->removeAllDialog();
    event.setRankReward(nullptr);
}
