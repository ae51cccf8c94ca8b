#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The honour promotion pop-up (layout "RankUpgradeView"): the rank emblem, the fixed gains of
// kills and honour, five firework bursts 0.15 s apart, and the confirm button, which does nothing
// for the first 1.5 s and then flies an honour icon to the heads-up display and closes. Opened
// during the tutorial, closing sets the tutorial's next step "4081830".
class HVRHonorUpDlg : public HVRBaseDialog,
                      public HVRGuideTarget,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "RankUpgradeView";
    static constexpr int kSheet = 102;
    static constexpr float kReadySeconds = 1.5f;
    static constexpr float kBurstSeconds = 0.15f;
    static constexpr int kBursts = 5;
    static constexpr const char* kGuideStep = "4081830";

    static HVRHonorUpDlg* create();
    ~HVRHonorUpDlg() override;

    void onCloseHonorUpgradeDlg(engine::Ref* sender = nullptr,
                                engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void setNewGuideShow(bool flag) { m_guideShow = flag; }
    void postAnicomplete(float dt = 0);
    void showParticle(float dt = 0);

    bool isReady() const { return m_ready; }
    int getBurstsShown() const { return m_counter - 1; }
    engine::ParticleBatchNode* getBurstBatch() const { return m_batch4.get(); }

    engine::Node* getGuideNodeConfirm() const override;
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return area == "honor_panel_confirm" ? getGuideNodeConfirm() : nullptr;
    }
    bool isGuideTargetReady() const override { return m_ready; }
    bool guideAutoClick(const std::string&) override { return false; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRHonorUpDlg"; }

private:
    HVRHonorUpDlg();
    bool init() override;

    HVRSafeObject<engine::Node> m_pic;
    HVRSafeObject<HVRLabel> m_honor_title, m_honor_up, m_kill_num_text, m_kill_num, m_honor_num_text, m_honor_num;
    HVRSafeObject<engine::ControlButton> m_confirm_btn;
    HVRSafeObject<engine::ParticleBatchNode> m_batch4, m_batch5;
    std::vector<engine::Vec2> m_positions;
    int m_counter = 1;
    bool m_ready = false;
    bool m_guideShow = false;
    bool m_sheetHeld = false;
};
