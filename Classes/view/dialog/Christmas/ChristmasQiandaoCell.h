#pragma once

#include "view/dialog/activity/DailyRwdCell.h"

// One day of the winter dress of the port's sign-in calendar (layout "ChristmasQiandaoCell"): one
// dress for all days, altar heroes by name and description, day 7 the grand prize with the hero
// picture and its particles. Touches, bubble and replies as DailyRwdCell.
class ChristmasQiandaoCell : public DailyRwdCell {
public:
    static constexpr const char* kLayout = "ChristmasQiandaoCell";
    static constexpr const char* kGrandPicture = "xiongmao-xiao.png";
    static constexpr const char* kGrandParticle = "Dzy7_p2";

    static ChristmasQiandaoCell* create(int day, bool claimed);
    void setData(int day, bool claimed);

    engine::Node* getFinalBg() const { return m_final_bg.get(); }
    engine::Node* getLargerBorder() const { return m_larger_border.get(); }
    engine::Node* getLabelBg() const { return m_label_bg.get(); }
    engine::Sprite* getPicBg() const { return m_picBG1.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ChristmasQiandaoCell"; }

private:
    ChristmasQiandaoCell() = default;
    bool init(int day, bool claimed);

    HVRSafeObject<engine::Node> m_larger_border;  ///< the grand prize's dress
    HVRSafeObject<engine::Node> m_label_bg;
    HVRSafeObject<engine::Node> m_final_bg;
};
