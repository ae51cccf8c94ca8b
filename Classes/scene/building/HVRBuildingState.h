#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRArmyInfo;

// The bubble over one building of the own city: its time bar while a job runs and the one-touch
// target of what can be done now (free finish, alliance help, collect a finished job or the
// output, prison, free prayer, merchant). It keeps itself current: a one-second pass, the
// "msg_check_time" notice and, for resource buildings, a 15-second gauge refresh. The building
// node creates, places and removes it. Main thread only.
class HVRBuildingState : public HVRAniNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "BuildStateView";
    static constexpr int kTimeBarTag = 765;
    static constexpr int kTargetTouchPriority = 4;  ///< of the seven target buttons

    // The targets, by the kinds of onHideBtn and onPlayCanRec.
    enum Target {
        kFree = 1,       ///< finish the building job for free
        kRec = 2,        ///< collect a finished queue job
        kHelp = 3,       ///< ask the alliance for help
        kGet = 4,        ///< collect a resource building's output
        kPrison = 5,
        kSacrifice = 6,  ///< pray for free at the wishing pool
        kStore = 7,      ///< visit the travelling merchant
    };

    // A bubble for the building; null when it has nothing to show: no record, or idle without a
    // queue job (the alliance-help building, wishing pool, prison and merchant excepted). An idle
    // resource building gets the get target.
    static HVRBuildingState* create(int buildingKey);
    ~HVRBuildingState() override;

    void onEnter() override;
    void onExit() override;

    int getBuildKey() const { return m_buildKey; }
    // 0 for the building's own job, the queue type of a production building, -1 for none.
    int getQueueType() const { return m_queueType; }
    int getQid() const { return m_qid; }
    int getTotalTime() const { return m_totalTime; }
    int getLeftTime() const { return m_leftTime; }
    // A job shown that began less than 5 seconds ago.
    bool isNewCreate() const { return m_totalTime > 0 && m_leftTime > 0 && m_totalTime - m_leftTime < 5; }

    // The one-second pass: times, bar, label and the targets that follow the job.
    void onEnterFrame(float dt = 0);
    // "msg_check_time" with a building key: the job is looked up again.
    void onCheckTime(engine::Ref* object);
    // The fill gauge of a resource building.
    void showResourceProgress(float dt = 0);

    // Show the help, prison, sacrifice and merchant targets when their conditions hold.
    void onCheckAllianceHelp();
    void onCheckPrisonState();
    void onCheckSacrificeState();
    void onCheckMysteryStoreState();
    // How often the building node asked for the check of a target (kHelp, kPrison, kSacrifice, kStore).
    int checksOf(Target target) const { return m_checks[target]; }

    // The collect view: the time part goes, the rec target shows (production buildings).
    void onShowRecState();
    // Hides a target (4 help, 5 prison, 6 sacrifice, 7 store).
    void onHideBtn(int kind);
    // Stops the targets' actions and slides the free, rec or get target to the bubble height.
    void onPlayCanRec(int kind);
    // Shows a target without its conditions (the building node's own decisions).
    void showTarget(Target target) { setShown(target, true); }
    bool isShown(Target target) const;
    bool isRecNodeVisible() const { return isShown(kRec); }
    bool isGetNodeVisible() const { return isShown(kGet); }
    bool isFreeNodeVisible() const { return isShown(kFree); }
    bool isHelpNodeVisible() const { return isShown(kHelp); }
    // False in a visited city; otherwise whether the free, rec, help or get target shows.
    bool isCanClick() const;
    // A tap on the building goes to the first shown of free, rec, help, get, sacrifice, store.
    void ClickState();
    // Collects the finished job (the rec target).
    void autoClickRecBtn();
    // The targets whose handler ran, oldest first.
    const std::vector<Target>& getPressed() const { return m_pressed; }
    // The tutorial's access by name: "cd" the free target, "troop" the rec target, "collect" the
    // get target; the button while its target shows, else null. autoClickKey presses a shown one.
    engine::Node* getGuideNode(const std::string& name) const;
    bool autoClickKey(const std::string& name);

    // False from a touch that started on the get target until it ends.
    bool isTouchReleased() const { return m_touchReleased; }
    void setTouchReleased(bool released) { m_touchReleased = released; }

    // --- target handlers; each does nothing while a dialog is open ---
    void onFreeBtnClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onRecBtnClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onHelpBtnClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onGetBtnClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onPrisonBtnClick(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSacrificeBtnClick(engine::Ref* sender = nullptr,
                             engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onmyStoreBtnClick(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    // A touch claimed only on the shown get target (and no dialog open) collects; moving it posts
    // "msg_res_get_action" so every resource bubble it crosses collects too.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // "msg_res_get_action" with a touch: collects when it lies on this bubble's shown get button.
    void onGetResAction(engine::Ref* object);

    // The harvest sparks of a collected resource building.
    void onShowGetResParticle();
    // The four rescue sparks on the target, in one batch of scale 1.5; nothing for null.
    void addTreatmentEffect(engine::Sprite* target);

    engine::ProgressTimer* getTimeBar() const { return m_timeBar.get(); }
    engine::ProgressTimer* getResBar() const { return m_resBar.get(); }
    engine::Node* getUpNode() const { return m_upNode.get(); }
    engine::Node* getBarNode() const { return m_barNode.get(); }
    engine::Label* getTimeLabel() const { return m_timeLabel.get(); }
    engine::Label* getMsgLabel() const { return m_msgLabel.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::Node* getRecIcon() const { return m_recIcon.get(); }
    engine::ControlButton* getGetButton() const { return m_getBtn.get(); }
    int getBubbleY() const { return m_bubbleY; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRBuildingState"; }

private:
    HVRBuildingState() = default;
    bool initState(int buildingKey);
    bool isResourceBubble() const;
    void checkAllianceHelp();
    void checkPrisonState();
    void checkSacrificeState();
    void checkMysteryStoreState();
    engine::Node* targetNode(Target target) const;
    void setShown(Target target, bool shown);
    void press(Target target) { m_pressed.push_back(target); }
    void runAnimation(const char* name);
    // Collecting a finished queue job of the building.
    void autoCollect();
    // The job's times from a queue record: total at least 1, left at least 0.
    void takeTimes(double start, double finish);
    // The label and pictures of a running production job by the building type.
    void showProductionJob(int itemId);
    // The unit record a job of the building type trains: traps, missiles or soldiers by item id.
    static HVRArmyInfo* unitOfJob(int type, int itemId);
    // The collected units' power: the main screen's previous total, the player's army or trap
    // power and the gain the collect reply takes off again.
    void addCollectedPower(const HVRArmyInfo* unit);
    // The card of the units a tutorial job trained.
    static void showTrainedHint(const HVRArmyInfo& unit, int count);

    HVRSafeObject<engine::Node> m_upNode, m_barNode;
    HVRSafeObject<engine::Sprite> m_bar, m_icon;
    HVRSafeObject<engine::Label> m_timeLabel, m_msgLabel, m_freeLabel;
    HVRSafeObject<engine::Node> m_freeNode, m_freeTouchNode, m_helpNode, m_helpIconNode, m_recNode, m_recIcon;
    HVRSafeObject<engine::Node> m_getNode, m_getMaxNode, m_getIconNode, m_getPicNode, m_progressNode;
    HVRSafeObject<engine::Node> m_prisonNode, m_prisonIconNode, m_sacrificeNode, m_sacrificeIconNode;
    HVRSafeObject<engine::Node> m_myStoreNode, m_myStoreNodeIconNode;
    HVRSafeObject<engine::ControlButton> m_freeBtn, m_helpBtn, m_recBtn, m_getBtn, m_prisonBtn, m_sacrificeBtn,
        m_myStoreBtn;
    HVRSafeObject<engine::ProgressTimer> m_resBar, m_timeBar;

    bool m_touchReleased = true;
    int m_buildKey = 0;
    bool m_fullCheck = true;
    int m_queueType = -1;
    int m_qid = 32767;
    int m_totalTime = 1;
    int m_leftTime = 0;
    int m_buildHeight = 200;
    int m_bubbleY = 270;
    bool m_barStarted = false;
    int m_checks[8] = {};  ///< by Target
    std::vector<Target> m_pressed;
};
