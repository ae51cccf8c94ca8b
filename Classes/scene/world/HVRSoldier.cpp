/*
 * Runs one march figure from creation to death through schedules and actions placed on its
 * picture. update shows it once it comes out of the start city, spreadTo walks a chain of points
 * in which each finished move asks for the next, and an empty chain leads to the attack. Turning,
 * walking, attacking and dying all pass through resetAnimate, which stops the running actions and
 * places the picture anew, so a move has to be started after it. The callbacks hold a bare pointer
 * to the figure; soldierDelete, which the destructor also calls, is what stops them.
 */
#include "scene/world/HVRSoldier.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/HVRAnimationFrame.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRMarchInfo.h"
#include "scene/battle/HVRAttackEffectManager.h"
#include "scene/world/HVRMarchFigures.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;
namespace F = HVRMarchFigures;

namespace {

constexpr const char* kUpdateKey = "soldierUpdate";
constexpr const char* kRockKey = "soldierRock";
constexpr const char* kDeadKey = "soldierDead";
constexpr float kRockInterval = 2.6f;
constexpr float kOutOfCity = 49.497475f;  // the length of (35, 35)

// The stone throwers' shared start counter: 0, 1, 2, 0, ...
int g_rockTurn = 0;

// A picture frame name: "<picture name>.png".
bool isFrameName(const std::string& name) {
    const std::string suffix = ".png";
    // The length must exceed the suffix's, so a bare ".png" is refused before its empty stem is
    // looked at.
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
           HVRCommonUtils::isPictureName(name.substr(0, name.size() - suffix.size()));
}

Dictionary* attackEffectItem(const std::string& id) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    return database ? dynamic_cast<Dictionary*>(database->getGroupByKey("attack_effect")->objectForKey(id)) : nullptr;
}

}  // namespace

// A mirrored place has the anchor 1 - x and the opposite x offset: NW goes from 0.85 and -51 to
// 0.15 and 51. N and S ignore the mirror flag, and a direction not named here takes the sideways
// place.
HVRSoldier::EffectPlace HVRSoldier::getAnchorAndPosition(const std::string& direction, bool mirror) {
    if (direction == "N") return {Vec2(0.53f, 0.08f), Vec2(0, 30)};
    if (direction == "S") return {Vec2(0.47f, 0.92f), Vec2(0, -30)};
    if (direction == "NW") return mirror ? EffectPlace{Vec2(0.15f, 0.25f), Vec2(51, 32)} : EffectPlace{Vec2(0.85f, 0.25f), Vec2(-51, 32)};
    if (direction == "SW") return mirror ? EffectPlace{Vec2(0.08f, 0.8f), Vec2(46, -19)} : EffectPlace{Vec2(0.92f, 0.8f), Vec2(-46, -19)};
    return mirror ? EffectPlace{Vec2(0.12f, 0.31f), Vec2(60, 0)} : EffectPlace{Vec2(0.88f, 0.31f), Vec2(-60, 0)};
}

HVRSoldier::HVRSoldier() = default;

HVRSoldier::~HVRSoldier() { soldierDelete(); }

HVRSoldier* HVRSoldier::create(Node* figureParent, Node* effectParent, int soldierClass, float angle,
                               const Vec2& position, HVRMarchInfo* march, int row, int column) {
    auto* soldier = new (std::nothrow) HVRSoldier();
    if (!soldier) return nullptr;
    return autoreleasedOrNull(soldier,
                              soldier->init(figureParent, effectParent, soldierClass, angle, position, march, row, column));
}

bool HVRSoldier::init(Node* figureParent, Node* effectParent, int soldierClass, float angle, const Vec2& position,
                      HVRMarchInfo* march, int row, int column) {
    // The effect parent may be null: the figure then walks and attacks without an attack effect.
    // The march is needed, as the pictures and the attack read from it.
    if (!figureParent || !march) return false;
    m_parent = figureParent;
    m_effectParent = effectParent;
    m_class = soldierClass;
    m_direction = angle;
    m_march = march;
    m_row = row;
    m_column = column;
    std::string picture = "a107000_N_move.png", shadow = "shadowArmy.png";
    if (soldierClass == 5) {
        const std::string hero = F::pictureOrBlank(march->altarHeroId);
        // A hero without a usable picture name fails here, before anything is attached to the
        // parent, so create can return null with nothing left behind.
        if (hero.empty()) return false;
        picture = "leader_" + hero + "_N_move_0.png";
        shadow = HVRWorldController::getBattleSoldierPicNameByHeroId(hero) == "battle_soldier_3" ? "shadowHero3.png"
                                                                                               : "shadowHero4.png";
    }
    m_sprite = HVRLoadSprite::createSprite(picture);
    m_shadow = HVRLoadSprite::createSprite(shadow);
    if (!m_sprite || !m_shadow) return false;
    // Both start hidden; update shows them when the figure is far enough out of the city.
    m_sprite->setVisible(false);
    m_shadow->setVisible(false);
    figureParent->addChild(m_sprite.get(), 1);
    setPos(position);
    m_sprite->schedule([this](float dt) { update(dt); }, kUpdateKey);
    m_scheduled = true;
    // The listener belongs to the picture: it goes with it from the scene graph.
    m_touch = std::make_unique<HVRTouchSwitch>(m_sprite.get(), true, [this](EventListenerTouchOneByOne* listener) {
        listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
        listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
        listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    });
    m_touch->setEnabled(true);
    return true;
}

// Packs the place in the formation into decimal digits: march tag 7, class 4, row 2, column 3 give
// 7423. Tags stay distinct as long as class, row and column are each below 10.
int HVRSoldier::getParticleTag() const {
    return m_column + (m_march ? m_march->marchTag : 0) * 1000 + m_class * 100 + m_row * 10;
}

bool HVRSoldier::atCity() const { return m_march && m_march->targetType == 1; }

std::string HVRSoldier::getAnimateName(float angle, bool& mirror) const {
    mirror = false;
    const std::string direction = HVRCommonUtils::getDirectionStr(angle, mirror);
    if (m_class == 5) return "leader_" + F::pictureOrBlank(m_march ? m_march->altarHeroId : "") + "_" + direction + "_move_0.png";
    std::string picture = m_march ? F::pictureOrBlank(m_march->getMarchSoldierInfo(m_class).mvp) : std::string();
    // A class without a usable picture name falls back to the default picture, so a frame name can
    // still be formed.
    if (picture.empty()) picture = kDefaultPicture;
    return "a" + picture + "_" + direction + "_move.png";
}

Animate* HVRSoldier::getAnimate(float angle, bool& mirror) {
    m_shownFrame = getAnimateName(angle, mirror);
    SpriteFrame* frame = HVRLoadSprite::loadResource(m_shownFrame);
    m_sprite->setSpriteFrame(frame);
    return Animate::create(Animation::createWithSpriteFrames({frame}, 0.14f));
}

void HVRSoldier::playDeadAniBack() {
    m_sprite->runAction(Sequence::create({FadeTo::create(2.2f, 0), RemoveSelf::create()}));
}

// Rebuilds the look for the present direction and state. It stops whatever the picture was doing,
// a move included, and puts it back at m_pos, so callers set m_state and m_pos first and start
// moves afterwards.
void HVRSoldier::resetAnimate() {
    if (!m_sprite) return;
    m_sprite->stopAllActions();
    // A hidden figure keeps its opacity, as update decides on it when the figure appears. For a
    // visible one this also ends a fade-in that was cut short by stopping the actions.
    if (m_sprite->isVisible()) m_sprite->setOpacity(255);
    if (m_shadow->isVisible()) m_shadow->setOpacity(255);
    bool mirror = false;
    Animate* once = getAnimate(m_direction, mirror);
    m_sprite->setFlippedX(mirror);
    if (m_state == kDead) {
        // The shadow, attached to no parent, goes at once; the picture after its last showing.
        m_shadow->setOpacity(0);
        // A dead figure shows its frame once instead of repeating it, and the fade-out starts from
        // the end of that showing.
        m_sprite->runAction(Sequence::create({once, CallFunc::create([this] { playDeadAniBack(); })}));
    } else {
        m_sprite->runAction(RepeatForever::create(once));
    }
    // The hero's picture stands (15, 20) off its logical point, and its shadow lies 45 below that
    // point in attack but 25 otherwise. m_pos itself stays without the offset, so distances and
    // directions are measured from the logical point.
    Vec2 picture = m_pos, shadow = m_pos - Vec2(0, 15);
    if (m_class == 5) {
        picture += Vec2(15, 20);
        shadow = m_pos - Vec2(0, m_state == kAttacking ? 45 : 25);
    } else if (m_class == 4) {
        shadow = m_pos - Vec2(0, 25);
    }
    m_sprite->setPosition(picture);
    m_shadow->setPosition(shadow);
}

void HVRSoldier::setPos(const Vec2& position) {
    m_pos = position;
    if (m_sprite) m_sprite->setPosition(position);
    if (m_shadow) m_shadow->setPosition(position - Vec2(0, 15));
}

void HVRSoldier::setDirection(float angle) {
    m_direction = angle;
    resetAnimate();
}

void HVRSoldier::update(float) {
    if (!m_sprite || !m_march) return;
    // The schedule ends itself on the first tick after death, so dying does not have to remove it.
    if (m_state == kDead) {
        m_sprite->unschedule(kUpdateKey);
        m_scheduled = false;
        return;
    }
    // Once shown, a figure needs nothing more from this tick, but the schedule stays to notice its
    // death.
    if (m_sprite->isVisible()) return;
    Vec2 start, end;
    F::raisedEnds(*m_march, start, end);
    // A figure behind the start is farther from the end than the start is, and it stays hidden
    // until it is within about 49.5 points of that distance. With ends 1000 apart the limit is
    // about 1049.5: at 1060 it is hidden, at 1040 it appears.
    const float threshold = start.distance(end) + kOutOfCity;
    const Vec2 at = m_parent->getPosition() + m_pos;
    const float distance = at.distance(end);
    if (distance >= threshold) return;
    m_sprite->setVisible(true);
    m_shadow->setVisible(true);
    // Just past the limit, by less than 20 points, the figure fades in. One met farther along,
    // such as at 900 of 1049.5, is already under way and appears at full opacity.
    if (threshold - distance < 20) {
        m_sprite->setOpacity(0);
        m_sprite->runAction(FadeIn::create(1.2f));
    } else {
        m_sprite->setOpacity(255);
    }
}

void HVRSoldier::walk() {
    if (!m_sprite) return;
    m_state = kWalking;
    // Stops stones still to be thrown; otherwise a walking figure would make its effect again on
    // the next run.
    m_sprite->unschedule(kRockKey);
    resetAnimate();
    clearEffect();
    if (auto* effects = HVRSingleton<HVRAttackEffectManager>::existing()) effects->removeAttackEffect(m_sprite.get());
}

void HVRSoldier::attack() {
    if (!m_sprite || m_state == kDead) return;
    m_state = kAttacking;
    // An attacking figure is made opaque even while hidden, which resetAnimate would not do.
    m_sprite->setOpacity(255);
    resetAnimate();
    switch (m_class) {
        case 1:
        case 4: {
            // The first run only makes the attack effect.
            const bool city = atCity();
            // The shared turn spreads city attacks over starts of 0.4, 0.6 and 0.8 s. Elsewhere
            // they start at 0.4 s, though the turn still moves on.
            const float first = city ? 0.4f + 0.2f * static_cast<float>(g_rockTurn) : 0.4f;
            g_rockTurn = (g_rockTurn + 1) % 3;
            // The repeats come on top of the first run, which throws nothing: one throw at a city,
            // three elsewhere.
            const unsigned more = city ? 1 : 3;
            m_sprite->schedule([this](float) { playRockAttackAnimation(); }, kRockInterval, more, first, kRockKey);
            break;
        }
        case 5:
            if (HVRWorldScene* world = HVRWorldScene::instance()) {
                Dictionary* hero = Dictionary::create();
                // The leader is drawn by the world scene rather than in this figure's parent, so
                // its place is handed over in world space.
                const Vec2 at = m_parent->convertToWorldSpace(m_sprite->getPosition());
                hero->setObject(Integer::create(m_march->marchTag), "tag");
                hero->setObject(String::create(F::pictureOrBlank(m_march->altarHeroId)), "heroId");
                hero->setObject(Double::create(at.x), "posX");
                hero->setObject(Double::create(at.y), "posY");
                hero->setObject(Double::create(m_direction), "direction");
                world->addBatchItem(HVRWorldScene::kBatchLeader, static_cast<unsigned>(m_march->startPointIndex), hero);
            }
            break;
        default:
            break;
    }
}

void HVRSoldier::playRockAttackAnimation() {
    if (!m_march || m_state == kDead) return;
    if (!m_effectMade) {
        bool mirror = false;
        const std::string direction = HVRCommonUtils::getDirectionStr(m_direction, mirror);
        createEffect(direction, mirror);
        // Has to follow createEffect, which clears this flag through clearEffect. It is set even
        // when no effect could be made, so the later runs still throw their stones.
        m_effectMade = true;
        return;
    }
    HVRWorldScene* world = HVRWorldScene::instance();
    if (!world) return;
    const Vec2 target = HVRWorldController::getInstance()->getCrossPointAtCity(m_march, -1);
    Dictionary* points = Dictionary::create();
    points->setObject(Double::create(target.x), "x");
    points->setObject(Double::create(target.y), "y");
    // A march in state 1 stands at its end point, so its stones start from there; in the other
    // states the start tile is used.
    const int start = m_march->state == 1 ? m_march->endPointIndex : m_march->startPointIndex;
    world->addBatchItem(18, static_cast<unsigned>(start), points);
}

// The effect layer and the figure's parent have different origins, so the place goes through world
// space. Without both nodes it comes back unconverted.
Vec2 HVRSoldier::inEffectParent(const Vec2& position) const {
    if (!m_parent || !m_effectParent) return position;
    return m_effectParent->convertToNodeSpace(m_parent->convertToWorldSpace(position));
}

void HVRSoldier::createEffect(const std::string& direction, bool mirror) {
    clearEffect();
    if (!m_effectParent) return;
    Dictionary* item = attackEffectItem("7000006");
    const std::string pattern = HVRDictReader::getString(item, "effect_name");
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        // All eight names are filled in and checked before any node is made, so one bad name
        // leaves no half-built effect.
        const std::string name = F::fillPattern(pattern, {direction, std::to_string(i)});
        // A pattern that does not give picture names draws nothing.
        if (!isFrameName(name)) return;
        names.push_back(name);
    }
    float scale = static_cast<float>(std::atof(HVRDictReader::getString(item, "scale").c_str()));
    // The negated comparison also catches a scale that is not a number. Text that atof cannot read
    // gives 0 and so becomes 1, and class 4 then enlarges that to 1.5.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    if (m_class == 4) scale *= 1.5f;
    m_effectName = names[7];
    m_effect = HVRLoadSprite::createSprite(names[7]);
    if (!m_effect) return;
    const EffectPlace place = getAnchorAndPosition(direction, mirror);
    m_effect->setFlippedX(mirror);
    m_effect->setScale(scale);
    m_effect->setVisible(true);
    m_effect->setAnchorPoint(place.anchor);
    // The direction's offset is added after the conversion, so it counts in the effect layer's own
    // units.
    m_effect->setPosition(inEffectParent(m_pos) + place.offset);
    m_effectParent->addChild(m_effect.get(), 9999);
    if (HVRAnimationFrame* run = HVRAnimationFrame::create()) {
        run->setAnimFrames(names);
        run->setFlippedX(mirror);
        run->setAnchorPoint(Vec2::ZERO);
        m_effect->addChild(run);
        run->play();
    }
}

// Also clears the made flag, so the next run of playRockAttackAnimation builds an effect again
// before any stone is thrown.
void HVRSoldier::clearEffect() {
    if (m_effect) {
        m_effect->removeFromParent();
        m_effect = nullptr;
    }
    m_effectMade = false;
    m_effectName.clear();
}

void HVRSoldier::spreadTo(Array* points) {
    if (m_state == kDead) {
        m_points = nullptr;
        return;
    }
    // nextPoint takes the points out of the list as it goes, so it works on a copy and the
    // caller's array stays whole.
    Array* copy = Array::create();
    if (points)
        for (Ref* point : *points) copy->addObject(point);
    m_points = copy;
    nextPoint();
}

// Takes one point, turns towards it, moves there and calls itself from the end of the move. With
// no point left it drops the list and attacks, so an empty or null list given to spreadTo attacks
// at once.
void HVRSoldier::nextPoint() {
    if (!m_sprite) return;
    if (m_state == kDead) {
        m_points = nullptr;
        return;
    }
    if (!m_points || m_points->count() == 0) {
        m_points = nullptr;
        attack();
        return;
    }
    auto* point = dynamic_cast<Dictionary*>(m_points->objectAtIndex(0));
    m_points->removeObjectAtIndex(0);
    const bool last = m_points->count() == 0;
    const Vec2 to(HVRDictReader::getFloat(point, "x"), HVRDictReader::getFloat(point, "y"));
    // Turning comes before the move is started and before m_pos changes: it stops all actions and
    // places the picture at the old point, from which the angle is measured.
    setDirection(HVRMathUtils::getAngle(m_pos, to));
    const float distance = m_pos.distance(to);
    float seconds = 1;
    const bool city = atCity();
    if (city) {
        // At a city the time depends on the class and not on the distance, so figures of one class
        // arrive together.
        seconds = m_class == 3 ? 2.7f : m_class == 1 ? 2.6f : m_class == 2 ? 2.4f : 1.0f;
    } else {
        // 60 points a second, at most 6 s: 150 points take 2.5 s and 600 are cut from 10 s to 6.
        // Less than one point takes 0.1 s, which keeps the division below away from zero.
        seconds = distance < 1 ? 0.1f : std::min(std::floor(distance) / 60.0f, 6.0f);
        if (!(seconds > 0)) seconds = 0.1f;
        // The picture starts a step ahead.
        const Vec2 jump = (to - m_pos) * (0.1f / seconds);
        m_sprite->setPosition(m_sprite->getPosition() + jump);
        m_shadow->setPosition(m_sprite->getPosition() - Vec2(0, 15));
    }
    // The logical position jumps to the target as the move starts, so getCurrentPos and the next
    // leg count from the end of this one.
    m_pos = to;
    std::vector<FiniteTimeAction*> steps{MoveTo::create(seconds, to + (m_class == 5 ? Vec2(15, 20) : Vec2::ZERO))};
    // A class 3 figure pads its last leg to 0.7 s before it attacks: a leg of 0.5 s waits 0.2 s
    // more. At a city its 2.7 s leave nothing to wait for.
    if (m_class == 3 && last && 0.7f - seconds > 0) steps.push_back(DelayTime::create(0.7f - seconds));
    steps.push_back(CallFunc::create([this] { nextPoint(); }));
    m_shadow->setPosition(to - Vec2(0, 15));
    m_sprite->runAction(Sequence::create(steps));
}

void HVRSoldier::playDeadAni(float delay) {
    if (!m_sprite || m_state == kDead) return;
    auto die = [this] {
        // The state is set first, because resetAnimate chooses the single last showing by it and
        // the guards in attack and nextPoint turn late calls away.
        m_state = kDead;
        m_points = nullptr;
        m_sprite->unschedule(kRockKey);
        clearEffect();
        resetAnimate();
    };
    if (delay <= 0) {
        die();
        return;
    }
    // The schedule hangs on the picture, so soldierDelete also cancels a death still waiting for
    // its delay.
    m_sprite->scheduleOnce([die](float) { die(); }, delay, kDeadKey);
}

// Can be called more than once, since each step allows for work already done. Stopping the
// schedules and actions is essential before the object goes, as their callbacks use it. The
// picture itself is left in its parent.
void HVRSoldier::soldierDelete() {
    if (m_touch) m_touch->setEnabled(false);
    if (m_sprite) {
        m_sprite->unscheduleAllCallbacks();
        m_sprite->stopAllActions();
    }
    m_scheduled = false;
    m_points = nullptr;
    clearEffect();
}

bool HVRSoldier::onTouchBegan(Touch* touch, Event*) {
    if (!m_sprite || !m_sprite->getParent() || !touch) return false;
    const Vec2 at = m_sprite->getParent()->convertToNodeSpace(touch->getLocation());
    const Vec2 centre = m_sprite->getPosition();
    const float sx = std::fabs(m_sprite->getScaleX()), sy = std::fabs(m_sprite->getScaleY());
    // The box is centred on the picture's position and takes the absolute scale, so a flip by
    // negative scale keeps a positive size. At scale 0.5 it measures 50 x 75.
    const Rect box(centre.x - kTouchWidth * sx / 2, centre.y - kTouchHeight * sy / 2, kTouchWidth * sx, kTouchHeight * sy);
    return box.containsPoint(at);
}

void HVRSoldier::onTouchEnded(Touch*, Event*) {
    // An open dialog swallows the tap, so troop information does not open beneath it.
    if (!m_march || HVRDialogController::getInstance()->getCurrDlgCount() > 0) return;
    if (HVRWorldScene* world = HVRWorldScene::instance()) world->showTroopInfo(m_march->uuid);
}
