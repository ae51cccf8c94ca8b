#include "Ext/LoadWebImg.h"

#include "Ext/HVRUrlImage.h"

using namespace engine;

LoadWebImg* LoadWebImg::create() {
    auto* sprite = new (std::nothrow) LoadWebImg();
    if (!sprite) return nullptr;
    return autoreleasedOrNull(sprite, sprite->init());
}

LoadWebImg::~LoadWebImg() = default;

bool LoadWebImg::init() {
    if (!Sprite::init()) return false;
    m_urlImage = HVRUrlImage::create();
    return static_cast<bool>(m_urlImage);
}

void LoadWebImg::setLoadURL(const std::string& url) {
    if (!m_urlImage) return;
    m_urlImage->startLoadImageAsync(url, CallFuncO::create(this, &LoadWebImg::onImageLoaded, nullptr));
}

void LoadWebImg::cleanup() {
    // The loader's callback holds this sprite: dropping it ends the hold of a download still out.
    if (m_urlImage) m_urlImage->cancelCallback();
    Sprite::cleanup();
}

void LoadWebImg::onImageLoaded(Ref* object) {
    auto* loader = dynamic_cast<HVRUrlImage*>(object);
    if (!loader || loader != m_urlImage.get()) return;
    Texture2D* texture = loader->getTexture();
    if (!texture) return;
    initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSizeInPixels()));
}
