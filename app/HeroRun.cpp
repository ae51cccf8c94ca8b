// The main job's heroes: the login set's two hero-equipment pieces (one worn by the altar hero
// 300001, a stronger free one), the lord's free skill points and talent points and the total of
// effect 101; then the free piece put on in place of the worn one against a scripted "hero.puton",
// and the wearer, the hero-equipment power and the total again, on one line (each piece and the
// skill trees with --verbose).

#include <cstdio>
#include <memory>
#include <string>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/HVRCommonUtils.h"
#include "command/EquipmentCommands.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRTalentController.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

constexpr int kEffect = 101;
constexpr char kHero[] = "300001";

std::string wearerOf(const HVREQUMController* equipment) {
    const HVREQUMinfo* worn = equipment->getEQUMListByHeroIdPos(kHero, 1);
    return worn ? worn->uuid : std::string("nothing");
}

}  // namespace

void runHeroes(DevServer& server, float interval, bool verbose) {
    HVREQUMController* equipment = HVREQUMController::getInstance();
    HVRGlobalData* data = HVRGlobalData::shared();
    if (verbose) {
        for (const auto& [uuid, piece] : equipment->getAllEquipments())
            std::printf("hero piece %s: item %d, post %d, quality %d, power %d, %s %d, %zu effects\n", uuid.c_str(),
                        piece->itemId, piece->position, piece->color, piece->power, piece->state ? "worn by" : "free, hero",
                        piece->heroId, piece->attributes.size());
        for (const auto& [uuid, general] : data->generals)
            std::printf("general %s: trees %zu, %d skill points used\n", uuid.c_str(), general.treeList.size(),
                        HVRGeneralManager::getInstance()->getTotalUsedSkillPoint(general));
    }
    const int freePoints = data->generals.empty()
                               ? 0
                               : HVRGeneralManager::getInstance()->getTotalFreeSkillPoint(data->generals.begin()->second);
    std::printf("heroes: %zu hero pieces, %d free skill points, %d talent points, effect %d total %.1f (equipment %.1f); ",
                equipment->getAllEquipments().size(), freePoints, HVRTalentController::getInstance()->remainingPoints,
                kEffect, static_cast<double>(HVRCommonUtils::getEffectValueByNum(kEffect, true)),
                static_cast<double>(equipment->getEQUMEffect(kEffect)));

    // The strongest free helmet in place of the worn one.
    const HVREQUMinfo* worn = equipment->getEQUMListByHeroIdPos(kHero, 1);
    std::string freeUuid;
    for (const std::string& uuid : equipment->getUseableEqum(kHero, 1))
        if (!worn || uuid != worn->uuid) freeUuid = uuid;
    if (freeUuid.empty()) {
        std::printf("no free piece to put on\n");
        return;
    }
    server.setReply("hero.puton", nlohmann::json::object());
    auto answered = std::make_shared<bool>(false);  // the callback may outlive this run
    auto* command = new HVREQUMCommand("on", kHero, freeUuid, worn ? worn->uuid : "");
    command->setSuccessCallback(CallFuncO::create([answered](Ref*) { *answered = true; }, nullptr));
    command->sendAndRelease();
    stepUntil(interval, [&] { return *answered; });
    std::printf("\"hero.puton\" %s %s: %s wears it, hero-equipment power %.0f, effect %d total %.1f\n",
                *answered ? "answered for" : "not answered for", freeUuid.c_str(), wearerOf(equipment) == freeUuid ? kHero : "nobody",
                data->playerInfo.heroEquipPower, kEffect, static_cast<double>(HVRCommonUtils::getEffectValueByNum(kEffect, true)));
}
