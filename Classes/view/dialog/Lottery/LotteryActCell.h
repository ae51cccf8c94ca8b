#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// One reward cell of the lucky wheel: the reward picture over a base whose picture follows the
// cell's place on the ring. Layout "LotteryActCell".
class LotteryActCell : public engine::SelectorResolver, public HVRAniNode, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LotteryActCell";
    static constexpr float kRadiusX = 240;  ///< the ring's half width
    static constexpr float kRadiusY = 90;   ///< the ring's half height
    static constexpr int kBottomFrames = 45;
    // The base pictures "LuckDraw_1.png" to "LuckDraw_45.png" by number (0 unused), looked up once
    // by the wheel that turns its cells every frame.
    using BottomFrames = std::array<HVRSafeObject<engine::SpriteFrame>, kBottomFrames + 1>;
    static void lookUpBottomFrames(BottomFrames& frames);

    static LotteryActCell* create(const std::string& code);
    bool init(const std::string& code);

    virtual const std::string& getItemId() const { return m_itemId; }
    // Places the cell on the ring at the angle (radians): position, scale and base picture.
    void setAngle(float radians);
    // The same with the base pictures looked up already.
    void setAngle(float radians, const BottomFrames& frames);
    float getAngle() const { return m_angle; }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::Sprite* getBottomBg() const { return m_bottomBg.get(); }
    // The number of the base picture "LuckDraw_<n>.png" shown (1 to 45).
    int getBottomFrameNumber() const { return m_bottomFrame; }

    // The picture of a reward code on the wheel: the chest's for any code without one.
    static std::string pictureOfCode(const std::string& code);
    // The picture of a resource, chip, diamond or chest code, which the wheel's dialog shows too;
    // null for any other code.
    static const char* sharedPictureOf(const std::string& code);
    // The scale of a cell at the angle (degrees): 0.6 at the front (-90), 0.5 at the back.
    static float scaleAt(float degrees);
    // The base picture number of an angle in degrees.
    static int bottomFrameOf(float degrees);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "LotteryActCell"; }

protected:
    LotteryActCell() = default;

private:
    void place(float radians);
    void setBottomBgFrame(const BottomFrames* frames);

    std::string m_itemId;  ///< the reward code
    float m_angle = 0;     ///< radians
    int m_bottomFrame = 0;
    HVRSafeObject<engine::Sprite> m_icon;
    HVRSafeObject<engine::Sprite> m_bottomBg;
};
