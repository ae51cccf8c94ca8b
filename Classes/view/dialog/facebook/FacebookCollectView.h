#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The bind reward (layout "FacebookCollectView"), full screen: asks the player to log in to the
// social network and bind it, then to collect the binding's gold ("mine.bind"), and hands over to
// the social gold mine. Built by construction and init; nothing opens it yet.
class FacebookCollectView : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "FacebookCollectView";
    static constexpr int kSheet = 8;
    static constexpr float kTilesFrom = -500;

    FacebookCollectView();
    ~FacebookCollectView() override;
    bool init() override;

    void onFacebookClick(engine::Ref* sender, engine::Control::EventType event);
    void onCollectClick(engine::Ref* sender, engine::Control::EventType event);
    // "MFBLoginSucess": the stored login is read 0.2 s later.
    void FacebookCallback(engine::Ref* object);
    // Reply of "mine.bind", success or failure.
    void collectCallback(engine::Ref* result);

    engine::Node* member(const std::string& name) const;

    void onEnter() override;
    void onExit() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "FacebookCollectView"; }

private:
    void delayUseData(float dt);
    // The texts of an account bound before whose bind reward is collected.
    void showCollected(const char* description);
    // Closes this view and opens the social gold mine full screen.
    void openGoldMine();

    bool m_sheetLoaded = false;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<HVRLabel> m_buttonTxt, m_descTxt, m_rewardTxt;
    HVRSafeObject<engine::ControlButton> m_loginBtn, m_collectBtn;
    HVRSafeObject<engine::Node> m_facebookNode, m_goldNode;
};
