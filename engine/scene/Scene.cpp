/*
 * Builds the scene root and layers, sized to the director's window unless a colour layer is given
 * its own size. Each create makes the object, runs an init method and passes the result to
 * autoreleasedOrNull. The colour layer's init paths all meet in the initWithColor that takes a
 * size.
 */
#include "scene/Scene.h"

#include "platform/Director.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Scene* Scene::create() {
    auto* scene = new Scene();
    return autoreleasedOrNull(scene, scene->init());
}

bool Scene::init() {
    // The window size is read once, here; nothing in this class follows a later change.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Layer* Layer::create() {
    auto* layer = new Layer();
    return autoreleasedOrNull(layer, layer->init());
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() {
    auto* layer = new LayerColor();
    return autoreleasedOrNull(layer, layer->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    return autoreleasedOrNull(layer, layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return autoreleasedOrNull(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::init() {
    Size win = Director::getInstance()->getWinSize();
    // Opacity 0 makes the default colour layer fully transparent black.
    return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Named explicitly because a plain init() would dispatch to LayerColor::init, which calls back
    // here without end. It also has to precede setContentSize, since it sets the window size.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

}  // namespace engine
