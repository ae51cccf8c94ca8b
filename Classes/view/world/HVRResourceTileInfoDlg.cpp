/*
 * Shows a resource tile's level, coordinates, amount and gathering speed, with a collected amount
 * and a boost countdown that keep running. init loads the layout, whose nodes are bound through
 * onAssignCCBMemberVariable, and refreshView then fills them. When the tile's owner name is the
 * player's, refreshView also creates the troop list and getTroopData requests the march's details;
 * troopDataBack turns the reply into m_rows, from which the table builds its ResourceTroopInfo
 * cells. Between onEnter and onExit, update refreshes the changing texts, and leaving cancels
 * replies still awaited.
 */
#include "view/world/HVRResourceTileInfoDlg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsIcons.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRCommonActions.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRUseItemStatusDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {

// Halves away from zero, kept inside int.
int roundedToInt(double value) {
    // NaN and both infinities give 0. The limits are tested before the cast, because converting a
    // double outside int's range is undefined.
    if (!std::isfinite(value)) return 0;
    const double rounded = std::round(value);
    if (rounded >= 2147483647.0) return 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int literal.
    if (rounded <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(rounded);
}

}  // namespace

HVRResourceTileInfoDlg* HVRResourceTileInfoDlg::create(const HVRWorldCityInfo& info, const Gathering& gathering,
                                                       int amountLeft) {
    auto* dialog = new (std::nothrow) HVRResourceTileInfoDlg(info, gathering, amountLeft);
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRResourceTileInfoDlg::~HVRResourceTileInfoDlg() {
    // The table holds pointers to this dialog as data source and delegate; clearing them keeps a
    // table that outlives the dialog from calling into it.
    if (m_table) {
        m_table->setMultiTableViewDataSource(nullptr);
        m_table->setMultiColTableViewDelegate(nullptr);
    }
    HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRResourceTileInfoDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    // onExit calls refreshDirection as the counterpart.
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->hideDirection();
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Must come before refreshView, which may create the table, and the table's cell count reads
    // m_rows.
    m_rows = Array::create();
    refreshView();
    return true;
}

// A speed of 0.5 per second gives 1800 per hour.
int HVRResourceTileInfoDlg::speedPerHour(double perSecond) { return roundedToInt(perSecond * 3600); }

// perHour already contains the bonus, so the base is found by division: 1500 at an effect of 25
// has factor 1.25 and base 1200, which leaves a bonus of 300. An effect of -100 or lower gives 0
// instead of dividing by zero or a negative factor.
int HVRResourceTileInfoDlg::bonusPerHour(int perHour, double effect) {
    const double factor = 1 + effect / 100;
    if (!std::isfinite(factor) || factor <= 0) return 0;
    return roundedToInt(perHour - perHour / factor);
}

// Times are in milliseconds and speed is per second, hence the division by 1000. A changeTime of 0
// counts from the start; otherwise the amount at the change is the base: 100 collected, then 20000
// ms at speed 2, gives 140, which a load of 120 caps to 120. Fractions are dropped, and a negative
// or non-finite amount gives 0.
int HVRResourceTileInfoDlg::collectedAt(const Gathering& g, double now) {
    const double amount = g.changeTime == 0 ? (now - g.start) * g.speed / 1000
                                            : g.collectedAtChange + (now - g.changeTime) * g.speed / 1000;
    if (!std::isfinite(amount) || amount <= 0) return 0;
    const double capped = std::min(amount, static_cast<double>(std::max(0, g.load)));
    return static_cast<int>(capped);
}

// Finds a bound label by its member name. Names outside this table, m_smalIntoTxt among them, give
// null, and so does a listed label that was never bound.
HVRLabel* HVRResourceTileInfoDlg::label(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> labels[] = {
        {"m_nameAndLevelText", m_nameAndLevelText.get()}, {"m_addressTxt", m_addressTxt.get()},
        {"m_capLabel", m_capLabel.get()},                 {"m_capText", m_capText.get()},
        {"m_speedText", m_speedText.get()},               {"m_speedAddText", m_speedAddText.get()},
        {"m_speedTimeText", m_speedTimeText.get()},       {"m_alreadyGetText", m_alreadyGetText.get()},
        {"m_introText", m_introText.get()},               {"m_troopTitleText", m_troopTitleText.get()}};
    for (const auto& entry : labels)
        if (member == entry.first) return entry.second;
    return nullptr;
}

void HVRResourceTileInfoDlg::refreshView() {
    const int type = m_info.resource.type;
    if (m_troopTitleText) m_troopTitleText->setString(H::text("108638"));
    if (m_icon) {
        // Cleared first so that a repeated refresh does not stack icons.
        m_icon->removeAllChildren();
        if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getResourceIconByType(type))) {
            HVRCommonUtils::setSpriteMaxSize(icon, 30);
            m_icon->addChild(icon);
        }
    }
    if (m_nameAndLevelText)
        m_nameAndLevelText->setString(H::text("108634") + std::to_string(m_info.resource.level) + " " +
                                      HVRCommonUtils::getResourceProductByType(type));
    const Vec2 point = HVRWorldController::getInstance()->getPointByIndex(static_cast<int>(m_info.cityIndex));
    if (m_addressTxt)
        m_addressTxt->setString("X:" + std::to_string(static_cast<int>(point.x)) + "  " + "Y:" +
                                std::to_string(static_cast<int>(point.y)));
    if (m_capLabel) m_capLabel->setString(H::text("108870", {""}));
    if (m_capText) m_capText->setString(CC_CMDITOA(m_amountLeft));
    const int perHour = speedPerHour(m_gathering.speed);
    const int bonus = bonusPerHour(perHour, HVRCommonUtils::getEffectValueByNum(kGatherEffect, true));
    // The speed is split over two labels: with 1500 per hour and a bonus of 300, this one shows
    // 1200 and m_speedAddText shows the 300. A gem tile shows the full speed here and no bonus.
    if (m_speedText) m_speedText->setString(H::text("108869", {CC_CMDITOA(isGem() ? perHour : perHour - bonus)}));
    if (bonus != 0 && !isGem() && m_speedAddText) {
        m_speedAddText->setString("+ " + CC_CMDITOA(bonus) + H::text("102201"));
        m_speedAddText->setColor(Color3B(10, 165, 11));
    }
    if (m_introText) m_introText->setString(H::text(isGem() ? "108631" : "108629"));
    if (m_line1) m_line1->setVisible(true);
    // For type text "5" the time label carries a fixed text instead of a countdown. update tests
    // the same value and leaves the label alone, so the two conditions must stay in step.
    if (m_info.resourceTypeText == "5") {
        if (m_toolUseBtn) m_toolUseBtn->setVisible(false);
        if (m_speedTimeText) m_speedTimeText->setString(H::text("135011"));
    } else {
        if (m_toolUseBtn) {
            m_toolUseBtn->setVisible(true);
            m_toolUseBtn->setTitleForState(H::text("102359"), Control::State::NORMAL);
        }
        HVRToolController::getInstance()->refillStatusGoods();
    }
    // Ownership is decided by comparing the owner's name with the player's.
    if (m_info.ownerName != HVRGlobalData::shared()->playerInfo.name) {
        if (m_troopTitleText) m_troopTitleText->setVisible(false);
        if (m_buildBG) {
            // Without a troop list the background shrinks to the intro text, so that text must be
            // set before its height is measured here.
            const float intro = m_introText ? std::floor(m_introText->getContentSize().height * m_introText->getOriginScaleY()) : 0;
            m_buildBG->setContentSize(Size(m_buildBG->getContentSize().width, intro + kForeignExtra));
        }
    } else {
        if (m_buildBG) m_buildBG->setContentSize(Size(m_buildBG->getContentSize().width, kOwnHeight));
        // Created once and kept; later refreshes reuse the table and reload its data when a reply
        // arrives.
        if (!m_table) m_table = HVRMultiColumnTableView::createListIn(m_listContainer.get(), this, this);
        getTroopData();
    }
    // Fills the running labels at once instead of leaving them until the first scheduled update.
    update(0);
}

void HVRResourceTileInfoDlg::update(float) {
    const int collected = collectedAt(m_gathering, HVRWorldController::getInstance()->getTime());
    // Remembers the last shown value, so the text is rebuilt when the number changes and not on
    // every frame.
    if (collected != m_shownCollected && m_alreadyGetText) {
        m_shownCollected = collected;
        m_alreadyGetText->setString(H::text("108868", {CC_CMDITOA(collected)}));
    }
    if (m_info.resourceTypeText != "5" && m_speedTimeText) {
        // -1 stands for no boost and is shown as 00:00:00. A running boost is held at 0 or more,
        // so it cannot be mistaken for that marker.
        const int boost = HVRCommonUtils::hasSpeedEffect(kGatherStatus) ? std::max(0, HVRCommonUtils::getSpeedEffectTime(kGatherStatus)) : -1;
        if (boost != m_shownBoost) {
            m_shownBoost = boost;
            m_speedTimeText->setString(H::text("102361") +
                                       (boost >= 0 ? HVRCommonUtils::timeLeftToCountDown(boost, ":") : std::string("00:00:00")));
        }
    }
    if (m_toolUseBtn && m_toolUseBtn->isVisible() && m_alreadyGetText &&
        HVRLocalController::shared()->getLanguageFileName() == "ru")
        m_toolUseBtn->setPositionY(m_alreadyGetText->getPositionY());
}

void HVRResourceTileInfoDlg::getTroopData() {
    // Only the player's own march: another player's march on the tile is none of ours to ask for.
    m_marchId.clear();
    // The loop does not stop at a match, so if several own marches end on this tile, the last one
    // visited is used.
    for (const auto& entry : HVRWorldController::getInstance()->marchs) {
        const HVRMarchInfo* march = entry.second.get();
        if (march && march->ownerType == 0 && march->endPointIndex == static_cast<int>(m_info.cityIndex))
            m_marchId = march->uuid;
    }
    // With no march found, no request is sent and the rows stay as they are.
    if (m_marchId.empty()) return;
    auto* command = new WorldMarchDetailUpdateCommand(m_marchId);
    // The dialog is the callback's target, which is what cancelForTarget in onExit relies on.
    command->setCallback(CallFuncO::create(this, &HVRResourceTileInfoDlg::troopDataBack, nullptr));
    command->sendAndRelease();
}

void HVRResourceTileInfoDlg::troopDataBack(Ref* object) {
    auto* result = dynamic_cast<NetResult*>(object);
    // A failed reply leaves the rows already shown.
    if (!result || result->getErrorCode() != NetResult::kSuccess) return;
    // Cleared before the data is examined, so a successful reply without "uuid" or "soldiers"
    // empties the list.
    m_rows->removeAllObjects();
    auto* data = dynamic_cast<Dictionary*>(result->getData());
    Array* soldiers = data && R::has(data, "uuid") ? R::findArray(data, "soldiers") : nullptr;
    if (soldiers) {
        for (Ref* element : *soldiers) {
            auto* soldier = dynamic_cast<Dictionary*>(element);
            if (!soldier) continue;
            Dictionary* row = Dictionary::create();
            // A negative count becomes 0. It is stored as text, and ResourceTroopInfo::refreshView
            // reads it back as a number.
            row->setObject(String::create(std::to_string(std::max(0, R::getInt(soldier, "count")))), "count");
            row->setObject(String::create(R::getString(soldier, "armyId")), "armyId");
            m_rows->addObject(row);
        }
    }
    // The cell count and the cells come from m_rows, so the table must reload after it changes.
    if (m_table) m_table->reloadData();
}

void HVRResourceTileInfoDlg::onToolUseBtnClick(Ref*, Control::EventType) {
    // closeSelf may drop the last outside reference to this dialog, so one is held until the
    // method ends.
    AutoSafeRef keep(this);
    closeSelf();
    if (HVRBaseDialog* items = HVRUseItemStatusDlg::create(kGatherStatus, H::text("101406"), H::text("101448")))
        HVRDialogController::getInstance()->addDialogInView(items, true);
}

void HVRResourceTileInfoDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // Starts the per-frame calls of update; onExit ends them with unscheduleAllCallbacks.
    scheduleUpdate();
}

void HVRResourceTileInfoDlg::onExit() {
    // Replies that come after it left call nobody (and hold it no longer).
    HVRNetController::shared()->cancelForTarget(this);
    unscheduleAllCallbacks();
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->refreshDirection();
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims touches on the visible tool button or outside the background. Other touches inside the
// panel are declined, which leaves them to other receivers such as the troop list. Without a
// background, any touch is claimed.
bool HVRResourceTileInfoDlg::onTouchBegan(Touch* touch, Event*) {
    const bool onTool = m_toolUseBtn && m_toolUseBtn->isVisible() && isTouchInside(m_toolUseBtn.get(), touch);
    return onTool || !m_buildBG || !isTouchInside(m_buildBG.get(), touch);
}

void HVRResourceTileInfoDlg::onTouchEnded(Touch* touch, Event*) {
    // The dialog claims the button's touch itself and therefore calls the handler directly. It
    // returns at once, because the handler has already closed the dialog.
    if (m_toolUseBtn && m_toolUseBtn->isVisible() && isTouchInside(m_toolUseBtn.get(), touch)) {
        onToolUseBtnClick(m_toolUseBtn.get(), Control::EventType::TOUCH_UP_INSIDE);
        return;
    }
    // A touch that began outside but ends on the panel closes nothing.
    if (!m_buildBG || !isTouchInside(m_buildBG.get(), touch)) closeSelf();
}

ssize_t HVRResourceTileInfoDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    // Two troops share a table line, rounded up: 5 rows need 3 lines and 4 rows need 2.
    return static_cast<ssize_t>((m_rows->count() + 1) / 2);
}

TableViewCell* HVRResourceTileInfoDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) {
    // The index counts single grids, not lines. With 5 rows, the sixth grid has index 5 and gets
    // null, so the last place stays empty.
    if (index < 0 || static_cast<size_t>(index) >= static_cast<size_t>(m_rows->count())) return nullptr;
    auto* row = dynamic_cast<Dictionary*>(m_rows->objectAtIndex(static_cast<ssize_t>(index)));
    // A grid that scrolled out is refilled with the new row before another one is created.
    if (auto* reused = table ? dynamic_cast<ResourceTroopInfo*>(table->dequeueGrid()) : nullptr) {
        reused->setData(row);
        return reused;
    }
    return ResourceTroopInfo::create(row);
}

// Runs while CCBLoadFile builds the layout, so the members are set by the time init reaches
// refreshView. The strings must match the names in the layout; a name not listed here returns
// false.
bool HVRResourceTileInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_nameAndLevelText", HVRLabel*, m_nameAndLevelText);
    HVR_BIND_MEMBER("m_addressTxt", HVRLabel*, m_addressTxt);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_capLabel", HVRLabel*, m_capLabel);
    HVR_BIND_MEMBER("m_capText", HVRLabel*, m_capText);
    HVR_BIND_MEMBER("m_speedText", HVRLabel*, m_speedText);
    HVR_BIND_MEMBER("m_speedAddText", HVRLabel*, m_speedAddText);
    HVR_BIND_MEMBER("m_speedTimeText", HVRLabel*, m_speedTimeText);
    HVR_BIND_MEMBER("m_alreadyGetText", HVRLabel*, m_alreadyGetText);
    HVR_BIND_MEMBER("m_introText", HVRLabel*, m_introText);
    HVR_BIND_MEMBER("m_troopTitleText", HVRLabel*, m_troopTitleText);
    HVR_BIND_MEMBER("m_line1", Scale9Sprite*, m_line1);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_smalIntoTxt", HVRLabel*, m_smalIntoTxt);
    HVR_BIND_MEMBER("m_toolUseBtn", ControlButton*, m_toolUseBtn);
    return false;
}

// --- one troop row ---

ResourceTroopInfo* ResourceTroopInfo::create(Dictionary* row) {
    auto* cell = new (std::nothrow) ResourceTroopInfo();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(row));
}

ResourceTroopInfo::~ResourceTroopInfo() {
    // The flag keeps a cell whose init failed before loading the sheet from releasing a load it
    // never made.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool ResourceTroopInfo::init(Dictionary* row) {
    if (!CCTableViewTouchIFCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The sheet is loaded before setData, which already creates the troop's icon.
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    setData(row);
    return true;
}

// Serves new and reused cells alike, so refreshView has to replace whatever the previous row left
// behind.
void ResourceTroopInfo::setData(Dictionary* row) {
    m_row = row;
    refreshView();
}

// The level is the last two digits plus one: an id ending in "03" gives 4 and one ending in "00"
// gives 1. An id shorter than two characters or without two final digits gives 0, which means no
// numeral.
int ResourceTroopInfo::levelOf(const std::string& armyId) {
    if (armyId.size() < 2) return 0;
    const std::string last = armyId.substr(armyId.size() - 2);
    // The cast is needed because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(last[0])) || !std::isdigit(static_cast<unsigned char>(last[1]))) return 0;
    return std::atoi(last.c_str()) + 1;
}

void ResourceTroopInfo::refreshView() {
    const std::string armyId = R::getString(m_row.get(), "armyId");
    if (m_nameTxt) {
        m_nameTxt->setString(HVRCommonUtils::getNameById(armyId));
        // Limits the name to a width of 140; a height of 0 lets it wrap onto as many lines as it
        // needs.
        m_nameTxt->setDimensions(Size(140, 0));
    }
    if (m_numTxt) m_numTxt->setString(CC_CMDITOA(R::getInt(m_row.get(), "count")));
    if (m_iconNode) {
        m_iconNode->removeAllChildren();
        // A type the game data lacks shows an empty record's picture; none is added for it.
        const auto& soldiers = HVRGlobalData::shared()->soldiers;
        const auto found = soldiers.find(armyId);
        // Declared in this scope because soldier may refer to it until the icon has been created.
        const HVRArmyInfo blank;
        const HVRArmyInfo& soldier = found != soldiers.end() ? found->second : blank;
        if (Sprite* icon = HVRLoadSprite::createSprite(soldier.getHeadIcon(0))) {
            icon->setPositionY(0);
            HVRCommonUtils::setSpriteMaxSize(icon, 100);
            m_iconNode->addChild(icon);
        }
    }
    if (m_levelNode) {
        // Cleared even when the level is 0, so a reused cell does not keep the former troop's
        // numeral.
        m_levelNode->removeAllChildren();
        const int level = levelOf(armyId);
        if (level > 0)
            if (Sprite* roman = HVRCommonUtils::getRomanSprite(level)) m_levelNode->addChild(roman);
    }
}

// Fills the cell's members during CCBLoadFile in init, ahead of the first setData.
bool ResourceTroopInfo::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_levelNode", Node*, m_levelNode);
    return false;
}
