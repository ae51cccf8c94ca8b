#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRRandomSource.h"

class HVRClipNode;
class LotteryItem;

// The daily login lottery: four reels (gold, silver, general cards, multiplier) of five grades. It
// puts itself in the running scene (tag 5489) as it is made; the caller does not add it. One press
// sends "loginAward.receive"; the reply's grades stop the reels, and a press once they stand
// closes the dialog. The login-award flag is cleared only by a successful draw, so a refused or
// lost one can be drawn again.
class HVRLoginRewardDlg : public CCIFTouchNode,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LoginRewardView";
    static constexpr int kTag = 5489;
    static constexpr int kReels = 4;
    static constexpr int kGrades = 5;
    static constexpr float kItemHeight = 188;
    // Text-table key of the refusal while no grade came.
    static constexpr const char* kNotReadyKey = "login_lottery_not_ready";

    // One reel's motion.
    struct Reel {
        int target = -1;        ///< the server's grade; -1 while none
        float delay = 0;        ///< seconds before it starts
        float position = 0;     ///< pixels moved
        float speed = 0;        ///< pixels per second
        bool spinning = false;  ///< still turning
    };

    static HVRLoginRewardDlg* create();
    ~HVRLoginRewardDlg() override;
    // Tag 5489, the shade, the layout, the clip node and the reels; then the dialog adds itself
    // to the running scene.
    bool init() override;

    void onEnter() override;
    void onExit() override;
    // Turns the reels while they run.
    void update(float dt) override;
    // A touch inside the lottery panel keeps the dialog; any other closes it. Both are claimed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Closes, except while the reels turn.
    virtual void keyBackClicked();
    virtual bool isClickSwallowed() const { return true; }
    virtual int getPriority() const { return 0; }
    // The running scene removes its child of tag 5489.
    static void closeSelf();
    // Posts "city_resources_update".
    static void afterGetReward();
    void keypressedBtnLottery(engine::Ref* sender, engine::Control::EventType event);
    // Sends the draw; the reply, whatever it is, comes to onLotteryCallback.
    void sendLottery();
    void onLotteryCallback(engine::Ref* result);

    engine::Node* getLotteryView() const { return m_nodeLotteryView.get(); }
    engine::Node* getLotteryCell() const { return m_nodeLotteryCell.get(); }
    engine::ControlButton* getLotteryButton() const { return m_btnLottery.get(); }
    engine::Label* getTitle() const { return m_title.get(); }
    HVRClipNode* getClipNode() const { return m_clip.get(); }
    // The item of a reel and grade; null outside the grid.
    LotteryItem* getItemByTypeAndColor(int reel, int grade) const;
    const Reel& getReel(int reel) const { return m_reels[static_cast<size_t>(reel)]; }
    bool isRunning() const { return m_running; }
    // The reels' own generator of the start delays, seeded from the clock when the dialog is made.
    HVRRandomSource& random() { return m_random; }
    // Empties the clip node and puts each reel's grades 4 and 0 in view, with a new start delay.
    void initItemPosition();

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRLoginRewardDlg"; }

protected:
    HVRLoginRewardDlg();

private:
    void initItemArray();
    void setItemArrayLabel();
    void doLottery();
    void lotteryFinish();
    void updateSingle(int reel, float dt);
    void setButtonTitle(const std::string& key);
    bool inClip(engine::Node* item) const;
    void flyMessage(const std::string& text);

    HVRSafeObject<engine::Node> m_nodeLotteryView;
    HVRSafeObject<engine::Node> m_nodeLotteryCell;
    HVRSafeObject<engine::ControlButton> m_btnLottery;
    HVRSafeObject<engine::Label> m_title;
    HVRSafeObject<HVRClipNode> m_clip;
    std::array<std::array<HVRSafeObject<LotteryItem>, kGrades>, kReels> m_items;
    std::array<Reel, kReels> m_reels;
    bool m_running = false;
    bool m_pending = false;  ///< a draw is on its way
    HVRRandomSource m_random;
};
