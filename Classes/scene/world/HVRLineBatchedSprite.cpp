/*
 * Cuts each march line to the window every frame and draws the remaining piece as one scaled,
 * rotated sprite with a repeating texture. update() takes both ends to window coordinates,
 * collects edge crossings with getCrossPoint(), orders them from the start and goes back to layer
 * coordinates for drawing. With fewer than two points, hideTrail() resets the drawing state.
 * onEnter() and onExit() switch the frame updates on and off. The layer class passes trails on to
 * one inner node.
 */
#include "scene/world/HVRLineBatchedSprite.h"

#include <cmath>

#include "scene/world/HVRWorldScene.h"

using namespace engine;

namespace {

// Clip points of the trail being updated; reused so that a frame allocates nothing.
std::vector<Vec2> g_clipPoints;

float cross(const Vec2& u, const Vec2& v) { return u.x * v.y - u.y * v.x; }

// The borders count as inside, while getCrossPoint() ignores touching ends, so a line ending
// exactly on an edge is still handled through its end point.
bool insideWindow(const Vec2& p, const Size& window) {
    return p.x >= 0 && p.x <= window.width && p.y >= 0 && p.y <= window.height;
}

}  // namespace

HVRLineBatchedSprite* HVRLineBatchedSprite::create(const Vec2& from, const Vec2& to, float width, float speed) {
    auto* trail = new HVRLineBatchedSprite();
    trail->m_from = from;
    trail->m_to = to;
    trail->m_width = width;
    // A speed that is not finite becomes 0: the trail still shows, but stands still.
    trail->m_speed = std::isfinite(speed) ? speed : 0;
    trail->m_phase = 0;
    TextureCache* textures = TextureCache::getInstance();
    textures->addImage(kTextureName);
    return autoreleasedOrNull(trail, trail->init(textures->getTextureForKey(kTextureName)));
}

HVRLineBatchedSprite::~HVRLineBatchedSprite() = default;

bool HVRLineBatchedSprite::init(Texture2D* texture) {
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return false;
    if (!initWithTexture(texture, Rect(0, 0, texture->getPixelsWide(), texture->getPixelsHigh()))) return false;
    m_length = m_from.distance(m_to);
    // FLT_MIN (and any width that cannot be drawn) stands for the texture's height.
    if (m_width == kTextureHeightWidth || !(m_width > 0) || !std::isfinite(m_width))
        m_width = static_cast<float>(texture->getPixelsHigh());
    Texture2D::TexParams params;
    params.minFilter = params.magFilter = Texture2D::kLinear;
    // The drawn rectangle is usually longer than the texture and can start below 0, so it relies
    // on repeating. The setting belongs to the cached texture and so affects other sprites that
    // use it.
    params.wrapS = params.wrapT = Texture2D::kRepeat;
    texture->setTexParameters(params);
    m_textureRect = Rect::ZERO;
    setTextureRect(m_textureRect);
    // With the anchor at the middle of the left edge, the position is the visible start and the
    // rotation turns about it.
    setAnchorPoint(Vec2(0, 0.5f));
    setVisible(false);
    return true;
}

// m and o tell on which sides of a-b the points c and d lie; q and q + m - o do the same for a and
// b against c-d. Opposite signs in both pairs mean a crossing. For a (0,0), b (4,0), c (1,-1), d
// (1,1): m = -4, o = 4, q = 2, so out is a quarter of the way along, (1,0). Without a crossing,
// out is left alone.
bool HVRLineBatchedSprite::getCrossPoint(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, Vec2& out) {
    const float m = cross(a - c, b - c);
    const float o = cross(a - d, b - d);
    if (m * o >= 0) return false;
    const float q = cross(c - a, d - a);
    if (q * (q + m - o) >= 0) return false;
    out = a + (b - a) * (q / (o - m));
    return true;
}

void HVRLineBatchedSprite::onEnter() {
    Sprite::onEnter();
    scheduleUpdateWithPriority(0);
}

void HVRLineBatchedSprite::onExit() {
    unscheduleUpdate();
    Sprite::onExit();
}

void HVRLineBatchedSprite::setColor(const Color3B& color) { Sprite::setColor(color); }

void HVRLineBatchedSprite::hideTrail() {
    m_textureRect = Rect::ZERO;
    setTextureRect(m_textureRect);
    m_phase = 0;
    m_length = 0;
    setVisible(false);
}

void HVRLineBatchedSprite::update(float dt) {
    HVRWorldScene* world = HVRWorldScene::instance();
    if (!world) return;
    // The layer's transforms once a frame: the window and back.
    const AffineTransform toWindow = world->getMarchLineLayer()->getNodeToWorldTransform();
    const Vec2 a = toWindow.apply(m_from);
    const Vec2 b = toWindow.apply(m_to);
    const Size window = Director::getInstance()->getWinSize();
    const float w = window.width;
    const float h = window.height;

    g_clipPoints.clear();
    Vec2 crossing;
    if (getCrossPoint(a, b, Vec2(0, h), Vec2(0, 0), crossing)) g_clipPoints.push_back(crossing);
    if (getCrossPoint(a, b, Vec2(w, h), Vec2(w, 0), crossing)) g_clipPoints.push_back(crossing);
    if (getCrossPoint(a, b, Vec2(0, 0), Vec2(w, 0), crossing)) g_clipPoints.push_back(crossing);
    if (getCrossPoint(a, b, Vec2(0, h), Vec2(w, h), crossing)) g_clipPoints.push_back(crossing);
    const bool aInside = insideWindow(a, window);
    const bool bInside = insideWindow(b, window);
    if (g_clipPoints.empty()) {
        // No crossing and an end inside means that the whole segment is visible.
        if (aInside || bInside) {
            g_clipPoints.push_back(a);
            g_clipPoints.push_back(b);
        }
    } else if (g_clipPoints.size() == 1) {
        // One crossing means the line leaves or enters the window once, so the end that lies
        // inside completes the piece.
        if (aInside)
            g_clipPoints.push_back(a);
        else if (bInside)
            g_clipPoints.push_back(b);
    }
    if (g_clipPoints.size() < 2) {
        hideTrail();
        return;
    }

    const Vec2& p0 = g_clipPoints[0];
    const Vec2& p1 = g_clipPoints[1];
    // Crossings were collected in edge order, not travel order. A line running from right to left
    // meets the left edge last, yet that point comes first in the list.
    const bool p0First = a.distance(p0) <= a.distance(p1);
    const Vec2 startWindow = p0First ? p0 : p1;
    const Vec2 endWindow = p0First ? p1 : p0;
    const float fromStart = a.distance(startWindow);
    const AffineTransform toLayer = toWindow.inverse();
    const Vec2 start = toLayer.apply(startWindow);
    const Vec2 end = toLayer.apply(endWindow);

    Texture2D* texture = getTexture();
    if (!texture) return;
    const float pixelsHigh = static_cast<float>(texture->getPixelsHigh());
    const float period = static_cast<float>(texture->getPixelsWide());
    m_scale = m_width / pixelsHigh;
    m_halfPeriod = period / 2;
    setScale(m_scale);
    setPosition(start);
    // Rotation is clockwise in degrees: a target straight to the right gives 0, one straight above
    // gives 270.
    setRotation(static_cast<float>((1 - std::atan2(start.y - end.y, start.x - end.x) / M_PI) * 180));
    // The sprite is scaled, so its length is counted in texture pixels: 100 points at scale 0.5
    // need 200.
    m_length = std::trunc(start.distance(end) / m_scale);

    // Only the fraction matters, as the texture repeats: 4.6875 periods look the same as 0.6875.
    const float clipPhase = fromStart / m_scale / period;
    m_textureRect = Rect((clipPhase - std::floor(clipPhase)) * period, 0, m_length, pixelsHigh);

    m_phase += dt * m_speed / m_halfPeriod;
    m_phase -= std::floor(m_phase);  // a fast march may step more than a period a frame
    // The phase builds on its last value, so one bad number would otherwise stay in it for good.
    if (!std::isfinite(m_phase)) m_phase = 0;
    // Moving the sampled area back makes the footprints appear to move forward, in whole texture
    // pixels.
    m_textureRect.origin.x -= std::trunc(m_phase * period);
    setTextureRect(m_textureRect);
    if (!isVisible()) setVisible(true);
}

// --- the layer ---

HVRLineBatchedLayer* HVRLineBatchedLayer::create() {
    auto* layer = new HVRLineBatchedLayer();
    return autoreleasedOrNull(layer, layer->init());
}

HVRLineBatchedLayer::~HVRLineBatchedLayer() = default;

bool HVRLineBatchedLayer::init() {
    if (!Node::init()) return false;
    m_container = Node::create();
    Node::addChild(m_container);
    return true;
}

// The overload is picked by static type: a trail passed as a plain Node* lands on the layer
// itself, where getChildByTag() and removeAllChildren() do not look.
void HVRLineBatchedLayer::addChild(HVRLineBatchedSprite* trail) {
    if (trail && m_container) m_container->addChild(trail);
}

Node* HVRLineBatchedLayer::getChildByTag(int tag) { return m_container ? m_container->getChildByTag(tag) : nullptr; }

// Empties only the inner node. The base version would remove that node too and leave m_container
// pointing at a released object.
void HVRLineBatchedLayer::removeAllChildren() {
    if (m_container) m_container->removeAllChildren();
}
