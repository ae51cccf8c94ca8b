/*
 * Shows a fixed list of rewards and a button driven by one player value, which rewardTime reads
 * afresh at each use. init stretches the layout to the window, chooses the button's state and
 * fills the ids before the table asks for them. onTimer writes the countdown and, when it ends,
 * stops itself and switches to the claim text. onExit halts the timer and onEnter resumes it. The
 * click handler compares the time itself, so it does not depend on a tick having run.
 */
#include "view/dialog/activity/NextDayReward.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/activity/NextDayRewardCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheets[] = {500, 210, 204, 11};  ///< held while the page lives
constexpr int kClaimed = 1;                     ///< the reward time once the reward was taken

}  // namespace

NextDayReward* NextDayReward::create() {
    auto* page = new (std::nothrow) NextDayReward();
    if (!page) return nullptr;
    return autoreleasedOrNull(page, page->init());
}

NextDayReward::~NextDayReward() {
    // The table points back to this page as its data source and delegate; both are cleared in case
    // something else keeps the table alive longer.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // Unset when Node::init failed, so only sheets that were really taken are given back.
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

int NextDayReward::rewardTime() { return HVRGlobalData::shared()->playerInfo.ndr; }

bool NextDayReward::init() {
    if (!Node::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    // A layout that fails to load does not fail the page; its members stay null and the steps
    // below pass over them.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // A window 100 points taller than the design makes the background and the list 100 taller and
    // moves the button down by 100; a shorter one does the reverse.
    const float extra = Director::getInstance()->getWinSize().height - HVRBaseDialog::kDesignHeight;
    if (m_listBg) {
        const Size size = m_listBg->getPreferredSize();
        m_listBg->setPreferredSize(Size(size.width, size.height + extra));
    }
    if (m_listNode) {
        // Read after the background was resized, so the list takes its current width.
        const float width = m_listBg ? m_listBg->getContentSize().width : m_listNode->getContentSize().width;
        m_listNode->setContentSize(Size(width, m_listNode->getContentSize().height + extra));
    }
    if (m_btnOk) m_btnOk->setPositionY(m_btnOk->getPositionY() - extra);

    const int t = rewardTime();
    const int now = HVRGlobalData::shared()->getTimeStamp();
    // Has to come before the time comparison: 0 and 1 lie far behind the clock and would otherwise
    // count as open for claiming.
    if (t <= kClaimed) {
        if (m_btnOk) m_btnOk->setEnabled(false);
    } else if (now >= t) {
        showClaimText();
    } else {
        onTimer(0);
        // While counting, the button is highlighted but stays enabled, so that a press can still
        // bring up the hint.
        if (m_btnOk) m_btnOk->setHighlighted(true);
        schedule([this](float dt) { onTimer(dt); }, 1.0f, kTimerKey);
    }
    // The ids must be there before the reload, because the row count is the size of this list.
    setData();
    m_table = createVerticalListIn(m_listNode.get(), this, this, 1);
    if (m_table) m_table->reloadData();
    return true;
}

void NextDayReward::setData() {
    // Emptied first, so a second call does not double the rows. The end is exclusive: the last id
    // is 12000006.
    m_rewardIds.clear();
    for (int id = kFirstReward; id < kEndReward; ++id) m_rewardIds.push_back(std::to_string(id));
}

void NextDayReward::showClaimText() {
    if (!m_btnOk) return;
    m_btnOk->setHighlighted(false);
    setButtonTitle(m_btnOk.get(), H::text("111052").c_str());
}

void NextDayReward::onTimer(float) {
    // With a reward time of 1000, the clock at 999 leaves 1 second to show; at 1000 nothing is
    // left and the claim text appears.
    const int left = rewardTime() - HVRGlobalData::shared()->getTimeStamp();
    if (left > 0) {
        if (m_btnOk) setButtonTitle(m_btnOk.get(), CC_SECTOA(left));
        return;
    }
    // Does nothing when no timer runs, as when onEnter calls this directly after the time has
    // passed.
    unschedule(kTimerKey);
    showClaimText();
}

void NextDayReward::onClickOkBtn(Ref*, Control::EventType) {
    const int t = rewardTime();
    // No reward or one already taken: the press ends without a request or a hint.
    if (t <= kClaimed) return;
    // The claim text shows from the second t itself, so the claim opens there too.
    if (HVRGlobalData::shared()->getTimeStamp() >= t) {
        if (m_btnOk) m_btnOk->setHighlighted(false);
        PortActController::getInstance()->startNextDayRwd();
        return;
    }
    // Set again because the press itself changes the highlight, and the wait is not over.
    if (m_btnOk) m_btnOk->setHighlighted(true);
    HVRCommonUtils::flyHint("", "", H::text("91000008"));
}

void NextDayReward::onEnter() {
    Node::onEnter();
    // On first entry the timer from init may already run, and a running one is left alone.
    // Otherwise the text is refreshed at once and the timer restarts only if time is left.
    if (rewardTime() <= kClaimed || isScheduled(kTimerKey)) return;
    onTimer(0);
    if (rewardTime() > HVRGlobalData::shared()->getTimeStamp())
        schedule([this](float dt) { onTimer(dt); }, 1.0f, kTimerKey);
}

void NextDayReward::onExit() {
    // onEnter relies on this: a timer still scheduled would make it return before refreshing the
    // text.
    unschedule(kTimerKey);
    Node::onExit();
}

Size NextDayReward::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

TableViewCell* NextDayReward::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    const std::string& id = m_rewardIds[static_cast<size_t>(index)];
    // A recycled cell is refilled with this row's id, as it still carries that of an earlier row.
    // With no table, no spare cell or one of another type, a new cell is made.
    if (auto* cell = dynamic_cast<NextDayRewardCell*>(table ? table->dequeueCell() : nullptr)) {
        cell->setData(id);
        return cell;
    }
    return NextDayRewardCell::create(id);
}

SelectorResolver::ControlHandler NextDayReward::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickOkBtn", onClickOkBtn);
    return {};
}

bool NextDayReward::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Runs during CCBLoadFile in init, so these members can be used only after that call.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listBg", Scale9Sprite*, m_listBg);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_btnOk", ControlButton*, m_btnOk);
    return false;
}
