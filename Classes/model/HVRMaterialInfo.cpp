/*
 * Neither constructor reads a key of its dictionary; the text colour and quality name are looked
 * up in HVREQUMinfo from the current `color`.
 */
#include "model/HVRMaterialInfo.h"

#include "model/HVREQUMinfo.h"

HVRMaterialInfo::HVRMaterialInfo(const engine::Dictionary* dict) {
    if (dict) counter1 = 0;
}

HVRMaterialInfo::HVRMaterialInfo(const engine::Dictionary*, bool) {}

engine::Color3B HVRMaterialInfo::getColorByType() const { return HVREQUMinfo::colorOfQuality(color); }

std::string HVRMaterialInfo::getQualityByColor() const { return HVREQUMinfo::qualityName(color); }
