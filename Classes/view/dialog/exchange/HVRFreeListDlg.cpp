/*
 * Lists the contents of one offer as rows that tick themselves off one after another. The dialog
 * looks the offer up in the shared map by its id, turns the item and equipment texts into entries,
 * and gives each a RechargeLargeCell placed in a scroll view. Each row runs its own timer from its
 * index, so the dialog does not drive the ticking. The order in init matters: the layout is loaded
 * and stretched first, then the scroll view takes the final list size, and updateInfo comes last
 * because it does nothing without that view.
 */
#include "view/dialog/exchange/HVRFreeListDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"
#include "view/dialog/exchange/GoldOfferEntries.h"

using namespace engine;

namespace {

constexpr int kFreeListSheets[] = {8, 12};
constexpr int kGoodsPack = 1;
constexpr float kFreeRowIcon = 50;
constexpr const char* kTickTimer = "RechargeLargeCell::tick";

// Text that is not a whole number gives 0, since wholeNumber leaves its output untouched on
// failure.
int goldAmount(const std::string& text) {
    int gold = 0;
    goldoffer::wholeNumber(text, gold);
    return gold;
}

}  // namespace

// --- one row ---

RechargeLargeCell* RechargeLargeCell::create(int index, int id, int number, int withoutIcon, bool) {
    auto* cell = new (std::nothrow) RechargeLargeCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(index, id, number, withoutIcon));
}

bool RechargeLargeCell::initCell(int index, int id, int number, int withoutIcon) {
    if (!Node::init()) return false;
    m_index = index;
    m_itemId = id;
    m_number = number;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    if (m_greenYes) m_greenYes->setVisible(false);
    // A nonzero withoutIcon leaves the icon and the name alone; the count is still written and the
    // tick still scheduled.
    if (withoutIcon == 0) {
        if (index != 0) {
            goldoffer::addEntryIcon(m_iconNode.get(), id, 0, kFreeRowIcon, kFreeRowIcon, m_nameLabel.get());
        } else {
            // In the gold row the id parameter carries the amount, not an id. For 5000 gold the
            // call is create(0, 5000, 1, 0, flag): 5000 goes into the name text and the count
            // label shows 1.
            goldoffer::addResourceIcon(m_iconNode.get(), kGoldType, 0, kFreeRowIcon);
            if (m_nameLabel) m_nameLabel->setString(HVRRecordHelpers::text("115169", {std::to_string(id)}));
        }
    }
    if (m_numLabel) m_numLabel->setString(std::to_string(number));
    // The delay grows with the index, which makes the ticks run down the list: row 0 after 0.5 s,
    // row 4 after 1.5 s.
    scheduleOnce([this](float) { tickOff(); }, tickDelay(index), kTickTimer);
    return true;
}

void RechargeLargeCell::tickOff() {
    // Index 19 is the last with a fly-out; from 20 on a row just shows its tick. The reward is
    // wrapped as a list holding one dictionary, whose "value" has itemId and number as strings.
    if (m_index < kFlyingRows) {
        Dictionary* value = Dictionary::create();
        value->setObject(String::create(std::to_string(m_itemId)), "itemId");
        value->setObject(String::create(std::to_string(m_number)), "number");
        Dictionary* reward = Dictionary::create();
        reward->setObject(value, "value");
        Array* list = Array::create();
        list->addObject(reward);
        PortActController::getInstance()->flyRewardOnlyOne(m_index, list);
    }
    if (m_greenYes) m_greenYes->setVisible(true);
}

SelectorResolver::MenuItemHandler RechargeLargeCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler RechargeLargeCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool RechargeLargeCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_greenYes", Sprite*, m_greenYes);
    return false;
}

// --- the list ---

HVRFreeListDlg* HVRFreeListDlg::create(int offerId) {
    auto* dialog = new (std::nothrow) HVRFreeListDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(offerId));
}

HVRFreeListDlg::~HVRFreeListDlg() {
    // Set in init right after the sheets are loaded, so a dialog whose base init failed does not
    // release sheets it never took.
    if (!m_sheetsLoaded) return;
    for (int sheet : kFreeListSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
}

bool HVRFreeListDlg::init(int offerId) {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kFreeListSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    m_offerId = offerId;
    Node* layout = CCBLoadFile(kLayout, this, this);
    if (!layout || !m_infoList) return false;
    setContentSize(layout->getContentSize());

    // The double cast drops the fraction, so the sizes and the button position change by the same
    // whole number: 85.6 becomes 85.
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    // The two backgrounds and the list grow by the extra height, and the button node moves down by
    // as much to stay below them. This has to come before the scroll view is created, because that
    // copies the size of m_infoList.
    for (Node* node : {static_cast<Node*>(m_buildBG.get()), static_cast<Node*>(m_listBg.get()), m_infoList.get()}) {
        if (!node) continue;
        const Size size = node->getContentSize();
        node->setContentSize(Size(size.width, size.height + extend));
    }
    if (m_btnNode) m_btnNode->setPositionY(m_btnNode->getPositionY() - extend);

    if (m_titleName) m_titleName->setString(HVRRecordHelpers::text("101148"));
    if (m_againBtn) m_againBtn->setVisible(false);
    if (m_okBtn) m_okBtn->setTitleForState(HVRRecordHelpers::text("110031"), Control::State::NORMAL);
    if (!otherSaleId().empty() && m_againBtn) {
        m_againBtn->setVisible(true);
        m_againBtn->setTitleForState(HVRRecordHelpers::text("101149"), Control::State::NORMAL);
    }
    // With the second button hidden or absent from the layout, the remaining one takes the x of
    // m_btnNode.
    if (m_okBtn && m_btnNode && (!m_againBtn || !m_againBtn->isVisible())) m_okBtn->setPositionX(m_btnNode->getPositionX());

    m_scrollView = ScrollView::create(m_infoList->getContentSize());
    if (!m_scrollView) return false;
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_infoList->addChild(m_scrollView.get());
    updateInfo(true);
    return true;
}

// Map keys are the offer ids as text, so the own id is converted once and compared as a string.
// The end time and the bought flag are not looked at.
std::string HVRFreeListDlg::otherSaleId() const {
    const std::string own = std::to_string(m_offerId);
    for (const auto& [id, offer] : HVRGlobalData::shared()->goldExchange)
        if (offer && offer->type == HVRGoldExchangeItem::kTypeLimitedSale && offer->popupImage != "close" && id != own)
            return id;
    return "";
}

// Rows are added to whatever the container already holds; nothing is cleared here.
void HVRFreeListDlg::updateInfo(bool flag) {
    auto& offers = HVRGlobalData::shared()->goldExchange;
    auto found = offers.find(std::to_string(m_offerId));
    if (found == offers.end() || !found->second || !m_scrollView) return;
    HVRGoldExchangeItem* offer = found->second.get();
    Node* container = m_scrollView->getContainer();
    const float width = m_infoList->getContentSize().width;
    const float height = m_infoList->getContentSize().height;

    // The gold row belongs to this block, so an offer with an empty item text shows no gold. If
    // the text has no valid entry, the gold row stands alone.
    if (!offer->item.empty()) {
        // The gold row on top of the n item rows: n + 1 rows in a content of (n + 1) x 60.
        const std::vector<GoldOfferEntry> items = goldoffer::reversedEntries(offer->item);
        const int rows = static_cast<int>(items.size()) + 1;
        for (int i = 0; i < rows; ++i) {
            RechargeLargeCell* cell = i == 0 ? RechargeLargeCell::create(0, goldAmount(offer->goldDoller), 1, 0, flag)
                                             : RechargeLargeCell::create(i, items[i - 1].id, items[i - 1].count, 0, flag);
            if (!cell) continue;
            // Rows are placed from the bottom up, so row 0 gets the highest y. For "1;2|3;4" there
            // are 3 rows: gold at 120, {3, 4} at 60 and {1, 2} at 0. A row that could not be made
            // leaves its place blank, as positions follow i.
            cell->setPosition(Vec2(0, static_cast<float>(rows - 1 - i) * kRowHeight));
            container->addChild(cell);
        }
        m_scrollView->setContainerSize(Size(width, rows * kRowHeight));
        m_scrollView->setContentOffset(Vec2(0, height - rows * kRowHeight));
    }
    if (!offer->equipment.empty()) {
        const std::vector<GoldOfferEntry> grid = goldoffer::reversedEntries(offer->equipment);
        // Rounds up to full lines of three: 7 entries give (7 + 2) / 3 = 3 lines. Entry 4 then
        // sits in column 1 of the middle line, at x 156 and y 156, and entry 0 at x 0 and y 312.
        const int lines = static_cast<int>((grid.size() + 2) / 3);
        for (size_t i = 0; i < grid.size(); ++i) {
            RechargeLargeCell* cell = RechargeLargeCell::create(static_cast<int>(i), grid[i].id, grid[i].count, 1, flag);
            if (!cell) continue;
            cell->setPosition(Vec2(static_cast<float>(i % 3) * kGridStep,
                                   static_cast<float>(lines - 1 - static_cast<int>(i / 3)) * kGridStep));
            container->addChild(cell);
        }
        m_scrollView->setContainerSize(Size(width, lines * kGridStep));
        m_scrollView->setContentOffset(Vec2(0, height - lines * kGridStep));
    }
}

void HVRFreeListDlg::onClickCollectBtn(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void HVRFreeListDlg::onClickAgainBtn(Ref*, Control::EventType) {
    int other = 0;
    // The sale is looked up again at the click, since the map may have changed since the button
    // was shown. An empty or non-numeric id fails the conversion and the dialog simply stays open.
    if (!goldoffer::wholeNumber(otherSaleId(), other)) return;
    if (m_scrollView) m_scrollView->getContainer()->removeAllChildren();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // This dialog may be among those removed and could be destroyed here, so the lines after it
    // use just the locals other and dialogs.
    dialogs->removeAllDialog();
    if (GoldExchangeMoreListView* list = GoldExchangeMoreListView::create(other, 0))
        dialogs->addDialog(list, false, true);
}

SelectorResolver::MenuItemHandler HVRFreeListDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRFreeListDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                              const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCollectBtn", onClickCollectBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickAgainBtn", onClickAgainBtn);
    return {};
}

bool HVRFreeListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_listBg", Scale9Sprite*, m_listBg);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_okBtn", ControlButton*, m_okBtn);
    HVR_BIND_MEMBER("m_againBtn", ControlButton*, m_againBtn);
    HVR_BIND_MEMBER("m_titleName", HVRLabel*, m_titleName);
    return false;
}
