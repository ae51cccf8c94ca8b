#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The pop-up of one owned workshop piece that the warehouse opens (layout
// "EquipmentInfoPromptView"): picture, name and attribute rows; take off (worn) or destroy (not
// worn), the part sockets, and put on to a site chosen by the wanted site and the free-site
// rules. Holds the common sheet 500.
class HVREquipInfoPromptDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipmentInfoPromptView";

    // Null for an empty uuid or one not owned.
    static HVREquipInfoPromptDlg* create(const std::string& uuid, int wantedSite);
    ~HVREquipInfoPromptDlg() override;
    using HVRBaseDialog::init;
    bool init(const std::string& uuid, int wantedSite);

    void onEnter() override;
    void onExit() override;
    void onClose();
    void updateData();
    void updateCellData();
    void onRemove();
    void onSockets();
    void onPutOn();
    // The site and replaced site a put-on asks for; false when a series conflict stops it (hint
    // 77100069).
    bool chooseSite(int& site, int& replaced) const;

    const std::string& getUuid() const { return m_uuid; }
    engine::ControlButton* getRemoveButton() const { return m_remove.get(); }
    engine::ControlButton* getInstallButton() const { return m_install.get(); }
    engine::ControlButton* getEquipButton() const { return m_equipment.get(); }
    engine::Node* getCellNode() const { return m_cellNode.get(); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipInfoPromptDlg"; }

private:
    HVREquipInfoPromptDlg() = default;

    std::string m_uuid;
    int m_wantedSite = 0;
    bool m_holdsSheet = false;
    bool m_armed = false;
    HVRSafeObject<engine::ScrollView> m_scroll;
    HVRSafeObject<engine::Node> m_infoList, m_viewBg, m_headNode, m_cellNode;
    HVRSafeObject<HVRLabel> m_text_name;
    HVRSafeObject<engine::ControlButton> m_remove, m_install, m_equipment;
};
