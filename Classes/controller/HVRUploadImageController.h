#pragma once

#include <string>

// The custom head-picture switch: whether players' own uploaded pictures may be shown.
class HVRUploadImageController {
public:
    static HVRUploadImageController* shared();
    static void purgeData();
    virtual ~HVRUploadImageController() = default;

    virtual int getUploadImageFlag() const { return m_uploadImageFlag; }
    virtual void setUploadImageFlag(int flag) { m_uploadImageFlag = flag; }

    // Base address of the picture server (a configuration value), ending in "/".
    std::string picServerUrl;

private:
    HVRUploadImageController() = default;

    int m_uploadImageFlag = 0;  ///< non-zero when custom pictures are shown
};
