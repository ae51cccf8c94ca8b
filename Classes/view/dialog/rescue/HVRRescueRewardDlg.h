#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The welcome of a rescued person (layout "RescueReward"), placed over the running scene by the
// helicopter: a chain of entrance animations ending in the three rewards popping in and the
// welcome button, which closes it. The rewards are credited to the items when it is made. It
// swallows every touch below it while it exists.
class HVRRescueRewardDlg : public CCIFTouchNode,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "RescueReward";
    static constexpr float kStep = 0.15f;          ///< every entrance animation
    static constexpr float kPopInterval = 0.1f;    ///< between the reward pops
    static constexpr int kRewardSlots = 3;
    static constexpr const char* kWelcomeKey = "77004003";  ///< the welcome button's title

    static HVRRescueRewardDlg* create();
    ~HVRRescueRewardDlg() override;
    void cleanup() override;

    // Starts the entrance (bgAni).
    void showSelf();
    bool isShown() const { return m_shown; }

    void onWelcomeClick(engine::Ref* sender, engine::Control::EventType event);
    // Claims every touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void bgAni();
    void bgAniEnd();
    void peopleAni();
    void titleAni();
    void contentAni();
    void peopleAniEnd();
    void newSprAni();
    // One reward pop a call: the first, second and third slot; the third stops the pops and
    // brings the button in.
    void rewardAni(float dt);
    void btnAni();
    void btnAniEnd();

    void initGoods();
    void initHero();
    std::string getHeroPic(int heroId) const;

    int getRewardStep() const { return m_rewardStep; }
    engine::ControlButton* getWelcomeBtn() const { return m_welcomeBtn.get(); }
    engine::Node* getRewardSlot(size_t k) const { return k < 3 ? m_rwdNode[k].get() : nullptr; }
    HVRLabel* getRewardNum(size_t k) const { return k < 3 ? m_rwdNum[k].get() : nullptr; }
    engine::Node* getRewardPicNode(size_t k) const { return k < 3 ? m_rwdPicNode[k].get() : nullptr; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "HVRRescueRewardDlg"; }

private:
    HVRRescueRewardDlg() = default;
    bool init() override;
    void releaseSheets();

    HVRSafeObject<HVRLabel> m_name;
    HVRSafeObject<HVRLabel> m_rewardText;
    HVRSafeObject<engine::Node> m_rwdNode[3];
    HVRSafeObject<engine::Node> m_rwdPicNode[3];
    HVRSafeObject<HVRLabel> m_rwdNum[3];
    HVRSafeObject<engine::Sprite> m_upLine;
    HVRSafeObject<engine::Sprite> m_downLine;
    HVRSafeObject<engine::Sprite> m_peopleSpr;
    HVRSafeObject<engine::Sprite> m_newSpr;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::ControlButton> m_welcomeBtn;

    int m_rewardStep = 0;
    bool m_shown = false;
    bool m_sheetsLoaded = false;
};
