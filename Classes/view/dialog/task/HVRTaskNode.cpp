/*
 * Draws one quest row and handles its buttons, its expansion and its claim. Data comes in through
 * setData, which either draws at once or, after a claim, first plays the claim animation and draws
 * when that ends. The row does not expand by its own decision: a tap posts a notice, the dialog
 * changes the flag and reloads, and setData then follows the flag. A claim leaves marks on the row
 * that the dialog reads to find out whether it failed; draw clears them.
 */
#include "view/dialog/task/HVRTaskNode.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRQuestNotifications.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRQuestInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldExchangeView.h"
#include "view/dialog/task/HVRTaskDetailDlg.h"
#include "view/dialog/task/HVRTaskDlg.h"
#include "view/dialog/task/HVRTaskDrawing.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kWaitMask = 64;
const char kRatePraise[] = "2900101";
const char kLikePraise[] = "2900102";
const char kGoldPraise[] = "2900103";

// The flying resource of a claim by the quest's "rewardshow"; -1 for none.
int dropKind(const std::string& shown) {
    static const std::pair<const char*, int> kKinds[] = {{"wood", 0}, {"stone", 1}, {"iron", 2}, {"food", 3}, {"gold", 5}};
    for (const auto& [name, kind] : kKinds)
        if (shown == name) return kind;
    return -1;
}

void post(const char* name, Ref* object) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

HVRTaskNode* HVRTaskNode::create(HVRQuestInfo* quest, int index) {
    auto* row = new (std::nothrow) HVRTaskNode();
    if (!row) return nullptr;
    return autoreleasedOrNull(row, row->init(quest, index));
}

// The callback captures this row, so it is removed in case the manager outlives it.
HVRTaskNode::~HVRTaskNode() {
    if (AnimationManager* manager = getAnimationManager()) manager->setAnimationCompletedCallback(nullptr);
}

bool HVRTaskNode::init(HVRQuestInfo* quest, int index) {
    if (!HVRAniNode::init()) return false;
    setSwallowsTouches(false);
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The collapsed sizes are taken after the layout is loaded and before setData, which may
    // expand the row at once. expand and collapse compute from them, so taking them later could
    // record an expanded size.
    if (m_cellDibanBg) m_dibanBase = m_cellDibanBg->getPreferredSize();
    if (m_cellInnerBg) m_innerBase = m_cellInnerBg->getPreferredSize();
    if (m_btnReward) setButtonTitle(m_btnReward.get(), H::text("107516").c_str());
    setData(quest, index);
    return true;
}

void HVRTaskNode::onEnter() {
    HVRAniNode::onEnter();
    setTouchEnabled(true);
}

void HVRTaskNode::onExit() {
    setTouchEnabled(false);
    HVRAniNode::onExit();
}

// m_quest is replaced first, because draw reads it. With a claim pending and sequence "2" started,
// the old quest's look stays until the animation ends and its callback draws the new one. If the
// sequence cannot start, the row is drawn immediately.
void HVRTaskNode::setData(HVRQuestInfo* quest, int index) {
    m_quest = quest;
    AnimationManager* manager = getAnimationManager();
    if (m_playClaimAnimation && manager && manager->runAnimationsForSequenceNamed("2"))
        manager->setAnimationCompletedCallback([this] { draw(); });
    else
        draw();
    const bool open = HVRTaskDlg::getClickIndex(index) == 1;
    // Called even when the row is already expanded, since the detail has to be rebuilt for the new
    // quest.
    if (open)
        expand();
    else if (m_expanded)
        collapse();
    m_index = index;
}

// For a claim that did not go through: the flag is dropped so that the next setData draws directly
// instead of playing the claim animation. A row without a claim is left untouched.
void HVRTaskNode::cancelClaim() {
    if (!m_claimInFlight && !m_playClaimAnimation) return;
    m_playClaimAnimation = false;
    draw();
}

// Returns the row to its resting state before filling it, which also ends any claim shown on it.
// The pictures and the wait view go before the null check, so a row without a quest keeps neither.
void HVRTaskNode::draw() {
    m_claimInFlight = false;
    m_claimedId.clear();
    m_playClaimAnimation = false;
    if (AnimationManager* manager = getAnimationManager()) {
        // Removed before sequence "1" starts; otherwise the end of that sequence would call draw,
        // which would start it again.
        manager->setAnimationCompletedCallback(nullptr);
        manager->runAnimationsForSequenceNamed("1");
    }
    if (m_picHead) m_picHead->removeAllChildrenWithCleanup(true);
    removeWaitView();
    HVRQuestInfo* quest = m_quest.get();
    if (!quest) return;
    const bool praise = HVRTaskDrawing::isPraiseQuest(quest->itemId);
    // The later tests override this one. An ordinary quest in state 0 at 3 of 5 shows m_btnGoTo,
    // but at 5 of 5 the next test swaps it for m_btnReward.
    if (quest->state == 1) {
        show(m_btnGoTo.get(), false);
        show(m_btnReward.get(), true);
        if (praise && m_btnReward)
            setButtonTitle(m_btnReward.get(), H::text(quest->itemId == kLikePraise ? "133109" : "107516").c_str());
    } else {
        show(m_btnGoTo.get(), true);
        show(m_btnReward.get(), false);
    }
    if (HVRTaskDrawing::reachedTarget(quest)) {
        show(m_btnReward.get(), true);
        show(m_btnGoTo.get(), false);
    }
    if (m_nameTxt) m_nameTxt->setString(quest->getName());
    if (m_descTxt) m_descTxt->setString(H::text("102139"));
    HVRTaskDrawing::putPictures(m_picHead.get(), quest, kPictureSize);
    if (m_progress) m_progress->setScaleX(HVRTaskDrawing::progressRatio(quest));
    if (m_progressTxt) m_progressTxt->setString(HVRTaskDrawing::progressText(quest));
    // Comes last so that it wins over both tests above: a praise quest in state 0 shows
    // m_btnReward with the go caption, whatever its progress.
    if (praise && quest->state == 0) {
        if (m_btnReward) {
            setButtonTitle(m_btnReward.get(), H::text("2000214").c_str());
            m_btnReward->setVisible(true);
        }
        if (m_btnGoTo) {
            m_btnGoTo->setEnabled(false);
            m_btnGoTo->setVisible(false);
        }
    } else if (m_btnGoTo) {
        // A row can be given another quest, so the disabling done for a praise quest has to be
        // undone here.
        m_btnGoTo->setEnabled(true);
    }
}

// The geometry is set once, under m_expanded, and from the base sizes, so repeated calls do not
// add up. The detail is replaced on each call.
void HVRTaskNode::expand() {
    if (!m_expanded) {
        if (m_cellDibanBg) m_cellDibanBg->setPreferredSize(Size(m_dibanBase.width, m_dibanBase.height + kDibanGrowth));
        if (m_cellInnerBg) {
            m_cellInnerBg->setPreferredSize(Size(m_innerBase.width, m_innerBase.height + kInnerGrowth));
            m_cellInnerBg->setVisible(true);
        }
        if (m_btnGoTo) m_btnGoTo->setRotation(90);
        // The row grows upwards from its bottom edge, so m_cellBG is lifted by the same amount to
        // stay at the top.
        if (m_cellBG) m_cellBG->setPositionY(kDibanGrowth);
        m_expanded = true;
    }
    if (m_cellListNode) {
        m_cellListNode->removeAllChildrenWithCleanup(true);
        if (HVRTaskDetailDlg* detail = HVRTaskDetailDlg::create(m_quest.get())) m_cellListNode->addChild(detail);
    }
}

// Sets the base values outright instead of subtracting the growth, and removes the detail so that
// it is not kept for a closed row.
void HVRTaskNode::collapse() {
    if (m_cellDibanBg) m_cellDibanBg->setPreferredSize(m_dibanBase);
    if (m_cellInnerBg) {
        m_cellInnerBg->setPreferredSize(m_innerBase);
        m_cellInnerBg->setVisible(false);
    }
    if (m_btnGoTo) m_btnGoTo->setRotation(0);
    if (m_cellBG) m_cellBG->setPositionY(0);
    if (m_cellListNode) m_cellListNode->removeAllChildrenWithCleanup(true);
    m_expanded = false;
}

void HVRTaskNode::removeWaitView() {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

// Null unless the button can really be pressed, so the guide does not point at a hidden or
// disabled one.
Node* HVRTaskNode::getGuideNode() const {
    if (!m_btnReward || !m_btnReward->isVisible() || !m_btnReward->isEnabled()) return nullptr;
    return m_btnReward.get();
}

// A refused touch gets no end event, so m_touchStart is always set when onTouchEnded runs.
bool HVRTaskNode::onTouchBegan(Touch* touch, Event*) {
    if (!m_cellBG || !isTouchInside(m_cellBG.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void HVRTaskNode::onTouchEnded(Touch* touch, Event*) {
    if (!m_cellBG || !isTouchInside(m_cellBG.get(), touch)) return;
    // A vertical drag that scrolls the list does not also toggle the row.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kTapSlop) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    askToggle();
}

void HVRTaskNode::onGoToBtnClick(Ref*, Control::EventType) {
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    askToggle();
}

// Changes nothing here: HVRTaskDlg::onRowToggle reads this row's index, updates the flags and
// reloads the table.
void HVRTaskNode::askToggle() { post(notice::kUpdateItemOpen, this); }

// One button with three uses. In state 0 two praise quests run their action and report it, and the
// gold one opens the store; none of these sends a claim. Everything else is a claim, including a
// praise quest that has reached state 1.
void HVRTaskNode::onRewardBtnClick(Ref*, Control::EventType) {
    HVRQuestInfo* quest = m_quest.get();
    if (!quest) return;
    const std::string& id = quest->itemId;
    if (quest->state == 0 && (id == kLikePraise || id == kRatePraise)) {
        HVRGameController* game = HVRGameController::getInstance();
        if (id == kLikePraise)
            game->gotoFaceBookLike();
        else
            game->updateVersion(nullptr);
        (new FSTaskCommand(id == kLikePraise ? 2 : 1))->sendAndRelease();
        // The caption changes at once, but the quest's state does not: the claim branch is reached
        // when the state is no longer 0.
        if (m_btnReward) setButtonTitle(m_btnReward.get(), H::text("107516").c_str());
        return;
    }
    if (quest->state == 0 && id == kGoldPraise) {
        if (HVRCommonUtils::isRechargeAble())
            if (GoldExchangeView* store = GoldExchangeView::create())
                HVRDialogController::getInstance()->addDialogInView(store, true, false, false);
        return;
    }
    // The row's own mark blocks a second press, and the controller's flag blocks a claim while
    // another row or the panel has one running.
    if (m_claimInFlight || HVRTaskController::getInstance()->isGettingReward()) return;
    const int kind = dropKind(quest->rewardshow);
    // A quest whose rewardshow names none of the known resources posts nothing.
    if (kind >= 0) post(notice::kPlayDropReward, Integer::create(kind));
    // All three marks are set before getReward, so a redraw set off by that call already finds
    // them. The id is stored apart from m_quest because setData may replace the quest while
    // watchClaim still has to look up the claimed one.
    m_claimInFlight = true;
    m_claimedId = id;
    m_playClaimAnimation = true;
    removeWaitView();
    if (m_btnReward) m_waitView = HVRGameController::getInstance()->showWaitInterface(m_btnReward.get(), kWaitMask);
    HVRTaskController::getInstance()->getReward(id, false);
    post(notice::kGuideIndexChange, String::create("AC_reward"));
}

// Handlers are found by the names in the layout; an unlisted name gets an empty handler.
SelectorResolver::ControlHandler HVRTaskNode::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onGoToBtnClick", onGoToBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRewardBtnClick", onRewardBtnClick);
    return {};
}

// Runs during CCBLoadFile in init, so the base sizes and the first draw find these members filled;
// a name missing from the layout leaves its member null.
bool HVRTaskNode::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_descTxt", HVRLabel*, m_descTxt);
    HVR_BIND_MEMBER("m_btnReward", ControlButton*, m_btnReward);
    HVR_BIND_MEMBER("m_btnGoTo", ControlButton*, m_btnGoTo);
    HVR_BIND_MEMBER("m_cellBG", Scale9Sprite*, m_cellBG);
    HVR_BIND_MEMBER("m_cellListNode", Node*, m_cellListNode);
    HVR_BIND_MEMBER("m_picHead", Node*, m_picHead);
    HVR_BIND_MEMBER("m_cellDibanBg", Scale9Sprite*, m_cellDibanBg);
    HVR_BIND_MEMBER("m_cellInnerBg", Scale9Sprite*, m_cellInnerBg);
    HVR_BIND_MEMBER("m_progress", Sprite*, m_progress);
    HVR_BIND_MEMBER("m_progressTxt", HVRLabel*, m_progressTxt);
    return false;
}
