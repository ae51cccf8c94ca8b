/*
 * Fills one exchange row from the shared event controller and sends the exchange when its button
 * is pressed. Loading the layout binds the nodes, and setData then writes the level's reward,
 * price and button state into them. A press checks the controller again, sends the request, and
 * leaves the button off under a spinner until setData redraws the row or the row leaves the stage.
 * Touches only show and hide the description box. Since a layout may fail to load or lack a node,
 * the code tests the nodes it uses directly.
 */
#include "view/dialog/activity/AprilFoolActCell.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRAprilFoolActController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

constexpr int kGoodsPack = 1;
constexpr int kSpinnerMask = 64;
constexpr float kFrameSize = 95;
constexpr float kPictureSize = 92;
constexpr float kDescriptionWidth = 295;
constexpr float kDescriptionHeight = 149;
constexpr float kDescriptionTextHeight = 80;

// A token the tool controller has no record of counts as 0, so a level with a positive price is
// then refused.
int tokensHeld() {
    HVRToolController* tools = HVRToolController::getInstance();
    const int item = HVRAprilFoolActController::kTokenItem;
    return tools->hasToolInfo(item) ? tools->getToolInfoById(item)->getCNT() : 0;
}

}  // namespace

AprilFoolActCell* AprilFoolActCell::create(int level) {
    auto* cell = new (std::nothrow) AprilFoolActCell();
    if (!cell) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    // Follows init because it writes into the nodes that the layout load has bound.
    cell->setData(level);
    return cell;
}

bool AprilFoolActCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    return true;
}

// Clearing the reference makes a repeated call do nothing, so redraw, press and exit can each call
// this without asking whether a spinner is up.
void AprilFoolActCell::removeSpinner() {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

void AprilFoolActCell::setButton(bool enabled, const std::string& title) {
    if (!m_btnReward) return;
    m_btnReward->setEnabled(enabled);
    HVRCommonUtils::setButtonTitle(m_btnReward.get(), title);
}

void AprilFoolActCell::setData(int level) {
    m_level = level;
    // A redraw ends the wait that a press began; the button state is set afresh further down.
    removeSpinner();
    HVRAprilFoolActController* event = HVRAprilFoolActController::shared();
    AprilFoolInfo* info = event->infoOf(level);
    Dictionary* reward = info ? info->reward.get() : nullptr;

    std::string name, picture, description;
    int quality = 0;
    // Only item rewards (type 7) supply a name, picture and description. Another type leaves those
    // empty, while its count, price and button are still set below.
    if (reward && R::getInt(reward, "type") == kItemReward) {
        const std::string id = R::getString(R::getDict(reward, "value"), "id");
        name = HVRCommonUtils::getNameById(id);
        picture = HVRCommonUtils::getIcon(id);
        HVRToolController* tools = HVRToolController::getInstance();
        // The same id is read twice: as text for the name and icon lookups above, as a number for
        // the tool record here.
        const int itemId = R::getInt(R::getDict(reward, "value"), "id");
        if (tools->hasToolInfo(itemId)) {
            HVRToolInfo* item = tools->getToolInfoById(itemId);
            description = text(item->des);
            quality = item->color;
        }
    }
    setLabelText(m_titleTxt.get(), name);
    const Dictionary* value = reward ? R::findDict(reward, "value") : nullptr;
    setLabelText(m_numLabel.get(), value ? R::getString(value, "num") : std::string());

    if (m_picHead) {
        // The old frame and picture go first, so filling the row again does not stack sprites.
        m_picHead->removeAllChildren();
        if (!picture.empty()) {
            if (Sprite* frame = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(quality))) {
                HVRCommonUtils::setSpriteMaxSize(frame, kFrameSize, true);
                m_picHead->addChild(frame, 0, kFrameTag);
            }
            // Added after the frame at the same z-order, so it draws on top; its limit of 92
            // against the frame's 95 keeps the frame's edge visible.
            if (Sprite* sprite = HVRLoadSprite::createSprite(picture, true, kGoodsPack)) {
                HVRCommonUtils::setSpriteMaxSize(sprite, kPictureSize, true);
                m_picHead->addChild(sprite, 0, kPictureTag);
            }
        }
    }

    // The button depends on the distance to the claimed level. With 3 claimed, level 4 shows its
    // price with the button on, level 5 shows its price with the button off, and levels 1 to 3
    // hide the price node and carry the title text "133070".
    const int claimed = event->getLevel();
    if (!reward) {
        // Nothing to exchange: an empty row whose button stays off.
        if (m_btnNode) m_btnNode->setVisible(false);
        setButton(false, "");
    } else if (level > claimed) {
        if (m_btnNode) m_btnNode->setVisible(true);
        // info cannot be null here, because reward is only set when info exists.
        setLabelText(m_numTTF.get(), std::to_string(info->needNum));
        setButton(level == claimed + 1, "");
    } else {
        if (m_btnNode) m_btnNode->setVisible(false);
        setButton(false, text("133070"));
    }

    setLabelText(m_desName.get(), name);
    setLabelText(m_desLabel.get(), description);
    if (m_desNode) m_desNode->setVisible(false);
    if (m_desBg) {
        // Measured after the description text is set, since the label's height follows from it. A
        // text 100 high gives a box of 149 + (100 - 80) = 169; a text of 80 or less keeps 149.
        const float textHeight = m_desLabel ? m_desLabel->getContentSize().height : 0;
        m_desBg->setPreferredSize(
            Size(kDescriptionWidth, kDescriptionHeight + std::max(0.0f, textHeight - kDescriptionTextHeight)));
    }
}

// The level is compared again because the claimed level may have moved since the row was drawn.
// exchangeReward takes no level, so this comparison is what ties the request to this row.
void AprilFoolActCell::onRewardBtnClick(Ref*, Control::EventType) {
    HVRAprilFoolActController* event = HVRAprilFoolActController::shared();
    AprilFoolInfo* info = event->infoOf(m_level);
    if (!info || !info->reward || m_level != event->getLevel() + 1) return;
    // Holding exactly the price is enough: with a price of 5, 5 tokens pass and 4 bring up the
    // notice. In that case nothing is sent and the button stays on.
    if (tokensHeld() < info->needNum) {
        if (HVRYesNoDlg* notice = HVRYesNoDlg::show(text("102198"), nullptr, 0, false)) notice->hideNoButton();
        return;
    }
    // The server takes the tokens: the reply's "num" sets the count, a refusal redraws the row.
    event->exchangeReward();
    // Turned off at once so that a second press cannot send another exchange while the first is
    // unanswered.
    setButton(false, "");
    removeSpinner();
    if (m_btnReward) m_waitView = HVRGameController::getInstance()->showWaitInterface(m_btnReward.get(), kSpinnerMask);
}

void AprilFoolActCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

// Touches are taken only while the row is on stage, and a spinner still showing is removed with
// it.
void AprilFoolActCell::onExit() {
    setTouchEnabled(false);
    removeSpinner();
    CCTableViewTouchIFCell::onExit();
}

// Returns true for touches outside the picture too; a claimed touch reports its end, which is
// where the description is hidden again.
bool AprilFoolActCell::onTouchBegan(Touch* touch, Event*) {
    if (m_picBG1 && m_desNode && isTouchInside(m_picBG1.get(), touch)) m_desNode->setVisible(true);
    return true;
}

void AprilFoolActCell::onTouchEnded(Touch*, Event*) {
    if (m_desNode) m_desNode->setVisible(false);
}

// The layout's button finds its handler by this name; another name gets an empty handler.
SelectorResolver::ControlHandler AprilFoolActCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onRewardBtnClick", onRewardBtnClick);
    return {};
}

// The names must match those in the layout, and a node whose name is not listed is reported as not
// taken.
bool AprilFoolActCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picHead", Node*, m_picHead);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_numTTF", HVRLabel*, m_numTTF);
    HVR_BIND_MEMBER("m_btnReward", ControlButton*, m_btnReward);
    HVR_BIND_MEMBER("m_desBg", Scale9Sprite*, m_desBg);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_picBG1", Node*, m_picBG1);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    return false;
}
