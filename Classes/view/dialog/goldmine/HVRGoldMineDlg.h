#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRArcBaseDlg.h"

class HVRHeadImgNode;
class HVRLabel;
class HVRMarkupLabel;

// One worker place of the gold mine (layout "goldminecell"): a friend at work with its face and
// countdown, a scripted worker of the first mine, or an "addfriend" place that opens the player
// search when tapped.
class HVRGoldMineCell : public CCTableViewTouchIFCell, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "goldminecell";
    static constexpr const char* kAddFriend = "addfriend";
    static constexpr float kFace = 90;

    static HVRGoldMineCell* create(const std::string& id);
    ~HVRGoldMineCell() override;
    void setData(const std::string& id);
    const std::string& getUid() const { return m_id; }
    // The countdown: the mine's left time while it is at least a second.
    void updateTime(float dt);

    HVRLabel* getNameLabel() const { return m_lblName.get(); }
    HVRLabel* getCountdownLabel() const { return m_lblCd.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getTimeNode() const { return m_sprTimeBgNode.get(); }
    // The picture file shown for the face; empty for the "addfriend" place.
    const std::string& getFacePicture() const { return m_facePicture; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRGoldMineCell"; }

private:
    HVRGoldMineCell();
    bool initWith(const std::string& id);
    void startCountdown();
    void stopCountdown();

    std::string m_id;
    std::string m_facePicture;
    HVRSafeObject<HVRHeadImgNode> m_headImgNode;
    HVRSafeObject<engine::Node> m_iconNode, m_iconNode2, m_sprTimeBgNode;
    HVRSafeObject<engine::Sprite> m_sprTimeBg;
    HVRSafeObject<HVRLabel> m_lblCd, m_lblName;
};

// The friends' gold mine (layout "goldminedlg"): five worker places, a bar of five segments, the
// help rules, the go button (start with free friends, or send them to help), the call-back of
// friends long off line, the add-friend button and the reward box. Everything comes from the
// gold-mine controller; the dialog sends its requests and redraws on its notifications.
class HVRGoldMineDlg : public HVRArcBaseDlg,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::TableViewDataSource,
                       public HVRTableViewDelegate,
                       public HVRGuideTarget {
public:
    static constexpr const char* kLayout = "goldminedlg";
    static constexpr int kPlaces = 5;
    static constexpr float kRowWidth = 114, kRowHeight = 140;
    static constexpr float kSegmentStep = 90;  ///< the bar's segment k starts at (k - 1) * 90 + 2

    static HVRGoldMineDlg* create();
    ~HVRGoldMineDlg() override;
    using HVRArcBaseDlg::init;
    bool init() override;

    // --- the tutorial's targets ---
    engine::Node* getGoldMineGuideNode() const;
    // Answers "goldmine_go".
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return area == "goldmine_go" ? getGoldMineGuideNode() : nullptr;
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override { (void)param; return false; }

    // The places shown: the workers, then "addfriend" up to five.
    const std::vector<std::string>& getPlaces() const { return m_places; }
    engine::TableView* getRow() const { return m_tableView.get(); }
    engine::Node* getProgressNode() const { return m_nodeProgress.get(); }
    engine::ControlButton* getGoButton() const { return m_goBtn.get(); }
    engine::ControlButton* getCallBackButton() const { return m_callBackBtn.get(); }
    engine::ControlButton* getRewardButton() const { return m_btnReward.get(); }
    engine::Sprite* getClosedBox() const { return m_sprGoldMineBox.get(); }
    engine::Node* getRewardBubble() const { return m_nodeReward.get(); }
    engine::Node* getNewApplyMark() const { return m_sprFriendNew.get(); }
    HVRMarkupLabel* getDescriptionLabel() const { return m_richDes.get(); }

    void refreshView(engine::Ref* object = nullptr);
    void refreshBtns();
    // The bar: the background, segments 1 to count (at most five) and the marker after the last.
    void refreshProgress(int count);
    // Every second: the red mark; a finished run closes every dialog.
    void updateTime(float dt);
    void afterWork(engine::Ref* object);
    void showBoxBtn();
    void doGo(const std::string& uids);
    void doAddFriend(engine::Ref* object = nullptr);
    void enableGoBtn(engine::Ref* object = nullptr);

    void onGoClick(engine::Ref* sender = nullptr,
                   engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onFriendClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onCallBackClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onBoxClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    // The uids of free friends for the go button, joined by "|", at most the help left.
    static std::string freeFriendUids(int& taken);
    // Opens the player search in its add-a-friend mode as a full-screen view.
    static void openFriendSearch();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRGoldMineDlg"; }

private:
    HVRGoldMineDlg();

    std::vector<std::string> m_places;
    HVRSafeObject<engine::TableView> m_tableView;
    HVRSafeObject<HVRMarkupLabel> m_richDes;
    HVRSafeObject<engine::ControlButton> m_goBtn, m_callBackBtn, m_btnReward;
    HVRSafeObject<engine::Node> m_infoList, m_nodeRich1, m_nodeBox, m_nodeProgress, m_nodeReward;
    HVRSafeObject<HVRLabel> m_nameLabel, m_lblTitle2, m_lblDes;
    HVRSafeObject<engine::Sprite> m_sprFriendNew, m_sprGoldMineBox;
    bool m_sheetLoaded = false;
    bool m_boxTouched = false;
};
