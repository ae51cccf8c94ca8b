/*
 * Shows a prompt whose one button leads to the game's page on the social network. create builds
 * the dialog and init loads the layout, which calls back into the two resolver methods to fill the
 * node pointers and bind the button; only then can the texts be set. A tap on the button closes
 * the dialog, sends the task command and opens the page, while a touch that ends outside
 * m_touchNode just closes it.
 */
#include "view/dialog/facebook/FacebookLikeView.h"

#include <new>
#include <utility>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRGameController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

FacebookLikeView* FacebookLikeView::create() {
    auto* view = new (std::nothrow) FacebookLikeView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

FacebookLikeView::~FacebookLikeView() = default;

bool FacebookLikeView::init() {
    if (!HVRBaseDialog::init()) return false;
    // The labels and the button are null until this call has bound them, so the texts have to
    // follow it. A failed load makes init return false.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    setLabelText(m_titleLabel.get(), text("2000215"));
    setLabelText(m_infoLabel.get(), text("2000216"));
    if (m_goBtn) HVRCommonUtils::setButtonTitle(m_goBtn.get(), text("2000214"));
    return true;
}

void FacebookLikeView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void FacebookLikeView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void FacebookLikeView::onTouchEnded(Touch* touch, Event*) {
    // In a layout without m_touchNode, a touch that ends anywhere closes the dialog.
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)) closeSelf();
}

void FacebookLikeView::onGoClick(Ref*, Control::EventType) {
    // closeSelf may drop the last reference to this dialog, so the extra one keeps the object
    // valid until the matching release at the end.
    retain();
    closeSelf();
    (new FSTaskCommand(kPlatform))->sendAndRelease();
    HVRGameController::getInstance()->gotoFaceBookLike();
    release();
}

Node* FacebookLikeView::member(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {{"m_titleLabel", m_titleLabel.get()},
                                                     {"m_infoLabel", m_infoLabel.get()},
                                                     {"m_goBtn", m_goBtn.get()},
                                                     {"m_touchNode", m_touchNode.get()}};
    // The result is null both for a name not in the table and for a listed member that the layout
    // did not bind.
    for (const auto& [key, node] : members)
        if (name == key) return node;
    return nullptr;
}

SelectorResolver::ControlHandler FacebookLikeView::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onGoClick", onGoClick);
    return {};
}

bool FacebookLikeView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_infoLabel", HVRLabel*, m_infoLabel);
    HVR_BIND_MEMBER("m_goBtn", ControlButton*, m_goBtn);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
