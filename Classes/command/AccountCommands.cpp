#include "command/AccountCommands.h"

#include "command/NetResult.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRTalentController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

VisitOtherCommand::VisitOtherCommand(const std::string& uid) : CommandBase("visit.other", kNoCheck) {
    putParam("uuid", String::create(uid));
}

// The visited city's data is applied with the server commands; the scene only waits for it.
void VisitOtherCommand::onSuccess(Dictionary*) { HVRSceneController::getInstance()->onVisitOtherReply(); }

void UserLevelCommand::onSuccess(Dictionary* params) {
    if (!params) return;
    HVRQueueController::getInstance()->initQueueData(params);
    int64_t gold = 0;
    if (HVRDictReader::readIfValue(params, "gold", gold))
        HVRGlobalData::shared()->playerInfo.gold = HVRRecordHelpers::clampInt(gold);
}

UseSkillCommand::UseSkillCommand(const std::string& skillId, const std::string& generalUid)
    : CommandBase("skill.use"), m_skillId(skillId) {
    putParam("skillId", String::create(skillId));
    putParam("gUid", String::create(generalUid));
}

void UseSkillCommand::onSuccess(Dictionary* params) {
    auto& coolDowns = HVRGeneralManager::getInstance()->skillCDs;
    HVRSafeObject<HVRSkillCDInfo>& record = coolDowns[m_skillId];
    if (!record) record = HVRSkillCDInfo::create();
    record->parse(params);
    if (const Dictionary* states = HVRDictReader::findDict(params, "effectState"))
        HVRGlobalData::shared()->parseEffectStates(states);
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* UseSkillCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::create(NetResult::kSuccess, nullptr);
}

TalentSaveCommand::TalentSaveCommand(const std::string& talentData) : CommandBase("talent.save", kNoCheck) {
    putParam("talentData", String::create(talentData));
}

TalentClearCommand::TalentClearCommand(const std::string& goodsUid) : CommandBase("talent.clear", kNoCheck) {
    putParam("goodsUid", String::create(goodsUid));
}

void TalentClearCommand::onSuccess(Dictionary* params) {
    HVRTalentController::getInstance()->clearTalentLevels();
    if (HVRDictReader::hasNumber(params, "gold")) HVRGlobalData::shared()->playerInfo.setGold(HVRDictReader::getInt64(params, "gold"));
    callSuccess(NetResult::createWithSuccess(params));
}
