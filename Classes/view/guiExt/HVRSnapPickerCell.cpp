/*
 * Gives a picker cell its geometry and tap handling, and leaves its looks and its answer to a tap
 * to subclasses. The distance from the button node to the centre decides whether the cell counts
 * as centred. A touch that stays still runs from onTouchBegan to onTap, where a subclass can test
 * isConfirmingTap and report with postClick. initCell has to succeed first, since it stores the
 * centre and loads the layout.
 */
#include "view/guiExt/HVRSnapPickerCell.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRArcCellClick.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRPickerNotifications.h"
#include "controller/HVRParticleController.h"

using namespace engine;

HVRSnapPickerCell::HVRSnapPickerCell() { setSwallowsTouches(false); }

HVRSnapPickerCell::~HVRSnapPickerCell() {
    if (m_heldSheet != -1) HVRLoadSprite::doResourceByCommonIndex(m_heldSheet, false);
}

bool HVRSnapPickerCell::initCell(const char* layout, int index, Node* centreStrip, const Vec2& centre, int type,
                                 const Size& size) {
    if (!CCIFTouchNode::init()) return false;
    m_index = index;
    m_centreStrip = centreStrip;
    m_centre = centre;
    m_type = type;
    if (!CCBLoadFile(layout, this, this)) return false;
    setContentSize(size);
    return true;
}

bool HVRSnapPickerCell::idNumber(const std::string& id, int& number) {
    // Only the last two characters count: "10407" gives 7, while "7" and "4a" fail and leave
    // number as it was.
    if (id.size() < 2) return false;
    const char tens = id[id.size() - 2];
    const char ones = id[id.size() - 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return false;
    number = (tens - '0') * 10 + (ones - '0');
    return true;
}

void HVRSnapPickerCell::holdSheet(int sheet) {
    // The first sheet stays: later calls are ignored, so the single release in the destructor
    // matches the single load here.
    if (sheet == -1 || m_heldSheet != -1) return;
    HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_heldSheet = sheet;
}

int HVRSnapPickerCell::getWorldGapY() {
    if (!m_buttonNode) return HVRSnapScrollTableView::kNoGap;
    // Despite the method's name the gap runs along world x. It is capped at kNoGap before the
    // cast, which drops the fraction.
    const double gap = std::fabs(m_buttonNode->convertToWorldSpace(Vec2::ZERO).x - m_centre.x);
    return static_cast<int>(std::min<double>(gap, HVRSnapScrollTableView::kNoGap));
}

// With a width of 126 a gap of 62 is centred and 63 is not, so a line midway between two such
// neighbours selects neither.
bool HVRSnapPickerCell::checkValide() { return getContentSize().width / 2 > static_cast<float>(getWorldGapY()); }

bool HVRSnapPickerCell::isConfirmingTap(Touch* touch, float tolerance) const {
    if (!isTouchInside(m_button.get(), touch) || !isTouchInside(m_centreStrip.get(), touch)) return false;
    return std::fabs(touch->getLocation().x - kCentreLineX) <= tolerance;
}

void HVRSnapPickerCell::postClick() {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kArcCellClick,
                                                                        HVRArcCellClick::create(m_picker, m_index));
}

void HVRSnapPickerCell::playGlows() {
    for (const char* name : {"UIGlow_1", "UIGlow_2", "UIGlow_3"})
        HVRParticleController::addParticleTo(m_iconNode.get(), name, Vec2::ZERO, 10000);
}

void HVRSnapPickerCell::liftOntoArc() {
    if (!m_buttonNode) return;
    const Vec2 world = m_buttonNode->convertToWorldSpace(Vec2::ZERO);
    // Farther out than the radius (outside the view) the cell stays at the circle's height.
    const double dx = std::min<double>(std::fabs(world.x - kCentreLineX), kArcRadius);
    // The lift is 0 on the centre line, 500 - sqrt(250000 - 90000) = 100 at dx 300, and 500 at the
    // cap, which also keeps the root from going negative.
    const double lift = kArcRadius - std::sqrt(kArcRadius * kArcRadius - dx * dx);
    // The button node itself is not moved, so repeated calls start from its own world height and
    // the lift does not add up.
    const float y = m_buttonNode->convertToNodeSpace(Vec2(0, world.y + static_cast<float>(lift))).y;
    if (m_iconNode) m_iconNode->setPositionY(y);
    if (m_button) m_button->setPositionY(y);
}

bool HVRSnapPickerCell::onTouchBegan(Touch* touch, Event*) {
    m_moved = false;
    return isTouchInside(m_button.get(), touch);
}

void HVRSnapPickerCell::onTouchMoved(Touch*, Event*) { m_moved = true; }

void HVRSnapPickerCell::onTouchEnded(Touch* touch, Event*) {
    if (m_moved || !touch) return;
    onTap(touch);
}

void HVRSnapPickerCell::onTouchCancelled(Touch*, Event*) { m_moved = true; }

void HVRSnapPickerCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void HVRSnapPickerCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool HVRSnapPickerCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_button", Sprite*, m_button);
    HVR_BIND_MEMBER("m_buttonNode", Node*, m_buttonNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    return false;
}
