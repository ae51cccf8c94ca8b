#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRMarchInfo;

// The zombie horde of one zombie march. A least version until the hordes come: it keeps what it
// is handed, its state (0 walking, 1 attacking) and its attack time (seconds, 10 unless set).
class HVRMarchZombie : public engine::Ref {
public:
    // Null without a march record.
    static HVRMarchZombie* create(HVRMarchInfo* march, engine::Sprite* holder);
    ~HVRMarchZombie() override = default;
    virtual bool init();

    void walk() { m_state = 0; }
    void attck() { m_state = 1; }
    void beAttacked() {}
    void armyDelete() { m_deleted = true; }
    int getState() const { return m_state; }
    float getAttackTime() const { return m_attackTime; }
    // The attack time came from the march's configuration.
    bool hasAttackTime() const { return m_attackTimeSet; }
    void setAttackTime(float seconds) {
        m_attackTime = seconds;
        m_attackTimeSet = true;
    }
    bool isDeleted() const { return m_deleted; }
    std::string getMarchZombieUUID() const;
    engine::Sprite* getHolder() const { return m_holder.get(); }

protected:
    HVRMarchZombie() = default;

private:
    HVRMarchInfo* m_march = nullptr;
    HVRSafeObject<engine::Sprite> m_holder;
    int m_state = 0;
    float m_attackTime = 10;
    bool m_attackTimeSet = false;
    bool m_deleted = false;
};
