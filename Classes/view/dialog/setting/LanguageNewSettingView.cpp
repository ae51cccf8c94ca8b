/*
 * Lets the player switch between two routes, the first and the last entry of the language tables.
 * The view lists a single row, whose block cell lays out one small cell per route. A tap on the
 * route not in use asks for confirmation; the answer runs touchEvent, which flips and stores the
 * choice, sets up the language again, logs out and closes the dialogs. The agentSelected flag in
 * the shared data is the state behind it all: currentCode derives the marked route from it.
 */
#include "view/dialog/setting/LanguageNewSettingView.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/LoginCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// The key under which the choice is stored; with another name, choices already saved on a device
// would no longer be found.
constexpr const char* kAgentKey = "agent";

}  // namespace

// The empty initialiser makes each flag false, so no entry is hidden and listedCount equals
// kEntries.
const bool LanguageNewSettingView::hideFlag[kEntries] = {};

// --- the view ---

LanguageNewSettingView* LanguageNewSettingView::create(bool flagMode) {
    auto* view = new (std::nothrow) LanguageNewSettingView(flagMode);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

// The tables langNewType, langNewIcon, langNewCode and langNewName run in parallel: one index
// means the same entry in each. An unknown code gives an empty name.
std::string LanguageNewSettingView::getLanguageIconByType(const std::string& code) {
    for (int i = 0; i < kEntries; ++i)
        if (code == langNewType[i]) return langNewIcon[i];
    return "";
}

// The last entry stands for the agent route and the first for the normal one. The block's setData
// relies on this when it makes cells for just these two, so reordering the tables would change
// what the routes mean.
std::string LanguageNewSettingView::currentCode() {
    return HVRGlobalData::shared()->agentSelected ? langNewType.back() : langNewType.front();
}

int LanguageNewSettingView::listedCount() {
    int count = 0;
    for (bool hidden : hideFlag) count += hidden ? 0 : 1;
    return count;
}

bool LanguageNewSettingView::init() {
    if (!HVRBaseDialog::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    const Size window = Director::getInstance()->getWinSize();
    if (m_popupBG) m_popupBG->setPreferredSize(Size(m_popupBG->getPreferredSize().width, window.height));
    if (m_listContainer) {
        // The container gets its final height, 200 less than the window, before the list is
        // created in it.
        m_listContainer->setContentSize(Size(m_listContainer->getContentSize().width, window.height - 200));
        m_table = createVerticalListIn(m_listContainer.get(), this, this, 1);
    }
    setDataList();
    return true;
}

void LanguageNewSettingView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("104903"));
}

void LanguageNewSettingView::setDataList() {
    // "0" marks the block that holds the routes; the block's setData gives a row with other text a
    // title but no routes.
    m_rows = {"0"};
    if (m_table) m_table->reloadData();
}

Size LanguageNewSettingView::tableCellSizeForIndex(TableView*, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_rows.size()) return Size::ZERO;
    if (m_rows[static_cast<size_t>(idx)] != "0") return Size(640, 353);
    const int n = m_flagMode ? kFlags / 4 : (listedCount() - 1) / 4;
    // The integer division gives the number of further lines of four, and the height grows from
    // the second of these on. Example outside flag mode: 13 listed entries give n = 12 / 4 = 3 and
    // a height of 2 * 150 + 353 = 653, while 5 give n = 1 and 353.
    return Size(640, n > 1 ? static_cast<float>((n - 1) * 150 + 353) : 353.0f);
}

TableViewCell* LanguageNewSettingView::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_rows.size()) return nullptr;
    const std::string& row = m_rows[static_cast<size_t>(idx)];
    if (auto* cell = dynamic_cast<LanguageNewSettingAndTranslationCell*>(table->dequeueCell())) {
        cell->setData(row, m_flagMode);
        return cell;
    }
    return LanguageNewSettingAndTranslationCell::create(row, m_flagMode);
}

SelectorResolver::MenuItemHandler LanguageNewSettingView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler LanguageNewSettingView::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool LanguageNewSettingView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_popupBG", Scale9Sprite*, m_popupBG);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    return false;
}

// --- the block ---

LanguageNewSettingAndTranslationCell* LanguageNewSettingAndTranslationCell::create(const std::string& row,
                                                                                   bool flagMode) {
    auto* cell = new (std::nothrow) LanguageNewSettingAndTranslationCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(row, flagMode));
}

LanguageNewSettingAndTranslationCell::~LanguageNewSettingAndTranslationCell() {
    // Each block takes its own hold on the sheet in init, and gives it back only if init got that
    // far.
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(6, false);
}

bool LanguageNewSettingAndTranslationCell::init(const std::string& row, bool flagMode) {
    if (!CCTableViewTouchIFCell::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(6, true);
    m_sheetHeld = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setData(row, flagMode);
    return true;
}

// Also runs on blocks the table reuses, so the list of entries, the child cells and the node
// positions are first put back to their starting state. Without that, a second call would add the
// routes again over the old ones.
void LanguageNewSettingAndTranslationCell::setData(const std::string& row, bool flagMode) {
    m_row = row;
    m_flagMode = flagMode;
    m_entries.clear();
    if (m_listNode) m_listNode->removeAllChildren();
    if (m_totalNode) m_totalNode->setPositionY(559);
    setLabelText(m_translationTitle.get(), text("77770158"));
    if (m_translationDes) m_translationDes->setVisible(false);
    if (m_listNode) m_listNode->setPosition(Vec2(-291, 82));
    if (row != "0" || !m_listNode) return;
    for (int i = 0; i < LanguageNewSettingView::kEntries; ++i) {
        // Only the two routes become cells.
        if (LanguageNewSettingView::hideFlag[i] || (i != 0 && i != LanguageNewSettingView::kEntries - 1)) continue;
        LanguageNewSettingCell* cell = LanguageNewSettingCell::create(std::to_string(i), flagMode);
        if (!cell) continue;
        // The place comes from the number of cells made so far and not from i, so skipped entries
        // leave no gaps. The first route sits at (0, 0) and the second, whatever its index, at
        // (153, 0); a fifth cell would start a new line at (0, -150).
        const int b = static_cast<int>(m_entries.size());
        cell->setPosition(Vec2(static_cast<float>((b % 4) * 153), static_cast<float>(-(b / 4) * 150)));
        m_listNode->addChild(cell);
        m_entries.push_back(std::to_string(i));
    }
    const int last = static_cast<int>(m_entries.size()) - 1;
    if (last >= 0 && last / 4 >= 2) {
        const int rows = last / 4;
        if (m_listBG)
            m_listBG->setPreferredSize(Size(m_listBG->getPreferredSize().width, static_cast<float>((rows - 1) * 150 + 332)));
        if (m_totalNode) m_totalNode->setPositionY(static_cast<float>((rows - 1) * 150 + 109));
    }
}

void LanguageNewSettingAndTranslationCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void LanguageNewSettingAndTranslationCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

SelectorResolver::MenuItemHandler LanguageNewSettingAndTranslationCell::onResolveCCBCCMenuItemSelector(Ref*,
                                                                                                      const std::string&) {
    return {};
}

SelectorResolver::ControlHandler LanguageNewSettingAndTranslationCell::onResolveCCBCCControlSelector(Ref*,
                                                                                                    const std::string&) {
    return {};
}

bool LanguageNewSettingAndTranslationCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName,
                                                                     Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_translationTitle", HVRLabel*, m_translationTitle);
    HVR_BIND_MEMBER("m_translationDes", HVRLabel*, m_translationDes);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_listBG", Scale9Sprite*, m_listBG);
    return false;
}

// --- one route ---

LanguageNewSettingCell* LanguageNewSettingCell::create(const std::string& index, bool flagMode) {
    auto* cell = new (std::nothrow) LanguageNewSettingCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(index, flagMode));
}

bool LanguageNewSettingCell::init(const std::string& index, bool flagMode) {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_flagMode = flagMode;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_name) m_name->setSystemFontSize(20);
    setData(index);
    return true;
}

void LanguageNewSettingCell::setData(const std::string& index) {
    m_index = index;
    // Text that is no number reads as 0 and so selects the first entry. An index out of range
    // leaves the code as it was, which on a new cell is empty and makes onTap do nothing.
    const int i = std::atoi(index.c_str());
    if (i < 0 || i >= LanguageNewSettingView::kEntries) return;
    m_code = LanguageNewSettingView::langNewType[i];
    m_textKey = LanguageNewSettingView::langNewCode[i];
    if (m_picNode) {
        m_picNode->removeAllChildren();
        if (Sprite* sprite = LanguageSettingView::flagPicture(LanguageNewSettingView::langNewIcon[i]))
            m_picNode->addChild(sprite);
    }
    if (m_name) m_name->setString(LanguageNewSettingView::langNewName[i]);
    // Shows the background only on the route in use. This is worked out here and not updated when
    // the flag changes; touchEvent closes the dialogs after a switch.
    if (m_iconBG) m_iconBG->setVisible(m_code == LanguageNewSettingView::currentCode());
}

void LanguageNewSettingCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void LanguageNewSettingCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool LanguageNewSettingCell::onTouchBegan(Touch* touch, Event*) {
    if (!touch || !isTouchInside(m_iconBG.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void LanguageNewSettingCell::onTouchEnded(Touch* touch, Event*) {
    if (!touch) return;
    const Vec2 end = touch->getLocation();
    // Measured per axis, so a slanted move may cover more than kTapSlop in all and still count as
    // a tap.
    if (std::fabs(end.x - m_touchStart.x) > kTapSlop || std::fabs(end.y - m_touchStart.y) > kTapSlop) return;
    onTap();
}

void LanguageNewSettingCell::onTap() {
    // Ignoring the current route leaves the other one as the only choice. That is why touchEvent
    // can simply invert the flag without looking at m_code.
    if (m_code.empty() || m_code == LanguageNewSettingView::currentCode()) return;
    const char* question = HVRGlobalData::shared()->agentSelected ? "77770151" : "77770150";
    // The answer comes later, when the table may already have dropped this cell, so the callback
    // keeps a holder of the cell instead of a bare pointer.
    HVRSafeObject<LanguageNewSettingCell> cell = this;
    HVRYesNoDlg::show(text(question), [cell] { cell->touchEvent(); }, 0, false);
}

void LanguageNewSettingCell::touchEvent() {
    HVRGlobalData* data = HVRGlobalData::shared();
    const bool agent = !data->agentSelected;
    UserDefault* store = UserDefault::getInstance();
    // The choice goes both to the store, for later starts, and to the shared data, which
    // currentCode reads. The flush writes it out before the logout begins.
    store->setBoolForKey(kAgentKey, agent);
    data->agentSelected = agent;
    store->flush();
    HVRLocalController* local = HVRLocalController::shared();
    // The language cache is emptied before the controller is set up again, and both happen after
    // the flag has changed, so init runs with the new choice in place.
    local->clearLanguageCache();
    local->init();
    (new LogoutCommand())->sendAndRelease();
    // Comes last because it also closes the view this cell belongs to; no member is used after it.
    HVRDialogController::getInstance()->removeAllDialog();
}

SelectorResolver::MenuItemHandler LanguageNewSettingCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler LanguageNewSettingCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// The title is bound as a plain Label here, unlike the HVRLabel titles of the block, so its font
// size and text are set directly on it.
bool LanguageNewSettingCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_name", Label*, m_name);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_iconBG", Scale9Sprite*, m_iconBG);
    return false;
}
