/*
 * Runs the explosions over a city and computes attack points around an origin. init() builds a
 * hidden blast, placed in the parent beside the effect, and hidden clips as children of the
 * effect. play() shows the blast and starts a timer on which stepClip() reveals clip after clip,
 * with m_next holding the place in the round; stop() hides both. The static createEffect() and
 * getAttackPoints() use none of this state.
 */
#include "scene/world/HVRAttackCityEffect.h"

#include <cmath>
#include <cstdlib>

#include "Ext/GUI/HVRAnimationFrame.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "scene/world/HVRMarchFigures.h"

using namespace engine;
namespace F = HVRMarchFigures;

namespace {

constexpr const char* kCycleKey = "attackCityClips";
constexpr float kSides[] = {120, 165, 210, 255, 300, 345, 30};

bool isFrameName(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 &&
           HVRCommonUtils::isPictureName(name.substr(0, name.size() - 4));
}

// The nearest listed side to the angle (degrees, either way round).
float nearestSide(float angle) {
    float best = kSides[0], gap = 1000;
    for (float side : kSides) {
        // For angle -10 and side 345 the difference is 355, folded to 5. At angle 75 both 120 and
        // 30 are 45 away, and the strict test below keeps 120, which is listed first.
        float d = std::fmod(std::fabs(angle - side), 360.0f);
        if (d > 180) d = 360 - d;
        if (d < gap) {
            gap = d;
            best = side;
        }
    }
    return best;
}

void addPoint(Array* points, const Vec2& at, float direction) {
    Dictionary* point = Dictionary::create();
    point->setObject(Double::create(at.x), "x");
    point->setObject(Double::create(at.y), "y");
    point->setObject(Double::create(direction), "direction");
    points->addObject(point);
}

}  // namespace

HVRAttackCityEffect* HVRAttackCityEffect::create(const Vec2& position, Node* parent) {
    auto* effect = new (std::nothrow) HVRAttackCityEffect();
    if (!effect) return nullptr;
    return autoreleasedOrNull(effect, effect->init(position, parent));
}

HVRAttackCityEffect::~HVRAttackCityEffect() {
    // The blast is the parent's child, so without this it would stay there after the effect is
    // gone.
    if (m_blast) m_blast->removeFromParent();
}

bool HVRAttackCityEffect::init(const Vec2& position, Node* parent) {
    if (!Node::init()) return false;
    setPosition(position);
    m_blast = HVRLoadSprite::createSprite("baozha01_0.png");
    if (!m_blast) return false;
    m_blast->setVisible(false);
    m_blast->setPosition(position);
    if (parent) parent->addChild(m_blast.get(), 9999);
    // A clip that cannot be made is left out, so m_clips may hold fewer than kClips and stepClip()
    // goes by its real size.
    for (int value = 1; value <= kClips; ++value)
        if (Node* clip = createEffect(this, "baozha%02d_%d.png", value, kClipPictures, 1.0f)) {
            clip->setVisible(false);
            m_clips.push_back(clip);
        }
    return true;
}

Node* HVRAttackCityEffect::createEffect(Node* parent, const std::string& pattern, int value, int count, float scale) {
    if (count <= 0) return nullptr;
    std::vector<std::string> names;
    const int first = F::randomBelow(count);
    for (int i = 0; i < count; ++i) {
        // The picture numbers wrap round: with count 8 and first 6 they run 6, 7, then 0 to 5. One
        // unusable name gives up the whole clip before anything is created.
        const std::string name = F::fillPattern(pattern, {std::to_string(value), std::to_string((first + i) % count)});
        if (!isFrameName(name)) return nullptr;
        names.push_back(name);
    }
    HVRAnimationFrame* clip = HVRAnimationFrame::create();
    if (!clip) return nullptr;
    clip->setAnimFrames(names);
    clip->setScale(scale);
    clip->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (parent) parent->addChild(clip);
    clip->play();
    return clip;
}

void HVRAttackCityEffect::play() {
    if (m_blast) m_blast->setVisible(true);
    // While the timer runs, a further call only shows the blast and starts no second timer.
    if (m_playing) return;
    m_playing = true;
    schedule([this](float dt) { stepClip(dt); }, kClipStep, kCycleKey);
}

void HVRAttackCityEffect::stop() {
    if (m_blast) m_blast->setVisible(false);
    m_playing = false;
    unschedule(kCycleKey);
    // m_next is kept, so a later play() goes on from the same place in the round.
    hideClips();
}

void HVRAttackCityEffect::hideClips() {
    for (Node* clip : m_clips) clip->setVisible(false);
}

void HVRAttackCityEffect::stepClip(float) {
    if (m_clips.empty()) return;
    if (m_next >= static_cast<int>(m_clips.size())) {
        // A new round from a random clip, all hidden first.
        hideClips();
        m_next = F::randomBelow(static_cast<int>(m_clips.size()));
        return;
    }
    // Clips shown earlier in the round stay visible. With three clips, a round that starts at
    // index 1 shows clips 1 and 2, and the step after that hides them and picks a new start.
    m_clips[static_cast<size_t>(m_next++)]->setVisible(true);
}

void HVRAttackCityEffect::getAttackPoints(int kind, float angle, Array* points) {
    if (!points) return;
    if (kind == 5) {
        const Vec2 at = F::turned(Vec2(-100, 0), angle);
        addPoint(points, at, angle);
        return;
    }
    static const char* kItems[] = {"7000003", "7000004", "7000005", "7000007"};
    if (kind < 1 || kind > 4) return;
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database) return;
    auto* item = dynamic_cast<Dictionary*>(database->getGroupByKey("attack_effect")->objectForKey(kItems[kind - 1]));
    if (!item) return;
    const auto radii = F::splitEntries(HVRDictReader::getString(item, "radius"));
    const auto turns = F::splitEntries(HVRDictReader::getString(item, "points"));
    const float approach = kind == 4 ? nearestSide(angle) : angle;
    // The two lists pair up by index, and extra entries of the longer one are ignored. Kind 4 at
    // angle 75 starts from side 120, so a turn of 30 gives direction 150.
    for (size_t i = 0; i < radii.size() && i < turns.size(); ++i) {
        const double radius = std::atof(radii[i][0].c_str());
        const double turn = std::atof(turns[i][0].c_str());
        // Skips just the entry that fails. atof() gives 0 for text without a number, so such a
        // radius passes and puts its point at the origin.
        if (!std::isfinite(radius) || !std::isfinite(turn) || radius < 0 || radius > 10000) continue;
        const float direction = approach + static_cast<float>(turn);
        // Around the origin on the far side of the approach, facing it.
        addPoint(points, F::turned(Vec2(-static_cast<float>(radius), 0), direction), direction);
    }
}
