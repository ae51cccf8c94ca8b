/*
 * Shows one titan skill with its level, price and buff slots, and handles learning and tapping.
 * setData points the row at a skill id, and the methods that need the skill look it up afresh
 * through skill(), so the row holds no pointer to it. onLearnBtnClick checks the price that
 * showLevel stored and sends the command; onBuySuccess redraws the row, names the skill to the
 * dialog and refreshes its list, and setData plays the particles for the skill so named. Touches
 * show the description over the icon or open a buff's dialog.
 */
#include "view/dialog/HVRTitanSkillCell.h"

#include <algorithm>
#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/NetResult.h"
#include "command/TitanCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRTitanHeroInfo.h"
#include "model/HVRTitanSkillInfo.h"
#include "scene/Titan/HVRTitanController.h"
#include "view/dialog/HVRTitanBuffDlg.h"
#include "view/dialog/HVRTitanSkillDlg.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

HVRTitanController* titan() { return HVRTitanController::getInstance(); }

const Color3B kLocked(90, 90, 90);
const Color3B kUnlocked(255, 255, 255);

std::string levelText(unsigned level) {
    char text[32];
    std::snprintf(text, sizeof text, "%u级", level);
    return text;
}

// The number in the name counts from 1: slot 0 with "guaji_%d" gives "guaji_1".
std::string slotName(const char* pattern, int slot) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, slot + 1);
    return name;
}

void hint(const char* key) { HVRCommonUtils::flyHint("", "", H::text(key), 0); }

// The picture of a database "icon".
std::string picture(const std::string& icon) { return icon + ".png"; }

}  // namespace

HVRTitanSkillCell* HVRTitanSkillCell::create(const std::string& skillId) {
    auto* cell = new (std::nothrow) HVRTitanSkillCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(skillId));
}

HVRTitanSkillCell::~HVRTitanSkillCell() = default;

bool HVRTitanSkillCell::init(const std::string& skillId) {
    if (!CCTableViewTouchIFCell::init()) return false;
    // Comes before the titles and setData, which need the bound controls.
    CCBLoadFile(kLayout, this, this);
    if (m_maxLevel_btn) HVRCommonUtils::setButtonTitle(m_maxLevel_btn.get(), H::text("70000019"));
    if (m_learn_btn) HVRCommonUtils::setButtonTitle(m_learn_btn.get(), H::text("102104"));
    setData(skillId);
    return true;
}

void HVRTitanSkillCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRTitanSkillCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Null while there is no hero or for an id the hero lacks, so callers must test it. The pointer is
// borrowed from the hero's map and is not to be stored across calls.
HVRTitanSkillInfo* HVRTitanSkillCell::skill() const {
    HVRTitanHeroInfo* hero = titan()->getHeroInfo();
    if (!hero) return nullptr;
    auto found = hero->getSkills().find(m_skillId);
    return found == hero->getSkills().end() ? nullptr : found->second.get();
}

void HVRTitanSkillCell::showLevel(unsigned level) {
    HVRTitanSkillInfo* info = skill();
    // A missing skill counts as being at its maximum, which hides the learn button. With a maximum
    // of 10, level 9 still has a price and level 10 has none. The level is widened to 64 bits so
    // that it keeps its value in the comparison.
    const bool atMax = !info || static_cast<int64_t>(level) >= info->getMaxLevel();
    // This stored price is what onLearnBtnClick tests, so the row must pass through here whenever
    // the level changes.
    m_price = atMax ? 0 : info->getPrice(level);
    if (m_price_label)
        m_price_label->setString(atMax ? H::text("70000019") : HVRTitanController::getNumberDisplay(m_price));
    if (m_lv_label) m_lv_label->setString(levelText(level));
    if (m_learn_btn) {
        m_learn_btn->setEnabled(!atMax);
        m_learn_btn->setVisible(!atMax);
    }
    if (m_maxLevel_btn) m_maxLevel_btn->setVisible(atMax);
}

void HVRTitanSkillCell::setData(const std::string& skillId) {
    m_skillId = skillId;
    // A reused row would otherwise keep the particles of the skill it showed before.
    if (m_particleNode) m_particleNode->removeAllChildrenWithCleanup(true);
    HVRTitanSkillInfo* info = skill();
    if (m_skill_icon && info) HVRLoadSprite::setTexture(m_skill_icon.get(), picture(info->getIcon()));
    showLevel(info ? info->getCurLevel() : 0);
    setBuffIcons();
    // The dialog's current id works as a one-time mark: the row that matches plays the particles
    // and clears it, so that later redraws while scrolling do not repeat them.
    if (m_dialog && !m_skillId.empty() && m_dialog->getCurSkillId() == m_skillId) {
        updateSkillParticle();
        m_dialog->setCurSkillId("");
    }
}

void HVRTitanSkillCell::updateSkillParticle() {
    if (!m_particleNode) return;
    m_particleNode->removeAllChildrenWithCleanup(true);
    for (int slot = 0; slot < 2; ++slot) HVRParticleController::addParticleTo(m_particleNode.get(), slotName("guaji_%d", slot));
}

void HVRTitanSkillCell::setBuffIcons() {
    HVRTitanSkillInfo* info = skill();
    for (int slot = 0; slot < kBuffSlots; ++slot) {
        const size_t at = static_cast<size_t>(slot);
        // Each slot starts hidden and without an id, so a skill with fewer buffs than slots leaves
        // no trace of the last one.
        if (m_buffNodes[at]) m_buffNodes[at]->setVisible(false);
        m_buffIds[at].clear();
        if (!info || at >= info->getBuffs().size()) continue;
        const HVRTitanSkillBuffInfo& buff = *info->getBuffs()[at];
        if (Sprite* icon = m_buffIconSprites[at].get()) {
            HVRLoadSprite::setTexture(icon, picture(buff.getIcon()));
            // Taken off before the state is chosen, or redraws would stack glows and a buff
            // unlocked since would keep its own.
            removeLight(icon);
            // For a buff with unlock level 20, a skill at level 15 shows it dark; at level 20 it
            // is bright once unlocked and, until then, dark with a glow.
            if (static_cast<int64_t>(buff.getUnlockLevel()) > static_cast<int64_t>(info->getCurLevel())) {
                icon->setColor(kLocked);
            } else if (buff.isUnlocked()) {
                icon->setColor(kUnlocked);
            } else {
                icon->setColor(kLocked);
                showLight(icon);
            }
        }
        // A negative level is shown as 0; cast straight to unsigned it would become a huge number.
        if (m_buffLvLabels[at]) m_buffLvLabels[at]->setString(levelText(static_cast<unsigned>(std::max(0, buff.getUnlockLevel()))));
        if (m_buffNodes[at]) m_buffNodes[at]->setVisible(true);
        m_buffIds[at] = buff.getID();
    }
}

void HVRTitanSkillCell::showLight(Node* icon) {
    if (!icon || !icon->getParent()) return;
    Sprite* glow = HVRLoadSprite::createSprite("Effect_0559.png");
    if (!glow) return;
    glow->setPosition(icon->getPosition());
    // The glow becomes the icon's sibling, at the same position, and carries the tag by which
    // removeLight finds it.
    icon->getParent()->addChild(glow, 1, kGlowTag);
    HVRCommonUtils::makeEffectSprFromIndex(glow, "Effect_05%d.png", 8, 0.2f, 59);
}

void HVRTitanSkillCell::removeLight(Node* icon) {
    if (!icon || !icon->getParent()) return;
    // The search goes by tag over the parent's children, not by icon, and the loop repeats until
    // none is left.
    Node* parent = icon->getParent();
    while (Node* glow = parent->getChildByTag(kGlowTag)) glow->removeFromParentAndCleanup(true);
}

void HVRTitanSkillCell::onLearnBtnClick(Ref*, Control::EventType) {
    HVRTitanSkillInfo* info = skill();
    if (!info) return;
    if (m_price > titan()->getPurchaseLightBall()) {
        hint("70000017");
    } else if (titan()->canLearnSkill(m_skillId)) {
        HVRGameController::getInstance()->showWaitInterface();
        m_buying = m_skillId;
        // The command names the level wanted, one above the present: level 4 asks for 5.
        auto* command = new HVRTitanSkillUpCommand(m_skillId, static_cast<int>(info->getCurLevel()) + 1);
        command->setSuccessCallback(CallFuncO::create(this, &HVRTitanSkillCell::onBuySuccess, nullptr));
        command->sendAndRelease();
    } else {
        hint("70000020");
    }
}

void HVRTitanSkillCell::onBuySuccess(Ref* result) {
    // The controller has the new level already (the command's reply); the wait mark goes whatever
    // the screen, and the row changes only while it still shows the skill bought.
    HVRGameController::getInstance()->removeWaitInterface();
    const std::string bought = m_buying;
    m_buying.clear();
    HVRTitanSkillInfo* info = skill();
    if (!isRunning() || bought != m_skillId || !info) return;
    auto* netResult = dynamic_cast<NetResult*>(result);
    auto* params = netResult ? dynamic_cast<Dictionary*>(netResult->getData()) : nullptr;
    unsigned level = info->getCurLevel();
    if (R::hasNumber(params, "level")) {
        const int stated = R::getInt(params, "level");
        // A stated level outside 0 to the maximum is ignored: with a maximum of 20, 25 leaves the
        // level the controller has.
        if (stated >= 0 && stated <= info->getMaxLevel()) level = static_cast<unsigned>(stated);
    }
    // Comes before setBuffIcons, which reads the level from the skill and not from this variable.
    titan()->updateSkill(m_skillId, level);
    showLevel(level);
    if (m_dialog) m_dialog->refreshView();
    setBuffIcons();
    if (m_dialog) {
        // Set before the refresh, so that a setData call it brings finds the mark and plays the
        // particles.
        m_dialog->setCurSkillId(m_skillId);
        m_dialog->refreshSkillList();
    }
}

bool HVRTitanSkillCell::onTouchBegan(Touch* touch, Event*) {
    m_touchBegan = touch->getLocation();
    // A touch outside the cell node, or a layout without one, is not claimed.
    if (!m_cell_node || !isTouchInside(m_cell_node.get(), touch)) return false;
    if (m_dialog && m_icon_node && isTouchInside(m_icon_node.get(), touch)) m_dialog->showDescription(m_skillId);
    return true;
}

void HVRTitanSkillCell::onTouchMoved(Touch* touch, Event*) {
    if (!m_dialog) return;
    if (m_icon_node && isTouchInside(m_icon_node.get(), touch))
        m_dialog->showDescription(m_skillId);
    else
        m_dialog->hideDescription();
}

void HVRTitanSkillCell::onTouchEnded(Touch* touch, Event*) {
    if (m_dialog) m_dialog->hideDescription();
    // A touch that ends kTapSlop or more from its start opens nothing; the distance is measured
    // from start to end, not along the path.
    if (touch->getLocation().distance(m_touchBegan) >= kTapSlop) return;
    for (int slot = 0; slot < kBuffSlots; ++slot) {
        Node* holder = m_buffNodes[static_cast<size_t>(slot)].get();
        if (!holder || !holder->isVisible() || !isTouchInside(holder, touch)) continue;
        const std::string& buffId = m_buffIds[static_cast<size_t>(slot)];
        if (buffId.empty()) return;
        // Two callbacks go to the pop-up: one refreshes the dialog, if there is one, and the other
        // redraws this row's buffs.
        CallFunc* redraw = m_dialog ? CallFunc::create(m_dialog, &HVRTitanSkillDlg::refreshView) : nullptr;
        HVRTitanBuffDlg* popUp =
            HVRTitanBuffDlg::create(m_skillId, buffId, redraw, CallFunc::create(this, &HVRTitanSkillCell::setBuffIcons));
        if (popUp) HVRDialogController::getInstance()->addDialog(popUp, false, true);
        return;
    }
}

SelectorResolver::MenuItemHandler HVRTitanSkillCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRTitanSkillCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onMaxLevelBtnClick", onMaxLevelBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onLearnBtnClick", onLearnBtnClick);
    return {};
}

bool HVRTitanSkillCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_maxLevel_btn", ControlButton*, m_maxLevel_btn);
    HVR_BIND_MEMBER("m_learn_btn", ControlButton*, m_learn_btn);
    HVR_BIND_MEMBER("m_price_label", HVRLabel*, m_price_label);
    HVR_BIND_MEMBER("m_lv_label", HVRLabel*, m_lv_label);
    HVR_BIND_MEMBER("m_icon_node", Node*, m_icon_node);
    HVR_BIND_MEMBER("m_cell_node", Node*, m_cell_node);
    HVR_BIND_MEMBER("m_skill_icon", Sprite*, m_skill_icon);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    // The layout numbers its slots from 1 and the arrays from 0: "m_buff_icon_node_1" goes to
    // m_buffNodes[0].
    for (int slot = 0; slot < kBuffSlots; ++slot) {
        const size_t at = static_cast<size_t>(slot);
        const std::string node_ = slotName("m_buff_icon_node_%d", slot);
        const std::string icon = slotName("m_buff_icon_%d", slot);
        const std::string label = slotName("m_buff_lv_label_%d", slot);
        HVR_BIND_MEMBER(node_.c_str(), Node*, m_buffNodes[at]);
        HVR_BIND_MEMBER(icon.c_str(), Sprite*, m_buffIconSprites[at]);
        HVR_BIND_MEMBER(label.c_str(), HVRLabel*, m_buffLvLabels[at]);
    }
    return false;
}
