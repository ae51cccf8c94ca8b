#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVREQUMBagPanle;

// The pop-up of the hero-equipment bag for one hero's post: the bag panel in its mode 1 lists
// what the hero may wear there. A touch beginning inside m_touchNode goes on to the panel; one
// beginning outside closes the pop-up. Layout "EQUMBagPopUpDlg"; holds the common sheet 4.
class HVREQUMBagPopUpDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EQUMBagPopUpDlg";
    static constexpr int kSheet = 4;

    // The post (1 to 6) and the hero id; autoreleased, null on failure.
    static HVREQUMBagPopUpDlg* create(int post, const std::string& heroId);
    ~HVREQUMBagPopUpDlg() override;
    using HVRBaseDialog::init;
    bool init(int post, const std::string& heroId);

    // The tutorial's "equip" and "ui_install": the panel's nodes; null without a panel.
    engine::Node* getGuideEquipNode() const;
    engine::Node* getGuideInstallNode() const;
    HVREQUMBagPanle* getPanel() const { return m_panel; }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    int getPost() const { return m_post; }
    const std::string& getHeroId() const { return m_heroId; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREQUMBagPopUpDlg"; }

private:
    HVREQUMBagPopUpDlg() = default;
    int m_post = 0;
    std::string m_heroId;
    bool m_holdsSheet = false;
    HVREQUMBagPanle* m_panel = nullptr;  ///< in m_EQUMNode's tree
    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<engine::Node> m_EQUMNode;
};
