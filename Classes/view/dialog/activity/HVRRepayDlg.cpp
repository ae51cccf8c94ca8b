/*
 * Draws an event's points as a bar across a window of tier markers, with a list of reward rows
 * below, all read from RepayController. The layout, list and bar frame are built once in init;
 * refreshData, run on each entry and on notice::kRepayInfoInit, re-reads the tiers and redraws.
 * initPointNode does most of the work: it chooses the window, places the markers, scales the bar
 * and finally sets the list's offset. A one-second timer keeps the countdown and posts that same
 * notice when time runs out. Two further notices show and hide the tip box.
 */
#include "view/dialog/activity/HVRRepayDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRExcitingEventsNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "controller/RepayController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/activity/RepayCell.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheets[] = {500, 12, 11, 305};  ///< held while the page lives
constexpr int kGoodsPack = 1;                  ///< the on-demand pack of item pictures
constexpr int kTouchPriority = 1;
// The bar's clip starts 23 in and is 45 narrower than the points node, so a node 605 wide shows
// the bar from 23 to 583, a width of 560.
constexpr float kBarClipInset = 23;
constexpr float kBarClipShrink = 45;
constexpr float kBarX = 2.5f;
// Twice kMarkerStep (2 * 112), so the two have to change together.
constexpr float kShift = -224;     ///< the seven-interval window scrolls by two markers
constexpr float kScrollStop = 20;  ///< how far the list may be dragged past its top
constexpr float kListLead = 375;   ///< the current tier's row sits this far below the list top

RepayController* repay() { return RepayController::getInstance(); }

int thresholdOf(int tier) {
    const std::vector<RepayRewardStruct>& tiers = repay()->repayRewards;
    // A tier outside the list counts as threshold 0, so callers need no bounds check. The sign is
    // tested before the cast, which would turn a negative tier into a huge index.
    if (tier < 0 || static_cast<size_t>(tier) >= tiers.size()) return 0;
    return tiers[static_cast<size_t>(tier)].point;
}

// Where the points stand between two tiers' thresholds, 0 to 1 (0 when the thresholds are equal).
float between(int points, int low, int high) {
    // Doubles avoid integer division: 150 points between 100 and 300 give 0.25, and 350 points are
    // held at 1.
    const double from = thresholdOf(low);
    const double to = thresholdOf(high);
    if (to == from) return 0;
    return static_cast<float>(std::min(1.0, std::max(0.0, (points - from) / (to - from))));
}

}  // namespace

HVRRepayDlg* HVRRepayDlg::create() {
    auto* page = new (std::nothrow) HVRRepayDlg();
    if (!page) return nullptr;
    return autoreleasedOrNull(page, page->init());
}

HVRRepayDlg::~HVRRepayDlg() {
    // The table calls back into this object, so it is detached in case something else keeps it
    // alive longer. The raw pointer is still good here, because m_nodeRewards is released only
    // after this body.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // False when the base init failed, so sheets that were never taken are not given back.
    if (m_sheetsLoaded) {
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
    }
}

bool HVRRepayDlg::init() {
    if (!CCIFTouchNode::init()) return false;
    // Loaded before the layout and the bar frame, so the sheets are in place when sprites are
    // created.
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    m_tierCount = static_cast<int>(repay()->repayRewards.size());
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The height the screen has beyond the design height goes to the background and the list.
    const float extra = Director::getInstance()->getWinSize().height - HVRBaseDialog::kDesignHeight;
    if (m_viewBg) {
        const Size size = m_viewBg->getPreferredSize();
        m_viewBg->setPreferredSize(Size(size.width, size.height + extra));
    }
    m_currentTier = repay()->getLVIndexByPoint(repay()->getNewPayPoint());
    if (m_nodeRewards) {
        const Size size = m_nodeRewards->getContentSize();
        m_nodeRewards->setContentSize(Size(size.width, size.height + extra));
        // Moving down by the amount it grew keeps the top edge in place for a node that extends
        // upward from its position: with extra 100, y 0 and height 400 become -100 and 500, and
        // the top stays at 400.
        m_nodeRewards->setPositionY(m_nodeRewards->getPositionY() - extra);
        // Created after the resize, so the list is given the node's final size.
        m_table = createVerticalListIn(m_nodeRewards.get(), this, this, kTouchPriority);
    }
    // Must come before initPointNode, which finds the bar and the marker layer by their tags.
    buildBarFrame();
    setLabelText(m_lblTitle.get(), H::text("1001001"));
    setLabelText(m_lblNotice.get(), H::text("133271"));
    setLabelText(m_lblPointTitle.get(), H::text("133247"));
    if (m_desNode) m_desNode->setVisible(false);
    // Called directly so that the countdown is filled in at once and not a second later.
    onTimer(0);
    schedule([this](float dt) { onTimer(dt); }, 1.0f, kTimerKey);
    // Reloaded first, since initPointNode ends by setting an offset meant for the freshly laid out
    // rows.
    if (m_table) m_table->reloadData();
    initPointNode(true);
    return true;
}

void HVRRepayDlg::buildBarFrame() {
    if (!m_nodePoints) return;
    const Size size = m_nodePoints->getContentSize();
    // The clip stays still while the layer inside it moves, which is how the markers scroll. Clip
    // and layer can share a tag because getChildByTag looks at direct children only.
    HVRClipNode* markerClip = HVRClipNode::create(size);
    if (markerClip) {
        markerClip->setPosition(Vec2::ZERO);
        markerClip->setTag(kMarkerTag);
        Node* markers = Node::create();
        markers->setTag(kMarkerTag);
        markerClip->addChild(markers);
        m_nodePoints->addChild(markerClip);
    }
    HVRClipNode* barClip = HVRClipNode::create(Size(size.width - kBarClipShrink, size.height));
    // Without this clip getBar returns null, and initPointNode then draws the markers alone.
    if (!barClip) return;
    barClip->setPosition(Vec2(kBarClipInset, 0));
    barClip->setTag(kBarTag);
    if (Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("bar4_bg.png")) {
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Centred on the clip's left edge, so 600 of the width lies to the right of it and the
        // clip cuts off what is too much.
        background->setPreferredSize(Size(1200, 24));
        background->setPosition(Vec2(0, 60));
        barClip->addChild(background);
    }
    if (Scale9Sprite* bar = HVRLoadSprite::createScale9Sprite("bar4_bar_blue.png")) {
        // Anchored at its left end, so a change of scaleX makes the bar grow to the right.
        bar->setAnchorPoint(Vec2(0, 0.5f));
        bar->setTag(kBarTag);
        // A provisional width; initPointNode sets the real one before it scales the bar.
        bar->setPreferredSize(Size(1, 20));
        bar->setPosition(Vec2(0, 61));
        barClip->addChild(bar);
    }
    m_nodePoints->addChild(barClip);
}

Node* HVRRepayDlg::getMarkerLayer() const {
    Node* clip = m_nodePoints ? m_nodePoints->getChildByTag(kMarkerTag) : nullptr;
    return clip ? clip->getChildByTag(kMarkerTag) : nullptr;
}

Node* HVRRepayDlg::getBar() const {
    Node* clip = m_nodePoints ? m_nodePoints->getChildByTag(kBarTag) : nullptr;
    return clip ? clip->getChildByTag(kBarTag) : nullptr;
}

void HVRRepayDlg::onEnter() {
    CCIFTouchNode::onEnter();
    // The controller's data may have changed while the page was off the stage and not observing.
    refreshData();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRRepayDlg::refreshData, notice::kRepayInfoInit);
    centre->addObserver(this, &HVRRepayDlg::showDes, notice::kRepayViewShowDes);
    centre->addObserver(this, &HVRRepayDlg::closeDes, notice::kRepayViewCloseDes);
    setTouchEnabled(true);
    // On the first entry the timer from init is still running; after an onExit it has to be
    // started again.
    if (!isScheduled(kTimerKey)) schedule([this](float dt) { onTimer(dt); }, 1.0f, kTimerKey);
}

void HVRRepayDlg::onExit() {
    unschedule(kTimerKey);
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kRepayInfoInit);
    centre->removeObserver(this, notice::kRepayViewShowDes);
    centre->removeObserver(this, notice::kRepayViewCloseDes);
    CCIFTouchNode::onExit();
}

void HVRRepayDlg::refreshData(Ref*) {
    // Both values are set before the reload, because the row count and the cells are made from
    // them.
    m_tierCount = static_cast<int>(repay()->repayRewards.size());
    m_currentTier = repay()->getLVIndexByPoint(repay()->getNewPayPoint());
    if (m_table) m_table->reloadData();
    initPointNode(false);
}

void HVRRepayDlg::onTimer(float) {
    const HVRGlobalData* data = HVRGlobalData::shared();
    const int64_t left = data->changeTime(static_cast<int64_t>(repay()->getEndTime())) - data->getWorldTime();
    if (left > 0) {
        // Should the end time move forward again, the next end is allowed its own request.
        m_endAsked = false;
        // The difference is 64-bit and is capped before narrowing, so a very distant end cannot
        // wrap to a negative time.
        setLabelText(m_lblTime.get(), CC_SECTOA(static_cast<int>(std::min<int64_t>(left, INT32_MAX))));
        return;
    }
    // Once: the reply says the event is over and the hub drops the page.
    if (m_endAsked) return;
    // Set before posting, so an onTimer call made during the post would not ask again. This page
    // observes the notice too, so its own refreshData runs as well.
    m_endAsked = true;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRepayInfoInit);
}

void HVRRepayDlg::initPointNode(bool animate) {
    RepayController* controller = repay();
    const int n = static_cast<int>(controller->repayRewards.size());
    const int oldPoints = controller->getOldPayPoint();
    const int newPoints = controller->getNewPayPoint();
    Node* markers = getMarkerLayer();
    Node* bar = getBar();
    if (markers) {
        // An earlier animated draw may have left the layer shifted or still moving, so it starts
        // again from 0.
        markers->stopAllActions();
        markers->removeAllChildren();
        markers->setPositionX(0);
    }
    if (bar) {
        bar->stopAllActions();
        bar->setPositionX(kBarX);
    }
    setLabelText(m_lblPointNum.get(), CC_CMDITOA(newPoints));
    // Stays -1 on the early return below, which is how the getters report that there is no bar.
    m_first = m_last = -1;
    if (n < 2) {
        // No tier to reach: no bar.
        setLabelText(m_lblDes.get(), H::text("133265"));
        if (bar) bar->setScaleX(0);
        // The early way out ends like the normal one: flag cleared, list placed.
        controller->resetChangeLV();
        showCellWithNum();
        return;
    }

    const int prevOld = std::max(controller->getLVIndexByPoint(oldPoints) - 1, 0);
    // cur is the tier being worked towards and low the one before it. Clamping to 1..n-1 keeps
    // both inside the list: with two tiers they are 1 and 0.
    const int cur = std::min(std::max(controller->getLVIndexByPoint(newPoints), 1), n - 1);
    const int low = cur - 1;
    // A threshold of 500 and 420 points leave 80 to go; at 500 or more the other text is shown.
    const int need = thresholdOf(cur) - newPoints;
    setLabelText(m_lblDes.get(), need < 1 ? H::text("133265") : H::text("133248", {CC_CMDITOA(need)}));

    // Needs both the caller's wish and the controller's flag, so refreshData, which passes false,
    // draws the final state directly.
    const bool animated = animate && controller->getChangeLV();
    // The wide window has two intervals more than fit the view, so that the strip can scroll. It
    // is used only when cur is beyond tier 4 and is not the last.
    const bool wide = animated && cur > 4 && cur < n - 1;
    const int intervals = wide ? 7 : 5;
    // The window reaches one tier past cur where there is one. With ten tiers and cur 6, the plain
    // window is 2 to 7 and the wide one 0 to 7; with cur 2 the plain one is 0 to 5.
    const int last = std::min(std::max(cur + 1, intervals), n - 1);
    const int first = std::max(last - intervals, 0);
    // a and b bound the interval the bar starts in. Without animation this is where the new points
    // stand; with it, where the old points stood.
    int a = low, b = cur;
    int points = newPoints;
    if (animated) {
        points = oldPoints;
        if (thresholdOf(first) < oldPoints) {
            a = prevOld;
            b = std::min(prevOld + 1, n - 1);
        } else {
            // The old points lie at or before the window's first tier. Equal ends make the start
            // scale 0, so the bar grows from the left edge.
            a = b = first;
        }
    }
    const float frac = between(newPoints, low, cur);
    float target1 = 0, target2 = 0;
    if (wide) {
        target2 = (frac + static_cast<float>(low - first)) / 7;
        // Before the strip scrolls only five of the seven intervals are in view, so the first
        // stage stops at 5/7 at most. With window 0 to 7, low 5 and frac 0.5, target2 is 5.5/7 and
        // target1 is 5/7; with low 4 both are 4.5/7 and one stage is enough.
        target1 = low < last - 2 ? target2 : 5.0f / 7;
    } else if (animated) {
        target1 = (frac + static_cast<float>(low - first)) / 5;
    }
    m_first = first;
    m_last = last;
    // 784 is seven marker steps of 112 and 560 is five, so scaleX 1 spans the whole window and
    // each interval matches the gap between two markers.
    if (auto* drawn = dynamic_cast<Scale9Sprite*>(bar)) drawn->setPreferredSize(Size(wide ? 784 : 560, 20));

    for (int j = first; j <= last && markers; ++j) {
        const float x = kMarkerStart + kMarkerStep * static_cast<float>(j - first);
        // Tier 0 is only the starting point: it gets a threshold label but no chest.
        if (j > 0) {
            Sprite* glow = HVRLoadSprite::createSprite("light_for_reply.png");
            glow->setPosition(Vec2(x, 130));
            glow->setVisible(false);
            HVRCommonUtils::setSpriteMaxSize(glow, 78);
            markers->addChild(glow);
            Sprite* chest = HVRLoadSprite::createSprite("8_excitingEvents_3.png");
            chest->setPosition(Vec2(x, 110));
            // The tag is the tier number, by which the animation below finds its chests.
            chest->setTag(j);
            // With prevOld 2, chests 1 and 2 keep their colour and get particles, while 3 and
            // later are grey.
            if (j > prevOld) {
                HVRCommonUtils::setSpriteGray(chest, true);
            } else {
                HVRParticleController::addParticleTo(markers, "repay_openBox", Vec2(x, 110));
            }
            chest->setScale(j < 5 ? 0.8f : 0.9f);
            // These lie beyond the view until the strip scrolls, so they start at nothing and are
            // scaled up later. In a window of 0 to 7 they are tiers 6 and 7, addressed below as
            // last - 1 and last.
            if (wide && j - first >= 6) chest->setScale(0);
            markers->addChild(chest);
        }
        HVRLabel* label = HVRLabel::create(CC_CMDITOA(thresholdOf(j)), 22);
        if (label) {
            label->setPosition(Vec2(x, 20));
            markers->addChild(label);
        }
    }

    // Divided by the nominal interval count even when there are fewer tiers: four tiers fill 3/5
    // of the bar at most, which is where the last marker stands.
    const float start = (between(points, a, b) + static_cast<float>(a - first)) / static_cast<float>(intervals);
    if (bar) bar->setScaleX(start);
    if (animated && bar) {
        // Seconds for the first stage, the change of scale plus half a second: from 0.3 to 0.7
        // takes 0.9. The max below keeps the duration from going negative when the target is under
        // the start.
        const float grow = (target1 - start) + 0.5f;
        bar->runAction(Sequence::create({DelayTime::create(0.5f), ScaleTo::create(std::max(grow, 0.0f), target1, 1)}));
        if (wide && markers) {
            // The opening delay plus the growth, which is the moment when the first stage ends and
            // scrolling may begin.
            const float d = grow + 0.5f;
            markers->runAction(Sequence::create({DelayTime::create(d), MoveBy::create(0.5f, Vec2(kShift, 0))}));
            if (Node* chest = markers->getChildByTag(last - 1))
                chest->runAction(Sequence::create({DelayTime::create(d + 0.1f),
                                                   Spawn::create({ScaleTo::create(0.2f, 0.6f), FadeIn::create(0.2f)})}));
            if (Node* chest = markers->getChildByTag(last)) {
                chest->runAction(Sequence::create({DelayTime::create(d + 0.05f), ScaleTo::create(0.05f, 0.2f),
                                                   DelayTime::create(0.2f), ScaleTo::create(0.2f, 0.6f)}));
                chest->runAction(Sequence::create({DelayTime::create(d + 0.3f), FadeIn::create(0.2f)}));
            }
            // Same delay, time and distance as the marker layer, so bar and markers stay aligned
            // while they scroll. Waiting for d also keeps this sequence from scaling the bar
            // during the first stage.
            std::vector<FiniteTimeAction*> steps = {DelayTime::create(d), MoveBy::create(0.5f, Vec2(kShift, 0))};
            // Only a target beyond the 5/7 stop needs a second stage, played after the scroll.
            if (target2 > target1) {
                steps.push_back(DelayTime::create(0.5f));
                steps.push_back(ScaleTo::create(target2 - target1, target2, 1));
            }
            bar->runAction(Sequence::create(steps));
        }
    }
    // Cleared once the flag has been used, so the next draw does not replay the same rise.
    controller->resetChangeLV();
    showCellWithNum();
}

float HVRRepayDlg::rowHeight(int tier) const {
    const std::vector<RepayRewardStruct>& tiers = repay()->repayRewards;
    // Tier 0 has no row, so it has no height either.
    if (tier < 1 || static_cast<size_t>(tier) >= tiers.size()) return 0;
    return RepayCell::kBaseHeight + RepayCell::extraHeight(tiers[static_cast<size_t>(tier)].rewards.size());
}

void HVRRepayDlg::showCellWithNum() {
    // Tier 1 is the first with a row, so a current tier of 0 is treated as 1.
    m_currentTier = std::max(m_currentTier, 1);
    if (!m_table) return;
    // Offset 0 shows the end of the list, which suits a current tier with at most two rows after
    // it.
    float y = 0;
    if (m_tierCount - m_currentTier > 3) {
        // The rows below the current tier's, by their own heights.
        float below = 0;
        for (int tier = m_currentTier + 1; tier < m_tierCount; ++tier) below += rowHeight(tier);
        // With ten tiers and the current one 4, the rows of tiers 5 to 9 lie below; at 200 each
        // they make 1000 and the offset is -625.
        y = kListLead - below;
    }
    m_table->setContentOffset(Vec2(0, y), false);
}

void HVRRepayDlg::scrollViewDidScroll(ScrollView* view) {
    // Offsets set by code are left alone; only a drag is limited. With a minimum of -600 the list
    // stops at -620. Should setting the offset call back here, it then equals the limit and the
    // nested call ends.
    if (!view || !view->isDragging()) return;
    const float lowest = view->minContainerOffset().y - kScrollStop;
    const Vec2 offset = view->getContentOffset();
    if (offset.y < lowest) view->setContentOffset(Vec2(offset.x, lowest), false);
}

void HVRRepayDlg::showDes(Ref* object) {
    if (!m_desNode) return;
    // The notice carries an array of name, description, x and y. Anything else, null included,
    // hides the box, while an array that is too short or wrongly typed leaves it as it was.
    auto* tip = dynamic_cast<Array*>(object);
    if (!tip) {
        m_desNode->setVisible(false);
        return;
    }
    if (tip->count() < 4) return;
    auto* name = dynamic_cast<String*>(tip->objectAtIndex(0));
    auto* des = dynamic_cast<String*>(tip->objectAtIndex(1));
    auto* x = dynamic_cast<Integer*>(tip->objectAtIndex(2));
    auto* y = dynamic_cast<Integer*>(tip->objectAtIndex(3));
    if (!name || !des || !x || !y) return;
    if (auto* label = dynamic_cast<HVRLabel*>(m_desNode->getChildByTag(1))) label->setString(des->getCString());
    if (auto* label = dynamic_cast<HVRLabel*>(m_desNode->getChildByTag(2))) label->setString(name->getCString());
    float px = static_cast<float>(x->getValue());
    // At x 400 a box 250 wide moves to 150, so it ends at the touched point; at 371 or less it
    // starts there.
    if (px > kOpenLeftX) px -= m_desNode->getContentSize().width;
    Vec2 at(px, static_cast<float>(y->getValue()));
    // The shift above is made in the incoming coordinates; the result is converted because
    // setPosition works in the parent's space.
    if (Node* parent = m_desNode->getParent()) at = parent->convertToNodeSpace(at);
    m_desNode->setPosition(at);
    m_desNode->setVisible(!des->getString().empty());
}

void HVRRepayDlg::closeDes(Ref*) {
    if (m_desNode) m_desNode->setVisible(false);
}

bool HVRRepayDlg::onTouchBegan(Touch*, Event*) {
    if (m_desNode && m_desNode->isVisible()) m_desNode->setVisible(false);
    // The touch is not claimed, so hiding the tip does not take it away from the list and its
    // rows.
    return false;
}

void HVRRepayDlg::onTipClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* dialog = HVRTipsDlg::create(H::text("133249"), TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
}

Size HVRRepayDlg::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    // Row 0 belongs to tier 1, the same shift as in tableCellAtIndex; both have to agree or rows
    // get another tier's height.
    return Size(Director::getInstance()->getWinSize().width, rowHeight(static_cast<int>(index) + 1));
}

Size HVRRepayDlg::cellSizeForTable(TableView*) {
    return Size(Director::getInstance()->getWinSize().width, RepayCell::kBaseHeight);
}

TableViewCell* HVRRepayDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    const int tier = static_cast<int>(index) + 1;
    // A null table or an empty reuse queue both end in a null cast, and a new cell is made below.
    // A reused cell is given its data again, as it last showed another row.
    if (auto* cell = dynamic_cast<RepayCell*>(table ? table->dequeueCell() : nullptr)) {
        cell->setData(tier, m_currentTier);
        return cell;
    }
    return RepayCell::create(tier, m_nodeRewards.get(), m_currentTier);
}

ssize_t HVRRepayDlg::numberOfCellsInTableView(TableView*) {
    // The controller's list may change before refreshData updates m_tierCount. The smaller of the
    // two keeps index + 1 a valid tier; eight tiers give seven rows, one or none gives 0.
    const int tiers = std::min(m_tierCount, static_cast<int>(repay()->repayRewards.size()));
    return tiers > 1 ? tiers - 1 : 0;
}

SelectorResolver::ControlHandler HVRRepayDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onTipClick", onTipClick);
    return {};
}

bool HVRRepayDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Members are bound by these exact names, and one left unbound stays null, which the rest of
    // the class checks for before use.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_lblTime", HVRLabel*, m_lblTime);
    HVR_BIND_MEMBER("m_lblTitle", HVRLabel*, m_lblTitle);
    HVR_BIND_MEMBER("m_lblPointTitle", HVRLabel*, m_lblPointTitle);
    HVR_BIND_MEMBER("m_lblPointNum", HVRLabel*, m_lblPointNum);
    HVR_BIND_MEMBER("m_nodePoints", Node*, m_nodePoints);
    HVR_BIND_MEMBER("m_lblDes", HVRLabel*, m_lblDes);
    HVR_BIND_MEMBER("m_nodeRewards", Node*, m_nodeRewards);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_lblNotice", HVRLabel*, m_lblNotice);
    return false;
}
