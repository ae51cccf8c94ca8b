#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "ui/EditBox.h"
#include "view/dialog/HVRBaseDialog.h"

class CCSliderBar;
class HVRLabel;
class HVRWaitView;

// One strip cell of the speed-up selection (layout "PropSpeedupCell"): the item's icon, count and
// name; its two frames hidden.
class HVRPropSpeedupCell : public engine::Node,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "PropSpeedupCell";

    static HVRPropSpeedupCell* create(int itemId, int qid);
    int getItemID() const { return m_itemId; }
    HVRLabel* getCountLabel() const { return m_lblCount.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRPropSpeedupCell"; }

private:
    HVRPropSpeedupCell() = default;
    bool init(int itemId);

    int m_itemId = 0;
    HVRSafeObject<HVRLabel> m_lblName, m_lblCount;
    HVRSafeObject<engine::Node> m_nodeIcon;
    HVRSafeObject<engine::Node> m_kuang, m_kuang2;
};

// The speed-up selection of one city job queue (layout "PropSpeedupView"): the queue's countdown,
// a strip of the owned speed-up items that serve the job's kind (prop type: 3 training, 4 healing,
// 5 traps and missiles, 6 research, 7 building, 8 forging; "type2" 1 serves every kind), the best
// item and count chosen on opening, the count by slider, plus / minus and typed box (a whole number
// in [1, max count]), and the use. The item counts fall when the server confirms the speed-up.
class HVRPropSpeedupDlg : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "PropSpeedupView";
    static constexpr float kCellWidth = 105;
    static constexpr int kBuildingPropType = 7;

    // One strip item as the best solution reads it.
    struct Candidate {
        int type2 = 0;
        int count = 0;
        int value = 0;  ///< seconds of one item
    };
    // The strip index that best covers `remaining` seconds (the free threshold F counted for the
    // building kind only); -1 for an empty strip.
    static int bestSolution(const std::vector<Candidate>& strip, int propType, double remaining, int freeSeconds);
    // The upper end of the count: (remaining - F) / value rounded up for values of 300 s or less,
    // down above; at most the owned count, at least 1.
    static int countRange(double remaining, int freeSeconds, int value, int owned);

    static HVRPropSpeedupDlg* create(int propType, int buildingId, int qid);
    // Makes the dialog and opens it as a pop-up.
    static HVRPropSpeedupDlg* show(int propType, int buildingId, int qid);
    ~HVRPropSpeedupDlg() override;

    virtual int getPropType() const { return m_propType; }
    virtual int getQID() const { return m_qid; }
    virtual int getBuildingID() const { return m_buildingId; }
    int getBuildingId() const { return m_buildingId; }
    int getQid() const { return m_qid; }
    const std::vector<int>& getItems() const { return m_items; }
    int getSelected() const { return m_selected; }
    // The selected item's id; 0 without a selection.
    int getSelectedItem() const;
    int getChosenCount() const { return m_chosenCount; }
    int getMaxCount() const { return m_maxCount; }
    int getValue() const { return m_value; }
    float getRemaining() const { return m_remaining; }
    bool isWaiting() const { return m_spinner.get() != nullptr; }
    CCSliderBar* getSlider() const { return m_slider.get(); }
    engine::EditBox* getEditBox() const { return m_editBox.get(); }
    engine::ScrollView* getStrip() const { return m_strip.get(); }
    engine::Node* getPanel() const { return m_sprBG.get(); }
    HVRLabel* getTitleLabel() const { return m_lblTitle.get(); }
    HVRLabel* getTimeLabel() const { return m_progressTxt.get(); }

    // Selects the strip item (a new index only) and, 0.1 s later, its count range.
    void selectIndex(int index);
    void keypressedBtnLast(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void keypressedBtnNext(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onAddClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSubClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onUseClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The use button: asks 101036 first when the items chosen exceed the time left plus 300 s (plus
    // F for a building job).
    void useTool();
    void sureToUseTool();
    // The count range of the selection; the count starts at its maximum.
    void refreshEditBox();
    // The strip again after the server's answer to a use.
    void refreshView(engine::Ref* object = nullptr);
    void checkClose(engine::Ref* object);
    void updateProgressBar(float dt = 0);
    void closeDialog();

    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;
    void editBoxEditingDidBegin(engine::EditBox* editBox) override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRPropSpeedupDlg"; }

private:
    HVRPropSpeedupDlg() = default;
    using HVRBaseDialog::init;
    bool init(int propType, int buildingId, int qid);
    // Seconds left of the queue's job on the world clock; 0 or less when it is gone or done.
    double secondsLeft() const;
    int freeSeconds() const;
    void initDataList();
    // Fills the strip view from the item list.
    void fillStrip();
    void autoSelectBestSolution();
    void placeFrame();
    void snapStrip(float duration);
    // Sets the count (held in [1, max count]), then the slider, the box and the total text.
    void setCount(long long count);
    void moveSlider();
    void guideLight();
    // The "queue.ccd" outcome of a use of `count` items of `itemId`.
    void onSpeedUpReply(int itemId, int count, engine::Ref* result);

    int m_propType = 0;
    int m_buildingId = 0;
    int m_qid = 0;
    std::vector<int> m_items;
    int m_selected = -1;
    int m_previous = -1;
    engine::Vec2 m_touchStart;
    engine::Vec2 m_savedOffset;
    bool m_dragging = false;
    float m_remaining = 0;
    int m_chosenCount = 0;
    int m_value = 0;
    int m_maxCount = 0;
    bool m_ready = true;
    bool m_settingSlider = false;
    bool m_observingUpdate = false;
    HVRSafeObject<HVRWaitView> m_spinner;
    HVRSafeObject<CCSliderBar> m_slider;
    HVRSafeObject<engine::EditBox> m_editBox;
    HVRSafeObject<engine::ScrollView> m_strip;
    HVRSafeObject<engine::Node> m_frame;

    HVRSafeObject<engine::Node> m_sprBG, m_nodeTime, m_nodeProp, m_sliderContainer, m_editBoxNode;
    HVRSafeObject<engine::Scale9Sprite> m_progressTime;
    HVRSafeObject<HVRLabel> m_progressTxt, m_lblInfo, m_lblTitle;
    HVRSafeObject<engine::Label> m_jieshao;
    HVRSafeObject<engine::ControlButton> m_useBtn;
    HVRSafeObject<engine::Sprite> m_guideLight;
};
