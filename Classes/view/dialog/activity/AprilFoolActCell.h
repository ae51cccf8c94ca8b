#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRWaitView;

// One level of the april-fool exchange (layout "AprilFoolActCell"): the reward's picture, name and
// count, the tokens it costs and the exchange button, on only for the next level. A touch on the
// picture shows the reward's description until it ends. A level the controller lacks, or one
// without reward, shows empty with its button off.
class AprilFoolActCell : public CCTableViewTouchIFCell,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AprilFoolActCell";
    static constexpr int kItemReward = 7;
    static constexpr int kFrameTag = 100;
    static constexpr int kPictureTag = 99;

    static AprilFoolActCell* create(int level);
    void setData(int level);
    // Sends the exchange of this level when enough tokens are held; the tokens stay until the reply.
    void onRewardBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    int getLevel() const { return m_level; }
    engine::ControlButton* getRewardButton() const { return m_btnReward.get(); }
    engine::Node* getButtonNode() const { return m_btnNode.get(); }
    engine::Node* getPicture() const { return m_picHead.get(); }
    engine::Node* getDescriptionNode() const { return m_desNode.get(); }
    engine::Node* getPictureBg() const { return m_picBG1.get(); }
    HVRLabel* getTitleText() const { return m_titleTxt.get(); }
    HVRLabel* getNeedText() const { return m_numTTF.get(); }
    HVRLabel* getCountText() const { return m_numLabel.get(); }
    HVRLabel* getDescriptionText() const { return m_desLabel.get(); }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AprilFoolActCell"; }

private:
    AprilFoolActCell() = default;
    bool init() override;
    void removeSpinner();
    // The exchange button on or off with its title.
    void setButton(bool enabled, const std::string& title);

    HVRSafeObject<engine::Node> m_picHead;
    HVRSafeObject<engine::Node> m_btnNode;
    HVRSafeObject<HVRLabel> m_titleTxt;
    HVRSafeObject<HVRLabel> m_numTTF;
    HVRSafeObject<engine::ControlButton> m_btnReward;
    HVRSafeObject<engine::Scale9Sprite> m_desBg;
    HVRSafeObject<HVRLabel> m_desLabel;
    HVRSafeObject<HVRLabel> m_desName;
    HVRSafeObject<engine::Node> m_desNode;
    HVRSafeObject<engine::Node> m_picBG1;
    HVRSafeObject<HVRLabel> m_numLabel;
    HVRSafeObject<HVRWaitView> m_waitView;
    int m_level = 0;
};
