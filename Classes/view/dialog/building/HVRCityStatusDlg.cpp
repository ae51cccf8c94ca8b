/*
 * Shows the city's status effects as a table, one row per type with name, description, icon and a
 * bar counting down the time left. init decides which types get a row, stores their item lists in
 * HVRToolController, draws the table and sends a status request, whose reply reloads it. A row has
 * two layers: NewItemStatusTypeCell is the cell the table reuses, and the ItemStatusTypeCell
 * inside it holds the content and ticks once a second while its effect runs. Types count from 0
 * here, while item lists, status records and change notices go by type + 1.
 */
#include "view/dialog/building/HVRCityStatusDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "command/ToolCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "Ext/HVRXMLParser.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRUseItemStatusDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// This table and the two after it are indexed by type and hold 16 entries each, so a new type
// needs an entry at the same place in all three.
constexpr const char* kTypeNames[] = {"101400", "101401", "101402", "101403", "101404", "101405",
                                      "101412", "101406", "101407", "101408", "101409", "101410",
                                      "101411", "101413", "101414", "101415"};
constexpr const char* kTypeDescs[] = {"101440", "101421", "101422", "101423", "101424", "101425",
                                      "101434", "101441", "101427", "101428", "101429", "101430",
                                      "101431", "101442", "101436", "101437"};
constexpr const char* kDetailTexts[] = {"137435", "137432", "137433", "101446", "", "101447", "101449", "137434",
                                        "",       "",       "",       "",       "", "101450", "",       ""};
// The types that can get an ordinary row, in row order. They are exactly the ones with a non-empty
// entry in kDetailTexts, the text handed to the item dialog.
constexpr int kCandidates[] = {0, 1, 2, 3, 5, 6, 7, 13};
constexpr int kSpecialItemA = 501051;
constexpr int kSpecialItemB = 501050;
const char* const kCountdown = "status-time";

const char* entry(const char* const* table, int type) {
    // A type outside the tables gives an empty key instead of a read past the end.
    return type >= 0 && type < HVRCityStatusDlg::kTypeCount ? table[type] : "";
}

bool isSpecial(int type) { return type == HVRCityStatusDlg::kSpecialA || type == HVRCityStatusDlg::kSpecialB; }

// An item without an end time counts as not running, and so does one that ends at this very
// second, since the comparison is strict.
bool effectRuns(int itemId, int now) {
    const auto& ends = HVRGlobalData::shared()->statusEndTimes;
    auto found = ends.find(itemId);
    return found != ends.end() && found->second > now;
}

}  // namespace

// --- the dialog ---

HVRCityStatusDlg* HVRCityStatusDlg::create() {
    auto* dialog = new HVRCityStatusDlg();
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRCityStatusDlg::~HVRCityStatusDlg() {
    // The table may be kept alive by another reference after the dialog is gone, so it must not go
    // on pointing at it.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    releaseSheets();
}

void HVRCityStatusDlg::releaseSheets() {
    // cleanup and the destructor both come here; the flag makes sure each sheet loaded in init is
    // given back once.
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

void HVRCityStatusDlg::cleanup() {
    // The request's callbacks hold the dialog: a closed dialog is not called back.
    if (m_statusRequest) m_statusRequest->cancel();
    // The sheets are released here, and the destructor covers a dialog that is destroyed without a
    // cleanup.
    m_statusRequest = nullptr;
    releaseSheets();
    HVRLoadSprite::releaseDynamicResourceByType(1);
    HVRBaseDialog::cleanup();
}

std::string HVRCityStatusDlg::typeName(int type) { return entry(kTypeNames, type); }
std::string HVRCityStatusDlg::typeDesc(int type) { return entry(kTypeDescs, type); }
std::string HVRCityStatusDlg::descriptionStr(int type) { return entry(kDetailTexts, type); }

// Collects the goods of type 4 with this type2 that the main building's level already allows. The
// first id matters most, because the row takes its icon from it. Equal orders may change places:
// A, B and C with orders 2, 2 and 3 come out as C, B, A.
std::vector<std::string> HVRCityStatusDlg::getTypeArray(int type2) {
    struct Item {
        std::string id;
        int order;
    };
    std::vector<Item> items;
    const int level = HVRBuildingController::getInstance()->getMainCityLv(true);
    Dictionary* goods = HVRLocalController::shared()->DBXMLManager()->getGroupByKey("goods");
    for (const auto& element : *goods) {
        auto* item = dynamic_cast<Dictionary*>(element.second);
        if (!item || R::getInt(item, "type2") != type2 || R::getInt(item, "type") != 4 || R::getInt(item, "lv") > level)
            continue;
        items.push_back({element.first, R::getInt(item, "order_num")});
    }
    // Highest "order_num" first, by swaps in place: items of equal order come out as the swaps leave them.
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            if (items[i].order < items[j].order) std::swap(items[i], items[j]);
    std::vector<std::string> ids;
    for (const Item& item : items) ids.push_back(item.id);
    return ids;
}

bool HVRCityStatusDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setTitleName(text("102282"));
    // The layout is drawn for a height of 852, and list and background take up the difference: a
    // window 1136 high makes both 284 taller, a lower one makes them shorter.
    const float extra = Director::getInstance()->getWinSize().height - 852;
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + extra));
    }
    if (m_bg) {
        const Size size = m_bg->getPreferredSize();
        m_bg->setPreferredSize(Size(size.width, size.height + extra));
    }

    auto& lists = HVRToolController::getInstance()->statusItemLists;
    // These lists are shared through the controller, and the rows read their icons from them. They
    // have to be filled before the table below is created and loaded.
    lists.clear();
    for (int type : kCandidates) {
        std::vector<std::string> items = getTypeArray(type + 1);
        // The test comes before the move below, which takes the contents out of items. A type
        // without items still gets its empty list, but no row.
        if (!items.empty()) m_types.push_back(type);
        lists[type + 1] = std::move(items);
    }
    const int now = HVRGlobalData::shared()->getWorldTime();
    // The two special rows follow the ordinary ones, and only if their effect runs at this moment.
    // m_types is not worked out again later, so a row neither appears nor vanishes while the
    // dialog is open.
    if (effectRuns(kSpecialItemA, now)) m_types.push_back(kSpecialA);
    if (effectRuns(kSpecialItemB, now)) m_types.push_back(kSpecialB);

    if (m_infoList) {
        // Takes the size of the list node after it was stretched above, so the order of the two
        // steps matters.
        m_table = TableView::create(this, m_infoList->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setTouchPriority(3);
            m_table->setDelegate(this);
            m_infoList->addChild(m_table.get());
            m_table->reloadData();
        }
    }

    auto* command = new ShowStatusItemCommand();
    command->setCallback(CallFuncO::create(this, &HVRCityStatusDlg::updateInfo, nullptr));
    // Stored before sending, so that cleanup can cancel the request and a reply arriving during
    // the send finds the pointer already set and clears it.
    m_statusRequest = command;
    command->sendAndRelease();
    return true;
}

void HVRCityStatusDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("102282"));
}

void HVRCityStatusDlg::onExit() { HVRBaseDialog::onExit(); }

// The reply has come, so nothing is left for cleanup to cancel. The rows are drawn again from the
// status records, while the set of types stays as init found it.
void HVRCityStatusDlg::updateInfo(Ref*) {
    m_statusRequest = nullptr;
    ++m_replyReloads;
    if (m_table) m_table->reloadData();
}

// An index outside m_types gets no size, in step with tableCellAtIndex, which returns no cell for
// it.
Size HVRCityStatusDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    return index >= 0 && static_cast<size_t>(index) < m_types.size() ? Size(640, 145) : Size::ZERO;
}

Size HVRCityStatusDlg::cellSizeForTable(TableView*) { return Size(640, 145); }

TableViewCell* HVRCityStatusDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_types.size()) return nullptr;
    const int type = m_types[static_cast<size_t>(index)];
    // An empty reuse queue gives null, the cast passes that on, and a new row is made below. A
    // reused row keeps its loaded layout and only changes its type.
    if (auto* reused = dynamic_cast<NewItemStatusTypeCell*>(table->dequeueCell())) {
        reused->setData(type, m_infoList.get());
        return reused;
    }
    return NewItemStatusTypeCell::create(type, m_infoList.get());
}

ssize_t HVRCityStatusDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_types.size()); }

// Nothing to undo here: setType clears the old icon and glow when the row is used again.
void HVRCityStatusDlg::tableCellWillRecycle(TableView*, TableViewCell*) {}

void HVRCityStatusDlg::tableCellTouched(TableView*, TableViewCell* cell) {
    auto* row = dynamic_cast<NewItemStatusTypeCell*>(cell);
    if (!row) return;
    const int type = row->getType();
    // Special rows have no item list to choose from, so a tap on them does nothing.
    if (type < 0 || type >= kTypeCount || isSpecial(type)) return;
    if (HVRUseItemStatusDlg* dialog =
            HVRUseItemStatusDlg::create(type + 1, text(typeName(type)), text(descriptionStr(type))))
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
}

SelectorResolver::MenuItemHandler HVRCityStatusDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRCityStatusDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRCityStatusDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    return false;
}

// --- the row ---

NewItemStatusTypeCell* NewItemStatusTypeCell::create(int type, Node* listNode) {
    auto* row = new NewItemStatusTypeCell();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    row->setData(type, listNode);
    return row;
}

// The content is created on the first call only; afterwards just its type changes and listNode is
// not looked at. If creation failed, m_cell is still null and the next call tries again.
void NewItemStatusTypeCell::setData(int type, Node* listNode) {
    if (m_cell) {
        m_cell->setType(type);
        return;
    }
    if (ItemStatusTypeCell* cell = ItemStatusTypeCell::create(type, listNode)) {
        m_cell = cell;
        addChild(cell);
    }
}

// --- the row's content ---

ItemStatusTypeCell* ItemStatusTypeCell::create(int type, Node* listNode) {
    auto* cell = new ItemStatusTypeCell();
    return autoreleasedOrNull(cell, cell->init(type, listNode));
}

ItemStatusTypeCell::~ItemStatusTypeCell() = default;

bool ItemStatusTypeCell::init(int type, Node* listNode) {
    if (!HVRAniNode::init()) return false;
    m_listNode = listNode;
    // The layout has to be loaded before setType, which writes into the nodes it binds.
    CCBLoadFile(kLayout, this, this);
    setContentSize(Size(610, 137));
    setType(type);
    return true;
}

// Serves a new row as well as a reused one, so whatever the previous type left behind is reset:
// the icon, the arrow that special rows hide, and the glow.
void ItemStatusTypeCell::setType(int type) {
    m_type = type;
    m_iconItem.clear();
    if (m_iconNode) m_iconNode->removeAllChildren();
    if (m_sprArrow) m_sprArrow->setVisible(true);
    if (m_nameTxt) m_nameTxt->setString(text(HVRCityStatusDlg::typeName(type)));
    if (m_descTxt) m_descTxt->setString(text(HVRCityStatusDlg::typeDesc(type)));
    if (!isSpecial(type)) {
        // Indexing with [] adds an empty list for a type that has none, and the row is then left
        // without an icon.
        const std::vector<std::string>& items = HVRToolController::getInstance()->statusItemLists[type + 1];
        if (!items.empty() && m_iconNode) {
            m_iconItem = items.front();
            HVRCommonUtils::createGoodsIcon(std::atoi(m_iconItem.c_str()), m_iconNode.get(), Size(100, 100), nullptr,
                                          nullptr, nullptr);
        }
    } else {
        if (m_sprArrow) m_sprArrow->setVisible(false);
        const char* picture = type == HVRCityStatusDlg::kSpecialA ? "501051_status.png" : "501050_status.png";
        if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
            HVRCommonUtils::setSpriteMaxSize(sprite, 100);
            if (m_iconNode) m_iconNode->addChild(sprite);
        }
    }
    // The tag finds the glow of the previous type; without this removal a reused row would collect
    // one more set of particles each time.
    if (m_barNode && m_barNode->getChildByTag(kGlowTag)) m_barNode->removeChildByTag(kGlowTag);
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed("loop");
    m_glowNode = Node::create();
    for (int n = 1; n <= 3; ++n)
        if (SelfParticle* glow = HVRParticleController::createParticle("Loading_" + std::to_string(n)))
            m_glowNode->addChild(glow);
    if (m_barNode) m_barNode->addChild(m_glowNode.get(), 0, kGlowTag);
    // Comes after the new glow node is in place, because freshData moves it to the end of the bar.
    freshData();
    // freshData may just have stopped the countdown of an idle effect. Starting it regardless
    // costs one tick, after which freshData stops it again.
    startCounting();
}

// Works out the time left from the status record and the clock, and draws bar, text and glow from
// it. Calling it again at any time gives the current picture, so the tick, a change of type,
// entering the scene and a change notice all use it.
void ItemStatusTypeCell::freshData() {
    double remaining = 0;
    double total = 0;
    const auto& records = HVRToolController::getInstance()->statusItems;
    auto found = records.find(m_type + 1);
    if (found != records.end() && found->second && R::hasNumber(found->second.get(), "endTime")) {
        Dictionary* record = found->second.get();
        // The record's times are in milliseconds. With 90500 left of a span of 300000, remaining
        // is 90 and total is 300, which fills the bar to 0.3.
        const double end = R::getDouble(record, "endTime");
        remaining = std::trunc((end - HVRWorldController::getInstance()->getTime()) / 1000);
        total = std::trunc((end - R::getDouble(record, "startTime")) / 1000);
    }
    // Values beyond the int range stop at its maximum; negative ones, and NaN, become 0.
    m_remaining = remaining >= 2147483647.0 ? 2147483647 : remaining > 0 ? static_cast<int>(remaining) : 0;
    // The effect is over or was never started: the bar is emptied and hidden, and the countdown
    // ends itself from inside its own tick.
    if (m_remaining < 1) {
        if (m_progress) m_progress->setScaleX(0);
        if (m_timeTxt) m_timeTxt->setString(HVRRecordHelpers::text("105805", {CC_SECTOA(0)}));
        if (m_barNode) m_barNode->setVisible(false);
        if (m_receiveGlow) m_receiveGlow->setVisible(false);
        stopCounting();
        return;
    }
    if (m_barNode) m_barNode->setVisible(true);
    // A span of 0 would mean dividing by zero, so it counts as 1 second. 5 seconds left then give
    // 5, which the limit of 1.0 turns into a full bar.
    const double length = total > 0 ? total : 1;
    const float share = static_cast<float>(std::min(1.0, m_remaining / length));
    if (m_progress) m_progress->setScaleX(share);
    if (m_timeTxt) m_timeTxt->setString(HVRRecordHelpers::text("105805", {CC_SECTOA(m_remaining)}));
    if (m_receiveGlow) m_receiveGlow->setVisible(true);
    // Puts the glow at the moving end of the bar: at a share of 0.3 and a width of 200 it sits 60
    // to the right of the bar's x position.
    if (m_glowNode && m_progress)
        m_glowNode->setPosition(m_progress->getPositionX() + share * m_progress->getContentSize().width, 5);
}

// The old schedule is dropped first, so that repeated calls from setType, onEnter and resetTime
// leave one countdown with a full second to its next tick.
void ItemStatusTypeCell::startCounting() {
    unschedule(kCountdown);
    m_counting = true;
    schedule([this](float) { freshData(); }, 1.0f, kCountdown);
}

void ItemStatusTypeCell::stopCounting() {
    m_counting = false;
    unschedule(kCountdown);
}

// onExit stopped the countdown, and time has passed since. The row is therefore brought up to date
// first and counts on only if at least a second remains.
void ItemStatusTypeCell::onEnter() {
    HVRAniNode::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &ItemStatusTypeCell::resetTime,
                                                                   notice::kItemStatusTimeChange, nullptr);
    freshData();
    if (m_remaining >= 1) startCounting();
}

void ItemStatusTypeCell::onExit() {
    stopCounting();
    // Has to match the addObserver in onEnter, or the centre would keep notifying a row that has
    // left the scene.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kItemStatusTimeChange);
    HVRAniNode::onExit();
}

// The notice carries the type2 of the effect whose time changed. Rows of other types ignore it, as
// they do a notice without a number. An effect started from zero needs startCounting again,
// because freshData had stopped the countdown.
void ItemStatusTypeCell::resetTime(Ref* object) {
    auto* type2 = dynamic_cast<Integer*>(object);
    if (!type2 || type2->getValue() != m_type + 1) return;
    freshData();
    if (m_remaining >= 1) startCounting();
}

SelectorResolver::MenuItemHandler ItemStatusTypeCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler ItemStatusTypeCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool ItemStatusTypeCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_descTxt", HVRLabel*, m_descTxt);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_sprArrow", Sprite*, m_sprArrow);
    HVR_BIND_MEMBER("m_barNode", Node*, m_barNode);
    HVR_BIND_MEMBER("m_progress", Scale9Sprite*, m_progress);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_receiveGlow", Node*, m_receiveGlow);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    return false;
}
