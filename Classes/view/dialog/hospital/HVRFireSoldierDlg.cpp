/*
 * Lets the player choose how many wounded soldiers of one type to dismiss and sends that number
 * once it is confirmed. The slider, the plus and minus buttons and the edit box all feed one whole
 * number, m_num, cut to the wounded count that is read afresh from the shared game data. Typed and
 * stepped counts go through setNum, which also moves the slider; a drag writes m_num directly and
 * leaves the thumb alone. Both paths end in refreshNum, which updates the texts and what is
 * enabled. The fire button opens a confirmation whose OK runs goToDismissAction.
 */
#include "view/dialog/hospital/HVRFireSoldierDlg.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/BuildingCommands.h"
#include "controller/HVRDialogController.h"
#include "model/HVRArmyInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "Ext/HVRCountEntry.h"

using namespace engine;
namespace H = HVRRecordHelpers;

HVRFireSoldierDlg* HVRFireSoldierDlg::create(const std::string& soldierId) {
    auto* dialog = new (std::nothrow) HVRFireSoldierDlg();
    if (!dialog) return nullptr;
    // The id is stored before init runs, because init already looks up the wounded count and the
    // name with it.
    dialog->m_soldierId = soldierId;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRFireSoldierDlg::~HVRFireSoldierDlg() {
    // Detached so that an edit box still held elsewhere cannot call back into a destroyed dialog.
    if (m_editBox) m_editBox->setDelegate(nullptr);
}

// A missing entry and a negative number both give 0, so callers can use the result directly as an
// upper bound.
int HVRFireSoldierDlg::wounded() const {
    const auto& treats = HVRGlobalData::shared()->treats;
    const auto entry = treats.find(m_soldierId);
    return entry == treats.end() ? 0 : std::max(0, entry->second.dead);
}

bool HVRFireSoldierDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    // Loading the layout fills the bound members through onAssignCCBMemberVariable, so the set-up
    // below has to come after it.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    m_max = wounded();
    m_num = 0;
    const auto& soldiers = HVRGlobalData::shared()->soldiers;
    const auto soldier = soldiers.find(m_soldierId);
    const std::string name = soldier == soldiers.end() ? std::string() : soldier->second.getName();
    if (m_fireLabel) m_fireLabel->setString(H::text("102377", {name}));
    if (m_fireBtn) setButtonTitle(m_fireBtn.get(), H::text("102135").c_str());

    auto* track = Scale9Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("bar4_bg.png"));
    Sprite* progress = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("bar4_bar_blue.png"));
    Sprite* thumb = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("bar2_btn.png"));
    if (track) {
        track->setAnchorPoint(Vec2(0.5f, 0.5f));
        track->setPosition(117, 16);
        track->setContentSize(Size(235, 16));
    }
    m_slider = CCSliderBar::createSlider(track, progress, thumb);
    if (m_slider) {
        // The slider runs from 0 to 1 as a share of the wounded, so its range stays the same when
        // their number changes.
        m_slider->setMinimumValue(0);
        m_slider->setMaximumValue(1);
        const float width = progress ? progress->getContentSize().width : 0;
        // Stretches the bar picture to 230 wide: a picture 46 wide gets a scale of 5. A missing
        // one has width 0 and must not be divided by.
        m_slider->setProgressScaleX(width > 0 ? 230 / width : 0);
        m_slider->setTag(1);
        m_slider->setLimitMoveValue(0);
        m_slider->setTouchPriority(1);
        m_slider->addTargetWithActionForControlEvents(
            this, [this](Ref* sender, Control::EventType event) { sliderCallBack(sender, event); },
            Control::EventType::VALUE_CHANGED);
        if (m_sliderContainer) m_sliderContainer->addChild(m_slider.get());
    }

    const Size boxSize = m_editBoxNode ? m_editBoxNode->getContentSize() : Size(122, 32);
    auto* boxBackground =
        Scale9Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("frame_3.png"), Rect(1, 1, 1, 1));
    if (boxBackground) boxBackground->setContentSize(Size(122, 32));
    m_editBox = EditBox::create(boxSize, boxBackground);
    if (m_editBox) {
        m_editBox->setInputMode(EditBox::InputMode::NUMERIC);
        m_editBox->setText("0");
        m_editBox->setDelegate(this);
        m_editBox->setMaxLength(kMaxTextLength);
        m_editBox->setReturnType(EditBox::KeyboardReturnType::DONE);
        m_editBox->setPosition(boxSize.width / 2, boxSize.height / 2);
        if (m_editBoxNode) m_editBoxNode->addChild(m_editBox.get());
    }
    refreshNum();
    return true;
}

// --- the count ---

void HVRFireSoldierDlg::refreshNum(Ref*) {
    m_max = wounded();
    // The maximum may have fallen since the count was set: 50 chosen with 30 left becomes 30. The
    // thumb is not moved here, so a drag that ends in this method is not pulled back under the
    // finger.
    m_num = std::max(0, std::min(m_num, m_max));
    if (m_editBox) m_editBox->setText(CC_CMDITOA(m_num));
    if (m_fireBtn) m_fireBtn->setEnabled(m_num > 0);
    if (m_numMaxText) m_numMaxText->setString("/" + CC_CMDITOA(m_max));
    if (m_slider) m_slider->setEnabled(m_max > 0);
}

void HVRFireSoldierDlg::showSliderFor(int count) {
    if (!m_slider) return;
    // Marks the move as the dialog's own, so sliderCallBack ignores any event that setValue
    // raises. Otherwise the count could slip: 7 of 10 is held as a float just under 0.7, and 10
    // times that, cut to a whole number, is 6.
    m_settingSlider = true;
    m_slider->setValue(m_max > 0 ? static_cast<float>(static_cast<double>(count) / m_max) : 0.f);
    m_settingSlider = false;
}

void HVRFireSoldierDlg::setNum(int count) {
    m_max = wounded();
    m_num = std::max(0, std::min(count, m_max));
    showSliderFor(m_num);
    refreshNum();
}

void HVRFireSoldierDlg::sliderCallBack(Ref*, Control::EventType) {
    // The dialog's own moves follow the count; only the player's drags set it.
    if (m_settingSlider || !m_slider) return;
    const double value = std::max(0.0, std::min(1.0, static_cast<double>(m_slider->getValue())));
    // The fraction is cut down, not rounded: 0.5 of 7 wounded gives 3.
    m_num = static_cast<int>(value * wounded());
    refreshNum();
}

void HVRFireSoldierDlg::onAddClick(Ref*, Control::EventType) {
    setNum(m_num < m_max ? m_num + 1 : m_max);
}

// At 0 this passes -1, which setNum turns back into 0.
void HVRFireSoldierDlg::onSubClick(Ref*, Control::EventType) { setNum(m_num - 1); }

// Tidies the text while the player types and leaves m_num alone until editBoxReturn. Typing
// "12a34" keeps the digits 1234; with no digits the box stays empty, so it can be cleared before a
// new number is typed.
void HVRFireSoldierDlg::editBoxTextChanged(EditBox* editBox, const std::string& text) {
    const std::string digits = hvr_count::digitsOnly(text);
    editBox->setText(digits.empty() ? "" : CC_CMDITOA(hvr_count::countOf(digits, kMaxTyped)));
}

void HVRFireSoldierDlg::editBoxReturn(EditBox* editBox) {
    setNum(hvr_count::countOf(editBox->getText(), wounded()));
}

// --- the dismissal ---

void HVRFireSoldierDlg::onFireBtnClick(Ref*, Control::EventType) {
    if (m_num <= 0) return;
    // The count is not handed to the confirmation: goToDismissAction uses m_num as it stands when
    // OK is pressed.
    HVRYesNoDlg::show(H::text("102376"), CallFunc::create(this, &HVRFireSoldierDlg::goToDismissAction), 0, false);
}

void HVRFireSoldierDlg::goToDismissAction() {
    // The hospital dialog answers this notice by zeroing the chosen heal counts. They are separate
    // from m_num, which keeps its value for the command below.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kResetTreatNum);
    // The server checks the id and count again; the client sends no more than it holds.
    const int count = std::max(0, std::min(m_num, wounded()));
    if (count > 0) (new fireandcomman(m_soldierId, count, "hospital.fire"))->sendAndRelease();
    // With the count at 0, a repeated call sends nothing more.
    m_num = 0;
    showSliderFor(0);
    refreshNum();
    // Back navigation when it is in front; behind a closing confirmation it closes itself.
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (dialogs->getCurrentDialog() == this)
        dialogs->goBackDialog(this);
    else
        dialogs->removeDialog(this, true);
}

// --- life and touches ---

void HVRFireSoldierDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // Paired with the removal in onExit, so the count follows army changes while the dialog is on
    // stage and no notice reaches it afterwards.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRFireSoldierDlg::refreshNum,
                                                                   notice::kArmyNumChange);
}

void HVRFireSoldierDlg::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kArmyNumChange);
    HVRBaseDialog::onExit();
}

bool HVRFireSoldierDlg::onTouchBegan(Touch* touch, Event*) {
    // A touch on the panel is not claimed and closes nothing; one outside it is claimed and closes
    // the dialog.
    if (isTouchInside(m_sprBG.get(), touch)) return false;
    HVRDialogController::getInstance()->removeDialog(this, true);
    return true;
}

void HVRFireSoldierDlg::onTouchMoved(Touch*, Event*) {}

void HVRFireSoldierDlg::onTouchEnded(Touch*, Event*) {}

// Null means either a name not in the list or a node the layout did not bind.
Node* HVRFireSoldierDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_sprBG", m_sprBG.get()},         {"m_fireLabel", m_fireLabel.get()},
        {"m_fireBtn", m_fireBtn.get()},     {"m_numMaxText", m_numMaxText.get()},
        {"m_addBtn", m_addBtn.get()},       {"m_subBtn", m_subBtn.get()},
        {"m_sliderContainer", m_sliderContainer.get()}, {"m_editBoxNode", m_editBoxNode.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

SelectorResolver::MenuItemHandler HVRFireSoldierDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRFireSoldierDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAddClick", onAddClick);
    HVR_BIND_CONTROL_SELECTOR("onSubClick", onSubClick);
    HVR_BIND_CONTROL_SELECTOR("onFireBtnClick", onFireBtnClick);
    return {};
}

bool HVRFireSoldierDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_sprBG", Node*, m_sprBG);
    HVR_BIND_MEMBER("m_fireLabel", HVRLabel*, m_fireLabel);
    HVR_BIND_MEMBER("m_fireBtn", ControlButton*, m_fireBtn);
    HVR_BIND_MEMBER("m_sliderContainer", Node*, m_sliderContainer);
    HVR_BIND_MEMBER("m_editBoxNode", Node*, m_editBoxNode);
    HVR_BIND_MEMBER("m_numMaxText", HVRLabel*, m_numMaxText);
    HVR_BIND_MEMBER("m_addBtn", ControlButton*, m_addBtn);
    HVR_BIND_MEMBER("m_subBtn", ControlButton*, m_subBtn);
    HVR_BIND_MEMBER("m_subNode", Node*, m_subNode);
    return false;
}
