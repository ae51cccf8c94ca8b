#pragma once

#include <string>
#include <vector>

#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"

// A short new-player tutorial as game-database step records, first step "4070100": dialogue, an
// explanation card, a framed building ("MC_400000"), a ring button, a "lag" step, a cartoon, an
// automatic click with "pass_timer", a cartoon that passes itself, the end of the new-player
// tutorial ("4078300") and an empty "next" that ends the chain. Step "4079000" points at a step
// without a record; "4079100" clicks by itself after 3 s; "4089700" leads to "4089830", which the main
// building's state replaces by "4089875" or "4078100".
constexpr const char* kGuideStepTables = R"(<tables><Group id="guide">
  <ItemSpec id="4070100" plot="3080101" canSkip="1" mark="1" next="4070200"/>
  <ItemSpec id="4070200" explanation="guide_tip_build" next="4070300"/>
  <ItemSpec id="4070300" area="MC_400000" enforce="1" arrow="1" next="4070400"/>
  <ItemSpec id="4070400" area="BU_400000_upgrade" enforce="1" arrow="2" mark="1" next="4070500"/>
  <ItemSpec id="4070500" lag="1.5" next="4070600"/>
  <ItemSpec id="4070600" cartoon="showShip" next="4070700"/>
  <ItemSpec id="4070700" plot="3080102" auto_pass="plot" pass_timer="2" next="4070800"/>
  <ItemSpec id="4070800" cartoon="move_to_power" next="4070900"/>
  <ItemSpec id="4070900" area="UI_world_go" auto_pass="GameUI" auto_param="UI_world_go" pass_timer="0" next="4078300"/>
  <ItemSpec id="4078300" plot="3080103" next="4078400"/>
  <ItemSpec id="4078400" explanation="guide_tip_end" mark="1"/>
  <ItemSpec id="4079000" plot="3080104" next="4079999"/>
  <ItemSpec id="4079100" area="UI_build" auto_pass="BuildingScene" pass_timer="3" auto_param="2" next="4079200"/>
  <ItemSpec id="4079200" plot="3080105"/>
  <ItemSpec id="4089700" explanation="guide_tip_main" next="4089830"/>
  <ItemSpec id="4089830" plot="3080106"/>
  <ItemSpec id="4089875" plot="3080107"/>
  <ItemSpec id="4078100" plot="3080108"/>
</Group></tables>)";

// The "id" of every "stat.tt" waiting in or sent from the network controller's queues, oldest first.
inline std::vector<std::string> recordedGuideSteps() {
    std::vector<std::string> ids;
    HVRNetController* net = HVRNetController::shared();
    for (const auto* queue : {&net->getSentQueue(), &net->getRequestQueue()})
        for (const auto& command : *queue)
            if (command->getCommand() == "stat.tt") ids.push_back(command->getData()->valueForKey("id")->getString());
    return ids;
}

// A fresh account of a market region, as the new-player tutorial wants it: uid "u1", level 1 with
// no experience, 8000 wood and food.
inline void makeFreshTutorialAccount() {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->publishRegion = "market_global";
    data->playerInfo.uid = "u1";
    data->playerInfo.level = 1;
    data->playerInfo.exp = 0;
    data->resources.wood = 8000;
    data->resources.food = 8000;
}
