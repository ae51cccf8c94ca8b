/*
 * Draws one store row and sells what the row shows. refreshData() is the centre: it compares the
 * row's own pack with the shared offers, stores the winner in m_shown and rewrites the nodes from
 * it. It runs once at the end of initView() and again on each payment notification while the row
 * is on stage. The touch handlers then act on m_shown, so a tap buys the offer that the player
 * sees, or opens the invitation dialog for the special entry named "nullptr".
 */
#include "view/dialog/exchange/GoldExchangeItemView.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRPayController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// The tags let refreshData() find these two children of the middle cell again. The first is only
// hidden here; the second is created on demand.
constexpr int kOwnFrameTag = 1988;
constexpr int kFriendsFrameTag = 1989;
constexpr float kIconMax = 100;

// A sale that may take the place of a pack of the same price.
bool replacesPack(const HVRGoldExchangeItem& candidate, const HVRGoldExchangeItem& pack) {
    // Type "1" offers, bought offers and the first-purchase offer never take a row's place.
    if (candidate.type == "1" || candidate.bought || candidate.popupImage == "new_recharge") return false;
    if (candidate.dollar != pack.dollar) return false;
    // A type "2" sale qualifies with any other image, while type "3" must carry "close": a type
    // "3" offer with the image "winter" is not taken.
    return candidate.type == "2" || (candidate.type == "3" && candidate.popupImage == "close");
}

// Accepts null, so callers need not check whether the layout or a tag lookup gave a node.
void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

GoldExchangeItemView::GoldExchangeItemView()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

GoldExchangeItemView* GoldExchangeItemView::create(HVRGoldExchangeItem* offer) {
    auto* view = new (std::nothrow) GoldExchangeItemView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView(offer));
}

bool GoldExchangeItemView::initView(HVRGoldExchangeItem* offer) {
    if (!offer || !Layer::init()) return false;
    m_offer = offer;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Size(kWidth, kHeight));
    // The centred anchor makes the press effect in onTouchBegan() shrink the row towards its
    // middle instead of a corner.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // This must come last, since it reads m_offer and writes to the nodes that the layout has just
    // bound.
    refreshData();
    return true;
}

void GoldExchangeItemView::onEnter() {
    Layer::onEnter();
    m_touch.setEnabled(true);
    // A payment can change which offers count as bought, so the whole choice is made again and not
    // just the texts.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &GoldExchangeItemView::refreshData,
                                                                   notice::kPayReturn);
}

void GoldExchangeItemView::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPayReturn);
    m_touch.setEnabled(false);
    // The flag is shared by the store views, and leaving this row clears it.
    HVRGlobalData::shared()->outsideViewOpen = false;
    Layer::onExit();
}

// The choice starts from the row's own pack, not from the last shown offer, so a sale that was
// bought gives way to the pack again.
void GoldExchangeItemView::refreshData(Ref*) {
    HVRGoldExchangeItem* shown = m_offer.get();
    for (auto& entry : HVRGlobalData::shared()->goldExchange) {
        HVRGoldExchangeItem* candidate = entry.second.get();
        if (!candidate || !replacesPack(*candidate, *m_offer)) continue;
        // The highest popup wins, and the pack's own value is the bar to pass. With a pack at 0
        // and sales at 3 and 5, the sale at 5 is shown. The comparison is strict, so on a tie the
        // one found first stays.
        if (candidate->popup > shown->popup) shown = candidate;
    }
    m_shown = shown;

    // The row starts from a blank state: the three cells are hidden and only the middle one is
    // shown again below.
    for (Node* node : {m_cellNode1.get(), m_cellNode2.get(), m_cellNode3.get()}) setShown(node, false);
    // Old icons are removed first; otherwise each refresh would stack another icon on the last.
    for (Node* node : {m_iconNode1.get(), m_iconNode2.get(), m_iconNode3.get()})
        if (node) node->removeAllChildren();
    setLabelText(m_addFlagText2.get(), "+");
    setLabelText(m_addFlagText3.get(), "+");
    setLabelText(m_txtBuy.get(), HVRRecordHelpers::text("108591"));

    setShown(m_cellNode2.get(), true);
    setLabelText(m_dollerNum2.get(), HVRPayController::getInstance()->getDollarText(shown->dollar, shown->productId));
    // goldDoller is the total including the bonus, so the two are shown apart: a total of 12000
    // with a bonus of 2000 reads as 10000 plus 2000.
    const int total = HVRRecordHelpers::parseInt(shown->goldDoller);
    const int bonus = HVRRecordHelpers::truncToInt(shown->priceValue);
    setLabelText(m_goldNum2.get(), CC_CMDITOA(total - bonus));
    // The plus sign stands at a fixed distance from the amount, and the bonus follows it below.
    // With the amount at x 100 and a plus sign 20 wide, the plus stands at 300 and the bonus at
    // 320. The sign's text must be set before its width is read.
    if (m_addFlagText2 && m_goldNum2) m_addFlagText2->setPositionX(m_goldNum2->getPositionX() + 200);
    // Without a bonus, the plus sign, the amount and its description are hidden together.
    const bool withBonus = bonus != 0;
    setShown(m_goldAddNum2.get(), withBonus);
    setShown(m_addFlagText2.get(), withBonus);
    setShown(m_desText2.get(), withBonus);
    setLabelText(m_goldAddNum2.get(), CC_CMDITOA(bonus));
    if (m_goldAddNum2 && m_addFlagText2)
        m_goldAddNum2->setPositionX(m_addFlagText2->getPositionX() + m_addFlagText2->getContentSize().width);
    setLabelText(m_desText2.get(), HVRRecordHelpers::text("101238"));
    setLabelText(m_saleText2.get(), HVRRecordHelpers::text("101224"));
    if (m_saleText2) m_saleText2->setColor(Color3B::WHITE);

    if (m_iconNode2) {
        if (Sprite* icon = HVRLoadSprite::createSprite("jinzhuan.png")) {
            HVRCommonUtils::setSpriteMaxSize(icon, kIconMax);
            m_iconNode2->addChild(icon);
        }
    }
    setShown(m_button.get(), true);
    setShown(m_caitiao.get(), false);
    // This replaces the description set above, so it has to come after it.
    if (shown->type == "3") setLabelText(m_desText2.get(), HVRRecordHelpers::text("101237"));

    // The name is compared with the text "nullptr", not with a null pointer. Such an entry is an
    // invitation and not a sale, so this block overwrites the amounts, the price text and the
    // button set above and must stay behind them.
    if (shown->name == "nullptr") {
        setLabelText(m_goldNum2.get(), "");
        setLabelText(m_goldAddNum2.get(), "");
        setLabelText(m_desText2.get(), HVRRecordHelpers::text("105037"));
        if (m_desText2) {
            m_desText2->setColor(Color3B::WHITE);
            m_desText2->setFontSize(20);
        }
        setLabelText(m_dollerNum2.get(), HVRRecordHelpers::text("102153"));
        if (m_dollerNum2) {
            m_dollerNum2->setColor(Color3B(0, 227, 255));
            m_dollerNum2->setPosition(Vec2(20, 0));
        }
        setShown(m_button.get(), false);
        setShown(m_caitiao.get(), true);
        setLabelText(m_saleText2.get(), HVRRecordHelpers::text("115062"));
        setLabelText(m_addFlagText2.get(), "");
        setLabelText(m_addFlagText3.get(), "");
        if (m_cellNode2) {
            setShown(m_cellNode2->getChildByTag(kOwnFrameTag), false);
            // The picture is created at the first refresh and found by its tag at later ones, so
            // repeated refreshes do not add copies. The order of -1 draws it behind the cell's
            // other content.
            if (Node* friends = m_cellNode2->getChildByTag(kFriendsFrameTag)) {
                friends->setVisible(true);
            } else if (Sprite* picture = HVRLoadSprite::createSprite("shangchang_friends.png")) {
                picture->setPositionX(20);
                m_cellNode2->addChild(picture, -1, kFriendsFrameTag);
            }
        }
    }
}

bool GoldExchangeItemView::onTouchBegan(Touch* touch, Event*) {
    // Kept for the end of the touch, where it tells a tap from a drag.
    m_touchStart = touch->getLocation();
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)) return false;
    // Feedback for the press; onTouchEnded() restores the full size before anything else.
    setScale(0.98f);
    return true;
}

void GoldExchangeItemView::onTouchEnded(Touch* touch, Event*) {
    setScale(1);
    const Vec2 end = touch->getLocation();
    // Each axis is checked separately: a move of 30 still counts as a tap, 31 does not. A drag
    // that scrolls the store therefore does not buy.
    if (std::fabs(end.x - m_touchStart.x) > kTapSlop || std::fabs(end.y - m_touchStart.y) > kTapSlop) return;
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch) || !m_shown) return;
    if (m_shown->name == "nullptr") {
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        // The open dialogs go first, so the invitation is not closed along with them. The return
        // below keeps this entry away from the payment.
        dialogs->removeAllDialog();
        if (HVRBaseDialog* invite = dialogs->createDialog("HVRInviteForGiftDlg"))
            dialogs->addDialogInView(invite, true);
        return;
    }
    // A limited sale that has already been bought stays visible but no longer reacts to taps.
    if (m_shown->type == HVRGoldExchangeItem::kTypeLimitedSale && m_shown->saleBought) return;
    HVRPayController::getInstance()->callPayment(m_shown.get(), "GoldExchangeItemView");
}

SelectorResolver::MenuItemHandler GoldExchangeItemView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The layout gets no button handlers; buying runs through the row's own touch handlers.
SelectorResolver::ControlHandler GoldExchangeItemView::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// The nodes of the first and third cells are bound too, mainly so that refreshData() can hide
// those cells and clear their icons.
bool GoldExchangeItemView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_cellNode1", Node*, m_cellNode1);
    HVR_BIND_MEMBER("m_goldNum1", HVRLabel*, m_goldNum1);
    HVR_BIND_MEMBER("m_dollerNum1", HVRLabel*, m_dollerNum1);
    HVR_BIND_MEMBER("m_iconNode1", Node*, m_iconNode1);
    HVR_BIND_MEMBER("m_cellNode2", Node*, m_cellNode2);
    HVR_BIND_MEMBER("m_goldNum2", HVRLabel*, m_goldNum2);
    HVR_BIND_MEMBER("m_dollerNum2", HVRLabel*, m_dollerNum2);
    HVR_BIND_MEMBER("m_iconNode2", Node*, m_iconNode2);
    HVR_BIND_MEMBER("m_addFlagText2", HVRLabel*, m_addFlagText2);
    HVR_BIND_MEMBER("m_desText2", HVRLabel*, m_desText2);
    HVR_BIND_MEMBER("m_saleText2", HVRLabel*, m_saleText2);
    HVR_BIND_MEMBER("m_goldAddNum2", HVRLabel*, m_goldAddNum2);
    HVR_BIND_MEMBER("m_cellNode3", Node*, m_cellNode3);
    HVR_BIND_MEMBER("m_goldNum3", HVRLabel*, m_goldNum3);
    HVR_BIND_MEMBER("m_dollerNum3", HVRLabel*, m_dollerNum3);
    HVR_BIND_MEMBER("m_iconNode3", Node*, m_iconNode3);
    HVR_BIND_MEMBER("m_addFlagText3", HVRLabel*, m_addFlagText3);
    HVR_BIND_MEMBER("m_desText3", HVRLabel*, m_desText3);
    HVR_BIND_MEMBER("m_saleText3", HVRLabel*, m_saleText3);
    HVR_BIND_MEMBER("m_goldAddNum3", HVRLabel*, m_goldAddNum3);
    HVR_BIND_MEMBER("m_txtBuy", HVRLabel*, m_txtBuy);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_button", Node*, m_button);
    HVR_BIND_MEMBER("m_caitiao", Node*, m_caitiao);
    return false;
}
