/*
 * Fetches a picture by address and puts it into a parent node. initHeadImgUrl2 stores the
 * placement and asks the cache, which answers in onImageLoaded; that turns the file into a frame,
 * retries a broken one, or adds the sprite. m_url marks the pending request and is emptied on
 * success, on giving up and on cancelling.
 */
#include "view/guiExt/HVRHeadImgNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Ext/HVRUrlImage.h"
#include "Ext/HVRUrlImageCache.h"
#include "controller/HVRUploadImageController.h"

using namespace engine;

HVRHeadImgNode* HVRHeadImgNode::create() {
    auto* node = new (std::nothrow) HVRHeadImgNode();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->init());
}

HVRHeadImgNode::~HVRHeadImgNode() = default;

void HVRHeadImgNode::initHeadImgUrl2(Node* parent, const std::string& url, float scale, float maxSize,
                                     bool clearParent, const Vec2& position) {
    // Returns before any state changes, so a request already pending goes on.
    if (HVRUploadImageController::shared()->getUploadImageFlag() == 0 || url.empty()) return;
    m_parent = parent;
    m_scale = scale;
    m_maxSize = maxSize;
    m_clearParent = clearParent;
    m_position = position;
    m_retries = 0;
    HVRUrlImageCache* cache = HVRUrlImageCache::shared();
    // The cache finds the old request by its address, so cancel before m_url is overwritten.
    if (!m_url.empty()) cache->cancelImageLoad(m_url, this);
    m_url = url;
    cache->loadImageAsync(url, CallFuncO::create(this, &HVRHeadImgNode::onImageLoaded, nullptr));
}

void HVRHeadImgNode::cancelHeadImg() {
    if (!m_url.empty()) HVRUrlImageCache::shared()->cancelImageLoad(m_url, this);
    m_url.clear();
    m_parent = nullptr;
    m_retries = 0;
}

SpriteFrame* HVRHeadImgNode::frameForFile(const std::string& path) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(path)) return frame;
    Image* image = Image::create();
    // The size limit is checked on loading; a file that fails gives null, which the caller treats
    // as broken.
    if (!image->initWithImageFile(path, HVRUrlImage::kMaxImageBytes)) return nullptr;
    Texture2D* texture = TextureCache::getInstance()->addImage(image, path);
    if (!texture) return nullptr;
    return SpriteFrame::create(path, Rect(Vec2::ZERO, texture->getContentSizeInPixels()));
}

void HVRHeadImgNode::onImageLoaded(Ref* object) {
    auto* path = dynamic_cast<String*>(object);
    if (!path) {
        m_url.clear();
        return;
    }
    SpriteFrame* frame = frameForFile(path->getString());
    // The file is deleted first, even when no retry is left. Counts 0 to 5 pass the test, so six
    // more requests go out and the seventh broken file ends it.
    if (!frame) {
        // A broken file: away with it and ask again, while retries last.
        if (std::remove(path->getString().c_str()) != 0 || m_retries > kMaxRetries) {
            m_url.clear();
            return;
        }
        ++m_retries;
        HVRUrlImageCache::shared()->loadImageAsync(m_url,
                                                   CallFuncO::create(this, &HVRHeadImgNode::onImageLoaded, nullptr));
        return;
    }
    m_retries = 0;
    m_url.clear();
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    if (!sprite || !m_parent) return;
    // Cleared only now that the new sprite exists, so a failure costs the parent nothing.
    if (m_clearParent) m_parent->removeAllChildren();
    m_parent->addChild(sprite);
    const Size& size = sprite->getContentSize();
    if (m_maxSize > kMinMaxSize && size.width > 0 && size.height > 0) {
        // Fits the picture into a whole-number square: 80.7 becomes 80, and a 160 x 100 picture
        // gets min(0.5, 0.8) = 0.5.
        const float side = std::trunc(m_maxSize);
        sprite->setScale(std::min(side / size.width, side / size.height));
    } else {
        sprite->setScale(m_scale);
    }
    // A zero position means none was asked for, and the sprite keeps its default place.
    if (m_position != Vec2::ZERO) sprite->setPosition(m_position);
}
