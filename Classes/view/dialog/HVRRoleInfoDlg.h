#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRHeadImgNode;
class HVRLabel;
class HVRPlayerInfo;

// One player's profile as a full-screen view (layout "QELRoleInfoView"): name with alliance tag,
// head picture, level and experience, server, flag, power, kills, honour, the worn medal with its
// stars and a scrolled statistics sheet. Another player's profile offers the alliance, friendship,
// mail, comments and battle entries and the enlarged picture; the own one renaming, the picture
// change, the honour dig and the achievements, and refreshes itself once from "get.power.info".
class HVRRoleInfoDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELRoleInfoView";
    static constexpr int kRowUnit = 45;
    static constexpr int kSheetRows = 21;
    static constexpr float kSheetHeight = 1035;

    // Shows the record at once. Another player's record is retained; the game data's own record,
    // held by value, is not (the profile reads it from the game data while it lives). The mode
    // changes nothing. Open it with addDialogInView.
    static HVRRoleInfoDlg* create(HVRPlayerInfo* player, int mode);
    // Asks the server for the player ("get.user.info") and opens the profile in view on the
    // reply; a failure opens nothing. Nothing for an empty uid.
    static void createInfoByUid(const std::string& uid);

    // The experience bar's x scale: exp / max(maxExp, 1), at most 1, 0.001 for 0 or less.
    static float expBarScale(int exp, int maxExp);
    // The win rate as "%d %": battleWin / max(battleWin + battleLose, 1), x 100, truncated.
    static std::string winRateText(int battleWin, int battleLose);
    // Whether the invitation to the own alliance is offered to that player: the own player on the
    // own server, in an alliance with a rank of 3 or more, the player in none.
    static bool canInvite(const HVRPlayerInfo& player);

    ~HVRRoleInfoDlg() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The reply of "get.user.info" (a NetResult).
    void onGetPlayerInfoCallback(engine::Ref* result);
    // The reply of "get.power.info" for the own profile.
    void updatePlayerInfo(engine::Ref* result);
    void updateFriendBtn(engine::Ref* = nullptr);

    HVRPlayerInfo* getPlayer() const;
    const std::string& getUid() const { return m_uid; }
    const std::string& getMedalId() const { return m_medalId; }
    int getMode() const { return m_mode; }
    bool isOwnPlayer() const;
    HVRLabel* getNameLabel() const { return m_nameTxt.get(); }
    HVRLabel* getLevelLabel() const { return m_levelTxt.get(); }
    HVRLabel* getExpLabel() const { return m_expTxt.get(); }
    HVRLabel* getPowerLabel() const { return m_powerTxt.get(); }
    HVRLabel* getServerLabel() const { return m_serverTxt.get(); }
    HVRLabel* getSpeStarLabel() const { return m_speStarTTF.get(); }
    engine::Sprite* getExpBar() const { return m_expBar.get(); }
    engine::Node* getStarNode() const { return m_starNode.get(); }
    engine::Node* getSpeStarNode() const { return m_speStarNode.get(); }
    engine::Node* getOtherNode() const { return m_otherNode.get(); }
    engine::Node* getMedalNode() const { return m_medalNode.get(); }
    engine::Sprite* getMedalIcon() const { return m_medalIcon.get(); }
    engine::ControlButton* getAllianceButton() const { return m_btnAlliance.get(); }
    engine::ControlButton* getFriendButton() const { return m_friendBtn.get(); }
    engine::ControlButton* getMessageButton() const { return m_msgBtn.get(); }
    engine::ControlButton* getPictureButton() const { return m_picBtn.get(); }
    engine::Node* getNameTouchNode() const { return m_nameTouchNode.get(); }
    engine::Node* getClickNode() const { return m_clickNode.get(); }
    // The statistics sheet's holder (the scroll view's container).
    engine::Node* getSheet() const;

    void onAllianceClick(engine::Ref* sender, engine::Control::EventType event);
    void onCommentsClick(engine::Ref* sender, engine::Control::EventType event);
    void onMessageClick(engine::Ref* sender, engine::Control::EventType event);
    void onFriendClick(engine::Ref* sender, engine::Control::EventType event);
    void onBattle(engine::Ref* sender, engine::Control::EventType event);
    void onClickPicBtn(engine::Ref* sender, engine::Control::EventType event);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRRoleInfoDlg"; }

protected:
    HVRRoleInfoDlg() = default;
    bool init() override;
    void cleanup() override;

private:
    // Gives back the common sheets init took, once.
    void releaseSheets();
    void inviteFunc(engine::Ref* result);
    void initPlayerStats();
    void refreshFigures();
    void showMedal();
    void addMedalParticle(const std::string& medalId);
    void placePencil();
    void onChangePic(engine::Ref*);
    void updatePlayerName(engine::Ref*);
    void enableScroll(engine::Ref*);
    void setHead(float x, float y);

    HVRSafeObject<HVRPlayerInfo> m_player;  ///< another player's record; null for the own
    bool m_own = false;
    std::string m_uid;
    std::string m_medalId;
    int m_headerPower = 0;
    int m_mode = 0;
    bool m_sheetsLoaded = false;
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::ScrollView> m_scroll;
    HVRSafeObject<HVRHeadImgNode> m_headImg;

    HVRSafeObject<HVRLabel> m_honorTxt, m_ZomTxt, m_nameTxt, m_powerTxt, m_killTxt, m_liveTimeTxt, m_medalTTF, m_powerlab,
        m_killlab, m_Zomlab, m_honorlab, m_expTxt, m_levelTxt, m_serverTxt, m_commonTTF, m_medalTitleTTF, m_speStarTTF,
        m_countryLabel;
    HVRSafeObject<engine::Node> m_head, m_midNode, m_clickNode, m_otherNode, m_infoList, m_medalNode, m_particleNode,
        m_starNode, m_speStarNode, m_nameTouchNode, m_countryFlag;
    HVRSafeObject<engine::Sprite> m_honorInfo, m_honorSp, m_expBar, m_medalIcon, m_nameSpr, m_changPicSpr;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::ControlButton> m_picBtn, m_btnAlliance, m_comBtn, m_msgBtn, m_friendBtn, m_heroBtn;
};

// The enlarged head picture of another player: grows from (80, 1000) to the window's width in
// 0.5 s and shrinks back when a touch ends outside it.
class HeadBigView : public HVRBaseDialog {
public:
    static constexpr float kZoomTime = 0.5f;
    static constexpr float kPictureSize = 92;

    // The position is not used.
    static HeadBigView* create(const std::string& picture, bool isCustom, const engine::Vec2& position);
    ~HeadBigView() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    const std::string& getPicture() const { return m_picture; }
    bool isCustom() const { return m_custom; }
    bool isClickable() const { return m_clickable; }
    float getTargetScale() const { return m_targetScale; }
    engine::Node* getHolder() const { return m_holder.get(); }
    std::string getDescription() const override { return "HeadBigView"; }

private:
    HeadBigView() = default;
    bool initView(const std::string& picture, bool isCustom);

    std::string m_picture;
    bool m_custom = false;
    float m_targetScale = 1;
    bool m_clickable = false;
    engine::Rect m_hitRect;
    HVRSafeObject<engine::Node> m_holder;
    HVRSafeObject<HVRHeadImgNode> m_headImg;
};

// One row of the profile's statistics sheet (layout "QELRoleCell"): a name, a value and a line
// under the row. The name's title form ends in one colon (":" or the ideographic "："), which the
// row drops; any other ending stays whole.
class RoleCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELRoleCell";
    static constexpr float kRowHeight = 45;

    // At (0, (rows - index) * 45), anchor (0, 0.5); the stripe is not drawn.
    static RoleCell* createRole(const std::string& name, const std::string& value, bool stripe, int index, int rows,
                                bool line);
    // The name without one trailing ":" or "：".
    static std::string stripColon(const std::string& name);

    engine::Label* getNameLabel() const { return m_nameTxt.get(); }
    engine::Label* getValueLabel() const { return m_valueTxt.get(); }
    engine::Node* getLine() const { return m_line.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "RoleCell"; }

private:
    RoleCell() = default;
    bool initRole(const std::string& name, const std::string& value, bool line);

    HVRSafeObject<engine::Label> m_nameTxt;
    HVRSafeObject<engine::Label> m_valueTxt;
    HVRSafeObject<engine::Label> m_maohaoTxt;
    HVRSafeObject<engine::Node> m_line;
};
