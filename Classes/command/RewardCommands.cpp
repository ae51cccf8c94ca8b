#include "command/RewardCommands.h"

#include "command/NetResult.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRTimedPeriod.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

// --- the rescue helicopter ---

namespace {

constexpr int kHelicopterBackNotice = 20151110;

}  // namespace

RescueCommand::RescueCommand(int type) : CommandBase("get.airplane", kNoCheck) {
    putParam("type", Integer::create(type));
}

void RescueCommand::onSuccess(Dictionary* params) {
    using R = HVRDictReader;
    namespace H = HVRRecordHelpers;
    HVRHelicopterController* helicopter = HVRHelicopterController::getInstance();
    HVRExploreTaskController* tasks = HVRExploreTaskController::getInstance();
    helicopter->setStartTime(H::clampInt(R::getInt64(params, "startTime") / 1000));
    helicopter->setCDTime(R::getInt(params, "time"));
    HVRTimedPeriod::rescheduleNotice(kHelicopterBackNotice, helicopter->getCDTime(), H::text("77004099"), "0", "27");
    if (Array* rewards = dynamic_cast<Array*>(params->objectForKey("reward"))) helicopter->setItems(rewards);
    if (Array* goods = dynamic_cast<Array*>(R::getDict(params, "prizes")->objectForKey("goods")))
        helicopter->setItemCounts(goods);
    if (R::has(params, "heroHaved")) tasks->setSavedHeros(R::getString(params, "heroHaved"));
    if (R::has(params, "heroToSave")) tasks->setHeroToSave(R::getInt(params, "heroToSave"));
    if (R::has(params, "heroSaved")) helicopter->setCurHeroSaved(R::getInt(params, "heroSaved"));
    if (R::has(params, "time")) tasks->setRescueNeedTime(R::getInt(params, "time"));
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* RescueCommand::onError(Dictionary*) { return nullptr; }
