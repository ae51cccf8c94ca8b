#include "controller/HVRLotteryController.h"

#include <string>

#include "Ext/GUI/HVRLabel.h"

engine::Node* HVRLotteryController::getLabelBMfont(int number) const {
    return HVRLabel::create(std::to_string(number), HVRLabel::kDefaultFntFile);
}
