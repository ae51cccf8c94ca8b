/*
 * Shows the equipment suits as sideways pages, with the running forge queue's progress beside
 * them. showTab collects the suits into m_suits and refreshView rebuilds the table, the page dots
 * and the arrows from it. Arrows and swipes compute a snapped offset and go through moveTo, and
 * updatePage then derives m_page from that offset. A tap opens the suit's list. The progress part
 * has its own path: refreshProgressNode picks the queue and a half-second timer runs
 * updateProgressNode until the queue is gone.
 */
#include "view/dialog/equip/HVREquipSetDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRPropSpeedupDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/equip/EquipmentSetCell.h"
#include "view/dialog/equip/HVREquipListDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Resource sheets taken in init and given back in the destructor; both loop over this list, so it
// stays balanced.
constexpr int kSheets[] = {306, 500};
// An int on purpose: the offset code relies on whole-number division to snap to multiples of a
// page.
constexpr int kPage = 384;
// Up to this much sideways movement a touch counts as a tap, beyond it as a swipe.
constexpr float kTapMove = 20;
constexpr float kDotStep = 45;
constexpr int kSpeedUpKind = 8;

// Accepts null, so layout nodes that weren't bound need no check at the call.
void moveUp(Node* node, float by) {
    if (node) node->setPositionY(node->getPositionY() + by);
}

}  // namespace

HVREquipSetDlg* HVREquipSetDlg::create(int value) {
    auto* dialog = new (std::nothrow) HVREquipSetDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(value));
}

HVREquipSetDlg::~HVREquipSetDlg() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // Set once the sheets have been taken; if the base init fails first, nothing is released that
    // was never loaded.
    if (m_holdsSheets)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVREquipSetDlg::init(int value) {
    if (!HVRBaseDialog::init()) return false;
    m_value = value;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_holdsSheets = true;
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    // Height beyond the 853 the offsets are based on. At 960 it is 107; on a lower screen it is
    // negative and the same formulas shrink the list and move the nodes down.
    const float extra = Director::getInstance()->getWinSize().height - 853;
    if (m_listNode) {
        const Size size = m_listNode->getContentSize();
        // The list grows by the full extra up to 645: a height of 500 with 107 extra becomes 607,
        // while 600 would stop at 645.
        m_listNode->setContentSize(Size(size.width, std::min(645.f, size.height + extra)));
        moveUp(m_listNode.get(), extra / 3);
    }
    moveUp(m_titleNode.get(), extra);
    moveUp(m_selectNode.get(), extra / 2.5f);
    moveUp(m_pageFlag.get(), extra / 2.5f);
    moveUp(m_bg.get(), extra / 5);
    moveUp(m_bottomNode.get(), extra / 5);
    if (m_listNode) {
        // Created after the list node was resized, since the table takes its view size from it
        // here.
        m_table = TableView::create(this, m_listNode->getContentSize());
        m_table->setDirection(ScrollView::Direction::HORIZONTAL);
        m_table->setDelegate(this);
        // The dialog does its own swiping and snapping in onTouchBegan and onTouchEnded, so the
        // table must not scroll as well.
        m_table->setTouchEnabled(false);
        m_listNode->addChild(m_table.get());
    }
    if (m_proNode) m_proNode->setVisible(false);
    if (m_noItemLabel) {
        m_noItemLabel->setVisible(true);
        m_noItemLabel->setString(H::text("77100058"));
    }
    if (m_progress) {
        const Size size = m_progress->getContentSize();
        // The full width is kept because updateProgressNode narrows the clip, and each new width
        // is worked out from this one.
        m_barWidth = size.width;
        m_barClip = HVRClipNode::create(size);
        m_barClip->setAnchorPoint(Vec2::ZERO);
        m_barClip->setPosition(m_progress->getPosition());
        if (Node* parent = m_progress->getParent()) {
            // Moves the bar from its parent into the clip node. The extra reference keeps it alive
            // while it has no parent.
            m_progress->retain();
            m_progress->removeFromParent();
            // The clip node has taken over the bar's old position, so inside it the bar sits at
            // the origin; otherwise the offset would count twice.
            m_progress->setPosition(Vec2::ZERO);
            m_barClip->addChild(m_progress.get());
            m_progress->release();
            parent->addChild(m_barClip.get());
        }
    }
    // Needed before showTab, which ends in updateArrows and reads the page.
    m_page = 0;
    HVRCommonUtils::setButtonTitle(m_btn1.get(), H::text("77100021"));
    HVRCommonUtils::setButtonTitle(m_btn2.get(), H::text("77100022"));
    HVRCommonUtils::setButtonTitle(m_btnSpeedUp.get(), H::text("104903"));
    showTab(1);
    return true;
}

void HVREquipSetDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // Repeated on each entry: it reads the suits afresh and restarts the progress timer that
    // onExit stopped.
    showTab(1);
    setTouchEnabled(true);
    setTitleName(H::text("77100020"));
}

void HVREquipSetDlg::onExit() {
    setTouchEnabled(false);
    unschedule("progress");
    HVRBaseDialog::onExit();
}

void HVREquipSetDlg::showTab(int tab) {
    // The second tab gives a hint and leaves the current tab, list and buttons untouched.
    if (tab == 2) {
        HVRCommonUtils::flyHint("", "", H::text("77100000"), 0, 3.0f);
        return;
    }
    if (m_btn1) m_btn1->setBackgroundSpriteFrameForState(HVRLoadSprite::loadResource("EqNew_tab_elect.png"), Control::State::NORMAL);
    if (m_btn2) m_btn2->setBackgroundSpriteFrameForState(HVRLoadSprite::loadResource("EqNew_tab_unSelect.png"), Control::State::NORMAL);
    m_tab = tab;
    m_suits.clear();
    // Keeps a suit when both sides agree. On tab 1 the right side is false, so a suit with isCore
    // 0 stays and one with isCore 1 is left out. The pointers refer into the controller's suitDefs
    // and hold only as long as those entries exist.
    for (auto& suit : HVREquipmentController::getInstance()->suitDefs)
        if ((suit.second.isCore == 1) == (tab == 2)) m_suits.push_back(&suit.second);
    refreshView();
}

void HVREquipSetDlg::refreshView() {
    refreshProgressNode();
    if (m_table) m_table->reloadData();
    if (m_selectNode) {
        m_selectNode->removeAllChildren();
        float lastWidth = 0;
        for (size_t i = 0; i < m_suits.size(); ++i)
            if (Sprite* dot = HVRLoadSprite::createSprite("EqNew_select_flag_bg.png")) {
                // Dots stand 45 apart from x 36: 36, 81, 126.
                dot->setPositionX(kDotStep * static_cast<float>(i) + 36);
                m_selectNode->addChild(dot);
                lastWidth = dot->getContentSize().width;
            }
        m_selectNode->setVisible(!m_suits.empty());
        // Shifts the row left as it grows. Three suits with dots 30 wide give (45 - 135 - 30) / 2
        // = -60.
        if (!m_suits.empty())
            m_selectNode->setPositionX((kDotStep - kDotStep * static_cast<float>(m_suits.size()) - lastWidth) / 2);
    }
    // Needs the reload above, which creates the cell. With no cell at index 0 the cast gives null
    // and nothing happens.
    if (m_table)
        if (auto* first = dynamic_cast<EquipmentSetCell*>(m_table->cellAtIndex(0))) first->setOriginMode();
    updateArrows();
    if (m_btnSpeedUp) m_btnSpeedUp->setEnabled(speedUpOwned());
}

bool HVREquipSetDlg::speedUpOwned() const { return HVRToolController::getInstance()->getSPDItem(kSpeedUpKind) > 0; }

void HVREquipSetDlg::updateArrows() {
    const int count = static_cast<int>(m_suits.size());
    // The left arrow goes on page 0, the right one on the last of several pages: with 4 suits that
    // is m_page 3.
    if (m_btnLeft) m_btnLeft->setVisible(m_page != 0);
    if (m_btnRight) m_btnRight->setVisible(!(count >= 2 && m_page == count - 1));
}

// Scrolling forward makes the offset negative, hence the absolute value. The added 6 lets an
// offset slightly short of a page edge count as that page: with a page width of 384, -380 gives
// 386 / 384, page 1. The result is capped at the last page, and no pages give 0.
int HVREquipSetDlg::pageAtOffset(float x, int pages) {
    if (pages <= 0) return 0;
    const int page = static_cast<int>(std::floor((std::fabs(x) + 6) / kPageWidth));
    return std::min(page, pages - 1);
}

void HVREquipSetDlg::updatePage() {
    if (!m_table) return;
    m_page = pageAtOffset(m_table->getContentOffset().x, static_cast<int>(m_suits.size()));
    // The container may hold other children, so the cast filters them out. The cell of the current
    // page gets origin mode and the other cells get mini mode.
    for (Node* child : m_table->getContainer()->getChildren())
        if (auto* cell = dynamic_cast<EquipmentSetCell*>(child)) {
            if (cell->getIdx() == m_page)
                cell->setOriginMode();
            else
                cell->setMiniMode();
        }
    if (m_pageFlag) m_pageFlag->setPositionX(kDotStep * static_cast<float>(m_page));
    updateArrows();
}

void HVREquipSetDlg::moveTo(float x) {
    if (!m_table) return;
    // Not animated, because updatePage reads the offset straight afterwards and must see the final
    // value. x is taken as given, so limiting it is up to the caller.
    m_table->setContentOffset(Vec2(x, m_table->getContentOffset().y), false);
    updatePage();
}

void HVREquipSetDlg::openPage(int page) {
    // pageAtOffset returns 0 for an empty list too, so this check is what stops a tap there from
    // reading m_suits.
    if (page < 0 || static_cast<size_t>(page) >= m_suits.size()) return;
    if (HVREquipListDlg* list = HVREquipListDlg::create(m_suits[static_cast<size_t>(page)]->id))
        HVRDialogController::getInstance()->addDialogInView(list, true);
}

void HVREquipSetDlg::refreshProgressNode() {
    m_queueId = kNoQueue;
    HVRGlobalData* data = HVRGlobalData::shared();
    // The queues are searched just when exactly one forge queue is reported; otherwise the id
    // stays kNoQueue and the idle label shows.
    if (HVRQueueController::getInstance()->getQueueNumByType(HVREquipmentController::kForgeQueue) == 1) {
        const double now = data->getWorldTime();
        for (const auto& entry : data->queues) {
            const HVRQueueInfo& queue = entry.second;
            // A queue counts if it has a key other than "999" and ends later than now. Should
            // several match, the last one visited wins.
            if (queue.type == HVREquipmentController::kForgeQueue && !queue.key.empty() && queue.key != "999" &&
                queue.finishSeconds() > now)
                m_queueId = entry.first;
        }
    }
    // Called once directly so the display is right at once instead of after the first half second.
    // Without a queue this call also stops a timer left from before.
    updateProgressNode();
    if (m_queueId != kNoQueue)
        schedule([this](float dt) { updateProgressNode(dt); }, 0.5f, "progress");
}

void HVREquipSetDlg::updateProgressNode(float) {
    auto idle = [this] {
        if (m_proNode) m_proNode->setVisible(false);
        if (m_noItemLabel) m_noItemLabel->setVisible(true);
    };
    HVRGlobalData* data = HVRGlobalData::shared();
    auto found = data->queues.find(m_queueId);
    // The id is looked up on each tick because the queue can vanish from the data at any time; the
    // timer then ends itself.
    if (m_queueId == kNoQueue || found == data->queues.end()) {
        idle();
        unschedule("progress");
        return;
    }
    const HVRQueueInfo& queue = found->second;
    const double now = data->getWorldTime();
    // Whole seconds, fractions dropped: start 1000, finish 1600 and now 1300.4 give 299 left of
    // 600.
    m_timeLeft = static_cast<int>(queue.finishSeconds() - now);
    m_totalTime = static_cast<int>(queue.finishSeconds() - queue.startSeconds());
    // Covers a finished queue, but also its first moment: with 600 left of 600 the bar stays
    // hidden, and with 599 it appears. The timer keeps running here for that reason.
    if (m_timeLeft < 1 || m_totalTime < 1 || m_totalTime <= m_timeLeft) {
        idle();
        return;
    }
    if (m_proNode) m_proNode->setVisible(true);
    if (m_noItemLabel) m_noItemLabel->setVisible(false);
    if (m_itemName)
        if (const HVREquipmentInfo* piece = HVREquipmentController::getInstance()->getEquipmentInfo(queue.itemId))
            m_itemName->setString(H::text(piece->name));
    // The clip shrinks with the time left: 150 of 600 seconds and a full width of 400 leave 100.
    // The float casts matter, since whole-number division would give 0.
    if (m_barClip && m_progress)
        m_barClip->setContentSize(Size(static_cast<float>(m_timeLeft) * m_barWidth / static_cast<float>(m_totalTime),
                                       m_progress->getContentSize().height));
    if (m_proText) m_proText->setString(HVRCommonUtils::timeLeftToCountDown(m_timeLeft));
    if (m_proDesc) m_proDesc->setString(H::text("77100056"));
    // Checked on each tick, as the number of owned items can change while the dialog is open.
    if (m_btnSpeedUp) m_btnSpeedUp->setEnabled(speedUpOwned());
}

void HVREquipSetDlg::onClickBtn1(Ref*, Control::EventType) { showTab(1); }
void HVREquipSetDlg::onClickBtn2(Ref*, Control::EventType) { showTab(2); }

void HVREquipSetDlg::onClickLeft(Ref*, Control::EventType) {
    if (!m_table) return;
    // Adds a page and snaps to a multiple of 384: from -768 this gives -384, and from -384 it
    // gives 0.
    int target = (static_cast<int>(m_table->getContentOffset().x) + kPage) / kPage * kPage;
    if (m_page == 0) target += 4;
    moveTo(static_cast<float>(target));
}

void HVREquipSetDlg::onClickRight(Ref*, Control::EventType) {
    if (!m_table) return;
    // The mirror of onClickLeft: from -384 the target is -768. From offset 0 on page 0 it is -384
    // + 4 = -380, which the tolerance in pageAtOffset allows for.
    int target = (static_cast<int>(m_table->getContentOffset().x) - kPage) / kPage * kPage;
    if (m_page == 0) target += 4;
    moveTo(static_cast<float>(target));
}

void HVREquipSetDlg::onSpeedUpClick(Ref*, Control::EventType) {
    // Checks again at the click, since the button's state is only as recent as the last refresh.
    if (!speedUpOwned() || m_queueId == kNoQueue) return;
    HVRPropSpeedupDlg::show(kSpeedUpKind, m_value, m_queueId);
}

void HVREquipSetDlg::onStopClick(Ref*, Control::EventType) {
    if (m_queueId == kNoQueue) return;
    // The answer can come after m_queueId has changed or the dialog has gone, so the callback
    // captures a copy of the id and not this.
    const int queueId = m_queueId;
    HVRYesNoDlg::show(H::text("77100052"), std::function<void()>([queueId] {
        // The queue may have finished while the question stood.
        HVRGlobalData* data = HVRGlobalData::shared();
        auto found = data->queues.find(queueId);
        if (found != data->queues.end() && found->second.finishSeconds() > data->getWorldTime())
            HVRQueueController::getInstance()->startCancelQueue(queueId);
    }));
}

bool HVREquipSetDlg::onTouchBegan(Touch* touch, Event*) {
    // Touches on the two side zones are refused so that they don't also start a swipe or open a
    // page.
    if (!m_table || !isTouchInside(m_listNode.get(), touch) || isTouchInside(m_touchNodeLeft.get(), touch) ||
        isTouchInside(m_touchNodeRight.get(), touch))
        return false;
    // The swipe target is computed from the offset at the start of the touch.
    m_dragStart = static_cast<int>(m_table->getContentOffset().x);
    m_touchStart = touch->getLocation();
    return true;
}

void HVREquipSetDlg::onTouchEnded(Touch* touch, Event*) {
    // Positive when the finger moved left, which leads to the next page. Vertical movement isn't
    // considered.
    const float s = m_touchStart.x - touch->getLocation().x;
    if (std::fabs(s) <= kTapMove) {
        const int page = pageAtOffset(m_table->getContentOffset().x, static_cast<int>(m_suits.size()));
        m_page = page;
        openPage(page);
        return;
    }
    // Stops swipes during the tutorial; taps were dealt with above and still open a page.
    if (HVRGuideController::getInstance()->isInTutorial()) return;
    const int step = s > kTapMove ? -kPage : kPage;
    const int count = static_cast<int>(m_suits.size());
    // A left swipe from -384 gives -768 / 384 * 384 = -768.
    int target = (step + m_dragStart) / kPage * kPage;
    // With 4 suits the lower limit is -3 * 384 - 260 = -1412, so -1536 becomes -1412. The upper
    // limit 0 is applied last and wins even for an empty list, where the lower limit would be 124.
    target = std::min(0, std::max(target, (1 - count) * kPage - 260));
    moveTo(static_cast<float>(target));
}

Size HVREquipSetDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    const ssize_t count = static_cast<ssize_t>(m_suits.size());
    if (index < 0 || index >= count) return Size::ZERO;
    // The first page is tested before the last, so a single suit gets the width 484;
    // tableCellAtIndex picks its kind in the same order.
    if (index == 0) return Size(484, kPageHeight);
    if (index == count - 1) return Size(544, kPageHeight);
    return Size(kPageWidth, kPageHeight);
}

TableViewCell* HVREquipSetDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    const ssize_t count = static_cast<ssize_t>(m_suits.size());
    if (index < 0 || index >= count) return nullptr;
    HVREquipSuitInfo* suit = m_suits[static_cast<size_t>(index)];
    const int kind = index == 0 ? 2 : index == count - 1 ? 3 : 1;
    if (auto* cell = dynamic_cast<EquipmentSetCell*>(table->dequeueCell())) {
        // A recycled cell may have been built for another position, so it is set up again with
        // both suit and kind: 2 for the first, 3 for the last, 1 between.
        cell->init(suit, kind);
        return cell;
    }
    return kind == 2 ? EquipmentSetCell::createLeft(suit) : kind == 3 ? EquipmentSetCell::createRight(suit) : EquipmentSetCell::create(suit);
}

void HVREquipSetDlg::tableCellTouched(TableView*, TableViewCell* cell) {
    if (cell) openPage(static_cast<int>(cell->getIdx()));
}

// Finds a bound node by its layout name. Null means either a name not in this table or a member
// the layout didn't bind.
Node* HVREquipSetDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_proNode", m_proNode.get()},   {"m_noItemLabel", m_noItemLabel.get()}, {"m_btnLeft", m_btnLeft.get()},
        {"m_btnRight", m_btnRight.get()}, {"m_btnSpeedUp", m_btnSpeedUp.get()},   {"m_pageFlag", m_pageFlag.get()},
        {"m_listNode", m_listNode.get()}, {"m_itemName", m_itemName.get()},       {"m_proText", m_proText.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

SelectorResolver::ControlHandler HVREquipSetDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickBtn1", onClickBtn1);
    HVR_BIND_CONTROL_SELECTOR("onClickBtn2", onClickBtn2);
    HVR_BIND_CONTROL_SELECTOR("onClickLeft", onClickLeft);
    HVR_BIND_CONTROL_SELECTOR("onClickRight", onClickRight);
    HVR_BIND_CONTROL_SELECTOR("onSpeedUpClick", onSpeedUpClick);
    HVR_BIND_CONTROL_SELECTOR("onStopClick", onStopClick);
    // A selector name not listed above gets an empty handler. The names must match those in the
    // layout file.
    return {};
}

// Called while the layout loads in init, so the bound members are usable from the line after
// CCBLoadFile on. An unknown name returns false.
bool HVREquipSetDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_selectNode", Node*, m_selectNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_GuideNode", Node*, m_GuideNode);
    HVR_BIND_MEMBER("m_titleNode", Node*, m_titleNode);
    HVR_BIND_MEMBER("m_proNode", Node*, m_proNode);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_btn1", ControlButton*, m_btn1);
    HVR_BIND_MEMBER("m_btn2", ControlButton*, m_btn2);
    HVR_BIND_MEMBER("m_btnLeft", ControlButton*, m_btnLeft);
    HVR_BIND_MEMBER("m_btnRight", ControlButton*, m_btnRight);
    HVR_BIND_MEMBER("m_btnSpeedUp", ControlButton*, m_btnSpeedUp);
    HVR_BIND_MEMBER("m_progress", Node*, m_progress);
    HVR_BIND_MEMBER("m_proText", HVRLabel*, m_proText);
    HVR_BIND_MEMBER("m_proDesc", HVRLabel*, m_proDesc);
    HVR_BIND_MEMBER("m_itemName", HVRLabel*, m_itemName);
    HVR_BIND_MEMBER("m_noItemLabel", HVRLabel*, m_noItemLabel);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_pageFlag", Node*, m_pageFlag);
    HVR_BIND_MEMBER("m_touchNodeLeft", Node*, m_touchNodeLeft);
    HVR_BIND_MEMBER("m_touchNodeRight", Node*, m_touchNodeRight);
    return false;
}
