#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The full-screen view of the city wall's defence (layout "CityDefenseView"): the defence against
// its maximum on a bar, the fire while the city burns (its loss rate and time left), the free
// repair once per cool-down ("world.user.rcd") and the paid extinguishing ("buy.citydef"). Every
// second it recomputes all of it from the game data and the world clock. In the new-player guide
// it plays a repair animation instead and closes itself.
class HVRCityDefenseDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "CityDefenseView";
    static constexpr int kWallKey = 419000001;  ///< the wall's building record
    static constexpr int kCapEffect = 125;      ///< the effect that raises the maximum

    // The key of the main building (400000000); the view does not use it further.
    static HVRCityDefenseDlg* create(int buildingKey);
    ~HVRCityDefenseDlg() override;

    void onEnter() override;
    void onExit() override;
    using HVRBaseDialog::init;
    virtual bool init(int buildingKey);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRCityDefenseDlg"; }

    // The one-second tick.
    void onEnterFrame(float dt);
    void updateInfo() { onEnterFrame(0); }
    // Control handlers.
    void onClickAddDefense(engine::Ref* sender, engine::Control::EventType event);
    void onHelpClick(engine::Ref* sender, engine::Control::EventType event);
    void onFuFeiClick(engine::Ref* sender, engine::Control::EventType event);
    // The confirmed extinguishing: the gold-store notice when the gold is short, else the request.
    void fuFeiHandle();
    // Replies of "world.user.rcd" (either way) and of a successful "buy.citydef".
    void onUpdateDefenseCallback(engine::Ref* result);
    void sendSuccess(engine::Ref* result);
    // The guide animation: the bar fills at 4000 points a second, then the view closes.
    void showFixAnim();
    void updateFixStatus(float dt);

    // The defence lost per hour: "world_fire2" k1 outside the central zone (grid type not 0), k3
    // inside it.
    static int burnRate();
    // The wall's "para2" plus effect 125, whole points, never below 0.
    static int maximumDefence();
    // Defence burned between the value's receipt and min(now, fire end), whole points, 0 when the
    // receipt lies at or after the fire's end (times in milliseconds, rate per hour).
    static int64_t burnedDefence(double now, double received, double fireEnd, int ratePerHour);
    // Text "102337": the loss rate as "1 per value" outside the central zone, "value per 1" inside
    // it; a zero divisor gives 0.
    static std::string rateText(bool central);
    // The burning time left: whole days, hours or minutes with their unit; "1" minute below 60 s.
    static std::string remainingText(int64_t seconds);

    int getBuildingKey() const { return m_buildingKey; }
    int getFireState() const { return m_fireState; }
    int getCurrentDefence() const { return m_currentDefence; }
    unsigned getAnimationProgress() const { return m_animProgress; }
    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getEffectBatches() const { return m_batches; }
    engine::Sprite* getDefBar() const { return m_defbar.get(); }
    engine::Scale9Sprite* getFullBar() const { return m_fullbar.get(); }
    engine::Node* getMiddleNode() const { return m_middleNode.get(); }
    engine::ControlButton* getDefBtn() const { return m_defBtn.get(); }
    engine::ControlButton* getFuFeiBtn() const { return m_fufeiBtn.get(); }
    HVRLabel* getDefBarLabel() const { return m_defbarLabel.get(); }
    HVRLabel* getDefMsgLabel() const { return m_defMsgLabel.get(); }
    HVRLabel* getStatusDesc() const { return m_statusDesc.get(); }
    HVRLabel* getTimeDesc() const { return m_timeDesc.get(); }
    HVRLabel* getFullTip() const { return m_fullTip.get(); }
    float getBarScale() const { return m_barScale; }

protected:
    HVRCityDefenseDlg() = default;
    void cleanup() override;

private:
    void changeST(int state);
    void addParticleToBatch(engine::ParticleSystem* effect);
    void fixEnd();
    void releaseSheets();

    int m_buildingKey = 0;
    int m_fireState = 0;
    int m_currentDefence = 0;
    float m_barScale = 1;
    unsigned m_animProgress = 0;
    unsigned m_animTarget = 0;
    bool m_sheetsLoaded = false;
    bool m_guideAnimation = false;
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_batches;
    HVRSafeObject<engine::Sprite> m_sprBGWall, m_defbar, m_defbar_left;
    HVRSafeObject<engine::Scale9Sprite> m_fullbar, m_buildBG;
    HVRSafeObject<engine::Node> m_bNode, m_middleNode, m_smokeNode, m_particalNode, m_mainNode;
    HVRSafeObject<engine::ControlButton> m_defBtn, m_fufeiBtn;
    HVRSafeObject<HVRLabel> m_defbarLabel, m_defLabel, m_fireLabel, m_defMsgLabel, m_statusTxt, m_statusDesc,
        m_timeTxt, m_timeDesc, m_fuFeiBtnTxt, m_fuFeiValue, m_fullTip;
};
