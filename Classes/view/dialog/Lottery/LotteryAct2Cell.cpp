/*
 * Runs one card of a lottery board, from face down through a paid or free draw to the reward it
 * shows. An empty m_code means face down, kPendingCode means a draw is under way, and other codes
 * name the reward. A tap leads from onTouchClick() through a question to sendCmd(); the reply
 * arrives as a notice in cmdCallBack(), which lets doRewardAni() work out the reward and setData()
 * show it. The cards share s_drawPending, so one draw runs at a time, and they use notices to keep
 * the multiplier glow in step.
 */
#include "view/dialog/Lottery/LotteryAct2Cell.h"

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRLotteryNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "command/RewardCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/Lottery/LotteryAct2View.h"

using namespace engine;
using HVRRecordHelpers::parseInt;
using HVRRecordHelpers::text;
using R = HVRDictReader;

// Set by sendCmd(), and cleared by the reply or when a card leaves the stage, so that a closed
// board does not leave drawing locked.
bool LotteryAct2Cell::s_drawPending = false;

namespace {

HVRLotteryController* lottery() { return HVRLotteryController::shared(); }
HVRNotificationCenter* centre() { return HVRNotificationCenter::sharedNotificationCenter(); }

// The light sweep's delay of each position.
constexpr float kLightDelays[] = {0, 0.5f, 1.0f, 0.5f, 1.0f, 1.5f, 1.0f, 1.5f, 2.0f};
// Names the delayed light timer, so that onExit() can cancel it.
constexpr const char* kLightKey = "lottery-light";
constexpr const char* kDiamond = "item410.png";

}  // namespace

LotteryAct2Cell* LotteryAct2Cell::create(const std::string& code, int position, const std::string& count) {
    auto* cell = new (std::nothrow) LotteryAct2Cell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(code, position, count));
}

bool LotteryAct2Cell::initCell(const std::string& code, int position, const std::string& count) {
    if (!HVRAniNode::init()) return false;
    // Set before setLightEffect(), which picks its delay by position.
    m_position = position;
    setAnchorPoint(Vec2::ZERO);
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The data goes first: setData() hides the light, and would switch it off again on a card
    // whose light starts without delay.
    setData(code, count);
    setLightEffect();
    return true;
}

void LotteryAct2Cell::setData(const std::string& code, const std::string& count) {
    m_code = code;
    // A missing or zero count is shown as 1.
    m_count = count.empty() || count == "0" ? "1" : count;
    const bool faceUp = !m_code.empty();
    if (m_itemNode) m_itemNode->setVisible(faceUp);
    if (m_bg) HVRLoadSprite::setTexture(m_bg.get(), faceUp ? "Lottery_Card1.png" : "Lottery_Card2.png");
    // Light, timeline and glow are reset before the return for a face-down card, so a card that is
    // turned back keeps nothing of its last reward.
    if (m_lightBg) m_lightBg->setVisible(false);
    runTimeline("0");
    if (m_particleNode2) m_particleNode2->removeAllChildren();
    if (!faceUp) return;

    // A code that is not a number becomes -1 and never reaches parseInt().
    const int number = R::isDecimalText(m_code) ? parseInt(m_code) : -1;
    const int grade = HVRLotteryController::gradeOf(m_code);
    // Takes away the label of an earlier multiplier. This happens before the branch, since an
    // ordinary reward would otherwise show its icon beneath that label.
    if (m_itemNode) m_itemNode->removeChildByTag(2);
    if (HVRLotteryController::isMultiplier(number)) {
        if (m_icon) m_icon->setVisible(false);
        if (m_numBg) m_numBg->setVisible(false);
        if (m_numLabel) m_numLabel->setVisible(false);
        Node* label = lottery()->getLabelBMfont(number);
        label->setScale(2);
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (m_itemNode) {
            const Size size = m_itemNode->getContentSize();
            label->setPosition(Vec2(size.width / 2, size.height / 2));
            // The last argument is the tag by which the next setData() finds and removes this
            // label.
            m_itemNode->addChild(label, 2, 2);
        }
        setMultiEffect();
    } else {
        if (m_icon) {
            m_icon->setVisible(true);
            HVRLoadSprite::setTexture(m_icon.get(), lottery()->getLotteryIcon(number));
        }
        if (m_numLabel) {
            m_numLabel->setVisible(true);
            m_numLabel->setString(m_count);
        }
        if (m_numBg) m_numBg->setVisible(true);
    }
    if (m_iconBg) HVRLoadSprite::setTexture(m_iconBg.get(), HVRCommonUtils::getToolBgByColor(grade));
    // Grades count from 0 and pictures from 1: grade 0 shows Lottery_rating1.png.
    if (m_lotteryRatingSp)
        HVRLoadSprite::setTexture(m_lotteryRatingSp.get(), "Lottery_rating" + std::to_string(grade + 1) + ".png");
    // Sent once m_code is up to date. Cards that watch it run setMultiEffect() again, and one
    // whose code is no longer the multiplier in force drops its glow.
    centre()->postNotification(notice::kLotteryAct2CellEffect);
    lottery()->addCountInfo(m_itemNode.get(), number);
}

void LotteryAct2Cell::setLightEffect() {
    // On a board of three columns the delay is half a second for each step right or down: position
    // 5 is row 1, column 2, so 1.5 seconds. Positions outside 0 to 8 light up at once.
    const float delay = m_position >= 0 && m_position < 9 ? kLightDelays[m_position] : 0;
    auto light = [this](float) {
        // The code is read when the timer fires, so a card that was turned meanwhile does not get
        // the light.
        if (m_code.empty() && m_lightBg) m_lightBg->setVisible(true);
        runTimeline("2");
    };
    if (delay <= 0)
        light(0);
    else
        scheduleOnce(light, delay, kLightKey);
}

void LotteryAct2Cell::observeEffect(bool on) {
    // Keeps adding and removing the observer in pairs, however often the state is set.
    if (on == m_observingEffect) return;
    m_observingEffect = on;
    if (on)
        centre()->addObserver(this, &LotteryAct2Cell::setMultiEffect, notice::kLotteryAct2CellEffect);
    else
        centre()->removeObserver(this, notice::kLotteryAct2CellEffect);
}

// Called directly by setData() and also as the handler of the effect notice. The old frame is
// removed first, so repeated calls do not stack frames.
void LotteryAct2Cell::setMultiEffect(Ref*) {
    if (!m_particleNode2) return;
    m_particleNode2->removeAllChildren();
    if (!lottery()->isMultiReward(m_code)) {
        observeEffect(false);
        return;
    }
    LotteryAct2View::addGlowFrame(m_particleNode2.get());
    // During create() the card is not on stage yet; onEnter() registers it then. Registering only
    // while running means that onExit() can undo it.
    if (isRunning()) observeEffect(true);
}

void LotteryAct2Cell::onEnter() {
    HVRAniNode::onEnter();
    setTouchEnabled(true);
    // Listeners behind the card get the touch as well.
    setSwallowsTouches(false);
    centre()->addObserver(this, &LotteryAct2Cell::cmdCallBack, notice::kLotteryActViewCmd2);
    const int number = R::isDecimalText(m_code) ? parseInt(m_code) : -1;
    // Makes up for the registration that setMultiEffect() skipped before the card was on stage.
    if (HVRLotteryController::isMultiplier(number) && lottery()->isMultiReward(m_code)) observeEffect(true);
}

void LotteryAct2Cell::onExit() {
    s_drawPending = false;
    setTouchEnabled(false);
    centre()->removeObserver(this, notice::kLotteryActViewCmd2);
    observeEffect(false);
    // The timer's lambda holds a bare this, so it must not fire after the card has gone.
    unschedule(kLightKey);
    removeWait();
    HVRAniNode::onExit();
}

bool LotteryAct2Cell::onTouchBegan(Touch* touch, Event*) {
    if (LotteryAct2View::guideStep() == 3 || !isNodeVisible(this) || !isTouchInside(m_touchNode.get(), touch))
        return false;
    m_touchStart = touch->getLocation();
    // A turned card announces its position while it is held; onTouchEnded() sends the same notice
    // without one. Face-down and waiting cards announce nothing.
    if (!m_code.empty() && m_code != kPendingCode) centre()->postNotification(notice::kLotteryAct2CellShow, Integer::create(m_position));
    return true;
}

void LotteryAct2Cell::onTouchEnded(Touch* touch, Event*) {
    centre()->postNotification(notice::kLotteryAct2CellShow);
    // Only a short tap on a face-down card asks for a draw; a finger that moved kTapSlop or more
    // was dragging.
    if (touch->getLocation().distance(m_touchStart) < kTapSlop && m_code.empty()) onTouchClick();
}

void LotteryAct2Cell::onTouchClick() {
    if (s_drawPending) return;
    const int price = lottery()->getLotteryCost2();
    const int diamonds = HVRGlobalData::shared()->resources.diamond;
    // The answer comes later, so the action reaches the card through m_alive rather than a
    // captured this. confirmDraw copies the holder, which keeps the action for as long as the
    // dialog keeps the lambda.
    HVRSafeObject<CallFuncO> draw(m_alive.callback([](LotteryAct2Cell* cell, Ref*) { cell->sendCmd(0); }));
    auto confirmDraw = [draw] { draw->execute(); };
    // At a price of 500, a player with 300 diamonds is led to the purchase dialog and no draw is
    // sent; one with 500 is asked to confirm. Price 0 is a free draw with its own text.
    if (price > 0 && diamonds < price) {
        HVRYesNoDlg::lotteryShow(text("111112", {std::to_string(price)}),
                                 [] {
                                     HVRDialogController::getInstance()->addDialogInView(
                                             HVRUseToolDlg::create("lottery.buy2", Dictionary::create(), "111102"),
                                             true, false, false);
                                 },
                                 0, true, nullptr, nullptr, text("102153"), kDiamond);
    } else if (price == 0) {
        HVRYesNoDlg::lotteryShow(text("111111"), confirmDraw, 0, true, nullptr, nullptr, text("111124"), kDiamond);
    } else if (price < 0) {
        // No price table: the player is still asked, without a price.
        HVRYesNoDlg::lotteryShow(text("111111"), confirmDraw, 0, false, nullptr, nullptr, "", kDiamond);
    } else {
        HVRYesNoDlg::lotteryShow(text("111111"), confirmDraw, 0, false, nullptr, nullptr, std::to_string(price), kDiamond);
    }
}

void LotteryAct2Cell::sendCmd(int useGold) {
    // Checked again, because another draw may have started while the question was open.
    if (s_drawPending || !m_code.empty()) return;
    s_drawPending = true;
    // Marks this card as the one waiting: it blocks further taps and lets cmdCallBack() recognise
    // its own reply.
    m_code = kPendingCode;
    removeWait();
    m_wait = HVRGameController::getInstance()->showWaitInterface(this, 64);
    auto* command = new LotteryActCommand(2, m_position, useGold);
    command->sendAndRelease();
}

void LotteryAct2Cell::removeWait() {
    if (m_wait) m_wait->removeFromParent();
    m_wait = nullptr;
}

void LotteryAct2Cell::cmdCallBack(Ref* object) {
    // The reply notice reaches each card on stage; only the waiting one may take it.
    if (m_code != kPendingCode) return;
    // The notices sent below can lead to the card being removed, so it is held until the end.
    AutoSafeRef keep(this);
    s_drawPending = false;
    removeWait();
    // The waiting state is undone before the reply is judged, so each early return below leaves a
    // face-down card that can be tapped again.
    m_code.clear();
    auto* result = dynamic_cast<NetResult*>(object);
    Dictionary* params = NetResult::dataDictionary(object);
    // A failed draw (no reply) or a refused one leaves the card face down.
    if (!result || result->getErrorCode() != NetResult::kSuccess || !params ||
        !R::getString(params, "errorCode").empty())
        return;
    Dictionary* rewards = R::findDict(params, "rewards");
    if (R::getInt(rewards, "rewardId") == 0) return;
    // Stored first, as doRewardAni() reads the reward from here.
    m_rewards = rewards;
    if (m_itemNode) m_itemNode->setVisible(true);
    HVRSoundController::sharedSound()->playEffects("ui_drafting");
    doRewardAni();
    for (int i = 1; i <= 4; ++i)
        HVRParticleController::addParticleTo(m_particleNode.get(), "Reversal_" + std::to_string(i));
    centre()->postNotification(notice::kLotteryAct2PlayParticle, Integer::create(m_position));
    // Started after doRewardAni(), whose setData() switches to timeline "0" and would cut the turn
    // short.
    runTimeline("1", [this] {
        if (m_particleNode) m_particleNode->removeAllChildren();
        runTimeline("0");
    });
    // m_code is now the drawn code, set by doRewardAni().
    lottery()->addCountInfo(m_itemNode.get(), R::isDecimalText(m_code) ? parseInt(m_code) : -1);
}

void LotteryAct2Cell::doRewardAni() {
    Dictionary* rewards = m_rewards.get();
    // At least 1, because the count is divided by it below.
    const int multiple = std::max(1, R::getInt(rewards, "multiple"));
    const int rewardId = R::getInt(rewards, "rewardId");
    std::string code, count;
    const bool multiplier = HVRLotteryController::isMultiplier(rewardId);
    if (multiplier) {
        code = std::to_string(rewardId);
        count = "1";
    } else {
        const int type = R::getInt(rewards, "type");
        // The reward's shape depends on its type. Type 14 carries a list: the first entry gives
        // the item and the length gives the count, so three entries show 3. Type 7 carries one
        // record with item and amount. For other types the type itself is the code and the value
        // is the count.
        if (type == 14) {
            Array* items = R::findArray(rewards, "value");
            auto* first = items ? dynamic_cast<Dictionary*>(items->objectAtIndex(0)) : nullptr;
            code = first ? R::getString(first, "itemId") : "";
            count = first ? std::to_string(items->count()) : "1";
        } else if (type == 7) {
            Dictionary* value = R::findDict(rewards, "value");
            code = R::getString(value, "itemId");
            count = R::getString(value, "rewardAdd");
        } else {
            code = std::to_string(type);
            count = R::getString(rewards, "value");
        }
        // Sent for ordinary rewards only, with the full count; a multiplier has nothing to fly.
        Dictionary* fly = Dictionary::create();
        fly->setObject(String::create(std::to_string(m_position)), "dataId");
        fly->setObject(String::create(code), "itemId");
        fly->setObject(String::create(count), "itemCnt");
        centre()->postNotification(notice::kLotteryAct2PlayReward, fly);
    }
    // The card shows the count before multiplication: 300 with a multiple of 3 shows 100, while
    // the flying reward and the hint use 300. The division drops fractions, and setData() turns a
    // 0 into 1.
    setData(code, multiplier ? count : std::to_string(parseInt(count) / multiple));
    centre()->postNotification(notice::kLotteryAct2ViewNotify, String::create("1"));
    const int number = R::isDecimalText(code) ? parseInt(code) : -1;
    // A multiplier's code serves as its own picture name.
    const std::string picture = multiplier ? code : lottery()->getLotteryIcon(number);
    HVRCommonUtils::flyHint(picture, "", text("104913", {lottery()->getLotteryName(number, parseInt(count))}), 1, 3.0f,
                            0, false, 0.8f);
    const int step = LotteryAct2View::guideStep();
    // During the guide, drawing a multiplier reports the card's position, except in step 6.
    if (multiplier && step > 0 && step != 6)
        centre()->postNotification(notice::kLotteryAct2Guide, Integer::create(m_position));
}

SelectorResolver::MenuItemHandler LotteryAct2Cell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler LotteryAct2Cell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool LotteryAct2Cell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Filled while initCell() loads the layout, before setData() uses the nodes. A name the layout
    // lacks leaves its member null.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_itemNode", Node*, m_itemNode);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_particleNode2", Node*, m_particleNode2);
    HVR_BIND_MEMBER("m_bg", Sprite*, m_bg);
    HVR_BIND_MEMBER("m_icon", Sprite*, m_icon);
    HVR_BIND_MEMBER("m_iconBg", Sprite*, m_iconBg);
    HVR_BIND_MEMBER("m_lotteryRatingSp", Sprite*, m_lotteryRatingSp);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_numBg", Sprite*, m_numBg);
    HVR_BIND_MEMBER("m_lightBg", Sprite*, m_lightBg);
    return false;
}
