#pragma once

#include <array>
#include <map>
#include <string>

#include "Engine.h"
#include "scene/building/HVRButtonRing.h"

class HVRArrowAni;
class HVRFunBuildInfo;

// The button ring around a tapped building of the own city: upgrade or speed up (button 1),
// details (2), one or two functions of the type (3, 4) and an owned item (5). The city makes one,
// hidden, in its ring layer, puts it over the tapped building and calls onShow; every onShow
// rebuilds the content. Main thread only.
class HVRBuildingBtnMenu : public HVRButtonRing {
public:
    static constexpr int kNoQueue = 32767;
    static constexpr int kButtonTouchPriority = 4;
    static constexpr int kGuideLight1Tag = 765;
    static constexpr int kGuideLight2Tag = 346;
    static constexpr int kGuideScience = 700200;  ///< the research the tutorial speeds up
    static constexpr int kGuideSoldier = 107000;  ///< the troop the tutorial trains

    // The five button layouts (2 to 5 buttons; layout 1 is never used), slots a to e.
    using Slot = std::pair<int, int>;
    using Slots = std::array<std::array<Slot, 5>, 5>;
    // Button positions relative to the ring, m_slots[layout - 1][slot], fixed at construction.
    const Slots& getSlots() const { return m_slots; }

    static HVRBuildingBtnMenu* create();
    ~HVRBuildingBtnMenu() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Fills and opens the ring for the building with that key; a key the city does not hold is
    // kept and nothing opens.
    void onShow(int key);
    int getShownKey() const { return m_buildKey; }
    void onHide();
    void onHideShadow(bool reset) override;
    // The mode part of onShow (upgrade, job speed-up, building speed-up), then one update.
    void onShowInfo();
    // Fills button 5: with 0 a speed-up item of the building's kind, with a resource type its
    // boost item. False when none is owned.
    bool onUpdateToolBtn(int type);
    // The one-second update while the ring is visible.
    void onEnterFrame(float dt = 1.0f);

    // --- actions (HVRBuildingBtnMenuActions.cpp) ---
    void onBtn1Click(engine::Ref* sender, engine::Control::EventType event) override;
    void onBtn2Click(engine::Ref* sender, engine::Control::EventType event) override;
    void onBtn3Click(engine::Ref* sender, engine::Control::EventType event) override;
    void onBtn4Click(engine::Ref* sender, engine::Control::EventType event) override;
    void onBtn5Click(engine::Ref* sender, engine::Control::EventType event) override;
    // The common start of buttons 1 to 3: press feedback, the tutorial's guided action, the ring
    // closed. The building's record, or null when the action ends there.
    HVRFunBuildInfo* startAction(engine::Ref* sender, engine::Control::EventType event);
    void onGuidClick();
    bool autoClickKey(const std::string& key);
    engine::ControlButton* getGuideNode(const std::string& key, int num, bool showLight);
    void onCostGoldBack();
    void yesUseIncreated();
    int getSPDTypeByBuildingState() const;
    // Moves the camera to the ring's building and opens its upgrade dialog, as button 1 does on
    // an idle building.
    void upFoodShop();
    // Press feedback; true when the handler is to go on (any event but touch-down).
    bool showParticle(engine::Ref* sender, engine::Control::EventType event);
    void showGuideParticleOnNode(engine::Node* node);

    // --- what the ring shows ---
    // Shown: the button and the node it stands on are visible.
    bool isButtonShown(int index) const;
    engine::Vec2 getButtonPosition(int index) const;
    HVRLabel* getGoldLabel() const { return m_goldLabel.get(); }
    HVRLabel* getMsg5() const { return m_msg5.get(); }
    HVRLabel* getMsgV5() const { return m_msgV5.get(); }
    HVRLabel* getIncreasedGoldText() const { return m_IncreasedGlodTxt.get(); }
    HVRLabel* getIncreasedTime() const { return m_IncreasedTime.get(); }
    engine::Node* getIncreasedNode() const { return m_IncreasedNode.get(); }
    // The highlight glows (1: m_white, 2: m_white_2, 3: m_white_3) and the guide light nodes.
    engine::Sprite* getWhite(int index) const;
    engine::Node* getGuideLight(int index) const;
    int getToolItemId() const { return m_toolItemId; }
    int getQid() const { return m_qid; }
    int getGoldCost() const { return m_goldCost; }
    int getLeftTime() const { return m_leftTime; }
    const std::string& getGuideKey() const { return m_guideKey; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRBuildingBtnMenu"; }

    static bool isResourceType(int type) { return type >= 412000 && type <= 415000; }

protected:
    HVRBuildingBtnMenu();

private:
    // Button i at slot `slot` (0 = a) of layout `layout` (2 to 5).
    void place(int button, int layout, int slot);
    void showButton(int button, bool shown);
    void setPicture(int button, const std::string& frame, bool grey = false);
    void setCaption(int button, const std::string& text);
    void closeUpAfterItem();
    // The quest highlights of onShow, and the tutorial highlights of the item button.
    void showQuestLights();
    void showItemLights();
    // The upgrade of an idle building: its dialog below the level cap, a hint at it.
    void openUpgrade();
    void startGAScreen(const std::map<int, std::string>& screens) const;
    // The seven analytics screen tables by building type, filled once by init.
    void initAccDmdGAScreen();
    void initUpgradeGAScreen();
    void initDetailGAScreen();
    void initAccItemGAScreen();
    void initBoostDmdGAScreen();
    void initBoostItemGAScreen();
    void initCollectItemGAScreen();
    HVRFunBuildInfo* record() const;
    bool isIdle() const;
    // The boost item of a resource type; 0 for other types.
    static int boostItemOf(int type);

    HVRSafeObject<HVRLabel> m_IncreasedGlodTxt, m_IncreasedTime;
    HVRSafeObject<engine::Node> m_IncreasedNode, m_IncreasedGold;
    HVRSafeObject<engine::Sprite> m_toolBG0, m_toolBG1;
    HVRSafeObject<engine::Node> m_guideLight1, m_guideLight2, m_guideLight3;
    HVRSafeObject<HVRArrowAni> m_arrow;  ///< the pointing arrow of the guide particles

    int m_toolItemId = 0;
    int m_buildKey = 0;
    int m_goldCost = 0;
    int m_buildType = 0;
    int m_qid = kNoQueue;
    int m_leftTime = 0;
    const Slots m_slots;
    std::string m_guideKey;
    bool m_itemLight = false;  ///< onUpdateToolBtn has lit m_white in this onShow
    std::map<int, std::string> m_accDmdScreens, m_upgradeScreens, m_detailScreens, m_accItemScreens,
        m_boostDmdScreens, m_boostItemScreens, m_collectScreens;
    int m_guideNum = 0;
    bool m_guideShowLight = false;
};
