#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// What the titan's skill dialog and scroll shop share: the layout's list holder, bottom node,
// list background and head and damage label; a list of 640 x 100 rows in the holder; their own
// touch handling while on the stage, with a touch that begins and ends outside the list
// background closing the dialog (each says which touches it claims).
class HVRTitanListDlg : public HVRBaseDialog,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public engine::TableViewDataSource,
                        public HVRTableViewDelegate {
public:
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 100;

    ~HVRTitanListDlg() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::TableView* getTable() const { return m_list.get(); }
    HVRLabel* getDpsLabel() const { return m_dps_label.get(); }
    engine::Scale9Sprite* getListBg() const { return m_list_bg.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(kRowWidth, kRowHeight); }
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(kRowWidth, kRowHeight); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

protected:
    HVRTitanListDlg() = default;
    // Loads the layout and takes its size; false without it.
    bool loadLayout(const char* layout);
    // The list in the holder: vertical, filled top down, this dialog its source and delegate,
    // touch priority 1, loaded. Nothing without a holder.
    void createList();
    bool inListBg(engine::Touch* touch) const;

    HVRSafeObject<HVRLabel> m_dps_label;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::Node> m_bottom_node;
    HVRSafeObject<engine::Scale9Sprite> m_list_bg;
    HVRSafeObject<engine::Scale9Sprite> m_list_head;
    HVRSafeObject<engine::TableView> m_list;
    HVRSafeObject<engine::Array> m_rows;  ///< every row made, told when the dialog goes
    bool m_touchInList = false;           ///< the touch began inside the list background
};
