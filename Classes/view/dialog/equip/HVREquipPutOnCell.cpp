/*
 * Builds one column of up to two part items and turns a tap into a choice. create loads the
 * layout, which binds the nodes, and then setData fills them; a recycled cell goes through setData
 * alone. A tap passes from onTouchEnded to choose, which records the place and posts a
 * notification carrying the cell. The listener shows and places the selection mark, while this
 * class merely hides it.
 */
#include "view/dialog/equip/HVREquipPutOnCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRToolController.h"

using namespace engine;

namespace {

constexpr float kIconSize = 80;

// Adds nothing when the picture yields no sprite, so the holder simply stays empty.
void putScaled(Node* holder, const std::string& picture, int z) {
    if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
        HVRCommonUtils::setSpriteMaxSize(sprite, kIconSize, true);
        holder->addChild(sprite, z);
    }
}

}  // namespace

HVREquipPutOnCell* HVREquipPutOnCell::create(const std::vector<int>& column) {
    auto* cell = new (std::nothrow) HVREquipPutOnCell();
    if (!cell) return nullptr;
    const bool made = cell->CCTableViewTouchIFCell::init();
    if (made) {
        // Must run before setData: loading calls onAssignCCBMemberVariable, and until then the
        // picture nodes and count labels are null and would be skipped.
        if (Node* layout = CCBLoadFile(kLayout, cell, cell)) cell->setContentSize(layout->getContentSize());
        cell->setData(column);
    }
    return autoreleasedOrNull(cell, made);
}

void HVREquipPutOnCell::setData(const std::vector<int>& column) {
    m_column = column;
    // A reused cell may still carry the choice made for its former column, so the place and the
    // mark are reset together.
    m_place = -1;
    if (m_selectNode) m_selectNode->setVisible(false);
    Node* pictures[] = {m_rwdPicNode1.get(), m_rwdPicNode2.get()};
    HVRLabel* counts[] = {m_num1.get(), m_num2.get()};
    HVRToolController* tools = HVRToolController::getInstance();
    for (int place = 0; place < 2; ++place) {
        // Clearing comes before the size check below, so a column of one part leaves the lower
        // place blank instead of showing what the cell held before.
        if (pictures[place]) pictures[place]->removeAllChildren();
        if (counts[place]) counts[place]->setString("");
        if (static_cast<size_t>(place) >= column.size()) continue;
        HVRToolInfo* item = tools->getToolInfoById(column[static_cast<size_t>(place)]);
        if (counts[place]) counts[place]->setString(std::to_string(item->getCNT()));
        if (pictures[place]) {
            // The frame goes in at z 10 and the icon at z 20, which keeps the icon in front.
            putScaled(pictures[place], HVREquipmentController::getInstance()->getToolEqBgByColor(item->color), 10);
            putScaled(pictures[place], HVRCommonUtils::getIcon(std::to_string(item->itemId)), 20);
        }
    }
}

// Gives 0 when nothing is chosen. With the column {501, 502}, place 1 gives 502 and place -1 gives
// 0.
int HVREquipPutOnCell::getChosenId() const {
    return m_place >= 0 && static_cast<size_t>(m_place) < m_column.size() ? m_column[static_cast<size_t>(m_place)] : 0;
}

bool HVREquipPutOnCell::choose(int place) {
    if (place < 0 || static_cast<size_t>(place) >= m_column.size()) return false;
    // Set before posting, because the listener reads getChosenPlace and getChosenId from the cell
    // it receives.
    m_place = place;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSelectEquipItem, this);
    return true;
}

// Posts nothing, so a listener can call it on the previous cell without starting another round of
// selection.
void HVREquipPutOnCell::unchoose() {
    m_place = -1;
    if (m_selectNode) m_selectNode->setVisible(false);
}

void HVREquipPutOnCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVREquipPutOnCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// A touch outside the cell's background hides the mark but keeps m_place, so getChosenId still
// returns the part. Returning false leaves the touch to others.
bool HVREquipPutOnCell::onTouchBegan(Touch* touch, Event*) {
    if (m_viewBg && isTouchInside(m_viewBg.get(), touch)) return true;
    if (m_selectNode) m_selectNode->setVisible(false);
    return false;
}

void HVREquipPutOnCell::onTouchEnded(Touch* touch, Event*) {
    // The finger may have left the cell since the touch began; such a touch chooses nothing.
    if (!m_viewBg || !isTouchInside(m_viewBg.get(), touch)) return;
    if (m_rwd1Btn && isTouchInside(m_rwd1Btn.get(), touch))
        choose(0);
    else if (m_rwd2Btn && isTouchInside(m_rwd2Btn.get(), touch))
        choose(1);
}

// Matches names from the layout file to members; a name changed on one side only leaves that
// member null, and the null checks in this class then skip it.
bool HVREquipPutOnCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_selectNode", Node*, m_selectNode);
    HVR_BIND_MEMBER("m_rwdPicNode1", Node*, m_rwdPicNode1);
    HVR_BIND_MEMBER("m_rwdPicNode2", Node*, m_rwdPicNode2);
    HVR_BIND_MEMBER("m_num1", HVRLabel*, m_num1);
    HVR_BIND_MEMBER("m_num2", HVRLabel*, m_num2);
    HVR_BIND_MEMBER("m_rwd1Btn", Node*, m_rwd1Btn);
    HVR_BIND_MEMBER("m_rwd2Btn", Node*, m_rwd2Btn);
    return false;
}
