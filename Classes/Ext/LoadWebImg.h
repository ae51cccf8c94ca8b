#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRUrlImage;

// A sprite that shows a web picture directly, without the file cache (the friend lists). It stays
// empty until the picture is in, and as it was when the download fails.
class LoadWebImg : public engine::Sprite {
public:
    static LoadWebImg* create();
    ~LoadWebImg() override;

    bool init() override;
    // Starts the download; the callback keeps the sprite alive until it ends.
    void setLoadURL(const std::string& url);
    // For an address sent by the server: starts the download only when isAllowedHost(url); false
    // (nothing asked, the sprite stays empty) otherwise.
    bool setLoadURLFromAllowedHost(const std::string& url);
    // An "http" or "https" address without user part whose host is one of the setting
    // "webImageHosts" (host names separated by ","; case ignored), or, while that is empty, the
    // host of the setting "webHost".
    static bool isAllowedHost(const std::string& url);
    HVRUrlImage* getUrlImage() const { return m_urlImage.get(); }
    // Also forgets a download still out, so nothing holds the sprite after its screen went.
    void cleanup() override;

    std::string getDescription() const override { return "LoadWebImg"; }

protected:
    LoadWebImg() = default;

private:
    void onImageLoaded(engine::Ref* object);

    HVRSafeObject<HVRUrlImage> m_urlImage;
};
