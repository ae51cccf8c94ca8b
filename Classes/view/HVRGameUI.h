#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRMainScreenSeam.h"
#include "model/HVRQuestInfo.h"
#include "view/HVRShowNode.h"
#include "view/guiExt/FlyCBuildView.h"

class HVRBuildingQueueNode;
class HVRChatInfo;
class HVRGameUIGold;
class HVRHeadImgNode;
class HVRQueueInfo;

// The heads-up display shared by the city and the world; its screen comes with the main screen.
class HVRGameUI : public engine::Layer,
                  public engine::SelectorResolver,
                  public engine::MemberVariableAssigner,
                  public HVRMainScreenSeam {
public:
    // Destroys the singleton.
    HVR_SINGLETON(HVRGameUI, getInstance, purgeData)

    // Opens the account-binding view.
    void showBindView();

    // Switches the frame for a full-screen view of that kind (0 none, 1 arc menu, 3 mail, 4 store,
    // 5 maps, 6 sacrifice and merchant, 7 month card, 8 events); the look comes with the main screen.
    void showPopupView(int mode) override;
    int getPopupFrameMode() const { return m_popupFrameMode; }
    // The title of the frame (also written into m_popupTitleName).
    void setPopupTitleName(const std::string& title) override;
    const std::string& getPopupTitleName() const { return m_popupTitleText; }
    // Counted up by the frame handler while no dialog opens; the dialog controller resets it.
    int getQuestHintIdleCount() const { return m_questHintIdleCount; }
    void setQuestHintIdleCount(int count) override { m_questHintIdleCount = count; }
    // The world point of the head picture, where reward icons fly.
    engine::Vec2 getHeadPicWorldPoint() const override;
    // The store button (reward pictures fly to it and make it pulse) and its world point.
    engine::Node* getStoreBtn() const { return m_store.get(); }
    engine::Vec2 getStoreWorldPoint() const override;
    // The counter icon of a resource (0 wood, 1 stone, 2 iron, 3 food); null for other types.
    engine::Node* getResourceIcon(int type) const;
    // The counter icon of the resource scales to 0.3 in 0.1 s, then at once to 0.4; other types
    // do nothing.
    void playIconByType(int type);
    // Opens the gold store of the display.
    void showGoldBuyPanel() override;
    // Stores the player's gold (HVRPlayerInfo::setGold) and refreshes the bar, also when it stays.
    void updateGold(int gold) { updateGold(static_cast<int64_t>(gold)); }
    int getShownGold() const { return m_shownGold; }
    // Leaves building-move mode while the move bar shows, and hides the bar.
    void onCancelMoveBuild() override;
    // Refreshes the tester feedback marker.
    void setTestFBFlame() override { ++m_testFBFlames; }
    int testFBFlames() const { return m_testFBFlames; }
    std::string getDescription() const override { return "HVRGameUI"; }

    // The node of the build-queue cells (it carries the queue-rent wait view).
    engine::Node* getBuildQueueNode() const override { return m_buildNode.get(); }
    engine::Node* showBuildQueueWaitView() override;
    void flyCollectReward(engine::Dictionary* reply) override;
    void updateGold(int64_t gold) override;
    // The main screen's follow-ups of city jobs, counted until the main screen shows them.
    using engine::Node::setUserData;
    void showResBar() {
        ++m_resBarShows;
        updateLockedResources();
    }
    void showFlygold() {}
    // Refreshes the burning and watchtower state of the display at once; counted until the main
    // screen shows it.
    void showCityFireBtn(engine::Ref* object) override;
    int cityFireChecks() const { return m_cityFireChecks; }
    // Hides the quest entry while the stored "hideQuestGuide" is "hideQuest".
    void hideQuest();
    int questHides() const { return m_questHides; }
    // Shows or hides the tutorial-dependent buttons by the main building's level; counted until
    // the main screen shows them.
    void CheckGuideUIShow() override;
    int guideUIChecks() const { return m_guideUIChecks; }
    // Shows what a finished construction earned; its power is the floor of the next power count.
    void showFlyCBView(int exp, int power);
    int flyCBViews() const { return m_flyCBViews; }
    int lastFlyCBExp() const { return m_lastFlyCBExp; }
    int lastFlyCBPower() const { return m_lastFlyCBPower; }
    int userDataRefreshes() const { return m_userDataRefreshes; }
    // The city's frame of the display, made as the city is entered; counted until the main screen.
    void onCreateCropSceneUI();
    int cropSceneUIs() const { return m_cropSceneUIs; }
    int buildStateRefreshes() const { return m_buildStateRefreshes; }
    int resBarShows() const { return m_resBarShows; }

    // --- structure, frames and passes ---
    using engine::Layer::init;
    // Loads the layout "gameUI" and sets the screen up for a window of that size.
    virtual bool init(const engine::Size& size);
    void onEnter() override;
    void onExit() override;
    ~HVRGameUI() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The notifications observed from onEnter to onExit.
    static const std::vector<std::string>& observedNames();
    // The notifications of the records and controllers observed from the screen's making to its
    // end, so that what they change shows on the screen also while it is off stage.
    static const std::vector<std::string>& followedNames();
    // Observer of "msg_player_gold_change": the gold shown follows the record.
    void onPlayerGoldChange(engine::Ref* object = nullptr);
    // Observer of "msg_player_data_change": the avatar block (setUserData).
    void onPlayerDataChange(engine::Ref* = nullptr) { setUserData(); }
    // Observer of "msg_funbuild_open": the bars and the build-queue column follow the main
    // building's new level (the quest progress hint at level 5).
    void onMainBuildingLevelUp(engine::Ref* object = nullptr);

    // Full refresh (the observer of "InitFinish" registered by init, dropped at the first onExit).
    void refreshInit(engine::Ref* object);
    int refreshInits() const { return m_refreshInits; }
    // refreshInit unless the host chat screen is showing.
    void refreshHVRGameUI();
    // Observer of "msg_queue_add" and "msg_queue_remove": rebuilds the march list.
    void onAddQueue(engine::Ref* object);
    // Row height of the march list.
    static constexpr int kMarchRowHeight = 59;
    // Into a batch of the same texture (searched from the last), else a new one under m_questRecNode.
    void addParticleToBatch(engine::ParticleSystemQuad* particle);
    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getParticleBatches() const { return m_particleBatches; }

    // Frames: per scene id of the scene controller, per dialog mode (PopupFrameMode 0 to 12).
    void onSceneChanged(engine::Ref* object);
    void hideReturnBtn();
    void setTitleAreaTouchEnable(bool enable);
    void showCloseBtn(bool show);
    void hidePopupBG() {}
    void changeBackButton(engine::Ref*) {}
    void doNotShowBackButton(engine::Ref*) {}
    void OnHomeBackBtnClick();
    void onWorldBtnClick();
    void UIMove(bool show);
    void UIHide() override;
    void showResourceBar(bool show);
    void showUIQuestNode(bool show);
    void setSerchCoordState();
    // The number the coordinates area shows for x (true) or y; empty without its label.
    std::string getShownCoordinate(bool x) const;
    void setFavoriteIconVisible(bool visible) override;
    void setServerText(int serverId);
    void onFaveBtnClick();
    // The world controls the world scene hit-tests: minimap button, coordinate box, bookmark
    // button, home-kingdom button (null before the layout is read).
    engine::Node* getMiniMapButton() const { return m_miniBG.get(); }
    engine::Node* getCoordinateBox() const { return m_coordBG.get(); }
    engine::Node* getFavoriteButton() const { return m_faveBG.get(); }
    engine::Node* getHomeKingdomButton() const { return m_serverNode.get(); }
    bool barsShown() const { return m_barsShown; }
    bool guideUIEnabled() const { return m_guideUIEnabled; }

    // One-second passes: updateTime from onEnter to onExit (fire and watchtower entries),
    // onEnterFrame likewise (quest pulse, join guide, zombie warning, online reward).
    void updateTime(float dt);
    void checkCityFire(float dt);
    void checkWatchInfo(float dt);
    void onEnterFrame(float dt);
    int questRectTicks() const { return m_questRectTicks; }
    int joinGuideStage = 0;
    int joinGuideTicks = 0;
    int joinGuideInviteIndex = 0;
    bool joinGuidePlaying = false;
    // Seconds to wait before the leader point is asked again after an unanswered ask.
    int leaderPointBackoff() const { return m_leaderPointBackoff; }
    static bool _enableSanBuQu;

    // Layout members.
    HVRSafeObject<engine::Node> m_UserNode;
    HVRSafeObject<engine::Node> m_headTouchLayer;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<engine::Node> m_pic;
    HVRSafeObject<engine::Label> m_level;
    HVRSafeObject<engine::Sprite> m_LvBG;
    HVRSafeObject<engine::Scale9Sprite> m_expBar;
    HVRSafeObject<engine::Node> m_expParticleNode;
    HVRSafeObject<engine::Label> m_playername;
    HVRSafeObject<engine::Sprite> m_honor;
    HVRSafeObject<engine::Node> m_vipNode;
    HVRSafeObject<engine::Sprite> m_sprVip;
    HVRSafeObject<engine::Sprite> m_sprVipHui;
    HVRSafeObject<HVRLabel> m_vipText;
    HVRSafeObject<engine::Node> m_vipEffect;
    HVRSafeObject<engine::Scale9Sprite> m_stamineBar;
    HVRSafeObject<engine::Node> m_powerAndBgNode;
    HVRSafeObject<engine::Node> m_powerTouchNode;
    HVRSafeObject<engine::Sprite> m_powerIcon;
    HVRSafeObject<engine::Label> m_labelPower;
    HVRSafeObject<engine::Node> m_powerParticleNode;
    HVRSafeObject<engine::Sprite> m_general;
    HVRSafeObject<engine::ControlButton> m_generalGambleBtn;
    HVRSafeObject<engine::LayerColor> m_generalGambleBtnHint;
    HVRSafeObject<engine::Sprite> m_sprFriendNew;
    HVRSafeObject<engine::Node> m_otherPartNode;
    HVRSafeObject<engine::Node> m_woodBarNode;
    HVRSafeObject<engine::Node> m_stoneBarNode;
    HVRSafeObject<engine::Node> m_ironBarNode;
    HVRSafeObject<engine::Node> m_foodBarNode;
    HVRSafeObject<engine::Sprite> m_woodIcon;
    HVRSafeObject<engine::Sprite> m_stoneIcon;
    HVRSafeObject<engine::Sprite> m_ironIcon;
    HVRSafeObject<engine::Sprite> m_foodIcon;
    HVRSafeObject<engine::Label> m_wood;
    HVRSafeObject<engine::Label> m_labelStone;
    HVRSafeObject<engine::Label> m_labelIron;
    HVRSafeObject<engine::Label> m_food;
    HVRSafeObject<engine::Node> m_woodBarNode2;
    HVRSafeObject<engine::Node> m_stoneBarNode2;
    HVRSafeObject<engine::Node> m_ironBarNode2;
    HVRSafeObject<engine::Node> m_foodBarNode2;
    HVRSafeObject<engine::Sprite> m_woodIcon_2;
    HVRSafeObject<engine::Sprite> m_stoneIcon_2;
    HVRSafeObject<engine::Sprite> m_ironIcon_2;
    HVRSafeObject<engine::Sprite> m_foodIcon_2;
    HVRSafeObject<engine::Label> m_wood_2;
    HVRSafeObject<engine::Label> m_labelStone_2;
    HVRSafeObject<engine::Label> m_labelIron_2;
    HVRSafeObject<engine::Label> m_food_2;
    HVRSafeObject<engine::Sprite> m_woodbg;
    HVRSafeObject<engine::Sprite> m_ironbg;
    HVRSafeObject<engine::Sprite> m_foodbg;
    HVRSafeObject<engine::Scale9Sprite> m_rightResBg;
    HVRSafeObject<engine::Node> m_woodNode;
    HVRSafeObject<engine::Node> m_stoneNode;
    HVRSafeObject<engine::Node> m_ironNode;
    HVRSafeObject<engine::Node> m_foodNode;
    HVRSafeObject<engine::Node> m_moneyNode;
    HVRSafeObject<engine::Node> m_goldBarNode;
    HVRSafeObject<engine::Node> m_gold_node;
    HVRSafeObject<engine::Sprite> m_goldIcon2;
    HVRSafeObject<engine::Label> m_labelGold2;
    HVRSafeObject<engine::Node> m_goldNewNode;
    HVRSafeObject<engine::Node> m_nodeGoldIcon;
    HVRSafeObject<engine::Node> m_nodeGoldIconTouch;
    HVRSafeObject<engine::Label> m_labelGold;
    HVRSafeObject<engine::Node> m_uiTitle;
    HVRSafeObject<engine::Sprite> m_uiTitleBg;
    HVRSafeObject<engine::Node> m_uiTitle_res;
    HVRSafeObject<HVRLabel> m_popupTitleName;
    HVRSafeObject<engine::ControlButton> m_popupReturnBtn;
    HVRSafeObject<engine::ControlButton> m_popupReturnBtn1;
    HVRSafeObject<engine::ControlButton> m_closeBtn;
    HVRSafeObject<engine::Node> m_mainControlNode;
    HVRSafeObject<engine::Node> m_homeBack;
    HVRSafeObject<engine::Sprite> m_homeBackSpr;
    HVRSafeObject<engine::Label> m_homeBackBtnTitle;
    HVRSafeObject<engine::Sprite> m_home_tip;
    HVRSafeObject<engine::Sprite> m_home_back_tip;
    HVRSafeObject<engine::Sprite> m_goHomeBtn;
    HVRSafeObject<engine::Node> m_world;
    HVRSafeObject<engine::Label> m_worldBtnTitle;
    HVRSafeObject<engine::Sprite> m_alliance;
    HVRSafeObject<engine::Sprite> m_allianceBG;
    HVRSafeObject<engine::Label> m_allianceBtnTitle;
    HVRSafeObject<engine::Node> m_allianceAni;
    HVRSafeObject<engine::Node> m_allianceKuang;
    HVRSafeObject<engine::Node> m_helpNumNode;
    HVRSafeObject<HVRLabel> m_helpNumTxt;
    HVRSafeObject<HVRLabel> m_helpNumText;
    HVRSafeObject<engine::Node> m_allianceHelpAll;
    HVRSafeObject<engine::Sprite> m_store;
    HVRSafeObject<engine::Sprite> m_storeBG;
    HVRSafeObject<engine::Label> m_storeBtnLabel;
    HVRSafeObject<engine::Node> m_bagNode;
    HVRSafeObject<engine::Node> m_taskNode;
    HVRSafeObject<engine::Label> m_taskBtnLabel;
    HVRSafeObject<engine::Node> m_skillNode;
    HVRSafeObject<engine::Label> m_skillBtnLabel;
    HVRSafeObject<engine::Node> m_mailNode;
    HVRSafeObject<engine::Label> m_mailBtnLabel;
    HVRSafeObject<engine::Sprite> m_mailBG;
    HVRSafeObject<HVRLabel> m_mailBtnTimes;
    HVRSafeObject<engine::Sprite> m_configSet;
    HVRSafeObject<engine::Node> m_configNode;
    HVRSafeObject<HVRLabel> m_configSetBtnTitle;
    HVRSafeObject<engine::ControlButton> m_achievementBtn;
    HVRSafeObject<engine::Node> m_achNode;
    HVRSafeObject<HVRLabel> m_achNum;
    HVRSafeObject<engine::Node> m_achNumBg;
    HVRSafeObject<engine::Node> m_gudieHand;
    HVRSafeObject<engine::Node> m_UIQuestNode;
    HVRSafeObject<engine::Node> m_quest;
    HVRSafeObject<engine::Node> m_questBG;
    HVRSafeObject<engine::Node> m_questIcon;
    HVRSafeObject<engine::Node> m_questRecSpr;
    HVRSafeObject<engine::Scale9Sprite> m_questContextBG;
    HVRSafeObject<engine::Scale9Sprite> m_questContextBG1;
    HVRSafeObject<engine::Node> m_questRecNode;
    HVRSafeObject<engine::Node> m_questTipNpcNode;
    HVRSafeObject<engine::Node> m_questTipNode;
    HVRSafeObject<engine::Sprite> m_questTipBG;
    HVRSafeObject<HVRLabel> m_questTipNum;
    HVRSafeObject<engine::Node> m_questNameNode;
    HVRSafeObject<engine::Node> m_questGoldNode;
    HVRSafeObject<engine::Node> m_questAnimNode;
    HVRSafeObject<engine::Sprite> m_questClickSpr;
    HVRSafeObject<engine::Sprite> m_tanHaoIcon;
    HVRSafeObject<engine::Node> m_canGet;
    HVRSafeObject<engine::Scale9Sprite> m_bigKuang;
    HVRSafeObject<engine::Label> m_textPoint;
    HVRSafeObject<engine::Sprite> m_worklab;
    HVRSafeObject<engine::Sprite> m_worklab2;
    HVRSafeObject<engine::Node> m_chatBG;
    HVRSafeObject<engine::Label> m_messageText;
    HVRSafeObject<HVRLabelBMFont> m_chatVip;
    HVRSafeObject<engine::Sprite> m_chaticon;
    HVRSafeObject<engine::Sprite> m_chatNewAlert;
    HVRSafeObject<engine::Node> m_countryIcon;
    HVRSafeObject<engine::Node> m_allianceIcon;
    HVRSafeObject<engine::Node> m_buildNode;
    HVRSafeObject<engine::Node> m_queueNode;
    HVRSafeObject<engine::Node> m_queueCell;
    HVRSafeObject<engine::Node> m_expansionNode;
    HVRSafeObject<HVRLabel> m_lbExpansion;
    HVRSafeObject<engine::ControlButton> m_cdExpansion;
    HVRSafeObject<engine::Sprite> m_sprExpansion;
    HVRSafeObject<engine::Sprite> m_sprPack;
    HVRSafeObject<engine::Scale9Sprite> m_cdBG;
    HVRSafeObject<engine::Node> m_armyCDContainer;
    HVRSafeObject<engine::Node> m_worldUINode;
    HVRSafeObject<engine::Node> m_tileCoordinateNode;
    HVRSafeObject<engine::Sprite> m_coordBG;
    HVRSafeObject<HVRLabel> m_xCoordLabel;
    HVRSafeObject<HVRLabel> m_yCoordLabel;
    HVRSafeObject<HVRLabel> m_zCoordLabel;
    HVRSafeObject<HVRLabel> m_xCoordText;
    HVRSafeObject<HVRLabel> m_yCoordText;
    HVRSafeObject<HVRLabel> m_zCoordText;
    HVRSafeObject<engine::ControlButton> m_findIcon;
    HVRSafeObject<engine::Node> m_faveNode;
    HVRSafeObject<engine::Sprite> m_faveBG;
    HVRSafeObject<engine::Sprite> m_newFavoriteIcon;
    HVRSafeObject<engine::Sprite> m_miniBG;
    HVRSafeObject<engine::Node> m_miniNode;
    HVRSafeObject<engine::Node> m_serverNode;
    HVRSafeObject<HVRLabel> m_serverIdText;
    HVRSafeObject<HVRLabel> m_homeText;
    HVRSafeObject<engine::Node> m_upNode;
    HVRSafeObject<engine::Node> m_fireNode;
    HVRSafeObject<engine::Node> m_watchNode;
    HVRSafeObject<engine::Node> m_showAttack;
    HVRSafeObject<engine::Node> m_kingsGiftNode;
    HVRSafeObject<engine::Node> m_giftNode1;
    HVRSafeObject<engine::Node> m_giftNode2;
    HVRSafeObject<engine::Node> m_limitActNode;
    HVRSafeObject<engine::Node> m_rechargeNode;
    HVRSafeObject<engine::Node> m_repayNode;
    HVRSafeObject<engine::Node> m_collectNode;
    HVRSafeObject<engine::Node> m_onlineRewardNode;
    HVRSafeObject<engine::Sprite> m_onlineReward0;
    HVRSafeObject<engine::Sprite> m_onlineReward1;
    HVRSafeObject<HVRLabel> m_onlineLebal;
    HVRSafeObject<engine::Node> m_qiantingNode;
    HVRSafeObject<engine::Sprite> m_qiantingIcon;
    HVRSafeObject<HVRLabel> m_qiantingLabel;
    HVRSafeObject<engine::Node> m_DailyActivitiesNode;
    HVRSafeObject<engine::Node> m_foreGuideNode;
    HVRSafeObject<engine::Sprite> m_foreGuideSpr;
    HVRSafeObject<engine::Sprite> m_foreGuideEffectSpr;
    HVRSafeObject<engine::Node> m_foreGuideParNode;
    HVRSafeObject<engine::Node> m_newuserHelpNode;
    HVRSafeObject<engine::Sprite> m_newuserHelpBG;
    HVRSafeObject<engine::Sprite> m_kefuHelpBG;
    HVRSafeObject<engine::Sprite> m_kefuHelpWarn;
    HVRSafeObject<engine::Sprite> m_telepIcon;
    HVRSafeObject<engine::Sprite> m_wuqi;
    HVRSafeObject<engine::Node> m_frameEffNode;
    HVRSafeObject<engine::ControlButton> m_EquipBagBtn;
    HVRSafeObject<engine::ControlButton> m_EquipCrtBtn;
    HVRSafeObject<engine::Node> m_EquipBagNode;
    HVRSafeObject<engine::Node> m_EquipCrtNode;
    HVRSafeObject<HVRLabel> m_equmDes;
    HVRSafeObject<engine::Node> m_equmIcon;
    HVRSafeObject<engine::Node> m_equmTip;
    HVRSafeObject<engine::ControlButton> m_gotoInstallBtn;
    HVRSafeObject<engine::Node> m_mailBtnsNode;
    HVRSafeObject<engine::Node> m_delMailNode;
    HVRSafeObject<engine::Node> m_cancelDelMailNode;
    HVRSafeObject<engine::ControlButton> m_cancelDelMailBtn;
    HVRSafeObject<engine::ControlButton> m_delMailOpBtn;
    HVRSafeObject<engine::Node> m_mailBGNode3;
    HVRSafeObject<engine::Sprite> m_mailBGFlag2;
    HVRSafeObject<engine::Node> m_googleNode;
    HVRSafeObject<engine::Sprite> m_googleSprite;
    HVRSafeObject<engine::Sprite> m_googleJiantou;
    HVRSafeObject<engine::Node> m_googleSubNode;
    HVRSafeObject<engine::Label> m_google_sign;
    HVRSafeObject<engine::Label> m_google_signIn;
    HVRSafeObject<engine::Label> m_achievements;
    HVRSafeObject<engine::Label> m_leaderboards;
    HVRSafeObject<engine::Label> m_google_label1;
    HVRSafeObject<engine::Label> m_google_label2;
    HVRSafeObject<engine::Label> m_google_label3;
    HVRSafeObject<engine::Node> m_googlePlayNode;
    HVRSafeObject<engine::Label> m_invite;
    HVRSafeObject<engine::Label> m_title;
    HVRSafeObject<engine::Label> m_tomic;
    HVRSafeObject<engine::Node> m_kuangbg;
    HVRSafeObject<engine::Node> m_kuangnode;
    HVRSafeObject<engine::Node> m_moveNode;
    HVRSafeObject<engine::Node> m_MoveBuildMsgNode;
    HVRSafeObject<HVRLabel> m_moveBuildLabel;
    HVRSafeObject<engine::ControlButton> m_closeNodeBtn;

    // Layout handlers.
    void onAchievementClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onLoginRewardBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onShowCountryView(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onGeneralGambleClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onGCMRewardClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onWorldFindClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onPopupReturnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onCloseBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onEquipBagBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onEquipCrtBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onCDExpansion(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onMailClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onActivityClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onVipBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onFaceClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onStatusClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onWriteMailBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onCancelDelMailClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onDelAllMailClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onDelMailOPClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onCloseNodeClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onDaibiBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onJoinAllianceBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onGotoInstallEqumClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Lifecycle details.
    // The three-step join guide's stage from the store (the constructor's reading): in an alliance
    // the stored stage, -1 for rank 5, else at least 2; without an alliance 1.
    void readJoinGuideStage();
    // Stores the stage under the player's uid + "alliance_sanbuqu".
    void saveSanBuQuStage(int stage) override;
    // Invitation mail ids, oldest first (the alliance entries fill it).
    std::vector<std::string> joinGuideInvites;
    // Set by every onEnter: the chat line refreshes itself from then on.
    bool entered = false;
    bool supportOpened = false;
    // The chat channel onEnter chose (2 alliance, 0 country).
    int getChatChannel() const { return m_chatChannel; }
    engine::Node* getResTextAnchor() const { return m_resTextAnchor; }
    engine::Node* getClickEffectLayer() const { return m_clickEffectLayer; }
    FlyCBuildView* getFlyCBuildView() const { return m_flyCBuildView.get(); }
    engine::SpriteBatchNode* getWoodBatch() const { return m_woodBatch.get(); }
    engine::Node* getGuideHand() const { return m_guideHand.get(); }
    // Where init found the four first-row resource containers (0 wood .. 3 food) and the chat line.
    engine::Vec2 getResContainerHome(int type) const { return type >= 0 && type < 4 ? m_resContainerHomes[type] : engine::Vec2(); }
    engine::Vec2 getMessageTextHome() const { return m_messageTextHome; }
    // The food row keeps the colours of its layout.
    void setFoodColor() {}
    engine::EventListenerTouchOneByOne* getTouchListener() const { return m_touchListener; }
    // Observers of the main screen's notifications, in their registration order.
    using Observer = void (HVRGameUI::*)(engine::Ref*);
    static const std::vector<std::pair<std::string, Observer>>& observerTable();
    static const std::vector<std::pair<std::string, Observer>>& followedTable();
    void setTestFBFlame(engine::Ref*) { setTestFBFlame(); }


private:
    void registerTouch();
    void placeForeGuideEffect();
    // Scene framing steps of the own city and the world.
    void frameOwnCity(float height);
    void markWorldVisit();
    void playJoinGuideStage1();
    void playLeaderInvite(const char* titleKey, const char* topicKey, float wait);
    void onlineRewardPass();
    int m_chatChannel = 0;
    engine::Node* m_resTextAnchor = nullptr;     ///< child
    engine::Node* m_clickEffectLayer = nullptr;  ///< child
    HVRSafeObject<FlyCBuildView> m_flyCBuildView;
    HVRSafeObject<engine::SpriteBatchNode> m_woodBatch;
    HVRSafeObject<engine::Node> m_guideHand;
    engine::Vec2 m_resContainerHomes[4];
    engine::Vec2 m_messageTextHome;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;  ///< retained
    std::map<int, HVRSafeObject<HVRShowNode>> m_sideEntries;
    int m_sideEntryCount = 0;

public:
    // --- Build-queue column, building move bar and avatar refresh ---
    // Rebuilds the column under m_buildNode: 1101 at (50, 50); 1102 from main-city level 3; 1103;
    // 1104 when the game data has it. Shown cells fill the rows -70, -190, -310 in the order 1104,
    // 1103, 1102; hidden ones go below. With show false the column is emptied.
    void updateBuildState(bool show, int = 0) override;
    HVRBuildingQueueNode* getBuildQueueCell1() const { return m_buildQueueCells[0]; }
    HVRBuildingQueueNode* getBuildQueueCell2() const { return m_buildQueueCells[1]; }
    HVRBuildingQueueNode* getBuildQueueCell3() const { return m_buildQueueCells[2]; }
    HVRBuildingQueueNode* getBuildQueueCell4() const { return m_buildQueueCells[3]; }
    // The running marches of the list: queues of type 5 or 14 to 24 whose end is not before the
    // world controller's clock (milliseconds, as their times), ordered by queue key; other types
    // are never listed.
    static std::vector<const HVRQueueInfo*> collectMarchQueues();
    // The expansion label of a list of n marches: n - 2, a blank and text "102162" collapsed,
    // "103667" expanded; empty up to two marches.
    static std::string marchExpansionLabel(int n, bool expanded);
    // Rows shown: all when expanded, else at most two.
    static int marchRowsShown(int n, bool expanded) { return expanded ? n : (n < 2 ? n : 2); }
    // Adds cell 1102 at (50, -190) when the main city has just reached level 3.
    void onOpenShowBuildQueue2();
    // Observer of "msg_move_build": shows the move bar, text "102366" before a position is chosen,
    // "102368" after.
    void onShowMoveBuild(engine::Ref* object = nullptr);
    // The camera to the building of the building queue finishing first; nothing without one.
    void onGoToBuilding();
    // The camera to the building `willGo` with its highlight, in the city.
    void onOKGotoBuild();
    static int willGo;
    // Level, power and experience of the avatar block; an experience overflow asks the server to
    // level up, at most four times per level.
    void setUserData();
    int getLevelUpRequests() const { return m_levelUpRequests; }

    // --- Resource bar, gold counter and power display ---
    // Level, gold, both resource rows and their layout; records the amounts shown.
    void updateResStatus();
    // Observer of "city_resources_update": a Bool object refreshes only; anything else first
    // floats the change of each resource.
    void onCityResoureceUpdate(engine::Ref* object);
    void setOldResource();
    // Centres the icon and the label (2 points apart) in the container's width.
    static void setResPos(engine::Node* container, engine::Node* icon, engine::Node* label);
    // Greys stone and iron below the main-city levels that open them.
    void updateLockedResources();
    // Hides both equipment buttons, then shows the bag button for 1 or the forge button for 2.
    void showEquipOrBagBtn(int which);
    // The resource-text anchor the change texts float on (x 0, 40 points below the top).
    engine::Node* getResTextAnchor();
    // Pulses for a power rise of n: 9 above 17, else ceil(n / 2), at least 1.
    static int powerPulses(long n);
    // Counting step: n / (2 x pulses), at least 1.
    static long powerStepFor(long n, int pulses);
    // Observer of "msg_collect_soldier_add_power": counts up unless a count runs.
    void playAddPowerAni(engine::Ref* object = nullptr);
    // Starts the counting power animation from previousPower to the total power.
    void controllerPowerAni();
    // One 0.05 s step of the power count.
    void playPowerAni(float);
    void playPowerAniEnd();
    void playPowerAniEnd2();
    bool isPowerAniRunning() const { return m_powerAniRunning; }
    int getPowerPulseCount() const { return m_powerPulses; }
    long getPowerStep() const { return m_powerStep; }
    // The power of the last construction-gain pop-up, a floor for the next count.
    void setPendingPowerGain(int power) { m_pendingPowerGain = power < 0 ? 0 : power; }
    void onPlayPowerParticle(engine::Ref* object = nullptr);
    void onPlayExpParticle(engine::Ref* object = nullptr);
    void onPlayParticleEnd(engine::Node* node);
    // The VIP badge; while VIP runs it refreshes itself again 2 s after the end.
    void refreshVIPStatus(float);
    void refreshVIPStatus(engine::Ref* object);
    // Observer of "msg_currentStamine": the stamina bar's fill.
    void onUpdateStamine(engine::Ref* object = nullptr);
    // The head picture, at most 124 points (observers of "msg_leader_state_changed" and
    // "msg_change_player_pic").
    void updateLeader(engine::Ref* object = nullptr);
    void onChangePic(engine::Ref* object = nullptr);
    void playHeadAcceptAnimation(engine::Ref* object = nullptr);
    HVRGameUIGold* getGoldCounter() const { return m_goldCounter; }

    // --- Main screen touch dispatch and tutorial anchors ---
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    int getTouchTarget() const { return m_touchTarget; }
    // The node a guide step points at, or null for an unknown name.
    engine::Node* getNodeByIndex(const std::string& name) const override;
    // Presses the anchor for the player where a guide step says so.
    void autoClickByIndex(const std::string& name) override;
    engine::Node* getGuideReturnNode() const override { return m_popupReturnBtn.get(); }
    // The click glow: a batch of three glows tagged by the count of glows, gone after 0.2 s.
    void showClickEff(const engine::Vec2& point);
    void delClickEff(engine::Ref* object);
    engine::Node* getClickEffLayer();
    static bool canShowClickColor();
    void showGuideRedFrame();
    void removeGuideRedFrame();
    void showHomeBtnGuideLight() override;
    void openVipScreen() override { onVipBtnClick(); }
    void hideHomeBtnGuideLight();
    // Holds the tutorial world's march countdown at the march list's place.
    void addFakeMarchCD(engine::Node* node);
    void storeScale();
    // What the last released touch did ("mail", "chat", "chat_tap", "chat_country", "chat_alliance",
    // "world", "home", "store", "alliance", ...); empty when nothing.
    const std::string& getLastTouchAction() const { return m_lastTouchAction; }

    // --- Quest bar and quest unlock animation ---
    // Refreshes the bar from the recommended quest; `object` is unused.
    void onQuestStateUpdate(engine::Ref* object = nullptr);
    // Observer of "msg_play_quest_rect": an Integer 1 shows the claimable highlight.
    void onPlayQuestRect(engine::Ref* object);
    // Observer of "questNumChange": the bar refreshes.
    void onQuestRemove(engine::Ref* = nullptr) { onQuestStateUpdate(nullptr); }
    void showQuest();
    void onClickTarget();
    void showQuestText();
    void hideQuestRect();
    // The progress hint applies at main-city level 4 or less for quest "2200101" or with a
    // building of type 423000.
    void checkShowQuestPrc();
    bool isQuestNeedGuide() const;
    bool isQuestIconVisible() const;
    void playQuestRect() {}
    bool getQuestProgressHint() const { return m_questProgressHint; }
    const std::string& getCurrentQuestId() const { return m_currentQuestId; }
    // Whether the current quest is completed with its reward waiting.
    bool isCurrentQuestComplete() const { return m_currentQuestState == 1; }
    const std::string& getClaimedQuestId() const { return m_claimedQuestId; }
    // The quest bar's text colours: white names, the green "completed" line.
    static const engine::Color3B COLOR_TASK;
    static const engine::Color3B COLOR_TASK_COMPLETE;
    // The recommended quest last shown (null when none); state 1 is completed, reward not taken.
    HVRQuestInfo* currentQuest() const { return m_currentQuest.get(); }
    // The id of the quest whose reward was just claimed (empty once the bar was opened).
    const std::string& claimedQuest() const { return m_claimedQuestId; }
    // Redraws the bar after the tutorial's scripted quest began or ended.
    void refreshFakeTask() { onQuestStateUpdate(nullptr); }
    // Times the quest changed under a shown bar (each plays the reward flight).
    int questChangeFlights() const { return m_questChangeFlights; }
    // The quest unlock panel, its icon's flight into the bar and the bar's appearance.
    void showQuestUnlockPanel() override;
    engine::Node* getUnlockView() const { return m_unlockView.get(); }
    void questShowAni(float);
    void showQuestAni();
    engine::FiniteTimeAction* questNodeAction(int flag);
    void showQuestAniEnd();
    void questIconAction();
    void playQusetTiAnim();
    void playQusetTiAnimFinish();
    int isNewPlot() const { return m_storyState; }
    void setNewPlot(int state);
    void setNewPlotFinish() override;
    void setFeedBackVisible();
    void questBGAction() {}
    void questBGHideAction() {}

    // The parent of the flight icons ("m_collectNode"); the fly tips draw in getWoodBatch().
    engine::Node* getFlyLayer() const { return m_collectNode.get(); }

    // ===== Side entries, event icons and the main-screen buttons =====
    // Side column (registered in init) and side entries.
    void createShowNode(engine::Node* node);
    // Shows or hides a registered entry and stacks the shown ones 100 points apart from y 347.
    void showNode(bool show, engine::Node* node);
    void clearShowNode();
    const std::map<int, HVRSafeObject<HVRShowNode>>& getSideEntries() const { return m_sideEntries; }
    // 0 support, 1 online reward, 2 gold mine reward: only in the own city with no dialog open.
    bool canShowActBtn(int type) const;
    // The king's gift entry above the fire and watchtower entries, shown to the king only.
    void resetKingsGiftNodePos();
    void setActivityStatus();
    void guideEnd(engine::Ref* object);
    // The events-hub entry: past main-city level 1 and outside the new-player guide its icon
    // (tag 999) is rebuilt with the red dot (tag 997) while isExcitingEventsRedPoint; `show` makes
    // the entry visible. Otherwise hidden.
    void resetRepayActivity(bool show);
    void refreshRepayIcon(engine::Ref*) { resetRepayActivity(true); }
    static bool isExcitingEventsRedPoint();
    // The daily-activity entry (icon tag 1000) with the alliance's active reward count.
    void resetDailyActivity(bool show);
    // The gift entry: an ActivityBox of the flipped toggle while a limited sale or the month card
    // is on offer.
    void resetGoldActivityBox(engine::Ref* object);
    int getGiftBoxToggle() const { return giftBoxToggle; }
    // Whether a limited sale or the month card wants the gift entry now.
    static bool giftEntryWanted();
    void showQianTingNode();
    void hideQianTingNode();
    // The platform sign-in prompt.
    void showGoogleLogin(engine::Ref* object = nullptr);
    void hideGoogleLogin(float duration);
    void changeGoogleSignState();
    void setGoogleNodeVisible(bool visible);
    // Adds the glow batch (tag 99995) to the node.
    static void createLightSprite(engine::Node* node);
    void updateActivityEvent(engine::Ref*) {}
    void setLotteryNodeVisible(bool) {}
    void setTestFBNodeVisible(bool) {}
    // Buttons without a control sender.
    void onPVEBtnClick();
    void onStoreBtnClick();
    void onGoldBuyBtnClick();
    // As onGoldBuyBtnClick, unless the gold store is already the current dialog.
    void clickBuyButton();
    void onRechargeBtnClick();
    void onShowGeneralView();
    void onConfigSetBtnClick();

private:
    int giftBoxToggle = 0;

public:
    // ===== end: Side entries, event icons and the main-screen buttons =====

    // ===== Chat line, mail badge, alliance entries and support warning =====
    // Chat line: channel 0 kingdom, 2 alliance. The selected channel is the visible channel icon.
    void refreshChatInfo(int channel) override;
    void updateChatInfo(int channel) override;
    void changeChatChannel(int channel) override;
    // Draws a message; a record without sender name and text changes nothing. The sender's text
    // goes on the plain label as it stands.
    void showChatNormal(HVRChatInfo& msg);
    void showChatNoMsg();
    void showCountryIcon(bool kingdom);
    // True for an uploaded picture's version (1 to 999999).
    static bool showCustomPic(int picVer) { return picVer >= 1 && picVer <= 999999; }
    void onChatBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void refreshChatInfoIOS(const HVRChatInfo&) {}
    void moveChatInfo(int) {}
    void updateNewChatNews(int) {}
    // Mail: the unread badge (observer of the mail list changes) and the delete bar.
    void updateMailNum(engine::Ref* object);
    void changeMailDelState();
    void loadMailResource() override;
    void loadBattleReportResource() override;
    // Alliance entries and badges.
    void onAllianceBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void showAllianceHelp();
    void updateHelpData(engine::Ref* object);
    void callBackDailyActivities();
    // The join guide: invitations of the mail table, their card and the three stages.
    void updateAllianceInvites(engine::Ref* object);
    void allianceIcon(engine::Node* node, int index);
    void playInvitesFadeIn();
    void playInvitesFadeOut();
    // The reply of "al.acceptinvite": success and failure (the failure closes the spinner and
    // shows the server's error).
    void joinSuccess(engine::Ref* object);
    void joinFailed(engine::Ref* object);
    void onLeaveAllianceForSanBuQu() override;
    // Support entry: observer of "msg_show_kefu_warn" (an Integer 0 or -1; null from the frame).
    void showKefuWarn(engine::Ref* object);
    // Calls so far, for the observer tests.
    int mailNumRefreshes() const { return m_mailNumRefreshes; }
    int helpDataRefreshes() const { return m_helpDataRefreshes; }
    int allianceInviteRefreshes() const { return m_allianceInviteRefreshes; }
    // Invitation positions whose card was drawn, in order, and the card's fade-ins.
    const std::vector<int>& invitesShown() const { return m_invitesShown; }
    int invitesFadeIns() const { return m_invitesFadeIns; }

private:
    void slideInvitesOut();
    int m_mailNumRefreshes = 0;
    int m_helpDataRefreshes = 0;
    int m_allianceInviteRefreshes = 0;
    std::vector<int> m_invitesShown;
    int m_invitesFadeIns = 0;
    bool m_mailSheetsLoaded = false;

public:
    // ===== end: Chat line, mail badge, alliance entries and support warning =====

    // ===== Equipment hint, attack alert frame and small dialogs =====
    // Slides the hint of better equipment in (from x -127) and highlights its button.
    void showBetterEqum(const std::string& uuid) override;
    void betterEqumCallBack(engine::Ref* object);
    // Observer of "enemy_info_change" (and onEnter): the red frame is rebuilt, only for warning
    // kinds 0, 4, 8, 9 and 13. onHideFrameEff (onExit) takes it away.
    void onShowFrameEff(engine::Ref* object);
    void onHideFrameEff(engine::Ref* object);
    static bool isFrameWarningKind(int kind);
    // Observer of "MFBFeedDialogResult": the thanks hint 0.1 s later.
    void pushFeedSuccess(engine::Ref* object);
    void delayShowTip(float);
    // The new-player help entry asks before it hides itself for good.
    void showHideNewUserHelpDialog();
    void sureToHideNewUserHelp();
    // The login lottery: "ui_confirm", a building move is cancelled, the dialog places itself.
    void openLoginRewardDlg();
    // The equipment id last offered by the hint.
    std::string hintEquipmentId;
    int frameEffShows() const { return m_frameEffShows; }
    int frameEffHides() const { return m_frameEffHides; }

private:
    int m_frameEffShows = 0;
    int m_frameEffHides = 0;

public:
    // ===== end: Equipment hint, attack alert frame and small dialogs =====

    // ===== Forecast guide entry =====
    // Refreshes the entry: skips finished forecast entries, hides it once the chain is over (at
    // main city level 10 or 1,000,000 experience for good) or while the new-player tutorial runs,
    // and pulses it with its glow while its requirement is met. Nothing while the switch is off.
    void updateForeGuide() override;
    // Opens the forecast dialog for the stored entry.
    void onForeGuideClick();
    // The entry's pulse: 1.0 to 1.2 and back in 1.5 s each, for ever; stopping leaves scale 1.0.
    void startForeGuideAction();
    void stopForeGuideAction();

private:

public:
    // ===== end: Forecast guide entry =====

    // ===== Reward flights =====
    // getHeadPicWorldPoint, getStoreWorldPoint and storeScale are declared above; both points are
    // computed at each call, so that they follow the bars as they slide.
    // One icon of a flight: its kind ("Box", "Gold", "Food", "Wood", "Exp"), picture, amount
    // text and the kind number of its resource-bar flight.
    struct FlightEntry {
        std::string kind;
        std::string picture;
        std::string amount;
        int flyKind = 0;
    };
    // The claimed quest's reward icons (nothing without a claimed quest).
    void flyReward();
    // The rescue task's rewards (the explore-task controller's list).
    void flyHelicopterReward();
    // The prison gain (the whip controller's list): floating amounts and resource-bar flights.
    void flyPrisonReward();
    // Ten fly tips from the screen's middle to the bar of the kind (0 wood, 1 stone, 2 iron,
    // 3 food, 5 gold, 18 item); other kinds do nothing.
    void onFlyOutPut(engine::Node* node, int kind);
    // The honour badge flies from a point of the running scene to the avatar.
    void flyHonorIcon(const engine::Vec2& from);
    void flyHonorEnd() {}
    // Each removes the node from its parent when it has one.
    void removeIcon(engine::Ref* object);
    void removeKuang(engine::Ref* object);
    void aniComplete(engine::Ref* object);
    // The guide arrow at 0 the alliance, 1 the store, 2 the world button, 3 the home tip;
    // hidden again after 5 s except at the home tip.
    void onMoveAndPlay(int target) override;
    void hideFlyArrow(float);
    // Where icon index (1-based) of count lies in the collect node for a window.
    static engine::Vec2 flightGridPosition(int index, int count, const engine::Size& window);
    // Flight lists: items, then gold, food, wood and experience, each only with an amount.
    static std::vector<FlightEntry> questFlightList(const std::string& questId);
    static std::vector<FlightEntry> rewardFlightList(const engine::Array* rewards, bool withExp);
    // The quest whose reward the player claimed (the touch on the bar sets it).
    void rememberClaimedQuest(const std::string& questId) { m_claimedQuestId = questId; }

private:

public:
    // ===== end: Reward flights =====

private:
    HVRGameUI() = default;
    // A new singleton fills the window and marks the display as made; its end takes it off the
    // screen and clears the mark.
    void initSingleton();
    static void destroySingleton(HVRGameUI* gameUI);
    int m_questHides = 0;
    int m_guideUIChecks = 0;
    int m_popupFrameMode = 0;
    std::string m_popupTitleText;
    bool m_barsShown = true;
    bool m_guideUIEnabled = false;
    engine::Vec2 m_upNodeHome, m_mainControlHome, m_questNodeHome;
    int m_questRectTicks = 0;
    int m_refreshInits = 0;
    int m_leaderPointBackoff = 0;   ///< seconds between asks; grows while asks go unanswered
    int m_leaderPointWait = 0;      ///< seconds left before the next ask
    bool m_leaderPointAsked = false;
    std::map<std::string, bool> m_zombieWarned;  ///< incoming zombie attacks by march uuid: warned
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_particleBatches;
    int m_questHintIdleCount = 0;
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
    int m_levelUpRequests = 0;
    int m_levelUpLevel = -1;
    // Resource bar, power animation and gold counter.
    int m_oldGold = 0;
    int m_oldResources[5] = {};
    double m_powerFrom = 0;
    double m_powerTo = 0;
    long m_powerStep = 1;
    int m_powerPulses = 0;
    bool m_powerAniRunning = false;
    int m_pendingPowerGain = 0;
    HVRGameUIGold* m_goldCounter = nullptr;
    // Touch dispatch.
    engine::Vec2 m_touchStart;
    int m_touchTarget = 0;
    std::string m_lastTouchAction;
    bool m_chatActivityShown = false;
    engine::Node* m_clickEffLayer = nullptr;
    // Quest bar.
    std::string m_currentQuestId;
    int m_currentQuestState = 0;
    bool m_hasCurrentQuest = false;
    std::string m_claimedQuestId;
    HVRSafeObject<HVRQuestInfo> m_currentQuest;
    bool m_questProgressHint = false;
    int m_questChangeFlights = 0;
    HVRSafeObject<engine::Node> m_unlockView;  ///< the quest unlock panel until its flight starts
    int m_storyState = 0;
};
