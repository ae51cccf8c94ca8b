#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One day of the friends' sign-in calendar (layout "qiandaoCell", 114 by 137): the first reward of
// the day with its amount, grey with the claimed mark before the current day, the glow on the day
// to claim; a tap opens the day's reward pop-up.
class DailyCell : public CCTableViewTouchIFCell, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "qiandaoCell";
    static constexpr float kIconSize = 90;     ///< the icon's larger side
    static constexpr float kTapSlop = 10;      ///< a tap moves less than this in x and y
    static constexpr float kEndSlop = 30;      ///< and ends less than this in y from its start

    // touchArea: the node that must be visible for touches to count (the dialog's scroll area).
    static DailyCell* create(int day, engine::Node* touchArea);
    ~DailyCell() override;

    void setData(int day);
    // "port.loginRd.end": the cell of that day turns claimed.
    void refreshRd(engine::Ref* day);
    void cellTouchEnded(engine::Touch* touch);

    int getDay() const { return m_day; }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::Sprite* getBgSpr() const { return m_bgSpr.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }
    HVRLabel* getDayLabel() const { return m_dayLabel.get(); }
    engine::Sprite* getFlashSpr() const { return m_flashSpr.get(); }
    engine::Node* getParticleNode() const { return m_particleNode.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DailyCell"; }

private:
    DailyCell() = default;
    bool init(int day);
    void setGray(bool gray);

    int m_day = 0;
    engine::Node* m_touchArea = nullptr;  ///< an ancestor (not held): read only while the cell has a parent
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Sprite> m_icon;
    HVRSafeObject<engine::Sprite> m_bgSpr;
    HVRSafeObject<HVRLabel> m_numLabel;
    HVRSafeObject<HVRLabel> m_dayLabel;
    HVRSafeObject<engine::Sprite> m_flashSpr;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<engine::Node> m_particleNode;
    HVRSafeObject<engine::Node> m_touchNode;
};
