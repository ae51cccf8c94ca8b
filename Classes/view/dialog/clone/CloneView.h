#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The clone building's full-screen view (layout "LeaderClone"): the player's own lord held
// captive (state 2, with "clone_switch" on: a clone for gold, "user.hero" type 9), dead (state 3:
// a revival paying resources, type 4, or gold, type 5) or reviving (state 5: its countdown); any
// other state shows the neutral panel. Each command closes the view on success. A lord without a
// record gets a new one (state of a new record). Bars of a period of 0 are full while time is left
// and empty without.
class CloneView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LeaderClone";
    static constexpr float kContentHeight = 492;

    static CloneView* create(int buildingKey);
    ~CloneView() override;

    using HVRBaseDialog::init;
    virtual bool init(int buildingKey);
    void onEnter() override;
    void onExit() override;

    // The panel for the lord's state.
    void updateInfo();
    void updateTime(float dt);

    void onCloneClick(engine::Ref* sender, engine::Control::EventType event);
    void onCloneFastClick(engine::Ref* sender, engine::Control::EventType event);
    void onTouchUpBtn();
    void onLastUp();
    void onOkInstantUp();
    void updateConvictNum(engine::Ref* result);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "CloneView"; }

    int getBuildingKey() const { return m_buildingKey; }
    int getResourceGold() const { return m_resGold; }
    int getRevivalGold() const { return m_revivalGold; }
    int getCloneGold() const { return m_cloneGold; }
    // The picture of the panel shown ("clone.png", "resurgence.png" or "cloneBase.png").
    const std::string& getPicture() const { return m_picture; }
    HVRLabel* getTomic() const { return m_tomic.get(); }
    HVRLabel* getUseTomic() const { return m_useTomic.get(); }
    HVRLabel* getLifeTime() const { return m_lifeTime.get(); }
    HVRLabel* getCloneTime() const { return m_cloneTime.get(); }
    HVRLabel* getAliveTime() const { return m_aliveTime.get(); }
    HVRLabel* getGoldText() const { return m_btnUseGoldTxt.get(); }
    engine::Node* getNormalGroup() const { return m_normal.get(); }
    engine::Node* getCloneGroup() const { return m_clone.get(); }
    engine::Node* getDieGroup() const { return m_die.get(); }
    engine::Node* getButtonGroup() const { return m_node_btn.get(); }
    engine::Node* getAliveGroup() const { return m_aliveNode.get(); }
    engine::Node* getCostRows() const { return m_cloneInfoList.get(); }
    engine::Scale9Sprite* getLifeBar() const { return m_lifeBar.get(); }
    engine::Scale9Sprite* getCloneBar() const { return m_cloneBar.get(); }
    engine::Scale9Sprite* getAliveBar() const { return m_aliveBar.get(); }

protected:
    CloneView() = default;

private:
    int lordState() const;
    void sendHero(int type);
    void addFigure();
    void addRevivalProps();
    void addCostRow(int type, int cost, float& y, int& shortfall);

    engine::ScrollView* m_scrollView = nullptr;  // a child of m_scrollContainer
    int m_buildingKey = 0;
    int m_resGold = 0;
    int m_stoneShort = 0, m_ironShort = 0, m_foodShort = 0, m_woodShort = 0;
    int m_revivalGold = 0;
    int m_enterCount = 0;
    int m_cloneGold = 0;
    bool m_sheetsLoaded = false;
    std::string m_picture;

    HVRSafeObject<engine::Scale9Sprite> m_viewBg, m_cloneBar, m_lifeBar, m_aliveBar;
    HVRSafeObject<engine::Node> m_upBar, m_scrollContainer, m_showBg, m_die, m_clone, m_normal, m_cloneInfoList,
        m_public, m_nodeBtn2, m_nodeBtn1, m_node_btn, m_aliveNode;
    HVRSafeObject<HVRLabel> m_tomic, m_useTomic, m_cloneSale, m_cloneTime, m_timeTxt, m_btnUseGoldTxt, m_CloneTomic,
        m_lifeTime, m_aliveTime;
    HVRSafeObject<engine::ControlButton> m_btnCloneFast, m_btnClone;
};
