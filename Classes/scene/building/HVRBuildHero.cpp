/*
 * Drives a city figure that walks a road back and forth and speaks lines in a bubble. initHero
 * picks the road and hero items by kind and faction, loads the talk lists and starts the walk
 * through setRoad and addHero. From there checkAnimStatus keeps itself going: each leg ends in a
 * callback that starts the next, with m_stepIndex as the shared position on the road. Talking runs
 * beside it on a timer that onEnter starts and a tap restarts, and onExit stops both actions and
 * timers.
 */
#include "scene/building/HVRBuildHero.h"

#include <algorithm>

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRHeroController.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/hero/HeroView.h"

using namespace engine;

namespace {

constexpr const char* kTalkKey = "HVRBuildHero::talk";
constexpr const char* kHideBubbleKey = "HVRBuildHero::hideBubble";
// Marks the running leg so that checkAnimStatus can cancel it before starting another; two chains
// at once would both advance m_stepIndex.
constexpr int kWalkActionTag = 7501;

int cityStyle() { return HVRGlobalData::shared()->playerForce(); }

SpriteFrame* frameNamed(const std::string& name) { return SpriteFrameCache::getInstance()->getSpriteFrameByName(name); }

}  // namespace

HVRBuildHero* HVRBuildHero::create(int kind) {
    auto* hero = new HVRBuildHero();
    return autoreleasedOrNull(hero, hero->initHero(kind));
}

HVRBuildHero::~HVRBuildHero() = default;

bool HVRBuildHero::initHero(int kind) {
    if (!init()) return false;
    m_kind = kind;
    setRoadId(kind);
    setId(kind);
    // Needs m_roadId, so setRoadId has to run before this; setId likewise has to precede the talk
    // lists below.
    const std::string position = HVRCommonUtils::getPropById(m_roadId, "position");
    const std::string time = HVRCommonUtils::getPropById(m_roadId, "time");
    if (position.empty() || time.empty()) return false;
    // List index 0 holds "dialogs1" and index 3 holds "dialogs4"; talk picks by these indexes.
    for (int list = 0; list < 4; ++list)
        m_talkLists[list] = HVRRecordHelpers::split(
            HVRCommonUtils::getPropById(m_heroId, "dialogs" + std::to_string(list + 1)), "|");
    setRoad(HVRRecordHelpers::split(position, "|"), HVRRecordHelpers::split(time, "|"));
    return true;
}

void HVRBuildHero::setRoadId(int kind) {
    const bool style1 = cityStyle() == 1;
    m_roadId = kind == kFirstPathHero ? (style1 ? "75001101" : "75001102") : (style1 ? "75001103" : "75001104");
}

void HVRBuildHero::setId(int kind) {
    m_heroId = kind == kFirstPathHero ? "300001" : (cityStyle() == 1 ? "310004" : "320004");
}

void HVRBuildHero::setRoad(const std::vector<std::string>& points, const std::vector<std::string>& times) {
    m_points = points;
    m_times = times;
    // A road without points leaves the hero where it is; otherwise it starts on the first point.
    addHero(m_points.empty() ? getPosition() : fromStrToPt(m_points.front()));
}

void HVRBuildHero::setTalkLists(const std::vector<std::string> lists[4]) {
    for (int list = 0; list < 4; ++list) m_talkLists[list] = lists[list];
}

Vec2 HVRBuildHero::fromStrToPt(const std::string& text) {
    if (text.empty()) return Vec2::ZERO;
    std::vector<std::string> parts = HVRRecordHelpers::split(text, ",");
    // A missing part counts as 0, so "120" gives (120, 0) and "120,80" gives (120, 80).
    const float x = parts.empty() ? 0 : static_cast<float>(HVRRecordHelpers::parseInt(parts[0]));
    const float y = parts.size() < 2 ? 0 : static_cast<float>(HVRRecordHelpers::parseInt(parts[1]));
    return Vec2(x, y);
}

void HVRBuildHero::addHero(const Vec2& point) {
    // The sprite is made once; a later road reuses it and only restarts the walk from step 0.
    if (!m_heroSprite) {
        m_heroSprite = HVRLoadSprite::createSprite("Walkman_NW_0.png");
        // An empty sprite takes the place of a missing picture, so the figure can still be set up
        // and walk.
        if (!m_heroSprite) m_heroSprite = Sprite::create();
        m_heroSprite->setAnchorPoint(Vec2::ZERO);
        addChild(m_heroSprite.get());
        setContentSize(m_heroSprite->getContentSize());
    }
    setPosition(point);
    m_stepIndex = 0;
    checkAnimStatus();
}

void HVRBuildHero::checkAnimStatus() {
    stopActionByTag(kWalkActionTag);
    if (m_heroSprite) m_heroSprite->stopAllActions();
    // A road needs two points and a time for its first leg; anything less stands still (it once
    // turned back on every call without moving, for ever).
    const int legs = std::min(static_cast<int>(m_times.size()), static_cast<int>(m_points.size()) - 1);
    if (legs < 1) return;
    // At the end points and times are reversed together, so each leg keeps its own time. Points A,
    // B, C with times 2, 3 become C, B, A with 3, 2, and step 0 now leads from C back to B in 3
    // seconds.
    if (m_stepIndex >= legs) {
        m_stepIndex = 0;
        std::reverse(m_points.begin(), m_points.end());
        std::reverse(m_times.begin(), m_times.end());
    }
    const float seconds = std::max(0.0f, static_cast<float>(std::atof(m_times[static_cast<size_t>(m_stepIndex)].c_str())));
    const Vec2 target = fromStrToPt(m_points[static_cast<size_t>(m_stepIndex) + 1]);
    // A leg ends a hair off its point: on it counts as standing there.
    const bool standing = getPosition().distance(target) < 0.5f;
    if (standing) setPosition(target);
    Vec2 from = getPosition();
    // A repeated point in the road is a pause. Its own two points give no direction, so the hero
    // keeps facing the way of the leg before: with A, B, B the pause at step 1 looks from A to B.
    if (standing && m_stepIndex > 0) from = fromStrToPt(m_points[static_cast<size_t>(m_stepIndex) - 1]);
    bool mirror = false;
    const std::string direction = HVRCommonUtils::getDirectionStr(HVRMathUtils::getAngle(from, target), mirror);
    m_framePrefix = "Walkman_" + direction + "_";
    if (m_heroSprite) {
        if (standing) {
            if (SpriteFrame* frame = frameNamed(m_framePrefix + "5.png")) m_heroSprite->setSpriteFrame(frame);
        } else {
            std::vector<SpriteFrame*> frames;
            // Frames that are not loaded are skipped, and the walk goes on with those found; with
            // none the last picture stays.
            for (int n = 0; n < 8; ++n)
                if (SpriteFrame* frame = frameNamed(m_framePrefix + std::to_string(n) + ".png")) frames.push_back(frame);
            if (!frames.empty())
                m_heroSprite->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, kFrameSeconds))));
        }
        m_heroSprite->setFlippedX(mirror);
    }
    // A pause still uses up its leg's time through the delay, so the road's timing holds.
    FiniteTimeAction* way = standing ? static_cast<FiniteTimeAction*>(DelayTime::create(seconds))
                                     : static_cast<FiniteTimeAction*>(MoveTo::create(seconds, target));
    Action* leg = Sequence::create({way, CallFunc::create([this] { checkAnimStatus(); })});
    leg->setTag(kWalkActionTag);
    runAction(leg);
    // Raised after the leg is queued; the callback at the leg's end therefore reads the next step.
    ++m_stepIndex;
}

void HVRBuildHero::onEnter() {
    Node::onEnter();
    // The first line comes 5 seconds after entering, and again 5 seconds after each later entry,
    // since onExit drops the timer.
    startTalking(5);
}

void HVRBuildHero::onExit() {
    if (m_heroSprite) m_heroSprite->stopAllActions();
    if (m_bubble) m_bubble->stopAllActions();
    stopAllActions();
    unscheduleAllCallbacks();
    Node::onExit();
}

void HVRBuildHero::startTalking(float first) {
    // Dropping the old timer first means a tap sets both the waiting time and the repeat count
    // anew.
    unschedule(kTalkKey);
    schedule([this](float dt) { talk(dt); }, kTalkEvery, 99, first, kTalkKey);
}

void HVRBuildHero::makeBubble() {
    const Size size = getContentSize();
    m_bubble = Node::create();
    m_bubble->setPosition(Vec2(size.width * 0.5f, size.height - 25));
    addChild(m_bubble.get());
    if (Sprite* head = HVRLoadSprite::createSprite("feedback_head1.png")) {
        head->setAnchorPoint(Vec2::ZERO);
        m_bubble->addChild(head);
    }
    SpriteFrame* backFrame = HVRLoadSprite::loadResource("feedback_head.png");
    auto* back = backFrame ? Scale9Sprite::createWithSpriteFrame(backFrame) : Scale9Sprite::create();
    back->setAnchorPoint(Vec2::ZERO);
    back->setPreferredSize(Size(230, 110));
    back->setPosition(Vec2(-70, 15));
    m_bubble->addChild(back);
    m_bubbleBack = back;
    m_bubbleLabel = Label::createWithSystemFont("", "", 20);
    // The width is fixed and the height follows the wrapped text, which talk reads to size the
    // background.
    m_bubbleLabel->setDimensions(205, 0);
    m_bubbleLabel->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_bubbleLabel->setAnchorPoint(Vec2::ZERO);
    m_bubbleLabel->setColor(Color3B::WHITE);
    // Starts 13 right of and 11 above the background's corner at (-70, 15). With 205 of the
    // background's 230 width used, 12 remain on the right.
    m_bubbleLabel->setPosition(Vec2(-57, 26));
    m_bubble->addChild(m_bubbleLabel.get());
}

void HVRBuildHero::talk(float dt) {
    if (!m_bubble) makeBubble();
    m_bubble->setVisible(true);
    m_bubble->stopAllActions();
    // A dt of 0 marks a tap and keeps this list; the timer passes the elapsed time, which is above
    // 0. The sign-in check comes first and overrides both cases.
    const std::vector<std::string>* list = &m_talkLists[3];
    if (!(PortActController::getInstance()->isValid != 0))
        list = &m_talkLists[0];
    else if (dt != 0)
        list = &m_talkLists[HVRHeroController::getInstance()->isUnlock(HVRHeroInfo::kFirstHeroId) ? 2 : 1];
    if (list->empty()) {
        m_bubble->setVisible(false);
        return;
    }
    const int index = HVRMathUtils::getRandomInt(0, static_cast<int>(list->size()) - 1);
    m_bubbleLabel->setString(HVRRecordHelpers::text((*list)[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list->size()) - 1))]));
    // The text must be set before this, as its height decides the background's: a label 48 high
    // gives 68.
    if (auto* back = dynamic_cast<Scale9Sprite*>(m_bubbleBack.get()))
        back->setPreferredSize(Size(230, m_bubbleLabel->getContentSize().height + 20));
    scheduleOnce([this](float) { m_bubble->setVisible(false); }, 5, kHideBubbleKey);
}

bool HVRBuildHero::isTouched(Touch* touch) {
    return touch && isVisible() && isTouchInside(this, touch);
}

void HVRBuildHero::onClick() {
    ++m_clicks;
    if (m_kind != kFirstPathHero) {
        if (HeroView* view = HeroView::create(0)) HVRDialogController::getInstance()->addDialogInView(view, true, false, false);
        return;
    }
    if (!(PortActController::getInstance()->isValid != 0)) {
        PortActController::getInstance()->getDailySignData();
        return;
    }
    // Restarting the timer before speaking keeps a timed line from replacing the tapped one for 20
    // seconds.
    startTalking(kTalkEvery);
    talk(0);
}
