#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The ring of up to five buttons over the tavern, the harbour building or the harbour ship: month
// card, daily sign-in, lottery, treasure mine, april-fool event, daily activity. The city makes
// one, hidden, in its ring layer, moves it over the tapped building and calls onShow; each onShow
// rebuilds the content. Its layout is the building ring's. Main thread only.
class HVRActBuildingBtnMenu : public HVRAniNode, public engine::MemberVariableAssigner,
                              public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "BuildBtnView";

    static HVRActBuildingBtnMenu* create();
    ~HVRActBuildingBtnMenu() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onShow(int activityId);
    // The harbour ship's two buttons: month card and sign-in.
    void addSignBoxInfo();
    void onHide();
    void onBtn1Click(engine::Ref* sender, engine::Control::EventType event);
    void onBtn2Click(engine::Ref* sender, engine::Control::EventType event);
    void onBtn3Click(engine::Ref* sender, engine::Control::EventType event);
    void onBtn4Click(engine::Ref* sender, engine::Control::EventType event);
    void onBtn5Click(engine::Ref* sender, engine::Control::EventType event);
    void onClickFunc(int index);
    bool onShowInfo();
    void onHideBtn();
    void onHideShadow(bool resetSelection);
    void onEnterFrame(float) {}
    void animationFunc();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}

    // --- what the ring shows ---
    int getActivityId() const { return m_activityId; }
    bool isOpened() const { return m_opened; }
    int getButtonCount() const { return m_buttonCount; }
    const std::vector<std::string>& getButtonKeys() const { return m_keys; }
    engine::ControlButton* getButton(int index) const;  // 1 to 5
    engine::Node* getButtonNode(int index) const;
    engine::Node* getIconNode(int index) const;
    // The caption under that button (m_name2 is button 1's, m_name1 button 2's).
    HVRLabel* getCaption(int button) const;
    HVRLabel* getTitle() const { return m_nameLabel.get(); }
    engine::Node* getToolNode() const { return m_toolNode.get(); }
    bool isButtonShown(int index) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*,
                                                                            const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRActBuildingBtnMenu"; }

protected:
    HVRActBuildingBtnMenu() = default;

private:
    struct Entry {
        std::string picture;
        std::string key;
    };
    // Puts the entry on button `button` (1 to 5) with the caption's dimensions.
    void fill(int button, const Entry& entry, const engine::Size& captionSize);
    void hideButton(int button);
    void setNodePos(int button, float x, float y);
    void openRing();

    std::array<HVRSafeObject<engine::ControlButton>, 5> m_btn;
    std::array<HVRSafeObject<engine::Node>, 5> m_btnNode;
    std::array<HVRSafeObject<engine::Node>, 5> m_iconNode;
    std::array<HVRSafeObject<HVRLabel>, 5> m_name;  // m_name1 .. m_name5
    HVRSafeObject<HVRLabel> m_msg5, m_msgV5, m_goldLabel, m_nameLabel;
    HVRSafeObject<engine::Node> m_spdNode, m_toolNode, m_nameNode, m_touchNode;
    HVRSafeObject<engine::Sprite> m_white, m_white_2, m_white_3;

    int m_activityId = 0;
    bool m_opened = false;
    int m_buttonCount = 2;
    std::vector<std::string> m_keys;  ///< text key of each shown button, in button order
};
