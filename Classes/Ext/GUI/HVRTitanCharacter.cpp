/*
 * Animates a combatant from numbered picture files whose names depend on its category. init sets
 * the first frame and queues attack after a start delay; attack then loops until die stops it and
 * runs the death frames, the fade and a burst together. The static functions build names and
 * actions without needing a figure, and the start delays of all figures come from one shared
 * generator.
 */
#include "Ext/GUI/HVRTitanCharacter.h"

#include <random>
#include <vector>

#include "Ext/HVRLoadSprite.h"

using namespace engine;

namespace {

// A default-constructed mt19937 starts from a fixed seed, so the delays repeat from run to run
// unless seedRandom is called with a varying value.
std::mt19937& delaySource() {
    static std::mt19937 source;
    return source;
}

// "%s%d.png" of the prefix and each frame number in turn, looked up with the fallback picture.
std::vector<SpriteFrame*> frames(const std::string& prefix, int first, int last) {
    std::vector<SpriteFrame*> found;
    for (int number = first; number <= last; ++number)
        found.push_back(HVRLoadSprite::loadResource(prefix + std::to_string(number) + ".png"));
    return found;
}

Animate* animate(const std::string& prefix, int first, int last, float frameTime) {
    return Animate::create(Animation::createWithSpriteFrames(frames(prefix, first, last), frameTime));
}

bool isFoe(int category) { return category == TITAN_ENEMY || category == TITAN_BOSS; }

}  // namespace

HVRTitanCharacter* HVRTitanCharacter::create(const std::string& picture, TitanCharacterCategory category) {
    auto* character = new HVRTitanCharacter();
    return autoreleasedOrNull(character, character->init(picture, category));
}

HVRTitanCharacter::~HVRTitanCharacter() = default;

void HVRTitanCharacter::seedRandom(uint32_t seed) { delaySource().seed(seed); }

std::string HVRTitanCharacter::getTitanCharacterPic(const std::string& picture, int category) {
    if (category == TITAN_HERO) return "shibing_W_attack_0.png";
    if (isFoe(category)) return picture + "_SW_standby_0.png";
    return "";
}

Action* HVRTitanCharacter::getTitanCharacterAttackAnim(const std::string& picture, int category) {
    std::string prefix;
    if (category == TITAN_HERO) prefix = "shibing_W_attack_";
    else if (isFoe(category)) prefix = picture + "_SW_standby_";
    else return nullptr;
    // Eight frames of 0.05 seconds make a 0.4 second loop. Foes loop their standby frames here.
    return RepeatForever::create(animate(prefix, 0, kAnimFrames - 1, kAttackFrameTime));
}

FiniteTimeAction* HVRTitanCharacter::getTitanCharacterDieAnim(const std::string& picture, int category) {
    if (!isFoe(category)) return nullptr;
    return animate(picture + "_SW_die_", 0, kAnimFrames - 1, kDieFrameTime);
}

bool HVRTitanCharacter::init(const std::string& picture, TitanCharacterCategory category) {
    const std::string first = getTitanCharacterPic(picture, category);
    if (first.empty()) return false;
    SpriteFrame* frame = HVRLoadSprite::loadResource(first);
    if (!frame) return false;
    setSpriteFrame(frame);
    m_category = category;
    m_picture = picture;
    // The remainder 0 to 19 becomes 0.0 to 1.9 seconds: a draw of 37 gives 17 and so 1.7. The hero
    // draws nothing, so it does not shift the sequence the foes get.
    m_startDelay = category == TITAN_HERO ? 0.0f : static_cast<float>((delaySource()() & 0x7fffffffu) % 20) / 10.0f;
    runAction(Sequence::create({DelayTime::create(m_startDelay), CallFunc::create(this, &HVRTitanCharacter::attack)}));
    if (category == TITAN_HERO) setFlippedX(true);
    if (category == TITAN_BOSS) setScale(1.5f);
    return true;
}

void HVRTitanCharacter::attack() {
    if (Action* loop = getTitanCharacterAttackAnim(m_picture, m_category)) runAction(loop);
    if (m_category == TITAN_HERO) createHeroAttackEffect();
}

void HVRTitanCharacter::createHeroAttackEffect() {
    if (m_attackEffect) m_attackEffect->removeFromParent();
    m_attackEffect = HVRLoadSprite::createSprite("shibingkaiqiang_W_attack_01.png");
    if (!m_attackEffect) return;
    m_attackEffect->setFlippedX(true);
    m_attackEffect->setPosition(Vec2(47, 47));
    addChild(m_attackEffect.get());
    // One round is 0.2 seconds hidden plus 8 frames of 0.025 seconds, 0.4 in all, matching the
    // hero's attack loop. The prefix already ends in 0, so numbers 1 to 8 give 01 to 08.
    m_attackEffect->runAction(RepeatForever::create(Sequence::create(
        {FadeOut::create(0), DelayTime::create(0.2f), FadeIn::create(0),
         animate("shibingkaiqiang_W_attack_0", 1, kAnimFrames, 0.025f), FadeOut::create(0)})));
}

void HVRTitanCharacter::die() {
    // Ends the endless attack loop, or the pending start delay if the figure dies before its first
    // attack.
    stopAllActions();
    std::vector<FiniteTimeAction*> together{Sequence::create({DelayTime::create(0.6f), FadeOut::create(1.0f)})};
    // The frames take 0.8 seconds and the fade runs from 0.6 to 1.6, so they overlap. The hero has
    // no death frames and only fades.
    if (FiniteTimeAction* frames = getTitanCharacterDieAnim(m_picture, m_category)) together.push_back(frames);
    runAction(Spawn::create(together));
    particleForDie();
    m_dead = true;
}

void HVRTitanCharacter::particleForDie() {
    Sprite* burst = Sprite::create();
    burst->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(burst);
    // Waits the same 0.6 seconds as the fade in die, shows three frames in 0.45 seconds and then
    // removes itself from the figure.
    burst->runAction(Sequence::create(
        {DelayTime::create(0.6f), animate("Effect_05", 70, 72, 0.15f), RemoveSelf::create()}));
}
