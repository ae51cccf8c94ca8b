#pragma once

#include <cstdlib>

#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

// The upgrade dialog of a building; its rows come with the upgrade dialogs.
class HVRUpgradeBuildingDlg : public HVRBaseDialog, public HVRGuideTarget {
public:
    static constexpr const char* kLayout = "QELUpgrade";

    static HVRUpgradeBuildingDlg* create(int buildingKey, int kind);
    int getBuildingKey() const { return m_buildingKey; }
    int getKind() const { return m_kind; }
    std::string getDescription() const override { return "HVRUpgradeBuildingDlg"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getGuideNode(int itemId) const { (void)itemId; return nullptr; }
    // The tutorial presses the build button for the player; counted until the dialog comes.
    void newGuideAutoClick() { ++m_guideAutoClicks; }
    int guideAutoClicks() const { return m_guideAutoClicks; }
    // Answers the upgrade codes ("BC_<item>") and presses the button for "build".
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        const std::string item = argumentOf(area, "BC");
        return item.empty() ? nullptr : getGuideNode(std::atoi(item.c_str()));
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override {
        if (param != "build") return false;
        newGuideAutoClick();
        return true;
    }

private:
    HVRUpgradeBuildingDlg() = default;
    int m_buildingKey = 0;
    int m_kind = 0;
    int m_guideAutoClicks = 0;
};
