#pragma once

#include <string>

#include "view/dialog/kingdom/WarNoticeInfoView.h"

// A facility's notice page before its war opens (layout "WarNoticeInfoLittle"), with the throne
// page's texts and FAQ item.
class LittleWarNoticeInfoView : public WarNoticeInfoView {
public:
    static constexpr const char* kLayout = "WarNoticeInfoLittle";
    static LittleWarNoticeInfoView* create();
    std::string getDescription() const override { return "LittleWarNoticeInfoView"; }

private:
    LittleWarNoticeInfoView() = default;
};
