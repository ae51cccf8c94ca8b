/*
 * Draws the office cells of a kingdom screen and keeps them in step with their office records.
 * buildOfficeCells makes and places the cells, init binds the layout, and setData passes the
 * record to refreshView, which does all the drawing. A tap opens KingdomRemoveAppointView on the
 * same record; once a removal succeeds there, it posts the office id and refresh redraws the cell
 * with that id. Touches and the observer are live only between onEnter and onExit, so a cell off
 * the stage is not redrawn by that notice.
 */
#include "view/dialog/kingdom/KingdomOfficalsCell.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRKingdomNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"
#include "view/dialog/kingdom/KingdomRemoveAppointView.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
namespace H = HVRRecordHelpers;

KingdomOfficalsCell* KingdomOfficalsCell::create(HVROfficeInfo* record, Node* touchFrame, bool management) {
    auto* cell = new (std::nothrow) KingdomOfficalsCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(kLayout, record, touchFrame, management));
}

// Here kLayout means the servant constant, which hides the base class's one. The object is
// complete before init runs, so the drawing inside init already uses the servant's
// showsCustomPicture.
KingdomServantCell* KingdomServantCell::create(HVROfficeInfo* record, Node* touchFrame, bool management) {
    auto* cell = new (std::nothrow) KingdomServantCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(kLayout, record, touchFrame, management));
}

std::vector<KingdomOfficalsCell*> KingdomOfficalsCell::buildOfficeCells(Array* offices, Node* touchFrame, bool management,
                                                                         Node* officials, Node* servants, Node* fallback) {
    std::vector<KingdomOfficalsCell*> cells;
    for (int i = 0; i < 2 * 8; ++i) {
        const bool servant = i >= 8;
        const int slot = i % 8;
        // Office ids count from 1 while i counts from 0. For i = 13 the office is 14, a servant in
        // slot 5, so second row, column 1, placed at (154, -295).
        HVROfficeInfo* record = HVROfficeInfo::officeAt(offices, i + 1);
        KingdomOfficalsCell* cell = servant ? KingdomServantCell::create(record, touchFrame, management)
                                            : KingdomOfficalsCell::create(record, touchFrame, management);
        // A cell that could not be made is skipped, so the result may be shorter than sixteen and
        // an index need not equal the office id minus one.
        if (!cell) continue;
        const bool firstRow = slot < kCellsPerRow;
        const float y = servant ? (firstRow ? -95 : -295) : (firstRow ? -150 : -350);
        cell->setPosition(Vec2(kCellStep * static_cast<float>(slot % kCellsPerRow), y));
        if (Node* parent = servant ? servants : officials) parent->addChild(cell);
        else if (fallback) fallback->addChild(cell);
        cells.push_back(cell);
    }
    return cells;
}

KingdomOfficalsCell::~KingdomOfficalsCell() = default;

bool KingdomOfficalsCell::init(const char* layout, HVROfficeInfo* record, Node* touchFrame, bool management) {
    if (!CCIFTouchNode::init()) return false;
    m_touchFrame = touchFrame;
    m_management = management;
    m_headNode = HVRHeadImgNode::create();
    // A layout that does not load does not fail init: the bound members stay null, refreshView
    // tests each before use, and insideFrames refuses touches without m_clickArea.
    if (Node* root = CCBLoadFile(layout, this, this)) setContentSize(root->getContentSize());
    // Touches claimed by a cell still go on to other listeners, so a drag that starts on a cell is
    // not kept from them.
    setSwallowsTouches(false);
    // Comes last because refreshView writes into the members the layout has just bound and uses
    // m_headNode.
    setData(record);
    return true;
}

void KingdomOfficalsCell::setData(HVROfficeInfo* record) {
    m_record = record;
    refreshView();
}

void KingdomOfficalsCell::refreshView() {
    // The old picture and its name go first, so the early return for a null record leaves nothing
    // of the previous office behind.
    m_iconName.clear();
    if (m_iconNode) m_iconNode->removeAllChildren();
    const HVROfficeInfo* record = m_record.get();
    if (!record) {
        if (m_nameTxt) m_nameTxt->setString("");
        if (m_officalsTxt) m_officalsTxt->setString("");
        return;
    }
    if (m_officalsTxt) m_officalsTxt->setString(record->name);
    if (m_nameTxt)
        m_nameTxt->setString(record->isVacant() ? H::text("110077")
                                                : HVRCommonUtils::cutWithDots(record->holderText(), kNameChars, kNameChars));
    // Set before the node and sprite tests, so it holds the requested frame name even if no sprite
    // can be made.
    m_iconName = record->getShownIcon();
    if (!m_iconNode) return;
    if (Sprite* picture = Sprite::createWithSpriteFrameName(m_iconName)) {
        HVRCommonUtils::setSpriteMaxSize(picture, kIconSize, true);
        m_iconNode->addChild(picture);
    }
    // The stock icon is already in place, so a held office keeps a picture whether or not an
    // uploaded one is added to the same node.
    if (showsCustomPicture() && !record->isVacant() && m_headNode && HVRCommonUtils::isUseCustomPic(record->picVer))
        m_headNode->initHeadImgUrl2(m_iconNode.get(), HVRCommonUtils::getCustomPicUrl(record->uid, record->picVer), 1.0f,
                                    kCustomIconSize, false, Vec2::ZERO);
}

void KingdomOfficalsCell::refresh(Ref* object) {
    if (!m_record) return;
    // Stays -1 for null or an object of another type, which matches none of the offices numbered
    // from 1.
    int id = -1;
    if (auto* number = dynamic_cast<Integer*>(object)) id = number->getValue();
    else if (auto* text = dynamic_cast<String*>(object)) id = H::parseInt(text->getString());
    if (id == m_record->id) refreshView();
}

std::string KingdomOfficalsCell::getNameText() const { return m_nameTxt ? m_nameTxt->getString() : ""; }
std::string KingdomOfficalsCell::getOfficeText() const { return m_officalsTxt ? m_officalsTxt->getString() : ""; }
std::string KingdomOfficalsCell::getIconName() const { return m_iconName; }

void KingdomOfficalsCell::onEnter() {
    CCIFTouchNode::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &KingdomOfficalsCell::refresh,
                                                                   notice::kRemoveAppointOfficer);
    setTouchEnabled(true);
}

void KingdomOfficalsCell::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRemoveAppointOfficer);
    CCIFTouchNode::onExit();
}

// A null m_touchFrame sets no limit, but a missing m_clickArea makes the cell untappable. The
// frame is a raw pointer and must outlive the cell's use of it.
bool KingdomOfficalsCell::insideFrames(Touch* touch) const {
    return m_clickArea && isTouchInside(m_clickArea.get(), touch) && (!m_touchFrame || isTouchInside(m_touchFrame, touch));
}

bool KingdomOfficalsCell::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    // Refusing the touch here also means that onTouchEnded is not called for it, so the tint below
    // is set only on touches that are followed up.
    if (!insideFrames(touch)) return false;
    if (m_cellBg) m_cellBg->setColor(Color3B(128, 128, 128));
    return true;
}

void KingdomOfficalsCell::onTouchMoved(Touch*, Event*) {}

void KingdomOfficalsCell::onTouchEnded(Touch* touch, Event*) {
    if (m_cellBg) m_cellBg->setColor(Color3B::WHITE);
    const Vec2 moved = touch->getLocation() - m_touchStart;
    // Each axis is judged alone, from start to end point: a shift of (29, 29) still opens the
    // pop-up, (30, 0) does not. A finger that wanders off and returns counts as a tap.
    if (!insideFrames(touch) || std::fabs(moved.x) >= kTapSlack || std::fabs(moved.y) >= kTapSlack) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    if (KingdomRemoveAppointView* popUp = KingdomRemoveAppointView::create(m_record.get(), m_management))
        HVRDialogController::getInstance()->addDialog(popUp, false, true);
}

// Serves both layouts, since KingdomServantCell does not override it; a name matching none of the
// bindings is logged and refused.
bool KingdomOfficalsCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_cellBg", Node*, m_cellBg);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_clickArea", Node*, m_clickArea);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_officalsTxt", HVRLabel*, m_officalsTxt);
    logMessage("Classes/view/dialog/kingdom/KingdomOfficalsCell: no member %s", memberName.c_str());
    return false;
}
