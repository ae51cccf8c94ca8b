/*
 * Runs the hub: a page choice arrives in refreshView, which hides the page holders, builds the
 * chosen page if its pointer is still null and shows its holder. init loads the layout first,
 * since that fills the holder members, then adds the tab strip and reads the card list from which
 * the month card page is later built. onEnter takes a hold on the sprite sheets, applies the month
 * card choice directly and then listens for choices. onExit stops listening, while the sheets stay
 * held until cleanup or destruction.
 */
#include "view/dialog/activity/HVRExcitingEventsView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRExcitingEventsNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRMainScreenSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/CompTimeForPlay.h"
#include "view/dialog/activity/ExcitingEventsChoice.h"
#include "view/dialog/activity/ExcitingEventsFirstValue.h"
#include "view/dialog/activity/ExcitingMonthCard.h"
#include "view/dialog/activity/HVRExcitingEventsAdView.h"
#include "view/dialog/activity/HVRRepayDlg.h"
#include "view/dialog/activity/NextDayReward.h"

using namespace engine;

namespace {
// Both sheets are taken and given back together, so m_sheetHolds counts one for the pair.
constexpr int kSheets[] = {506, 8};

// A holder that the layout did not bind is null and is passed over.
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

// Gives back holds still open when cleanup has not run; after cleanup the count is 0 and this does
// nothing.
HVRExcitingEventsView::~HVRExcitingEventsView() { releaseSheets(); }

HVRExcitingEventsView* HVRExcitingEventsView::create() {
    auto* dialog = new (std::nothrow) HVRExcitingEventsView();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRExcitingEventsView::init() {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    for (Node* list : {m_compTimeForPlayList.get(), m_repayNode.get(), m_monthListNode.get()})
        if (list) setNodeContentSize(list);
    if (m_adNode) {
        m_adNode->removeAllChildren();
        m_adView = HVRExcitingEventsAdView::create(m_buildBG.get());
        if (m_adView) {
            m_adView->setPosition(Vec2(0, 0));
            m_adNode->addChild(m_adView);
        }
    }
    m_currentPage = kHubMonthCard;
    setData();
    return true;
}

void HVRExcitingEventsView::releaseSheets() {
    // Two showings without a cleanup between them make 2 holds, so two rounds give both sheets
    // back twice and leave 0. Counting down to 0 lets cleanup and the destructor both call this
    // without returning a hold twice.
    for (; m_sheetHolds > 0; --m_sheetHolds)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

void HVRExcitingEventsView::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

void HVRExcitingEventsView::setData() {
    // Emptied first so that a repeated call does not list the card twice. The pointer is borrowed
    // from the game data's entry; an entry holding null leaves the list empty.
    m_monthCards.clear();
    const auto& cards = HVRGlobalData::shared()->monthCards;
    if (!cards.empty() && cards.begin()->second) m_monthCards.push_back(cards.begin()->second.get());
}

void HVRExcitingEventsView::onEnter() {
    HVRBaseDialog::onEnter();
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    ++m_sheetHolds;
    m_currentPage = kHubMonthCard;
    // Called directly because the observer is registered just below. It also hides whatever page
    // an earlier showing left open.
    refreshView(EventsHubChoice::make(kHubMonthCard, true));
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRExcitingEventsView::refreshView,
                                                                   notice::kExcitingEventsChooseIndex);
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showPopupView(kPopupFrame);
    setTitleName(HVRRecordHelpers::text("101131"));
}

void HVRExcitingEventsView::onExit() {
    HVRCompTimeForPlayController::getInstance()->clearNeedRequestData();
    // Pairs with the registration in onEnter, so choices posted while the hub is off screen do not
    // change its page.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kExcitingEventsChooseIndex);
    HVRBaseDialog::onExit();
}

void HVRExcitingEventsView::hideAll() {
    // Hides the holders and leaves the pages inside them, so a page keeps its state until it is
    // chosen again.
    for (Node* holder : {m_compTimeForPlayNode.get(), m_repayNode.get(), m_monthCNode.get(), m_firstValueNode.get(),
                         m_nextDayNode.get()})
        show(holder, false);
}

void HVRExcitingEventsView::refreshView(Ref* object) {
    EventsHubChoice choice;
    // Checked before anything is hidden: an object that cannot be read as a choice leaves the
    // current page on screen.
    if (!EventsHubChoice::read(object, choice)) return;
    hideAll();
    m_currentPage = choice.page;
    switch (choice.page) {
    case kHubMonthCard:
        // The page is built even when choice.show is false; its holder then stays hidden. If
        // create returns null, the pointer stays null and the next choice of this page tries
        // again.
        if (!m_monthCard && m_monthListNode) {
            m_monthListNode->removeAllChildren();
            m_monthCard = ExcitingMonthCard::create(m_monthCards, m_monthListNode.get());
            if (m_monthCard) m_monthListNode->addChild(m_monthCard);
        }
        if (choice.show) {
            show(m_monthCNode.get(), true);
            if (m_monthCard) m_monthCard->refreshView();
        }
        break;
    case kHubPlayTime:
        // Cleared first so that a choice without an id leaves no earlier activity behind; such a
        // choice ends here with the holders hidden.
        m_activityId.clear();
        if (choice.activityId.empty()) break;
        m_activityId = choice.activityId;
        if (!m_compTimeForPlay && m_compTimeForPlayList) {
            m_compTimeForPlayList->removeAllChildren();
            m_compTimeForPlay = CompTimeForPlay::create(m_compTimeForPlayList.get(), m_activityId);
            if (m_compTimeForPlay) {
                m_compTimeForPlayList->addChild(m_compTimeForPlay);
                m_compTimeForPlay->refreshView();
            }
        }
        show(m_compTimeForPlayNode.get(), true);
        if (m_compTimeForPlay) {
            // One page object serves the different play-time activities, so a kept page is
            // switched to the chosen id before it is refreshed.
            m_compTimeForPlay->setActivityId(m_activityId);
            m_compTimeForPlay->refreshView();
        }
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCompTimeForPalyRefresh);
        break;
    case kHubRepay:
        if (!m_repay && m_repayNode) {
            m_repayNode->removeAllChildren();
            m_repay = HVRRepayDlg::create();
            if (m_repay) {
                // The anchor (0, 1) is the page's top left corner, as y grows upward.
                m_repay->setAnchorPoint(Vec2(0, 1));
                m_repayNode->addChild(m_repay);
            }
        }
        show(m_repayNode.get(), choice.show);
        // The page is kept between choices, so its data is refreshed at each showing and not just
        // when it is built.
        if (choice.show && m_repay) m_repay->refreshData();
        break;
    case kHubFirstPay:
        if (!m_firstValue && m_firstValueNode) {
            m_firstValueNode->removeAllChildren();
            m_firstValue = ExcitingEventsFirstValue::create();
            if (m_firstValue) {
                m_firstValue->setAnchorPoint(Vec2(0, 1));
                m_firstValueNode->addChild(m_firstValue);
            }
        }
        show(m_firstValueNode.get(), choice.show);
        break;
    case kHubNextDay:
        if (!m_nextDay && m_nextDayNode) {
            m_nextDayNode->removeAllChildren();
            m_nextDay = NextDayReward::create();
            if (m_nextDay) {
                m_nextDay->setAnchorPoint(Vec2(0, 1));
                m_nextDayNode->addChild(m_nextDay);
            }
        }
        show(m_nextDayNode.get(), choice.show);
        break;
    // An unknown page number leaves the holders hidden, though m_currentPage has already taken it.
    default:
        break;
    }
}

// Called while CCBLoadFile runs in init. The strings are the layout's own member names, so they
// must stay as they are when a field here is renamed.
bool HVRExcitingEventsView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_adNode", Node*, m_adNode);
    HVR_BIND_MEMBER("m_firstValueNode", Node*, m_firstValueNode);
    HVR_BIND_MEMBER("m_repayNode", Node*, m_repayNode);
    HVR_BIND_MEMBER("m_compTimeForPlayNode", Node*, m_compTimeForPlayNode);
    HVR_BIND_MEMBER("m_compTimeForPlayList", Node*, m_compTimeForPlayList);
    HVR_BIND_MEMBER("m_monthCNode", Node*, m_monthCNode);
    HVR_BIND_MEMBER("m_monthListNode", Node*, m_monthListNode);
    HVR_BIND_MEMBER("m_nextDayNode", Node*, m_nextDayNode);
    return false;
}
