/*
 * Draws one calendar day from the controller's state and keeps it current through two
 * notifications. init() reads loginCurrentDay and loginIsValid once; later changes come from
 * events. A tap posts the cell's day and the cells on stage compare it with their own, so the
 * highlight moves without the cells knowing one another. A claim's notification is matched the
 * same way and ends in markClaimed(), which init() also uses for days already claimed.
 */
#include "view/dialog/Christmas/LoginDayCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/ChristmasActController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// Gives -1 for a null object or one that is not an Integer. No calendar day has that number, so
// such a post marks nothing claimed and takes the highlight off.
int postedDay(Ref* object) {
    auto* day = dynamic_cast<Integer*>(object);
    return day ? day->getValue() : -1;
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

LoginDayCell* LoginDayCell::create(int day) {
    auto* cell = new (std::nothrow) LoginDayCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(day));
}

bool LoginDayCell::isSpecialDay(int day) { return day == 4 || day == 7 || day == 11 || day == 14; }

bool LoginDayCell::init(int day) {
    if (!Node::init()) return false;
    m_day = day;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setLabelText(m_dayLabel.get(), std::to_string(day) + " " + HVRRecordHelpers::text("103005"));
    HVRCommonUtils::setSpriteGray(m_okSpr.get(), true);
    show(m_okSpr.get(), false);
    show(m_golwSpr.get(), false);
    show(m_speSpr.get(), false);
    const ChristmasActController* christmas = ChristmasActController::getInstance();
    const int current = christmas->loginCurrentDay;
    if (day <= current) {
        markClaimed();
    } else if (isSpecialDay(day)) {
        show(m_normalSpr.get(), false);
        show(m_speSpr.get(), true);
    }
    // With loginCurrentDay 3, days 1 to 3 are marked claimed; a non-zero loginIsValid lights day
    // 3, and zero lights day 4, the next one.
    const int lit = christmas->loginIsValid != 0 ? current : current + 1;
    const int last = ChristmasActController::kLoginDays;
    // Once the calendar is full, current + 1 lies past the last day and would match no cell, so
    // the last day is lit instead.
    show(m_golwSpr.get(), day == lit || (day == last && current == last));
    return true;
}

// Hides both day pictures, whichever was showing, so it works for normal and special days and does
// no harm when repeated.
void LoginDayCell::markClaimed() {
    show(m_okSpr.get(), true);
    show(m_normalSpr.get(), false);
    show(m_speSpr.get(), false);
}

void LoginDayCell::onEnter() {
    Node::onEnter();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &LoginDayCell::refreshClick, notice::kLoginDayCellClick);
    center->addObserver(this, &LoginDayCell::refreshRd, notice::kChristmasLoginRdEnd);
}

void LoginDayCell::onExit() {
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kLoginDayCellClick);
    center->removeObserver(this, notice::kChristmasLoginRdEnd);
    Node::onExit();
}

void LoginDayCell::onClickShow(Ref*, Control::EventType) {
    // The tapped cell lights itself before posting; its own refreshClick() then finds its day
    // equal and leaves the highlight on.
    show(m_golwSpr.get(), true);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kLoginDayCellClick, Integer::create(m_day));
}

void LoginDayCell::refreshClick(Ref* object) {
    if (postedDay(object) != m_day) show(m_golwSpr.get(), false);
}

void LoginDayCell::refreshRd(Ref* object) {
    if (postedDay(object) == m_day) markClaimed();
}

SelectorResolver::ControlHandler LoginDayCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickShow", onClickShow);
    return {};
}

bool LoginDayCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_dayLabel", HVRLabel*, m_dayLabel);
    HVR_BIND_MEMBER("m_normalSpr", Sprite*, m_normalSpr);
    HVR_BIND_MEMBER("m_speSpr", Sprite*, m_speSpr);
    HVR_BIND_MEMBER("m_okSpr", Sprite*, m_okSpr);
    HVR_BIND_MEMBER("m_golwSpr", Sprite*, m_golwSpr);
    HVR_BIND_MEMBER("m_showBtn", ControlButton*, m_showBtn);
    return false;
}
