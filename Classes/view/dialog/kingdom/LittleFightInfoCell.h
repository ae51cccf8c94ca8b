#pragma once

#include <string>

#include "view/dialog/kingdom/FightInfoCell.h"

// One row of a facility's war information (layout "FightInfoCellCCBLittle"): a past lord's reign
// under 110512 with "g044.png" for a lord without a picture, and the facility's side colours.
class LittleFightInfoCell : public FightInfoCell {
public:
    static constexpr const char* kLayout = "FightInfoCellCCBLittle";
    static LittleFightInfoCell* create();
    std::string getDescription() const override { return "LittleFightInfoCell"; }

protected:
    const char* reignKey() const override { return "110512"; }
    std::string headPicture(const FightInfo& info) const override;
    void sideLook(int side, std::string& background, engine::Color3B& colour) const override;

private:
    LittleFightInfoCell() = default;
};
