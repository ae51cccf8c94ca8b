/*
 * Builds the alliance management grid and runs the task behind each button. The dialog turns the
 * player's rank into a list of kind numbers, and the grid asks for cells by their position in that
 * list. A cell takes its text and picture from a fixed table, indexed by kind. Taps are handled by
 * the cell itself, not by the grid's touch callback, and end in act(), which opens a dialog or
 * starts the steps for leaving. While the dialog is on the scene, a notice about the alliance icon
 * redraws the flag.
 */
#include "view/dialog/alliance/HVRAllianceFunDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceMembershipCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceCheckDlg.h"
#include "view/dialog/alliance/HVRAllianceDonateRankDlg.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"
#include "view/dialog/alliance/HVRAllianceManageSteps.h"
#include "view/dialog/alliance/HVRAllianceUnlockDlg.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// The constructor side (initDialog) and the destructor both walk this list, so a sheet added here
// is switched on and off in step.
constexpr int kFunSheets[] = {7, 205};
constexpr const char* kExitKey = "alliance_fun_exit";

struct FunKind {
    const char* textKey;
    const char* picture;
};
// The row's index is the kind number that act() and kindsForRank() use, so a row put in the middle
// would give the later buttons the wrong text and picture.
constexpr FunKind kFunKinds[AllianceFunBtnCell::kKinds] = {
    {"115250", "set_icon_option.png"},  {"115256", "set_icon_qizhi.png"},       {"115211", "set_icon_explain.png"},
    {"115210", "set_icon_self.png"},    {"115823", "set_icon_paihang.png"},     {"115929", "set_icon_news.png"},
    {"115924", "set_icon_news_shield.png"}, {"32901012", "Alliance_color_1.png"}, {"115039", "set_icon_shield.png"},
};

// A reference into the shared player record, not a copy, so a call sees the rank and member count
// of that moment.
HVRAllianceInfo& ownAlliance() { return HVRGlobalData::shared()->playerInfo.allianceInfo; }

// A null dialog is skipped, so a tap whose create() gave nothing has no effect.
void fullView(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
}

void popUp(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialog(dialog, true, true);
}

// The leader of an alliance of at most one member: leaving dissolves it.
bool leaderAlone() {
    const HVRAllianceInfo& alliance = ownAlliance();
    return alliance.rank == 5 && alliance.curMember <= 1;
}

}  // namespace

// ============================== AllianceFunBtnCell ==============================

std::string AllianceFunBtnCell::textKeyOf(int kind) {
    // The range test comes before the lookup, so -1 or 9 gives an empty text instead of reading
    // outside the table.
    return kind >= 0 && kind < kKinds ? kFunKinds[kind].textKey : "";
}

std::string AllianceFunBtnCell::pictureOf(int kind) {
    return kind >= 0 && kind < kKinds ? kFunKinds[kind].picture : "";
}

AllianceFunBtnCell* AllianceFunBtnCell::create(int kind, Node* clipNode) {
    auto* cell = new AllianceFunBtnCell();
    return autoreleasedOrNull(cell, cell->initCell(kind, clipNode));
}

bool AllianceFunBtnCell::initCell(int kind, Node* clipNode) {
    if (!TableViewCell::init()) return false;
    // Set once per cell and not changed by setData(), so a reused cell must stay in the grid it
    // was made for.
    m_clipNode = clipNode;
    // Loading the layout fills the member pointers through onAssignCCBMemberVariable(), so
    // setData() has to come after it.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setData(kind);
    return true;
}

// Runs for new and reused cells alike. The old picture is removed first, or a reused button would
// show two on top of each other.
void AllianceFunBtnCell::setData(int kind) {
    m_kind = kind;
    if (m_btnNode1) m_btnNode1->removeAllChildren();
    // Decided when the cell is filled: rank 5 with 1 member shows "115037", with 2 members the
    // table's "115039". A later change in membership shows only after the next setData().
    m_shownKey = kind == 8 && leaderAlone() ? "115037" : textKeyOf(kind);
    if (m_nameText1) {
        m_nameText1->setString(text(m_shownKey));
        m_nameText1->setMaxScaleXByWidth(kMaxTextWidth);
    }
    const std::string picture = pictureOf(kind);
    if (m_btnNode1 && !picture.empty())
        if (Sprite* icon = HVRLoadSprite::createSprite(picture)) m_btnNode1->addChild(icon);
}

void AllianceFunBtnCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void AllianceFunBtnCell::onExit() {
    // A leave confirmed just before the grid went is not sent.
    unschedule(kExitKey);
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool AllianceFunBtnCell::onTouchBegan(Touch* touch, Event*) {
    // Only the start point is noted here; the area tests wait for the release. Returning true is
    // what lets the end of the touch arrive.
    m_touchStart = touch->getLocation();
    return true;
}

void AllianceFunBtnCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_nodeClick1 || !isTouchInside(m_nodeClick1.get(), touch)) return;
    // A row scrolled partly out of the list still has its tap area there, so the release must also
    // lie inside the visible list.
    if (m_clipNode && !isTouchInside(m_clipNode, touch)) return;
    // Only the vertical way counts, since the grid scrolls vertically: from y 400 to 430 is still
    // a tap, to 431 it is a scroll.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kTapSlop) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    act();
}

void AllianceFunBtnCell::act() {
    switch (m_kind) {
        case 0:
            // The settings open by their row with the grid's argument (-1).
            fullView(HVRDialogController::getInstance()->createDialog("HVRUpdateAllianceInfoDlg"));
            break;
        case 1: popUp(HVRAllianceCheckDlg::create()); break;
        case 2: fullView(HVRJoinAllianceDlg::create(11)); break;
        case 3: fullView(HVRCheckAllianceInfoDlg::create(ownAlliance())); break;
        case 4: fullView(HVRAllianceDonateRankDlg::create(0)); break;
        case 6:
            // The rank is tested again because the buttons were chosen when the dialog was built,
            // and the rank may have dropped since.
            if (ownAlliance().rank > 3) fullView(HVRAllianceUnlockDlg::create());
            break;
        case 8: leaveOrDissolve(); break;
        default: break;
    }
}

void AllianceFunBtnCell::leaveOrDissolve() {
    // The callbacks may run after the cell has left the grid, so they hold it through this object
    // instead of a bare pointer.
    HVRSafeObject<AllianceFunBtnCell> keep(this);
    alliancemanage::leaveOrDissolve([keep] { keep->jieXianAlliance(); }, [keep] { keep->sendChatFirst(); });
}

// Sent at once, without the delay that leaving has, so onExit() can't call it back.
void AllianceFunBtnCell::jieXianAlliance() { (new DismissAllianceCommand())->sendAndRelease(); }

void AllianceFunBtnCell::sendChatFirst() {
    // Off the scene the call would wait for an entry that never comes.
    if (!isRunning()) return;
    // The key lets onExit() cancel the timer and isLeaveScheduled() find it. Closing the screen
    // 0.1 s after confirming therefore sends nothing.
    scheduleOnce([this](float) { exitAlliance(); }, kLeaveDelay, kExitKey);
}

void AllianceFunBtnCell::exitAlliance() { (new LeaveAllianceCommand())->sendAndRelease(); }

bool AllianceFunBtnCell::isLeaveScheduled() const { return isScheduled(kExitKey); }

// Both resolvers give back empty handlers, as the button gets its taps through the touch methods
// and not from the layout.
SelectorResolver::MenuItemHandler AllianceFunBtnCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}
SelectorResolver::ControlHandler AllianceFunBtnCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// The strings must match the names in the layout. A member the layout lacks stays empty, which is
// why its users test it first.
bool AllianceFunBtnCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_node1", Node*, m_node1);
    HVR_BIND_MEMBER("m_btnNode1", Node*, m_btnNode1);
    HVR_BIND_MEMBER("m_nameText1", HVRLabel*, m_nameText1);
    HVR_BIND_MEMBER("m_nodeClick1", Node*, m_nodeClick1);
    return false;
}

// ============================== HVRAllianceFunDlg ==============================

std::vector<int> HVRAllianceFunDlg::kindsForRank(int rank) {
    // With the language right, rank 4 gives 0, 1, 2, 3, 4, 6, 8; without it, rank 3 gives 1, 2, 3,
    // 4, 8.
    std::vector<int> kinds;
    if (HVRAllianceManager::getInstance()->checkRight(kRankAllianceLanguage, rank)) kinds.push_back(0);
    for (int kind : {1, 2, 3, 4}) kinds.push_back(kind);
    if (rank > 3) kinds.push_back(6);
    kinds.push_back(8);
    return kinds;
}

HVRAllianceFunDlg* HVRAllianceFunDlg::create() {
    auto* dialog = new HVRAllianceFunDlg();
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

HVRAllianceFunDlg::~HVRAllianceFunDlg() {
    // The grid was given this dialog as source and delegate; both are cleared so that a grid still
    // held elsewhere doesn't call a destroyed dialog.
    if (m_grid) {
        m_grid->setMultiTableViewDataSource(nullptr);
        m_grid->setMultiColTableViewDelegate(nullptr);
    }
    // The flag keeps the calls paired: if the base init failed, the sheets were not switched on
    // and must not be switched off here.
    if (m_sheetsLoaded)
        for (int sheet : kFunSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVRAllianceFunDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kFunSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Background and list grow by the same height, before the grid's area is read below. A list
    // 600 high with 150 extra becomes 750, and so does the grid.
    const float extra = getExtendHeight();
    for (Node* grown : {m_viewBg.get(), m_funList.get()}) {
        if (!grown) continue;
        const Size size(grown->getContentSize().width, grown->getContentSize().height + extra);
        // A Scale9Sprite is stretched through its preferred size; other nodes just take the
        // content size.
        if (auto* nine = dynamic_cast<Scale9Sprite*>(grown)) nine->setPreferredSize(size);
        else grown->setContentSize(size);
    }
    refreshFlag();
    // Chosen once and before reloadData(), which asks for the counts taken from this list.
    m_buttonKinds = kindsForRank(ownAlliance().rank);
    // The fallback width of 640 fits one full row: 4 buttons of 160.
    const Size area = m_funList ? m_funList->getContentSize() : Size(640, 600);
    m_grid = HVRMultiColumnTableView::create(this, area);
    if (!m_grid) return false;
    m_grid->setMultiColTableViewDelegate(this);
    m_grid->setDirection(ScrollView::Direction::VERTICAL);
    m_grid->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    if (m_funList) m_funList->addChild(m_grid.get());
    m_grid->reloadData();
    return true;
}

void HVRAllianceFunDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("115258"));
    setTouchEnabled(true);
    // Watched only while on the scene; onExit() must remove the same notice name.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRAllianceFunDlg::refreshFlag,
                                                                   notice::kChangeAllianceIcon);
}

void HVRAllianceFunDlg::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kChangeAllianceIcon);
    HVRBaseDialog::onExit();
}

// Called directly by initDialog() and by the notice, whose object is ignored. If no flag can be
// made, the holder stays empty instead of keeping the old one.
void HVRAllianceFunDlg::refreshFlag(Ref*) {
    if (!m_icon) return;
    m_icon->removeAllChildren();
    if (HVRAllianceFlagParNode* flag = HVRAllianceFlagParNode::create(ownAlliance().getAllianceIcon()))
        m_icon->addChild(flag);
}

TableViewCell* HVRAllianceFunDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    // Rows report four places even when the last one is not full. With 7 kinds there are 8 places,
    // and index 7 gets no cell.
    if (gridIndex < 0 || static_cast<size_t>(gridIndex) >= m_buttonKinds.size()) return nullptr;
    const int kind = m_buttonKinds[static_cast<size_t>(gridIndex)];
    // A cell that scrolled out is filled again with the new kind; a new one is made only when none
    // is waiting.
    if (auto* cell = dynamic_cast<AllianceFunBtnCell*>(table->dequeueGrid())) {
        cell->setData(kind);
        return cell;
    }
    return AllianceFunBtnCell::create(kind, m_funList.get());
}

ssize_t HVRAllianceFunDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    // Rounds up to whole rows: 5 kinds give (5 + 3) / 4 = 2, 4 kinds give 1, and an empty list
    // gives 0.
    return static_cast<ssize_t>((m_buttonKinds.size() + kGridsPerRow - 1) / kGridsPerRow);
}

ssize_t HVRAllianceFunDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return kGridsPerRow; }

Size HVRAllianceFunDlg::gridSizeForTable(HVRMultiColumnTableView*) { return Size(kGridWidth, kGridHeight); }

SelectorResolver::MenuItemHandler HVRAllianceFunDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}
SelectorResolver::ControlHandler HVRAllianceFunDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRAllianceFunDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_modifySpr", Node*, m_modifySpr);
    HVR_BIND_MEMBER("m_funList", Node*, m_funList);
    return false;
}
