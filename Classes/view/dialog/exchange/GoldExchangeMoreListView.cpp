/*
 * Shows the full contents of one offer in a scrolling list, with its prices and a buy button, and
 * a description for the entry being touched. The dialog's init() finds the offer by id, loads
 * sheets and layout, adjusts the size and lets fillList() create one cell per entry. Cells do not
 * know the dialog: they post a notification with name and description when touched and another to
 * hide it, and the dialog observes both between onEnter() and onExit(). The offer is not stored
 * but looked up by id when needed.
 */
#include "view/dialog/exchange/GoldExchangeMoreListView.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRBtnLightEffect.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRPayController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldOfferEntries.h"

using namespace engine;

namespace {

constexpr int kGoodsPack = 1;
constexpr float kFrameSize = 65;
constexpr float kResourceIconSize = 60;
constexpr float kItemIconSize = 90;
constexpr const char* kTypeGiftPack = "2";

// The resource descriptions of types 0 to 3, with the count as {0}.
std::string resourceDescription(int type, int count) {
    // The keys are out of numerical order, so they cannot be computed from the type: type 1 gives
    // "170043" and type 3 gives "170042".
    static const char* const keys[] = {"170041", "170043", "170044", "170042"};
    // The check guards the array index; other types simply have no description.
    if (type < 0 || type > 3) return "";
    return HVRRecordHelpers::text(keys[type], {std::to_string(count)});
}

// The shared map is keyed by text, so id 7 is looked up as "7". The result is null for an unknown
// id and otherwise still belongs to the map, so callers should not keep it.
HVRGoldExchangeItem* offerById(int offerId) {
    auto& offers = HVRGlobalData::shared()->goldExchange;
    auto found = offers.find(std::to_string(offerId));
    return found == offers.end() ? nullptr : found->second.get();
}

// Only the height changes. A node missing from the layout is skipped.
void growHeightBy(Node* node, float by) {
    if (!node) return;
    const Size size = node->getContentSize();
    node->setContentSize(Size(size.width, size.height + by));
}

}  // namespace

// --- the entry ---

GoldExchangeMoreListCell::GoldExchangeMoreListCell()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

GoldExchangeMoreListCell* GoldExchangeMoreListCell::create(int id, int count, int mode, Node* listArea) {
    auto* cell = new (std::nothrow) GoldExchangeMoreListCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(id, count, mode, listArea));
}

bool GoldExchangeMoreListCell::initCell(int id, int count, int mode, Node* listArea) {
    if (!Layer::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    // The list area is set before the early return below, because the touch test needs it in each
    // mode. It is a plain pointer, so the area must outlive the cell.
    m_listArea = listArea;
    m_id = id;
    m_count = count;
    if (m_sign_x) m_sign_x->setString("x");
    // In other modes the cell keeps the layout's own icon and count, and its name and description
    // stay empty.
    if (mode != 0) return true;
    goldoffer::addEntryIcon(m_iconNode.get(), id, kFrameSize, kResourceIconSize, kItemIconSize, m_nameLabel.get());
    if (m_numLabel) m_numLabel->setString(std::to_string(count));
    // Ids below kFirstItemId are resources, described by type and count; the rest are items looked
    // up in the tool table. An id unknown to that table keeps an empty name and description.
    if (id < goldoffer::kFirstItemId) {
        m_shownName = HVRCommonUtils::getResourceNameByType(id);
        m_description = resourceDescription(id, count);
    } else if (HVRToolController::getInstance()->hasToolInfo(id)) {
        HVRToolInfo* info = HVRToolController::getInstance()->getToolInfoById(id);
        m_shownName = info->getName();
        m_description = HVRRecordHelpers::text(info->des);
    }
    return true;
}

void GoldExchangeMoreListCell::onEnter() {
    Layer::onEnter();
    m_touch.setEnabled(true);
}

void GoldExchangeMoreListCell::onExit() {
    m_touch.setEnabled(false);
    Layer::onExit();
}

bool GoldExchangeMoreListCell::insideBoth(Touch* touch) const {
    // Both areas count: a cell scrolled out of view still has a position on the screen, and
    // without the list area it would react to touches outside the visible part.
    return m_listArea && m_touchNode && isTouchInside(m_listArea, touch) && isTouchInside(m_touchNode.get(), touch);
}

bool GoldExchangeMoreListCell::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    if (!insideBoth(touch)) return false;
    // The receiver reads this array by position: name first, description second. The touch height
    // comes third, and showDesNameAndLabel() does not use it.
    Array* info = Array::create();
    info->addObject(String::create(m_shownName));
    info->addObject(String::create(m_description));
    info->addObject(Integer::create(static_cast<int>(m_touchStart.y)));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMoreListCellInfo, info);
    // Claiming the touch is what brings onTouchEnded(), where the description is taken away again.
    return true;
}

void GoldExchangeMoreListCell::onTouchEnded(Touch* touch, Event*) {
    const Vec2 end = touch->getLocation();
    // A move beyond the limit on either axis hides the description wherever the finger lifts.
    // After a shorter move it is hidden when the finger lifts inside both areas.
    const bool moved = std::fabs(end.x - m_touchStart.x) > kMoveSlop || std::fabs(end.y - m_touchStart.y) > kMoveSlop;
    if (moved || insideBoth(touch))
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMoreListCellInfoRemove);
}

SelectorResolver::MenuItemHandler GoldExchangeMoreListCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler GoldExchangeMoreListCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool GoldExchangeMoreListCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_sign_x", HVRLabel*, m_sign_x);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}

// --- the list ---

GoldExchangeMoreListView* GoldExchangeMoreListView::create(int offerId, int variant) {
    auto* view = new (std::nothrow) GoldExchangeMoreListView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(offerId, variant));
}

// Gives back exactly the sheets recorded in m_sheets. If init() fails before recording them, the
// list is empty and nothing is released.
GoldExchangeMoreListView::~GoldExchangeMoreListView() {
    for (int sheet : m_sheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
}

bool GoldExchangeMoreListView::init(int offerId, int variant) {
    if (!HVRBaseDialog::init()) return false;
    m_offerId = offerId;
    m_variant = variant;
    // The list is recorded before the sheets are loaded, so the destructor matches the loading
    // even when a later step of init() fails. Variant 1 does without sheet 12.
    m_sheets = variant == 1 ? std::vector<int>{8, 305} : std::vector<int>{8, 12, 305};
    for (int sheet : m_sheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    setModelLayerTouchCallback([this](Touch* touch) { onModalTouch(touch); });

    HVRGlobalData* data = HVRGlobalData::shared();
    // Start of the tracking data: the id is set here, the source and start time in onEnter(), and
    // onExit() reports all three.
    data->giftTrackInfo = std::to_string(offerId);
    // This may be null. The dialog then still opens, but with an empty list and a disabled button.
    HVRGoldExchangeItem* offer = offerById(offerId);
    const std::vector<GoldOfferEntry> items = goldoffer::reversedEntries(offer ? offer->item : "");

    Node* layout = CCBLoadFile(kLayout, this, this);
    // The list node is the one member the dialog cannot do without, as the scroll view takes its
    // size from it. Other missing nodes are tolerated.
    if (!layout || !m_infoList) return false;
    setContentSize(layout->getContentSize());
    // Long lists get a taller dialog. Only the item entries count for this, not the equipment.
    if (items.size() >= kTallFrom) {
        growHeightBy(m_buildBG.get(), kGridStep);
        growHeightBy(m_infoList.get(), kGridStep);
        // The side pictures are stretched instead of resized: one grid step is expressed as a
        // share of their height. If the step is a tenth of the height, the scale is 1.1 + 0.1 =
        // 1.2. A missing or zero height skips this and avoids a division by zero.
        const float sideHeight = m_leftSpr ? m_leftSpr->getContentSize().height : 0;
        if (sideHeight > 0)
            for (Node* side : {static_cast<Node*>(m_leftSpr.get()), static_cast<Node*>(m_rightSpr.get()),
                               static_cast<Node*>(m_blue_bg.get())})
                if (side) side->setScaleY(1.1f + kGridStep / sideHeight);
        // The button moves down by the same step that the background gained.
        if (m_btnNode) m_btnNode->setPositionY(m_btnNode->getPositionY() - kGridStep);
    }
    // Created after the growth above, so that it takes the final size of the list area.
    m_scrollView = ScrollView::create(m_infoList->getContentSize());
    if (!m_scrollView) return false;
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_infoList->addChild(m_scrollView.get());

    HVRPayController* pay = HVRPayController::getInstance();
    if (m_getLabel) m_getLabel->setString(HVRRecordHelpers::text("115073", {""}));
    if (offer) {
        if (m_oldPriceLabel) m_oldPriceLabel->setString(pay->getDollarText(offer->price, ""));
        if (m_newPriceLabel) m_newPriceLabel->setString(pay->getDollarText(offer->dollar, offer->productId));
        // The amount is shown as the offer's raw text, without the grouping used on other panels.
        if (m_goldNumText) m_goldNumText->setString(offer->goldDoller);
    }
    for (Node* shown : {static_cast<Node*>(m_titleBg.get()), static_cast<Node*>(m_goldNumText.get()),
                        static_cast<Node*>(m_titleGold.get())})
        if (shown) shown->setVisible(true);
    if (m_titleName) m_titleName->setVisible(false);
    if (m_soleOutSpr) m_soleOutSpr->setVisible(false);
    // An unknown offer cannot be bought either.
    const bool bought = !offer || offer->bought;
    // The sold-out picture appears only for a known offer that was bought; for an unknown one the
    // button is merely disabled.
    if (offer && offer->bought && m_soleOutSpr) m_soleOutSpr->setVisible(true);
    if (bought && m_costBtn) m_costBtn->setEnabled(false);

    if (m_costBtn && m_costBtn->getParent()) {
        // The holder shares the button's parent, so the button's position can be used as it is.
        m_lightHolder = Node::create();
        m_lightHolder->setPosition(m_costBtn->getPosition());
        m_costBtn->getParent()->addChild(m_lightHolder.get());
        if (HVRBtnLightEffect* light =
                HVRBtnLightEffect::create(m_costBtn->getContentSize(), Color3B::WHITE, true, 0, 0))
            m_lightHolder->addChild(light);
    }
    // This needs the scroll view and the list area, so it cannot move up.
    if (offer) fillList(offer->item, offer->equipment);

    // This offer type shows a single price, so the old one is hidden and the rest is moved. The
    // block comes late because it overrides texts and positions prepared above.
    if (offer && offer->type == kTypeGiftPack) {
        if (m_soleOutSpr1) m_soleOutSpr1->setVisible(false);
        if (m_oldPriceLabel) m_oldPriceLabel->setVisible(false);
        if (m_getLabel) m_getLabel->setPosition(Vec2(-93, -202));
        if (m_arrowSpr) m_arrowSpr->setPositionY(m_arrowSpr->getPositionY() + 8);
        if (m_newPriceLabel) m_newPriceLabel->setPositionY(-202);
    }
    return true;
}

// Builds plain rows from the items and a grid of three columns from the equipment, both inside the
// scroll view's container. Positions are counted from the bottom, because y grows upwards, so the
// first entry gets the highest place.
void GoldExchangeMoreListView::fillList(const std::string& items, const std::string& equipment) {
    const float width = m_infoList->getContentSize().width;
    const float height = m_infoList->getContentSize().height;
    Node* container = m_scrollView->getContainer();
    const std::vector<GoldOfferEntry> rows = goldoffer::reversedEntries(items);
    if (!rows.empty()) {
        const float n = static_cast<float>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            GoldExchangeMoreListCell* cell = GoldExchangeMoreListCell::create(rows[i].id, rows[i].count, 0, m_infoList.get());
            // Positions come from the index, so a cell that could not be created leaves a gap and
            // the others stay in place.
            if (!cell) continue;
            // With three rows the factors are 1.3, 0.3 and -0.7 row heights, from the first entry
            // to the last.
            cell->setPosition(Vec2(0, (n - static_cast<float>(i) - 1.7f) * kRowHeight));
            container->addChild(cell);
        }
        m_scrollView->setContainerSize(Size(width, kRowHeight * n));
        // An offset of 0 would show the bottom of the content. With a view 300 high and content
        // 500 high, the offset of -200 shows the top.
        m_scrollView->setContentOffset(Vec2(0, height - kRowHeight * n));
    }
    const std::vector<GoldOfferEntry> grid = goldoffer::reversedEntries(equipment);
    if (!grid.empty()) {
        // Rounds up to whole lines: 6 entries give 2 lines and 7 give 3.
        const int lines = static_cast<int>((grid.size() + 2) / 3);
        for (size_t i = 0; i < grid.size(); ++i) {
            GoldExchangeMoreListCell* cell = GoldExchangeMoreListCell::create(grid[i].id, grid[i].count, 0, m_infoList.get());
            if (!cell) continue;
            const int line = static_cast<int>(i / 3);
            cell->setPosition(Vec2(static_cast<float>(i % 3) * kGridStep, static_cast<float>(lines - 1 - line) * kGridStep));
            container->addChild(cell);
        }
        m_scrollView->setContainerSize(Size(width, kGridStep * lines));
        m_scrollView->setContentOffset(Vec2(0, height - kGridStep * lines));
    }
}

std::vector<GoldExchangeMoreListCell*> GoldExchangeMoreListView::getEntries() const {
    std::vector<GoldExchangeMoreListCell*> entries;
    if (!m_scrollView) return entries;
    // The container may hold other nodes, so the cast keeps just the cells. The pointers remain
    // owned by the container.
    for (Node* child : m_scrollView->getContainer()->getChildren())
        if (auto* entry = dynamic_cast<GoldExchangeMoreListCell*>(child)) entries.push_back(entry);
    return entries;
}

void GoldExchangeMoreListView::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &GoldExchangeMoreListView::showDesNameAndLabel, notice::kMoreListCellInfo);
    centre->addObserver(this, &GoldExchangeMoreListView::removeDesNameAndLabel, notice::kMoreListCellInfoRemove);
    HVRGlobalData* data = HVRGlobalData::shared();
    data->giftTrackSource = kOpenType;
    // Taken on entering, so the report in onExit() can tell when the viewing began.
    data->giftTrackStart = data->getTimeStamp();
}

void GoldExchangeMoreListView::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kMoreListCellInfo);
    centre->removeObserver(this, notice::kMoreListCellInfoRemove);
    HVRGlobalData* data = HVRGlobalData::shared();
    data->outsideViewOpen = false;
    // The report reads the shared fields, so it must come before they are cleared below.
    HVRCommonUtils::giftDataTrack(data->giftTrackSource, data->giftTrackInfo, data->giftTrackStart);
    data->giftTrackInfo.clear();
    data->giftTrackSource = kClosedType;
    HVRBaseDialog::onExit();
}

void GoldExchangeMoreListView::showDesNameAndLabel(Ref* object) {
    if (!m_desNode) return;
    auto* info = dynamic_cast<Array*>(object);
    // The object is accepted only as an array with at least two entries that are both strings.
    // Anything else hides the description instead of showing part of it.
    auto* name = info && info->count() >= 2 ? dynamic_cast<String*>(info->objectAtIndex(0)) : nullptr;
    auto* text = info && info->count() >= 2 ? dynamic_cast<String*>(info->objectAtIndex(1)) : nullptr;
    if (!name || !text) {
        m_desNode->setVisible(false);
        return;
    }
    m_desNode->setVisible(true);
    if (m_desName) m_desName->setString(name->getCString());
    if (m_desLabel) m_desLabel->setString(text->getCString());
}

void GoldExchangeMoreListView::removeDesNameAndLabel(Ref*) {
    if (m_desNode && m_desNode->isVisible()) m_desNode->setVisible(false);
}

void GoldExchangeMoreListView::onClickCostBtn(Ref*, Control::EventType) {
    // The offer is looked up again at the moment of the press, so a change in the shared offers
    // since init() is respected. One that has vanished or been bought meanwhile is not paid for.
    HVRGoldExchangeItem* offer = offerById(m_offerId);
    if (!offer || offer->bought) return;
    HVRPayController::getInstance()->callPayment(offer, "GoldExchangeView");
}

void GoldExchangeMoreListView::onModalTouch(Touch* touch) {
    // Touches on the background belong to the dialog and do not close it. If the layout has no
    // background node, a touch anywhere closes it.
    if (!touch || (m_buildBG && isTouchInside(m_buildBG.get(), touch))) return;
    HVRDialogController::getInstance()->removeDialog(this, true);
    // From here on the method uses no member, so it does not matter whether the removal has
    // destroyed the dialog. The two notices tell other views that it has closed.
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->postNotification(notice::kGoldExchangeAdvertisingScroll);
    centre->postNotification(notice::kRechargeActCellScrollView, Bool::create(true));
}

SelectorResolver::MenuItemHandler GoldExchangeMoreListView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler GoldExchangeMoreListView::onResolveCCBCCControlSelector(Ref* target,
                                                                                        const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCostBtn", onClickCostBtn);
    return {};
}

// Names without a match return false, and their members stay null, which is why init() tests
// nearly each node before using it.
bool GoldExchangeMoreListView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_goldNumText", HVRLabelBMFont*, m_goldNumText);
    HVR_BIND_MEMBER("m_oldPriceLabel", HVRLabel*, m_oldPriceLabel);
    HVR_BIND_MEMBER("m_newPriceLabel", HVRLabel*, m_newPriceLabel);
    HVR_BIND_MEMBER("m_getLabel", HVRLabel*, m_getLabel);
    HVR_BIND_MEMBER("m_costBtn", ControlButton*, m_costBtn);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_soleOutSpr", Sprite*, m_soleOutSpr);
    HVR_BIND_MEMBER("m_soleOutSpr1", Sprite*, m_soleOutSpr1);
    HVR_BIND_MEMBER("m_arrowSpr", Sprite*, m_arrowSpr);
    HVR_BIND_MEMBER("m_leftSpr", Sprite*, m_leftSpr);
    HVR_BIND_MEMBER("m_rightSpr", Sprite*, m_rightSpr);
    HVR_BIND_MEMBER("m_titleGold", Sprite*, m_titleGold);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_titleName", HVRLabel*, m_titleName);
    HVR_BIND_MEMBER("m_titleBg", Scale9Sprite*, m_titleBg);
    HVR_BIND_MEMBER("m_blue_bg", Scale9Sprite*, m_blue_bg);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    return false;
}
