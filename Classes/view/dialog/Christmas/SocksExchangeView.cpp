/*
 * Builds the socks page, fills its table with one cell per held level, and counts down to the
 * moment the levels are asked for again. Data flows one way: the controller's socksMap is copied
 * into m_levels by generateData, and the table then reads its rows back through the data source
 * methods. Notices from the controller start that copy again, while a one-second tick drives
 * onEnterFrame. The two paths share m_counting: the tick clears it when it sends a refresh, and
 * generateData or a refused refresh sets it again.
 */
#include "view/dialog/Christmas/SocksExchangeView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/Christmas/SocksExchangeCell.h"
#include "view/dialog/Christmas/SocksTipView.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// The constructor path and the destructor both walk this one list, so each load has its matching
// release.
constexpr int kSheets[] = {11, 8, 7};
constexpr int kGoodsPack = 1;
constexpr const char* kTickKey = "socks.exchange.countdown";
constexpr int kRefreshRetry = 30;  ///< seconds between a refused refresh and the next ask

ChristmasActController* christmas() { return ChristmasActController::getInstance(); }

}  // namespace

SocksExchangeView* SocksExchangeView::create() {
    auto* view = new (std::nothrow) SocksExchangeView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

// The table is detached first because another holder could keep it alive longer than this view,
// and it would then call a destroyed source. The sheets are released only if init got as far as
// loading them.
SocksExchangeView::~SocksExchangeView() {
    if (m_table) {
        m_table->setMultiTableViewDataSource(nullptr);
        m_table->setMultiColTableViewDelegate(nullptr);
    }
    if (!m_sheetsHeld) return;
    for (int sheet : kSheets) HVRLoadSprite::doReleaseResource(HVRLoadSprite::kCommonFormat, sheet);
    HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
}

// The order matters: the layout load assigns the members used below it, and the list area is
// stretched before the table is created in it. With a layout height of 500 and an extension of
// 100, the area becomes 500 + 100 - 8 = 592 high.
bool SocksExchangeView::init() {
    if (!Node::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doLoadResource(HVRLoadSprite::kCommonFormat, sheet);
    m_sheetsHeld = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + HVRBaseDialog::getExtendHeight() - kListMargin));
    }
    m_table = HVRMultiColumnTableView::createListIn(m_infoList.get(), this, this, kTouchPriority);
    setLabelText(m_socksMsg1.get(), text("101309"));
    m_counting = true;
    generateData();
    // Shows the countdown at once instead of after the first second; if the refresh time has
    // already passed, this call sends the request.
    onEnterFrame(0);
    return true;
}

void SocksExchangeView::onEnter() {
    Node::onEnter();
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kTickKey);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &SocksExchangeView::generateData, notice::kChristmasScoksExchange);
    center->addObserver(this, &SocksExchangeView::onRequestFail, notice::kChristmasRequestFail);
}

void SocksExchangeView::onExit() {
    unschedule(kTickKey);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kChristmasScoksExchange);
    center->removeObserver(this, notice::kChristmasRequestFail);
    Node::onExit();
}

// Runs on entry data and on every exchange notice, so it also restarts a countdown that stopped
// while a refresh was being asked.
void SocksExchangeView::generateData(Ref*) {
    m_counting = true;
    HVRToolInfo* socks = HVRToolController::getInstance()->getToolInfoById(ChristmasActController::kSocksItemId);
    setLabelText(m_numLabel.get(), std::to_string(socks ? socks->getCNT() : 0));
    m_levels.clear();
    // Levels without a record are left out; row numbers are therefore positions in m_levels, not
    // level numbers.
    for (const auto& held : christmas()->socksMap)
        if (held.second) m_levels.push_back(held.first);
    if (m_table) m_table->reloadData();
}

void SocksExchangeView::onRequestFail(Ref* object) {
    auto* request = dynamic_cast<Integer*>(object);
    // A refused exchange took nothing: the cells drop their spinners and show the socks as held.
    if (request && request->getValue() == ChristmasActController::kFailExchange) generateData();
    // A refused or unanswered refresh: the countdown runs again and asks once more a little later.
    if (request && request->getValue() == ChristmasActController::kFailExchangeInit) {
        m_retryAt = HVRGlobalData::shared()->getWorldTime() + kRefreshRetry;
        m_counting = true;
    }
}

// With a refresh time of 1000, the label shows 10 seconds left at 990 and zero at 1000; the
// request goes out at the first tick after that, 1001 at the earliest.
void SocksExchangeView::onEnterFrame(float) {
    if (!m_counting) return;
    const int now = HVRGlobalData::shared()->getWorldTime();
    const int refresh = christmas()->sockRefreshTime;
    if (now > refresh) {
        // After a refusal at 1005, m_retryAt is 1035: ticks up to 1034 end here and leave the
        // label as it was.
        if (now < m_retryAt) return;
        // Cleared before the request, so later ticks don't send it again and a failure reported
        // during the call can still set it back.
        m_counting = false;
        christmas()->startGetExchangeData(1);
        return;
    }
    setLabelText(m_socksMsg2.get(), text("101310") + CC_SECTOA(refresh - now));
}

void SocksExchangeView::onClickTipBtn(Ref*, Control::EventType) {
    if (SocksTipView* tip = SocksTipView::create()) HVRDialogController::getInstance()->addDialog(tip, false, true);
}

// With m_levels {2, 5, 6}, index 1 gives level 5. A recycled cell is refilled through setData;
// when none is available, or it is of another type, a new one is made.
TableViewCell* SocksExchangeView::gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    const int level = m_levels[static_cast<size_t>(index)];
    if (auto* cell = dynamic_cast<SocksExchangeCell*>(table ? table->dequeueGrid() : nullptr)) {
        cell->setData(level);
        return cell;
    }
    return SocksExchangeCell::create(level);
}

ssize_t SocksExchangeView::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    return static_cast<ssize_t>(m_levels.size());
}

Size SocksExchangeView::gridSizeForTable(HVRMultiColumnTableView*) {
    return Size(SocksExchangeCell::kWidth, SocksExchangeCell::kHeight);
}

// The touch is handed on because the cell needs its position to tell the exchange area from the
// reward slots.
void SocksExchangeView::gridTouched(HVRMultiColumnTableView* table, TableViewCell* grid) {
    if (auto* cell = dynamic_cast<SocksExchangeCell*>(grid)) cell->cellTouchEnded(table ? table->getLastTouch() : nullptr);
}

SelectorResolver::ControlHandler SocksExchangeView::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickTipBtn", onClickTipBtn);
    return {};
}

// The strings must equal the names in the layout; a name that matches nothing returns false, and
// its member stays empty.
bool SocksExchangeView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_tipBtn", ControlButton*, m_tipBtn);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_socksMsg1", HVRLabel*, m_socksMsg1);
    HVR_BIND_MEMBER("m_socksMsg2", HVRLabel*, m_socksMsg2);
    return false;
}
