/*
 * Declares the effects dialog, which is created for one fort state and passes that state on to its
 * cards. The scroll view and the layout nodes are held by the dialog, and the getters expose the
 * results of the layout work done in init.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"


// What an alliance fort gives (layout "TerritoryFunctionView"): one card per item of the database
// group "territory_effect", 160 apart, their icons grey before the fort's state 2.
class TerritoryFunctionView : public HVRBaseDialog,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TerritoryFunctionView";
    static constexpr int kCardHeight = 160;

    static TerritoryFunctionView* create(int state);
    ~TerritoryFunctionView() override;
    // Overload with the fort's state; the using-declaration below keeps the base versions visible,
    // which this name would otherwise hide.
    virtual bool init(int state);
    using HVRBaseDialog::init;
    void cleanup() override;

    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    // Card height times the number of cards made: four cards give 640.
    int getContentHeight() const { return m_contentHeight; }
    int getState() const { return m_state; }
    // Stays 0 until init has placed the list; afterwards it is the y position 20 above the list's
    // top edge.
    float getListTop() const { return m_listTop; }
    HVRLabel* getDescriptionText() const { return m_descriptionText.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TerritoryFunctionView"; }

private:
    explicit TerritoryFunctionView(int state) : m_state(state) {}
    // May be called more than once; only the first call after a load releases the sheet.
    void releaseSheet();

    HVRSafeObject<engine::ScrollView> m_scrollView;
    int m_contentHeight = 0;
    int m_state = 0;
    float m_listTop = 0;
    bool m_sheetHeld = false;
    HVRSafeObject<engine::Node> m_viewBg, m_viewBg2, m_infoList;
    HVRSafeObject<HVRLabel> m_descriptionText;
};
