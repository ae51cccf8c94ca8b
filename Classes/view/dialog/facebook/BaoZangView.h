#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRFBFriendInfo.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/facebook/FBFriendStrip.h"

class HVRLabel;

// The social-network treasure mine (layout "BaozangView"), opened full screen by the tavern's ring:
// the box (locked with a countdown, closed, open), the level and miners bar, the strip of friends
// who play (asking friends first, then invite tiles), the social-network login and the help
// overlay. It links the account, loads the friend lists from the social network, asks the server
// which friends play and ask for help ("mine.friend"), calls for help and digs the box; a dig
// plays the reward sequence on the view's own scheduler.
class BaoZangView : public HVRBaseDialog,
                    public engine::MemberVariableAssigner,
                    public engine::SelectorResolver,
                    public engine::TableViewDataSource,
                    public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "BaozangView";
    static constexpr int kSheet = 207;
    static constexpr int kPlaceholderBase = HVRFBFriendInfo::kFillerBase;
    static constexpr int kPlaceholdersWhenFew = HVRFBFriendInfo::kFillersUpTo;
    static constexpr int kFriendPollLimit = FBFriendStrip::kPollLimit;  ///< polls of the friend list before giving up
    static constexpr float kBarWidth = 408, kBarHeight = 22;
    static constexpr int kHelpFireTag = 999;           ///< the fire around the help button
    static const engine::Size kTile;                   ///< 110 by 155

    static BaoZangView* create();
    ~BaoZangView() override;
    // The help overlay is shown (class-wide; a new view clears it).
    static bool getTipFlag();

    // --- handlers (resolved by name) ---
    void onFBInfoBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onCallHelpClick(engine::Ref* sender, engine::Control::EventType event);
    void onRecordClick(engine::Ref* sender, engine::Control::EventType event);
    void onLoginClick(engine::Ref* sender, engine::Control::EventType event);
    void onHelpClick(engine::Ref* sender, engine::Control::EventType event);
    void onfriendInfoClick(engine::Ref* sender, engine::Control::EventType event);
    void onExpHelpClick(engine::Ref* sender, engine::Control::EventType event);

    // --- notifications and replies ---
    void afterGetFriendsInfo(engine::Ref* object);
    void loginSuccess(engine::Ref* object);
    void bindSuccess(engine::Ref* object);
    void faceHelpChange(engine::Ref* object);
    void requestShareHandle(engine::Ref* object);
    void FbRequestUserId(engine::Ref* object);
    void getInviteFriends(engine::Ref* object);
    void openInviteFriends(engine::Ref* object);
    void askForHelpHandle(engine::Ref* object);
    void updateServerData(engine::Ref* result);
    void afterGetRequestResult(engine::Ref*) {}
    void callHelpSuccess(engine::Ref*) {}

    // --- timers ---
    // Polls the stored friend list once a second; stops once the list is in or after 30 polls. A
    // text read before is not read again.
    void checkFriendsData(float dt);
    // The box: lock countdown, miners, ready look; once a second while scheduled.
    void checkBaoZang(float dt);
    // Starts the friend polling anew (one timer per view) and runs it once.
    void startFriendPolling();

    // --- the dig and its reward sequence ---
    // Success of "mine.dig": the record, the reward credited, then the sequence.
    void digMineSuccess(engine::Ref* result);
    // Failure or time-out of "mine.dig": the miners as they were before it.
    void digFail(engine::Ref* result);
    void playRewardAni(float dt);
    void playParAni(float dt);
    void openRewardView(float dt);
    void showCD(float dt);

    // --- the help overlay ---
    // Frames a rectangle of the node with fire, batched by blend function or directly.
    void addParticle(engine::Node* node, const engine::Vec2& origin, const engine::Size& size, bool batched);
    void addParticleToBatch(engine::Node* node, engine::ParticleSystem* particle);

    // --- what the tests and the main job read ---
    engine::Array* getShownFriends() const { return m_strip.shown(); }
    engine::Array* getAllFriends() const { return m_strip.all(); }
    engine::Array* getInviteRows() const { return m_inviteFriendRows.get(); }
    // The friends who play as the picker's dictionaries (flag "1"), made when first asked for.
    engine::Array* getInstalledRows() const;
    engine::TableView* getFriendTable() const { return m_strip.table(); }
    engine::Dictionary* getDigReply() const { return m_digReply.get(); }
    int getDigCooldown() const { return m_digCooldown; }
    int getRewardMultiple() const { return m_rewardMultiple; }
    bool getCallHelpSent() const { return m_callHelpSent; }
    int getFriendPolls() const { return m_strip.polls(); }
    bool isPollingFriends() const { return m_strip.isPolling(); }
    const std::vector<engine::Rect>& getMaskHoles() const { return m_maskHoles; }
    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getParticleBatches() const { return m_particleBatches; }
    engine::RenderTexture* getMask() const { return m_mask.get(); }
    engine::Node* member(const std::string& name) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return kTile; }
    engine::Size cellSizeForTable(engine::TableView*) override { return kTile; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "BaoZangView"; }

private:
    BaoZangView();
    bool init() override;
    void delayShow(float dt);
    void delayUseData(float dt);
    void delayCheck(float dt);
    void delayParseInvite(float dt);
    void showTipHandle(float dt);
    // Asks the social network for both lists once per view.
    void requestFriendLists();
    // The friend lists: records from the stored text; the strip rebuilt and the placeholders.
    void takeFriends(const HVRFBFriendInfo::List& friends);
    void setMinerBar(float ratio);
    void showTips(bool shown);
    void hideTips();

    static bool s_tipFlag;

    FBFriendStrip m_strip;
    HVRSafeObject<engine::Array> m_inviteFriendRows;
    mutable HVRSafeObject<engine::Array> m_installedFriendRows;
    mutable bool m_installedRowsMade = false;  ///< the installed rows hold the friends of the strip
    HVRSafeObject<engine::Dictionary> m_digReply;
    int m_digCooldown = 0;
    int m_rewardMultiple = 0;
    int m_minersBeforeDig = 0;
    bool m_callHelpSent = false;
    bool m_openedBound = false;
    bool m_friendListsRequested = false;
    bool m_sheetLoaded = false;
    std::string m_boundUserId;
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_particleBatches;
    std::vector<engine::Rect> m_maskHoles;
    HVRSafeObject<engine::RenderTexture> m_mask;

    HVRSafeObject<engine::Scale9Sprite> m_viewBg, m_progress;
    HVRSafeObject<HVRLabel> m_titleTxt, m_lvTxt, m_helpDesc, m_loginDesc, m_loginBtnTxt, m_timeTxt, m_cdTxt;
    HVRSafeObject<engine::ControlButton> m_btnLv, m_FBInfoBtn, m_btnCallHelp, m_btnRecord, m_helpBtn;
    HVRSafeObject<engine::Node> m_friendNode, m_bgNode, m_moveNode, m_buttomNode, m_helpNode, m_helpTipNode,
        m_loginTipNode, m_fbLoginNode, m_boxNode, m_boxOpen, m_boxClose, m_boxEffectNode, m_lockNode,
        m_clickRewardArea, m_fireNode1, m_fireNode2, m_introNode;
};
