/*
 * Shows one entry of the rankings menu and opens the matching dialog when it is tapped. The id
 * given to init picks both the label and, in open, the dialog or hint. A touch has to begin on the
 * row's background and pass the checks in onTouchEnded before open runs, so that dragging the
 * surrounding list does not open anything.
 */
#include "view/dialog/rank/AllRankListSmallCell.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/rank/HVRAllianceRankDlg.h"
#include "view/dialog/rank/HVREquipmentRankDlg.h"
#include "view/dialog/rank/HVRPlayerRankDlg.h"
#include "view/dialog/rank/HVRRankFrame.h"
#include "view/dialog/rank/RankHints.h"

using namespace engine;

// The result can be null, so the caller has to test it before placing the row.
AllRankListSmallCell* AllRankListSmallCell::create(int id, Node* clipNode) {
    auto* cell = new (std::nothrow) AllRankListSmallCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(id, clipNode));
}

AllRankListSmallCell::~AllRankListSmallCell() = default;

bool AllRankListSmallCell::init(int id, Node* clipNode) {
    if (!CCIFTouchNode::init()) return false;
    m_id = id;
    // Needed for taps: with a null clip node the row is still drawn, but onTouchEnded never
    // reaches open.
    m_clipNode = clipNode;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_cellBG2) m_cellBG2->setVisible(false);
    if (m_nameLabel) m_nameLabel->setString(labelOf(id));
    return true;
}

// An unknown id gets an empty label, matching open, which ignores such an id.
std::string AllRankListSmallCell::labelOf(int id) {
    switch (id) {
        case kPlayerPower: return HVRRankFrame::joinedText({"108101", "108103"});
        case kPlayerHonor: return HVRRankFrame::joinedText({"108101", "108108"});
        case kPlayerBuilding: return HVRRankFrame::joinedText({"108101", "108110"});
        case kPlayerLevel: return HVRRankFrame::joinedText({"108101", "108112"});
        case kAlliancePower: return HVRRankFrame::joinedText({"108102", "102163", "108100"});
        case kAllianceKills: return HVRRankFrame::joinedText({"108102", "108108"});
        case kEquipment: return HVRRankFrame::joinedText({"4100101", "107510", "108100"});
        default: return "";
    }
}

void AllRankListSmallCell::onEnter() {
    CCIFTouchNode::onEnter();
    // The touch is left for other listeners too, so a drag that starts on a row can still scroll
    // the list.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void AllRankListSmallCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool AllRankListSmallCell::onTouchBegan(Touch* touch, Event*) {
    // The background is the hit area; a row whose layout bound none takes no touches.
    if (!m_cellBG || !isTouchInside(m_cellBG.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void AllRankListSmallCell::onTouchMoved(Touch*, Event*) {}

void AllRankListSmallCell::onTouchEnded(Touch* touch, Event*) {
    const Vec2 end = touch->getLocation();
    // Movement beyond kTapSlack on either axis counts as a drag. Only the start and end points are
    // compared, so a finger that wanders off and comes back still taps.
    if (std::fabs(end.x - m_touchStart.x) > kTapSlack || std::fabs(end.y - m_touchStart.y) > kTapSlack) return;
    // A row scrolled out of the window keeps its place in the container and could still be hit
    // there, so the touch must also end inside the clip node.
    if (!m_clipNode || !isTouchInside(m_clipNode, touch)) return;
    if (!m_cellBG || !isTouchInside(m_cellBG.get(), touch)) return;
    open();
}

// Hint cases return at once; the others leave a dialog to be shown at the end, where a failed
// creation is skipped.
void AllRankListSmallCell::open() {
    HVRBaseDialog* dialog = nullptr;
    switch (m_id) {
        case kAllianceKills: rank_hints::flyRankHint("31900000"); return;
        case kEquipment:
            // The equipment ranking depends on a switch in the global data, read at each tap, so a
            // change takes effect without rebuilding the row.
            if (!HVRGlobalData::shared()->equipSwitch[1]) {
                rank_hints::flyRankHint("80000153");
                return;
            }
            dialog = HVREquipmentRankDlg::create(HVREquipmentRankDlg::kLocal);
            break;
        case kPlayerPower:
        case kPlayerHonor:
        case kPlayerBuilding:
        // The row id is passed on unchanged, so renumbering the player ids would change what the
        // dialog receives.
        case kPlayerLevel: dialog = HVRPlayerRankDlg::create(m_id); break;
        // Here the id is shifted by 19 to the dialog's own numbering; kAlliancePower and this
        // offset must change together.
        case kAlliancePower: dialog = HVRAllianceRankDlg::create(m_id - 19); break;
        default: return;
    }
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
}

SelectorResolver::MenuItemHandler AllRankListSmallCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler AllRankListSmallCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool AllRankListSmallCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_cellBG", Scale9Sprite*, m_cellBG);
    HVR_BIND_MEMBER("m_cellBG2", Scale9Sprite*, m_cellBG2);
    // Reached when no name above matched, which reports the member as not bound here.
    return false;
}
