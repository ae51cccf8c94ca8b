/*
 * Shows the exploration of one monster tile: the chain of monsters, a countdown with its bar and a
 * log of results. init finds out whether the player's own march is exploring there, then either
 * builds the view from data at hand or requests the detail, whose callback builds it. After that a
 * one-second timer drives the countdown, and result notices reload the log and the chain. The
 * record belongs to the world controller and is looked up by tile at each use. The dialog closes
 * when the time runs out, when the tile's exploration is reported over or once a recall is
 * confirmed.
 */
#include "view/dialog/allianceExplore/HVRMonsterAttackDetailDlg2.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/WorldCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRExploreInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMonsterSearchResultInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRMonsterAttackDetailDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/allianceExplore/HVRAllianceAttackCell.h"
#include "view/dialog/allianceExplore/HVRTextCell2.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kExploreSheets[] = {311, 313};
constexpr const char* kIdleMonster = "monster19430.png";

HVRWorldController* exploreWorld() { return HVRWorldController::getInstance(); }

// The own march at the tile; null without one.
HVRMarchInfo* ownMarchAt(unsigned tile) {
    // Two lookups: the tile leads to a march id and the id to the march. An id whose march is no
    // longer in the table also gives null. The returned pointer remains the table's, so callers
    // use it at once and do not store it.
    HVRWorldController* world = exploreWorld();
    const auto own = world->stationedMarchTable.find(tile);
    if (own == world->stationedMarchTable.end()) return nullptr;
    const auto march = world->marchs.find(own->second);
    return march != world->marchs.end() ? march->second.get() : nullptr;
}

std::string monsterName(const std::string& id) { return H::text(R::getString(H::dbItem(id), "name")); }

// The item table holds the icon name without its extension, so "abc" becomes "abc.png".
std::string monsterIcon(const std::string& id) { return R::getString(H::dbItem(id), "icon") + ".png"; }

}  // namespace

HVRMonsterAttackDetailDlg2* HVRMonsterAttackDetailDlg2::create(unsigned tileIndex) {
    auto* dialog = new (std::nothrow) HVRMonsterAttackDetailDlg2();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(tileIndex));
}

HVRMonsterAttackDetailDlg2::~HVRMonsterAttackDetailDlg2() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // Only an init that got as far as loading the sheets has any to release.
    if (m_sheetsLoaded)
        for (int sheet : kExploreSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVRMonsterAttackDetailDlg2::init(unsigned tileIndex) {
    if (!HVRBaseDialog::init()) return false;
    m_tileIndex = tileIndex;
    for (int sheet : kExploreSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    setTitleName(H::text("108655"));
    if (m_bg) m_bg->setPositionY(m_bg->getPositionY() - extend);
    if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - extend);
    // The order matters here. The top node moves by half the extension, and the tip node is then
    // placed another half below that new position: a top node at 600 with an extension of 100 goes
    // to 550, the tip node to 500.
    if (m_topNode) m_topNode->setPositionY(m_topNode->getPositionY() - extend / 2);
    if (m_tipNode && m_topNode) m_tipNode->setPositionY(m_topNode->getPositionY() - extend / 2);
    if (m_returnBtn) HVRCommonUtils::setButtonTitle(m_returnBtn.get(), H::text("108660"));

    if (HVRMarchInfo* march = ownMarchAt(m_tileIndex)) {
        // Only a march of one of these two types puts the dialog into its exploring state. Its
        // owner leads when the team id is the march's own id.
        m_exploring = march->marchType == 4 || march->marchType == 5;
        if (m_exploring) m_leader = march->team == march->uuid;
    }
    // Hidden in just one case: the player takes part in an exploration led by someone else.
    if (m_returnBtn) m_returnBtn->setVisible(m_leader || !m_exploring);

    HVRExploreInfo* explore = record();
    Array* results = exploreWorld()->getMonsterAckInfoByPt(static_cast<int>(m_tileIndex));
    // Data at hand is enough only if the record is filled and at least one result is known.
    // Otherwise initView waits for the answer to requestDetail.
    if (explore && explore->filled && results && results->count() > 0) initView();
    else requestDetail();
    return true;
}

// Looked up anew on each call and null when the table has no entry, so callers must test the
// result.
HVRExploreInfo* HVRMonsterAttackDetailDlg2::record() const {
    const auto& table = exploreWorld()->monsterAttackTable;
    const auto it = table.find(m_tileIndex);
    return it != table.end() ? it->second.get() : nullptr;
}

std::vector<std::string> HVRMonsterAttackDetailDlg2::monsters() const {
    HVRExploreInfo* explore = record();
    // The order field lists the monster ids with a bar between them: "a|b|c" gives three. Without
    // a record the chain is empty, which the users of this method check before they index it.
    return explore ? H::split(explore->order, "|") : std::vector<std::string>{};
}

void HVRMonsterAttackDetailDlg2::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRMonsterAttackDetailDlg2::onResultAdded, notice::kWorldMonsterResearchChange);
    centre->addObserver(this, &HVRMonsterAttackDetailDlg2::onExploreOver, notice::kWorldMonsterOverBack);
}

void HVRMonsterAttackDetailDlg2::onExit() {
    // Stops the countdown timer, so it does not tick for a dialog that has left the stage.
    unscheduleAllCallbacks();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kWorldMonsterResearchChange);
    centre->removeObserver(this, notice::kWorldMonsterOverBack);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRMonsterAttackDetailDlg2::removeSpinner() {
    if (m_spinner && m_spinner->getParent()) m_spinner->removeFromParent();
    m_spinner = nullptr;
}

void HVRMonsterAttackDetailDlg2::requestDetail() {
    removeSpinner();
    m_spinner = HVRGameController::getInstance()->showWaitInterface(this, 64);
    HVRMarchInfo* march = ownMarchAt(m_tileIndex);
    // The owner's id is sent only for a march that belongs to a team; a march without one, or no
    // march at all, sends an empty string.
    const std::string leader = march && !march->team.empty() ? march->ownerUid : std::string();
    auto* command = new WorldDetailCommand(static_cast<int>(m_tileIndex), HVRGlobalData::shared()->playerInfo.viewServerId, leader);
    // The callback is set first, because the command must not be touched after sendAndRelease.
    command->setCallback(m_alive.callback(&HVRMonsterAttackDetailDlg2::initView));
    command->sendAndRelease();
}

void HVRMonsterAttackDetailDlg2::initView(Ref*) {
    removeSpinner();
    m_results = exploreWorld()->getMonsterAckInfoByPt(static_cast<int>(m_tileIndex));
    // The table is made once; a second run of initView only reloads it with the results fetched
    // above.
    if (!m_table) m_table = createVerticalListIn(m_listNode.get(), this, this, 3);
    if (m_table) m_table->reloadData();
    schedule([this](float dt) { updateViewTime(dt); }, 1.0f, "exploreTime");
    // The countdown call below may close the dialog, and this reference keeps the object alive for
    // refreshMaze after it.
    AutoSafeRef keep(this);
    // Called once by hand, since the timer would leave the time and the bar unset for the first
    // second.
    updateViewTime(0);
    refreshMaze();
}

std::string HVRMonsterAttackDetailDlg2::percentText(float progress) {
    char text[16];
    // The format has no decimals and rounds, so 0.456 becomes "46%".
    std::snprintf(text, sizeof text, "%.f", static_cast<double>(progress) * 100);
    return std::string(text) + "%";
}

void HVRMonsterAttackDetailDlg2::updateViewTime(float) {
    HVRExploreInfo* explore = record();
    const int end = explore ? explore->endTime : 0;
    const int start = explore ? explore->startTime : 0;
    const int64_t left = HVRGlobalData::shared()->changeTime(end) - HVRGlobalData::shared()->getWorldTime();
    if (left <= 0) {
        // closeSelf may drop the last outside reference, so the object is held until the method
        // returns.
        AutoSafeRef keep(this);
        // The march entry goes as well, so that ownMarchAt no longer finds a march at a tile whose
        // time is over.
        exploreWorld()->stationedMarchTable.erase(m_tileIndex);
        unschedule("exploreTime");
        closeSelf();
        return;
    }
    // The remaining time is 64 bits wide and is capped before the cast, since a larger value would
    // not fit the int parameter.
    if (m_timeTTF) m_timeTTF->setString(H::text("108673") + HVRCommonUtils::timeLeftToCountDown(static_cast<int>(std::min<int64_t>(left, INT32_MAX)), ":"));
    // A record whose end equals its start has no length: 0 %.
    const float progress = HVRMonsterAttackDetailDlg::progressOf(static_cast<double>(left), static_cast<double>(end) - start);
    if (m_cdProgress) {
        const float width = m_cdProgress->getContentSize().width;
        // Scales the sprite from its own width to its share of kBarWidth: progress 0.5 draws half
        // of kBarWidth whatever the picture's size. A width of 0 would divide by zero and gives
        // scale 0 instead.
        m_cdProgress->setScaleX(width > 0 ? progress * kBarWidth / width : 0);
    }
    if (m_progressTTF) m_progressTTF->setString(percentText(progress));
}

Node* HVRMonsterAttackDetailDlg2::getSlot(int slot) const {
    // Slots count from 1, matching the child tags in the layout; a number outside 1 to kSlots
    // gives null.
    return m_monsterNode && slot >= 1 && slot <= kSlots ? m_monsterNode->getChildByTag(slot) : nullptr;
}

Sprite* HVRMonsterAttackDetailDlg2::getLight(int slot) const {
    // Slot k has its light at index k - 1, so slot 1 reads m_lights[0].
    return slot >= 1 && slot <= kSlots ? m_lights[slot - 1].get() : nullptr;
}

void HVRMonsterAttackDetailDlg2::refreshMaze() {
    // Both branches can end in updateViewTime, which may close the dialog while this method is
    // still running.
    AutoSafeRef keep(this);
    // Without an exploration of the player's own, the resting view is drawn: no locks, only the
    // first light and the idle monster.
    if (!m_exploring) {
        for (int k = 1; k <= kSlots; ++k) {
            if (Node* slot = getSlot(k))
                if (Node* lock = slot->getChildByTag(3)) lock->setVisible(false);
            if (Sprite* light = getLight(k)) light->setVisible(false);
        }
        if (m_iconNode) {
            m_iconNode->removeAllChildren();
            if (Sprite* idle = HVRLoadSprite::createSprite(kIdleMonster)) m_iconNode->addChild(idle);
        }
        if (Sprite* light = getLight(1)) light->setVisible(true);
        if (m_nameTTF) m_nameTTF->setString(H::text("1000112"));
        updateViewTime(0);
        return;
    }
    const std::vector<std::string> chain = monsters();
    // This return also protects the next line, where size() - 1 would wrap around for an empty
    // chain.
    if (chain.empty()) return;
    // Index of the monster now being faced, which equals the number of results but stops at the
    // last one. Four monsters with two results give 2, so slots 1 to 3 are open and slot 4 is
    // locked; with four results it stays at 3.
    const size_t done = std::min(resultCount(), chain.size() - 1);
    // Monsters beyond the last slot are not drawn.
    const size_t used = std::min(chain.size(), static_cast<size_t>(kSlots));
    for (size_t i = 0; i < used; ++i) {
        Node* slot = getSlot(static_cast<int>(i) + 1);
        if (!slot) continue;
        const bool locked = i > done;
        // If the icon has no frame in the cache, the slot keeps the picture it had.
        if (auto* picture = dynamic_cast<Sprite*>(slot->getChildByTag(2)))
            if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(monsterIcon(chain[i])))
                picture->setSpriteFrame(frame);
        if (Node* lock = slot->getChildByTag(3)) lock->setVisible(locked);
        if (Node* marker = slot->getChildByTag(4)) marker->setVisible(false);
        // The grey state is set for open slots too, so a slot unlocked since the last refresh gets
        // its colours back. The marker, tag 4, is left out.
        for (int child = 1; child <= 3; ++child)
            if (auto* sprite = dynamic_cast<Sprite*>(slot->getChildByTag(child))) HVRCommonUtils::setSpriteGray(sprite, locked);
    }
    // The loop hid every marker it met, so only the current slot shows one. If the current monster
    // lies past the drawn slots, no marker appears.
    if (done + 1 <= used)
        if (Node* slot = getSlot(static_cast<int>(done) + 1))
            if (Node* marker = slot->getChildByTag(4)) marker->setVisible(true);
    if (m_iconNode) {
        // The old picture is removed first, otherwise each refresh would stack another on top.
        m_iconNode->removeAllChildren();
        if (Sprite* current = HVRLoadSprite::createSprite(monsterIcon(chain[done]))) m_iconNode->addChild(current);
    }
    if (m_nameTTF) m_nameTTF->setString(monsterName(chain[done]));
    if (!m_card && m_tipNode) {
        // Made once and hidden, with no monster yet; refreshAttackCellPos fills it when a slot is
        // touched.
        m_card = HVRAllianceAttackCell::create("");
        if (m_card) {
            m_card->setVisible(false);
            m_tipNode->addChild(m_card.get(), 1);
        }
    }
    updateViewTime(0);
}

void HVRMonsterAttackDetailDlg2::refreshAttackCellPos(int slot) {
    const std::vector<std::string> chain = monsters();
    if (chain.empty()) return;
    const int last = static_cast<int>(chain.size()) - 1;
    // Slot numbers start at 1 and indices at 0, and the result is kept inside the chain. With
    // three monsters, slot 2 gives index 1, while slot 5 gives 2, the last monster.
    const int index = std::max(0, std::min(slot - 1, last));
    if (!m_card && m_tipNode) {
        m_card = HVRAllianceAttackCell::create("");
        if (m_card) m_tipNode->addChild(m_card.get(), 1);
    }
    if (!m_card) return;
    m_card->setInfo(chain[static_cast<size_t>(index)]);
    m_card->setPosition(0, 200);
    m_card->setVisible(true);
}

std::string HVRMonsterAttackDetailDlg2::lastRowText() const {
    const std::vector<std::string> chain = monsters();
    const size_t results = resultCount();
    // The closing line depends on how far the chain has come. With four monsters, no result names
    // the first one; two results name the monster of the latest result and the third of the chain.
    // With four results, or when not exploring, the resting text is used.
    if (m_exploring && !chain.empty()) {
        if (results == 0) return H::text("1000146", {monsterName(chain[0])});
        if (results < chain.size()) {
            auto* latest = dynamic_cast<HVRMonsterSearchResultInfo*>(m_results->objectAtIndex(results - 1));
            return H::text("1000137", {monsterName(latest ? latest->armyId : ""), monsterName(chain[results])});
        }
    }
    return H::text("108658");
}

std::string HVRMonsterAttackDetailDlg2::rowText(ssize_t index) const {
    if (index < 0) return "";
    // Any index past the results stands for the closing row.
    if (static_cast<size_t>(index) >= resultCount()) return lastRowText();
    auto* result = dynamic_cast<HVRMonsterSearchResultInfo*>(m_results->objectAtIndex(static_cast<size_t>(index)));
    return result ? result->eventText : "";
}

// One row more than there are results, for the closing line: three results make four rows, and an
// empty log still has one.
ssize_t HVRMonsterAttackDetailDlg2::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(resultCount()) + 1; }

Size HVRMonsterAttackDetailDlg2::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) > resultCount()) return Size(0, 0);
    // The last row is measured on its resting text, whatever it shows.
    const bool last = static_cast<size_t>(index) == resultCount();
    return Size(kRowWidth, HVRTextCell::rowHeight(last ? H::text("108658") : rowText(index)));
}

TableViewCell* HVRMonsterAttackDetailDlg2::tableCellAtIndex(TableView* table, ssize_t index) {
    // An index equal to the result count is valid, as it is the closing row.
    if (index < 0 || static_cast<size_t>(index) > resultCount()) return nullptr;
    const bool last = static_cast<size_t>(index) == resultCount();
    if (auto* reused = dynamic_cast<HVRTextCell2*>(table->dequeueCell())) {
        reused->setData(rowText(index), last);
        return reused;
    }
    return HVRTextCell2::create(rowText(index), last);
}

void HVRMonsterAttackDetailDlg2::onResultAdded(Ref* object) {
    auto* result = dynamic_cast<HVRMonsterSearchResultInfo*>(object);
    // The notice is sent for other tiles too, so only a result whose wp matches this dialog's tile
    // causes a redraw.
    if (!isRunning() || !result || result->wp != static_cast<int>(m_tileIndex)) return;
    if (m_table) m_table->reloadData();
    refreshMaze();
}

void HVRMonsterAttackDetailDlg2::onExploreOver(Ref* object) {
    auto* tile = dynamic_cast<Integer*>(object);
    // Here the notice carries the bare tile index; another tile's number or another type of object
    // is ignored.
    if (tile && tile->getValue() == static_cast<int>(m_tileIndex)) closeSelf();
}

void HVRMonsterAttackDetailDlg2::onReturnClick(Ref*, Control::EventType) {
    // The answer may come much later, so the callback holds a counted reference that keeps the
    // dialog alive until the question is gone.
    HVRSafeObject<HVRMonsterAttackDetailDlg2> self(this);
    HVRYesNoDlg::show(H::text("108667"), [self] { self->confirmReturn(); });
}

void HVRMonsterAttackDetailDlg2::confirmReturn() {
    const auto& own = exploreWorld()->stationedMarchTable;
    // Looked up again instead of being carried over from the click, since the march may have ended
    // while the question was open.
    const auto it = own.find(m_tileIndex);
    if (it == own.end() || it->second.empty()) return;
    // Holds the dialog through the scene call, so that closeSelf below still has a valid object.
    AutoSafeRef keep(this);
    Dictionary* info = Dictionary::create();
    info->setObject(String::create(it->second), "marchId");
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->afterMarchCancel(info);
    closeSelf();
}

bool HVRMonsterAttackDetailDlg2::onTouchBegan(Touch* touch, Event*) {
    if (m_card) m_card->setVisible(false);
    // Without an exploration there is no chain to explain; the touch is left unclaimed once the
    // card is hidden.
    if (!m_exploring) return false;
    for (int k = 1; k <= kSlots; ++k) {
        Node* slot = getSlot(k);
        Node* frame = slot ? slot->getChildByTag(1) : nullptr;
        if (frame && isTouchInside(frame, touch)) {
            // The first slot frame under the finger wins, and the card stays up as long as the
            // touch lasts.
            refreshAttackCellPos(k);
            break;
        }
    }
    // Claimed even when no slot was hit, so onTouchEnded follows and can hide the card.
    return true;
}

void HVRMonsterAttackDetailDlg2::onTouchEnded(Touch*, Event*) {
    if (m_card) m_card->setVisible(false);
}

bool HVRMonsterAttackDetailDlg2::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Sprite*, m_bg);
    HVR_BIND_MEMBER("m_topNode", Node*, m_topNode);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_tipNode", Node*, m_tipNode);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_monsterNode", Node*, m_monsterNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_nameTTF", HVRLabel*, m_nameTTF);
    HVR_BIND_MEMBER("m_timeTTF", HVRLabel*, m_timeTTF);
    HVR_BIND_MEMBER("m_progressTTF", HVRLabel*, m_progressTTF);
    HVR_BIND_MEMBER("m_cdProgress", Scale9Sprite*, m_cdProgress);
    HVR_BIND_MEMBER("m_returnBtn", ControlButton*, m_returnBtn);
    // The layout numbers its lights from 1 and the array from 0, the same shift that getLight
    // applies.
    HVR_BIND_MEMBER("m_light_1", Sprite*, m_lights[0]);
    HVR_BIND_MEMBER("m_light_2", Sprite*, m_lights[1]);
    HVR_BIND_MEMBER("m_light_3", Sprite*, m_lights[2]);
    HVR_BIND_MEMBER("m_light_4", Sprite*, m_lights[3]);
    HVR_BIND_MEMBER("m_light_5", Sprite*, m_lights[4]);
    HVR_BIND_MEMBER("m_light_6", Sprite*, m_lights[5]);
    return false;
}

SelectorResolver::MenuItemHandler HVRMonsterAttackDetailDlg2::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRMonsterAttackDetailDlg2::onResolveCCBCCControlSelector(Ref* target,
                                                                                          const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onReturnClick", onReturnClick);
    return {};
}
