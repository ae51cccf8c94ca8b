#pragma once

#include "view/dialog/soldier/HVRProduceSoldierDlg.h"

// The training view of the four soldier buildings (layout "QELProductionSoldierViewNew"): the
// rules, orders, timers and texts of HVRProduceSoldierDlg, with a title by building type, the
// unit's grade and type icon and eight figure rows in place of the figure and detail panels; its
// info button opens the unit information dialog.
class HVRProduceSoldierDlgNew : public HVRProduceSoldierDlg {
public:
    static constexpr const char* kLayout = "QELProductionSoldierViewNew";
    static constexpr int kFigureRows = 8;

    static HVRProduceSoldierDlgNew* create(int buildingKey, int guideNum, bool showLight);

    // The title the view gave the main screen's frame; empty for other building types.
    const std::string& getTitle() const { return m_title; }

    void onInfoBtnClick(engine::Ref* sender, engine::Control::EventType event) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRProduceSoldierDlgNew"; }

protected:
    HVRProduceSoldierDlgNew() = default;
    const char* layoutName() const override { return kLayout; }
    void afterLayout() override {}
    void showValuePanels() override;
    void fillFigures(const HVRArmyInfo& unit) override;
    void finishInit() override;
};
