/*
 * Shows one battle record of the alliance war: the list of marching armies, troop totals, target,
 * countdown bar and the action buttons that fit the viewer. initDetail copies the record's armies
 * into m_rows, a list of the dialog's own whose army objects are still shared with the record, and
 * for battle type 2 appends placeholder rows to it. A one-second timer then drives updateTime,
 * which moves from the waiting time to the march time, runs onWaitEnd in between and closes the
 * dialog when the march is over. Notifications and server replies change m_rows and reload the
 * table. Code that adds up troops must keep clear of the placeholder rows, because their number
 * field holds a tile index.
 */
#include "view/dialog/alliance/HVRAllianceWarDetailDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/AllianceCooperationCommands.h"
#include "command/WorldCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRYuanJunInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/AllianceTeamDetailCell.h"
#include "view/dialog/alliance/HVRAllianceWarCell.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// Loads and releases of these sheets have to stay in pairs. Sheet 7 is in both lists, so it is
// requested once for the dialog and again for the rows, and cleanup gives back each request under
// its own flag.
constexpr int kDetailSheets[] = {6, 7, 205};
constexpr int kRowSheets[] = {204, 7};
// schedule and unschedule must use this same key, or stopTick leaves the timer running.
constexpr const char* kDetailTickKey = "war-detail-tick";
constexpr int kDetailTouchPriority = 1;
constexpr int kBossTarget = 15;
constexpr int kExploreTarget = 6;
const Size kClosedRow(604, 155);

const std::string& detailUid() { return HVRGlobalData::shared()->playerInfo.uid; }
// The clock for every deadline in this dialog: waiting, march and arrival times are all compared
// with it.
double detailNow() { return HVRGlobalData::shared()->getWorldTime(); }

// Gives null for a missing list, an index past the end or an entry of another type, so the table
// callbacks can answer a stale index without touching the list.
HVRYuanJunInfo* armyAt(Array* list, size_t index) {
    return list && index < list->count() ? dynamic_cast<HVRYuanJunInfo*>(list->objectAtIndex(index)) : nullptr;
}

// Arrived, or the leader (whose march is the rally itself).
bool armyPresent(const HVRYuanJunInfo* army, double now) {
    // An arrival time equal to now counts as arrived: 1000 - 1000 gives 0, which passes the test.
    return army->getArrivalTime() - now <= 0 || army->getIsLeader();
}

// The share of a span still ahead, 0 to 1; an empty or reversed span counts as over.
float spanLeft(double left, double span) { return span > 0 ? static_cast<float>(std::clamp(left / span, 0.0, 1.0)) : 0; }

void showNode(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

std::string troopText(int count, int cap) { return text("108557") + ":" + CC_CMDITOA(count) + "/" + CC_CMDITOA(cap); }

}  // namespace

// The record is stored before initDetail because layoutBottom, fillTotals and the other helpers
// read m_team, not the argument. The arrival observer is also added first, so a notice can come
// while m_rows is still null; onArriveTimeChange checks for that.
HVRAllianceWarDetailDlg* HVRAllianceWarDetailDlg::create(HVRAllianceTeamInfo* team) {
    if (!team) return nullptr;
    auto* dialog = new (std::nothrow) HVRAllianceWarDetailDlg();
    if (!dialog) return nullptr;
    dialog->m_team = team;
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(dialog, &HVRAllianceWarDetailDlg::onArriveTimeChange,
                                                                   notice::kAllianceTeamArriveTimeChange);
    return autoreleasedOrNull(dialog, dialog->initDetail(team));
}

// The arrival observer lives as long as the object, unlike the two that onEnter and onExit add and
// remove. The table keeps plain pointers to this dialog as data source and delegate, so they are
// cleared in case the table outlives it.
HVRAllianceWarDetailDlg::~HVRAllianceWarDetailDlg() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kAllianceTeamArriveTimeChange);
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

// The order of steps matters: the layout binds the nodes, layoutBottom resizes the list area, and
// the table is then built inside it. The rows come next, then totals, placeholder rows, texts and
// buttons, and last the timer, whose first tick already uses all of these.
bool HVRAllianceWarDetailDlg::initDetail(HVRAllianceTeamInfo* team) {
    shownTargetType = 0;
    shownMemberCount = 0;
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kDetailSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    layoutBottom();

    if (m_jieSanBtn) setButtonTitle(m_jieSanBtn.get(), text("115191").c_str());
    if (m_attackBtn) setButtonTitle(m_attackBtn.get(), text("115193").c_str());
    if (m_supportBtn) setButtonTitle(m_supportBtn.get(), text("115151").c_str());
    if (m_goHomeBtn) setButtonTitle(m_goHomeBtn.get(), text("115157").c_str());
    m_rows = Array::create();
    m_tableView = createVerticalListIn(m_infoList.get(), this, this, kDetailTouchPriority);

    shownTargetType = team->getTargetType();
    const int type = team->getBattleType();
    // Battle types 0 and 2 list the attacking members, other types the reinforcements.
    isAttackPer = type == 0 || type == 2;
    // Other object types are filtered out here, which is what lets the later loops over m_rows use
    // static_cast. Removing a row from m_rows does not remove the army from the record's own list.
    if (Array* source = isAttackPer ? team->getMember() : team->getReinforce())
        for (Ref* object : *source)
            if (dynamic_cast<HVRYuanJunInfo*>(object)) m_rows->addObject(object);

    if (m_cityIconNode) {
        m_cityIconNode->removeAllChildren();
        HVRAllianceWarCell::addTargetCity(m_cityIconNode.get(), team->getTargetCityLevel());
    }
    setLabelText(m_targetTitle.get(), text("115224"));
    setLabelText(m_teamTitle.get(), text("115223"));
    // The icon goes 15 units behind the drawn end of the title, so the title text must be set
    // first. With the title at x 100, a width of 80 and a scale of 0.5, the icon lands at 100 + 40
    // + 15 = 155 and the number at 175.
    if (m_renSpr && m_teamTitle) {
        m_renSpr->setPositionX(m_teamTitle->getPositionX() +
                               m_teamTitle->getContentSize().width * m_teamTitle->getOriginScaleX() + 15);
        if (m_txtNum1) m_txtNum1->setPositionX(m_renSpr->getPositionX() + 20);
    }
    const double now = detailNow();
    // Must run before the placeholder rows are added: their number is a tile index and their
    // arrival time is the end of the wait, so after the wait fillTotals would count that index as
    // troops.
    fillTotals(now);

    const bool leader = detailUid() == team->getAttackUid();
    // Set before addOpenSlots, which uses it here and again from onWaitEnd.
    m_capacity = HVRAllianceWarCell::rallyLimit();
    // True when the viewer may take an open slot: not the leader, and without an army of their own
    // in the rally. With a full list the search is skipped, which does no harm because no slot is
    // added then.
    bool joinFlag = !leader;
    if (!leader && type == 0) {
        showNode(m_attackBtn.get(), true);
    } else if (static_cast<int>(m_rows->count()) < m_capacity && !leader && type == 2) {
        for (Ref* object : *m_rows)
            if (static_cast<HVRYuanJunInfo*>(object)->getUid() == detailUid()) joinFlag = false;
    }
    // With a limit of 5 and 3 members this yields 3 army rows, 2 open slots and 1 closing row. The
    // member count is taken first so that it leaves the placeholders out.
    if (type == 2) {
        shownMemberCount = static_cast<int>(m_rows->count());
        addOpenSlots(joinFlag, team->getAttackId(), false);
        // The closing row borrows the army type to carry rally data: the soldier field holds the
        // room left (a maximum of 1000 with 700 present gives 300), the number field holds the
        // target tile, and the index kClosingRow marks it as no real army.
        HVRYuanJunInfo* closing = HVRYuanJunInfo::create();
        closing->setTeamId(team->getTeamId());
        closing->setTeamSoldier(team->getMaxSoldiers() - team->getCurrSoldiers());
        closing->setArrivalTime(team->getWaitTime());
        closing->setIsLeader(false);
        closing->setSoldiers(Array::create());
        closing->setIndex(kClosingRow);
        closing->setNum(team->getTargetId());
        m_rows->addObject(closing);
    }

    // All buttons are hidden first, and showButtons then turns on the ones for this battle type.
    // That also overrides the attack button shown further up.
    for (ControlButton* button : {m_jieSanBtn.get(), m_attackBtn.get(), m_supportBtn.get(), m_goHomeBtn.get()})
        showNode(button, false);
    if (m_statusTxt) m_statusTxt->setColor(Color3B(255, 255, 255));
    if (m_txtNum1) m_txtNum1->setColor(Color3B(168, 198, 232));
    if (m_battleTxt) m_battleTxt->setColor(Color3B(229, 195, 6));
    // The viewer's side picks which leader is named. With the tag ABC the line reads as the label,
    // then "(ABC)", then the name; an empty tag leaves out the brackets too.
    const bool attacking = team->getMySide() == 1;
    const std::string& tag = attacking ? team->getAttackAAbb() : team->getTargetAAbbr();
    const std::string& name = attacking ? team->getAttackName() : team->getTargetName();
    std::string leaderLine = text("115222");
    if (!tag.empty()) leaderLine += "(" + tag + ")";
    leaderLine += name;
    setLabelText(m_battleTxt.get(), text(attacking ? "108582" : "115221"));
    showNode(m_attNode.get(), attacking);
    showNode(m_defNode.get(), !attacking);
    if (m_leaderTxt) m_leaderTxt->setString(leaderLine);
    const Vec2 point = HVRWorldController::getInstance()->getPointByIndex(team->getTargetId());
    setLabelText(m_targetPosTxt.get(),
             std::string(CC_ITOA(static_cast<double>(point.x))) + "," + CC_ITOA(static_cast<double>(point.y)));
    fillTarget();
    showButtons(now);

    waitEndHandled = false;
    setLabelText(m_statusTxt.get(), "");
    // With both times already past no timer starts, and the dialog stays open with an empty status
    // text.
    if (team->getWaitTime() - now > 0 || team->getMarchTime() - now > 0) {
        m_ticking = true;
        schedule([this](float dt) { updateTime(dt); }, 1.0f, kDetailTickKey);
        // Fills the bar and status at once instead of a second later. If the wait is over but the
        // march is not, this call also runs onWaitEnd, so the flag above must be reset and the
        // rows complete by now.
        updateTime(0);
    }
    isLeaderView = type == 2 && leader;
    return true;
}

// Shows the button strip to the leader of a type 2 battle, and in the other types to viewers who
// are neither the attack leader nor the target's owner. Without the strip the list gains 100 more
// units: an extra screen height of 200 becomes 300. The list grows by that amount and its origin
// drops by the same amount, so the new space opens downwards.
void HVRAllianceWarDetailDlg::layoutBottom() {
    HVRAllianceTeamInfo* team = m_team.get();
    const bool leader = detailUid() == team->getAttackUid();
    const bool owner = detailUid() == team->getTargetUid();
    const int type = team->getBattleType();
    int extend = static_cast<int>(getExtendHeight());
    const bool shown = (leader && type == 2) || (!leader && !owner && type != 2);
    showNode(m_bottomNode.get(), shown);
    if (!shown) extend += 100;
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + static_cast<float>(extend)));
        m_infoList->setPositionY(m_infoList->getPositionY() - static_cast<float>(extend));
    }
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - static_cast<float>(extend));
}

// Types 1 and 3 show the reinforcement count against its maximum. For the others the record's
// current total holds during the wait; afterwards the sum is taken from the rows, counting the
// leader and the armies that have arrived.
void HVRAllianceWarDetailDlg::fillTotals(double now) {
    HVRAllianceTeamInfo* team = m_team.get();
    const int type = team->getBattleType();
    if (type == 1 || type == 3) {
        setLabelText(m_armyNum.get(), troopText(team->getReinfoceCount(), team->getreinforceMax()));
        return;
    }
    int count = team->getCurrSoldiers();
    if (team->getWaitTime() - now <= 0) {
        count = 0;
        for (Ref* object : *m_rows) {
            auto* army = static_cast<HVRYuanJunInfo*>(object);
            if (armyPresent(army, now)) count += army->getNum();
        }
    }
    setLabelText(m_armyNum.get(), troopText(count, team->getMaxSoldiers()));
}

// Fills the list up to m_capacity with placeholder rows. The count covers every row already in the
// list, and max with 0 keeps a list at or over the limit from giving a negative number. The caller
// passes the tile because it differs: the attack tile during setup, the target tile after the
// wait.
void HVRAllianceWarDetailDlg::addOpenSlots(bool joinFlag, int tile, bool keepClosingLast) {
    HVRAllianceTeamInfo* team = m_team.get();
    const int open = std::max(0, m_capacity - static_cast<int>(m_rows->count()));
    for (int i = 0; i < open; ++i) {
        HVRYuanJunInfo* slot = HVRYuanJunInfo::create();
        slot->setTeamId(team->getTeamId());
        slot->setTeamSoldier(team->getMaxSoldiers() - team->getCurrSoldiers());
        slot->setArrivalTime(team->getWaitTime());
        // An open slot carries the leader's uid, so a search by uid has to test the index as well,
        // as ownRow does.
        slot->setUid(team->getAttackUid());
        slot->setIsLeader(false);
        slot->setCanUse(joinFlag);
        slot->setSoldiers(Array::create());
        slot->setIndex(kOpenSlot);
        slot->setNum(tile);
        // After the wait the closing row stays last.
        if (keepClosingLast && m_rows->count() > 0)
            m_rows->insertObject(slot, m_rows->count() - 1);
        else
            m_rows->addObject(slot);
    }
}

// Target type 6 replaces both the name and the picture, type 15 keeps the default picture, and any
// other type builds the file name from a number of the record, for example 2 gives
// "Allance_team_targr_2.png". If no sprite can be made, the icon holder stays empty.
void HVRAllianceWarDetailDlg::fillTarget() {
    HVRAllianceTeamInfo* team = m_team.get();
    const int targetType = team->getTargetType();
    std::string name = team->getTargetName();
    std::string picture = "Allance_boss_team_targr.png";
    if (targetType == kExploreTarget) {
        picture = "Alliance_explore_target.png";
        name = text("1100001");
    } else if (targetType != kBossTarget) {
        picture = "Allance_team_targr_" + std::to_string(team->getTargetShili()) + ".png";
    }
    if (m_cityIcon) {
        m_cityIcon->removeAllChildren();
        if (Sprite* icon = HVRLoadSprite::createSprite(picture)) {
            HVRCommonUtils::setSpriteMaxSize(icon, 197);
            m_cityIcon->addChild(icon);
        }
    }
    setLabelText(m_teamTargetTxt.get(), HVRCommonUtils::cutWithDots(name, 13, 12));
}

// Expects all buttons to be hidden beforehand, since it hides none that do not apply. For types 1
// and 3 a viewer with an army in the list gets the recall button, others get the support button,
// and the target's owner gets neither.
void HVRAllianceWarDetailDlg::showButtons(double now) {
    HVRAllianceTeamInfo* team = m_team.get();
    const bool owner = detailUid() == team->getTargetUid();
    switch (team->getBattleType()) {
    case 0:
        setLabelText(m_txtNum1.get(), std::to_string(team->getMember() ? team->getMember()->count() : 0));
        showNode(m_attackBtn.get(), true);
        break;
    case 1:
    case 3:
        // The shown number is the reinforcements plus one, so 3 armies read as 4. recallDone
        // repeats this formula and has to change along with it.
        setLabelText(m_txtNum1.get(), std::to_string((team->getReinforce() ? team->getReinforce()->count() : 0) + 1));
        if (ownRow())
            showNode(m_goHomeBtn.get(), !owner);
        else
            showNode(m_supportBtn.get(), !owner);
        break;
    case 2: {
        const bool waiting = team->getWaitTime() - now > 0;
        int present = 0;
        if (Array* members = team->getMember())
            for (Ref* object : *members)
                if (auto* army = dynamic_cast<HVRYuanJunInfo*>(object))
                    if (waiting || armyPresent(army, now)) ++present;
        setLabelText(m_txtNum1.get(), std::to_string(present));
        // Made visible for every viewer of a type 2 battle, but layoutBottom shows the strip
        // around it to the leader alone. It can be pressed while the wait runs; updateTime renews
        // that state on each tick.
        showNode(m_jieSanBtn.get(), true);
        if (m_jieSanBtn) m_jieSanBtn->setEnabled(waiting);
        break;
    }
    default:
        break;
    }
}

// Finds the viewer's own army. The index tests are needed because open slots carry the leader's
// uid: without them a leader could be handed a placeholder in place of an army.
HVRYuanJunInfo* HVRAllianceWarDetailDlg::ownRow() const {
    for (Ref* object : *m_rows) {
        auto* army = static_cast<HVRYuanJunInfo*>(object);
        if (army->getIndex() != kOpenSlot && army->getIndex() != kClosingRow && army->getUid() == detailUid())
            return army;
    }
    return nullptr;
}

void HVRAllianceWarDetailDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("115138"));
    // onEnter can run more than once, so the flag makes the sheets load a single time, to match
    // the single release in cleanup.
    if (!m_enterSheetsLoaded)
        for (int sheet : kRowSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_enterSheetsLoaded = true;
    reloadRows();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRAllianceWarDetailDlg::onRowClick, notice::kAllianceWarDetailCellClick);
    centre->addObserver(this, &HVRAllianceWarDetailDlg::onSentHome, notice::kAllianceQianfan);
}

void HVRAllianceWarDetailDlg::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kAllianceWarDetailCellClick);
    centre->removeObserver(this, notice::kAllianceQianfan);
    stopTick();
    HVRBaseDialog::onExit();
}

void HVRAllianceWarDetailDlg::cleanup() {
    // Replies after the dialog closed call nobody.
    HVRNetController::shared()->cancelForTarget(this);
    if (m_sheetsLoaded)
        for (int sheet : kDetailSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheetsLoaded = false;
    // Each flag stands for one load of the row sheets, by onEnter or by onWaitEnd. If both are set
    // the sheets are released twice, and clearing the flags keeps a second cleanup from releasing
    // again.
    for (bool* loaded : {&m_enterSheetsLoaded, &m_waitEndSheetsLoaded}) {
        if (*loaded)
            for (int sheet : kRowSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        *loaded = false;
    }
    HVRBaseDialog::cleanup();
}

void HVRAllianceWarDetailDlg::stopTick() {
    m_ticking = false;
    unschedule(kDetailTickKey);
}

void HVRAllianceWarDetailDlg::reloadRows() {
    if (m_tableView) m_tableView->reloadData();
}

// Counts down the wait first and the march after it, then reloads the rows so that their own times
// move on too.
void HVRAllianceWarDetailDlg::updateTime(float) {
    HVRAllianceTeamInfo* team = m_team.get();
    const double now = detailNow();
    const double wait = team->getWaitTime() - now;
    if (wait == 0) waitEndHandled = false;
    if (m_jieSanBtn) m_jieSanBtn->setEnabled(wait > 0);
    if (wait > 0) {
        // The bar shows the part that has passed. For a rally created at 1000 with its wait ending
        // at 1300, at 1240 there are 60 of 300 seconds left, so spanLeft gives 0.2 and the bar
        // scales to 0.8.
        if (m_bar) m_bar->setScaleX(1 - spanLeft(wait, team->getWaitTime() - team->getCreateTime()));
        setLabelText(m_statusTxt.get(), text("115130", {CC_SECTOA(static_cast<int>(wait))}));
    } else {
        // Both spans are over: the timer stops before the dialog closes, and the return skips the
        // row work below, which has no use on a closing dialog.
        const double march = team->getMarchTime() - now;
        if (march <= 0) {
            setLabelText(m_statusTxt.get(), "");
            if (m_bar) m_bar->setScaleX(1);
            stopTick();
            closeSelf();
            return;
        }
        if (m_bar) m_bar->setScaleX(1 - spanLeft(march, team->getMarchTime() - team->getWaitTime()));
        setLabelText(m_statusTxt.get(), text("115131", {CC_SECTOA(static_cast<int>(march))}));
    }
    if (wait <= 0 && !waitEndHandled) onWaitEnd(now);
    reloadRows();
}

// Runs once when the wait ends, guarded by waitEndHandled. Armies still on the road are dropped
// from the list in every battle type; the new totals and open slots are for type 2.
void HVRAllianceWarDetailDlg::onWaitEnd(double now) {
    waitEndHandled = true;
    // Walks from the end, so removing a row does not shift the ones still to be visited.
    // Placeholder rows are kept whatever their times say.
    for (size_t i = m_rows->count(); i-- > 0;) {
        auto* army = static_cast<HVRYuanJunInfo*>(m_rows->objectAtIndex(i));
        const bool slot = army->getIndex() == kOpenSlot || army->getIndex() == kClosingRow;
        if (!slot && !armyPresent(army, now)) m_rows->removeObjectAtIndex(i);
    }
    HVRAllianceTeamInfo* team = m_team.get();
    if (team->getBattleType() != 2) return;
    if (!m_waitEndSheetsLoaded)
        for (int sheet : kRowSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_waitEndSheetsLoaded = true;
    int count = 0;
    int sum = 0;
    // Sums over the record's members and not over m_rows, where the placeholder rows would add
    // their tile index as troops.
    if (Array* members = team->getMember())
        for (Ref* object : *members)
            if (auto* army = dynamic_cast<HVRYuanJunInfo*>(object))
                if (armyPresent(army, now)) {
                    ++count;
                    sum += army->getNum();
                }
    setLabelText(m_txtNum1.get(), std::to_string(count));
    setLabelText(m_armyNum.get(), troopText(sum, team->getMaxSoldiers()));
    // The wait is over, so the new slots cannot be joined, and they go in before the closing row.
    addOpenSlots(false, team->getTargetId(), true);
}

// Opens or closes the tapped row. The flag sits on the army object, and tableCellSizeForIndex
// reads it during the reload to give the row its new height.
void HVRAllianceWarDetailDlg::onRowClick(Ref* object) {
    auto* uuid = dynamic_cast<String*>(object);
    if (!uuid) return;
    for (Ref* entry : *m_rows) {
        auto* army = static_cast<HVRYuanJunInfo*>(entry);
        if (army->getUuid() != uuid->getCString()) continue;
        army->setOpen(!army->getOpen());
        break;
    }
    reloadRows();
}

// Takes the first row with this uid off the list; the break is needed because the removal shifts
// the indexes. The record's own lists are left as they are.
void HVRAllianceWarDetailDlg::onSentHome(Ref* object) {
    auto* uid = dynamic_cast<String*>(object);
    if (!uid) return;
    for (size_t i = 0; i < m_rows->count(); ++i) {
        auto* army = static_cast<HVRYuanJunInfo*>(m_rows->objectAtIndex(i));
        if (army->getUid() != uid->getCString()) continue;
        m_rows->removeObjectAtIndex(i);
        break;
    }
    reloadRows();
}

void HVRAllianceWarDetailDlg::onArriveTimeChange(Ref* object) {
    auto* change = dynamic_cast<Dictionary*>(object);
    if (!change || !m_rows) return;
    // The value is divided by 1000 and rounded down, so 2999 becomes 2, and anything from 0 to 999
    // becomes 0, which is stored without conversion. The clamp keeps the number within the 64-bit
    // range, as casting a larger double is undefined.
    const double seconds = std::floor(R::getDouble(change, "et") / 1000);
    const double t = seconds == 0 ? 0
                                  : static_cast<double>(HVRGlobalData::shared()->changeTime(
                                            static_cast<int64_t>(std::clamp(seconds, -9.2e15, 9.2e15))));
    const std::string uuid = R::getString(change, "uuid");
    for (Ref* entry : *m_rows) {
        auto* army = static_cast<HVRYuanJunInfo*>(entry);
        if (army->getUuid() != uuid) continue;
        // The army object is shared with the record, so totals taken later from the record's
        // members see the new time as well.
        army->setArrivalTime(t);
        break;
    }
    reloadRows();
}

void HVRAllianceWarDetailDlg::jieSanAlliacne(Ref*, Control::EventType) {
    // The team id is copied into the lambda, so a confirmation given later needs nothing from this
    // dialog. Target type 15 asks first, the others disband at once.
    const std::string teamId = m_team->getTeamId();
    auto disband = [teamId] {
        auto* command = new CancelAllianceTeamCommand(teamId);
        // The rally ends when the server agreed; a refusal shows its text and keeps the screen.
        command->setSuccessCallback(
                CallFuncO::create([](Ref*) { HVRDialogController::getInstance()->removeAllDialog(); }, nullptr));
        command->sendAndRelease();
    };
    if (shownTargetType == kBossTarget)
        HVRYesNoDlg::show(text("137458"), disband);
    else
        disband();
}

void HVRAllianceWarDetailDlg::onAttackClick(Ref*, Control::EventType) {
    HVRAllianceManager::getInstance()->onAttackView(m_team->getTargetId());
}

void HVRAllianceWarDetailDlg::onSupportClick(Ref*, Control::EventType) {
    // A viewer who already has an army here gets a hint instead of the support view.
    if (ownRow()) {
        HVRCommonUtils::flyHint("", "", text("115214"), 2, 3.0f);
        return;
    }
    HVRAllianceManager::getInstance()->openYuanYunView(m_team->getTargetId());
}

void HVRAllianceWarDetailDlg::onGoHomeClick(Ref*, Control::EventType) {
    HVRYuanJunInfo* own = ownRow();
    // Nothing is sent without an own army, without a march id to cancel, or when the viewer owns
    // the target.
    if (!own || own->getUuid().empty() || detailUid() == m_team->getTargetUid()) return;
    auto* command = new WorldMarchCancelCommand(own->getUuid(), "");
    // The row goes when the server agreed; a refused recall keeps it.
    command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceWarDetailDlg::recallDone, nullptr));
    command->sendAndRelease();
}

// Removes the army from both m_rows and the record's reinforcements, since these are separate
// lists; the number label is computed from the second one. The buttons then swap, so the viewer
// can send support again.
void HVRAllianceWarDetailDlg::recallDone(Ref*) {
    if (HVRYuanJunInfo* own = ownRow()) m_rows->removeObject(own);
    if (Array* reinforcements = m_team->getReinforce()) {
        for (size_t i = 0; i < reinforcements->count(); ++i) {
            auto* army = dynamic_cast<HVRYuanJunInfo*>(reinforcements->objectAtIndex(i));
            if (!army || army->getUid() != detailUid()) continue;
            reinforcements->removeObjectAtIndex(i);
            break;
        }
    }
    setLabelText(m_txtNum1.get(), std::to_string((m_team->getReinforce() ? m_team->getReinforce()->count() : 0) + 1));
    reloadRows();
    showNode(m_goHomeBtn.get(), false);
    showNode(m_supportBtn.get(), true);
}

// Claims a touch that starts on the target position; any other touch is left to the nodes below.
// The result is kept for onTouchEnded.
bool HVRAllianceWarDetailDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchOnTarget = m_posNode1 && isTouchInside(m_posNode1.get(), touch);
    return m_touchOnTarget;
}

// The touch must also end on the node, so sliding off cancels the jump. The fades and the delay
// add up to 0.25 + 0.2 + 0.05 = 0.5 seconds before goToTarget runs.
void HVRAllianceWarDetailDlg::onTouchEnded(Touch* touch, Event*) {
    if (!m_touchOnTarget || !m_posNode1 || !isTouchInside(m_posNode1.get(), touch)) return;
    m_touchOnTarget = false;
    m_posNode1->runAction(Sequence::create({FadeTo::create(0.25f, 110), FadeTo::create(0.2f, 2), DelayTime::create(0.05f),
                                            CallFunc::create([this] { goToTarget(); })}));
}

void HVRAllianceWarDetailDlg::goToTarget() {
    // goToTile closes every dialog, this one included. The extra reference keeps the object alive
    // until the call has returned.
    HVRSafeObject<HVRAllianceWarDetailDlg> self(this);
    HVRAllianceWarCell::goToTile(m_team->getTargetId());
}

Size HVRAllianceWarDetailDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    HVRYuanJunInfo* army = index < 0 ? nullptr : armyAt(m_rows.get(), static_cast<size_t>(index));
    if (!army) return Size::ZERO;
    if (!army->getOpen()) return kClosedRow;
    const size_t soldiers = army->getSoldiers() ? army->getSoldiers()->count() : 0;
    // An open row is 310 high plus 100 for each line of two soldier entries, rounded up: 5 entries
    // give (5 + 1) / 2 = 3 lines and a height of 610, none gives 310.
    return Size(kClosedRow.width, 310 + 100 * static_cast<float>((soldiers + 1) / 2));
}

Size HVRAllianceWarDetailDlg::cellSizeForTable(TableView*) { return Size(604, 1555); }

ssize_t HVRAllianceWarDetailDlg::numberOfCellsInTableView(TableView*) {
    return m_rows ? static_cast<ssize_t>(m_rows->count()) : 0;
}

// A reused cell gets the army and leader view again through setData, while level and target tile
// are passed at creation alone. That works because both belong to the battle and not to the row.
// The level is looked up for target type 6 and is 0 otherwise.
TableViewCell* HVRAllianceWarDetailDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    HVRYuanJunInfo* army = index < 0 ? nullptr : armyAt(m_rows.get(), static_cast<size_t>(index));
    if (!army) return nullptr;
    HVRAllianceTeamInfo* team = m_team.get();
    auto* cell = dynamic_cast<AllianceTeamDetailCell*>(table->dequeueCell());
    if (cell) {
        cell->setData(army, isLeaderView, team->getBattleType(), team->getTeamId());
        return cell;
    }
    const int level = shownTargetType == kExploreTarget
                              ? std::atoi(HVRCommonUtils::getPropById(team->getPointItem(), "level").c_str())
                              : 0;
    return AllianceTeamDetailCell::create(army, m_infoList.get(), isLeaderView, team->getBattleType(), team->getTeamId(),
                                          level, team->getTargetId());
}

// Null means either an unknown name or a label the layout did not bind, so callers have to check
// the result.
HVRLabel* HVRAllianceWarDetailDlg::getText(const std::string& member) const {
    const std::pair<const char*, const HVRSafeObject<HVRLabel>*> rows[] = {
            {"m_statusTxt", &m_statusTxt},     {"m_txtNum1", &m_txtNum1},
            {"m_armyNum", &m_armyNum},         {"m_battleTxt", &m_battleTxt},
            {"m_targetTitle", &m_targetTitle}, {"m_targetPosTxt", &m_targetPosTxt},
            {"m_teamTargetTxt", &m_teamTargetTxt}, {"m_teamTitle", &m_teamTitle}};
    for (const auto& row : rows)
        if (member == row.first) return row.second->get();
    return nullptr;
}

ControlButton* HVRAllianceWarDetailDlg::getButton(const std::string& member) const {
    if (member == "m_jieSanBtn") return m_jieSanBtn.get();
    if (member == "m_attackBtn") return m_attackBtn.get();
    if (member == "m_supportBtn") return m_supportBtn.get();
    if (member == "m_goHomeBtn") return m_goHomeBtn.get();
    return nullptr;
}

// The strings must equal the selector names in the layout, unusual spelling included; a renamed
// string would leave its button without a handler.
SelectorResolver::ControlHandler HVRAllianceWarDetailDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                        const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("jieSanAlliacne", jieSanAlliacne);
    HVR_BIND_CONTROL_SELECTOR("onAttackClick", onAttackClick);
    HVR_BIND_CONTROL_SELECTOR("onSupportClick", onSupportClick);
    HVR_BIND_CONTROL_SELECTOR("onGoHomeClick", onGoHomeClick);
    return {};
}

// Called while CCBLoadFile runs in initDetail. A node missing from the layout leaves its member
// null, which is why the rest of the class checks members before use. m_leaderTxt has a different
// label type from the other texts, so it is filled with setString and not through setLabelText.
bool HVRAllianceWarDetailDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_statusTxt", HVRLabel*, m_statusTxt);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_jieSanBtn", ControlButton*, m_jieSanBtn);
    HVR_BIND_MEMBER("m_attackBtn", ControlButton*, m_attackBtn);
    HVR_BIND_MEMBER("m_supportBtn", ControlButton*, m_supportBtn);
    HVR_BIND_MEMBER("m_goHomeBtn", ControlButton*, m_goHomeBtn);
    HVR_BIND_MEMBER("m_bar", Sprite*, m_bar);
    HVR_BIND_MEMBER("m_txtNum1", HVRLabel*, m_txtNum1);
    HVR_BIND_MEMBER("m_armyNum", HVRLabel*, m_armyNum);
    HVR_BIND_MEMBER("m_posNode1", Node*, m_posNode1);
    HVR_BIND_MEMBER("m_battleTxt", HVRLabel*, m_battleTxt);
    HVR_BIND_MEMBER("m_targetTitle", HVRLabel*, m_targetTitle);
    HVR_BIND_MEMBER("m_targetPosTxt", HVRLabel*, m_targetPosTxt);
    HVR_BIND_MEMBER("m_teamTargetTxt", HVRLabel*, m_teamTargetTxt);
    HVR_BIND_MEMBER("m_teamTitle", HVRLabel*, m_teamTitle);
    HVR_BIND_MEMBER("m_leaderTxt", HVRLabelTTF*, m_leaderTxt);
    HVR_BIND_MEMBER("m_cityIconNode", Node*, m_cityIconNode);
    HVR_BIND_MEMBER("m_defNode", Node*, m_defNode);
    HVR_BIND_MEMBER("m_attNode", Node*, m_attNode);
    HVR_BIND_MEMBER("m_renSpr", Sprite*, m_renSpr);
    HVR_BIND_MEMBER("m_cityIcon", Node*, m_cityIcon);
    return false;
}
