/*
 * Shows the player's bookmarks in a tabbed, scrolling list and lets a row jump to, edit or delete
 * its bookmark. The bookmarks live in the world controller's favoriteTable; the list copies and
 * sorts them, turns them into an ordered set of keys, filters those into row keys, and answers the
 * table view by position in that last vector. A new filter, an added bookmark or a successful
 * delete runs the same chain again through updateList and reloads the table. A row keeps its own
 * copy of the bookmark, so it does not depend on the table entry after it is built.
 */
#include "view/dialog/kingdom/HVRFavoriteList.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/world/HVRWorldTileDialogs.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr float kRowWidth = 640;
constexpr float kRowHeight = 145;

HVRNotificationCenter* favoNotices() { return HVRNotificationCenter::sharedNotificationCenter(); }

// Any type but 1 and 2 falls back to the general bookmark picture, so an unknown type still gets
// an icon.
const char* typeIcon(int type) {
    if (type == 1) return "world_friend_icon.png";
    if (type == 2) return "world_enemy_icon.png";
    return "world_favo_3.png";
}

}  // namespace

// --- the list ---

HVRFavoriteList* HVRFavoriteList::create() {
    auto* dialog = new HVRFavoriteList();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

// The table view points back at this dialog as its data source. The link is cut here because
// something else may still hold the view after the dialog is gone.
HVRFavoriteList::~HVRFavoriteList() {
    if (m_table) m_table->setDataSource(nullptr);
}

bool HVRFavoriteList::init() {
    if (!HVRBaseDialog::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The height is extended before the table view is created further down, since that view takes
    // its size from this node.
    if (m_subNode) {
        const Size size = m_subNode->getContentSize();
        m_subNode->setContentSize(Size(size.width, size.height + getExtendHeight()));
    }
    setTitleName(H::text("108521"));
    m_filter = -1;
    // The first tab starts disabled to match the filter -1 set above. setFilter is not needed
    // here: the lists are built directly below.
    if (m_buttons[0]) m_buttons[0]->setEnabled(false);
    // Sorting must come first, because generateData walks m_sorted and keeps its order.
    sortFavoriteList();
    generateData();
    const char* titles[4] = {"108522", "108505", "108506", "108520"};
    for (int i = 0; i < 4; ++i)
        if (m_buttons[i]) setButtonTitle(m_buttons[i].get(), H::text(titles[i]).c_str());
    if (m_noFavoTxt) {
        m_noFavoTxt->setString(H::text("102378"));
        // With filter -1 and keys taken from the table a moment ago, filterRows drops nothing, so
        // m_displayKeys is empty exactly when there is no row. updateList has to test m_rowKeys,
        // as a type filter can empty the rows while keys remain.
        m_noFavoTxt->setVisible(m_displayKeys.empty());
    }
    if (m_subNode) {
        m_table = TableView::create(this, m_subNode->getContentSize());
        if (m_table) {
            // Direction and fill order are set before reloadData, which lays the rows out by them.
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_subNode->addChild(m_table.get());
            m_table->reloadData();
        }
    }
    return true;
}

void HVRFavoriteList::onEnter() {
    HVRBaseDialog::onEnter();
    favoNotices()->addObserver(this, &HVRFavoriteList::onFavoriteAdded, notice::kWorldFavoAdd);
}

void HVRFavoriteList::onExit() {
    favoNotices()->removeObserver(this, notice::kWorldFavoAdd);
    // The new marks are cleared on leaving, not on showing, so new bookmarks stay on top and keep
    // their badge while the list is open. The loop takes references because it must change the
    // controller's entries; m_sorted holds copies.
    for (auto& entry : HVRWorldController::getInstance()->favoriteTable) entry.second.isNew = false;
    if (auto* screen = HVRMainScreenSeam::current()) screen->setFavoriteIconVisible(false);
    HVRBaseDialog::onExit();
}

void HVRFavoriteList::onFavoriteAdded(Ref*) { updateList(); }

// Copies the table into m_sorted, latest createTime first. The sort is stable, so bookmarks with
// equal times keep the table's order and do not swap places between reloads.
void HVRFavoriteList::sortFavoriteList() {
    const auto& table = HVRWorldController::getInstance()->favoriteTable;
    m_sorted.assign(table.begin(), table.end());
    std::stable_sort(m_sorted.begin(), m_sorted.end(),
                     [](const auto& a, const auto& b) { return a.second.createTime > b.second.createTime; });
}

// Three passes over m_sorted with conditions that exclude one another, so an entry lands in one
// group and keeps its sorted place there. With kingdom 3 viewed and the sorted entries C (kingdom
// 5), B (kingdom 3), A (new, kingdom 5), D (kingdom 3), the keys come out as A, B, D, C.
void HVRFavoriteList::generateData() {
    const int viewed = HVRGlobalData::shared()->playerInfo.viewServerId;
    m_displayKeys.clear();
    m_displayKeys.reserve(m_sorted.size());
    for (const auto& entry : m_sorted)
        if (entry.second.isNew) m_displayKeys.push_back(entry.first);
    for (const auto& entry : m_sorted)
        if (!entry.second.isNew && entry.second.server == viewed) m_displayKeys.push_back(entry.first);
    for (const auto& entry : m_sorted)
        if (!entry.second.isNew && entry.second.server != viewed) m_displayKeys.push_back(entry.first);
    filterRows();
}

// The rows by position: each key once, its bookmark still held and of the filter's type.
void HVRFavoriteList::filterRows() {
    const auto& table = HVRWorldController::getInstance()->favoriteTable;
    m_rowKeys.clear();
    m_rowKeys.reserve(m_displayKeys.size());
    for (double key : m_displayKeys) {
        auto found = table.find(key);
        // m_displayKeys holds keys, not bookmarks, so one whose bookmark has gone from the table
        // is skipped here.
        if (found == table.end()) continue;
        if (m_filter != -1 && found->second.type != m_filter) continue;
        m_rowKeys.push_back(key);
    }
}

void HVRFavoriteList::updateList() {
    sortFavoriteList();
    generateData();
    if (m_table) m_table->reloadData();
    if (m_noFavoTxt) m_noFavoTxt->setVisible(m_rowKeys.empty());
}

// The tab's tag is the filter value itself, so the tags set in the layout must match the bookmark
// types, with -1 for the tab that shows them all.
void HVRFavoriteList::onClickButtonTab(Ref* sender, Control::EventType) {
    auto* pressed = dynamic_cast<Node*>(sender);
    if (pressed) setFilter(pressed->getTag());
}

// The tabs are updated before the check for an unchanged filter, so their look is right even when
// nothing is reloaded. The chosen tab is disabled, which stops a second press, and raised above
// its neighbours.
void HVRFavoriteList::setFilter(int filter) {
    for (auto& button : m_buttons) {
        if (!button) continue;
        const bool selected = button->getTag() == filter;
        button->setEnabled(!selected);
        button->setLocalZOrder(selected ? 1 : 0);
    }
    if (filter == m_filter) return;
    m_filter = filter;
    updateList();
}

// Serves as both the success and the fail callback of the delete command, so it checks the result
// itself: a failed, null or foreign result leaves the rows as they are.
void HVRFavoriteList::onDeleteCallback(Ref* result) {
    auto* r = dynamic_cast<NetResult*>(result);
    if (r && r->getErrorCode() == 0) updateList();
}

void HVRFavoriteList::closeThis() { HVRDialogController::getInstance()->removeAllDialog(); }

Size HVRFavoriteList::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

ssize_t HVRFavoriteList::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rowKeys.size()); }

// The key is looked up again because the table may have changed since the last filterRows. A
// position out of range or a vanished bookmark gives null instead of a cell.
TableViewCell* HVRFavoriteList::tableCellAtIndex(TableView*, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rowKeys.size()) return nullptr;
    const auto& table = HVRWorldController::getInstance()->favoriteTable;
    auto found = table.find(m_rowKeys[static_cast<size_t>(index)]);
    if (found == table.end()) return nullptr;
    return HVRFavoriteListCell::create(found->second, this);
}

SelectorResolver::MenuItemHandler HVRFavoriteList::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRFavoriteList::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickButtonTab", onClickButtonTab);
    return {};
}

bool HVRFavoriteList::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_subNode", Node*, m_subNode);
    // The layout counts its buttons from 1 and the array from 0, so "m_button1" becomes
    // m_buttons[0], the tab that init disables.
    HVR_BIND_MEMBER("m_button1", ControlButton*, m_buttons[0]);
    HVR_BIND_MEMBER("m_button2", ControlButton*, m_buttons[1]);
    HVR_BIND_MEMBER("m_button3", ControlButton*, m_buttons[2]);
    HVR_BIND_MEMBER("m_button4", ControlButton*, m_buttons[3]);
    HVR_BIND_MEMBER("m_noFavoTxt", HVRLabel*, m_noFavoTxt);
    return false;
}

// --- a row ---

HVRFavoriteListCell* HVRFavoriteListCell::create(const HVRFavoriteTile& tile, HVRFavoriteList* list) {
    auto* cell = new HVRFavoriteListCell();
    return engine::autoreleasedOrNull(cell, cell->init(tile, list));
}

bool HVRFavoriteListCell::init(const HVRFavoriteTile& tile, HVRFavoriteList* list) {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_tile = tile;
    m_list = list;
    // The tile index derived from the point identifies the bookmark for the edit dialog, the
    // delete command and the jump.
    m_index = static_cast<int>(HVRWorldController::getIndexByPoint(tile.point));
    setContentSize(Size(kRowWidth, kRowHeight));
    // Puts the layout's root at (320, 145), the middle of the row's top edge.
    if (Node* root = CCBLoadFile(kLayout, this, this)) root->setPosition(Vec2(kRowWidth / 2, kRowHeight));
    // The coordinates are floats; without the casts std::to_string would print 431 as
    // "431.000000".
    if (m_position)
        m_position->setString(H::text("108763", {std::to_string(tile.server), std::to_string(static_cast<int>(tile.point.x)),
                                                 std::to_string(static_cast<int>(tile.point.y))}));
    if (m_name) m_name->setString(tile.name);
    if (m_icon)
        if (SpriteFrame* frame = HVRLoadSprite::getSF(typeIcon(tile.type))) m_icon->setSpriteFrame(frame);
    if (tile.isNew) {
        if (Sprite* mark = HVRLoadSprite::createSprite("new_add.png")) {
            const Size size = mark->getContentSize();
            // The badge sits in the upper left corner: a 60 by 60 picture is centred at (40, 115),
            // and its text at (32, 123).
            mark->setPosition(Vec2(size.width / 2 + 10, kRowHeight - size.height / 2));
            addChild(mark);
            HVRLabel* label = HVRLabel::create(H::text("103767"), 18);
            label->setColor(Color3B(255, 203, 135));
            label->setPosition(mark->getPosition() + Vec2(-8, 8));
            label->setRotation(-45);
            addChild(label);
        }
    }
    return true;
}

// Rows on stage listen for the reset, so one post by a single row moves the button nodes of the
// others back to x 0 too.
void HVRFavoriteListCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    favoNotices()->addObserver(this, &HVRFavoriteListCell::onResetPosition, notice::kWorldFavoResetPosition);
    setTouchEnabled(true);
}

void HVRFavoriteListCell::onExit() {
    m_tap = true;
    favoNotices()->removeObserver(this, notice::kWorldFavoResetPosition);
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

void HVRFavoriteListCell::onResetPosition(Ref*) {
    if (m_gotoButtonNode) m_gotoButtonNode->setPositionX(0);
}

// The row has no pointer to its view, so it climbs the parents to the first ScrollView. Callers
// must expect null.
ScrollView* HVRFavoriteListCell::table() const {
    for (Node* up = getParent(); up; up = up->getParent())
        if (auto* view = dynamic_cast<ScrollView*>(up)) return view;
    return nullptr;
}

bool HVRFavoriteListCell::insideBackground(Touch* touch) const {
    return m_gotoTileBG1 && isTouchInside(m_gotoTileBG1.get(), touch);
}

bool HVRFavoriteListCell::onTouchBegan(Touch* touch, Event*) {
    // A touch that arrives while the table is being scrolled is refused, so it cannot turn into a
    // jump.
    if (ScrollView* view = table(); view && view->isTouchMoved()) return false;
    m_start = touch->getLocation();
    if (m_shifted) {
        favoNotices()->postNotification(notice::kWorldFavoResetPosition);
        m_shifted = false;
    }
    return insideBackground(touch);
}

// Tells a tap from a drag by the distance to the touch's start. A move of (5, 3) is still a tap;
// (10, 15) is mainly vertical and stays with the table; (-30, 8) is sideways and locks the table's
// scrolling until onTouchEnded unlocks it.
void HVRFavoriteListCell::onTouchMoved(Touch* touch, Event*) {
    const float dx = touch->getLocation().x - m_start.x;
    const float dy = std::fabs(touch->getLocation().y - m_start.y);
    if (std::fabs(dx) < 12 && dy < 12) {
        m_tap = true;
        return;
    }
    m_tap = false;
    ScrollView* view = table();
    if (view && view->isTouchMoved()) return;
    if (dy > 12 && dy >= std::fabs(dx)) return;
    if (view) view->setTouchEnabled(false);
    if (dy > 20 || !m_gotoButtonNode) return;
    if (dx < 0 && m_gotoButtonNode->getPositionX() > -230) {
        m_state = 1;
        m_shifted = true;
    } else if (dx >= 0 && m_gotoButtonNode->getPositionX() < 0) {
        m_state = 2;
    }
}

void HVRFavoriteListCell::onTouchEnded(Touch* touch, Event*) {
    if (ScrollView* view = table()) view->setTouchEnabled(true);
    // m_tap is true from the start, so a touch without any move event counts as a tap. The finger
    // must also be lifted over the background.
    if (m_tap && insideBackground(touch)) {
        onGotoHVRFavoriteTile();
        return;
    }
    m_tap = true;
    if (m_state == 2 && m_gotoButtonNode) m_gotoButtonNode->setPositionX(0);
    m_state = 0;
}

// The values are copied to locals first, because removing the dialogs can release this row. The
// tile to open is stored before the map is told to move.
void HVRFavoriteListCell::onGotoHVRFavoriteTile() {
    const Vec2 point = m_tile.point;
    const int server = m_tile.server;
    const int index = m_index;
    HVRDialogController::getInstance()->removeAllDialog();
    HVRWorldController::getInstance()->openTileOnEnter = index;
    if (auto* scene = HVRWorldSeam::current()) scene->gotoTilePoint(point, server, false);
}

void HVRFavoriteListCell::onEditFavorite(Ref*, Control::EventType) {
    auto* scene = HVRWorldSeam::current();
    if (!scene) return;
    if (HVRAddFavorite* dialog = HVRAddFavorite::create(static_cast<uint32_t>(m_index), m_tile.name, m_tile.type))
        scene->addDialog(dialog);
}

void HVRFavoriteListCell::onDeleteFavorite(Ref*, Control::EventType) {
    // The lambda holds the row, which the table may drop while the question is still open.
    HVRSafeObject<HVRFavoriteListCell> row(this);
    HVRYesNoDlg::show(H::text("108526"), [row] { row->deleteConfirmed(); });
}

void HVRFavoriteListCell::deleteConfirmed() {
    auto* command = new WorldDelFavoriteCommand(m_index, m_tile.server);
    if (m_list) {
        // The callback holds the list, so an answer that comes after the dialog has closed still
        // finds a live object. A row without a list sends the command with no callback.
        HVRSafeObject<HVRFavoriteList> list(m_list);
        auto* callback = CallFuncO::create([list](Ref* result) { list->onDeleteCallback(result); }, nullptr);
        command->setSuccessCallback(callback);
        command->setFailCallback(callback);
    }
    command->sendAndRelease();
}

SelectorResolver::MenuItemHandler HVRFavoriteListCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRFavoriteListCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onEditFavorite", onEditFavorite);
    HVR_BIND_CONTROL_SELECTOR("onDeleteFavorite", onDeleteFavorite);
    return {};
}

bool HVRFavoriteListCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_wrireBtn", ControlButton*, m_wrireBtn);
    HVR_BIND_MEMBER("m_btnDel", ControlButton*, m_btnDel);
    HVR_BIND_MEMBER("m_icon", Sprite*, m_icon);
    HVR_BIND_MEMBER("m_position", HVRLabel*, m_position);
    HVR_BIND_MEMBER("m_name", HVRLabel*, m_name);
    HVR_BIND_MEMBER("m_gotoTileBG1", Scale9Sprite*, m_gotoTileBG1);
    HVR_BIND_MEMBER("m_gotoButtonNode", Node*, m_gotoButtonNode);
    return false;
}
