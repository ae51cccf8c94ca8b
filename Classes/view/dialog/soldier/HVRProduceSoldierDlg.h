#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRGuideTarget.h"
#include "ui/EditBox.h"
#include "view/dialog/HVRBaseDialog.h"

class ArmyScrollView;
class CCSliderBar;
class HVRArmyInfo;
class HVRClipNode;
class HVRLabel;
class HVRWaitView;

// The training view of a training building (layout "QELProductionSoldierView"): the units the
// building makes on a picker, the chosen unit's figures, a count (slider, step buttons, number box)
// with its costs and time, the normal order (missing resources bought with gold after a
// confirmation) and the instant order for gold, and the building's running job with its speed-up.
// Traps for building type 416000, missiles for 431000, soldiers for every other type.
//
// The count is a whole number between 1 and the maximum; the slider shows count / maximum and a
// drag sets the nearest count. Price and order always use that one count. A refused or unanswered
// normal order frees the dialog, drops the 30-second reload check and keeps the dialog open.
class HVRProduceSoldierDlg : public HVRBaseDialog,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner,
                             public engine::EditBoxDelegate,
                             public HVRGuideTarget {
public:
    static constexpr const char* kLayout = "QELProductionSoldierView";
    static constexpr int kTrapBuilding = 416000;
    static constexpr int kMissileBuilding = 431000;
    static constexpr int kNoQueue = 32767;
    static constexpr float kReloadCheckSeconds = 30;

    static HVRProduceSoldierDlg* create(int buildingKey, int guideNum, bool showLight);
    ~HVRProduceSoldierDlg() override;

    int getBuildingKey() const { return m_buildingKey; }
    int getGuideNum() const { return m_guideNum; }
    bool getShowLight() const { return m_showLight; }

    void onEnter() override;
    // The unit picker, made once from the kind's table, then the panel.
    void AsyLoadRes2(engine::Ref* object = nullptr);
    void onExit() override;
    void update(float dt) override;

    // --- the count ---
    int getCount() const { return m_count; }
    // The largest count of the current unit (traps at least 1).
    int getTrainMax() const;
    // The trap capacity: the walls' "para1" plus effect 88.
    int getMaxFort() const;
    int getFortRecommandCount() const;
    int getFortResourceTrainMax() const;
    // The count set, clamped to [1, maximum], the slider moved to it and the costs drawn.
    void setCount(int count);
    void moveSlider(engine::Ref* sender, engine::Control::EventType event);
    void onAddClick(engine::Ref* sender, engine::Control::EventType event);
    void onReduceClick(engine::Ref* sender, engine::Control::EventType event);
    void refreshTrainNumText(int count);

    // --- orders ---
    void onTrainBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onImmediateBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onClearCDClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void onInfoBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onFortHelpClick(engine::Ref* sender, engine::Control::EventType event);
    void train(int mode);
    // A unit is chosen, unlocked, at least one can be made and (traps) the walls have room.
    bool canOrder() const;
    void confirmCallBack();
    // Back from the dialog, "msg_quick_troops" "<key>;0" and "guide_index_change" "SO_train" (also
    // the confirmation of the busy queue, which sets no count in training).
    void gotoCDPanel();
    void immediatelyHarvestFinish(engine::Ref* object);
    void startRefreshGame(float dt);
    void refreshGame();
    void refreshResource(engine::Ref* object);
    void refresh(engine::Ref* argument);
    void arcButtonClick();

    // --- the tutorial ---
    engine::Node* getGuideNode(const std::string& name) const;
    void autoClickTrain();
    int guideAutoTrains() const { return m_guideAutoTrains; }
    bool isInGuide() const;
    void showGuideLight();
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return area == "SO_train" ? getGuideNode(area) : nullptr;
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override {
        if (param != "SO_train") return false;
        autoClickTrain();
        return true;
    }

    // --- state, for the screen's owners ---
    bool isTrap() const { return m_isTrap; }
    bool isMissile() const { return m_isMissile; }
    bool isBusy() const { return m_busy; }
    bool isAwaitingReply() const { return m_awaitingReply; }
    bool isReloadPromptShown() const { return m_reloadPromptShown; }
    int getBuildingLevel() const { return m_buildingLevel; }
    const std::vector<std::string>& getUnitIds() const { return m_unitIds; }
    const std::string& getCurrentId() const { return m_currentId; }
    int getShownQueueId() const { return m_shownQueueId; }
    int getSpeedUpGold() const { return m_speedUpGold; }
    int getLastOrderCount() const { return m_lastOrderCount; }
    bool isResourcesShort() const { return m_resourcesShort; }
    // How often the costs were drawn (refreshTrainNumText).
    int getCostRedraws() const { return m_costRedraws; }
    CCSliderBar* getSlider() const { return m_slider.get(); }
    engine::EditBox* getEditBox() const { return m_editBox.get(); }
    ArmyScrollView* getPicker() const { return m_picker.get(); }
    HVRClipNode* getProgressClip() const { return m_progressClip.get(); }
    engine::ControlButton* getTrainButton() const { return m_trainBtn.get(); }
    engine::ControlButton* getImmediateButton() const { return m_immediateBtn.get(); }
    // A bound member by its layout name; null when unknown or unbound.
    engine::Node* getMember(const std::string& name) const;
    // The unit record of the current kind (an empty record for an unknown id).
    const HVRArmyInfo& currentUnit() const;

    void editBoxReturn(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRProduceSoldierDlg"; }

protected:
    HVRProduceSoldierDlg();
    bool initDialog();

    // --- what the second layout does its own way ---
    virtual const char* layoutName() const { return kLayout; }
    // After the layout is loaded: the detail panel hidden, the skill icons scaled.
    virtual void afterLayout();
    // The value panels and the info button by kind (init's step 8).
    virtual void showValuePanels();
    // The unit's name and figures (refresh's steps 2 to 4).
    virtual void fillFigures(const HVRArmyInfo& unit);
    // The last step of init.
    virtual void finishInit();

    // The bound members by name (the second layout adds its own).
    engine::Node* member(const std::string& name) const;
    HVRLabel* label(const std::string& name) const;
    void setLabel(const std::string& name, const std::string& text) const;
    void setVisible(const std::string& name, bool visible) const;
    bool bindCommon(const std::string& memberName, engine::Node* node);
    // Keeps a bound node (null: the name bound nothing).
    void storeMember(const std::string& name, engine::Node* node);
    // The press of the unit picture when the touch began inside the picker.
    void pressUnitPicture(engine::Touch* touch);
    // The current unit's record in the game data; null for an unknown id.
    HVRArmyInfo* currentUnitRecord();

    int buildingType() const { return m_buildingKey < 0 ? 423000 : m_buildingKey / 1000000 * 1000; }

    int m_buildingKey = 0;
    int m_guideNum = 0;
    bool m_showLight = false;
    bool m_isTrap = false;
    bool m_isMissile = false;
    std::string m_title;  ///< the title the view gave the main screen's frame

private:
    void addSoldierIcon(const HVRArmyInfo& unit);
    // True when the building's queue runs no job; otherwise asks whether to go to the speed-up
    // panel and answers false.
    bool checkEmptyQuene();
    // The order failed (an error reply, a time-out): the dialog is free again, no reload check.
    void onOrderFailed(engine::Ref* result);
    void onOrderAccepted(engine::Ref* result);
    void immediatelyFinishHandle(engine::Ref* result);
    void onInstantFailed(engine::Ref* result);
    void removeWaitView();
    void setSliderFromCount();
    // The number box's digits as a count, clamped to [1, maximum]; the current count when empty.
    int countFromBox() const;
    // The gold that buys the missing resources of `count` units.
    int resourceGold(int count) const;
    int getTrainTime(int count) const;
    void fakeTrain();
    void setTrainCount(int count);

    int m_spriteSheet = 0;
    bool m_sheetsLoaded = false;  ///< the common sheets this view loaded, released when it goes
    int m_buildingLevel = 0;
    std::string m_buildingName;
    std::vector<std::string> m_unitIds;
    int m_selectedIndex = 0;
    std::string m_currentId;
    int m_count = 1;
    int m_lastOrderCount = 0;
    bool m_resourcesShort = false;
    bool m_settingSlider = false;
    bool m_busy = false;
    bool m_awaitingReply = false;
    bool m_reloadPromptShown = false;
    int m_shownQueueId = kNoQueue;
    int m_speedUpGold = 0;
    float m_pictureScale = 1.0f;
    int m_guideAutoTrains = 0;
    int m_costRedraws = 0;

    HVRSafeObject<HVRWaitView> m_waitView;
    HVRSafeObject<CCSliderBar> m_slider;
    HVRSafeObject<engine::EditBox> m_editBox;
    HVRSafeObject<ArmyScrollView> m_picker;
    HVRSafeObject<HVRClipNode> m_progressClip;
    HVRSafeObject<engine::Sprite> m_unitPicture;
    HVRSafeObject<engine::ControlButton> m_trainBtn, m_immediateBtn, m_infoBtn, m_fortHelpBtn, m_clearCDBtn;
    HVRSafeObject<engine::Node> m_progrossBar;
    HVRSafeObject<HVRLabel> m_cdGoldLabel, m_timeLabel;
    int m_shownRemaining = -1;  ///< what the queue panel shows
    int m_shownTotal = -1;
    std::vector<std::pair<std::string, HVRSafeObject<engine::Node>>> m_members;
};
