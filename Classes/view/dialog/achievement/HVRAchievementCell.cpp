/*
 * Shows one achievement as a table row, with its title, progress, rewards and stars, and lets the
 * player claim the reward. initCell loads the layout and hands over to setData, which can also
 * refill an existing cell and therefore resets everything an earlier record may have left.
 * record.state drives the display: 0 shows progress, 1 the claim button, 2 the completed text. A
 * claim passes through onTouchBegan, which notes whether the touch started in the visible area,
 * and then onRewardClick. The button stays disabled after a claim until setData runs again.
 */
#include "view/dialog/achievement/HVRAchievementCell.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// Level 3, for instance, reads text 137056.
constexpr int kLevelTextBase = 137053;  ///< the text of level n is this key + n
constexpr int kGoods = 7;               ///< a reward of an item: "value" is {"id", "num"}
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
constexpr int kWaitSize = 64;
constexpr float kGlowSeconds = 1;
// Achievements shared to the social network, by id range and the medal they name.
struct SharedRange {
    int first, last;
    const char* medal;
};
// Both ends of a range belong to it and the ranges don't overlap, so an id matches one at most:
// 9219 gives "medal3", while 9229 gives nothing.
constexpr SharedRange kSharedRanges[] = {{9213, 9218, "medal2"}, {9219, 9223, "medal3"}, {9224, 9228, "medal4"}};

}  // namespace

HVRAchievementCell* HVRAchievementCell::create(const HVRAchievementInfo& record, Node* visibleArea) {
    auto* cell = new (std::nothrow) HVRAchievementCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(record, visibleArea));
}

bool HVRAchievementCell::initCell(const HVRAchievementInfo& record, Node* visibleArea) {
    if (!CCTableViewTouchIFCell::init()) return false;
    // The members are bound during this load, so it has to come before setData. Members the layout
    // lacks stay null, hence the null checks throughout.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_rewardbBtn) setButtonTitle(m_rewardbBtn.get(), H::text("107516").c_str());
    setData(record, visibleArea);
    return true;
}

// Clears the pointer along with the node, so a second call does nothing.
void HVRAchievementCell::removeWaitView() {
    if (m_waitView) m_waitView->removeFromParent();
    m_waitView = nullptr;
}

void HVRAchievementCell::setData(const HVRAchievementInfo& record, Node* visibleArea) {
    // A wait view left from an earlier claim would otherwise cover the button of the new record.
    removeWaitView();
    m_record = record;
    m_visibleArea = visibleArea;
    // The sum is made in 64 bits, so a huge level can't overflow int.
    if (m_titleLabel) m_titleLabel->setString(record.name + " " + H::text(std::to_string(int64_t{kLevelTextBase} + record.level)));
    if (m_rdMsgLabel) m_rdMsgLabel->setString(record.description);
    if (m_rewardbBtn) {
        m_rewardbBtn->setVisible(record.state == kClaimable);
        m_rewardbBtn->setEnabled(true);
    }
    if (m_proNode) m_proNode->setVisible(record.state == 0);
    const bool claimed = record.state == kClaimed;
    if (m_rewardNode0) m_rewardNode0->setVisible(!claimed);
    if (m_rewardNode1) m_rewardNode1->setVisible(!claimed);
    if (m_comLabel) {
        m_comLabel->setVisible(claimed);
        if (claimed) m_comLabel->setString(H::text("137404"));
    }
    const double target = record.target;
    // Progress beyond the goal is cut to it, so 120 of 100 reads as 100 of 100.
    const double shown = std::min(record.currentValue, target);
    if (m_progressTxt) m_progressTxt->setString(CC_CMDITOA(H::truncToInt(shown)) + "/" + CC_CMDITOA(H::truncToInt(target)));
    if (m_progress) {
        // A target of zero or less counts as fulfilled and avoids the division. Otherwise 30 of
        // 120 scales the bar to 0.25, and the clamp keeps it from growing past its full length or
        // flipping on a negative value.
        const double ratio = target > 0 ? record.currentValue / target : 1.0;
        m_progress->setScaleX(static_cast<float>(std::clamp(ratio, 0.0, 1.0)));
    }
    for (int i = 0; i < kRewardSlots; ++i) {
        Node* slot = m_top2Node ? m_top2Node->getChildByTag(kFirstRewardSlot + i) : nullptr;
        if (!slot) continue;
        // Hidden first, because displayReward shows the slot again only when there is a reward
        // dictionary to draw. Slots beyond the reward list, or holding an entry of another type,
        // thus stay empty.
        slot->setVisible(false);
        if (claimed || !record.rewards || static_cast<size_t>(i) >= record.rewards->count()) continue;
        displayReward(dynamic_cast<Dictionary*>(record.rewards->objectAtIndex(static_cast<size_t>(i))), slot);
    }
    resetStarNode();
}

// Fills one slot, whose first child is expected to be the picture and whose second the amount
// label. A child of another type is left alone and the slot is still shown.
void HVRAchievementCell::displayReward(Dictionary* reward, Node* slot) {
    if (!reward) return;
    const int type = R::getInt(reward, "type");
    int amount = 0;
    int id = 0;
    std::string picture;
    HVRRewardController* rewards = HVRRewardController::getInstance();
    if (type == kGoods) {
        Dictionary* value = R::findDict(reward, "value");
        amount = R::getInt(value, "num");
        id = R::getInt(value, "id");
        picture = rewards->getPicByType(kGoods, id);
    } else {
        // Here "value" is the plain amount and the type doubles as the id of the database row. The
        // picture is then chosen by type and amount, not by type and id as for goods.
        amount = R::getInt(reward, "value");
        id = type;
        picture = rewards->getPicByType(type, amount);
    }
    const std::vector<Node*>& parts = slot->getChildren();
    if (!parts.empty()) {
        if (auto* sprite = dynamic_cast<Sprite*>(parts[0])) {
            HVRLoadSprite::setTexture(sprite, picture);
            HVRCommonUtils::setSpriteMaxSize(sprite, kRewardPictureSize, true);
        }
    }
    if (parts.size() > 1) {
        if (auto* label = dynamic_cast<Label*>(parts[1])) {
            // The label shows the total worth, not the number of units: a "para" of 50 with an
            // amount of 3 gives 150. The 64-bit type keeps the product from overflowing int.
            const int64_t each = R::getInt(H::dbItem(std::to_string(id)), "para");
            label->setString(std::to_string(each * amount) + " " + H::text("107518"));
        }
    }
    slot->setVisible(true);
}

void HVRAchievementCell::resetStarNode() {
    const int level = m_record.level;
    const bool claimed = m_record.state == kClaimed;
    // Series 1 and 2 switch from stars to a number once level 6 is claimed. An unclaimed level 6
    // still uses stars; any level from 7 on uses the number.
    const bool special = (m_record.series == 1 || m_record.series == 2) && level > 5 && (level != 6 || claimed);
    if (m_starNode) m_starNode->setVisible(!special);
    if (m_speStarNode) m_speStarNode->setVisible(special);
    if (special) {
        // Counts the claimed levels: a claimed level 6 shows X6, and so does an unclaimed level 7.
        if (m_speStarTTF) m_speStarTTF->setString("X" + std::to_string(claimed ? level : level - 1));
        return;
    }
    if (!m_starNode) return;
    const std::vector<Node*> children = m_starNode->getChildren();
    Node* holder = children.size() > kParticleHolderIndex ? children[kParticleHolderIndex] : nullptr;
    // This method runs from both setData and onEnter, so old glows are removed first or they would
    // pile up.
    if (holder) holder->removeAllChildren();
    for (int i = 0; i < kStars && static_cast<size_t>(i) < children.size(); ++i) {
        auto* star = dynamic_cast<Sprite*>(children[static_cast<size_t>(i)]);
        if (!star) continue;
        // A reused star may still be blinking for the previous record; stopping it midway would
        // leave it half faded without the opacity reset.
        star->stopAllActions();
        star->setOpacity(255);
        const char* frame = kStarOff;
        // Stars below the current level are lit. At level 3, stars 0 and 1 are on, and star 2 is
        // on when claimed, on and blinking when claimable, and off while in progress.
        if (i < level - 1) {
            frame = kStarOn;
        } else if (i == level - 1 && claimed) {
            frame = kStarOn;
        } else if (i == level - 1 && m_record.state == kClaimable) {
            frame = kStarOn;
            if (holder) {
                // Holder and star are children of the same node, so the position can be copied
                // without conversion.
                holder->setPosition(star->getPosition());
                for (const char* glow : {"UIGlowLoop_1", "UIGlowLoop_2"})
                    if (SelfParticle* particle = HVRParticleController::createParticle(glow)) {
                        particle->setAnchorPoint(Vec2(0.5f, 0.5f));
                        holder->addChild(particle);
                    }
            }
            star->runAction(RepeatForever::create(
                    Sequence::create({FadeOut::create(kGlowSeconds), FadeIn::create(kGlowSeconds)})));
        }
        star->setSpriteFrame(frame);
    }
}

void HVRAchievementCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Draws the stars again on each entry, which also restarts the blink if it was stopped while
    // the cell was out of the scene.
    resetStarNode();
    setTouchEnabled(true);
}

void HVRAchievementCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool HVRAchievementCell::onTouchBegan(Touch* touch, Event*) {
    // Rows scrolled partly out of the list still receive touches, so the start point is checked
    // against the visible area. With no area given the flag stays false and onRewardClick ignores
    // the click.
    m_beganInside = m_visibleArea && isTouchInside(m_visibleArea, touch);
    return true;
}

void HVRAchievementCell::onRewardClick(Ref*, Control::EventType) {
    if (!m_beganInside || !m_rewardbBtn) return;
    // Blocks a second claim for the same record while the first is under way.
    m_rewardbBtn->setEnabled(false);
    removeWaitView();
    const Size size = m_rewardbBtn->getContentSize();
    m_waitView = HVRWaitView::show(m_rewardbBtn.get(), Vec2(size.width / 2, size.height / 2), Size(kWaitSize, kWaitSize),
                                   -1, 0);
    // Copied before the request, so the sharing below still refers to the claimed record even if
    // m_record is replaced in the meantime.
    const std::string id = m_record.id;
    const int level = m_record.level;
    HVRAchievementController::getInstance()->getReward(id);
    // An id that doesn't start with a number becomes 0, which lies in none of the ranges.
    const int number = std::atoi(id.c_str());
    for (const SharedRange& range : kSharedRanges) {
        if (number < range.first || number > range.last) continue;
        const std::string para = R::getString(H::dbItem(id), "para1");
        HVRActivityController::getInstance()->facebookPostMethod(
                "achievement", {std::string(range.medal), std::to_string(level), para});
        break;
    }
}

SelectorResolver::MenuItemHandler HVRAchievementCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAchievementCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onRewardClick", onRewardClick);
    return {};
}

// The names must match those in the layout, since a node is bound by comparing its name; false
// tells the loader that the name isn't handled here.
bool HVRAchievementCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_progress", Sprite*, m_progress);
    HVR_BIND_MEMBER("m_top2Node", Node*, m_top2Node);
    HVR_BIND_MEMBER("m_starNode", Node*, m_starNode);
    HVR_BIND_MEMBER("m_proNode", Node*, m_proNode);
    HVR_BIND_MEMBER("m_speStarNode", Node*, m_speStarNode);
    HVR_BIND_MEMBER("m_speStarTTF", Label*, m_speStarTTF);
    HVR_BIND_MEMBER("m_rdMsgLabel", Label*, m_rdMsgLabel);
    HVR_BIND_MEMBER("m_titleLabel", Label*, m_titleLabel);
    HVR_BIND_MEMBER("m_progressTxt", Label*, m_progressTxt);
    HVR_BIND_MEMBER("m_rewardbBtn", ControlButton*, m_rewardbBtn);
    HVR_BIND_MEMBER("m_rewardNode0", Node*, m_rewardNode0);
    HVR_BIND_MEMBER("m_rewardNode1", Node*, m_rewardNode1);
    HVR_BIND_MEMBER("m_comLabel", Label*, m_comLabel);
    return false;
}
