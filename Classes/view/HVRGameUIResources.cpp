/*
 * Shows the player's resources, power, VIP state, stamina and portrait on the main screen, and
 * animates their changes. onCityResoureceUpdate compares current amounts with those saved by
 * setOldResource, flies the differences as text, then has updateResStatus write the labels and
 * save the new baseline. The power animation starts in controllerPowerAni, counts in playPowerAni
 * and closes in playPowerAniEnd and then playPowerAniEnd2. Its stages share m_powerFrom, m_powerTo
 * and m_powerAniRunning, and the last one clears the flag and stores previousPower.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Ext/GUI/HVRCommonUtilsFly.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNumberText.h"
#include "Ext/VipUtil.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIGold.h"
#include "view/dialog/HVRCityIncome.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;

namespace {
constexpr float kCountInterval = 0.05f;
constexpr char kPowerCountKey[] = "power_count";
constexpr char kVipRefreshKey[] = "vip_refresh";
constexpr double kPowerLimit = 1.0e15;
constexpr float kHeadSize = 124;
constexpr char kHeadLoaderName[] = "headImgLoader";
const Color3B kGainColour(0, 255, 0);
const Color3B kLossColour(255, 0, 0);
const Color3B kLockedColour(166, 166, 166);
const Color3B kOpenColour(255, 255, 255);
constexpr int kGainKind = 2;
constexpr int kLossKind = 3;
constexpr int kResTextFontSize = 20;
enum Resource { kWood = 0, kStone = 1, kIron = 2, kFood = 3 };

// Negative power shows as 0, and larger values stop at the limit before the cast to long.
long shownPower(double power) { return static_cast<long>(std::max(0.0, std::min(power, kPowerLimit))); }

void setText(Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// Any type outside the four named ones yields silver; setOldResource relies on this for its fifth
// slot.
int amountOf(int type) {
    const HVRResourceInfo& res = HVRGlobalData::shared()->resources;
    switch (type) {
    case kWood: return res.wood;
    case kStone: return res.stone;
    case kIron: return res.iron;
    case kFood: return res.food;
    default: return res.silver;
    }
}

void setLocked(Sprite* icon, Label* label, bool locked) {
    if (icon) HVRCommonUtils::setSpriteGray(icon, locked);
    if (label) label->setColor(locked ? kLockedColour : kOpenColour);
}

// A holder of particles under the parent, removed after `seconds`.
void playParticles(HVRGameUI* ui, Node* parent, const std::string& prefix, const std::vector<int>& numbers,
                   float delay, float seconds) {
    if (!parent) return;
    // Particles hang on their own holder, so one playing can be removed without touching others
    // under the same parent.
    Node* holder = Node::create();
    parent->addChild(holder);
    auto fill = [holder, prefix, numbers] {
        HVRParticleController::initParticle();
        for (int n : numbers) {
            SelfParticle* particle = HVRParticleController::createParticle(prefix + std::to_string(n));
            // A particle that cannot be created is skipped and the rest still play.
            if (!particle) continue;
            particle->setAutoRemoveOnFinish(true);
            holder->addChild(particle);
        }
    };
    if (delay <= 0) fill();
    std::vector<FiniteTimeAction*> steps;
    // The holder's own action runs the delayed fill, so removing the holder early cancels it as
    // well.
    if (delay > 0) {
        steps.push_back(DelayTime::create(delay));
        steps.push_back(CallFunc::create(fill));
    }
    // The lifetime counts from the fill, not from the call: a delay of 1 and seconds of 1 remove
    // the holder after 2 seconds.
    steps.push_back(DelayTime::create(seconds));
    steps.push_back(CallFunc::create([ui, holder] { ui->onPlayParticleEnd(holder); }));
    holder->runAction(Sequence::create(steps));
}
}  // namespace

void HVRGameUI::updateResStatus() {
    HVRGlobalData* data = HVRGlobalData::shared();
    const HVRPlayerInfo& player = data->playerInfo;
    const bool atMax = data->maxPlayerLevel > 0 && player.level >= data->maxPlayerLevel;
    setText(m_level.get(), atMax ? HVRRecordHelpers::text("102183") : std::to_string(player.level));
    if (m_goldCounter) m_goldCounter->setGoldValue(player.gold);
    Label* first[4] = {m_wood.get(), m_labelStone.get(), m_labelIron.get(), m_food.get()};
    Label* second[4] = {m_wood_2.get(), m_labelStone_2.get(), m_labelIron_2.get(), m_food_2.get()};
    for (int type = 0; type < 4; ++type) {
        const std::string amount = HVRCommonUtils::ITOA_K(amountOf(type));
        setText(first[type], amount);
        setText(second[type], amount);
    }
    setText(m_labelGold2.get(), HVRCommonUtils::ITOA_K(player.gold));
    // Must follow the text changes above, because setResPos centres by the label's current width.
    setResPos(m_woodBarNode.get(), m_woodIcon.get(), m_wood.get());
    setResPos(m_stoneBarNode.get(), m_stoneIcon.get(), m_labelStone.get());
    setResPos(m_ironBarNode.get(), m_ironIcon.get(), m_labelIron.get());
    setResPos(m_foodBarNode.get(), m_foodIcon.get(), m_food.get());
    setResPos(m_woodBarNode2.get(), m_woodIcon_2.get(), m_wood_2.get());
    setResPos(m_stoneBarNode2.get(), m_stoneIcon_2.get(), m_labelStone_2.get());
    setResPos(m_ironBarNode2.get(), m_ironIcon_2.get(), m_labelIron_2.get());
    setResPos(m_foodBarNode2.get(), m_foodIcon_2.get(), m_food_2.get());
    // Makes the amounts just written the baseline. A caller that wants to show the change has to
    // read m_oldResources before this call.
    setOldResource();
}

void HVRGameUI::setOldResource() {
    m_oldGold = HVRGlobalData::shared()->playerInfo.gold;
    for (int type = 0; type < 5; ++type) m_oldResources[type] = amountOf(type);
}

// Centres icon and label as a pair. With a container 200 wide, text 60 and icon 40, the icon goes
// to x = 50 and the label to 50 + 40 + 2 = 92.
void HVRGameUI::setResPos(Node* container, Node* icon, Node* label) {
    if (!container || !icon || !label) return;
    const float width = container->getContentSize().width;
    const float textWidth = label->getContentSize().width;
    // The bounding box includes the icon's scale, which the content size would not.
    const float iconWidth = icon->getBoundingBox().size.width;
    const float iconX = width / 2 - (textWidth + iconWidth) / 2;
    icon->setPositionX(iconX);
    label->setPositionX(iconX + iconWidth + 2);
}

void HVRGameUI::updateLockedResources() {
    const HVRBuildingController* city = HVRBuildingController::getInstance();
    const int level = city->getMainCityLv(true);
    // Iron is unlocked here only between its own opening level and the stone level inclusive.
    // Above both levels neither branch runs and iron keeps the look it had.
    if (level >= city->ironOpenLevel() && level <= city->stoneOpenLevel()) setLocked(m_ironIcon.get(), m_labelIron.get(), false);
    else if (level < city->ironOpenLevel()) setLocked(m_ironIcon.get(), m_labelIron.get(), true);
    setLocked(m_stoneIcon.get(), m_labelStone.get(), level < city->stoneOpenLevel());
}

// Created on first use and then reused, 40 below the top of the window, as the common parent for
// flying resource texts.
Node* HVRGameUI::getResTextAnchor() {
    if (!m_resTextAnchor) {
        m_resTextAnchor = Node::create();
        m_resTextAnchor->setPosition(0, Director::getInstance()->getWinSize().height - 40);
        addChild(m_resTextAnchor);
    }
    return m_resTextAnchor;
}

// A Bool object, whatever its value, asks for a quiet refresh: the labels and baseline change but
// no text flies.
void HVRGameUI::onCityResoureceUpdate(Ref* object) {
    if (dynamic_cast<Bool*>(object)) {
        updateResStatus();
        return;
    }
    const HVRBuildingController* city = HVRBuildingController::getInstance();
    const int level = city->getMainCityLv(true);
    const bool earlyCity = level <= city->stoneOpenLevel() && level < city->ironOpenLevel();
    const auto& storage = HVRGlobalData::shared()->resourceStorage;
    Node* anchor = getResTextAnchor();
    for (int type : {kWood, kFood, kIron, kStone}) {
        // Measured against the last baseline: wood going from 500 to 650 flies "+150", and a drop
        // to 480 flies "-20", whose sign comes from to_string.
        const long change = static_cast<long>(amountOf(type)) - m_oldResources[type];
        // The hourly base of the type's resource buildings (their first para values).
        const double rate = HVRCityIncome::outPutPreH(type);
        std::string text;
        bool gain = true;
        if (change > 0) {
            text = "+" + std::to_string(change);
        } else if (change < 0) {
            text = std::to_string(change);
            gain = false;
        } else if (rate > 0) {
            // With no change, the sign of the hourly rate picks the text and colour; a rate of
            // exactly 0 skips the type.
            text = "+0";
        } else if (rate < 0) {
            text = "0";
            gain = false;
        } else {
            continue;
        }
        // Only the flying text depends on the user node being visible. The refresh after the loop
        // still runs.
        if (!m_UserNode || !m_UserNode->isVisible()) continue;
        // An unchanged amount at or above its storage limit, while production is positive, shows a
        // message instead of "+0".
        if (change == 0 && rate > 0 && amountOf(type) >= storage[static_cast<size_t>(type)]) text = HVRRecordHelpers::text("102286");
        // Food that did not change stays silent unless its rate is at least 1, which also covers
        // negative rates.
        if (type == kFood && change == 0 && rate < 1) continue;
        Vec2 at;
        switch (type) {
        case kWood:
            at = gain ? Vec2(150, -30) : Vec2(150, 0);
            // The early city moves the shared anchor itself, and it stays there until another
            // early-city text moves it again.
            if (earlyCity) anchor->setPositionX(-265);
            break;
        case kFood:
            at = Vec2(270, 0);
            if (earlyCity) anchor->setPositionX(50);
            break;
        case kIron:
            at = level < city->ironOpenLevel() || level > city->stoneOpenLevel() ? Vec2(350, -40) : Vec2(350, -60);
            break;
        default:
            at = Vec2(480, -40);
            break;
        }
        HVRCommonUtils::flyUiResText(text, anchor, at, gain ? kGainColour : kLossColour, gain ? kGainKind : kLossKind,
                                     kResTextFontSize);
    }
    // Has to come after the loop: it overwrites the baseline, and every change computed later
    // would be 0.
    updateResStatus();
}

void HVRGameUI::showEquipOrBagBtn(int which) {
    if (m_EquipBagBtn) m_EquipBagBtn->setVisible(which == 1);
    if (m_EquipCrtBtn) m_EquipCrtBtn->setVisible(which == 2);
}

// Half the rise, rounded up, between 1 and 9: a rise of 5 gives 3 pulses, 17 gives 9, and 0 still
// gives 1.
int HVRGameUI::powerPulses(long n) {
    if (n > 17) return 9;
    return static_cast<int>(std::max(1L, (n + 1) / 2));
}

// Spreads the rise over about two ticks per pulse. A rise of 100 with 9 pulses gives 100 / 18 = 5;
// a rise of 5 with 3 pulses would give 0, so it is raised to 1 to keep the count moving.
long HVRGameUI::powerStepFor(long n, int pulses) { return std::max(1L, n / (2L * std::max(1, pulses))); }

// A running animation is not restarted; its closing steps read the total afresh and so pick up the
// newer power.
void HVRGameUI::playAddPowerAni(Ref*) {
    if (m_powerAniRunning) return;
    HVRGlobalData::shared()->currentPower = HVRGlobalData::shared()->playerInfo.getTotalPower();
    controllerPowerAni();
}

void HVRGameUI::controllerPowerAni() {
    HVRGlobalData* data = HVRGlobalData::shared();
    m_powerAniRunning = true;
    if (m_labelPower) m_labelPower->setSystemFontSize(30);
    data->currentPower = data->playerInfo.getTotalPower();
    // Both ends are capped alike so that the rise stays within the range the label can show.
    m_powerTo = std::min(data->currentPower, kPowerLimit);
    m_powerFrom = std::min(data->previousPower, kPowerLimit);
    // Without a usable previous power the start is worked back from the pending gain: a target of
    // 5000 and a gain of 300 count from 4700.
    if (m_powerFrom < 1 && m_pendingPowerGain > 0) m_powerFrom = std::max(1.0, m_powerTo - m_pendingPowerGain);
    const long rise = static_cast<long>(std::max(0.0, m_powerTo - m_powerFrom));
    m_powerPulses = powerPulses(rise);
    m_powerStep = powerStepFor(rise, m_powerPulses);
    // Each pulse takes 0.2 seconds after a lead of 0.05, so 9 pulses last 1.85 seconds. The timers
    // below use this to end when the icon's action would.
    const float countTime = 0.05f + 0.2f * static_cast<float>(m_powerPulses);
    if (m_powerIcon) {
        auto pulses = [this] {
            return Repeat::create(Sequence::create({ScaleTo::create(0.1f, 0.45f), ScaleTo::create(0.1f, 0.5f)}),
                                  static_cast<unsigned int>(m_powerPulses));
        };
        // Drops the end callbacks of an earlier run, which could otherwise clear the running flag
        // in the middle of this one.
        m_powerIcon->stopAllActions();
        m_powerIcon->runAction(Sequence::create({DelayTime::create(0.05f), pulses()}));
        m_powerIcon->runAction(Sequence::create({DelayTime::create(0.05f), pulses(), DelayTime::create(0.3f),
                                                 CallFunc::create([this] { playPowerAniEnd(); }), DelayTime::create(0.3f),
                                                 CallFunc::create([this] { playPowerAniEnd2(); })}));
    } else {
        // With no icon to carry the callbacks, the screen's scheduler fires the two end steps 0.3
        // and 0.6 seconds after the pulses' time.
        scheduleOnce([this](float) { playPowerAniEnd(); }, countTime + 0.3f, "power_end");
        scheduleOnce([this](float) { playPowerAniEnd2(); }, countTime + 0.6f, "power_end2");
    }
    unschedule(kPowerCountKey);
    schedule([this](float dt) { playPowerAni(dt); }, kCountInterval, kPowerCountKey);
}

void HVRGameUI::playPowerAni(float) {
    // The last step may pass the target: from 1000 to 1055 the step is 3, so the 19th tick shows
    // 1057 and the next one settles on the target.
    if (m_powerFrom < m_powerTo) {
        m_powerFrom += static_cast<double>(m_powerStep);
        setText(m_labelPower.get(), CC_CMDITOAL(shownPower(m_powerFrom)));
        return;
    }
    // The total may have grown since the start, so the larger of the two is shown.
    m_powerTo = std::max(std::min(HVRGlobalData::shared()->playerInfo.getTotalPower(), kPowerLimit), m_powerTo);
    m_powerFrom = m_powerTo;
    setText(m_labelPower.get(), CC_CMDITOAL(shownPower(m_powerFrom)));
    unschedule(kPowerCountKey);
    m_pendingPowerGain = 0;
}

// Writes the final total and stops the counter even if it has not reached the target. The running
// flag stays set until playPowerAniEnd2.
void HVRGameUI::playPowerAniEnd() {
    setText(m_labelPower.get(), CC_CMDITOAL(shownPower(HVRGlobalData::shared()->playerInfo.getTotalPower())));
    if (m_labelPower) m_labelPower->setSystemFontSize(37);
    unschedule(kPowerCountKey);
    m_pendingPowerGain = 0;
}

void HVRGameUI::playPowerAniEnd2() {
    const long shown = shownPower(HVRGlobalData::shared()->playerInfo.getTotalPower());
    setText(m_labelPower.get(), CC_CMDITOAL(shown));
    if (m_labelPower) m_labelPower->setSystemFontSize(20);
    m_powerAniRunning = false;
    // With the baseline at the shown total, the next setUserData sees no rise and writes the label
    // directly unless power has grown again.
    HVRGlobalData::shared()->previousPower = static_cast<double>(shown);
}

// Two holders overlap: the first four particles start at once, the other two a second later, and
// both holders are removed after 2 seconds.
void HVRGameUI::onPlayPowerParticle(Ref*) {
    playParticles(this, m_powerParticleNode.get(), "Power_up_", {1, 2, 3, 4}, 0, 2.0f);
    playParticles(this, m_powerParticleNode.get(), "Power_up_", {5, 6}, 1.0f, 1.0f);
}

void HVRGameUI::onPlayExpParticle(Ref*) { playParticles(this, m_expParticleNode.get(), "Collection_exp_", {1, 2}, 0, 0.5f); }

void HVRGameUI::onPlayParticleEnd(Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->removeFromParent();
}

void HVRGameUI::refreshVIPStatus(Ref*) { refreshVIPStatus(0.0f); }

// Shows the VIP state and books its own next run for when the VIP time ends, so the icon changes
// without an outside event.
void HVRGameUI::refreshVIPStatus(float) {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (m_vipText) m_vipText->setString("VIP:" + std::to_string(VipUtil::getVipLevel(player.vipPoints)));
    HVRBuildingController::getInstance()->checkFreeTime(true);
    if (m_vipEffect) m_vipEffect->removeAllChildren();
    // In 64 bits: both stamps come from the server and their difference may not fit an int.
    const int64_t left = static_cast<int64_t>(player.vipEndTime) - HVRGlobalData::shared()->getWorldTime();
    // At least one whole second must be left; an end stamp equal to the current time counts as
    // over.
    const bool running = left >= 1;
    if (m_sprVipHui) m_sprVipHui->setVisible(!running);
    if (m_sprVip) m_sprVip->setVisible(running);
    // Cancels the earlier booking, since a changed end time makes it wrong. With 30 seconds left
    // the next run comes after 32, when the time has surely passed.
    unschedule(kVipRefreshKey);
    if (running)
        scheduleOnce([this](float dt) { refreshVIPStatus(dt); }, static_cast<float>(left) + 2.0f, kVipRefreshKey);
}

void HVRGameUI::onUpdateStamine(Ref*) {
    if (!m_stamineBar) return;
    const HVRWorldController* world = HVRWorldController::getInstance();
    const int most = HVRGlobalData::shared()->worldConfig.monsterCount;
    // A maximum of 0 gives an empty bar rather than a division by zero.
    const float fill = most > 0 ? static_cast<float>(world->staminaValue) / static_cast<float>(most) : 0.0f;
    m_stamineBar->setScaleX(std::max(0.0f, std::min(1.0f, fill)));
}

// The built-in picture is added first, so there is something to see while a custom one is being
// fetched. Clearing the node beforehand keeps pictures from piling up on repeated calls.
void HVRGameUI::updateLeader(Ref*) {
    if (!m_pic) return;
    m_pic->removeAllChildrenWithCleanup(true);
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (Sprite* head = Sprite::createWithSpriteFrameName(player.getPic())) {
        HVRCommonUtils::setSpriteMaxSize(head, kHeadSize);
        m_pic->addChild(head);
    }
    if (player.isUseCustomPic()) {
        // One loader for the screen: it lives beside the picture it fills.
        auto* loader = dynamic_cast<HVRHeadImgNode*>(getChildByName(kHeadLoaderName));
        if (!loader) {
            loader = HVRHeadImgNode::create();
            loader->setName(kHeadLoaderName);
            addChild(loader);
        }
        loader->initHeadImgUrl2(m_pic.get(), player.getCustomPicUrl(), 1.0f, kHeadSize, true, Vec2::ZERO);
    }
}

void HVRGameUI::onChangePic(Ref* object) { updateLeader(object); }

void HVRGameUI::playHeadAcceptAnimation(Ref*) {
    if (!m_pic) return;
    m_pic->stopAllActions();
    // The picture settles at 0.9 of its size, not at full scale.
    m_pic->runAction(Sequence::create({ScaleTo::create(0.2f, 1.0f), ScaleTo::create(0.3f, 0.9f)}));
}
