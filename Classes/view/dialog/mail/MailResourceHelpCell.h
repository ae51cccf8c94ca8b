/*
 * Declares a table cell that also serves as its own layout binder: the loader hands it nodes and
 * asks it for handlers by name. Outside code gets a row from create, since the constructor is
 * private, and setData binds an existing row to another report. The getters return what the row
 * holds at that moment, so a report read from a row is out of date after the next setData.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// Forward declarations are enough here; the destructor is defined in the .cpp, where both model
// types are complete.
class HVRMailResourceHelpCellInfo;
class HVRMailResourceHelpInfo;

// A row of the resource-help folder (layout "MailResourceHelpCell"): the sender with the sender's
// alliance in front, up to four resources received in four slots, the time and the coordinates
// that lead to the tile. No row has a delete button. The load-more row (type 3) shows its label.
class MailResourceHelpCell : public CCTableViewTouchIFCell,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MailResourceHelpCell";
    // Sizes m_slots and also caps the rewards drawn; raising it needs a further place in initWith
    // and a new rule for the row's height.
    static constexpr int kSlots = 4;

    // Null when the report is null or the layout can't be loaded with the nodes it needs.
    static MailResourceHelpCell* create(HVRMailResourceHelpInfo* report, HVRMailResourceHelpCellInfo* folder,
                                        int index);
    ~MailResourceHelpCell() override;
    // Safe to repeat on the same row only because it resets the slots, background and total first;
    // a null report changes nothing.
    void setData(HVRMailResourceHelpInfo* report, HVRMailResourceHelpCellInfo* folder, int index);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Movement needs no handling, as the tap on the coordinates is judged from the start and end
    // points.
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onDeleteBtnClick(engine::Ref* = nullptr, engine::Control::EventType = {}) {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    HVRMailResourceHelpInfo* getReport() const { return m_report.get(); }
    HVRLabel* getLoadMoreLabel() const { return m_loadMore.get(); }
    engine::Node* getLayout() const { return m_layout.get(); }
    // Slot i (0 to 3); null past them.
    engine::Node* getSlot(int i) const { return i >= 0 && i < kSlots ? m_slots[i].get() : nullptr; }
    engine::Scale9Sprite* getRewardBG() const { return m_rewardBG.get(); }
    engine::Node* getTotalNode() const { return m_totalNode.get(); }
    engine::ControlButton* getDeleteBtn() const { return m_deleteBtn.get(); }
    HVRLabel* getNameText() const { return m_nameText.get(); }

private:
    MailResourceHelpCell() = default;
    bool initWith(HVRMailResourceHelpInfo* report, HVRMailResourceHelpCellInfo* folder, int index);

    HVRSafeObject<HVRMailResourceHelpInfo> m_report;
    HVRSafeObject<HVRMailResourceHelpCellInfo> m_folder;
    int m_index = 0;
    // Where the current touch began, in the coordinates of getLocation; written even when
    // onTouchBegan then refuses the touch.
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Node> m_layout;
    HVRSafeObject<HVRLabel> m_loadMore;
    // Filled once by initWith and kept for the row's life; setData replaces only their children.
    HVRSafeObject<engine::Node> m_slots[kSlots];

    HVRSafeObject<engine::Node> m_totalNode, m_rewardNode, m_PicNode, m_posBG;
    HVRSafeObject<engine::Scale9Sprite> m_rewardBG, m_underlineSpr;
    HVRSafeObject<HVRLabel> m_nameText, m_posTxt, m_timeText, m_numText;
    // Optional in the layout; setData hides it for every report it accepts.
    HVRSafeObject<engine::ControlButton> m_deleteBtn;
};
