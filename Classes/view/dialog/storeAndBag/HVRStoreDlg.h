#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRStoreBagPanle;
class HVRStoreMallPanle;
class HVREQUMBagPanle;

// The store window (layout "QELStoreView"): the mall (tab 0), the item bag (1) and the equipment
// bag (2), each panel made once and moved in and out of its container on a tab switch.
class HVRStoreDlg : public HVRBaseDialog,
                    public HVRGuideTarget,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELStoreView";
    static constexpr float kPanelY = -702;

    // storeType: -1 the bag when one of its items is owned, else the mall; 0 mall, 1 bag,
    // 2 equipment. resourceFilter: the mall's first page (-1 the hot page).
    static HVRStoreDlg* create(int storeType = 0, int resourceFilter = -1);
    ~HVRStoreDlg() override;

    int getStoreType() const { return m_storeType; }
    int getResourceFilter() const { return m_resourceFilter; }
    int getCurrentTab() const { return m_currentType; }

    // The tab handlers; the tab already shown changes nothing.
    void onClickStoreBtn(engine::Ref* sender, int event);
    void onClickBagBtn(engine::Ref* sender, int event);
    void onClickEQUMBtn(engine::Ref* sender, int event);
    int getEquipmentTab() const { return m_equipmentTab; }

    HVRStoreBagPanle* getBagPanel() const { return m_bagPanel.get(); }
    HVRStoreMallPanle* getMallPanel() const { return m_mallPanel.get(); }
    HVREQUMBagPanle* getEquipmentPanel() const { return m_equipmentPanel.get(); }
    engine::Node* getMallNode() const { return m_mallNode.get(); }
    engine::Node* getBagNode() const { return m_bagNode.get(); }
    engine::Node* getEQUMNode() const { return m_EQUMNode.get(); }
    engine::ControlButton* getTabButton(int tab) const;

    // The bag tab button: origin its world centre, size its content size.
    engine::Rect getBagTabRect() const;

    void onEnter() override;
    std::string getDescription() const override { return "HVRStoreDlg"; }

    // --- the tutorial's targets: the bag's "GD_first" and "GD_use" while the bag is shown ---
    engine::Node* getGuideNode(const std::string& code) const;
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return argumentOf(area, "GD").empty() ? nullptr : getGuideNode(area);
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override { (void)param; return false; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRStoreDlg() = default;
    using HVRBaseDialog::init;
    bool initStore();
    void switchTo(int tab);
    void updateInfo();

    int m_storeType = 0;
    int m_resourceFilter = -1;
    int m_currentType = 0;
    int m_equipmentTab = 0;  ///< what onClickEQUMBtn was last handed
    bool m_sheetsKept = false;
    HVRSafeObject<HVRStoreBagPanle> m_bagPanel;
    HVRSafeObject<HVRStoreMallPanle> m_mallPanel;
    HVRSafeObject<HVREQUMBagPanle> m_equipmentPanel;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::ControlButton> m_storeBtn;
    HVRSafeObject<engine::ControlButton> m_bagBtn;
    HVRSafeObject<engine::ControlButton> m_EQUMBtn;
    HVRSafeObject<engine::Node> m_mallNode;
    HVRSafeObject<engine::Node> m_bagNode;
    HVRSafeObject<engine::Node> m_EQUMNode;
    HVRSafeObject<engine::Node> m_bottomNode;
};
