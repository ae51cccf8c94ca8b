#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

class HVRGameUIGold;
class HVRQueueInfo;

// One row of the running-march list: the queue key, id and type it shows.
class HVRMarchQueueNode : public engine::Node {
public:
    static HVRMarchQueueNode* create(const std::string& key, int qid, int type, bool);
    const std::string& getQueueKey() const { return m_key; }
    int getQid() const { return m_qid; }
    int getType() const { return m_type; }
    std::string getDescription() const override { return "HVRMarchQueueNode"; }

private:
    std::string m_key;
    int m_qid = 0;
    int m_type = 0;
};

// One cell of the build-queue column: the queue id it shows and its state (2 locked: the queue
// is not open in the game data).
class HVRBuildingQueueNode : public engine::Node {
public:
    static constexpr int kStateLocked = 2;
    static HVRBuildingQueueNode* create(int qid);
    int getQid() const { return m_qid; }
    int getState() const { return m_state; }
    std::string getDescription() const override { return "HVRBuildingQueueNode"; }

private:
    int m_qid = 0;
    int m_state = 0;
};

// The animated gold counter: counts the shown value towards the target every 0.05 s.
class HVRGameUIGold : public engine::Node {
public:
    static HVRGameUIGold* create(long gold);
    // Counting starts when v is not negative, differs from the shown value and none runs.
    void setGoldValue(long v);
    // One step: by half the distance from 26 up, by 5 from 16, else by 1.
    void playAnimation(float);
    long getShownValue() const { return m_shownValue; }
    long getTargetValue() const { return m_targetValue; }
    bool isCounting() const { return m_counting; }
    const std::string& getGoldText() const { return m_goldText; }
    std::string getDescription() const override { return "HVRGameUIGold"; }

private:
    long m_targetValue = 0;
    long m_shownValue = 0;
    bool m_counting = false;
    std::string m_goldText;
};

// The heads-up display shared by the city and the world; its screen comes with the main screen.
class HVRGameUI : public engine::Layer {
public:
    // Destroys the singleton.
    HVR_SINGLETON(HVRGameUI, getInstance, purgeData)

    // Opens the account-binding view.
    void showBindView() { ++m_bindViewRequests; }
    int bindViewRequests() const { return m_bindViewRequests; }

    // Switches the frame for a full-screen view of that kind (0 none, 1 arc menu, 3 mail, 4 store,
    // 5 maps, 6 sacrifice and merchant, 7 month card, 8 events); the look comes with the main screen.
    void showPopupView(int mode) { m_popupFrameMode = mode; }
    int getPopupFrameMode() const { return m_popupFrameMode; }
    // The title of the frame.
    void setPopupTitleName(const std::string& title) { m_popupTitleName = title; }
    const std::string& getPopupTitleName() const { return m_popupTitleName; }
    // Counted up by the frame handler while no dialog opens; the dialog controller resets it.
    int getQuestHintIdleCount() const { return m_questHintIdleCount; }
    void setQuestHintIdleCount(int count) { m_questHintIdleCount = count; }
    // The world point of the head picture, where reward icons fly.
    engine::Vec2 getHeadPicWorldPoint() const;
    // The store button (reward pictures fly to it and make it pulse) and its world point.
    engine::Node* getStoreBtn() const { return m_storeBtn; }
    engine::Vec2 getStoreWorldPoint() const;
    // The counter icon of a resource (0 wood, 1 stone, 2 iron, 3 food); null for other types.
    engine::Node* getResourceIcon(int type) const;
    // The counter icon of the resource scales to 0.3 in 0.1 s, then at once to 0.4; other types
    // do nothing.
    void playIconByType(int type);
    // Opens the gold store of the display.
    void showGoldBuyPanel() { ++m_goldBuyPanels; }
    int goldBuyPanels() const { return m_goldBuyPanels; }
    // Shows the player's gold.
    void updateGold(int gold) { m_shownGold = gold; }
    int getShownGold() const { return m_shownGold; }
    // Refreshes the tester feedback marker.
    void setTestFBFlame() { ++m_testFBFlames; }
    int testFBFlames() const { return m_testFBFlames; }
    std::string getDescription() const override { return "HVRGameUI"; }

    // The node of the build-queue cells (it carries the queue-rent wait view).
    static constexpr int kBuildQueueNodeTag = 64;
    // Sets the player's gold and shows it; the resource bar comes with the main screen.
    void updateGold(int64_t gold);
    // The main screen's follow-ups of city jobs, counted until the main screen shows them.
    using engine::Node::setUserData;
    void showResBar() { ++m_resBarShows; }
    void showFlygold() {}
    // Refreshes the burning and watchtower state of the display at once; counted until the main
    // screen shows it.
    void showCityFireBtn(engine::Ref*) { ++m_cityFireChecks; }
    int cityFireChecks() const { return m_cityFireChecks; }
    // Hides the quest panel; counted until the main screen shows it.
    void hideQuest() { ++m_questHides; }
    int questHides() const { return m_questHides; }
    // Shows or hides the tutorial-dependent buttons by the main building's level; counted until
    // the main screen shows them.
    void CheckGuideUIShow() { ++m_guideUIChecks; }
    int guideUIChecks() const { return m_guideUIChecks; }
    // Shows what a finished construction earned; kept until the main screen shows it.
    void showFlyCBView(int exp, int power) {
        m_lastFlyCBExp = exp;
        m_lastFlyCBPower = power;
        ++m_flyCBViews;
    }
    int flyCBViews() const { return m_flyCBViews; }
    int lastFlyCBExp() const { return m_lastFlyCBExp; }
    int lastFlyCBPower() const { return m_lastFlyCBPower; }
    int userDataRefreshes() const { return m_userDataRefreshes; }
    // The city's frame of the display, made as the city is entered; counted until the main screen.
    void onCreateCropSceneUI() { ++m_cropSceneUIs; }
    int cropSceneUIs() const { return m_cropSceneUIs; }
    int buildStateRefreshes() const { return m_buildStateRefreshes; }
    int resBarShows() const { return m_resBarShows; }

    // --- Build-queue column, building move bar and avatar refresh ---
    // Rebuilds the column under the build-queue node: 1101 at (50, 50); 1102 from main-city level
    // 3; 1103; 1104 when the game data has it. Shown cells fill the rows -70, -190, -310 in the
    // order 1104, 1103, 1102; hidden ones go below. With show false the column is emptied.
    void updateBuildState(bool show, int = 0);
    HVRBuildingQueueNode* getBuildQueueCell1() const { return m_buildQueueCells[0]; }
    HVRBuildingQueueNode* getBuildQueueCell2() const { return m_buildQueueCells[1]; }
    HVRBuildingQueueNode* getBuildQueueCell3() const { return m_buildQueueCells[2]; }
    HVRBuildingQueueNode* getBuildQueueCell4() const { return m_buildQueueCells[3]; }
    // The running marches of the list: queues of type 5 or 14 to 24 whose end (world-clock
    // seconds) is not before `now`, ordered by queue key; other types are never listed.
    static std::vector<const HVRQueueInfo*> collectMarchQueues(double now);
    // The expansion label of a list of n marches: n - 2, a blank and text "102162" collapsed,
    // "103667" expanded; empty up to two marches.
    static std::string marchExpansionLabel(int n, bool expanded);
    // Rows shown: all when expanded, else at most two.
    static int marchRowsShown(int n, bool expanded) { return expanded ? n : (n < 2 ? n : 2); }
    // Adds cell 1102 at (50, -190) when the main city has just reached level 3.
    void onOpenShowBuildQueue2();
    // Level, power and experience of the avatar block; an experience overflow asks the server to
    // level up, at most four times per level.
    void setUserData();
    const std::string& getLevelText() const { return m_levelText; }
    const std::string& getPowerText() const { return m_powerText; }
    void setPowerText(const std::string& text) { m_powerText = text; }
    float getExpScale() const { return m_expScale; }
    int getLevelUpRequests() const { return m_levelUpRequests; }

    // --- Resource bar, gold counter and power display ---
    // Pulses for a power rise of n: 9 above 17, else ceil(n / 2), at least 1.
    static int powerPulses(long n);
    // Counting step: n / (2 x pulses), at least 1.
    static long powerStepFor(long n, int pulses);
    // Starts the counting power animation from previousPower to the total power.
    void controllerPowerAni();
    // One 0.05 s step of the power count.
    void playPowerAni(float);
    void playPowerAniEnd();
    void playPowerAniEnd2();
    bool isPowerAniRunning() const { return m_powerAniRunning; }
    int getPowerPulseCount() const { return m_powerPulses; }
    long getPowerStep() const { return m_powerStep; }
    HVRGameUIGold* getGoldCounter() const { return m_goldCounter; }

    // --- Main screen touch dispatch and tutorial anchors ---
    // The nodes the touch areas and guide anchors use, bound from the layout.
    struct TouchNodes {
        engine::Node* mainControlNode = nullptr;
        engine::Node* mailNode = nullptr;
        engine::Node* chatBG = nullptr;
        engine::Node* world = nullptr;
        engine::Node* homeBack = nullptr;
        engine::Node* bagNode = nullptr;
        engine::Node* allianceBG = nullptr;
        engine::Node* allianceKuang = nullptr;
        engine::Node* quest = nullptr;
        engine::Node* questBG = nullptr;
        engine::Node* popupReturnBtn = nullptr;
    };
    void bindTouchNodes(const TouchNodes& nodes) { m_touch = nodes; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    int getTouchTarget() const { return m_touchTarget; }
    // The node a guide step points at, or null for an unknown name.
    engine::Node* getNodeByIndex(const std::string& name) const;
    // What the last released touch did ("mail", "chat", "chat_tap", "chat_country", "chat_alliance",
    // "world", "home", "store", "alliance"); empty when nothing.
    const std::string& getLastTouchAction() const { return m_lastTouchAction; }

    // --- Quest bar and quest unlock animation ---
    // Refreshes the bar from the recommended quest; `object` is unused.
    void onQuestStateUpdate(engine::Ref* object = nullptr);
    // The progress hint applies at main-city level 4 or less for quest "2200101" or with a
    // building of type 423000.
    void checkShowQuestPrc();
    bool isQuestNeedGuide() const;
    bool getQuestProgressHint() const { return m_questProgressHint; }
    const std::string& getCurrentQuestId() const { return m_currentQuestId; }
    // The waiting-reward badge: shown with the count when above 0, else hidden and empty.
    bool isQuestBadgeShown() const { return m_questBadgeShown; }
    const std::string& getQuestBadgeText() const { return m_questBadgeText; }
    // Times the quest changed under a shown bar (each plays the reward flight).
    int questChangeFlights() const { return m_questChangeFlights; }
    int isNewPlot() const { return m_storyState; }
    void setNewPlot(int state) { m_storyState = state; }
    void setNewPlotFinish() { m_storyState = 2; }
    void setFeedBackVisible() { m_storyState = 0; }

private:
    HVRGameUI() = default;
    // A new singleton fills the window and marks the display as made; its end takes it off the
    // screen and clears the mark.
    void initSingleton();
    static void destroySingleton(HVRGameUI* gameUI);
    int m_bindViewRequests = 0;
    int m_questHides = 0;
    int m_guideUIChecks = 0;
    int m_popupFrameMode = 0;
    std::string m_popupTitleName;
    int m_questHintIdleCount = 0;
    // Children standing in for the frame's pictures until the main screen comes.
    engine::Node* m_headPic = nullptr;
    engine::Node* m_storeBtn = nullptr;
    engine::Node* m_resourceIcons[4] = {};
    int m_goldBuyPanels = 0;
    int m_shownGold = 0;
    int m_testFBFlames = 0;
    int m_userDataRefreshes = 0;
    int m_buildStateRefreshes = 0;
    int m_resBarShows = 0;
    int m_cityFireChecks = 0;
    int m_buildQueue2Shows = 0;
    int m_questPrcChecks = 0;
    int m_flyCBViews = 0;
    int m_lastFlyCBExp = 0;
    int m_lastFlyCBPower = 0;
    int m_cropSceneUIs = 0;
    // Build-queue column and avatar.
    HVRBuildingQueueNode* m_buildQueueCells[4] = {};
    engine::Node* buildNode() const { return getChildByTag(kBuildQueueNodeTag); }
    std::string m_levelText;
    std::string m_powerText;
    float m_expScale = 0;
    int m_levelUpRequests = 0;
    int m_levelUpLevel = -1;
    // Power animation and gold counter.
    double m_powerFrom = 0;
    double m_powerTo = 0;
    long m_powerStep = 1;
    int m_powerPulses = 0;
    bool m_powerAniRunning = false;
    int m_pendingPowerGain = 0;
    HVRGameUIGold* m_goldCounter = nullptr;
    // Touch dispatch.
    TouchNodes m_touch;
    engine::Vec2 m_touchStart;
    int m_touchTarget = 0;
    std::string m_lastTouchAction;
    bool m_chatActivityShown = false;
    // Quest bar.
    std::string m_currentQuestId;
    bool m_hasCurrentQuest = false;
    bool m_questProgressHint = false;
    bool m_questBadgeShown = false;
    std::string m_questBadgeText;
    int m_questChangeFlights = 0;
    int m_storyState = 0;
};


