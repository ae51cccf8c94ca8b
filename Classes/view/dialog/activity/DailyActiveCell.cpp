/*
 * Draws one daily task card from its record in the shared HVRDailyActiveController and answers
 * taps on it. setData redraws the whole card and chooses between open, completed, locked and newly
 * unlocked; it also writes to the record, clearing isNew once the unlock is shown. The unlock
 * animation ends in spineCallBack, which gives the card its open look. The completion marks end in
 * aniComplete, which finds the DailyActiveView above m_listNode and tells it. A tap looks the
 * record up again by m_id, so it follows the task's current lock state.
 */
#include "view/dialog/activity/DailyActiveCell.h"

#include <algorithm>
#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRDailyActiveNode.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/activity/DailyActiveItemInfoView.h"
#include "view/dialog/activity/DailyActiveView.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kTopLevelTip = 30;  ///< the tasks of the last main-building level have a tip of their own

}  // namespace

DailyActiveCell* DailyActiveCell::create(const std::string& id, Node* listNode) {
    auto* cell = new (std::nothrow) DailyActiveCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(id, listNode));
}

bool DailyActiveCell::init(const std::string& id, Node* listNode) {
    if (!CCIFTouchNode::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_listNode = listNode;
    // Touches also go on to the nodes beneath, so a drag that starts on a card can still reach the
    // list that holds it.
    setSwallowsTouches(false);
    setData(id);
    return true;
}

void DailyActiveCell::setData(const std::string& id) {
    m_id = id;
    HVRDailyActItemInfo* task = HVRDailyActiveController::shared()->getItem(id);
    // For an unknown id the card keeps its previous look, although m_id has already changed; a tap
    // then finds no task and does nothing.
    if (!task) return;
    if (m_titleTTF) m_titleTTF->setString(task->name);
    if (m_levelTTF) m_levelTTF->setString("+" + std::to_string(task->point));
    if (m_numTTF) {
        // 1 of 3 shows as 33%, and 5 of 4 is held at 100%. A target of 0 gives 0% and avoids the
        // division.
        const float ratio = task->totalTimes > 0 ? static_cast<float>(task->times) / static_cast<float>(task->totalTimes) : 0;
        char percent[16];
        std::snprintf(percent, sizeof percent, "%.0f%%", static_cast<double>(std::clamp(ratio, 0.0f, 1.0f) * 100));
        m_numTTF->setString(percent);
    }
    if (m_comTTF) m_comTTF->setString(H::text("133109"));
    if (m_icon) {
        m_icon->setSpriteFrame(task->getIcon());
        HVRCommonUtils::setSpriteMaxSize(m_icon.get(), kIconSize, true);
        HVRCommonUtils::setSpriteGray(m_icon.get(), false);
    }
    // A card can be filled more than once, so all state parts are hidden and an earlier unlock
    // animation is dropped before the new state is chosen.
    for (Node* part : {m_completeNode.get(), m_lockNode.get(), m_spineNode.get()})
        if (part) part->setVisible(false);
    if (m_spineNode) m_spineNode->removeAllChildren();
    // A task that is neither locked nor new is finished here; the completion mark appears only
    // with hasCom, and it moves only when justCompleted is set.
    if (!task->locked && !task->isNew) {
        if (task->hasCom && m_completeNode) {
            m_completeNode->setVisible(true);
            if (task->justCompleted) doAniAction();
        }
        return;
    }
    // Reached by locked and by newly unlocked tasks alike. The icon is greyed for both, because
    // the unlock starts from the locked look and spineCallBack brings the colours back.
    if (m_lockNode) m_lockNode->setVisible(true);
    if (m_icon) HVRCommonUtils::setSpriteGray(m_icon.get(), true);
    if (!task->isNew) {
        // Only direct children that are sprites turn grey; labels and other nodes in the lock keep
        // their colours.
        if (m_lockNode)
            for (Node* child : m_lockNode->getChildren())
                if (auto* sprite = dynamic_cast<Sprite*>(child)) HVRCommonUtils::setSpriteGray(sprite, true);
        return;
    }
    // Newly unlocked: the animation opens the lock once.
    if (m_lockNode) m_lockNode->setVisible(false);
    // Cleared on the shared record and not on the card, so the next setData for this task doesn't
    // play the unlock again.
    task->isNew = false;
    if (!m_spineNode) return;
    m_spineNode->setVisible(true);
    HVRDailyActiveNode* unlock = HVRDailyActiveNode::create();
    if (!unlock) return;
    unlock->setAnchorPoint(Vec2(0.5f, 0.5f));
    unlock->setScale(kUnlockScale);
    m_spineNode->addChild(unlock);
    // The animation is the card's grandchild: it never outlives the card.
    unlock->setSpineState("", 0, false, CallFunc::create([this] { spineCallBack(); }), 1);
}

// Runs from the animation's own callback, so it hides the node and leaves its removal to the next
// setData.
void DailyActiveCell::spineCallBack() {
    if (m_icon) HVRCommonUtils::setSpriteGray(m_icon.get(), false);
    if (m_lockNode) m_lockNode->setVisible(false);
    if (m_spineNode) m_spineNode->setVisible(false);
}

// Each mark is made transparent and lifted, then falls by the same distance, so it lands where the
// layout put it: with a rise of 20, a mark at 50 jumps to 70 and ends at 50. Each mark has its own
// closing callback, so two marks call aniComplete twice and an empty node never calls it.
void DailyActiveCell::doAniAction() {
    if (!m_completeNode) return;
    for (Node* mark : m_completeNode->getChildren()) {
        mark->setOpacity(0);
        mark->setPositionY(mark->getPositionY() + kMarkRise);
        mark->runAction(Sequence::create({Spawn::create({MoveBy::create(kMarkSeconds, Vec2(0, -kMarkRise)),
                                                         FadeIn::create(kMarkSeconds)}),
                                          CallFunc::create([this] { aniComplete(); })}));
    }
}

// The search starts at the list node given to create and climbs the parents. With a null list, or
// no DailyActiveView above it, nothing is called.
void DailyActiveCell::aniComplete() {
    for (Node* node = m_listNode; node; node = node->getParent()) {
        if (auto* view = dynamic_cast<DailyActiveView*>(node)) {
            view->cellCallBack();
            return;
        }
    }
}

void DailyActiveCell::onEnter() {
    CCIFTouchNode::onEnter();
    // Touch is switched on and off with the stage, so a card that has left the scene takes no
    // touches.
    setTouchEnabled(true);
}

void DailyActiveCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool DailyActiveCell::onTouchBegan(Touch* touch, Event*) {
    // The touch has to start on the background. A card without one refuses it, which is why
    // onTouchEnded can use m_bgIcon unchecked.
    if (!m_bgIcon || !isTouchInside(m_bgIcon.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    if (m_ownNode) m_ownNode->setScale(kPressedScale);
    return true;
}

void DailyActiveCell::onTouchEnded(Touch* touch, Event*) {
    // Restored first, so the card returns to full size even when the touch turns out to be a drag.
    if (m_ownNode) m_ownNode->setScale(1.0f);
    // A tap must both stay within the slack and end on the background.
    if (touch->getLocation().distance(m_touchStart) > kTapSlack || !isTouchInside(m_bgIcon.get(), touch)) return;
    const HVRDailyActItemInfo* task = HVRDailyActiveController::shared()->getItem(m_id);
    if (!task) return;
    if (task->locked) {
        // A locked task explains itself instead of opening: accept1 of 30 gives the fixed text,
        // while 12 puts "12" into the general one.
        HVRYesNoDlg::showTipsDiaLog(task->accept1 == kTopLevelTip ? H::text("5000303")
                                                                  : H::text("133108", {std::to_string(task->accept1)}));
        return;
    }
    if (DailyActiveItemInfoView* details = DailyActiveItemInfoView::create(m_id))
        HVRDialogController::getInstance()->addDialog(details, false, true);
}

SelectorResolver::MenuItemHandler DailyActiveCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler DailyActiveCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// Each string must equal the member name used in the layout, and the cast type must fit the node
// placed there; names not listed return false.
bool DailyActiveCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bgIcon", Scale9Sprite*, m_bgIcon);
    HVR_BIND_MEMBER("m_icon", Sprite*, m_icon);
    HVR_BIND_MEMBER("m_titleTTF", Label*, m_titleTTF);
    HVR_BIND_MEMBER("m_numTTF", Label*, m_numTTF);
    HVR_BIND_MEMBER("m_comTTF", Label*, m_comTTF);
    HVR_BIND_MEMBER("m_levelTTF", Label*, m_levelTTF);
    HVR_BIND_MEMBER("m_lockNode", Node*, m_lockNode);
    HVR_BIND_MEMBER("m_completeNode", Node*, m_completeNode);
    HVR_BIND_MEMBER("m_spineNode", Node*, m_spineNode);
    HVR_BIND_MEMBER("m_ownNode", Node*, m_ownNode);
    return false;
}
