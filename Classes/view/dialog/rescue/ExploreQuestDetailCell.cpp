/*
 * Shows one reward, whose key is either one of six resource names or an item id. init and
 * setQuestDetailCell both end in fill, which writes the icon, amount and name. The two lookups try
 * the resource table first and hand any other key to HVRCommonUtils.
 */
#include "view/dialog/rescue/ExploreQuestDetailCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// One resource: its reward key, its picture and the key of its name text.
struct RewardKey {
    const char* key;
    const char* picture;
    const char* nameKey;
};
constexpr RewardKey kResources[] = {
    {"food", "ui_food.png", "107514"}, {"wood", "ui_wood.png", "107511"}, {"gold", "ui_gold.png", "107518"},
    {"exp", "item786.png", "107509"},  {"iron", "ui_iron.png", "107513"}, {"stone", "ui_stone.png", "107512"},
};

// Compares text, not pointers, since key is a std::string. Null means the key is not a resource,
// and the callers then treat it as an item id.
const RewardKey* resource(const std::string& key) {
    for (const RewardKey& row : kResources)
        if (key == row.key) return &row;
    return nullptr;
}

}  // namespace

ExploreQuestDetailCell* ExploreQuestDetailCell::create(const std::string& key, int amount) {
    auto* cell = new (std::nothrow) ExploreQuestDetailCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(key, amount));
}

ExploreQuestDetailCell::~ExploreQuestDetailCell() = default;

bool ExploreQuestDetailCell::init(const std::string& key, int amount) {
    if (!CCTableViewTouchIFCell::init()) return false;
    CCBLoadFile(kLayout, this, this);
    // Runs after CCBLoadFile, as fill skips an icon or label that is not bound yet. A new line
    // limits the icon to 48, a refilled one to 44.
    fill(key, amount, 48);
    return true;
}

void ExploreQuestDetailCell::setQuestDetailCell(const std::string& key, int amount) { fill(key, amount, 44); }

void ExploreQuestDetailCell::fill(const std::string& key, int amount, float iconSize) {
    m_key = key;
    if (m_rewardIcon) {
        // The size is limited after the picture is set, since it depends on the frame shown.
        if (SpriteFrame* frame = HVRLoadSprite::getSF(getRewardIcon(key))) m_rewardIcon->setSpriteFrame(frame);
        HVRCommonUtils::setSpriteMaxSize(m_rewardIcon.get(), iconSize);
    }
    if (m_amountNumLabel) m_amountNumLabel->setString(std::to_string(amount));
    if (m_awardLabel) m_awardLabel->setString(getRewardName(key));
}

std::string ExploreQuestDetailCell::getRewardIcon(const std::string& key) {
    // "wood" gives "ui_wood.png" from the table; a key outside it goes to getIcon.
    if (const RewardKey* row = resource(key)) return row->picture;
    return HVRCommonUtils::getIcon(key);
}

std::string ExploreQuestDetailCell::getRewardName(const std::string& key) {
    if (const RewardKey* row = resource(key)) return HVRRecordHelpers::text(row->nameKey);
    return HVRCommonUtils::getNameById(key);
}

bool ExploreQuestDetailCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_rewardIcon", Sprite*, m_rewardIcon);
    HVR_BIND_MEMBER("m_awardLabel", HVRLabel*, m_awardLabel);
    HVR_BIND_MEMBER("m_amountNumLabel", HVRLabel*, m_amountNumLabel);
    return false;
}
