#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The pop-up of one hero-equipment piece the player owns (a forge collected): its name,
// description, icon and up to four of its effects. Every touch is taken; one that ends outside
// the touch area closes it, as does the confirm button. While it stands the equipment bag below
// takes no touches ("msg_close_touch" 0, then 1). Layout "EquipShowInfoDlg"; holds the common
// sheet 311. Main thread only.
class HVREquipShowInfoDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipShowInfoDlg";
    static constexpr int kSheet = 311;
    static constexpr int kEffects = 4;       ///< m_effecNode0 to m_effecNode3
    static constexpr int kBackgrounds = 7;   ///< m_bg_1 to m_bg_7

    // The piece of the uuid; autoreleased, null on failure.
    static HVREquipShowInfoDlg* create(const std::string& uuid);
    ~HVREquipShowInfoDlg() override;
    using HVRBaseDialog::init;
    bool init(const std::string& uuid);

    // Shows the piece of the uuid (nothing of a piece not owned but its name node).
    void initData(const std::string& uuid);
    void onConfirmDisassembleBtnClick(engine::Ref* sender = nullptr,
                                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    const std::string& getUuid() const { return m_uuid; }
    HVRLabel* getTitle() const { return m_title.get(); }
    HVRLabel* getDescLabel() const { return m_desc_label.get(); }
    engine::Node* getEquipIcon() const { return m_equip_icon.get(); }
    engine::Node* getEffectNode(int index) const;  ///< 0 to 3; null otherwise
    engine::Node* getTouchArea() const { return m_touchArea.get(); }
    engine::ControlButton* getConfirmButton() const { return m_confirmDisassemble_btn.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipShowInfoDlg"; }

private:
    HVREquipShowInfoDlg() = default;
    // The seven background pieces into one batch on the first one's texture.
    void batchBackgrounds();

    std::string m_uuid;
    bool m_holdsSheet = false;
    HVRSafeObject<engine::Node> m_confirmNode;
    HVRSafeObject<engine::Node> m_name_node;
    HVRSafeObject<HVRLabel> m_title;
    HVRSafeObject<engine::Node> m_equip_icon;
    HVRSafeObject<HVRLabel> m_num_label;
    HVRSafeObject<HVRLabel> m_desc_label;
    HVRSafeObject<engine::ControlButton> m_confirmDisassemble_btn;
    HVRSafeObject<engine::Node> m_touchArea;
    std::array<HVRSafeObject<engine::Node>, kEffects> m_effecNode;
    std::array<HVRSafeObject<engine::Sprite>, kBackgrounds> m_bg;
};
