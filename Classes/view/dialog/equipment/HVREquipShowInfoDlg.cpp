/*
 * Pops up the name, description, icon and effects of one equipment piece found by its uuid. init
 * takes the sprite sheet, loads the layout, batches the backgrounds and then fills the bound nodes
 * through initData; the destructor gives the sheet back. While on stage the dialog claims every
 * touch, and it closes on the button or on a touch that ends outside m_touchArea.
 */
#include "view/dialog/equipment/HVREquipShowInfoDlg.h"

#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRItemIcons.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

constexpr int kBatchCapacity = 29;
constexpr int kIconSize = 102;
constexpr float kEffectFontSize = 18;
constexpr float kEffectWidth = 225;
constexpr const char* kValueColour = "ff00ff00";
// Has to hold one name per holder: raising kEffects without adding a name would leave a null entry
// for onAssignCCBMemberVariable. These names count from 0, the background names below from 1.
constexpr const char* kEffectNames[HVREquipShowInfoDlg::kEffects] = {"m_effecNode0", "m_effecNode1", "m_effecNode2",
                                                                     "m_effecNode3"};
constexpr const char* kBackgroundNames[HVREquipShowInfoDlg::kBackgrounds] = {"m_bg_1", "m_bg_2", "m_bg_3", "m_bg_4",
                                                                             "m_bg_5", "m_bg_6", "m_bg_7"};

void postCloseTouch(int value) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCloseTouch, Integer::create(value));
}

}  // namespace

HVREquipShowInfoDlg* HVREquipShowInfoDlg::create(const std::string& uuid) {
    auto* dialog = new (std::nothrow) HVREquipShowInfoDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(uuid));
}

HVREquipShowInfoDlg::~HVREquipShowInfoDlg() {
    // Releases the sheet only if init got as far as taking it, so a dialog whose base init failed
    // does not drop a hold it never had.
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVREquipShowInfoDlg::init(const std::string& uuid) {
    if (!HVRBaseDialog::init()) return false;
    // Comes before the layout is loaded, so the sheet's pictures are available to it.
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    // Has to follow the layout load, which is what fills m_bg.
    batchBackgrounds();
    initData(uuid);
    return true;
}

void HVREquipShowInfoDlg::batchBackgrounds() {
    std::vector<Sprite*> sprites;
    // The list keeps one entry per background, null for one that the layout did not bind.
    for (auto& background : m_bg) sprites.push_back(background.get());
    HVRCommonUtils::batchSprites(sprites, kBatchCapacity);
}

void HVREquipShowInfoDlg::initData(const std::string& uuid) {
    m_uuid = uuid;
    if (m_equip_icon) m_equip_icon->removeAllChildren();
    if (m_name_node) m_name_node->setVisible(true);
    const HVREQUMinfo* piece = HVREQUMController::getInstance()->getEqumInforByUUID(uuid);
    // An unknown uuid stops here with the icon cleared; title, description and effects keep what
    // they had.
    if (!piece) return;
    if (m_title) m_title->setString(HVRRecordHelpers::text(piece->name));
    if (m_desc_label) m_desc_label->setString(HVRRecordHelpers::text(piece->description));
    HVRCommonUtils::createEQUMIcon(uuid, m_equip_icon.get(), kIconSize, false, false);
    HVRCommonUtils::setButtonTitle(m_confirmDisassemble_btn.get(), HVRRecordHelpers::text("105260"));
    const auto effects = piece->getShowEffect();
    // Walks the holders, not the effects: with two effects the remaining holders are emptied, and
    // effects beyond the last holder are not shown.
    for (size_t i = 0; i < m_effecNode.size(); ++i) {
        Node* holder = m_effecNode[i].get();
        if (!holder) continue;
        holder->removeAllChildren();
        if (i >= effects.size()) continue;
        const std::string value = HVRCommonUtils::format("%.2f", static_cast<double>(effects[i].second));
        // The value is wrapped in colour markup before it goes into the translated text, so only
        // the number is coloured. 12.5 becomes "[color=ff00ff00]12.50[/color]".
        const std::string coloured = HVRCommonUtils::format("[color=%s]%s[/color]", kValueColour, value.c_str());
        Label* label = HVRCommonUtils::markupLabel(HVRRecordHelpers::text(effects[i].first, {coloured}), kEffectFontSize,
                                                   kEffectWidth);
        label->setSystemFontName("Helvetica");
        // Puts the label's left edge on the holder's origin and centres it vertically.
        label->setAnchorPoint(Vec2(0, 0.5f));
        holder->addChild(label);
    }
}

// Null for an index out of range and also for a holder the layout did not bind, so callers have to
// test the result.
Node* HVREquipShowInfoDlg::getEffectNode(int index) const {
    return index >= 0 && index < kEffects ? m_effecNode[static_cast<size_t>(index)].get() : nullptr;
}

// Despite the name, this only closes the pop-up; nothing is disassembled.
void HVREquipShowInfoDlg::onConfirmDisassembleBtnClick(Ref*, Control::EventType) { closeSelf(); }

void HVREquipShowInfoDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // Paired with the 1 posted in onExit, so observers are told both when the pop-up appears and
    // when it leaves.
    postCloseTouch(0);
}

void HVREquipShowInfoDlg::onExit() {
    setTouchEnabled(false);
    postCloseTouch(1);
    HVRBaseDialog::onExit();
}

// Taking every touch is what lets onTouchEnded see those outside the panel, which close the
// dialog.
bool HVREquipShowInfoDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVREquipShowInfoDlg::onTouchEnded(Touch* touch, Event*) {
    if (!isTouchInside(m_touchArea.get(), touch)) closeSelf();
}

SelectorResolver::MenuItemHandler HVREquipShowInfoDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVREquipShowInfoDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onConfirmDisassembleBtnClick", onConfirmDisassembleBtnClick);
    return {};
}

bool HVREquipShowInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_confirmNode", Node*, m_confirmNode);
    HVR_BIND_MEMBER("m_name_node", Node*, m_name_node);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_equip_icon", Node*, m_equip_icon);
    HVR_BIND_MEMBER("m_num_label", HVRLabel*, m_num_label);
    HVR_BIND_MEMBER("m_desc_label", HVRLabel*, m_desc_label);
    HVR_BIND_MEMBER("m_confirmDisassemble_btn", ControlButton*, m_confirmDisassemble_btn);
    HVR_BIND_MEMBER("m_touchArea", Node*, m_touchArea);
    for (int i = 0; i < kEffects; ++i) HVR_BIND_MEMBER(kEffectNames[i], Node*, m_effecNode[static_cast<size_t>(i)]);
    for (int i = 0; i < kBackgrounds; ++i) HVR_BIND_MEMBER(kBackgroundNames[i], Sprite*, m_bg[static_cast<size_t>(i)]);
    return false;
}
