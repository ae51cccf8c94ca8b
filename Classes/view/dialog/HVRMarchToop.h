#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The marching army preview of the march dialog: a column of walking figures, one block for the
// chosen general and one per troop kind chosen. Decoration only: it reads nothing back.

// One walking figure of a block.
class ToopSoldier : public engine::Ref {
public:
    // kind 1..4 a troop kind, 5 the general (generalId names its frames).
    static ToopSoldier* create(int kind, const engine::Vec2& position, int column, int row, engine::Node* batch,
                               const std::string& generalId, float scale, int zOrder);
    ~ToopSoldier() override;
    // Stops its actions, shows it at full opacity, places it and runs the walking loop.
    void startWalk();
    void stop();
    // The frame name of a kind's walk ("W", "move").
    static std::string walkFrameName(int kind, const std::string& generalId);

    int getKind() const { return m_kind; }
    const engine::Vec2& getPosition() const { return m_position; }
    int getColumn() const { return m_column; }
    int getRow() const { return m_row; }
    int getState() const { return m_state; }
    engine::Sprite* getSprite() const { return m_sprite.get(); }
    std::string getDescription() const { return "ToopSoldier"; }

private:
    ToopSoldier() = default;
    int m_kind = 0;
    engine::Vec2 m_position;
    int m_column = 0, m_row = 0;
    int m_state = 0;  ///< 0 walking
    std::string m_generalId;
    HVRSafeObject<engine::Sprite> m_sprite;
    HVRSafeObject<engine::Node> m_batch;
};

// One block of figures: kind, its columns x rows at its spacing from an origin.
class Toopx : public engine::Ref {
public:
    struct Shape {
        int columns, rows;
        float spacing, scale;
    };
    // The shape of a kind (1 infantry, 2 cavalry, 3 archers, 4 siege, 5 the general).
    static Shape shapeOf(int kind);
    static Toopx* create(int kind, const engine::Vec2& origin, engine::Node* batch, const std::string& generalId);
    ~Toopx() override;
    void startWalk();
    float getWidth() const { return m_shape.columns * m_shape.spacing; }
    int getKind() const { return m_kind; }
    // The figures by key rows x column + row.
    const std::map<int, HVRSafeObject<ToopSoldier>>& getSoldiers() const { return m_soldiers; }
    std::string getDescription() const { return "Toopx"; }

private:
    Toopx() = default;
    int m_kind = 0;
    Shape m_shape{1, 1, 0, 1};
    engine::Vec2 m_origin;
    HVRSafeObject<engine::Node> m_batch;
    std::map<int, HVRSafeObject<ToopSoldier>> m_soldiers;
};

// The whole preview: the general's block first (when there is a general), then one block per kind
// listed ("BU", "QI", "GONG", "CHE"), each 40 points after the last.
class MarchToop : public engine::Ref {
public:
    static MarchToop* create(const std::string& generalId, engine::Node* batch, const std::vector<std::string>& kinds);
    void startWalk();
    // "BU", "QI", "GONG" or "CHE" for a soldier item id of the four ranges; empty otherwise.
    static std::string kindOfSoldier(int itemId);
    // The blocks by kind.
    const std::map<int, HVRSafeObject<Toopx>>& getBlocks() const { return m_blocks; }
    const std::vector<int>& getOrder() const { return m_order; }
    std::string getDescription() const { return "MarchToop"; }

private:
    MarchToop() = default;
    std::string m_generalId;
    HVRSafeObject<engine::Node> m_batch;
    engine::Vec2 m_origin{5, 0};
    std::map<int, HVRSafeObject<Toopx>> m_blocks;
    std::vector<int> m_order;
};
