#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// What the city's two button rings (a building's and an activity building's) share: the layout
// "BuildBtnView" with its five buttons, their holders, icons and captions and the labels and nodes
// around them, the fade in and out, and the touch on the ring's area. Main thread only.
class HVRButtonRing : public HVRAniNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    ~HVRButtonRing() override;

    static constexpr const char* kLayout = "BuildBtnView";
    static constexpr const char* kFont = "Arial_Bold_Border.fnt";

    virtual void onBtn1Click(engine::Ref* sender, engine::Control::EventType event) = 0;
    virtual void onBtn2Click(engine::Ref* sender, engine::Control::EventType event) = 0;
    virtual void onBtn3Click(engine::Ref* sender, engine::Control::EventType event) = 0;
    virtual void onBtn4Click(engine::Ref* sender, engine::Control::EventType event) = 0;
    virtual void onBtn5Click(engine::Ref* sender, engine::Control::EventType event) = 0;
    // Hides the ring and stops the highlight of its building in the city.
    virtual void onHideShadow(bool reset) = 0;
    // The tool node hidden, then onHideShadow(false).
    void onHideBtn();
    // The end of a timeline: "FadeOut" hides the ring, "FadeIn" marks it opened.
    void animationFunc();

    // Only a touch on the ring's area while it is visible.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}

    // Binds no menu item.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    // The five buttons' handlers.
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // --- what the ring shows ---
    engine::ControlButton* getButton(int index) const;  // 1 to 5
    engine::Node* getButtonNode(int index) const;
    engine::Node* getIconNode(int index) const;
    // The caption under that button (m_name1 is button 2's, m_name2 button 1's).
    HVRLabel* getCaption(int button) const;
    engine::Node* getToolNode() const { return m_toolNode.get(); }
    int getButtonCount() const { return m_buttonCount; }
    bool isOpened() const { return m_opened; }

protected:
    HVRButtonRing() = default;
    // The layout loaded; the ring's buttons swallow their taps, any other tap in its area goes on
    // to the city (a tap on the building closes the ring).
    void loadLayout();
    // animationFunc follows the ends of the layout's timelines.
    void followTimelines();
    // "FadeOut" runs; without it the ring hides at once.
    void fadeOut();

    // The layout's members by their layout names.
    HVRSafeObject<engine::ControlButton> m_btn1, m_btn2, m_btn3, m_btn4, m_btn5;
    HVRSafeObject<engine::Node> m_btn1Node, m_btn2Node, m_btn3Node, m_btn4Node, m_btn5Node;
    HVRSafeObject<engine::Node> m_icon1Node, m_icon2Node, m_icon3Node, m_icon4Node, m_icon5Node;
    HVRSafeObject<HVRLabel> m_name1, m_name2, m_name3, m_name4, m_name5;
    // Member i - 1 of each row (button, its node, its icon holder, label m_name<i>), for loops.
    static constexpr HVRSafeObject<engine::ControlButton> HVRButtonRing::*kBtn[5] = {
        &HVRButtonRing::m_btn1, &HVRButtonRing::m_btn2, &HVRButtonRing::m_btn3, &HVRButtonRing::m_btn4,
        &HVRButtonRing::m_btn5};
    static constexpr HVRSafeObject<engine::Node> HVRButtonRing::*kBtnNode[5] = {
        &HVRButtonRing::m_btn1Node, &HVRButtonRing::m_btn2Node, &HVRButtonRing::m_btn3Node,
        &HVRButtonRing::m_btn4Node, &HVRButtonRing::m_btn5Node};
    static constexpr HVRSafeObject<engine::Node> HVRButtonRing::*kIconNode[5] = {
        &HVRButtonRing::m_icon1Node, &HVRButtonRing::m_icon2Node, &HVRButtonRing::m_icon3Node,
        &HVRButtonRing::m_icon4Node, &HVRButtonRing::m_icon5Node};
    static constexpr HVRSafeObject<HVRLabel> HVRButtonRing::*kName[5] = {
        &HVRButtonRing::m_name1, &HVRButtonRing::m_name2, &HVRButtonRing::m_name3, &HVRButtonRing::m_name4,
        &HVRButtonRing::m_name5};
    HVRSafeObject<HVRLabel> m_msg5, m_msgV5, m_goldLabel, m_nameLabel;
    HVRSafeObject<engine::Node> m_spdNode, m_toolNode, m_nameNode, m_touchNode;
    HVRSafeObject<engine::Sprite> m_white, m_white_2, m_white_3;

    bool m_opened = false;
    int m_buttonCount = 2;
};
