/*
 * Shows the palaces as side-by-side pages in a horizontal table and lets the player make the shown
 * one current. The table takes no touches itself: the view's touch handlers turn a finger's travel
 * into a content offset, and setButtonState turns the resting offset into a page index and the
 * state of the reset button. Pressing that button sends the page's palace id. The success callback
 * then makes that id current and posts it to observers. Cells are reused, so a page's pictures are
 * rebuilt whenever it gets an id.
 */
#include "view/dialog/kingdom/KingChangePalaceView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRKingdomNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/KingdomCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// initView loads this list and the destructor walks the same one to release it, so an index added
// here is covered at both ends.
constexpr int kSheets[] = {100, 301, 302, 303, 304, 309};

// Where a palace's tower stands on its page.
Vec2 towerPosition(const std::string& id) {
    if (id == "303") return Vec2(323, 318.6f);
    if (id == "304") return Vec2(320, 413);
    return Vec2(316.5f, 338.6f);
}

}  // namespace

PalaceIconCell* PalaceIconCell::create(const std::string& id) {
    auto* cell = new (std::nothrow) PalaceIconCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(id));
}

PalaceIconCell::~PalaceIconCell() { HVRLoadSprite::doResourceByCommonIndex(100, false); }

bool PalaceIconCell::initCell(const std::string& id) {
    if (!TableViewCell::init()) return false;
    // Each cell takes sheet 100 for itself, besides the view's own use of it, and gives it back in
    // its destructor.
    HVRLoadSprite::doResourceByCommonIndex(100, true);
    setContentSize(Size(KingChangePalaceView::kPageWidth, KingChangePalaceView::kPageHeight));
    setData(id);
    return true;
}

// Serves both a new cell and one taken from the table's reuse queue, so it must replace whatever
// the cell showed before.
void PalaceIconCell::setData(const std::string& id) {
    m_id = id;
    refreshView();
}

void PalaceIconCell::refreshView() {
    // Without this a reused cell would pile the new palace's pictures on top of the old ones.
    removeAllChildren();
    // The tower is added before the palace, and that order puts it behind. A picture that can't be
    // created is left out and the other is still shown.
    if (Sprite* tower = HVRLoadSprite::createSprite("throne_tower_" + m_id + ".png")) {
        tower->setPosition(towerPosition(m_id));
        addChild(tower);
    }
    if (Sprite* palace = HVRLoadSprite::createSprite("throne_" + m_id + ".png")) {
        palace->setPosition(Vec2(320, 190));
        addChild(palace);
    }
}

KingChangePalaceView* KingChangePalaceView::create(const std::string& palaceId) {
    auto* view = new (std::nothrow) KingChangePalaceView(palaceId);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView());
}

KingChangePalaceView::~KingChangePalaceView() {
    // The table holds plain pointers back to this view, so they are cleared before the view is
    // gone in case something else still keeps the table alive.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

const std::vector<std::string>& KingChangePalaceView::palaces() {
    // The order here is the page order: an id's index times kPageWidth gives the distance its page
    // lies from the start.
    static const std::vector<std::string> list = {"301", "302", "303", "304", "309"};
    return list;
}

bool KingChangePalaceView::initView() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    if (!CCBLoadFile(kLayout, this, this)) return false;
    const Size window = Director::getInstance()->getWinSize();
    setContentSize(window);
    const float extend = getExtendHeight();
    if (m_viewBg) changeBGHeight(m_viewBg.get());
    // The side strips stretch with the window: a height of 852 leaves the scale at 1, and 1704
    // would double it.
    for (Node* side : {m_leftBg.get(), m_rightBg.get()})
        if (side) side->setScaleY(window.height / 852);
    // Filled before the table is created, because the table asks this view for its number of
    // pages.
    m_palaces = palaces();
    if (m_scrollContainer) {
        // With an extend of 100 the container drops by 50 and grows by 100, so a container
        // anchored at its centre keeps its top edge in place and gains the room below.
        m_scrollContainer->setPositionY(m_scrollContainer->getPositionY() - extend / 2);
        const Size area = m_scrollContainer->getContentSize();
        m_scrollContainer->setContentSize(Size(area.width, area.height + extend));
    }
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - extend);
    // Read after the container was resized, so that the table gets the extended height. Without a
    // container the table is one page in size.
    const Size area = m_scrollContainer ? m_scrollContainer->getContentSize() : Size(kPageWidth, kPageHeight);
    m_table = TableView::create(this, area);
    if (!m_table) return false;
    m_table->setDirection(ScrollView::Direction::HORIZONTAL);
    m_table->setDelegate(this);
    // The view's own touches page the table.
    m_table->setTouchEnabled(false);
    if (m_scrollContainer) m_scrollContainer->addChild(m_table.get());
    if (m_resetPicBtn) setButtonTitle(m_resetPicBtn.get(), text("110113").c_str());
    refreshView();
    return true;
}

void KingChangePalaceView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("110112"));
    setTouchEnabled(true);
}

void KingChangePalaceView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void KingChangePalaceView::cleanup() {
    // Commands sent from here carry a callback bound to this view, so requests still waiting are
    // cancelled by target before the base class cleans up.
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

void KingChangePalaceView::refreshView() {
    if (!m_table) return;
    m_table->reloadData();
    const auto found = std::find(m_palaces.begin(), m_palaces.end(), m_palaceId);
    // Opens on the current palace: "303" has index 2, which gives an offset of -1280. An id not in
    // the list leaves the offset as reloadData set it.
    if (found != m_palaces.end())
        m_table->setContentOffset(Vec2(-kPageWidth * static_cast<float>(found - m_palaces.begin()), 0), false);
    setButtonState(m_table->getContentOffset().x);
}

void KingChangePalaceView::setButtonState(float x) {
    // Switched off first, so an offset beyond the last page leaves the button disabled and
    // m_pageIndex at its earlier value.
    if (m_resetPicBtn) m_resetPicBtn->setEnabled(false);
    // Offsets run negative to the right, hence the absolute value. The division drops the
    // remainder: -1280 gives page 2, and -1000 still gives page 1.
    const int index = static_cast<int>(std::fabs(x)) / static_cast<int>(kPageWidth);
    if (index < 0 || index >= pageCount()) return;
    m_pageIndex = index;
    if (m_resetPicBtn) m_resetPicBtn->setEnabled(m_palaces[static_cast<size_t>(index)] != m_palaceId);
}

bool KingChangePalaceView::onTouchBegan(Touch*, Event*) {
    // kNoDrag can't be mistaken for a real drag base, since onTouchMoved caps the offset at
    // kOverDrag, 300, well below 1000.
    m_dragBase = kNoDrag;
    return true;
}

void KingChangePalaceView::onTouchMoved(Touch* touch, Event*) {
    if (!m_table || !m_scrollContainer || !isTouchInside(m_scrollContainer.get(), touch)) return;
    const int dx = static_cast<int>(touch->getLocation().x - touch->getStartLocation().x);
    if (std::abs(dx) <= kDragStart) return;
    // dx is measured from the start of the touch, not from the last move, so the base offset is
    // taken once per touch. Reading it again on each move would add the same distance repeatedly.
    if (m_dragBase == kNoDrag) m_dragBase = m_table->getContentOffset().x;
    // The last page plus the overdrag: five pages give (1 - 5) * 640 - 300 = -2860. On the other
    // side the limit is +300.
    const float lowest = static_cast<float>(1 - pageCount()) * kPageWidth - kOverDrag;
    const float x = std::max(std::min(m_dragBase + static_cast<float>(dx), kOverDrag), lowest);
    m_table->setContentOffset(Vec2(x, 0), false);
}

void KingChangePalaceView::onTouchEnded(Touch* touch, Event*) {
    if (!m_table) return;
    const int dragged = static_cast<int>(touch->getStartLocation().x - touch->getLocation().x);
    // Positive means the finger went left, towards the next page. The step is chosen to suit the
    // truncation below: a full page for next, nothing for previous, half a page to settle on the
    // nearest.
    const float step = dragged > kSwipe ? -kPageWidth : (dragged < -kSwipe ? 0 : -kPageWidth / 2);
    // Truncation goes towards zero. From page 1 at -640, a drag of 100 left gives (-740 - 640) /
    // 640 = -2.16, so page 2. A drag of 100 right gives -540 / 640 = -0.84, so page 0. A drag of
    // 15 left gives (-655 - 320) / 640 = -1.52, back to page 1.
    float target = std::trunc((m_table->getContentOffset().x + step) / kPageWidth) * kPageWidth;
    // Keeps a swipe past either end on the first or last page.
    target = std::max(std::min(target, 0.0f), static_cast<float>(1 - pageCount()) * kPageWidth);
    m_table->setContentOffset(Vec2(target, 0), true);
    // The target is passed rather than the table's offset, because the animated scroll has only
    // just begun.
    setButtonState(target);
}

void KingChangePalaceView::onResetPicClick(Ref*, Control::EventType) {
    if (m_pageIndex < 0 || m_pageIndex >= pageCount()) return;
    auto* command = new KingdomExecCommand();
    command->putParam("type", Integer::create(5));
    command->putParam("palace", String::create(m_palaces[static_cast<size_t>(m_pageIndex)]));
    // The callback must be set before sendAndRelease, which gives up this method's hold on the
    // command.
    command->setSuccessCallback(CallFuncO::create(this, &KingChangePalaceView::callBackSuccess, nullptr));
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
}

void KingChangePalaceView::callBackSuccess(Ref*) {
    if (m_resetPicBtn) m_resetPicBtn->setEnabled(false);
    if (m_pageIndex < 0 || m_pageIndex >= pageCount()) return;
    // The shown page is now the current palace, which is why the button goes off. The dialog stays
    // open, and swiping to another page enables the button again through setButtonState.
    m_palaceId = m_palaces[static_cast<size_t>(m_pageIndex)];
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kKingdomPalaceChange,
                                                                        String::create(m_palaceId));
}

Size KingChangePalaceView::tableCellSizeForIndex(TableView*, ssize_t idx) {
    return idx >= 0 && idx < pageCount() ? Size(kPageWidth, kPageHeight) : Size::ZERO;
}

Size KingChangePalaceView::cellSizeForTable(TableView*) { return Size(kPageWidth, kPageHeight); }

TableViewCell* KingChangePalaceView::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || idx >= pageCount()) return nullptr;
    const std::string& id = m_palaces[static_cast<size_t>(idx)];
    // dequeueCell may give nothing. The cast then yields null as well, and a new cell is created
    // below.
    if (auto* cell = dynamic_cast<PalaceIconCell*>(table->dequeueCell())) {
        cell->setData(id);
        return cell;
    }
    return PalaceIconCell::create(id);
}

ssize_t KingChangePalaceView::numberOfCellsInTableView(TableView*) { return pageCount(); }

SelectorResolver::MenuItemHandler KingChangePalaceView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler KingChangePalaceView::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The quoted name must match the one in the layout, or the button gets the empty handler
    // below.
    HVR_BIND_CONTROL_SELECTOR("onResetPicClick", onResetPicClick);
    return {};
}

bool KingChangePalaceView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_leftBg", Node*, m_leftBg);
    HVR_BIND_MEMBER("m_rightBg", Node*, m_rightBg);
    HVR_BIND_MEMBER("m_scrollContainer", Node*, m_scrollContainer);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_resetPicBtn", ControlButton*, m_resetPicBtn);
    // Reached when no name above matched, which tells the loader that this view did not take the
    // member.
    return false;
}
