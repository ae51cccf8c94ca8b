#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One grade of one reel of the login lottery: its base, grade colour, reward picture and the
// amount label (hidden until the draw writes it). 150 x 188 points.
class LotteryItem : public engine::Node {
public:
    static constexpr float kWidth = 150;
    static constexpr float kHeight = 188;

    // Null for a type outside 0 to 3 (gold, silver, general cards, multiplier).
    static LotteryItem* create(int type, int grade);
    ~LotteryItem() override;
    bool init(int type, int grade);

    virtual int getType() const { return m_type; }
    virtual int getLcolor() const { return m_lcolor; }
    virtual HVRLabel* getLabel() const { return m_label.get(); }
    // Retains the label.
    virtual void setLabel(HVRLabel* label);

    // The reward name of a reel kind: " " and its text; empty outside 0 to 3.
    static std::string nameOfType(int type);
    std::string getDescription() const override { return "LotteryItem"; }

protected:
    LotteryItem() = default;

private:
    int m_type = 0;    ///< the reel kind
    int m_lcolor = 0;  ///< the grade, 0 to 4
    HVRSafeObject<HVRLabel> m_label;
};
