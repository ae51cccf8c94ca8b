#pragma once

#include "view/guiExt/HVRSnapPickerCell.h"

#include "model/ArcInfo.h"

// An icon cell of the arc picker (layout "QELArcScrollCellNew"): the item's picture fitted to its
// maxSize, a Roman numeral badge from its id, grey when locked; full size with its selection frame
// when centred, 0.8 otherwise, lifted onto the arc before it draws.
class ArcScrollCell : public HVRSnapPickerCell {
public:
    static constexpr const char* kLayout = "QELArcScrollCellNew";
    static constexpr float kCellSize = 126;
    static constexpr float kShrunk = 0.8f;
    static constexpr float kConfirmTolerance = 63;

    // The cell keeps the info.
    static ArcScrollCell* create(ArcInfo* info, engine::Node* centreStrip, const engine::Vec2& centre, int type);

    ArcInfo* getInfo() const { return m_info.get(); }
    engine::Node* getSelectNode() const { return m_selectNode.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::Sprite* getNumeral() const { return m_numeral.get(); }

    // Full size with the selection frame.
    void afterFadeOut();
    void setSelect() override;
    void onTouchDown() override;
    // After the row moved: off centre, the shrunk look.
    void updateState();

    void visit(engine::Renderer* renderer) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ArcScrollCell"; }

protected:
    ArcScrollCell() = default;
    void onTap(engine::Touch* touch) override;

private:
    bool init(ArcInfo* info, engine::Node* centreStrip, const engine::Vec2& centre, int type);
    void shrink();

    HVRSafeObject<ArcInfo> m_info;
    HVRSafeObject<engine::Node> m_selectNode;
    HVRSafeObject<engine::Sprite> m_icon;
    HVRSafeObject<engine::Sprite> m_numeral;
};
