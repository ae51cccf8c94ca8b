#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// Why a building or feature is not available yet: for the troop buildings 424000 and 426000 their
// picture, description and unmet conditions (layout "showBingyingUnlockTipDialog_<force>"), for the
// travelling merchant (9990008) the main building level it comes at ("merchantTipDialog"). A touch
// ending outside the panel closes it.
class HVRUnlockBuildingTipDlg : public HVRBaseDialog, public engine::MemberVariableAssigner {
public:
    static constexpr int kMerchant = 9990008;
    static constexpr const char* kTroopLayoutFormat = "showBingyingUnlockTipDialog_%d";
    static constexpr const char* kMerchantLayout = "merchantTipDialog";

    static HVRUnlockBuildingTipDlg* create(int buildingType);
    ~HVRUnlockBuildingTipDlg() override;
    using HVRBaseDialog::init;
    virtual bool init(int buildingType);

    int getBuildingType() const { return m_buildingType; }
    // The layout it loaded; empty when none.
    const std::string& getLayoutName() const { return m_layout; }
    HVRLabel* getLockLabel() const { return m_lblLock.get(); }
    HVRLabel* getDescriptionLabel() const { return m_lblDes.get(); }
    engine::Node* getPanel() const { return m_nodeClick.get(); }
    engine::Sprite* getPicture(int type) const {
        return type == 424000 ? m_build_424000.get() : type == 426000 ? m_build_426000.get() : nullptr;
    }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void cleanup() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRUnlockBuildingTipDlg"; }

private:
    HVRUnlockBuildingTipDlg() = default;
    bool loadLayout(const std::string& name);
    void showTroopBuilding();
    void showMerchant();

    HVRSafeObject<engine::Node> m_nodeClick;
    HVRSafeObject<HVRLabel> m_lblLock, m_lblDes;
    HVRSafeObject<engine::Sprite> m_build_424000, m_build_426000;
    int m_buildingType = 0;
    std::string m_layout;
    bool m_sheetLoaded = false;
};
