/*
 * Shows a horizontal strip of skills read from the "sk" records and lets the player use a learned
 * one or go to the skill tree for one not yet learned. A tapped cell does not know the dialog: it
 * posts kSkillClick with its id, and the dialog, which listens between onEnter() and onExit(),
 * opens the detail panel. From then on m_selected drives the tip text, the button, the command and
 * the handling of its answer. A successful use ends in an effect panel inside the dialog, a scene
 * change or a notification to the city.
 */
#include "view/dialog/hero/HVRUseSkillDlg.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "command/AccountCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRSceneController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRGeneralSkillListDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// initDialog() loads and the destructor releases by walking this same array, so a sheet added here
// stays balanced.
constexpr int kSheets[] = {209, 105, 4};
constexpr int kCityScene = 1, kWorldScene = 11;
constexpr int kHarvestX = 2350, kHarvestY = 700;
constexpr const char* kLock = "icon_suo.png";
constexpr int kHintStep = 110;  ///< offset points per skill the left hint counts

// Without a lord every skill counts as unlearned. A true result therefore implies that
// lordGeneral() is not null, which onUseClick() relies on.
bool learned(const std::string& skillId) {
    HVRGeneralInfo* lord = HVRGlobalData::shared()->lordGeneral();
    return lord && lord->checkHaveStudy(skillId);
}

// The "type" of a skill item when it is a whole decimal number; -1 otherwise.
int skillType(const std::string& skillId) {
    const std::string type = HVRCommonUtils::getPropById(skillId, "type");
    int value = -1;
    const char* end = type.data() + type.size();
    auto [at, error] = std::from_chars(type.data(), end, value);
    // from_chars stops at the first character that does not fit, so the end check is what rejects
    // "12a"; "12" gives 12. Empty text, a leading space and a number too large for int all give
    // -1.
    return error == std::errc() && at == end && !type.empty() ? value : -1;
}

// The skill's icon, its larger side scaled to the size, in the holder; grey with the lock while
// unlearned.
Sprite* putIcon(Node* holder, const std::string& skillId, float size, bool gray) {
    if (!holder) return nullptr;
    // A recycled cell calls this again on the same holder; without the clearing, icons and locks
    // would pile up.
    holder->removeAllChildrenWithCleanup(true);
    Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(skillId));
    if (icon) {
        HVRCommonUtils::setSpriteMaxSize(icon, size, true);
        // Only the icon is greyed. The lock is a separate child of the holder and keeps its
        // colours.
        HVRCommonUtils::setSpriteGray(icon, gray);
        holder->addChild(icon);
    }
    // Added after the icon so that it is drawn on top, and added even when the icon could not be
    // created.
    if (gray)
        if (Sprite* lock = HVRLoadSprite::createSprite(kLock)) holder->addChild(lock);
    return icon;
}

}  // namespace

// --- a skill of the strip ---

HVRUseSkillCell* HVRUseSkillCell::create(const std::string& skillId) {
    auto* cell = new (std::nothrow) HVRUseSkillCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(skillId));
}

// The order matters: loading the layout binds the nodes that setData() fills, and the cell takes
// its size from the layout's root.
bool HVRUseSkillCell::initCell(const std::string& skillId) {
    if (!TableViewCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setData(skillId);
    return true;
}

// Serves new and recycled cells alike, so each state is set both ways: grey or coloured, cover
// shown or hidden, timer running or stopped.
void HVRUseSkillCell::setData(const std::string& skillId) {
    m_skillId = skillId;
    const bool gray = !learned(skillId);
    putIcon(m_head.get(), skillId, kIconSize, gray);
    if (m_clickNode) HVRCommonUtils::setSpriteGray(m_clickNode.get(), gray);
    const double left = HVRGeneralManager::getInstance()->getSkillCDLeft(skillId);
    if (m_cdNode) m_cdNode->setVisible(left > 0);
    if (m_timeTxt) m_timeTxt->setString(CC_SECTOA(H::truncToInt(left)));
    // A recycled cell may still be ticking for its former skill. The old timer goes first, and a
    // new one starts only while cool-down time is left.
    if (m_timerRunning) unschedule(kTimerKey);
    m_timerRunning = left > 0;
    if (m_timerRunning) schedule([this](float dt) { updateTime(dt); }, 1.0f, kTimerKey);
}

void HVRUseSkillCell::updateTime(float) {
    // The remaining time is read afresh on each tick and not counted down here, so a late tick
    // causes no drift. It is truncated before the test: 0.8 seconds left counts as 0 and hides the
    // cover.
    const int left = H::truncToInt(HVRGeneralManager::getInstance()->getSkillCDLeft(m_skillId));
    if (m_cdNode) m_cdNode->setVisible(left > 0);
    if (m_timeTxt) m_timeTxt->setString(CC_SECTOA(left));
}

void HVRUseSkillCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

// Mirrors onEnter(): touch goes off before the base class leaves the stage, as it went on after
// the base class had entered.
void HVRUseSkillCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool HVRUseSkillCell::onTouchBegan(Touch* touch, Event*) {
    // Declining a touch outside the picture leaves it to other listeners.
    return m_clickNode && isNodeVisible(this) && isTouchInside(m_clickNode.get(), touch);
}

void HVRUseSkillCell::onTouchEnded(Touch* touch, Event*) {
    // The finger must still be on the picture when it lifts; one that slid off selects nothing.
    if (!m_clickNode || !isTouchInside(m_clickNode.get(), touch)) return;
    if (m_ccNode) {
        // Stopping the running animation first keeps quick taps from overlapping two scalings. The
        // pulse takes 0.25 seconds and ends at scale 1.
        m_ccNode->stopAllActions();
        m_ccNode->runAction(Sequence::create({ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.1f, 1.0f)}));
    }
    // The id travels as a String object because a notification carries a Ref; onPicClick() casts
    // it back.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSkillClick, String::create(m_skillId));
}

bool HVRUseSkillCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    HVR_BIND_MEMBER("m_cdNode", Node*, m_cdNode);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_clickNode", Sprite*, m_clickNode);
    HVR_BIND_MEMBER("m_ccNode", Node*, m_ccNode);
    return false;
}

// --- the dialog ---

HVRUseSkillDlg* HVRUseSkillDlg::create() {
    auto* dialog = new (std::nothrow) HVRUseSkillDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

// The table refers to the dialog as data source and delegate without owning it, so both links are
// cut in case something else still holds the table.
HVRUseSkillDlg::~HVRUseSkillDlg() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // Sheets are released only if they were loaded: the base init() can fail before initDialog()
    // reaches them.
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

// Gives seconds: 28800 for the two named ids, 14400 for the others. In this dialog it only feeds
// the tip text; the time actually left comes from HVRGeneralManager.
int HVRUseSkillDlg::coolDownLength(const std::string& skillId) {
    return skillId == "601000" || skillId == "602700" ? 8 * 3600 : 4 * 3600;
}

bool HVRUseSkillDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set before the layout is loaded, so that a failed layout still leads to the release in the
    // destructor.
    m_sheetsLoaded = true;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    initLeftAndRightBtn(0);
    if (m_listContainer) {
        // m_skills is still empty here, so the table starts without cells; reloadData() further
        // down has to stay behind the loop that fills the list.
        m_table = TableView::create(this, m_listContainer->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::HORIZONTAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setTouchPriority(1);
            m_table->setDelegate(this);
            m_table->setTouchEnabled(false);  // the dialog scrolls it
            m_listContainer->addChild(m_table.get());
        }
    }
    // Empty means that no skill is picked; updateCDTime() and onUseClick() do nothing in that
    // state.
    m_selected.clear();
    if (m_moveNode) m_moveNode->runAction(MoveTo::create(0.7f, Vec2(320, 280)));
    for (const auto& entry : *H::dbGroup("sk")) {
        const int type = skillType(entry.first);
        // The range also drops records without a numeric type, since skillType() gives -1 for
        // them.
        if (type >= 10 && type <= 16) m_skills.push_back(entry.first);
    }
    if (m_useSkillNode) m_useSkillNode->setVisible(false);
    if (m_useNode) m_useNode->setVisible(false);
    if (m_useBtn) m_useBtn->setTitleForState(H::text("105460"), Control::State::NORMAL);
    if (m_skillTitle) m_skillTitle->setString(H::text("118000"));
    if (m_tipsTxt) m_tipsTxt->setVisible(true);
    if (m_table) m_table->reloadData();
    // Runs from the start, but each tick returns early until a skill is picked.
    schedule([this](float dt) { updateCDTime(dt); }, 1.0f, kTimerKey);
    return true;
}

void HVRUseSkillDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // Paired with removeObserver() in onExit(), so the dialog reacts to cell taps only while it is
    // on stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRUseSkillDlg::onPicClick, notice::kSkillClick);
    runTimeline("FadeIn");
}

// Leaving the stage is final for this dialog: the children of m_moveNode are removed, and the
// timer stopped here is started in initDialog(), not in onEnter().
void HVRUseSkillDlg::onExit() {
    if (m_moveNode) {
        m_moveNode->removeAllChildrenWithCleanup(true);
        m_moveNode->stopAllActions();
    }
    unschedule(kTimerKey);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kSkillClick);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRUseSkillDlg::onPicClick(Ref* object) {
    // A null object or one of another type fails the cast and is ignored.
    auto* id = dynamic_cast<String*>(object);
    if (!id) return;
    m_selected = id->getString();
    if (m_skillName) m_skillName->setString(HVRCommonUtils::getNameById(m_selected));
    if (m_useSkillNode) {
        m_useSkillNode->setPositionY(650);
        m_useSkillNode->setVisible(true);
    }
    // The detail and effect panels take turns: this hides the effect when a skill is picked, and
    // showInEffect() hides the detail.
    if (m_useNode) m_useNode->setVisible(false);
    const std::string key = HVRCommonUtils::getPropById(m_selected, "description");
    const std::string type = HVRCommonUtils::getPropById(m_selected, "type");
    const std::string base = HVRCommonUtils::getPropById(m_selected, "base");
    if (m_descTxt) {
        // The number of values filled into the description depends on the type: these three take
        // base whole, while type 14 takes two values from it, so "10|20" supplies 10 and 20. Empty
        // parts are kept, so "5|" still counts as two.
        if (type == "12" || type == "13" || type == "15") {
            m_descTxt->setString(H::text(key, {base}));
        } else if (type == "14") {
            const std::vector<std::string> parts = H::splitKeepingEmpty(base, "|");
            if (parts.size() == 2) m_descTxt->setString(H::text(key, {parts[0], parts[1]}));
        } else {
            m_descTxt->setString(H::text(key));
        }
    }
    const bool known = learned(m_selected);
    putIcon(m_head.get(), m_selected, kDetailIconSize, !known);
    if (m_skillItemBg) HVRCommonUtils::setSpriteGray(m_skillItemBg.get(), !known);
    if (m_useBtn) {
        // An unlearned skill keeps the button enabled, because it then leads to the skill tree; a
        // learned one needs its cool-down to be over.
        m_useBtn->setEnabled(!known || HVRGeneralManager::getInstance()->getSkillCDLeft(m_selected) <= 0);
        m_useBtn->setTitleForState(H::text(known ? "105460" : "118006"), Control::State::NORMAL);
    }
    // Sets the tip at once instead of leaving the former skill's text until the next tick.
    updateCDTime();
}

// The time shown is the full cool-down length, not what is left of it. Whether the skill is
// learned is checked on each tick, so the tip changes when that does.
void HVRUseSkillDlg::updateCDTime(float) {
    if (m_selected.empty() || !m_tipsTxt) return;
    m_tipsTxt->setString(learned(m_selected) ? H::text("105459", {CC_SECTOA(coolDownLength(m_selected))})
                                             : H::text("118005"));
}

void HVRUseSkillDlg::onUseClick(Ref*, Control::EventType) {
    if (m_selected.empty()) return;
    HVRGeneralInfo* lord = HVRGlobalData::shared()->lordGeneral();
    if (learned(m_selected)) {
        // lord needs no check of its own in this branch, since learned() is true only when there
        // is a lord. Both callbacks have to be set before the command is sent.
        auto* command = new UseSkillCommand(m_selected, lord->uuid);
        command->setSuccessCallback(CallFuncO::create(this, &HVRUseSkillDlg::successCallBack, nullptr));
        command->setFailCallback(CallFuncO::create(this, &HVRUseSkillDlg::failCallBack, nullptr));
        command->sendAndRelease();
    } else {
        const std::string skill = m_selected;
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        // This dialog is taken away before the skill tree is put up in its place. Without a lord
        // nothing replaces it.
        dialogs->removeDialog(this);
        if (lord)
            if (HVRGeneralSkillListDlg* tree = HVRGeneralSkillListDlg::create(lord, lord->getAbilityBySkillId(skill), skill))
                dialogs->addDialogInView(tree, true);
    }
    if (m_useBtn) m_useBtn->setEnabled(false);
}

// Only a failed use turns the button back on here. After a success it stays off until onPicClick()
// works out its state again.
void HVRUseSkillDlg::failCallBack(Ref*) {
    if (m_useBtn) m_useBtn->setEnabled(true);
}

// Puts the effect panel at the height of the detail panel, which onPicClick() placed at 650, and
// swaps the two. The dialog stays open, and the next pick brings the detail back.
void HVRUseSkillDlg::showInEffect(const char* textKey, const char* picture) {
    if (m_useNode) {
        if (m_useSkillNode) m_useNode->setPositionY(m_useSkillNode->getPositionY());
        m_useNode->setVisible(true);
    }
    if (m_useSkillNode) m_useSkillNode->setVisible(false);
    if (m_useTxt) m_useTxt->setString(H::text(textKey));
    if (m_useBgNode) {
        m_useBgNode->removeAllChildrenWithCleanup(true);
        if (Sprite* bg = HVRLoadSprite::createSprite(picture)) m_useBgNode->addChild(bg);
    }
}

void HVRUseSkillDlg::successCallBack(Ref* result) {
    // Reloading runs setData() on the cells again, so that they pick up the cool-down as it stands
    // after the use.
    if (m_table) m_table->reloadData();
    const int type = skillType(m_selected);
    HVRSceneController* scenes = HVRSceneController::getInstance();
    HVRGlobalData* data = HVRGlobalData::shared();
    // The notification is posted only when the city is already showing; otherwise just the scene
    // change is requested. Callers store their effect key in the global data first, so it is in
    // place on either path.
    auto showInCity = [scenes](const char* notification) {
        if (scenes->getCurrentSceneId() != kCityScene)
            scenes->gotoScene(kCityScene, false, true, -1);
        else
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notification);
    };
    switch (type) {
    // This case and types 11 and 14 return, so they do not reach the removeDialog() at the end;
    // types 12 and 15 and the default do.
    case 10:
        scenes->gotoScene(kWorldScene, false, true, -1);
        return;
    case 11:
        showInEffect("118002", "skill_use_bg1.png");
        if (m_table) m_table->reloadData();
        return;
    case 14:
        showInEffect("118003", "skill_use_bg2.png");
        if (m_table) m_table->reloadData();
        return;
    case 12: {
        // para1 is in hours and the key wants whole seconds followed by the position: 1.5 hours
        // gives "5400|2350|700".
        const double hours = H::parseSciNumber(HVRCommonUtils::getPropById(m_selected, "para1"));
        data->harvestEffectKey = std::to_string(H::truncToInt(hours * 60 * 60)) + "|" + std::to_string(kHarvestX) + "|" +
                                 std::to_string(kHarvestY);
        showInCity(notice::kChangeSceneAndShowHarvest);
        HVRCommonUtils::flyHint("", "", H::text("118001"));
        break;
    }
    case 15: {
        const Dictionary* trap = HVRDictReader::findDict(NetResult::dataDictionary(result), "trap");
        // The key is written whether or not the answer holds a trap, so the pair from an earlier
        // use does not stay behind.
        data->fortSkillEffectKey =
            trap ? HVRDictReader::getString(trap, "id") + "|" + HVRDictReader::getString(trap, "free") : "";
        showInCity(notice::kShowFortSkillEffect);
        break;
    }
    // Types 13 and 16 are in the strip but have no case of their own: a successful use simply
    // closes the dialog.
    default:
        break;
    }
    HVRDialogController::getInstance()->removeDialog(this);
}

// Turns the strip's offset into a count of skills passed on the left: -250 / 110 gives 2. With 7
// skills, 5 remain, more than 4, so the right hint shows; with 6 it does not. Within the first 109
// points the count is 0 and the right hint shows whatever the number of skills.
void HVRUseSkillDlg::initLeftAndRightBtn(int offset) {
    const int hidden = std::abs(offset) / kHintStep;
    const int count = static_cast<int>(m_skills.size());
    if (m_leftSpr) m_leftSpr->setVisible(hidden != 0);
    if (m_rightSpr) m_rightSpr->setVisible(hidden == 0 || count - hidden > 4);
}

bool HVRUseSkillDlg::onTouchBegan(Touch* touch, Event*) {
    // Every touch is accepted, and both the finger's position and the strip's offset are noted, so
    // that later moves are measured from this fixed pair.
    m_touchStart = touch->getLocation();
    m_startOffset = m_table ? H::truncToInt(m_table->getContentOffset().x) : 0;
    return true;
}

void HVRUseSkillDlg::onTouchMoved(Touch* touch, Event*) {
    if (!m_table || !m_listContainer || !isTouchInside(m_listContainer.get(), touch)) return;
    const int dx = H::truncToInt(touch->getLocation().x - m_touchStart.x);
    // Small movements within the slack leave the strip alone. Past it the full dx applies, without
    // subtracting the slack.
    if (dx >= -kSwipeSlack && dx <= kSwipeSlack) return;
    // From the offset the touch began at: a held finger does not keep the strip moving.
    const int least = H::truncToInt(std::min(0.0f, m_table->minContainerOffset().x));
    const int offset = std::clamp(m_startOffset + dx, least, 0);
    initLeftAndRightBtn(offset);
    // Unanimated, so the strip stays under the finger.
    m_table->setContentOffset(Vec2(static_cast<float>(offset), 0), false);
}

// Touches close things in layers: one outside the background and the click area first hides an
// open detail panel, and the next closes the dialog. The effect panel does not count as detail, so
// with it showing, a touch outside the background closes the dialog at once.
void HVRUseSkillDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_viewBg && isTouchInside(m_viewBg.get(), touch)) return;
    // A true detail also proves that m_useSkillNode is not null, which the last line of this
    // method depends on.
    const bool detail = m_useSkillNode && m_useSkillNode->isVisible();
    if (detail && m_clickArea && isTouchInside(m_clickArea.get(), touch)) return;
    if (!detail) {
        HVRDialogController::getInstance()->removeDialog(this);
        return;
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kDragingChangeClick);
    m_useSkillNode->setVisible(false);
}

ssize_t HVRUseSkillDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_skills.size()); }

Size HVRUseSkillDlg::cellSizeForTable(TableView*) { return Size(kCellWidth, kCellHeight); }

Size HVRUseSkillDlg::tableCellSizeForIndex(TableView*, ssize_t idx) {
    return idx >= 0 && idx < static_cast<ssize_t>(m_skills.size()) ? Size(kCellWidth, kCellHeight) : Size::ZERO;
}

TableViewCell* HVRUseSkillDlg::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || idx >= static_cast<ssize_t>(m_skills.size())) return nullptr;
    const std::string& id = m_skills[static_cast<size_t>(idx)];
    // An empty queue and a cell of another type both fail the cast and lead to a new cell. A
    // reused one gets its whole state from setData().
    if (auto* cell = dynamic_cast<HVRUseSkillCell*>(table->dequeueCell())) {
        cell->setData(id);
        return cell;
    }
    return HVRUseSkillCell::create(id);
}

// Null has two meanings here: the name is not in the table, or the layout has not bound that
// member. Labels are found through getLabel() instead, and m_useBtn is in neither table.
Node* HVRUseSkillDlg::getNode(const std::string& member) const {
    const std::pair<const char*, Node*> nodes[] = {
        {"m_listContainer", m_listContainer.get()}, {"m_viewBg", m_viewBg.get()}, {"m_moveNode", m_moveNode.get()},
        {"m_head", m_head.get()}, {"m_useSkillNode", m_useSkillNode.get()}, {"m_useNode", m_useNode.get()},
        {"m_clickArea", m_clickArea.get()}, {"m_useBgNode", m_useBgNode.get()}, {"m_skillItemBg", m_skillItemBg.get()},
        {"m_leftSpr", m_leftSpr.get()}, {"m_rightSpr", m_rightSpr.get()}};
    for (const auto& [name, node] : nodes)
        if (member == name) return node;
    return nullptr;
}

HVRLabel* HVRUseSkillDlg::getLabel(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> labels[] = {{"m_skillTitle", m_skillTitle.get()},
                                                        {"m_descTxt", m_descTxt.get()},
                                                        {"m_tipsTxt", m_tipsTxt.get()},
                                                        {"m_skillName", m_skillName.get()},
                                                        {"m_useTxt", m_useTxt.get()}};
    for (const auto& [name, label] : labels)
        if (member == name) return label;
    return nullptr;
}

// A selector name other than "onUseClick" gets an empty handler.
SelectorResolver::ControlHandler HVRUseSkillDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onUseClick", onUseClick);
    return {};
}

// A new member needs its line here under the exact name used in the layout; without it the holder
// stays empty, and the null checks throughout the dialog skip it silently.
bool HVRUseSkillDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_skillTitle", HVRLabel*, m_skillTitle);
    HVR_BIND_MEMBER("m_descTxt", HVRLabel*, m_descTxt);
    HVR_BIND_MEMBER("m_tipsTxt", HVRLabel*, m_tipsTxt);
    HVR_BIND_MEMBER("m_skillName", HVRLabel*, m_skillName);
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    HVR_BIND_MEMBER("m_useSkillNode", Node*, m_useSkillNode);
    HVR_BIND_MEMBER("m_useBtn", ControlButton*, m_useBtn);
    HVR_BIND_MEMBER("m_useTxt", HVRLabel*, m_useTxt);
    HVR_BIND_MEMBER("m_useNode", Node*, m_useNode);
    HVR_BIND_MEMBER("m_clickArea", Node*, m_clickArea);
    HVR_BIND_MEMBER("m_skillItemBg", Sprite*, m_skillItemBg);
    HVR_BIND_MEMBER("m_useBgNode", Node*, m_useBgNode);
    HVR_BIND_MEMBER("m_leftSpr", Sprite*, m_leftSpr);
    HVR_BIND_MEMBER("m_rightSpr", Sprite*, m_rightSpr);
    return false;
}
