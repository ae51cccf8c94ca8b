#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "scene/battle/BattleSoldier2.h"

// A block of soldier sprites for a battle picture: the army type decides the picture, the grid and
// the facing. The army plays attack or charge for all its soldiers and lets them die one by one at
// random (types 0, 1 and 4). Main thread only.
class BattleArmy : public engine::Node {
public:
    // Null when the set-up fails. Jitter 99 shifts each soldier at random.
    static BattleArmy* create(engine::SpriteBatchNode* first, engine::SpriteBatchNode* second,
                              const engine::Vec2& position, int type, int variant, int jitter);
    bool init() override;

    // Attack (mode 0: a random start each; mode 1: once, with the callback) or move (mode 0: the
    // charge; mode 1: a step forward); then the random deaths start again.
    void playAnimation(ActionStatus status, float ignored, engine::CallFunc* callback, int ignoredLoops, int mode);
    void changeDirect(const std::string& facing, bool play);
    // Stops the deaths and fades every soldier out.
    void hideSoldier(float seconds);
    // Stops the deaths and removes every soldier node (their sprites stay in the batch).
    void destory();
    int getType() const { return m_type; }
    // One random death.
    void handeDieSoldierHandle(float dt);

    engine::Array* getSoldiers() const { return m_soldiers.get(); }
    const std::string& getPictureName() const { return m_pictureName; }
    const std::string& getFacing() const { return m_facing; }
    int getRows() const { return m_rows; }
    int getColumns() const { return m_columns; }
    std::string getDescription() const override { return "BattleArmy"; }

protected:
    BattleArmy() = default;

private:
    void restartDeaths();

    HVRSafeObject<engine::Array> m_soldiers;
    std::string m_pictureName;
    int m_rows = 1;
    int m_columns = 1;
    int m_type = 0;
    int m_variant = 0;
    int m_jitter = 0;
    HVRSafeObject<engine::SpriteBatchNode> m_firstBatch;
    HVRSafeObject<engine::SpriteBatchNode> m_secondBatch;
    engine::Vec2 m_position;
    std::string m_facing;
};
