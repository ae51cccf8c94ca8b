#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRAllianceDonateInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRHeadImgNode;
class HVRLabel;
class HVRLabelTTF;

// A row of the donation ranking (layout "AllianceDonateRankCell", 640 x 90): place, head picture,
// rank badge, name, donation and alliance honour; a tap opens the member's actions, or the
// player's own profile.
class HVRAllianceDonateRankCell : public CCTableViewTouchIFCell,
                                  public engine::SelectorResolver,
                                  public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceDonateRankCell";
    static constexpr float kHeadSize = 60;
    static constexpr float kTapSlack = 20;

    static HVRAllianceDonateRankCell* create(HVRAllianceDonateInfo* record, int index);
    ~HVRAllianceDonateRankCell() override;

    void onEnter() override;
    void onExit() override;
    // The record is kept, not owned: the dialog's rows hold it.
    void setData(HVRAllianceDonateInfo* record, int index);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    HVRAllianceDonateInfo* getRecord() const { return m_record; }
    int getIndex() const { return m_index; }
    HVRLabel* getNumText() const { return m_numText.get(); }
    HVRLabelTTF* getNameText() const { return m_text1.get(); }
    HVRLabel* getDonationText() const { return m_text2.get(); }
    HVRLabel* getHonorText() const { return m_text3.get(); }
    engine::Node* getPlaceMark(int place) const { return m_numspr[place].get(); }
    engine::Node* getPlaceBackground(int place) const { return m_nodeBg[place].get(); }
    engine::Node* getInnerFrame() const { return m_neikuang.get(); }
    engine::Node* getNumCircle() const { return m_numCircle.get(); }
    engine::Node* getOtherHeadFrame() const { return m_otherheadSpr.get(); }
    engine::Node* getHeadNode() const { return m_headNode.get(); }
    engine::Node* getTouchArea() const { return m_hintBGNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceDonateRankCell"; }

private:
    HVRAllianceDonateRankCell() = default;
    bool init() override;

    HVRAllianceDonateInfo* m_record = nullptr;
    int m_index = 0;
    engine::Vec2 m_touchStart;
    HVRSafeObject<HVRHeadImgNode> m_headImg;
    HVRSafeObject<HVRLabel> m_numText, m_text2, m_text3;
    HVRSafeObject<HVRLabelTTF> m_text1;
    HVRSafeObject<engine::Scale9Sprite> m_sprBG[4], m_neikuang;
    HVRSafeObject<engine::Sprite> m_numspr[3], m_otherheadSpr, m_numCircle;
    HVRSafeObject<engine::Node> m_nodeBg[3], m_nodeBgAll, m_headNode, m_rankNode, m_hintBGNode;
};

// The alliance's members ranked by their donations (layout "AllianceDonateRank"): today, all
// time and this week. Today's and the week's rankings count down to their next refresh and ask
// again when it passes, once per refresh time.
class HVRAllianceDonateRankDlg : public HVRBaseDialog,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner,
                                 public engine::TableViewDataSource,
                                 public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "AllianceDonateRank";
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 90;
    static constexpr const char* kCountdownKey = "donateRankCountdown";
    enum Tab { kToday = 0, kAllTime = 1, kWeek = 2 };

    // The argument is not read: the ranking opens on today.
    static HVRAllianceDonateRankDlg* create(int type);
    ~HVRAllianceDonateRankDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void onClickTodayBtn(engine::Ref* sender, engine::Control::EventType event);
    void onClickHistoryBtn(engine::Ref* sender, engine::Control::EventType event);
    void onClickWeekBtn(engine::Ref* sender, engine::Control::EventType event);
    void showTab(int tab);
    // Shows the tab's list again (also on each ranking reply).
    void updateInfo(engine::Ref* object = nullptr);
    // One countdown step: the time left, or the ranking asked again once it passed.
    void tickCountdown();
    // "msg_alliance_data_change" with a member's uid as text: the member leaves the rankings.
    void removeMember(engine::Ref* object);

    // The countdown's text: days with "103005" before a day's hh:mm:ss.
    static std::string countdownText(int seconds);

    int getTab() const { return m_tab; }
    int getType() const { return m_type; }
    double getRefreshTime() const { return m_refreshTime; }
    const std::vector<HVRSafeObject<HVRAllianceDonateInfo>>& getList() const { return m_list; }
    engine::TableView* getTable() const { return m_table.get(); }
    HVRLabel* getTimeLeftText() const { return m_timeLeftText.get(); }
    engine::Node* getTimeNode() const { return m_timeNode.get(); }
    engine::ControlButton* getTabButton(int tab) const;
    bool isCountingDown() const;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceDonateRankDlg"; }

private:
    HVRAllianceDonateRankDlg() = default;
    bool init() override;
    void request(int tab);
    void stopCountdown();

    int m_type = 0;
    int m_tab = kToday;
    bool m_allLoaded = false;
    bool m_weekLoaded = false;
    bool m_sheetLoaded = false;
    double m_refreshTime = 0;
    // Per tab, the refresh time for which the ranking was asked again after it passed.
    double m_askedAgainFor[3] = {0, 0, 0};
    HVRSafeObject<engine::Array> m_rows;
    std::vector<HVRSafeObject<HVRAllianceDonateInfo>> m_list;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::ControlButton> m_todayBtn, m_historyBtn, m_weekBtn;
    HVRSafeObject<engine::Node> m_infoList, m_totalNode, m_timeNode;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<HVRLabel> m_timeTitleText, m_timeLeftText, m_textTitle1, m_textTitle2, m_textTitle3;
};
