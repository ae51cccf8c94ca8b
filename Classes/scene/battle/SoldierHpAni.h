#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// A hit number: a red number that rises over a unit and fades; it and its labels go delay + 1.3 s
// after setLose. The labels live in the batch node (not retained). Main thread only.
class SoldierHpAni : public engine::Node {
public:
    static SoldierHpAni* create(int side);
    bool init() override;

    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual int getLose() const { return m_lose; }
    virtual void setLose(int lose) { m_lose = lose; }
    virtual int getSide() const { return m_side; }
    virtual void setSide(int side) { m_side = side; }
    virtual engine::Array* getNumList() const { return m_numList.get(); }
    virtual void setNumList(engine::Array* list) { m_numList = list; }
    virtual engine::Node* getBatchNode() const { return m_batchNode; }
    virtual void setBatchNode(engine::Node* node) { m_batchNode = node; }

    // Shows lose at the point ("+" before a gain, the minus sign of a loss kept).
    void setLose(int type, int lose, const engine::Vec2& point, float delay);
    void remove(float dt);
    float getRemoveDelay() const { return m_removeDelay; }
    // The text shown for a change of troops.
    static std::string textOf(int lose);
    std::string getDescription() const override { return "SoldierHpAni"; }

protected:
    SoldierHpAni() = default;

private:
    float m_removeDelay = 0;
    int m_type = 0;
    int m_lose = 0;
    int m_side = 0;
    HVRSafeObject<engine::Array> m_numList;
    engine::Node* m_batchNode = nullptr;
};
