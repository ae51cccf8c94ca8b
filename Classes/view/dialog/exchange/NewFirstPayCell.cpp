/*
 * Fills one reward cell from the global first-purchase list and shows a description bubble while
 * the cell is held. Creation goes through init, which loads the layout; the loader hands the named
 * nodes to onAssignCCBMemberVariable, and setData then writes the reward into them. A touch
 * schedules setDesLabel under a named key, and both lifting the finger and leaving the scene
 * cancel that key.
 */
#include "view/dialog/exchange/NewFirstPayCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {
constexpr char kDesKey[] = "firstpay.des";
// Rewards of this type keep their id and count in a nested "value" dictionary; the others have
// "num" directly on the reward.
constexpr int kGoodsType = 7;
constexpr float kRewardIcon = 72;
}  // namespace

NewFirstPayCell::~NewFirstPayCell() = default;

NewFirstPayCell* NewFirstPayCell::create(int index) {
    auto* cell = new (std::nothrow) NewFirstPayCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(index));
}

bool NewFirstPayCell::init(int index) {
    // The layout has to load before setData runs, because loading is what binds the labels and
    // nodes. A node the layout lacks stays null, hence the checks before each use.
    if (!TableViewCell::init() || !CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Size(kSize, kSize));
    if (m_desNode) m_desNode->setVisible(false);
    setData(index);
    return true;
}

// Takes a 1-based index: 3 reads the array's element 2. With no list, or an index outside 1 to
// count, the icon and texts stay as they were, but the index is stored and the bubble hidden.
void NewFirstPayCell::setData(int index) {
    m_index = index;
    if (m_desNode) m_desNode->setVisible(false);
    Array* rewards = HVRGlobalData::shared()->firstPay.getReward();
    // Index 0 must be stopped here, since index - 1 would turn into a huge unsigned position.
    if (!rewards || index < 1 || static_cast<size_t>(index) > rewards->count()) return;
    auto* reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(static_cast<size_t>(index - 1)));
    if (!reward) return;
    const int type = HVRDictReader::getInt(reward, "type");
    if (type == kGoodsType) {
        // The description and name labels are handed to createGoodsIcon along with the icon node,
        // so this branch sets only the count itself.
        Dictionary* value = HVRDictReader::findDict(reward, "value");
        if (!value) return;
        if (m_targetIcon)
            HVRCommonUtils::createGoodsIcon(HVRDictReader::getInt(value, "id"), m_targetIcon.get(),
                                          Size(kRewardIcon, kRewardIcon), nullptr, m_desLabel.get(), m_desName.get());
        if (m_trNum) m_trNum->setString(std::to_string(HVRDictReader::getInt(value, "num")));
        return;
    }
    // Any other reward is drawn by its type, not taken for an item id.
    HVRRewardController* rewardsShown = HVRRewardController::getInstance();
    if (m_targetIcon) {
        if (Sprite* picture = HVRLoadSprite::createSprite(rewardsShown->getPicByType(type, 0))) {
            HVRCommonUtils::setSpriteMaxSize(picture, kRewardIcon);
            m_targetIcon->addChild(picture);
        }
    }
    // The name comes from the reward type alone; the description label is not touched for these
    // rewards.
    if (m_desName) m_desName->setString(rewardsShown->getNameByType(type, 0));
    if (m_trNum) m_trNum->setString(std::to_string(HVRDictReader::getInt(reward, "num")));
}

void NewFirstPayCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void NewFirstPayCell::onExit() {
    // Drops a bubble still waiting to appear when the cell leaves the scene.
    unschedule(kDesKey);
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool NewFirstPayCell::onTouchBegan(Touch* touch, Event*) {
    // Without a bound touch node the cell takes no touches at all.
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    // A delay of 0 runs setDesLabel on a later scheduler pass, not inside this call, so a release
    // can still cancel it by key.
    scheduleOnce([this](float dt) { setDesLabel(dt); }, 0, kDesKey);
    return true;
}

void NewFirstPayCell::setDesLabel(float) {
    if (!m_desNode) return;
    m_desNode->setVisible(true);
    if (m_index == 1) m_desNode->setPositionX(100);
}

void NewFirstPayCell::onTouchEnded(Touch*, Event*) {
    if (m_desNode) m_desNode->setVisible(false);
    // Needed for a tap that ends before the scheduled call has run; otherwise the bubble would
    // open after the release and stay open.
    unschedule(kDesKey);
}

bool NewFirstPayCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_targetIcon", Node*, m_targetIcon);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_trNum", HVRLabel*, m_trNum);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    return false;
}
