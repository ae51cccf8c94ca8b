#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/alliance/HVRAllianceCheckDlg.h"

// One swatch of the colour picker's strip, with the frame on the selected one.
class ColorCell : public CCTableViewTouchIFCell {
public:
    static ColorCell* create(int index, int selectedIndex);
    void setData(int index, int selectedIndex);
    std::string getDescription() const override { return "ColorCell"; }

private:
    ColorCell() = default;
};

// The colour picker: the castle tinted in one of ten colours, each allowed once the alliance's
// ranking place ("apr") and science points meet its database item "3300<i>"; a change goes by
// "al.attr" "color" for the "alliance_cost" k7 price. No screen offers it yet.
class HVRAllianceChangeColor : public HVRAllianceStripPicker {
public:
    static constexpr int kColorCount = 10;

    static HVRAllianceChangeColor* create();
    ~HVRAllianceChangeColor() override;

    // "|" when colour i's requirements are met (a missing item or field reads 0), otherwise its
    // "guildscience" text, "|" and its "guildrank" text.
    static std::string getTipsByPowerAndRank(int index);
    static int price();

    void onCellTapped(int index) override;
    void onChangeClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE) override;

    engine::Sprite* getOverlay() const { return m_overlay.get(); }

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        return stripCell<ColorCell>(table, idx);
    }
    std::string getDescription() const override { return "HVRAllianceChangeColor"; }

private:
    HVRAllianceChangeColor() : HVRAllianceStripPicker(kColorCount) {}
    bool initDialog();
    void applyChange() override;

    int m_sentIndex = -1;
    bool m_worldSheetLoaded = false;
    HVRSafeObject<engine::Sprite> m_overlay;
};
