#pragma once

#include <string>

// What the head-picture helpers (HVRCommonUtils::getCustomPicUrl, isUseCustomPic) ask of the
// upload controller: its picture server and its switch of custom pictures. HVRUploadImageController
// attaches itself while it exists; without it the server is the default one and the switch is off.
// Main thread only.
class HVRCustomPictureSource {
public:
    // Base address of the picture server, ending in "/".
    virtual std::string getPicServerBase() const = 0;
    // Non-zero while custom pictures are shown.
    virtual int getUploadImageFlag() const = 0;

    // The setting "webHost" + "/".
    static std::string defaultPicServerBase();

    static HVRCustomPictureSource* current() { return s_current; }
    static void attach(HVRCustomPictureSource* source) { s_current = source; }
    // Empties the slot when it still holds that source (a newer one stays).
    static void detach(HVRCustomPictureSource* source) {
        if (s_current == source) s_current = nullptr;
    }

protected:
    ~HVRCustomPictureSource() = default;

private:
    static inline HVRCustomPictureSource* s_current = nullptr;
};
