/*
 * Shows the player's materials and equipment on two tabs and leads from there to combining,
 * analysis and forging. The dialog stretches two list nodes, fills one with the materials panel
 * and sets the bag beside the other; refreshData then moves the list of the current tab into view.
 * The panel sorts the owned materials and packs them into row texts with ids parted by colons. A
 * storage cell splits its text again and opens the combine dialog on a tap. While on stage, the
 * panel rebuilds its rows on an equipment notice, and the dialog opens a list of the materials a
 * notice brings it.
 */
#include "view/dialog/equip/HVREquipForgeStorageDlg.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRItemIcons.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/HVRGameUI.h"
#include "view/dialog/equip/HVREquipAnalysisAllDlg.h"
#include "view/dialog/equip/HVREquipCombineDlg.h"
#include "view/dialog/equip/HVREquipDisassembleDlg.h"
#include "view/dialog/equip/HVREquipForgeCategoryDlg.h"
#include "view/dialog/storeAndBag/HVRBagRows.h"
#include "view/dialog/storeAndBag/HVREQUMBagPanle.h"

using namespace engine;
using Kind = HVRLayoutMembers::Kind;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheet = 311;
constexpr int kBatchCapacity = 29;
// Compared with a material's color: 3 still opens the combine dialog, 4 only gets a hint.
constexpr int kMaxCombinable = 3;
const Size kRowSize(560, 140);
// Both lists stay in the scene; the inactive one is moved 640 units to the right, from x 25 to
// 665.
constexpr float kShownX = 25;
constexpr float kHiddenX = 665;

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

}  // namespace

// ---------------------------------------------------------------- a row

HVREquipForgeStorageCell* HVREquipForgeStorageCell::create() {
    auto* cell = new (std::nothrow) HVREquipForgeStorageCell();
    if (!cell) return nullptr;
    // The cell isn't autoreleased yet, so on failure it has to be deleted here by hand.
    if (!cell->TableViewCell::init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->m_ui.add(Kind::Node, {"m_itemsNode"});
    for (const char* stem : {"m_picNode", "m_picBG", "m_itemNode"}) cell->m_ui.addNumbered(Kind::Node, stem, 1, 4);
    cell->m_ui.addNumbered(Kind::Label, "m_numLabel", 1, 4);
    CCBLoadFile(kLayout, cell, cell);
    return cell;
}

void HVREquipForgeStorageCell::setData(const std::string& row) {
    m_row = row;
    // Each slot starts as "-1", the mark for empty, so nothing remains from the row shown before.
    // The row "501:502" gives 501, 502, -1, -1; an empty part stays -1, and parts past the fourth
    // are ignored.
    m_slots.fill("-1");
    std::vector<std::string> parts;
    HVRCommonUtils::splitString(row, ":", parts);
    for (size_t i = 0; i < parts.size() && i < m_slots.size(); ++i)
        if (!parts[i].empty()) m_slots[i] = parts[i];
    HVREQUMController* equipment = HVREQUMController::getInstance();
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        Node* picture = m_ui.node("m_picNode" + n);
        // A reused row still holds the icon of its former material, so it is cleared even when the
        // slot is empty now.
        if (picture) picture->removeAllChildren();
        const std::string& id = m_slots[static_cast<size_t>(i)];
        const bool filled = id != "-1";
        m_ui.setVisible("m_itemNode" + n, filled);
        if (!filled) continue;
        if (picture) HVRCommonUtils::createMateralIcon(id, picture, -1);
        const HVRToolInfo* info = equipment->getMateralInfoByItemId(id);
        m_ui.setText("m_numLabel" + n, std::to_string(info ? info->getCNT() : 0));
    }
}

void HVREquipForgeStorageCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVREquipForgeStorageCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool HVREquipForgeStorageCell::onTouchBegan(Touch* touch, Event*) {
    if (touch) m_start = touch->getLocation();
    // True keeps the touch coming to this cell, so onTouchEnded can compare the end with the start
    // stored here; whether it was a tap is decided only there.
    return true;
}

void HVREquipForgeStorageCell::onTouchEnded(Touch* touch, Event*) {
    if (!touch) return;
    const Vec2 end = touch->getLocation();
    // A move of kDragSlack or more on either axis counts as scrolling the table, so no dialog
    // opens when the finger lifts.
    if (std::fabs(end.x - m_start.x) >= kDragSlack || std::fabs(end.y - m_start.y) >= kDragSlack) return;
    for (int i = 0; i < 4; ++i) {
        // The first box under the finger settles the tap; if its slot is empty, the search ends
        // there too.
        if (!isTouchInside(m_ui.node("m_picBG" + std::to_string(i + 1)), touch)) continue;
        const std::string& id = m_slots[static_cast<size_t>(i)];
        if (id == "-1") return;
        const HVRToolInfo* info = HVREQUMController::getInstance()->getMateralInfoByItemId(id);
        // A material without a record counts as quality 0 and so passes the limit below.
        const int quality = info ? info->color : 0;
        if (quality > kMaxCombinable) {
            HVRCommonUtils::flyHint("", "", H::text("79300012"), 0, 3.0f);
            return;
        }
        if (HVREquipCombineDlg* combine = HVREquipCombineDlg::create(id, quality))
            HVRDialogController::getInstance()->addDialogInView(combine, true);
        return;
    }
}

bool HVREquipForgeStorageCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, "Classes/view/dialog/equip/HVREquipForgeStorageDlg");
}

// ---------------------------------------------------------------- the materials panel

HVREquipForgeStoragePanel* HVREquipForgeStoragePanel::create(Node* parent) {
    auto* panel = new (std::nothrow) HVREquipForgeStoragePanel();
    if (!panel) return nullptr;
    return autoreleasedOrNull(panel, panel->init(parent));
}

// The panel takes sheet 311 for itself, apart from the dialog's own hold, and gives it back only
// if init got as far as taking it.
HVREquipForgeStoragePanel::~HVREquipForgeStoragePanel() {
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVREquipForgeStoragePanel::init(Node* parent) {
    if (!Node::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    m_parent = parent;
    const Size size = parent ? parent->getContentSize() : Size::ZERO;
    setContentSize(size);
    // The rows have to exist before the table does, because creating and reloading it asks this
    // panel for their number and size.
    initData();
    m_table = TableView::create(this, size);
    if (m_table) {
        m_table->setDirection(ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        // The table hangs on the parent, not on the panel, and so moves with the list node that
        // the dialog shifts; m_table keeps it for later reloads.
        if (parent) parent->addChild(m_table.get());
        m_table->reloadData();
    }
    return true;
}

// Highest quality first, then the smallest id: (2,501), (4,900), (2,300) becomes (4,900), (2,300),
// (2,501). Equal pairs give false, which std::sort needs from a comparison.
bool HVREquipForgeStoragePanel::sortByUseOder(const std::pair<int, int>& a, const std::pair<int, int>& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
}

std::vector<std::string> HVREquipForgeStoragePanel::rowsOf(const std::vector<std::string>& itemIds) {
    HVREQUMController* equipment = HVREQUMController::getInstance();
    std::vector<std::pair<int, int>> ordered;  // quality, item id
    ordered.reserve(itemIds.size());
    // Ids without a record are left out, so fewer materials may be listed than itemIds holds.
    for (const std::string& id : itemIds)
        if (const HVRToolInfo* info = equipment->getMateralInfoByItemId(id)) ordered.emplace_back(info->color, info->itemId);
    std::sort(ordered.begin(), ordered.end(), sortByUseOder);
    std::vector<int> ids;
    ids.reserve(ordered.size());
    for (const auto& entry : ordered) ids.push_back(entry.second);
    return bag_rows::rowsOfFour(ids, kMinRows);
}

void HVREquipForgeStoragePanel::initData() { m_rows = rowsOf(HVREQUMController::getInstance()->getAllMateraluuId()); }

void HVREquipForgeStoragePanel::refresh(Ref*) {
    initData();
    if (m_table) m_table->reloadData();
}

void HVREquipForgeStoragePanel::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    // Listens only between enter and exit, so that the center doesn't call a panel that has left
    // the stage. Changes announced while it is away are missed, which is why the rows are rebuilt
    // right after.
    notices()->addObserver(this, &HVREquipForgeStoragePanel::refresh, notice::kEquipInfoUpdate);
    refresh();
}

void HVREquipForgeStoragePanel::onExit() {
    setTouchEnabled(false);
    notices()->removeObserver(this, notice::kEquipInfoUpdate);
    CCIFTouchNode::onExit();
}

// Takes touches that begin outside the parent node and declines those inside, which are left to
// the table and its rows.
bool HVREquipForgeStoragePanel::onTouchBegan(Touch* touch, Event*) { return !isTouchInside(m_parent, touch); }

Size HVREquipForgeStoragePanel::tableCellSizeForIndex(TableView*, ssize_t) { return kRowSize; }

Size HVREquipForgeStoragePanel::cellSizeForTable(TableView*) { return kRowSize; }

TableViewCell* HVREquipForgeStoragePanel::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_rows.size()) return nullptr;
    auto* cell = dynamic_cast<HVREquipForgeStorageCell*>(table->dequeueCell());
    if (!cell) cell = HVREquipForgeStorageCell::create();
    if (cell) cell->setData(m_rows[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t HVREquipForgeStoragePanel::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rows.size()); }

// ---------------------------------------------------------------- the dialog

HVREquipForgeStorageDlg* HVREquipForgeStorageDlg::create() {
    auto* dialog = new (std::nothrow) HVREquipForgeStorageDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVREquipForgeStorageDlg::~HVREquipForgeStorageDlg() {
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVREquipForgeStorageDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    m_ui.add(Kind::Node, {"m_listNode1", "m_listNode2", "m_bgNode", "m_chainNode"});
    m_ui.add(Kind::Button, {"m_forgeBtn", "m_materialBtn", "m_equipBtn", "m_AnalysisEquipments"});
    m_ui.add(Kind::Sprite, {"m_cwxBg", "m_chainLeft", "m_chainRight"});
    m_ui.add(Kind::Label, {"m_AnalysisEquipmentsName"});
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    initBg();
    m_tab = 1;
    // The list nodes must have their final height before the panel is created below, because the
    // panel copies its parent's size once in init and gives it to the table.
    const float extra = static_cast<float>(static_cast<int>(getExtendHeight()));
    for (const char* name : {"m_listNode1", "m_listNode2"})
        if (Node* list = m_ui.node(name))
            list->setContentSize(Size(list->getContentSize().width, list->getContentSize().height + extra));
    if (Node* materials = m_ui.node("m_listNode1")) {
        m_materials = HVREquipForgeStoragePanel::create(materials);
        if (m_materials) materials->addChild(m_materials.get());
    }
    // The bag keeps its list node; it goes beside that node, not into it, so that neither holds
    // the other.
    if (Node* equipments = m_ui.node("m_listNode2")) {
        m_equipments = HVREQUMBagPanle::create(-1, 0, "", equipments);
        if (m_equipments) (equipments->getParent() ? equipments->getParent() : this)->addChild(m_equipments);
    }
    m_ui.setTitle("m_materialBtn", H::text("79300004"));
    m_ui.setTitle("m_equipBtn", H::text("79300005"));
    m_ui.setText("m_AnalysisEquipmentsName", H::text("79400001"));
    refreshData();
    return true;
}

void HVREquipForgeStorageDlg::initBg() {
    Sprite* cwx = m_ui.sprite("m_cwxBg");
    Sprite* left = m_ui.sprite("m_chainLeft");
    Sprite* right = m_ui.sprite("m_chainRight");
    Node* bgNode = m_ui.node("m_bgNode");
    Node* chainNode = m_ui.node("m_chainNode");
    if (!cwx || !left || !right || !bgNode || !chainNode || !cwx->getTexture() || !left->getTexture()) return;
    const int window = static_cast<int>(Director::getInstance()->getWinSize().height);
    const int cwxHeight = std::max(1, static_cast<int>(cwx->getContentSize().height));
    const int chainHeight = std::max(1, static_cast<int>(left->getContentSize().height));
    // One more than the whole pieces that fit the window height, since the rest of the division
    // would stay uncovered otherwise. With a window of 1136, tiles of 200 and chains of 300, p is
    // 6 and q is 4; the loop below then runs i from 0 to 5 and hangs 6 tiles (1200 units) and 5
    // chain pairs.
    const int p = std::min(kBatchCapacity - 1, window / cwxHeight + 1);
    const int q = std::min((kBatchCapacity - 1) / 2, window / chainHeight + 1);
    SpriteBatchNode* bgBatch = SpriteBatchNode::createWithTexture(cwx->getTexture(), kBatchCapacity);
    bgNode->addChild(bgBatch);
    bgNode->setLocalZOrder(-2);
    SpriteBatchNode* chainBatch = SpriteBatchNode::createWithTexture(left->getTexture(), kBatchCapacity);
    chainNode->addChild(chainBatch);
    chainNode->setLocalZOrder(-1);
    // Falls back to the whole texture if there is no such frame. Either way the sprite must have
    // the batch's texture, which a batch node demands of its children; the right chain is
    // therefore made from the left one's texture as well.
    auto piece = [](const char* frame, Texture2D* texture, const Vec2& anchor, const Vec2& where) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
        if (!sprite) sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(where);
        return sprite;
    };
    for (int i = 0; i < std::max(p, q); ++i) {
        const float step = static_cast<float>(i);
        if (i <= p)
            bgBatch->addChild(piece("cwx_bg.png", cwx->getTexture(), Vec2(0, 1),
                                    cwx->getPosition() - Vec2(0, step * cwx->getContentSize().height)));
        // Both chains hang downwards from their sprite's place, piece i lying i heights lower:
        // with y 900 and height 300 the tops are at 900, 600, 300. The left pieces hang by their
        // top left corner, the right ones by their top right.
        if (i <= q) {
            chainBatch->addChild(piece("cwx_chain.png", left->getTexture(), Vec2(0, 1),
                                       left->getPosition() - Vec2(0, step * left->getContentSize().height)));
            chainBatch->addChild(piece("cwx_chain.png", left->getTexture(), Vec2(1, 1),
                                       right->getPosition() - Vec2(0, step * right->getContentSize().height)));
        }
    }
}

// Applies m_tab, which must be set before the call. The button of the open tab is disabled, so
// only the other can be tapped; the analysis button and its name belong to tab 2.
void HVREquipForgeStorageDlg::refreshData() {
    const bool materials = m_tab == 1;
    if (Node* list = m_ui.node("m_listNode1")) list->setPositionX(materials ? kShownX : kHiddenX);
    if (Node* list = m_ui.node("m_listNode2")) list->setPositionX(materials ? kHiddenX : kShownX);
    if (ControlButton* button = m_ui.button("m_materialBtn")) button->setEnabled(!materials);
    if (ControlButton* button = m_ui.button("m_equipBtn")) button->setEnabled(materials);
    if (ControlButton* button = m_ui.button("m_AnalysisEquipments")) {
        button->setVisible(!materials);
        button->setEnabled(!materials);
    }
    m_ui.setVisible("m_AnalysisEquipmentsName", !materials);
}

void HVREquipForgeStorageDlg::onMaterialBtnClick(Ref*, Control::EventType) {
    m_tab = 1;
    refreshData();
}

void HVREquipForgeStorageDlg::onEquipBtnClick(Ref*, Control::EventType) {
    m_tab = 2;
    refreshData();
}

void HVREquipForgeStorageDlg::onForgeBtnClick(Ref*, Control::EventType) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Holds this dialog while removeDialog takes it away, so the method can run to its end even if
    // that was the last other reference.
    HVRSafeObject<HVREquipForgeStorageDlg> self(this);
    dialogs->removeDialog(this);
    if (HVREquipForgeCategoryDlg* book = HVREquipForgeCategoryDlg::create()) dialogs->addDialogInView(book, true);
}

void HVREquipForgeStorageDlg::onAnalysisEquipmentsBtnClick(Ref*, Control::EventType) {
    if (HVREquipAnalysisAllDlg* all = HVREquipAnalysisAllDlg::create())
        HVRDialogController::getInstance()->addDialog(all, true, true);
}

void HVREquipForgeStorageDlg::onBreakAll(Ref* gained) {
    // A notice without a payload or with one of another type gives null here and is dropped, as is
    // an empty array, so no empty list opens.
    auto* materials = dynamic_cast<Array*>(gained);
    if (!materials || materials->count() == 0) return;
    if (HVREquipDisassembleDlg* list = HVREquipDisassembleDlg::create(true, "", materials))
        HVRDialogController::getInstance()->addDialog(list, true, true);
}

void HVREquipForgeStorageDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRGameUI::getInstance()->showPopupView(kFrameMode);
    setTitleName(H::text("79300003"));
    notices()->addObserver(this, &HVREquipForgeStorageDlg::onBreakAll, notice::kEquipBreakAll);
}

void HVREquipForgeStorageDlg::onExit() {
    // The center has to forget the dialog as it leaves; otherwise a later notice would call
    // onBreakAll on a dialog no longer shown.
    notices()->removeObserver(this, notice::kEquipBreakAll);
    HVRBaseDialog::onExit();
}

SelectorResolver::ControlHandler HVREquipForgeStorageDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    // The quoted names have to match the selectors in the layout; a name not listed ends at the
    // empty handler.
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onEquipBtnClick", onEquipBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onMaterialBtnClick", onMaterialBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onForgeBtnClick", onForgeBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onAnalysisEquipmentsBtnClick", onAnalysisEquipmentsBtnClick);
    return {};
}

bool HVREquipForgeStorageDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, "Classes/view/dialog/equip/HVREquipForgeStorageDlg");
}
