#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabelTTF;

// The rankings menu (layout "AllRankListView"): the block of all seven ranking entries and, on
// the store channels with a platform leaderboard, the panel whose button opens it. It holds no
// ranking data and sends nothing; each list is loaded by the dialog an entry opens.
class HVRAllRankListDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllRankListView";
    static constexpr const char* kGooglePlayIcon = "icon_google-play.png";

    static HVRAllRankListDlg* create();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Shows or hides the leaderboard panel and puts the entry block (group 3) into m_infoList.
    void refresh();
    void addIosShowBtn();
    void onGameCenterClick(engine::Ref* sender, engine::Control::EventType event);

    engine::Node* getLeaderboardPanel() const { return m_IOSNode.get(); }
    engine::ControlButton* getLeaderboardButton() const { return m_gameCenterBtn.get(); }
    HVRLabelTTF* getHintText() const { return m_hintText.get(); }
    engine::Sprite* getPlatformIcon() const { return m_facebookIcon.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllRankListDlg"; }

private:
    HVRAllRankListDlg() = default;
    bool init() override;

    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::Node> m_infoList, m_IOSNode;
    HVRSafeObject<engine::ControlButton> m_gameCenterBtn;
    HVRSafeObject<HVRLabelTTF> m_hintText;
    HVRSafeObject<engine::Sprite> m_facebookIcon;
    bool m_sheetsLoaded = false;
};
