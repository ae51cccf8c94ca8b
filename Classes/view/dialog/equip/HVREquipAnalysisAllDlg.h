#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLayoutMembers.h"
#include "view/dialog/HVRBaseDialog.h"

// Breaks down in one request every unworn piece of a chosen quality (0 to 2) that may be broken
// down: the choice of the quality, then the confirmation ("equipment.break.all"). A refused
// request leaves the confirmation open and tells nothing. Layout "EquipAnalysisAllDlg"; holds
// the common sheet 311.
class HVREquipAnalysisAllDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipAnalysisAllDlg";
    static constexpr int kQualities = 3;

    static HVREquipAnalysisAllDlg* create();
    ~HVREquipAnalysisAllDlg() override;
    bool init() override;

    void changePanel();
    // A pick of quality 0 to 2 (a touch on its box): taken when it has breakable pieces.
    void selectQuality(int quality);
    void onConfirmBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onOkBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onCanelBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {});

    int getPanel() const { return m_panel; }
    int getSelected() const { return m_selected; }
    bool isWaiting() const { return m_waiting; }
    const HVRLayoutMembers& members() const { return m_ui; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipAnalysisAllDlg"; }

private:
    HVREquipAnalysisAllDlg() = default;
    void onBroken(engine::Ref* result);
    void onRefused(engine::Ref* result);
    int m_panel = 0;
    int m_selected = -1;
    bool m_waiting = false;
    bool m_holdsSheet = false;
    std::array<bool, kQualities> m_breakable{};
    HVRLayoutMembers m_ui;
};
