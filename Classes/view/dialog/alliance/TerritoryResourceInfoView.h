/*
 * Declares the summary panel, which adds just the choice of texts and the layout's binding
 * callbacks to the shared base; create runs init, which loads the layout and then calls
 * refreshView.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/alliance/TerritoryResourcePanel.h"

class HVRWorldCityInfo;

// The summary of an alliance resource point (layout "TerritoryResourceInfoView"): its quantity,
// its defence while it is raised with the countdown, and the tear-down.
class TerritoryResourceInfoView : public TerritoryResourcePanel,
                                  public engine::MemberVariableAssigner,
                                  public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "TerritoryResourceInfoView";

    // Keeps tile.cityIndex alone, so the reference need not outlive the call. Gives null when
    // allocation or init fails.
    static TerritoryResourceInfoView* create(HVRWorldCityInfo& tile);
    void update(float dt) override;
    // Does nothing when the record is no longer in the world's table.
    void refreshView();

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // An empty handler, because the panel's one button is resolved as a control below.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "TerritoryResourceInfoView"; }

private:
    explicit TerritoryResourceInfoView(uint32_t index) : TerritoryResourcePanel(index) {}
    bool init() override;

};
