/*
 * Shows the equipment power ranking on a local and a global tab, with a detail card for the tapped
 * piece. getRankData requests a list or reuses the loaded one, and updateInfo copies it into
 * m_list, which the table callbacks and the card both index. Taps arrive from the cells as
 * notices, and receiveEquipmentInfor opens or hides the card. Its attributes come from the cache,
 * the row or a detail request; parseData must then run before buildCard, which draws m_shown.
 * m_shownIndex tells a late reply which piece still counts.
 */
#include "view/dialog/rank/HVREquipmentRankDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRMarkupLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRRankNotifications.h"
#include "command/NetResult.h"
#include "command/RankListCommands.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGameController.h"
#include "model/HVRDictReader.h"
#include "model/HVREquipmentRankInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/rank/HVREquipmentRankCell.h"
#include "view/dialog/rank/RankHints.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// The left edge shared by every line of the card, whichever helper makes it.
constexpr float kCardX = 20;

HVRRankListInfo& ranks() { return HVRGlobalData::shared()->rankList; }

// The "attr" of a detail reply's params; empty for anything else.
std::string detailAttributes(Ref* result) {
    auto* reply = dynamic_cast<NetResult*>(result);
    return HVRDictReader::getString(reply ? dynamic_cast<Dictionary*>(reply->getData()) : nullptr, "attr");
}

Node* cardLine(const std::string& markup, float fontSize, float width, float y) {
    HVRMarkupLabel* line = HVRMarkupLabel::create(markup, fontSize, width, TextHAlignment::LEFT, TextVAlignment::CENTER);
    if (!line) return nullptr;
    // Anchored at the middle of the left side, so y is the middle of the line and lines of any
    // width start at the same x.
    line->setAnchorPoint(Vec2(0, 0.5f));
    line->setPosition(Vec2(kCardX, y));
    return line;
}

Label* cardText(const std::string& shown, float fontSize, const Size& dimensions, float y) {
    // Zero dimensions let the label take the size of its text; fixed ones wrap the text and centre
    // it vertically in that box.
    Label* label = Label::createWithSystemFont(shown, "Helvetica", fontSize, dimensions, TextHAlignment::LEFT,
                                               TextVAlignment::CENTER);
    if (!label) return nullptr;
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(Vec2(kCardX, y));
    return label;
}

void postCard(Ref* object) {
    // The dialog observes this notice itself while on stage, so posting null from here comes back
    // to it as hideCard.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kReceiveEquipmentInfor, object);
}

}  // namespace

HVREquipmentRankDlg* HVREquipmentRankDlg::create(int kind) {
    auto* dialog = new (std::nothrow) HVREquipmentRankDlg();
    if (!dialog) return nullptr;
    // Set before init, which loads the list and marks the tab of this kind.
    dialog->m_kind = kind;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVREquipmentRankDlg::~HVREquipmentRankDlg() {
    // Something else may still hold the table when the dialog goes, and its source and delegate
    // are plain pointers; clearing them keeps it from calling a destroyed dialog.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool HVREquipmentRankDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_attributeCache.clear();
    // The array and the table have to exist before getRankData, which calls updateInfo at once
    // when the list is already loaded.
    m_rows = Array::create();
    m_frame.stretchThroughBackground();
    m_frame.showCaptions();
    m_table = m_frame.createTable(this);
    if (m_equipBtn0) HVRCommonUtils::setButtonTitle(m_equipBtn0.get(), text("80000149"));
    if (m_equipBtn1) HVRCommonUtils::setButtonTitle(m_equipBtn1.get(), text("80000150"));
    const int kind = m_kind;
    getRankData();
    changeButtonState(kind);
    if (m_equipTip) m_equipTip->setVisible(false);
    // -1 means no piece has been shown yet, so the first tap always builds a card.
    m_shownIndex = -1;
    return true;
}

void HVREquipmentRankDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // Both observers are removed again in onExit, so no notice reaches the dialog while it is off
    // the stage.
    centre->addObserver(this, &HVREquipmentRankDlg::refreashData, notice::kEquipmentRankUpdate);
    centre->addObserver(this, &HVREquipmentRankDlg::receiveEquipmentInfor, notice::kReceiveEquipmentInfor);
    // The dialog claims touches inside the list only to leave the card alone; unswallowed, they
    // still reach the rows.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    setTitleName(HVRRankFrame::joinedText({"4100101", "107510", "108100"}));
    if (HVRLabel* header = m_frame.textTitle2()) header->setString(text("102163"));
}

void HVREquipmentRankDlg::onExit() {
    // Each opening loads the lists again.
    ranks().localEquipNeedsLoad = true;
    ranks().globalEquipNeedsLoad = true;
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kEquipmentRankUpdate);
    centre->removeObserver(this, notice::kReceiveEquipmentInfor);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVREquipmentRankDlg::cleanup() {
    // The flag pairs this release with the load in init, so a second cleanup or one after a failed
    // base init releases nothing.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
    m_sheetLoaded = false;
    HVRBaseDialog::cleanup();
}

bool HVREquipmentRankDlg::onTouchBegan(Touch* touch, Event*) {
    Node* list = m_frame.infoList();
    // Inside the list the rows decide what happens to the card; a touch anywhere else hides it and
    // is not claimed.
    if (list && isTouchInside(list, touch)) return true;
    postCard(nullptr);
    return false;
}

void HVREquipmentRankDlg::onTouchMoved(Touch*, Event*) {}
void HVREquipmentRankDlg::onTouchEnded(Touch*, Event*) {}

void HVREquipmentRankDlg::getRankData() {
    const bool global = m_kind == kGlobal;
    // While its flag is down, a tab is redrawn from the shared list without a request, so
    // switching back and forth costs nothing; onExit raises both flags again.
    const bool needsLoad = global ? ranks().globalEquipNeedsLoad : ranks().localEquipNeedsLoad;
    if (!needsLoad) {
        updateInfo();
        return;
    }
    HVRGameController::getInstance()->showWaitInterface();
    (new EquipmentPowerRankListCommand(global ? 1 : 0))->sendAndRelease();
}

void HVREquipmentRankDlg::updateInfo() {
    const bool global = m_kind == kGlobal;
    Array* rows = global ? ranks().globalEquipRanks.get() : ranks().localEquipRanks.get();
    // m_list keeps the rows alive for cells that hold only plain pointers to them. Between this
    // clear and reloadData at the end, nothing may make a cell read its row.
    m_list.clear();
    if (m_rows) m_rows->removeAllObjects();
    // Objects of another type are skipped, so m_list can be shorter than the shared array; the
    // table counts m_list.
    if (rows)
        for (Ref* object : *rows)
            if (auto* row = dynamic_cast<HVREquipmentRankInfo*>(object)) {
                m_list.emplace_back(row);
                if (m_rows) m_rows->addObject(row);
            }
    m_frame.showPlace(global ? ranks().selfGlobalEquipRank : ranks().selfLocalEquipRank);
    if (m_table) m_table->reloadData();
}

// Redraws whichever tab is chosen now, so a list arriving after a switch does not replace the rows
// on screen with the other tab's.
void HVREquipmentRankDlg::refreashData(Ref*) { updateInfo(); }

void HVREquipmentRankDlg::onTipBtnClick(Ref*, Control::EventType) { HVRRankFrame::openTip(); }

ControlButton* HVREquipmentRankDlg::getTab(int kind) const {
    if (kind == kLocal) return m_equipBtn0.get();
    if (kind == kGlobal) return m_equipBtn1.get();
    return nullptr;
}

void HVREquipmentRankDlg::changeButtonState(int kind) {
    // Any other kind leaves the buttons and m_kind as they were.
    if (kind != kLocal && kind != kGlobal) return;
    // The chosen tab's button is disabled, so it cannot be pressed again and only the other one
    // stays open to a press.
    if (m_equipBtn0) m_equipBtn0->setEnabled(kind != kLocal);
    if (m_equipBtn1) m_equipBtn1->setEnabled(kind != kGlobal);
    m_kind = kind;
}

void HVREquipmentRankDlg::onClickEquipmentBtn0(Ref*, Control::EventType) {
    postCard(nullptr);
    hideCard();
    // m_kind must change before getRankData, which picks the list by it.
    changeButtonState(kLocal);
    getRankData();
}

void HVREquipmentRankDlg::onClickEquipmentBtn1(Ref*, Control::EventType) {
    postCard(nullptr);
    // With the switch off, the player gets a hint and the current tab and its rows stay; the card
    // has already been hidden by the notice above.
    if (!HVRGlobalData::shared()->equipSwitch[2]) {
        rank_hints::flyRankHint("80000153");
        return;
    }
    hideCard();
    changeButtonState(kGlobal);
    getRankData();
}

void HVREquipmentRankDlg::hideCard() {
    if (m_equipTip) m_equipTip->setVisible(false);
}

void HVREquipmentRankDlg::receiveEquipmentInfor(Ref* object) {
    auto* shown = dynamic_cast<Array*>(object);
    // Only an array of two is a tap on a row; null or anything else hides the card.
    if (!shown || shown->count() != 2) {
        hideCard();
        return;
    }
    auto* rowNode = dynamic_cast<Node*>(shown->objectAtIndex(0));
    auto* index = dynamic_cast<Integer*>(shown->objectAtIndex(1));
    if (!rowNode || !index) return;
    showEquipmentInfor(rowNode, index->getValue());
}

void HVREquipmentRankDlg::showEquipmentInfor(Node* rowNode, int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_list.size()) return;
    // A tap on another row moves the card, one on the same row toggles it. With the details at
    // hand, still taps on rows 3, 3, 3, 5 show 3, hide it, show 3 again and show 5. Hiding keeps
    // m_shownIndex, which is why visibility is checked too.
    if (index != m_shownIndex || m_shownIndex == -1) {
        m_shownIndex = index;
        initShowDlog(rowNode, index);
        return;
    }
    if (m_equipTip && m_equipTip->isVisible()) hideCard();
    else initShowDlog(rowNode, index);
}

HVREquipmentRankInfo* HVREquipmentRankDlg::shownRow() const {
    // The list may have been refilled since the tap, so the index is checked against its present
    // size.
    if (m_shownIndex < 0 || static_cast<size_t>(m_shownIndex) >= m_list.size()) return nullptr;
    return m_list[static_cast<size_t>(m_shownIndex)].get();
}

void HVREquipmentRankDlg::initShowDlog(Node* rowNode, int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_list.size()) return;
    HVREquipmentRankInfo* row = m_list[static_cast<size_t>(index)].get();
    // Remembered because the card may be built only when a reply arrives, and buildCard places it
    // by this node.
    m_rowNode = rowNode;
    auto cached = m_attributeCache.find(row->uuid);
    if (cached != m_attributeCache.end()) {
        // Wrapped in a String so that getInfor can tell ready text from a server reply by its
        // type.
        getInfor(String::create(cached->second));
        return;
    }
    // Rows of the global list bring their attribute text with them, so only local pieces go on to
    // the request below.
    if (m_kind == kGlobal) {
        getInfor(String::create(row->attribute));
        return;
    }
    // One question per piece at a time; its answer builds the card if the piece is still shown.
    if (!m_asking.insert(row->uuid).second) return;
    HVRGameController::getInstance()->showWaitInterface();
    auto* command = new EquipmentPowerRankGetInfoCommand(row->uuid);
    // The callbacks hold the dialog, so it stays alive until the command drops them, even if it is
    // closed meanwhile. The uuid is copied because the row may be gone by then.
    HVRSafeObject<HVREquipmentRankDlg> self(this);
    const std::string uuid = row->uuid;
    command->setSuccessCallback(CallFuncO::create([self, uuid](Ref* result) { self->receiveDetail(uuid, result); }, nullptr));
    // A failed request has to clear its mark too, or this piece could not be asked for again.
    command->setFailCallback(CallFuncO::create([self, uuid](Ref*) { self->m_asking.erase(uuid); }, nullptr));
    command->sendAndRelease();
}

void HVREquipmentRankDlg::receiveDetail(const std::string& uuid, Ref* result) {
    // Done before any check, so even a reply for a piece no longer shown ends its request. Tap A,
    // then B: A's reply is cached without a card, B's builds one, and a return to A reads the
    // cache.
    m_asking.erase(uuid);
    const std::string attributes = detailAttributes(result);
    // An empty text is not kept: the next opening of the card asks again.
    if (!attributes.empty()) m_attributeCache.emplace(uuid, attributes);
    // Compared by uuid, as a refilled list can hold another piece at the same index.
    HVREquipmentRankInfo* row = shownRow();
    if (!row || row->uuid != uuid) return;
    parseData(attributes);
    buildCard(row);
}

void HVREquipmentRankDlg::getInfor(Ref* object) {
    HVREquipmentRankInfo* row = shownRow();
    if (!row) return;
    // Text from the cache or the row is drawn directly; any other object is handled as the reply
    // for the piece now shown.
    if (auto* attributes = dynamic_cast<String*>(object)) {
        parseData(attributes->getString());
        buildCard(row);
        return;
    }
    receiveDetail(row->uuid, object);
}

void HVREquipmentRankDlg::parseData(const std::string& attributeText) {
    m_parsed = HVREQUMinfo::parseAttributes(attributeText);
    // Only this filtered result is drawn, so a new card needs a fresh parse first or it would show
    // the last piece's effects.
    m_shown = HVREQUMinfo::shownEffects(m_parsed);
}

void HVREquipmentRankDlg::buildCard(HVREquipmentRankInfo* row) {
    if (!m_equipInfoList || !m_equipTip || !row) return;
    // The same list node serves every card, so the lines of the last piece go first.
    m_equipInfoList->removeAllChildren();
    HVREQUMController* equipment = HVREQUMController::getInstance();
    // The y values run down from the node's origin: name at -30, then owner, level and power at
    // -65, -100 and -135.
    if (Label* name = cardText(text(row->itemName), 24, Size::ZERO, -30)) {
        name->setColor(equipment->getColorByType(row->color));
        m_equipInfoList->addChild(name);
    }
    const std::string owner = HVRCommonUtils::escapeMarkup(row->playerName);
    if (Node* line = cardLine("[size=22][color=ffC8BA88]" + text("80000152") + "[/color][/size] " + owner, 18, 225, -65))
        m_equipInfoList->addChild(line);
    // Faction 1 has its own wording for the level line; every other value shares the second text.
    const std::string levelLabel = text(row->shili == 1 ? "4100021_1" : "4100021_2");
    if (Node* line = cardLine("[color=FFED9C1E]" + levelLabel + "[/color][color=ff00ff00]" +
                                  std::to_string(row->heroLevelLimit) + "[/color]",
                              22, 340, -100))
        m_equipInfoList->addChild(line);
    if (Node* line = cardLine("[color=FFBD400A]" + text("102163") + "[/color][color=ff00ff00] " +
                                  std::to_string(row->power) + "[/color]",
                              22, 340, -135))
        m_equipInfoList->addChild(line);
    // Attributes start at -170 and step down by 32. Three of them stand at -170, -202 and -234 and
    // leave y at -266, which puts the middle of the description at -296.
    float y = -170;
    int lines = 0;
    for (const auto& effect : m_shown) {
        if (lines == kMaxAttributeLines) break;
        // Two decimals are always written, so 12.5 becomes "12.50"; the coloured value is then
        // handed to the effect's text as its parameter.
        const std::string value = "[color=ff00ff00]" + HVRCommonUtils::format("%.2f", effect.second) + "[/color]";
        if (Node* line = cardLine(text(effect.first, {value}), 22, 340, y)) m_equipInfoList->addChild(line);
        y -= 32;
        ++lines;
    }
    if (Label* description = cardText(text(row->description), 22, Size(346, 70), y - 30)) {
        description->setColor(Color3B(237, 156, 30));
        m_equipInfoList->addChild(description);
    }
    // Grows with the lines counted above, so the cap on attributes also limits the card's height.
    float height = kCardBaseHeight + kCardLineHeight * static_cast<float>(lines);
    if (m_equipBg) {
        m_equipBg->setPreferredSize(Size(m_equipBg->getContentSize().width, height));
        // Read back from the background, so the placement below works with the height it really
        // took.
        height = m_equipBg->getContentSize().height;
    }
    // The card stands at the row; one that would reach below the window is raised into it.
    Vec2 point = m_rowNode ? convertToNodeSpace(m_rowNode->convertToWorldSpace(Vec2::ZERO)) : Vec2::ZERO;
    // The lowest bottom edge allowed is -extra. In a window 1136 high extra is 284; a card 620
    // high at y 300 would end at -320, so it is raised by 36 to y 336 and ends at -284.
    const int extra = static_cast<int>(Director::getInstance()->getWinSize().height - 852);
    const float bottom = point.y - height;
    if (bottom <= static_cast<float>(-extra)) point.y += static_cast<float>(-extra) - bottom;
    m_equipTip->setPosition(point);
    m_equipTip->setVisible(true);
}

ssize_t HVREquipmentRankDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_list.size()); }

Size HVREquipmentRankDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    return HVRRankFrame::rowSize(index, m_list.size());
}

Size HVREquipmentRankDlg::cellSizeForTable(TableView*) {
    return Size(HVRRankFrame::kRowWidth, HVRRankFrame::kRowHeight);
}

TableViewCell* HVREquipmentRankDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_list.size()) return nullptr;
    HVREquipmentRankInfo* row = m_list[static_cast<size_t>(index)].get();
    // A cell that scrolled out is refilled when the table has one; otherwise a new one is made.
    // Both ways end in setData, so they show the same.
    auto* cell = dynamic_cast<HVREquipmentRankCell*>(table->dequeueCell());
    if (cell) cell->setData(row, static_cast<int>(index), m_kind);
    else cell = HVREquipmentRankCell::create(row, static_cast<int>(index), m_kind);
    return cell;
}

void HVREquipmentRankDlg::tableCellWillRecycle(TableView*, TableViewCell*) {}

SelectorResolver::MenuItemHandler HVREquipmentRankDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVREquipmentRankDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onTipBtnClick", onTipBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onClickEquipmentBtn0", onClickEquipmentBtn0);
    HVR_BIND_CONTROL_SELECTOR("onClickEquipmentBtn1", onClickEquipmentBtn1);
    return {};
}

bool HVREquipmentRankDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // The frame takes the nodes it knows first; the card and the two tabs belong to this dialog.
    if (m_frame.bind(memberName, node)) return true;
    HVR_BIND_MEMBER("m_equipTip", Node*, m_equipTip);
    HVR_BIND_MEMBER("m_equipInfoList", Node*, m_equipInfoList);
    HVR_BIND_MEMBER("m_equipBg", Scale9Sprite*, m_equipBg);
    HVR_BIND_MEMBER("m_equipBtn0", ControlButton*, m_equipBtn0);
    HVR_BIND_MEMBER("m_equipBtn1", ControlButton*, m_equipBtn1);
    return false;
}
