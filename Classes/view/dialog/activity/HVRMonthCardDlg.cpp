/*
 * Sells the month card and, once it is owned, gives out its reward, both through one button. The
 * constructor picks the card and the offer, and init builds the view only if there is a card.
 * updateCtrlText is the central refresh: init, a purchase click and two notifications lead to it,
 * and it sets the button from ownership and from whether the reward was taken. After that,
 * onGameTick counts down to the next day once a second and opens the button again when it begins.
 * m_justClaimed carries a claim from the click to the refresh that plays its effect.
 */
#include "view/dialog/activity/HVRMonthCardDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRCommonActions.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRPayController.h"
#include "controller/HVRRewardController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {
constexpr int kSheets[] = {8, 500};
// The same key checks, starts and stops the timer, which is how a second one is avoided.
constexpr char kTickKey[] = "monthcard.tick";
constexpr int kMonthCardType = 2;

// The offer of the first month-card event of the activity list that names one; null for none.
HVRGoldExchangeItem* monthCardOffer() {
    Array* cards = HVRActivityController::getInstance()->monthCardEventList.get();
    if (!cards) return nullptr;
    const auto& offers = HVRGlobalData::shared()->goldExchange;
    for (Ref* object : *cards) {
        // Entries of another class, or null ones, give null here and are skipped with those of
        // another type.
        auto* event = dynamic_cast<HVRActivityEventObj*>(object);
        if (!event || event->type != kMonthCardType) continue;
        auto offer = offers.find(event->activityid);
        // The first month-card event decides: if its activity id has no offer, the search ends
        // with null and does not go on to later events.
        return offer != offers.end() ? offer->second.get() : nullptr;
    }
    return nullptr;
}

// Null while the player data holds no card, which makes init fail. The map keeps its hold on the
// card it returns.
HVRMonthCardInfo* firstCard() {
    const auto& cards = HVRGlobalData::shared()->monthCards;
    return cards.empty() ? nullptr : cards.begin()->second.get();
}

}  // namespace

// The offer is looked up once, here; the card is looked up again by updateDataInfo.
HVRMonthCardDlg::HVRMonthCardDlg() {
    m_card = firstCard();
    m_offer = monthCardOffer();
}

HVRMonthCardDlg::~HVRMonthCardDlg() { releaseSheets(); }

HVRMonthCardDlg* HVRMonthCardDlg::create() {
    auto* dialog = new (std::nothrow) HVRMonthCardDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// Runs from cleanup and again from the destructor; the flag lets only the first call release the
// sheets.
void HVRMonthCardDlg::releaseSheets() {
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

void HVRMonthCardDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

bool HVRMonthCardDlg::init() {
    // The card is tested first, so without one nothing has been loaded or needs to be undone.
    if (!m_card || !HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_buildBG) changeBGHeight(m_buildBG.get());
    if (m_title_text) m_title_text->setString(H::text("101281"));
    if (m_offer)
        m_priceText = HVRPayController::getInstance()->getDollarText(m_offer->dollar, m_offer->productId);
    // The price goes into a text that is parsed as markup, so it is escaped: a bracket in it would
    // otherwise be read as a tag. The size and colour tags are passed unescaped because they are
    // meant to take effect.
    const std::string markup = H::text("101286", {HVRCommonUtils::escapeMarkup(m_priceText), "[size=24][color=fffff67d]", "[/color][/size]"});
    if (Label* description = HVRCommonUtils::markupLabel(markup, 20, 620, TextHAlignment::LEFT, TextVAlignment::CENTER)) {
        description->setDimensions(620, 80);
        description->setColor(Color3B(179, 179, 179));
        description->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (m_desc_node) m_desc_node->addChild(description);
    }
    if (m_sale_num) m_sale_num->setString("1200");
    if (m_title) m_title->setString(H::text("101281"));
    if (m_tips) m_tips->setString(H::text("101289"));
    if (m_first_reward) m_first_reward->setString(H::text("101111"));
    if (m_second_reward) m_second_reward->setString(H::text("104306"));
    if (m_sale_text) m_sale_text->setString(H::text("121288"));
    updateDataInfo();
    // The sender is not used; the parameter is there because the same method serves as a
    // notification observer.
    updateCtrlText(nullptr);
    return true;
}

// Shows at most two rewards in the two slots. An icon node or label that is null is passed over.
void HVRMonthCardDlg::fillRewardSlots(Array* rewards, Node* const icons[2], HVRLabel* const labels[2]) {
    // Three rewards give 2, one gives 1 and a null list gives 0; slots past this count are left
    // untouched.
    const size_t shown = rewards ? std::min<size_t>(2, rewards->count()) : 0;
    for (size_t i = 0; i < shown; ++i) {
        // Emptied before the entry is examined, so a refill does not stack icons and an entry that
        // is no dictionary leaves no old icon behind.
        if (icons[i]) icons[i]->removeAllChildren();
        auto* reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(i));
        if (!reward) continue;
        const int type = R::getInt(reward, "type");
        // An item reward has a dictionary as its value, with the item's id and number; the others
        // have the amount there directly. An item reward without that dictionary is handled like
        // the others.
        Dictionary* value = type == kItemReward ? R::findDict(reward, "value") : nullptr;
        if (value) {
            if (icons[i])
                HVRCommonUtils::createGoodsIcon(R::getInt(value, "id"), icons[i], Size(kItemIcon, kItemIcon), nullptr,
                                                nullptr, nullptr);
            // A number of 5 reads "x 5".
            if (labels[i]) labels[i]->setString("x " + R::getString(value, "num"));
            continue;
        }
        if (icons[i])
            if (Sprite* picture = HVRLoadSprite::createSprite(HVRRewardController::getInstance()->getPicByType(type, 0))) {
                HVRCommonUtils::setSpriteMaxSize(picture, kRewardPicture, true);
                icons[i]->addChild(picture);
            }
        if (labels[i]) labels[i]->setString("x " + R::getString(reward, "value"));
    }
}

void HVRMonthCardDlg::updateDataInfo() {
    // A newer card replaces the one held; if the data has none now, the old one stays and is shown
    // again.
    if (HVRMonthCardInfo* card = firstCard()) m_card = card;
    if (!m_card) return;
    Node* const icons[2] = {m_icon_node_1.get(), m_icon_node_2.get()};
    HVRLabel* const labels[2] = {m_rwd_label_1.get(), m_rwd_label_2.get()};
    fillRewardSlots(m_card->getReward(), icons, labels);
}

bool HVRMonthCardDlg::isOwned() const { return HVRCommonUtils::isBuyMonthCard(); }

void HVRMonthCardDlg::updateCtrlText(Ref*) {
    if (!m_card || !m_offer) return;
    // The reward of a claim flies once.
    if (m_justClaimed) {
        // Cleared as the effect is started, so the refreshes that follow, from either
        // notification, don't repeat it.
        m_justClaimed = false;
        HVRCommonActions::rewardMonthCardEffect(m_btn.get());
    }
    std::string label;
    if (isOwned()) {
        label = H::text("77004019");
        // An owned card can be claimed only while its reward has not been accepted.
        if (m_btn) m_btn->setEnabled(!m_card->getAccepted());
        if (m_card->getAccepted()) {
            onGameTick(0);
            // Refreshes may come often; the check leaves a running timer alone instead of starting
            // it over. Nothing but onExit stops it.
            if (!isScheduled(kTickKey)) schedule([this](float dt) { onGameTick(dt); }, 1.0f, kTickKey);
        }
    } else {
        label = m_priceText;
        if (m_btn) m_btn->setEnabled(true);
    }
    if (m_btn_label) m_btn_label->setString(label);
}

void HVRMonthCardDlg::onGameTick(float) {
    // The tick may also be called from onEnter, whatever state the card is in, so it tests the
    // card itself.
    if (!m_card || !m_card->canReward()) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    const int now = data->getTimeStamp();
    // The day changed while the dialog was open: the shared limit moves on by one day, the card is
    // reset and the button opens. At exactly tomorrowTime the new day has begun, so the time left
    // starts again from kDaySeconds.
    if (now >= data->tomorrowTime) {
        data->tomorrowTime += kDaySeconds;
        m_card->resetCard();
        if (m_btn) m_btn->setEnabled(true);
    }
    // With tomorrowTime 90 seconds ahead, left is 90 and is shown after the label text as a time.
    const int left = static_cast<int>(data->tomorrowTime - now);
    if (m_btn_label) m_btn_label->setString(H::text("101285") + "  " + CC_SECTOA(left));
}

void HVRMonthCardDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // A card refresh and the return from a payment both lead to the same redraw. onExit must
    // remove both, or the centre would go on calling a dialog that has left the stage.
    centre->addObserver(this, &HVRMonthCardDlg::updateCtrlText, notice::kMonthCardRefresh);
    centre->addObserver(this, &HVRMonthCardDlg::updateCtrlText, notice::kPayReturn);
    // One tick on entry, so the countdown and a day change don't wait for the timer's first
    // second.
    onGameTick(0);
}

void HVRMonthCardDlg::onExit() {
    setTouchEnabled(false);
    unschedule(kTickKey);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kMonthCardRefresh);
    centre->removeObserver(this, notice::kPayReturn);
    HVRBaseDialog::onExit();
}

void HVRMonthCardDlg::onButtonClick(Ref*, Control::EventType) {
    if (isOwned()) {
        // Set before the claim is sent, so that a refresh coming during the call already finds it.
        // The button is off meanwhile, so a second press can't claim again.
        m_justClaimed = true;
        if (m_btn) m_btn->setEnabled(false);
        // A false return is handled at once in the same way as a failure reported later through
        // the callback.
        if (!HVRCommonActions::rewardMonthCard(m_alive.callback(&HVRMonthCardDlg::onClaimFailed))) onClaimFailed();
    } else {
        HVRCommonActions::buyMonthCard();
        // Redraws from the state known now; the payment's outcome comes with the notification
        // observed in onEnter.
        updateCtrlText(nullptr);
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMonthCardPop);
}

// Takes back both steps of the click: no effect plays on the next refresh, and the player can try
// again.
void HVRMonthCardDlg::onClaimFailed(Ref*) {
    m_justClaimed = false;
    if (m_btn) m_btn->setEnabled(true);
}

void HVRMonthCardDlg::onCloseClick(Ref*, Control::EventType) {
    // Closing may drop the last reference while this method is still running, so the dialog is
    // held until it returns.
    HVRSafeObject<HVRMonthCardDlg> self(this);
    closeSelf();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMonthCardPop);
}

// The close, claim and two reward buttons are tied to their handlers by the layout's selector
// names; an unknown name gets an empty handler.
SelectorResolver::ControlHandler HVRMonthCardDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCloseClick", onCloseClick);
    HVR_BIND_CONTROL_SELECTOR("onButtonClick", onButtonClick);
    HVR_BIND_CONTROL_SELECTOR("onRwd1BtnPressed", onRwd1BtnPressed);
    HVR_BIND_CONTROL_SELECTOR("onRwd2BtnPressed", onRwd2BtnPressed);
    return {};
}

bool HVRMonthCardDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_desc_node", Node*, m_desc_node);
    HVR_BIND_MEMBER("m_tips", HVRLabel*, m_tips);
    // The nodes and labels ending in 1 and 2 become slots 0 and 1 of the arrays updateDataInfo
    // builds.
    HVR_BIND_MEMBER("m_icon_node_1", Node*, m_icon_node_1);
    HVR_BIND_MEMBER("m_icon_node_2", Node*, m_icon_node_2);
    HVR_BIND_MEMBER("m_rwd_label_1", HVRLabel*, m_rwd_label_1);
    HVR_BIND_MEMBER("m_rwd_label_2", HVRLabel*, m_rwd_label_2);
    HVR_BIND_MEMBER("m_btn", ControlButton*, m_btn);
    HVR_BIND_MEMBER("m_close_btn", ControlButton*, m_close_btn);
    HVR_BIND_MEMBER("m_btn_label", HVRLabel*, m_btn_label);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_title_text", HVRLabel*, m_title_text);
    HVR_BIND_MEMBER("m_first_reward", HVRLabel*, m_first_reward);
    HVR_BIND_MEMBER("m_second_reward", HVRLabel*, m_second_reward);
    HVR_BIND_MEMBER("m_sale_text", HVRLabel*, m_sale_text);
    HVR_BIND_MEMBER("m_sale_num", HVRLabelBMFont*, m_sale_num);
    return false;
}
