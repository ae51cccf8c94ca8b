/*
 * Fills a month card row and runs its button, whose label is a price, a claim text or a running
 * countdown. setData resets the row and ends in initBtnState, which picks between the fixed label
 * and a one-second tick; onGameTick rewrites the time, and at the reset changes both the card and
 * the reset time in the shared game data. The card's accepted flag steers the label as well as
 * what a press does.
 */
#include "view/dialog/activity/ExcitingMonthCardCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRMarkupLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRCommonActions.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRPayController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/HVRMonthCardDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

ExcitingMonthCardCell* ExcitingMonthCardCell::create(int rowNumber, HVRMonthCardInfo* card) {
    auto* cell = new (std::nothrow) ExcitingMonthCardCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(rowNumber, card));
}

bool ExcitingMonthCardCell::init(int rowNumber, HVRMonthCardInfo* card) {
    if (!TableViewCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    m_card = nullptr;
    setData(rowNumber, card);
    return true;
}

void ExcitingMonthCardCell::setData(int rowNumber, HVRMonthCardInfo* card) {
    m_rowNumber = rowNumber;
    m_card = card;
    m_waitText = H::text("101285") + " ";
    // A reused row may still be counting down for its previous card.
    stopTicking();
    if (m_monthName) m_monthName->setString(H::text("101146"));
    if (m_addBonusNode) {
        m_addBonusNode->removeAllChildren();
        const std::string markup =
                H::text("101142", {"[size=25]", "[color=fffcfdcc]", H::text("101125"), "[/color]", "[/size]"});
        HVRMarkupLabel* bonus = HVRCommonUtils::markupLabel(markup, 18, 350, TextHAlignment::LEFT, TextVAlignment::CENTER);
        bonus->setColor(Color3B(217, 182, 114));
        bonus->setAnchorPoint(Vec2(0, 0.5f));
        m_addBonusNode->addChild(bonus);
    }
    if (m_lostDay) {
        m_lostDay->setVisible(false);
        if (m_card && HVRCommonUtils::isBuyMonthCard()) {
            m_lostDay->setVisible(true);
            // Days left are the card's count less its times: 30 and 12 give 18.
            m_lostDay->setString(H::text("101128", {std::to_string(m_card->getCount() - m_card->getTimes())}));
        }
    }
    initBtnState();
}

// An owned card gives the claim text, otherwise the offer filed under the card's item id gives the
// price. No card or no offer gives an empty label.
std::string ExcitingMonthCardCell::idleLabel() const {
    if (HVRCommonUtils::isBuyMonthCard()) return H::text("77004019");
    if (!m_card) return "";
    const auto& offers = HVRGlobalData::shared()->goldExchange;
    auto offer = offers.find(m_card->getItemId());
    if (offer == offers.end() || !offer->second) return "";
    return HVRPayController::getInstance()->getDollarText(offer->second->dollar, offer->second->productId);
}

void ExcitingMonthCardCell::stopTicking() { unschedule(kTickKey); }

void ExcitingMonthCardCell::initBtnState() {
    // Today's reward taken: the countdown owns the label (a card with every day rewarded has none).
    if (m_card && m_card->getAccepted() && m_card->canReward()) {
        // Ticking once by hand sets the label now instead of a second later. That call may pass
        // the reset and leave the card unaccepted, so the flag is read again before scheduling,
        // and isScheduled prevents a second timer under the same key.
        onGameTick(0);
        if (m_card->getAccepted() && !isScheduled(kTickKey)) schedule([this](float dt) { onGameTick(dt); }, 1.0f, kTickKey);
        return;
    }
    if (m_btnLabel) m_btnLabel->setString(idleLabel());
}

void ExcitingMonthCardCell::onGameTick(float) {
    if (!m_card || !m_card->canReward()) {
        stopTicking();
        return;
    }
    HVRGlobalData* data = HVRGlobalData::shared();
    const int now = data->getTimeStamp();
    // With a reset time of 1000, a tick at 1000 or later moves it to 87400 and resets the card.
    // The new time is in the shared data, so other readers see it too.
    if (data->tomorrowTime <= now) {
        data->tomorrowTime += kDaySeconds;
        m_card->resetCard();
        if (m_monthBtn) m_monthBtn->setEnabled(true);
    }
    if (!m_card->getAccepted()) {
        // Today's reward waits again: the claim, no countdown.
        stopTicking();
        if (m_btnLabel) m_btnLabel->setString(idleLabel());
        return;
    }
    // A reset at 4600 and a time of 1000 leave 3600 seconds to format.
    const int left = H::truncToInt(data->tomorrowTime - now);
    if (m_btnLabel) m_btnLabel->setString(m_waitText + CC_SECTOA(left));
}

void ExcitingMonthCardCell::onMonthBtnClick(Ref*, Control::EventType) {
    // An owned card with today's reward waiting is claimed at once; a press in other states, also
    // during the countdown, opens the card dialog.
    if (m_card && HVRCommonUtils::isBuyMonthCard() && !m_card->getAccepted()) {
        HVRCommonActions::rewardMonthCard();
        return;
    }
    if (HVRMonthCardDlg* dialog = HVRMonthCardDlg::create())
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
}

void ExcitingMonthCardCell::onExit() {
    // The scheduled function captures a plain this. Coming back on stage doesn't restart the
    // countdown; initBtnState does.
    stopTicking();
    TableViewCell::onExit();
}

SelectorResolver::ControlHandler ExcitingMonthCardCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onMonthBtnClick", onMonthBtnClick);
    return {};
}

bool ExcitingMonthCardCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_addBonusLabel", HVRLabel*, m_addBonusLabel);
    HVR_BIND_MEMBER("m_addBonusNode", Node*, m_addBonusNode);
    HVR_BIND_MEMBER("m_monthName", HVRLabel*, m_monthName);
    HVR_BIND_MEMBER("m_lostDay", HVRLabel*, m_lostDay);
    HVR_BIND_MEMBER("m_btnLabel", HVRLabel*, m_btnLabel);
    HVR_BIND_MEMBER("m_monthBtn", ControlButton*, m_monthBtn);
    return false;
}
