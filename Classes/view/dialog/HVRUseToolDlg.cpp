/*
 * Offers the items that carry out one action and runs that action when a row's button is pressed.
 * The dialog's key picks the item ids, the table asks for one row per id, and the dialog hands
 * each row the key and its parameter dictionary. A purchase leads into the same use step as a
 * direct use, and that step branches on the key: it goes through the world and closes, changes a
 * name or picture, or waits for the server. A row's spinner doubles as its busy flag, so clicks
 * are ignored until it is dropped. Rows are recycled, so a row must be refilled completely for its
 * next item.
 */
#include "view/dialog/HVRUseToolDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/AccountCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRToolController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {

constexpr int kGoodsPack = 1;
constexpr int kSpinnerOpacity = 64;
constexpr float kUseIconSize = 104;
constexpr float kSkillPictureSize = 139;
constexpr char kLordSkill[] = "601000";

HVRToolController* useTools() { return HVRToolController::getInstance(); }

// The items of a type whose sub-type matches, owned or for sale, in the table's order.
std::vector<int> ofType(int type, int type2) {
    // An owned item stays listed even without a price: price 0 with count 2 is kept, and the same
    // item at count 0 drops out. An unknown type gives an empty list.
    std::vector<int> ids;
    auto found = useTools()->typeMap.find(type);
    if (found == useTools()->typeMap.end()) return ids;
    for (int id : found->second) {
        HVRToolInfo* tool = useTools()->getToolInfoById(id);
        if (tool->type2 == type2 && (tool->getCNT() > 0 || tool->price > 0)) ids.push_back(id);
    }
    return ids;
}

// Returns a text key, not the text itself; the dialog's init looks it up.
const char* defaultTitle(const std::string& key) {
    if (key == "march.cancel") return "104039";
    if (key == "march.cancel.rally") return "115191";
    return "104903";
}

// These keys ask whatever the count is. The two march recalls are not here because their question
// depends on the count, which onClickBuyBtn checks itself.
bool asksBeforeBuying(const std::string& key) {
    return key == "lottery.buy1" || key == "lottery.buy2" || key == "use.vip" || key == "use.vip.activity";
}

// For these keys the row stays busy after the use is sent. "use.mate.box" is in this set but not
// among the asking keys, so it is bought without a question and still waits.
bool usedByServer(const std::string& key) {
    return key == "use.vip" || key == "use.vip.activity" || key == "use.mate.box" || key == "lottery.buy1" ||
           key == "lottery.buy2";
}

// Tells a text key from ready text: "104039" passes, "Level 5" does not, and an empty string does
// not either.
bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// ---------------------------------------------------------------- the row

HVRUseToolCell* HVRUseToolCell::create(int itemId, const std::string& key, Dictionary* params, Node* listArea) {
    auto* cell = new (std::nothrow) HVRUseToolCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(itemId, key, params, listArea));
}

HVRUseToolCell::~HVRUseToolCell() {
    // Gives back what init took. The second sheet depends on m_key, which setData rewrites, so a
    // row must not move between a VIP key and another one during its life; the dialog keeps to
    // this by passing its one list key.
    HVRLoadSprite::doResourceByCommonIndex(6, false);
    if (m_key != "use.vip" && m_key != "use.vip.activity") HVRLoadSprite::doResourceByCommonIndex(105, false);
}

bool HVRUseToolCell::init(int itemId, const std::string& key, Dictionary* params, Node* listArea) {
    if (!TableViewCell::init()) return false;
    m_key = key;
    m_listArea = listArea;
    HVRLoadSprite::doResourceByCommonIndex(6, true);
    if (key != "use.vip" && key != "use.vip.activity") HVRLoadSprite::doResourceByCommonIndex(105, true);
    // Loading the layout binds the labels and buttons through onAssignCCBMemberVariable, so it has
    // to come before setData fills them.
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    setData(itemId, key, params);
    return true;
}

// Looks only at the first general. A missing or null cool-down entry, or an end time of 0, counts
// as ready; otherwise the end must have been reached: with end 1000, world time 999 is too early
// and 1000 is ready.
bool HVRUseToolCell::lordSkillReady() {
    HVRGlobalData* data = HVRGlobalData::shared();
    if (data->generals.empty() || !data->generals.begin()->second.checkHaveStudy(kLordSkill)) return false;
    auto& coolDowns = HVRGeneralManager::getInstance()->skillCDs;
    auto found = coolDowns.find(kLordSkill);
    if (found == coolDowns.end() || !found->second) return true;
    const double end = found->second->endTime;
    return end == 0 || end <= data->getWorldTime();
}

void HVRUseToolCell::setData(int itemId, const std::string& key, Dictionary* params) {
    // A recycled row may still carry the spinner of its former item, which would block the clicks
    // of the new one.
    dropSpinner();
    m_itemId = itemId;
    m_key = key;
    m_params = params;
    // The skill has no item behind it, so its row is filled by hand and returns before the item
    // lookup below. The price is left alone, which is harmless because onClickBuyBtn refuses this
    // row.
    if (itemId == kSkillRow) {
        if (m_row.picNode) {
            // The picture of the row's former item would otherwise stay under the new one.
            m_row.picNode->removeAllChildren();
            if (Sprite* picture = HVRLoadSprite::createSprite("skill2_601000.png")) {
                HVRCommonUtils::setSpriteMaxSize(picture, kSkillPictureSize, true);
                m_row.picNode->addChild(picture);
            }
        }
        if (m_row.nameLabel) m_row.nameLabel->setString(H::text("129010"));
        if (m_row.desLabel) m_row.desLabel->setString(H::text("130010"));
        if (m_row.numLabel) m_row.numLabel->setString("");
        if (m_row.useBtn) m_row.useBtn->setTitleForState(H::text("102137"), Control::State::NORMAL);
        m_row.showBuy(false);
        if (m_row.useBtn) m_row.useBtn->setEnabled(lordSkillReady());
        return;
    }
    // The price is kept for the gold question in onClickBuyBtn.
    m_price = m_row.fill(itemId, kUseIconSize);
    if (m_des2Label) m_des2Label->setString("");
}

void HVRUseToolCell::showSpinner() {
    // Covers the whole list area rather than the row. Calling it while a spinner is up changes
    // nothing, so one row never stacks two.
    if (!m_waitView && m_listArea)
        m_waitView = HVRGameController::getInstance()->showWaitInterface(m_listArea, kSpinnerOpacity);
}

void HVRUseToolCell::dropSpinner() {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

void HVRUseToolCell::onClickUseBtn(Ref*, Control::EventType) {
    if (m_waitView) return;
    if (m_itemId != kSkillRow) {
        onUseTool();
        return;
    }
    HVRGlobalData* data = HVRGlobalData::shared();
    // The command needs the first general's uuid, so without a general the click does nothing.
    if (data->generals.empty()) return;
    auto* command = new UseSkillCommand(kLordSkill, data->generals.begin()->second.uuid);
    // The dialog closes only once the command succeeds; until then it stays open.
    command->setSuccessCallback(
        CallFuncO::create([](Ref*) { HVRDialogController::getInstance()->goBackDialog(nullptr); }, nullptr));
    command->sendAndRelease();
}

void HVRUseToolCell::onClickBuyBtn(Ref*, Control::EventType) {
    if (m_waitView || m_itemId == kSkillRow) return;
    // The question can outlive this call, and the list may let go of the row meanwhile, so the
    // callback carries its own hold on it.
    HVRSafeObject<HVRUseToolCell> keep(this);
    const bool recall = m_key == "march.cancel" || m_key == "march.cancel.rally";
    // A recall asks only when none is owned, whereas the keys in asksBeforeBuying ask at any
    // count. With count 0, "march.cancel" asks and "change.pic" buys at once.
    if ((recall && useTools()->getToolInfoById(m_itemId)->getCNT() <= 0) || asksBeforeBuying(m_key)) {
        HVRYesNoDlg::showButtonAndGold(H::text("104919"), [keep] { keep->buy(); }, H::text("104906"),
                                       static_cast<int>(m_price));
        return;
    }
    buy();
}

void HVRUseToolCell::buy() {
    // Checked again because the answer to the question comes later than the check made at the
    // click.
    if (m_waitView) return;
    // Shown before the purchase starts, so that both the success callback and a refusal find a
    // spinner to drop.
    showSpinner();
    auto* bought = CallFuncO::create(this, &HVRUseToolCell::onUseTool, nullptr);
    // Refused (gold short: the store prompt shows, nothing is sent): the row stays usable.
    if (!useTools()->buyTool(m_itemId, 1, bought, 0, true, false, "HVRUseToolDlg")) dropSpinner();
}

// Reached from the use button and from a successful purchase. A row that has left the list by then
// does nothing, so a late purchase only adds the item without using it.
void HVRUseToolCell::onUseTool(Ref*) {
    if (!getParent()) return;
    // Closing the dialog below can release the row while this method is still running.
    HVRSafeObject<HVRUseToolCell> keep(this);
    dropSpinner();
    HVRToolInfo* tool = useTools()->getToolInfoById(m_itemId);
    // Without a caller's dictionary the row makes its own and keeps it. Otherwise it is the
    // dialog's dictionary, shared by its rows, so "goodsId" names the item used last.
    Dictionary* params = m_params ? m_params.get() : Dictionary::create();
    m_params = params;
    // Read at the moment of use rather than when the row was filled, since a purchase may have
    // come in between.
    params->setObject(String::create(tool->uuid), "goodsId");
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (m_key == "city.move" || m_key == "march.cancel" || m_key == "march.cancel.rally") {
        HVRWorldSeam* world = HVRWorldSeam::current();
        // Without a world the item is not used and the dialog stays open.
        if (!world) return;
        // The world gets the parameters, "goodsId" included, before the item is used and the
        // dialog closes.
        if (m_key == "city.move") world->afterCityMove(params);
        else world->afterMarchCancel(params);
        useTools()->useTool(m_itemId, 1, false, false);
        dialogs->goBackDialog(nullptr);
    } else if (m_key == "change.nickName") {
        // Unlike the picture change below, this leaves the dialog open.
        useTools()->useItemChnageName(m_itemId, R::getString(params, "nickName"));
    } else if (m_key == "change.pic") {
        useTools()->useItemChnagePic(m_itemId, R::getString(params, "pic"));
        dialogs->goBackDialog(nullptr);
    } else if (usedByServer(m_key)) {
        // Here the spinner stays after the call and goes with the next item change notice; a use
        // that is turned down drops it at once.
        showSpinner();
        if (!useTools()->useTool(m_itemId, 1, true, false)) dropSpinner();
    }
}

// The notice's object is not looked at, so a change to a different item frees the row too.
void HVRUseToolCell::onToolChange(Ref*) { dropSpinner(); }

void HVRUseToolCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Observed only while the row is on stage; onExit undoes it.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRUseToolCell::onToolChange,
                                                                   notice::kToolChange);
}

void HVRUseToolCell::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kToolChange);
    CCTableViewTouchIFCell::onExit();
}

SelectorResolver::MenuItemHandler HVRUseToolCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRUseToolCell::onResolveCCBCCControlSelector(Ref* target,
                                                                               const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickUseBtn", onClickUseBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickBuyBtn", onClickBuyBtn);
    return {};
}

bool HVRUseToolCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_des2Label", HVRLabel*, m_des2Label);
    HVR_BIND_MEMBER("m_lockNode", Node*, m_lockNode);
    // Names not bound above belong to the shared item row, which reports whether it knows them.
    return m_row.bind(memberName, node);
}

// ---------------------------------------------------------------- the dialog

HVRUseToolDlg* HVRUseToolDlg::create(const std::string& listKey, Dictionary* dict, const std::string& title) {
    auto* dialog = new (std::nothrow) HVRUseToolDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(listKey, dict, title));
}

HVRUseToolDlg::~HVRUseToolDlg() {
    // The table holds plain pointers to this dialog as its source and delegate, so they are
    // cleared in case the table lives longer. It is null when init stopped early.
    if (m_table) {
        m_table->setMultiTableViewDataSource(nullptr);
        m_table->setMultiColTableViewDelegate(nullptr);
    }
    HVRLoadSprite::doResourceByCommonIndex(504, false);
    HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
}

std::vector<int> HVRUseToolDlg::listOf(const std::string& key) {
    HVRToolController* tools = useTools();
    std::vector<int> ids;
    // Leaves out ids that the item table does not have, so rows can rely on finding their item.
    auto known = [tools, &ids](int id) {
        if (tools->hasToolInfo(id)) ids.push_back(id);
    };
    if (key == "city.move") {
        // This item is listed first and only while owned: with one in the bag the rows are 200005,
        // 200002, with none just 200002.
        if (tools->hasToolInfo(200005) && tools->getToolInfoById(200005)->getCNT() > 0) ids.push_back(200005);
        known(200002);
    } else if (key == "march.cancel") {
        known(200004);
        // Added without the table check, because this id is a marker for the skill and not an
        // item.
        ids.push_back(HVRUseToolCell::kSkillRow);
    } else if (key == "march.cancel.rally") {
        known(200006);
    } else if (key == "change.nickName") {
        known(200021);
    } else if (key == "use.mate.box") {
        known(200603);
    } else if (key == "change.pic") {
        known(200026);
    } else if (key == "use.vip") {
        ids = ofType(6, 11);
    } else if (key == "use.vip.activity") {
        ids = ofType(3, 12);
    } else if (key == "lottery.buy1") {
        ids = ofType(3, 15);
    } else if (key == "lottery.buy2") {
        ids = ofType(3, 16);
    }
    return ids;
}

bool HVRUseToolDlg::init(const std::string& listKey, Dictionary* dict, const std::string& title) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(504, true);
    // Stored before the layout loads and showCounts runs, since showCounts chooses its text by the
    // key.
    m_listKey = listKey;
    m_dict = dict;
    m_title = title;
    Node* layout = CCBLoadFile(kLayout, this, this);
    if (!layout) return false;
    setContentSize(layout->getContentSize());
    setNodeContentSize(m_buildBG.get());
    setNodeContentSize(m_infoList.get());
    showCounts();
    // The title key, or the action's default; a caller's ready text stands as it is.
    const std::string shown = title.empty() ? H::text(defaultTitle(listKey)) : allDigits(title) ? H::text(title) : title;
    setTitleName(shown);
    // Made after the list area has been sized. It has no rows yet: m_items is filled in onEnter.
    if (m_infoList) m_table = HVRMultiColumnTableView::createListIn(m_infoList.get(), this, this);
    return true;
}

void HVRUseToolDlg::showCounts() {
    if (!m_numTTF) return;
    // Hidden first, so the label shows for the two lottery keys only.
    m_numTTF->setVisible(false);
    const HVRResourceInfo& resources = HVRGlobalData::shared()->resources;
    if (m_listKey == "lottery.buy1") {
        m_numTTF->setString(H::text("111101") + ":" + std::to_string(resources.chip));
        m_numTTF->setVisible(true);
    } else if (m_listKey == "lottery.buy2") {
        m_numTTF->setString(H::text("111102") + ":" + std::to_string(resources.diamond));
        m_numTTF->setVisible(true);
    }
}

void HVRUseToolDlg::updateInfo() { m_items = listOf(m_listKey); }

void HVRUseToolDlg::refreashData(Ref*) {
    const bool vip = m_listKey == "use.vip" || m_listKey == "use.vip.activity";
    const bool lottery = m_listKey == "lottery.buy1" || m_listKey == "lottery.buy2";
    // For the other keys the rows stay as they were built on entering.
    if (!vip && !lottery) return;
    updateInfo();
    if (lottery) showCounts();
    if (!m_table) return;
    // Reloading moves the list, so the scroll position is saved before and put back without
    // animation. The items are rebuilt earlier because the reload reads its count from them.
    const Vec2 offset = m_table->getContentOffset();
    m_table->reloadData();
    m_table->setContentOffset(offset, false);
}

Size HVRUseToolDlg::gridSizeForTable(HVRMultiColumnTableView*) { return Size(600, 146); }

TableViewCell* HVRUseToolDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) {
    // An index outside the list yields no row.
    if (index < 0 || index >= static_cast<ssize_t>(m_items.size())) return nullptr;
    const int id = m_items[static_cast<size_t>(index)];
    if (auto* cell = dynamic_cast<HVRUseToolCell*>(table->dequeueGrid())) {
        // A recycled row keeps the list area it was created with; only its item, key and
        // parameters are set again.
        cell->setData(id, m_listKey, m_dict.get());
        return cell;
    }
    return HVRUseToolCell::create(id, m_listKey, m_dict.get(), m_infoList.get());
}

ssize_t HVRUseToolDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    return static_cast<ssize_t>(m_items.size());
}

// With a single column, a grid's index is also its position in m_items.
ssize_t HVRUseToolDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return 1; }

void HVRUseToolDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // Rebuilt on each entry, which also picks up changes made while the dialog was off stage and
    // not observing.
    updateInfo();
    if (m_table) m_table->reloadData();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRUseToolDlg::refreashData,
                                                                   notice::kRefreshToolData);
}

void HVRUseToolDlg::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRefreshToolData);
    HVRBaseDialog::onExit();
}

SelectorResolver::MenuItemHandler HVRUseToolDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRUseToolDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRUseToolDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_numTTF", HVRLabel*, m_numTTF);
    return false;
}
