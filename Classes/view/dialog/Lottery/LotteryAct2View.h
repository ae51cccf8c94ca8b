#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLayoutMembers.h"
#include "view/dialog/HVRBaseDialog.h"

class LotteryAct2Cell;

// The card-flip board the wheel's chest opens, layout "LotteryAct2View": the nine rewards face up,
// shuffled face down on play, then turned one by one (LotteryAct2Cell) at a rising diamond price.
// A three-step guide the first time, help, the reward preview and quit ("lottery.cancel", back to
// the wheel) complete it. After the ninth card the play button comes back and quits.
class LotteryAct2View : public HVRBaseDialog,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LotteryAct2View";
    static constexpr const char* kGuideKey = "LOTTERYACT2_GUIDE";
    static constexpr int kSheet = 11;
    // The reward copies that fly to the preview button at most.
    static constexpr int kMaxFlyingCopies = 10;

    static LotteryAct2View* create();
    ~LotteryAct2View() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onQuitSuperModeClick(engine::Ref* sender = nullptr,
                              engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onAskClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onPlayClick(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onViewClick(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    // The animated board: slot j of the board on the card tagged order[j]; face up (mode 0) or
    // all face down (mode 1). A missing or broken stored order is drawn anew and stored.
    void initAniNode(int mode);
    // The played board: one cell per position with its turned card, if any.
    void initListNode();
    // "LOTTERYACT2VIEW_NOTIFY": "1" the diamonds, "0" back to the wheel.
    void onNotify(engine::Ref* object);
    // The bubble of a card; no index hides it.
    void setDesNode(int index, bool fromAnimatedBoard);

    // The guide's stored step (0 to 6).
    static int guideStep();
    // The multiplier's glow frame, in the node.
    static void addGlowFrame(engine::Node* node);

    bool getCanShuffle() const { return m_canShuffle; }
    int getTouchedIndex() const { return m_touchedIndex; }
    const HVRLayoutMembers& ui() const { return m_ui; }
    // The cell of the played board at the position; null when none.
    LotteryAct2Cell* cellAt(int position) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "LotteryAct2View"; }

private:
    LotteryAct2View() = default;
    bool init() override;
    void startGuide();
    void setGuideStep(int step);
    void setButtonsEnabled(bool quit, bool ask, bool play);
    void showBubble(engine::Ref* object);
    void onGuide(engine::Ref* object);
    void doListAniAct(engine::Ref* object);
    void playParticle(engine::Ref* object);
    void refreshDiamonds();
    void refreshPlayButton();
    engine::Node* aniCard(int tag) const;
    // The position of the animated board's card under the touch; -1 when none.
    int aniCardAt(engine::Touch* touch) const;

    HVRLayoutMembers m_ui;
    bool m_sheetLoaded = false;
    bool m_canShuffle = false;
    int m_touchedIndex = -1;
};
