/*
 * Runs the tapping game's combat loop: damage from frames and taps goes through hit, which wears
 * down the wave, kills the target and marks the wave cleared. After a short pause endWave brings
 * the next wave, or settles the boss fight and asks the server for a level switch. m_waveHP,
 * m_targetHP and the flags m_waveCleared, m_inBossFight and m_switching are shared by nearly all
 * of these steps, so the order in which they change matters. Kills and scrolls go out as
 * snapshots, and only the snapshot is later taken off the running counters. Level data must be
 * loaded by switchLevel before waves have hit points, and hero data by initBaseData before there
 * is damage per second.
 */
#include "scene/Titan/HVRTitanController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Ext/GUI/HVRTitanCharacter.h"
#include "Ext/HVRStaticTables.h"
#include "Ext/HVRXMLParser.h"
#include "command/TitanCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRTitanSceneSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRTitanHeroInfo.h"
#include "model/HVRTitanLevelInfo.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// Highest valid index into both suffix tables; powerOfThousand never returns more, so its callers
// index without a check.
constexpr int kLastSuffix = static_cast<int>(HVRStaticTables::kBigNumberSuffixCount) - 1;

// How many times 1,000 fits into the value, at most the last suffix's index (so an infinite value
// ends too), and the value in units of that power.
int powerOfThousand(double value, double* scaled) {
    // Values below 1,000, negative ones and NaN skip the block and keep index 0.
    int count = 0;
    if (value >= 1000.0) {
        // Against the exact powers 10^(3c): repeated division or multiplication by 1,000 drifts.
        count = std::isfinite(value) ? std::min(kLastSuffix, static_cast<int>(std::log10(value) / 3.0)) : kLastSuffix;
        // log10 can land just beside a whole number near an exact power, so the estimate is moved
        // by one step if needed. For 1,234,567 the estimate is 6.09 / 3 = 2; 10^6 fits and 10^9
        // does not, so it stays 2 and the scaled value is 1.234567.
        if (count > 0 && value < std::pow(10.0, 3.0 * count)) --count;
        if (count < kLastSuffix && value >= std::pow(10.0, 3.0 * (count + 1))) ++count;
    }
    if (scaled) *scaled = count == 0 ? value : value / std::pow(10.0, 3.0 * count);
    return count;
}

// "n;m" of a scroll list entry; false for an entry without two integers.
bool readPair(const std::string& entry, int& first, int& second) {
    return H::splitPair(entry, ";", first, second);
}

HVRXMLParser* database() { return HVRLocalController::shared()->DBXMLManager(); }

}  // namespace

// m_bossRoll keeps the default seed of std::mt19937 until seedBossRoll is called, so its sequence
// is the same for each new controller.
HVRTitanController::HVRTitanController()
    : m_scrollDraw([] { return static_cast<float>(lrand48()) * (1.0f / 2147483648.0f); }) {}

HVRTitanController::~HVRTitanController() {
    // Empties the array instead of just dropping it, so that another holder of the array does not
    // keep the characters.
    if (m_enemies) m_enemies->removeAllObjects();
}

double HVRTitanController::getDoubleNumFromSciNum(const std::string& text) {
    return HVRRecordHelpers::parseSciNumber(text);
}

// --- lifecycle and access ---

void HVRTitanController::sendInit() { (new HVRTitanGetCommand())->sendAndRelease(); }

void HVRTitanController::start() {
    // Does nothing until setTitanScene has been given a scene.
    if (!m_titanScene) return;
    m_titanScene->start();
    m_titanScene->updateWaveLabel(m_currentLevel == m_maxLevelReached);
}

void HVRTitanController::setScrollNum(double amount) {
    m_scrollNum = amount;
    if (m_titanScene) m_titanScene->updateNumber();
}

void HVRTitanController::setLightBallNum(double amount) {
    m_lightBallNum = amount;
    if (m_titanScene) m_titanScene->updateNumber();
}

float HVRTitanController::getCurWaveHPRatio() const {
    // Written as a negated comparison so that NaN also ends here, as well as a wave without hit
    // points.
    if (!(m_waveFullHP > 0)) return 0.0f;
    return static_cast<float>(m_waveHP / m_waveFullHP);
}

void HVRTitanController::showHungPopTip(const std::string& lightBallText, const std::string& scrollText) {
    if (m_titanScene) m_titanScene->showHungPopTip(lightBallText, scrollText);
}

int HVRTitanController::enemiesPerWave() const {
    if (!m_levelInfo) return 1;
    // The clamp ties the wave to the places in the scene: a level record asking for 14 enemies
    // plays with 10, one asking for 0 plays with 1.
    return std::clamp(m_levelInfo->getEnemyNum(), 1, kMaxEnemies);
}

double HVRTitanController::fullWaveHP() const {
    if (!m_levelInfo) return 0;
    // Uses the clamped count, so the wave's hit points match the enemies that are really requested
    // from the scene.
    return enemiesPerWave() * m_levelInfo->getEnemyInfo()->getFullHP();
}

void HVRTitanController::resetWave() {
    m_waveHP = fullWaveHP();
    m_waveFullHP = m_waveHP;
}

void HVRTitanController::emptyEnemies() {
    if (!m_enemies) m_enemies = Array::create();
    // m_target is a plain pointer to a member of this array, so both must be cleared together or
    // it could outlive its character.
    m_enemies->removeAllObjects();
    m_target = nullptr;
}

// --- combat ---

void HVRTitanController::switchLevel(int level) {
    // Raised before initScrollDropData, which compares the two levels to choose a reward list.
    if (m_maxLevelReached < level) m_maxLevelReached = level;
    emptyEnemies();
    m_inBossFight = false;
    m_levelInfo = std::make_unique<HVRTitanLevelInfo>();
    m_levelInfo->init(level);
    m_currentLevel = level;
    // Needs the new m_levelInfo, m_currentLevel and m_maxLevelReached, so it must follow them. It
    // also restarts the kill count, which means each switch grants the drop-free kills anew.
    initScrollDropData();
    resetWave();
    m_targetHP = m_levelInfo->getEnemyInfo()->getFullHP();
    m_waveBeaten = 0;
}

void HVRTitanController::initScrollDropData() {
    m_freeKills = kFreeKills;
    m_scrollZoneSize = 0;
    m_scrollZoneMax = 0;
    m_scorll_droped_inzone = 0;
    Dictionary* item = H::dbItem("2600000");
    m_k1 = R::getInt(item, "k1");
    m_k2 = R::getInt(item, "k2");
    std::vector<std::string> list;
    if (m_levelInfo) {
        // The list depends on how far the level lies behind the highest one. With m_k1 = 5 and
        // m_k2 = 10, a level 3 behind uses getEnemyReward2, one 8 behind uses getEnemyReward3, and
        // the highest level itself uses getEnemyReward.
        const int distance = m_maxLevelReached - m_currentLevel;
        if (distance > 0 && distance <= m_k1) list = m_levelInfo->getEnemyReward2();
        else if (distance > m_k1 && distance <= m_k2) list = m_levelInfo->getEnemyReward3();
        else list = m_levelInfo->getEnemyReward();
    }
    // Each entry gives scrolls and the number of kills they are spread over, and the entries are
    // summed. "2;50" alone gives a maximum of 2, a zone of 50 kills and a chance of 0.04.
    // Unreadable entries are skipped, and a zone of 0 turns scroll drops off.
    for (const std::string& entry : list) {
        int count = 0, zone = 0;
        if (!readPair(entry, count, zone)) continue;
        m_scrollZoneMax += count;
        m_scrollZoneSize += zone;
    }
    m_scrollDropChance =
        m_scrollZoneSize > 0 ? static_cast<float>(m_scrollZoneMax) / static_cast<float>(m_scrollZoneSize) : 0.0f;
    m_scrollKillCount = 0;
}

void HVRTitanController::pickTarget() {
    m_target = nullptr;
    if (!m_enemies) return;
    // Takes the first living character in the order addCombatant added them, so a wave is fought
    // in that order. The target starts with full hit points, which holds because damage only ever
    // goes to the current target.
    for (Ref* object : *m_enemies) {
        auto* character = dynamic_cast<HVRTitanCharacter*>(object);
        if (character && !character->isDead()) {
            m_target = character;
            break;
        }
    }
    if (!m_target || !m_levelInfo) return;
    m_targetHP = (m_inBossFight ? m_levelInfo->getBossInfo() : m_levelInfo->getEnemyInfo())->getFullHP();
}

void HVRTitanController::rebornEnemy() {
    if (!m_titanScene) return;
    // The old characters must be gone before the scene builds new ones, and pickTarget must come
    // last because it only finds what has been added to m_enemies.
    emptyEnemies();
    m_titanScene->rebornEnemy(enemiesPerWave());
    pickTarget();
}

// Uses the copy cached by updateAllDamage, so a changed skill affects taps only after that call.
void HVRTitanController::clickDamage() { hit(m_clickDamage); }

void HVRTitanController::damageEnemy(float dt) {
    hit(m_heroInfo ? m_heroInfo->getDPS() * static_cast<double>(dt) : 0.0);
}

Vec2 HVRTitanController::targetPlace() const {
    // A character sits inside the node given to addCombatant, so its place in the scene is the
    // position of that parent.
    if (m_target && m_target->getParent()) return m_target->getParent()->getPosition();
    return Vec2::ZERO;
}

void HVRTitanController::hit(double damage) {
    // During the pause all damage is ignored. Only onEnterFrame advances m_pauseTime, but a tap
    // may also be the call that finds the pause over. The flag is cleared before endWave because
    // that call sets up the next wave.
    if (m_waveCleared) {
        if (m_pauseTime >= kWavePause) {
            m_waveCleared = false;
            m_pauseTime = 0;
            endWave();
        }
        return;
    }
    if (!m_target) return;
    // A boss is the whole wave, so only m_waveHP counts here and m_targetHP is left alone.
    if (m_inBossFight) {
        const double left = m_waveHP - damage;
        if (left > 0) {
            m_waveHP = left;
            return;
        }
        // m_target stays set after the kill because targetPlace still needs it for the drops.
        // m_inBossFight also stays true until the pause is over, so dropLightBall takes the boss's
        // amount.
        m_target->die();
        if (m_remainEnemy != 0) {
            dropLightBall(targetPlace());
            tryDropBossScroll();
        }
        m_waveHP = 0;
        ++m_bossKilled;
        m_waveCleared = true;
        return;
    }
    const double left = m_targetHP - damage;
    if (left > 0) {
        m_targetHP = left;
        m_waveHP -= damage;
        return;
    }
    // The allowance is lowered before the drop test, so the kill that brings it from 1 to 0 drops
    // nothing.
    m_target->die();
    updateRemainEnemy();
    if (m_remainEnemy != 0) {
        dropLightBall(targetPlace());
        tryDropScroll();
    }
    // Takes off only what the target had left, so excess damage is lost and never reaches the next
    // enemy. With three enemies of 100, a hit of 30 leaves 70 and 270; a hit of 90 then kills the
    // target and leaves 200, exactly the two still alive.
    m_waveHP -= m_targetHP;
    m_targetHP = 0;
    ++m_enemyKilled;
    if (m_waveHP > 0) {
        pickTarget();
    } else {
        m_waveHP = 0;
        m_target = nullptr;
        m_waveCleared = true;
    }
}

void HVRTitanController::onEnterFrame(float dt) {
    // No damage, pause or boss time runs while the server's answer to a level switch is awaited.
    if (m_switching) return;
    if (m_waveCleared) m_pauseTime += dt;
    // The boss clock stops once the boss is dead, so the pause after the win cannot turn it into a
    // timeout.
    if (m_inBossFight && !m_waveCleared) {
        m_timer -= dt;
        if (m_timer <= 0) {
            m_timer = 0;
            isFightBossSuccess(false);
            return;
        }
    }
    damageEnemy(dt);
}

void HVRTitanController::endWave() {
    if (m_inBossFight) {
        isFightBossSuccess(true);
        return;
    }
    const int waves = m_levelInfo ? std::max(0, m_levelInfo->getEnemyWaveNum()) : 0;
    // Capped at the level's wave count, so playing on without fighting the boss does not push the
    // counter further.
    m_waveBeaten = std::min(m_waveBeaten + 1, waves);
    if (m_titanScene) m_titanScene->updateWaveLabel(m_currentLevel == m_maxLevelReached);
    // The hit points are refilled before the new enemies appear, as hit relies on m_waveHP
    // covering all living enemies.
    resetWave();
    rebornEnemy();
    if (canFightBoss() && m_titanScene) {
        m_titanScene->updateWaveLabel(false);
        m_titanScene->showBossFightBtn();
    }
}

void HVRTitanController::updateRemainEnemy() {
    // Never goes below 0; at 0 the notice is requested again on each further kill.
    const int remain = m_remainEnemy - 1;
    if (remain > 0) {
        m_remainEnemy = remain;
        return;
    }
    m_remainEnemy = 0;
    if (m_titanScene) m_titanScene->showMaxNotice();
}

bool HVRTitanController::canFightBoss() const {
    // Only the highest level reached offers its boss; replaying an earlier level does not.
    return m_levelInfo && m_currentLevel == m_maxLevelReached && m_waveBeaten >= m_levelInfo->getEnemyWaveNum();
}

void HVRTitanController::startFightBoss() {
    if (!m_titanScene || !m_levelInfo) return;
    (new HVRTitanStatusCommand(1, 0, 0, 0, 0, 0))->sendAndRelease();
    m_waveCleared = false;
    // The boss's hit points replace those of the wave, so getCurWaveHPRatio shows the boss's state
    // during the fight.
    m_waveHP = m_levelInfo->getBossInfo()->getFullHP();
    m_waveFullHP = m_waveHP;
    m_timer = static_cast<float>(m_levelInfo->getBossTimeLimit());
    emptyEnemies();
    m_titanScene->startBossFight();
    pickTarget();
    m_inBossFight = true;
    m_titanScene->hideMaxNotice();
}

void HVRTitanController::isFightBossSuccess(bool win) {
    m_inBossFight = false;
    if (m_titanScene) m_titanScene->fightBossEnd();
    if (win) {
        if (m_currentLevel != m_maxLevelReached) return;
        // The new level is not entered here: the request goes out, and switchSuccess or
        // switchRefused continues the game.
        sendSwitchLevel(m_currentLevel + 1);
        if (m_remainEnemy == 0 && m_titanScene) m_titanScene->showMaxNotice();
        return;
    }
    // After a loss m_waveBeaten is kept, so canFightBoss still holds and the boss button returns
    // at once without beating the waves again.
    resetWave();
    rebornEnemy();
    if (m_remainEnemy == 0 && m_titanScene) m_titanScene->showMaxNotice();
    if (canFightBoss() && m_titanScene) {
        m_titanScene->updateWaveLabel(false);
        m_titanScene->showBossFightBtn();
    }
}

void HVRTitanController::dropLightBall(const Vec2& position) {
    if (!m_titanScene || !m_levelInfo) return;
    const double amount = (m_inBossFight ? m_levelInfo->getBossInfo() : m_levelInfo->getEnemyInfo())->getEnemyDrop();
    m_titanScene->dropLightBall(position, amount);
}

void HVRTitanController::collectLightBall(double amount) {
    // The balance grows on collection, not when the ball drops.
    m_lightBallNum += amount;
    if (m_titanScene) m_titanScene->updateNumber();
}

void HVRTitanController::tryDropScroll() {
    const int kills = ++m_scrollKillCount;
    if (kills <= m_freeKills || m_scrollZoneSize <= 0) return;
    // The cap of m_scrollZoneMax scrolls applies per zone. With 20 free kills and a zone of 50,
    // the counter starts over at kills 70, 120 and so on.
    if ((kills - m_freeKills) % m_scrollZoneSize == 0) m_scorll_droped_inzone = 0;
    if (m_scorll_droped_inzone >= m_scrollZoneMax) return;
    if (m_scrollDraw() > m_scrollDropChance) return;
    if (m_titanScene) m_titanScene->dropScroll(targetPlace(), false);
    ++m_scorll_droped_inzone;
    ++m_total_scroll_droped;
    logMessage("m_scorll_droped_inzone %d", m_scorll_droped_inzone);
    logMessage("m_total_scroll_droped %d", m_total_scroll_droped);
}

// The roll takes the first entry whose running weight sum reaches it.
void HVRTitanController::tryDropBossScroll() {
    if (!m_levelInfo) return;
    std::vector<std::pair<int, int>> entries;
    int64_t total = 0;
    for (const std::string& entry : m_levelInfo->getBossReward()) {
        int count = 0, weight = 0;
        if (!readPair(entry, count, weight) || weight <= 0) continue;
        entries.emplace_back(count, weight);
        total += weight;
    }
    if (total <= 0) return;
    // Masking keeps the roll non-negative, and the remainder plus 1 lies between 1 and total. For
    // "1;70" and "3;30" the total is 100: a roll of 70 drops one scroll, a roll of 71 drops three.
    // Entries without a positive weight were left out above.
    const int64_t roll = static_cast<int64_t>(m_bossRoll() & 0x7fffffffu) % total + 1;
    int64_t sum = 0;
    for (const auto& [count, weight] : entries) {
        sum += weight;
        if (sum < roll) continue;
        const Vec2 place = targetPlace();
        for (int i = 0; i < std::min(count, 1000); ++i)
            if (m_titanScene) m_titanScene->dropScroll(place, true);
        return;
    }
}

void HVRTitanController::collectScroll(int count, bool byBoss) {
    (byBoss ? m_bossScrollDropped : m_scrollDropped) += count;
    m_scrollNum += count;
    if (m_titanScene) m_titanScene->updateNumber();
}

void HVRTitanController::createHero(Node* node) {
    if (!node || !m_heroInfo) return;
    if (HVRTitanCharacter* hero = HVRTitanCharacter::create(m_heroInfo->getPic(), TITAN_HERO)) node->addChild(hero);
}

void HVRTitanController::addCombatant(Node* node, bool boss) {
    if (!node || !m_levelInfo) return;
    if (!m_enemies) m_enemies = Array::create();
    HVRTitanEnemyInfo* record = boss ? m_levelInfo->getBossInfo() : m_levelInfo->getEnemyInfo();
    HVRTitanCharacter* character = HVRTitanCharacter::create(record->getPic(), record->getCharacterCategory());
    if (!character) return;
    // The character goes both into the scene node, which shows it, and into m_enemies, where
    // pickTarget looks for it.
    node->addChild(character);
    m_enemies->addObject(character);
}

void HVRTitanController::createEnemy(Node* node) { addCombatant(node, false); }

void HVRTitanController::createBoss(Node* node) { addCombatant(node, true); }

// --- skills and damage ---

void HVRTitanController::updateSkill(const std::string& skillId, unsigned level) {
    if (m_heroInfo) m_heroInfo->setSkillLevel(skillId, level);
}

void HVRTitanController::unlockBuff(const std::string& buffId) {
    if (!m_heroInfo) return;
    // The skill is not known here, so the skills are searched and the first one owning the buff
    // ends the search.
    for (const auto& [id, skill] : m_heroInfo->getSkills()) {
        if (HVRTitanSkillBuffInfo* buff = skill->getBuff(buffId)) {
            buff->setUnlocked(true);
            return;
        }
    }
}

void HVRTitanController::unlockBuff(const std::string& skillId, const std::string& buffId) {
    if (!m_heroInfo) return;
    auto found = m_heroInfo->getSkills().find(skillId);
    if (found == m_heroInfo->getSkills().end()) return;
    if (HVRTitanSkillBuffInfo* buff = found->second->getBuff(buffId)) buff->setUnlocked(true);
}

bool HVRTitanController::canLearnSkill(const std::string& skillId) const {
    if (!m_heroInfo) return false;
    auto found = m_heroInfo->getSkills().find(skillId);
    if (found == m_heroInfo->getSkills().end()) return false;
    const std::string& condition = found->second->getCondition();
    if (condition.empty()) return true;
    const size_t separator = condition.find(';');
    const std::string other = condition.substr(0, separator);
    // A condition names a skill and the level it needs, divided by a semicolon. Without the
    // semicolon the level is 0, so the named skill merely has to exist. An empty condition always
    // passes, an unknown skill never does.
    const int level = separator == std::string::npos ? 0 : H::parseInt(condition.substr(separator + 1));
    auto required = m_heroInfo->getSkills().find(other);
    if (required == m_heroInfo->getSkills().end()) return false;
    return static_cast<int64_t>(required->second->getCurLevel()) >= level;
}

void HVRTitanController::updateAllDamage() {
    if (m_heroInfo) {
        m_heroInfo->updateDPS();
        m_heroInfo->updateClickDamage();
        // The results are copied for taps and for the getters; damageEnemy reads the hero record
        // directly.
        m_clickDamage = m_heroInfo->getClickDamage();
        m_heroDamage = m_heroInfo->getDPS();
    }
    if (m_titanScene) m_titanScene->updatePower();
}

// --- server state and reports ---

void HVRTitanController::initBaseData(Dictionary* params) {
    m_switching = false;
    Dictionary* group = database() ? database()->getGroupByKey("Titan") : nullptr;
    m_levelCount = group ? static_cast<int>(group->count()) : 0;
    // Keeps the upper bound at 1 or more even when the table is missing, since std::clamp needs a
    // lower bound no greater than the upper one.
    const int top = std::max(1, m_levelCount);
    m_maxLevelReached = std::clamp(R::getInt(params, "hungLevel"), 1, top);
    m_currentLevel = std::clamp(R::getInt(params, "currHungLevel"), 1, top);
    m_waveCleared = false;
    m_inBossFight = false;
    m_waveBeaten = 0;
    setScrollNum(getDoubleNumFromSciNum(R::getString(params, "itemNum")));
    setLightBallNum(getDoubleNumFromSciNum(R::getString(params, "supplyNum")));
    // The hero record must exist before the skills and buffs below are applied, as updateSkill and
    // unlockBuff do nothing without it.
    m_heroInfo = std::make_unique<HVRTitanHeroInfo>(m_heroId);
    m_heroInfo->init();
    m_heroInfo->setCharacterCategory(TITAN_HERO);
    m_heroInfo->updateDPS();
    m_heroInfo->updateClickDamage();
    m_remainEnemy = std::max(0, R::getInt(params, "remainKillNum"));
    logMessage("m_remainEnemy %d", m_remainEnemy);
    if (m_remainEnemy == 0 && m_titanScene) m_titanScene->showMaxNotice();
    if (Array* skills = R::getArray(params, "skills")) {
        for (Ref* object : *skills) {
            auto* skill = dynamic_cast<Dictionary*>(object);
            if (!skill) continue;
            updateSkill(R::getString(skill, "skillId"), static_cast<unsigned>(std::max(0, R::getInt(skill, "skillLevel"))));
        }
    }
    if (Array* buffs = R::getArray(params, "buffs")) {
        for (Ref* object : *buffs)
            if (auto* buff = dynamic_cast<String*>(object)) unlockBuff(buff->getString());
    }
    m_enemyKilled = 0;
    m_bossKilled = 0;
    m_exchangeItemIds.clear();
    if (Dictionary* goods = database() ? database()->getGroupByKey("TitanItemExchange") : nullptr)
        for (const auto& entry : *goods) m_exchangeItemIds.push_back(entry.first);
    // Kept the same length as m_exchangeItemIds: updateScrollItemNum uses an id's index there as
    // the index here.
    m_exchangeItemNums.assign(m_exchangeItemIds.size(), 0);
    // Runs after all skills and buffs are in, so the cached damage includes them.
    updateAllDamage();
    logMessage("m_clickDamage %.0f", m_clickDamage);
    logMessage("m_heroDamage %.0f", m_heroDamage);
}

void HVRTitanController::sendSwitchLevel(int level) {
    // The outer max wins when the level count is 0, giving level 1. On the last level the next one
    // is capped back to the last.
    level = std::max(1, std::min(level, m_levelCount));
    m_switching = true;
    if (m_titanScene) m_titanScene->collectAll();
    HVRGameController::getInstance()->showWaitInterface();
    // Snapshots of what this report contains. With 12 kills sent and 3 more made before the reply,
    // clearKillNum leaves those 3 for the next report. They are taken after collectAll so that
    // scrolls it hands over immediately are included.
    m_enemySent = m_enemyKilled;
    m_scrollSent = m_scrollDropped;
    m_bossScrollSent = m_bossScrollDropped;
    if (m_titanScene) {
        m_titanScene->hideBossFightBtn();
        m_titanScene->fightBossEnd();
    }
    // Every switch reports the scrolls actually picked up: the reply takes them off the counters.
    const bool bossBeaten = level == m_maxLevelReached + 1;
    (new HVRTitanStatusCommand(2, level, m_enemySent, bossBeaten ? 1 : 0, m_scrollSent, m_bossScrollSent))
        ->sendAndRelease();
}

void HVRTitanController::switchSuccess(int level) {
    m_switching = false;
    HVRGameController::getInstance()->removeWaitInterface();
    // switchLevel replaces the level data first; the wave and enemies set up below are built from
    // it.
    switchLevel(std::clamp(level, 1, std::max(1, m_levelCount)));
    m_waveBeaten = 0;
    if (m_titanScene) m_titanScene->updateWaveLabel(m_currentLevel == m_maxLevelReached);
    m_bossKilled = 0;
    if (m_titanScene) m_titanScene->refreshLevelList();
    resetWave();
    rebornEnemy();
}

void HVRTitanController::switchRefused() {
    // Ignored unless a switch is pending, so a stray refusal cannot restart a running wave.
    if (!m_switching) return;
    m_switching = false;
    // Nothing was accepted, so the snapshots are dropped while the running counters stay for the
    // next report.
    m_enemySent = 0;
    m_scrollSent = 0;
    m_bossScrollSent = 0;
    // The level stays; play starts again with a full wave (the boss, if it was won, is dead).
    m_waveCleared = false;
    m_pauseTime = 0;
    m_inBossFight = false;
    emptyEnemies();
    resetWave();
    rebornEnemy();
    if (canFightBoss() && m_titanScene) {
        m_titanScene->updateWaveLabel(false);
        m_titanScene->showBossFightBtn();
    }
}

void HVRTitanController::quit() {
    ++m_quits;
    m_enemySent = m_enemyKilled;
    m_bossSent = m_bossKilled;
    m_scrollSent = m_scrollDropped;
    (new HVRTitanStatusCommand(3, 0, m_enemySent, 0, m_scrollSent, 0))->sendAndRelease();
}

void HVRTitanController::clearKillNum() {
    // Subtracts the reported part instead of zeroing the counter, then clears the snapshot so that
    // a second call takes nothing more off.
    m_enemyKilled -= m_enemySent;
    m_enemySent = 0;
    m_bossKilled = 0;
    m_bossSent = 0;
}

void HVRTitanController::clearScrollNum() {
    m_scrollDropped -= m_scrollSent;
    m_bossScrollDropped -= m_bossScrollSent;
    m_scrollSent = 0;
    m_bossScrollSent = 0;
}

void HVRTitanController::updateScrollItemNum(const std::string& itemId, int count) {
    auto found = std::find(m_exchangeItemIds.begin(), m_exchangeItemIds.end(), itemId);
    if (found != m_exchangeItemIds.end()) m_exchangeItemNums[found - m_exchangeItemIds.begin()] = count;
}

// --- numbers ---

std::string HVRTitanController::getNumberSuffix(double value) {
    const int index = powerOfThousand(value, nullptr);
    const bool chinese = HVRGlobalData::shared()->isInShenhe();
    return chinese ? HVRStaticTables::kBigNumberSuffixesChinese[index] : HVRStaticTables::kBigNumberSuffixesLatin[index];
}

std::string HVRTitanController::getNumberDisplay(double value) {
    double scaled = value;
    const int index = powerOfThousand(value, &scaled);
    const bool chinese = HVRGlobalData::shared()->isInShenhe();
    const char* suffix =
        chinese ? HVRStaticTables::kBigNumberSuffixesChinese[index] : HVRStaticTables::kBigNumberSuffixesLatin[index];
    char text[400];
    // Values below 1,000 print without decimals, others with two: 1,234,567 becomes "1.23" plus
    // the suffix at index 2. A huge negative number keeps index 0 and prints in full, which at
    // about 310 characters still fits the buffer.
    std::snprintf(text, sizeof text, index == 0 ? "%.0f%s" : "%.2f%s", scaled, suffix);
    return text;
}
