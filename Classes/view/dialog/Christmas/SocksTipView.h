#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The socks exchange's rules and history (layout "SocksTipView"); a touch ending outside its frame
// closes it.
class SocksTipView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "SocksTipView";

    static SocksTipView* create();
    // The history's lines: entries split at "|", each split at ";": [text key, item id, number]
    // fills the key's text with the item's name and the number, [text key, value] with the value;
    // other entries are skipped. Each line ends with a line break.
    static std::string historyText(const std::string& history);

    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    HVRLabel* getTipLabel() const { return m_tipLabel.get(); }
    HVRLabel* getMsgLabel() const { return m_msgLabel.get(); }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "SocksTipView"; }

private:
    SocksTipView() = default;
    bool init() override;

    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<HVRLabel> m_tipLabel;
    HVRSafeObject<HVRLabel> m_msgLabel;
    HVRSafeObject<engine::Node> m_touchNode;  ///< the frame
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::ScrollView> m_scrollView;
};
