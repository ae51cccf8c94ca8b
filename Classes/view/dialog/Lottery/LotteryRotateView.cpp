/*
 * Turns drags into the turning of a ring of reward cells and, on a fast enough flick, runs a spin
 * that ends on the cell named by an outside answer. The touch handlers leave two values behind,
 * the flick's speed and the sign of its last step; onResult makes a target angle and a frame count
 * of them, and spinStep plays these out under one schedule key. Each change of the cells' angles
 * is followed by doCellSort, so the drawing order keeps up with their heights. The answer has to
 * come after startSpin, which clears the target.
 */
#include "view/dialog/Lottery/LotteryRotateView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Ext/HVRLotteryNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRSoundController.h"
#include "model/HVRClock.h"
#include "view/dialog/Lottery/LotteryActCell.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr const char* kSpinKey = "LotteryRotateView::spin";
// Thirty degrees an index, wrapped once past 180: index 7 would be 210 and is written -150. The
// formulas in onResult count on this spacing, so the table and the factor 30 there change
// together.
constexpr float kBaseAngles[LotteryRotateView::kCells] = {0, 30, 60, 90, 120, 150, 180, -150, -120, -90, -60, -30};
constexpr float kSmallestSweep = 15;  ///< degrees a flick must sweep
constexpr float kSlowestFlick = 60;   ///< degrees a second
constexpr float kRestedRelease = 6;   ///< the release check below which the finger rested
constexpr float kLightSeconds = 2.2f;

float toRadians(float degrees) { return degrees * kPi / 180; }
float toDegrees(float radians) { return radians * 180 / kPi; }

// A direction between 60 and 120 degrees from the horizontal, either way: a vertical swipe.
bool isVertical(const Vec2& d) {
    const float direction = std::fabs(toDegrees(std::atan2(d.y, d.x)));
    return direction >= 60 && direction <= 120;
}

// The signed angle from a to b, radians.
float signedAngle(const Vec2& a, const Vec2& b) { return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y); }

}  // namespace

LotteryRotateView::~LotteryRotateView() = default;

LotteryRotateView* LotteryRotateView::create() {
    auto* view = new (std::nothrow) LotteryRotateView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

bool LotteryRotateView::init() {
    if (!CCIFTouchNode::init()) return false;
    Node* panel = Node::create();
    if (!panel) return false;
    // Touch points are taken in this panel's space and their angles measured around its origin, so
    // moving the panel moves the cells and the centre of the drag together.
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setPosition(Vec2(55, -10));
    m_panel = panel;
    addChild(panel);
    return true;
}

float LotteryRotateView::baseAngle(int index) {
    return index >= 0 && index < kCells ? kBaseAngles[index] : 0;
}

void LotteryRotateView::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &LotteryRotateView::onResult,
                                                                   notice::kLotteryActViewGet);
}

void LotteryRotateView::onExit() {
    HVRSoundController::sharedSound()->stopAllEffects();
    setTouchEnabled(false);
    unschedule(kSpinKey);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kLotteryActViewGet);
    CCIFTouchNode::onExit();
}

void LotteryRotateView::setRotateData(const RewardMap& rewards, bool) {
    m_rewards = rewards;
    // The spin is stopped and the target dropped together with the cells, because both work on
    // bare pointers that may dangle once the panel lets the cells go.
    stopSpinning();
    for (LotteryActCell* cell : m_cells) cell->removeFromParent();
    m_cells.clear();
    m_targetCell = nullptr;
    // Looked up with the first table that has entries and kept for the later ones.
    if (!m_rewards.empty() && !m_bottomFrames[1]) LotteryActCell::lookUpBottomFrames(m_bottomFrames);
    for (const auto& entry : m_rewards) {
        // Only the ring's twelve places have an angle.
        if (entry.first < 0 || entry.first >= kCells) continue;
        LotteryActCell* cell = LotteryActCell::create(entry.second.empty() ? std::string() : entry.second.front());
        if (!cell) continue;
        cell->setAngle(toRadians(baseAngle(entry.first)), m_bottomFrames);
        cell->setTag(entry.first);
        m_panel->addChild(cell);
        m_cells.push_back(cell);
    }
    doCellSort();
}

LotteryActCell* LotteryRotateView::getCell(int index) const {
    for (LotteryActCell* cell : m_cells)
        if (cell->getTag() == index) return cell;
    return nullptr;
}

Vec2 LotteryRotateView::panelPoint(Touch* touch) const { return m_panel->convertToNodeSpace(touch->getLocation()); }

bool LotteryRotateView::onTouchBegan(Touch* touch, Event*) {
    // Once a drag has moved the ring, m_moved refuses further fingers until all are lifted. Before
    // that up to three are accepted, but onTouchMoved turns nothing while more than one is down.
    if (!touch || !isVisible() || m_rotating || !m_enabled || m_touches.size() >= kMaxTouches || m_moved) return false;
    m_touches.emplace_back(touch);
    m_touchCount = static_cast<int>(m_touches.size());
    m_touchBeganMs = HVRClock::monotonicMilliseconds();
    if (m_touches.size() == 1) {
        m_startPoint = panelPoint(touch);
        m_lastPoint = m_startPoint;
        m_moved = false;
    }
    return true;
}

void LotteryRotateView::onTouchMoved(Touch* touch, Event*) {
    if (!touch || m_touches.size() != 1 || m_rotating || !m_enabled) return;
    const Vec2 point = panelPoint(touch);
    // Returns before m_lastPoint is updated, so the next accepted move turns the ring by the whole
    // angle since the last accepted point.
    if (isVertical(point - m_startPoint)) return;
    const Vec2 previous = m_lastPoint;
    m_moved = true;
    m_lastPoint = point;
    m_lastMoveMs = HVRClock::monotonicMilliseconds();
    const float step = toDegrees(signedAngle(previous, point));
    rotateBy(step);
    m_lastDelta = step;
}

// Clearing m_moved with the last finger is what lets onTouchBegan accept a touch again after a
// drag.
void LotteryRotateView::dropTouch(Touch* touch) {
    for (auto it = m_touches.begin(); it != m_touches.end(); ++it) {
        if (it->get() == touch) {
            m_touches.erase(it);
            break;
        }
    }
    if (m_touches.empty()) {
        m_touchCount = 0;
        m_moved = false;
    }
}

void LotteryRotateView::onTouchEnded(Touch* touch, Event*) {
    if (!touch) return;
    // Dropped even when the wheel was switched off meanwhile, so it never waits for a lifted finger.
    dropTouch(touch);
    if (!isVisible() || !m_enabled) return;
    const Vec2 s = m_startPoint;
    const Vec2 e = panelPoint(touch);
    if (isVertical(e - s)) return;
    // Measured between the first and the last point only, not along the path: a finger that goes
    // out and comes back sweeps nothing.
    const float sweep = std::fabs(toDegrees(signedAngle(s, e)));
    if (sweep < kSmallestSweep) return;
    const int64_t now = HVRClock::monotonicMilliseconds();
    // Floating seconds, never less than a frame: a flick inside one second has a finite speed.
    const float seconds = std::max(static_cast<float>(now - m_touchBeganMs) / 1000, kShortestFlick);
    // A sweep of 45 degrees in 0.25 s gives 180 degrees a second. onResult derives both the whole
    // turns and the duration from this speed.
    m_flingSpeed = sweep / seconds;
    // Degrees of the last drag step times 100, over the milliseconds since that step. A step of 3
    // degrees gives 6 when the finger lifts 49 ms later and passes; after 99 ms it gives 3, a
    // finger that had come to rest. The added 1 avoids a division by zero when both fall in the
    // same millisecond.
    const float release = std::fabs(m_lastDelta) * 100 / static_cast<float>(now - m_lastMoveMs + 1);
    if (release < kRestedRelease || m_flingSpeed < kSlowestFlick) return;
    UserDefault* store = UserDefault::getInstance();
    if (!store->getBoolForKey(kGuideKey)) {
        store->setBoolForKey(kGuideKey, true);
        store->flush();
        post({{"key", "HIDEGUIDENODE"}});
    }
    HVRSoundController::sharedSound()->playEffects("ui_roulette");
    startSpin();
}

void LotteryRotateView::onTouchCancelled(Touch* touch, Event* event) { ccTouchCancelled(touch, event); }

void LotteryRotateView::ccTouchCancelled(Touch* touch, Event*) { dropTouch(touch); }

// Starts turning at once, without waiting for the draw: until onResult sets a target, spinStep
// runs freely in the direction of m_lastDelta, which "value1" also reports.
void LotteryRotateView::startSpin() {
    post({{"key", "LOTTERYACTVIEW_SEND"}, {"value", "0"}, {"value1", m_lastDelta > 0 ? "1" : "0"}});
    m_hasTarget = false;
    m_rotating = true;
    m_angle = 0;
    m_elapsed = 0;
    m_frameTime = kFrameTime;
    m_lightHidden = false;
    m_particlesRemoved = false;
    schedule([this](float dt) { spinStep(dt); }, kFrameTime, kSpinKey);
}

void LotteryRotateView::stopSpinning() {
    unschedule(kSpinKey);
    m_rotating = false;
}

// Picks the cell to stop on and plans the way there. Anything but a String, the text "error" and a
// code that no cell carries all stop the wheel and are reported as an error.
void LotteryRotateView::onResult(Ref* object) {
    auto* code = dynamic_cast<String*>(object);
    if (!code || code->getString() == "error") {
        m_targetCell = nullptr;
        post({{"key", "LOTTERYACTVIEW_COM"}, {"value", "error"}});
        stopSpinning();
        return;
    }
    m_targetCell = nullptr;
    for (LotteryActCell* cell : m_cells) {
        // The ring jumps back to its base angles because the formulas below count the turn from
        // there. If two cells carry the code, the first in table order is taken.
        cell->setAngle(toRadians(baseAngle(cell->getTag())), m_bottomFrames);
        if (!m_targetCell && cell->getItemId() == code->getString()) m_targetCell = cell;
    }
    doCellSort();
    if (!m_targetCell) {
        stopSpinning();
        post({{"key", "LOTTERYACTVIEW_COM"}, {"value", "error"}});
        return;
    }
    const int tag = m_targetCell->getTag();
    const int turns = static_cast<int>(m_flingSpeed) / 360 + 1;
    // Both formulas bring the cell to -90 degrees after whole turns. At 90 degrees a second turns
    // is 1: forward, tag 0 gets 990, two turns and 270, which is -90; tag 9, already in front,
    // gets 720. Backward, tag 0 gets -810, two turns and -90.
    if (m_lastDelta > 0)
        m_targetAngle = static_cast<float>(630 - 30 * tag + 360 * turns);
    else
        m_targetAngle = static_cast<float>(-30 * (tag + 3) - 360 - 360 * turns);
    m_duration = std::fabs(m_targetAngle) / m_flingSpeed;
    // Whole frames of the stop; the float division's last-place noise does not cost a frame.
    const int frames = static_cast<int>(std::floor(static_cast<double>(m_duration) / kFrameTime + 1e-4));
    // The stop is stretched by 1.3: 990 degrees at 90 a second take 11 s or 264 frames, which
    // become 343. There is at least one frame, since spinStep divides by the count.
    m_frameCount = std::max(1, static_cast<int>(frames * 1.3));
    m_frameIndex = 0;
    m_angle = 0;
    m_hasTarget = true;
}

// Moves by calls, not by time: dt only feeds m_elapsed, which times the light.
void LotteryRotateView::spinStep(float dt) {
    m_elapsed += dt;
    float step = kFreeSpinStep;
    if (m_hasTarget) {
        // A quadratic ease-out: p and q are the percentages left before and after this frame, and
        // the step is the difference of their squares. With 4 frames the shares are 0.4375,
        // 0.3125, 0.1875 and 0.0625, which add up to the whole target.
        const float u = 100.0f / static_cast<float>(m_frameCount);
        const float p = 100 - static_cast<float>(m_frameIndex) * u;
        const float q = 100 - static_cast<float>(m_frameIndex + 1) * u;
        step = std::fabs(m_targetAngle) * (p * p - q * q) / 10000;
    }
    const bool forward = m_lastDelta > 0;
    if (!forward) step = -step;
    if (m_hasTarget && (forward ? m_angle >= m_targetAngle : m_angle <= m_targetAngle)) {
        rotateFinished();
        return;
    }
    if (!m_lightHidden && m_elapsed > kLightSeconds) {
        m_lightHidden = true;
        post({{"key", "REMOVEPARTICLE"}, {"value", "1"}});
    }
    if (!m_particlesRemoved && std::fabs(2 * m_angle) > std::fabs(m_targetAngle)) {
        m_particlesRemoved = true;
        post({{"key", "REMOVEPARTICLE"}, {"value", "0"}});
    }
    rotateBy(step);
    m_angle += step;
    ++m_frameIndex;
    // The steps are floating sums, so the count ends the spin too when rounding leaves m_angle
    // just short of the target.
    if (m_frameIndex >= m_frameCount && m_hasTarget) rotateFinished();
}

// The notice of a proper stop carries no "value", which tells it from the error notice. m_angle
// keeps only what is left after whole turns: 990 becomes 270.
void LotteryRotateView::rotateFinished() {
    if (m_rotating && m_targetCell) {
        stopSpinning();
        m_angle = std::fmod(m_targetAngle, 360.0f);
        post({{"key", "LOTTERYACTVIEW_COM"}});
        return;
    }
    stopSpinning();
}

void LotteryRotateView::rotateBy(float degrees) {
    const float radians = toRadians(degrees);
    for (LotteryActCell* cell : m_cells) cell->setAngle(cell->getAngle() + radians, m_bottomFrames);
    doCellSort();
}

void LotteryRotateView::doCellSort() {
    // A cell higher on the screen is drawn behind a lower one: every cell is placed after all cells
    // above it, cells of one height in their table order. That order of (falling y, table index)
    // is total, so the last step's order sorted again by insertion gives it: a step moves few cells.
    const size_t count = std::min(m_cells.size(), static_cast<size_t>(kCells));
    // A new cell count starts from table order. With the same count the old order still serves
    // after a rebuild, as the insertion sort can start from any permutation.
    if (m_drawOrder.size() != count) {
        m_drawOrder.resize(count);
        for (size_t i = 0; i < count; ++i) m_drawOrder[i] = i;
    }
    float heights[kCells];
    for (size_t i = 0; i < count; ++i) heights[i] = m_cells[i]->getPositionY();
    const auto above = [&heights](size_t a, size_t b) {
        return heights[a] > heights[b] || (heights[a] == heights[b] && a < b);
    };
    for (size_t i = 1; i < count; ++i) {
        const size_t cell = m_drawOrder[i];
        size_t j = i;
        for (; j > 0 && above(cell, m_drawOrder[j - 1]); --j) m_drawOrder[j] = m_drawOrder[j - 1];
        m_drawOrder[j] = cell;
    }
    m_zCounter = 0;
    size_t changed = 0;
    for (size_t i = 0; i < count; ++i) {
        const int z = m_zCounter++;
        LotteryActCell* cell = m_cells[m_drawOrder[i]];
        // Only cells whose z differs are collected, so a step that keeps the order hands over an
        // empty list.
        if (cell->getLocalZOrder() != z) m_zChanges[changed++] = {cell, z};
    }
    if (m_panel) m_panel->reorderChildren(m_zChanges.data(), changed);
    else
        for (size_t i = 0; i < changed; ++i) m_zChanges[i].first->setLocalZOrder(m_zChanges[i].second);
}

void LotteryRotateView::post(const std::map<std::string, std::string>& entries) {
    Dictionary* notice = Dictionary::create();
    for (const auto& entry : entries) notice->setObject(String::create(entry.second), entry.first);
    // The local variable does not hide the namespace of the same name: before "::" only namespaces
    // and types are looked up.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kLotteryRotateView, notice);
}
