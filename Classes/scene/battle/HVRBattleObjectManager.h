#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRBattleGrid.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// Accessor pairs of the battle records: a value (int, bool), a text (the setter copies) and an
// object (the setter retains the new one and releases the old).
#define HVR_BATTLE_VALUE(type, name, Name)                       \
public:                                                          \
    virtual type get##Name() const { return m_##name; }          \
    virtual void set##Name(type value) { m_##name = value; }     \
                                                                 \
protected:                                                       \
    type m_##name{};

#define HVR_BATTLE_TEXT(name, Name)                                           \
public:                                                                       \
    virtual const std::string& get##Name() const { return m_##name; }         \
    virtual void set##Name(const std::string& value) { m_##name = value; }    \
                                                                              \
protected:                                                                    \
    std::string m_##name;

#define HVR_BATTLE_OBJECT(type, name, Name)                        \
public:                                                            \
    virtual type* get##Name() const { return m_##name.get(); }     \
    virtual void set##Name(type* value) { m_##name = value; }      \
                                                                   \
protected:                                                         \
    HVRSafeObject<type> m_##name;

// One unit of a player: a line of troops of one soldier type, or one general.
class HVRBattleHero : public engine::Ref {
public:
    static HVRBattleHero* create() { return engine::autoreleasedOrNull(new HVRBattleHero(), true); }
    HVR_BATTLE_VALUE(int, postion, Postion)
    HVR_BATTLE_TEXT(name, Name)
    HVR_BATTLE_TEXT(face, Face)
    HVR_BATTLE_VALUE(int, heroId, HeroId)
    HVR_BATTLE_VALUE(int, level, Level)
    HVR_BATTLE_VALUE(int, arm, Arm)
    HVR_BATTLE_VALUE(int, color, Color)
    HVR_BATTLE_VALUE(int, currForces, CurrForces)
    HVR_BATTLE_VALUE(int, initForces, InitForces)
    HVR_BATTLE_VALUE(int, maxForces, MaxForces)
    HVR_BATTLE_VALUE(int, growthValue, GrowthValue)
    HVR_BATTLE_TEXT(skill, Skill)
    HVR_BATTLE_OBJECT(HVRBattleGrid, grid, Grid)
};

// One side of a battle.
class HVRBattlePlayer : public engine::Ref {
public:
    static HVRBattlePlayer* create() { return engine::autoreleasedOrNull(new HVRBattlePlayer(), true); }
    HVR_BATTLE_TEXT(playerid, Playerid)
    HVR_BATTLE_TEXT(playername, Playername)
    HVR_BATTLE_VALUE(int, playerlevel, Playerlevel)
    HVR_BATTLE_TEXT(pic, Pic)
    HVR_BATTLE_VALUE(int, fightPower, FightPower)
    HVR_BATTLE_VALUE(int, side, Side)  ///< 0 attacker, 1 defender
    HVR_BATTLE_VALUE(int, reputation, Reputation)
    HVR_BATTLE_OBJECT(engine::Array, member, Member)      ///< HVRBattleHero: the troop units
    HVR_BATTLE_OBJECT(engine::Array, generals, Generals)  ///< HVRBattleHero
};

// One round of the replay; the parser fills only its results.
class HVRBattleSequenceObject : public engine::Ref {
public:
    static HVRBattleSequenceObject* create() { return engine::autoreleasedOrNull(new HVRBattleSequenceObject(), true); }
    HVR_BATTLE_VALUE(int, attacker, Attacker)
    HVR_BATTLE_VALUE(int, round, Round)
    HVR_BATTLE_TEXT(skillId, SkillId)
    HVR_BATTLE_OBJECT(engine::Array, targets, Targets)
    HVR_BATTLE_OBJECT(engine::Array, results, Results)  ///< HVRBattleResult
    HVR_BATTLE_OBJECT(engine::Array, defenderStateResult, DefenderStateResult)
};

// One delayed hit of an attack.
class HVRSequenceResult : public engine::Ref {
public:
    static HVRSequenceResult* create() { return engine::autoreleasedOrNull(new HVRSequenceResult(), true); }
    int round = -1;    ///< the round in which the hit shows
    std::string type;  ///< "sh" normal, "bj" critical
    int value = 0;     ///< troops lost
};

// One unit hit by a cast skill.
class HVRSkillHurtResult : public engine::Ref {
public:
    static HVRSkillHurtResult* create() { return engine::autoreleasedOrNull(new HVRSkillHurtResult(), true); }
    int side = 0, kind = 0, pos = 0;
    std::string type;
    int value = 0;
};

// One entry of the report: what a unit does in a round.
class HVRBattleResult : public engine::Ref {
public:
    static HVRBattleResult* create() { return engine::autoreleasedOrNull(new HVRBattleResult(), true); }

    int actorSide = 0;  ///< 0 attacker, 1 defender
    int actorPos = 0;
    std::string type;  ///< "mv", "gj", "jn", "xj" or "sk"
    int value = 0;
    std::string skillId;
    int duration = 0;
    int targetSide = 0, targetPos = 0;
    int round = 0;
    int actorKind = 0, targetKind = 0;  ///< 0 troop unit, 1 general

    HVR_BATTLE_OBJECT(HVRBattleGrid, attackPos, AttackPos)
    HVR_BATTLE_OBJECT(engine::Array, hurtList, HurtList)             ///< HVRSequenceResult
    HVR_BATTLE_OBJECT(engine::Array, skillhHurtEffs, SkillhHurtEffs)  ///< HVRSkillHurtResult
};

class HVRGeneralInfo;
class HVRRewardItem;

// The current battle's parsed data: both players, the rounds and the result numbers. The replay
// scene, its units and the result dialog read it; leaving the battle scene releases the sprite
// sheets of the resource dictionary (sheet files as keys).
class HVRBattleObjectManager : public engine::Ref {
public:
    // Destroys the singleton (tests).
    HVR_SINGLETON(HVRBattleObjectManager, shared, purgeData)

    HVR_BATTLE_VALUE(int, battleType, BattleType)
    HVR_BATTLE_VALUE(int, cityId, CityId)
    HVR_BATTLE_VALUE(int, battleId, BattleId)
    HVR_BATTLE_TEXT(mapType, MapType)
    HVR_BATTLE_VALUE(int, sceneType, SceneType)
    HVR_BATTLE_VALUE(int, grainCost, GrainCost)
    HVR_BATTLE_VALUE(int, goldCost, GoldCost)
    HVR_BATTLE_TEXT(roomId, RoomId)
    HVR_BATTLE_OBJECT(engine::Array, battleRoles, BattleRoles)
    HVR_BATTLE_OBJECT(engine::Dictionary, resDict, ResDict)
    HVR_BATTLE_VALUE(int, winside, Winside)
    HVR_BATTLE_VALUE(int, fround, Fround)
    HVR_BATTLE_VALUE(int, attForces, AttForces)
    HVR_BATTLE_VALUE(int, defForces, DefForces)
    HVR_BATTLE_VALUE(int, attlost, Attlost)
    HVR_BATTLE_VALUE(int, deflost, Deflost)
    HVR_BATTLE_VALUE(int, attRemainForces, AttRemainForces)
    HVR_BATTLE_VALUE(int, defRemainForces, DefRemainForces)
    HVR_BATTLE_OBJECT(HVRBattlePlayer, attacker, Attacker)
    HVR_BATTLE_OBJECT(HVRBattlePlayer, defender, Defender)
    HVR_BATTLE_OBJECT(engine::Array, battleSequences, BattleSequences)  ///< by round
    HVR_BATTLE_OBJECT(engine::Array, battleRewardRes, BattleRewardRes)
    HVR_BATTLE_OBJECT(engine::Ref, generalInfo, HVRGeneralInfo)  ///< a general record
    HVR_BATTLE_OBJECT(engine::Ref, soulItem, SoulItem)           ///< a reward record
    HVR_BATTLE_OBJECT(engine::Array, rewardSpecialItems, RewardSpecialItems)
    HVR_BATTLE_VALUE(int, maxRound, MaxRound)
    HVR_BATTLE_VALUE(int, lastRound, LastRound)
    HVR_BATTLE_VALUE(bool, isShowName, IsShowName)
    HVR_BATTLE_OBJECT(engine::Array, defGenerals, DefGenerals)
    HVR_BATTLE_VALUE(int, repAtk, RepAtk)  ///< 0 until set
    HVR_BATTLE_VALUE(int, repDef, RepDef)  ///< 0 until set

public:
    // The sprite sheets the replay loaded.
    engine::Dictionary* getResourceDict() const { return m_resDict.get(); }

private:
    HVRBattleObjectManager() : m_resDict(engine::Dictionary::create()) { m_isShowName = true; }
};
