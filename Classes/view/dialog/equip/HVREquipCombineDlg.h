#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLayoutMembers.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVREquipMaterialCell;

// Four forge materials of one quality made into one of the next ("material.compose"): the
// material four times around the centre (left, up, right, down) as far as owned, the result in
// the centre, a strip of the material's six qualities to switch (4 and 5 cannot be combined) and
// the combine button; the server decides. Layout "EquipCombineDlg"; holds the common sheets 311
// and 313. Main thread only.
class HVREquipCombineDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipCombineDlg";
    static constexpr int kFrameMode = 12;
    static constexpr const char* kAdd = "icon_add_4_27.png";

    // The material's item id and quality (0 to 5); autoreleased, null on failure.
    static HVREquipCombineDlg* create(const std::string& itemId, int quality);
    ~HVREquipCombineDlg() override;
    using HVRBaseDialog::init;
    bool init(const std::string& itemId, int quality);

    void refreshView();
    // A pick on the strip: qualities below 4 switch to that quality.
    void chooseQuality(int quality);
    void onCombineClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void successCombine(engine::Ref* result = nullptr);
    void failCombine(engine::Ref* result = nullptr);
    void showParticleLine();
    void showResult();

    const std::string& getItemId() const { return m_itemId; }
    int getQuality() const { return m_quality; }
    int getLineMask() const { return m_lineMask; }
    const std::vector<HVRSafeObject<HVREquipMaterialCell>>& getCells() const { return m_cells; }
    const HVRLayoutMembers& members() const { return m_ui; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipCombineDlg"; }

private:
    HVREquipCombineDlg() = default;
    void initBg();
    void showLine();
    void showMaterials();
    void runTimeline(const char* name);

    std::string m_itemId;
    int m_quality = 0;
    int m_lineMask = 0;
    bool m_holdsSheets = false;
    std::vector<HVRSafeObject<HVREquipMaterialCell>> m_cells;
    HVRLayoutMembers m_ui;
};
