#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// The comic intro shown once to a new player before the first city: three captioned pages in the
// window, removing itself after 5.5 s. It claims and ignores every touch. When it leaves the
// screen it records the step "2" and posts "Manhua_end".
class HVRManhuaView : public HVRAniNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "Manhua";
    static constexpr int kSheet = 524;        ///< the common sheet of the pages
    static constexpr float kDesignHeight = 1136;
    static constexpr float kShowSeconds = 5.5f;

    static HVRManhuaView* create();
    ~HVRManhuaView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Node* getMainNode() const { return m_mainNode.get(); }
    HVRLabel* getLabel(int page) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRManhuaView"; }

protected:
    HVRManhuaView() = default;

private:
    bool m_sheetLoaded = false;
    HVRSafeObject<engine::Node> m_mainNode;
    HVRSafeObject<HVRLabel> m_label_1;
    HVRSafeObject<HVRLabel> m_label_2;
    HVRSafeObject<HVRLabel> m_label_3;
};
