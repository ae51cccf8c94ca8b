/*
 * Declares a dialog that is its own layout owner: it is passed to the layout loader, receives the
 * named nodes through the assigner interface and answers handler requests through the resolver
 * one. An instance comes from create, gets its text and nodes in init, and animates on entering
 * the scene.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The speech bubble of the city's guide: the guide fades in while the text slides in from the
// left; any touch closes it. Layout "NpcTalkView".
class NpcTalkView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "NpcTalkView";
    // How far left of its layout place the text starts, and how far it travels on entering.
    static constexpr float kTextSlide = 500;
    static constexpr float kMainDrop = 300;
    // Shared by the fade and the slide, so both finish together.
    static constexpr float kEnterSeconds = 0.2f;

    // Returns null when the base dialog or the layout fails to load.
    static NpcTalkView* create(const std::string& text);

    // Moves the main node down and shows the text.
    void refreshWord();
    // The defaults let the touch handler call it without a control event.
    void onCloseClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;

    const std::string& getText() const { return m_text; }
    HVRLabel* getContentText() const { return m_contentText.get(); }
    engine::Node* getMainNode() const { return m_mainNode.get(); }
    engine::Node* getTxtNode() const { return m_txtNode.get(); }
    engine::Sprite* getWomanSp() const { return m_womanSp.get(); }

    std::string getDescription() const override { return "NpcTalkView"; }

protected:
    NpcTalkView() = default;

private:
    using HVRBaseDialog::init;
    // Taking a text makes this an overload that would hide the base's init; the using declaration
    // keeps both names visible.
    bool init(const std::string& text);

    // Kept so that refreshWord can write it to the label again.
    std::string m_text;
    // The handles from here on are filled by name while the layout loads, so code checks them for
    // null before use.
    HVRSafeObject<HVRLabel> m_contentText;
    HVRSafeObject<HVRLabel> m_nameText;
    HVRSafeObject<engine::Node> m_mainNode;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Node> m_txtNode;
    HVRSafeObject<engine::Node> m_nextNode;
    HVRSafeObject<engine::Sprite> m_womanSp;
};
