#pragma once

#include <functional>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The button ring of the rescue helicopter: close, the hero rescue and the explore tasks. The
// city makes one, hidden, in its ring layer; the helicopter moves it over itself and shows it.
// Its layout is the building ring's. Main thread only.
class HVRRescueHelicopterBtnMenu : public HVRAniNode, public engine::MemberVariableAssigner,
                                   public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "BuildBtnView";
    static constexpr const char* kTitleKey = "77004098";
    static constexpr int kHighlightTag = 10;
    static constexpr int kButtonPriority = 4;

    static HVRRescueHelicopterBtnMenu* create();
    ~HVRRescueHelicopterBtnMenu() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onShow();
    // Fades out, then the hide call runs.
    void onHide();
    void setBtnHideCall(std::function<void()> callback) { m_hideCall = std::move(callback); }
    // The rescue button (the tutorial points at it); null without the layout.
    engine::Node* getSOSBtn() const;
    void onBtn2Click(engine::Ref* sender, engine::Control::EventType event);
    void onBtn3Click(engine::Ref* sender, engine::Control::EventType event);
    void onBtn4Click(engine::Ref* sender, engine::Control::EventType event);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}

    // --- what the ring shows ---
    engine::ControlButton* getButton(int index) const;  // 2 to 4
    engine::Node* getButtonNode(int index) const;       // 1 to 5
    engine::Node* getIconNode(int index) const;         // 3 or 4
    HVRLabel* getTitle() const { return m_nameLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*,
                                                                            const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRRescueHelicopterBtnMenu"; }

protected:
    HVRRescueHelicopterBtnMenu() = default;

private:
    // The press shows the button's highlight and ends the handler (false); a release removes it
    // and the handler acts (true).
    bool showParticle(engine::Ref* sender, engine::Control::EventType event);
    void animationFunc();
    void setIcon(engine::Node* holder, const char* picture);
    // The rescue page's reply has come.
    void onRescueInfo(engine::Ref*);
    void onExploreList(engine::Ref*);

    HVRSafeObject<engine::ControlButton> m_btn2, m_btn3, m_btn4;
    HVRSafeObject<engine::Node> m_btn1Node, m_btn2Node, m_btn3Node, m_btn4Node, m_btn5Node;
    static constexpr HVRSafeObject<engine::Node> HVRRescueHelicopterBtnMenu::*kBtnNode[5] = {
        &HVRRescueHelicopterBtnMenu::m_btn1Node, &HVRRescueHelicopterBtnMenu::m_btn2Node,
        &HVRRescueHelicopterBtnMenu::m_btn3Node, &HVRRescueHelicopterBtnMenu::m_btn4Node,
        &HVRRescueHelicopterBtnMenu::m_btn5Node};
    HVRSafeObject<engine::Node> m_icon3Node, m_icon4Node, m_IncreasedGold, m_IncreasedGlodTxt, m_white_2, m_touchNode;
    HVRSafeObject<HVRLabel> m_nameLabel;
    std::function<void()> m_hideCall;
};
