#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRMarchInfo;

// The soldier figures of one army march. A least version until the formations come: it keeps
// what it is handed and counts what it is told (walking, attacking, deaths, deletion).
class HVRMarchArmy : public engine::Ref {
public:
    // Null without a march record.
    static HVRMarchArmy* create(HVRMarchInfo* march, engine::Sprite* soldiers, engine::Sprite* leader,
                                engine::Sprite* gatherer, engine::Node* effectParent);
    ~HVRMarchArmy() override = default;
    virtual bool init();

    // Walking: attack state 0.
    void walk() { m_attackState = 0; }
    // Attacking, once per battle: attack state 1.
    void attck() {
        if (m_attackState == 1) return;
        m_attackState = 1;
        ++m_attacks;
    }
    void beAttacked() { ++m_hits; }
    // Stops its timers; the figures stay with their holders.
    void armyDelete() { m_deleted = true; }

    int getAttackState() const { return m_attackState; }
    int attackCount() const { return m_attacks; }
    int hitCount() const { return m_hits; }
    bool isDeleted() const { return m_deleted; }
    HVRMarchInfo* getMarch() const { return m_march; }
    engine::Sprite* getSoldierHolder() const { return m_soldiers.get(); }
    engine::Sprite* getLeaderHolder() const { return m_leader.get(); }
    engine::Sprite* getGathererHolder() const { return m_gatherer.get(); }
    engine::Node* getEffectParent() const { return m_effectParent; }

protected:
    HVRMarchArmy() = default;

private:
    HVRMarchInfo* m_march = nullptr;  ///< the record in the march table
    HVRSafeObject<engine::Sprite> m_soldiers, m_leader, m_gatherer;
    engine::Node* m_effectParent = nullptr;
    int m_attackState = 0;
    int m_attacks = 0;
    int m_hits = 0;
    bool m_deleted = false;
};
