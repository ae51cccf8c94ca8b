#pragma once

#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRArcBaseDlg.h"

// The build list of a free position: the buildings that may stand there. This form keeps the
// position and opens its layout; the list itself comes with the building dialogs.
class HVRBuildListDlg : public HVRArcBaseDlg, public HVRGuideTarget {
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
    // Answers the build list's codes ("LI_<item>") and builds for "build_list".
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        const std::string item = argumentOf(area, "LI");
        return item.empty() ? nullptr : getGuideNode(item);
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override {
        if (param != "build_list") return false;
        newGuideAutoBuild();
        return true;
    }

private:
    HVRBuildListDlg() = default;
    bool initList(int position);

    int m_position = 0;
    int m_guideAutoBuilds = 0;
};
