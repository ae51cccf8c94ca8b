#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRLabelBMFont;
class HVRLabelTTF;
class HVRWaitView;

// The lord level-up popup (layout "UserUpgradeView"): the level after the last rewarded one, the
// power and talent points it adds, its reward items ("level_item" of item 100099 + level, one grid
// each, three to a row) and, from player level 4 with the share "level_up" on, a share panel.
// Any tap outside the share button, the close handler or a finished share claims the level
// ("levelUp.reward") and closes; the reply opens the next level's popup while one is left.
class HVRUserUpgradeDlg : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public HVRMultiColumnTableViewDataSource,
                          public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "UserUpgradeView";
    static constexpr int kLevelZeroItem = 100099;  ///< item 100099 + level holds the level's data
    static constexpr int kGridsInRow = 3;
    static constexpr float kGridWidth = 170;
    static constexpr float kGridHeight = 150;
    static constexpr float kRowStep = 150;  ///< the list's growth per further row, the share panel's move
    static constexpr int kGridNodeTag = 1000;
    static constexpr int kIconTag = 999;
    static constexpr int kFireworkTag = 1000;  ///< + burst number
    static constexpr float kShareCloseDelay = 0.12f;
    static constexpr int kPayingLevel = 6;  ///< the player level that sets the paying flag

    // Observes "MFBFeedDialogResult" for its whole life.
    static HVRUserUpgradeDlg* create();
    ~HVRUserUpgradeDlg() override;

    void onEnter() override;
    void onExit() override;
    // Claims every touch that does not begin inside the share button; one that ends outside it
    // claims the reward.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Sends "levelUp.reward" for the offered level and closes.
    void onRewardBtnClick(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onShareBtnClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onCloseUserUpgradeDlg(engine::Ref* sender = nullptr,
                               engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The post was published: the claim 0.12 s later.
    void shareSuccess(engine::Ref* object);
    void delayClose(float dt);

    void playLvAnim();
    void playLvParticle();
    void playhatParticle();
    void playGiftAnim(float dt);
    void playGiftEndAnim();
    void playGetRewardAnim();

    // The level this popup offers.
    int getOfferedLevel() const { return m_level; }
    const std::vector<std::string>& getRewardIds() const { return m_rewardIds; }
    // The grid cells made so far, in order.
    engine::Array* getGridCells() const { return m_gridCells.get(); }
    HVRMultiColumnTableView* getGrid() const { return m_grid.get(); }
    engine::Node* getRewardList() const { return m_rewardlist.get(); }
    engine::Node* getLikeNode() const { return m_likeNode.get(); }
    engine::Node* getPortraitNode() const { return m_pic.get(); }
    HVRLabel* getPowerGain() const { return m_powNumLabel.get(); }
    HVRLabel* getTalentGain() const { return m_skillNumLabel.get(); }
    HVRLabelBMFont* getLevelLabel() const { return m_levelNum.get(); }
    engine::ControlButton* getShareButton() const { return m_shareBtn.get(); }
    engine::ControlButton* getFbShareButton() const { return m_fbShareBtn.get(); }
    int getBurstsStarted() const { return m_burstsStarted; }

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRUserUpgradeDlg"; }

private:
    HVRUserUpgradeDlg() = default;
    bool init() override;
    // The power and talent points of a level's row; 0 for a missing row.
    static void levelData(int level, int64_t& power, int64_t& endowment);

    HVRSafeObject<HVRMultiColumnTableView> m_grid;
    HVRSafeObject<HVRLabel> m_powLabel, m_powNumLabel, m_skillLabel, m_skillNumLabel;
    HVRSafeObject<engine::Node> m_rewardlist, m_LvAnimNode, m_hatAnimNode, m_likeNode;
    HVRSafeObject<engine::Array> m_gridCells;
    HVRSafeObject<HVRLabelTTF> m_fbTxt;
    HVRSafeObject<engine::ControlButton> m_fbShareBtn;
    HVRSafeObject<HVRWaitView> m_waitView;
    HVRSafeObject<engine::Sprite> m_dibanSprR;
    HVRSafeObject<engine::ControlButton> m_shareBtn;
    HVRSafeObject<HVRLabel> m_shareText;
    HVRSafeObject<engine::Node> m_pic;  ///< holds the portrait
    HVRSafeObject<HVRLabelBMFont> txtLevel, m_levelNum;
    std::vector<std::string> m_rewardIds;
    int m_level = 1;
    int m_burstsStarted = 0;
    int m_burstsEnded = 0;
    bool m_sheetsHeld = false;
    bool m_claimed = false;
};
