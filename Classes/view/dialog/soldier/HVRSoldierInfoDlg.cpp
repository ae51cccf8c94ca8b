/*
 * Shows one unit's record in a pop-up and lets the player dismiss part of the owned units. Setup
 * stores the record, loads the sprite sheet and then the layout, whose nodes are bound by name,
 * and finally fills in texts, slider and edit box. The slider, the plus and minus buttons and the
 * edit box all write one shared count, m_num, and refreshNum redraws from it, reading the owned
 * number afresh from the record. Confirming runs a callback that sends the command and sets the
 * count back to 0. While the dialog is on stage, an army change notification triggers the same
 * redraw.
 */
#include "view/dialog/soldier/HVRSoldierInfoDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "Ext/HVRCountEntry.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/BuildingCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRArmyInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/tip/HVRTipsNewDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

std::string caption(const char* key) { return H::text(key) + ": "; }

// True for 423000, 424000, 425000 and 426000; 424010 lies in the range but fails the remainder
// test. It takes a type, so a building key must be divided by 1000 first.
bool isSoldierBarracks(int type) { return type >= 423000 && type <= 426000 && type % 1000 == 0; }

}  // namespace

HVRSoldierInfoDlg* HVRSoldierInfoDlg::create(HVRArmyInfo* unit, int buildingKey) {
    if (!unit) return nullptr;
    auto* dialog = new (std::nothrow) HVRSoldierInfoDlg();
    if (!dialog) return nullptr;
    // Both values must be set before init(), which refuses a null unit and derives m_trap from the
    // key.
    dialog->m_unit = unit;
    dialog->m_buildingKey = buildingKey;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRSoldierInfoDlg::~HVRSoldierInfoDlg() {
    // Another holder may keep the edit box alive longer than this dialog; without this it would
    // call back into a destroyed delegate.
    if (m_editBox) m_editBox->setDelegate(nullptr);
    // The flag pairs the unload with the load in init(), so a dialog that never loaded the sheet
    // does not unload it.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(502, false);
}

// Read from the record on every call, so a changed army shows up without a copy to keep in step. A
// negative number counts as 0.
int HVRSoldierInfoDlg::getOwned() const { return m_unit ? std::max(0, m_unit->free) : 0; }

bool HVRSoldierInfoDlg::init() {
    if (!HVRBaseDialog::init() || !m_unit) return false;
    // A key is the building type times 1000 plus a number up to 999, so these bounds cover the
    // keys of type 416000.
    m_trap = m_buildingKey >= 416000000 && m_buildingKey <= 416000999;
    HVRLoadSprite::doResourceByCommonIndex(502, true);
    // Set before the layout is loaded, so that the destructor unloads the sheet even if the next
    // step fails.
    m_sheetLoaded = true;
    // Loading calls onAssignCCBMemberVariable on this object; before this line the layout members
    // are null. A layout may lack some of them, hence the null checks below.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    // Whole-number half of the extra height: 101 gives 50. The main part moves up and the
    // dismissal panel down by that much.
    const int half = static_cast<int>(getExtendHeight()) / 2;
    if (m_mainNode) m_mainNode->setPositionY(m_mainNode->getPositionY() + half);
    if (m_jieguNode) m_jieguNode->setPositionY(m_jieguNode->getPositionY() - half);

    const HVRArmyInfo& unit = *m_unit;
    if (m_shipIcon) {
        const std::string picture = m_trap ? unit.getHeadIcon(0) : unit.getBodyIcon(0);
        m_shipIcon->setSpriteFrame(HVRLoadSprite::loadResource(picture));
    }
    setLabelText(m_title.get(), H::text("102271"));
    // Traps get the two effects "construct_1" and "construct_2" at the icon, and no upkeep row.
    if (m_trap) {
        for (int i = 1; i <= 2; ++i)
            HVRParticleController::addParticleTo(m_icon.get(), HVRCommonUtils::format("%s_%d", "construct", i),
                                                 Vec2(0, -125));
        if (m_upkeepNode) m_upkeepNode->setVisible(false);
    }
    const std::string language = HVRCommonUtils::getLanguage();
    // The shift is relative to the layout's position, so running it a second time would move the
    // labels again.
    if (language == "en" || language == "ru") {
        for (HVRLabel* label : {m_attackValue.get(), m_defValue.get(), m_lifeValue.get(), m_rangeValue.get(),
                                m_speedValue.get(), m_weihtValue.get(), m_upkeepValue.get(), m_fightValue.get()})
            if (label) label->setPositionY(label->getPositionY() - 1);
    }
    // The suffix counts from 0, so suffix 0 is shown as the numeral for 1.
    setLabelText(m_nameLabel.get(),
                 HVRCommonUtils::getRomannum(unit.idSuffix + 1) + " " + H::text(unit.getNameShort()));

    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(unit.power));
    setLabelText(m_fightTxt.get(), caption("105034"));
    setLabelText(m_fightValue.get(), buffer);
    setLabelText(m_attackTxt.get(), caption("103600"));
    setLabelText(m_attackValue.get(), CC_CMDITOA(unit.attack));
    setLabelText(m_defTxt.get(), caption("103601"));
    setLabelText(m_defValue.get(), CC_CMDITOA(unit.defence));
    setLabelText(m_lifeTxt.get(), caption("103605"));
    setLabelText(m_lifeValue.get(), CC_CMDITOA(unit.health));
    setLabelText(m_speedTxt.get(), caption("103602"));
    setLabelText(m_speedValue.get(), CC_CMDITOA(unit.speed));
    setLabelText(m_weihtTxt.get(), caption("103604"));
    const float load = HVRArmyController::getInstance()->getLoad(unit, true, 1, "");
    // Converting a float beyond the int range is undefined, so the load is first cut to 2e9, which
    // an int can hold: 3e9 shows 2000000000. NaN and infinity show 0.
    setLabelText(m_weihtValue.get(), CC_CMDITOA(std::isfinite(load) ? static_cast<int>(std::min(load, 2e9f)) : 0));
    setLabelText(m_rangeTxt.get(), caption("103603"));
    // Shown as a tenth, rounded down, and at least 1: 75 gives 7, and 5 gives 1 instead of 0.
    setLabelText(m_rangeValue.get(), CC_CMDITOA(std::max(1, unit.range / 10)));
    setLabelText(m_numTxt.get(), H::text("104907", {""}) + ": ");
    if (m_numTxt) m_numTxt->setMaxScaleXByWidth(kNumCaptionWidth);
    setLabelText(m_upkeepTxt.get(), caption("103606"));
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(unit.upkeep));
    setLabelText(m_upkeepValue.get(), buffer);
    if (m_typeicon) m_typeicon->setSpriteFrame(HVRLoadSprite::loadResource(unit.getTypeIcon()));

    if (m_okBtn) setButtonTitle(m_okBtn.get(), H::text(m_trap ? "102121" : "102135").c_str());
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // A building that does not exist counts as level 0. The picture turns grey while the level is
    // below the unlock level: level 3 with unlock level 5 is grey, level 5 is not.
    const int buildingLevel = city->hasBuilding(m_buildingKey) ? city->getFunbuildById(m_buildingKey).level : 0;
    if (buildingLevel < unit.unlockLevel && m_shipIcon) HVRCommonUtils::setSpriteGray(m_shipIcon.get(), true);

    auto* track = Scale9Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("huadongtiao3.png"));
    Sprite* progress = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("huadongtiao4.png"));
    Sprite* thumb = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("huadongtiao1.png"));
    if (track) {
        track->setAnchorPoint(Vec2(0.5f, 0.5f));
        // With a centred anchor and a width of 304, x = 152 puts the left edge of the track at 0.
        track->setPosition(152, 25);
        track->setPreferredSize(Size(304, 18));
    }
    m_slider = CCSliderBar::createSlider(track, progress, thumb);
    if (m_slider) {
        // The slider holds a share from 0 to 1 rather than a count, so its limits need no change
        // when the owned number does.
        m_slider->setMinimumValue(0);
        m_slider->setMaximumValue(1);
        const float width = progress ? progress->getContentSize().width : 0;
        // Stretches the progress picture to 300 whatever its own width is: 60 wide gives a scale
        // of 5. A missing picture gives 0 instead of a division by zero.
        m_slider->setProgressScaleX(width > 0 ? 300 / width : 0);
        m_slider->setTag(1);
        m_slider->setLimitMoveValue(25);
        m_slider->addTargetWithActionForControlEvents(
            this, [this](Ref* sender, Control::EventType event) { sliderCallBack(sender, event); },
            Control::EventType::VALUE_CHANGED);
        if (m_sliderContainer) m_sliderContainer->addChild(m_slider.get());
    }

    // Without the holder node the box is still created, at 100 by 40, but is not attached to a
    // parent.
    const Size boxSize = m_editBoxNode ? m_editBoxNode->getContentSize() : Size(100, 40);
    auto* boxBackground =
        Scale9Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("xuanzekuang_Bg.png"), Rect(1, 1, 1, 1));
    m_editBox = EditBox::create(boxSize, boxBackground);
    if (m_editBox) {
        m_editBox->setInputMode(EditBox::InputMode::NUMERIC);
        m_editBox->setText("0");
        m_editBox->setMaxLength(kMaxTextLength);
        m_editBox->setReturnType(EditBox::KeyboardReturnType::DONE);
        m_editBox->setDelegate(this);
        m_editBox->setPosition(boxSize.width / 2, boxSize.height / 2);
        if (m_editBoxNode) m_editBoxNode->addChild(m_editBox.get());
    }
    // Has to come after the slider and the edit box are created, since it skips missing ones. The
    // count is 0 here, so the OK button starts disabled.
    refreshNum(nullptr);
    // The touch methods use the visibility of this node as their record of whether the panel is
    // open.
    if (m_jieguNode) m_jieguNode->setVisible(false);

    if (m_trap) {
        for (Node* node : {m_defenseNode.get(), m_lifeNode.get(), m_speedNode.get(), m_weightNode.get(),
                           m_upkeepNode.get()})
            if (node) node->setVisible(false);
        // Range and power move into the places of the hidden defence and life rows; a hidden node
        // still has a valid position.
        if (m_rangeNode && m_defenseNode) m_rangeNode->setPosition(m_defenseNode->getPosition());
        if (m_fightNode && m_lifeNode) m_fightNode->setPosition(m_lifeNode->getPosition());
    }
    if (isSoldierBarracks(m_buildingKey / 1000)) {
        for (int n = 0; n < 3; ++n) {
            if (m_featureIcons[n])
                m_featureIcons[n]->setSpriteFrame(HVRLoadSprite::loadResource(unit.getAttrIcon(n) + ".png"));
            // A new list for each feature, so entries of the previous one cannot remain at the
            // front. It must come back with at least two keys: the title at 0 and the text at 1.
            std::vector<std::string> keys;
            unit.getAttrDesc(n, keys);
            setLabelText(m_featureTitles[n].get(), H::text(keys[0]));
            setLabelText(m_featureTexts[n].get(), H::text(keys[1]));
        }
        setLabelText(m_detailDes.get(), unit.getDesc());
    }
    return true;
}

// --- the count ---

void HVRSoldierInfoDlg::showSliderFor(int count) {
    if (!m_slider) return;
    const int owned = getOwned();
    // setValue can raise the value event, and sliderCallBack would then compute the count back
    // from a rounded float: 7 of 10 is stored as 0.69999999 and would come back as 6. The flag
    // makes the callback ignore this move.
    m_settingSlider = true;
    // With nothing owned the share is 0, which avoids a division by zero, and the slider is
    // disabled below.
    m_slider->setValue(owned > 0 ? static_cast<float>(count) / static_cast<float>(owned) : 0.f);
    m_settingSlider = false;
    m_slider->setEnabled(owned > 0);
}

void HVRSoldierInfoDlg::setNum(int count) {
    // With 10 owned, 12 becomes 10 and -1 becomes 0, so callers may pass a count outside the
    // range.
    m_num = std::max(0, std::min(count, getOwned()));
    showSliderFor(m_num);
    refreshNum(nullptr);
}

// Also lowers the count when the army has shrunk: 8 chosen with 5 left becomes 5. It does not move
// the slider, so a drag is not disturbed; code that sets the count some other way calls
// showSliderFor first. The argument is unused, and the dialog's own calls pass null.
void HVRSoldierInfoDlg::refreshNum(Ref*) {
    const int owned = getOwned();
    m_num = std::min(m_num, owned);
    if (m_editBox) m_editBox->setText(CC_CMDITOA(m_num));
    if (m_okBtn) m_okBtn->setEnabled(m_num > 0);
    setLabelText(m_numValue.get(), CC_CMDITOA(owned));
    if (m_slider) m_slider->setEnabled(owned > 0);
}

void HVRSoldierInfoDlg::sliderCallBack(Ref*, Control::EventType) {
    // The dialog's own moves of the slider follow the count; only the player's drags set it.
    if (m_settingSlider || !m_slider) return;
    // The share is held to 0 to 1, and the cast then drops the fraction: 0.55 of 10 owned gives 5.
    // The full number is reached at 1.
    const double value = std::max(0.0, std::min(1.0, static_cast<double>(m_slider->getValue())));
    m_num = static_cast<int>(value * getOwned());
    refreshNum(nullptr);
}

// At the limit setNum cuts the step back, so 10 of 10 stays 10.
void HVRSoldierInfoDlg::onAddClick(Ref*, Control::EventType) { setNum(m_num + 1); }

void HVRSoldierInfoDlg::onSubClick(Ref*, Control::EventType) { setNum(m_num - 1); }

// Read by onTouchBegan, so that a touch outside the panel during typing is not taken as a wish to
// close it.
void HVRSoldierInfoDlg::editBoxEditingDidBegin(EditBox*) { m_editing = true; }

// Rewrites the text while the player types and leaves m_num alone. The limit passed here is a
// fixed 999999999; the owned number is applied in editBoxReturn. Empty text stays empty rather
// than turning into 0, so the player can clear the box and start again.
void HVRSoldierInfoDlg::editBoxTextChanged(EditBox* editBox, const std::string& text) {
    const std::string digits = hvr_count::digitsOnly(text);
    editBox->setText(digits.empty() ? "" : CC_CMDITOA(hvr_count::countOf(digits, 999999999)));
}

// Here the typed text becomes the count. The digits are picked out again because the box holds
// formatted text, and the owned number is the limit. The slider follows first, then refreshNum
// writes the final count back into the box.
void HVRSoldierInfoDlg::editBoxReturn(EditBox* editBox) {
    const int owned = getOwned();
    m_num = hvr_count::countOf(hvr_count::digitsOnly(editBox->getText()), owned);
    showSliderFor(m_num);
    refreshNum(nullptr);
}

// --- the dismissal ---

void HVRSoldierInfoDlg::onOkclick(Ref*, Control::EventType) {
    // Nothing is sent yet: goToDismissAction is the callback of the question. With a count of 0 no
    // question appears.
    if (m_num > 0)
        HVRYesNoDlg::show(H::text(m_trap ? "102318" : "102317"),
                          CallFunc::create(this, &HVRSoldierInfoDlg::goToDismissAction), 0, false);
    // The panel closes while the question is still open; m_num keeps its value because the
    // callback reads it.
    if (m_jieguNode) m_jieguNode->setVisible(false);
}

void HVRSoldierInfoDlg::goToDismissAction() {
    if (!m_unit || m_num <= 0) return;
    // The army may have changed between the question and the answer, so the count is cut to the
    // owned number again.
    const int count = std::min(m_num, getOwned());
    if (count > 0) (new fireandcomman(m_unit->id, count, m_trap ? "fort.destory" : "army.fire"))->sendAndRelease();
    // With the count at 0, a repeated call stops at the first check and sends nothing. The
    // record's own number is not lowered here, so the owned label shows the old value until the
    // record changes and a redraw follows.
    m_num = 0;
    showSliderFor(0);
    refreshNum(nullptr);
}

void HVRSoldierInfoDlg::onInfoDetailClick(Ref* sender, Control::EventType) {
    auto* button = dynamic_cast<Node*>(sender);
    if (!button || !m_unit) return;
    std::vector<std::string> keys;
    // The button's tag is the feature index, counted from 0 as in init(). As there, the list must
    // hold a title key and a text key.
    m_unit->getAttrDesc(button->getTag(), keys);
    if (HVRTipsNewDlg* tip = HVRTipsNewDlg::create(H::text(keys[0]), H::text(keys[1]), TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

void HVRSoldierInfoDlg::onCloseclick(Ref*, Control::EventType) { closeSelf(); }

// --- life and touches ---

void HVRSoldierInfoDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // Paired with the removal in onExit, so the dialog is notified only between entering and
    // leaving the stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRSoldierInfoDlg::refreshNum,
                                                                   notice::kArmyNumChange);
    setTouchEnabled(true);
}

void HVRSoldierInfoDlg::onExit() {
    // Without the removal the notification centre would keep an observer that may since have been
    // destroyed.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kArmyNumChange);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HVRSoldierInfoDlg::onTouchBegan(Touch* touch, Event*) {
    const bool panelShown = m_jieguNode && m_jieguNode->isVisible();
    bool taken = false;
    // With the panel closed, or a touch inside it, a touch is taken if it hits m_jieguSp or
    // m_close.
    if (!panelShown || isTouchInside(m_jieguTouchNode.get(), touch))
        taken = isTouchInside(m_jieguSp.get(), touch) || isTouchInside(m_close.get(), touch);
    else
        taken = !m_editing;
    m_editing = taken;
    return taken;
}

void HVRSoldierInfoDlg::onTouchEnded(Touch* touch, Event*) {
    const bool panelShown = m_jieguNode && m_jieguNode->isVisible();
    // Closing the panel uses up the touch: without the return, a release over m_close would also
    // close the whole dialog.
    if (panelShown && !isTouchInside(m_jieguTouchNode.get(), touch)) {
        m_jieguNode->setVisible(false);
        return;
    }
    if (isTouchInside(m_jieguSp.get(), touch)) {
        // Opens the dismissal panel, which init() left hidden.
        if (m_jieguNode) m_jieguNode->setVisible(true);
        return;
    }
    if (isTouchInside(m_close.get(), touch)) closeSelf();
}

Node* HVRSoldierInfoDlg::getMember(const std::string& name) const {
    // The table is built anew on each call, so it holds the current pointers. An unlisted name
    // gives null, just as a listed member that was not bound does.
    const std::pair<const char*, Node*> members[] = {
        {"m_nameLabel", m_nameLabel.get()},     {"m_title", m_title.get()},
        {"m_attackValue", m_attackValue.get()}, {"m_defValue", m_defValue.get()},
        {"m_lifeValue", m_lifeValue.get()},     {"m_rangeValue", m_rangeValue.get()},
        {"m_speedValue", m_speedValue.get()},   {"m_weihtValue", m_weihtValue.get()},
        {"m_numValue", m_numValue.get()},       {"m_upkeepValue", m_upkeepValue.get()},
        {"m_fightValue", m_fightValue.get()},   {"m_fightTxt", m_fightTxt.get()},
        {"m_defenseNode", m_defenseNode.get()}, {"m_lifeNode", m_lifeNode.get()},
        {"m_rangeNode", m_rangeNode.get()},     {"m_speedNode", m_speedNode.get()},
        {"m_weightNode", m_weightNode.get()},   {"m_upkeepNode", m_upkeepNode.get()},
        {"m_fightNode", m_fightNode.get()},     {"m_icon", m_icon.get()},
        {"m_shipIcon", m_shipIcon.get()},       {"m_detailDes", m_detailDes.get()},
        {"m_featureTitle1", m_featureTitles[0].get()}, {"m_featureDes1", m_featureTexts[0].get()},
        {"m_featureTitle3", m_featureTitles[2].get()}, {"m_jieguSp", m_jieguSp.get()},
        {"m_close", m_close.get()},             {"m_jieguTouchNode", m_jieguTouchNode.get()},
        {"m_numTxt", m_numTxt.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

SelectorResolver::MenuItemHandler HVRSoldierInfoDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    // No menu item selectors are offered; the buttons are bound as controls below.
    return {};
}

SelectorResolver::ControlHandler HVRSoldierInfoDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // These names must match the selectors in the layout text for text. A name without a match
    // gets an empty handler.
    HVR_BIND_CONTROL_SELECTOR("onOkclick", onOkclick);
    HVR_BIND_CONTROL_SELECTOR("onSubClick", onSubClick);
    HVR_BIND_CONTROL_SELECTOR("onAddClick", onAddClick);
    HVR_BIND_CONTROL_SELECTOR("onInfoDetailClick", onInfoDetailClick);
    return {};
}

// Binds the three parts of one feature. N must be a plain digit, since #N pastes it into the name
// as written: 1 gives "m_featureIcon1" and array index 0. The last line has no semicolon because
// the place of use supplies it.
#define HVR_SOLDIER_FEATURE(N)                                                      \
    HVR_BIND_MEMBER("m_featureIcon" #N, Sprite*, m_featureIcons[N - 1]);            \
    HVR_BIND_MEMBER("m_featureTitle" #N, HVRLabel*, m_featureTitles[N - 1]);        \
    HVR_BIND_MEMBER("m_featureDes" #N, HVRLabel*, m_featureTexts[N - 1])

// Called by the layout loader with a node and its name. The quoted names are the layout's, so
// renaming one there means changing it here and, where listed, in getMember. A name that matches
// nothing gives false.
bool HVRSoldierInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_okBtn", ControlButton*, m_okBtn);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_shipIcon", Sprite*, m_shipIcon);
    HVR_BIND_MEMBER("m_typeicon", Sprite*, m_typeicon);
    HVR_BIND_MEMBER("m_close", Node*, m_close);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_soldierNode", Node*, m_soldierNode);
    HVR_BIND_MEMBER("m_attackTxt", HVRLabel*, m_attackTxt);
    HVR_BIND_MEMBER("m_attackValue", HVRLabel*, m_attackValue);
    HVR_BIND_MEMBER("m_defTxt", HVRLabel*, m_defTxt);
    HVR_BIND_MEMBER("m_defValue", HVRLabel*, m_defValue);
    HVR_BIND_MEMBER("m_lifeTxt", HVRLabel*, m_lifeTxt);
    HVR_BIND_MEMBER("m_lifeValue", HVRLabel*, m_lifeValue);
    HVR_BIND_MEMBER("m_rangeTxt", HVRLabel*, m_rangeTxt);
    HVR_BIND_MEMBER("m_rangeValue", HVRLabel*, m_rangeValue);
    HVR_BIND_MEMBER("m_speedTxt", HVRLabel*, m_speedTxt);
    HVR_BIND_MEMBER("m_speedValue", HVRLabel*, m_speedValue);
    HVR_BIND_MEMBER("m_weihtTxt", HVRLabel*, m_weihtTxt);
    HVR_BIND_MEMBER("m_weihtValue", HVRLabel*, m_weihtValue);
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    HVR_BIND_MEMBER("m_numValue", HVRLabel*, m_numValue);
    HVR_BIND_MEMBER("m_upkeepTxt", HVRLabel*, m_upkeepTxt);
    HVR_BIND_MEMBER("m_upkeepValue", HVRLabel*, m_upkeepValue);
    HVR_BIND_MEMBER("m_fightTxt", HVRLabel*, m_fightTxt);
    HVR_BIND_MEMBER("m_fightValue", HVRLabel*, m_fightValue);
    HVR_BIND_MEMBER("m_defenseNode", Node*, m_defenseNode);
    HVR_BIND_MEMBER("m_lifeNode", Node*, m_lifeNode);
    HVR_BIND_MEMBER("m_rangeNode", Node*, m_rangeNode);
    HVR_BIND_MEMBER("m_speedNode", Node*, m_speedNode);
    HVR_BIND_MEMBER("m_weightNode", Node*, m_weightNode);
    HVR_BIND_MEMBER("m_upkeepNode", Node*, m_upkeepNode);
    HVR_BIND_MEMBER("m_fightNode", Node*, m_fightNode);
    HVR_BIND_MEMBER("m_jieguNode", Node*, m_jieguNode);
    HVR_BIND_MEMBER("m_jieguTouchNode", Node*, m_jieguTouchNode);
    HVR_BIND_MEMBER("m_jieguSp", Node*, m_jieguSp);
    HVR_BIND_MEMBER("m_sliderContainer", Node*, m_sliderContainer);
    HVR_BIND_MEMBER("m_editBoxNode", Node*, m_editBoxNode);
    HVR_SOLDIER_FEATURE(1);
    HVR_SOLDIER_FEATURE(2);
    HVR_SOLDIER_FEATURE(3);
    HVR_BIND_MEMBER("m_detailDes", HVRLabel*, m_detailDes);
    return false;
}
