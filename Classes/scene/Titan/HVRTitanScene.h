#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRTitanSceneSeam.h"

class HVRLabel;
class HVRTitanLightBall;
class HVRTitanScroll;

// The titan mini-game's layer of scene 14 (layout "TitanScene"): the hero, the wave or the boss,
// the wave's hit-point bar, the light balls and scrolls owned, the damage per second, the level list
// and the skill, shop and boss buttons. Taps deal the click damage; drops rest where an enemy fell
// until they are touched or picked up by themselves. Every rule is HVRTitanController's; the scene
// shows what the controller asks through HVRTitanSceneSeam, while it is on stage.
class HVRTitanScene : public engine::Layer,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner,
                      public engine::TableViewDataSource,
                      public HVRTableViewDelegate,
                      public HVRTitanSceneSeam {
public:
    static constexpr const char* kLayout = "TitanScene";
    static constexpr int kScrollPool = 30;
    static constexpr int kLightBallPool = 100;
    static constexpr float kScrollRest = 3.0f;     ///< seconds a resting scroll waits to be picked up
    static constexpr float kLightBallRest = 0.5f;  ///< the same for a light ball
    static constexpr int kDropZOrder = 98;
    static constexpr const char* kFrameKey = "titan_frame";  ///< the frame timer's schedule key
    static constexpr float kCellWidth = 105;
    static constexpr float kCellHeight = 65;

    // What the touch under way does.
    enum TouchMode { kTouchTap = 0, kTouchBack = 1, kTouchInfo = 2, kTouchLevelList = 3, kTouchPickUp = 4 };

    static HVRTitanScene* create();
    ~HVRTitanScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // The device's back key: counted, then as the back button.
    void onKeyBackClicked();
    int backKeyCount() const { return m_backKeyCount; }

    // The main screen's dialogs over the scene (and the scene's own) lock its buttons and touch;
    // counted.
    void disableBtnsAndTouch();
    void disableBtnsAndTouch(engine::Ref*) { disableBtnsAndTouch(); }
    int disables() const { return m_disables; }
    // Unlocks once no dialog is open.
    void checkEnableBtnsAndTouch(engine::Ref* sender);
    void closeHungPopTip();
    void onPopupClosed(engine::Ref* sender);

    // --- what the controller asks (HVRTitanSceneSeam) ---
    void start() override;
    void updateWaveLabel(bool showWaves) override;
    void updateNumber() override;
    void updatePower() override;
    void showHungPopTip(const std::string& lightBalls, const std::string& scrolls) override;
    void rebornEnemy(int enemies) override;
    void startBossFight() override;
    void fightBossEnd() override;
    void showBossFightBtn() override;
    void hideBossFightBtn() override;
    void showMaxNotice() override;
    void hideMaxNotice() override;
    void dropLightBall(const engine::Vec2& position, double amount) override;
    void dropScroll(const engine::Vec2& position, bool byBoss) override;
    void collectAll() override;
    void refreshLevelList() override;
    void updateWaveHPBar();

    // --- frame, touches, taps ---
    void onEnterFrame(float dt);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}
    // The flash and the damage number at the position (world space), then the controller's blow.
    void onClickDamage(const engine::Vec2& position);
    void collectScroll(HVRTitanScroll* scroll);
    void collectLightBall(HVRTitanLightBall* ball);

    // --- buttons ---
    void onNextBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onSkillBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onScrollBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onChangeHeroBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onBossBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void OnBackBtnClick();
    void OnInfoBtnClick() {}

    // --- level list ---
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // --- read-outs ---
    bool isStarted() const { return m_started; }
    bool isLocked() const { return m_locked; }
    bool isTouchEnabled() const { return m_touch.isEnabled(); }
    int getTouchMode() const { return m_touchMode; }
    // The class name of the last dialog a button asked the dialog controller for.
    const std::string& getLastDialogAsked() const { return m_lastDialogAsked; }
    const std::vector<HVRSafeObject<HVRTitanScroll>>& getScrollPool() const { return m_scrollPool; }
    const std::vector<HVRSafeObject<HVRTitanLightBall>>& getLightBallPool() const { return m_lightBallPool; }
    int showingScrolls() const;
    int showingLightBalls() const;
    engine::TableView* getLevelView() const { return m_levelView.get(); }
    engine::Node* getEnemyNode(int index) const;  ///< 0 to 9
    engine::Node* getHeroNode() const { return m_heroNode.get(); }
    engine::Node* getScrollNode() const { return m_scroll_node.get(); }
    engine::Node* getLightBallNode() const { return m_light_ball_node.get(); }
    engine::Node* getBossBtnNode() const { return m_boss_btn_node.get(); }
    engine::Sprite* getBackBtn() const { return m_back_btn.get(); }
    engine::ControlButton* getBossBtn() const { return m_boss_btn.get(); }
    engine::ControlButton* getSkillBtn() const { return m_skill_btn.get(); }
    engine::ControlButton* getScrollBtn() const { return m_scroll_btn.get(); }
    engine::Scale9Sprite* getHpBar() const { return m_hp_bar.get(); }
    HVRLabel* getTimeLabel() const { return m_time_label.get(); }
    HVRLabel* getLightBallLabel() const { return m_lightball_label.get(); }
    HVRLabel* getScrollNumLabel() const { return m_scrollnum_label.get(); }
    HVRLabel* getPowerLabel() const { return m_power_label.get(); }
    HVRLabel* getMaxNoticeLabel() const { return m_maxNotice_Label.get(); }
    HVRLabel* getWaveLabel() const { return m_wave_label.get(); }
    const std::vector<int>& getLevelList() const { return m_levelList; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTitanScene"; }

private:
    HVRTitanScene();
    void buildPools();
    void setButtonsEnabled(bool enabled);
    void attach();
    void detach();
    void releaseSheets();
    // Opens a titan dialog full screen by its registry row and locks the scene when it opened.
    void openTitanDialog(const char* className);
    engine::Vec2 iconTarget(engine::Node* icon, engine::Node* drop) const;

    HVRSafeObject<engine::Sprite> m_bg, m_back_btn, m_info_btn, m_scroll_icon, m_lightball_icon;
    HVRSafeObject<engine::ControlButton> m_next_btn, m_skill_btn, m_scroll_btn, m_changehero_btn, m_boss_btn;
    HVRSafeObject<engine::Scale9Sprite> m_hp_bar;
    HVRSafeObject<HVRLabel> m_time_label, m_lightball_label, m_scrollnum_label, m_skill_label, m_scroll_label,
        m_changhero_label, m_power_label, m_maxNotice_Label, m_wave_label, m_titleLabel;
    HVRSafeObject<engine::Node> m_bgNode, m_topNode, m_leftNode, m_bottomNode, m_heroNode;
    HVRSafeObject<engine::Node> m_enemyNodes[10];
    HVRSafeObject<engine::Node> m_scroll_node, m_light_ball_node, m_selectLevelNode;
    HVRSafeObject<engine::Node> m_boss_btn_node, m_skill_btn_node, m_scroll_btn_node, m_hero_btn_node;

    HVRSafeObject<engine::TableView> m_levelView;
    std::vector<int> m_levelList;
    std::vector<HVRSafeObject<HVRTitanScroll>> m_scrollPool;
    std::vector<HVRSafeObject<HVRTitanLightBall>> m_lightBallPool;
    HVRTouchSwitch m_touch;
    int m_touchMode = kTouchTap;
    bool m_started = false;
    bool m_locked = false;
    bool m_sheetsLoaded = false;
    bool m_hungTipShown = false;
    int m_backKeyCount = 0;
    int m_disables = 0;
    std::string m_lastDialogAsked;
};
