#pragma once

#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

// The store window (store type 0) and the item bag (1); its content comes with the store.
class HVRStoreDlg : public HVRBaseDialog, public HVRGuideTarget {
public:
    // storeType: 0 store, 1 item bag; resourceFilter: -1 none.
    static HVRStoreDlg* create(int storeType = 0, int resourceFilter = -1);
    int getStoreType() const { return m_storeType; }
    int getResourceFilter() const { return m_resourceFilter; }
    // Switches to the equipment tab; the tab is kept until the store's content comes.
    void onClickEQUMBtn(engine::Ref* sender, int tab) {
        (void)sender;
        m_equipmentTab = tab;
    }
    int getEquipmentTab() const { return m_equipmentTab; }
    std::string getDescription() const override { return "HVRStoreDlg"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getGuideNode(const std::string& code) const { (void)code; return nullptr; }
    // Answers the store's codes ("GD_...").
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return argumentOf(area, "GD").empty() ? nullptr : getGuideNode(area);
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override { (void)param; return false; }

private:
    HVRStoreDlg() = default;

    int m_storeType = 0;
    int m_resourceFilter = -1;
    int m_equipmentTab = 0;  ///< 0 until onClickEQUMBtn
};
