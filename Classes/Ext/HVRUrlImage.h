#pragma once

#include <cstddef>
#include <string>

#include "Engine.h"

// One download of one web picture over the engine's HTTP client. The body must be a PNG or JPEG
// picture that passes the image checks (engine::Image) and is at most kMaxImageBytes long.
class HVRUrlImage : public engine::Image {
public:
    // The load states (`imageLoadStat`).
    enum LoadStat {
        kNotStarted = 0,  ///< nothing asked
        kLoading = 1,     ///< the request is out
        kLoaded = 2,      ///< answered 200 with a picture that passed the checks
        kFailed = 3,      ///< no answer, another status, an oversized body or not a picture
    };

    // Longest body (and cached file) taken for a picture.
    static constexpr size_t kMaxImageBytes = 4 * 1024 * 1024;

    // An empty loader (autoreleased).
    static HVRUrlImage* create();
    ~HVRUrlImage() override;

    // Sends a GET for the address (the request keeps this loader alive until its answer is
    // delivered on the main thread) and keeps the callback (retained; an earlier one is dropped).
    // When the answer is in, the state is set and the callback runs once with this loader as its
    // object. An empty address: the callback runs at once with a null object and nothing is loaded.
    void startLoadImageAsync(const std::string& url, engine::CallFuncO* callback);

    // Drops the waiting callback; the download still ends, and nobody is told.
    void cancelCallback();

    const std::string& getImageUrl() const { return m_imageUrl; }
    int getImageLoadStat() const { return m_imageLoadStat; }
    // The texture of a loaded picture (made on first demand, kept); null before the picture is
    // loaded or when no texture can be made.
    engine::Texture2D* getTexture();

private:
    HVRUrlImage() = default;

    void onResponse(engine::network::HttpResponse* response);

    engine::CallFuncO* m_callback = nullptr;  ///< retained until it runs
    engine::Texture2D* m_texture = nullptr;   ///< retained
    std::string m_imageUrl;
    int m_imageLoadStat = kNotStarted;
};
