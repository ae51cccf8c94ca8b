#pragma once

#include "model/HVRTitanCharacterInfo.h"

// An enemy or the boss of a titan level.
class HVRTitanEnemyInfo : public HVRTitanCharacterInfo {
public:
    ~HVRTitanEnemyInfo() override;

    void setHP(double hp) { m_hp = hp; }
    double getHP() const { return m_hp; }
    void setFullHP(double hp) { m_fullHp = hp; }
    double getFullHP() const { return m_fullHp; }
    void setEnemyDrop(double drop) { m_drop = drop; }
    double getEnemyDrop() const { return m_drop; }

private:
    double m_hp = 0;      ///< hit points left
    double m_fullHp = 0;  ///< hit points at the start
    double m_drop = 0;    ///< what a kill drops
};
