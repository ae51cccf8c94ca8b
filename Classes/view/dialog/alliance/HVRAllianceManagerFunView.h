#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRAllianceMemberInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRHeadImgNode;
class NetResult;

// What a button of the member action panel does.
enum AllianceButtonState {
    kButtonMail = 0,
    kButtonTrade = 1,
    kButtonReinforce = 2,
    kButtonHandOver = 3,
    kButtonPromote = 4,
    kButtonDemote = 5,
    kButtonKick = 6,
    kButtonAccept = 7,
    kButtonRefuse = 8,
    kButtonTakeOver = 9,
    kButtonThrone = 10,
    kButtonInvite = 11,
    kButtonTeleport = 12,
    kButtonGift = 13,
};

// The pop-up of what the player may do with an alliance member (layout "AllianceManagerFunView"):
// the tapped member's head picture flies in from its row, then up to ten buttons by the player's
// rank V and the member's rank T; an applicant (rank 0) gets accept and refuse. A tap outside the
// buttons and "m_clickNode" flies the head back and closes the panel. Rank changes reach the
// member's record only when the server grants them.
class HVRAllianceManagerFunView : public HVRBaseDialog,
                                  public engine::SelectorResolver,
                                  public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceManagerFunView";
    static constexpr int kPositions = 10;
    static constexpr int kTouchTag = 88;
    static constexpr int kPictureTag = 10086;
    static constexpr int kTradeBuilding = 401000;
    static constexpr int kGiftItem = 200010;

    // The tapped member (held while the panel is open), where its head picture was on the screen,
    // and the invitation mode.
    static HVRAllianceManagerFunView* create(HVRAllianceMemberInfo* target, const engine::Vec2& startPosition,
                                             bool inviteMode);
    HVRAllianceMemberInfo* getTarget() const { return m_target.get(); }
    const engine::Vec2& getStartPosition() const { return m_startPosition; }
    bool isInviteMode() const { return m_inviteMode; }

    // The absence in seconds after which a leader of that power may be replaced: the time of
    // "Alliance_switch" (replaceTimes: k2, k4, k5) at the first power step (replaceSteps: k1, k3)
    // above the power, the last time when no step is above it; 0 without times.
    static int64_t getReplaceTime(int64_t power);
    // Sends "al.kick" for the member; only on its success the alliance chat hears INI 115187 with
    // the name (sent with that post number), the own alliance counts one member less and
    // "msg_alliance_data_change" is posted with the uid.
    static void kickMember(const std::string& name, const std::string& uid, int chatPost);

    // Lays the buttons out for the ranks as they are now.
    void refresh();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // --- what the panel shows ---
    const std::vector<int>& getButtonStates() const { return m_buttonStates; }
    const std::vector<HVRSafeObject<engine::Node>>& getButtonNodes() const { return m_buttonNodes; }
    // Position 1 to 10; null outside.
    engine::Node* getPosition(int position) const;
    engine::Label* getPositionText(int position) const;
    // The picture of a position, or null.
    engine::Sprite* getPositionPicture(int position) const;
    // Whether the picture of a position is greyed.
    bool isPositionGrey(int position) const;
    // The position showing a state, 0 when none.
    int positionOf(int state) const;
    bool isTransferEnabled() const { return m_transferEnabled; }
    bool isPromoteEnabled() const { return m_promoteEnabled; }
    bool isDemoteEnabled() const { return m_demoteEnabled; }
    bool isKickEnabled() const { return m_kickEnabled; }
    bool isTeleportAllowed() const { return m_teleportAllowed; }
    bool isClosing() const { return m_closing; }
    // Whether a rank change waits for the server's answer.
    bool isRankChangePending() const { return m_rankChangePending; }
    engine::Label* getNameText() const { return m_nameTxt.get(); }
    engine::Sprite* getRankUp() const { return m_rankUp.get(); }
    engine::Sprite* getRankDown() const { return m_rankDown.get(); }
    engine::Node* getLeaderBackground() const { return m_lingzhuBg.get(); }
    engine::Node* getNormalBackground() const { return m_nomalBg.get(); }
    engine::Node* getPost(int post) const;
    engine::Node* getDeleteButton() const { return m_delBtn.get(); }
    engine::Node* getFriendButton() const { return m_friendBtn.get(); }
    engine::Node* getHeadNode() const { return m_headNode.get(); }
    engine::Node* getClickNode() const { return m_clickNode.get(); }
    // Runs the action of a state as a tap on its button does.
    void act(int state);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceManagerFunView"; }
    // Releases the world sheet it loaded outside the world.
    ~HVRAllianceManagerFunView() override;

private:
    HVRAllianceManagerFunView() = default;
    bool init() override;
    void setUpLeaderBackground();
    void setUpHead();
    void showRankPictures();
    void registerButton(int position, const char* picture, const char* textKey, int state);
    void prepare(const char* picture, const char* textKey, int state);
    void greyPosition(int position, bool grey);
    void enableButtons(int viewerRank, bool sameAlliance);
    int viewerRank() const;
    bool inSameAlliance() const;
    bool throneWindowOpen() const;
    int64_t leaderAbsence() const;
    void refusalHint();
    void close();
    void playFadeOut();
    void chatLine(const std::string& key, const std::vector<std::string>& values);
    void setRankPictures(int up, int down);
    void addParticle();
    void crowns(bool up, float delay);
    void playAnimation(const char* name);

    void leaderTransFun();
    // The "al.leader.trans" reply, either outcome.
    void leaderTransSuccess(engine::Ref* result);
    void changeRank(int rank, int post);
    void upRankFun();
    void downRankFun();
    void renming(int post);
    void onDelBtnClick();
    void kickOutFun();
    void takeOver();
    void replaceLeaderFun();
    void replaceSuccess(engine::Ref* result);
    void shanRangSuccess(engine::Ref* result);
    void inviteCallBack(engine::Ref* result);
    void applyFriend();
    void onClickClose(engine::Ref*, engine::Control::EventType);
    void onClickFriend(engine::Ref*, engine::Control::EventType);

    HVRSafeObject<HVRAllianceMemberInfo> m_target;
    engine::Vec2 m_startPosition;
    bool m_inviteMode = false;
    bool m_closing = false;
    bool m_teleportAllowed = true;
    bool m_transferEnabled = false, m_promoteEnabled = false, m_demoteEnabled = false, m_kickEnabled = false;
    bool m_rankChangePending = false;
    bool m_worldSheetLoaded = false;
    std::vector<HVRSafeObject<engine::Node>> m_buttonNodes;
    std::vector<int> m_buttonStates;
    std::vector<std::string> m_extraPictures, m_extraTexts;
    std::vector<int> m_extraStates;
    HVRSafeObject<engine::Node> m_headNode;
    HVRSafeObject<HVRHeadImgNode> m_headImage;
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_particleBatches;

    HVRSafeObject<engine::Node> m_nomalBg, m_lingzhuBg, m_personBg, m_icon, m_clickNode, m_parNode, m_parNode2;
    HVRSafeObject<engine::Scale9Sprite> m_nameTxtSpr;
    HVRSafeObject<engine::Label> m_nameTxt;
    HVRSafeObject<engine::ControlButton> m_delBtn, m_friendBtn;
    HVRSafeObject<engine::Sprite> m_rankUp, m_rankDown;
    std::array<HVRSafeObject<engine::Node>, kPositions> m_node, m_btnNode, m_nodeClick;
    std::array<HVRSafeObject<engine::Label>, kPositions> m_nameText;
    std::array<HVRSafeObject<engine::Node>, 4> m_renming;
    std::array<HVRSafeObject<engine::Label>, 4> m_lengzhuText;
};
