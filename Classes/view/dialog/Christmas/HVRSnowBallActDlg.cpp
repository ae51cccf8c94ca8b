/*
 * Runs the snowball page: it shows the snowman's level, a countdown and the costs, sends throws
 * and purchases, and plays the throw animation. A tap sets m_busy and sends a command; its success
 * callback starts a chain of actions that flies the balls one by one, then shows the reward and
 * redraws. ChristmasActController holds the data, while m_shownLevel keeps the level on screen
 * until refreshInterface catches up. Data notifications that arrive during a throw are therefore
 * put off to the redraw at its end.
 */
#include "view/dialog/Christmas/HVRSnowBallActDlg.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/RewardCommands.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Loaded in init and released in releaseSheets; both walk this list, so they stay in balance.
constexpr int kSheets[] = {11, 8, 7, 6};
constexpr int kSpinnerMask = 64;
// Scheduling and unscheduling must use the same key, or stopTimer would leave the countdown
// running.
constexpr char kTimerKey[] = "snowBallTimer";
constexpr char kBall[] = "Christmas_event_snowball.png";
constexpr const char* kBallParticles[] = {"SnowBall_1", "SnowBall_2", "SnowBall_3"};
constexpr float kWrapWidth = 400;
constexpr float kWrapHeight = 60;

ChristmasActController* christmas() { return ChristmasActController::getInstance(); }

// Pads one digit to two: 7 gives "07", 12 stays "12".
std::string twoDigits(int value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

// Evenly spaced points that leave out the start and end on the target. It has kFlightSteps points,
// as many as the curve in flightPath, so either path takes equally long to fly.
std::vector<Vec2> straightPath(const Vec2& from, const Vec2& to) {
    std::vector<Vec2> path;
    for (int k = 1; k <= HVRSnowBallActDlg::kFlightSteps; ++k) {
        const float share = static_cast<float>(k) / HVRSnowBallActDlg::kFlightSteps;
        path.push_back(Vec2(from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share));
    }
    return path;
}

}  // namespace

HVRSnowBallActDlg* HVRSnowBallActDlg::create() {
    auto* page = new (std::nothrow) HVRSnowBallActDlg();
    if (!page) return nullptr;
    return autoreleasedOrNull(page, page->init());
}

HVRSnowBallActDlg::~HVRSnowBallActDlg() { releaseSheets(); }

// Called from both cleanup and the destructor; the flag makes the second call do nothing.
void HVRSnowBallActDlg::releaseSheets() {
    if (!m_sheetsLoaded) return;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheetsLoaded = false;
}

bool HVRSnowBallActDlg::init() {
    if (!HVRAniNode::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // Off until refreshInterface has looked at the level and the throws left.
    if (m_buyBtn) m_buyBtn->setEnabled(false);
    // Both snowmen leave the layout without cleanup, so their actions are kept, and from then on
    // showSnowMan puts one of them at a time under m_snowManNode. While detached they live on
    // through the members.
    for (Node* snowMan : {m_daijiNode.get(), m_beijiNode.get()}) {
        if (!snowMan) continue;
        snowMan->removeFromParentAndCleanup(false);
        snowMan->setVisible(true);
    }
    showSnowMan(m_daijiNode.get());
    if (m_throwBallNode) m_throwBallNode->removeAllChildren();
    for (HVRLabelBMFont* label : {m_rewardTxt1.get(), m_rewardTxt2.get(), m_rewardTxt3.get()})
        if (label) label->setFntFile("pve_fnt_title.fnt");
    m_shownOnce = true;
    m_timerRunning = true;
    m_busy = false;
    m_goldThrow = 0;
    // Both are in milliseconds: the lead-in divided by 1000 is a wait of 1 second, and the flight
    // divided by 20000 gives 0.015 seconds for a step of the path.
    m_leadIn = 1000.0;
    m_flight = 300.0;
    m_shownLevel = christmas()->curLevel;
    christmas()->remainGold = HVRGlobalData::shared()->playerInfo.gold;
    return true;
}

// --- countdown ---

std::string HVRSnowBallActDlg::getTimeStr(int seconds) {
    // A negative time counts as zero. 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds,
    // shown as 1 with the day text and then 02:03:04. Under a day, the day part is left out.
    seconds = std::max(0, seconds);
    const int days = seconds / 86400;
    const int hours = seconds % 86400 / 3600;
    const int minutes = seconds % 3600 / 60;
    std::string shown = days > 0 ? std::to_string(days) + text("103005") + " " : std::string();
    return shown + twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds % 60);
}

// Stops first, so that one countdown at most runs under the key.
void HVRSnowBallActDlg::restartTimer() {
    stopTimer();
    schedule([this](float dt) { onTimer(dt); }, 1.0f, kTimerKey);
    m_timerRunning = true;
}

void HVRSnowBallActDlg::stopTimer() {
    unschedule(kTimerKey);
    m_timerRunning = false;
}

void HVRSnowBallActDlg::onTimer(float) {
    const ChristmasActController* data = christmas();
    // At the top level there is no next refresh to wait for, so the clock shows zero and no data
    // is requested.
    if (data->curLevel == kTopLevel) {
        setLabelText(m_leftTimeLabel.get(), getTimeStr(0));
        return;
    }
    // Both times are in milliseconds. With 65500 left the result is 65.5, cut to 65 and shown as
    // 00:01:05. The finite test and the cap at INT_MAX come before the cast, because converting a
    // double outside the int range is undefined.
    const double remaining = (data->snowRefreshTime - HVRWorldController::getInstance()->getTime()) / 1000;
    if (std::isfinite(remaining) && remaining >= 0) {
        setLabelText(m_leftTimeLabel.get(), getTimeStr(static_cast<int>(std::min<double>(remaining, INT_MAX))));
        return;
    }
    // Time is up. Stopping before the request means that new data is asked for once and not on
    // every tick; refreshInterface starts the timer again.
    stopTimer();
    if (data->curLevel <= 4) christmas()->startGetSnowActData(0);
}

// --- redraw ---

void HVRSnowBallActDlg::wrapWide(HVRLabel* label) {
    // Puts a label wider than 400 into a box of 400 by 60 so that it wraps. The width is cut to a
    // whole number first, so 400.7 still counts as fitting; a width that is not finite is left
    // alone.
    if (!label) return;
    const double width = label->getContentSize().width * label->getOriginScaleX();
    if (!std::isfinite(width) || static_cast<int64_t>(std::min(width, 1e9)) <= kWrapWidth) return;
    label->setContentSize(Size(kWrapWidth, kWrapHeight));
    label->setDimensions(Size(kWrapWidth, kWrapHeight));
}

// Redraws the whole page from the controller. After init this is the only place where m_shownLevel
// takes the current level, so a throw in progress must not reach it before its last ball has
// landed.
void HVRSnowBallActDlg::refreshInterface() {
    const ChristmasActController* data = christmas();
    m_shownLevel = data->curLevel;
    // With 10 throws a day and 3 made, this shows 7/10. A count above the maximum shows 0 left.
    const int left = std::max(0, data->maxThrowCount - data->todayThrowCount);
    setLabelText(m_leftThrowCountLabel.get(),
                 text("101301") + " " + std::to_string(left) + "/" + std::to_string(data->maxThrowCount));
    setLabelText(m_leftTimeTitleLabel.get(), text("101302"));
    setLabelText(m_expTitleLabel.get(), text("101303"));
    wrapWide(m_leftTimeTitleLabel.get());
    wrapWide(m_expTitleLabel.get());
    setLabelText(m_throwBtnResNum.get(), std::to_string(data->resourceNum));
    setLabelText(m_throwBtnGoldNum.get(), std::to_string(data->goldCostThrow));
    setLabelText(m_buyBtnName.get(), text("101304"));
    setLabelText(m_buyBtnGoldNum.get(), std::to_string(data->goldCostRecover));
    setLabelText(m_resThrowBtnName.get(), text("101329", {"1"}));
    setLabelText(m_goldThrowBtnName.get(), text("101329", {std::to_string(data->goldThrowMultiply)}));
    if (m_resourceSprite) HVRLoadSprite::setTexture(m_resourceSprite.get(), HVRCommonUtils::getResourceIconByType(data->resourceType));
    setLabelText(m_expLabel.get(), text("107054", {CC_CMDITOA(data->expArr[0])}));
    if (m_ExpSpr) m_ExpSpr->setVisible(false);

    // onTimer may have stopped the countdown when it ran out, so each redraw starts it again.
    restartTimer();
    refreshShowBall();
    m_shownOnce = true;
    removeSpinners();

    // The buy button is on only below the top level and with throws left. The two throw buttons
    // depend on the throws alone.
    const bool allUsed = data->todayThrowCount == data->maxThrowCount;
    if (m_buyBtn) {
        if (data->curLevel == kTopLevel) m_buyBtn->setEnabled(false);
        else if (!allUsed) m_buyBtn->setEnabled(true);
    }
    for (ControlButton* button : {m_resThrowBtn.get(), m_goldThrowBtn.get()})
        if (button) button->setEnabled(!allUsed);
    if (allUsed && m_buyBtn) m_buyBtn->setEnabled(false);

    // When the purchase is free, the price node is hidden and the button carries the title itself.
    if (data->free == 1) {
        if (m_buyBtn) HVRCommonUtils::setButtonTitle(m_buyBtn.get(), text("101304"));
        if (m_buyNode) m_buyNode->setVisible(false);
    } else {
        if (m_buyNode) m_buyNode->setVisible(true);
        if (m_buyBtn) HVRCommonUtils::setButtonTitle(m_buyBtn.get(), "");
    }
    HVRGameController::getInstance()->removeWaitInterface();
}

// Skipped during a throw, since a redraw would show the new level and drop the spinners too early.
// The data is not lost: the throw ends with refreshInterface, which reads it from the controller.
void HVRSnowBallActDlg::refreshData(Ref*) {
    if (!m_busy) refreshInterface();
}

// Null for a level outside 1 to 5. Callers test for it.
Node* HVRSnowBallActDlg::getBallNode(int level) const {
    switch (level) {
        case 1: return m_ballNode1.get();
        case 2: return m_ballNode2.get();
        case 3: return m_ballNode3.get();
        case 4: return m_ballNode4.get();
        case 5: return m_ballNode5.get();
        default: return nullptr;
    }
}

HVRLabelBMFont* HVRSnowBallActDlg::getRewardText(int index) const {
    switch (index) {
        case 1: return m_rewardTxt1.get();
        case 2: return m_rewardTxt2.get();
        case 3: return m_rewardTxt3.get();
        default: return nullptr;
    }
}

void HVRSnowBallActDlg::addBall(Node* holder, bool withParticles) {
    if (!holder) return;
    if (withParticles)
        for (const char* particle : kBallParticles) HVRParticleController::addParticleTo(holder, particle);
    if (Sprite* ball = HVRLoadSprite::createSprite(kBall)) holder->addChild(ball);
}

// Clears the nodes of every level before drawing, so a drop in level leaves no old ball behind.
// Level 3 shows balls 1, 2 and 3, with particles only on the third; a level out of range shows
// none.
void HVRSnowBallActDlg::refreshShowBall() {
    for (int level = 1; level <= kTopLevel; ++level)
        if (Node* node = getBallNode(level)) node->removeAllChildren();
    const int shown = christmas()->curLevel;
    if (shown < 1 || shown > kTopLevel) return;
    for (int level = 1; level <= shown; ++level) addBall(getBallNode(level), level == shown);
}

// --- spinners and snowman ---

void HVRSnowBallActDlg::removeSpinners() {
    for (HVRSafeObject<HVRWaitView>* wait : {&m_buyWait, &m_goldWait, &m_resWait}) {
        if (*wait) (*wait)->remove();
        *wait = nullptr;
    }
}

void HVRSnowBallActDlg::showSpinners() {
    // Old spinners go first, because overwriting the members would leave those views on the
    // buttons with nothing to remove them.
    removeSpinners();
    HVRGameController* game = HVRGameController::getInstance();
    if (m_resThrowBtn) m_resWait = game->showWaitInterface(m_resThrowBtn.get(), kSpinnerMask);
    if (m_goldThrowBtn) m_goldWait = game->showWaitInterface(m_goldThrowBtn.get(), kSpinnerMask);
    if (m_buyBtn) m_buyWait = game->showWaitInterface(m_buyBtn.get(), kSpinnerMask);
}

// Keeps exactly one snowman under m_snowManNode. If the wanted one already stands there alone,
// nothing is touched and its animation runs on.
void HVRSnowBallActDlg::showSnowMan(Node* snowMan) {
    if (!m_snowManNode || !snowMan) return;
    if (snowMan->getParent() == m_snowManNode.get() && m_snowManNode->getChildrenCount() == 1) return;
    // The snowman may already be a child here, and removeAllChildren gives up the parent's hold on
    // it. This reference keeps it alive until it is added again.
    HVRSafeObject<Node> keep(snowMan);
    m_snowManNode->removeAllChildren();
    m_snowManNode->addChild(snowMan);
}

// --- taps and requests ---

void HVRSnowBallActDlg::onResThrowClick(Ref*, Control::EventType) {
    // m_busy is set from an accepted throw until playRewardAni or callBackFail clears it, so
    // further taps in between are dropped.
    if (m_busy) return;
    const ChristmasActController* data = christmas();
    const HVRResourceInfo& held = HVRGlobalData::shared()->resources;
    // The order matters: resourceType is the index, with 0 wood, 1 stone, 2 iron and 3 food. A
    // type outside that range skips this check and goes straight to the request.
    const int stock[] = {held.wood, held.stone, held.iron, held.food};
    if (data->resourceType >= 0 && data->resourceType <= 3 && stock[data->resourceType] < data->resourceNum) {
        HVRCommonUtils::flyHint("", "", text("102197"), 2, 3.0f);
        return;
    }
    m_busy = true;
    m_goldThrow = 0;
    showSpinners();
    sendThrowCmd(0);
}

void HVRSnowBallActDlg::onGoldThrowClick(Ref*, Control::EventType) {
    if (m_busy) return;
    // Holding exactly the cost is enough; only less gold leads to the payment tip.
    if (HVRGlobalData::shared()->playerInfo.gold < christmas()->goldCostThrow) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    m_busy = true;
    // Remembered here because callBackSuccess is not told which kind of throw it answers.
    m_goldThrow = 1;
    showSpinners();
    sendThrowCmd(1);
}

// Both callbacks are bound to this page. cleanup cancels the requests made for it, so that no
// reply runs on a page that has been taken down.
void HVRSnowBallActDlg::sendThrowCmd(int gold) {
    auto* command = new SnowBallActivityThrowCommand(gold);
    command->setSuccessCallback(CallFuncO::create(this, &HVRSnowBallActDlg::callBackSuccess, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRSnowBallActDlg::callBackFail, nullptr));
    command->sendAndRelease();
}

// m_busy stays set on purpose: the throw is over only when its animation is.
void HVRSnowBallActDlg::callBackSuccess(Ref*) { playEffect(m_goldThrow); }

// Shared by throws and purchases. It unlocks the page and redraws, which brings the buttons back
// to the state the controller's data calls for.
void HVRSnowBallActDlg::callBackFail(Ref*) {
    m_busy = false;
    m_goldThrow = 0;
    removeSpinners();
    refreshInterface();
}

void HVRSnowBallActDlg::onClickBuyBtn(Ref*, Control::EventType) {
    if (m_busy) return;
    // A free purchase goes ahead without the question.
    if (christmas()->free) {
        confirmFun();
        return;
    }
    // The dialog's callback holds a reference to the page, so the page still exists when the
    // player confirms.
    HVRSafeObject<HVRSnowBallActDlg> self(this);
    HVRYesNoDlg::show(text("101340"), [self] { self->confirmFun(); });
}

// Gold is checked here and not at the tap, because it may have changed while the question was
// open. Only a failure callback is set; after a success, the redraw reaches the page through
// refreshData or another call of refreshInterface.
void HVRSnowBallActDlg::confirmFun() {
    const ChristmasActController* data = christmas();
    if (HVRGlobalData::shared()->playerInfo.gold < data->goldCostRecover && data->free != 1) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    if (m_buyWait) m_buyWait->remove();
    m_buyWait = m_buyBtn ? HVRGameController::getInstance()->showWaitInterface(m_buyBtn.get(), kSpinnerMask) : nullptr;
    auto* command = new SnowBallActivityBuyCommand(data->goldCostRecover);
    command->setFailCallback(CallFuncO::create(this, &HVRSnowBallActDlg::callBackFail, nullptr));
    command->sendAndRelease();
}

void HVRSnowBallActDlg::onHelpClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(text("101337") + text("101338") + text("101339"), TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

// --- the throw animation ---

std::vector<Vec2> HVRSnowBallActDlg::flightPath(const Vec2& from, const Vec2& to) {
    // Plans the ball's way as a parabola in y: x = a * y * y + b * y + x0, with y going from start
    // to target in equal steps. As a is b * b / w, the turning point lies at x0 - w / 4, which is
    // 250 for any b. From x0 = 300, for example, w is 200 and the curve turns at 300 - 50.
    const double x0 = from.x, y0 = from.y, x1 = to.x, y1 = to.y;
    const double w = static_cast<float>(4 * from.x - 1000);
    const double squareTerm = 4 * x0 * x0 - 1000;
    const double ySquare = y1 * y1;
    // The path divides by these and takes the root of d: any of them off gives a straight line.
    if (w == 0 || squareTerm == 0 || ySquare == 0) return straightPath(from, to);
    const double d = ySquare - 4 * ySquare * (x0 - x1) / squareTerm;
    // Written as a negation so that NaN is caught along with negative values.
    if (!(d >= 0)) return straightPath(from, to);
    const double denominator = 2 * ySquare / w;
    const double b1 = (-y1 + std::sqrt(d)) / denominator, a1 = b1 * b1 / w;
    const double b2 = (-y1 - std::sqrt(d)) / denominator, a2 = b2 * b2 / w;
    // The first root is the default. The second replaces it when its turning point has a height
    // between 0 and y1, so that the ball swings out during the flight. The test on z only confirms
    // the 250 from above, within rounding.
    double a = a1, b = b1;
    if (a2 != 0) {
        const double z = (4 * a2 * x0 - b2 * b2) / (4 * a2);
        const double vertex = -b2 / (2 * a2);
        if (z > 245 && z < 255 && vertex > 0 && vertex < y1) {
            a = a2;
            b = b2;
        }
    }
    std::vector<Vec2> path;
    const double step = (y1 - y0) / kFlightSteps;
    for (int k = 1; k <= kFlightSteps; ++k) {
        const double y = y0 + k * step;
        const double x = a * y * y + b * y + x0;
        // One bad point discards the whole curve, so a caller gets either a complete curve or a
        // complete straight line.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e7 || std::fabs(y) > 1e7) return straightPath(from, to);
        path.push_back(Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
    // The last point is set to the target itself, whatever x the formula gave.
    path.back() = to;
    return path;
}

std::string HVRSnowBallActDlg::multiplierText(int level) {
    // Levels 2 and 3 show their own number, 4 shows X5 and 5 shows X10. Any other level has no
    // text, and playRewardAni then skips the label.
    switch (level) {
        case 2: case 3: return "X" + std::to_string(level);
        case 4: return "X5";
        case 5: return "X10";
        default: return std::string();
    }
}

// Starts the animation after the server has accepted the throw. A gold throw flies
// goldThrowMultiply balls, a resource throw one.
void HVRSnowBallActDlg::playEffect(int gold) {
    int balls = 1;
    if (gold) {
        m_throwMode = 3;
        balls = christmas()->goldThrowMultiply;
    } else {
        m_throwMode = 1;
    }
    resetThrowBallNodePosition();
    // Moving to its own position keeps the page still, so this serves as a pause of 1 second
    // before the first flight.
    runAction(Sequence::create({MoveTo::create(static_cast<float>(m_leadIn / 1000), getPosition()),
                                CallFunc::create([this, balls] { flyThrowBallNode(balls); })}));
}

// Swaps the resting ball of the shown level for the flying one, at the same position and scale, so
// that the ball seems to take off from its place. It runs again before each further ball, because
// the last flight left the node empty and at the target.
void HVRSnowBallActDlg::resetThrowBallNodePosition() {
    Node* ballNode = getBallNode(m_shownLevel);
    if (ballNode) ballNode->removeAllChildren();
    if (!m_throwBallNode) return;
    m_throwBallNode->removeAllChildren();
    if (ballNode) {
        m_throwBallNode->setPosition(ballNode->getPosition());
        m_throwBallNode->setScale(ballNode->getScale());
    }
    addBall(m_throwBallNode.get(), true);
}

void HVRSnowBallActDlg::floatText(HVRLabelBMFont* label, const std::string& shown, float fadeIn, float wait,
                                  float fadeOut) {
    // Earlier actions are stopped first, or an old fade would go on working against the new one.
    // The label then waits one step, fades in, stays for the given time and fades out.
    if (!label) return;
    const float step = static_cast<float>(m_flight / 20000);
    label->stopAllActions();
    label->setString(shown);
    label->setOpacity(0);
    label->runAction(Sequence::create(
        {DelayTime::create(step), FadeIn::create(fadeIn), DelayTime::create(wait), FadeOut::create(fadeOut)}));
}

void HVRSnowBallActDlg::flyThrowBallNode(int balls) {
    // With no ball to fly or a node missing, the throw still has to finish: playRewardAni unlocks
    // the page and refreshInterface shows the new data.
    if (balls <= 0 || !m_throwBallNode || !m_targetNode) {
        playRewardAni();
        refreshInterface();
        return;
    }
    const int rest = balls - 1;
    resetThrowBallNodePosition();
    ++m_flights;
    m_lastPath = flightPath(m_throwBallNode->getPosition(), m_targetNode->getPosition());
    const float step = static_cast<float>(m_flight / 20000);
    std::vector<FiniteTimeAction*> flight;
    // All points but the last; the final move goes to the target node's own position.
    for (size_t k = 0; k + 1 < m_lastPath.size(); ++k) flight.push_back(MoveTo::create(step, m_lastPath[k]));
    flight.push_back(MoveTo::create(step, m_targetNode->getPosition()));
    flight.push_back(CallFunc::create([this] { playExplosion(); }));
    // The next ball starts from inside this callback, so flights follow one another and never
    // overlap. With 3 balls, rest is 2, then 1, then 0, and the 0 ends the throw.
    flight.push_back(CallFunc::create([this, rest] {
        if (rest > 0) {
            flyThrowBallNode(rest);
        } else {
            playRewardAni();
            refreshInterface();
        }
    }));
    m_throwBallNode->runAction(Sequence::create(flight));

    const std::string exp = "EXP:" + CC_CMDITOA(christmas()->expArr[0]);
    if (m_throwMode == 1) {
        showSnowMan(m_beijiNode.get());
        for (HVRLabelBMFont* label : {m_rewardTxt1.get(), m_rewardTxt3.get()})
            if (label) label->setString("");
        floatText(m_rewardTxt2.get(), exp, 0.2f, 1.8f, 0.5f);
        playEnd();
    } else if (rest == 2) {
        showSnowMan(m_beijiNode.get());
        floatText(m_rewardTxt1.get(), exp, 0.1f, 4 * step + 1.8f + 0.7f, 0.6f);
        playEnd();
    } else if (rest == 1) {
        floatText(m_rewardTxt2.get(), exp, 0.1f, 3 * step + 1.8f + 0.6f, 0.6f);
    } else {
        floatText(m_rewardTxt3.get(), exp, 0.1f, 2.35f, 0.6f);
    }
}

// The ball vanishes as the burst appears. The target is emptied first, so bursts of several balls
// do not pile up.
void HVRSnowBallActDlg::playExplosion() {
    if (m_throwBallNode) m_throwBallNode->removeAllChildren();
    if (!m_targetNode) return;
    m_targetNode->removeAllChildren();
    for (int k = 1; k <= 7; ++k) HVRParticleController::addParticleTo(m_targetNode.get(), "SnowExplosion_" + std::to_string(k));
}

// A short bump of the whole page to 1.03 and back in 0.2 seconds, from level 2 on.
void HVRSnowBallActDlg::playEnd() {
    if (m_shownLevel < 2) return;
    runAction(Sequence::create(
        {EaseSineIn::create(ScaleTo::create(0.1f, 1.03f)), EaseSineIn::create(ScaleTo::create(0.1f, 1.0f))}));
}

// Must run before refreshInterface, as its callers do: the multiplier belongs to the level at
// which the ball was thrown, and the redraw overwrites m_shownLevel.
void HVRSnowBallActDlg::playRewardAni() {
    m_busy = false;
    const std::string multiplier = multiplierText(m_shownLevel);
    if (m_rewardNode) m_rewardNode->removeAllChildren();
    HVRLabelBMFont* label = multiplier.empty() ? nullptr : HVRLabelBMFont::create(multiplier, "pve_fnt_boss.fnt");
    if (label && m_rewardNode) {
        label->setScale(15);
        label->setOpacity(0);
        m_rewardNode->addChild(label);
        // Read before m_goldThrow is reset at the end of this method.
        const bool gold = m_goldThrow == 1;
        FiniteTimeAction* snowManBack = CallFunc::create([this] { playEndBeiJiAni(); });
        // The label drops from scale 15 and bounces to rest. The idle snowman returns within this
        // sequence: after 0.01 + 0.42 = 0.43 seconds for a resource throw, and after the bounces,
        // at 0.626 seconds, for a gold throw.
        std::vector<FiniteTimeAction*> scales = {DelayTime::create(0.01f), ScaleTo::create(0.42f, 1, 1.4f)};
        if (!gold) scales.push_back(snowManBack);
        scales.push_back(ScaleTo::create(0.049f, 1, 0.8f));
        scales.push_back(ScaleTo::create(0.042f, 1, 1.3f));
        scales.push_back(ScaleTo::create(0.105f, 1, 0.7f));
        if (gold) scales.push_back(snowManBack);
        scales.push_back(ScaleTo::create(0.14f, 1, 1));
        scales.push_back(DelayTime::create(1.1f));
        scales.push_back(FadeOut::create(0.42f));
        label->runAction(Spawn::create({Sequence::create({DelayTime::create(0.01f), FadeIn::create(0.14f)}),
                                        Sequence::create(scales)}));
    } else {
        // No multiplier to wait for: the snowman stands again at once.
        playEndBeiJiAni();
    }
    if (m_throwBallNode) m_throwBallNode->removeAllChildren();
    m_busy = false;
    m_goldThrow = 0;
}

void HVRSnowBallActDlg::playEndBeiJiAni() { showSnowMan(m_daijiNode.get()); }

// --- life cycle ---

void HVRSnowBallActDlg::onEnter() {
    // Runs each time the page comes on stage, so it must restore what onExit took away: the
    // observer, the timer and the snowman.
    HVRAniNode::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRSnowBallActDlg::refreshData,
                                                                   notice::kChristmasSnowEnd);
    if (m_shownOnce) restartTimer();
    refreshInterface();
    showSnowMan(m_daijiNode.get());
}

void HVRSnowBallActDlg::onExit() {
    stopTimer();
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kChristmasSnowEnd);
    if (m_snowManNode) m_snowManNode->removeAllChildren();
    HVRAniNode::onExit();
}

// Pending requests are cancelled first, so their callbacks cannot reach a page whose spinners and
// sheets are gone.
void HVRSnowBallActDlg::cleanup() {
    HVRNetController::shared()->cancelForTarget(this);
    removeSpinners();
    releaseSheets();
    HVRAniNode::cleanup();
}

SelectorResolver::ControlHandler HVRSnowBallActDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onResThrowClick", onResThrowClick);
    HVR_BIND_CONTROL_SELECTOR("onGoldThrowClick", onGoldThrowClick);
    HVR_BIND_CONTROL_SELECTOR("onClickBuyBtn", onClickBuyBtn);
    HVR_BIND_CONTROL_SELECTOR("onHelpClick", onHelpClick);
    return {};
}

// Fills the members while init loads the layout. Names that are not listed return false, and a
// member the layout leaves out stays null.
bool HVRSnowBallActDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_resThrowBtn", ControlButton*, m_resThrowBtn);
    HVR_BIND_MEMBER("m_throwBtnResNum", HVRLabel*, m_throwBtnResNum);
    HVR_BIND_MEMBER("m_resThrowBtnName", HVRLabel*, m_resThrowBtnName);
    HVR_BIND_MEMBER("m_goldThrowBtn", ControlButton*, m_goldThrowBtn);
    HVR_BIND_MEMBER("m_throwBtnGoldNum", HVRLabel*, m_throwBtnGoldNum);
    HVR_BIND_MEMBER("m_goldThrowBtnName", HVRLabel*, m_goldThrowBtnName);
    HVR_BIND_MEMBER("m_leftTimeTitleLabel", HVRLabel*, m_leftTimeTitleLabel);
    HVR_BIND_MEMBER("m_leftTimeLabel", HVRLabel*, m_leftTimeLabel);
    HVR_BIND_MEMBER("m_expTitleLabel", HVRLabel*, m_expTitleLabel);
    HVR_BIND_MEMBER("m_expLabel", HVRLabel*, m_expLabel);
    HVR_BIND_MEMBER("m_buyBtn", ControlButton*, m_buyBtn);
    HVR_BIND_MEMBER("m_buyBtnName", HVRLabel*, m_buyBtnName);
    HVR_BIND_MEMBER("m_buyBtnGoldNum", HVRLabel*, m_buyBtnGoldNum);
    HVR_BIND_MEMBER("m_ballNode1", Node*, m_ballNode1);
    HVR_BIND_MEMBER("m_ballNode2", Node*, m_ballNode2);
    HVR_BIND_MEMBER("m_ballNode3", Node*, m_ballNode3);
    HVR_BIND_MEMBER("m_ballNode4", Node*, m_ballNode4);
    HVR_BIND_MEMBER("m_ballNode5", Node*, m_ballNode5);
    HVR_BIND_MEMBER("m_throwBallNode", Node*, m_throwBallNode);
    HVR_BIND_MEMBER("m_targetNode", Node*, m_targetNode);
    HVR_BIND_MEMBER("m_snowManNode", Node*, m_snowManNode);
    HVR_BIND_MEMBER("m_daijiNode", Node*, m_daijiNode);
    HVR_BIND_MEMBER("m_beijiNode", Node*, m_beijiNode);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    HVR_BIND_MEMBER("m_rewardTxt1", HVRLabelBMFont*, m_rewardTxt1);
    HVR_BIND_MEMBER("m_rewardTxt2", HVRLabelBMFont*, m_rewardTxt2);
    HVR_BIND_MEMBER("m_rewardTxt3", HVRLabelBMFont*, m_rewardTxt3);
    HVR_BIND_MEMBER("m_ExpSpr", Sprite*, m_ExpSpr);
    HVR_BIND_MEMBER("m_leftThrowCountLabel", HVRLabel*, m_leftThrowCountLabel);
    HVR_BIND_MEMBER("m_resourceSprite", Sprite*, m_resourceSprite);
    HVR_BIND_MEMBER("m_buyNode", Node*, m_buyNode);
    return false;
}
