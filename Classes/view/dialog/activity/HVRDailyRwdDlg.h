#pragma once

#include <random>
#include <string>
#include <unordered_set>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRFBFriendInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRWaitView;

// The port's seven-day sign-in as a pop-up with the social-network friends panel (layout
// "qiandaoView"): a cell for each day the port controller holds, today's claim ("signIn.reward")
// and a tick panel of at most 20 friends drawn from the kit's two lists. A finished request dialog
// of the kit records its id ("feed.record") and claims. The claim replies "port.loginRd.end" and
// "port.vip.loginRd.end" end a claim, whatever day they carry.
class HVRDailyRwdDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "qiandaoView";
    static constexpr int kSpinnerMask = 64;
    static constexpr size_t kPanelFriends = 20;     ///< friends shown at most
    static constexpr size_t kInstalledShown = 14;   ///< installed friends drawn at most
    static constexpr size_t kInvitableShown = 6;    ///< invitable friends drawn at most
    static constexpr int kInstalledDraws = 200;     ///< draws from the installed list
    static constexpr int kInvitableDraws = 100;     ///< draws from the invitable list
    static constexpr float kFirstCheck = 0.5f;      ///< seconds between checks for both lists
    static constexpr float kCheckAfterBind = 0.35f; ///< the same after a bind

    // The friends part's lists and the selection of the panel.
    struct Friends {
        HVRFBFriendInfo::List installed;          ///< friends who play ("MFBFriendsList")
        HVRFBFriendInfo::List invitable;          ///< friends to invite ("MFBInviteFriends")
        HVRFBFriendInfo::List selection;          ///< the panel's friends, at most kPanelFriends
        std::unordered_set<std::string> picked;   ///< ids drawn or added by the top-up
        int newNum = 0;                           ///< invitable friends in the selection
        int oldNum = 0;                           ///< installed friends in the selection
        std::mt19937 source{std::random_device{}()};

        // A new selection: up to 14 installed and 6 invitable friends drawn, then topped up in
        // list order to 20.
        void addFriends();
        void clear();
    };

    static HVRDailyRwdDlg* create();
    ~HVRDailyRwdDlg() override;

    // --- handlers ---
    void onClickRwdBtn(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickTipBtn(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSelectClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onFriendClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);

    // --- the calendar ---
    // Puts the wait mark on the claim button and sends today's claim unless it is claimed.
    void getDailyReward();
    void refreshTitle();
    void refreshBtnState();
    void generateData(engine::Ref* = nullptr);
    void onRmvWaitInter1(engine::Ref* object);
    void onRmvWaitInter2(engine::Ref* object);
    void yesFuns();

    // --- the friends ---
    void afterGetFriendsInfo(engine::Ref* object);
    void getInviteFriends(engine::Ref* object);
    void loginSuccess(engine::Ref* object);
    void bindSuccess(engine::Ref* object);
    void getRequestFriends(engine::Ref* object);
    void addFriends() { m_friends.addFriends(); }
    void initFriend();
    void checkFriend(float dt);

    int getHighlightDay() const { return m_highlightDay; }
    int getListsReceived() const { return m_listsReceived; }
    const Friends& getFriends() const { return m_friends; }
    HVRWaitView* getWaitView() const { return m_waitView1.get(); }
    engine::ControlButton* getRwdBtn() const { return m_rwdBtn.get(); }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }
    engine::Node* getFriendNode() const { return m_friendNode.get(); }
    engine::Node* getScNode() const { return m_scNode.get(); }
    engine::Node* getMoveNode() const { return m_moveNode.get(); }
    engine::Node* getInfoNode() const { return m_infoNode.get(); }
    engine::Node* getShipPicNode() const { return m_shipPicNode.get(); }
    engine::Sprite* getSelectSpr() const { return m_selectSpr.get(); }
    engine::Sprite* getLeftSpr() const { return m_leftSpr.get(); }
    engine::Sprite* getRightSpr() const { return m_rightSpr.get(); }
    HVRLabel* getTipTxt3() const { return m_tipTxt3.get(); }

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRDailyRwdDlg"; }

private:
    HVRDailyRwdDlg() = default;
    bool init() override;
    // The friends part's start: lists asked for when the player is logged in to the network.
    void startFriends();
    // One list arrived: the array of the notice, or the stored text (kept in the game data's cache).
    void takeList(engine::Ref* object, HVRFBFriendInfo::List& list, const char* storeKey, std::string& cache);
    void askForLists(float interval);
    void stopCheck();
    void removeMark(HVRSafeObject<HVRWaitView>& mark);

    HVRSafeObject<engine::Node> m_bgNode;
    HVRSafeObject<engine::Node> m_shipPicNode;
    HVRSafeObject<engine::Node> m_topNode;
    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::Node> m_dayNode;
    HVRSafeObject<engine::Node> m_bottomNode;
    HVRSafeObject<HVRLabel> m_vipLabel;
    HVRSafeObject<engine::ControlButton> m_rwdBtn;
    HVRSafeObject<engine::ControlButton> m_tipBtn;
    HVRSafeObject<engine::ControlButton> m_friendBtn;
    HVRSafeObject<engine::ControlButton> m_selectBtn;
    HVRSafeObject<HVRLabel> m_friendTxt;
    HVRSafeObject<engine::Node> m_friendNode;
    HVRSafeObject<engine::Node> m_rwdList;
    HVRSafeObject<engine::Sprite> m_leftSpr;
    HVRSafeObject<engine::Sprite> m_rightSpr;
    HVRSafeObject<engine::Sprite> m_selectSpr;
    HVRSafeObject<engine::Node> m_scNode;
    HVRSafeObject<engine::Node> m_moveNode;
    HVRSafeObject<HVRLabel> m_tipTxt1;
    HVRSafeObject<HVRLabel> m_tipTxt2;
    HVRSafeObject<HVRLabel> m_tipTxt3;
    HVRSafeObject<engine::Node> m_infoNode;

    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<HVRWaitView> m_waitView1;  ///< on the claim button during a claim
    HVRSafeObject<HVRWaitView> m_waitView2;  ///< during a VIP claim
    int m_highlightDay = 0;                  ///< the day to be claimed
    Friends m_friends;
    int m_listsReceived = 0;                 ///< friend lists arrived; the panel is built at 2
    int m_num = 0;                           ///< friend count of a claim; always 0 here
    bool m_checking = false;                 ///< checkFriend is scheduled
    bool m_sheetsHeld = false;
};
