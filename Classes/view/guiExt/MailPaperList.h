#pragma once

#include "Engine.h"

// The paper background of mail cells: a nine-patch "cell_bg_7.png" hanging down from the node's
// position, centred.
class MailPaperList : public engine::Node {
public:
    static constexpr const char* kPaperFrame = "cell_bg_7.png";

    static MailPaperList* create(float height, float width);
    // Replaces the paper with one of the new size.
    void setData(float height, float width);

    std::string getDescription() const override { return "MailPaperList"; }

protected:
    MailPaperList() = default;
};
