/*
 * Explains in a popup why something is still locked. Creation loads a sprite sheet and then picks
 * one of two fillers by building type; any other type leaves the tip empty. Both fillers load
 * their layout first, because the labels and sprites they write to are bound through
 * onAssignCCBMemberVariable during that load. The sheet is given back in cleanup, and touch is on
 * only between onEnter and onExit.
 */
#include "view/dialog/building/HVRUnlockBuildingTipDlg.h"

#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

using HVRRecordHelpers::text;

constexpr int kSheet = 102;

}  // namespace

HVRUnlockBuildingTipDlg* HVRUnlockBuildingTipDlg::create(int buildingType) {
    auto* dialog = new (std::nothrow) HVRUnlockBuildingTipDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(buildingType));
}

HVRUnlockBuildingTipDlg::~HVRUnlockBuildingTipDlg() = default;

bool HVRUnlockBuildingTipDlg::init(int buildingType) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set once the sheet is requested, so a dialog whose base init failed releases nothing in
    // cleanup.
    m_sheetLoaded = true;
    m_buildingType = buildingType;
    if (buildingType == 424000 || buildingType == 426000)
        showTroopBuilding();
    else if (buildingType == kMerchant)
        showMerchant();
    return true;
}

void HVRUnlockBuildingTipDlg::cleanup() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
    // Cleared so that a second cleanup does not release the sheet twice.
    m_sheetLoaded = false;
    HVRBaseDialog::cleanup();
}

bool HVRUnlockBuildingTipDlg::loadLayout(const std::string& name) {
    // A force without its own layout leaves the tip empty; any touch then closes it.
    if (!CCBLoadFile(name.c_str(), this, this)) return false;
    // Stored only after a successful load, which is what keeps getLayoutName empty on failure.
    m_layout = name;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void HVRUnlockBuildingTipDlg::showTroopBuilding() {
    char name[64];
    std::snprintf(name, sizeof name, kTroopLayoutFormat, HVRRecordHelpers::ownPlayer().shili);
    if (!loadLayout(name)) return;
    // The troop layout can bind both pictures, so the one for the other building is hidden: type
    // 424000 hides the 426000 sprite.
    if (Sprite* other = m_buildingType == 424000 ? m_build_426000.get() : m_build_424000.get()) other->setVisible(false);

    const std::string type = std::to_string(m_buildingType);
    if (m_lblDes) m_lblDes->setString(text(HVRCommonUtils::getPropById(type, "destip")));
    const HVRFunBuildInfo record(HVRRecordHelpers::dbItem(type));
    // For an unlocked building the lock label keeps whatever text the layout gave it.
    if (record.isUnLock() || !m_lblLock) return;
    std::string unmet;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // Conditions are separated by "|" and each is "type;level". With "424000;3|426000;5" and only
    // the first one met, the label lists just 426000 with level 5.
    for (const std::string& condition : HVRRecordHelpers::split(record.building, "|")) {
        // Read as the record's own unlock test reads them (a missing part is 0).
        const std::vector<std::string> parts = HVRRecordHelpers::split(condition, ";");
        const int conditionType = parts.empty() ? 0 : HVRRecordHelpers::parseInt(parts[0]);
        const int level = parts.size() < 2 ? 0 : HVRRecordHelpers::parseInt(parts[1]);
        if (city->isExistBuildByTypeLv(conditionType, level)) continue;
        if (!unmet.empty()) unmet += ",";
        unmet += HVRCommonUtils::getNameById(std::to_string(conditionType)) + " " +
                 text("102272", {std::to_string(level)});
    }
    m_lblLock->setString(text("102130") + " " + unmet);
}

void HVRUnlockBuildingTipDlg::showMerchant() {
    if (!loadLayout(kMerchantLayout)) return;
    std::string notice = text("102118", {"6"});
    // Strips one leading colour mark, so "#FF0000Text" becomes "Text". A notice shorter than seven
    // characters matches none of them and stays whole.
    for (const char* colour : {"#FF0000", "#00FF00", "#FFFF00"})
        if (notice.compare(0, 7, colour) == 0) {
            notice.erase(0, 7);
            break;
        }
    if (m_lblDes) m_lblDes->setString(notice);
}

void HVRUnlockBuildingTipDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRUnlockBuildingTipDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claiming the touch here is what makes onTouchEnded arrive, where the closing is decided.
bool HVRUnlockBuildingTipDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRUnlockBuildingTipDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_nodeClick && isTouchInside(m_nodeClick.get(), touch)) return;
    HVRDialogController::getInstance()->removeDialog(this, true);
}

bool HVRUnlockBuildingTipDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nodeClick", Node*, m_nodeClick);
    HVR_BIND_MEMBER("m_lblLock", HVRLabel*, m_lblLock);
    HVR_BIND_MEMBER("m_lblDes", HVRLabel*, m_lblDes);
    HVR_BIND_MEMBER("m_build_424000", Sprite*, m_build_424000);
    HVR_BIND_MEMBER("m_build_426000", Sprite*, m_build_426000);
    return false;
}
