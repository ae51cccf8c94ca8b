/*
 * Shows a row of up to four gift items and reports the one tapped. setData() splits a
 * colon-separated string of item ids into m_rowItemIds, and the same slot index then selects the
 * matching background, icon holder, count label and item node. A tap posts the item's id as a
 * kMailGiftChoose notification and does not move the selection frame itself; that is done by
 * updateSelectState().
 */
#include "view/dialog/mail/MailGiftItemCell.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/mail/MailGiftView.h"

using namespace engine;

namespace {

// A whole decimal number of int range, else -1.
int slotId(const std::string& field) {
    // An empty field is refused here, as strtol would return 0 for it with nothing left over.
    if (field.empty()) return -1;
    // strtol sets errno on overflow but doesn't clear it on success, so an old error would spoil a
    // good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(field.c_str(), &end, 10);
    // Leftover characters and values beyond int are refused: "12a" and "3000000000" both give -1.
    // The explicit range check matters where long is wider than int.
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return -1;
    return static_cast<int>(value);
}

}  // namespace

MailGiftItemCell* MailGiftItemCell::create(const std::string& row, Node* listNode) {
    auto* cell = new (std::nothrow) MailGiftItemCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(row, listNode));
}

// The layout has to be loaded before setData(), which fills the slot members it binds.
bool MailGiftItemCell::initWith(const std::string& row, Node* listNode) {
    if (!CCTableViewTouchIFCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    m_listNode = listNode;
    setData(row);
    return true;
}

void MailGiftItemCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void MailGiftItemCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Slots start at -1, so short rows leave the rest empty: "5:6" gives 5, 6, -1, -1. An empty field
// keeps its place, so "5::7" gives 5, -1, 7, -1. Anything after the fourth field is ignored.
void MailGiftItemCell::setData(const std::string& row) {
    m_rowItemIds = {{-1, -1, -1, -1}};
    size_t start = 0;
    // After a trailing colon, start equals the row's size; substr still accepts that and returns
    // an empty field.
    for (size_t slot = 0; slot < m_rowItemIds.size() && start <= row.size(); ++slot) {
        const size_t colon = row.find(':', start);
        const std::string field = row.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!field.empty()) m_rowItemIds[slot] = slotId(field);
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    HVRToolController* tools = HVRToolController::getInstance();
    for (size_t slot = 0; slot < m_rowItemIds.size(); ++slot) {
        Node* holder = m_picNode[slot].get();
        if (holder) {
            // Emptied before the slot is judged, so a reused row doesn't keep an old icon in a
            // slot that is now unused.
            holder->removeAllChildren();
            holder->setVisible(true);
        }
        const int itemId = m_rowItemIds[slot];
        // An id the tool controller doesn't know is hidden like an empty slot, which also guards
        // the lookup of its count below.
        const bool shown = itemId != -1 && tools->hasToolInfo(itemId);
        if (m_itemNode[slot]) m_itemNode[slot]->setVisible(shown);
        if (!shown) continue;
        if (m_numLabel[slot]) m_numLabel[slot]->setString(CC_CMDITOA(tools->getToolInfoById(itemId)->getCNT()));
        MailGiftView::addToolIcon(itemId, holder, nullptr, nullptr);
    }
    // The frame belonged to the row's former content, so updateSelectState() has to be called
    // after setData() to show it again.
    if (m_selectSpr) m_selectSpr->setVisible(false);
}

// Moves the frame to the first slot holding the chosen id, and hides it when the object is no
// Integer or the item isn't in this row. The background's position is copied as it is, so both
// sprites need the same parent to line up.
void MailGiftItemCell::updateSelectState(Ref* object) {
    auto* chosen = dynamic_cast<Integer*>(object);
    if (!m_selectSpr) return;
    for (size_t slot = 0; chosen && slot < m_rowItemIds.size(); ++slot)
        if (m_rowItemIds[slot] == chosen->getValue() && m_picBG[slot]) {
            m_selectSpr->setPosition(m_picBG[slot]->getPosition());
            m_selectSpr->setVisible(true);
            return;
        }
    m_selectSpr->setVisible(false);
}

bool MailGiftItemCell::onTouchBegan(Touch* touch, Event*) {
    // The list area is tested too, because a row scrolled partly out of view still covers its full
    // area and would take touches outside the list.
    if (!isTouchInside(m_listNode, touch) || !isTouchInside(this, touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void MailGiftItemCell::onTouchEnded(Touch* touch, Event*) {
    const Vec2 end = touch->getLocation();
    // Travel is checked on both axes, so dragging the list in either direction chooses nothing.
    if (std::fabs(end.x - m_touchStart.x) > kTapTravel || std::fabs(end.y - m_touchStart.y) > kTapTravel) return;
    for (size_t slot = 0; slot < m_rowItemIds.size(); ++slot)
        if (m_rowItemIds[slot] != -1 && isTouchInside(m_picBG[slot].get(), touch)) {
            // MailGiftCell listens for this notice and reads the id from the Integer, so the
            // object's type has to stay the same on both ends.
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailGiftChoose,
                                                                               Integer::create(m_rowItemIds[slot]));
            return;
        }
}

// Slots count from 0 here, while the layout's names count from 1: slot 0 is "m_itemNode1". Outside
// 0 to 3 the answer is null, as it is for a node the layout didn't bind.
Node* MailGiftItemCell::getItemNode(int slot) const {
    return slot >= 0 && slot < 4 ? m_itemNode[static_cast<size_t>(slot)].get() : nullptr;
}

// Returns the background, the same node that onTouchEnded() tests for a tap.
Node* MailGiftItemCell::getSlotArea(int slot) const {
    return slot >= 0 && slot < 4 ? m_picBG[static_cast<size_t>(slot)].get() : nullptr;
}

HVRLabel* MailGiftItemCell::getCountLabel(int slot) const {
    return slot >= 0 && slot < 4 ? m_numLabel[static_cast<size_t>(slot)].get() : nullptr;
}

// Turns the layout's numbered names into array slots, one lower than the number, so the loops
// above can work by index.
bool MailGiftItemCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picBG1", Sprite*, m_picBG[0]);
    HVR_BIND_MEMBER("m_picBG2", Sprite*, m_picBG[1]);
    HVR_BIND_MEMBER("m_picBG3", Sprite*, m_picBG[2]);
    HVR_BIND_MEMBER("m_picBG4", Sprite*, m_picBG[3]);
    HVR_BIND_MEMBER("m_picNode1", Node*, m_picNode[0]);
    HVR_BIND_MEMBER("m_picNode2", Node*, m_picNode[1]);
    HVR_BIND_MEMBER("m_picNode3", Node*, m_picNode[2]);
    HVR_BIND_MEMBER("m_picNode4", Node*, m_picNode[3]);
    HVR_BIND_MEMBER("m_numLabel1", HVRLabel*, m_numLabel[0]);
    HVR_BIND_MEMBER("m_numLabel2", HVRLabel*, m_numLabel[1]);
    HVR_BIND_MEMBER("m_numLabel3", HVRLabel*, m_numLabel[2]);
    HVR_BIND_MEMBER("m_numLabel4", HVRLabel*, m_numLabel[3]);
    HVR_BIND_MEMBER("m_itemNode1", Node*, m_itemNode[0]);
    HVR_BIND_MEMBER("m_itemNode2", Node*, m_itemNode[1]);
    HVR_BIND_MEMBER("m_itemNode3", Node*, m_itemNode[2]);
    HVR_BIND_MEMBER("m_itemNode4", Node*, m_itemNode[3]);
    HVR_BIND_MEMBER("m_selectSpr", Sprite*, m_selectSpr);
    return false;
}
