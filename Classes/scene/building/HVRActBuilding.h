#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"
#include "scene/building/HVRPerson.h"

class HVRLabel;

// A tappable activity building of the city that stands on no building position: the activity
// centre, the harbour building, the gold mine on their fixed anchors, the locked areas on their
// area nodes, and the kinds an area may carry (tavern, cargo ship, merchant...). It loads its
// layout, moves the layout's sprites into the scene's shared batches, keeps overlay nodes (base,
// top, info, name) on the scene's particle layer for its bubbles, timers and tips, and on a tap
// opens the feature it stands for. The city creates, places (setNamePos), hides and deletes
// (onBuildDelete, before removal) them. Main thread only.
class HVRActBuilding : public HVRAniNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr int kMilitaryFlag = 9990001;
    static constexpr int kActivityCentre = 9990002;  ///< on "m_hdNode"
    static constexpr int kGoldMine = 9990003;        ///< on "m_goldMineNode"
    static constexpr int kMail = 9990004;
    static constexpr int kTavern = 9990005;
    static constexpr int kChristmasTree = 9990006;
    static constexpr int kCityBuildSign = 9990007;
    static constexpr int kMerchant = 9990008;
    static constexpr int kHarbourShip = 9990009;
    static constexpr int kLottery = 9990010;
    static constexpr int kCargoShip = 9990011;
    static constexpr int kHarbour = 9990012;  ///< on "m_feiting"
    static constexpr int kLauncher = 9990013;
    static constexpr int kFirstArea = 9992;  ///< locked areas 9992 to 9996
    static constexpr int kLastArea = 9996;

    // Tags of the top node's bubbles and the info node's groups.
    static constexpr int kCargoBubbleTag = 1988;
    static constexpr int kActivityBubbleTag = 1989;
    static constexpr int kMonthCardBubbleTag = 131;
    static constexpr int kSignInBubbleTag = 132;
    static constexpr int kMineRewardTag = 1;
    static constexpr int kMineIdleTag = 2;
    static constexpr int kMineProgressTag = 1001;
    static constexpr int kMerchantTipTag = 20000;

    // Key-value store keys of the cargo ship.
    static constexpr const char* kCargoClickPlayKey = "ACT_BUILD_CARGO_isClickPlay";
    static constexpr const char* kCargoClickPlayNumKey = "ACT_BUILD_CARGO_ClickPlayNum";
    static constexpr const char* kCargoHaveClickPlayKey = "ACT_BUILD_CARGO_isHaveClickPlay";

    // What a tap on the activity centre's bubble opens.
    enum CentreAction {
        kCentreScoreEvent = 0,     ///< the running score event
        kCentreList = 1,           ///< the activity centre list
        kCentreWages = 2,          ///< alliance wages (sign-in tab 0)
        kCentreActiveRewards = 3,  ///< alliance activity rewards (tab 1)
        kCentreContribution = 4,   ///< alliance contribution rewards (tab 2)
    };

    static HVRActBuilding* create(int activityId);
    ~HVRActBuilding() override;
    bool initActBuilding(int activityId);
    // The layout name of an id ("ccbi/" and the extension are the loader's); empty for none.
    static std::string layoutNameOf(int activityId);
    static bool isArea(int activityId) { return activityId >= kFirstArea && activityId <= kLastArea; }
    int getActivityId() const { return m_activityId; }

    // Places the building at (x, y) of its anchor with its overlays on the layer and its sprites
    // in the batches from z base on. The lock batch is not used; the second batch may be null.
    void setNamePos(int x, int y, engine::Node* particleLayer, engine::SpriteBatchNode* lockBatch,
                    engine::SpriteBatchNode* tileBatch, int zBase, engine::SpriteBatchNode* secondBatch);
    int getX() const { return m_x; }
    int getY() const { return m_y; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getZBase() const { return m_zBase; }
    engine::Node* getParticleLayer() const { return m_particleLayer; }
    engine::SpriteBatchNode* getTileBatch() const { return m_tileBatch; }
    engine::SpriteBatchNode* getSecondBatch() const { return m_secondBatch; }
    bool isPlaced() const { return m_placed; }

    void onEnter() override;
    void onExit() override;

    // --- touch (the city decides which building a touch goes to) ---
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool isTapArmed() const { return m_tapArmed; }
    // Taps taken (each runs onClickThis).
    int getTaps() const { return m_taps; }
    // The action of a tap, 0.1 s after its end.
    void onClickThis(float dt = 0);
    void onCanClick(float dt = 0);

    // --- look ---
    void setGray();
    void setWhite();
    void playShadow();
    void stopShadow();
    void hideSelf();
    void showSelf();
    bool isSelfHidden() const { return m_selfHidden; }
    void setAllBuildVisible(bool visible);
    bool isOverlayVisible() const { return m_overlayVisible; }
    void showParticalVisible(bool visible);
    void onHideParticle();
    void removeHarborParticle(engine::Ref* sender = nullptr);
    // Takes the building's traces out of the scene's layers and batches.
    void onBuildDelete();
    int deleteCount() const { return m_deletes; }
    void onPlayUnlock();
    void playFadeOut();
    // Opens the activity ring over the building (tavern, harbour).
    void showBoxBuildBtnsView();
    void setParentNode(engine::Node* node) { m_parentNode = node; }
    void playFinished();
    void drowPersonSpr(int, int) {}
    bool canShowState() const { return false; }

    // Set once the area it stands for was opened; the city remakes an area building while clear.
    bool isOpened() const { return m_opened; }
    void setOpened(bool opened) { m_opened = opened; }
    engine::Sprite* getActBuildSpr() const { return m_spr.get(); }
    // The cargo reward button (the top node's child tagged 1988); null when none.
    engine::Node* getRewardBtn() const;
    // The area z value: 1000 minus the area node's z order.
    void setAreaZ(int z) { m_areaZ = z; }
    int getAreaZ() const { return m_areaZ; }

    engine::Node* getBaseNode() const { return m_baseNode.get(); }
    engine::Node* getTopNode() const { return m_topNode.get(); }
    engine::Node* getInfoNode() const { return m_infoNode.get(); }
    engine::Node* getNameNode() const { return m_nameNode.get(); }
    const std::vector<HVRSafeObject<engine::Sprite>>& getBatchedSprites() const { return m_batchedSprites; }
    // A walker of the building, deleted with it.
    void addPerson(HVRPerson* person) { if (person) m_walkers.emplace_back(person); }
    const std::vector<HVRSafeObject<HVRPerson>>& getPersons() const { return m_walkers; }
    const std::vector<HVRSafeObject<engine::Sprite>>& getSecondBatchSprites() const { return m_secondSprites; }
    const std::vector<HVRSafeObject<engine::Sprite>>& getColorSprites() const { return m_sprColors; }
    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getParticleBatches() const {
        return m_particleBatches;
    }
    const std::vector<HVRSafeObject<engine::Node>>& getGlowParticles() const { return m_glowParticles; }
    bool isFiring() const { return m_firing; }

    // --- bubbles and timers (HVRActBuildingBubbles.cpp) ---
    // Activity centre.
    void onShowTextAni(float dt);
    void refreshHD(float dt);
    void onClickHDBtn(engine::Ref* sender, engine::Control::EventType event);
    engine::Node* getActivityBubble() const { return m_activityBubble.get(); }
    int getCentreAction() const { return m_centreAction; }
    const std::string& getBubblePicture() const { return m_bubblePicture; }
    // Harbour building and harbour ship.
    void addMonthCardPop(engine::Ref* sender = nullptr);
    void refreshFeiTing(float dt);
    engine::Node* getHarbourBubble() const { return m_harbourBubble.get(); }
    // Tavern.
    void dailyQuestCallBack(engine::Ref* sender = nullptr);
    void onShowTextAni2(float dt);
    // Gold mine.
    void refreshGoldMine(float dt);
    engine::Node* getGoldMineBubble() const { return m_goldMineBubble.get(); }
    engine::Scale9Sprite* getProgressBar() const { return m_progressBar.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    // Cargo ship.
    void checkLeftTime(float dt);
    void addActBuildingState();
    void onClickRecBtn(engine::Ref* sender, engine::Control::EventType event);
    void onClickPlayBtn(engine::Ref* sender, engine::Control::EventType event);
    void onAnimationPlayFinished();
    void onGetRewardFinished();
    void removeActBuildingState(engine::Ref* sender = nullptr);
    int getClickPlayCount() const { return m_clickPlayNum; }
    // Offered operations.
    void addEffectPop(const std::string& picture);
    void rewardMonthCard(engine::Ref* sender = nullptr);
    void removeMonthCard(engine::Ref* sender = nullptr);

    virtual bool getIsClickPlay() const { return IsClickPlay; }
    virtual void setIsClickPlay(bool on) { IsClickPlay = on; }
    virtual bool getIsPlayAnimationFinish() const { return IsPlayAnimationFinish; }
    virtual void setIsPlayAnimationFinish(bool on) { IsPlayAnimationFinish = on; }
    virtual bool getIsHaveClickPlay() const { return IsHaveClickPlay; }
    virtual void setIsHaveClickPlay(bool on) { IsHaveClickPlay = on; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*,
                                                                            const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onMonthBtnClick(engine::Ref* sender, engine::Control::EventType event);

    std::string getDescription() const override { return "HVRActBuilding"; }

protected:
    HVRActBuilding() = default;

private:
    void makeOverlays();
    void batchLayoutSprites();
    void drowEffectSpr();
    void onShowParticle();
    void addParticleToBatch(engine::Node* particle);
    // A tip of key "104935" in the info node, tagged kMerchantTipTag.
    void addMerchantTip();
    void initBubbles();  // creation step of the bubbles and timers
    void placeGlowParticles();
    void writeCargoFlags(bool writeHaveClickPlay);
    // Opens the ring of the city over the building's lower middle.
    void openRing();
    void armTapAgain();
    void observePayReturn(bool on);
    bool centreFrontDialogOpen() const;

    int m_areaZ = 0;
    int m_width = 0, m_height = 0;
    bool m_opened = false;
    HVRSafeObject<engine::Scale9Sprite> m_tipsHelpBg;
    HVRSafeObject<engine::Sprite> m_tipsHelpBg2;
    HVRSafeObject<engine::Node> m_guideHelp, m_tipsLetter;
    HVRSafeObject<engine::Node> m_monthNode;
    HVRSafeObject<engine::ControlButton> m_monthBtn;
    HVRSafeObject<engine::Node> m_monthIconNode;
    HVRSafeObject<engine::Sprite> m_daodan;
    bool IsClickPlay = true;
    bool IsPlayAnimationFinish = true;
    bool IsHaveClickPlay = false;
    int m_clickPlayNum = 0;
    std::vector<HVRSafeObject<engine::Node>> m_glowParticles;
    int m_activityId = 0;
    int m_x = 0, m_y = 0, m_zBase = 0;
    bool m_placed = false;
    bool m_unlockAnimation = false;
    bool m_firing = false;
    std::string m_activityText;
    double m_textTimer = 0;
    // Plain: the scene's layers and batches outlive its buildings (and may hold them).
    engine::Node* m_particleLayer = nullptr;
    engine::SpriteBatchNode* m_tileBatch = nullptr;
    engine::SpriteBatchNode* m_secondBatch = nullptr;
    HVRSafeObject<engine::Node> m_touchNode, m_touchNode2, m_nodeSize;
    HVRSafeObject<engine::Sprite> m_spr;
    HVRSafeObject<engine::Node> m_layoutRoot;
    HVRSafeObject<engine::Node> m_baseNode, m_topNode, m_infoNode, m_nameNode;
    engine::Node* m_parentNode = nullptr;  ///< plain, as the layers
    std::vector<HVRSafeObject<engine::Sprite>> m_batchedSprites;
    std::vector<HVRSafeObject<engine::Sprite>> m_secondSprites;
    std::vector<HVRSafeObject<HVRPerson>> m_walkers;
    HVRSafeObject<HVRLabel> m_speechLabel;
    HVRSafeObject<HVRLabel> m_timeLabel;
    HVRSafeObject<engine::Scale9Sprite> m_progressBar;
    HVRSafeObject<engine::Node> m_goldMineBubble, m_harbourBubble, m_activityBubble;
    std::vector<int> m_currentActivities;  ///< indexes into the activity list
    std::vector<HVRSafeObject<engine::Sprite>> m_sprColors;
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_particleBatches;
    bool m_overlayVisible = true;
    int m_bubbleIndex = 0;
    float m_bubbleClock = 0;
    std::string m_bubblePicture;
    bool m_bubbleShown = false;
    bool m_monthCardRewarded = false;
    HVRSafeObject<engine::Sprite> m_rewardSprite;
    int m_centreAction = kCentreScoreEvent;
    bool m_tapArmed = true;
    int m_taps = 0;
    bool m_selfHidden = false;
    int m_deletes = 0;  ///< onBuildDelete calls
};
