#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVREquipPutOnDlg;

// The details of one owned workshop piece (layout "AZEquipmentInfoView"): its four part sockets
// (open ones up to the definition's socket count, the rest locked) and its attribute rows. A
// socket holding a part opens the take-off view, an open empty socket the put-on view; redraws on
// "msg.update.equip.part". Holds the common sheets 4 and 500.
class HVREquipInfoDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AZEquipmentInfoView";
    static constexpr int kSockets = 4;

    // Null for a uuid not owned.
    static HVREquipInfoDlg* create(const std::string& uuid);
    ~HVREquipInfoDlg() override;
    using HVRBaseDialog::init;
    bool init(const std::string& uuid);

    void onEnter() override;
    void onExit() override;
    void updateData();
    void updateCellData(engine::Ref* object = nullptr);
    void onSelectButton(int socket);
    void onButton(int socket);

    const std::string& getUuid() const { return m_uuid; }
    // The picture of a socket (0 to 3): "part", "EqNew_add.png", "EqNew_Plug_in_unlock.png" or "".
    std::string socketPicture(int socket) const;
    HVREquipPutOnDlg* getPutOnView() const;
    engine::Node* getSelectFrame() const { return m_select.get(); }
    engine::Node* getCellNode() const { return m_cellNode.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipInfoDlg"; }

private:
    HVREquipInfoDlg() = default;

    std::string m_uuid;
    bool m_holdsSheets = false;
    bool m_armed = false;
    HVRSafeObject<engine::ScrollView> m_scroll;
    HVRSafeObject<HVREquipPutOnDlg> m_putOn;
    HVRSafeObject<engine::Node> m_infoList, m_viewBg, m_headNode, m_cellNode, m_select;
    HVRSafeObject<HVRLabel> m_text_name;
    std::array<HVRSafeObject<engine::Node>, kSockets> m_rwdPicNode, m_rwdBtn;
};
