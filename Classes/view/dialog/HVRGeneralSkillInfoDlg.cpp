/*
 * Runs the pop-up of one skill: fills the layout, picks which learn buttons show, and raises the
 * level through the general manager. A click writes the new level into the shared skill record
 * first and saves it afterwards; the reply arrives as a notification that keeps or restores the
 * level, redraws the view and closes the pop-up at the maximum. The level at opening is
 * remembered, so that leaving can announce a change. The observers live from onEnter to onExit, so
 * a reply outside that span is not handled here.
 */
#include "view/dialog/HVRGeneralSkillInfoDlg.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGeneralManager.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRGeneralSkillCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// initDialog takes these sheets and the destructor gives them back from the same list, so a sheet
// added here is covered on both sides.
constexpr int kSheets[] = {4, 105, 305};
// The current and next level nodes stand at -65 and 65; at the maximum the next one moves to 0.
constexpr float kRomanX = 65;
constexpr float kIconScale = 0.9f;

HVRNotificationCenter* notifications() { return HVRNotificationCenter::sharedNotificationCenter(); }
HVRGeneralManager* generals() { return HVRGeneralManager::getInstance(); }

// Accepts null, since a member the layout does not name stays unbound.
void setShown(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Visible and enabled change together, so a button hidden here is disabled as well.
void showButton(ControlButton* button, bool on) {
    if (!button) return;
    button->setVisible(on);
    button->setEnabled(on);
}

// A bar's share: 0 without a whole to measure against, else at most 1.
float share(double part, double whole) {
    // Written as a negation so that a NaN whole also gives 0, which `whole <= 0` would let
    // through. A part of 150 in a whole of 600 gives 0.25.
    if (!(whole > 0)) return 0;
    return static_cast<float>(std::clamp(part / whole, 0.0, 1.0));
}

}  // namespace

// Refusing a null skill or general here is what lets the other methods use m_skill and m_general
// without a check.
HVRGeneralSkillInfoDlg* HVRGeneralSkillInfoDlg::create(HVRGeneralSkillInfo* skill, HVRGeneralInfo* general) {
    if (!skill || !general) return nullptr;
    auto* dialog = new (std::nothrow) HVRGeneralSkillInfoDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initDialog(skill, general));
}

HVRGeneralSkillInfoDlg::~HVRGeneralSkillInfoDlg() {
    // False when the base init failed before the sheets were taken, so nothing is given back that
    // was not held.
    if (m_sheetsHeld)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

// 1250 reads "12.5%" with a type value of 0 and "1250" with any other.
std::string HVRGeneralSkillInfoDlg::valueText(double value, int typeValue) {
    char text[64];
    if (typeValue != 0)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.1f%%", value / 100);
    // snprintf cuts a number too long for the buffer and still ends it with a zero, so the text is
    // terminated whatever the value.
    return text;
}

// "50|80" gives 50. No entry at all gives 0, which makes the full value 0 and leaves both bars of
// setText at share 0.
double HVRGeneralSkillInfoDlg::addOf(const std::string& skillId) {
    const std::vector<std::string> values = H::split(HVRCommonUtils::getPropById(skillId, "add"), "|");
    return values.empty() ? 0 : H::parseSciNumber(values.front());
}

bool HVRGeneralSkillInfoDlg::initDialog(HVRGeneralSkillInfo* skill, HVRGeneralInfo* general) {
    if (!HVRBaseDialog::init()) return false;
    m_skill = skill;
    m_general = general;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set before the layout can fail, so the destructor gives the sheets back even when the next
    // step ends the set-up.
    m_sheetsHeld = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());

    const std::string& id = skill->skillId;
    if (m_titleText) m_titleText->setString(HVRCommonUtils::getNameById(id));
    if (m_descriptionText) {
        const std::string key = HVRCommonUtils::getPropById(id, "description");
        const std::string type = HVRCommonUtils::getPropById(id, "type");
        const std::string base = HVRCommonUtils::getPropById(id, "base");
        // The type decides how many values the description takes: the whole base for 12, 13 and
        // 15, two parts of it for 14 and none for the rest. For type 14 a base of "20|5" passes
        // "20" and "5".
        if (type == "12" || type == "13" || type == "15") {
            m_descriptionText->setString(H::text(key, {base}));
        } else if (type == "14") {
            // Any other count keeps the layout's text.
            const std::vector<std::string> parts = H::splitKeepingEmpty(base, "|");
            if (parts.size() == 2) m_descriptionText->setString(H::text(key, {parts[0], parts[1]}));
        } else {
            m_descriptionText->setString(H::text(key));
        }
    }
    if (m_updateBtn) m_updateBtn->setTitleForState(H::text("105445"), Control::State::NORMAL);
    if (m_oneClickBtn) m_oneClickBtn->setTitleForState(H::text("80000163"), Control::State::NORMAL);
    if (m_picContainer) {
        // Children the layout put here go first, so the icon does not lie on top of them. Without
        // an icon the container stays empty.
        m_picContainer->removeAllChildrenWithCleanup(true);
        if (Sprite* icon = HVRGeneralSkillCell::createSkillIcon(id)) {
            icon->setScale(kIconScale);
            m_picContainer->addChild(icon);
        }
    }
    // Read before the first refreshView, because setBtnState moves the node by half the row's
    // width; read later, the shifted place would count as the layout's.
    m_lockNodeX = m_lockNode ? m_lockNode->getPositionX() : 0;
    refreshView();
    // The baseline onExit compares with to see whether anything was learned.
    m_openingLevel = skill->points;
    return true;
}

// The two observers are added here and removed in onExit, so they stay paired when the dialog
// enters and leaves more than once.
void HVRGeneralSkillInfoDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    notifications()->addObserver(this, &HVRGeneralSkillInfoDlg::saveSuccess, notice::kSaveSkillSuccess);
    notifications()->addObserver(this, &HVRGeneralSkillInfoDlg::saveFailed, notice::kSaveSkillFail);
}

void HVRGeneralSkillInfoDlg::onExit() {
    setTouchEnabled(false);
    notifications()->removeObserver(this, notice::kSaveSkillSuccess);
    notifications()->removeObserver(this, notice::kSaveSkillFail);
    unscheduleAllCallbacks();
    // Opened at 3 and closed at 4 of 5 posts the plain update; closed at 5 it posts the unlock
    // update. Equal levels, as after a save that was taken back, post nothing.
    if (m_skill->points != m_openingLevel) {
        // Moving the baseline up keeps a second exit from announcing the same change again.
        m_openingLevel = m_skill->points;
        // The skill id goes along so that the skill list can find the cell and play the unlock
        // effect on the skills that follow it.
        if (m_skill->points == m_skill->maxPoint)
            notifications()->postNotification(notice::kGeneralUnlockSkillUpdate, String::create(m_skill->skillId));
        else
            notifications()->postNotification(notice::kGeneralSkillUpdate);
    }
    HVRBaseDialog::onExit();
}

// Claiming the touch is what makes the engine deliver its end to onTouchEnded, where the closing
// is decided.
bool HVRGeneralSkillInfoDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRGeneralSkillInfoDlg::onTouchMoved(Touch*, Event*) {}

// Only the place where the touch ends counts: outside the click area the dialog closes. With no
// click area bound, every touch closes it.
void HVRGeneralSkillInfoDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_clickArea && isTouchInside(m_clickArea.get(), touch)) return;
    HVRDialogController::getInstance()->removeDialog(this);
}

// The two halves belong together: setBtnState chooses the hint's wording and setText its height.
void HVRGeneralSkillInfoDlg::refreshView() {
    setBtnState();
    setText();
}

// Three cases: at the maximum no button, when unlocked the buttons the free points allow, when
// locked the prerequisite row and the hint.
void HVRGeneralSkillInfoDlg::setBtnState() {
    // Cleared before the cases are told apart, as the first two return early and would otherwise
    // leave an earlier row and hint standing.
    setShown(m_jinengBg.get(), false);
    if (m_hintText) m_hintText->setString("");
    if (m_lockNode) m_lockNode->removeAllChildrenWithCleanup(true);
    const HVRGeneralSkillInfo& skill = *m_skill;
    if (skill.points >= skill.maxPoint) {
        showButton(m_updateBtn.get(), false);
        showButton(m_oneClickBtn.get(), false);
        return;
    }
    if (!skill.isLocked()) {
        const int free = generals()->getTotalFreeSkillPoint(*m_general);
        const bool one = free >= skill.getUpgradeSkillPointNeed();
        // Compared with the skill's whole maximum. With a maximum of 5, a price of 1 and 3 free
        // points only the single-level button shows; from 5 points on both do.
        const bool all = free >= skill.maxPoint;
        showButton(m_updateBtn.get(), one);
        showButton(m_oneClickBtn.get(), all);
        // True when exactly one button shows; it takes the middle, and moving the hidden one there
        // too does no harm.
        if (one != all) {
            if (m_updateBtn) m_updateBtn->setPositionX(0);
            if (m_oneClickBtn) m_oneClickBtn->setPositionX(0);
        } else {
            if (m_updateBtn) m_updateBtn->setPositionX(-kButtonSpread);
            if (m_oneClickBtn) m_oneClickBtn->setPositionX(kButtonSpread);
        }
        return;
    }
    showButton(m_updateBtn.get(), false);
    showButton(m_oneClickBtn.get(), false);
    const std::string conditions = HVRCommonUtils::getPropById(skill.skillId, "condition_skill");
    if (!conditions.empty() && m_lockNode) {
        setShown(m_jinengBg.get(), true);
        const std::vector<std::string> entries = H::split(conditions, "|");
        // The required skill's record comes from this dialog's general, but its cell is made for
        // the lord general. Without a lord the row has no cells.
        HVRGeneralInfo* lord = HVRGlobalData::shared()->lordGeneral();
        for (size_t i = 0; i < entries.size(); ++i) {
            // Of an entry "a;b" only "a" is used, as the skill id.
            const std::vector<std::string> parts = H::split(entries[i], ";");
            HVRGeneralSkillInfo* required = parts.empty() ? nullptr : m_general->getSkill(skill.treeId, parts[0]);
            if (!required || !lord) continue;
            if (HVRGeneralSkillCell* cell = HVRGeneralSkillCell::create(required, lord, m_lockNode.get(), true)) {
                // The index also counts skipped entries, in step with the shift below, which goes
                // by the number of entries. Two entries put the cells at 0 and 150 and move the
                // row left by 150.
                cell->setPosition(static_cast<float>(i) * kPrerequisiteGap, -100);
                m_lockNode->addChild(cell);
            }
        }
        // From the layout's place, however often the view is refreshed.
        m_lockNode->setPositionX(m_lockNodeX - static_cast<float>(entries.size()) * kPrerequisiteGap / 2);
    }
    // Reached by every locked skill, whether or not it lists conditions.
    if (m_hintText) m_hintText->setString(H::text("118007"));
}

void HVRGeneralSkillInfoDlg::setText() {
    const HVRGeneralSkillInfo& skill = *m_skill;
    const int level = skill.points;
    const int most = skill.maxPoint;
    const bool atMost = level >= most;
    if (m_lvText) m_lvText->setString(std::to_string(level));
    // Capped, so a skill at 5 of 5 shows 5 and not 6.
    if (m_nextLVText) m_nextLVText->setString(std::to_string(std::min(level + 1, most)));

    // With an add of 50, level 3 and a maximum of 5, current is 150 and full 250: the value reads
    // "1.5%" for type value 0, the bar stands at 0.6 and the next-level bar at 0.8.
    const double add = addOf(skill.skillId);
    const double current = add * level;
    const double full = add * most;
    if (m_curProTxt) {
        m_curProTxt->setString(valueText(current, skill.typeValue));
        m_curProTxt->setPositionX(0);
    }
    // A type value other than 0 shows the property's raw text, so a list appears in full, though
    // the bars use its first number alone.
    if (m_addTxt)
        m_addTxt->setString("+" + (skill.typeValue != 0 ? HVRCommonUtils::getPropById(skill.skillId, "add")
                                                        : valueText(add, 0)));
    if (m_progress) {
        m_progress->setScaleX(share(current, full));
        m_progress->setVisible(level != 0);
    }
    if (m_nextPro) m_nextPro->setScaleX(share((level + 1) * add, full));

    const bool active = HVRGeneralSkillCell::isActiveType(skill.skillType);
    const bool locked = skill.isLocked();
    setShown(m_proNode.get(), !active && !locked);
    setShown(m_nextRomanNode.get(), !locked);
    setShown(m_curRomanNode.get(), !locked && !atMost);
    if (m_curRomanNode) m_curRomanNode->setPositionX(-kRomanX);
    if (m_nextRomanNode) m_nextRomanNode->setPositionX(kRomanX);
    // Only the next-level node is left here, and it shows the maximum itself, so it takes the
    // centre. The value's width is read after its text was set above, because the shift depends on
    // it.
    if (atMost) {
        if (m_nextRomanNode) m_nextRomanNode->setPositionX(0);
        if (m_curProTxt) m_curProTxt->setPositionX(m_curProTxt->getContentSize().width / 2);
        if (m_addTxt) m_addTxt->setString("");
    }
    if (m_hintText) m_hintText->setPositionY(locked ? 20 : -120);
}

// Both buttons end here, with the next level or the maximum as `level`. The limits are tested
// again because points or locks may have changed since the buttons were drawn.
void HVRGeneralSkillInfoDlg::learn(ControlButton* button, int level) {
    HVRGeneralSkillInfo& skill = *m_skill;
    if (skill.points >= skill.maxPoint || skill.isLocked()) return;
    if (generals()->getTotalFreeSkillPoint(*m_general) < skill.getUpgradeSkillPointNeed()) {
        showButton(m_updateBtn.get(), false);
        return;
    }
    // Noted before the record is overwritten, as saveFailed needs the old level. saveSkill is
    // given only the ids, so the new level must be in the record before that call.
    m_levelBeforeSave = skill.points;
    skill.points = level;
    showButton(button, false);
    generals()->saveSkill(skill.treeId, skill.skillId);
}

void HVRGeneralSkillInfoDlg::onUpdateClick(Ref*, Control::EventType) {
    learn(m_updateBtn.get(), m_skill->points + 1);
}

void HVRGeneralSkillInfoDlg::onUpdateOneTimeClick(Ref*, Control::EventType) {
    learn(m_oneClickBtn.get(), m_skill->maxPoint);
}

void HVRGeneralSkillInfoDlg::saveFailed(Ref* object) {
    // The manager takes one level back; a jump to the maximum goes back to where it started.
    auto* id = dynamic_cast<String*>(object);
    // Raised from 2 to 5 and refused, the manager leaves 4 and this sets 2. After a single step
    // the level is already back and nothing is done. A notice for another skill, or with no save
    // pending, changes nothing either.
    if (id && id->getString() == m_skill->skillId && m_levelBeforeSave >= 0 && m_skill->points != m_levelBeforeSave) {
        m_skill->points = m_levelBeforeSave;
        // Follows the corrected level, so that the effect values are worked out from it.
        generals()->resetGeneralSkillEffectValue();
    }
    saveSuccess(object);
}

// Serves every skill's reply: the pending mark goes only when the notice names this skill, but the
// view is redrawn for any, since the free points may differ.
void HVRGeneralSkillInfoDlg::saveSuccess(Ref* object) {
    auto* id = dynamic_cast<String*>(object);
    if (id && id->getString() == m_skill->skillId) m_levelBeforeSave = -1;
    refreshView();
    cdClick();
}

// Last step after a reply. At the maximum the dialog asks to be removed, and onExit then announces
// the new level; nothing here uses the dialog after that. Below the maximum the buttons follow the
// free points.
void HVRGeneralSkillInfoDlg::cdClick() {
    const HVRGeneralSkillInfo& skill = *m_skill;
    if (skill.points >= skill.maxPoint) {
        HVRDialogController::getInstance()->removeDialog(this);
        return;
    }
    if (skill.isLocked()) return;
    const int free = generals()->getTotalFreeSkillPoint(*m_general);
    if (free < skill.getUpgradeSkillPointNeed()) {
        showButton(m_updateBtn.get(), false);
        return;
    }
    showButton(m_updateBtn.get(), true);
    showButton(m_oneClickBtn.get(), free >= skill.maxPoint);
}

// Looks a bound member up by its layout name, trying the labels last. Null means either an unknown
// name or a member that was not bound.
Node* HVRGeneralSkillInfoDlg::getNode(const std::string& member) const {
    const std::pair<const char*, Node*> nodes[] = {
        {"m_updateBtn", m_updateBtn.get()},         {"m_oneClickBtn", m_oneClickBtn.get()},
        {"m_skillItemBg", m_skillItemBg.get()},     {"m_clickArea", m_clickArea.get()},
        {"m_picContainer", m_picContainer.get()},   {"m_proNode", m_proNode.get()},
        {"m_progress", m_progress.get()},           {"m_nextPro", m_nextPro.get()},
        {"m_curRomanNode", m_curRomanNode.get()},   {"m_nextRomanNode", m_nextRomanNode.get()},
        {"m_lockNode", m_lockNode.get()},           {"m_jinengBg", m_jinengBg.get()}};
    for (const auto& [name, node] : nodes)
        if (member == name) return node;
    return getLabel(member);
}

HVRLabel* HVRGeneralSkillInfoDlg::getLabel(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> labels[] = {
        {"m_titleText", m_titleText.get()}, {"m_descriptionText", m_descriptionText.get()},
        {"m_attAddText", m_attAddText.get()}, {"m_numTxt", m_numTxt.get()},
        {"m_lvText", m_lvText.get()},       {"m_nextLVText", m_nextLVText.get()},
        {"m_curProTxt", m_curProTxt.get()}, {"m_addTxt", m_addTxt.get()},
        {"m_hintText", m_hintText.get()}};
    for (const auto& [name, label] : labels)
        if (member == name) return label;
    return nullptr;
}

// The strings must match the selector names in the layout; a name that is not listed gets an empty
// handler.
SelectorResolver::ControlHandler HVRGeneralSkillInfoDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onUpdateClick", onUpdateClick);
    HVR_BIND_CONTROL_SELECTOR("onUpdateOneTimeClick", onUpdateOneTimeClick);
    return {};
}

// Runs while CCBLoadFile builds the layout in initDialog, so the members are in place for the
// lines after it. Each string must equal the layout's name for the node.
bool HVRGeneralSkillInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_updateBtn", ControlButton*, m_updateBtn);
    HVR_BIND_MEMBER("m_oneClickBtn", ControlButton*, m_oneClickBtn);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_descriptionText", HVRLabel*, m_descriptionText);
    HVR_BIND_MEMBER("m_attAddText", HVRLabel*, m_attAddText);
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    HVR_BIND_MEMBER("m_skillItemBg", Sprite*, m_skillItemBg);
    HVR_BIND_MEMBER("m_lvText", HVRLabel*, m_lvText);
    HVR_BIND_MEMBER("m_nextLVText", HVRLabel*, m_nextLVText);
    HVR_BIND_MEMBER("m_curProTxt", HVRLabel*, m_curProTxt);
    HVR_BIND_MEMBER("m_addTxt", HVRLabel*, m_addTxt);
    HVR_BIND_MEMBER("m_hintText", HVRLabel*, m_hintText);
    HVR_BIND_MEMBER("m_clickArea", Node*, m_clickArea);
    HVR_BIND_MEMBER("m_picContainer", Node*, m_picContainer);
    HVR_BIND_MEMBER("m_proNode", Node*, m_proNode);
    HVR_BIND_MEMBER("m_progress", Scale9Sprite*, m_progress);
    HVR_BIND_MEMBER("m_nextPro", Scale9Sprite*, m_nextPro);
    HVR_BIND_MEMBER("m_curRomanNode", Node*, m_curRomanNode);
    HVR_BIND_MEMBER("m_nextRomanNode", Node*, m_nextRomanNode);
    HVR_BIND_MEMBER("m_lockNode", Node*, m_lockNode);
    HVR_BIND_MEMBER("m_jinengBg", Node*, m_jinengBg);
    return false;
}
