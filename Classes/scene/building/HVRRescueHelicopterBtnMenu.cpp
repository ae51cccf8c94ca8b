/*
 * Shows a ring of buttons at the helicopter, built from a layout whose nodes and clicks are bound
 * by name while init loads it. onShow sets the ring up anew and plays "FadeIn"; onHide plays
 * "FadeOut", and animationFunc makes the ring invisible when that ends. Buttons 3 and 4 send a
 * request, hide the ring and open a dialog when the answer comes; button 2 only hides it. The
 * three click handlers go through showParticle first.
 */
#include "scene/building/HVRRescueHelicopterBtnMenu.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRLoadSprite.h"
#include "command/BuildingCommands.h"
#include "command/RewardCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/rescue/HVRExploreQuestDlg.h"
#include "view/dialog/rescue/HVRRescueDlg.h"

using namespace engine;

namespace {

constexpr const char* kAnalytics = "GaEventRescued";
constexpr int kRescuePage = 1;  // "get.airplane" type: the rescue page's data

}  // namespace

HVRRescueHelicopterBtnMenu* HVRRescueHelicopterBtnMenu::create() {
    auto* menu = new (std::nothrow) HVRRescueHelicopterBtnMenu();
    if (!menu) return nullptr;
    return autoreleasedOrNull(menu, menu->init());
}

HVRRescueHelicopterBtnMenu::~HVRRescueHelicopterBtnMenu() = default;

bool HVRRescueHelicopterBtnMenu::init() {
    if (!HVRAniNode::init()) return false;
    setSwallowsTouches(false);
    // Loading fills the members through onAssignCCBMemberVariable and the click handlers through
    // onResolveCCBCCControlSelector, so nothing before this line can use them. The ring ends up
    // invisible, which the helicopter reads as closed.
    CCBLoadFile(kLayout, this, this);
    if (AnimationManager* manager = getAnimationManager())
        manager->setAnimationCompletedCallback([this] { animationFunc(); });
    setVisible(false);
    return true;
}

void HVRRescueHelicopterBtnMenu::onEnter() {
    HVRAniNode::onEnter();
    setTouchEnabled(true);
}

void HVRRescueHelicopterBtnMenu::onExit() {
    setTouchEnabled(false);
    HVRAniNode::onExit();
}

Node* HVRRescueHelicopterBtnMenu::getSOSBtn() const { return m_btn3.get(); }

ControlButton* HVRRescueHelicopterBtnMenu::getButton(int index) const {
    switch (index) {
        case 2: return m_btn2.get();
        case 3: return m_btn3.get();
        case 4: return m_btn4.get();
        default: return nullptr;
    }
}
Node* HVRRescueHelicopterBtnMenu::getButtonNode(int index) const {
    // The table starts at 0 and the names at 1: index 3 reads kBtnNode[2]. Anything outside 1 to 5
    // gives null.
    return index >= 1 && index <= 5 ? (this->*kBtnNode[index - 1]).get() : nullptr;
}
Node* HVRRescueHelicopterBtnMenu::getIconNode(int index) const {
    return index == 3 ? m_icon3Node.get() : index == 4 ? m_icon4Node.get() : nullptr;
}

void HVRRescueHelicopterBtnMenu::setIcon(Node* holder, const char* picture) {
    if (!holder) return;
    // onShow comes here on each opening; without the clearing the pictures would pile up in the
    // holder.
    holder->removeAllChildren();
    holder->addChild(HVRLoadSprite::createSprite(picture));
}

void HVRRescueHelicopterBtnMenu::onShow() {
    // With nodes 1, 2 and 5 hidden, the rescue and explore buttons are left, set 62 points to
    // either side of the middle.
    for (Node* hidden : {getButtonNode(1), getButtonNode(2), getButtonNode(5), m_IncreasedGold.get(),
                         m_IncreasedGlodTxt.get(), m_white_2.get()})
        if (hidden) hidden->setVisible(false);
    if (m_nameLabel) m_nameLabel->setString(HVRRecordHelpers::text(kTitleKey));
    if (Node* rescue = getButtonNode(3)) rescue->setPosition(Vec2(-62, -25));
    if (Node* explore = getButtonNode(4)) explore->setPosition(Vec2(62, -25));
    for (ControlButton* button : {m_btn2.get(), m_btn4.get()})
        if (button) button->setTouchPriority(kButtonPriority);
    setIcon(m_icon3Node.get(), "jiuyuan.png");
    setIcon(m_icon4Node.get(), "icon_explorequest.png");
    setVisible(true);
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed("FadeIn");
}

void HVRRescueHelicopterBtnMenu::onHide() {
    AnimationManager* manager = getAnimationManager();
    // The fade hides the ring at its end through animationFunc. If it cannot start, that end never
    // comes, so the ring is hidden at once. The hide call below runs in both cases, without
    // waiting for the fade.
    if (!manager || !manager->runAnimationsForSequenceNamed("FadeOut")) setVisible(false);
    if (m_hideCall) m_hideCall();
}

void HVRRescueHelicopterBtnMenu::animationFunc() {
    AnimationManager* manager = getAnimationManager();
    // The callback is not tied to one sequence, so the name is tested: after "FadeIn" the ring has
    // to stay visible.
    if (manager && manager->getLastCompletedSequenceName() == "FadeOut") setVisible(false);
}

// Tells a click handler whether to go on. TOUCH_DOWN adds the highlight and returns false, so the
// handler stops; another event removes the highlight and returns true, so the handler does its
// work.
bool HVRRescueHelicopterBtnMenu::showParticle(Ref* sender, Control::EventType event) {
    auto* button = dynamic_cast<Node*>(sender);
    if (event == Control::EventType::TOUCH_DOWN) {
        if (!button) return false;
        Sprite* highlight = HVRLoadSprite::createSprite("ico_jz_xuan_bg02.png");
        const Size size = button->getContentSize();
        highlight->setPosition(Vec2(size.width / 2, size.height / 2));
        highlight->setTag(kHighlightTag);
        highlight->runAction(FadeOut::create(0.3f));
        button->addChild(highlight);
        return false;
    }
    if (button)
        if (Node* highlight = button->getChildByTag(kHighlightTag)) highlight->removeFromParent();
    return true;
}

void HVRRescueHelicopterBtnMenu::onBtn2Click(Ref* sender, Control::EventType event) {
    if (!showParticle(sender, event)) return;
    onHide();
    HVRGATrackingController::sendEvent(kAnalytics, "dhb_button1", "", 1);
}

void HVRRescueHelicopterBtnMenu::onBtn3Click(Ref* sender, Control::EventType event) {
    if (!showParticle(sender, event)) return;
    HVRGameController::getInstance()->showWaitInterface();
    auto* command = new RescueCommand(kRescuePage);
    command->setSuccessCallback(CallFuncO::create(this, &HVRRescueHelicopterBtnMenu::onRescueInfo, nullptr));
    command->sendAndRelease();
    // This makes the ring invisible but does not remove it, so it can still be the target when the
    // answer reaches onRescueInfo, which takes the wait interface down.
    onHide();
    HVRGATrackingController::sendEvent(kAnalytics, "dhb_button2", "", 1);
}

void HVRRescueHelicopterBtnMenu::onBtn4Click(Ref* sender, Control::EventType event) {
    if (!showParticle(sender, event)) return;
    HVRGameController::getInstance()->showWaitInterface();
    // The same request as the helicopter sends to collect a flight that is no rescue; here the
    // answer just opens the dialog.
    auto* command = new ExploreQuestCommand("", 0, 0);
    command->setSuccessCallback(CallFuncO::create(this, &HVRRescueHelicopterBtnMenu::onExploreList, nullptr));
    command->sendAndRelease();
    onHide();
    HVRGATrackingController::sendEvent(kAnalytics, "dhb_button3", "", 1);
}

void HVRRescueHelicopterBtnMenu::onRescueInfo(Ref*) {
    HVRGameController::getInstance()->removeWaitInterface();
    HVRDialogController::getInstance()->addDialogInView(HVRRescueDlg::create(), true);
}

void HVRRescueHelicopterBtnMenu::onExploreList(Ref*) {
    HVRGameController::getInstance()->removeWaitInterface();
    HVRDialogController::getInstance()->addDialogInView(HVRExploreQuestDlg::create(), true);
}

bool HVRRescueHelicopterBtnMenu::onTouchBegan(Touch* touch, Event*) {
    // An invisible ring, or one whose touch node was not bound, claims no touch.
    if (!isVisible() || !m_touchNode || !touch) return false;
    return isTouchInside(m_touchNode.get(), touch);
}

SelectorResolver::ControlHandler HVRRescueHelicopterBtnMenu::onResolveCCBCCControlSelector(
    Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onBtn2Click", onBtn2Click);
    HVR_BIND_CONTROL_SELECTOR("onBtn3Click", onBtn3Click);
    HVR_BIND_CONTROL_SELECTOR("onBtn4Click", onBtn4Click);
    // The building ring's other buttons stay hidden here.
    if (selectorName == "onBtn1Click" || selectorName == "onBtn5Click") return [](Ref*, Control::EventType) {};
    // Any other name is left unresolved with an empty handler, while buttons 1 and 5 above get a
    // real one that does nothing.
    return {};
}

// The quoted names have to match those in the layout. A name the layout lacks leaves its member
// null, which is why onShow and onTouchBegan test before use.
bool HVRRescueHelicopterBtnMenu::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btn2", ControlButton*, m_btn2);
    HVR_BIND_MEMBER("m_btn3", ControlButton*, m_btn3);
    HVR_BIND_MEMBER("m_btn4", ControlButton*, m_btn4);
    HVR_BIND_MEMBER("m_btn1Node", Node*, m_btn1Node);
    HVR_BIND_MEMBER("m_btn2Node", Node*, m_btn2Node);
    HVR_BIND_MEMBER("m_btn3Node", Node*, m_btn3Node);
    HVR_BIND_MEMBER("m_btn4Node", Node*, m_btn4Node);
    HVR_BIND_MEMBER("m_btn5Node", Node*, m_btn5Node);
    HVR_BIND_MEMBER("m_icon3Node", Node*, m_icon3Node);
    HVR_BIND_MEMBER("m_icon4Node", Node*, m_icon4Node);
    HVR_BIND_MEMBER("m_IncreasedGold", Node*, m_IncreasedGold);
    HVR_BIND_MEMBER("m_IncreasedGlodTxt", Node*, m_IncreasedGlodTxt);
    HVR_BIND_MEMBER("m_white_2", Node*, m_white_2);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    // The building ring's other members are not used here.
    return true;
}
