/*
 * Keeps a log of nodes in place of real drawing. A pass opens with begin or beginWithClear,
 * drawNode adds entries while it is open, and end closes and counts it. Entries pile up over
 * several passes until the next clear, and the image read back depends only on the clear colour
 * and the size.
 */
#include "scene/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "platform/Image.h"

namespace engine {

namespace {
// Adding 0.5 rounds to the nearest byte, as the cast truncates: 0.5 becomes 128.
uint8_t toByte(float component) { return static_cast<uint8_t>(std::clamp(component, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto* texture = new RenderTexture();
    bool ok = texture->init();
    texture->setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return autoreleasedOrNull(texture, ok);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    _clearColor = Color4B(toByte(r), toByte(g), toByte(b), toByte(a));
    _drawings.clear();
    begin();
}

void RenderTexture::drawNode(Node* node) {
    if (!_drawing || !node || !node->isVisible()) return;
    // Values are copied, so the entry stays valid after the node moves or is destroyed.
    Drawing drawing;
    drawing.description = node->getDescription();
    drawing.position = node->getPosition();
    drawing.anchor = node->getAnchorPoint();
    drawing.scaleX = node->getScaleX();
    drawing.scaleY = node->getScaleY();
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        drawing.displayName = sprite->getDisplayName();
        drawing.blendFunc = sprite->getBlendFunc();
    }
    _drawings.push_back(drawing);
}

Image* RenderTexture::newImage() const {
    const int width = static_cast<int>(getContentSize().width);
    const int height = static_cast<int>(getContentSize().height);
    // Four bytes per pixel, rows without padding: 100 by 50 takes 20000 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = _clearColor.r;
        pixels[i + 1] = _clearColor.g;
        pixels[i + 2] = _clearColor.b;
        pixels[i + 3] = _clearColor.a;
    }
    Image* image = Image::create();
    return image->initWithRawData(pixels.data(), pixels.size(), width, height) ? image : nullptr;
}

void RenderTexture::end() {
    // An end without an open pass is ignored, so the count covers completed passes only.
    if (!_drawing) return;
    _drawing = false;
    ++_drawCount;
}

}  // namespace engine
