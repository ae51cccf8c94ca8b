/*
 * Shows the wall's defence, lowers it on screen while the city burns, and offers a timed repair
 * and a paid way to end the fire. Outside the new player guide a one-second tick, onEnterFrame,
 * recomputes buttons, texts, flames and bar from the shared global data. The replies to the two
 * commands write into that same data, so the tick picks up their results. In the guide the tick is
 * not scheduled: showFixAnim plays a filling bar instead, and fixEnd closes the dialog.
 */
#include "view/dialog/HVRCityDefenseDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "command/AchievementCommands.h"
#include "command/NetResult.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRParticleController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;
using HVRRecordHelpers::textFromOne;

namespace {

constexpr int kSheets[] = {8, 4};
const char* const kTick = "city-defence-tick";
const char* const kFixAnimation = "city-defence-fix";
const Color3B kButtonGrey(166, 166, 166);

// The negated test sends NaN to 0 along with negative values. Large values stop at the int
// maximum, since casting them would be undefined: -5 gives 0 and 3000000000 gives 2147483647.
int clampToInt(double value) {
    if (!(value > 0)) return 0;
    return value >= 2147483647.0 ? 2147483647 : static_cast<int>(value);
}

double now() { return HVRWorldController::getInstance()->getTime(); }

void setEnabledColoured(ControlButton* button, bool enabled) {
    if (!button) return;
    button->setEnabled(enabled);
    button->setColor(enabled ? Color3B::WHITE : kButtonGrey);
}

}  // namespace

HVRCityDefenseDlg* HVRCityDefenseDlg::create(int buildingKey) {
    auto* dialog = new (std::nothrow) HVRCityDefenseDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(buildingKey));
}

HVRCityDefenseDlg::~HVRCityDefenseDlg() { releaseSheets(); }

void HVRCityDefenseDlg::releaseSheets() {
    // Both cleanup and the destructor come here. The flag lets the first call release the sheets
    // and makes a second one do nothing, so each load is matched by one release.
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    // Runs against the loading order of kSheets. A sheet added there has to be added here as well.
    for (int sheet : {4, 8}) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

void HVRCityDefenseDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

bool HVRCityDefenseDlg::init(int buildingKey) {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set right after the load, so that releaseSheets knows there is something to give back.
    m_sheetsLoaded = true;
    m_buildingKey = buildingKey;
    m_fireState = 0;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_bNode) m_bNode->setPositionY(m_bNode->getPositionY() - static_cast<int>(getExtendHeight()));
    // The layout's own horizontal scale stands for a full wall. onEnterFrame multiplies it by the
    // share of defence left, so it has to be read before the bar is first rescaled.
    if (m_defbar) m_barScale = m_defbar->getScaleX();
    HVRGlobalData* data = HVRGlobalData::shared();
    if (m_sprBGWall) {
        const std::string picture = "beijing_" + std::to_string(data->playerInfo.shili) + ".png";
        if (SpriteFrame* frame = HVRLoadSprite::getSF(picture)) m_sprBGWall->setSpriteFrame(frame);
    }
    if (m_fullbar) m_fullbar->setVisible(false);
    setLabelText(m_defMsgLabel.get(), text("102341"));
    setLabelText(m_defLabel.get(), text("102303"));
    setTitleName(text("102206"));
    if (m_particalNode)
        for (int n = 1; n <= 3; ++n)
            if (SelfParticle* light = HVRParticleController::createParticle("CityWall_light_" + std::to_string(n)))
                m_particalNode->addChild(light);
    const auto& fire1 = data->worldConfig.fire1Values;
    setLabelText(m_statusTxt.get(), text("102335"));
    setLabelText(m_statusDesc.get(), rateText(false));
    setLabelText(m_fireLabel.get(), text("102339"));
    setLabelText(m_defLabel.get(), std::to_string(fire1[2]));
    setLabelText(m_timeTxt.get(), text("102336"));
    if (m_timeTxt) m_timeTxt->setColor(Color3B(237, 194, 97));
    // The remaining time is left blank here; the tick fills it in while the city burns.
    setLabelText(m_timeDesc.get(), textFromOne("102338", {""}));
    setLabelText(m_fuFeiBtnTxt.get(), text("102340"));
    // Entry 3 is the gold price of ending the fire. The question in onFuFeiClick and the gold
    // check in fuFeiHandle read the same entry, so the three agree.
    setLabelText(m_fuFeiValue.get(), std::to_string(fire1[3]));
    updateInfo();
    if (HVRGuideController::getInstance()->isInNewGuide()) showFixAnim();
    return true;
}

void HVRCityDefenseDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // The tick and the guide's animation both write m_defbarLabel, so only one of them may run.
    if (!HVRGuideController::getInstance()->isInNewGuide())
        schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kTick);
}

void HVRCityDefenseDlg::onExit() {
    if (!HVRGuideController::getInstance()->isInNewGuide()) unschedule(kTick);
    if (m_smokeNode) m_smokeNode->removeAllChildren();
    m_batches.clear();
    HVRBaseDialog::onExit();
}

// The rate is in defence points per hour, as burnedDefence expects. A gridType of 0 selects entry
// 2, and other values select entry 0.
int HVRCityDefenseDlg::burnRate() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    return data->gridType != 0 ? data->worldConfig.fire2Values[0] : data->worldConfig.fire2Values[2];
}

int HVRCityDefenseDlg::maximumDefence() {
    auto& city = HVRGlobalData::shared()->buildings;
    auto wall = city.find(kWallKey);
    // A city without a wall counts 0 here and is left with the effect bonus alone. A para2 of 1000
    // and an effect of 200 give a maximum of 1200.
    const double para2 = wall == city.end() ? 0 : wall->second.para2;
    return clampToInt(para2 + HVRCommonUtils::getEffectValueByNum(kCapEffect, true));
}

// Times are in milliseconds, and the burn stops at fireEnd however late it is. With received 0,
// fireEnd 7200000 and a rate of 300, half an hour (1800000) burns 150, and three hours burn 600,
// not 900. A clock behind received gives 0, and fractions are cut.
int64_t HVRCityDefenseDlg::burnedDefence(double now, double received, double fireEnd, int ratePerHour) {
    if (!(fireEnd > received)) return 0;
    const double burned = (std::min(now, fireEnd) - received) * ratePerHour / 3600000.0;
    if (!(burned > 0)) return 0;
    // Caps the value before the cast, because a double beyond the range of int64_t has no defined
    // conversion.
    return burned >= 9.0e18 ? int64_t{9000000000000000000} : static_cast<int64_t>(burned);
}

// The two forms are inverse ratios, so one side of the text is always "1". If fire1[0] is 5 the
// base is 600: a fire2[0] of 300 gives "1" and "2", while the central form with a fire2[2] of 1800
// gives "3" and "1". Results are truncated, so a ratio below one reads "0".
std::string HVRCityDefenseDlg::rateText(bool central) {
    const HVRGlobalData* data = HVRGlobalData::shared();
    const auto& fire1 = data->worldConfig.fire1Values;
    const auto& fire2 = data->worldConfig.fire2Values;
    double base = static_cast<double>(fire1[0]) * 120;
    if (data->territoryNegativeEffect > 0)
        base = base * HVRCommonUtils::getTerritoryNegativeEffectValueByNum(122) / 100;
    // A zero (or broken) divisor from the configuration reads as a rate of 0.
    auto divide = [](double dividend, double divisor) -> std::string {
        if (!(divisor != 0) || !std::isfinite(dividend / divisor)) return "0";
        const double value = std::trunc(dividend / divisor);
        // Keeps the cast below within the range of int64_t.
        if (value >= 9.0e18 || value <= -9.0e18) return "0";
        return std::to_string(static_cast<int64_t>(value));
    };
    if (!central) return textFromOne("102337", {"1", divide(base, fire2[0])});
    return textFromOne("102337", {divide(fire2[2], base), "1"});
}

// Names only the largest whole unit, rounded down: 90000 seconds read as 1 day and 7199 as 1 hour.
// Less than a minute, including 0 and negative values, reads as 1 minute.
std::string HVRCityDefenseDlg::remainingText(int64_t seconds) {
    if (seconds >= 86400) return std::to_string(seconds / 86400) + text("105592");
    if (seconds >= 3600) return std::to_string(seconds / 3600) + text("105591");
    if (seconds >= 60) return std::to_string(seconds / 60) + text("105590");
    return "1" + text("105590");
}

void HVRCityDefenseDlg::onEnterFrame(float) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const double time = now();
    // The comparison is strict, so setting cityFireTime to the current time, as sendSuccess does,
    // ends the fire.
    const bool burning = time < data->cityFireTime;
    const int64_t burned = burnedDefence(time, data->cityFireSyncTime, data->cityFireTime, burnRate());

    // The interval is in minutes and the times are in milliseconds: an interval of 30 puts the
    // next repair 1800000 after the last one.
    const double nextRepair = data->lastCityDefTime + static_cast<double>(data->cityDefInterval) * 60000;
    if (time > nextRepair) {
        setEnabledColoured(m_defBtn.get(), true);
        if (m_defBtn) setButtonTitle(m_defBtn.get(), "");
        setLabelText(m_fireLabel.get(), text("102339"));
        setLabelText(m_defLabel.get(), std::to_string(data->worldConfig.fire1Values[2]));
    } else {
        setEnabledColoured(m_defBtn.get(), false);
        // The button itself serves as the countdown, in whole seconds: 90500 milliseconds left
        // show as 90 seconds.
        if (m_defBtn) setButtonTitle(m_defBtn.get(), CC_SECTOA(clampToInt((nextRepair - time) / 1000)));
        setLabelText(m_fireLabel.get(), "");
        setLabelText(m_defLabel.get(), "");
    }

    const int maximum = maximumDefence();
    // Signed, and never below 0: a burn above the stored value shows an empty wall, not a full one.
    const int64_t current = burning ? std::max<int64_t>(0, int64_t{data->cityDefValue} - burned) : data->cityDefValue;
    // Kept in a member because sendSuccess falls back on it when the reply brings no defence
    // value.
    m_currentDefence = static_cast<int>(std::clamp<int64_t>(current, INT32_MIN, INT32_MAX));

    // Both are reset on each tick and turned on again below where they apply: the middle node for
    // a damaged wall, the pay button only if that wall is also burning.
    if (m_fufeiBtn) m_fufeiBtn->setEnabled(false);
    if (m_middleNode) m_middleNode->setVisible(false);
    if (current < maximum) {
        if (m_defBtn) m_defBtn->setVisible(true);
        if (m_middleNode) m_middleNode->setVisible(true);
        if (m_fullbar) m_fullbar->setVisible(false);
        setLabelText(m_fullTip.get(), "");
        if (burning) {
            changeST(1);
            if (m_fufeiBtn) m_fufeiBtn->setEnabled(true);
            setLabelText(m_defMsgLabel.get(), text("102332"));
            setLabelText(m_statusTxt.get(), text("102335"));
            setLabelText(m_statusDesc.get(), rateText(data->gridType == 0));
            setLabelText(m_timeTxt.get(), text("102336"));
            const int64_t left = static_cast<int64_t>((data->cityFireTime - time) / 1000);
            setLabelText(m_timeDesc.get(), textFromOne("102338", {remainingText(left)}));
        } else {
            setLabelText(m_defMsgLabel.get(), text("102341"));
            setLabelText(m_timeTxt.get(), text("102336"));
            setLabelText(m_timeDesc.get(), text("102344"));
            setLabelText(m_statusTxt.get(), text("102342"));
            setLabelText(m_statusDesc.get(), text("102343"));
            changeST(0);
        }
    } else {
        // A wall at its maximum shows no flames, even when cityFireTime still lies ahead.
        changeST(0);
        if (m_fullbar) m_fullbar->setVisible(true);
        // Overrides the repair state set above, so a full wall offers no repair even when the
        // interval has passed.
        setEnabledColoured(m_defBtn.get(), false);
        setLabelText(m_defMsgLabel.get(), "");
        setLabelText(m_fullTip.get(), text("102331"));
        if (m_defLabel) m_defLabel->setVisible(true);
    }

    // A maximum of 0 counts as full, which avoids a division by zero. A defence of 850 out of 1000
    // with a bar scale of 2 gives 1.7, and a value above the maximum is held to the full bar.
    float share = maximum > 0 ? static_cast<float>(static_cast<double>(m_currentDefence) / maximum) : 1.0f;
    share = std::min(share, 1.0f);
    float scale = share * m_barScale;
    // A negative defence would mirror the bar, so it is drawn empty instead.
    if (!(scale > 0)) scale = 0;
    if (m_defbar) m_defbar->setScaleX(scale);
    setLabelText(m_defbarLabel.get(), textFromOne("102170", {CC_CMDITOA(m_currentDefence), CC_CMDITOA(maximum)}));
}

// Acts only when the state changes. The tick calls it each second, and without the check on
// m_fireState it would add a new set of flames every time.
void HVRCityDefenseDlg::changeST(int state) {
    if (state == 1 && m_fireState != 1) {
        m_fireState = 1;
        auto add = [this](const char* name, const Vec2& at) {
            if (SelfParticle* effect = HVRParticleController::createParticle(name, at)) addParticleToBatch(effect);
        };
        if (HVRGlobalData::shared()->gridType != 0) {
            // Five effects at each of four places make 20 particle systems.
            for (const Vec2& at : {Vec2(0, -10), Vec2(90, 100), Vec2(-150, 50), Vec2(-50, 160)})
                for (int n = 1; n <= 5; ++n) add(("WarFire_" + std::to_string(n)).c_str(), at);
        } else {
            add("BrokenCityUIFire_1", Vec2(-260, 0));
            add("BrokenCityUIFire_1", Vec2(260, 0));
            for (const char* name : {"BrokenCityUIFire_2", "BrokenCityUIFire_3", "BrokenCityUIFire_4"})
                add(name, Vec2::ZERO);
        }
    } else if (state == 0 && m_fireState != 0) {
        if (m_smokeNode) m_smokeNode->removeAllChildren();
        m_batches.clear();
        m_fireState = 0;
    }
}

void HVRCityDefenseDlg::addParticleToBatch(ParticleSystem* effect) {
    // The batches are built under m_smokeNode and listed in m_batches, so code that empties one
    // has to empty the other, as changeST and onExit do.
    HVRParticleController::addToBlendBatch(m_batches, m_smokeNode.get(), effect);
}

void HVRCityDefenseDlg::onClickAddDefense(Ref*, Control::EventType) {
    // Turned off at once so that a second tap does not send another request. The next tick sets
    // the button's state anew.
    setEnabledColoured(m_defBtn.get(), false);
    auto* command = new AddDefenseCommand();
    // Uses setCallback, not setSuccessCallback as the purchase does: onUpdateDefenseCallback
    // checks the error code itself.
    command->setCallback(CallFuncO::create(this, &HVRCityDefenseDlg::onUpdateDefenseCallback, nullptr));
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
}

void HVRCityDefenseDlg::onUpdateDefenseCallback(Ref* object) {
    // Comes before the early return, or a failed repair would leave the wait interface on screen.
    HVRGameController::getInstance()->removeWaitInterface();
    auto* result = dynamic_cast<NetResult*>(object);
    if (!result || result->getErrorCode() != NetResult::kSuccess) return;
    auto* params = dynamic_cast<Dictionary*>(result->getData());
    HVRGlobalData* data = HVRGlobalData::shared();
    // A field the reply lacks leaves the stored value as it was.
    if (R::hasNumber(params, "cityDefValue"))
        data->cityDefValue = HVRRecordHelpers::clampInt(R::getInt64(params, "cityDefValue"));
    if (R::hasNumber(params, "lastCityDefTime")) data->lastCityDefTime = R::getDouble(params, "lastCityDefTime");
    // burnedDefence counts from this time, so it moves together with the stored value; otherwise
    // the burn from before the repair would be taken off the new value.
    data->cityFireSyncTime = now();
}

void HVRCityDefenseDlg::onHelpClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tips = HVRTipsDlg::create(text("102333"), TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tips, false, true);
}

void HVRCityDefenseDlg::onFuFeiClick(Ref*, Control::EventType) {
    HVRYesNoDlg::showButtonAndGold(text("102334"), [this] { fuFeiHandle(); }, text("102340"),
                                   HVRGlobalData::shared()->worldConfig.fire1Values[3]);
}

void HVRCityDefenseDlg::fuFeiHandle() {
    // Too little gold leads to the payment tips and sends nothing. Gold equal to the price is
    // enough.
    if (HVRGlobalData::shared()->playerInfo.gold < HVRGlobalData::shared()->worldConfig.fire1Values[3]) {
        if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
        return;
    }
    auto* command = new BuyCityDefCommand();
    command->setSuccessCallback(CallFuncO::create(this, &HVRCityDefenseDlg::sendSuccess, nullptr));
    command->sendAndRelease();
    if (m_fufeiBtn) m_fufeiBtn->setEnabled(false);
    HVRGameController::getInstance()->showWaitInterface();
}

void HVRCityDefenseDlg::sendSuccess(Ref* object) {
    auto* result = dynamic_cast<NetResult*>(object);
    auto* params = result ? dynamic_cast<Dictionary*>(result->getData()) : nullptr;
    HVRGlobalData* data = HVRGlobalData::shared();
    // Without a value in the reply, the defence last shown becomes the stored one: with 1000
    // stored and 150 burned, 850 remains, so the wall does not jump back up when the fire ends.
    data->cityDefValue = R::hasNumber(params, "cityDef") ? HVRRecordHelpers::clampInt(R::getInt64(params, "cityDef"))
                                                         : m_currentDefence;
    if (R::hasNumber(params, "lastCityDefTime")) data->lastCityDefTime = R::getDouble(params, "lastCityDefTime");
    // Read once, so that the sync time and the end of the fire are equal and burnedDefence returns
    // 0. Both are stored before the notification, so its observers find the fire already over.
    const double time = now();
    data->cityFireSyncTime = time;
    data->cityFireTime = time;
    updateInfo();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kShowCityFire);
}

void HVRCityDefenseDlg::showFixAnim() {
    if (m_defbar_left) m_defbar_left->setVisible(false);
    // maximumDefence never returns less than 0, so the cast to unsigned keeps its value.
    m_animTarget = static_cast<unsigned>(maximumDefence());
    if (m_fullbar) m_fullbar->setScaleX(0);
    m_animProgress = 0;
    m_guideAnimation = true;
    // Nothing to fill: the animation is over at the first frame the view is shown.
    if (m_animTarget == 0) {
        // Goes through the scheduler because init is still running when it calls showFixAnim:
        // fixEnd removes the dialog, which has not yet been handed to its creator.
        scheduleOnce([this](float) { fixEnd(); }, 0, kFixAnimation);
        return;
    }
    schedule([this](float dt) { updateFixStatus(dt); }, Director::getInstance()->getAnimationInterval(), kFixAnimation);
}

void HVRCityDefenseDlg::updateFixStatus(float dt) {
    // Ignores a frame that arrives after fixEnd has ended the animation.
    if (!m_guideAnimation) return;
    // Fills 4000 points per second, in whole points. With a target of 2500, frames of a quarter
    // second show 1000, 2000 and then 2500, where the next line stops it at the target.
    const double next = std::trunc(static_cast<double>(m_animProgress) + static_cast<double>(dt) * 4000);
    m_animProgress = next >= m_animTarget ? m_animTarget : next > 0 ? static_cast<unsigned>(next) : 0;
    setLabelText(m_defbarLabel.get(), textFromOne("102170", {CC_CMDITOA(clampToInt(m_animProgress)),
                                                         CC_CMDITOA(clampToInt(m_animTarget))}));
    const float ratio = m_animTarget == 0 ? 1.0f : static_cast<float>(m_animProgress) / m_animTarget;
    if (m_fullbar) m_fullbar->setScaleX(ratio);
    if (m_animProgress >= m_animTarget) fixEnd();
}

void HVRCityDefenseDlg::fixEnd() {
    // The flag and the schedule are cleared before the post and the removal, so neither can lead
    // to another animation step. Removing the dialog comes last because it may destroy this
    // object.
    m_guideAnimation = false;
    unschedule(kFixAnimation);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                        String::create("fix_power_panel"));
    HVRDialogController::getInstance()->removeDialog(this, true);
}

SelectorResolver::MenuItemHandler HVRCityDefenseDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRCityDefenseDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickAddDefense", onClickAddDefense);
    HVR_BIND_CONTROL_SELECTOR("onHelpClick", onHelpClick);
    HVR_BIND_CONTROL_SELECTOR("onFuFeiClick", onFuFeiClick);
    return {};
}

// Runs while init loads the layout, so the members are unset before that call. A node the layout
// lacks leaves its member null, which is why the code checks them before use.
bool HVRCityDefenseDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_sprBGWall", Sprite*, m_sprBGWall);
    HVR_BIND_MEMBER("m_bNode", Node*, m_bNode);
    HVR_BIND_MEMBER("m_defbar", Sprite*, m_defbar);
    HVR_BIND_MEMBER("m_defbar_left", Sprite*, m_defbar_left);
    HVR_BIND_MEMBER("m_fullbar", Scale9Sprite*, m_fullbar);
    HVR_BIND_MEMBER("m_defbarLabel", HVRLabel*, m_defbarLabel);
    HVR_BIND_MEMBER("m_defBtn", ControlButton*, m_defBtn);
    HVR_BIND_MEMBER("m_defLabel", HVRLabel*, m_defLabel);
    HVR_BIND_MEMBER("m_fireLabel", HVRLabel*, m_fireLabel);
    HVR_BIND_MEMBER("m_defMsgLabel", HVRLabel*, m_defMsgLabel);
    HVR_BIND_MEMBER("m_middleNode", Node*, m_middleNode);
    HVR_BIND_MEMBER("m_statusTxt", HVRLabel*, m_statusTxt);
    HVR_BIND_MEMBER("m_statusDesc", HVRLabel*, m_statusDesc);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_timeDesc", HVRLabel*, m_timeDesc);
    HVR_BIND_MEMBER("m_fufeiBtn", ControlButton*, m_fufeiBtn);
    HVR_BIND_MEMBER("m_fuFeiBtnTxt", HVRLabel*, m_fuFeiBtnTxt);
    HVR_BIND_MEMBER("m_fuFeiValue", HVRLabel*, m_fuFeiValue);
    HVR_BIND_MEMBER("m_fullTip", HVRLabel*, m_fullTip);
    HVR_BIND_MEMBER("m_smokeNode", Node*, m_smokeNode);
    HVR_BIND_MEMBER("m_particalNode", Node*, m_particalNode);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    return false;
}
