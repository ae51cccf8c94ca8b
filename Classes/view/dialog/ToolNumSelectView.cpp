/*
 * Lets the player pick how many units of one owned item to use, by slider, typed number or plus
 * and minus buttons, and then sends the use. init reads the owned count once as the maximum, loads
 * the layout and builds the slider and the edit box in code. Typed input, both buttons and presets
 * end in setCount, which clamps the count and writes it back to both controls. A slider drag takes
 * the other way: moveSlider reads the count from the slider and updates the box alone.
 * m_settingSlider separates these two directions.
 */
#include "view/dialog/ToolNumSelectView.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCountControls.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCountEntry.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
namespace H = HVRRecordHelpers;

ToolNumSelectView* ToolNumSelectView::create(int itemId) {
    auto* view = new (std::nothrow) ToolNumSelectView();
    if (!view) return nullptr;
    // Set before init, which looks up the item's record by this id.
    view->m_itemId = itemId;
    return autoreleasedOrNull(view, view->init());
}

ToolNumSelectView::~ToolNumSelectView() {
    // The box keeps a plain pointer to its delegate, so the link is cut in case something else
    // still holds the box after the view is gone.
    if (m_editBox) m_editBox->setDelegate(nullptr);
}

bool ToolNumSelectView::init() {
    if (!HVRBaseDialog::init()) return false;
    // Loading the layout fills the bound members through onAssignCCBMemberVariable, so the labels,
    // buttons and holder nodes are null until this call.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    HVRToolController* tools = HVRToolController::getInstance();
    HVRToolInfo* item = tools->hasToolInfo(m_itemId) ? tools->getToolInfoById(m_itemId) : nullptr;
    m_max = item ? std::max(0, item->getCNT()) : 0;
    m_count = 1;
    if (m_numMaxText) m_numMaxText->setString("/" + std::to_string(m_max));
    if (m_infoLabel) m_infoLabel->setString(H::text("104955", {item ? item->getName() : std::string()}));
    if (m_useBtn) setButtonTitle(m_useBtn.get(), H::text("102137").c_str());

    m_slider = hvr_count_controls::addSlider(m_barNode.get(), 0, m_max, 1, [this] { moveSlider(nullptr, Control::EventType::VALUE_CHANGED); });
    if (m_slider) m_slider->setTag(1);
    m_editBox = hvr_count_controls::addBox(m_editNode.get(), this);
    setCount(1);
    return true;
}

// --- the count ---

void ToolNumSelectView::setCount(long long count) {
    // The upper bound is at least 1, so the count stays 1 even with nothing owned. With a maximum
    // of 50, 51 becomes 50 and 0 becomes 1; with a maximum of 0 everything becomes 1, which is why
    // onUseClick tests m_max as well.
    m_count = static_cast<int>(std::max<long long>(1, std::min<long long>(count, std::max(1, m_max))));
    // Moving the slider from code can fire its change callback. The flag makes moveSlider ignore
    // that, so the count just set isn't replaced by one computed back from the slider position.
    m_settingSlider = true;
    hvr_count_controls::show(m_slider.get(), m_count, m_max);
    m_settingSlider = false;
    if (m_editBox) m_editBox->setText(std::to_string(m_count));
}

void ToolNumSelectView::setSliderBarNum(int n) {
    if (n > 0) setCount(n);
}

void ToolNumSelectView::moveSlider(Ref*, Control::EventType) {
    // The view's own moves follow the count; only the player's drags set it.
    if (m_settingSlider || !m_slider) return;
    // Stored directly and not through setCount, so the slider isn't repositioned while the player
    // is dragging it.
    m_count = hvr_count_controls::countOf(m_slider.get(), m_max);
    if (m_editBox) m_editBox->setText(std::to_string(m_count));
}

// Widened before the addition, so a count at the top of the int range can't overflow before
// setCount clamps it.
void ToolNumSelectView::onAddClick(Ref*, Control::EventType) { setCount(static_cast<long long>(m_count) + 1); }

void ToolNumSelectView::onSubClick(Ref*, Control::EventType) { setCount(static_cast<long long>(m_count) - 1); }

// Strips everything but digits while the player types. The count itself stays as it was until
// editBoxReturn.
void ToolNumSelectView::editBoxTextChanged(EditBox* editBox, const std::string& text) {
    const std::string digits = hvr_count::digitsOnly(text);
    if (digits != text) editBox->setText(digits);
}

void ToolNumSelectView::editBoxReturn(EditBox* editBox) {
    setCount(hvr_count::countOf(editBox->getText(), std::max(1, m_max)));
}

// --- the use ---

void ToolNumSelectView::onUseClick(Ref*, Control::EventType) {
    retain();  // closing may drop the last hold on the view
    // An item without a record or units sends nothing.
    if (m_count > 0 && m_max > 0) HVRToolController::getInstance()->useTool(m_itemId, m_count, true, false);
    HVRDialogController::getInstance()->removeDialog(this, true);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAddWaitInterface);
    release();
}

// --- life and touches ---

void ToolNumSelectView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void ToolNumSelectView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims the touch, without which onTouchEnded wouldn't be called to close the view.
bool ToolNumSelectView::onTouchBegan(Touch*, Event*) { return true; }

void ToolNumSelectView::onTouchMoved(Touch*, Event*) {}

void ToolNumSelectView::onTouchEnded(Touch* touch, Event*) {
    if (!isTouchInside(m_touchNode.get(), touch)) HVRDialogController::getInstance()->removeDialog(this, true);
}

Node* ToolNumSelectView::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_infoLabel", m_infoLabel.get()}, {"m_numMaxText", m_numMaxText.get()}, {"m_useBtn", m_useBtn.get()},
        {"m_touchNode", m_touchNode.get()}, {"m_infoNode", m_infoNode.get()},     {"m_editNode", m_editNode.get()},
        {"m_barNode", m_barNode.get()},     {"m_subBtn", m_subBtn.get()},         {"m_addBtn", m_addBtn.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    // Reached for an unknown name; a known name whose node the layout didn't supply also gives
    // null.
    return nullptr;
}

SelectorResolver::MenuItemHandler ToolNumSelectView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// Connects the layout's buttons by selector name. The slider isn't among them, as init gives it
// its callback directly.
SelectorResolver::ControlHandler ToolNumSelectView::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onUseClick", onUseClick);
    HVR_BIND_CONTROL_SELECTOR("onAddClick", onAddClick);
    HVR_BIND_CONTROL_SELECTOR("onSubClick", onSubClick);
    return {};
}

bool ToolNumSelectView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoLabel", HVRLabel*, m_infoLabel);
    HVR_BIND_MEMBER("m_numMaxText", HVRLabel*, m_numMaxText);
    HVR_BIND_MEMBER("m_useBtn", ControlButton*, m_useBtn);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    HVR_BIND_MEMBER("m_editNode", Node*, m_editNode);
    HVR_BIND_MEMBER("m_barNode", Node*, m_barNode);
    HVR_BIND_MEMBER("m_subBtn", ControlButton*, m_subBtn);
    HVR_BIND_MEMBER("m_addBtn", ControlButton*, m_addBtn);
    return false;
}
