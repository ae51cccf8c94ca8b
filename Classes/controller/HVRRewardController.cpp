#include "controller/HVRRewardController.h"

#include "Ext/HVRCommonUtils.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRRewardItem.h"

namespace {

constexpr int kGoods = 7;

engine::Dictionary* rewardAt(engine::Array* rewards, int index) {
    if (!rewards || index < 0) return nullptr;
    return dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(static_cast<size_t>(index)));
}

}  // namespace

std::string HVRRewardController::getNameByType(int type, int value) const {
    if (type != kGoods) return HVRRewardItem::resourceName(type);
    HVRToolController* tools = HVRToolController::getInstance();
    return tools->hasToolInfo(value) ? tools->getToolInfoById(value)->getName() : std::string();
}

std::string HVRRewardController::getPicByType(int type, int value) const {
    if (type == kGoods)
        return HVRToolController::getInstance()->hasToolInfo(value) ? HVRCommonUtils::getIcon(std::to_string(value))
                                                                     : std::string();
    return type >= 0 && type <= 4 ? HVRCommonUtils::getResourceIconByType(type) : std::string();
}

std::string HVRRewardController::retReward(engine::Array* rewards, bool show) {
    m_granted.push_back({HVRSafeObject<engine::Array>(rewards), show});
    return std::string();
}

std::string HVRRewardController::getRewardNameInArrayByIndex(engine::Array* rewards, int index) const {
    engine::Dictionary* reward = rewardAt(rewards, index);
    if (!reward) return std::string();
    const int type = HVRDictReader::getInt(reward, "type");
    if (type != kGoods) return getNameByType(type, HVRDictReader::getInt(reward, "value"));
    engine::Dictionary* value = HVRDictReader::findDict(reward, "value");
    if (!value || !HVRDictReader::hasNumber(value, "itemId")) return std::string();
    HVRToolController* tools = HVRToolController::getInstance();
    const int itemId = HVRDictReader::getInt(value, "itemId");
    return tools->hasToolInfo(itemId) ? tools->getToolInfoById(itemId)->getName() : std::string();
}

int HVRRewardController::getRewardCountInArrayByIndex(engine::Array* rewards, int index) const {
    engine::Dictionary* reward = rewardAt(rewards, index);
    if (!reward) return 0;
    if (HVRDictReader::getInt(reward, "type") != kGoods) return HVRDictReader::getInt(reward, "value");
    return HVRDictReader::getInt(HVRDictReader::getDict(reward, "value"), "num");
}

engine::Array* HVRRewardController::getBossReward(const std::string& rewards) {
    bossRewardTexts.push_back(rewards);
    return engine::Array::create();
}
