#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLayoutMembers.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRGuideTarget.h"
#include "model/HVRHeroInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HeroScrollView;

// The altar heroes: a picker of every hero (by equipment power, then "order"), the chosen hero's
// bust with its six equipment posts, and by status the unlock condition, the summon button, the
// running summon with its countdown and gold speed-up, or the posts with the equipment power and
// four property bars summed from the worn pieces' effects. Layout "HeroView". Main thread only.
class HeroView : public HVRBaseDialog,
                 public HVRGuideTarget,
                 public engine::SelectorResolver,
                 public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "HeroView";
    static constexpr int kPosts = 6;
    static constexpr int kRows = 4;
    static constexpr int kAltarQueueType = 13;
    static constexpr int kSettleTag = 321;

    // 1 when opened from the wear button of the equipment bag, else 0; autoreleased, null on failure.
    static HeroView* create(int fromBag);
    ~HeroView() override;
    using HVRBaseDialog::init;
    bool init(int fromBag);

    // --- the tutorial's targets ---
    // "HERO_train": the summon button while it is offered.
    engine::Node* getGuideNode(const std::string& name) const;
    engine::Node* getEquipGuideNode() const { return m_equipGuideNode.get(); }
    // Taps the summon button when it is offered (every call is counted).
    void autoClickInvoke();
    int guideAutoInvokes() const { return m_guideAutoInvokes; }
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        if (area == "HERO_train") return getGuideNode(area);
        return area == "equip_pos" ? getEquipGuideNode() : nullptr;
    }
    bool isGuideTargetReady() const override { return true; }
    bool guideAutoClick(const std::string& param) override {
        if (param != "HERO_train") return false;
        autoClickInvoke();
        return true;
    }

    // --- the property bars ---
    // The level of a value against the thresholds: the index of the first one above it, or their
    // number when it reaches them all.
    static int propertyLevel(float value, const std::vector<float>& thresholds);
    // The worn pieces' shown effects merged by name (first-seen order), at most four of each.
    static std::vector<std::pair<std::string, float>> mergeEffects(
        const std::vector<std::vector<std::pair<std::string, float>>>& pieces);

    // --- the picker, posts and buttons ---
    // The picker reports position p (from 0) of the n heroes.
    void heroButtonClick();
    void selectPosition(int position);
    void refresh();
    void refreshEqumInfo(engine::Ref* sender = nullptr);
    void getHeroEquListEffect();
    // A post's button (1 to 6).
    void heroStateClick(int post);
    void onInvokeBtnClick(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClearCDClick();
    void onImmediateBtnClick(engine::Ref* sender = nullptr,
                             engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE) {
        (void)sender;
        (void)event;
        onClearCDClick();
    }
    // The six post buttons.
    void onToukuiBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {}) { heroStateClick(1); }
    void onYifuBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {}) { heroStateClick(2); }
    void onKuziBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {}) { heroStateClick(3); }
    void onXieziBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {}) { heroStateClick(4); }
    void onWuqiBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {}) { heroStateClick(5); }
    void onShipinBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {}) { heroStateClick(6); }
    void onClickEQUMBag(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    const std::string& getCurrentHeroId() const { return m_currentHeroId; }
    const std::vector<std::string>& getHeroIds() const { return m_heroIds; }
    int getInitialEntry() const { return m_initialEntry; }
    int getAltarQueueId() const { return m_altarQueueId; }
    int getGoldCost() const { return m_goldCost; }
    bool isSummoning() const { return m_summoning; }
    int getFromBag() const { return m_fromBag; }
    const std::array<std::pair<std::string, std::string>, kRows>& getPropertyRows() const { return m_rows; }
    HeroScrollView* getPicker() const { return m_picker.get(); }
    engine::Node* getMember(const std::string& name) const { return m_ui.node(name); }
    const HVRLayoutMembers& members() const { return m_ui; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HeroView"; }

private:
    HeroView() = default;
    HVRHeroInfo* currentHero() const;
    int currentStatus() const;
    void invoke();
    // The reply of the summon: a success closes everything; a failure only clears the flag.
    void gotoCDPanel(engine::Ref* result = nullptr);
    void onSummonFailed(engine::Ref* result = nullptr);
    void addHeroBody();

    int m_fromBag = 0;
    std::string m_currentHeroId;
    std::vector<HVRHeroInfo> m_heroes;
    std::vector<std::string> m_heroIds;
    int m_initialEntry = -1;
    float m_bodyScale = 1.0f;
    int m_altarQueueId = 32767;
    int m_goldCost = 0;
    bool m_summoning = false;
    bool m_pickerMade = false;
    int m_guideAutoInvokes = 0;
    std::array<std::pair<std::string, std::string>, kRows> m_rows;  ///< "effect" and "scale" per row
    HVRSafeObject<engine::Node> m_equipGuideNode;
    HVRSafeObject<HeroScrollView> m_picker;
    HVRSafeObject<engine::Sprite> m_body;
    HVRLayoutMembers m_ui;
};
