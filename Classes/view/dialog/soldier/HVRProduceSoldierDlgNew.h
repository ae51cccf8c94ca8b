#pragma once

#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

// The training view of the soldier buildings; its lists come with the training dialogs.
class HVRProduceSoldierDlgNew : public HVRBaseDialog, public HVRGuideTarget {
public:
    static constexpr const char* kLayout = "QELProductionSoldierViewNew";

    static HVRProduceSoldierDlgNew* create(int buildingKey, int guideNum, bool showLight);
    int getBuildingKey() const { return m_buildingKey; }
    int getGuideNum() const { return m_guideNum; }
    bool getShowLight() const { return m_showLight; }
    std::string getDescription() const override { return "HVRProduceSoldierDlgNew"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getGuideNode(const std::string& code) const { (void)code; return nullptr; }
    // The tutorial trains for the player; counted until the lists come.
    void autoClickTrain() { ++m_guideAutoTrains; }
    int guideAutoTrains() const { return m_guideAutoTrains; }
    // Answers "SO_train" and trains for it.
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return area == "SO_train" ? getGuideNode(area) : nullptr;
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override {
        if (param != "SO_train") return false;
        autoClickTrain();
        return true;
    }

private:
    HVRProduceSoldierDlgNew() = default;
    int m_buildingKey = 0;
    int m_guideNum = 0;
    bool m_showLight = false;
    int m_guideAutoTrains = 0;
};
