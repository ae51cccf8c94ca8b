#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRFBFriendInfo;
class HVRLabel;

// One worker tile of the social gold mine (layout "FBWorkerCell"): a worker's web picture and
// name cut to 5 characters, or the "+" of a free place. Taps on it do nothing.
class FBWorkderCell : public CCIFTouchNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "FBWorkerCell";
    static constexpr size_t kNameBytes = 5;  ///< longer names are cut to 5 characters and "..."
    static FBWorkderCell* create();
    ~FBWorkderCell() override;

    // Shows the record (kept); a null record shows nothing.
    void setData(HVRFBFriendInfo* record, engine::Node* touchArea);

    HVRFBFriendInfo* getRecord() const { return m_record.get(); }
    engine::Node* getHead() const { return m_head.get(); }
    HVRLabel* getNameLabel() const { return m_nameTxt.get(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "FBWorkderCell"; }

private:
    FBWorkderCell() = default;

    HVRSafeObject<HVRFBFriendInfo> m_record;
    engine::Node* m_touchArea = nullptr;  ///< the worker row the tile sits in
    HVRSafeObject<engine::Node> m_head;
    HVRSafeObject<HVRLabel> m_nameTxt;
};
