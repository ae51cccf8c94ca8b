/*
 * Shows the player's owned items as a scrolling list, four to a row, and lets one item be opened,
 * read and used. Data runs from the tool controller's bag list through sorted ids and colon-joined
 * row texts into reusable table cells, each of which parses its text back into ids. The open item
 * lives in the controller's bagSelectedId, which panel and cells both read, so it has to be set
 * before the rows are rebuilt. A tap on a picture makes the cell post its row text and slot, and
 * the panel scrolls and reloads in answer. A use passes through checks and questions in the cell;
 * the tool-data notice then lets the panel play an effect first and rebuild the rows after it.
 */
#include "view/dialog/storeAndBag/HVRStoreBagPanle.h"

#include <algorithm>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRChatController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRCommonActions.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/HVRChangePicDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/chat/ChatView.h"
#include "view/dialog/mail/MailWritePopUpView.h"
#include "view/dialog/storeAndBag/HVRBagRows.h"

using namespace engine;

namespace {
// 152 + 186 = 338. Both the cell's own size and the size the table is told use this value, so the
// two agree while a strip is open.
constexpr float kExpandedRowHeight = HVRStoreBagPanle::kRowHeight + HVRStoreBagPanle::kStripHeight;
constexpr float kSlotStep = 152;
constexpr float kSlotX = 77;
constexpr float kItemsY = 8;
// The closed position plus the strip height, 8 + 186 = 194: the pictures move up by exactly the
// room the strip takes below them.
constexpr float kItemsOpenY = 194;
constexpr float kBagIconSize = 110;
constexpr int kSpinnerOpacity = 64;
// One second short of 24 hours (24 * 3600 - 1).
constexpr int kBoostSeconds = 86399;

constexpr int kWorldScene = 11;
constexpr int kUseEffectTag = 10000;
constexpr float kUseEffectIconSize = 120;
constexpr int kCityMoveItem = 200001;
constexpr int kNoticeItem = 200011;
constexpr int kGiftMailItem = 200010;
constexpr int kCastleColourPanelItem = 208007;
constexpr int kBuildingMoveItem = 200032;
constexpr int kMarchSpeedItem = 200427;
constexpr int kMarchSpeedEffect = 8;
constexpr int kAvatarItem = 200026;

// Output boost items and the building type each boosts.
constexpr std::pair<int, int> kBoostItems[] = {{200027, 413000}, {200028, 415000}, {200029, 414000}, {200030, 412000}};

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// The ids of a row text; -1 for a part that is no item id.
std::vector<int> bagRowIds(const std::string& row) {
    std::vector<int> ids;
    size_t start = 0;
    // Stops at four ids because setData copies the result into a four-element array. Empty parts
    // are skipped, so the closing colon of a short row adds nothing: "200027:200028:" gives two
    // ids, while the padding row "-1:-1:-1:-1" gives four times -1.
    while (start <= row.size() && ids.size() < 4) {
        size_t colon = row.find(':', start);
        if (colon == std::string::npos) colon = row.size();
        const std::string part = row.substr(start, colon - start);
        if (!part.empty()) {
            char* end = nullptr;
            const long value = std::strtol(part.c_str(), &end, 10);
            // The whole part has to be a positive number that fits an int; trailing characters
            // such as in "12x" turn it into -1, which the cell treats as an empty slot.
            ids.push_back(*end == '\0' && value > 0 && value <= INT32_MAX ? static_cast<int>(value) : -1);
        }
        start = colon + 1;
    }
    return ids;
}

// The first number of an item's "para"; 0 when there is none.
int firstParameter(const std::string& para) {
    char* end = nullptr;
    const long value = std::strtol(para.c_str(), &end, 10);
    // strtol stops at the first character that is no digit, so "3;5" yields 3. A text without
    // leading digits leaves end at the start and yields 0, the same as a real 0.
    return end == para.c_str() || value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int>(value);
}

// In the world scene the hint card of the text and true: the item works in the city only.
bool refusedInWorld(const char* hintKey) {
    if (HVRSceneController::getInstance()->getCurrentSceneId() != kWorldScene) return false;
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(hintKey));
    return true;
}

// Null for an empty slot (-1) as well as for an id without a record. A record alone does not
// promise a unit, so callers that need one also test getCNT.
HVRToolInfo* ownedTool(int itemId) {
    HVRToolController* tools = HVRToolController::getInstance();
    return itemId > 0 && tools->hasToolInfo(itemId) ? tools->getToolInfoById(itemId) : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- StoreBagEffect

StoreBagEffect* StoreBagEffect::create() {
    auto* mark = new (std::nothrow) StoreBagEffect();
    if (!mark) return nullptr;
    return autoreleasedOrNull(mark, mark->init());
}

bool StoreBagEffect::init() {
    if (!Node::init()) return false;
    // A layout that does not load leaves an empty node without a size of its own; init still
    // succeeds.
    if (Node* root = CCBLoadFile(kLayout, this, nullptr)) setContentSize(root->getContentSize());
    return true;
}

// ---------------------------------------------------------------- StoreBagCell

StoreBagCell* StoreBagCell::create(const std::string& row, Node* listNode) {
    auto* cell = new (std::nothrow) StoreBagCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(row, listNode));
}

// Balances the call with true in init; the panel makes the same pair of calls for its own
// lifetime.
StoreBagCell::~StoreBagCell() { HVRLoadSprite::doResourceByCommonIndex(HVRStoreBagPanle::kSheet, false); }

bool StoreBagCell::init(const std::string& row, Node* listNode) {
    if (!TableViewCell::init()) return false;
    // Comes before the layout load and setData, which build the pictures of the row.
    HVRLoadSprite::doResourceByCommonIndex(HVRStoreBagPanle::kSheet, true);
    m_listNode = listNode;
    CCBLoadFile(kLayout, this, this);
    // Nothing in this class shows the button again: using several units goes through the ordinary
    // use button, which opens the number dialog.
    if (m_useAllBtn) m_useAllBtn->setVisible(false);
    setData(row);
    return true;
}

void StoreBagCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void StoreBagCell::onExit() {
    // Mirrors onEnter: touches go off before the base class leaves the scene, as they came on
    // after it had entered.
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// The pointer is cleared along with the view because useOne and onBoostBuild take a null
// m_waitView as leave to show a new spinner.
void StoreBagCell::removeSpinner() {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

// kNoSlot is negative and must not index m_ids. The -1 given instead makes ownedTool return null,
// so every step of a use stops quietly once the strip is closed.
int StoreBagCell::expandedItem() const { return m_expandedSlot == kNoSlot ? -1 : m_ids[m_expandedSlot]; }

// Serves new and reused cells alike, so whatever an earlier row left behind is reset here:
// spinner, ids, open slot, height, pictures and marks. Whether a strip is open is decided by
// bagSelectedId, not by the cell's former state.
void StoreBagCell::setData(const std::string& row) {
    removeSpinner();
    m_row = row;
    m_expandedSlot = kNoSlot;
    // A short last row yields fewer than four ids; the slots after them have to read as empty and
    // not keep the ids of the previous row.
    std::fill(std::begin(m_ids), std::end(m_ids), -1);
    const std::vector<int> ids = bagRowIds(row);
    std::copy(ids.begin(), ids.end(), m_ids);
    const int selected = HVRToolController::getInstance()->bagSelectedId;
    // 0 means no item is open, so the search is skipped.
    for (int slot = 0; slot < 4 && selected != 0; ++slot)
        if (m_ids[slot] == selected) {
            m_expandedSlot = slot;
            break;
        }
    // Has to match what tableCellSizeForIndex answers for the same row, or the cell and the space
    // laid out for it would differ.
    setContentSize(Size(HVRStoreBagPanle::kRowWidth,
                        m_expandedSlot == kNoSlot ? HVRStoreBagPanle::kRowHeight : kExpandedRowHeight));
    HVRToolController* tools = HVRToolController::getInstance();
    for (int slot = 0; slot < 4; ++slot) {
        const int id = m_ids[slot];
        if (Node* picture = m_picNode[slot].get()) {
            // playUseEffect hides the picture under its flying icon; the refill that follows the
            // effect brings it back here.
            picture->setVisible(true);
            // A row refilled with the same item keeps its icon; only the count changes.
            const HVRToolInfo* tool = ownedTool(id);
            if (tool && m_shownIcon[slot].matches(tool) && picture->getChildrenCount() > 0) {
                HVRItemIcons::setGoodsCount(id, m_numLabel[slot].get());
            } else {
                picture->removeAllChildren();
                // The key is emptied together with the picture, so an empty slot does not keep the
                // key of the item it showed before.
                m_shownIcon[slot].take(nullptr);
                if (id > 0) {
                    HVRCommonUtils::createGoodsIcon(id, picture, Size(kBagIconSize, kBagIconSize),
                                                  m_numLabel[slot].get(), nullptr, nullptr);
                    m_shownIcon[slot].take(tool);
                }
            }
        }
        if (m_itemNode[slot]) m_itemNode[slot]->setVisible(id > 0);
        if (Node* mark = m_newNode[slot].get()) {
            // A mark is added only where none hangs yet, so refilling a row with a still-new item
            // leaves the running mark alone and does not stack a second one.
            const bool isNew = id > 0 && tools->isNewGoods(id);
            if (!isNew)
                mark->removeAllChildren();
            else if (mark->getChildrenCount() == 0)
                if (StoreBagEffect* effect = StoreBagEffect::create()) mark->addChild(effect);
        }
    }
    if (m_expandedSlot == kNoSlot) {
        if (m_itemsNode) m_itemsNode->setPositionY(kItemsY);
        if (m_desNode) m_desNode->setVisible(false);
        if (m_selectSpr) m_selectSpr->setVisible(false);
    } else {
        showStrip(m_expandedSlot);
    }
}

// Fills and places the strip from the record of the slot's item. setData calls it while laying out
// a row, showDesByIndex straight after a tap. Without a record the texts are empty and the use
// button is hidden.
void StoreBagCell::showStrip(int slot) {
    HVRToolInfo* tool = ownedTool(m_ids[slot]);
    if (m_nameLabel) m_nameLabel->setString(tool ? tool->getName() : "");
    if (m_useBtn) m_useBtn->setTitleForState(HVRRecordHelpers::text("102137"), Control::State::NORMAL);
    if (m_desNode) m_desNode->setVisible(true);
    if (m_selectSpr) m_selectSpr->setVisible(true);
    if (m_itemsNode) m_itemsNode->setPositionY(kItemsOpenY);
    // Centre of the slot: slot 0 gives 77, slot 2 gives 2 * 152 + 77 = 381, slot 3 gives 533,
    // which leaves 77 to the row's right edge at 610.
    const float x = slot * kSlotStep + kSlotX;
    if (m_arrowSpr) m_arrowSpr->setPositionX(x);
    if (m_selectSpr) m_selectSpr->setPositionX(x);
    setContentSize(Size(HVRStoreBagPanle::kRowWidth, kExpandedRowHeight));
    const bool usable = tool && (tool->use == 1 || tool->useall == 1);
    if (m_useBtn) m_useBtn->setVisible(usable);
    if (m_desLabel) {
        // The text may be 100 wider when no use button stands beside it.
        m_desLabel->setDimensions(Size(usable ? 400 : 500, 60));
        m_desLabel->setString(tool ? HVRRecordHelpers::text(tool->des) : "");
    }
}

// Changes the shared selection, then posts the row text and the slot so that the panel can find
// the row, bring the strip into view and rebuild the list. Empty slots and indexes outside 0 to 3
// do nothing, not even the sound.
void StoreBagCell::showDesByIndex(int slot) {
    if (slot < 0 || slot > 3 || m_ids[slot] <= 0) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    HVRToolController* tools = HVRToolController::getInstance();
    Array* args = Array::create();
    args->addObject(String::create(m_row));
    if (slot == m_expandedSlot) {
        // Cleared before the notice goes out, because the panel's rebuild reads it for row heights
        // and for the open slot.
        tools->bagSelectedId = 0;
        m_expandedSlot = kNoSlot;
        if (m_desLabel) {
            m_desLabel->setDimensions(Size(300, 60));
            m_desLabel->setString("");
        }
        // A negative index tells onShowDes that a strip closed: it skips the scrolling and only
        // rebuilds.
        args->addObject(Integer::create(-1));
        post(notice::kStoreBagShowDes, args);
        return;
    }
    m_expandedSlot = slot;
    // Selecting a new item replaces the old selection, so at most one item is open in the whole
    // list; a strip open in another row closes with the rebuild.
    tools->bagSelectedId = m_ids[slot];
    showStrip(slot);
    args->addObject(Integer::create(slot));
    post(notice::kStoreBagShowDes, args);
    post(notice::kGuideIndexChange, String::create("GD_first"));
}

bool StoreBagCell::onTouchBegan(Touch* touch, Event*) {
    // Rows can reach past the edge of the list while it scrolls, so a touch counts only inside the
    // list area. The result is kept, since the use button's handler and sureToUseTool test it too.
    m_touchInList = m_listNode && isTouchInside(m_listNode, touch);
    if (!m_touchInList) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void StoreBagCell::onTouchEnded(Touch* touch, Event*) {
    // A touch that moved too far from its start is a scroll and must not open or close a strip.
    if (!bag_rows::isTap(m_touchStart, touch->getLocation())) return;
    for (int slot = 0; slot < 4; ++slot)
        if (m_ids[slot] > 0 && m_picBG[slot] && isTouchInside(m_picBG[slot].get(), touch)) {
            showDesByIndex(slot);
            return;
        }
}

// Sorts a press by item. Refusals come first, then items with a screen of their own, then the
// number dialog for several units, and last a question whose confirmation leads to sureToUseTool.
// The order matters, as each branch that applies ends the press.
void StoreBagCell::onClickUseBtnClick(Ref*, Control::EventType) {
    if (!m_touchInList) return;
    HVRToolInfo* tool = ownedTool(expandedItem());
    if (!tool) return;
    HVRToolController* tools = HVRToolController::getInstance();
    const int id = tool->itemId;
    if (tools->isNewVersionGoods(tool->getVersion())) return;
    const bool protection = tools->isProtectTool(id);
    // Protection items are refused with a hint while checkMarchStatus reports true.
    if (protection && HVRQueueController::getInstance()->checkMarchStatus()) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("101439"));
        return;
    }
    if (id == kNoticeItem) return useNoticeItem();
    if (id == kGiftMailItem) {
        HVRDialogController::getInstance()->addDialogInViewWithAnim(MailWritePopUpView::createWithGift("", -1), true);
        return;
    }
    // With three units the player picks a number in the dialog; with a single unit left there is
    // nothing to pick and the press goes on to the ordinary question.
    if (tool->useall == 1 && tool->getCNT() > 1) {
        Dictionary* args = Dictionary::create();
        args->setObject(Integer::create(id), "itemId");
        HVRDialogController::getInstance()->openDialog("ToolNumSelectView", args, false, true);
        return;
    }
    if (id == kCastleColourPanelItem) {
        if (refusedInWorld("4100011")) return;
        // The window holding this cell may go away here, so nothing below uses the cell's members.
        HVRDialogController::getInstance()->removeLastDialog();
        if (HVRCitySeam* city = HVRCitySeam::current()) city->showChangeColorPanel();
        return;
    }
    // Used at once, without a question.
    if (id == 200590) return sureToUseTool();
    // The answer may come much later, so the callback holds the cell itself rather than a bare
    // this. It carries no item: sureToUseTool looks up the expanded one again and stops if the
    // strip has closed meanwhile.
    HVRSafeObject<StoreBagCell> self(this);
    auto confirmed = [self] { self->sureToUseTool(); };
    if (protection) {
        const std::string& own = HVRGlobalData::shared()->playerInfo.uid;
        // One entry under another player's uid is enough for the special question. If the map is
        // empty or holds just the player, the item falls through to the questions below.
        for (const auto& entry : HVRGlobalData::shared()->leaders)
            if (entry.first != own) {
                HVRYesNoDlg::show(HVRRecordHelpers::text("78000190", {tool->getName()}), confirmed);
                return;
            }
    }
    if (tool->type == 16) {
        // Compares the item's first parameter with the current building colour. With parameter 3
        // and colour 3 the dialog gets an empty callback and nothing is used; with colour 2 it
        // asks and then uses the item.
        if (firstParameter(tool->getPara()) == HVRGlobalData::shared()->playerInfo.buildingColor)
            HVRYesNoDlg::show(HVRRecordHelpers::text("12900001"), std::function<void()>());
        else
            HVRYesNoDlg::show(HVRRecordHelpers::text("12900000"), confirmed);
        return;
    }
    HVRYesNoDlg::show(HVRRecordHelpers::text("104955", {tool->getName()}), confirmed);
}

void StoreBagCell::sureToUseTool() {
    if (!m_touchInList) return;
    HVRToolInfo* tool = ownedTool(expandedItem());
    // Repeats the test made on the press, because the count can change while the question is open;
    // several units have to go through the number dialog.
    if (!tool || (tool->useall == 1 && tool->getCNT() > 1)) return;
    onUseTool();
    post(notice::kGuideIndexChange, String::create("GD_use"));
}

void StoreBagCell::useNoticeItem() {
    if (!HVRChatController::getInstance()->getIsNoticeOpen()) return;
    HVRDialogController::getInstance()->removeLastDialog();
    // Two chat screens can serve the item. With the switch at 1 the native one opens, steered by
    // static fields; otherwise ChatView receives its mode as the last argument of create.
    if (HVRGlobalData::shared()->nativeMailSwitch == 1) {
        if (ChatServiceTarvel::isChatShowing) return;
        // The fields have to be set before showChatActivityFrom2dx, which takes no arguments.
        ChatServiceTarvel::m_curChatType = 0;
        ChatServiceTarvel::m_channelType = 0;
        ChatServiceTarvel::m_isInMailDialog = 0;
        ChatServiceTarvel::m_isNoticItemUsed = 1;
        ChatServiceTarvel::showChatActivityFrom2dx();
        return;
    }
    HVRDialogController::getInstance()->addDialogInView(ChatView::create(0, "", 1), true);
}

// Second sorting, after the player has agreed: items that need a place, a picture, a name or a
// building go to their own screens or questions, and whatever is left is used directly by useOne.
void StoreBagCell::onUseTool() {
    HVRToolInfo* tool = ownedTool(expandedItem());
    if (!tool) return;
    const int id = tool->itemId;
    if (id == kCityMoveItem) {
        if (tool->getCNT() < 1) return;
        Dictionary* move = Dictionary::create();
        move->setObject(Integer::create(0), "point");
        move->setObject(String::create(tool->uuid), "goodsId");
        // The move needs the world scene object; the dialogs close whether or not there is one.
        if (HVRWorldSeam* world = HVRWorldSeam::current()) world->afterCityMove(move);
        HVRDialogController::getInstance()->removeAllDialog();
        return;
    }
    if (id == kAvatarItem) {
        HVRDialogController::getInstance()->addDialog(HVRChangePicDlg::create(), true, true);
        return;
    }
    if (id == kBuildingMoveItem) {
        if (refusedInWorld("108895")) return;
        HVRDialogController::getInstance()->removeAllDialog();
        HVRBuildingController::getInstance()->OpenMoveBuild();
        return;
    }
    // Asks once more when such an effect is already running. Without one the condition fails and
    // the item reaches useOne at the end.
    if (id == kMarchSpeedItem && HVRCommonUtils::hasSpeedEffect(kMarchSpeedEffect)) {
        HVRSafeObject<StoreBagCell> self(this);
        HVRYesNoDlg::show(HVRRecordHelpers::text("101432"), [self] { self->useOne(); });
        return;
    }
    if (id == 200021) {
        if (tool->getCNT() < 1) return;
        Dictionary* args = Dictionary::create();
        args->setObject(String::create(std::to_string(id)), "kind");
        args->setObject(String::create(""), "target");
        HVRDialogController::getInstance()->openDialog("HVRChangeNickNameDlg", args, true, true);
        return;
    }
    // Item 200028, for example, pairs with type 415000, and getCanBoostBuild is asked for a
    // building of that type. An item not in the table leaves the loop without effect.
    for (const auto& [item, buildingType] : kBoostItems) {
        if (item != id) continue;
        HVRBuildingController* city = HVRBuildingController::getInstance();
        const int key = city->getCanBoostBuild(buildingType);
        // No building of the type can take the boost: a hint names the type and the item is kept.
        if (key <= 0 || !city->hasBuilding(key)) {
            HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("104925", {HVRRecordHelpers::text(std::to_string(buildingType))}));
            return;
        }
        // Remembered in the cell because the boost starts in a later callback, which has only the
        // cell to read from.
        m_boostBuilding = key;
        HVRFunBuildInfo& building = city->getFunbuildById(key);
        HVRSafeObject<StoreBagCell> self(this);
        HVRYesNoDlg::show(HVRRecordHelpers::text("104920", {std::to_string(building.level),
                                                            HVRRecordHelpers::text(building.name)}),
                          [self] { self->onBoostBuild(); });
        return;
    }
    useOne();
}

void StoreBagCell::useOne() {
    HVRToolInfo* tool = ownedTool(expandedItem());
    if (!tool) return;
    // A refused use shows no spinner, as no refill would be on its way to remove it.
    if (!HVRToolController::getInstance()->useTool(tool->itemId, 1, true, false)) return;
    // The spinner stays until setData refills the cell. An existing one is kept, since overwriting
    // the pointer would leave it with no way to be removed.
    if (m_useBtn && m_useBtn->getParent() && !m_waitView)
        m_waitView = HVRGameController::getInstance()->showWaitInterface(m_useBtn.get(), kSpinnerOpacity);
}

void StoreBagCell::onBoostBuild() {
    HVRToolInfo* tool = ownedTool(expandedItem());
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // Count and building are checked again, as either may have changed while the question was
    // open.
    if (!tool || tool->getCNT() < 1 || !city->hasBuilding(m_boostBuilding)) return;
    HVRFunBuildInfo& building = city->getFunbuildById(m_boostBuilding);
    // The end of the boost is set locally without waiting for the reply: at world time 1000 it
    // becomes 87399.
    building.effectTime = HVRGlobalData::shared()->getWorldTime() + kBoostSeconds;
    // An error reply gives the unit back and ends the boost.
    (new BuildingAddOutPutCommand(building.uuid, m_boostBuilding, tool->uuid, tool->itemId))->sendAndRelease();
    post(notice::kBuildFunctionEffect, Integer::create(m_boostBuilding));
    if (m_useBtn && m_useBtn->getParent() && !m_waitView)
        m_waitView = HVRGameController::getInstance()->showWaitInterface(m_useBtn.get(), kSpinnerOpacity);
    // The command above has already carried the request, so the third argument is false here where
    // useOne passes true.
    HVRToolController::getInstance()->useTool(tool->itemId, 1, false, false);
    HVRCommonUtils::flyHint(tool->icon, "", HVRRecordHelpers::text("104909", {tool->getName()}));
}

SelectorResolver::MenuItemHandler StoreBagCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler StoreBagCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickUseBtnClick", onClickUseBtnClick);
    return {};
}

bool StoreBagCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    for (int slot = 0; slot < 4; ++slot) {
        // The layout counts slots from 1 and the arrays from 0: "m_picNode1" lands in
        // m_picNode[0], "m_picNode4" in m_picNode[3].
        const std::string n = std::to_string(slot + 1);
        HVR_BIND_MEMBER(("m_itemNode" + n).c_str(), Node*, m_itemNode[slot]);
        HVR_BIND_MEMBER(("m_picNode" + n).c_str(), Node*, m_picNode[slot]);
        HVR_BIND_MEMBER(("m_picBG" + n).c_str(), Node*, m_picBG[slot]);
        HVR_BIND_MEMBER(("m_newNode" + n).c_str(), Node*, m_newNode[slot]);
        HVR_BIND_MEMBER(("m_numLabel" + n).c_str(), HVRLabel*, m_numLabel[slot]);
    }
    HVR_BIND_MEMBER("m_itemsNode", Node*, m_itemsNode);
    HVR_BIND_MEMBER("m_itemBg", Node*, m_itemBg);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_selectSpr", Node*, m_selectSpr);
    HVR_BIND_MEMBER("m_arrowSpr", Node*, m_arrowSpr);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_useBtn", ControlButton*, m_useBtn);
    HVR_BIND_MEMBER("m_useAllBtn", ControlButton*, m_useAllBtn);
    return false;
}

// ---------------------------------------------------------------- HVRStoreBagPanle

HVRStoreBagPanle::HVRStoreBagPanle()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

HVRStoreBagPanle* HVRStoreBagPanle::create() {
    auto* panel = new (std::nothrow) HVRStoreBagPanle();
    if (!panel) return nullptr;
    return autoreleasedOrNull(panel, panel->init());
}

HVRStoreBagPanle::~HVRStoreBagPanle() {
    // The table is reference counted and may outlive the panel; cutting both links keeps it from
    // calling into a destroyed object.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRStoreBagPanle::init() {
    if (!Layer::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The heights are adjusted before the table is made, because the table takes its view size
    // from m_infoList just once, below.
    if (m_infoList) HVRBaseDialog::changeBGHeight(m_infoList.get());
    if (m_bg) HVRBaseDialog::changeBGHeight(m_bg.get());
    if (m_infoList) {
        // m_rows is still empty at this point; the rows arrive with refreshView in onEnter.
        // Without a layout or list node there is no table, which is why the other methods test
        // m_table.
        m_table = TableView::create(this, m_infoList->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setDelegate(this);
            m_table->setTouchPriority(1);
            m_infoList->addChild(m_table.get());
        }
    }
    return true;
}

std::vector<int> HVRStoreBagPanle::keptItems() {
    HVRToolController* tools = HVRToolController::getInstance();
    const auto& records = tools->toolMap;
    // (order_num, id) of each owned, shown item, each record looked up once; an id listed twice
    // sorts next to itself and is kept once.
    std::vector<std::pair<int, int>> kept;
    kept.reserve(tools->bagList.size());
    for (int id : tools->bagList) {
        // Looked up with find, so an id without a record adds no entry to the map.
        const auto record = records.find(id);
        const HVRToolInfo* tool = record == records.end() ? nullptr : record->second.get();
        if (tool && tool->getCNT() > 0 && tool->isShow != 1) kept.emplace_back(tool->orderNum, id);
    }
    // If 7, 5 and 7 are listed, all with order 2, the pairs sort to (2,5), (2,7), (2,7); unique
    // drops the repeated neighbour and the result is 5, 7.
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    std::vector<int> ids;
    ids.reserve(kept.size());
    for (const auto& entry : kept) ids.push_back(entry.second);
    return ids;
}

// Five ids make two rows, the second holding one id and a closing colon, followed by eight padding
// rows. bagRowIds reads the same format back, so the two have to change together.
std::vector<std::string> HVRStoreBagPanle::buildRows(const std::vector<int>& ids) { return bag_rows::rowsOfFour(ids); }

void HVRStoreBagPanle::generateData() {
    HVRToolController* tools = HVRToolController::getInstance();
    m_ids = keptItems();
    m_rows = buildRows(m_ids);
    // An item that was used up or hidden cannot stay open: without this its id would linger as the
    // selection and open again should the item return.
    if (std::find(m_ids.begin(), m_ids.end(), tools->bagSelectedId) == m_ids.end()) tools->bagSelectedId = 0;
}

void HVRStoreBagPanle::refreshView() {
    // The rows and the selection have to be current before reloadData, whose callbacks read both.
    generateData();
    if (m_table) m_table->reloadData();
}

void HVRStoreBagPanle::refreashData() {
    // Opening or closing a strip changes the content height by 186 and the table's offset counts
    // from the bottom, so an unchanged offset would make the list jump.
    bag_rows::keepDistanceFromTop(m_table.get(), [this] { refreshView(); });
}

void HVRStoreBagPanle::refreashData(Ref* sender) {
    auto* used = dynamic_cast<Integer*>(sender);
    // When the effect starts, the rebuild waits for finishEffect; rebuilding now would replace the
    // picture it plays over. A notice without an integer, or with an item not on show, rebuilds at
    // once.
    if (used && playUseEffect(used->getValue())) return;
    refreashData();
}

bool HVRStoreBagPanle::playUseEffect(int itemId) {
    if (!m_table || !m_infoList || itemId <= 0) return false;
    if (m_infoList->getChildByTag(kUseEffectTag)) finishEffect();  // a second use ends the first effect
    Node* picture = nullptr;
    // Rows scrolled out of view have no cell and are skipped, so an item there gets no effect.
    for (size_t index = 0; index < m_rows.size() && !picture; ++index) {
        auto* cell = dynamic_cast<StoreBagCell*>(m_table->cellAtIndex(static_cast<ssize_t>(index)));
        if (!cell) continue;
        if (const int slot = cell->slotOf(itemId); slot >= 0) picture = cell->getPictureNode(slot);
    }
    if (!picture || !picture->getParent()) return false;
    Sprite* icon = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource(HVRCommonUtils::getIcon(std::to_string(itemId))));
    if (!icon) return false;
    const Size size = icon->getContentSize();
    const float longer = std::max(size.width, size.height);
    // Only shrinks: a 240 by 180 icon gets scale 0.5 so that its longer side is 120, while a 100
    // by 80 icon keeps its size.
    if (longer > kUseEffectIconSize) icon->setScale(kUseEffectIconSize / longer);
    const float baseScale = icon->getScale();

    Node* effect = Node::create();
    Node* glow = Node::create();
    glow->setScale(1.5f);
    HVRParticleController::initParticle();
    for (const char* name : {"MallBagUse_1", "MallBagUse_2", "MallBagUse_3"})
        if (SelfParticle* particle = HVRParticleController::createParticle(name)) glow->addChild(particle);
    effect->addChild(glow);
    // The icon carries the same tag as the effect node that holds it. They sit at different
    // levels, and finishEffect looks up one inside the other.
    effect->addChild(icon, 1, kUseEffectTag);
    picture->setVisible(false);
    // The effect hangs in the list node, above the table, so that it is not tied to a cell. The
    // picture's position therefore goes from its parent's space to world space and on into the
    // list's.
    effect->setPosition(m_infoList->convertToNodeSpace(picture->getParent()->convertToWorldSpace(picture->getPosition())));
    m_infoList->addChild(effect, 10, kUseEffectTag);

    // The action's callback holds the panel, so the panel cannot vanish before finishEffect runs.
    HVRSafeObject<HVRStoreBagPanle> self(this);
    auto done = CallFunc::create([self] { self->finishEffect(); });
    HVRToolController* tools = HVRToolController::getInstance();
    const bool unitsLeft = tools->hasToolInfo(itemId) && tools->getToolInfoById(itemId)->getCNT() > 0;
    // With units left the icon swells and settles back in 0.5 + 0.5 seconds, and the effect node's
    // delay of 1.0 ends at the same time.
    if (unitsLeft) {
        icon->runAction(Sequence::create({ScaleTo::create(0.5f, baseScale * 1.5f), ScaleTo::create(0.5f, baseScale)}));
        effect->runAction(Sequence::create({DelayTime::create(1.0f), done}));
    } else {
        // For the last unit the icon pulses and then fades while shrinking to nothing. The steps
        // take 0.35 + 0.15 + 0.15 + 0.5 = 1.15 seconds, so the closing call is chained to the icon
        // itself.
        icon->runAction(Sequence::create(
            {ScaleTo::create(0.35f, baseScale * 1.5f), ScaleTo::create(0.15f, baseScale * 1.2f),
             ScaleTo::create(0.15f, baseScale * 1.5f),
             Spawn::create({ScaleTo::create(0.35f, 0), FadeOut::create(0.5f)}), done}));
    }
    return true;
}

void HVRStoreBagPanle::finishEffect() {
    if (m_infoList) {
        // Reached from the effect's own action or from a second use that cuts it short. Without an
        // effect in place only the selection check and the rebuild below take place.
        if (Node* effect = m_infoList->getChildByTag(kUseEffectTag)) {
            effect->stopAllActions();
            if (Node* icon = effect->getChildByTag(kUseEffectTag)) icon->stopAllActions();
            effect->removeFromParent();
        }
    }
    HVRToolController* tools = HVRToolController::getInstance();
    const int selected = tools->bagSelectedId;
    if (selected != 0 && (!tools->hasToolInfo(selected) || tools->getToolInfoById(selected)->getCNT() <= 0))
        tools->bagSelectedId = 0;
    refreashData();
}

void HVRStoreBagPanle::onShowDes(Ref* sender) {
    auto* args = dynamic_cast<Array*>(sender);
    if (args && args->count() >= 2 && m_table) {
        auto* row = dynamic_cast<String*>(args->objectAtIndex(0));
        auto* index = dynamic_cast<Integer*>(args->objectAtIndex(1));
        // The row text serves as the key. Each id is listed once, so no two rows with items share
        // a text, and padding rows send no notice.
        const auto found = row ? std::find(m_rows.begin(), m_rows.end(), row->getCString()) : m_rows.end();
        if (index && index->getValue() >= 0 && found != m_rows.end()) {
            const int r = static_cast<int>(found - m_rows.begin());
            const int n = static_cast<int>(m_rows.size());
            Vec2 offset = m_table->getContentOffset();
            const int f = static_cast<int>(-offset.y);
            // Works from the bottom of the content: f is the lower edge of the view, g is where
            // the strip's lower edge will fall. With 10 rows and r = 5, g is 4 * 152 - 186 = 422.
            // At f = 500 the strip would be cut off by 78, so the offset goes from -500 to -422;
            // at f = 400 it already fits.
            const int g = (n - r - 1) * static_cast<int>(kRowHeight) - static_cast<int>(kStripHeight);
            if (g < f) {
                offset.y += static_cast<float>(f - g);
                m_table->setContentOffset(offset, false);
            }
        }
    }
    // Runs for opening and closing alike, and after the scrolling, because it keeps the distance
    // from the top that has just been set.
    refreashData();
}

void HVRStoreBagPanle::onEnter() {
    Layer::onEnter();
    m_touch.setEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRStoreBagPanle::onShowDes, notice::kStoreBagShowDes);
    // The cast picks the overload that takes the notice's object; the name alone would be
    // ambiguous.
    centre->addObserver(this, static_cast<void (HVRStoreBagPanle::*)(Ref*)>(&HVRStoreBagPanle::refreashData),
                        notice::kRefreshToolData);
    refreshView();
}

void HVRStoreBagPanle::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kStoreBagShowDes);
    centre->removeObserver(this, notice::kRefreshToolData);
    // Taken away without finishEffect, as no rebuild is wanted while leaving. This also drops the
    // pending callback together with its hold on the panel.
    if (m_infoList) m_infoList->removeChildByTag(kUseEffectTag);
    m_touch.setEnabled(false);
    // Everything shown counts as seen; nothing to clear once the controller is gone.
    if (HVRToolController* tools = HVRSingleton<HVRToolController>::existing()) tools->clearNewGoodsList();
    Layer::onExit();
}

bool HVRStoreBagPanle::onTouchBegan(Touch* touch, Event*) {
    // Takes the touches that the cells turn down, those outside the list area, and notes where
    // they began for the tap test.
    return bag_rows::claimOutsideList(m_infoList.get(), touch, m_touchStart);
}

void HVRStoreBagPanle::onTouchEnded(Touch* touch, Event*) {
    if (!bag_rows::isTap(m_touchStart, touch->getLocation())) return;
    HVRToolController* tools = HVRToolController::getInstance();
    // With no strip open a tap outside changes nothing, so the rebuild is spared.
    if (tools->bagSelectedId == 0) return;
    tools->bagSelectedId = 0;
    refreashData();
}

// Answers the names the cell posts as guide steps. The first cell exists only while row 0 is in
// view; once it is scrolled away the result is null.
Node* HVRStoreBagPanle::getGuideNode(const std::string& name) const {
    if (!m_table) return nullptr;
    auto* first = dynamic_cast<StoreBagCell*>(m_table->cellAtIndex(0));
    if (!first) return nullptr;
    if (name == "GD_first") return first->getPictureBg(0);
    if (name == "GD_use") return first->getUseBtn();
    return nullptr;
}

// The table asks for heights before the cells exist, so the open row is found from its text and
// the shared selection: 338 for the row holding the selected id, 152 for the others.
Size HVRStoreBagPanle::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return Size();
    const int selected = HVRToolController::getInstance()->bagSelectedId;
    if (selected != 0) {
        const std::vector<int> ids = bagRowIds(m_rows[static_cast<size_t>(index)]);
        if (std::find(ids.begin(), ids.end(), selected) != ids.end()) return Size(kRowWidth, kExpandedRowHeight);
    }
    return Size(kRowWidth, kRowHeight);
}

Size HVRStoreBagPanle::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

TableViewCell* HVRStoreBagPanle::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return nullptr;
    const std::string& row = m_rows[static_cast<size_t>(index)];
    // A cell that scrolled out is refilled instead of built anew, which works because setData
    // resets all state of the row. New cells also receive the list node they test touches against.
    if (auto* cell = dynamic_cast<StoreBagCell*>(table->dequeueCell())) {
        cell->setData(row);
        return cell;
    }
    return StoreBagCell::create(row, m_infoList.get());
}

ssize_t HVRStoreBagPanle::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rows.size()); }

SelectorResolver::MenuItemHandler HVRStoreBagPanle::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRStoreBagPanle::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRStoreBagPanle::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Runs during the layout load in init, which uses both nodes right afterwards; either stays
    // null if the layout lacks its name.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    return false;
}
