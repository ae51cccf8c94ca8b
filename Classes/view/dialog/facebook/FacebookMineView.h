#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRFBFriendInfo.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/facebook/FBFriendStrip.h"

class HVRLabel;

// The social gold mine (layout "FacebookMineView"), full screen: the player sends himself to work
// ("mine.self"), friends' helps add miners, and the mine is dug ("mine.dig") once all are there.
// It shows the sleeping or working scene, the friend strip, the workers, the gold hook rising as
// miners gather and a speech bubble; a one-second step keeps it up to date.
class FacebookMineView : public HVRBaseDialog,
                         public engine::MemberVariableAssigner,
                         public engine::SelectorResolver,
                         public engine::TableViewDataSource,
                         public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "FacebookMineView";
    static constexpr int kSheet = 207;
    static constexpr int kPlaceholderBase = HVRFBFriendInfo::kFillerBase;
    static constexpr int kPlaceholdersWhenFew = HVRFBFriendInfo::kFillersUpTo;
    static constexpr int kFriendPollLimit = FBFriendStrip::kPollLimit;  ///< polls of the friend list before giving up
    static constexpr int kMaxRope = 230;
    static constexpr float kBarWidth = 250, kBarHeight = 22;
    static constexpr float kWorkerPitch = 70;
    static constexpr int kBubbleShown = 5, kBubbleHidden = 60;
    static constexpr const char* kSleep = "Sleep";
    static constexpr const char* kWakeUp = "WakeUp";
    static const engine::Size kTile;  ///< 110 by 155

    static FacebookMineView* create();
    ~FacebookMineView() override;

    // --- handlers (resolved by name) ---
    void onBtnSendClick(engine::Ref* sender, engine::Control::EventType event);
    void onLVInfoBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onFBInfoBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onCallHelpClick(engine::Ref* sender, engine::Control::EventType event);
    void onRecordClick(engine::Ref* sender, engine::Control::EventType event);
    void onfriendInfoClick(engine::Ref* sender, engine::Control::EventType event);
    void onExpHelpClick(engine::Ref* sender, engine::Control::EventType event);

    // --- notifications, replies and timers ---
    void afterGetFriendsInfo(engine::Ref* object);
    void afterGetRequestResult(engine::Ref*) {}
    void updateWorkers(engine::Ref* object);
    // Reply of "mine.self", success or failure: the record, the workers, the send button.
    void getWorkersFromServer(engine::Ref* result);
    // Reply of "mine.dig", success or failure.
    void digMineSuccess(engine::Ref* result);
    // Polls the stored friend list once a second; stops once the list is in or after 30 polls. A
    // text read before is not read again; a new list of friends is asked of the server once.
    void checkFriendsData(float dt);
    // Reply of the strip's "mine.friend": the friends' kingdoms, game uids and calls for help.
    void updateServerData(engine::Ref* result);
    // The one-second step: lock, bubble, send button, scene.
    void checkCall(float dt);
    void parseWorker(const std::string& helpInfo);
    void freshWorker();
    void updateLine();

    // --- what the tests read ---
    engine::Array* getShownFriends() const { return m_strip.shown(); }
    engine::Array* getAllFriends() const { return m_strip.all(); }
    engine::TableView* getFriendTable() const { return m_strip.table(); }
    engine::Array* getWorkers() const { return m_workers.get(); }
    engine::ScrollView* getWorkerView() const { return m_workerView.get(); }
    const std::string& getScene() const { return m_scene; }
    int getRopeLength() const { return m_ropeLength; }
    int getHookDrop() const { return m_hookDrop; }
    bool isPollingFriends() const { return m_strip.isPolling(); }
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
    std::string getDescription() const override { return "FacebookMineView"; }

private:
    FacebookMineView();
    bool init() override;
    void startFriendPolling();
    void takeFriends(const HVRFBFriendInfo::List& friends);
    void sendWorker();
    // The send button outside the dig case: the help cool-down or "send to work".
    void showSendState(double helpLeft);
    void runScene(const char* name);
    void addWorkerCell(HVRFBFriendInfo* record, const engine::Vec2& position);
    void openTip(const char* key);

    FBFriendStrip m_strip;
    HVRSafeObject<engine::ScrollView> m_workerView;
    HVRSafeObject<engine::Array> m_workers;
    bool m_justSentToWork = false;
    bool m_sheetLoaded = false;
    int m_ropeLength = 0;
    int m_hookDrop = 0;
    int m_bubbleCountdown = 0;
    int m_tick = 0;
    std::string m_scene;

    HVRSafeObject<engine::Scale9Sprite> m_viewBg, m_progress, m_goldGouLine;
    HVRSafeObject<HVRLabel> m_lvTxt, m_workerNum, m_timeTxt, m_btnTime, m_btnSendTxt, m_goldTxt, m_dialogTxt;
    HVRSafeObject<engine::ControlButton> m_btnSend, m_LVInfoBtn, m_FBInfoBtn, m_btnCallHelp, m_btnRecord;
    HVRSafeObject<engine::Node> m_friendNode, m_workerNode, m_mineNode, m_gouGlod, m_dialogNode, m_dialogArea,
        m_btnNode, m_frieNode, m_smokingNode, m_moveNode, m_buttomNode, m_bgNode, m_par1, m_par2;
};
