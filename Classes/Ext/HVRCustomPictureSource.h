#pragma once

#include <string>

#include "Ext/HVRSeam.h"

// What the head-picture helpers (HVRCommonUtils::getCustomPicUrl, isUseCustomPic) ask of the
// upload controller: its picture server and its switch of custom pictures. HVRUploadImageController
// attaches itself while it exists; without it the server is the default one and the switch is off.
// Main thread only.
class HVRCustomPictureSource : public HVRSeam<HVRCustomPictureSource> {
public:
    // Base address of the picture server, ending in "/".
    virtual std::string getPicServerBase() const = 0;
    // Non-zero while custom pictures are shown.
    virtual int getUploadImageFlag() const = 0;

    // The setting "webHost" + "/".
    static std::string defaultPicServerBase();


protected:
    ~HVRCustomPictureSource() = default;

};
