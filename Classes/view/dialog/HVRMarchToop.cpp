/*
 * Builds and animates rows of marching figures, hung on a batch node given by the caller.
 * MarchToop::create turns the general and the troop kinds into blocks placed from left to right,
 * and each block fills its columns and rows with figures that own one sprite each. Creation only
 * works out the places. The figures move to them and start their loop when startWalk is called,
 * which passes from the preview to its blocks and on to the figures.
 */
#include "view/dialog/HVRMarchToop.h"

#include <cmath>
#include <cstdio>

#include "Ext/HVRLoadSprite.h"

using namespace engine;

namespace {
constexpr int kFrames = 8;
constexpr float kFrameTime = 0.2f;
constexpr int kWalkTag = 1001;

// The prefixes of the four troop kinds' frames.
const char* prefixOf(int kind) {
    switch (kind) {
    case 1: return "a107000";
    case 2: return "a107100";
    case 3: return "a107300";
    case 4: return "a107200";
    default: return "";
    }
}
}  // namespace

// --- one figure ---

std::string ToopSoldier::walkFrameName(int kind, const std::string& generalId) {
    // Kind 1 gives "a107000_W_move.png"; kind 5 puts generalId in the name instead of a prefix. A
    // kind outside 1 to 5 has an empty prefix, so its name starts with an underscore. snprintf
    // cuts a name at 127 characters.
    char name[128];
    if (kind == 5)
        std::snprintf(name, sizeof name, "leader_%s_%s_%s_0.png", generalId.c_str(), "W", "move");
    else
        std::snprintf(name, sizeof name, "%s_%s_%s.png", prefixOf(kind), "W", "move");
    return name;
}

ToopSoldier* ToopSoldier::create(int kind, const Vec2& position, int column, int row, Node* batch,
                                 const std::string& generalId, float scale, int zOrder) {
    auto* soldier = new (std::nothrow) ToopSoldier();
    if (!soldier) return nullptr;
    soldier->autorelease();
    soldier->m_kind = kind;
    soldier->m_position = position;
    soldier->m_column = column;
    soldier->m_row = row;
    soldier->m_generalId = generalId;
    soldier->m_batch = batch;
    // The first picture only stands in until startWalk runs the animation. When it can't be made,
    // a blank sprite takes its place, so the lines below have a sprite to work on.
    Sprite* sprite = HVRLoadSprite::createSprite("a010_0_N_attack_0_1.png");
    if (!sprite) sprite = Sprite::create();
    sprite->setScale(scale);
    sprite->setLocalZOrder(zOrder);
    soldier->m_sprite = sprite;
    if (batch) batch->addChild(sprite, 1);
    sprite->setVisible(true);
    return soldier;
}

ToopSoldier::~ToopSoldier() { stop(); }

// The sprite is also a child of the batch node and can outlive this figure, so the endless walk
// has to be stopped here, from the destructor too.
void ToopSoldier::stop() {
    if (!m_sprite) return;
    m_sprite->unscheduleAllCallbacks();
    m_sprite->stopAllActions();
}

void ToopSoldier::startWalk() {
    if (!m_sprite) return;
    // Clears an earlier walk first, so a second call restarts the loop instead of running two at
    // once.
    m_sprite->stopAllActions();
    if (m_sprite->isVisible()) m_sprite->setOpacity(255);
    const std::string name = walkFrameName(m_kind, m_generalId);
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < kFrames; ++i)
        if (SpriteFrame* frame = HVRLoadSprite::getSF(name)) frames.push_back(frame);
    m_sprite->setFlippedX(true);
    // Without frames no action is started, but the figure is still placed below. With all eight
    // frames a loop lasts 8 x 0.2 = 1.6 seconds.
    if (!frames.empty()) {
        Action* walk = m_sprite->runAction(
            RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, kFrameTime))));
        if (walk) walk->setTag(kWalkTag);
    }
    m_sprite->setPosition(m_position);
    m_state = 0;
}

// --- one block ---

Toopx::Shape Toopx::shapeOf(int kind) {
    switch (kind) {
    case 1: return {2, 3, 50, 0.6f};
    case 2: return {1, 3, 60, 0.6f};
    case 3: return {2, 3, 50, 0.6f};
    case 4: return {1, 3, 30, 0.6f};
    default: return {1, 1, 60, 1.0f};
    }
}

Toopx* Toopx::create(int kind, const Vec2& origin, Node* batch, const std::string& generalId) {
    auto* block = new (std::nothrow) Toopx();
    if (!block) return nullptr;
    block->autorelease();
    block->m_kind = kind;
    block->m_shape = shapeOf(kind);
    block->m_origin = origin;
    block->m_batch = batch;
    const Shape& shape = block->m_shape;
    for (int i = 0; i < shape.columns; ++i) {
        for (int j = 0; j < shape.rows; ++j) {
            const float x = i * shape.spacing + origin.x;
            // Centres the rows on the origin: three rows give -40, 0 and 40, a single row gives 0.
            const float y = (1 - shape.rows) * 20 + j * 40 + origin.y;
            // Turned half a turn about the parent's origin, whole points.
            const double r = std::sqrt(double(x) * x + double(y) * y);
            Vec2 at(0, 0);
            if (r > 0) {
                // asin only yields angles of the right half plane, so the half turn holds for x of
                // zero or more, as the preview's origins are. The point (5, -40) lands at about
                // (-5, 40). The test on r keeps the division away from zero.
                const double angle = std::asin(y / r) + M_PI;
                at = Vec2(static_cast<float>(std::trunc(r * std::cos(angle))),
                          static_cast<float>(std::trunc(r * std::sin(angle))));
            }
            const int z = 1000 + j - shape.columns - shape.rows * i;
            if (ToopSoldier* soldier = ToopSoldier::create(kind, at, i, j, batch, generalId, shape.scale, z))
                block->m_soldiers[shape.rows * i + j] = soldier;
        }
    }
    return block;
}

Toopx::~Toopx() {
    for (auto& entry : m_soldiers)
        if (entry.second) entry.second->stop();
}

void Toopx::startWalk() {
    for (auto& entry : m_soldiers)
        if (entry.second) entry.second->startWalk();
}

// --- the preview ---

std::string MarchToop::kindOfSoldier(int itemId) {
    if (itemId >= 107000 && itemId <= 107099) return "BU";
    if (itemId >= 107100 && itemId <= 107199) return "QI";
    if (itemId >= 107200 && itemId <= 107299) return "GONG";
    if (itemId >= 107300 && itemId <= 107399) return "CHE";
    return "";
}

MarchToop* MarchToop::create(const std::string& generalId, Node* batch, const std::vector<std::string>& kinds) {
    auto* preview = new (std::nothrow) MarchToop();
    if (!preview) return nullptr;
    preview->autorelease();
    preview->m_generalId = generalId;
    preview->m_batch = batch;
    std::vector<int> order;
    if (!generalId.empty()) order.push_back(5);
    for (const std::string& kind : kinds) {
        // A name that is none of the four becomes 0 and is skipped. The kinds should be distinct,
        // since m_blocks keeps one block per kind.
        const int k = kind == "BU" ? 1 : kind == "QI" ? 2 : kind == "GONG" ? 3 : kind == "CHE" ? 4 : 0;
        if (k != 0) order.push_back(k);
    }
    for (int kind : order) {
        Toopx* block = Toopx::create(kind, preview->m_origin, batch, generalId);
        if (!block) continue;
        preview->m_blocks[kind] = block;
        preview->m_order.push_back(kind);
        // With a general the origin moves from 5 to 5 + 60 + 40 = 105, and a "BU" block of width
        // 100 moves it on to 245.
        preview->m_origin.x += block->getWidth() + 40;
    }
    return preview;
}

void MarchToop::startWalk() {
    for (int kind : m_order) m_blocks[kind]->startWalk();
}
