/*
 * Downloads a picture, decodes it into this image and tells one callback how it ended.
 * startLoadImageAsync() sends the request and stores the callback, onResponse() sets the state and
 * runs it, and getTexture() then makes the texture on demand.
 */
#include "Ext/HVRUrlImage.h"

using namespace engine;

HVRUrlImage* HVRUrlImage::create() {
    auto* image = new HVRUrlImage();
    image->autorelease();
    return image;
}

HVRUrlImage::~HVRUrlImage() {
    if (m_callback) m_callback->release();
    if (m_texture) m_texture->release();
}

void HVRUrlImage::startLoadImageAsync(const std::string& url, CallFuncO* callback) {
    if (url.empty()) {
        if (callback) {
            callback->setObject(nullptr);
            callback->execute();
        }
        return;
    }
    m_imageUrl = url;
    auto* request = new network::HttpRequest();
    request->setRequestType(network::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag("HVRUrlImage");
    request->setResponseCallback(this, [this](network::HttpClient*, network::HttpResponse* response) {
        onResponse(response);
    });
    network::HttpClient::getInstance()->send(request);
    request->release();
    // Retained before the earlier one is released: if both are the same object, the other order
    // could destroy it.
    if (callback) callback->retain();
    if (m_callback) m_callback->release();
    m_callback = callback;
    m_imageLoadStat = kLoading;
}

void HVRUrlImage::onResponse(network::HttpResponse* response) {
    bool loaded = false;
    if (response && response->isSucceed() && response->getResponseCode() == 200) {
        const std::vector<char>& body = *response->getResponseData();
        // The size is tested before decoding, so an oversized body never reaches the decoder:
        // 4194304 bytes still pass, 4194305 do not.
        loaded = !body.empty() && body.size() <= kMaxImageBytes &&
                 initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size());
    }
    m_imageLoadStat = loaded ? kLoaded : kFailed;
    CallFuncO* callback = m_callback;
    // After cancelCallback() the state is still set, but nobody is called.
    if (!callback) return;
    // Taken out first: the callback may start this loader again.
    m_callback = nullptr;
    callback->setObject(this);
    callback->execute();
    callback->release();
}

void HVRUrlImage::cancelCallback() {
    CallFuncO* callback = m_callback;
    m_callback = nullptr;
    if (callback) callback->release();
}

Texture2D* HVRUrlImage::getTexture() {
    if (m_texture || m_imageLoadStat != kLoaded) return m_texture;
    // The address is the cache key, and the extra reference keeps the texture for this loader if
    // the cache drops it.
    m_texture = TextureCache::getInstance()->addImage(this, m_imageUrl);
    if (m_texture) m_texture->retain();
    return m_texture;
}
