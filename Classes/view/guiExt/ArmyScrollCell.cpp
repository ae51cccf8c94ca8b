/*
 * Builds one cell of the army picker and moves it between a full-size selected look and a smaller
 * resting look. init derives the trap and troop-layout flags from the building key, then loads the
 * layout, the badge, the picture and, for troop buildings, the soldier's details. From then on
 * touches and row movement work through shrink and selectLook, while checkValide decides whether
 * setSelect may act. The troop-layout flag runs through the whole cell: it steers member binding,
 * badge visibility, button visibility and the lift onto the arc.
 */
#include "view/guiExt/ArmyScrollCell.h"

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsIcons.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/Army.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

bool ArmyScrollCell::isTrapBuilding(int buildingKey) { return buildingKey >= 416000000 && buildingKey <= 416000999; }

// Integer division drops the last three digits, so 423000999 gives 423000 and counts as a troop
// building, while 423001000 gives 423001 and does not.
bool ArmyScrollCell::isTroopBuilding(int buildingKey) {
    const int type = buildingKey / 1000;
    return type == 423000 || type == 424000 || type == 425000 || type == 426000;
}

ArmyScrollCell* ArmyScrollCell::create(Army* info, Node* centreStrip, const Vec2& centre, int type, int buildingKey) {
    auto* cell = new (std::nothrow) ArmyScrollCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(info, centreStrip, centre, type, buildingKey));
}

bool ArmyScrollCell::init(Army* info, Node* centreStrip, const Vec2& centre, int type, int buildingKey) {
    if (!info) return false;
    m_info = info;
    // The flags must be set before initCell: it loads the layout, and onAssignCCBMemberVariable
    // reads m_isTroopLayout to decide whether flag, type icon, short name and level are bound.
    m_buildingKey = buildingKey;
    m_isTrap = isTrapBuilding(buildingKey);
    m_isTroopLayout = isTroopBuilding(buildingKey);
    const char* layout = m_isTroopLayout ? kTroopLayout : kLayout;
    if (!initCell(layout, info->index, centreStrip, centre, type, Size(kCellSize, kCellSize))) return false;

    // The trap building keeps its record's sheet; the others every sheet but 193. The cell lets go
    // of exactly the sheet it loaded.
    if (m_isTrap || info->sheetIndex != kUnheldSheet) holdSheet(info->sheetIndex);

    int number = 0;
    // Numbers below 10 show number + 1, so 9 shows ten. From 10 on only the last digit counts, so
    // 23 gives 3 + 1 and shows four. An id that yields no number gets no badge.
    if (idNumber(info->id, number) && m_iconNode) {
        m_numeral = HVRCommonUtils::getromanSprite((number < 10 ? number : number % 10) + 1);
        if (m_numeral) {
            m_numeral->setAnchorPoint(Vec2(0.5f, 0.5f));
            m_numeral->setPosition(5, -45);
            m_iconNode->addChild(m_numeral.get(), 1002);
            // The badge is still created and attached here, only hidden, so getNumeral can return
            // a sprite that does not show.
            if (HVRGlobalData::shared()->publishRegion == "common" || m_isTroopLayout) m_numeral->setVisible(false);
        }
    }
    m_icon = HVRLoadSprite::createSprite(info->picture);
    // A missing picture fails the whole cell; ArmyScrollView::updateInfo then leaves its place in
    // the row empty.
    if (!m_icon) return false;
    m_icon->setPosition(0, 0);
    if (m_iconNode) m_iconNode->addChild(m_icon.get(), 1000);
    if (info->locked) {
        HVRCommonUtils::setSpriteGray(m_icon.get(), true);
        HVRCommonUtils::setSpriteGray(m_button.get(), true);
        HVRCommonUtils::setSpriteGray(m_flag.get(), true);
    }
    if (m_isTroopLayout) showType();
    return true;
}

// Fills the troop layout from the soldier record with the info's id. A null info is mapped to
// end(), so it takes the same placeholder path as an unknown id.
void ArmyScrollCell::showType() {
    const std::map<std::string, HVRArmyInfo>& soldiers = HVRGlobalData::shared()->soldiers;
    auto it = m_info ? soldiers.find(m_info->id) : soldiers.end();
    if (it == soldiers.end()) {
        // A type the game data does not know still gets its cell, with placeholders.
        m_typeMissing = true;
        if (m_flag) HVRLoadSprite::setTexture(m_flag.get(), kPlaceholder);
        if (m_typeIcon) HVRLoadSprite::setTexture(m_typeIcon.get(), kPlaceholder);
        if (m_lv) m_lv->setString("");
        if (m_shorName) m_shorName->setString("");
        return;
    }
    const HVRArmyInfo& soldier = it->second;
    if (m_flag) HVRLoadSprite::setTexture(m_flag.get(), soldier.getFlag());
    if (m_typeIcon) HVRLoadSprite::setTexture(m_typeIcon.get(), soldier.getTypeIcon());
    // The stored level counts from zero, so level 0 shows the numeral for 1.
    if (m_lv) m_lv->setString(HVRCommonUtils::getRomannum(soldier.level + 1));
    if (m_shorName) m_shorName->setString(HVRRecordHelpers::text(soldier.getNameShort()));
}

// The button is made visible only in the troop layout because shrink hides it only there; on the
// arc it stays visible throughout.
void ArmyScrollCell::selectLook() {
    if (m_selectNode) {
        m_selectNode->setVisible(true);
        m_selectNode->setScale(1);
    }
    if (m_iconNode) m_iconNode->setScale(1);
    if (m_button) {
        m_button->setScale(1);
        if (m_isTroopLayout) m_button->setVisible(true);
    }
}

// The resting look: everything at 0.8 with the selection mark hidden. In the troop layout the
// button disappears as well, until selectLook brings it back.
void ArmyScrollCell::shrink() {
    if (m_button) {
        m_button->setVisible(!m_isTroopLayout);
        m_button->setScale(kShrunk);
    }
    if (m_iconNode) m_iconNode->setScale(kShrunk);
    if (m_selectNode) {
        m_selectNode->setScale(kShrunk);
        m_selectNode->setVisible(false);
    }
}

// Does nothing off centre, so callers may use it on any cell. Order 100 draws the centred cell
// over its neighbours, which updateInfo adds at 0.
void ArmyScrollCell::setSelect() {
    if (!checkValide()) return;
    if (getParent()) getParent()->reorderChild(this, 100);
    selectLook();
}

void ArmyScrollCell::onTouchDown() {
    shrink();
    setSelect();
}

void ArmyScrollCell::updateState(const std::vector<Node*>&) {
    if (checkValide()) return;
    shrink();
}

// Shrinking is the press feedback, so it happens only once the base class has accepted the touch;
// onTap undoes it.
bool ArmyScrollCell::onTouchBegan(Touch* touch, Event* event) {
    if (!HVRSnapPickerCell::onTouchBegan(touch, event)) return false;
    shrink();
    return true;
}

// setSelect runs first to undo the shrink of onTouchBegan on a centred cell. A static row (type 1)
// posts the click for a hit on the button; other types need a confirming tap, whose tolerance of
// 63 is half the 126 cell size.
void ArmyScrollCell::onTap(Touch* touch) {
    setSelect();
    const bool onButton = isTouchInside(m_button.get(), touch);
    if (m_type == 1) {
        if (onButton) postClick();
    } else if (isConfirmingTap(touch, kConfirmTolerance)) {
        postClick();
        playGlows();
    }
    // Restores full size for a tap on the button inside the centre strip even where setSelect
    // returned early because checkValide was false.
    if (onButton && isTouchInside(m_centreStrip.get(), touch)) {
        if (m_button) m_button->setScale(1);
        if (m_iconNode) m_iconNode->setScale(1);
        if (m_selectNode) {
            m_selectNode->setScale(1);
            m_selectNode->setVisible(true);
        }
    }
}

// The lift is worked out again before each draw, so the height follows the cell while the row
// scrolls. The troop layout skips it and stays flat.
void ArmyScrollCell::visit(Renderer* renderer) {
    if (!m_isTroopLayout) liftOntoArc();
    HVRSnapPickerCell::visit(renderer);
}

bool ArmyScrollCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_kuang", Node*, m_kuang);
    HVR_BIND_MEMBER("m_armyIconNode", Node*, m_armyIconNode);
    HVR_BIND_MEMBER("m_selectNode", Node*, m_selectNode);
    // Outside the troop layout these four stay null, which is why the other methods test them
    // before use. Names not bound here go on to the base class.
    if (m_isTroopLayout) {
        HVR_BIND_MEMBER("m_flag", Sprite*, m_flag);
        HVR_BIND_MEMBER("m_typeIcon", Sprite*, m_typeIcon);
        HVR_BIND_MEMBER("m_shorName", HVRLabel*, m_shorName);
        HVR_BIND_MEMBER("m_lv", HVRLabel*, m_lv);
    }
    return HVRSnapPickerCell::onAssignCCBMemberVariable(target, memberName, node);
}
