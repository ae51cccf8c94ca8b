#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRArcBaseDlg.h"

class ArcScrollView;
class HVRLabel;

// The arc menu of a free position (layout "QELBuildView"): the buildings that may stand there, in
// the reverse of the building controller's order (the unlocked ones last), the first of that order
// selected unless the tutorial names another. For the selected one it shows the name, description,
// the count built against the count allowed and what is missing to unlock it, previews it on the
// position, and its build button opens the upgrade dialog in construction mode. A building at its
// allowed count is not offered; with nothing offered the build button is off.
class HVRBuildListDlg : public HVRArcBaseDlg,
                        public HVRGuideTarget,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELBuildView";
    static constexpr int kSheet = 4;
    static constexpr int kForge = 429000;
    static constexpr const char* kInitEndKey = "build_list_init_end";
    static constexpr int kSettleActionTag = 321;

    static HVRBuildListDlg* create(int position);
    ~HVRBuildListDlg() override;
    int getPosition() const { return m_position; }
    std::string getDescription() const override { return "HVRBuildListDlg"; }

    // --- what it shows ---
    const std::vector<int>& getBuildingIds() const { return m_buildIds; }
    // The missing conditions of an entry ("102130" and the conditions), empty when unlocked.
    std::string getLockText(int index) const;
    int getCurrentBuilding() const { return m_currentBuilding; }
    ArcScrollView* getPicker() const { return m_picker.get(); }
    engine::ControlButton* getBuildButton() const { return m_upBtn.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getLockLabel() const { return m_lockLabel.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }
    engine::Node* getCountBackground() const { return m_titleLvBG.get(); }
    bool isInitEnded() const { return m_initEnd; }

    // Shows the entry of that index; an index outside the entries is ignored.
    void refeash(int index);
    // The picker's selection changed.
    void arcButtonClick();
    void onCreateOrUpClick(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    // --- the tutorial's targets ---
    // "build": the build button. Any other name is a building item id: once the list has settled
    // (a second after entering) it selects that building when offered and posts "LI_<id>"; null.
    engine::Node* getGuideNode(const std::string& name);
    // The tutorial builds for the player (the build button's action); counted.
    void newGuideAutoBuild();
    int guideAutoBuilds() const { return m_guideAutoBuilds; }
    // Answers the build list's codes ("LI_<item>") and builds for "build_list".
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        const std::string item = argumentOf(area, "LI");
        return item.empty() ? nullptr : const_cast<HVRBuildListDlg*>(this)->getGuideNode(item);
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override {
        if (param != "build_list") return false;
        newGuideAutoBuild();
        return true;
    }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRBuildListDlg() = default;
    bool initList(int position);
    void updateInfo(int position);
    static bool forgeClosed(int type);

    HVRSafeObject<engine::Node> m_btnNode1, m_arcNode, m_upNode, m_moveNode, m_guidNode, m_titleLvNode;
    HVRSafeObject<HVRLabel> m_upBtnMsgLabel, m_demandLabel, m_desLabel, m_lockLabel, m_numLabel, m_nameLabel;
    HVRSafeObject<engine::ControlButton> m_upBtn;
    HVRSafeObject<engine::Scale9Sprite> m_titleLvBG;
    HVRSafeObject<ArcScrollView> m_picker;
    std::vector<int> m_buildIds;
    std::map<int, std::string> m_lockTexts;
    int m_position = 0;
    int m_enterCount = 0;
    int m_currentBuilding = 0;
    bool m_initEnd = false;
    int m_guideTarget = 0;
    int m_guideAutoBuilds = 0;
};
