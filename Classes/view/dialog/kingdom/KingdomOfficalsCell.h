#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVROfficeInfo.h"

class HVRHeadImgNode;
class HVRLabel;

// One office of a kingdom screen: its name, holder and picture (layouts "KingdomOfficalsCell" and
// "KingdomServantCell"). A tap inside the touch frame opens the holder pop-up in the cell's mode;
// the cell redraws when "remove_appoint_officer" names its office.
class KingdomOfficalsCell : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "KingdomOfficalsCell";
    static constexpr int kNameChars = 10;
    static constexpr float kIconSize = 75;
    static constexpr float kCustomIconSize = 70;
    static constexpr float kTapSlack = 30;
    static constexpr int kCellsPerRow = 4;
    static constexpr float kCellStep = 154;

    // The frame is the screen's visible area (not retained); management opens the king's pop-up.
    static KingdomOfficalsCell* create(HVROfficeInfo* record, engine::Node* touchFrame, bool management);
    // The sixteen cells of a kingdom screen: offices 1 to 8 as officials under the first parent,
    // 9 to 16 as servants under the second, four a row 154 apart; a missing parent takes the cells
    // under the fallback.
    static std::vector<KingdomOfficalsCell*> buildOfficeCells(engine::Array* offices, engine::Node* touchFrame,
                                                              bool management, engine::Node* officials,
                                                              engine::Node* servants, engine::Node* fallback);
    ~KingdomOfficalsCell() override;

    void setData(HVROfficeInfo* record);
    void refreshView();
    // Redraws when the object is the record's office id (an Integer or a String).
    void refresh(engine::Ref* object);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    HVROfficeInfo* getRecord() const { return m_record.get(); }
    bool isManagement() const { return m_management; }
    std::string getNameText() const;
    std::string getOfficeText() const;
    // The sprite frame shown in m_iconNode; empty when none.
    std::string getIconName() const;
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getClickArea() const { return m_clickArea.get(); }
    engine::Node* getCellBg() const { return m_cellBg.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "KingdomOfficalsCell"; }

protected:
    KingdomOfficalsCell() = default;
    using CCIFTouchNode::init;
    bool init(const char* layout, HVROfficeInfo* record, engine::Node* touchFrame, bool management);
    // Servants show no uploaded pictures.
    virtual bool showsCustomPicture() const { return true; }

private:
    bool insideFrames(engine::Touch* touch) const;

    HVRSafeObject<HVROfficeInfo> m_record;
    engine::Node* m_touchFrame = nullptr;
    bool m_management = false;
    engine::Vec2 m_touchStart;
    std::string m_iconName;
    HVRSafeObject<HVRHeadImgNode> m_headNode;
    HVRSafeObject<engine::Node> m_cellBg, m_iconNode, m_clickArea;
    HVRSafeObject<HVRLabel> m_nameTxt, m_officalsTxt;
};

// A servant's cell: the official's cell with its own layout and no uploaded pictures.
class KingdomServantCell : public KingdomOfficalsCell {
public:
    static constexpr const char* kLayout = "KingdomServantCell";
    static KingdomServantCell* create(HVROfficeInfo* record, engine::Node* touchFrame, bool management);
    std::string getDescription() const override { return "KingdomServantCell"; }

protected:
    KingdomServantCell() = default;
    bool showsCustomPicture() const override { return false; }
};
