#pragma once

#include <map>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRSoldier.h"

class HVRAttackCityEffect;

// One block of a march's formation: the figures of one soldier class (1 to 4) or the leading hero
// (5), in rows and columns turned to the march's direction.
class Phalanx : public engine::Ref {
public:
    static constexpr float kRowSpacing = 100;
    static constexpr float kColumnSpacing = 80;

    static Phalanx* create(int soldierClass, float angle, int total, engine::Node* figureParent,
                           engine::Node* effectParent, const engine::Vec2& origin, HVRMarchInfo* march);
    ~Phalanx() override;
    virtual bool init(int soldierClass, float angle, int total, engine::Node* figureParent, engine::Node* effectParent,
                      const engine::Vec2& origin, HVRMarchInfo* march);

    void walk();
    void attack();
    // Shows the figures dead that the dead count stands for: ceil(dead x figures / total), one
    // figure fewer while some live; nothing for a count below 1 or a total not above 0.
    void killed(int dead);
    // How many figures that dead count shows dead.
    static int shownDead(int dead, int figures, int total);
    // Each figure to its own point list (one per figure, in figure order).
    void spreadTo(const std::vector<HVRSafeObject<engine::Array>>& points);
    // The class variants: attack points of a kind around the origin, facing the angle.
    void spreadToBu(const engine::Vec2& origin, float angle);
    void spreadToGong(const engine::Vec2& origin, float angle);
    void spreadToQi(const engine::Vec2& origin, float angle, int kind = 3);
    void spreadToChe(const engine::Vec2& origin, float angle);
    float getW() const { return static_cast<float>(m_rows) * kRowSpacing; }

    // The figure's place in the block before turning, and after turning by the angle.
    static engine::Vec2 slotPosition(const engine::Vec2& origin, int row, int column, int columns);
    static engine::Vec2 turnAboutMarch(const engine::Vec2& position, float angle);
    // The drawing order of a figure (the picture goes at this + 1000).
    static int drawOrder(float angle, int row, int column, int rows, int columns);
    static int columnsOf(int soldierClass);

    int getSoldierClass() const { return m_class; }
    int getTotal() const { return m_total; }
    int getDead() const { return m_dead; }
    int getShownDead() const { return m_shownDead; }
    int getRows() const { return m_rows; }
    int getColumns() const { return m_columns; }
    const std::map<int, HVRSafeObject<HVRSoldier>>& getSoldiers() const { return m_soldiers; }
    void deleteSoldiers();

protected:
    Phalanx() = default;

private:
    void spreadKind(const engine::Vec2& origin, float angle, int kind, bool inLine);

    int m_class = 0;
    float m_angle = 0;
    int m_total = 0;
    engine::Node* m_figureParent = nullptr;
    engine::Node* m_effectParent = nullptr;
    std::map<int, HVRSafeObject<HVRSoldier>> m_soldiers;
    engine::Vec2 m_origin;
    HVRMarchInfo* m_march = nullptr;
    int m_rows = 1;
    int m_columns = 3;
    int m_dead = 0;
    int m_shownDead = 0;
};

// The formation of one army march: its blocks, its attack on the target and its deaths. The march
// record is referenced; the holders are retained.
class HVRMarchArmy : public engine::Ref {
public:
    static constexpr float kFireDelay = 2.6f;
    static constexpr float kBlastDelay = 3.0f;
    static constexpr int kFireItem = 24;

    static HVRMarchArmy* create(HVRMarchInfo* march, engine::Sprite* soldierHolder, engine::Sprite* leaderHolder,
                                engine::Sprite* gathererHolder, engine::Node* effectParent);
    ~HVRMarchArmy() override;
    virtual bool init(HVRMarchInfo* march, engine::Sprite* soldierHolder, engine::Sprite* leaderHolder,
                      engine::Sprite* gathererHolder, engine::Node* effectParent);

    void walk();
    // Once per battle: the attack on the target.
    void attck();
    // Every block gets the dead count of its class.
    void beAttacked();
    // Its timers stopped, its city effect stopped and let go, its figures deleted.
    void armyDelete();

    static int getStartIndex(const HVRMarchInfo& march) { return march.state == 1 ? march.endPointIndex : march.startPointIndex; }
    static int getEndIndex(const HVRMarchInfo& march) { return march.state == 1 ? march.startPointIndex : march.endPointIndex; }
    // "army" while the battle shows (display state 0), else "leaderArmy".
    static const std::map<int, HVRMarchSoldierInfo>& getMap(const HVRMarchInfo& march) {
        return march.displayState == 0 ? march.marchSoldiers : march.leaderSoldiers;
    }
    bool isHaveArmy(int soldierClass) const;
    // The side (0 to 3) of a city an attack comes from, by the approach angle (degrees).
    static int citySide(float approach);

    int getAttackState() const { return m_attackState; }
    float getAngle() const { return m_angle; }
    const std::map<int, HVRSafeObject<Phalanx>>& getPhalanxes() const { return m_blocks; }
    HVRAttackCityEffect* getCityEffect() const;
    engine::Sprite* getSoldierHolder() const { return m_soldierHolder.get(); }
    engine::Sprite* getLeaderHolder() const { return m_leaderHolder.get(); }
    engine::Sprite* getGathererHolder() const { return m_gathererHolder.get(); }
    bool isDeleted() const { return m_deleted; }

protected:
    HVRMarchArmy() = default;

private:
    void initArmy();
    void addPhalanx(int soldierClass, int total, engine::Node* parent);
    void attackCity();
    void dropCityEffect();

    HVRMarchInfo* m_march = nullptr;
    HVRSafeObject<engine::Ref> m_marchHold;  ///< keeps the record while its figures refer to it
    std::map<int, HVRSafeObject<Phalanx>> m_blocks;
    engine::Vec2 m_origin{5, 0};
    float m_angle = 0;
    HVRSafeObject<engine::Sprite> m_soldierHolder;
    HVRSafeObject<engine::Sprite> m_leaderHolder;
    HVRSafeObject<engine::Sprite> m_gathererHolder;
    engine::Node* m_effectParent = nullptr;
    int m_attackState = 0;
    HVRSafeObject<engine::Node> m_cityEffect;
    bool m_fireDrawn = false;
    bool m_deleted = false;
};
