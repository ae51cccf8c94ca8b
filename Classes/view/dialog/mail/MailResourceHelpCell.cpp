/*
 * Builds and refills one row of the resource-help folder. create runs initWith, which loads the
 * layout, prepares four reward slots and ends in setData. The folder's table calls setData again
 * when it reuses the row, so a refill first undoes what the last report left. The layout's nodes
 * arrive through onAssignCCBMemberVariable while the layout loads. A touch is taken only on the
 * coordinates, and its start point is kept until the touch ends.
 */
#include "view/dialog/mail/MailResourceHelpCell.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRMailResourceHelpCellInfo.h"
#include "model/HVRMailResourceHelpInfo.h"
#include "view/dialog/mail/MailReportFolderView.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Background height for one line of rewards; a second line makes it 135 + 80 = 215.
constexpr float kRewardBGHeight = 135;
constexpr float kMoreRewardsGrowth = 80;

}  // namespace

MailResourceHelpCell* MailResourceHelpCell::create(HVRMailResourceHelpInfo* report, HVRMailResourceHelpCellInfo* folder,
                                                   int index) {
    auto* cell = new (std::nothrow) MailResourceHelpCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(report, folder, index));
}

MailResourceHelpCell::~MailResourceHelpCell() = default;

// Fails on a null report or when the layout lacks m_PicNode or m_rewardNode, so the later code
// uses the slots without testing them.
bool MailResourceHelpCell::initWith(HVRMailResourceHelpInfo* report, HVRMailResourceHelpCellInfo* folder, int index) {
    if (!report || !CCTableViewTouchIFCell::init()) return false;
    m_layout = CCBLoadFile(kLayout, this, this);
    if (!m_layout || !m_PicNode || !m_rewardNode) return false;
    setContentSize(Size(640, 130));
    m_loadMore = MailReportFolderView::addLoadMoreLabel(this);
    // Slot 0 is the layout's own node; the other three are made here, to the right of it and then
    // 60 lower (53.3 to -6.7). The places array must hold kSlots - 1 points.
    m_slots[0] = m_PicNode.get();
    const Vec2 places[] = {Vec2(370, 53.3f), Vec2(68.8f, -6.7f), Vec2(370, -6.7f)};
    for (int i = 1; i < kSlots; ++i) {
        m_slots[i] = Node::create();
        m_slots[i]->setPosition(places[i - 1]);
        m_rewardNode->addChild(m_slots[i].get());
    }
    // Comes last because setData clears and fills m_slots, which must all exist by then.
    setData(report, folder, index);
    return true;
}

void MailResourceHelpCell::setData(HVRMailResourceHelpInfo* report, HVRMailResourceHelpCellInfo* folder, int index) {
    // A null report leaves the row showing what it showed before.
    if (!report) return;
    m_report = report;
    m_folder = folder;
    m_index = index;
    if (m_deleteBtn) m_deleteBtn->setVisible(false);
    if (report->type == MailReportFolderView::kLoadMoreType) {
        if (m_loadMore) m_loadMore->setVisible(true);
        // The layout is hidden, not removed, so that the same cell can later be refilled with a
        // real report.
        m_layout->setVisible(false);
        return;
    }
    m_layout->setVisible(true);
    if (m_loadMore) m_loadMore->setVisible(false);
    // A reused row still has the pictures, taller background and raised total of its last report;
    // without this reset a report of one reward could show in a 215 high box.
    for (auto& slot : m_slots) slot->removeAllChildren();
    if (m_rewardBG) m_rewardBG->setPreferredSize(Size(m_rewardBG->getPreferredSize().width, kRewardBGHeight));
    if (m_totalNode) m_totalNode->setPositionY(0);
    // Alliance "ABC" and name "Kim" give "(ABC)Kim"; without an alliance the name stands alone.
    if (m_nameText)
        m_nameText->setString(report->traderAlliance.empty() ? report->fromName
                                                             : "(" + report->traderAlliance + ")" + report->fromName);
    // Entries past the fourth are not drawn: 6 rewards give 4, and a null array gives 0.
    const size_t shown = report->reward ? std::min<size_t>(report->reward->count(), kSlots) : 0;
    HVRRewardController* rewards = HVRRewardController::getInstance();
    for (size_t i = 0; i < shown; ++i) {
        auto* entry = dynamic_cast<Dictionary*>(report->reward->objectAtIndex(i));
        const int t = R::getInt(entry, "t");
        const int v = R::getInt(entry, "v");
        Node* slot = m_slots[i].get();
        // A picture that can't be created is skipped, yet its amount is still drawn.
        if (Sprite* picture = HVRLoadSprite::createSprite(rewards->getPicByType(t, v))) slot->addChild(picture);
        if (HVRLabel* amount = HVRLabel::create("+ " + CC_CMDITOA(v), 23)) {
            // Anchored at the left edge, so amounts start at the same x however many digits they
            // have.
            amount->setAnchorPoint(Vec2(0, 0.5f));
            amount->setColor(Color3B(125, 98, 63));
            amount->setPosition(52, 0);
            slot->addChild(amount);
        }
    }
    // The third reward opens the second line. The growth of 80 matches the step from 142 to 222 in
    // MailResourceHelpView::heightOf, so change them together.
    if (shown > 2) {
        if (m_rewardBG)
            m_rewardBG->setPreferredSize(
                    Size(m_rewardBG->getPreferredSize().width, kRewardBGHeight + kMoreRewardsGrowth));
        if (m_totalNode) m_totalNode->setPositionY(kMoreRewardsGrowth);
    }
    MailReportFolderView::showTile(m_posTxt.get(), m_posBG.get(), m_underlineSpr.get(), report->pointId);
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(report->createTime));
}

void MailResourceHelpCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void MailResourceHelpCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool MailResourceHelpCell::onTouchBegan(Touch* touch, Event*) {
    // Stored before the test, because onTouchEnded passes it on together with the end point. The
    // type test keeps the load-more row from taking touches.
    m_touchStart = touch->getLocation();
    return m_report && m_report->type == HVRMailResourceHelpCellInfo::kMailType && isTouchInside(m_posBG.get(), touch);
}

void MailResourceHelpCell::onTouchEnded(Touch* touch, Event*) {
    if (m_report) MailReportFolderView::endTileTap(m_touchStart, touch, m_report->pointId);
}

SelectorResolver::ControlHandler MailResourceHelpCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The handler has an empty body; binding it lets the layout's selector name resolve.
    HVR_BIND_CONTROL_SELECTOR("onDeleteBtnClick", onDeleteBtnClick);
    return {};
}

bool MailResourceHelpCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // The strings must equal the names in the layout. A node that the layout lacks leaves its
    // member null, hence the null tests in setData.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    HVR_BIND_MEMBER("m_PicNode", Node*, m_PicNode);
    HVR_BIND_MEMBER("m_posBG", Node*, m_posBG);
    HVR_BIND_MEMBER("m_rewardBG", Scale9Sprite*, m_rewardBG);
    HVR_BIND_MEMBER("m_underlineSpr", Scale9Sprite*, m_underlineSpr);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_posTxt", HVRLabel*, m_posTxt);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_numText", HVRLabel*, m_numText);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    return false;
}
