#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The screen over a destroyed city (layout "CityCrashView"): it claims every touch and offers one
// button, rebuild ("world.user.rcr"), which on success takes the player to the world map at the
// new city and removes the view. Added to the running scene by "push.world.user.crash" and by the
// city's start while the own city point's x is negative; at most one is shown.
class HVRCityCrashView : public CCIFTouchNode,
                         public engine::MemberVariableAssigner,
                         public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "CityCrashView";
    static constexpr int kSheet = 305;
    // The notice for a rebuild that got no answer.
    static constexpr const char* kNetworkError = "Network error , please try again!";

    static HVRCityCrashView* create();
    // The view shown in the running scene, or null.
    static HVRCityCrashView* shown();
    // Adds a view to the running scene unless one is shown; the view shown (null without a scene).
    static HVRCityCrashView* showOnce();

    ~HVRCityCrashView() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onClickButtonRebuild(engine::Ref* sender, engine::Control::EventType event);
    // The rebuild's answer (a NetResult, or null).
    void onRebuildCallback(engine::Ref* result);

    engine::ControlButton* getRebuildButton() const { return m_buttonRebuild.get(); }
    HVRLabel* getInfo() const { return m_info.get(); }
    HVRLabel* getCrashText() const { return m_crashTxt.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    std::string getDescription() const override { return "HVRCityCrashView"; }

protected:
    HVRCityCrashView() = default;
    bool init() override;

private:
    void setRebuildEnabled(bool enabled);
    void releaseSheet();

    HVRSafeObject<engine::ControlButton> m_buttonRebuild;
    HVRSafeObject<HVRLabel> m_info;
    HVRSafeObject<HVRLabel> m_crashTxt;
    bool m_sheetLoaded = false;
};
