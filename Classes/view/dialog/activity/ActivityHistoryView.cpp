/*
 * Requests one of four ranking histories and lists it in a dialog. init builds the layout and an
 * empty table, then sends the command for m_type with a matching reader as success callback. The
 * reader flattens the nested reply into m_rows, with header dictionaries between ranking rows, and
 * reFresh reloads the table. Row heights and cell looks both follow from the keys in those
 * dictionaries. cleanup cancels the request and gives back the sprite sheet.
 */
#include "view/dialog/activity/ActivityHistoryView.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/AchievementCommands.h"
#include "command/AllianceRankCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/ActivityHistoryCell.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

constexpr int kSheet = 7;
constexpr int kListPriority = -50;
constexpr int kLoadingOrder = 1000000;

// The kinds' titles.
const char* const kTitles[] = {"105825", "105836", "133085", "133086"};

// A copy of a server entry, so that marks and renumbering leave the reply as it came.
Dictionary* copyOf(const Dictionary* entry) {
    Dictionary* copy = Dictionary::create();
    // Only the dictionary is new; the values are shared with the reply. Setting a key on the copy
    // swaps the entry there and leaves the original alone.
    for (const std::string& key : entry->allKeys()) copy->setObject(entry->objectForKey(key), key);
    return copy;
}

}  // namespace

ActivityHistoryView* ActivityHistoryView::create(int kind) {
    auto* view = new (std::nothrow) ActivityHistoryView(kind);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

ActivityHistoryView::~ActivityHistoryView() {
    // The table's pointers back to this view are cleared so that a table which lives longer does
    // not call a destroyed object.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool ActivityHistoryView::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Remembered so that cleanup unloads the sheet once, and only if it was loaded.
    m_sheetLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The table and the readers rely on this array; it starts empty and is filled when the reply
    // arrives.
    m_rows = Array::create();
    // Whole-number division: an extend of 101 adds 50 to each node.
    const int half = static_cast<int>(getExtendHeight()) / 2;
    for (Node* node : {m_viewBg.get(), m_infoList.get()})
        if (node) node->setContentSize(Size(node->getContentSize().width, node->getContentSize().height + half));
    m_table = createVerticalListIn(m_infoList.get(), this, this, kListPriority);

    CommandBase* command = nullptr;
    // Holds the reader for the chosen type, so that the callbacks are set up once for all four
    // commands.
    void (ActivityHistoryView::*reader)(Ref*) = nullptr;
    switch (m_type) {
        case 0: command = new ActivityScoreHistoryCommand(); reader = &ActivityHistoryView::getServerData; break;
        case 1: command = new ActivityLastHistoryCommand(); reader = &ActivityHistoryView::getTopHistoryData; break;
        case 2: command = new GeAlliancetRankInfoCommand(); reader = &ActivityHistoryView::getTopAllianceRankData; break;
        case 3: command = new GetUserRankInfoCommand(); reader = &ActivityHistoryView::getTopUserRankData; break;
        // An unknown type sends nothing, and the list stays empty.
        default: break;
    }
    if (command) {
        command->setSuccessCallback(CallFuncO::create(this, reader, nullptr));
        // A failed request only takes the loading sprite away; neither the tip nor the table is
        // refreshed.
        command->setFailCallback(CallFuncO::create(this, &ActivityHistoryView::removeLoadingAni, nullptr));
        command->sendAndRelease();
    }

    m_loading = HVRLoadSprite::createSprite("loading_1.png");
    if (m_loading && m_infoList && !m_loading->getParent()) {
        m_loading->setAnchorPoint(Vec2(0.5f, 0.5f));
        const Size area = m_infoList->getContentSize();
        m_loading->setPosition(Vec2(area.width / 2, area.height / 2));
        m_loading->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
        // The high order keeps the sprite above the table, which sits in the same node.
        m_infoList->addChild(m_loading.get(), kLoadingOrder);
    }
    return true;
}

// Reached from the failure callback and, through replyList, from each reader. The sprite stays
// referenced after it leaves its parent, so a repeated call is harmless.
void ActivityHistoryView::removeLoadingAni(Ref*) {
    if (!m_loading) return;
    m_loading->stopAllActions();
    m_loading->removeFromParent();
}

// First step of each reader. A null result means the reply has no "list"; the readers then add no
// rows but still call reFresh, which shows the tip.
Array* ActivityHistoryView::replyList(Ref* result) {
    removeLoadingAni();
    return R::findArray(NetResult::dataDictionary(result), "list");
}

// Adds a dictionary with a single key. The key tells the cell what to draw, so it has to be one
// that ActivityHistoryCell::setData checks.
void ActivityHistoryView::addHeader(const std::string& key, const std::string& value) {
    Dictionary* header = Dictionary::create();
    header->setObject(String::create(value), key);
    m_rows->addObject(header);
}

// Appends a copy of each ranking entry under key, skipping objects that are not dictionaries.
// markTotal adds the mark that gives a row medal style.
void ActivityHistoryView::addRankRows(Dictionary* entry, const std::string& key, bool markTotal, bool renumber) {
    Array* ranks = R::findArray(entry, key);
    if (!ranks) return;
    int place = 0;
    for (Ref* object : *ranks) {
        auto* rank = dynamic_cast<Dictionary*>(object);
        if (!rank) continue;
        Dictionary* row = copyOf(rank);
        if (markTotal) row->setObject(String::create("1"), "totalRank");
        // Numbers the entries by position, not by the server's rank: ranks 4, 9 and 12 become 1, 2
        // and 3. An entry without a rank is left so and uses up no number.
        if (renumber && R::has(rank, "rank")) row->setObject(String::create(std::to_string(++place)), "rank");
        m_rows->addObject(row);
    }
}

void ActivityHistoryView::getServerData(Ref* result) {
    if (Array* list = replyList(result)) {
        std::vector<Dictionary*> rounds;
        for (Ref* object : *list) rounds.push_back(dynamic_cast<Dictionary*>(object));
        // Round 0 is dropped only when it comes first, so this has to run before the reverse. The
        // null check covers an entry that was not a dictionary.
        if (!rounds.empty() && rounds.front() && R::has(rounds.front(), "round") && R::getInt(rounds.front(), "round") == 0)
            rounds.erase(rounds.begin());
        // Puts the last round on top: rounds 0, 1, 2, 3 in the reply are listed as 3, 2, 1.
        std::reverse(rounds.begin(), rounds.end());
        for (Dictionary* round : rounds) {
            if (!round) continue;
            addHeader("round", std::to_string(R::getInt(round, "round")));
            addRankRows(round, "rankList", false, false);
        }
        // The button row comes last and is added even for an empty list, so the tip appears here
        // only when the reply has no list at all.
        addHeader("history", "history");
    }
    reFresh();
}

void ActivityHistoryView::getTopHistoryData(Ref* result) {
    if (Array* list = replyList(result)) {
        for (Ref* object : *list) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            if (!entry) continue;
            addHeader("time", R::getString(entry, "time"));
            // Marks the rows as totals, since kind 1 alone does not give them medals in the cell.
            addRankRows(entry, "rankList", true, false);
        }
    }
    reFresh();
}

void ActivityHistoryView::getTopAllianceRankData(Ref* result) {
    if (Array* list = replyList(result)) {
        for (Ref* object : *list) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            if (!entry) continue;
            addHeader("time", R::getString(entry, "time"));
            // Renumbers from 1 under each time header. No mark is needed, because kind 2 already
            // selects the medal style.
            addRankRows(entry, "roundList", false, true);
        }
    }
    reFresh();
}

void ActivityHistoryView::getTopUserRankData(Ref* result) {
    if (Array* list = replyList(result)) {
        for (Ref* object : *list) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            if (!entry) continue;
            addHeader("time", R::getString(entry, "time"));
            // Unlike the alliance list, this keeps the ranks as the server sent them.
            addRankRows(entry, "roundList", false, false);
        }
    }
    reFresh();
}

void ActivityHistoryView::reFresh() {
    // Any row counts, headers included. An empty list shows one text for types 0 and 1 and another
    // for 2 and 3.
    if (m_tip) m_tip->setString(m_rows->count() > 0 ? std::string() : text(m_type < 2 ? "105834" : "133089"));
    if (m_table) m_table->reloadData();
}

void ActivityHistoryView::onEnter() {
    HVRBaseDialog::onEnter();
    // The range check keeps an unknown type from reading past kTitles; the title then stays as the
    // layout has it.
    if (m_type >= 0 && m_type <= 3) setLabelText(m_titleTxt.get(), text(kTitles[m_type]));
    setTouchEnabled(true);
}

void ActivityHistoryView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void ActivityHistoryView::cleanup() {
    // The pending request calls back into this view, so it is cancelled before the view is torn
    // down.
    HVRNetController::shared()->cancelForTarget(this);
    if (m_sheetLoaded) {
        HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
        m_sheetLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

bool ActivityHistoryView::onTouchBegan(Touch* touch, Event*) {
    // A touch outside the background closes the dialog; if no background was bound, any touch
    // does.
    if (!m_viewBg || !isTouchInside(m_viewBg.get(), touch)) {
        // Keeps the view alive until this block ends, as the controller may drop the last other
        // reference.
        HVRSafeObject<ActivityHistoryView> keep(this);
        HVRDialogController::getInstance()->removeDialog(this);
    }
    // True in both cases, so the dialog claims touches outside its background too.
    return true;
}

Size ActivityHistoryView::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    auto* row = dynamic_cast<Dictionary*>(m_rows->objectAtIndex(static_cast<size_t>(index)));
    // Must agree with the keys setData tests. The "history" button row has neither key and gets
    // the full row height.
    const bool header = R::has(row, "round") || R::has(row, "time");
    return Size(kRowWidth, header ? kHeaderHeight : kRowHeight);
}

Size ActivityHistoryView::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

TableViewCell* ActivityHistoryView::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    auto* row = dynamic_cast<Dictionary*>(m_rows->objectAtIndex(static_cast<size_t>(index)));
    if (!row) return nullptr;
    // The reused cell keeps its kind, which is fine because all rows of one view share m_type.
    if (auto* cell = dynamic_cast<ActivityHistoryCell*>(table->dequeueCell())) {
        cell->setData(row);
        return cell;
    }
    return ActivityHistoryCell::create(row, m_type, static_cast<int>(index));
}

ssize_t ActivityHistoryView::numberOfCellsInTableView(TableView*) {
    // Zero while there is no array, which also makes the index checks above reject every index
    // before m_rows is read.
    return m_rows ? static_cast<ssize_t>(m_rows->count()) : 0;
}

bool ActivityHistoryView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Called while init loads the layout, so the nodes are bound before init resizes them and
    // places the table.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_tip", HVRLabel*, m_tip);
    return false;
}
