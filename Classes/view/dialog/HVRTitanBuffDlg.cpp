/*
 * Shows one buff of a titan skill and lets the player unlock it. init looks up the skill and the
 * buff once and copies level, price and unlock level into fields; the learn button later checks
 * those copies, not the live records. A passed check puts up the wait mark and sends the command,
 * whose success call-back leads to onBuySuccess and the learned state. A touch ending outside the
 * body closes the pop-up.
 */
#include "view/dialog/HVRTitanBuffDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/TitanCommands.h"
#include "controller/HVRGameController.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRTitanHeroInfo.h"
#include "model/HVRTitanSkillInfo.h"
#include "scene/Titan/HVRTitanController.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

HVRTitanController* titan() { return HVRTitanController::getInstance(); }

// Takes a text key, not the text itself.
void hint(const char* key) { HVRCommonUtils::flyHint("", "", H::text(key), 0); }

}  // namespace

HVRTitanBuffDlg* HVRTitanBuffDlg::create(const std::string& skillId, const std::string& buffId, CallFunc* onClose,
                                         CallFunc* onClose2) {
    auto* dialog = new (std::nothrow) HVRTitanBuffDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(skillId, buffId, onClose, onClose2));
}

bool HVRTitanBuffDlg::init(const std::string& skillId, const std::string& buffId, CallFunc* onClose,
                           CallFunc* onClose2) {
    if (!HVRBaseDialog::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    m_skillId = skillId;
    m_buffId = buffId;
    m_onClose = onClose;
    m_onClose2 = onClose2;

    // Stays null when there is no hero record or the hero lacks the skill; the buff is then null
    // too, and the fields below fall back to 0 and empty text. Both pointers are borrowed and used
    // only inside init.
    const HVRTitanSkillInfo* skill = nullptr;
    if (HVRTitanHeroInfo* hero = titan()->getHeroInfo()) {
        auto found = hero->getSkills().find(skillId);
        if (found != hero->getSkills().end()) skill = found->second.get();
    }
    const HVRTitanSkillBuffInfo* buff = skill ? skill->getBuff(buffId) : nullptr;
    m_skillLevel = skill ? skill->getCurLevel() : 0;
    m_price = buff ? buff->getPrice() : 0;
    m_unlockLevel = buff ? buff->getUnlockLevel() : 0;
    if (m_content_label) m_content_label->setString(buff ? buff->getDescription() : std::string());
    if (m_name_label) m_name_label->setString(buff ? buff->getName() : std::string());
    if (m_lightball_label) m_lightball_label->setString(HVRTitanController::getNumberDisplay(m_price));
    if (m_learn_btn) {
        HVRCommonUtils::setButtonTitle(m_learn_btn.get(), H::text("70000018"));
        m_learn_btn->setTouchPriority(0);
    }
    if (m_icon && buff) HVRLoadSprite::setTexture(m_icon.get(), buff->getIcon() + ".png");
    if (m_learned_label) m_learned_label->setVisible(false);
    // Kept apart from the price because 0 is also the fallback: without this flag an unknown buff,
    // with price 0, level 0 and unlock level 0, could pass the level check in onLearnBtnClick.
    m_known = buff != nullptr;
    if (!buff) {
        // A buff the skill does not have cannot be bought.
        if (m_learn_btn) m_learn_btn->setVisible(false);
    } else if (buff->isUnlocked()) {
        showLearned();
    }
    return true;
}

void HVRTitanBuffDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRTitanBuffDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Shared by init, for a buff already unlocked, and onBuySuccess. Hiding the button takes away the
// way to start another purchase.
void HVRTitanBuffDlg::showLearned() {
    if (m_learn_btn) m_learn_btn->setVisible(false);
    if (m_learned_label) {
        m_learned_label->setVisible(true);
        m_learned_label->setString(H::text("70000014"));
    }
}

void HVRTitanBuffDlg::onLearnBtnClick(Ref*, Control::EventType) {
    if (!m_known) return;
    // The price is tested first, so when both price and level fall short only the price hint
    // appears. A price equal to the baseline passes.
    if (m_price > titan()->getPurchaseLightBall()) {
        hint("70000017");
    } else if (static_cast<int64_t>(m_skillLevel) >= m_unlockLevel) {
        HVRGameController::getInstance()->showWaitInterface();
        // Set before sending, so that the reply finds it however soon it comes; onBuySuccess
        // ignores a reply without it.
        m_buying = true;
        auto* command = new HVRTitanBuffUpCommand(m_skillId, m_buffId);
        command->setSuccessCallback(CallFuncO::create(this, &HVRTitanBuffDlg::onBuySuccess, nullptr));
        command->sendAndRelease();
    } else {
        hint("70000016");
    }
}

void HVRTitanBuffDlg::onBuySuccess(Ref*) {
    // The command's reply has unlocked the buff in the controller; the wait mark goes whatever
    // the screen, the pop-up changes only while shown.
    HVRGameController::getInstance()->removeWaitInterface();
    if (!m_buying) return;
    // Cleared before the running test, so one purchase is handled once even if the pop-up has left
    // the scene.
    m_buying = false;
    if (!isRunning()) return;
    hint("70000015");
    titan()->unlockBuff(m_skillId, m_buffId);
    showLearned();
}

bool HVRTitanBuffDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRTitanBuffDlg::onTouchEnded(Touch* touch, Event*) {
    // Only the place where the touch ends matters: one that starts on the body and is dragged off
    // it closes the pop-up. If the layout gave no body node, every touch closes it.
    if (m_sprBG && isTouchInside(m_sprBG.get(), touch)) return;
    // The callbacks outlive the closing, which may release the pop-up.
    HVRSafeObject<CallFunc> first = m_onClose;
    HVRSafeObject<CallFunc> second = m_onClose2;
    closeSelf();
    if (first) first->execute();
    if (second) second->execute();
}

SelectorResolver::MenuItemHandler HVRTitanBuffDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// Connects the layout's button to onLearnBtnClick by its name; other names get an empty handler.
SelectorResolver::ControlHandler HVRTitanBuffDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onLearnBtnClick", onLearnBtnClick);
    return {};
}

bool HVRTitanBuffDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_name_label", HVRLabel*, m_name_label);
    HVR_BIND_MEMBER("m_lightball_label", HVRLabel*, m_lightball_label);
    HVR_BIND_MEMBER("m_content_label", HVRLabel*, m_content_label);
    HVR_BIND_MEMBER("m_learned_label", HVRLabel*, m_learned_label);
    HVR_BIND_MEMBER("m_icon", Sprite*, m_icon);
    HVR_BIND_MEMBER("m_learn_btn", ControlButton*, m_learn_btn);
    HVR_BIND_MEMBER("m_sprBG", Node*, m_sprBG);
    return false;
}
