/*
 * Builds and runs the pop-up of one offer. create passes the offer and a mode to initView, which
 * loads the layout, stretches it to the window, writes the prices, fills the item list and runs
 * the first countdown step. onEnter then starts a one-second countdown and listens for notices of
 * failed payments and pressed rows, and onExit undoes this. The mode stays as given at creation
 * and decides the touches: in mode 1 the view claims each touch and can close itself, while in
 * other modes it reacts only to the "more" area.
 */
#include "view/dialog/exchange/GoldExchangeSaleView.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRBtnLightEffect.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRPayController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"
#include "view/dialog/exchange/GoldExchangeOfferPanel.h"
#include "view/dialog/exchange/GoldExchangeSaleCell.h"

using namespace engine;

namespace {

// onExit cancels both timers by these keys, so a timer added to this view needs its own key and
// its own cancel there.
constexpr char kSaleCountdownKey[] = "saleview.countdown";
constexpr char kSaleErrorKey[] = "saleview.error";
constexpr float kMoreSlop = 20;

}  // namespace

GoldExchangeSaleView::~GoldExchangeSaleView() = default;

// Gives null when initView fails, which happens for a null offer or a layout that does not load,
// so callers test the result.
GoldExchangeSaleView* GoldExchangeSaleView::create(HVRGoldExchangeItem* offer, int mode) {
    auto* view = new (std::nothrow) GoldExchangeSaleView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView(offer, mode));
}

// Adds up what each width has beyond kPriceRoom and drops fractions. Widths of 120 and 100 give
// 30, then 30 + 100 - 90 = 40; widths of 80 and 100 give 10, because a price that fits does not
// offset the other one.
int GoldExchangeSaleView::buttonGrowth(float oldPriceWidth, float newPriceWidth) {
    int growth = oldPriceWidth > kPriceRoom ? static_cast<int>(oldPriceWidth - kPriceRoom) : 0;
    if (newPriceWidth > kPriceRoom) growth = static_cast<int>(static_cast<float>(growth) + newPriceWidth - kPriceRoom);
    return growth;
}

bool GoldExchangeSaleView::initView(HVRGoldExchangeItem* offer, int mode) {
    if (!offer || !Node::init()) return false;
    m_offer = offer;
    m_mode = mode;
    // The layout's nodes are null until this call binds them through onAssignCCBMemberVariable, so
    // code that uses them has to stay below it.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    const Size win = Director::getInstance()->getWinSize();
    setContentSize(Size(kWidth, win.height));
    // Whole units by which the window exceeds the design height: 1136 gives 284. The background
    // and the buy area move down by this much while the list, its frame and the touch area grow by
    // it. In a window shorter than 852 the value is negative and both effects reverse.
    const float extra = std::trunc(win.height - kDesignHeight);
    for (Node* moved : {static_cast<Node*>(m_buildBG.get()), m_nodeBuy.get()})
        if (moved) moved->setPositionY(moved->getPositionY() - extra);
    if (m_listNodeBg) {
        const Size size = m_listNodeBg->getPreferredSize();
        m_listNodeBg->setPreferredSize(Size(size.width, size.height + extra));
    }
    for (Node* grown : {m_listNode.get(), m_touchNode.get()}) {
        if (!grown) continue;
        const Size size = grown->getContentSize();
        grown->setContentSize(Size(size.width, size.height + extra));
    }

    if (m_titleLabel) m_titleLabel->setString(HVRRecordHelpers::text(offer->name));
    if (m_getLabel) m_getLabel->setString(HVRRecordHelpers::text("115073", {""}));
    if (m_getLabel1) m_getLabel1->setString(HVRRecordHelpers::text("101237", {""}));
    // Placeholder only: the onEnterFrame call further down writes the real remaining time before
    // initView returns.
    if (m_timeLabel) m_timeLabel->setString("23:59:59");
    if (m_desNode) m_desNode->setVisible(false);

    if (m_listNode) {
        // Takes the size of m_listNode after the stretch above; created earlier, the list would
        // keep the design height.
        m_list = ScrollView::create(m_listNode->getContentSize());
        if (m_list) {
            m_list->setDirection(ScrollView::Direction::VERTICAL);
            m_list->setTouchPriority(1);
            m_listNode->addChild(m_list);
        }
    }

    HVRPayController* pay = HVRPayController::getInstance();
    if (m_newPriceLabel) m_newPriceLabel->setString(pay->getDollarText(offer->dollar, offer->productId));
    if (m_oldPriceLabel) m_oldPriceLabel->setString(pay->getDollarText(offer->price, ""));
    // Measured after both texts are set, since the widths depend on them. A label missing from the
    // layout counts as 0 and adds nothing.
    const int growth = buttonGrowth(m_oldPriceLabel ? m_oldPriceLabel->getContentSize().width : 0,
                                    m_newPriceLabel ? m_newPriceLabel->getContentSize().width : 0);
    if (growth > 0 && m_costBtn) {
        const Size size = m_costBtn->getPreferredSize();
        m_costBtn->setPreferredSize(Size(size.width + static_cast<float>(growth), size.height));
    }
    // The gift button shifts by half the growth, in whole units (41 gives 20), to make room for
    // the wider buy button. The buy area is then set to x 320, half of kWidth.
    if (m_btnGivePackage && m_nodeBuy) {
        m_btnGivePackage->setPositionX(m_btnGivePackage->getPositionX() + static_cast<float>(growth / 2));
        m_btnGivePackage->setVisible(offer->sendMail);
        m_nodeBuy->setPositionX(320);
    }

    GoldExchangeOfferPanel::setLabel(m_percentLabel.get(), offer->percent + "%");
    GoldExchangeOfferPanel::setLabel(m_getGoldNumText.get(), CC_CMDITOA(HVRRecordHelpers::parseInt(offer->goldDoller)));
    if (m_moreNode) m_moreNode->setVisible(false);
    if (m_list) m_list->setTouchEnabled(true);
    fillList();

    // Set before onEnterFrame, which reverses both for an offer that has already ended.
    if (m_soleOutSpr) m_soleOutSpr->setVisible(offer->bought);
    if (m_costBtn) m_costBtn->setEnabled(!offer->bought);
    onEnterFrame();

    // These two themes show neither the old price nor the sold-out mark. The block has to follow
    // the line that shows the mark for a bought offer, or the mark would come back.
    if (offer->popupImage == "thanksgiving" || offer->popupImage == "winter") {
        for (Node* hidden : {static_cast<Node*>(m_oldPriceLabel.get()), static_cast<Node*>(m_getLabel1.get()),
                             static_cast<Node*>(m_soleOutSpr.get())})
            if (hidden) hidden->setVisible(false);
        if (m_percentLabel) m_percentLabel->setScale(1.6f);
    }
    // The light copies the button's position and size, so it is made after the button has been
    // widened. It sits beside the button under the same parent, not inside it.
    if (m_costBtn && m_costBtn->getParent()) {
        m_light = Node::create();
        m_light->setPosition(m_costBtn->getPosition());
        m_costBtn->getParent()->addChild(m_light.get());
        if (HVRBtnLightEffect* light = HVRBtnLightEffect::create(m_costBtn->getContentSize(), Color3B::WHITE, true, 0, 0))
            m_light->addChild(light);
    }
    if (offer->popupImage == "lover") {
        // The two petal systems get z -2 and -1, which draws them behind children at z 0 and
        // above. The step is taken even if one cannot be created, so the other keeps its depth.
        int z = -2;
        for (const char* petals : {"particleImg/Petal_1.plist", "particleImg/Petal_2.plist"}) {
            if (Node* particles = ParticleSystemQuad::create(petals)) {
                particles->setPosition(Vec2(win.width / 2, win.height));
                addChild(particles, z);
            }
            ++z;
        }
    }
    // Written during creation, so the id is in place when onEnter calls startGiftDataTrack.
    HVRGlobalData::shared()->giftTrackInfo = offer->id;
    return true;
}

// Lays the pack's entries out in reverse, the last entry at the top. With 3 entries the rows get y
// 105, 35 and -35 in a content height of 210, and entry 0 lands at the bottom. Rows are only
// added, so a second call would need the old ones removed first.
void GoldExchangeSaleView::fillList() {
    if (!m_list || !m_listNode) return;
    std::vector<HVRGoldExchangeItem::Entry> entries = HVRGoldExchangeItem::packEntries(m_offer->item);
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        const HVRGoldExchangeItem::Entry& entry = entries[n - 1 - i];
        GoldExchangeSaleCell* row =
                GoldExchangeSaleCell::create(entry.id, entry.count, m_offer->popupImage, 0, m_listNode.get());
        // The position comes from i and not from the rows made so far, so a row that fails leaves
        // its slot empty and the others stay in place.
        if (!row) continue;
        row->setPosition(Vec2(0, (static_cast<float>(n) - static_cast<float>(i) - 1.5f) * kRowHeight));
        m_list->getContainer()->addChild(row);
    }
    const float height = kRowHeight * static_cast<float>(n);
    // Lines the content's top up with the top of the view. A view of 400 with 10 rows gives 400 -
    // 700 = -300; with 3 rows it gives 190, which lifts the short content to the top.
    m_list->setContentOffset(Vec2(0, m_listNode->getContentSize().height - height));
    m_list->setContainerSize(Size(m_listNode->getContentSize().width, height));
}

// What is started here belongs to the time on stage; each observer and timer added needs its
// counterpart in onExit.
void GoldExchangeSaleView::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    schedule([this](float dt) { onEnterFrame(dt); }, 1, kSaleCountdownKey);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &GoldExchangeSaleView::errorPayment, notice::kPayFailed);
    centre->addObserver(this, &GoldExchangeSaleView::showDesNameAndLabel, notice::kCellInfomationSaleview);
    centre->addObserver(this, &GoldExchangeSaleView::removeDesNameAndLabel, notice::kRemoveCellInfomationSaleview);
    HVRCommonUtils::startGiftDataTrack();
}

void GoldExchangeSaleView::onExit() {
    HVRCommonUtils::endGiftDataTrack(0, 0);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kPayFailed, notice::kCellInfomationSaleview, notice::kRemoveCellInfomationSaleview})
        centre->removeObserver(this, name);
    unschedule(kSaleCountdownKey);
    // Drops an error dialog still waiting for its delay, so it does not open after the pop-up has
    // gone.
    unschedule(kSaleErrorKey);
    setTouchEnabled(false);
    HVRGlobalData::shared()->outsideViewOpen = false;
    CCIFTouchNode::onExit();
}

// Runs once from initView and then every second. The label shows the time left in the offer's
// current cycle, whereas closing depends on the offer's end, so the label reaching zero does not
// by itself close anything.
void GoldExchangeSaleView::onEnterFrame(float) {
    if (!m_offer) return;
    const int now = HVRGlobalData::shared()->getWorldTime();
    if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(GoldExchangeOfferPanel::remainingOfCycle(*m_offer, now)));
    if (m_offer->end - now > 0) return;
    if (m_soleOutSpr) m_soleOutSpr->setVisible(false);
    if (m_costBtn) m_costBtn->setEnabled(true);
    // The timer is cancelled before the dialogs are closed, so no later tick repeats the closing.
    // removeAllDialog closes every open dialog, not just this one.
    unschedule(kSaleCountdownKey);
    HVRDialogController::getInstance()->removeAllDialog();
}

// Outside mode 1 a touch that misses the "more" area is refused, which leaves it to other
// listeners; onTouchEnded then does not run for it.
bool GoldExchangeSaleView::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    if (m_mode == 1) return true;
    return m_touchMoreNode && isTouchInside(m_touchMoreNode.get(), touch);
}

void GoldExchangeSaleView::onTouchEnded(Touch* touch, Event*) {
    if (m_mode == 1) {
        // The place of release decides: outside m_touchNode it closes the pop-up. If the layout
        // has no such node, any release closes it.
        if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch))
            HVRDialogController::getInstance()->removeLastDialog();
        return;
    }
    if (!m_touchMoreNode || !isTouchInside(m_touchMoreNode.get(), touch)) return;
    // Tells a tap from a vertical drag: a press at y 500 released at 515 opens the list, one
    // released at 520 does not. Sideways movement is not counted.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) >= kMoreSlop) return;
    if (GoldExchangeMoreListView* list = GoldExchangeMoreListView::create(HVRRecordHelpers::parseInt(m_offer->id), 0))
        HVRDialogController::getInstance()->addDialog(list, false, true);
}

void GoldExchangeSaleView::onClickCostBtn(Ref*, Control::EventType) {
    if (!m_offer) return;
    // A limited sale that was bought stops here whatever state the button is in; other types go on
    // to payment.
    if (m_offer->type == HVRGoldExchangeItem::kTypeLimitedSale && m_offer->saleBought) return;
    HVRPayController::getInstance()->callPayment(m_offer.get(), "GoldExchangePopupView");
}

void GoldExchangeSaleView::onCloseBtnClick(Ref*, Control::EventType) {
    // In other modes the pop-up is not treated as a dialog of its own, so the press must not
    // remove the last dialog.
    if (m_mode == 1) HVRDialogController::getInstance()->removeLastDialog();
}

void GoldExchangeSaleView::onClickGivePackageBtn(Ref*, Control::EventType) {
    if (m_offer) HVRLuaController::getInstance()->toSelectUser(m_offer->id, true, 1);
}

// Expects an Array with the name at index 0 and the description at index 1, both Strings. An
// element of another type shows as empty text.
void GoldExchangeSaleView::showDesNameAndLabel(Ref* object) {
    auto* shown = dynamic_cast<Array*>(object);
    if (!m_desNode) return;
    // A payload of the wrong type or with fewer than two elements hides the panel, so no stale
    // text stays up.
    if (!shown || shown->count() < 2) {
        m_desNode->setVisible(false);
        return;
    }
    auto* name = dynamic_cast<String*>(shown->objectAtIndex(0));
    auto* description = dynamic_cast<String*>(shown->objectAtIndex(1));
    m_desNode->setVisible(true);
    if (m_desName) m_desName->setString(name ? name->getCString() : "");
    if (m_desLabel) m_desLabel->setString(description ? description->getCString() : "");
}

void GoldExchangeSaleView::removeDesNameAndLabel(Ref*) {
    if (m_desNode && m_desNode->isVisible()) m_desNode->setVisible(false);
}

// Opens the error dialog 0.3 seconds after the notice. The callback captures nothing, so it does
// not depend on this view's members.
void GoldExchangeSaleView::errorPayment(Ref*) {
    scheduleOnce([](float) { HVRPayController::getInstance()->showErrorDialog(); }, 0.3f, kSaleErrorKey);
}

SelectorResolver::MenuItemHandler GoldExchangeSaleView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The names are those the layout gives its buttons; an unknown name ends in an empty handler, so
// renaming one side alone leaves that button without effect.
SelectorResolver::ControlHandler GoldExchangeSaleView::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCostBtn", onClickCostBtn);
    HVR_BIND_CONTROL_SELECTOR("onMoreBtnClick", onMoreBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onCloseBtnClick", onCloseBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onClickGivePackageBtn", onClickGivePackageBtn);
    return {};
}

// Called for the named nodes while CCBLoadFile runs. False means that the name is not one of this
// view's.
bool GoldExchangeSaleView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_flagNode", Node*, m_flagNode);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_onlineTimes", Node*, m_onlineTimes);
    // Kept as a plain Node, like m_getGoldNumText below; their texts go through
    // GoldExchangeOfferPanel::setLabel instead of setString.
    HVR_BIND_MEMBER("m_percentLabel", Node*, m_percentLabel);
    HVR_BIND_MEMBER("m_getGoldNumText", Node*, m_getGoldNumText);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_oldPriceLabel", HVRLabel*, m_oldPriceLabel);
    HVR_BIND_MEMBER("m_newPriceLabel", HVRLabel*, m_newPriceLabel);
    HVR_BIND_MEMBER("m_getLabel", HVRLabel*, m_getLabel);
    HVR_BIND_MEMBER("m_getLabel1", HVRLabel*, m_getLabel1);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_touchMoreNode", Node*, m_touchMoreNode);
    HVR_BIND_MEMBER("m_moreNode", Node*, m_moreNode);
    HVR_BIND_MEMBER("m_nodeBuy", Node*, m_nodeBuy);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_costBtn", ControlButton*, m_costBtn);
    HVR_BIND_MEMBER("m_moreBtn", ControlButton*, m_moreBtn);
    HVR_BIND_MEMBER("m_btnGivePackage", ControlButton*, m_btnGivePackage);
    HVR_BIND_MEMBER("m_soleOutSpr", Sprite*, m_soleOutSpr);
    HVR_BIND_MEMBER("m_buildBG", Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_listNodeBg", Scale9Sprite*, m_listNodeBg);
    return false;
}
