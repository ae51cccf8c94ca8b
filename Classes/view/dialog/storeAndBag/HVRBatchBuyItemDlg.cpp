/*
 * Turns an item's sales text into bundles of a count and a gold price and lists them, one buy row
 * to a bundle, in a table under a heading. init loads the layout, stretches the background, builds
 * the table and then calls updateInfo, which parses the text into two parallel vectors and reloads
 * the table. The table calls back through gridAtIndex, which reads those vectors by index and
 * fills a new or reused HVRBatchItemCell. While the dialog is on stage, a tool-change notice
 * rewrites the heading and leaves the rows alone.
 */
#include "view/dialog/storeAndBag/HVRBatchBuyItemDlg.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/storeAndBag/HVRBatchItemCell.h"

using namespace engine;

namespace {
constexpr double kMaxPrice = 1.0e9;  // a bundle's price shown and sent stays within int

// The pieces between the separators, empty ones kept.
std::vector<std::string> pieces(const std::string& text, char separator) {
    // Text without a separator comes back as one piece, and an empty text as one empty piece. "5;"
    // gives "5" and "", so the part count is right and the empty price is left for goldPrice to
    // refuse.
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// strtoll stops at the first character it can't read, so the end check refuses "12x". errno has to
// be zeroed first, as strtoll sets it on overflow but doesn't clear it on success. count is
// written only when true is returned.
bool wholeCount(const std::string& text, int& count) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < 1 || value > INT32_MAX) return false;
    count = static_cast<int>(value);
    return true;
}

// An overflowing text makes strtod return infinity and "nan" parses too, so isfinite is needed
// beside the range check. price stays as it was on failure.
bool goldPrice(const std::string& text, float& price) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(value) || value <= 0 || value > kMaxPrice) return false;
    price = static_cast<float>(value);
    return true;
}
}  // namespace

std::vector<HVRBatchBuyItemDlg::Bundle> HVRBatchBuyItemDlg::parseSales(const std::string& sales) {
    std::vector<Bundle> bundles;
    if (sales.empty()) return bundles;
    for (const std::string& entry : pieces(sales, '|')) {
        const std::vector<std::string> parts = pieces(entry, ';');
        Bundle bundle{0, 0};
        // The size test comes first, since the calls after it read parts[0] and parts[1]. With
        // "10;450|5|0;20" the first entry becomes {10, 450}; "5" has one part and "0;20" a count
        // below 1, so both are skipped and parsing goes on.
        if (parts.size() != 2 || !wholeCount(parts[0], bundle.count) || !goldPrice(parts[1], bundle.price)) continue;
        bundles.push_back(bundle);
    }
    return bundles;
}

HVRBatchBuyItemDlg* HVRBatchBuyItemDlg::create(int itemId, int countNeeded) {
    auto* dialog = new (std::nothrow) HVRBatchBuyItemDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(itemId, countNeeded));
}

HVRBatchBuyItemDlg::~HVRBatchBuyItemDlg() {
    // Cuts the table's links to this dialog, so that a table still held elsewhere can't call into
    // a destroyed object.
    if (m_table) {
        m_table->setMultiTableViewDataSource(nullptr);
        m_table->setMultiColTableViewDelegate(nullptr);
    }
    HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
    HVRLoadSprite::releaseDynamicResourceByType(1);
}

bool HVRBatchBuyItemDlg::init(int itemId, int countNeeded) {
    if (!HVRBaseDialog::init()) return false;
    m_itemId = itemId;
    m_countNeeded = countNeeded;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_buildBG) {
        // The list moves down by the height the background gained and grows by the same amount:
        // with 120 gained, y drops by 120 and the height rises by 120. This must come before the
        // table is created, as the table takes its size from the list.
        const float before = m_buildBG->getContentSize().height;
        changeBGHeight(m_buildBG.get());
        const float gained = m_buildBG->getContentSize().height - before;
        if (m_infoList) {
            m_infoList->setPositionY(m_infoList->getPositionY() - gained);
            m_infoList->setContentSize(Size(m_infoList->getContentSize().width, m_infoList->getContentSize().height + gained));
        }
    }
    setTitleName(HVRRecordHelpers::text("104910"));
    if (m_infoList) {
        m_table = HVRMultiColumnTableView::create(this, m_infoList->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setMultiColTableViewDelegate(this);
            m_table->setTouchPriority(3);
            m_infoList->addChild(m_table.get());
        }
    }
    updateInfo();
    return true;
}

// Both vectors are cleared and refilled in step, so an index means the same bundle in each. The
// reload comes last because the table's callbacks read them.
void HVRBatchBuyItemDlg::updateInfo() {
    m_counts.clear();
    m_prices.clear();
    refreashData();
    // A bundle of no price would be charged at count x the unit price: it is not offered.
    for (const Bundle& bundle : parseSales(HVRToolController::getInstance()->getToolInfoById(m_itemId)->sales)) {
        m_counts.push_back(bundle.count);
        m_prices.push_back(bundle.price);
    }
    if (m_table) m_table->reloadData();
}

void HVRBatchBuyItemDlg::refreashData(Ref*) {
    if (!m_nameLabel) return;
    if (m_itemId == kNoHeadingItem) {
        m_nameLabel->setVisible(false);
        return;
    }
    HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(m_itemId);
    m_nameLabel->setString(HVRRecordHelpers::text(
        "104911", {tool->getName(), CC_CMDITOA(tool->getCNT()), CC_CMDITOA(m_countNeeded)}));
}

void HVRBatchBuyItemDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRBatchBuyItemDlg::refreashData,
                                                                   notice::kToolChange);
}

void HVRBatchBuyItemDlg::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kToolChange);
    HVRBaseDialog::onExit();
}

TableViewCell* HVRBatchBuyItemDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    // A grid index is also a bundle index, because numberOfGridsInCell gives one grid to a row.
    if (gridIndex < 0 || static_cast<size_t>(gridIndex) >= m_counts.size()) return nullptr;
    const int count = m_counts[static_cast<size_t>(gridIndex)];
    const float price = m_prices[static_cast<size_t>(gridIndex)];
    if (auto* row = dynamic_cast<HVRBatchItemCell*>(table->dequeueGrid())) {
        row->setData(m_itemId, count, price);
        return row;
    }
    return HVRBatchItemCell::create(m_itemId, count, price);
}

ssize_t HVRBatchBuyItemDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    return static_cast<ssize_t>(m_counts.size());
}

ssize_t HVRBatchBuyItemDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return 1; }

Size HVRBatchBuyItemDlg::gridSizeForTable(HVRMultiColumnTableView*) { return Size(kRowWidth, kRowHeight); }

// A press on the row itself does nothing; buying goes through the row's own button.
void HVRBatchBuyItemDlg::gridTouched(HVRMultiColumnTableView*, TableViewCell*) {}

SelectorResolver::MenuItemHandler HVRBatchBuyItemDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRBatchBuyItemDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRBatchBuyItemDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    return false;
}
