/*
 * Draws one event banner, keeps its countdown and turns taps on it into dialogs. Creation loads
 * the layout, then setData picks by the event's type and id which nodes show, which picture lies
 * in the clip node, and whether month-card or first-purchase contents are filled in. While the
 * cell is on stage, a one-second timer rewrites the time text from the world time. The picture
 * area and the price button are separate ways in: the picture area opens nothing for the
 * month-card and first-purchase ids, and the button opens something only for those two.
 */
#include "view/dialog/activity/ActivityListAdCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRPayController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/ActivityListView.h"
#include "view/dialog/activity/FirstPayCell.h"
#include "view/dialog/activity/HVRActivityBeginDlg.h"
#include "view/dialog/activity/HVRActivityChristmasDlg.h"
#include "view/dialog/activity/HVRMonthCardDlg.h"
#include "view/dialog/alliance/HVRAllianceAcDlg.h"
#include "view/dialog/exchange/GoldExchangeView.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr char kTickKey[] = "activity.banner.tick";
// Both sheets are taken in initCell and given back in the destructor; the two places must name the
// same sheets.
constexpr int kBannerSheet = 305;
constexpr int kTextSheet = 500;
constexpr int kScoreEventId = 57000;
constexpr float kBannerSize = 640;

// Values the event's type is compared with in this cell. Type 6 does not arrive through
// ActivityListAdNewCell, which makes a Lua banner for it.
enum EventType {
    kGeneral = 1,    ///< score and general events, the first purchase
    kMonthCard = 2,  ///< the month-card offers
    kSiege = 3,      ///< the alliance monster siege
    kBoss = 4,       ///< the alliance boss
    kChristmas = 8,  ///< the Christmas event
};

// A first-purchase text: the key's text with the highlighted part wrapped in its markup.
Label* firstPayText(const std::string& key, const std::string& size, const std::string& part) {
    // The arguments must keep this order: size opening, colour opening, the highlighted part, then
    // the two closings in reverse, so that the tags nest.
    const std::string markup = H::text(key, {"[size=" + size + "]", "[color=ffffffff]", H::text(part), "[/color]", "[/size]"});
    Label* label = HVRCommonUtils::markupLabel(markup, 20, 570, TextHAlignment::CENTER, TextVAlignment::BOTTOM);
    label->setColor(Color3B::WHITE);
    return label;
}

}  // namespace

ActivityListAdCell::~ActivityListAdCell() {
    // A cell refused for a null event never took the sheets, so it must not release them.
    if (!m_sheetsLoaded) return;
    HVRLoadSprite::doResourceByCommonIndex(kBannerSheet, false);
    HVRLoadSprite::doResourceByCommonIndex(kTextSheet, false);
}

ActivityListAdCell* ActivityListAdCell::create(HVRActivityEventObj* event) {
    auto* cell = new (std::nothrow) ActivityListAdCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(event));
}

bool ActivityListAdCell::initCell(HVRActivityEventObj* event) {
    if (!event || !TableViewCell::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kBannerSheet, true);
    HVRLoadSprite::doResourceByCommonIndex(kTextSheet, true);
    // Set before the layout is loaded, so that the destructor also gives the sheets back when a
    // later step here fails.
    m_sheetsLoaded = true;
    // Loading binds the layout's nodes through onAssignCCBMemberVariable, so no member node can be
    // used above this line. m_bgNode is required because the cell and the clip node take their
    // size from it.
    if (!CCBLoadFile(kLayout, this, this) || !m_bgNode) return false;
    setContentSize(m_bgNode->getContentSize());
    m_clip = HVRClipNode::create(m_bgNode->getContentSize());
    if (m_clip) m_bgNode->addChild(m_clip.get());
    if (m_bgSpr) m_bgSpr->setVisible(false);
    // Read before setData runs, because setData places the price node relative to this position.
    if (m_costNode) m_costNodeHome = m_costNode->getPosition();
    setData(event);
    return true;
}

bool ActivityListAdCell::isRunning() const {
    const int now = HVRGlobalData::shared()->getWorldTime();
    // Both limits are exclusive: with startTime 100 and endTime 200 the event runs from 101 to
    // 199.
    return m_event && m_event->startTime < now && now < m_event->endTime;
}

void ActivityListAdCell::setData(HVRActivityEventObj* event) {
    if (!event) return;
    // Go back to the plain banner first, with the special nodes hidden and the touch area and time
    // shown, so that the branches below only state how their banner differs.
    for (Node* hidden : {static_cast<Node*>(m_kuangSpr.get()), static_cast<Node*>(m_diSpr.get()), m_itemNode.get(),
                         m_labelNode.get(), m_costNode.get(), m_monthNode.get()})
        if (hidden) hidden->setVisible(false);
    for (Node* shown : {m_touch.get(), m_timeNode.get()})
        if (shown) shown->setVisible(true);
    if (m_timeLabel) m_timeLabel->setColor(Color3B(6, 255, 0));
    m_event = event;
    // Write the time text at once, since the timer's first call comes a second after entering.
    // m_event must be set by now because onGameTick reads it.
    onGameTick(0);

    // The later tests win over the earlier ones, so a month-card or Christmas event gets its fixed
    // picture whatever Advertise_pic holds. An Advertise_pic of "abc" becomes "abc.png".
    std::string pictureName = event->Advertise_pic + ".png";
    if (H::parseInt(event->id) == kScoreEventId) pictureName = "beijingtu.png";
    if (event->type == kMonthCard) pictureName = "yueka-huodongzhongxin.png";
    if (event->type == kChristmas) pictureName = "Bg_month_1.png";

    // Takes back the month-card shift of an earlier event. The shift below is added to the home
    // position and not to the current one, so repeated calls do not pile it up.
    if (m_costNode) m_costNode->setPosition(m_costNodeHome);
    if (event->type == kGeneral && event->id == kFirstPayId) {
        for (Node* shown : {m_itemNode.get(), m_labelNode.get(), m_costNode.get()})
            if (shown) shown->setVisible(true);
        // With the touch area hidden, onTouchBegan refuses the touch, so this banner reacts only
        // through its price button.
        for (Node* hidden : {m_touch.get(), m_timeNode.get()})
            if (hidden) hidden->setVisible(false);
    } else if (event->type != kGeneral && event->id == kMonthCardId) {
        for (Node* shown : {m_monthNode.get(), m_costNode.get()})
            if (shown) shown->setVisible(true);
        // m_touch stays visible here: a tap on the month-card banner is still claimed and heard,
        // but onTouchEnded opens nothing for its id.
        for (Node* hidden : {m_timeNode.get(), m_labelNode.get()})
            if (hidden) hidden->setVisible(false);
        if (m_costNode) m_costNode->setPosition(m_costNodeHome + Vec2(-26, -10));
    }
    if (m_costNode && m_costNode->isVisible() && m_costBtn) m_costBtn->setTouchPriority(2);
    if (m_infoTTF) m_infoTTF->setString(H::text(event->desc_info));

    // This may give null. The clip node is emptied at the end of this method either way, so the
    // earlier event's picture does not stay behind.
    m_picture = HVRLoadSprite::createSprite(pictureName);
    if (m_picture) m_picture->setAnchorPoint(Vec2(0, 0));
    if (m_infoTTF) {
        m_infoTTF->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (event->type == kSiege || event->type == kBoss) {
            m_infoTTF->setColor(Color3B(133, 177, 184));
            m_infoTTF->setHorizontalAlignment(TextHAlignment::LEFT);
        } else {
            m_infoTTF->setPosition(Vec2(377, 208));
        }
    }
    if (event->type == kGeneral && m_picture) HVRCommonUtils::setSpriteMaxSize(m_picture.get(), kBannerSize, true);

    // The month-card id shows m_monthNode for any type but 1, while the price and the rewards are
    // filled in only for type 2.
    if (m_monthNode && m_monthNode->isVisible() && event->type == kMonthCard) {
        if (m_moreLabel) m_moreLabel->setString(H::text("77004021"));
        if (m_costLabel) m_costLabel->setString(costBtnForMonthCard());
        rewardInfoMonthCard();
    }
    // These two nodes are visible together only on the first-purchase banner. The text and reward
    // holders are emptied before filling, so a second call does not stack labels or rewards.
    if (m_itemNode && m_labelNode && m_itemNode->isVisible() && m_labelNode->isVisible()) {
        for (Node* holder : {m_txtNode1.get(), m_txtNode2.get()})
            if (holder) holder->removeAllChildren();
        m_richText1 = firstPayText("101500", "20", "101501");
        m_richText2 = firstPayText("101502", "30", "101503");
        if (m_txtNode1) m_txtNode1->addChild(m_richText1.get());
        if (m_txtNode2) m_txtNode2->addChild(m_richText2.get());
        if (m_txtLabel3) m_txtLabel3->setString(H::text("101504"));
        if (m_txtLabel4) m_txtLabel4->setString(H::text("101505"));
        if (m_txtLabel5) m_txtLabel5->setString(H::text("101506"));
        if (m_costLabel) m_costLabel->setString(H::text("101507"));
        for (int i = 0; i < 4; ++i) {
            if (!m_itemNodes[i]) continue;
            m_itemNodes[i]->removeAllChildren();
            // Slots count from 0 and rewards from 1: m_itemNodes[0] gets reward 1 and
            // m_itemNodes[3] gets reward 4.
            if (FirstPayCell* reward = FirstPayCell::create(i + 1)) m_itemNodes[i]->addChild(reward);
        }
    }
    if (m_clip) {
        m_clip->removeAllChildren();
        if (m_picture) m_clip->addChild(m_picture.get());
    }
}

std::string ActivityListAdCell::costBtnForMonthCard() {
    // Forget the earlier offer first, so that a search without a match leaves a null offer along
    // with the empty price.
    m_offer = nullptr;
    Array* cards = HVRActivityController::getInstance()->monthCardEventList.get();
    if (!cards) return "";
    const auto& offers = HVRGlobalData::shared()->goldExchange;
    for (Ref* object : *cards) {
        auto* event = dynamic_cast<HVRActivityEventObj*>(object);
        if (!event || event->type != kMonthCard) continue;
        // Offers are found by the event's activityid, not its id. An event whose offer is absent
        // or null is passed over and the search goes on; the first match wins.
        auto offer = offers.find(event->activityid);
        if (offer == offers.end() || !offer->second) continue;
        m_offer = offer->second.get();
        return HVRPayController::getInstance()->getDollarText(m_offer->dollar, m_offer->productId);
    }
    return "";
}

void ActivityListAdCell::rewardInfoMonthCard() {
    const auto& cards = HVRGlobalData::shared()->monthCards;
    // Only the container's first card is shown. Without cards m_card becomes null and the reward
    // slots are left as they are.
    m_card = cards.empty() ? nullptr : cards.begin()->second.get();
    if (!m_card) return;
    Node* const icons[2] = {m_icon_node_1.get(), m_icon_node_2.get()};
    HVRLabel* const labels[2] = {m_rwd_label_1.get(), m_rwd_label_2.get()};
    HVRMonthCardDlg::fillRewardSlots(m_card->getReward(), icons, labels);
}

void ActivityListAdCell::onGameTick(float) {
    // An event without a picture name gets no time text; the label keeps what it had.
    if (!m_event || m_event->Advertise_pic.empty() || !m_timeLabel) return;
    const int now = HVRGlobalData::shared()->getWorldTime();
    // With endTime 200 and a world time of 140, the running text counts 60 seconds. After the end
    // a siege banner shows an empty label, while other types show a fixed text.
    if (isRunning())
        m_timeLabel->setString(H::text("105805", {CC_SECTOA(m_event->endTime - now)}));
    else if (now < m_event->startTime)
        m_timeLabel->setString(H::text("105804", {CC_SECTOA(m_event->startTime - now)}));
    else
        m_timeLabel->setString(m_event->type == kSiege ? std::string() : H::text("105800"));
}

void ActivityListAdCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
    // The callback holds a bare this, so onExit must remove it before the cell can go away.
    schedule([this](float dt) { onGameTick(dt); }, 1.0f, kTickKey);
}

void ActivityListAdCell::onExit() {
    setTouchEnabled(false);
    unscheduleAllCallbacks();
    CCTableViewTouchIFCell::onExit();
}

bool ActivityListAdCell::onTouchBegan(Touch* touch, Event*) {
    // Refusing the touch here also means that onTouchEnded is not called for it.
    if (!m_touch || !m_touch->isVisible() || !isTouchInside(m_touch.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

bool ActivityListAdCell::centreOnTop() const {
    // Having no current dialog counts as the centre not being on top.
    HVRBaseDialog* top = HVRDialogController::getInstance()->getCurrentDialog();
    return top && top->getTag() == ActivityListView::kTag;
}

void ActivityListAdCell::onTouchEnded(Touch* touch, Event*) {
    // The strip around the banner is dragged with the same finger, so a touch ending 10 or more
    // units from its start is taken as a drag; 9 units still make a tap.
    if (touch->getLocation().distance(m_touchStart) >= kTapSlop) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    if (!m_event || m_event->id == kFirstPayId || m_event->id == kMonthCardId) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Tested before isRunning, so the siege dialog also opens before the start and after the end,
    // when its banner shows no running countdown.
    if (m_event->type == kSiege) {
        if (!centreOnTop()) return;
        if (HVRAllianceAcDlg* dialog = HVRAllianceAcDlg::create(m_event.get())) dialogs->addDialog(dialog, false, true);
        return;
    }
    // From here on the event must be running. A boss banner opens nothing even then.
    if (!isRunning() || m_event->type == kBoss) return;
    if (m_event->type == kChristmas) {
        if (!centreOnTop()) return;
        if (HVRActivityChristmasDlg* dialog = HVRActivityChristmasDlg::create(m_event.get()))
            dialogs->addDialogInView(dialog, true, false, false);
    } else if (H::parseInt(m_event->id) == kScoreEventId) {
        // Unlike the siege and Christmas dialogs, this one opens whichever dialog is on top.
        if (HVRActivityBeginDlg* dialog = HVRActivityBeginDlg::create()) dialogs->addDialog(dialog, false, true);
    }
}

void ActivityListAdCell::onClickCostBtn(Ref*, Control::EventType) {
    if (!m_event) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRBaseDialog* dialog = nullptr;
    // The button does not ask isRunning, so the store and the month card open regardless of the
    // event's times. With another id dialog stays null and nothing opens.
    if (m_event->id == kFirstPayId)
        dialog = GoldExchangeView::create();
    else if (m_event->id == kMonthCardId)
        dialog = HVRMonthCardDlg::create();
    if (dialog) dialogs->addDialogInView(dialog, true, false, false);
}

SelectorResolver::ControlHandler ActivityListAdCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCostBtn", onClickCostBtn);
    return {};
}

bool ActivityListAdCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_kuangSpr", Scale9Sprite*, m_kuangSpr);
    HVR_BIND_MEMBER("m_diSpr", Scale9Sprite*, m_diSpr);
    HVR_BIND_MEMBER("m_bgSpr", Sprite*, m_bgSpr);
    HVR_BIND_MEMBER("m_infoTTF", HVRLabel*, m_infoTTF);
    HVR_BIND_MEMBER("m_touch", Node*, m_touch);
    HVR_BIND_MEMBER("m_itemNode", Node*, m_itemNode);
    HVR_BIND_MEMBER("m_labelNode", Node*, m_labelNode);
    HVR_BIND_MEMBER("m_timeNode", Node*, m_timeNode);
    // The layout numbers these nodes from 1 and the array from 0, so m_itemNode1 goes to index 0.
    HVR_BIND_MEMBER("m_itemNode1", Node*, m_itemNodes[0]);
    HVR_BIND_MEMBER("m_itemNode2", Node*, m_itemNodes[1]);
    HVR_BIND_MEMBER("m_itemNode3", Node*, m_itemNodes[2]);
    HVR_BIND_MEMBER("m_itemNode4", Node*, m_itemNodes[3]);
    HVR_BIND_MEMBER("m_txtNode1", Node*, m_txtNode1);
    HVR_BIND_MEMBER("m_txtNode2", Node*, m_txtNode2);
    HVR_BIND_MEMBER("m_txtLabel3", HVRLabel*, m_txtLabel3);
    HVR_BIND_MEMBER("m_txtLabel4", HVRLabel*, m_txtLabel4);
    HVR_BIND_MEMBER("m_txtLabel5", HVRLabel*, m_txtLabel5);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_costNode", Node*, m_costNode);
    HVR_BIND_MEMBER("m_costBtn", ControlButton*, m_costBtn);
    HVR_BIND_MEMBER("m_costLabel", HVRLabel*, m_costLabel);
    HVR_BIND_MEMBER("m_monthNode", Node*, m_monthNode);
    HVR_BIND_MEMBER("m_moreLabel", HVRLabel*, m_moreLabel);
    HVR_BIND_MEMBER("m_icon_node_1", Node*, m_icon_node_1);
    HVR_BIND_MEMBER("m_icon_node_2", Node*, m_icon_node_2);
    HVR_BIND_MEMBER("m_rwd_label_1", HVRLabel*, m_rwd_label_1);
    HVR_BIND_MEMBER("m_rwd_label_2", HVRLabel*, m_rwd_label_2);
    return false;
}
