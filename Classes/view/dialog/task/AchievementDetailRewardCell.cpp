/*
 * Fills one table cell with one entry of a quest's reward list. init loads the layout, which binds
 * the named nodes through onAssignCCBMemberVariable, and then runs setData, which can be called
 * again to reuse the cell for another entry. Each fill clears the old content first, so an early
 * return leaves the cell blank instead of showing the previous reward.
 */
#include "view/dialog/task/AchievementDetailRewardCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRQuestInfo.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// A goods entry keeps a dictionary with "id" and "num" under "value"; the other types shown here
// keep a plain number there.
constexpr int kGoodsType = 7;
constexpr int kEquipmentType = 14;

}  // namespace

AchievementDetailRewardCell* AchievementDetailRewardCell::create(HVRQuestInfo* quest, int index) {
    auto* cell = new (std::nothrow) AchievementDetailRewardCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(quest, index));
}

AchievementDetailRewardCell::~AchievementDetailRewardCell() = default;

bool AchievementDetailRewardCell::init(HVRQuestInfo* quest, int index) {
    if (!CCTableViewTouchIFCell::init()) return false;
    CCBLoadFile(kLayout, this, this);
    setData(quest, index);
    return true;
}

void AchievementDetailRewardCell::clear() {
    if (m_picNode) m_picNode->removeAllChildrenWithCleanup(true);
    if (m_nameText) m_nameText->setString("");
    if (m_numText) m_numText->setString("");
}

void AchievementDetailRewardCell::setData(HVRQuestInfo* quest, int index) {
    m_quest = quest;
    m_index = index;
    clear();
    Array* rewards = quest ? quest->reward.get() : nullptr;
    // With three rewards, indexes 0 to 2 pass, while 3 and -1 leave the cell blank.
    if (!rewards || index < 0 || static_cast<size_t>(index) >= rewards->count()) return;
    auto* entry = dynamic_cast<Dictionary*>(rewards->objectAtIndex(static_cast<size_t>(index)));
    if (!entry) return;
    const int type = R::getInt(entry, "type");
    if (type == kEquipmentType) return;
    int id = 0;
    if (type == kGoodsType) {
        auto* goods = dynamic_cast<Dictionary*>(entry->objectForKey("value"));
        id = R::getInt(goods, "id");
        if (id == 0) return;
        if (m_numText) m_numText->setString(std::to_string(R::getInt(goods, "num")));
    } else {
        // Outside goods the one number serves twice, as the amount shown and as the id for the
        // picture and name lookups: a value of 500 prints "500" and looks up id 500.
        id = R::getInt(entry, "value");
        if (m_numText) m_numText->setString(std::to_string(id));
    }
    HVRRewardController* rewardsShown = HVRRewardController::getInstance();
    if (m_picNode) {
        if (Sprite* picture = HVRLoadSprite::createSprite(rewardsShown->getPicByType(type, id))) {
            HVRCommonUtils::setSpriteMaxSize(picture, kPictureSize, true);
            const Size holder = m_picNode->getContentSize();
            // Half the holder's size puts the picture in its middle; a holder of 60 by 60 gives
            // (30, 30).
            picture->setPosition(Vec2(holder.width / 2, holder.height / 2));
            m_picNode->addChild(picture);
        }
    }
    if (m_nameText) m_nameText->setString(rewardsShown->getNameByType(type, id));
}

// The strings must match the node names in the layout; a member that is not bound stays null,
// hence the pointer tests in clear and setData.
bool AchievementDetailRewardCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_numText", HVRLabel*, m_numText);
    return false;
}
