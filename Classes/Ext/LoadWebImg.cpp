/*
 * Shows a downloaded picture in a sprite and decides which hosts a picture may come from.
 * setLoadURL hands the address to the sprite's own HVRUrlImage, which reports back to
 * onImageLoaded, where the texture is put into the sprite. setLoadURLFromAllowedHost puts the host
 * check in front of the same path; setLoadURL itself checks nothing.
 */
#include "Ext/LoadWebImg.h"

#include "Ext/HVRUrlImage.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "Ext/HVRSettings.h"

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

namespace {

std::string lowered(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 may be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The host of an "http" or "https" address; empty for another scheme, a user part or a bracketed
// host.
std::string hostOfUrl(const std::string& url) {
    const std::string text = lowered(url);
    size_t start = 0;
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (text.compare(0, prefix.size(), prefix) == 0) start = prefix.size();
    }
    // start is still 0 only when neither scheme matched.
    if (start == 0) return "";
    // A backslash ends the host as a slash does, and a text without any of these characters is all
    // authority.
    const size_t end = text.find_first_of("/?#\\", start);
    const std::string authority = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (authority.find_first_of("@[]") != std::string::npos) return "";
    // Cuts off the port: "img:8080" gives "img".
    return authority.substr(0, authority.find(':'));
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool LoadWebImg::isAllowedHost(const std::string& url) {
    const std::string host = hostOfUrl(url);
    if (host.empty()) return false;
    const std::string hosts = HVRSettings::get("webImageHosts");
    // webHost needs its scheme as well, since hostOfUrl gives an empty text without one, and that
    // never equals the host, which is not empty here.
    if (trimmed(hosts).empty()) return host == hostOfUrl(HVRSettings::get("webHost"));
    std::stringstream list(hosts);
    std::string allowed;
    // Each entry must equal the whole host. "Img.test, b.test" allows "img.test" and "b.test", but
    // not "x.b.test"; an entry with a port matches nothing, and empty entries are harmless.
    while (std::getline(list, allowed, ','))
        if (lowered(trimmed(allowed)) == host) return true;
    return false;
}

bool LoadWebImg::setLoadURLFromAllowedHost(const std::string& url) {
    if (!isAllowedHost(url)) return false;
    setLoadURL(url);
    return true;
}

void LoadWebImg::cleanup() {
    // The loader's callback holds this sprite: dropping it ends the hold of a download still out.
    if (m_urlImage) m_urlImage->cancelCallback();
    Sprite::cleanup();
}

void LoadWebImg::onImageLoaded(Ref* object) {
    auto* loader = dynamic_cast<HVRUrlImage*>(object);
    // Takes a result only from the loader this sprite holds now.
    if (!loader || loader != m_urlImage.get()) return;
    Texture2D* texture = loader->getTexture();
    if (!texture) return;
    initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSizeInPixels()));
}
