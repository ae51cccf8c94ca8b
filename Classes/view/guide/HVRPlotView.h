#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/guide/HVRGuidePlotTip.h"

// The dialogue box of a guide step, filled from the dialogue record of its plot id: one speaker
// (figure left or right) or two. It claims every touch; once a delay has passed, a tap closes it
// (posting "plot_play_over") or presses its action button. Main thread only.
class HVRPlotView : public HVRAniNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "PlotViewCCB";
    static constexpr const char* kLoopTimeline = "Loop";
    static constexpr float kPlayerBustSize = 350;
    static constexpr float kPlayerBustScale = 0.82f;

    // How the record is laid out.
    enum Mode {
        kFigureLeft = 1,   ///< one speaker, figure on the left
        kFigureRight = 2,  ///< one speaker, figure on the right ("at" "2")
        kTwoSpeakers = 3,  ///< two names joined by "|"
    };

    static HVRPlotView* create(const std::string& plotId);
    ~HVRPlotView() override;
    bool init(const std::string& plotId);
    void onEnter() override;
    void onExit() override;

    const std::string& getPlotId() const { return m_plotId; }
    // The guide step current when the view was made.
    const std::string& getStepId() const { return m_stepId; }
    // Ignored (stays off) while the new-player tutorial or a guide chain runs.
    void setBuildingGuide(bool on);
    bool isBuildingGuide() const { return m_buildingGuide; }
    // The guide's automatic click: closes the view.
    void autoClick();
    // The action button when visible; otherwise null during step "3070500", the main panel else.
    engine::Node* getGuideNode();
    // The layout's close button and the end of a tap: "plot_play_over", and in building-guide mode
    // outside a guide chain the building guide's reward request.
    void onCloseClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The action button: closes without the reward request.
    void onAtkClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void keyBackClicked() {}
    bool isClickSwallowed() const { return true; }
    int getPriority() const { return 0; }

    int getMode() const { return m_mode; }
    bool isClickable() const { return m_clickable; }
    // The seconds before a tap counts, by the step the view was made in.
    float clickableDelay() const;
    engine::Sprite* getFigure() const { return m_figure.get(); }
    engine::Sprite* getFigure2() const { return m_figure2.get(); }
    HVRLabel* getContentText() const { return m_contentText.get(); }
    HVRLabel* getContent2Text() const { return m_content2Text.get(); }
    HVRLabel* getNameText() const { return m_nameText.get(); }
    engine::Node* getMainNode() const { return m_mainNode.get(); }
    engine::Node* getMain2Node() const { return m_main2Node.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getIcon2Node() const { return m_icon2Node.get(); }
    engine::Node* getTxtNode() const { return m_txtNode.get(); }
    engine::Node* getTxt2Node() const { return m_txt2Node.get(); }
    engine::Node* getNextNode() const { return m_nextNode.get(); }
    engine::Node* getSkipNode() const { return skipNode.get(); }
    engine::ControlButton* getAtkButton() const { return m_atkBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRPlotView"; }

protected:
    HVRPlotView() = default;

private:
    void refreshWord();
    void fillOneSpeaker(const std::string& content, const std::string& figure, const std::string& seat,
                        const std::string& at, const std::string& button, const std::string& buttonText,
                        const std::string& hide);
    void fillTwoSpeakers(const std::string& content, const std::string& figure);
    void playEntry();
    // Steps whose taps do nothing (the step ends by its automatic click).
    bool tapsIgnored() const;
    void close(bool withReward);

    std::string m_plotId;
    std::string m_stepId;
    int m_mode = kFigureLeft;
    bool m_clickable = false;
    bool m_buildingGuide = false;
    bool m_generalSheetLoaded = false;  ///< the general sheet 1, held for the player's bust
    HVRSafeObject<engine::Sprite> m_figure;
    HVRSafeObject<engine::Sprite> m_figure2;

    HVRSafeObject<HVRLabel> m_contentText;
    HVRSafeObject<HVRLabel> m_nameText;
    HVRSafeObject<engine::ControlButton> m_closeBtn;
    HVRSafeObject<engine::Node> m_mainNode;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Node> m_txtNode;
    HVRSafeObject<engine::ControlButton> m_atkBtn;
    HVRSafeObject<HVRLabel> m_content2Text;
    HVRSafeObject<HVRLabel> m_name2Text;
    HVRSafeObject<engine::Node> m_main2Node;
    HVRSafeObject<engine::Node> m_icon2Node;
    HVRSafeObject<engine::Node> m_txt2Node;
    HVRSafeObject<engine::Node> m_nextNode;
    HVRSafeObject<engine::Node> m_next2Node;
    HVRSafeObject<engine::Sprite> m_leftArr;
    HVRSafeObject<engine::Sprite> m_rightArr;
    HVRSafeObject<engine::Node> skipNode;
    HVRSafeObject<HVRLabel> m_txtSkip;
    HVRSafeObject<engine::Node> m_skipTouchNode;
};
