/*
 * Declares the dialog that holds the achievement list and the medal wall side by side but shows
 * one of them. It is both the selector resolver and the member assigner for its own layout, so
 * loading that layout fills its node members. The tab is fixed when the dialog is created, and no
 * method here changes it afterwards.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRAchievementNode;
class HVRMedalNode;

// The player's achievements and own medal wall (layout "AchievementNewView"), opened from the
// profile on tab 0 (achievements) or 1 (medals); the tab buttons only show a tip.
class HVRAchievementDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AchievementNewView";
    static constexpr int kPopupViewKind = 9;

    // Returns null when the allocation fails.
    static HVRAchievementDlg* create(int tab);

    void onEnter() override;
    void onExit() override;
    void onSelectBtnClick(engine::Ref* sender, engine::Control::EventType event);

    int getTab() const { return m_tab; }
    HVRAchievementNode* getAchievementNode() const { return m_achievementNode.get(); }
    HVRMedalNode* getMedalNode() const { return m_medalNode.get(); }
    engine::ControlButton* getAchieveButton() const { return m_achieveBtn.get(); }
    engine::ControlButton* getMedalButton() const { return m_medalBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAchievementDlg"; }

private:
    HVRAchievementDlg() = default;
    using HVRBaseDialog::init;
    // Declaring this overload would hide the base's init without arguments; the using declaration
    // above keeps that one visible.
    bool init(int tab);

    int m_tab = 0;
    // Both contents are created whichever tab is open, but only one of them is added to
    // m_achieveNode.
    HVRSafeObject<HVRAchievementNode> m_achievementNode;
    HVRSafeObject<HVRMedalNode> m_medalNode;
    // This member and the three below are assigned while the layout loads and may be null if it
    // lacks the name.
    HVRSafeObject<engine::Node> m_achieveNode;
    HVRSafeObject<engine::ControlButton> m_achieveBtn;
    HVRSafeObject<engine::ControlButton> m_medalBtn;
    HVRSafeObject<engine::Node> m_viewNode;
};
