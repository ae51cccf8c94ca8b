/*
 * Lets the player pick the alliance's language from a grid of cells, where picking the last one
 * marks them all. initWith collects the offered languages from the database, and gridAtIndex
 * builds every cell inside a single table cell. A tap moves the marks at once and sends the
 * change; the success handler then stores the choice in the shared alliance record, and the
 * failure handler puts the old marks back. Positions in m_languageIds and m_cells must correspond,
 * since a tapped cell's position is used to look up its language.
 */
#include "view/dialog/alliance/HVRLangListView.h"

#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRXMLParser.h"
#include "command/AllianceMembershipCommands.h"
#include "command/NetResult.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

constexpr float kLangCellWidth = 280;
constexpr float kScrollTravel = 30;  ///< a release further than this from the press was a scroll

// A reference into the shared player data: assigning through it is what records the new language.
HVRAllianceInfo& ownAlliance() { return HVRGlobalData::shared()->playerInfo.allianceInfo; }

}  // namespace

// --- one language ---

HVRLangCell* HVRLangCell::create(const std::string& languageId, bool selected) {
    auto* cell = new (std::nothrow) HVRLangCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(languageId, selected));
}

bool HVRLangCell::initWith(const std::string& languageId, bool selected) {
    if (!Node::init()) return false;
    // The result is not tested: without its layout the cell still exists and keeps its id and
    // size, but shows neither text nor mark.
    CCBLoadFile(kLayout, this, this);
    setContentSize(Size(kLangCellWidth, HVRLangListView::kRowHeight));
    setAnchorPoint(Vec2::ZERO);
    setData(languageId, selected);
    return true;
}

void HVRLangCell::setData(const std::string& languageId, bool selected) {
    m_languageId = languageId;
    // The language id doubles as the key of its display text.
    if (m_langText) m_langText->setString(text(languageId));
    setCelect(selected);
}

void HVRLangCell::setCelect(bool selected) {
    // Recorded before the node check, so the state is right even when the layout has no mark to
    // show.
    m_selected = selected;
    if (!m_celectNode) return;
    if (Node* mark = m_celectNode->getChildByTag(kMarkTag)) mark->setVisible(selected);
}

SelectorResolver::MenuItemHandler HVRLangCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }
SelectorResolver::ControlHandler HVRLangCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRLangCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_langText", HVRLabel*, m_langText);
    HVR_BIND_MEMBER("m_celectNode", Node*, m_celectNode);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    return false;
}

// --- the grid ---

HVRLangListView* HVRLangListView::create(Node* host) {
    auto* view = new (std::nothrow) HVRLangListView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initWith(host));
}

// The table points back to this view as data source and delegate and may outlive it when retained
// elsewhere, so both are cleared.
HVRLangListView::~HVRLangListView() {
    if (m_table) {
        m_table->setMultiTableViewDataSource(nullptr);
        m_table->setMultiColTableViewDelegate(nullptr);
    }
}

bool HVRLangListView::initWith(Node* host) {
    if (!host) return false;
    m_host = host;
    const Size size = host->getContentSize();
    setContentSize(size);
    setAnchorPoint(Vec2::ZERO);

    const std::string current = ownAlliance().language;
    int fallback = kNone;
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    Dictionary* group = database ? database->getGroupByKey("language") : nullptr;
    const int count = group ? static_cast<int>(group->count()) : 0;
    for (int i = 0; i < count; ++i) {
        // Keys are tried in one unbroken run from 9500: a group of three entries is read as 9500,
        // 9501 and 9502.
        auto* item = dynamic_cast<Dictionary*>(group->objectForKey(std::to_string(9500 + i)));
        if (!item || R::getString(item, "mark").empty()) continue;
        // The position counts only the accepted entries. If 9501 has no mark, 9502 becomes
        // position 1, not 2.
        const int at = static_cast<int>(m_languageIds.size());
        const std::string id = R::getString(item, "lang_id");
        if (id == current) m_selected = at;
        // An entry with an empty lang_ma serves as the choice when the alliance's language is not
        // on offer; with several such entries the last one wins.
        if (R::getString(item, "lang_ma").empty()) fallback = at;
        m_languageIds.push_back(id);
    }
    if (m_selected == kNone) m_selected = fallback;

    const int rows = (static_cast<int>(m_languageIds.size()) + 1) / 2;
    m_gridSize = Size(size.width, rows * kRowHeight);
    m_table = HVRMultiColumnTableView::create(this, size);
    if (m_table) {
        m_table->setMultiColTableViewDelegate(this);
        m_table->setDirection(ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        addChild(m_table.get());
        m_table->reloadData();
    }
    return true;
}

TableViewCell* HVRLangListView::gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) {
    if (index != 0) return nullptr;
    // The one grid is reused as it stands, without refreshing its marks, and m_cells goes on
    // referring to the cells inside it.
    if (TableViewCell* recycled = table->dequeueGrid()) return recycled;
    TableViewCell* grid = TableViewCell::create();
    m_cells.clear();
    const int count = static_cast<int>(m_languageIds.size());
    // The last language stands for all: of four languages, selecting position 3 marks all four,
    // while position 1 marks just the second.
    const bool all = count > 0 && m_selected == count - 1;
    for (int j = 0; j < count; ++j) {
        HVRLangCell* cell = HVRLangCell::create(m_languageIds[j], all || j == m_selected);
        if (!cell) continue;
        // Three columns, filled from the top: in a grid 840 wide, cell 4 is in column 1 at x = 280
        // and in row 1, so its lower edge is two row heights below the top.
        cell->setPosition(Vec2((j % 3) * m_gridSize.width / 3, m_gridSize.height - (j / 3 + 1) * kRowHeight));
        grid->addChild(cell);
        m_cells.emplace_back(cell);
    }
    return grid;
}

void HVRLangListView::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void HVRLangListView::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

void HVRLangListView::cleanup() {
    // The language request calls back into this view, so it is cancelled before the view goes
    // away.
    HVRNetController::shared()->cancelForTarget(this);
    CCIFTouchNode::cleanup();
}

bool HVRLangListView::onTouchBegan(Touch* touch, Event*) {
    Node* section = m_host ? m_host->getParent() : nullptr;
    // Returning false leaves the touch to others, which matters while the section around the host
    // is hidden.
    if (!section || !section->isVisible() || !isTouchInside(m_host, touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void HVRLangListView::onTouchEnded(Touch* touch, Event*) {
    // Only vertical travel counts: moving 29 points, or exactly 30, is still a tap, 31 is a
    // scroll.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kScrollTravel) return;
    int chosen = kNone;
    for (size_t j = 0; j < m_cells.size(); ++j)
        if (isTouchInside(m_cells[j].get(), touch)) chosen = static_cast<int>(j);
    // A tap between the languages chooses nothing (the alliance keeps its language).
    if (chosen == kNone) return;
    // The marks move before the server has answered. m_selected keeps the old position until then,
    // so a failure can restore it.
    showMarks(chosen);
    m_sent = chosen;
    auto* command = new ChangeAllianceAttributesCommand();
    command->putParam("language", String::create(m_languageIds[chosen]));
    command->setSuccessCallback(CallFuncO::create(this, &HVRLangListView::changeLangSuccess, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRLangListView::changeLangFail, nullptr));
    command->sendAndRelease();
}

void HVRLangListView::showMarks(int index) {
    // Same rule as in gridAtIndex; the two must change together, or a rebuilt grid would show
    // other marks than a tap does.
    const bool all = !m_cells.empty() && index == static_cast<int>(m_cells.size()) - 1;
    for (size_t j = 0; j < m_cells.size(); ++j) m_cells[j]->setCelect(all || static_cast<int>(j) == index);
}

void HVRLangListView::changeLangSuccess(Ref*) {
    // The range test guards the lookup below; when it fails, the hint names the language the
    // alliance already had.
    if (m_sent != kNone && m_sent < static_cast<int>(m_languageIds.size())) {
        m_selected = m_sent;
        ownAlliance().language = m_languageIds[m_sent];
    }
    m_sent = kNone;
    HVRCommonUtils::flyHint("", "", text("115239", {text(ownAlliance().language)}));
}

void HVRLangListView::changeLangFail(Ref*) {
    m_sent = kNone;
    // m_selected was not touched when the request was sent, so it still names the choice in force.
    showMarks(m_selected);
}
