/*
 * Shows the outcome of a dig from the reply's dictionary. The create method stores the dictionary
 * before init runs, and init loads the layout and fills the gold and goods halves independently,
 * so either may be missing. Closing goes through the dialog controller, from the button or from a
 * touch outside the click area, and leaving the scene posts a city resources notice.
 */
#include "view/dialog/facebook/BaoZangRewardView.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

BaoZangRewardView::BaoZangRewardView() = default;

// Frees the dynamic resources of type 1 when the pop-up is destroyed, not when it merely leaves
// the scene.
BaoZangRewardView::~BaoZangRewardView() { HVRLoadSprite::releaseDynamicResourceByType(1); }

BaoZangRewardView* BaoZangRewardView::create(Dictionary* params) {
    auto* view = new (std::nothrow) BaoZangRewardView();
    if (!view) return nullptr;
    // Must precede init, which reads the reward from this member.
    view->m_params = params;
    return autoreleasedOrNull(view, view->init());
}

bool BaoZangRewardView::init() {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_thankBtn) HVRCommonUtils::setButtonTitle(m_thankBtn.get(), text("107060"));
    setLabelText(m_rewardTitle.get(), text("107059"));
    // Clears whatever the layout placed in the two picture holders, so that only the icon and
    // stamp added below appear.
    if (m_goldNode) m_goldNode->removeAllChildren();
    if (m_icon2) m_icon2->removeAllChildren();
    // Without a "goods" entry the item label keeps the layout's text and the icon holder stays
    // empty.
    if (Dictionary* goods = R::findDict(m_params.get(), "goods")) {
        const std::string itemId = R::getString(goods, "itemId");
        // The amount follows the name as "X " and a number: an "add" of 3 ends the label with "X
        // 3". The count comes from "add", while BaoZangView passes "count" to the tool controller.
        setLabelText(m_reward2.get(), HVRCommonUtils::getNameById(itemId) + "X " + std::to_string(R::getInt(goods, "add")));
        if (m_icon2 && !itemId.empty())
            if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(itemId))) {
                HVRCommonUtils::setSpriteMaxSize(icon, kIconSize);
                m_icon2->addChild(icon);
            }
    }
    if (Dictionary* gold = R::findDict(m_params.get(), "gold")) {
        const int multiple = R::getInt(gold, "multiple");
        const std::string picture = "scrifice_hint_" + std::to_string(multiple) + ".png";
        // A multiple of 1 or less gets no stamp. For 5 the picture is "scrifice_hint_5.png", and
        // the frame is looked up first so that a multiple without a picture is passed over.
        if (multiple > 1 && m_goldNode && HVRLoadSprite::getSF(picture))
            if (Sprite* stamp = HVRLoadSprite::createSprite(picture)) {
                stamp->setScale(0.7f);
                m_goldNode->addChild(stamp);
            }
        setLabelText(m_reward1.get(), R::getString(gold, "add"));
    }
    return true;
}

void BaoZangRewardView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    runTimeline("FadeIn");
}

void BaoZangRewardView::onExit() {
    setTouchEnabled(false);
    // Posted on the way out, so observers of the city's resources hear of it when the pop-up
    // closes, not when it opens.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
    HVRBaseDialog::onExit();
}

void BaoZangRewardView::onTouchEnded(Touch* touch, Event*) {
    // If the layout supplies no click area, a touch closes nothing and the button is the way out.
    if (m_clickArea && !isTouchInside(m_clickArea.get(), touch)) HVRDialogController::getInstance()->removeDialog(this);
}

void BaoZangRewardView::onThankClick(Ref*, Control::EventType) { HVRDialogController::getInstance()->removeDialog(this); }

// Connects the layout's button by its selector name; a name that is not matched gets an empty
// handler.
SelectorResolver::ControlHandler BaoZangRewardView::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onThankClick", onThankClick);
    return {};
}

bool BaoZangRewardView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_rewardTitle", HVRLabel*, m_rewardTitle);
    HVR_BIND_MEMBER("m_reward1", HVRLabel*, m_reward1);
    HVR_BIND_MEMBER("m_reward2", HVRLabel*, m_reward2);
    HVR_BIND_MEMBER("m_thankBtn", ControlButton*, m_thankBtn);
    HVR_BIND_MEMBER("m_goldNode", Node*, m_goldNode);
    HVR_BIND_MEMBER("m_icon2", Node*, m_icon2);
    HVR_BIND_MEMBER("m_clickArea", Node*, m_clickArea);
    return false;
}
