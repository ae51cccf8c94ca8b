#include "view/dialog/storeAndBag/HVREQUMBagPanle.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/GeneralCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/hero/HeroView.h"
#include "view/dialog/storeAndBag/HVRBagRows.h"

using namespace engine;

namespace {
constexpr float kOpenHeight = 338;
constexpr int kTopQuality = 6;
constexpr char kNoPiece[] = "-1";
constexpr char kNoSelection[] = "0";

HVREQUMController* equipment() { return HVREQUMController::getInstance(); }

void postEquip(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

void showButton(ControlButton* button, bool shown) {
    if (!button) return;
    button->setVisible(shown);
    button->setEnabled(shown);
}
}  // namespace

// ---------------------------------------------------------------- EQUMBagEffect

EQUMBagEffect* EQUMBagEffect::create() {
    auto* mark = new (std::nothrow) EQUMBagEffect();
    if (!mark) return nullptr;
    return autoreleasedOrNull(mark, mark->init());
}

bool EQUMBagEffect::init() {
    if (!Node::init()) return false;
    if (Node* root = CCBLoadFile("StoreBagEffect", this, nullptr)) setContentSize(root->getContentSize());
    return true;
}

// ---------------------------------------------------------------- EQUMBagCell

const char* EQUMBagCell::layoutOf(int mode) {
    if (mode == 1) return "EQUMBagMinCell";
    if (mode == -1) return "MaterialBagMaxCell";
    return "EQUMBagMaxCell";
}

EQUMBagCell* EQUMBagCell::create(const std::string& row, Node* listNode, int mode, const std::string& heroId) {
    auto* cell = new (std::nothrow) EQUMBagCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(row, listNode, mode, heroId));
}

bool EQUMBagCell::init(const std::string& row, Node* listNode, int mode, const std::string& heroId) {
    if (!TableViewCell::init()) return false;
    m_listNode = listNode;
    m_mode = mode;
    m_heroId = heroId;
    CCBLoadFile(layoutOf(mode), this, this);
    setData(row);
    return true;
}

void EQUMBagCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void EQUMBagCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

float EQUMBagCell::closedHeight() const { return m_mode == 1 ? 116 : 152; }

void EQUMBagCell::setData(const std::string& row) {
    removeSpinner();
    m_row = row;
    m_openPlace = kNoPlace;
    std::fill(std::begin(m_places), std::end(m_places), kNoPiece);
    size_t start = 0;
    for (int place = 0; place < 4 && start <= row.size();) {
        size_t colon = row.find(':', start);
        if (colon == std::string::npos) colon = row.size();
        if (colon > start) m_places[place++] = row.substr(start, colon - start);
        start = colon + 1;
    }
    const std::string& selected = equipment()->selectedUuid;
    for (int place = 0; place < 4; ++place)
        if (m_places[place] != kNoPiece && m_places[place] == selected) m_openPlace = place;
    setContentSize(Size(HVREQUMBagPanle::kRowWidth, m_openPlace == kNoPlace ? closedHeight() : kOpenHeight));
    for (int place = 0; place < 4; ++place) {
        const bool shown = m_places[place] != kNoPiece;
        if (m_picNode[place]) m_picNode[place]->removeAllChildren();
        if (m_itemNode[place]) m_itemNode[place]->setVisible(shown);
        if (shown && m_picNode[place])
            HVRItemIcons::createEQUMIcon(m_places[place], m_picNode[place].get(), m_mode == 1 ? 94 : 120, true, false);
        if (!m_newNode[place]) continue;
        m_newNode[place]->removeAllChildren();
        // New pieces are kept by uuid text: a uuid is never read as an item id.
        if (shown && equipment()->newPieces.count(m_places[place]))
            if (EQUMBagEffect* mark = EQUMBagEffect::create()) m_newNode[place]->addChild(mark);
    }
    if (m_openPlace == kNoPlace) {
        if (m_desNode) m_desNode->setVisible(false);
        if (m_selectSpr) m_selectSpr->setVisible(false);
        if (m_itemsNode) m_itemsNode->setPositionY(m_mode == 1 ? -12 : 8);
    } else {
        showOpenPlace();
    }
}

void EQUMBagCell::showOpenPlace() {
    HVREQUMinfo* piece = equipment()->findPiece(m_places[m_openPlace]);
    if (m_desNode) m_desNode->setVisible(true);
    if (m_selectSpr) m_selectSpr->setVisible(true);
    if (m_itemsNode) m_itemsNode->setPositionY(m_mode == 1 ? 211 : 194);
    if (m_arrowSpr) m_arrowSpr->setVisible(false);
    const float base = m_mode == 1 ? 66 : m_mode == -1 ? 68 : 77;
    const float step = m_mode == 1 ? 116 : 152;
    if (m_arrowSpr) m_arrowSpr->setPositionX(base + m_openPlace * step);
    if (m_selectSpr) m_selectSpr->setPositionX(base + m_openPlace * step);
    setContentSize(Size(HVREQUMBagPanle::kRowWidth, kOpenHeight));
    if (m_nameLabel) {
        m_nameLabel->setString(piece ? HVRRecordHelpers::text(piece->name) : "");
        if (piece) m_nameLabel->setColor(piece->getColorByType());
    }
    if (m_desLabel) m_desLabel->setString(piece ? HVRRecordHelpers::text(piece->description) : "");
    changeButtonStae();
}

void EQUMBagCell::changeButtonStae() {
    HVREQUMinfo* piece = m_openPlace == kNoPlace ? nullptr : equipment()->findPiece(m_places[m_openPlace]);
    if (m_mode == 1) {
        const bool canTakeOff = piece && piece->state &&
                                HVRGlobalData::shared()->playerInfo.level >= piece->heroLevelLimit;
        if (m_useBtn) m_useBtn->setTitleForState(HVRRecordHelpers::text("4100101"), Control::State::NORMAL);
        if (m_unUseBtn) m_unUseBtn->setTitleForState(HVRRecordHelpers::text("4100102"), Control::State::NORMAL);
        showButton(m_useBtn.get(), !canTakeOff);
        showButton(m_unUseBtn.get(), canTakeOff);
        showButton(m_useShare.get(), false);
        showButton(m_analysis.get(), false);
        return;
    }
    if (m_useBtn) m_useBtn->setTitleForState(HVRRecordHelpers::text("77004026"), Control::State::NORMAL);
    if (m_analysis) m_analysis->setTitleForState(HVRRecordHelpers::text("79300016"), Control::State::NORMAL);
    showButton(m_useBtn.get(), true);
    showButton(m_unUseBtn.get(), false);
    showButton(m_useShare.get(), true);
    showButton(m_analysis.get(), false);
}

void EQUMBagCell::showDesByIndex(int place) {
    if (place < 0 || place > 3 || m_places[place] == kNoPiece) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    Array* args = Array::create();
    args->addObject(String::create(m_row));
    if (place == m_openPlace) {
        equipment()->selectedUuid = kNoSelection;
        m_openPlace = kNoPlace;
        if (m_desLabel) m_desLabel->setString("");
        args->addObject(Integer::create(-1));
        postEquip(notice::kEQUMBagShowDes, args);
        return;
    }
    equipment()->selectedUuid = m_places[place];
    m_openPlace = place;
    showOpenPlace();
    args->addObject(Integer::create(place));
    postEquip(notice::kEQUMBagShowDes, args);
    postEquip(notice::kGuideIndexChange, String::create("GD_first"));
}

void EQUMBagCell::onClickUseBtnClick(Ref*, Control::EventType) {
    if (!m_touchInList || m_openPlace == kNoPlace) return;
    if (m_mode != 1) {
        HVRDialogController::getInstance()->addDialogInView(HeroView::create(1), true);
        return;
    }
    HVREQUMinfo* piece = equipment()->findPiece(m_places[m_openPlace]);
    if (!piece) return;
    if (HVRGlobalData::shared()->playerInfo.level < piece->heroLevelLimit) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("119040"));
        return;
    }
    const HVREQUMinfo* worn = equipment()->getEQUMListByHeroIdPos(m_heroId, piece->position);
    sendEquipment("on", worn ? worn->uuid : "");
}

void EQUMBagCell::onClickUnUseBtnClick(Ref*, Control::EventType) {
    if (!m_touchInList || m_openPlace == kNoPlace) return;
    sendEquipment("off", "");
}

void EQUMBagCell::sendEquipment(const std::string& type, const std::string& previousUuid) {
    if (m_waitView) return;
    auto* command = new HVREQUMCommand(type, m_heroId, m_places[m_openPlace], previousUuid);
    HVRSafeObject<EQUMBagCell> self(this);
    // Both ends drop the spinner: a refused wear or take-off leaves the row usable.
    auto* done = CallFuncO::create([self](Ref*) { self->removeSpinner(); }, nullptr);
    command->setSuccessCallback(done);
    command->setFailCallback(done);
    ControlButton* button = type == "off" ? m_unUseBtn.get() : m_useBtn.get();
    if (button && button->getParent()) m_waitView = HVRGameController::getInstance()->showWaitInterface(button, 64);
    command->sendAndRelease();
}

void EQUMBagCell::removeSpinner() {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

bool EQUMBagCell::onTouchBegan(Touch* touch, Event*) {
    m_touchInList = m_listNode && isTouchInside(m_listNode, touch);
    if (!m_touchInList) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void EQUMBagCell::onTouchEnded(Touch* touch, Event*) {
    if (!bag_rows::isTap(m_touchStart, touch->getLocation())) return;
    for (int place = 0; place < 4; ++place)
        if (m_places[place] != kNoPiece && m_picBG[place] && isTouchInside(m_picBG[place].get(), touch)) {
            showDesByIndex(place);
            return;
        }
}

SelectorResolver::MenuItemHandler EQUMBagCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler EQUMBagCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickUseBtnClick", onClickUseBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onClickUnUseBtnClick", onClickUnUseBtnClick);
    return {};
}

bool EQUMBagCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    for (int place = 0; place < 4; ++place) {
        const std::string n = std::to_string(place + 1);
        HVR_BIND_MEMBER(("m_itemNode" + n).c_str(), Node*, m_itemNode[place]);
        HVR_BIND_MEMBER(("m_picNode" + n).c_str(), Node*, m_picNode[place]);
        HVR_BIND_MEMBER(("m_picBG" + n).c_str(), Node*, m_picBG[place]);
        HVR_BIND_MEMBER(("m_newNode" + n).c_str(), Node*, m_newNode[place]);
    }
    HVR_BIND_MEMBER("m_itemsNode", Node*, m_itemsNode);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_selectSpr", Node*, m_selectSpr);
    HVR_BIND_MEMBER("m_arrowSpr", Node*, m_arrowSpr);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_useBtn", ControlButton*, m_useBtn);
    HVR_BIND_MEMBER("m_unUseBtn", ControlButton*, m_unUseBtn);
    HVR_BIND_MEMBER("m_useShare", ControlButton*, m_useShare);
    HVR_BIND_MEMBER("m_analysis", ControlButton*, m_analysis);
    return false;
}

// ---------------------------------------------------------------- HVREQUMBagPanle

HVREQUMBagPanle* HVREQUMBagPanle::create(int mode, int post, const std::string& heroId, Node* holder) {
    auto* panel = new (std::nothrow) HVREQUMBagPanle();
    if (!panel) return nullptr;
    panel->m_mode = mode;
    panel->m_post = post;
    panel->m_heroId = heroId;
    panel->m_holder = holder;
    return autoreleasedOrNull(panel, panel->initPanel());
}

HVREQUMBagPanle::~HVREQUMBagPanle() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    HVRLoadSprite::doResourceByCommonIndex(7, false);
}

bool HVREQUMBagPanle::initPanel() {
    if (!Layer::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(7, true);
    if (m_mode == 0 || m_mode == 1) {
        if (Node* root = CCBLoadFile(m_mode == 0 ? "StoreBagView" : "EQUMBagView", this, this))
            setContentSize(root->getContentSize());
    }
    if (m_mode == 0) {
        if (m_holder) HVRBaseDialog::changeBGHeight(m_holder.get());
        if (m_bg) HVRBaseDialog::changeBGHeight(m_bg.get());
    }
    if (m_mode == 1 && m_title && m_post >= 1 && m_post <= 6)
        m_title->setString(HVRRecordHelpers::text(std::to_string(4100024 + m_post)));
    if (m_holder) {
        m_table = TableView::create(this, m_holder->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setDelegate(this);
            m_holder->addChild(m_table.get());
        }
    }
    return true;
}

std::vector<std::string> HVREQUMBagPanle::orderPieces(const std::vector<std::string>& uuids) {
    std::vector<std::string> ordered;
    for (int quality = kTopQuality; quality >= 0; --quality) {
        std::vector<HVREQUMinfo*> same;
        for (const std::string& uuid : uuids)
            if (HVREQUMinfo* piece = equipment()->findPiece(uuid))
                if (piece->color == quality) same.push_back(piece);
        std::stable_sort(same.begin(), same.end(),
                         [](const HVREQUMinfo* a, const HVREQUMinfo* b) { return a->power > b->power; });
        for (const HVREQUMinfo* piece : same) ordered.push_back(piece->uuid);
    }
    return ordered;
}

std::vector<std::string> HVREQUMBagPanle::buildRows(const std::vector<std::string>& ordered) {
    return bag_rows::rowsOfFour(ordered);
}

void HVREQUMBagPanle::generateData() {
    std::vector<std::string> candidates;
    if (m_mode == -1) candidates = equipment()->getAnalysisEquipmentsUUID();
    else if (m_post != 0) candidates = equipment()->getUseableEqum(m_heroId, m_post);
    else candidates = equipment()->getAllEquipmentsUUID();
    const std::vector<std::string> ordered = orderPieces(candidates);
    m_rows = buildRows(ordered);
    std::string& selected = equipment()->selectedUuid;
    if (std::find(ordered.begin(), ordered.end(), selected) == ordered.end()) selected = kNoSelection;
}

void HVREQUMBagPanle::refreshView() {
    generateData();
    if (m_table) m_table->reloadData();
}

void HVREQUMBagPanle::refreashData(Ref*) {
    bag_rows::keepDistanceFromTop(m_table.get(), [this] { refreshView(); });
}

void HVREQUMBagPanle::onEnter() {
    Layer::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kEQUMBagShowDes, notice::kRefreshToolData, notice::kEquipInfoUpdate})
        centre->addObserver(this, &HVREQUMBagPanle::refreashData, name);
    refreshView();
}

void HVREQUMBagPanle::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kEQUMBagShowDes, notice::kRefreshToolData, notice::kEquipInfoUpdate})
        centre->removeObserver(this, name);
    Layer::onExit();
}

Size HVREQUMBagPanle::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return Size();
    const std::string& selected = equipment()->selectedUuid;
    const std::string& row = m_rows[static_cast<size_t>(index)];
    if (selected != kNoSelection && (":" + row + ":").find(":" + selected + ":") != std::string::npos)
        return Size(kRowWidth, kOpenHeight);
    return Size(kRowWidth, m_mode == 1 ? 116 : 152);
}

Size HVREQUMBagPanle::cellSizeForTable(TableView*) { return Size(kRowWidth, kOpenHeight); }

TableViewCell* HVREQUMBagPanle::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return nullptr;
    const std::string& row = m_rows[static_cast<size_t>(index)];
    if (auto* cell = dynamic_cast<EQUMBagCell*>(table->dequeueCell())) {
        cell->setData(row);
        return cell;
    }
    return EQUMBagCell::create(row, m_holder.get(), m_mode, m_heroId);
}

ssize_t HVREQUMBagPanle::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rows.size()); }

SelectorResolver::MenuItemHandler HVREQUMBagPanle::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVREQUMBagPanle::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVREQUMBagPanle::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_holder);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    return false;
}
