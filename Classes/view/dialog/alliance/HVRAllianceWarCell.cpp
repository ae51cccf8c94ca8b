/*
 * Builds one row of the alliance war list from a HVRAllianceTeamInfo and keeps its countdown
 * running. setData clears the shared head nodes and then picks one of three panels: the territory
 * panel, the sign panel for battle types below 2, or the team panel for the rest. The fill methods
 * write labels, heads and pictures, and updateTime refreshes the time each second until the record
 * runs out and a notice is posted. A touch that did not scroll either leads to a tile of the world
 * map or opens the detail dialog, both after a short animation. The layout must be bound before
 * setData, as the fill methods write straight into the bound nodes.
 */
#include "view/dialog/alliance/HVRAllianceWarCell.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRYuanJunInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/alliance/HVRAllianceWarDetailDlg.h"
#include "view/dialog/alliance/HVRAllianceWarHeadCell.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// Names the scheduled callback, so startTimer can replace it and stopTimer can cancel it without
// touching other schedules of the row.
constexpr const char* kCountdownKey = "war-row-countdown";
constexpr const char* kEmptySlotPicture = HVRAllianceWarHeadCell::kEmptySlot;
constexpr int kWorldSceneId = 11;
// goToWorld follows a march only when the record's march type equals this value; with another type
// the same tap just opens the tile.
constexpr int kFollowMarchType = 8;
// Compared with the wait time still left: more than this counts as gathering, so a wait of exactly
// 0 is already over.
constexpr int kWaitGathering = 0;

// "(" abbreviation ")" name; the brackets only with an abbreviation.
std::string sideName(const std::string& abbreviation, const std::string& name) {
    return abbreviation.empty() ? name : "(" + abbreviation + ")" + name;
}

// Tile indexes are turned into map coordinates without decimals, so a point of (12, 340) reads
// "12,340".
std::string tileText(int index) {
    const Vec2 point = HVRWorldController::getInstance()->getPointByIndex(index);
    return HVRCommonUtils::format("%.0f,%.0f", point.x, point.y);
}

std::string territoryText(const HVRAllianceTeamInfo* record) {
    return "(" + record->getTerritoryAlAbbr() + ")" + record->getTerritoryName();
}

// A node that the layout did not bind stays null, so this helper and the two after it accept null
// and do nothing.
void emptyNode(Node* node) {
    if (node) node->removeAllChildrenWithCleanup(true);
}

void setTTF(Label* label, const std::string& value) {
    if (label) label->setString(value);
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Collects the armies of a list in their order. A null list gives an empty result and objects of
// another type are skipped, so the result can be shorter than the list. The pointers are borrowed
// and hold good only as long as the armies themselves live.
std::vector<HVRYuanJunInfo*> armies(Array* list) {
    std::vector<HVRYuanJunInfo*> found;
    if (!list) return found;
    for (Ref* object : *list)
        if (auto* army = dynamic_cast<HVRYuanJunInfo*>(object)) found.push_back(army);
    return found;
}

// Works on the slots present at the time of the call, so it has to run after addSlot has filled
// the node; children that are no head cells are passed over.
void setSlotSides(Node* heads, int side) {
    if (!heads) return;
    for (Node* child : heads->getChildren())
        if (auto* slot = dynamic_cast<HVRAllianceWarHeadCell*>(child)) slot->setBg(side);
}

}  // namespace

// Tells for each slot whether it shows a head (true) or an open place (false), at most five in
// all. Two armies with a limit of 10 give true, true, false; three with a limit of 3 give three
// heads. From five armies on, the fifth slot turns into an open place while the limit is above 5.
// A true slot has an index below the army count, so callers may index their armies with it.
std::vector<bool> HVRAllianceWarCell::rallySlots(int armies, int limit) {
    const int c = std::max(armies, 0);
    const int n = c >= 5 ? 5 : (c < limit ? c + 1 : c);
    std::vector<bool> slots;
    for (int j = 0; j < n; ++j) slots.push_back(!((c < 5 && j >= c) || (c >= 5 && j == 4 && n < limit)));
    return slots;
}

// The same scheme as rallySlots, but a flag decides about the open place instead of a limit. Three
// defenders with room give three heads and an open slot; seven give four heads and an open slot
// with room, and five heads without. A negative count is taken as 0.
std::vector<bool> HVRAllianceWarCell::defenderSlots(int defenders, bool room) {
    const int c = std::max(defenders, 0);
    const int n = std::min(c < 5 && room ? c + 1 : c, 5);
    std::vector<bool> slots;
    for (int j = 0; j < n; ++j) slots.push_back(!((c < 5 && j >= c) || (c >= 5 && j == 4 && room)));
    return slots;
}

int HVRAllianceWarCell::rallyLimit() {
    const double limit = static_cast<double>(HVRGlobalData::shared()->allianceWar[1]) +
                         HVRCommonUtils::getEffectValueByNum(143, true);
    // The sum is held within plus and minus 1e9 before the cast, because converting a double that
    // does not fit the integer type is undefined in C++.
    return HVRRecordHelpers::clampInt(static_cast<int64_t>(std::max(std::min(limit, 1e9), -1e9)));
}

// Draws the target's city into a clipped square of 136 by 136, moved left and down by half its
// size. The clip is added to the holder before the world is asked for, so without a world it stays
// there empty. The holder is not cleared here; fillTarget does that first.
void HVRAllianceWarCell::addTargetCity(Node* holder, int cityLevel) {
    if (!holder) return;
    HVRClipNode* clip = HVRClipNode::create(Size(136, 136));
    if (!clip) return;
    clip->setPosition(Vec2(-68, -68));
    Node* container = Node::create();
    container->setScale(0.8f);
    clip->addChild(container);
    holder->addChild(clip);
    static const Vec2 kPartBase[] = {Vec2(256, 64), Vec2(128, 128), Vec2(256, 192), Vec2(384, 128)};
    HVRWorldSeam* world = HVRWorldSeam::current();
    if (!world) return;
    // Counts down so that part 0 is added last: siblings with the same z order are drawn in the
    // order they were added, which puts part 0 on top.
    for (int part = 3; part >= 0; --part) {
        Array* pieces = world->getCityPicArr(part, cityLevel, false, -1);
        if (!pieces) continue;
        for (Ref* object : *pieces) {
            auto* piece = dynamic_cast<Dictionary*>(object);
            if (!piece) continue;
            Sprite* sprite = HVRLoadSprite::createSprite(R::getString(piece, "pic"));
            if (!sprite) continue;
            const Vec2 base = kPartBase[part];
            sprite->setAnchorPoint(Vec2::ZERO);
            // The part's base point is shifted by fixed amounts and by the piece's own offset. For
            // part 0 this comes to x - 37 (256 - 128 - 165) and y - 80 (64 - 64 - 80), before the
            // container scales it by 0.8.
            sprite->setPosition(Vec2(base.x - 128 + static_cast<float>(R::getDouble(piece, "x")) - 165,
                                     base.y - 64 + static_cast<float>(R::getDouble(piece, "y")) - 80));
            container->addChild(sprite);
        }
    }
}

HVRAllianceWarCell* HVRAllianceWarCell::create(HVRAllianceTeamInfo* record, int value) {
    auto* cell = new (std::nothrow) HVRAllianceWarCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(record, value));
}

// Sheet 6 is released only if the row still holds it; a row that has left the screen gave it back
// in onExit, and a second release would upset the pairing.
HVRAllianceWarCell::~HVRAllianceWarCell() {
    HVRLoadSprite::doResourceByCommonIndex(504, false);
    if (m_sheet6Loaded) HVRLoadSprite::doResourceByCommonIndex(6, false);
}

// Order matters here: the sheets come first, then the layout that binds the nodes, then the head
// loader, and setData last because it uses all of them. The row is not on stage yet, so setData
// starts no timer; onEnter does that.
bool HVRAllianceWarCell::init(HVRAllianceTeamInfo* record, int value) {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_value = value;
    // This sheet stays until the destructor, while sheet 6 is given back at each exit;
    // m_sheet6Loaded keeps its loads and releases in pairs.
    HVRLoadSprite::doResourceByCommonIndex(504, true);
    HVRLoadSprite::doResourceByCommonIndex(6, true);
    m_sheet6Loaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_follow = false;
    // The loader has to exist before setData, since addPlayerHead skips custom pictures while it
    // is missing.
    if (HVRHeadImgNode* loader = HVRHeadImgNode::create()) {
        addChild(loader);
        m_headImage = loader;
    }
    setData(record);
    return true;
}

// Starts the timer whatever the record is: the first tick, made at once, stops it again when there
// is no record or when its time has passed.
void HVRAllianceWarCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // A row back on screen holds its sheet again (its exit released it).
    if (!m_sheet6Loaded) HVRLoadSprite::doResourceByCommonIndex(6, true);
    m_sheet6Loaded = true;
    setTouchEnabled(true);
    startTimer();
}

// Undoes onEnter and clears the flag, so that the destructor does not release sheet 6 again and
// the next onEnter loads it anew.
void HVRAllianceWarCell::onExit() {
    if (m_sheet6Loaded) HVRLoadSprite::doResourceByCommonIndex(6, false);
    m_sheet6Loaded = false;
    stopTimer();
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// The clock for wait, march and arrival times. The territory crash time is measured against
// getTimeStamp instead, so the two must not be mixed.
double HVRAllianceWarCell::worldNow() const { return HVRGlobalData::shared()->getWorldTime(); }

// Can be called while the timer runs: the old schedule is dropped first, which leaves one tick per
// second.
void HVRAllianceWarCell::startTimer() {
    unschedule(kCountdownKey);
    m_counting = true;
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kCountdownKey);
    // Shows the time at once instead of after a second. It comes last because updateTime may call
    // stopTimer, which must find the schedule already in place to cancel it.
    updateTime(0);
}

void HVRAllianceWarCell::stopTimer() {
    m_counting = false;
    unschedule(kCountdownKey);
}

// Rows can be given another record, so what the previous one left is reset before the panel is
// chosen. A null record, or a territory record with state -1, leaves all three panels hidden and
// the timer stopped.
void HVRAllianceWarCell::setData(HVRAllianceTeamInfo* record) {
    // The tap bounce changes this scale, and a bounce cut short would otherwise leave the panel
    // squashed for the next record.
    if (m_teamNode2) m_teamNode2->setScale(1);
    // Permits one recount of the rally's armies when gathering turns into marching; see
    // updateTime.
    m_recount = true;
    m_record = record;
    // The add methods append to these nodes, so without this step the new heads would lie on top
    // of the old ones.
    for (Node* node : {m_head1.get(), m_head2.get(), m_teamHeadNode1.get(), m_teamHeadNode2.get(), m_tHeadNode2.get()})
        emptyNode(node);
    show(m_teamNode2.get(), false);
    show(m_territoryNode.get(), false);
    if (!record) {
        show(m_signNode.get(), false);
        stopTimer();
        return;
    }
    const bool territory = record->getTerritoryFlag() == "true";
    if (territory && record->getTerritoryStat() == 6) {
        showTerritoryPanel();
        return;
    }
    if (territory && record->getTerritoryStat() == -1) {
        show(m_signNode.get(), false);
        stopTimer();
        return;
    }
    showPlainOrTerritoryFight(territory);
}

// Expects a record, which setData has checked. Once the crash time has passed, the armies are left
// out and the row shows just the open place that rallySlots grants.
void HVRAllianceWarCell::showTerritoryPanel() {
    HVRAllianceTeamInfo* record = m_record.get();
    show(m_territoryNode.get(), true);
    show(m_signNode.get(), false);
    show(m_teamNode2.get(), false);
    setLabelText(m_tCoordTxt.get(), tileText(record->getTargetId()));
    setLabelText(m_tTitleTxt.get(), text("115311"));
    setLabelText(m_tNameTxt.get(), sideName(record->getAttackAAbb(), record->getAttackName()));
    setLabelText(m_tTargetTxt.get(), HVRCommonUtils::cutWithDots(territoryText(record), 13, 12));

    // updateTime measures the same time with the same clock; if one of them changed alone, the
    // panel and its countdown would disagree on whether the fight still runs.
    const bool running = record->getTerritoryCrashTime() - HVRGlobalData::shared()->getTimeStamp() > 0;
    const std::vector<HVRYuanJunInfo*> members = running ? armies(record->getMember()) : std::vector<HVRYuanJunInfo*>();
    const std::vector<bool> slots = rallySlots(static_cast<int>(members.size()), rallyLimit());
    for (size_t j = 0; j < slots.size(); ++j) {
        if (slots[j])
            addSlot(m_tHeadNode2.get(), static_cast<int>(j), HVRCommonUtils::getUserHeadPic(members[j]->getPic()),
                    members[j]->getUid(), members[j]->getpicVer());
        else
            addSlot(m_tHeadNode2.get(), static_cast<int>(j), kEmptySlotPicture, "", 0);
    }
    // The shift is relative, so it may be applied once per slot; that holds because setData
    // emptied the node before the slots were added. Slot 0 moves from (0, -35) to (-35, -35).
    if (m_tHeadNode2)
        for (Node* slot : m_tHeadNode2->getChildren()) slot->setPosition(slot->getPosition() + Vec2(-35, 0));
    setLabelText(m_tNumTxt.get(), std::to_string(static_cast<int>(slots.size()) - 1));
    emptyNode(m_tPicNode.get());
    if (Sprite* picture = HVRLoadSprite::createSprite("territory_building_lv0.png")) {
        HVRCommonUtils::setSpriteMaxSize(picture, 120);
        if (m_tPicNode) m_tPicNode->addChild(picture);
    }
    if (running) {
        // A row that is not on stage starts its timer in onEnter instead.
        if (isRunning()) startTimer();
    } else {
        m_recount = false;
        stopTimer();
    }
}

// The order of the fill calls counts: fillTeam creates the slots that fillSides then marks by
// side, and the monster name at the end replaces a name that they wrote.
void HVRAllianceWarCell::showPlainOrTerritoryFight(bool territoryFight) {
    HVRAllianceTeamInfo* record = m_record.get();
    const int type = record->getBattleType();
    show(m_signNode.get(), type < 2);
    show(m_teamNode2.get(), type >= 2);
    setLabelText(m_targetTitle.get(), text("115224"));
    if (type < 2)
        fillSign(territoryFight);
    else
        fillTeam(territoryFight);
    fillSides();
    fillTarget(territoryFight);
    startCountdown();
    // For types 1 and 3 the attacker may be monsters. Their name is looked up by the attacker's
    // uid and must be set last, since fillSign and fillSides have already written these two
    // labels.
    if (!territoryFight && (type == 1 || type == 3) && record->getMonsterCount() > 0) {
        const std::string monster = HVRCommonUtils::getNameById(record->getAttackUid());
        setTTF(m_sTxt2.get(), monster);
        setTTF(m_teamTxt3.get(), monster);
    }
}

// Type 0 puts the attacker in the first place and the target in the second; type 1 swaps them.
// Heads and names are chosen by the same test, so each name stays with its picture.
void HVRAllianceWarCell::fillSign(bool territoryFight) {
    HVRAllianceTeamInfo* record = m_record.get();
    const bool attack = record->getBattleType() == 0;
    show(m_sAttNode.get(), attack);
    show(m_sDefNode.get(), !attack);
    const std::string attacker = HVRCommonUtils::cutWithDots(sideName(record->getAttackAAbb(), record->getAttackName()), 15, 14);
    const std::string target = HVRCommonUtils::cutWithDots(sideName(record->getTargetAAbbr(), record->getTargetName()), 15, 14);
    // In a territory fight an empty target uid means that the building itself is the target, so it
    // gets the building picture and the territory's name instead of a player's.
    const bool buildingTarget = territoryFight && record->getTargetUid().empty();
    Node* attackerHead = attack ? m_head1.get() : m_head2.get();
    Node* targetHead = attack ? m_head2.get() : m_head1.get();
    Label* attackerName = attack ? m_sTxt1.get() : m_sTxt2.get();
    Label* targetName = attack ? m_sTxt2.get() : m_sTxt1.get();
    if (!attack && !territoryFight && record->getMonsterCount() >= 1)
        addMonsterHead(attackerHead);
    else
        addPlayerHead(attackerHead, record->getAttackPic(), record->getAttackUid(), record->getAttackPicVer());
    setTTF(attackerName, attacker);
    if (buildingTarget) {
        addTerritoryHead(targetHead);
        setTTF(targetName, HVRCommonUtils::cutWithDots(territoryText(record), 15, 14));
    } else {
        addPlayerHead(targetHead, record->getTargetPic(), record->getTargetUid(), record->getTargetPicVer());
        setTTF(targetName, target);
    }
}

// While the rally gathers, each army counts. Afterwards an army still on its way is left out
// unless it is the leader's. With a clock of 1000 and the wait over at 990, arrivals at 980 and
// 1010 and a leader arriving at 1020 give 2. The optional list receives just the counted armies,
// in order.
int HVRAllianceWarCell::countMembers(std::vector<HVRYuanJunInfo*>* counted) const {
    const double now = worldNow();
    const bool gathering = m_record->getWaitTime() - now > kWaitGathering;
    int count = 0;
    for (HVRYuanJunInfo* army : armies(m_record->getMember())) {
        if (!gathering && army->getArrivalTime() > now && !army->getIsLeader()) continue;
        ++count;
        if (counted) counted->push_back(army);
    }
    return count;
}

// Type 2 shows the rally's armies in the first head node and the target with its reinforcements in
// the second. The other types put the defenders first and the attacking armies or monsters second.
// The slots are appended, so setData must have emptied both nodes.
void HVRAllianceWarCell::fillTeam(bool territoryFight) {
    HVRAllianceTeamInfo* record = m_record.get();
    const std::vector<HVRYuanJunInfo*> members = armies(record->getMember());
    const std::vector<HVRYuanJunInfo*> reinforcements = armies(record->getReinforce());
    // Equal soldier numbers mean that the side is full. Type 2 does not use this for its slots,
    // where rallyLimit decides.
    const bool room = record->getMaxSoldiers() != record->getCurrSoldiers();
    if (record->getBattleType() == 2) {
        // The target counts as one defender besides its reinforcements, but a territory building
        // does not: three reinforcements show 4 for a player and 3 for a territory.
        setLabelText(m_teamTxt4.get(), std::to_string(reinforcements.size() + (territoryFight ? 0 : 1)));
        // The label and the heads use the same filtered list, so an army that is not counted has
        // no head either.
        std::vector<HVRYuanJunInfo*> counted;
        setLabelText(m_teamTxt2.get(), std::to_string(countMembers(&counted)));
        const std::vector<bool> slots = rallySlots(static_cast<int>(counted.size()), rallyLimit());
        for (size_t j = 0; j < slots.size(); ++j) {
            if (slots[j])
                addSlot(m_teamHeadNode1.get(), static_cast<int>(j), HVRCommonUtils::getUserHeadPic(counted[j]->getPic()),
                        counted[j]->getUid(), counted[j]->getpicVer());
            else
                addSlot(m_teamHeadNode1.get(), static_cast<int>(j), kEmptySlotPicture, "", 0);
        }
        // The other side: the target (not for a territory building) and its reinforcements.
        struct Head {
            std::string picture, uid;
            int version;
        };
        std::vector<Head> heads;
        if (!territoryFight) heads.push_back({record->getTargetPic(), record->getTargetUid(), record->getTargetPicVer()});
        for (HVRYuanJunInfo* army : reinforcements) heads.push_back({army->getPic(), army->getUid(), army->getpicVer()});
        // This side shows up to five heads and no open place; the label above still tells the full
        // number.
        for (size_t j = 0; j < heads.size() && j < 5; ++j) {
            std::string picture = HVRCommonUtils::getUserHeadPic(heads[j].picture);
            // For these two target types a fixed picture replaces that of each head in the row,
            // while uid and version are still passed on to the slot.
            if (!territoryFight && record->getTargetType() == 15) picture = "Griffin.png";
            if (!territoryFight && record->getTargetType() == 6) picture = "monsterWar.png";
            addSlot(m_teamHeadNode2.get(), static_cast<int>(j), picture, heads[j].uid, heads[j].version);
        }
        return;
    }
    // A rally against the alliance: its armies (or monsters) on the other side, the defenders here.
    const int monsters = territoryFight ? 0 : record->getMonsterCount();
    setLabelText(m_teamTxt4.get(), std::to_string(monsters >= 1 ? monsters : static_cast<int>(members.size())));
    setLabelText(m_teamTxt2.get(), std::to_string(reinforcements.size() + (territoryFight ? 0 : 1)));
    if (monsters >= 1) {
        // Three monsters give three pictures; five or more give four pictures and an empty fifth
        // slot, while the label keeps the real number.
        const int shown = std::min(monsters, 5);
        const std::string picture = HVRCommonUtils::getGeneralPicById(record->getAttackUid());
        for (int j = 0; j < shown; ++j)
            addSlot(m_teamHeadNode2.get(), j, shown == 5 && j == 4 ? kEmptySlotPicture : picture, "", 0);
    } else {
        const size_t shown = std::min<size_t>(members.size(), 5);
        for (size_t j = 0; j < shown; ++j) {
            // Unlike rallySlots, fewer than five armies get no open slot here; an open place
            // appears only as the fifth slot, when there are five or more and there is still room.
            if (shown == 5 && j == 4 && room)
                addSlot(m_teamHeadNode2.get(), 4, kEmptySlotPicture, "", 0);
            else
                addSlot(m_teamHeadNode2.get(), static_cast<int>(j), HVRCommonUtils::getUserHeadPic(members[j]->getPic()),
                        members[j]->getUid(), members[j]->getpicVer());
        }
    }
    struct Head {
        std::string picture, uid;
        int version;
    };
    std::vector<Head> defenders;
    // The target goes first, so its head takes slot 0 and the reinforcements follow. With two
    // reinforcements and room left this makes three heads and one open slot.
    if (!territoryFight) defenders.push_back({record->getTargetPic(), record->getTargetUid(), record->getTargetPicVer()});
    for (HVRYuanJunInfo* army : reinforcements) defenders.push_back({army->getPic(), army->getUid(), army->getpicVer()});
    const std::vector<bool> slots = defenderSlots(static_cast<int>(defenders.size()), room);
    for (size_t j = 0; j < slots.size(); ++j) {
        if (slots[j])
            addSlot(m_teamHeadNode1.get(), static_cast<int>(j), HVRCommonUtils::getUserHeadPic(defenders[j].picture),
                    defenders[j].uid, defenders[j].version);
        else
            addSlot(m_teamHeadNode1.get(), static_cast<int>(j), kEmptySlotPicture, "", 0);
    }
}

// Side 1 counts as attacking and any other value as defending. The first name and coordinate
// labels then show the attacker or the target accordingly, while m_teamTargetPosTxt1 shows the
// target's tile either way. onTouchEnded picks the tiles for m_signClick2 and m_signClick4 by the
// same rule, so both places must change together.
void HVRAllianceWarCell::fillSides() {
    HVRAllianceTeamInfo* record = m_record.get();
    const std::string attacker = sideName(record->getAttackAAbb(), record->getAttackName());
    const std::string target = sideName(record->getTargetAAbbr(), record->getTargetName());
    const bool attacking = record->getMySide() == 1;
    if (attacking) {
        setLabelText(m_sTxt3.get(), tileText(record->getAttackId()));
        setLabelText(m_sTxt4.get(), tileText(record->getTargetId()));
        setLabelText(m_teamTargetPosTxt1.get(), tileText(record->getTargetId()));
        setTTF(m_teamTxt1.get(), attacker);
        setTTF(m_teamTxt3.get(), target);
        setLabelText(m_sTitleTxt.get(), text("115220"));
        setLabelText(m_teamTitleTxt.get(), text("108582"));
    } else {
        setLabelText(m_sTxt3.get(), tileText(record->getTargetId()));
        setLabelText(m_teamTargetPosTxt1.get(), tileText(record->getTargetId()));
        setLabelText(m_sTxt4.get(), tileText(record->getAttackId()));
        setTTF(m_teamTxt1.get(), target);
        setTTF(m_teamTxt3.get(), attacker);
        setLabelText(m_sTitleTxt.get(), text("115221"));
        setLabelText(m_teamTitleTxt.get(), text("115221"));
    }
    if (m_teamAction1) m_teamAction1->setSpriteFrame(attacking ? "warfare_attack.png" : "warfare_defense.png");
    if (m_teamAction2) m_teamAction2->setSpriteFrame(attacking ? "warfare_defense.png" : "warfare_attack.png");
    // Marks the slots that fillTeam has just added; for the sign panel both nodes are empty and
    // nothing happens.
    setSlotSides(m_teamHeadNode1.get(), attacking ? 1 : 2);
    setSlotSides(m_teamHeadNode2.get(), attacking ? 2 : 1);
    show(m_teamAttNode.get(), attacking);
    show(m_teamAttNode2.get(), attacking);
    show(m_teamDefNode.get(), !attacking);
    show(m_teamDefNode2.get(), !attacking);
}

void HVRAllianceWarCell::fillTarget(bool territoryFight) {
    HVRAllianceTeamInfo* record = m_record.get();
    emptyNode(m_cityIconNode.get());
    if (territoryFight) {
        setLabelText(m_teamTargetTxt.get(), HVRCommonUtils::cutWithDots(record->getTerritoryName(), 13, 12));
        if (Sprite* picture = HVRLoadSprite::createSprite("territory_building_lv1.png")) {
            HVRCommonUtils::setSpriteMaxSize(picture, 136);
            if (m_cityIconNode) m_cityIconNode->addChild(picture);
        }
        return;
    }
    setLabelText(m_teamTargetTxt.get(), HVRCommonUtils::cutWithDots(record->getTargetName(), 13, 12));
    addTargetCity(m_cityIconNode.get(), record->getTargetCityLevel());
    const int targetType = record->getTargetType();
    emptyNode(m_cityIcon.get());
    // The picture is chosen by number, so a value of 2 gives "Allance_team_targr_2.png".
    std::string picture = "Allance_team_targr_" + std::to_string(record->getTargetShili()) + ".png";
    // These two target types have a fixed picture and name, so the city drawn a few steps earlier
    // is taken away again and the name label is overwritten.
    if (targetType == 15 || targetType == 6) {
        emptyNode(m_cityIconNode.get());
        picture = targetType == 15 ? "Allance_boss_team_targr.png" : "Alliance_explore_target.png";
        setLabelText(m_teamTargetTxt.get(),
                     HVRCommonUtils::cutWithDots(text(targetType == 15 ? "111300" : "1100001"), 13, 12));
    }
    if (Sprite* icon = HVRLoadSprite::createSprite(picture)) {
        HVRCommonUtils::setSpriteMaxSize(icon, 197);
        if (m_cityIcon) m_cityIcon->addChild(icon);
    }
}

// Runs after the heads are filled. A record whose times are both over stops the timer here
// quietly; the notice is left to updateTime.
void HVRAllianceWarCell::startCountdown() {
    const double now = worldNow();
    const bool waiting = m_record->getWaitTime() - now > 0;
    if (waiting || m_record->getMarchTime() - now > 0) {
        // The march has already begun, so fillTeam counted by arrival and no recount is due. While
        // waiting the flag stays set for the moment the wait ends.
        if (!waiting) m_recount = false;
        if (isRunning()) startTimer();
    } else {
        stopTimer();
    }
}

// Picks the phase anew on each tick. With a clock of 1000, a wait until 1060 and a march until
// 1200, it shows 60 seconds of waiting; at 1060 it switches to 140 seconds of marching, and past
// 1200 it stops and posts the notice.
void HVRAllianceWarCell::updateTime(float) {
    HVRAllianceTeamInfo* record = m_record.get();
    if (!record) {
        stopTimer();
        return;
    }
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    if (record->getTerritoryFlag() == "true" && record->getTerritoryStat() == 6) {
        const double left = record->getTerritoryCrashTime() - HVRGlobalData::shared()->getTimeStamp();
        if (left > 0) {
            setLabelText(m_tTimeTxt.get(), CC_SECTOA(static_cast<int>(left)));
            setLabelText(m_tStatusTxt.get(), text("115311", {""}));
            return;
        }
        // The timer stops before the notice goes out, so an observer that gives this row a new
        // record and starts it again is not undone by a later stop.
        stopTimer();
        centre->postNotification(notice::kUpdateAllianceWarCellData);
        return;
    }
    if (record->getTerritoryFlag() == "true" && record->getTerritoryStat() == -1) {
        stopTimer();
        return;
    }
    const double now = worldNow();
    const double waitLeft = record->getWaitTime() - now;
    const double marchLeft = record->getMarchTime() - now;
    if (waitLeft > 0) {
        const std::string left = CC_SECTOA(static_cast<int>(waitLeft));
        setLabelText(m_sTimeTxt.get(), left);
        setLabelText(m_teamTimeTxt.get(), left);
        setLabelText(m_sStatusTxt.get(), text("115130"));
        setLabelText(m_teamStatusTxt.get(), text("115130"));
        return;
    }
    if (marchLeft >= 0) {
        const std::string left = CC_SECTOA(static_cast<int>(marchLeft));
        setLabelText(m_sTimeTxt.get(), left);
        setLabelText(m_teamTimeTxt.get(), left);
        setLabelText(m_sStatusTxt.get(), text("115131"));
        setLabelText(m_teamStatusTxt.get(), text("115131"));
        // Until now the label counted each army of the gathering; from here on it counts those
        // that have arrived, plus the leader. This happens once per record and changes the label
        // only, not the heads.
        if (m_recount && record->getBattleType() == 2) {
            setLabelText(m_teamTxt2.get(), std::to_string(countMembers(nullptr)));
            m_recount = false;
        }
        return;
    }
    stopTimer();
    centre->postNotification(notice::kUpdateAllianceWarCellData);
}

// The standard picture is put up first, so the head is not blank when no custom picture is used or
// the loader is missing.
void HVRAllianceWarCell::addPlayerHead(Node* parent, const std::string& picture, const std::string& uid, int version) {
    if (!parent) return;
    if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(picture))) {
        HVRCommonUtils::setSpriteMaxSize(head, kHeadSize);
        parent->addChild(head);
    }
    if (HVRCommonUtils::isUseCustomPic(version))
        if (auto* loader = dynamic_cast<HVRHeadImgNode*>(m_headImage.get()))
            loader->initHeadImgUrl2(parent, HVRCommonUtils::getCustomPicUrl(uid, version), 1.0f, kHeadSize, false,
                                    Vec2::ZERO);
}

// The attacker's uid serves as the monster's id for both the picture and the level.
void HVRAllianceWarCell::addMonsterHead(Node* parent) {
    if (!parent) return;
    HVRAllianceTeamInfo* record = m_record.get();
    if (Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getGeneralPicById(record->getAttackUid()))) {
        HVRCommonUtils::setSpriteMaxSize(picture, kHeadSize);
        parent->addChild(picture);
    }
    const HVREnemyInfo* enemy = HVREnemyInfoController::getInstance()->getEnemyInfo(record->getAttackUid());
    // An unknown monster is treated as a low one. Level 12 still gives background 2 and frame
    // colour 1; level 13 gives background 3 and frame colour 0.
    const bool low = !enemy || enemy->level <= 12;
    if (Sprite* background = HVRLoadSprite::createSprite(HVRCommonUtils::format("Activty_icon_BG%d.png", low ? 2 : 3))) {
        HVRCommonUtils::setSpriteMaxSize(background, kHeadSize, true);
        parent->addChild(background);
    }
    if (Sprite* frame = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(low ? 1 : 0))) {
        HVRCommonUtils::setSpriteMaxSize(frame, kHeadSize, true);
        // The negative z order draws the frame behind the other two pictures although it is added
        // last.
        parent->addChild(frame, -10);
    }
}

void HVRAllianceWarCell::addTerritoryHead(Node* parent) {
    if (!parent) return;
    if (Sprite* picture = HVRLoadSprite::createSprite("territory_building_lv0.png")) {
        HVRCommonUtils::setSpriteMaxSize(picture, kHeadSize);
        parent->addChild(picture);
    }
}

// Slots stand in a line from x = 0, one kSlotStep apart, so the index sets the place and not the
// number of children already there.
void HVRAllianceWarCell::addSlot(Node* parent, int index, const std::string& picture, const std::string& uid,
                                 int version) {
    if (!parent) return;
    if (HVRAllianceWarHeadCell* slot = HVRAllianceWarHeadCell::create(picture, index, uid, version, -1)) {
        slot->setPosition(Vec2(static_cast<float>(index) * kSlotStep, -35));
        parent->addChild(slot);
    }
}

// --- touches ---

bool HVRAllianceWarCell::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    m_moved = false;
    return m_clickNode && isTouchInside(m_clickNode.get(), touch);
}

void HVRAllianceWarCell::onTouchMoved(Touch* touch, Event*) {
    // Only vertical movement counts, and the flag stays set even when the finger comes back, so a
    // scroll does not end as a tap.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kMoveLimit) m_moved = true;
}

// Expects a node that is not null; callers check it. The target and the follow flag are stored
// now, because goToWorld reads them when the fade ends half a second later (0.25 + 0.2 + 0.05).
void HVRAllianceWarCell::tapFeedback(Node* node, int target, bool follow) {
    m_targetIndex = target;
    m_follow = follow;
    node->runAction(Sequence::create({FadeTo::create(0.25f, 110), FadeTo::create(0.2f, 2), DelayTime::create(0.05f),
                                      CallFunc::create(this, &HVRAllianceWarCell::goToWorld)}));
}

// Uses the same tests as setData, so only areas of the panel on show can react. On the team panel
// the coordinate area is tested before the rest of the row, which opens the detail dialog.
void HVRAllianceWarCell::onTouchEnded(Touch* touch, Event*) {
    if (m_moved || !m_record) return;
    HVRAllianceTeamInfo* record = m_record.get();
    if (record->getTerritoryFlag() == "true" && record->getTerritoryStat() == 6) {
        if (m_tPosNode && isTouchInside(m_tPosNode.get(), touch)) tapFeedback(m_tPosNode.get(), record->getTargetId(), m_follow);
        return;
    }
    if (record->getTerritoryFlag() == "true" && record->getTerritoryStat() == -1) return;
    const bool attacking = record->getMySide() == 1;
    if (record->getBattleType() < 2) {
        if (m_signClick2 && isTouchInside(m_signClick2.get(), touch))
            tapFeedback(m_signClick2.get(), attacking ? record->getAttackId() : record->getTargetId(), false);
        else if (m_signClick4 && isTouchInside(m_signClick4.get(), touch))
            tapFeedback(m_signClick4.get(), attacking ? record->getTargetId() : record->getAttackId(), true);
        return;
    }
    if (m_posNode2 && isTouchInside(m_posNode2.get(), touch)) {
        tapFeedback(m_posNode2.get(), record->getTargetId(), m_follow);
        return;
    }
    if (!m_teamNode2) return;
    // A second tap during the bounce cancels the running sequence together with its final call, so
    // the dialog opens once.
    m_teamNode2->stopAllActions();
    m_teamNode2->runAction(Sequence::create({ScaleTo::create(0.05f, 1, 1.2f), ScaleTo::create(0.07f, 1, 0.8f),
                                             ScaleTo::create(0.04f, 1, 1), DelayTime::create(0.05f),
                                             CallFunc::create(this, &HVRAllianceWarCell::playScaleAniEnd)}));
}

void HVRAllianceWarCell::playScaleAniEnd() {
    if (m_teamNode2) m_teamNode2->setScale(1);
    // The record may have been cleared while the bounce ran, so it is checked again.
    if (!m_record) return;
    if (HVRAllianceWarDetailDlg* detail = HVRAllianceWarDetailDlg::create(m_record.get()))
        HVRDialogController::getInstance()->addDialogInViewWithAnim(detail, true);
}

// Reached when the fade ends. It needs a stored follow request and the matching march type to
// follow the march; in other cases it hands over to goToTile.
void HVRAllianceWarCell::goToWorld() {
    if (!m_record) return;
    // The row goes with the dialogs: what it needs is kept first.
    HVRSafeObject<HVRAllianceWarCell> self(this);
    const int target = m_targetIndex;
    const bool follow = m_follow && m_record->getmarchType() == kFollowMarchType;
    const std::string marchId = m_record->getmarchId();
    if (!follow) {
        goToTile(target);
        return;
    }
    const Vec2 point = HVRWorldController::getInstance()->getPointByIndex(target);
    HVRDialogController::getInstance()->removeAllDialog();
    HVRWorldController* world = HVRWorldController::getInstance();
    HVRSceneController* scenes = HVRSceneController::getInstance();
    if (scenes->getCurrentSceneId() == kWorldSceneId) {
        HVRWorldSeam* map = HVRWorldSeam::current();
        if (!map) return;
        // With a map node the march id is stored before the map is updated; without one the row
        // falls back to showing the tile.
        if (map->getMapNode()) {
            world->marchToFollow = marchId;
            map->updateDynamicMap(Vec2(-1, -1));
        } else {
            map->gotoTilePoint(point, false);
            // The maximum keeps a negative index from wrapping: -1 cast to a 32-bit unsigned would
            // become 4294967295.
            map->openTilePanel(static_cast<unsigned>(std::max(target, 0)));
        }
        return;
    }
    world->marchToFollow = marchId;
    scenes->gotoScene(kWorldSceneId, false, true, -1);
}

// After the dialogs are closed it uses just its argument and the controllers, not the members of
// the row. On the world map it moves to the tile and opens its panel; from another scene it leaves
// the index for the world controller and changes the scene.
void HVRAllianceWarCell::goToTile(int target) {
    const Vec2 point = HVRWorldController::getInstance()->getPointByIndex(target);
    HVRDialogController::getInstance()->removeAllDialog();
    HVRSceneController* scenes = HVRSceneController::getInstance();
    if (scenes->getCurrentSceneId() == kWorldSceneId) {
        HVRWorldSeam* map = HVRWorldSeam::current();
        if (!map) return;
        map->gotoTilePoint(point, false);
        map->openTilePanel(static_cast<unsigned>(std::max(target, 0)));
        return;
    }
    // Stored before the scene change, so the index is in place even if the new scene is entered at
    // once.
    HVRWorldController::getInstance()->openTileOnEnter = target;
    scenes->gotoScene(kWorldSceneId, false, true, target);
}

// Finds the four labels bound as HVRLabelTTF by their layout name; the other text labels are found
// by getText. Null means an unknown name or a label that is not bound.
Label* HVRAllianceWarCell::getTTF(const std::string& member) const {
    if (member == "m_sTxt1") return m_sTxt1.get();
    if (member == "m_sTxt2") return m_sTxt2.get();
    if (member == "m_teamTxt1") return m_teamTxt1.get();
    if (member == "m_teamTxt3") return m_teamTxt3.get();
    return nullptr;
}

HVRLabel* HVRAllianceWarCell::getText(const std::string& member) const {
    // The table holds the addresses of the members, so each call sees the current binding. A new
    // label of this type needs a row here as well as a binding in onAssignCCBMemberVariable.
    const std::pair<const char*, const HVRSafeObject<HVRLabel>*> rows[] = {
            {"m_sTitleTxt", &m_sTitleTxt},       {"m_sStatusTxt", &m_sStatusTxt},
            {"m_sTimeTxt", &m_sTimeTxt},         {"m_sTxt3", &m_sTxt3},
            {"m_sTxt4", &m_sTxt4},               {"m_teamTitleTxt", &m_teamTitleTxt},
            {"m_teamStatusTxt", &m_teamStatusTxt}, {"m_teamTimeTxt", &m_teamTimeTxt},
            {"m_targetTitle", &m_targetTitle},   {"m_teamTargetPosTxt1", &m_teamTargetPosTxt1},
            {"m_teamTargetTxt", &m_teamTargetTxt}, {"m_teamTxt2", &m_teamTxt2},
            {"m_teamTxt4", &m_teamTxt4},         {"m_tTitleTxt", &m_tTitleTxt},
            {"m_tStatusTxt", &m_tStatusTxt},     {"m_tTimeTxt", &m_tTimeTxt},
            {"m_tNameTxt", &m_tNameTxt},         {"m_tTargetTxt", &m_tTargetTxt},
            {"m_tCoordTxt", &m_tCoordTxt},       {"m_tNumTxt", &m_tNumTxt}};
    for (const auto& row : rows)
        if (member == row.first) return row.second->get();
    return nullptr;
}

// Called while init loads the layout, once for each named node. The strings must match the
// layout's names exactly; a node that is not bound leaves its member null, which is why the other
// methods test before use.
bool HVRAllianceWarCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_signNode", Node*, m_signNode);
    HVR_BIND_MEMBER("m_sAttNode", Node*, m_sAttNode);
    HVR_BIND_MEMBER("m_sDefNode", Node*, m_sDefNode);
    HVR_BIND_MEMBER("m_head1", Node*, m_head1);
    HVR_BIND_MEMBER("m_head2", Node*, m_head2);
    HVR_BIND_MEMBER("m_sTitleTxt", HVRLabel*, m_sTitleTxt);
    HVR_BIND_MEMBER("m_sStatusTxt", HVRLabel*, m_sStatusTxt);
    HVR_BIND_MEMBER("m_sTimeTxt", HVRLabel*, m_sTimeTxt);
    HVR_BIND_MEMBER("m_sTxt1", HVRLabelTTF*, m_sTxt1);
    HVR_BIND_MEMBER("m_sTxt2", HVRLabelTTF*, m_sTxt2);
    HVR_BIND_MEMBER("m_sTxt3", HVRLabel*, m_sTxt3);
    HVR_BIND_MEMBER("m_sTxt4", HVRLabel*, m_sTxt4);
    HVR_BIND_MEMBER("m_signClick1", Node*, m_signClick1);
    HVR_BIND_MEMBER("m_signClick2", Node*, m_signClick2);
    HVR_BIND_MEMBER("m_signClick3", Node*, m_signClick3);
    HVR_BIND_MEMBER("m_signClick4", Node*, m_signClick4);
    HVR_BIND_MEMBER("m_posNode2", Node*, m_posNode2);
    HVR_BIND_MEMBER("m_teamNode2", Node*, m_teamNode2);
    HVR_BIND_MEMBER("m_teamTitleTxt", HVRLabel*, m_teamTitleTxt);
    HVR_BIND_MEMBER("m_teamStatusTxt", HVRLabel*, m_teamStatusTxt);
    HVR_BIND_MEMBER("m_teamTimeTxt", HVRLabel*, m_teamTimeTxt);
    HVR_BIND_MEMBER("m_targetTitle", HVRLabel*, m_targetTitle);
    HVR_BIND_MEMBER("m_teamTargetPosTxt1", HVRLabel*, m_teamTargetPosTxt1);
    HVR_BIND_MEMBER("m_teamTargetTxt", HVRLabel*, m_teamTargetTxt);
    HVR_BIND_MEMBER("m_cityIconNode", Node*, m_cityIconNode);
    HVR_BIND_MEMBER("m_cityIcon", Node*, m_cityIcon);
    HVR_BIND_MEMBER("m_teamAction1", Sprite*, m_teamAction1);
    HVR_BIND_MEMBER("m_teamAction2", Sprite*, m_teamAction2);
    HVR_BIND_MEMBER("m_teamTxt1", HVRLabelTTF*, m_teamTxt1);
    HVR_BIND_MEMBER("m_teamTxt3", HVRLabelTTF*, m_teamTxt3);
    HVR_BIND_MEMBER("m_teamTxt2", HVRLabel*, m_teamTxt2);
    HVR_BIND_MEMBER("m_teamTxt4", HVRLabel*, m_teamTxt4);
    HVR_BIND_MEMBER("m_teamHeadNode1", Node*, m_teamHeadNode1);
    HVR_BIND_MEMBER("m_teamHeadNode2", Node*, m_teamHeadNode2);
    HVR_BIND_MEMBER("m_teamAttNode", Node*, m_teamAttNode);
    HVR_BIND_MEMBER("m_teamAttNode2", Node*, m_teamAttNode2);
    HVR_BIND_MEMBER("m_teamDefNode", Node*, m_teamDefNode);
    HVR_BIND_MEMBER("m_teamDefNode2", Node*, m_teamDefNode2);
    HVR_BIND_MEMBER("m_territoryNode", Node*, m_territoryNode);
    HVR_BIND_MEMBER("m_tTitleTxt", HVRLabel*, m_tTitleTxt);
    HVR_BIND_MEMBER("m_tStatusTxt", HVRLabel*, m_tStatusTxt);
    HVR_BIND_MEMBER("m_tTimeTxt", HVRLabel*, m_tTimeTxt);
    HVR_BIND_MEMBER("m_tNameTxt", HVRLabel*, m_tNameTxt);
    HVR_BIND_MEMBER("m_tTargetTxt", HVRLabel*, m_tTargetTxt);
    HVR_BIND_MEMBER("m_tCoordTxt", HVRLabel*, m_tCoordTxt);
    HVR_BIND_MEMBER("m_tNumTxt", HVRLabel*, m_tNumTxt);
    HVR_BIND_MEMBER("m_tHeadNode2", Node*, m_tHeadNode2);
    HVR_BIND_MEMBER("m_tPicNode", Node*, m_tPicNode);
    HVR_BIND_MEMBER("m_tPosNode", Node*, m_tPosNode);
    return false;
}
