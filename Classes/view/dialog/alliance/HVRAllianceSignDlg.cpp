/*
 * Shows the alliance sign dialog: three progress rings above a list of foldable sections, at most
 * one of them open. A section cell posts a notice with itself as the object; updateInfo switches
 * the fold flags and reloads the table, which then asks for row sizes and cells based on those
 * flags. The flags are static, so they are shared by all instances and set anew whenever
 * initTableView runs. The rings are computed from the shared alliance record at set-up, on
 * entering and on each progress notice.
 */
#include "view/dialog/alliance/HVRAllianceSignDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/AllianceSignCell.h"
#include "view/dialog/alliance/AllianceSignItemCell02.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

// Which section is unfolded, 1 for open. m_CellIndexState beside it is brought in line with this
// one whenever a row's size is asked for.
int HVRAllianceSignDlg::m_clickedIndex[kSections] = {0, 0, 0};
int HVRAllianceSignDlg::m_CellIndexState[kSections] = {0, 0, 0};

namespace {

constexpr int kSheets[] = {7, 305};

const HVRAllianceInfo& signDlgAlliance() { return HVRGlobalData::shared()->playerInfo.allianceInfo; }

// part / max(whole, 1) in per cent, truncated; 0 for a part below 1.
int ringPercent(int part, int whole) {
    if (part < 1) return 0;
    const float share = static_cast<float>(part) / static_cast<float>(std::max(whole, 1)) * 100.0f;
    // Capped before the cast, so an overfull goal shows 100 and a huge share cannot overflow the
    // int. 45 of 60 gives 75, 1 of 3 gives 33, and 5 of 0 counts as 5 of 1 and gives 100.
    return static_cast<int>(std::min(share, 100.0f));
}

}  // namespace

HVRAllianceSignDlg* HVRAllianceSignDlg::create(int tab, bool flag) {
    auto* dialog = new (std::nothrow) HVRAllianceSignDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(tab, flag));
}

// The table keeps plain pointers to the dialog, so they are cleared in case the table outlives it.
HVRAllianceSignDlg::~HVRAllianceSignDlg() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool HVRAllianceSignDlg::initWith(int tab, bool flag) {
    m_tab = tab;
    m_flag = flag;
    if (!HVRBaseDialog::init()) return false;
    // Loaded before the layout and the rings that take pictures from them. m_sheetsLoaded tells
    // cleanup that there is something to release.
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    if (m_background)
        m_background->setPreferredSize(
                Size(m_background->getPreferredSize().width, m_background->getPreferredSize().height + extend));
    // Moves down by the extra height and grows by the same amount. This must be done before
    // initTableView, which takes the table's size from this node once.
    if (m_funNode) {
        m_funNode->setPositionY(m_funNode->getPositionY() - extend);
        const Size box = m_funNode->getContentSize();
        m_funNode->setContentSize(Size(box.width, box.height + extend));
    }
    if (m_picBg) m_picBg->setPositionY(m_picBg->getPositionY() - extend);

    if (m_btnSendMailUnSign) {
        setButtonTitle(m_btnSendMailUnSign.get(), text("77000017").c_str());
        // This label is never added to the scene; it only measures the title so that the button
        // can fit it. A title 200 wide gives a button 230 wide.
        Label* measure = Label::createWithSystemFont(text("77000017"), "", 20);
        const float width = measure ? measure->getContentSize().width : 0;
        const Size size = m_btnSendMailUnSign->getPreferredSize();
        m_btnSendMailUnSign->setPositionX(m_btnSendMailUnSign->getPositionX() - (width - size.width) * 0.5f + 400);
        m_btnSendMailUnSign->setPreferredSize(Size(width + 30, size.height));
    }
    if (m_titleBtn) m_titleBtn->setTouchPriority(0);

    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (m_btnSendMailUnSign) {
        // Only the alliance leader sees the reminder button, and it is disabled once the reminder
        // has gone out today. The test for an empty uid keeps a player without one from matching
        // an alliance without a leader uid.
        if (!player.uid.empty() && player.uid == signDlgAlliance().leaderUid) {
            m_btnSendMailUnSign->setVisible(true);
            m_btnSendMailUnSign->setEnabled(!AllianceSignItemCell02::remindedToday());
        } else {
            m_btnSendMailUnSign->setEnabled(false);
            m_btnSendMailUnSign->setVisible(false);
        }
    }

    if (m_label1) m_label1->setString(text("5000104"));
    HVRLabel* legends[] = {m_label2.get(), m_label3.get(), m_label4.get()};
    for (int i = 0; i < 3; ++i)
        if (legends[i]) {
            legends[i]->setString(text(AllianceSign[i]));
            legends[i]->setFontSize(12);
        }
    if (m_label5) {
        m_label5->setString(text("133251"));
        m_label5->setVisible(false);
    }
    addProgressBars();
    countActivityRows();
    initTableView(tab);
    // Done last, because the container's height is known only after the table has loaded. View
    // height minus container height is the offset of the list's top, and 106 more starts the list
    // that far down: a view of 800 and a container of 1400 give -494 instead of -600.
    if (flag && m_table && m_funNode)
        m_table->setContentOffset(Vec2(0, m_funNode->getContentSize().height + 106 - m_table->getContainerSize().height),
                                  false);
    return true;
}

void HVRAllianceSignDlg::countActivityRows() {
    const auto n = static_cast<int>(HVRDailyActiveController::shared()->getSortItemArr().size());
    // Three items to a row, rounded up: 7 items give 3 rows, none give 0.
    m_activityRows = (n + 2) / 3;
}

void HVRAllianceSignDlg::initTableView(int section) {
    // The table is created once; later calls only reset the folds and reload.
    if (m_funNode && !m_table) {
        m_table = TableView::create(this, m_funNode->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setTouchPriority(1);
            m_table->setDelegate(this);
            m_funNode->addChild(m_table.get());
        }
    }
    for (int i = 0; i < kSections; ++i) {
        // Unfolds the section asked for and folds the rest. A number outside the sections leaves
        // them all folded.
        m_clickedIndex[i] = i == section ? 1 : 0;
        m_CellIndexState[i] = 0;
    }
    m_CellIndexState[0] = 1;
    if (m_table) m_table->reloadData();
}

void HVRAllianceSignDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    setTitleName(text(HVRGlobalData::shared()->playerInfo.isInAlliance() ? "115000" : "115025"));
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRAllianceSignDlg::updateInfo, notice::kUpdateItemOrClose);
    centre->addObserver(this, &HVRAllianceSignDlg::updateData2, notice::kActivityDayRefresh);
    centre->addObserver(this, &HVRAllianceSignDlg::updateAllianceActProgress, notice::kActivityDailyProgressRefresh);
    // Progress notices are not observed while the dialog is off stage, so the rings are brought up
    // to date on each entry.
    updateAllianceActProgress();
}

void HVRAllianceSignDlg::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kUpdateItemOrClose);
    centre->removeObserver(this, notice::kActivityDayRefresh);
    centre->removeObserver(this, notice::kActivityDailyProgressRefresh);
    HVRBaseDialog::onExit();
}

void HVRAllianceSignDlg::cleanup() {
    // The flag keeps the sheets from being released twice, or without having been loaded.
    if (m_sheetsLoaded) {
        HVRLoadSprite::doResourceByCommonIndex(305, false);
        HVRLoadSprite::doResourceByCommonIndex(7, false);
        m_sheetsLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

bool HVRAllianceSignDlg::onTouchBegan(Touch* touch, Event*) {
    // Outside the list the touch is taken and ignored; inside it goes to the list.
    return !m_funNode || !isTouchInside(m_funNode.get(), touch);
}

void HVRAllianceSignDlg::updateInfo(Ref* object) {
    // The notice must carry the tapped cell. Any other object, or none, is ignored, and the
    // section number is checked before it indexes the flag arrays.
    auto* cell = dynamic_cast<AllianceSignCell*>(object);
    if (!cell) return;
    const int section = cell->getIndex();
    if (section < 0 || section >= kSections) return;
    if (section == 1) countActivityRows();
    // Tapping a folded section folds the others first, so with {1, 0, 0} a tap on section 2 gives
    // {0, 0, 1}. A second tap on it gives {0, 0, 0}. On folding, m_CellIndexState is left to
    // tableCellSizeForIndex, which clears it during the reload.
    if (m_clickedIndex[section] == 0) {
        for (int i = 0; i < kSections; ++i) m_clickedIndex[i] = m_CellIndexState[i] = 0;
        m_clickedIndex[section] = m_CellIndexState[section] = 1;
    } else {
        m_clickedIndex[section] = 0;
    }
    if (m_table) m_table->reloadData();
}

void HVRAllianceSignDlg::updateData2(Ref*) {
    countActivityRows();
    if (m_table) m_table->reloadData();
}

int HVRAllianceSignDlg::contributionPercent() {
    // The goal of this ring is the record's green field, and that of the mission ring is yellow.
    // With 300 contributed and green at 400 the ring stands at 75.
    const HVRAllianceInfo& alliance = signDlgAlliance();
    return ringPercent(alliance.allianceContributionNum, alliance.green);
}

int HVRAllianceSignDlg::missionPercent() {
    const HVRAllianceInfo& alliance = signDlgAlliance();
    return ringPercent(alliance.allianceActiveGroupMissionNum, alliance.yellow);
}

int HVRAllianceSignDlg::signPercent() {
    const HVRAllianceInfo& alliance = signDlgAlliance();
    // A goal of 0 has to be caught here: ringPercent would raise it to 1 and draw a full ring
    // after a single sign. An alliance without members gets an empty ring too.
    const int goal = R::getInt(alliance.signrewards.get(), "k2");
    // A "k2" of 0 (or none) draws an empty ring.
    if (alliance.curMember < 1 || goal <= 0) return 0;
    return ringPercent(alliance.signcount, goal);
}

void HVRAllianceSignDlg::addProgressBars() {
    if (!m_ProgressBarNode) return;
    const char* const backs[] = {"AlliancePay_progress_blue_bg.PNG", "AlliancePay_progress_yellow_bg.PNG",
                                 "AlliancePay_progress_red_bg.PNG"};
    const char* const fronts[] = {"AlliancePay_progress_blue.png", "AlliancePay_progress_yellow.png",
                                  "AlliancePay_progress_red.png"};
    // The three backing rings are always full and carry no tag, as they are never updated. They go
    // in before the coloured ones.
    for (const char* picture : backs)
        if (ProgressTimer* ring = ProgressTimer::create(HVRLoadSprite::createSprite(picture))) {
            ring->setType(ProgressTimer::Type::RADIAL);
            ring->setPercentage(100);
            m_ProgressBarNode->addChild(ring);
        }
    for (int i = 0; i < 3; ++i)
        if (ProgressTimer* ring = ProgressTimer::create(HVRLoadSprite::createSprite(fronts[i]))) {
            ring->setType(ProgressTimer::Type::RADIAL);
            ring->setPercentage(0);
            // The tag is how updateAllianceActProgress finds the ring again, so tag and picture
            // order must stay in step.
            m_ProgressBarNode->addChild(ring, kBlueRing + i, kBlueRing + i);
        }
    updateAllianceActProgress();
}

void HVRAllianceSignDlg::updateAllianceActProgress(Ref*) {
    if (!m_ProgressBarNode) return;
    // Same order as the front pictures in addProgressBars: blue for contribution, yellow for
    // missions, red for signs. A ring that was not created is skipped.
    const int percents[] = {contributionPercent(), missionPercent(), signPercent()};
    for (int i = 0; i < 3; ++i)
        if (auto* ring = dynamic_cast<ProgressTimer*>(m_ProgressBarNode->getChildByTag(kBlueRing + i)))
            ring->setPercentage(static_cast<float>(percents[i]));
}

void HVRAllianceSignDlg::onProgressClick(Ref*, Control::EventType) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The button works as a switch: if the detail dialog is already the current one it is closed,
    // otherwise a new one is opened.
    if (auto* open = dynamic_cast<AllianceSignDetailed*>(dialogs->getCurrentDialog())) {
        dialogs->removeDialog(open, true);
        return;
    }
    if (auto* detail = AllianceSignDetailed::create()) dialogs->addDialog(detail, false, true);
}

ssize_t HVRAllianceSignDlg::numberOfCellsInTableView(TableView*) { return kSections; }

Size HVRAllianceSignDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || index >= kSections) return Size(640, AllianceSignCell::kClosedHeight);
    const auto i = static_cast<size_t>(index);
    // Asking for the size also sets m_CellIndexState, which tableCellAtIndex passes on to the
    // cell. Sizes therefore have to be asked for before cells are built, or a cell could be given
    // the state from before the last tap.
    if (m_clickedIndex[i] == 0) {
        m_CellIndexState[i] = 0;
        return Size(640, AllianceSignCell::kClosedHeight);
    }
    m_CellIndexState[i] = 1;
    return Size(640, static_cast<float>(AllianceSignCell::openHeight(static_cast<int>(index))));
}

Size HVRAllianceSignDlg::cellSizeForTable(TableView*) { return Size(640, AllianceSignCell::kClosedHeight); }

TableViewCell* HVRAllianceSignDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= kSections) return nullptr;
    const auto i = static_cast<size_t>(index);
    const int section = static_cast<int>(index);
    // A reused cell may come from another section, so number and both flags are handed over again,
    // just as for a new one.
    auto* cell = dynamic_cast<AllianceSignCell*>(table->dequeueCell());
    if (cell) cell->setData(section, m_clickedIndex[i] != 0, m_CellIndexState[i] != 0);
    else cell = AllianceSignCell::create(section, m_clickedIndex[i] != 0, m_CellIndexState[i] != 0);
    return cell;
}

SelectorResolver::MenuItemHandler HVRAllianceSignDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceSignDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The name is matched against the selector stored in the layout, so this spelling must be kept
    // as long as the layout uses it.
    HVR_BIND_CONTROL_SELECTOR("onCliclTitleBtn", onProgressClick);
    return {};
}

bool HVRAllianceSignDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_background", Scale9Sprite*, m_background);
    HVR_BIND_MEMBER("m_label1", HVRLabel*, m_label1);
    HVR_BIND_MEMBER("m_label2", HVRLabel*, m_label2);
    HVR_BIND_MEMBER("m_label3", HVRLabel*, m_label3);
    HVR_BIND_MEMBER("m_label4", HVRLabel*, m_label4);
    HVR_BIND_MEMBER("m_label5", HVRLabel*, m_label5);
    HVR_BIND_MEMBER("m_ProgressBarNode", Node*, m_ProgressBarNode);
    HVR_BIND_MEMBER("m_btnSendMailUnSign", ControlButton*, m_btnSendMailUnSign);
    HVR_BIND_MEMBER("m_funNode", Node*, m_funNode);
    HVR_BIND_MEMBER("m_picBg", Sprite*, m_picBg);
    HVR_BIND_MEMBER("m_titleBtn", ControlButton*, m_titleBtn);
    return false;
}
