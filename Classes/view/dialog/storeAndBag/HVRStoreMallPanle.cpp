#include "view/dialog/storeAndBag/HVRStoreMallPanle.h"

#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBaseDialog.h"

using namespace engine;

namespace {
constexpr float kOverscroll = 20;  ///< how far the list may be pulled beyond its top
constexpr float kMallIconSize = 110;

// The two ids of a row text "left:right"; -1 for a missing or unreadable side.
std::pair<int, int> mallRowIds(const std::string& row) {
    const size_t colon = row.find(':');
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

StoreMallCell* StoreMallCell::create(int leftId, int rightId, Node* listNode) {
    auto* cell = new (std::nothrow) StoreMallCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(leftId, rightId, listNode));
}

bool StoreMallCell::init(int leftId, int rightId, Node* listNode) {
    if (!TableViewCell::init()) return false;
    m_listNode = listNode;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Size(HVRStoreMallPanle::kRowWidth, HVRStoreMallPanle::kRowHeight));
    setData(leftId, rightId);
    return true;
}

void StoreMallCell::setData(int leftId, int rightId) {
    m_leftId = leftId;
    m_rightId = rightId;
    fillSide(leftId, m_itemNode1.get(), m_picNode1.get(), m_nameLabel1.get(), m_priceLabel1.get());
    fillSide(rightId, m_itemNode2.get(), m_picNode2.get(), m_nameLabel2.get(), m_priceLabel2.get());
}

void StoreMallCell::fillSide(int itemId, Node* side, Node* picture, HVRLabel* name, HVRLabel* price) {
    HVRToolController* tools = HVRToolController::getInstance();
    const bool shown = itemId > 0 && tools->hasToolInfo(itemId);
    if (side) side->setVisible(shown);
    if (picture) picture->removeAllChildren();
    if (!shown) return;
    HVRToolInfo* tool = tools->getToolInfoById(itemId);
    if (picture) HVRItemIcons::createGoodsIcon(itemId, picture, Size(kMallIconSize, kMallIconSize), nullptr, nullptr, nullptr);
    if (name) name->setString(tool->getName());
    if (price) price->setString(CC_CMDITOA(static_cast<int>(tool->price)));
}

SelectorResolver::MenuItemHandler StoreMallCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler StoreMallCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool StoreMallCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_itemNode1", Node*, m_itemNode1);
    HVR_BIND_MEMBER("m_itemNode2", Node*, m_itemNode2);
    HVR_BIND_MEMBER("m_picNode1", Node*, m_picNode1);
    HVR_BIND_MEMBER("m_picNode2", Node*, m_picNode2);
    HVR_BIND_MEMBER("m_nameLabel1", HVRLabel*, m_nameLabel1);
    HVR_BIND_MEMBER("m_nameLabel2", HVRLabel*, m_nameLabel2);
    HVR_BIND_MEMBER("m_priceLabel1", HVRLabel*, m_priceLabel1);
    HVR_BIND_MEMBER("m_priceLabel2", HVRLabel*, m_priceLabel2);
    return false;
}

// ---------------------------------------------------------------- HVRStoreMallPanle

HVRStoreMallPanle* HVRStoreMallPanle::create(int resourceType) {
    auto* panel = new (std::nothrow) HVRStoreMallPanle();
    if (!panel) return nullptr;
    return autoreleasedOrNull(panel, panel->init(resourceType));
}

HVRStoreMallPanle::~HVRStoreMallPanle() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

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
    m_castleLevel = HVRBuildingController::getInstance()->getMainCityLv(true);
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
    for (int page = 1; page <= kHotPage; ++page) {
        if (ControlButton* button = getPageButton(page)) {
            button->setEnabled(true);
            button->setScale(1);
        }
    }
    HVRToolController* tools = HVRToolController::getInstance();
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
    generateData();
    if (m_table) m_table->reloadData();
}

void HVRStoreMallPanle::showPage(int page) {
    if (page == m_currentPage || page < 1 || page > kHotPage) return;
    m_currentPage = page;
    refreshView();
}

Size HVRStoreMallPanle::tableCellSizeForIndex(TableView*, ssize_t) { return Size(kRowWidth, kRowHeight); }

Size HVRStoreMallPanle::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

TableViewCell* HVRStoreMallPanle::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return nullptr;
    const auto [left, right] = mallRowIds(m_rows[static_cast<size_t>(index)]);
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
    if (offset.y < limit) view->setContentOffset(Vec2(offset.x, limit), false);
}

SelectorResolver::MenuItemHandler HVRStoreMallPanle::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRStoreMallPanle::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    const char* handlers[] = {"onClickWarBtn", "onClickBuffBtn", "onClickResBtn", "onClickOthBtn", "onClickHotBtn"};
    for (int page = 1; page <= kHotPage; ++page)
        if (hvr_bind::noteRow(handlers[page - 1]), selectorName == handlers[page - 1]) return [this, page](Ref*, Control::EventType) { showPage(page); };
    return {};
}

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
