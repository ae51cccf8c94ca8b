/*
 * Turns a reward dictionary into a scrolling table. init collects m_keys, which fixes the order of
 * the lines, and m_amounts, which holds their values; the table then calls back for the line
 * count, size and cells. Both are filled once, so changed rewards need a new view.
 */
#include "view/dialog/rescue/ExploreQuestDetailView.h"

#include "Ext/GUI/HVRTouchUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/rescue/ExploreQuestDetailCell.h"

using namespace engine;

namespace {

// Display order of the resources. One missing from the rewards gets no line, and a resource key
// absent from this table is not shown.
constexpr const char* kResourceOrder[] = {"wood", "food", "iron", "stone", "gold", "exp"};

}  // namespace

ExploreQuestDetailView::ExploreQuestDetailView()
    : m_touch(this, true, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

ExploreQuestDetailView* ExploreQuestDetailView::create(Dictionary* rewards, Node* container) {
    auto* view = new (std::nothrow) ExploreQuestDetailView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(rewards, container));
}

ExploreQuestDetailView::~ExploreQuestDetailView() {
    // The table may outlive this view if something else still holds it, so its pointers back are
    // cleared. It is null when init stopped early.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool ExploreQuestDetailView::init(Dictionary* rewards, Node* container) {
    if (!Layer::init()) return false;
    m_amounts = Dictionary::create();
    auto note = [this](const std::string& key, Ref* amount) {
        // Tested before setObject, which would make each key look known. A repeated id keeps its
        // first place but takes the last count, not the sum: "7,2|9,1|7,5" lists 7 with 5, then 9
        // with 1.
        if (!m_amounts->objectForKey(key)) m_keys.push_back(key);
        m_amounts->setObject(amount, key);
    };
    for (const char* key : kResourceOrder)
        if (Ref* amount = rewards ? rewards->objectForKey(key) : nullptr) note(key, amount);
    // "goods": pairs of item id and count joined by ",", the pairs separated by "|". A pair
    // without an id or a count adds nothing.
    const std::string goods = HVRDictReader::getString(rewards, "goods");
    for (const std::string& piece : HVRRecordHelpers::split(goods, "|")) {
        const std::vector<std::string> parts = HVRRecordHelpers::split(piece, ",");
        if (parts.size() < 2) continue;
        // The count stays text here and amountOf reads it as a number. Parts after the second are
        // ignored.
        note(parts[0], String::create(parts[1]));
    }
    const Size size = container ? container->getContentSize() : Size::ZERO;
    setContentSize(size);
    m_table = TableView::create(this, size);
    if (m_table) {
        m_table->setDelegate(this);
        m_table->setDirection(ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_table->setTouchPriority(1);
        m_table->setPosition(Vec2(10, 0));
        addChild(m_table.get());
        // Comes after the keys, direction and fill order are set, because the reload asks this
        // view for its lines and lays them out.
        m_table->reloadData();
    }
    m_touch.setEnabled(true);
    return true;
}

void ExploreQuestDetailView::onExit() {
    m_touch.setEnabled(false);
    Layer::onExit();
}

bool ExploreQuestDetailView::onTouchBegan(Touch* touch, Event*) { return m_table && isTouchInside(m_table.get(), touch); }

int ExploreQuestDetailView::amountOf(const std::string& key) const { return HVRDictReader::getInt(m_amounts.get(), key); }

Size ExploreQuestDetailView::tableCellSizeForIndex(TableView* table, ssize_t) { return cellSizeForTable(table); }

// Each line has the same size, so five rewards take 5 * 70 = 350 of height and scroll when the
// container is lower.
Size ExploreQuestDetailView::cellSizeForTable(TableView*) { return Size(kLineWidth, kLineHeight); }

TableViewCell* ExploreQuestDetailView::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_keys.size()) return nullptr;
    const std::string& key = m_keys[static_cast<size_t>(index)];
    const int amount = amountOf(key);
    // With no line free for reuse, dequeueCell gives null; the cast passes that on and a new line
    // is created.
    if (auto* reused = dynamic_cast<ExploreQuestDetailCell*>(table->dequeueCell())) {
        reused->setQuestDetailCell(key, amount);
        return reused;
    }
    return ExploreQuestDetailCell::create(key, amount);
}

ssize_t ExploreQuestDetailView::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_keys.size()); }

void ExploreQuestDetailView::tableCellWillRecycle(TableView*, TableViewCell*) {}

void ExploreQuestDetailView::scrollViewDidScroll(ScrollView*) {}
