#include "scene/Titan/HVRTitanController.h"

#include "model/HVRRecordHelpers.h"

double HVRTitanController::getDoubleNumFromSciNum(const std::string& text) {
    return HVRRecordHelpers::parseSciNumber(text);
}
