#pragma once

#include "view/dialog/HVRArcBaseDlg.h"

// The build list of a free position: the buildings that may stand there. This form keeps the
// position and opens its layout; the list itself comes with the building dialogs.
class HVRBuildListDlg : public HVRArcBaseDlg {
public:
    static constexpr const char* kLayout = "QELBuildView";

    static HVRBuildListDlg* create(int position);
    int getPosition() const { return m_position; }
    std::string getDescription() const override { return "HVRBuildListDlg"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getGuideNode(const std::string& itemId) const { (void)itemId; return nullptr; }
    // The tutorial builds for the player; counted until the list comes.
    void newGuideAutoBuild() { ++m_guideAutoBuilds; }
    int guideAutoBuilds() const { return m_guideAutoBuilds; }

private:
    HVRBuildListDlg() = default;
    bool initList(int position);

    int m_position = 0;
    int m_guideAutoBuilds = 0;
};
