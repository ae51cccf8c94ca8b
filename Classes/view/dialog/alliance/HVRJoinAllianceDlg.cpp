/*
 * Shows a pageable list of alliances with a search box and a create button, and keeps the rows in
 * m_alliances, from which the table callbacks build their cells. Building the dialog sends the
 * first page's request; updateAlliances replaces the rows with a first-page or search reply, while
 * getMoreInfo appends a later page. The touch handlers measure how far the list is pulled past its
 * end and, on release, schedule requestMore. The spinner covers the wait and is taken down by
 * whichever reply handler runs. Notifications are heard only between onEnter and onExit, and
 * cleanup ends pending requests and releases the sheets.
 */
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceMembershipCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAlertAddAllianceDlg.h"
#include "view/dialog/alliance/HVRAllianceJoinSteps.h"
#include "view/dialog/alliance/HVRCreateAllianceDlg.h"
#include "view/dialog/alliance/JoinAlliaceCell.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// initWith loads these sheets and cleanup releases them; both walk this one array, so the two stay
// matched when it changes.
constexpr int kListSheets[] = {7, 205, 307};
constexpr int kEnterSheet = 205;
constexpr const char* kMoreKey = "alliance_list_more";
const Size kRowSize(610, 155);
const Size kMoreRowSize(610, 30);
constexpr int kNoMatch = -1;  ///< the prompt's join mode for the first alliance

// Returns a reference to the shared record, so writing through it, as onExit does, changes the
// player's data for everyone.
HVRPlayerInfo& listPlayer() { return HVRGlobalData::shared()->playerInfo; }

// The alliance may be null, as it is in create mode. When no prompt can be made, nothing opens.
void openPrompt(HVRAllianceInfo* alliance, int mode) {
    if (auto* prompt = HVRAlertAddAllianceDlg::create(alliance, mode))
        HVRDialogController::getInstance()->addDialog(prompt, false, true);
}

}  // namespace

// Returns null when allocation or the base init fails. A layout that does not load is no failure
// here, which is why the members it binds are tested before use.
HVRJoinAllianceDlg* HVRJoinAllianceDlg::create(int type) {
    auto* dialog = new (std::nothrow) HVRJoinAllianceDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(type));
}

// The table holds plain pointers to this dialog and may outlive it if something else still retains
// it, so both are cleared first.
HVRJoinAllianceDlg::~HVRJoinAllianceDlg() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

// The order matters: loading the layout fills the bound members, the list node must have its final
// height before the table copies it, and the first request goes out last.
bool HVRJoinAllianceDlg::initWith(int type) {
    m_type = type;
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kListSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    showSpinner();

    // The fraction is cut off, so an extra height of 150.7 gives 150. The background and the list
    // grow by that amount.
    float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    if (m_viewBg) m_viewBg->setPreferredSize(Size(m_viewBg->getPreferredSize().width, m_viewBg->getPreferredSize().height + extend));
    if (m_allianceList) m_allianceList->setContentSize(
            Size(m_allianceList->getContentSize().width, m_allianceList->getContentSize().height + extend));
    const bool inAlliance = listPlayer().isInAlliance();
    if (inAlliance) {
        if (m_bottomNode) m_bottomNode->setVisible(false);
        // Added after the resizing, so it only affects the position: with 150 extra points the
        // list grows by 150 but the dialog moves up by 250.
        extend += 100;
    }

    if (m_allianceList) {
        m_table = TableView::create(this, m_allianceList->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setTouchPriority(-1);
            m_table->setDelegate(this);
            m_allianceList->addChild(m_table.get());
        }
    }

    Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("input_title.png");
    // An empty sprite stands in when the image is missing, so the edit box still gets a
    // background.
    if (!background) background = Scale9Sprite::create();
    m_searchBox = EditBox::create(Size(490, 65), background);
    if (m_searchBox) {
        m_searchBox->setMaxLength(512);
        m_searchBox->setFont("", 24);
        m_searchBox->setFontColor(Color3B::BLACK);
        m_searchBox->setReturnType(EditBox::KeyboardReturnType::DONE);
        m_searchBox->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
        m_searchBox->setText("");
        m_searchBox->setPlaceHolder("");
        if (m_searchNode) m_searchNode->addChild(m_searchBox.get());
    }

    setPositionY(getPositionY() + extend);
    // Moves down by what the dialog has just moved up, which cancels the shift for the bottom
    // node.
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - extend);

    if (m_btnSearch) setButtonTitle(m_btnSearch.get(), text("115013").c_str());
    if (m_allianceBtnTitle) m_allianceBtnTitle->setString(text("115007"));
    const alliancejoin::CreateCost cost = alliancejoin::createCost();
    if (m_createBtnCost) {
        if (!cost.free) {
            m_createBtnCost->setString(std::to_string(cost.gold) + alliancejoin::freeFromText(cost));
        } else {
            m_createBtnCost->setString(text("115062"));
            if (m_iconGold) m_iconGold->setVisible(false);
            // With the coin hidden the label moves left by half of the 35 points that the title's
            // offset below reserves beside the cost.
            m_createBtnCost->setPositionX(m_createBtnCost->getPositionX() - 17.5f);
        }
        if (m_allianceBtnTitle2)
            m_allianceBtnTitle2->setPositionX(-(m_createBtnCost->getContentSize().width + 35) / 2);
    }
    if (inAlliance && m_btnAlliance) m_btnAlliance->setVisible(false);

    HVRAllianceManager* manager = HVRAllianceManager::getInstance();
    manager->allianceList.clear();
    // Cleared because the request below already fetches the list; a flag left set would make
    // onEnter send a second one.
    manager->joinListFlag = false;
    requestList();
    return true;
}

// Asks for page 1 with no search text. The reply goes to updateAlliances, which replaces the rows.
// The command gives up its own reference on sending, so it must not be touched afterwards.
void HVRJoinAllianceDlg::requestList() {
    auto* command = new GetAllianceListCommand("", 1, 0);
    command->setSuccessCallback(CallFuncO::create(this, &HVRJoinAllianceDlg::updateAlliances, nullptr));
    command->sendAndRelease();
}

void HVRJoinAllianceDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // Runs on every entry, in addition to the load in initWith, and no release in this dialog is
    // paired with it.
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, kEnterSheet);
    setTouchEnabled(true);
    HVRAllianceManager* manager = HVRAllianceManager::getInstance();
    if (manager->joinListFlag) {
        // The flag is used up here, so one setting of it causes one reload, on the next entry.
        manager->joinListFlag = false;
        showSpinner();
        requestList();
    }
    setTitleName(text("115008"));
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRJoinAllianceDlg::onInvitesData, notice::kInvitesData);
    centre->addObserver(this, &HVRJoinAllianceDlg::onPromptClosed, notice::kAlertAllianceViewClose);
}

void HVRJoinAllianceDlg::onExit() {
    // Drops a page request that was scheduled by a pull but has not run yet, since its lambda uses
    // this dialog.
    unschedule(kMoreKey);
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kInvitesData);
    centre->removeObserver(this, notice::kAlertAllianceViewClose);
    // Reset on leaving, as a set flag suppresses the first-join prompt in updateAlliances.
    listPlayer().openFromChat = false;
    HVRBaseDialog::onExit();
}

void HVRJoinAllianceDlg::cleanup() {
    // Replies that come after it closed call nobody (and hold it no longer).
    HVRNetController::shared()->cancelForTarget(this);
    // The flag ties the release to the load in initWith, so a repeated cleanup, or one after a
    // failed init, does not release sheets this dialog does not hold.
    if (m_sheetsLoaded) {
        for (int sheet : kListSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        m_sheetsLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

void HVRJoinAllianceDlg::onInvitesData(Ref* object) {
    // A notification that carries no object, or one of another type, is ignored and the list stays
    // as it is.
    if (dynamic_cast<NetResult*>(object)) updateAlliances(object);
}

void HVRJoinAllianceDlg::onPromptClosed(Ref*) {
    if (m_allianceList) m_allianceList->setVisible(true);
}

void HVRJoinAllianceDlg::appendAlliances(Dictionary* params) {
    Array* list = R::findArray(params, "list");
    if (!list) return;
    for (size_t i = 0; i < list->count(); ++i) {
        auto* entry = dynamic_cast<Dictionary*>(list->objectAtIndex(i));
        // Entries that are not dictionaries are skipped, so fewer rows may be added than the reply
        // lists.
        if (!entry) continue;
        auto* alliance = new HVRAllianceInfo();
        alliance->updateAllianceInfo(entry);
        m_alliances.emplace_back(alliance);
        // Drops the reference from new; the holder in m_alliances keeps its own and now owns the
        // record.
        alliance->release();
    }
}

// Handles the first page, a search and the invites notification alike. Two replies leave the
// current rows alone: error 115299 just ends the wait, and a createFreeFlag of 1 opens the create
// prompt. Any other reply replaces the list.
void HVRJoinAllianceDlg::updateAlliances(Ref* result) {
    Dictionary* params = NetResult::dataDictionary(result);
    if (R::getString(params, "errorCode") == "115299") {
        removeSpinner();
        return;
    }
    if (R::has(params, "createFreeFlag") && R::getInt(params, "createFreeFlag") == 1) {
        removeSpinner();
        openPrompt(nullptr, HVRAlertAddAllianceDlg::kCreateMode);
        return;
    }
    // A missing or negative total must not drop below 0, because 0 is the value that brings up the
    // empty label and stops paging.
    m_total = std::max(0, R::getInt(params, "total"));
    m_alliances.clear();
    appendAlliances(params);
    if (m_allianceList) {
        // The old label goes first, so repeated empty replies do not stack labels and a filled
        // list does not keep one.
        m_allianceList->removeChildByTag(kEmptyLabelTag);
        if (m_total == 0) {
            Label* empty = Label::createWithSystemFont(text("115204"), "", 30);
            empty->setDimensions(400, 0);
            empty->setHorizontalAlignment(TextHAlignment::CENTER);
            const Size box = m_allianceList->getContentSize();
            empty->setPosition(Vec2(box.width / 2, box.height / 2));
            m_allianceList->addChild(empty, 10, kEmptyLabelTag);
        }
    }
    if (m_table) m_table->reloadData();
    removeSpinner();
    const HVRPlayerInfo& player = listPlayer();
    // The rows are tested separately from the total, because front() needs a row: a reply with
    // total 5 but no list shows neither the empty label nor a prompt.
    if (player.isfirstJoin == 1 && !player.openFromChat && !player.isInAlliance() && !m_alliances.empty())
        openPrompt(m_alliances.front().get(), kNoMatch);
}

void HVRJoinAllianceDlg::onSearchClick(Ref*, Control::EventType) {
    if (m_allianceList) m_allianceList->removeChildByTag(kEmptyLabelTag);
    showSpinner();
    // Search results are a single page: without paging the table has no extra row, and pulling the
    // list past its end requests nothing.
    m_paging = false;
    auto* command = new GetAllianceListCommand(m_searchBox ? m_searchBox->getText() : std::string(), 1, 1);
    command->setSuccessCallback(CallFuncO::create(this, &HVRJoinAllianceDlg::updateAlliances, nullptr));
    command->sendAndRelease();
}

void HVRJoinAllianceDlg::createAlliacne(Ref*, Control::EventType) {
    if (auto* create = HVRCreateAllianceDlg::create(11)) HVRDialogController::getInstance()->addDialog(create, false, true);
}

void HVRJoinAllianceDlg::requestMore() {
    // Undoes the switch-off in onTouchEnded.
    if (m_table) m_table->setBounceable(true);
    const int loaded = static_cast<int>(m_alliances.size());
    // Rounds the loaded rows up to whole pages and asks for the one after: 20 rows give 29 / 10 +
    // 1 = 3, 25 rows give 34 / 10 + 1 = 4.
    const int page = (loaded + kPageSize - 1) / kPageSize + 1;
    auto* command = new GetAllianceListCommand("", page, 0);
    command->setSuccessCallback(CallFuncO::create(this, &HVRJoinAllianceDlg::getMoreInfo, nullptr));
    command->sendAndRelease();
}

// Appends a page and keeps the reader's place. A total of 0 adds nothing, but the reload is still
// needed, as the extra row is hidden while m_total is 0.
void HVRJoinAllianceDlg::getMoreInfo(Ref* result) {
    Dictionary* params = NetResult::dataDictionary(result);
    m_total = std::max(0, R::getInt(params, "total"));
    if (m_total == 0) {
        if (m_table) m_table->reloadData();
        removeSpinner();
        return;
    }
    appendAlliances(params);
    if (!m_table) {
        removeSpinner();
        return;
    }
    // The least offset is view height minus content height, so it has to be read on both sides of
    // the reload. With a 600-point view, going from 10 to 20 rows takes it from 600 - 1580 = -980
    // to 600 - 3130 = -2530.
    const float before = m_table->minContainerOffset().y;
    m_table->reloadData();
    const float after = m_table->minContainerOffset().y;
    removeSpinner();
    // The difference is the added height, -1550 in that example. At this offset the old end of the
    // list sits at the bottom edge of the view, so the reload causes no visible jump.
    m_table->setContentOffset(Vec2(0, after - before), false);
    // The first new rows scroll into view; a list that fits its view has none to bring there.
    if (after < 0) m_table->setContentOffsetInDuration(Vec2(0, after - before + 200), 0.5f);
}

bool HVRJoinAllianceDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStartY = touch->getLocation().y;
    return true;
}

void HVRJoinAllianceDlg::onTouchMoved(Touch* touch, Event*) {
    if (m_alliances.empty() || !m_table || !m_allianceList) return;
    if (m_table->getContentOffset().y > 0) {
        // Zero once the content fills the list; for shorter content it is the blank height left
        // over.
        const float base = std::max(0.0f, m_allianceList->getContentSize().height - m_table->getContainerSize().height);
        const float travel = touch->getLocation().y - m_touchStartY;
        // The pull follows the finger at a fifth of its travel: with a base of 0, moving 200
        // points gives an offset of 40, and more than 150 are needed to pass kPullToLoad.
        m_table->setContentOffset(Vec2(0, base + travel / 5));
    }
    if (!m_paging) return;
    const float y = m_table->getContentOffset().y;
    if (y <= 0) return;
    // The extra row comes right after the last alliance, so its index equals the row count. Its
    // label tells the reader whether letting go now will load, using the same threshold as
    // onTouchEnded.
    if (TableViewCell* more = m_table->cellAtIndex(static_cast<ssize_t>(m_alliances.size())))
        if (auto* label = dynamic_cast<HVRLabel*>(more->getChildByTag(JoinAlliaceCell::kMoreTag)))
            label->setString(text(y > kPullToLoad ? "105318" : "115189"));
}

void HVRJoinAllianceDlg::onTouchEnded(Touch*, Event*) {
    if (!m_paging || !m_table || m_total == 0) return;
    if (m_table->getContentOffset().y <= kPullToLoad) return;
    showSpinner();
    m_table->setBounceable(false);
    // The request runs from the scheduler, not inside the touch callback; the key lets onExit
    // cancel it.
    scheduleOnce([this](float) { requestMore(); }, 0, kMoreKey);
}

void HVRJoinAllianceDlg::showSpinner() {
    // Removing the previous one first keeps at most one spinner on the list, however often this is
    // called.
    removeSpinner();
    m_spinner = HVRLoadSprite::createSprite("loading_1.png");
    if (!m_spinner || !m_allianceList) return;
    m_spinner->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size box = m_allianceList->getContentSize();
    m_spinner->setPosition(Vec2(box.width / 2, box.height / 2));
    m_spinner->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
    m_allianceList->addChild(m_spinner.get(), kSpinnerZ);
}

void HVRJoinAllianceDlg::removeSpinner() {
    if (m_spinner) m_spinner->removeFromParent();
    m_spinner = nullptr;
}

// Ten alliances make 11 cells while paging and 10 after a search. An empty list has no cells, so
// the extra row never stands alone.
ssize_t HVRJoinAllianceDlg::numberOfCellsInTableView(TableView*) {
    const auto n = static_cast<ssize_t>(m_alliances.size());
    if (n == 0) return 0;
    return m_paging ? n + 1 : n;
}

Size HVRJoinAllianceDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    const auto n = static_cast<ssize_t>(m_alliances.size());
    if (n == 0) return Size::ZERO;
    // Index n is the extra row, which is lower than an alliance row.
    return index >= n ? kMoreRowSize : kRowSize;
}

Size HVRJoinAllianceDlg::cellSizeForTable(TableView*) { return kRowSize; }

TableViewCell* HVRJoinAllianceDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    const auto n = static_cast<ssize_t>(m_alliances.size());
    // A null alliance stands for the extra row from here on.
    HVRAllianceInfo* alliance = index < n ? m_alliances[static_cast<size_t>(index)].get() : nullptr;
    auto* cell = dynamic_cast<JoinAlliaceCell*>(table->dequeueCell());
    if (cell) cell->updateAllianceInfo(alliance);
    else cell = JoinAlliaceCell::create(alliance, m_allianceList.get());
    if (!cell) return nullptr;
    Node* row = cell->getChildByTag(JoinAlliaceCell::kRowTag);
    Node* more = cell->getChildByTag(JoinAlliaceCell::kMoreTag);
    // A recycled cell may have served as the other kind of row, so both parts are set each time.
    if (row) row->setVisible(alliance != nullptr);
    if (more) more->setVisible(alliance == nullptr && m_total != 0);
    return cell;
}

// Does nothing for a null cell, a cell of another type or a row without a flag, so callers need
// not check.
void HVRJoinAllianceDlg::setFlagColour(TableViewCell* cell, const Color3B& colour) {
    auto* row = dynamic_cast<JoinAlliaceCell*>(cell);
    Node* holder = row ? row->getFlagHolder() : nullptr;
    Node* flag = holder ? holder->getChildByTag(JoinAlliaceCell::kFlagTag) : nullptr;
    if (flag) flag->setColor(colour);
}

void HVRJoinAllianceDlg::tableCellHighlight(TableView*, TableViewCell* cell) {
    setFlagColour(cell, Color3B(128, 128, 128));
    // The index is kept, not the cell, because cells are recycled while the list scrolls.
    m_highlighted = cell ? static_cast<int>(cell->getIdx()) : -1;
}

void HVRJoinAllianceDlg::tableCellUnhighlight(TableView* table, TableViewCell*) {
    // Looks the cell up again by index and ignores the one passed in; a row that has scrolled away
    // gives no cell, which setFlagColour accepts.
    if (m_highlighted >= 0) setFlagColour(table->cellAtIndex(m_highlighted), Color3B::WHITE);
    m_highlighted = -1;
}

SelectorResolver::MenuItemHandler HVRJoinAllianceDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRJoinAllianceDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onSearchClick", onSearchClick);
    // The string has to match the selector name in the layout, spelling included; renaming the
    // method alone does not change it.
    HVR_BIND_CONTROL_SELECTOR("createAlliacne", createAlliacne);
    return {};
}

// Called back while initWith loads the layout. A name that matches none of these is reported as
// unclaimed.
bool HVRJoinAllianceDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btnSearch", ControlButton*, m_btnSearch);
    HVR_BIND_MEMBER("m_btnAlliance", ControlButton*, m_btnAlliance);
    HVR_BIND_MEMBER("m_allianceBtnTitle", HVRLabel*, m_allianceBtnTitle);
    HVR_BIND_MEMBER("m_allianceBtnTitle2", Node*, m_allianceBtnTitle2);
    HVR_BIND_MEMBER("m_createBtnCost", Label*, m_createBtnCost);
    HVR_BIND_MEMBER("m_iconGold", Sprite*, m_iconGold);
    HVR_BIND_MEMBER("m_allianceList", Node*, m_allianceList);
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_searchNode", Node*, m_searchNode);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    return false;
}
