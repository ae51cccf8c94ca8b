#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "model/FightInfo.h"
#include "model/HVRWorldCityInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class CommandBase;
class FightInfoCell;
class HVRHeadImgNode;
class HVRLabel;

// The war information of the throne or a trebuchet (layout "WarBuildInfo"), in three faces: the
// state (holder, alliance, phase with its live countdown and, for the holder's side or a game
// master, the garrison), the war bulletin (pages of 40 lines, one asked at a time) and the past
// kings (pages while the server has more, newest reign first). A touch outside m_infoBtn and
// m_touchNode closes it.
//
// A countdown that has run out asks for the state again: at once for a new target time, and,
// while the server answers with the same past time, again after 5 s, the wait doubling up to
// 60 s; never while a state request is on its way.
class WarBuildInfoPopUpView : public HVRBaseDialog,
                              public engine::MemberVariableAssigner,
                              public engine::SelectorResolver,
                              public engine::TableViewDataSource,
                              public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "WarBuildInfo";
    static constexpr int kPageLines = 40;
    static constexpr float kFirstRetry = 5;
    static constexpr float kLastRetry = 60;
    static constexpr float kDragDistance = 30;
    enum Face { kStateFace = 1, kBulletinFace = 2, kKingRecordFace = 3 };

    static WarBuildInfoPopUpView* create(HVRWorldCityInfo& info);
    ~WarBuildInfoPopUpView() override;
    std::string getDescription() const override { return "WarBuildInfoPopUpView"; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    virtual void onInfoClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void onHistoryClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void onKingRecordClick(engine::Ref* sender, engine::Control::EventType event);

    // Asks for the state, unless a request is on its way.
    void getData();
    // The state's reply (object: its params).
    void dataBack(engine::Ref* object);
    // The next page of bulletin lines while more may come, one page at a time.
    void getHistoryData();
    void historyDataBack(engine::Ref* result);
    // The next page of past holders, one page at a time.
    void getKingRecordData();
    void kingRecordCallBack(engine::Ref* result);
    virtual void showTab(int face);
    // The countdowns' step, every frame.
    void update(float dt) override;

    // --- what it shows and holds ---
    int getFace() const { return m_face; }
    int getPhase() const { return m_phase; }
    double getTargetTime() const { return m_targetTime; }
    bool isDataReceived() const { return m_dataReceived; }
    bool isStatePending() const { return m_statePending; }
    bool isBulletinPending() const { return m_bulletinPending; }
    bool isKingRecordPending() const { return m_kingRecordPending; }
    bool hasMoreBulletin() const { return m_moreBulletin; }
    int getBulletinStart() const { return m_bulletinStart; }
    int getNextPage() const { return m_nextPage; }
    int getTotalPages() const { return m_totalPages; }
    engine::Array* getBulletin() const { return m_bulletin.get(); }
    engine::Array* getKingRecords() const { return m_kingRecords.get(); }
    engine::TableView* getList() const { return m_list.get(); }
    virtual HVRLabel* getLabel(const std::string& member) const;
    engine::Node* getNode(const std::string& member) const;
    engine::ControlButton* getButton(const std::string& member) const;
    const HVRWorldCityInfo& getCityInfo() const { return m_info; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;

protected:
    // When a past countdown may ask for the state again.
    struct Retry {
        double target = -1;   ///< the past time asked for last
        float wait = 0;       ///< seconds until the same time may be asked for again
        float delay = kFirstRetry;
    };

    explicit WarBuildInfoPopUpView(const HVRWorldCityInfo& info);
    bool initView(const char* layout, std::initializer_list<int> sheets);
    // Asks for the state again for a countdown past its target, as the retry allows.
    void askAgain(Retry& retry, double target);
    // Reloads the list keeping the rows on show.
    void reloadKeepingRows();
    // Seconds left to a target in server ms, rounded up.
    static int secondsLeft(double target);
    bool isThrone() const { return m_info.cityType == WORLD_CITY_THRONE; }
    // The tile the requests name: the main tile, else the tile.
    uint32_t targetIndex() const {
        return m_info.parentCityIndex > 0 ? static_cast<uint32_t>(m_info.parentCityIndex) : m_info.cityIndex;
    }

    // --- what the facility's view changes ---
    virtual const char* notice() const;
    virtual void sendStateRequest();
    virtual CommandBase* makeBulletinRequest(int start, int end);
    virtual CommandBase* makeKingRecordRequest(int page);
    virtual std::string buildingName() const;
    // The title and the holder's caption for the phase.
    virtual void showTitles(int phase);
    // The king's icon beside the holder in peace.
    virtual bool showsKingIcon() const { return isThrone(); }
    // The facility's part of a state reply, before the common one.
    virtual void applyExtra(engine::Dictionary*) {}
    // The facility's buff countdown, before the war's.
    virtual void stepExtra(float) {}
    virtual const char* noKingRecordKey() const { return "110135"; }
    virtual FightInfo* makeRow() const { return FightInfo::create(); }
    virtual FightInfoCell* makeCell() const;

    HVRWorldCityInfo m_info;
    int m_face = kStateFace;
    HVRSafeObject<HVRLabel> m_titleText, m_timeText, m_timeTitle, m_occupyTitle, m_soldierText, m_noRecordText,
        m_noRecordText2, m_allianceName, m_occupyName;
    HVRSafeObject<engine::ControlButton> m_infoBtn, m_historyBtn, m_kingRecordBtn;
    HVRSafeObject<engine::Node> m_iconContainer, m_picNode, m_allianceNode, m_touchNode, m_soldierNode, m_historyNode,
        m_infoNode, m_listNode;

private:
    void releaseSheets();
    void stepWar();

    std::vector<int> m_sheets;
    HVRSafeObject<engine::TableView> m_list;
    HVRSafeObject<HVRLabel> m_measure;
    HVRSafeObject<HVRHeadImgNode> m_headNode;
    bool m_dataReceived = false;
    bool m_statePending = false;
    bool m_bulletinPending = false;
    bool m_kingRecordPending = false;
    double m_targetTime = 0;
    int m_phase = 0;
    Retry m_warRetry;
    HVRSafeObject<engine::Array> m_bulletin, m_kingRecords;
    float m_touchY = 0;
    bool m_moreBulletin = true;
    int m_bulletinStart = 0;
    int m_totalPages = 1;
    int m_nextPage = 1;
    std::set<std::string> m_seenTimes;  ///< "kTime" texts of the records taken, exactly
};
