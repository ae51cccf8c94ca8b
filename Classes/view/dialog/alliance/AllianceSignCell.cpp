/*
 * Draws the folding sections of the alliance sign-in and the pop-up that explains them. A row
 * loads its layout, then setData() moves the header, builds the content of an open section and
 * turns the arrow. A tap does not fold the row itself: it posts a notification carrying the row,
 * and a new state comes back in through setData(). The pop-up fills its labels once in init() and
 * removes itself on a touch outside its card.
 */
#include "view/dialog/alliance/AllianceSignCell.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/DailyActiveView.h"
#include "view/dialog/alliance/AllianceContriReWardCell.h"
#include "view/dialog/alliance/AllianceSignItemCell02.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

// Indexed by section 0 to 2; the pop-up below uses the same three keys for its titles.
const char* const AllianceSign[3] = {"5000101", "5000102", "5000103"};

namespace {

// Arrow angles in degrees.
constexpr float kArrowOpen = 90;
constexpr float kArrowClosed = 0;

}  // namespace

AllianceSignCell* AllianceSignCell::create(int section, bool open, bool laidOut) {
    auto* cell = new (std::nothrow) AllianceSignCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(section, open, laidOut));
}

bool AllianceSignCell::initWith(int section, bool open, bool laidOut) {
    if (!CCTableViewTouchIFCell::init()) return false;
    // The layout has to be loaded before setData(), which works on the nodes assigned during this
    // call.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setData(section, open, laidOut);
    return true;
}

// Static, so a list can size a row before creating it. A section outside 0 to 2 has no content and
// stays at the closed height.
int AllianceSignCell::openHeight(int section) {
    switch (section) {
        case 0: return 466;
        case 1: {
            const auto n = static_cast<int>(HVRDailyActiveController::shared()->getSortItemArr().size());
            // Tasks stand three to a line, rounded up: 7 tasks give (7 + 2) / 3 = 3 lines, so 268
            // * 3 + 106 + 283 = 1193. With no tasks the height is 389.
            return 268 * ((n + 2) / 3) + kClosedHeight + 283;
        }
        case 2: return 456;
        default: return kClosedHeight;
    }
}

void AllianceSignCell::setData(int section, bool open, bool laidOut) {
    // Compared before m_index is overwritten at the end. It tells a section that folds or unfolds
    // in place from a row reused for another section.
    const bool sameSection = section == m_index;
    m_open = open;
    m_laidOut = laidOut;
    // A reused row may still show another section's dot, so all three are hidden before the
    // matching one is shown.
    for (Sprite* dot : {m_yuan_red.get(), m_yuan_yellow.get(), m_yuan_blue.get()})
        if (dot) dot->setVisible(false);
    // The content is dropped on every call and built again if the section is open, so state held
    // in the content views does not survive a setData().
    if (m_panelNode) m_panelNode->removeAllChildren();
    const float angle = open ? kArrowOpen : kArrowClosed;
    // Y counts upwards from the bottom of the row, so the header has to rise with the height: to
    // 466 for an open section 0, and back to 106 when closed.
    if (m_panelTitleNode) m_panelTitleNode->setPositionY(static_cast<float>(open ? openHeight(section) : kClosedHeight));
    if (open && m_panelNode) {
        Node* content = nullptr;
        if (section == 0) content = AllianceSignItemCell02::create();
        else if (section == 1) content = DailyActiveView::create();
        else if (section == 2) content = AllianceContriReWardCell::create();
        if (content) m_panelNode->addChild(content);
    }
    if (m_arrow) {
        // An unfinished turn would otherwise go on and leave the arrow at its old angle.
        m_arrow->stopAllActions();
        // The same section turns visibly within 0.1 seconds; a row given another section takes its
        // angle at once, since nothing was folded.
        if (sameSection) m_arrow->runAction(RotateTo::create(0.1f, angle));
        else m_arrow->setRotation(angle);
    }
    if (section == 0 && m_yuan_red) m_yuan_red->setVisible(true);
    if (section == 1 && m_yuan_yellow) m_yuan_yellow->setVisible(true);
    if (section == 2 && m_yuan_blue) m_yuan_blue->setVisible(true);
    // The range check protects the three-element array; the code above accepts any section number.
    if (m_nameTxt && section >= 0 && section < 3) m_nameTxt->setString(text(AllianceSign[section]));
    m_index = section;
}

void AllianceSignCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Touches are taken just while the row is on stage; onExit() undoes this before the base class
    // leaves.
    setTouchEnabled(true);
}

void AllianceSignCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool AllianceSignCell::onTouchBegan(Touch* touch, Event*) {
    // Refusing the touch here means onTouchEnded is not called for it, so a touch on the open
    // content does not fold the section unless it lies within m_bg.
    if (!m_bg || !isTouchInside(m_bg.get(), touch)) return false;
    m_touchY = static_cast<int>(touch->getLocation().y);
    return true;
}

void AllianceSignCell::onTouchEnded(Touch* touch, Event*) {
    // Tells a tap from scrolling the list. From y 300 to 318 is 18 points and counts as a tap, 300
    // to 325 is 25 and does not; exactly 20 still counts. Sideways travel is not measured.
    if (std::abs(static_cast<int>(touch->getLocation().y) - m_touchY) > kTapSlack) return;
    // The row itself is the notification's object, so a receiver can ask it for getIndex() and
    // isOpen().
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kUpdateItemOrClose, this);
}

// Both resolvers return empty handlers because the row reacts through its touch methods, not
// through layout buttons.
SelectorResolver::MenuItemHandler AllianceSignCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler AllianceSignCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool AllianceSignCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_arrow", Sprite*, m_arrow);
    HVR_BIND_MEMBER("m_yuan_red", Sprite*, m_yuan_red);
    HVR_BIND_MEMBER("m_yuan_yellow", Sprite*, m_yuan_yellow);
    HVR_BIND_MEMBER("m_yuan_blue", Sprite*, m_yuan_blue);
    HVR_BIND_MEMBER("m_nameTxt", Label*, m_nameTxt);
    HVR_BIND_MEMBER("m_panelNode", Node*, m_panelNode);
    HVR_BIND_MEMBER("m_panelTitleNode", Node*, m_panelTitleNode);
    return false;
}

// --- the rings' explanation ---

AllianceSignDetailed* AllianceSignDetailed::create() {
    auto* dialog = new (std::nothrow) AllianceSignDetailed();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool AllianceSignDetailed::init() {
    if (!HVRBaseDialog::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The counts are read once, so an open pop-up does not follow later changes.
    const HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    // Pairs each label's holder with its text. The holders are filled by the layout load above, so
    // this has to follow it. With a signcount of 3 and a "k2" of 10, the first count reads "3/10".
    const std::pair<HVRSafeObject<Label>*, std::string> texts[] = {
            {&m_signDetailTile01, text("5000101")},
            {&m_signDetailCount01, std::to_string(alliance.signcount) + "/" +
                                           std::to_string(R::getInt(alliance.signrewards.get(), "k2"))},
            {&m_signDetailContent01, text("5000106")},
            {&m_redSignText, text("77000031")},
            {&m_signDetailTile02, text("5000102")},
            {&m_signDetailCount02, ""},
            {&m_signDetailContent02, text("5000107")},
            {&m_signDetailTile03, text("5000103")},
            {&m_signDetailCount03, ""},
            {&m_signDetailContent03, text("5000108")}};
    for (const auto& [label, shown] : texts)
        if (*label) (*label)->setString(shown);
    return true;
}

void AllianceSignDetailed::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void AllianceSignDetailed::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool AllianceSignDetailed::onTouchBegan(Touch* touch, Event*) {
    // Closes on touch down, not on release. Without m_touchBg there is no inside, so any touch
    // closes the pop-up.
    if (!m_touchBg || !isTouchInside(m_touchBg.get(), touch)) HVRDialogController::getInstance()->removeDialog(this, true);
    // The touch is claimed in both cases, also when it lands on the card and changes nothing.
    return true;
}

SelectorResolver::MenuItemHandler AllianceSignDetailed::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler AllianceSignDetailed::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// The names have to match the layout's nodes; a label that is not matched here stays without its
// text.
bool AllianceSignDetailed::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_signDetailTile01", Label*, m_signDetailTile01);
    HVR_BIND_MEMBER("m_signDetailCount01", Label*, m_signDetailCount01);
    HVR_BIND_MEMBER("m_signDetailContent01", Label*, m_signDetailContent01);
    HVR_BIND_MEMBER("m_redSignText", Label*, m_redSignText);
    HVR_BIND_MEMBER("m_signDetailTile02", Label*, m_signDetailTile02);
    HVR_BIND_MEMBER("m_signDetailCount02", Label*, m_signDetailCount02);
    HVR_BIND_MEMBER("m_signDetailContent02", Label*, m_signDetailContent02);
    HVR_BIND_MEMBER("m_signDetailTile03", Label*, m_signDetailTile03);
    HVR_BIND_MEMBER("m_signDetailCount03", Label*, m_signDetailCount03);
    HVR_BIND_MEMBER("m_signDetailContent03", Label*, m_signDetailContent03);
    HVR_BIND_MEMBER("m_touchBg", Scale9Sprite*, m_touchBg);
    return false;
}
