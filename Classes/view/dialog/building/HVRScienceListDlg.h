#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRGuideTarget.h"
#include "ui/ScrollView.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRClipNode;

// The first screen of the research building (layout "QELScienceListView"): the science types as
// entries 1 to 4 with their completion, the block of the research running now (icon, name,
// countdown, a bar that fills as it advances, a button to its detail) and a smoke effect on every
// entry. Releasing a touched entry closes the list and opens that type's tree.
class HVRScienceListDlg : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public HVRGuideTarget {
public:
    static constexpr const char* kLayout = "QELScienceListView";
    static constexpr int kEntries = 5;
    static constexpr float kContentHeight = 880;
    static constexpr float kBarWidth = 342;

    static HVRScienceListDlg* create();
    // The list of the research building with that key.
    static HVRScienceListDlg* create(int buildingKey);
    ~HVRScienceListDlg() override;
    using HVRBaseDialog::init;
    virtual bool init(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }

    // The main screen's back button: playClose(0, true), counted.
    void playCloseAnimation() {
        ++m_closeAnimations;
        playClose(0, true);
    }
    int closeAnimations() const { return m_closeAnimations; }
    // Chooses the entry (or, forced, any position; 0 closes) and acts on it.
    void playClose(int position, bool force);
    void AnimationClose();
    void closeView(engine::Ref* object);
    void onResearchFinish(engine::Ref*) {}
    void updateInfo();
    void TaskPilot();
    void update(float dt) override;
    void onClearCDClick(engine::Ref* sender, engine::Control::EventType event);
    void playBtnSmoke();

    int getChosenPosition() const { return m_chosen; }
    bool isShown() const { return m_shown; }
    // The type shown at an entry position (1-4); 0 for none.
    int typeAt(int position) const;
    // The first science (id order) whose research ends after the server time; 0 when none.
    static int runningScience();
    HVRClipNode* getProgressClip() const { return m_clip.get(); }
    engine::Node* getMember(const std::string& name) const;
    engine::LayerColor* getHighlight(int entry) const;
    HVRLabel* getPercentLabel(int index) const;
    engine::Node* getBar(int index) const;
    // The smoke: the layer that carries the particle batches, the batches, and the holder of entry i's smoke.
    engine::Layer* getParticleLayer() const { return m_particleLayer.get(); }
    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getParticleBatches() const { return m_batches; }
    engine::Node* getSmokeNode(int entry) const {
        return entry >= 1 && entry <= kEntries ? m_smokeNodes[entry - 1].get() : nullptr;
    }

    // --- the tutorial ---
    // The highlight layer of the type's entry while the list is shown; null otherwise.
    engine::Node* getGuideNode(const std::string& scienceTypeId) const;
    // Answers the research list's codes ("SC1_<science type>").
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        const std::string science = argumentOf(area, "SC1");
        return science.empty() ? nullptr : getGuideNode(science);
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override { (void)param; return false; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRScienceListDlg"; }

private:
    HVRScienceListDlg() = default;
    void AnimationCallback();

    int m_closeAnimations = 0;
    int m_buildingKey = 0;
    int m_typeCount = 0;
    std::map<int, int> m_types;  ///< entry position to science type
    int m_chosen = -1;
    std::string m_title;
    bool m_shown = false;
    bool m_sheetsLoaded = false;

    HVRSafeObject<engine::Layer> m_particleLayer;
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_batches;
    HVRSafeObject<HVRClipNode> m_clip;
    HVRSafeObject<engine::ScrollView> m_scrollView;

    HVRSafeObject<engine::Node> m_mainNode, m_bottomNode, m_bgContainer, m_hideNode, m_showNode, m_iconNode;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_progrossBar, m_progressBG;
    HVRSafeObject<HVRLabel> m_desLabel, m_nameText, m_descriptionText, m_timeText, m_hintText;
    HVRSafeObject<engine::Sprite> m_timeIcon, m_white_2;
    HVRSafeObject<engine::ControlButton> m_btn;
    std::array<HVRSafeObject<HVRLabel>, kEntries> m_nameLabels;
    std::array<HVRSafeObject<HVRLabel>, 4> m_percentLabels;
    std::array<HVRSafeObject<engine::Node>, kEntries> m_smokeNodes;
    std::array<HVRSafeObject<engine::LayerColor>, kEntries> m_highlights;
    std::array<HVRSafeObject<engine::Sprite>, kEntries> m_cells;
    std::array<HVRSafeObject<engine::Node>, 4> m_bars;
};
