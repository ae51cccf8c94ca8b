/*
 * Cuts a guide step's area code at its underscores; argumentOf builds on splitArea and answers
 * only when the first part equals the asked place.
 */
#include "controller/HVRGuideTarget.h"

#include "Ext/HVRCommonUtils.h"

std::vector<std::string> HVRGuideTarget::splitArea(const std::string& area) {
    std::vector<std::string> parts;
    HVRCommonUtils::splitString(area, "_", parts);
    return parts;
}

std::string HVRGuideTarget::argumentOf(const std::string& area, const char* place) {
    const std::vector<std::string> parts = splitArea(area);
    return parts.size() >= 2 && parts[0] == place ? parts[1] : std::string();
}
