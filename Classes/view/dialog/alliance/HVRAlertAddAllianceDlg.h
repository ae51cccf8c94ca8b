#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRAllianceInfo;
class HVRLabel;

// The one-tap prompt (layout "AlertAddAllianceView.ccbi") for a player in no alliance: mode 1
// founds an alliance at once with a random name (HVRAllianceLanguageRule::kJoinPrompt), any other
// mode applies to the suggested alliance. Only a successful join counts in the analytics and
// opens the home page. Posts notice::kAlertAllianceViewClose when it leaves the scene.
class HVRAlertAddAllianceDlg : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AlertAddAllianceView.ccbi";
    static constexpr int kCreateMode = 1;

    static HVRAlertAddAllianceDlg* create(HVRAllianceInfo* suggested, int promptMode);
    ~HVRAlertAddAllianceDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Node* getGuideNode() const;
    void onJoinClick();
    void onFreeCreateClick();
    // Digit, capital, digit, capital, digit, capital.
    static std::string randomAllianceName();
    // One digit "0" to "9", one capital "A" to "Z", each drawn uniformly.
    static std::string getNumRand();
    static std::string getCharRand();
    // The language id the one-tap founding sends (HVRAllianceLanguageRule::kJoinPrompt).
    static std::string setDefaultAllianceLanguge();

    HVRAllianceInfo* getSuggestedAlliance() const { return m_suggested.get(); }
    int getPromptMode() const { return m_promptMode; }
    engine::ControlButton* getJoinButton() const { return m_btnJoin.get(); }
    engine::ControlButton* getCloseButton() const { return m_close.get(); }
    engine::Node* getClickNode() const { return m_clickNode.get(); }
    engine::Sprite* getGuideFigure() const { return m_womanSp.get(); }
    HVRLabel* getText(int index) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAlertAddAllianceDlg"; }

private:
    HVRAlertAddAllianceDlg() = default;
    bool initWith(HVRAllianceInfo* suggested, int promptMode);
    static void joinSuccess(engine::Ref* result);
    void onCreateAlliance(engine::Ref* result);
    void createSuccess();
    void createFail(engine::Ref* result);
    void closePrompt();

    HVRSafeObject<HVRAllianceInfo> m_suggested;
    int m_promptMode = 0;
    bool m_sheetsLoaded = false;
    HVRSafeObject<engine::ControlButton> m_btnJoin, m_close;
    HVRSafeObject<engine::Node> m_clickNode;
    HVRSafeObject<HVRLabel> m_txt0, m_txt1, m_txt2, m_txt3;
    HVRSafeObject<engine::Sprite> m_womanSp;
};
