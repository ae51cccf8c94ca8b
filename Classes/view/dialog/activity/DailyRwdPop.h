/*
 * Declares a dialog for a single day number, built through a static factory because the
 * constructor and init are private. The layout loader hands over nodes by name through
 * onAssignCCBMemberVariable, while user input arrives through the touch overrides, as both
 * selector resolvers return empty handlers.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The reward of one sign-in day in detail (layout "qiandaoTips", window-sized): the day's frame
// ("kuang" + its multiple), the icon, the name with the amount above 1 and the description. A
// touch ending outside the panel closes it.
class DailyRwdPop : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "qiandaoTips";
    static constexpr int kSheet = 11;

    static DailyRwdPop* create(int day);
    ~DailyRwdPop() override;

    int getDay() const { return m_day; }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    engine::Node* getBgNode() const { return m_bgNode.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getDesLabel() const { return m_desLabel.get(); }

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
    std::string getDescription() const override { return "DailyRwdPop"; }

private:
    DailyRwdPop() = default;
    bool init(int day);

    // Zero is no day of the calendar: DailyRwdView numbers its cells from 1.
    int m_day = 0;
    // Starts false, so a dialog that never took the sheet can be told from one that must give it
    // back.
    bool m_sheetHeld = false;
    // Filled by name while the layout loads; the getters above return null for a name the layout
    // does not supply.
    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<engine::Node> m_bgNode;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<HVRLabel> m_desLabel;
};
