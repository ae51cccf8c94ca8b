/*
 * Builds and drives the alliance fort's dialog for one world tile, which is found again by index
 * at each use. init sends the detail request, loads the layout and creates the list. The reply is
 * written into the world's tile record, refills m_armyList and ends in refreshView, which paints
 * labels, buttons and rows. update then runs every frame and works out defence and countdown from
 * the stored start time and speed, so they move without further requests. m_state selects both the
 * texts and the formula; it is -1, with nothing animated, until a record has been read.
 */
#include "view/dialog/alliance/TerritoryInformationView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/AllianceCooperationCommands.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRTerritoryDetail.h"
#include "model/HVRWorldCityInfo.h"
#include "model/HVRYuanJunInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/TerritoryFunctionView.h"
#include "view/dialog/alliance/TerritoryInformationCell.h"
#include "view/guiExt/HVRParticleFireAni.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

HVRPlayerInfo& fortPlayer() { return HVRGlobalData::shared()->playerInfo; }

// The scene is tested first, so the world controller is only asked for its flag while the world
// scene is the current one. Callers use this before they touch the tile table.
bool fortWorldLive() {
    return HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId &&
           HVRWorldController::getInstance()->worldActive;
}

// What each state shows: state text, tip, troop text, whether the countdown shows.
struct FortStateRow {
    const char *stat, *tips, *troops;
    // True for states 0, 5 and 6, the same three for which update calls countdown. The two must
    // change together, or the visible time label would keep an old text.
    bool timed;
};
// The position of a row is the state number, so rows can't be reordered or left out.
// showStateBlock checks the range 0 to 6 before it indexes. The strings are text keys that H::text
// turns into the shown words.
constexpr FortStateRow kFortStates[7] = {
    {"115305", "115321", "115317", true},  {"115306", "115322", "115317", false},
    {"115346", "115326", "115320", false}, {"115308", "115327", "115320", false},
    {"115309", "115324", "115318", false}, {"115310", "115323", "115318", true},
    {"115311", "115325", "115319", true},
};

// Prints without decimals or separators, rounded rather than cut: 1234.6 gives "1235". update
// passes fractional values on each frame, so this is where the fraction disappears.
std::string fortNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.f", value);
    return text;
}

}  // namespace

// Only the indexes are taken from the tile, so the record may leave the table while the dialog is
// open.
TerritoryInformationView* TerritoryInformationView::create(HVRWorldCityInfo& tile) {
    auto* view = new (std::nothrow) TerritoryInformationView(tile);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

// A fort can cover several tiles. With parentCityIndex 5010 on tile 5012, the panel reads record
// 5012 but sends its requests for 5010; with a parent of 0 both indexes are 5012.
TerritoryInformationView::TerritoryInformationView(const HVRWorldCityInfo& tile)
    : m_tileIndex(tile.cityIndex),
      m_mainIndex(tile.parentCityIndex > 0 ? static_cast<uint32_t>(tile.parentCityIndex) : tile.cityIndex) {}

// The table points back at this object as its data source, so the link is cut in case the table
// outlives the view. releaseSheets does nothing if cleanup has already emptied the list, and
// otherwise gives back what init took.
TerritoryInformationView::~TerritoryInformationView() {
    if (m_table) m_table->setDataSource(nullptr);
    releaseSheets();
}

void TerritoryInformationView::holdSheets(int a, int b) {
    for (int sheet : {a, b}) {
        // Four is the size of m_sheetsHeld: two sheets from init and two from onEnter. A sheet
        // beyond that is neither loaded nor noted, so releases still match loads.
        if (m_sheetCount >= 4) return;
        HVRLoadSprite::doResourceByCommonIndex(sheet, true);
        m_sheetsHeld[m_sheetCount++] = sheet;
    }
}

// Gives sheets back from the last one noted to the first and leaves the count at 0, which makes a
// second call harmless.
void TerritoryInformationView::releaseSheets() {
    while (m_sheetCount > 0) HVRLoadSprite::doResourceByCommonIndex(m_sheetsHeld[--m_sheetCount], false);
}

// Requests made for this view are cancelled before its resources go and before the base class
// cleans up.
void TerritoryInformationView::cleanup() {
    HVRNetController::shared()->cancelForTarget(this);
    releaseSheets();
    HVRBaseDialog::cleanup();
}

// The pointer leads into the world's own table, so it must not be kept across frames or callbacks.
// Each method asks again and handles null.
HVRWorldCityInfo* TerritoryInformationView::getTile() const {
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto found = table.find(m_tileIndex);
    return found == table.end() ? nullptr : &found->second;
}

bool TerritoryInformationView::init() {
    if (!HVRBaseDialog::init()) return false;
    holdSheets(7, 504);
    // Has to exist before the list and the reply handler do: the row count, onCellClick and
    // onDetailCallback all use m_armyList without a null check.
    m_armyList = Array::create();
    requestDetail();
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The extra height is cut to whole points. With 176.8 it becomes 176, and a list at y 300 and
    // 400 high moves to y 124 and grows to 576, so y plus height remains 700.
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    if (m_infoList) {
        m_infoList->setPositionY(m_infoList->getPositionY() - extend);
        m_infoList->setContentSize(Size(m_infoList->getContentSize().width, m_infoList->getContentSize().height + extend));
    }
    if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - extend);
    if (m_bgNode) m_bgNode->setPositionY(m_bgNode->getPositionY() - extend);
    // Both buttons start visible but disabled. refreshView enables them once the tile record shows
    // that the fort belongs to the player's alliance.
    for (auto* button : {m_levelupBtn.get(), m_withdrawBtn.get()}) {
        if (!button) continue;
        setButtonTitle(button, H::text(button == m_levelupBtn.get() ? "115370" : "115343").c_str());
        button->setVisible(true);
        button->setEnabled(false);
    }
    if (m_bgNode) {
        // Tiles stacked upward to the window's height; a picture under one point high stops it.
        Node* tiles = Node::create();
        // With a window 1136 high the target is 1057. Pictures 100 high are then placed at 0, 100
        // and so on, and the eleventh brings the sum to 1100 and ends the loop.
        const float top = Director::getInstance()->getWinSize().height - 79;
        int sum = 0;
        for (;;) {
            Sprite* tile = HVRLoadSprite::createSprite("technology_09.png");
            if (!tile) break;
            tile->setAnchorPoint(Vec2(0, 0));
            tile->setPosition(Vec2(0, static_cast<float>(sum)));
            tiles->addChild(tile);
            const float height = tile->getContentSize().height;
            if (height < 1) break;
            // The sum is cut to a whole number after each picture, so a fractional height makes
            // neighbours overlap by less than a point instead of leaving a gap.
            sum = static_cast<int>(sum + height);
            if (sum >= top) break;
        }
        m_bgNode->addChild(tiles);
    }
    for (Node* fire : {m_fireNode1.get(), m_fireNode2.get()})
        if (fire)
            if (HVRParticleFireAni* ani = HVRParticleFireAni::create()) fire->addChild(ani);
    // Created after m_infoList has been given its final size, and filled by the reloads in onEnter
    // and refreshView.
    m_table = createVerticalListIn(m_infoList.get(), this, nullptr, 0);
    // update may therefore run before the reply. While m_state is -1 it stops ahead of the defence
    // and countdown part.
    m_waitingDetail = false;
    return true;
}

void TerritoryInformationView::onEnter() {
    HVRBaseDialog::onEnter();
    // Takes the two sheets a second time for the period on screen; onExit returns exactly this
    // pair, so leaving and entering again keeps the count between 2 and 4.
    holdSheets(504, 7);
    setTitleName(H::text("115331"));
    if (m_table) m_table->reloadData();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &TerritoryInformationView::onCellClick,
                                                                   notice::kTerritoryArmyDetailCellClick);
    scheduleUpdate();
}

// Undoes onEnter step by step. The observer and the frame callback must go here, because onEnter
// adds them again on the next entry.
void TerritoryInformationView::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kTerritoryArmyDetailCellClick);
    unscheduleAllCallbacks();
    // The sheets of onEnter; those of init stay until clean-up.
    while (m_sheetCount > 2) HVRLoadSprite::doResourceByCommonIndex(m_sheetsHeld[--m_sheetCount], false);
    HVRBaseDialog::onExit();
}

// Success and failure both go to onDetailCallback, which tells them apart by the error code. That
// way m_waitingDetail is cleared in either case.
void TerritoryInformationView::requestDetail() {
    m_waitingDetail = true;
    auto* command = new AllianceTerritoryDetailCommand(static_cast<int>(m_mainIndex));
    command->setSuccessCallback(m_alive.callback(&TerritoryInformationView::onDetailCallback));
    command->setFailCallback(m_alive.callback(&TerritoryInformationView::onDetailCallback));
    command->sendAndRelease();
}

void TerritoryInformationView::onDetailCallback(Ref* object) {
    // Cleared ahead of every early return, since update does nothing while the flag is set.
    m_waitingDetail = false;
    if (!fortWorldLive() || !getParent()) return;
    // A failure (the server's error, a time-out) keeps the garrison and the owner shown.
    auto* result = dynamic_cast<NetResult*>(object);
    auto* reply = result && result->getErrorCode() == NetResult::kSuccess ? dynamic_cast<Dictionary*>(result->getData())
                                                                          : nullptr;
    HVRWorldCityInfo* tile = getTile();
    HVRTerritoryDetail detail;
    if (!reply || !tile || !detail.parse(reply)) return;
    // Writes the reply into the world's record first. The owner read below, refreshView and update
    // all take their values from that record and not from the reply.
    detail.applyTo(*tile);
    m_maxSoldier = detail.maxSoldier;
    m_alreadySoldier = detail.alreadySoldier;
    m_armyList->removeAllObjects();
    HVRPlayerInfo& player = fortPlayer();
    const std::string ownAlliance = player.getAllianceId();
    const HVRAllianceAreaOwnerInfo& owner = tile->areaDetail.owner;
    bool noOwnArmy = true;
    // Adds the armies of the reply and notes whether one of them is the player's. It must run
    // before the free slots are made, which depend on both the count and noOwnArmy.
    auto addArmy = [&] {
        for (Ref* element : *detail.army) {
            auto* army = static_cast<HVRYuanJunInfo*>(element);
            if (army->getUid() == player.uid) noOwnArmy = false;
            m_armyList->addObject(army);
        }
    };
    const bool hasOwner = detail.building.owner != nullptr;
    // The fort's alliance is the player's own. An empty alliance id never counts as a match, so a
    // player without an alliance can't get in through two empty strings.
    if (detail.hasAllianceId && !ownAlliance.empty() && detail.allianceId == ownAlliance) {
        m_canSeeArmy = true;
        // A reply without an owner record counts as own. If the owner belongs to another alliance,
        // the armies are still listed but no slots or science row follow.
        m_ownerIsOwnAlliance = !hasOwner || owner.allianceId == ownAlliance;
        addArmy();
        if (m_ownerIsOwnAlliance) {
            const double room = HVRGlobalData::shared()->allianceWar[1] + HVRCommonUtils::getEffectValueByNum(143, true);
            // Armies already listed use up room. With 20 from allianceWar, an effect of 5 and 3
            // armies there are 22 slots. The clamp below gives 0 for an overfull fort and at most
            // 1000 rows.
            int slots = static_cast<int>(room) - static_cast<int>(m_armyList->count());
            slots = std::max(0, std::min(slots, 1000));
            // One kind serves for all slots of this reply. A maximum of 0 counts as room left, so
            // slots are marked full only when a non-zero maximum has been reached.
            const int kind = m_alreadySoldier < m_maxSoldier || m_maxSoldier == 0 ? kFreeSlotRow : kFullSlotRow;
            for (int i = 0; i < slots; ++i) {
                HVRYuanJunInfo* free = HVRYuanJunInfo::create();
                free->setSoldiers(Array::create());
                // With an army of the player's already in the garrison, the remaining slots are
                // shown but marked as not usable.
                free->setCanUse(noOwnArmy);
                free->setIndex(kind);
                m_armyList->addObject(free);
            }
            // Added after the armies and slots, so this row is the last in the list.
            HVRYuanJunInfo* science = HVRYuanJunInfo::create();
            science->setIndex(kScienceRow);
            m_armyList->addObject(science);
        }
    } else if (detail.hasAllianceId) {
        // For a fort of another alliance, the garrison is shown only if the owner is in the
        // player's alliance, or has no alliance and is the player.
        const bool ownOwner = hasOwner && ((!owner.allianceId.empty() && owner.allianceId == ownAlliance) ||
                                           (owner.allianceId.empty() && owner.uid == player.uid));
        m_canSeeArmy = ownOwner;
        if (ownOwner) addArmy();
    }
    if (m_picNode)
        if (Sprite* picture = HVRLoadSprite::createSprite(std::string("territory_building_lv0") + ".png"))
            m_picNode->addChild(picture);
    // Comes last because it reloads the table from m_armyList and needs m_canSeeArmy and the
    // soldier counts to be up to date.
    refreshView();
}

void TerritoryInformationView::setDefence(double defence, int64_t maximum) {
    if (m_defLabel)
        m_defLabel->setString(H::text("115345", {fortNumber(defence)}) + "/" + std::to_string(maximum));
}

bool TerritoryInformationView::showStateBlock(const HVRWorldCityInfo& tile) {
    if (m_state < 0 || m_state > 6) return false;
    const FortStateRow& row = kFortStates[m_state];
    const std::string ownAlliance = fortPlayer().getAllianceId();
    // State 6 has two titles: the table's own for members of the fort's alliance, and another for
    // everyone else. update makes the same choice for the countdown's prefix.
    const char* stat = m_state == 6 && !(tile.taid == ownAlliance && !ownAlliance.empty()) ? "115347" : row.stat;
    if (m_statLabel) m_statLabel->setString(H::text(stat));
    if (m_tipsLabel) m_tipsLabel->setString(H::text(row.tips));
    setDefence(static_cast<double>(tile.areaDetail.defence), tile.areaDetail.maxDefence);
    if (m_troopLabel)
        m_troopLabel->setString(H::text(row.troops, {std::to_string(m_alreadySoldier)}) + "/" +
                                std::to_string(m_maxSoldier));
    if (m_timeLabel) m_timeLabel->setVisible(row.timed);
    // Rows are placed relative to the title. With the title at 300, a timed state puts defence,
    // time and troops at 245, 205 and 165; without the time row, defence and troops sit at 225 and
    // 185.
    const float y = m_titleLabel ? m_titleLabel->getPositionY() : 0;
    if (row.timed) {
        if (m_defLabel) m_defLabel->setPositionY(y - 55);
        if (m_timeLabel) m_timeLabel->setPositionY(y - 95);
        if (m_troopLabel) m_troopLabel->setPositionY(y - 135);
    } else {
        if (m_troopLabel) m_troopLabel->setPositionY(y - 115);
        if (m_defLabel) m_defLabel->setPositionY(y - 75);
    }
    return true;
}

void TerritoryInformationView::refreshView() {
    HVRWorldCityInfo* tile = getTile();
    if (!tile) return;
    m_state = tile->areaDetail.state;
    HVRPlayerInfo& player = fortPlayer();
    const std::string ownAlliance = player.getAllianceId();
    // Two empty alliance ids would compare equal, hence the extra test.
    const bool own = !ownAlliance.empty() && tile->taid == ownAlliance;
    // Rank 4 and above may withdraw. onTouchEnded explains the disabled button to ranks up to 3,
    // so both limits have to move together.
    if (m_withdrawBtn) m_withdrawBtn->setEnabled(own && player.allianceInfo.rank > 3);
    if (m_levelupBtn && own) m_levelupBtn->setEnabled(true);
    if (m_titleLabel) m_titleLabel->setString("(" + tile->tabbr + ")" + tile->tnickname);
    // m_shownState follows only a state that could be drawn. The cells receive it, so an unknown
    // state leaves them with the last valid one.
    if (showStateBlock(*tile)) m_shownState = m_state;
    // Must follow showStateBlock, which sets the time label's visibility and the row positions
    // that are overridden here. Only the defence line remains, 95 below the title.
    if (!m_canSeeArmy) {
        if (m_timeLabel) m_timeLabel->setVisible(false);
        if (m_troopLabel) m_troopLabel->setVisible(false);
        if (m_defLabel && m_titleLabel) m_defLabel->setPositionY(m_titleLabel->getPositionY() - 95);
    } else if (m_troopLabel) {
        m_troopLabel->setVisible(true);
    }
    if (m_table) m_table->reloadData();
}

// The light refresh for a changed record: it redraws the state block but leaves the buttons, the
// title and the table alone.
void TerritoryInformationView::refreshOnce() {
    HVRWorldCityInfo* tile = getTile();
    if (!tile) return;
    m_state = tile->areaDetail.state;
    showStateBlock(*tile);
}

void TerritoryInformationView::update(float) {
    if (m_waitingDetail || !fortWorldLive() || !getParent()) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    // The flag is shared through the world controller. Clearing it after the redraw makes one
    // change cause one refresh.
    if (world->territoryInfoRefresh) {
        refreshOnce();
        world->territoryInfoRefresh = false;
    }
    const HVRWorldCityInfo* tile = getTile();
    if (!tile || m_state < 0 || m_state > 6) return;
    const auto& area = tile->areaDetail;
    const double now = HVRGlobalData::shared()->getTimeStamp();
    // Time passed since the stored defence was valid. The value is worked out anew from that point
    // on each frame, so skipped frames cause no drift.
    const double d = now - area.startTime;
    const double maximum = static_cast<double>(area.maxDefence);
    auto countdown = [&](const char* key) {
        if (m_timeLabel)
            m_timeLabel->setString(H::text(key) + ": " +
                                   HVRCommonUtils::timeLeftToCountDown(H::truncToInt(area.updateTime - now), ":"));
    };
    switch (m_state) {
        case 0:
        case 5:
            // A stored defence of 1000 with speed 2 shows 1060 when d is 30, and stops at the
            // maximum.
            setDefence(std::min(static_cast<double>(area.defence) + d * area.buildSpeed, maximum), area.maxDefence);
            countdown(m_state == 0 ? "115305" : "115310");
            break;
        case 1:
        case 4: setDefence(static_cast<double>(area.defence), area.maxDefence); break;
        case 2:
        // These states show a full bar whatever defence the record holds.
        case 3: setDefence(maximum, area.maxDefence); break;
        case 6: {
            // The same sum run downwards: 1000 with speed 2 shows 940 when d is 30, and never less
            // than 0.
            setDefence(std::max(static_cast<double>(area.defence) - d * area.buildSpeed, 0.0), area.maxDefence);
            const std::string ownAlliance = fortPlayer().getAllianceId();
            countdown(!ownAlliance.empty() && tile->taid == ownAlliance ? "115311" : "115347");
            break;
        }
        default: break;
    }
}

// Claims the touch, as the engine delivers the end of a touch only to a listener that accepted its
// beginning.
bool TerritoryInformationView::onTouchBegan(Touch*, Event*) { return true; }

// A disabled button sends no click, so the tap is tested by position to tell lower ranks why
// nothing happens.
void TerritoryInformationView::onTouchEnded(Touch* touch, Event*) {
    if (m_withdrawBtn && isTouchInside(m_withdrawBtn.get(), touch) && fortPlayer().allianceInfo.rank <= 3)
        HVRCommonUtils::flyHint("", "", H::text("115286"), 2, 3, 0, true);
}

void TerritoryInformationView::onLevelupClick(Ref*, Control::EventType) {
    if (TerritoryFunctionView* view = TerritoryFunctionView::create(m_state))
        HVRDialogController::getInstance()->addDialogInView(view, true, false, false);
}

// First of two questions; agreeing leads to secondConfirm and then to withdraw, while the other
// answer closes the panel. The lambdas hold the view through self, as they run later. A vanished
// tile leaves the name empty.
void TerritoryInformationView::onWithdrawClick(Ref*, Control::EventType) {
    const HVRWorldCityInfo* tile = getTile();
    HVRSafeObject<TerritoryInformationView> self(this);
    HVRYesNoDlg::marchAlertShow(H::text("115344", {tile ? tile->tnickname : std::string()}),
                                [self] { self->secondConfirm(); }, [self] { self->closeSelf(); });
}

void TerritoryInformationView::secondConfirm() {
    const HVRWorldCityInfo* tile = getTile();
    HVRSafeObject<TerritoryInformationView> self(this);
    HVRYesNoDlg::marchAlertShow(H::text("115355", {tile ? tile->tnickname : std::string()}),
                                [self] { self->withdraw(); }, [self] { self->closeSelf(); });
}

std::string TerritoryInformationView::getTuid() const {
    if (const HVRWorldCityInfo* tile = getTile())
        if (!tile->territoryOwnerUid.empty()) return tile->territoryOwnerUid;
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto main = table.find(m_mainIndex);
    return main == table.end() ? std::string() : main->second.territoryOwnerUid;
}

// The command is given no callback, so the panel needs no answer and can close at once. Removing
// all dialogs is the last step because this view is among them.
void TerritoryInformationView::withdraw() {
    // The server checks the rights again; without a uid there is nothing to ask it.
    const std::string uid = getTuid();
    if (uid.empty()) return;
    (new WorldAllianceAreaCancelCommand(static_cast<int>(m_mainIndex), uid))->sendAndRelease();
    HVRDialogController::getInstance()->removeAllDialog();
}

// Opens or closes the army with the given uuid, stopping at the first match. The reload is needed
// because an open row has a different height.
void TerritoryInformationView::onCellClick(Ref* object) {
    auto* uuid = dynamic_cast<String*>(object);
    if (uuid) {
        for (Ref* element : *m_armyList) {
            auto* army = static_cast<HVRYuanJunInfo*>(element);
            if (army->getUuid() != uuid->getString()) continue;
            army->setOpen(!army->getOpen());
            break;
        }
    }
    if (m_table) m_table->reloadData();
}

Size TerritoryInformationView::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || index >= static_cast<ssize_t>(m_armyList->count())) return Size::ZERO;
    auto* army = static_cast<HVRYuanJunInfo*>(m_armyList->objectAtIndex(static_cast<size_t>(index)));
    if (!army->getOpen()) return Size(kTableWidth, kRowHeight);
    const int kinds = army->getSoldiers() ? static_cast<int>(army->getSoldiers()->count()) : 0;
    // Soldier kinds stand two to a line of 100 points, and the integer division rounds an odd
    // count up: 5 kinds give 3 lines and 478 points, none gives 178.
    return Size(kTableWidth, static_cast<float>((kinds + 1) / 2 * 100 + 178));
}

Size TerritoryInformationView::cellSizeForTable(TableView*) { return Size(kTableWidth, kRowHeight); }

TableViewCell* TerritoryInformationView::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= static_cast<ssize_t>(m_armyList->count())) return nullptr;
    auto* army = static_cast<HVRYuanJunInfo*>(m_armyList->objectAtIndex(static_cast<size_t>(index)));
    // A reused cell only gets new data and keeps the container and tile index it was created with;
    // both are the same for all rows of this view.
    if (auto* cell = dynamic_cast<TerritoryInformationCell*>(table->dequeueCell())) {
        cell->setData(army, m_shownState);
        return cell;
    }
    return TerritoryInformationCell::create(army, m_infoList.get(), m_shownState, static_cast<int>(m_tileIndex));
}

ssize_t TerritoryInformationView::numberOfCellsInTableView(TableView*) {
    return static_cast<ssize_t>(m_armyList->count());
}

// Runs while CCBLoadFile builds the layout, so the members are usable only after that call in
// init. A name that the layout lacks leaves its member null, which is why other methods test
// before use.
bool TerritoryInformationView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_fireNode1", Node*, m_fireNode1);
    HVR_BIND_MEMBER("m_fireNode2", Node*, m_fireNode2);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_levelupBtn", ControlButton*, m_levelupBtn);
    HVR_BIND_MEMBER("m_withdrawBtn", ControlButton*, m_withdrawBtn);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_statLabel", HVRLabel*, m_statLabel);
    HVR_BIND_MEMBER("m_defLabel", HVRLabel*, m_defLabel);
    HVR_BIND_MEMBER("m_troopLabel", HVRLabel*, m_troopLabel);
    HVR_BIND_MEMBER("m_tipsLabel", HVRLabel*, m_tipsLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    return false;
}

SelectorResolver::MenuItemHandler TerritoryInformationView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler TerritoryInformationView::onResolveCCBCCControlSelector(Ref* target,
                                                                                        const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onLevelupClick", onLevelupClick);
    HVR_BIND_CONTROL_SELECTOR("onWithdrawClick", onWithdrawClick);
    return {};
}
