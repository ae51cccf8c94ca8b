/*
 * Fills a month-card panel from an offer and the matching card in the global data, and turns
 * touches into a reward bubble, a purchase or a close. `create` stores the offer before `init`,
 * which fixes the mode, loads the layout and calls `refreshData`. That step also saves each
 * reward's name and description key, which `setDesLabel` reads later when a reward is pressed. The
 * mode decides which layout members are bound, so the touch code checks its nodes for null.
 */
#include "view/dialog/exchange/MonthCardAdvertisingCell.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRPayController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

namespace {
constexpr int kPopupSheet = 500;
constexpr int kCardSheet = 11;
constexpr int kGoodsPack = 1;
// Names the scheduled bubble callback; scheduling and both cancels must use the same key.
constexpr char kMonthCardDesKey[] = "monthcard.des";
}  // namespace

MonthCardAdvertisingCell::~MonthCardAdvertisingCell() {
    // The two flags record what `init` really took, so a cell whose layout failed to load gives
    // back only that much.
    if (m_cardSheet) {
        HVRLoadSprite::doResourceByCommonIndex(kCardSheet, false);
        HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
    }
    if (m_popupSheet) HVRLoadSprite::doResourceByCommonIndex(kPopupSheet, false);
}

MonthCardAdvertisingCell* MonthCardAdvertisingCell::create(HVRGoldExchangeItem* offer, bool carouselMode) {
    auto* cell = new (std::nothrow) MonthCardAdvertisingCell();
    if (!cell) return nullptr;
    // `init` rejects a null offer and `refreshData` reads it, so it has to be stored first.
    cell->m_offer = offer;
    return autoreleasedOrNull(cell, cell->init(carouselMode));
}

bool MonthCardAdvertisingCell::init(bool carouselMode) {
    if (!m_offer || !Node::init()) return false;
    // Must be set before the layout loads, because the binding callbacks that run during loading
    // read it.
    m_carouselMode = carouselMode;
    if (!carouselMode) {
        HVRLoadSprite::doResourceByCommonIndex(kPopupSheet, true);
        m_popupSheet = true;
    }
    if (!CCBLoadFile(carouselMode ? kCarouselLayout : kPopupLayout, this, this)) return false;
    setContentSize(Size(640, carouselMode ? 220 : 590));
    if (m_moreLabel) m_moreLabel->setString(HVRRecordHelpers::text("77004021"));
    HVRLoadSprite::doResourceByCommonIndex(kCardSheet, true);
    m_cardSheet = true;
    if (m_desItemNode) m_desItemNode->setVisible(false);
    refreshData();
    return true;
}

// The price is set even when the card is unknown; the reward slots then keep what the layout gave
// them.
void MonthCardAdvertisingCell::refreshData() {
    if (m_costLabel) m_costLabel->setString(HVRPayController::getInstance()->getDollarText(m_offer->dollar, m_offer->productId));
    auto& cards = HVRGlobalData::shared()->monthCards;
    auto found = cards.find(m_offer->id);
    if (found == cards.end() || !found->second) return;
    Array* rewards = found->second->getReward();
    Node* nodes[] = {m_nodeItem1.get(), m_nodeItem2.get()};
    HVRLabel* labels[] = {m_lblItem1.get(), m_lblItem2.get()};
    // There are two slots: three rewards show the first two, one reward leaves the second slot
    // untouched, and a null array shows none.
    const size_t shown = rewards ? std::min<size_t>(2, rewards->count()) : 0;
    for (size_t i = 0; i < shown; ++i) {
        // Clearing before the entry is checked means an entry that is not a dictionary leaves an
        // empty slot, and a repeated refresh does not stack icons.
        if (nodes[i]) nodes[i]->removeAllChildren();
        auto* reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(i));
        if (!reward) continue;
        const int type = R::getInt(reward, "type");
        // For an item, "value" is a dictionary with "id" and "num"; for the other types it is the
        // amount itself. An item with num 5 reads "x 5".
        if (type == kItemReward) {
            Dictionary* value = R::findDict(reward, "value");
            const int id = R::getInt(value, "id");
            if (nodes[i]) HVRCommonUtils::createGoodsIcon(id, nodes[i], Size(kItemIcon, kItemIcon), nullptr, nullptr, nullptr);
            if (labels[i]) labels[i]->setString("x " + R::getString(value, "num"));
            m_rewardNames[i] = HVRCommonUtils::getNameById(std::to_string(id));
            HVRToolController* tools = HVRToolController::getInstance();
            // An item without tool info gets an empty description key, while its name is still
            // kept.
            m_rewardDesKeys[i] = tools->hasToolInfo(id) ? tools->getToolInfoById(id)->des : std::string();
            continue;
        }
        // This name hides the outer count inside the rest of the loop body; the loop condition
        // still reads the count.
        HVRRewardController* shown = HVRRewardController::getInstance();
        if (nodes[i]) {
            if (Sprite* picture = HVRLoadSprite::createSprite(shown->getPicByType(type, 0))) {
                HVRCommonUtils::setSpriteMaxSize(picture, kRewardPicture, true);
                picture->setPosition(Vec2(nodes[i]->getContentSize().width / 2, nodes[i]->getContentSize().height / 2));
                nodes[i]->addChild(picture);
            }
        }
        const std::string amount = R::getString(reward, "value");
        if (labels[i]) labels[i]->setString("x " + amount);
        // The amount is part of the name here, so 500 of a resource gives "500" followed directly
        // by its name, whereas an item's name carries no number.
        m_rewardNames[i] = amount + shown->getNameByType(type, 0);
        m_rewardDesKeys[i] = "105098";
    }
}

void MonthCardAdvertisingCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void MonthCardAdvertisingCell::onExit() {
    // Drops a bubble still waiting to open, so the callback does not run on a cell that has left
    // the scene.
    unschedule(kMonthCardDesKey);
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

// The pop-up claims the touch at once. A carousel page claims it only on the touch sprite or on a
// reward, and returns false elsewhere so that other listeners can have it.
bool MonthCardAdvertisingCell::onTouchBegan(Touch* touch, Event*) {
    if (!m_carouselMode) return true;
    m_touchStart = touch->getLocation();
    // Tested before the rewards, so a press where the sprite covers a reward claims the touch
    // without opening a bubble.
    if (m_touchSprite && isTouchInside(m_touchSprite.get(), touch)) return true;
    if (!m_desItemNode) return false;
    Node* items[] = {m_nodeItem1.get(), m_nodeItem2.get()};
    for (int i = 0; i < 2; ++i) {
        if (!items[i] || !isTouchInside(items[i], touch)) continue;
        // Saved in a member because the scheduled callback receives only the elapsed time. If the
        // two reward nodes overlap, the first one wins.
        m_touchedReward = i;
        // With delay 0 the bubble is opened by the scheduler instead of inside the touch handler,
        // and can still be cancelled until then.
        scheduleOnce([this](float dt) { setDesLabel(dt); }, 0, kMonthCardDesKey);
        return true;
    }
    return false;
}

void MonthCardAdvertisingCell::setDesLabel(float) {
    if (!m_desItemNode) return;
    m_desItemNode->setVisible(true);
    if (m_desItemLabel) m_desItemLabel->setString(HVRRecordHelpers::text(m_rewardDesKeys[m_touchedReward]));
    if (m_desItemName) m_desItemName->setString(m_rewardNames[m_touchedReward]);
}

void MonthCardAdvertisingCell::onTouchEnded(Touch* touch, Event*) {
    // A press lifted before its bubble showed takes the bubble along.
    if (m_desItemNode) m_desItemNode->setVisible(false);
    unschedule(kMonthCardDesKey);
    // Where the touch ends decides, not where it began: a press outside that slides into the touch
    // node keeps the pop-up open. With no touch node bound, every release closes it.
    if (!m_carouselMode && (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)))
        HVRDialogController::getInstance()->removeLastDialog();
}

void MonthCardAdvertisingCell::onClickCostBtn(Ref*, Control::EventType) {
    // Holds the cell for the whole call, since removing the dialog may drop the last other
    // reference to it while this method is still running.
    HVRSafeObject<MonthCardAdvertisingCell> self(this);
    HVRPayController::getInstance()->callPayment(m_offer.get(), "GoldExchangeView");
    if (!m_carouselMode) HVRDialogController::getInstance()->removeLastDialog();
}

void MonthCardAdvertisingCell::onCloseBtnClick(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->removeLastDialog();
}

SelectorResolver::MenuItemHandler MonthCardAdvertisingCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler MonthCardAdvertisingCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                        const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCostBtn", onClickCostBtn);
    // Only the pop-up answers the close selector; a carousel page has no dialog of its own to
    // remove.
    if (!m_carouselMode) HVR_BIND_CONTROL_SELECTOR("onCloseBtnClick", onCloseBtnClick);
    return {};
}

bool MonthCardAdvertisingCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_percentLabel", Node*, m_percentLabel);
    HVR_BIND_MEMBER("m_desLabel", Node*, m_desLabel);
    HVR_BIND_MEMBER("m_lblItem1", HVRLabel*, m_lblItem1);
    HVR_BIND_MEMBER("m_lblItem2", HVRLabel*, m_lblItem2);
    HVR_BIND_MEMBER("m_moreLabel", HVRLabel*, m_moreLabel);
    HVR_BIND_MEMBER("m_costLabel", HVRLabel*, m_costLabel);
    HVR_BIND_MEMBER("m_desItemLabel", HVRLabel*, m_desItemLabel);
    HVR_BIND_MEMBER("m_desItemName", HVRLabel*, m_desItemName);
    HVR_BIND_MEMBER("m_nodeItem1", Node*, m_nodeItem1);
    HVR_BIND_MEMBER("m_nodeItem2", Node*, m_nodeItem2);
    HVR_BIND_MEMBER("m_desItemNode", Node*, m_desItemNode);
    HVR_BIND_MEMBER("m_costBtn", ControlButton*, m_costBtn);
    HVR_BIND_MEMBER("m_itemSpr1", Sprite*, m_itemSpr1);
    HVR_BIND_MEMBER("m_itemSpr2", Sprite*, m_itemSpr2);
    // Each mode binds its own touch member; the other one stays null for the life of the cell.
    if (m_carouselMode) {
        HVR_BIND_MEMBER("m_touchSprite", Sprite*, m_touchSprite);
    } else {
        HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
        HVR_BIND_MEMBER("m_lblTitle", HVRLabel*, m_lblTitle);
    }
    return false;
}
