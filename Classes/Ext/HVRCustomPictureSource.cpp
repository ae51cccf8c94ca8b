#include "Ext/HVRCustomPictureSource.h"

#include "Ext/HVRSettings.h"

std::string HVRCustomPictureSource::defaultPicServerBase() { return HVRSettings::get("webHost") + "/"; }
