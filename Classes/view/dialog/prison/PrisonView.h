#pragma once

#include <random>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRHeadImgNode;
class HVRLeaderInfo;
class HVRLabel;
class PrisonScrollView;

// The prison's full-screen view (layout "LeaderPrison"): the captives of the lord table (all
// records but the player's own lord, in key order) in a picker, and the chosen one's name,
// lashes, term left and execution time. It lashes ("user.hero" type 6, by the button or by a swipe
// of at least kMinSwipe points), releases (0) and executes (3) the chosen captive, renames it and
// opens its profile. The lash cooldown comes from the prison's "information" text at its level
// (row "level", fourth column, second number; 0 when any part is missing). Every read of the
// captive list and of the lord table is checked: a chosen index past the list or a uid without a
// record shows an empty slot.
class PrisonView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LeaderPrison";
    static constexpr float kMinSwipe = 20;
    static constexpr float kBaseBubbleHeight = 72;

    static PrisonView* create(int buildingKey);
    ~PrisonView() override;

    using HVRBaseDialog::init;
    virtual bool init(int buildingKey);
    void onEnter() override;
    void onExit() override;

    // The lash cooldown of a prison record: 0 when its "information" text holds none.
    static int lashCooldownOf(const std::string& information, int level);
    // The speech entry for a lash given after that many: "" up to 4, then "7700001" (5 to 10),
    // "7700002" (11 to 14), "7700003" (15 on).
    static std::string speechEntryFor(int thrashNum);
    // The speech draws its text key from this source.
    void seedSpeech(unsigned int seed) { m_speechSource.seed(seed); }

    // The captive list again, from the lord table.
    void updateData();
    // The picker rebuilt from the list, then the chosen captive shown.
    void updateInfo();
    void updateInfo(float) { updateInfo(); }
    void refeash();
    void updateTime(float dt);
    void arcButtonClick() { refeash(); }
    void updatePrison(engine::Ref*) { updateInfo(); }
    void updatePlayerName(engine::Ref*);
    void updateConvictNum(engine::Ref*) { updateInfo(); }

    void onLashesClick(engine::Ref* sender, engine::Control::EventType event);
    void onShifangClick(engine::Ref* sender, engine::Control::EventType event);
    void onDieClick(engine::Ref* sender, engine::Control::EventType event);
    void onInfoBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onShifangOK();
    void onKillOK();
    void updateConvict(engine::Ref* result);
    void OnReleaseHero(engine::Ref* result);
    void onExecuteHero(engine::Ref* result);
    void setExecuteNode(bool visible);
    void hidePersion(float);
    void addReleaseHeroEffect();
    void addThrashGaEvent();
    // The size of the text wrapped at 250 points; an empty text or a lone line break measures
    // "sample" with width 0.
    static engine::Size getTextDimension(const std::string& text);
    engine::Node* getGuideNode(const std::string&) { return nullptr; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "PrisonView"; }

    int getBuildingKey() const { return m_buildingKey; }
    int getLashCooldown() const { return m_lashCooldown; }
    int getLashWait() const { return m_lashWait; }
    const std::vector<std::string>& getCaptives() const { return m_captives; }
    // The chosen captive's uid; empty when the picker's index lies past the list.
    std::string chosenUid() const;
    PrisonScrollView* getPicker() const { return m_picker.get(); }
    engine::ProgressTimer* getLashTimer() const { return m_lashTimer.get(); }
    engine::Node* getLashTimerNode() const { return m_lashTimerNode.get(); }
    // The speech key the last lash showed; empty for none.
    const std::string& getLastSpeechKey() const { return m_lastSpeechKey; }
    HVRLabel* getCountsLabel() const { return m_counts.get(); }
    HVRLabel* getNameLabel() const { return m_leaderName.get(); }
    HVRLabel* getLashesLabel() const { return m_lashesNum.get(); }
    HVRLabel* getTimeText() const { return m_timeTxt.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getExplainLabel() const { return m_explain.get(); }
    HVRLabel* getContentText() const { return m_contentText.get(); }
    engine::ControlButton* getLashButton() const { return m_btnBianda.get(); }
    engine::ControlButton* getExecuteButton() const { return m_btnChusi.get(); }
    engine::Scale9Sprite* getTermBar() const { return m_progress.get(); }
    engine::Node* getFunList() const { return m_funList.get(); }
    engine::Node* getBarNode() const { return m_barNode.get(); }
    engine::Node* getTalkNode() const { return m_talkNode.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    engine::Node* getNameTouch() const { return m_nameTouch.get(); }
    engine::Node* getProfileTouch() const { return m_convictInfo.get(); }
    engine::Node* getHaveNode() const { return m_have.get(); }

protected:
    PrisonView() = default;

private:
    // The chosen captive's record; null when there is none.
    HVRLeaderInfo* chosenRecord() const;
    void sendHero(int type, void (PrisonView::*onSuccess)(engine::Ref*));
    void cry(const HVRLeaderInfo& captive);
    void speak(int thrashNum);
    void playAnimation(const char* name);
    void addStroke(const engine::Vec2& at, float rotation, float duration);

    int m_buildingKey = 0;
    std::vector<std::string> m_captives;
    HVRSafeObject<PrisonScrollView> m_picker;
    int m_lashWait = 0;
    int m_lashCooldown = 0;
    float m_figureScale = 1;
    engine::Vec2 m_touchDown;
    engine::Size m_talkBaseSize;
    bool m_sheetsLoaded = false;
    std::mt19937 m_speechSource{std::random_device{}()};
    std::string m_lastSpeechKey;
    HVRSafeObject<engine::Node> m_lashTimerNode;
    HVRSafeObject<engine::ProgressTimer> m_lashTimer;
    HVRSafeObject<HVRHeadImgNode> m_headImage;

    HVRSafeObject<engine::ControlButton> m_btnShifang, m_btnBianda, m_btnChusi;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg, m_progress, m_talkBg, m_Killprogress;
    HVRSafeObject<HVRLabel> m_numOfLash, m_leaderName, m_lashesNum, m_counts, m_timeLabel, m_timeTxt, m_explain,
        m_contentText, m_killTimeTxt;
    HVRSafeObject<engine::Node> m_funList, m_have, m_convict, m_barNode, m_btnNode, m_biandaNode, m_iconNode,
        m_touchNode, m_talkNode, m_execute1, m_execute2, m_nameTouch, m_convictInfo;
    HVRSafeObject<engine::Sprite> m_xie, m_nameChange;
};
