/*
 * Lays out one tier's row, whose height grows with its number of rewards. Creation loads the
 * layout and remembers the reward area's original size; setData then sets the button and glow,
 * resizes the row and fills it with RepayItemCell children. The tier data is read from
 * RepayController at each fill. The buy button leads to the main screen's gold panel, and leaving
 * the scene stops the glow.
 */
#include "view/dialog/activity/RepayCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/RepayController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/RepayItemCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr float kGlowTime = 0.6f;
constexpr float kRowMargin = 50;
constexpr float kBgWidthMargin = 25;
constexpr float kBgHeightMargin = 45;
constexpr float kLineTop = 12;

}  // namespace

// Rounds up to whole lines: 13 rewards give (13 + 5) / 6 = 3 lines and so 200 extra, while 0 to 6
// rewards give 0.
float RepayCell::extraHeight(size_t rewards) {
    const size_t lines = (rewards + kPerLine - 1) / kPerLine;
    return lines > 1 ? static_cast<float>(lines - 1) * kRewardStep : 0;
}

RepayCell* RepayCell::create(int tier, Node* clipNode, int currentTier) {
    auto* cell = new (std::nothrow) RepayCell();
    if (!cell) return nullptr;
    // The cell is not yet autoreleased here, so a failed init must delete it directly.
    if (!cell->init(clipNode)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->setData(tier, currentTier);
    return cell;
}

bool RepayCell::init(Node* clipNode) {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_clipNode = clipNode;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // Taken once from the layout, because setData resizes this node; measuring it there would add
    // the extra height again on each refill.
    if (m_nodeReward) {
        m_rewardWidth = m_nodeReward->getContentSize().width;
        m_rewardHeight = m_nodeReward->getContentSize().height;
    }
    if (m_btnGoBuy) setButtonTitle(m_btnGoBuy.get(), H::text("1001000").c_str(), 0.9f, 0.75f);
    if (m_lightSpr) m_lightSpr->setVisible(false);
    return true;
}

// Removes the endless fade as well as hiding the sprite, so a later setData does not run two fades
// at once.
void RepayCell::stopLight() {
    if (!m_lightSpr) return;
    m_lightSpr->stopAllActions();
    m_lightSpr->setVisible(false);
}

void RepayCell::setData(int tier, int currentTier) {
    // Button and glow return to their defaults first, since the row may have shown another tier
    // before.
    if (m_btnGoBuy) m_btnGoBuy->setVisible(true);
    stopLight();
    // With current tier 2, row 2 glows and keeps its button, rows 0 and 1 lose the button, and
    // rows from 3 on keep it without a glow.
    if (tier == currentTier && m_lightSpr) {
        m_lightSpr->setVisible(true);
        m_lightSpr->runAction(RepeatForever::create(
                Sequence::create({FadeIn::create(kGlowTime), FadeOut::create(kGlowTime)})));
    } else if (tier < currentTier && m_btnGoBuy) {
        m_btnGoBuy->setVisible(false);
    }
    if (m_nodeReward) m_nodeReward->removeAllChildren();
    m_tier = tier;
    const std::vector<RepayRewardStruct>& tiers = RepayController::getInstance()->repayRewards;
    // For an index outside the list the rewards are already cleared, but size and title stay as
    // they were.
    if (tier < 0 || static_cast<size_t>(tier) >= tiers.size()) return;
    const RepayRewardStruct& data = tiers[static_cast<size_t>(tier)];

    const float g = extraHeight(data.rewards.size());
    // 8 rewards take two lines, so the area is 100 higher than in the layout and the row 150
    // higher.
    const float height = m_rewardHeight + g;
    const float window = Director::getInstance()->getWinSize().width;
    if (m_nodeReward) m_nodeReward->setContentSize(Size(m_rewardWidth, height));
    setContentSize(Size(window, height + kRowMargin));
    if (m_sprBG) {
        m_sprBG->setPreferredSize(Size(m_rewardWidth + kBgWidthMargin, height + kBgHeightMargin));
        m_sprBG->setPositionX(0);
    }
    const float rewardY = m_nodeReward ? m_nodeReward->getPositionY() : 0;
    if (m_sp1) m_sp1->setPositionY(rewardY + height + kLineTop);
    if (m_lblTitle) {
        m_lblTitle->setPosition(Vec2((m_sprBG ? m_sprBG->getPositionX() : 0) + kBgWidthMargin, rewardY + height));
        // The rewards line up with the title's left position, so the title has to be placed first.
        if (m_nodeReward) m_nodeReward->setPositionX(m_lblTitle->getPositionX());
    }
    for (size_t k = 0; k < data.rewards.size() && m_nodeReward; ++k) {
        const RepayRewardItem& reward = data.rewards[k];
        RepayItemCell* item = RepayItemCell::create(reward.id, reward.type, reward.value, static_cast<int>(k), m_clipNode);
        if (!item) continue;
        item->setPosition(Vec2(static_cast<float>(k % kPerLine) * kRewardStep,
                               (height - kRewardStep) - static_cast<float>(k / kPerLine) * kRewardStep));
        m_nodeReward->addChild(item);
    }
    std::string title = H::text("133258", {std::to_string(tier), CC_CMDITOA(data.point)});
    // Keeps the row labelled when the text lookup gives nothing.
    if (title.empty()) title = "reward " + std::to_string(tier);
    setLabelText(m_lblTitle.get(), title);
}

void RepayCell::onGoToPayClick(Ref*, Control::EventType) {
    // Without a current main screen the click does nothing.
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showGoldBuyPanel();
}

void RepayCell::onExit() {
    // The glow does not restart on entering again; the next setData brings it back.
    stopLight();
    CCTableViewTouchIFCell::onExit();
}

SelectorResolver::ControlHandler RepayCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onGoToPayClick", onGoToPayClick);
    return {};
}

bool RepayCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_sprBG", Scale9Sprite*, m_sprBG);
    HVR_BIND_MEMBER("m_lblTitle", HVRLabel*, m_lblTitle);
    HVR_BIND_MEMBER("m_nodeReward", Node*, m_nodeReward);
    HVR_BIND_MEMBER("m_sp1", Sprite*, m_sp1);
    HVR_BIND_MEMBER("m_btnGoBuy", ControlButton*, m_btnGoBuy);
    HVR_BIND_MEMBER("m_lightSpr", Sprite*, m_lightSpr);
    return false;
}
