#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One help record of the treasure mine (layout "FBHelpRecordCell"): who helped and how long ago
// ("1" minute below a minute, then minutes, hours, days).
class FBHelpRecordCell : public CCTableViewTouchIFCell,
                         public engine::MemberVariableAssigner,
                         public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "FBHelpRecordCell";
    // record: {"name", "time" (server milliseconds)}; kept.
    static FBHelpRecordCell* create(engine::Dictionary* record);
    ~FBHelpRecordCell() override;
    void setData(engine::Dictionary* record);
    // The age text of a help given `seconds` ago: the count and its unit text, a space and 105593.
    static std::string ageText(int64_t seconds);

    HVRLabel* getDescLabel() const { return m_descTxt.get(); }
    HVRLabel* getTimeLabel() const { return m_timeTxt.get(); }

    bool init() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "FBHelpRecordCell"; }

private:
    FBHelpRecordCell();

    HVRSafeObject<engine::Dictionary> m_record;
    HVRSafeObject<HVRLabel> m_descTxt, m_timeTxt;
};
