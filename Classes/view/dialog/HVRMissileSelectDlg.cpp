/*
 * Shows the missiles the player has free and sends the chosen one at a map target. Opening the
 * dialog clears the previous choice, builds the sorted id list, loads the rows and soon after
 * selects the first. The choice is kept outside the dialog, in HVRTroopsController's
 * selectedMissileId, which the dialog writes and the rows read to decide whether they are marked.
 * A tap changes that id and posts a notification that brings the march button's picture up to
 * date. The march button sends the attack, and a successful reply closes all dialogs, while a
 * failed one enables the button again.
 */
#include "view/dialog/HVRMissileSelectDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/MissileCommands.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRTroopsController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Returns a reference, so callers assign the choice through it. The string belongs to the
// controller singleton and outlives the dialog.
std::string& chosenMissile() { return HVRTroopsController::getInstance()->selectedMissileId; }
void missileSound(const char* name) { HVRSoundController::sharedSound()->playEffects(name); }
void missilePost(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}
// The tier is the last two decimal digits of the id: "1203" gives 1203 % 100 = 3. An id that
// doesn't start with a number gives 0.
int missileTier(const std::string& id) { return static_cast<int>(std::strtol(id.c_str(), nullptr, 10) % 100); }

}  // namespace

HVRMissileSelectDlg* HVRMissileSelectDlg::create(const HVRWorldCityInfo& target) {
    auto* dialog = new (std::nothrow) HVRMissileSelectDlg(target);
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The table was given this dialog as data source and delegate. Clearing both keeps it from calling
// a destroyed dialog if something else still holds the table.
HVRMissileSelectDlg::~HVRMissileSelectDlg() {
    if (m_table) {
        m_table->setMultiTableViewDataSource(nullptr);
        m_table->setMultiColTableViewDelegate(nullptr);
    }
    HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
    HVRWorldController::getInstance()->occupyFlag = 0;
}

bool HVRMissileSelectDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    HVRTroopsController::getInstance()->resetGeneralToSend();
    HVRWorldController::getInstance()->marchHeroId.clear();
    m_lastTouchedId.clear();
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The background grows by this amount and the lower node moves down by it. The list does both:
    // with a bottom anchor, y 300 and height 400 become y 200 and height 500 for an extra of 100,
    // so its top edge stays at 700.
    const float extra = std::floor(getExtendHeight());
    if (m_bg) m_bg->setContentSize(Size(m_bg->getContentSize().width, m_bg->getContentSize().height + extra));
    if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - extra);
    if (m_infoList) {
        m_infoList->setPositionY(m_infoList->getPositionY() - extra);
        m_infoList->setContentSize(Size(m_infoList->getContentSize().width, m_infoList->getContentSize().height + extra));
        m_table = HVRMultiColumnTableView::createListIn(m_infoList.get(), this, this, 3);
    }
    // Must come before updateInfo: each row compares its id with the choice as it is filled, so an
    // id left from an earlier opening would show as marked and could be fired.
    chosenMissile().clear();
    if (m_timeText) m_timeText->setString(H::text("88100007"));
    if (m_timeLabel) m_timeLabel->setString(HVRCommonUtils::timeLeftToCountDown(0, ":"));
    setModelLayerOpacity(200);
    m_missileIds = generateData();
    if (m_hintText) m_hintText->setString(m_missileIds.empty() ? H::text("88100009") : std::string());
    updateInfo();
    // gridAtIndex fills m_rows during the reload in updateInfo, so the travel time is requested
    // only when at least one row was made. Otherwise the label keeps the zero countdown set above.
    if (!m_rows.empty()) {
        auto* detail = new MissileDetailCommand(m_target.cityIndex);
        detail->setCallback(CallFuncO::create(this, &HVRMissileSelectDlg::onDetailCallback, nullptr));
        detail->sendAndRelease();
    }
    return true;
}

// Insertion sort, highest tier first, leaving out missiles with none free. An id goes behind those
// of equal tier, so ties keep the map's order: tiers 3, 1, 3, 2 end as 3, 3, 2, 1.
std::vector<std::string> HVRMissileSelectDlg::generateData() {
    std::vector<std::string> ids;
    for (const auto& entry : HVRGlobalData::shared()->missiles) {
        if (entry.second.free <= 0) continue;
        const int tier = missileTier(entry.first);
        auto at = ids.begin();
        while (at != ids.end() && missileTier(*at) >= tier) ++at;
        ids.insert(at, entry.first);
    }
    return ids;
}

// For types 1 and 6 the attack goes to the parent's index, unless that is -1. With cityIndex 5021
// and parent 5020 the result is 5020; with parent -1 it is 5021.
int HVRMissileSelectDlg::targetTile(const HVRWorldCityInfo& target) {
    if ((target.cityType == 1 || target.cityType == 6) && target.parentCityIndex != -1) return target.parentCityIndex;
    return static_cast<int>(target.cityIndex);
}

void HVRMissileSelectDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(H::text("88100006"));
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRMissileSelectDlg::updateLoadInfo,
                                                                   notice::kTroopsBattleLoad);
    // Sets the button's picture at once, as the observer only hears of changes posted from now on.
    updateLoadInfo();
}

void HVRMissileSelectDlg::onExit() {
    // Replies that come after it left call nobody (and hold it no longer).
    HVRNetController::shared()->cancelForTarget(this);
    // Also drops the pending first selection if the dialog leaves before that timer fires.
    unscheduleAllCallbacks();
    stopAllActions();
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kTroopsBattleLoad);
    HVRBaseDialog::onExit();
}

void HVRMissileSelectDlg::updateInfo() {
    // The rows are made as the table asks for them.
    if (m_table) m_table->reloadData();
    else for (size_t i = 0; i < m_missileIds.size(); ++i) gridAtIndex(nullptr, static_cast<ssize_t>(i));
    // The selection waits for a later tick, so init returns with the choice still empty and the
    // button shows kNonePicture until then.
    scheduleOnce([this](float) { chooseTheFirstMissile(); }, 0.02f, "chooseTheFirstMissile");
    missileSound("world_atcbutton");
}

// With no rows the choice stays empty, and march then answers with a notice instead of an attack.
void HVRMissileSelectDlg::chooseTheFirstMissile() {
    if (m_rows.empty() || !m_rows.front()) return;
    m_rows.front()->isChoose(true);
    chosenMissile() = m_rows.front()->getMissileId();
    updateLoadInfo();
}

void HVRMissileSelectDlg::updateLoadInfo(Ref*) {
    setMarchButtonPicture(chosenMissile().empty() ? kNonePicture : kReadyPicture);
}

// The last picture name is remembered, so going from one missile to another, which posts the same
// notification each time, builds no new sprite.
void HVRMissileSelectDlg::setMarchButtonPicture(const std::string& picture) {
    if (picture == m_marchButtonPicture) return;
    m_marchButtonPicture = picture;
    if (!m_marchBtn) return;
    if (Scale9Sprite* background = HVRLoadSprite::createScale9Sprite(picture))
        m_marchBtn->setBackgroundSpriteForState(background, Control::State::NORMAL);
}

void HVRMissileSelectDlg::onDetailCallback(Ref* object) {
    auto* result = dynamic_cast<NetResult*>(object);
    if (!result || result->getErrorCode() != NetResult::kSuccess || !m_timeLabel) return;
    auto* params = dynamic_cast<Dictionary*>(result->getData());
    if (!params || !HVRDictReader::has(params, "missileTime")) return;
    const double ms = HVRDictReader::getDouble(params, "missileTime");
    // Refuses NaN, infinity, negative times and more than 1e9 seconds, so the cast below fits an
    // int. The division drops the fraction: 90500 ms shows as 90 seconds.
    if (!std::isfinite(ms) || ms < 0 || ms / 1000 > 1e9) return;
    m_timeLabel->setString(HVRCommonUtils::timeLeftToCountDown(static_cast<int>(ms / 1000), ":"));
}

void HVRMissileSelectDlg::onClickMarchBtn(Ref*, Control::EventType) { march(); }

void HVRMissileSelectDlg::march() {
    missilePost(notice::kGuideIndexChange, String::create("ED_attack"));
    if (m_rows.empty() || chosenMissile().empty()) {
        HVRYesNoDlg::showYesDialog(H::text("105112"), false, nullptr);
        missileSound("ui_click_disabled");
        return;
    }
    // One attack at a time: the flag holds from here until callSuccess clears it, whatever the
    // outcome.
    if (m_firing) return;
    missileSound("world_march");
    if (m_marchBtn) m_marchBtn->setEnabled(false);
    // Set before sending, so that a reply arriving during the send would clear the flag rather
    // than have it set again afterwards.
    m_firing = true;
    auto* attack = new WorldMissileAttackCommand(targetTile(m_target), chosenMissile());
    attack->setCallback(CallFuncO::create(this, &HVRMissileSelectDlg::callSuccess, nullptr));
    attack->sendAndRelease();
}

// Gets failures as well as successes. A null object or one that isn't a NetResult fails the cast
// and is treated as a failure.
void HVRMissileSelectDlg::callSuccess(Ref* object) {
    m_firing = false;
    auto* result = dynamic_cast<NetResult*>(object);
    if (!result || result->getErrorCode() != NetResult::kSuccess) {
        // Refused or unanswered: nothing flew, the player may try again.
        if (m_marchBtn) m_marchBtn->setEnabled(true);
        return;
    }
    // After a success the march button stays disabled. The dialogs are closed only while this one
    // is still on stage.
    if (isRunning()) HVRDialogController::getInstance()->removeAllDialog();
}

void HVRMissileSelectDlg::onClickTypeBtn(Ref*, Control::EventType) {
    if (HVRTipsDlg* tips = HVRTipsDlg::create(H::text("102194"), TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tips, false, true);
}

Node* HVRMissileSelectDlg::getGuideNode(const std::string& name) const {
    return name == "attack" ? m_marchBtn.get() : nullptr;
}

ssize_t HVRMissileSelectDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    return static_cast<ssize_t>(m_missileIds.size());
}

// Answers with a recycled cell if the table has one, else with a new one; an index outside the
// list gives null. updateInfo passes a null table when the layout has no list node, which goes
// straight to creation.
TableViewCell* HVRMissileSelectDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_missileIds.size()) return nullptr;
    const std::string& id = m_missileIds[static_cast<size_t>(index)];
    if (auto* reused = table ? dynamic_cast<MissileSelectCell*>(table->dequeueGrid()) : nullptr) {
        reused->setData(id);
        reused->setTag(static_cast<int>(index));
        // The cell's earlier slot isn't cleared, so one cell can stand in m_rows twice.
        // gridTouched copes with that because it compares the id the cell carries now, not its
        // position.
        if (static_cast<size_t>(index) < m_rows.size()) m_rows[static_cast<size_t>(index)] = reused;
        else m_rows.emplace_back(reused);
        return reused;
    }
    MissileSelectCell* cell = MissileSelectCell::create(id);
    if (!cell) return nullptr;
    cell->setTag(static_cast<int>(index));
    m_rows.emplace_back(cell);
    return cell;
}

void HVRMissileSelectDlg::gridTouched(HVRMultiColumnTableView*, TableViewCell* grid) {
    auto* row = dynamic_cast<MissileSelectCell*>(grid);
    if (!row) return;
    m_lastTouchedId = row->getMissileId();
    chosenMissile() = m_lastTouchedId;
    // Posted after the choice is written, because updateLoadInfo reads the new id when it is
    // notified.
    missilePost(notice::kTroopsBattleLoad);
    for (auto& each : m_rows)
        if (each) each->isChoose(each->getMissileId() == chosenMissile());
}

bool HVRMissileSelectDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_marchBtn", ControlButton*, m_marchBtn);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_hintText", HVRLabel*, m_hintText);
    return false;
}

SelectorResolver::ControlHandler HVRMissileSelectDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickMarchBtn", onClickMarchBtn);
    // The three type buttons share one handler and open the same tip.
    HVR_BIND_CONTROL_SELECTOR("onClickTypeABtn", onClickTypeBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickTypeBBtn", onClickTypeBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickTypeCBtn", onClickTypeBtn);
    return nullptr;
}

// --- one row ---

MissileSelectCell* MissileSelectCell::create(const std::string& missileId) {
    auto* cell = new (std::nothrow) MissileSelectCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(missileId));
}

bool MissileSelectCell::init(const std::string& missileId) {
    if (!CCTableViewTouchIFCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Comes after the layout is loaded, since that binds the labels and the icon node setData
    // fills.
    setData(missileId);
    return true;
}

// Fills new and recycled cells alike, so every part is rewritten. An id missing from the missile
// map shows a count of 0, no description and no icon.
void MissileSelectCell::setData(const std::string& missileId) {
    m_missileId = missileId;
    auto& missiles = HVRGlobalData::shared()->missiles;
    const auto it = missiles.find(missileId);
    m_free = it != missiles.end() ? it->second.free : 0;
    if (m_nameLabel) m_nameLabel->setString(HVRCommonUtils::getNameById(missileId));
    if (m_numText) m_numText->setString(H::text("104907") + ": " + std::to_string(m_free));
    if (m_infoText) m_infoText->setString(it != missiles.end() ? it->second.getDesc() : std::string());
    if (m_iconNode) {
        // A recycled cell still holds the icon of its former missile; without this the icons would
        // pile up.
        m_iconNode->removeAllChildren();
        if (it != missiles.end())
            if (Sprite* icon = HVRLoadSprite::createSprite(it->second.getHeadIcon(0))) m_iconNode->addChild(icon);
    }
    // Restores the mark on rows made or reused after the choice, for example when scrolled into
    // view, and removes one left from the cell's former missile.
    isChoose(missileId == chosenMissile());
}

// Changes only the look of the row; the caller sets the shared choice itself.
void MissileSelectCell::isChoose(bool chosen) {
    if (m_sprSel) m_sprSel->setVisible(chosen);
    if (m_selectedBg) m_selectedBg->setVisible(chosen);
}

bool MissileSelectCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_infoText", HVRLabel*, m_infoText);
    HVR_BIND_MEMBER("m_numText", HVRLabel*, m_numText);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_sprSel", Sprite*, m_sprSel);
    HVR_BIND_MEMBER("m_selectedBg", Scale9Sprite*, m_selectedBg);
    return false;
}
