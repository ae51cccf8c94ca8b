#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The helicopter's dialogs; their pages come with the rescue and explore dialogs.

// The hero rescue page; its rescue button asks the city for the helicopter's flight.
class HVRRescueDlg : public HVRBaseDialog {
public:
    static HVRRescueDlg* create();
    std::string getDescription() const override { return "HVRRescueDlg"; }

private:
    HVRRescueDlg() = default;
};

// The explore task list.
class HVRExploreQuestDlg : public HVRBaseDialog {
public:
    static HVRExploreQuestDlg* create();
    std::string getDescription() const override { return "HVRExploreQuestDlg"; }

private:
    HVRExploreQuestDlg() = default;
};

// The reward of a rescue, shown over the running scene.
class HVRRescueRewardDlg : public HVRBaseDialog {
public:
    static HVRRescueRewardDlg* create();
    // Shows the dialog where it was placed.
    void showSelf();
    bool isShown() const { return m_shown; }
    std::string getDescription() const override { return "HVRRescueRewardDlg"; }

private:
    HVRRescueRewardDlg() = default;
    bool m_shown = false;
};
