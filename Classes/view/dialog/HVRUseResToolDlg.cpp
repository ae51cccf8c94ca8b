/*
 * Runs the dialog that lists items for one resource, or for stamina, with tabs to change the
 * resource and an optional offer carousel above the list. init loads the layout, stores the list's
 * original measures and arranges the tabs; updateInfo then picks the active tab, gathers the item
 * ids, sizes the list and reloads it. The table asks gridAtIndex for rows, which reads m_itemIds,
 * so the ids must be in place before a reload. While the dialog is on stage, notices about
 * resources, tools and payments refresh the figures and the rows.
 */
#include "view/dialog/HVRUseResToolDlg.h"

#include <utility>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRUseResGoldExchange.h"
#include "view/dialog/HVRUseResToolCell.h"

using namespace engine;

namespace {

// The values double as indexes into the button and label arrays of updateInfo and are compared
// with a tool's type2, so their order must not change on its own.
enum ResourceKind { kWood = 0, kStone = 1, kIron = 2, kFood = 3 };
constexpr int kResourceItemType = 3;
constexpr int kSheets[] = {8, 12, 504};
constexpr int kGoodsPack = 1;
const Color3B kTabColour(78, 78, 80);
constexpr float kTabHeight = 54;
constexpr float kStaminaIconScale = 0.65f;
const Vec2 kCarouselAt(-320, -180);
constexpr float kCarouselDrop = 195;
constexpr float kCarouselHeight = 180;

bool knownType(int type) { return (type >= kWood && type <= kFood) || type == HVRUseResToolDlg::kStamina; }

}  // namespace

HVRUseResToolDlg* HVRUseResToolDlg::create(int resourceType, const std::string& owner, const std::string& viewName,
                                           int amount) {
    auto* dialog = new (std::nothrow) HVRUseResToolDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(resourceType, owner, viewName, amount));
}

HVRUseResToolDlg::~HVRUseResToolDlg() {
    // init sets the flag only after taking the sheets, so a dialog whose base init failed gives
    // back nothing it never took.
    if (!m_sheetsKept) return;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
}

bool HVRUseResToolDlg::init(int resourceType, std::string idText, std::string sourceText, int needed) {
    if (!HVRBaseDialog::init()) return false;
    // An unknown type falls back to wood, which keeps the array indexes in updateInfo within
    // range.
    m_resourceType = knownType(resourceType) ? resourceType : kWood;
    // The needed amount belongs to the type the dialog was opened for; gridAtIndex compares with
    // this value after the player has changed tabs.
    m_initialType = m_resourceType;
    m_owner = std::move(idText);
    m_viewName = std::move(sourceText);
    m_needed = needed;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsKept = true;
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    m_extendHeight = getExtendHeight();
    if (m_infoList) {
        // The measures from the layout are stored once, and refreshLayout starts from them each
        // time, so repeated calls do not add up their shifts.
        m_listWidth = m_infoList->getContentSize().width;
        m_listHeight = m_infoList->getContentSize().height;
        m_listY = m_infoList->getPositionY();
        m_list = HVRMultiColumnTableView::createListIn(m_infoList.get(), this, this);
    }
    if (m_touchNode) {
        const Size size = m_touchNode->getContentSize();
        // The rows accept touches only inside this node, so it has to grow by the same amount as
        // the list; otherwise rows in the added strip would not react.
        m_touchNode->setContentSize(Size(size.width, size.height + m_extendHeight));
    }
    layoutTabs();
    updateResInfo();
    setTitleName(HVRRecordHelpers::text("104904"));
    updateInfo();
    return true;
}

// Spreads the available tabs over a width of 640: one tab takes 640, two take 320 each with
// centres at -160 and 160, three take 213 each with centres at -213, 0 and 213. With all four
// open, the layout's own arrangement stays. It runs once, from init, so a city level gained while
// the dialog is open does not rearrange the tabs.
void HVRUseResToolDlg::layoutTabs() {
    auto disable = [](ControlButton* button) {
        if (button) button->setEnabled(false);
    };
    auto hide = [](Node* node) {
        if (node) node->setVisible(false);
    };
    auto widen = [](ControlButton* button, float width) {
        if (button) button->setPreferredSize(Size(width, kTabHeight));
    };
    auto placeX = [](Node* node, float x) {
        if (node) node->setPositionX(x);
    };
    // Stamina has no tab of its own: the wood tab is stretched over the whole width, gets the
    // stamina icon and serves as a heading that cannot be pressed.
    if (m_resourceType == kStamina) {
        disable(m_stoneBtn.get());
        disable(m_ironBtn.get());
        hide(m_ironNode.get());
        hide(m_stoneNode.get());
        hide(m_foodNode.get());
        if (m_itemIcon) {
            if (SpriteFrame* frame = HVRLoadSprite::loadResource("Ui_tili.png")) m_itemIcon->setSpriteFrame(frame);
            m_itemIcon->setScale(kStaminaIconScale);
        }
        widen(m_woodBtn.get(), 640);
        disable(m_woodBtn.get());
        placeX(m_woodNode.get(), 0);
        return;
    }
    const HVRBuildingController* city = HVRBuildingController::getInstance();
    const int level = city->getMainCityLv();
    const bool ironLocked = level < city->ironOpenLevel();
    const bool stoneLocked = level < city->stoneOpenLevel();
    if (ironLocked && stoneLocked) {
        disable(m_stoneBtn.get());
        disable(m_ironBtn.get());
        hide(m_stoneNode.get());
        hide(m_ironNode.get());
        widen(m_woodBtn.get(), 320);
        widen(m_foodBtn.get(), 320);
        placeX(m_woodNode.get(), -160);
        placeX(m_foodNode.get(), 160);
    } else if (ironLocked || stoneLocked) {
        // Iron and stone are handled as a pair here: the locked one disappears and the open one
        // takes the right-hand place, with wood on the left and food in the middle.
        ControlButton* lockedBtn = ironLocked ? m_ironBtn.get() : m_stoneBtn.get();
        Node* lockedNode = ironLocked ? m_ironNode.get() : m_stoneNode.get();
        ControlButton* openBtn = ironLocked ? m_stoneBtn.get() : m_ironBtn.get();
        Node* openNode = ironLocked ? m_stoneNode.get() : m_ironNode.get();
        disable(lockedBtn);
        hide(lockedNode);
        placeX(openNode, 213);
        for (ControlButton* button : {openBtn, m_woodBtn.get(), m_foodBtn.get()}) widen(button, 213);
        placeX(m_woodNode.get(), -213);
        placeX(m_foodNode.get(), 0);
    }
}

void HVRUseResToolDlg::updateResInfo(Ref*) {
    const HVRResourceInfo& resources = HVRGlobalData::shared()->resources;
    if (m_woodLabel) m_woodLabel->setString(HVRCommonUtils::ITOA_K(resources.wood));
    if (m_stoneLabel) m_stoneLabel->setString(HVRCommonUtils::ITOA_K(resources.stone));
    if (m_foodLabel) m_foodLabel->setString(HVRCommonUtils::ITOA_K(resources.food));
    if (m_ironLabel) m_ironLabel->setString(HVRCommonUtils::ITOA_K(resources.iron));
    // This must come after the wood amount is written, because stamina borrows the wood label and
    // replaces its text, for example with "37/100".
    if (m_resourceType == kStamina && m_woodLabel)
        m_woodLabel->setString(std::to_string(HVRWorldController::getInstance()->staminaValue) + "/" +
                               std::to_string(HVRGlobalData::shared()->worldConfig.monsterCount));
}

std::vector<int> HVRUseResToolDlg::rowsFor(int resourceType) {
    HVRToolController* tools = HVRToolController::getInstance();
    const int level = HVRBuildingController::getInstance()->getMainCityLv();
    std::vector<int> rows;
    for (int id : tools->typeMap[kResourceItemType]) {
        HVRToolInfo* tool = tools->getToolInfoById(id);
        if (tool->type2 != resourceType) continue;
        const bool priced = tool->price > 0;
        // An item with a price is listed by city level alone, even with none owned, since it can
        // be bought from its row. An item without a price is listed only while some are owned, so
        // it disappears when the last one is used.
        if ((priced && tool->lv <= level) || (!priced && tool->getCNT() > 0)) rows.push_back(id);
    }
    return rows;
}

void HVRUseResToolDlg::updateInfo() {
    ControlButton* buttons[] = {m_woodBtn.get(), m_stoneBtn.get(), m_ironBtn.get(), m_foodBtn.get()};
    HVRLabel* labels[] = {m_woodLabel.get(), m_stoneLabel.get(), m_ironLabel.get(), m_foodLabel.get()};
    // The tabs are reset to enabled and grey first; the steps below then switch off the current
    // one and those that are locked. Changing this order would open locked tabs again.
    for (int i = 0; i < 4; ++i) {
        if (buttons[i]) buttons[i]->setEnabled(true);
        if (labels[i]) labels[i]->setColor(kTabColour);
    }
    const int shown = m_resourceType == kStamina ? kWood : m_resourceType;
    // The current tab is disabled, which marks it and keeps it from being pressed again.
    if (buttons[shown]) buttons[shown]->setEnabled(false);
    if (labels[shown]) labels[shown]->setColor(Color3B::WHITE);
    if (m_resourceType != kStamina) {
        // The locked tabs stay off.
        const HVRBuildingController* city = HVRBuildingController::getInstance();
        const int level = city->getMainCityLv();
        if (level < city->ironOpenLevel() && m_ironBtn) m_ironBtn->setEnabled(false);
        if (level < city->stoneOpenLevel() && m_stoneBtn) m_stoneBtn->setEnabled(false);
    } else {
        // With stamina there is nothing to change to, so all four buttons stay off.
        for (ControlButton* button : buttons)
            if (button) button->setEnabled(false);
    }
    m_itemIds = rowsFor(m_resourceType);
    // The list gets its new size before the reload, so that the rows are laid out for the height
    // that is really left beside the carousel.
    refreshLayout();
    if (m_list) m_list->reloadData();
}

void HVRUseResToolDlg::refreshLayout() {
    // A null carousel means this type has no offers; its node is then hidden and the list keeps
    // the full height. A new carousel is built on each call, because the offers depend on the
    // type.
    HVRUseResGoldExchange* carousel = HVRUseResGoldExchange::create(m_resourceType);
    float height = m_listHeight + m_extendHeight;
    float y = m_listY;
    if (m_resPayNode) {
        m_resPayNode->removeAllChildren();
        m_resPayNode->setVisible(carousel != nullptr);
        if (carousel) {
            carousel->setPosition(kCarouselAt);
            m_resPayNode->addChild(carousel);
        }
    }
    if (carousel) {
        y = m_listY - kCarouselDrop;
        // With a layout height of 600 and an extension of 100, the list is 700 high without offers
        // and 520 with them.
        height -= kCarouselHeight;
    }
    if (m_infoList) {
        m_infoList->setPositionY(y);
        m_infoList->setContentSize(Size(m_listWidth, height));
    }
    if (m_list && m_infoList) m_list->setViewSize(m_infoList->getContentSize());
}

void HVRUseResToolDlg::refreashData(Ref*) {
    // The ids are gathered anew because a changed stock can add or remove unpriced items, not just
    // alter the counts shown.
    reloadKeepingOffset(rowsFor(m_resourceType));
    updateResInfo();
}

void HVRUseResToolDlg::showTab(int type) {
    // Pressing the current tab does nothing, and a dialog opened for stamina never leaves it.
    if (m_resourceType == type || m_resourceType == kStamina) return;
    m_resourceType = type;
    updateInfo();
}

void HVRUseResToolDlg::onClickWoodBtn(Ref*, Control::EventType) { showTab(kWood); }
void HVRUseResToolDlg::onClickStoneBtn(Ref*, Control::EventType) { showTab(kStone); }
void HVRUseResToolDlg::onClickIronBtn(Ref*, Control::EventType) { showTab(kIron); }
void HVRUseResToolDlg::onClickFoodBtn(Ref*, Control::EventType) { showTab(kFood); }

void HVRUseResToolDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // Each name added here has to be in the list that onExit removes, or notices would go on
    // reaching a dialog that has left the stage.
    centre->addObserver(this, &HVRUseResToolDlg::updateResInfo, notice::kCityResourcesUpdate, nullptr);
    centre->addObserver(this, &HVRUseResToolDlg::refreashData, notice::kRefreshToolData, nullptr);
    centre->addObserver(this, &HVRUseResToolDlg::refreashData, notice::kPayReturn, nullptr);
    centre->addObserver(this, &HVRUseResToolDlg::refreashData, notice::kGoldExchangeChange, nullptr);
    // These two calls are matched by the ones in onExit and are separate from the pair made by
    // init and the destructor, which also covers sheets 8 and 12.
    HVRLoadSprite::doResourceByCommonIndex(12, true);
    HVRLoadSprite::doResourceByCommonIndex(8, true);
}

void HVRUseResToolDlg::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name :
         {notice::kCityResourcesUpdate, notice::kRefreshToolData, notice::kPayReturn, notice::kGoldExchangeChange})
        centre->removeObserver(this, name);
    HVRLoadSprite::doResourceByCommonIndex(12, false);
    HVRLoadSprite::doResourceByCommonIndex(8, false);
    HVRBaseDialog::onExit();
}

TableViewCell* HVRUseResToolDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    // An index outside the current ids yields no row, which covers a table that still asks by an
    // older, longer list.
    if (gridIndex < 0 || gridIndex >= static_cast<ssize_t>(m_itemIds.size())) return nullptr;
    const int id = m_itemIds[static_cast<size_t>(gridIndex)];
    // A dialog opened for 5000 iron passes 5000 to iron rows and 0 to wood rows, so the suggested
    // number of units follows the need only on the original tab.
    const int needed = m_resourceType == m_initialType ? m_needed : 0;
    if (auto* cell = dynamic_cast<HVRUseResToolCell*>(table->dequeueGrid())) {
        // A reused row keeps the touch area it was created with; that is the same node for all
        // rows of this dialog, so only the item data is set again.
        cell->setData(m_resourceType, id, needed);
        return cell;
    }
    return HVRUseResToolCell::create(m_resourceType, id, m_touchNode.get(), needed);
}

Node* HVRUseResToolDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_infoList", m_infoList.get()},     {"m_buildBG", m_buildBG.get()},       {"m_woodBtn", m_woodBtn.get()},
        {"m_stoneBtn", m_stoneBtn.get()},     {"m_foodBtn", m_foodBtn.get()},       {"m_ironBtn", m_ironBtn.get()},
        {"m_woodLabel", m_woodLabel.get()},   {"m_stoneLabel", m_stoneLabel.get()}, {"m_foodLabel", m_foodLabel.get()},
        {"m_ironLabel", m_ironLabel.get()},   {"m_woodNode", m_woodNode.get()},     {"m_foodNode", m_foodNode.get()},
        {"m_ironNode", m_ironNode.get()},     {"m_stoneNode", m_stoneNode.get()},   {"m_itemIcon", m_itemIcon.get()},
        {"m_resPayNode", m_resPayNode.get()}, {"m_touchNode", m_touchNode.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}
