#pragma once

#include "view/guiExt/HVRSnapPickerCell.h"

#include "model/ColorInfo.h"

// A colour cell of the castle-colour picker (layout "ColorTypeCell"): the colour's picture, half
// transparent until its cell is selected. A flat row; no shrinking.
class ColorTypeScrollCell : public HVRSnapPickerCell {
public:
    static constexpr const char* kLayout = "ColorTypeCell";
    static constexpr float kCellSize = 140;
    static constexpr float kConfirmTolerance = 63;
    static constexpr uint8_t kDimmed = 150;

    // The cell keeps the info.
    static ColorTypeScrollCell* create(ColorInfo* info, engine::Node* centreStrip, const engine::Vec2& centre, int type);

    ColorInfo* getInfo() const { return m_info.get(); }
    engine::Node* getSelectNode() const { return m_selectNode.get(); }
    engine::Sprite* getPicture() const { return m_picture.get(); }

    void setSelect() override;
    void onTouchDown() override;
    void updateState();

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ColorTypeScrollCell"; }

protected:
    ColorTypeScrollCell() = default;
    void onTap(engine::Touch* touch) override;

private:
    bool init(ColorInfo* info, engine::Node* centreStrip, const engine::Vec2& centre, int type);

    HVRSafeObject<ColorInfo> m_info;
    HVRSafeObject<engine::Node> m_selectNode;
    HVRSafeObject<engine::Sprite> m_picture;
};
