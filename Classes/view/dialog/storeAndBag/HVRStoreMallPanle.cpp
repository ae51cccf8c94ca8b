/*
 * Shows goods for sale as a scrolling table, two items to a row, with five page buttons. A page
 * change rebuilds m_rows from the tool controller's list for that page and reloads the table,
 * which fills new or reused cells from those row texts. Each row handles its own touches: holding
 * a picture shows a description, and tapping a buy button opens a confirmation whose count goes on
 * to buyTool. The row's m_buying flag stops a second confirmation from opening while one purchase
 * is under way.
 */
#include "view/dialog/storeAndBag/HVRStoreMallPanle.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/HVRStoreMallCellTipDlg.h"
#include "view/dialog/storeAndBag/HVRBagRows.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"

using namespace engine;

namespace {
constexpr float kOverscroll = 20;  ///< how far the list may be pulled beyond its top
constexpr float kMallIconSize = 110;

// The two ids of a row text "left:right"; -1 for a missing or unreadable side.
std::pair<int, int> mallRowIds(const std::string& row) {
    const size_t colon = row.find(':');
    // The whole text must be a number: "200:201" gives {200, 201}, while "12x:7" gives {-1, 7}
    // because reading stops at the x. Callers treat -1 as an empty side.
    auto id = [](const std::string& text) {
        char* end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        return text.empty() || *end != '\0' || value < -1 || value > INT32_MAX ? -1 : static_cast<int>(value);
    };
    if (colon == std::string::npos) return {id(row), -1};
    return {id(row.substr(0, colon)), id(row.substr(colon + 1))};
}
}  // namespace

// ---------------------------------------------------------------- StoreMallCell

namespace {
constexpr char kHoldKey[] = "mallCellHold";
constexpr float kLeftDesX = 290;
constexpr float kRightDesX = 172;
constexpr float kRightTipX = 100;
constexpr float kPressedScale = 1.2f;
// The hot decorations of a side, "%d" the side's number.
constexpr const char* kHotParts[] = {"m_hotSpr%d",     "m_hotgraySpr%d", "m_hotNumSpr%d",  "m_hotNumgraySpr%d",
                                     "m_hotdesText%d", "m_hotNum%dText", "m_hotLineSpr%d", "m_hotpriceLabel%d"};

// Sides count from 0 and layout names from 1, so "m_hotSpr%d" with side 0 becomes "m_hotSpr1". The
// pattern must hold exactly one %d, and the result must fit in 31 characters.
std::string sideName(const char* pattern, int side) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, side + 1);
    return name;
}

// Clears everything on the hint layer, whoever put it there, and does nothing when that layer
// doesn't exist.
void emptyHintLevel() {
    if (Layer* layer = HVRSceneController::getInstance()->getCurrentLayerByLevel(StoreMallCell::kHintLevel))
        layer->removeAllChildren();
}

// The amount a resource pack holds: its "para" for a resource item, 0 otherwise.
int packAmount(const HVRToolInfo* tool) {
    if (tool->type != 3 || tool->para.empty()) return 0;
    char* end = nullptr;
    const long value = std::strtol(tool->para.c_str(), &end, 10);
    // Text after the number is accepted here, unlike in mallRowIds: "500x" gives 500, while "abc"
    // gives 0 since no digit was read.
    return end == tool->para.c_str() || value < 0 || value > INT32_MAX ? 0 : static_cast<int>(value);
}
}  // namespace

StoreMallCell* StoreMallCell::create(int leftId, int rightId, Node* listNode) {
    auto* cell = new (std::nothrow) StoreMallCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(leftId, rightId, listNode));
}

// The layout is loaded before setData, which writes to the nodes bound during loading. listNode is
// the visible list area, kept so that touches outside it can be refused.
bool StoreMallCell::init(int leftId, int rightId, Node* listNode) {
    if (!TableViewCell::init()) return false;
    m_listNode = listNode;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Size(HVRStoreMallPanle::kRowWidth, HVRStoreMallPanle::kRowHeight));
    setData(leftId, rightId);
    return true;
}

void StoreMallCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void StoreMallCell::onExit() {
    setTouchEnabled(false);
    // Drops a hold that is still waiting, so no description opens for a row that has left the
    // scene.
    unscheduleAllCallbacks();
    CCTableViewTouchIFCell::onExit();
}

// Serves new cells and cells the table reuses, so it first undoes what an earlier item may have
// left: the open description, the label and icon colours and the grey buttons. Both sides are then
// filled anew.
void StoreMallCell::setData(int leftId, int rightId) {
    m_leftId = leftId;
    m_rightId = rightId;
    if (m_desNode) m_desNode->setVisible(false);
    for (Node* node : {static_cast<Node*>(m_priceLabel1.get()), static_cast<Node*>(m_priceLabel2.get()),
                       m_goldSpr1.get(), m_goldSpr2.get()})
        if (node) node->setColor(Color3B::WHITE);
    for (Node* node : {m_buyBtngraySpr1.get(), m_buyBtngraySpr2.get()})
        if (node) node->setVisible(false);
    fillSide(0);
    fillSide(1);
}

void StoreMallCell::fillSide(int side) {
    const int itemId = side == 0 ? m_leftId : m_rightId;
    Node* node = getItemNode(side);
    Node* picture = side == 0 ? m_picNode1.get() : m_picNode2.get();
    HVRToolController* tools = HVRToolController::getInstance();
    // The empty right half of an odd last row arrives as -1 and ends up hidden here, as does an id
    // the controller doesn't know.
    const bool shown = itemId > 0 && tools->hasToolInfo(itemId);
    if (node) node->setVisible(shown);
    // Done before the early return, so a reused cell doesn't keep the icon of its former item.
    if (picture) picture->removeAllChildren();
    if (!shown) return;
    HVRToolInfo* tool = tools->getToolInfoById(itemId);
    HVRLabel* name = getNameLabel(side);
    HVRLabel* price = getPriceLabel(side);
    if (picture) HVRCommonUtils::createGoodsIcon(itemId, picture, Size(kMallIconSize, kMallIconSize), nullptr, nullptr, name);
    if (name) name->setString(tool->getName());
    if (price) {
        price->setString(CC_CMDITOA(static_cast<int>(tool->price)));
        price->setPositionY(0);
    }
    if (Node* hot = side == 0 ? m_itemHotNode1.get() : m_itemHotNode2.get()) hot->setVisible(false);
    // The hot decorations are hidden for each item shown, on the hot page too.
    for (auto& part : m_hotParts[side])
        if (part) part->setVisible(false);
    // Gold icon and price centred together.
    Node* gold = side == 0 ? m_goldSpr1.get() : m_goldSpr2.get();
    if (Node* group = side == 0 ? m_buyDiamondNode1.get() : m_buyDiamondNode2.get()) {
        const float goldWidth = gold ? gold->getContentSize().width * gold->getScaleX() : 0;
        const float priceWidth = price ? price->getContentSize().width : 0;
        // The price width is read after its new text is set. A 40 wide icon and a 60 wide price
        // put the group at x -50, half of their joint width to the left.
        group->setPositionX(-(goldWidth + priceWidth) / 2);
    }
}

// Returning false leaves the touch to others, and this row then gets no ended or cancelled call
// for it. A claimed touch either starts the hold timer, enlarges a buy button or, elsewhere in the
// row, does nothing yet.
bool StoreMallCell::onTouchBegan(Touch* touch, Event*) {
    m_touchInList = false;
    // A row scrolled partly out of the list still has its full rectangle, so the list area is
    // tested first. Otherwise a hidden part of the row could be pressed.
    if (!m_listNode || !isTouchInside(m_listNode, touch)) return false;
    m_touchInList = true;
    if (!isTouchInside(this, touch)) return false;
    m_touchStart = touch->getLocation();
    const bool hasRight = m_rightId > 0;
    auto holdFor = [this](int side) {
        // The id is read at the press and copied into the timer, so the description is for the
        // item that was pressed even if the row is refilled meanwhile. The key lets endTouch
        // cancel the timer by name.
        const int itemId = side == 0 ? m_leftId : m_rightId;
        scheduleOnce([this, itemId, side](float) { setDesNode(itemId, side); }, kHoldSeconds, kHoldKey);
    };
    if (m_picBG1 && isTouchInside(m_picBG1.get(), touch)) {
        holdFor(0);
    } else if (m_picBG2 && isTouchInside(m_picBG2.get(), touch)) {
        // An empty right half has no item, so its touch isn't claimed.
        if (!hasRight) return false;
        holdFor(1);
    } else if (m_buyBtnSpr1 && isTouchInside(m_buyBtnSpr1.get(), touch)) {
        m_buyBtnSpr1->setScale(kPressedScale);
    } else if (m_buyBtnSpr2 && isTouchInside(m_buyBtnSpr2.get(), touch)) {
        if (!hasRight) return false;
        m_buyBtnSpr2->setScale(kPressedScale);
    }
    return true;
}

// Undoes every effect a press can have, without asking which one took place. Both the ended and
// the cancelled path need it, or a button would stay enlarged and a late hold could still open the
// description.
void StoreMallCell::endTouch() {
    for (Node* button : {m_buyBtnSpr1.get(), m_buyBtnSpr2.get()})
        if (button) button->setScale(1);
    if (m_desNode) m_desNode->setVisible(false);
    unschedule(kHoldKey);
}

void StoreMallCell::onTouchEnded(Touch* touch, Event*) {
    endTouch();
    // Start and end point are compared so that a drag which scrolls the list doesn't buy. The
    // finger must also lift over the button itself.
    if (bag_rows::isTap(m_touchStart, touch->getLocation())) {
        if (m_buyBtnSpr1 && isTouchInside(m_buyBtnSpr1.get(), touch)) onClickBuyBtn1();
        else if (m_rightId > 0 && m_buyBtnSpr2 && isTouchInside(m_buyBtnSpr2.get(), touch)) onClickBuyBtn2();
    }
    emptyHintLevel();  // a contents tip goes with the touch
}

void StoreMallCell::onTouchCancelled(Touch*, Event*) {
    endTouch();
    emptyHintLevel();
}

// Runs when the hold timer fires. Most items use the row's own description box; an item of type 5
// with a "para" gets a separate tip on the hint layer instead, which emptyHintLevel removes when
// the touch ends.
void StoreMallCell::setDesNode(int itemId, int side) {
    HVRToolController* tools = HVRToolController::getInstance();
    if (itemId <= 0 || !tools->hasToolInfo(itemId) || !m_desNode) return;
    const HVRToolInfo* tool = tools->getToolInfoById(itemId);
    m_desNode->setVisible(true);
    m_desNode->setPositionX(side == 0 ? kLeftDesX : kRightDesX);
    if (tool->type == 5 && !tool->para.empty()) {
        m_desNode->setVisible(false);
        // The tip follows the finger's height. A left item held at (150, 480) puts it at (150,
        // 480), a right one held at (500, 480) at (100, 480).
        HVRStoreMallCellTipDlg::showOnHintLayer(tool->para, tool->getName(),
                                                Vec2(side == 1 ? kRightTipX : m_touchStart.x, m_touchStart.y));
        return;
    }
    if (m_desName) m_desName->setString(tool->getName());
    if (m_desLabel) m_desLabel->setString(HVRRecordHelpers::text(tool->des));
}

// Opens the confirmation for one side. It needs a touch that began inside the list, no purchase
// under way in this row and a known item.
void StoreMallCell::onClickBuyBtn(int side) {
    const int itemId = side == 0 ? m_leftId : m_rightId;
    HVRToolController* tools = HVRToolController::getInstance();
    if (!m_touchInList || m_buying || itemId <= 0 || !tools->hasToolInfo(itemId)) return;
    const HVRToolInfo* tool = tools->getToolInfoById(itemId);
    const int unitPrice = static_cast<int>(tool->price);
    // Items without a price can't be bought here, and the division by unitPrice further down
    // relies on this check.
    if (unitPrice <= 0) return;
    // Set before the dialog is shown, and taken back below when no dialog could be made. After a
    // successful purchase onRetBuyTool clears it.
    m_buying = true;
    Node* picture = getPictureBg(side);
    const Vec2 from = picture ? picture->convertToWorldSpace(Vec2::ZERO) : Vec2::ZERO;
    // The store window this row belongs to, when it is the current dialog.
    HVRStoreDlg* store = dynamic_cast<HVRStoreDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    // The call-backs copy this reference, so the row stays alive while the dialog is open even if
    // the table lets go of it.
    HVRSafeObject<StoreMallCell> self(this);
    HVRStoreBuyConfirmDlg* confirm = HVRStoreBuyConfirmDlg::show(
        HVRCommonUtils::getIcon(std::to_string(itemId)), tool->getName(), HVRRecordHelpers::text(tool->des), unitPrice,
        tool->color, nullptr, from, HVRStoreBuyConfirmDlg::kGold, packAmount(tool));
    if (!confirm) {
        m_buying = false;
        return;
    }
    // The confirmation owns its call-backs; they hold the row, never the other way round.
    confirm->setYesCallback(
        CallFuncO::create(
            [self, side, confirm](Ref* count) {
                // confirm is captured as a plain pointer. The dialog owns this call-back, so a
                // counted reference to the dialog in it would form a cycle and keep both alive.
                if (side == 0) self->onBuyTool1(count, confirm);
                else self->onBuyTool2(count, confirm);
            },
            nullptr));
    confirm->setCloseCallback(CallFunc::create([self] { self->onCloseConfirm(); }));
    if (store) {
        const int gold = HVRGlobalData::shared()->playerInfo.gold;
        // The most the player can pay for: 1050 gold at 200 each gives 5. With 150 gold the
        // division gives 0, which is raised to 1 so the slider has a valid range.
        confirm->showSliderBar(std::max(1, gold / unitPrice));
        confirm->setEffNodeRect(store->getBagTabRect(), true);
    }
}

// Called from the dialog's yes call-back with the chosen count. The outcome reaches the dialog
// through purchaseFailed, or this row through onRetBuyTool.
void StoreMallCell::onBuyTool(int side, Ref* count, HVRStoreBuyConfirmDlg* confirm) {
    const int itemId = side == 0 ? m_leftId : m_rightId;
    auto* number = dynamic_cast<Integer*>(count);
    // A count that is missing or not an Integer buys one unit.
    const int units = number ? number->getValue() : 1;
    HVRSafeObject<StoreMallCell> self(this);
    auto* bought = CallFuncO::create([self](Ref*) { self->onRetBuyTool(); }, nullptr);
    // A refused or failed purchase ends the confirmation's wait at once.
    HVRSafeObject<HVRStoreBuyConfirmDlg> dialog(confirm);
    // Here the dialog is held by a counted reference, because the reply may arrive after it has
    // been closed.
    auto* failed = CallFuncO::create([dialog](Ref*) { if (dialog) dialog->purchaseFailed(); }, nullptr);
    // A false result is reported to the dialog right here, while the failed call-back handed in
    // reports a failure that comes later.
    if (!HVRToolController::getInstance()->buyTool(itemId, units, bought, 0, false, true, "StoreMall", failed) &&
        confirm)
        confirm->purchaseFailed();
}

void StoreMallCell::onRetBuyTool() {
    // The notice goes out while m_buying is still set; only afterwards can this row open another
    // confirmation.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBuyConfirmOk);
    m_buying = false;
}

// The buy buttons are bound as plain nodes and hit-tested in the touch handlers, so there are no
// selectors to resolve for a row.
SelectorResolver::MenuItemHandler StoreMallCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler StoreMallCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool StoreMallCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_itemNode1", Node*, m_itemNode1);
    HVR_BIND_MEMBER("m_itemNode2", Node*, m_itemNode2);
    HVR_BIND_MEMBER("m_picNode1", Node*, m_picNode1);
    HVR_BIND_MEMBER("m_picNode2", Node*, m_picNode2);
    HVR_BIND_MEMBER("m_picBG1", Node*, m_picBG1);
    HVR_BIND_MEMBER("m_picBG2", Node*, m_picBG2);
    HVR_BIND_MEMBER("m_nameLabel1", HVRLabel*, m_nameLabel1);
    HVR_BIND_MEMBER("m_nameLabel2", HVRLabel*, m_nameLabel2);
    HVR_BIND_MEMBER("m_priceLabel1", HVRLabel*, m_priceLabel1);
    HVR_BIND_MEMBER("m_priceLabel2", HVRLabel*, m_priceLabel2);
    HVR_BIND_MEMBER("m_goldSpr1", Node*, m_goldSpr1);
    HVR_BIND_MEMBER("m_goldSpr2", Node*, m_goldSpr2);
    HVR_BIND_MEMBER("m_buyDiamondNode1", Node*, m_buyDiamondNode1);
    HVR_BIND_MEMBER("m_buyDiamondNode2", Node*, m_buyDiamondNode2);
    HVR_BIND_MEMBER("m_buyBtnSpr1", Node*, m_buyBtnSpr1);
    HVR_BIND_MEMBER("m_buyBtnSpr2", Node*, m_buyBtnSpr2);
    HVR_BIND_MEMBER("m_buyBtngraySpr1", Node*, m_buyBtngraySpr1);
    HVR_BIND_MEMBER("m_buyBtngraySpr2", Node*, m_buyBtngraySpr2);
    HVR_BIND_MEMBER("m_saleoutSpr1", Node*, m_saleoutSpr1);
    HVR_BIND_MEMBER("m_saleoutSpr2", Node*, m_saleoutSpr2);
    HVR_BIND_MEMBER("m_itemHotNode1", Node*, m_itemHotNode1);
    HVR_BIND_MEMBER("m_itemHotNode2", Node*, m_itemHotNode2);
    // Covers two sides with eight parts each: "m_hotSpr1" lands in m_hotParts[0][0] and
    // "m_hotNum2Text" in m_hotParts[1][5]. The order of kHotParts therefore fixes the index of
    // each part.
    for (int side = 0; side < 2; ++side)
        for (size_t part = 0; part < std::size(kHotParts); ++part)
            HVR_BIND_MEMBER(sideName(kHotParts[part], side).c_str(), Node*, m_hotParts[side][part]);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    return false;
}

// ---------------------------------------------------------------- HVRStoreMallPanle

HVRStoreMallPanle::HVRStoreMallPanle()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

// Touches are listened for only while the panel is in the scene. The store takes the panel out on
// a tab switch, so a hidden mall doesn't react.
void HVRStoreMallPanle::onEnter() {
    Layer::onEnter();
    m_touch.setEnabled(true);
}

void HVRStoreMallPanle::onExit() {
    m_touch.setEnabled(false);
    Layer::onExit();
}

bool HVRStoreMallPanle::onTouchBegan(Touch* touch, Event*) {
    return bag_rows::claimOutsideList(m_infoList.get(), touch, m_touchStart);
}

HVRStoreMallPanle* HVRStoreMallPanle::create(int resourceType) {
    auto* panel = new (std::nothrow) HVRStoreMallPanle();
    if (!panel) return nullptr;
    return autoreleasedOrNull(panel, panel->init(resourceType));
}

HVRStoreMallPanle::~HVRStoreMallPanle() {
    // The table holds plain pointers to this panel as data source and delegate. They are cleared
    // first, so a table that outlives the panel can't call into it.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

// Unknown items, items without a price and items above the castle level are dropped before
// pairing, so a gap can only occur at the very end. Kept ids 200, 201 and 205 give "200:201" and
// "205:-1", in the order of the list.
std::vector<std::string> HVRStoreMallPanle::buildRows(const std::vector<int>& list, int castleLevel) {
    HVRToolController* tools = HVRToolController::getInstance();
    std::vector<int> kept;
    for (int id : list) {
        if (!tools->hasToolInfo(id)) continue;
        const HVRToolInfo* tool = tools->getToolInfoById(id);
        if (tool->price > 0 && tool->lv <= castleLevel) kept.push_back(id);
    }
    std::vector<std::string> rows;
    for (size_t i = 0; i < kept.size(); i += 2)
        rows.push_back(std::to_string(kept[i]) + ":" + (i + 1 < kept.size() ? std::to_string(kept[i + 1]) : "-1"));
    return rows;
}

bool HVRStoreMallPanle::init(int resourceType) {
    if (!Layer::init()) return false;
    m_resourceType = resourceType;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        // The list is stretched before the table is made, because the table takes its size from
        // it.
        m_infoList->setContentSize(Size(size.width, size.height + HVRBaseDialog::getExtendHeight()));
        m_table = TableView::create(this, m_infoList->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setDelegate(this);
            m_table->setTouchPriority(1);
            m_infoList->addChild(m_table.get());
        }
    }
    // Read once here; later page changes filter with this same level.
    m_castleLevel = HVRBuildingController::getInstance()->getMainCityLv(true);
    // Any value outside the page range, such as the default -1, opens the hot page, while 3 opens
    // page 3. This keeps m_currentPage valid as an index for generateData.
    m_currentPage = resourceType >= 1 && resourceType <= kHotPage ? resourceType : kHotPage;
    refreshView();
    if (m_timeNode) m_timeNode->setVisible(false);
    if (m_timeTitleText) m_timeTitleText->setString(HVRRecordHelpers::text("115824"));
    const std::pair<HVRLabel*, const char*> names[] = {{m_tabName1.get(), "101224"}, {m_tabName2.get(), "104902"},
                                                       {m_tabName3.get(), "104953"}, {m_tabName4.get(), "104904"},
                                                       {m_tabName5.get(), "104905"}};
    for (const auto& [label, key] : names)
        if (label) label->setString(HVRRecordHelpers::text(key, {""}));
    return true;
}

// Pages count from 1, and this order must match the lists in generateData, or a button would show
// another page's goods.
ControlButton* HVRStoreMallPanle::getPageButton(int page) const {
    switch (page) {
        case 1: return m_warBtn.get();
        case 2: return m_buffBtn.get();
        case 3: return m_resBtn.get();
        case 4: return m_othBtn.get();
        case 5: return m_hotBtn.get();
        default: return nullptr;
    }
}

void HVRStoreMallPanle::generateData() {
    // All buttons are freed first and the current one is disabled after, so the page left behind
    // can be tapped again.
    for (int page = 1; page <= kHotPage; ++page) {
        if (ControlButton* button = getPageButton(page)) {
            button->setEnabled(true);
            button->setScale(1);
        }
    }
    HVRToolController* tools = HVRToolController::getInstance();
    // Page n reads entry n - 1, so page 3 shows mallList3. init and showPage both keep the page in
    // range, and nothing is checked here.
    const std::vector<int>* lists[] = {&tools->mallList1, &tools->mallList2, &tools->mallList3, &tools->mallListOther,
                                       &tools->hotList};
    if (ControlButton* button = getPageButton(m_currentPage)) {
        button->setEnabled(false);
        button->stopAllActions();
    }
    if (m_timeNode) m_timeNode->setVisible(false);
    m_rows = buildRows(*lists[m_currentPage - 1], m_castleLevel);
}

void HVRStoreMallPanle::refreshView(Ref*) {
    // The rows must be rebuilt before the reload, since the table asks for the row count and cells
    // from m_rows while reloading.
    generateData();
    if (m_table) m_table->reloadData();
}

void HVRStoreMallPanle::showPage(int page) {
    // Tapping the open page keeps the scroll position, as no reload takes place.
    if (page == m_currentPage || page < 1 || page > kHotPage) return;
    m_currentPage = page;
    refreshView();
}

// The two size calls return the size that StoreMallCell::init gives a row. If they differed, rows
// would overlap or leave gaps.
Size HVRStoreMallPanle::tableCellSizeForIndex(TableView*, ssize_t) { return Size(kRowWidth, kRowHeight); }

Size HVRStoreMallPanle::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

TableViewCell* HVRStoreMallPanle::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return nullptr;
    const auto [left, right] = mallRowIds(m_rows[static_cast<size_t>(index)]);
    // A cell that scrolled out is refilled rather than made anew, which is why setData has to
    // reset everything an item can change.
    if (auto* cell = dynamic_cast<StoreMallCell*>(table->dequeueCell())) {
        cell->setData(left, right);
        return cell;
    }
    return StoreMallCell::create(left, right, m_infoList.get());
}

ssize_t HVRStoreMallPanle::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rows.size()); }

void HVRStoreMallPanle::scrollViewDidScroll(ScrollView* view) {
    if (!view) return;
    const float limit = view->minContainerOffset().y - kOverscroll;
    const Vec2 offset = view->getContentOffset();
    // With a minimum offset of -600 the limit is -620, so a pull to -650 is set back to -620 at
    // once, without animation. If setting the offset calls this method again, the offset equals
    // the limit and the test ends it.
    if (offset.y < limit) view->setContentOffset(Vec2(offset.x, limit), false);
}

SelectorResolver::MenuItemHandler HVRStoreMallPanle::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRStoreMallPanle::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickWarBtn", onClickWarBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickBuffBtn", onClickBuffBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickResBtn", onClickResBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickOthBtn", onClickOthBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickHotBtn", onClickHotBtn);
    return {};
}

void HVRStoreMallPanle::onClickWarBtn(Ref*, Control::EventType) { showPage(1); }

void HVRStoreMallPanle::onClickBuffBtn(Ref*, Control::EventType) { showPage(2); }

void HVRStoreMallPanle::onClickResBtn(Ref*, Control::EventType) { showPage(3); }

void HVRStoreMallPanle::onClickOthBtn(Ref*, Control::EventType) { showPage(4); }

void HVRStoreMallPanle::onClickHotBtn(Ref*, Control::EventType) { showPage(kHotPage); }

// Members are matched by the names used in the layout. One the layout doesn't have stays null,
// which is why the other methods test each node before use.
bool HVRStoreMallPanle::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_warBtn", ControlButton*, m_warBtn);
    HVR_BIND_MEMBER("m_buffBtn", ControlButton*, m_buffBtn);
    HVR_BIND_MEMBER("m_resBtn", ControlButton*, m_resBtn);
    HVR_BIND_MEMBER("m_othBtn", ControlButton*, m_othBtn);
    HVR_BIND_MEMBER("m_hotBtn", ControlButton*, m_hotBtn);
    HVR_BIND_MEMBER("m_tabName1", HVRLabel*, m_tabName1);
    HVR_BIND_MEMBER("m_tabName2", HVRLabel*, m_tabName2);
    HVR_BIND_MEMBER("m_tabName3", HVRLabel*, m_tabName3);
    HVR_BIND_MEMBER("m_tabName4", HVRLabel*, m_tabName4);
    HVR_BIND_MEMBER("m_tabName5", HVRLabel*, m_tabName5);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_listbg", Scale9Sprite*, m_listbg);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_drawBgNode", Node*, m_drawBgNode);
    HVR_BIND_MEMBER("m_timeNode", Node*, m_timeNode);
    HVR_BIND_MEMBER("m_timeTitleText", HVRLabel*, m_timeTitleText);
    HVR_BIND_MEMBER("m_timeLeftText", HVRLabel*, m_timeLeftText);
    return false;
}
