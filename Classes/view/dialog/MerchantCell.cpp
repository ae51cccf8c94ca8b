/*
 * Shows one row of the merchant's offers, read by index from the tool controller's merchantItems,
 * and takes it through a purchase. A tap opens the confirm dialog in buyBtn1; its yes runs
 * onBuyTool1, which sends the request, and the reply in onRetBuyTool marks the row as bought. When
 * the dialog closes, onCloseConfirm decides by that mark how the row is read again. The flags
 * m_confirmOpen, m_buySent and m_bought keep these steps in order, and the index is checked
 * against the shared list at each step that reads it. MerchantShining is a turning light laid
 * behind the row.
 */
#include "view/dialog/MerchantCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"

using namespace engine;

namespace {

constexpr int kShineSheet = 11;
constexpr int kHintLevel = 5;
constexpr int kIconTag = 100;
constexpr float kTapSlop = 10;
const char* const kRereadKey = "merchant.cell.reread";

HVRToolController* tools() { return HVRToolController::getInstance(); }

// Fits a sprite to `size` (enlarged when smaller) and adds it to the holder.
void addFitted(Node* holder, Sprite* sprite, float size) {
    if (!holder || !sprite) return;
    HVRCommonUtils::setSpriteMaxSize(sprite, size, true);
    holder->addChild(sprite);
}

// A frame around an item used as currency, the item's icon inside.
Node* itemCurrencyIcon(int itemId) {
    Sprite* frame = HVRLoadSprite::createSprite("Items_icon_kuang2.png");
    if (!frame) return nullptr;
    const Size size = frame->getContentSize();
    HVRCommonUtils::createGoodsIcon(itemId, frame, Size(size.width - 20, size.height - 20), nullptr, nullptr, nullptr);
    return frame;
}

}  // namespace

// ---------------------------------------------------------------- MerchantShining

MerchantShining* MerchantShining::create(const Color3B& colour, const Size& size) {
    auto* shine = new (std::nothrow) MerchantShining();
    if (!shine) return nullptr;
    return autoreleasedOrNull(shine, shine->init(colour, size));
}

MerchantShining::~MerchantShining() { HVRLoadSprite::doResourceByCommonIndex(kShineSheet, false); }

bool MerchantShining::init(const Color3B& colour, const Size& size) {
    // Comes before the first return, so the destructor's call with false has its counterpart even
    // when init fails.
    HVRLoadSprite::doResourceByCommonIndex(kShineSheet, true);
    if (!Node::init()) return false;
    m_colour = colour;
    setContentSize(size);
    if (Sprite* light = HVRLoadSprite::createSprite("Merchant_light.png")) {
        light->setAnchorPoint(Vec2(0.5f, 0.5f));
        light->setScaleX(1.2f);
        light->setPositionY(0);
        light->setColor(colour);
        // 60 degrees a second, repeated without end: one turn in six seconds.
        light->runAction(RepeatForever::create(RotateBy::create(1, 60)));
        addChild(light);
    }
    return true;
}

// ---------------------------------------------------------------- MerchantCell

MerchantCell* MerchantCell::create(int index, Node* touchArea) {
    auto* cell = new (std::nothrow) MerchantCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(index, touchArea));
}

MerchantCell::~MerchantCell() = default;

bool MerchantCell::init(int index, Node* touchArea) {
    if (!HVRAniNode::init()) return false;
    // Loading the layout binds the members through onAssignCCBMemberVariable, so it has to come
    // before setData and everything else that uses them.
    CCBLoadFile(kLayout, this, this);
    setContentSize(Size(kWidth, kHeight));
    if (m_superNode) m_superNode->setVisible(false);
    if (m_detailNode) m_detailNode->setVisible(false);
    m_touchArea = touchArea;
    setDataIndex(index);
    setData();
    // Puts the row into its resting sequence "0". It also posts the finish notice, so observers
    // get one for each row created, not only after a refresh.
    animationCallback();
    if (m_lightSpr) m_lightSpr->setScale(1.2f);
    return true;
}

void MerchantCell::onEnter() {
    HVRAniNode::onEnter();
    setTouchEnabled(true);
    // The touch goes on to the nodes below as well, so a list under the row can still scroll when
    // the finger starts on a row.
    setSwallowsTouches(false);
    // A cell scrolled into view while a purchase waits for its reply leaves the row being bought:
    // the reply shows its hint and calls back there.
    if (!tools()->callBack) tools()->merchantBuyIndex = 0;
}

void MerchantCell::onExit() {
    setTouchEnabled(false);
    HVRAniNode::onExit();
}

// For type 0 the itemId is a resource number: 0 to 3 have large pictures named here, the others
// use their common icon. For other types it is an item id.
std::string MerchantCell::pictureOf(const MerchantToolInfo& offer) const {
    if (offer.type == 0) {
        switch (offer.itemId) {
            case 0: return "ui_wood_max.png";
            case 1: return "ui_stone_max.png";
            case 2: return "ui_iron_max.png";
            case 3: return "ui_food_max.png";
            default: return HVRCommonUtils::getResourceIconByType(offer.itemId);
        }
    }
    return HVRCommonUtils::getIcon(std::to_string(offer.itemId));
}

// Fills picture, name and amount, and returns the price to show struck through; setData shows none
// when the result is 0 or less.
int MerchantCell::fillPicture(const MerchantToolInfo& offer) {
    const std::string amount = " \xC3\x97" + CC_CMDITOA(offer.itemNum);
    if (offer.type == 0) {
        if (m_numLabel) m_numLabel->setString(amount);
        if (m_nameLabel) m_nameLabel->setString(HVRCommonUtils::getResourceNameByType(offer.itemId));
        addFitted(m_picNode.get(), HVRLoadSprite::createSprite(pictureOf(offer)), 80);
        return offer.priceHot;
    }
    if (offer.type == 1) {
        HVRToolInfo* item = tools()->getToolInfoById(offer.itemId);
        if (m_numLabel) m_numLabel->setString(amount);
        if (m_nameLabel) m_nameLabel->setString(item->getName());
        addFitted(m_picNode.get(), HVRLoadSprite::createSprite(pictureOf(offer), true, HVRLoadSpriteType_Goods), 80);
        // The offer's own former price goes first. Without one it is the item's price times the
        // amount: 50 for an amount of 3 gives 150.
        if (offer.priceHot > 0) return offer.priceHot;
        // Multiplied in 64 bits and capped, since the product can pass the range of int: 3,000,000
        // times 1,000 would be 3,000,000,000 and is shown as 2,147,483,647.
        const long long xml = static_cast<long long>(item->priceHot) * offer.itemNum;
        return xml > INT32_MAX ? INT32_MAX : static_cast<int>(xml);
    }
    // Other types have no former price here, and their name and amount labels are left as they
    // were.
    return 0;
}

// The layout with a single price: the former price, its line and the jewel are hidden, and the
// price with its currency icon goes to the middle line at height 0.
void MerchantCell::levelPrice() {
    if (m_hotLineSpr1) m_hotLineSpr1->setVisible(false);
    if (m_hotpriceLabel1) m_hotpriceLabel1->setVisible(false);
    if (m_priceLabel1) m_priceLabel1->setPositionY(0);
    if (m_costNode1) m_costNode1->setPositionY(0);
    if (m_jewelSpr) m_jewelSpr->setVisible(false);
}

// Draws the row anew from the list. It runs on creation, after a refresh and when the confirm
// dialog closes, so whatever an earlier run added or showed has to be removed or set again here.
void MerchantCell::setData() {
    m_confirmOpen = false;
    if (m_costNode1) m_costNode1->removeAllChildren();
    std::vector<MerchantToolInfo>& offers = tools()->merchantItems;
    if (m_dataIndex < 0 || static_cast<size_t>(m_dataIndex) >= offers.size()) return;
    // A copy, so the values hold to the end of the method whatever becomes of the list.
    const MerchantToolInfo offer = offers[static_cast<size_t>(m_dataIndex)];
    m_shownType = offer.type;
    if (m_buyBtngraySpr1) m_buyBtngraySpr1->setVisible(false);
    if (m_BuyBtn) m_BuyBtn->setVisible(true);
    if (m_superNode) m_superNode->setVisible(false);
    if (m_picNode) m_picNode->removeAllChildren();

    const int hot = fillPicture(offer);
    if (hot > 0) {
        // Two prices mirror each other about height 0: with the former price at 12, the price goes
        // to -12 and the currency icon follows it. levelPrice is the way back to one line.
        if (m_priceLabel1 && m_hotpriceLabel1) m_priceLabel1->setPositionY(-m_hotpriceLabel1->getPositionY());
        if (m_costNode1 && m_priceLabel1) m_costNode1->setPositionY(m_priceLabel1->getPositionY());
        if (m_hotpriceLabel1) {
            m_hotpriceLabel1->setString(CC_CMDITOA(hot));
            m_hotpriceLabel1->setVisible(true);
        }
        if (m_hotLineSpr1) m_hotLineSpr1->setVisible(true);
        if (m_jewelSpr) m_jewelSpr->setVisible(true);
    } else {
        levelPrice();
    }

    Node* icon = nullptr;
    // Above 7 the price type is the id of an item that is paid with; up to 7 it is a resource
    // type.
    if (offer.priceType > 7) {
        icon = itemCurrencyIcon(offer.priceType);
    } else {
        const std::string picture = HVRCommonUtils::getResourceIconByType(offer.priceType);
        Sprite* sprite = HVRLoadSprite::createSprite(picture);
        if (sprite) HVRCommonUtils::setSpriteMaxSize(sprite, 40);
        icon = sprite;
        // Gold keeps the struck-through price; its icon here is the gold resource's.
        if (picture == "ui_gold.png" || picture == HVRCommonUtils::getResourceIconByType(HVRStoreBuyConfirmDlg::kGold)) {
            if (icon) icon->setVisible(false);
            if (m_jewelSpr) m_jewelSpr->setPositionY(0);
        } else {
            // For any other resource this undoes the layout with two prices set above, even when
            // hot was positive.
            levelPrice();
        }
    }
    if (icon && m_costNode1) {
        icon->setTag(kIconTag);
        m_costNode1->addChild(icon);
    }
    if (m_priceLabel1) m_priceLabel1->setString(CC_CMDITOA(offer.price));

    // Quality light.
    if (offer.color <= 1 && m_shine) {
        m_shine->removeFromParent();
        m_shine = nullptr;
        return;
    }
    if (offer.color == 0) return;
    if (m_pinzhiNode) m_pinzhiNode->removeAllChildren();
    // Violet and the super mark stand for every colour not picked out below. The best item is
    // tested first, so it turns golden and keeps the mark whatever its colour; colours 1 and 2 get
    // green and blue without the mark.
    Color3B tint(138, 62, 251);
    bool super = true;
    if (offer.sameOffer(tools()->bestItem)) {
        tint = Color3B(251, 183, 40);
    } else if (offer.color == 1) {
        tint = Color3B(93, 219, 68);
        super = false;
    } else if (offer.color == 2) {
        tint = Color3B(59, 172, 224);
        super = false;
    }
    if (super && m_superNode) m_superNode->setVisible(true);
    if (!m_shine) {
        const Size size(kWidth + 30, kHeight + 10);
        m_shine = MerchantShining::create(tint, size);
        if (m_shine) {
            m_shine->setVisible(false);
            m_shine->setPosition(Vec2(size.width / 2, size.height / 2));
            // The negative order draws the light behind the row's other children.
            addChild(m_shine.get(), -1);
        }
    }
    // The picture's background follows the item's own colour, while the lights follow the colour
    // of the offer. Resources have no item record and get no background.
    if (offer.type == 1 && m_pinzhiNode) {
        if (Sprite* quality = HVRLoadSprite::createSprite(
                HVRCommonUtils::getToolBgByColor(tools()->getToolInfoById(offer.itemId)->color))) {
            quality->setAnchorPoint(Vec2::ZERO);
            HVRCommonUtils::setSpriteMaxSize(quality, 102);
            m_pinzhiNode->addChild(quality);
        }
    }
    if (m_lightSpr) {
        m_lightSpr->setColor(tint);
        m_lightSpr->setVisible(true);
        // setData runs many times on one row; without this each run would leave one more endless
        // rotation on the sprite.
        m_lightSpr->stopAllActions();
        m_lightSpr->runAction(RepeatForever::create(RotateBy::create(1, 60)));
    }
}

// Reads the offer again after a tenth of a second. With refresh it also plays sequence "1", during
// which the new data comes in, and animationCallback ends it; without refresh no finish notice is
// posted.
void MerchantCell::playAnimation(bool refresh) {
    AnimationManager* manager = getAnimationManager();
    scheduleOnce([this](float) { setData(); }, 0.1f, kRereadKey);
    if (!refresh) return;
    m_animating = true;
    if (manager && manager->runAnimationsForSequenceNamed("1")) {
        manager->setAnimationCompletedCallback([this] { animationCallback(); });
    } else {
        // A layout without sequence "1" finishes at once, so m_animating is not left set and
        // observers still get their notice.
        animationCallback();
    }
}

void MerchantCell::animationCallback() {
    if (AnimationManager* manager = getAnimationManager()) {
        // Cleared before sequence "0" starts; otherwise the end of "0" would call this method
        // again, restarting it and posting the notice over and over.
        manager->setAnimationCompletedCallback(nullptr);
        manager->runAnimationsForSequenceNamed("0");
    }
    m_animating = false;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMerchanteRefreshAnimationFinish);
}

bool MerchantCell::onTouchBegan(Touch* touch, Event*) {
    m_touchStarted = false;
    // The finger has to be inside both the touch area and the row's item, so a part of the row
    // that sticks out of the area takes no taps.
    if (!m_touchArea || !isTouchInside(m_touchArea, touch) || !isTouchInside(m_item.get(), touch)) return false;
    m_touchStarted = true;
    m_startPoint = touch->getLocation();
    if (m_buyBtnSpr1 && isTouchInside(m_buyBtnSpr1.get(), touch)) {
        const auto& offers = tools()->merchantItems;
        const bool inList = m_dataIndex >= 0 && static_cast<size_t>(m_dataIndex) < offers.size();
        // An offer whose num is below 1 refuses a touch on its button, so the button does not grow
        // and no onTouchEnded follows. Touches elsewhere on the row are still taken.
        if (!inList || offers[static_cast<size_t>(m_dataIndex)].num < 1) return false;
        m_buyBtnSpr1->setScale(1.2f);
    }
    return true;
}

void MerchantCell::onTouchEnded(Touch* touch, Event*) {
    // Restored before the check for a drag, or a finger that slides away would leave the button
    // enlarged.
    if (m_buyBtnSpr1) m_buyBtnSpr1->setScale(1.0f);
    const Vec2 end = touch->getLocation();
    // Each axis is checked by itself: a move of 8 by 8 is still a tap, one of 11 along a single
    // axis is a scroll.
    if (std::abs(end.x - m_startPoint.x) > kTapSlop || std::abs(end.y - m_startPoint.y) > kTapSlop) return;
    if (m_buyBtnSpr1 && isTouchInside(m_buyBtnSpr1.get(), touch)) buyBtn1();
    // Cleared after the purchase and before showDetail, so that anything put on this level in
    // answer to its notice stays.
    if (Node* hints = HVRSceneController::getInstance()->getLevelNode(kHintLevel)) hints->removeAllChildren();
    if (m_pinzhiNode && isTouchInside(m_pinzhiNode.get(), touch)) showDetail();
}

void MerchantCell::onClickBuyBtn1(Ref*, Control::EventType) { buyBtn1(); }

void MerchantCell::buyBtn1() {
    // One tap can arrive twice, through onTouchEnded and through the layout's control button.
    // m_confirmOpen, set below, turns the second call away, so only one dialog opens.
    if (tools()->getMerchante_animation() || !m_touchStarted || m_confirmOpen) return;
    const auto& offers = tools()->merchantItems;
    if (m_dataIndex < 0 || static_cast<size_t>(m_dataIndex) >= offers.size()) return;
    const MerchantToolInfo& offer = offers[static_cast<size_t>(m_dataIndex)];
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    m_confirmOpen = true;
    m_bought = false;
    const Vec2 start = m_picBG1 ? m_picBG1->convertToWorldSpace(Vec2::ZERO) : Vec2::ZERO;
    // The dialog's callbacks hold the cell through self rather than a bare this, because the list
    // may drop the row while the dialog is open.
    HVRSafeObject<MerchantCell> self(this);
    auto* yes = CallFuncO::create([self](Ref* count) { self->onBuyTool1(count); }, nullptr);
    const std::string name = m_nameLabel ? m_nameLabel->getString() : "";
    HVRStoreBuyConfirmDlg* confirm = nullptr;
    if (offer.type == 1) {
        HVRToolInfo* item = tools()->getToolInfoById(offer.itemId);
        confirm = HVRStoreBuyConfirmDlg::show(pictureOf(offer), name, HVRRecordHelpers::text(item->des), offer.price,
                                              item->color, yes, start, offer.priceType, 0);
    } else if (offer.type == 0) {
        // A resource has no item record, so its description is empty and -1 stands in place of an
        // item colour.
        confirm = HVRStoreBuyConfirmDlg::show(pictureOf(offer), name, "", offer.price, -1, yes, start, offer.priceType, 0);
    } else {
        return;
    }
    if (!confirm) {
        m_confirmOpen = false;
        return;
    }
    confirm->setEffNodeRect(Rect(100, 100, 100, 100), false);
    confirm->setCloseCallback(CallFunc::create([self] { self->onCloseConfirm(); }));
}

// Runs on the dialog's yes. m_buySent allows one request per opened dialog and is cleared only
// when the dialog closes. The offer is read from the list again, so the request carries what the
// row holds at this moment.
void MerchantCell::onBuyTool1(Ref*) {
    if (m_buySent) return;
    const auto& offers = tools()->merchantItems;
    if (m_dataIndex < 0 || static_cast<size_t>(m_dataIndex) >= offers.size()) return;
    m_buySent = true;
    const MerchantToolInfo offer = offers[static_cast<size_t>(m_dataIndex)];
    // Stored from 1, as 0 means that no purchase is pending: row 0 is kept as 1.
    tools()->merchantBuyIndex = m_dataIndex + 1;
    HVRSafeObject<MerchantCell> self(this);
    tools()->buyMerchantTool(std::to_string(offer.itemId), offer.itemNum, offer.price, offer.priceType,
                             CallFuncO::create([self](Ref* object) { self->onRetBuyTool(object); }, nullptr), 1);
}

void MerchantCell::onRetBuyTool(Ref*) {
    // Set before the notice goes out, because an observer may close the dialog in response and
    // onCloseConfirm then reads this flag.
    m_bought = true;
    tools()->merchantBuyIndex = 0;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBuyConfirmOk);
}

// After a purchase the row is read again with a short delay and no finish notice. Without one it
// is redrawn at once and animationCallback posts the notice.
void MerchantCell::onCloseConfirm() {
    m_confirmOpen = false;
    if (m_bought) {
        playAnimation(false);
        m_bought = false;
    } else {
        setData();
        animationCallback();
    }
    m_buySent = false;
}

// Needs m_pinzhiNode to be bound; onTouchEnded tests it before calling.
void MerchantCell::showDetail() {
    const auto& offers = tools()->merchantItems;
    if (m_dataIndex < 0 || static_cast<size_t>(m_dataIndex) >= offers.size()) return;
    const MerchantToolInfo& offer = offers[static_cast<size_t>(m_dataIndex)];
    std::string name, description;
    if (offer.type == 1) {
        HVRToolInfo* item = tools()->getToolInfoById(offer.itemId);
        name = item->getName();
        description = HVRRecordHelpers::text(item->des);
    } else if (offer.type == 0) {
        name = HVRCommonUtils::getResourceNameByType(offer.itemId);
        // Indexed by resource number and not in rising order: 2 takes "170044" and 3 takes
        // "170042". Resources beyond 3 keep an empty description.
        static const char* const kResourceTexts[] = {"170041", "170043", "170044", "170042"};
        if (offer.itemId >= 0 && offer.itemId <= 3)
            description = HVRRecordHelpers::text(kResourceTexts[offer.itemId], {CC_CMDITOA(offer.itemNum)});
    }
    const Vec2 at = m_pinzhiNode->convertToWorldSpace(Vec2::ZERO);
    // The receiver gets its values by position, so the order is fixed: name, description, world x,
    // world y and row index, with the coordinates cut to whole numbers.
    Array* info = Array::create();
    info->addObject(String::create(name));
    info->addObject(String::create(description));
    info->addObject(Integer::create(static_cast<int>(at.x)));
    info->addObject(Integer::create(static_cast<int>(at.y)));
    info->addObject(Integer::create(m_dataIndex));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMerchantCellInfo, info);
}

// Finds a bound node by its layout name. Null means either a name not in this table or a member
// the layout did not bind; the caller cannot tell which.
Node* MerchantCell::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_costNode1", m_costNode1.get()},     {"m_superNode", m_superNode.get()},
        {"m_picNode", m_picNode.get()},         {"m_pinzhiNode", m_pinzhiNode.get()},
        {"m_jewelSpr", m_jewelSpr.get()},       {"m_lightSpr", m_lightSpr.get()},
        {"m_BuyBtn", m_BuyBtn.get()},           {"m_buyBtnSpr1", m_buyBtnSpr1.get()},
        {"m_hotLineSpr1", m_hotLineSpr1.get()}, {"m_priceLabel1", m_priceLabel1.get()},
        {"m_hotpriceLabel1", m_hotpriceLabel1.get()}, {"m_numLabel", m_numLabel.get()},
        {"m_nameLabel", m_nameLabel.get()},     {"m_item", m_item.get()},
    };
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

SelectorResolver::MenuItemHandler MerchantCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler MerchantCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickBuyBtn1", onClickBuyBtn1);
    return {};
}

// Called for the named nodes while init loads the layout. A name the layout lacks leaves its
// member null, which is why the other methods test members before using them.
bool MerchantCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_itemNode1", Node*, m_itemNode1);
    HVR_BIND_MEMBER("m_itemNode2", Node*, m_itemNode2);
    HVR_BIND_MEMBER("m_item", Node*, m_item);
    HVR_BIND_MEMBER("m_costNode1", Node*, m_costNode1);
    HVR_BIND_MEMBER("m_superNode", Node*, m_superNode);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_pinzhiNode", Node*, m_pinzhiNode);
    HVR_BIND_MEMBER("m_detailNode", Node*, m_detailNode);
    HVR_BIND_MEMBER("m_aniSpr", Sprite*, m_aniSpr);
    HVR_BIND_MEMBER("m_jewelSpr", Sprite*, m_jewelSpr);
    HVR_BIND_MEMBER("m_picBG1", Sprite*, m_picBG1);
    HVR_BIND_MEMBER("m_sellPic", Sprite*, m_sellPic);
    HVR_BIND_MEMBER("m_lightSpr", Sprite*, m_lightSpr);
    HVR_BIND_MEMBER("m_BuyBtn", ControlButton*, m_BuyBtn);
    HVR_BIND_MEMBER("m_buyBtnSpr1", Scale9Sprite*, m_buyBtnSpr1);
    HVR_BIND_MEMBER("m_buyBtngraySpr1", Scale9Sprite*, m_buyBtngraySpr1);
    HVR_BIND_MEMBER("m_hotLineSpr1", Scale9Sprite*, m_hotLineSpr1);
    HVR_BIND_MEMBER("m_detailTouch", Scale9Sprite*, m_detailTouch);
    HVR_BIND_MEMBER("m_priceLabel1", HVRLabel*, m_priceLabel1);
    HVR_BIND_MEMBER("m_hotpriceLabel1", HVRLabel*, m_hotpriceLabel1);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_detailName", HVRLabel*, m_detailName);
    HVR_BIND_MEMBER("m_detailLabel", HVRLabel*, m_detailLabel);
    return false;
}
