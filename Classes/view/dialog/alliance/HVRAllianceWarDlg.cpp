/*
 * Shows the alliance's current fights as a table, split over two tabs as soon as one of them has a
 * monster count above zero. A server reply fills m_allList, refresh drops finished fights from it,
 * and refreshTableView derives m_showList, which is what the table reads. Both lists hold the same
 * records, so a change to m_allList becomes visible only after refreshTableView. Entering the
 * scene either reuses the list at hand or asks the server again, and cleanup cancels pending
 * requests and gives back the sprite sheets.
 */
#include "view/dialog/alliance/HVRAllianceWarDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceCooperationCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/alliance/HVRAllianceWarCell.h"
#include "view/dialog/alliance/HVRAllianceWarResultDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// init loads these sheets and cleanup releases them by walking the same array, so an index added
// here stays paired on both sides.
constexpr int kWarSheets[] = {7, 205, 500, 206};
constexpr int kWarGeneralSheet = 1;
constexpr int kWarWorldSheet = 4;
constexpr int kWorldScene = 11;
constexpr int kWarTableTouchPriority = 2;
const Size kWarRowSize(640, 340);

HVRPlayerInfo& warPlayer() { return HVRGlobalData::shared()->playerInfo; }

// Gives null for a missing list, an index out of range or an element of another type. The negative
// test has to come before the cast, since -1 as size_t would be a huge number.
HVRAllianceTeamInfo* teamAt(Array* list, ssize_t index) {
    if (!list || index < 0 || static_cast<size_t>(index) >= list->count()) return nullptr;
    return dynamic_cast<HVRAllianceTeamInfo*>(list->objectAtIndex(static_cast<size_t>(index)));
}

// Whether a fight of the list is over at the world clock (march) and the server clock (territory).
bool fightIsOver(const HVRAllianceTeamInfo* team, double worldNow, double utcNow) {
    const bool territory = team->getTerritoryFlag() == "true";
    // In state 6 the crash time decides, read against the server clock: a crash time of 5000
    // counts as over at 5000 but not at 4999.
    if (territory && team->getTerritoryStat() == 6) return team->getTerritoryCrashTime() - utcNow <= 0;
    // State -1 keeps the fight whatever its march time says. Other territory states fall through
    // to the march time, like a fight without the territory flag.
    if (territory && team->getTerritoryStat() == -1) return false;
    return team->getMarchTime() - worldNow <= 0;
}

}  // namespace

HVRAllianceWarDlg* HVRAllianceWarDlg::create(int tab) {
    auto* dialog = new (std::nothrow) HVRAllianceWarDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(tab));
}

HVRAllianceWarDlg::~HVRAllianceWarDlg() {
    // The table view holds plain pointers back to this dialog. Clearing them keeps a table that
    // outlives the dialog from calling a destroyed object.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool HVRAllianceWarDlg::init(int tab) {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kWarSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    HVRLoadSprite::doResourceByGeneralIndex(kWarGeneralSheet, true);
    // The decision is stored because the scene may have changed by the time cleanup runs. Testing
    // again there could release a sheet that was not loaded here, or keep one that was.
    m_worldSheetLoaded = HVRSceneController::getInstance()->getCurrentSceneId() != kWorldScene;
    if (m_worldSheetLoaded) HVRLoadSprite::doResourceByWorldIndex(kWarWorldSheet, true);
    // Set only after the loads, so a dialog whose base init failed releases nothing in cleanup.
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());

    // The extra height is cut to a whole number, so 170.6 becomes 170. The list grows by that
    // amount and the bottom node moves down by the same amount, which keeps the two in step.
    const int extend = static_cast<int>(getExtendHeight());
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + static_cast<float>(extend)));
    }
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - static_cast<float>(extend));

    // Both arrays have to exist before the tab handlers run at the end of init, because those go
    // straight to refreshTableView, which reads and empties them.
    m_allList = Array::create();
    m_showList = Array::create();
    m_tableView = createVerticalListIn(m_infoList.get(), this, this, kWarTableTouchPriority);

    const bool inAlliance = warPlayer().isInAlliance();
    if (m_noAllianeNode) m_noAllianeNode->setVisible(!inAlliance);
    if (!inAlliance) {
        if (m_noAllianceTip) m_noAllianceTip->setString(text("115067"));
        if (m_btnJoin) setButtonTitle(m_btnJoin.get(), text("115068").c_str());
    }
    if (m_btnResult) {
        setButtonTitle(m_btnResult.get(), text("115203").c_str());
        m_btnResult->setVisible(inAlliance);
    }
    if (m_tabBtn1) setButtonTitle(m_tabBtn1.get(), text("133102").c_str());
    if (m_tabBtn2) setButtonTitle(m_tabBtn2.get(), text("133103").c_str());

    m_tab = tab;
    // Marks that no reply has arrived yet, so the first refreshTableView leaves the empty-list
    // text blank instead of announcing that there are no fights.
    m_loading = true;
    // The click handlers are called for their effect: they set the tab buttons and fill the table.
    // They also normalise m_tab, so any non-zero argument ends up as 1.
    if (tab != 0)
        onClickTab2();
    else
        onClickTab1();
    return true;
}

void HVRAllianceWarDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("115190"));
    HVRWorldController* world = HVRWorldController::getInstance();
    // Rows already on show are kept and merely pruned, unless a refetch was requested. An empty
    // shown list leads to a new request for a player in an alliance; a player without one gets
    // just the local refresh.
    if (m_showList->count() > 0 && !world->allianceWarRefetch) {
        refresh();
    } else if (warPlayer().isInAlliance()) {
        m_showList->removeAllObjects();
        // Cleared before the request goes out, so a refetch asked for while the reply is under way
        // stays set for the next onEnter.
        world->allianceWarRefetch = false;
        auto* command = new GetAllianceWarListCommand();
        command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceWarDlg::updateInfo, nullptr));
        command->setFailCallback(CallFuncO::create(this, &HVRAllianceWarDlg::removeLoadingAni, nullptr));
        command->sendAndRelease();
        addLoadingAni();
    } else {
        refresh();
    }
    // The observer lives from onEnter to onExit, so the notification reaches this dialog only
    // while it is in the scene.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRAllianceWarDlg::refresh,
                                                                   notice::kUpdateAllianceWarCellData);
}

void HVRAllianceWarDlg::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kUpdateAllianceWarCellData);
    HVRBaseDialog::onExit();
}

void HVRAllianceWarDlg::cleanup() {
    // Replies after the dialog closed call nobody.
    HVRNetController::shared()->cancelForTarget(this);
    // The flag makes the release happen once, even if cleanup is called again.
    if (m_sheetsLoaded) {
        for (int sheet : kWarSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        HVRLoadSprite::doResourceByGeneralIndex(kWarGeneralSheet, false);
        if (m_worldSheetLoaded) HVRLoadSprite::doResourceByWorldIndex(kWarWorldSheet, false);
        m_sheetsLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

void HVRAllianceWarDlg::updateInfo(Ref* result) {
    removeLoadingAni();
    Dictionary* params = NetResult::dataDictionary(result);
    // A reply without data is treated as an empty dictionary and takes the same path as a normal
    // one.
    if (!params) params = Dictionary::create();
    m_loading = false;

    m_allList->removeAllObjects();
    const double now = HVRGlobalData::shared()->getWorldTime();
    int sieges = 0;
    for (Ref* element : *R::getArray(params, "list")) {
        auto* entry = dynamic_cast<Dictionary*>(element);
        HVRAllianceTeamInfo* team = HVRAllianceTeamInfo::create();
        // An element that is not a dictionary is parsed as an empty one, so it still yields a
        // record that goes through the test below.
        team->parseInfo(entry ? entry : Dictionary::create());
        // Only a finished march with target type 6 is dropped here. With a march time of 1000 and
        // a clock of 1000, type 6 is skipped, while another type stays in the list until refresh
        // judges it by fightIsOver.
        if (team->getMarchTime() - now <= 0 && team->getTargetType() == 6) continue;
        m_allList->addObject(team);
        if (team->getMonsterCount() > 0) ++sieges;
    }
    storeWarCount();
    // If all entries have monsters, the first tab would be empty, so the second one is opened: 3
    // of 3 switches, 2 of 3 keeps the current tab. The test for more than zero keeps an empty
    // list, where 0 equals 0, from switching.
    if (sieges > 0 && static_cast<size_t>(sieges) == m_allList->count())
        onClickTab2();
    else
        refreshTableView();
}

void HVRAllianceWarDlg::refresh(Ref*) {
    // A row that ends while the table reloads asks from inside the reload: once, on the next frame.
    if (m_reloading) {
        scheduleOnce([this](float) { refresh(); }, 0, "war-list-refresh");
        return;
    }
    // Two clocks are read because fightIsOver compares march times with the world time and crash
    // times with the server's time stamp.
    const double worldNow = HVRGlobalData::shared()->getWorldTime();
    const double utcNow = HVRGlobalData::shared()->getTimeStamp();
    // Walks from the end so that a removal does not shift entries still to be checked. With three
    // entries i takes 2, 1 and 0, and the test before the decrement stops the unsigned index in
    // time.
    for (size_t i = m_allList->count(); i-- > 0;) {
        auto* team = dynamic_cast<HVRAllianceTeamInfo*>(m_allList->objectAtIndex(i));
        if (!team || fightIsOver(team, worldNow, utcNow)) m_allList->removeObjectAtIndex(i);
    }
    storeWarCount();
    refreshTableView();
}

// Publishes the size of m_allList, not of the visible tab, so the number does not depend on the
// tab chosen. It has to run after the list was changed; the value is stored before the
// notification so that observers read the new one.
void HVRAllianceWarDlg::storeWarCount() {
    warPlayer().allianceInfo.militaryNum = static_cast<int>(m_allList->count());
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAllianceMilitaryNumChange);
}

bool HVRAllianceWarDlg::checkOpenMonster() const {
    for (Ref* object : *m_allList) {
        auto* team = dynamic_cast<HVRAllianceTeamInfo*>(object);
        if (team && team->getMonsterCount() > 0) return true;
    }
    return false;
}

// Appends without clearing, so it relies on refreshTableView having emptied m_showList first.
void HVRAllianceWarDlg::changeTableData() {
    for (Ref* object : *m_allList) {
        auto* team = dynamic_cast<HVRAllianceTeamInfo*>(object);
        if (!team) continue;
        const bool siege = team->getMonsterCount() > 0;
        // Keeps a record when its kind matches the tab: a monster count of 2 gives true, which
        // equals the test on tab 1 and differs on tab 0.
        if (siege == (m_tab == 1)) m_showList->addObject(team);
    }
}

void HVRAllianceWarDlg::refreshTableView() {
    m_showList->removeAllObjects();
    if (checkOpenMonster()) {
        m_allowance = kTabbedAllowance;
        if (m_tabNode) m_tabNode->setVisible(true);
        changeTableData();
    } else {
        if (m_tabNode) m_tabNode->setVisible(false);
        m_allowance = kPlainAllowance;
        // Without a monster fight the tabs are hidden and the whole list is shown, whatever m_tab
        // holds. A player who was on the second tab therefore still sees the remaining fights.
        for (Ref* object : *m_allList) m_showList->addObject(object);
    }
    if (m_infoList) {
        // The height is worked out afresh from the extra height and the allowance, not added to
        // the current size, so repeated calls do not let the list grow.
        const float height = static_cast<float>(static_cast<int>(getExtendHeight())) + m_allowance;
        m_infoList->setContentSize(Size(m_infoList->getContentSize().width, height));
        if (m_tableView) {
            m_tableView->setViewSize(m_infoList->getContentSize());
            // Building cells during the reload can lead back into refresh. The flag makes that
            // call wait, so m_showList is not emptied while the table is reading it.
            m_reloading = true;
            m_tableView->reloadData();
            m_reloading = false;
        }
    }
    if (m_infoTxt) {
        // The text appears only for a member of an alliance whose list has been received and is
        // empty. In other cases an empty string is set, which also removes an earlier message.
        const bool empty = m_showList->count() == 0 && warPlayer().isInAlliance() && !m_loading;
        m_infoTxt->setString(empty ? text("115129") : std::string());
    }
}

// The button of the open tab is disabled, which stops a second click on it, and the other one is
// enabled. The tab has to be set before the refresh, which filters by it.
void HVRAllianceWarDlg::onClickTab1(Ref*, Control::EventType) {
    m_tab = 0;
    if (m_tabBtn1) m_tabBtn1->setEnabled(false);
    if (m_tabBtn2) m_tabBtn2->setEnabled(true);
    refreshTableView();
}

void HVRAllianceWarDlg::onClickTab2(Ref*, Control::EventType) {
    m_tab = 1;
    if (m_tabBtn1) m_tabBtn1->setEnabled(true);
    if (m_tabBtn2) m_tabBtn2->setEnabled(false);
    refreshTableView();
}

void HVRAllianceWarDlg::openJoinAlliance(Ref*, Control::EventType) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Closing all dialogs can release this one too, so the lines after it use only locals and no
    // members.
    dialogs->removeAllDialog();
    if (auto* list = HVRJoinAllianceDlg::create(11)) dialogs->addDialogInView(list, true);
}

void HVRAllianceWarDlg::onClickResult(Ref*, Control::EventType) {
    if (auto* bulletin = HVRAllianceWarResultDlg::create()) HVRDialogController::getInstance()->addDialogInView(bulletin, true);
}

// The sprite is passed by reference so that the one created here is stored in the caller's member.
// It is built on first use and then reused for later requests.
void HVRAllianceWarDlg::showLoadingSprite(HVRSafeObject<Sprite>& sprite, Node* host) {
    if (!host) return;
    if (!sprite) {
        sprite = HVRLoadSprite::createSprite("loading_1.png");
        if (!sprite) return;
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        const Size box = host->getContentSize();
        sprite->setPosition(Vec2(box.width / 2, box.height / 2));
    }
    // Stops an earlier rotation first, so a repeated call does not leave two of them running on
    // the same sprite.
    sprite->stopAllActions();
    sprite->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
    // A node may have only one parent, so the sprite is added only if it is not already attached.
    if (!sprite->getParent()) host->addChild(sprite.get(), kLoadingZ);
}

// Takes the sprite off the screen, but the member still holds it for the next showLoadingSprite. A
// null sprite, when nothing was ever shown, is ignored.
void HVRAllianceWarDlg::hideLoadingSprite(Sprite* sprite) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->removeFromParent();
}

void HVRAllianceWarDlg::addLoadingAni() { showLoadingSprite(m_loadingSprite, m_infoList.get()); }

// The unused argument gives it the form of a callback, so it can serve directly as the fail
// callback of the list request.
void HVRAllianceWarDlg::removeLoadingAni(Ref*) { hideLoadingSprite(m_loadingSprite.get()); }

ssize_t HVRAllianceWarDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_showList->count()); }

Size HVRAllianceWarDlg::tableCellSizeForIndex(TableView*, ssize_t) { return kWarRowSize; }

Size HVRAllianceWarDlg::cellSizeForTable(TableView*) { return kWarRowSize; }

TableViewCell* HVRAllianceWarDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    // The record is looked up before a cell is dequeued, so a missing record does not take a
    // reusable cell out of the table's pool.
    HVRAllianceTeamInfo* team = teamAt(m_showList.get(), index);
    if (!team) return nullptr;
    auto* cell = dynamic_cast<HVRAllianceWarCell*>(table->dequeueCell());
    // A recycled cell only gets the new record; a new one is made when the table has none to offer
    // or the cell is of another type.
    if (cell)
        cell->setData(team);
    else
        cell = HVRAllianceWarCell::create(team, 1);
    if (!cell) return nullptr;
    // Upper rows are drawn above lower ones.
    const int order = static_cast<int>(m_showList->count()) - static_cast<int>(index);
    // A cell already in the table has to be reordered through its parent; one without a parent
    // just stores the order for when it is added.
    if (cell->getParent())
        cell->getParent()->reorderChild(cell, order);
    else
        cell->setLocalZOrder(order);
    return cell;
}

SelectorResolver::MenuItemHandler HVRAllianceWarDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// The quoted names are matched against those in the layout, so renaming a method is harmless as
// long as its string stays. An unmatched name gets an empty handler.
SelectorResolver::ControlHandler HVRAllianceWarDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("openJoinAlliance", openJoinAlliance);
    HVR_BIND_CONTROL_SELECTOR("onClickResult", onClickResult);
    HVR_BIND_CONTROL_SELECTOR("onClickTab1", onClickTab1);
    HVR_BIND_CONTROL_SELECTOR("onClickTab2", onClickTab2);
    return {};
}

// Each string has to stay spelled as in the layout. A node that is not bound leaves its member
// null, which is why the rest of the class tests these members before using them.
bool HVRAllianceWarDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_infoTxt", HVRLabel*, m_infoTxt);
    HVR_BIND_MEMBER("m_noAllianeNode", Node*, m_noAllianeNode);
    HVR_BIND_MEMBER("m_noAllianceTip", HVRLabel*, m_noAllianceTip);
    HVR_BIND_MEMBER("m_btnJoin", ControlButton*, m_btnJoin);
    HVR_BIND_MEMBER("m_btnResult", ControlButton*, m_btnResult);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_tabNode", Node*, m_tabNode);
    HVR_BIND_MEMBER("m_tabBtn1", ControlButton*, m_tabBtn1);
    HVR_BIND_MEMBER("m_tabBtn2", ControlButton*, m_tabBtn2);
    return false;
}
