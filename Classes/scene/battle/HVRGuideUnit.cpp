/*
 * Plays scripted battle actors. create parses a path and an action table; onEnterFrame looks up
 * the current tick in that table and passes the entry to one of three handlers chosen by kind. A
 * handler clears the old action through beginAction, collects frames and starts the animation, and
 * for a walk lets moveOnePoint chain from one path point to the next by callback. The sprite sits
 * in a batch outside the unit, so moves, animations and timers run on the sprite. For a repeat,
 * resetStatus rewinds the clock and builds a new sprite.
 */
#include "scene/battle/HVRGuideUnit.h"

#include <cmath>
#include <cstdlib>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/battle/HVRAttackEffectManager.h"
#include "scene/battle/HVRGuideBattleCity.h"
#include "scene/battle/HVRGuideRandom.h"
#include "view/dialog/alliance/HVRAllianceIntroTip.h"

using namespace engine;

const Vec2 HVRGuideUnit::kBasePoint(961, 2153);

namespace {

int readInt(const std::string& text) { return String(text).intValue(); }

double readReal(const std::string& text) { return HVRRecordHelpers::parseSciNumber(text); }

float animationFactor() { return HVRGlobalData::shared()->animationSpeed; }

void playSound(const char* name) { HVRSoundController::sharedSound()->playEffects(name); }

}  // namespace

HVRGuideUnit* HVRGuideUnit::create(int kind, Node* batch, const std::string& resource, const std::string& path,
                                   int speed, int zorder, const std::string& actions, float scale, float delay,
                                   int repeat, int pictureMode, const std::string& tag) {
    auto* unit = new HVRGuideUnit();
    if (!unit->init()) {
        delete unit;
        return nullptr;
    }
    unit->autorelease();
    unit->m_kind = kind;
    unit->m_batch = batch;
    unit->m_resource = resource;
    unit->m_pictureMode = pictureMode;
    unit->m_tag = tag;
    std::vector<std::string> pieces;
    // Points are separated by "|" and coordinates by a comma: "100,200|300" gives (100, 200) and
    // (300, 0), as a missing y reads as 0.
    HVRCommonUtils::splitString(path, "|", pieces);
    for (const std::string& piece : pieces) {
        std::vector<std::string> parts;
        HVRCommonUtils::splitString(piece, ",", parts);
        if (parts.empty()) continue;
        unit->m_path.emplace_back(static_cast<float>(readInt(parts[0])),
                                  static_cast<float>(parts.size() > 1 ? readInt(parts[1]) : 0));
    }
    // A speed of 0 or less keeps the default, so moveOnePoint never divides by zero.
    if (speed > 0) unit->m_speed = speed;
    unit->m_zorder = zorder;
    pieces.clear();
    HVRCommonUtils::splitString(actions, "|", pieces);
    for (const std::string& piece : pieces) {
        std::vector<std::string> parts;
        HVRCommonUtils::splitString(piece, ",", parts);
        if (parts.empty()) continue;
        // Times are written in seconds and stored as ticks of 0.1 s: "1.5,4,8" becomes tick 15
        // with status 4 (walk) and parameter 8.
        int tick = HVRRecordHelpers::truncToInt(readReal(parts[0]) * 10);
        int status = parts.size() > 1 ? readInt(parts[1]) : 0;
        int parameter = parts.size() > 2 ? readInt(parts[2]) : 0;
        unit->m_actionTable.emplace(tick, std::make_pair(status, parameter));  // the first entry of a tick stays
    }
    if (scale > 0) unit->m_scale = scale;
    // NaN or infinity counts as 0, because onEnterFrame turns the delay into a tick number.
    unit->m_delay = std::isfinite(delay) ? delay : 0;
    unit->m_repeat = repeat;
    // Must come last: it reads the kind, batch, resource, path, z-order, tag, scale and picture
    // mode set above.
    unit->initSpr();
    return unit;
}

// Only the attack effect is dropped here; the sprite is not taken out of its batch.
HVRGuideUnit::~HVRGuideUnit() {
    if (auto* effects = HVRSingleton<HVRAttackEffectManager>::existing())
        if (m_sprite) effects->removeAttackEffect(m_sprite.get());
}

void HVRGuideUnit::initSpr() {
    // On a restart the old sprite goes first, together with its effect, which is looked up by the
    // sprite's pointer.
    if (m_sprite) {
        HVRAttackEffectManager::shared()->removeAttackEffect(m_sprite.get());
        m_sprite->removeFromParent();
        m_sprite = nullptr;
    }
    m_facing = "N";
    std::string first = "disappear.png";
    if (m_pictureMode == 2) first = "disappear2.png";
    else if (m_kind == 2) first = "yuren_N_attack_0.png";
    Sprite* sprite = HVRLoadSprite::createSprite(first);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (m_batch) m_batch->addChild(sprite);
    // A tag containing "texiao-" puts the unit 1000 below the others: with a z-order of 5 it gets
    // 1005 instead of 2005.
    sprite->setLocalZOrder(m_zorder + (m_tag.find("texiao-") != std::string::npos ? 1000 : 2000));
    m_sprite = sprite;
    m_startPoint = m_path.empty() ? Vec2::ZERO : m_path.front();
    sprite->setPosition(m_startPoint);
    std::string facing;
    // Kind 1 looks outward from the base towards its start point, apart from two resources fixed
    // to SE and "zidan", which looks along its first leg. The other kinds look from their start
    // point back to the base.
    if (m_kind == 1) {
        if (m_resource == "HummerCar" || m_resource == "daodan") facing = "SE";
        else if (m_resource == "zidan" && m_path.size() > 1) facing = getDirection(m_path[0], m_path[1]);
        else facing = getDirection(kBasePoint, m_startPoint);
    } else {
        facing = getDirection(m_startPoint, kBasePoint);
    }
    changeDirect(facing);
    sprite->setScale(m_scale);
}

// Prepares the next repeat. m_starts is kept because it counts the repeats used up, and
// m_lifeTicks because it measures the unit's age across all of them.
void HVRGuideUnit::resetStatus() {
    m_tick = 0;
    m_actionsRun = 0;
    m_pathIndex = 0;
    m_status = 0;
    initSpr();
}

// Each call is one tick, whatever frame time is passed in, until the unit is dead. With a repeat
// of 3 and a delay of 2.0, reaching tick 20 starts over twice; the third time ++m_starts gives 3
// and the clock simply runs on, which makes three runs in all.
void HVRGuideUnit::onEnterFrame(float) {
    bool restarted = false;
    for (;;) {
        if (m_dead) return;
        auto entry = m_actionTable.find(m_tick);
        if (entry != m_actionTable.end()) {
            ++m_actionsRun;
            runByKind(static_cast<UnitStatus>(entry->second.first), entry->second.second);
        } else if (m_actionsRun == 0) {
            // Until a table entry has run, the idle is started afresh on every tick; this holds
            // again after each restart.
            runByKind(UnitStatus_Idle, 1);
        }
        // One start-over a tick at most, so a delay of 0 cannot spin through every repeat at once.
        if (m_repeat < 2 || restarted || m_tick < HVRRecordHelpers::truncToInt(m_delay * 10.0) ||
            ++m_starts >= m_repeat) {
            ++m_tick;
            ++m_lifeTicks;
            return;
        }
        // The loop then runs tick 0 within this same call, so starting over costs no extra tick.
        resetStatus();
        restarted = true;
    }
}

void HVRGuideUnit::runByKind(UnitStatus status, int parameter) {
    if (m_kind == 1) runAction(status, parameter);
    else if (m_kind == 2) runAction2(status, parameter);
    else runAction3(status, parameter);
}

bool HVRGuideUnit::beginAction(UnitStatus status, int parameter) {
    // The status is cast straight from the action table, so numbers outside 0 to 9 have to be
    // caught here.
    if (status < 0 || status > UnitStatus_MoveOnce) return false;  // plays nothing
    if (!m_sprite || m_sprite->getReferenceCount() == 0) return false;
    // This also cancels the pending callback of a walk, so the sprite stays where the move had
    // brought it.
    m_sprite->stopAllActions();
    m_status = status;
    m_frames.clear();
    m_lastFrames.clear();
    if (status != UnitStatus_Tip) return true;
    showTip(parameter);
    return false;
}

void HVRGuideUnit::collectFrames(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        SpriteFrame* frame = HVRLoadSprite::getSF(name);
        // The requested count is only an upper limit: if frames _0 to _4 exist, a count of 8 plays
        // five.
        if (!frame) break;
        m_frames.push_back(frame);
        m_lastFrames.push_back(name);
    }
}

void HVRGuideUnit::playFrames(bool loop, float delay) {
    if (!m_frames.empty()) m_sprite->setSpriteFrame(m_frames.front());
    m_lastDelay = delay;
    Animation* animation = Animation::createWithSpriteFrames(m_frames, delay);
    m_sprite->setColor(Color3B::WHITE);
    // Everything on the sprite stops here, a move included, so the handlers call moveOnePoint only
    // after playFrames.
    m_sprite->stopAllActions();
    Animate* animate = Animate::create(animation);
    if (loop) m_sprite->runAction(RepeatForever::create(animate));
    else m_sprite->runAction(animate);
}

// Builds the stem of a frame name, such as "yuren_W_attack". The direction is left out for the
// climb of kind 2 and for "att" of the other kinds, which also share a single "die" stem without a
// resource.
std::string HVRGuideUnit::getPrefix(const std::string& action) const {
    if (m_kind == 1) return m_resource + "_" + m_facing + "_" + action;
    if (m_kind == 2) {
        if (action == "climb") return m_resource + "_climb";
        return m_resource + "_" + m_facing + "_" + action;
    }
    if (action == "die") return "die";
    if (action == "att") return m_resource + "_att";
    return m_resource + "_" + m_facing + "_" + action;
}

namespace {

// Names "<prefix><glue><index>.png" for the indexes first .. first + count - 1.
std::vector<std::string> frameNames(const std::string& prefix, const char* glue, int count, int first = 0) {
    std::vector<std::string> names;
    // The count can come from the action table; it is capped at 1000, and zero or less gives an
    // empty list.
    for (int i = 0; i < count && i < 1000; ++i) names.push_back(prefix + glue + std::to_string(first + i) + ".png");
    return names;
}

// The same frame name `count` times.
std::vector<std::string> heldFrame(const std::string& name, int count) {
    // Clamping comes before the cast, since a negative count would turn into a huge size_t.
    return std::vector<std::string>(static_cast<size_t>(std::max(0, std::min(count, 1000))), name);
}

}  // namespace

// Applies to picture mode 1 only: an attack attaches the effect to the sprite, and the next action
// other than an attack or a tip takes it off again.
void HVRGuideUnit::effectFor(UnitStatus status) {
    if (m_pictureMode != 1 || status == UnitStatus_Tip) return;
    if (status == UnitStatus_Attack)
        HVRAttackEffectManager::shared()->addAttackEffect(m_sprite.get(), m_resource, m_facing, m_sprite->isFlippedX());
    else
        HVRAttackEffectManager::shared()->removeAttackEffect(m_sprite.get());
}

// Handler for kind 1, but moveOnePoint also ends the walk of any kind here with an idle, so m_kind
// can be something else. For attack, die and the moves, p is the number of frames.
void HVRGuideUnit::runAction(UnitStatus status, int p) {
    if (!beginAction(status, p)) return;
    bool loop = status == UnitStatus_Attack || status == UnitStatus_Walk;
    switch (status) {
        case UnitStatus_Idle: collectFrames(frameNames(getPrefix("attack"), "_", 1)); break;
        case UnitStatus_Attack: collectFrames(frameNames(getPrefix("attack"), "_", p)); break;
        case UnitStatus_Die: collectFrames(frameNames(getPrefix("die"), "_", p)); break;
        case UnitStatus_Hurt: {
            // The hurt picture is held for p steps before the unit returns to its standing frame:
            // p = 3 gives three hurt entries and one attack frame, so 0.9 s of hurt at a delay of
            // 0.3.
            std::vector<std::string> names = heldFrame(getPrefix("hurt") + "_0.png", p);
            names.push_back(getPrefix("attack") + "_0.png");
            collectFrames(names);
            break;
        }
        case UnitStatus_Walk:
        case UnitStatus_MoveOnce: collectFrames(frameNames(getPrefix("move"), "_", p)); break;
        case UnitStatus_Vanish: collectFrames({"disappear.png"}); break;
        // p is ignored here: the frames are always daodan_baozha_0 to _6, whatever the resource.
        case UnitStatus_Explode: collectFrames(frameNames("daodan_baozha", "_", 7)); break;
        default: break;
    }
    float delay = 0.3f;
    if (m_kind == 1) delay = status == UnitStatus_Attack ? 0.07f : status == UnitStatus_Die ? 0.2f : 0.3f;
    // The fixed delays below replace this product, so those cases do not follow the global
    // animation speed.
    delay *= animationFactor();
    if (m_resource == "daodan" && (status == UnitStatus_Explode || status == UnitStatus_MoveOnce)) delay = 0.07f;
    if (m_resource == "effect_dajiqiang" || m_resource == "effect_xiaojiqiang") delay = 0.083f;
    if (m_tag == "cargosangshi" && status == UnitStatus_Walk) delay = 0.07f;
    if (m_resource == "zidan" && m_path.size() > 1) {
        // Only the first leg sets the angle; later legs do not turn the picture. A leg of (100, 0)
        // gives -45 degrees and one of (0, 100) gives -135.
        Vec2 leg = m_path[1] - m_path[0];
        m_sprite->setRotation(-static_cast<float>(std::atan2(leg.y, leg.x) * 180 / M_PI) - 45);
    }
    if (m_kind != 2) effectFor(status);
    playFrames(loop, delay);
    if (status == UnitStatus_Die) {
        static const char* const deaths[] = {"soldier_dead1", "soldier_dead2", "soldier_dead3"};
        if (m_kind == 1) playSound(deaths[HVRGuideRandom::bits("unit.soldierDeath") % 3]);
        playCargoDeathSound();
    }
    // A jump without a transition, added to the present position: from (100, 100) to (350, 70).
    // Running the action again shifts the sprite again.
    if (status == UnitStatus_Explode || status == UnitStatus_MoveOnce)
        m_sprite->setPosition(m_sprite->getPosition() + Vec2(250, -30));
    if (status == UnitStatus_Walk) moveOnePoint();
}

// Handler for kind 2, the only one where idle loops. Dying always uses sangshi_hurt_0 to _4, so
// the 9 passed by zombieDead and zombieRandomDead does not affect the frames.
void HVRGuideUnit::runAction2(UnitStatus status, int p) {
    if (!beginAction(status, p)) return;
    bool loop = status == UnitStatus_Idle || status == UnitStatus_Attack || status == UnitStatus_Walk;
    switch (status) {
        case UnitStatus_Idle: collectFrames(frameNames(getPrefix("standby"), "_", p)); break;
        case UnitStatus_Attack: collectFrames(frameNames(getPrefix("attack"), "_", p)); break;
        case UnitStatus_Die: collectFrames(frameNames("sangshi_hurt", "_", 5)); break;
        case UnitStatus_Hurt: collectFrames(heldFrame(getPrefix("standby") + "_1.png", p)); break;
        case UnitStatus_Walk: collectFrames(frameNames(getPrefix("move"), "_", p)); break;
        case UnitStatus_Climb: collectFrames(frameNames(getPrefix("climb"), "_", p)); break;
        default: break;
    }
    float delay = 0.07f;
    if (status == UnitStatus_Attack || status == UnitStatus_Climb) delay = 0.14f;
    if (status == UnitStatus_Walk) {
        // Faster zombies step faster, and the draw adds 0, 0.01 or 0.02 s to vary the rate: a
        // speed of 50 gives 0.04 to 0.06 s. Walking is left out of the global animation speed.
        delay = static_cast<float>(0.09 - m_speed / 1000.0 + (HVRGuideRandom::bits("unit.zombieStep") % 3) / 100.0);
    } else {
        delay *= animationFactor();
    }
    if (m_tag == "cargosangshi" && status == UnitStatus_Walk) delay = 0.07f;
    if (m_resource == "effect_dajiqiang" || m_resource == "effect_xiaojiqiang") delay = 0.083f;
    // Every action that gets here, except dying, sets the scale to 1, whatever scale create was
    // given.
    if (status != UnitStatus_Die) {
        m_sprite->setScale(1.0f);
        HVRAttackEffectManager::shared()->removeAttackEffect(m_sprite.get());
    }
    // The walk formula can fall below zero: a speed of 100 with a draw of 0 gives -0.01, which is
    // raised to 0.
    playFrames(loop, std::max(0.0f, delay));
    if (status == UnitStatus_Die) {
        m_sprite->setScale(1.8f);
        m_resource.clear();
        HVRAttackEffectManager::shared()->addAttackEffect(m_sprite.get(), m_resource, m_facing, m_sprite->isFlippedX());
        playCargoDeathSound();
    }
    if (status == UnitStatus_Walk) moveOnePoint();
}

// Handler for all kinds other than 1 and 2. Frame numbers follow the stem without an underscore,
// as in "miss2_att0.png", except for dying, which uses "die_0.png" and so on.
void HVRGuideUnit::runAction3(UnitStatus status, int p) {
    if (!beginAction(status, p)) return;
    bool loop = status == UnitStatus_Attack || status == UnitStatus_Walk;
    switch (status) {
        case UnitStatus_Idle: collectFrames(frameNames(getPrefix("att"), "", 1)); break;
        case UnitStatus_Attack: collectFrames(frameNames(getPrefix("att"), "", p)); break;
        case UnitStatus_Die: collectFrames(frameNames(getPrefix("die"), "_", p)); break;
        case UnitStatus_Hurt: {
            std::vector<std::string> names = heldFrame(getPrefix("att") + "1.png", p);
            names.push_back(getPrefix("att") + "0.png");
            collectFrames(names);
            break;
        }
        case UnitStatus_Walk: collectFrames(frameNames(getPrefix("go"), "", p)); break;
        default: break;
    }
    float delay = (status == UnitStatus_Attack || status == UnitStatus_Walk) ? 0.14f : 0.07f;
    delay *= animationFactor();
    if (m_resource == "effect_dajiqiang" || m_resource == "effect_xiaojiqiang") delay = 0.083f;
    effectFor(status);
    playFrames(loop, delay);
    if (status == UnitStatus_Attack && (m_resource == "miss2" || m_resource == "miss3")) HVRGuideBattleCity::shake();
    if (status == UnitStatus_Vanish) {
        // The sprite is no child of this node, so hiding the unit alone would hide its tip but
        // leave the sprite on screen.
        setVisible(false);
        m_sprite->setVisible(false);
    }
    if (status == UnitStatus_Die) playCargoDeathSound();
    if (status == UnitStatus_Walk) moveOnePoint();
}

void HVRGuideUnit::playCargoDeathSound() {
    if (m_tag != "cargosangshi") return;
    // Scales the draw to 0 to 7, so each sound comes up once in eight deaths and the other six are
    // silent.
    int n = static_cast<int>(HVRGuideRandom::positive("unit.cargoDeath") * (1.0 / 2147483648.0) * 8);
    if (n == 0) playSound("jiangshi_dead1");
    else if (n == 1) playSound("jiangshi_dead2");
}

void HVRGuideUnit::showTip(int key) {
    std::string text;
    if (HVRIniParser* table = HVRLocalController::shared()->TextINIManager()) text = table->getObjectByKey(std::to_string(key));
    if (HVRAllianceIntroTip* tip = HVRAllianceIntroTip::createAutoAdjust(0, text, 300, 0)) {
        // An earlier tip is replaced, so at most one hangs on the unit.
        removeChildByTag(kTipTag);
        tip->setTag(kTipTag);
        addChild(tip);
        // The sprite's batch coordinates are used for a child of the unit, so the tip lines up
        // only while both parents share the same origin and scale.
        tip->setPosition(m_sprite->getPosition() + Vec2(0, 50));
    }
    // Posted and counted even if no tip could be created, so that the closing notification still
    // has its partner.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPopupViewIn);
    ++m_tipsOpen;
    // The timer runs on the sprite, so pauseCurAction holds these three seconds as well.
    m_sprite->runAction(Sequence::create({DelayTime::create(3), CallFunc::create([this] { showTipCallback(); })}));
}

void HVRGuideUnit::showTipCallback() {
    removeChildByTag(kTipTag);
    // Each tip shown closes as a pop-up: a battle it paused runs on.
    if (m_tipsOpen == 0) return;
    --m_tipsOpen;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPopupViewOut);
}

// Walks one leg and is called again when the move ends. The first point is also the start point,
// so the first leg of a path has length 0 and is passed over. With (0, 0), (90, 0), (90, 180) and
// a speed of 90, the moves take 1 s and 2 s, then the unit idles.
void HVRGuideUnit::moveOnePoint() {
    // Legs of length 0 are skipped in this loop. It allows one round per point plus one to reach
    // the end, so even a path of identical points arrives at the idle.
    for (int guard = 0; guard <= static_cast<int>(m_path.size()); ++guard) {
        if (m_pathIndex < 0 || m_pathIndex >= static_cast<int>(m_path.size())) {
            m_status = 0;
            m_pathIndex = 0;
            runAction(UnitStatus_Idle, 1);
            changeDirect(m_legDirection);
            return;
        }
        Vec2 target = m_path[m_pathIndex];
        Vec2 from = m_pathIndex == 0 ? m_startPoint : m_path[m_pathIndex - 1];
        m_legDirection = getDirection(from, target);
        changeDirect(m_legDirection);
        m_status = UnitStatus_Walk;
        double time = from.distance(target) / static_cast<double>(m_speed);
        // Advanced before the move starts, because the callback reads it to choose the next leg.
        ++m_pathIndex;
        if (time > 0) {
            m_sprite->runAction(Sequence::create(
                {MoveTo::create(static_cast<float>(time), target), CallFunc::create([this] { moveOnePoint(); })}));
            return;
        }
    }
}

// Splits the circle into eight sectors of 45 degrees, with E around 0 and N around 90. The angle
// is cut to whole degrees and shifted to 0 to 359 first: -30 becomes 330, which is SE.
std::string HVRGuideUnit::getDirection(const Vec2& from, const Vec2& to) {
    int whole = static_cast<int>(HVRMathUtils::getAngle(from, to));
    double a = (whole + 360) % 360;
    if (a >= 22.5 && a < 67.5) return "NE";
    if (a >= 67.5 && a < 112.5) return "N";
    if (a >= 112.5 && a < 157.5) return "NW";
    if (a >= 157.5 && a < 202.5) return "W";
    if (a >= 202.5 && a < 247.5) return "SW";
    // The angle is a whole number here, so the bounds ending in .5 are never met exactly and >
    // works like >=.
    if (a > 247.5 && a < 292.5) return "S";
    if (a > 292.5 && a < 337.5) return "SE";
    return "E";
}

// Folds the eastern directions onto their western mirror images, so frame names need only five
// directions; changeDirect flips the sprite to make up for it.
std::string HVRGuideUnit::getWalkDirect(const std::string& direction) {
    if (direction == "NE") return "NW";
    if (direction == "SE") return "SW";
    if (direction == "E") return "W";
    return direction;
}

// Keeps the frame names and the flip in step: "E" stores "W" as the facing and mirrors the sprite.
// Kinds other than 1 and 2 get the new facing but are never flipped.
void HVRGuideUnit::changeDirect(const std::string& direction) {
    m_facing = getWalkDirect(direction);
    if (!m_sprite || (m_kind != 1 && m_kind != 2)) return;
    bool east = direction == "NE" || direction == "SE" || direction == "E";
    if (east) {
        std::string name = m_kind == 1 ? getPrefix("attack") + "_0.png" : getPrefix("attack") + "0.png";
        if (SpriteFrame* frame = HVRLoadSprite::getSF(name)) m_sprite->setSpriteFrame(frame);
    }
    m_sprite->setFlippedX(east);
}

Vec2 HVRGuideUnit::getSprPosition() const { return m_sprite ? m_sprite->getPosition() : Vec2::ZERO; }

void HVRGuideUnit::zombieDead() {
    if (m_kind != 2 || !m_sprite) return;
    m_sprite->stopAllActions();
    // Makes onEnterFrame return at once, so no later table entry can replace the death animation.
    m_dead = true;
    runAction2(UnitStatus_Die, 9);
    // Two of the sixteen values play a sound, independent of the one runAction2 may have played
    // for a cargo zombie.
    uint32_t draw = HVRGuideRandom::bits("unit.zombieDeath") & 15;
    if (draw == 0) playSound("jiangshi_dead1");
    else if (draw == 1) playSound("jiangshi_dead2");
}

// Kills with a chance of one in ten, and only while m_lifeTicks is a multiple of 6, 0 included.
// Asked once per tick, that is one draw every 0.6 s.
void HVRGuideUnit::zombieRandomDead() {
    if (m_kind != 2 || !m_sprite || m_lifeTicks % 6 != 0) return;
    if (HVRGuideRandom::bits("unit.randomDeath") % 10 != 0) return;
    m_sprite->stopAllActions();
    m_dead = true;
    runAction2(UnitStatus_Die, 9);
    uint32_t draw = HVRGuideRandom::bits("unit.randomDeathSound") % 5;
    if (draw == 0) playSound("jiangshi_dead1");
    else if (draw == 1) playSound("jiangshi_dead2");
}

// Holds the animation, the move and pending callbacks of the sprite. The tick count is separate
// and still advances if onEnterFrame is called.
void HVRGuideUnit::pauseCurAction() {
    if (m_sprite && m_sprite->getNumberOfRunningActions() > 0) m_sprite->getActionManager()->pauseTarget(m_sprite.get());
}

void HVRGuideUnit::resumeActions() {
    if (m_sprite) m_sprite->getActionManager()->resumeTarget(m_sprite.get());
}

// Fades the sprite out without detaching it from the batch. A time of 0 or less is replaced by a
// random one between 1.5 and 4 s.
void HVRGuideUnit::removeFromBatchNode(float seconds) {
    if (!m_sprite) return;
    float time = seconds > 0 ? seconds : HVRMathUtils::getRandom(1.5f, 4.0f);
    m_sprite->runAction(FadeOut::create(time));
}
