/*
 * Builds a grid of sea sprites and keeps it around the view by relocating whole lines of it. Each
 * sprite is a child of the batch and also sits in one column array and one row array, so sideways
 * moves go through m_columns and vertical moves through m_rows. onMove adds a movement to the
 * offsets and calls the four move methods until at most one step is left over. These shift a line
 * by the full grid size and then rotate its array, so index 0 stays the leftmost column or the
 * bottom row.
 */
#include "scene/world/HVRWorldMapWater.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Ext/HVRCommonUtils.h"

using namespace engine;

namespace {

std::string seaFrameName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, HVRWorldMapWater::kFrameFormat, index);
    return name;
}

// Accepts the null that getColumn and getRow give for an index out of range.
void shiftSprites(Array* line, const Vec2& by) {
    if (!line) return;
    for (Ref* element : *line)
        if (auto* sprite = dynamic_cast<Node*>(element)) sprite->setPosition(sprite->getPosition() + by);
}

// The last entry of the array becomes the first, or the first the last.
void rotate(Array* lines, bool lastToFront) {
    const size_t count = lines ? lines->count() : 0;
    if (count < 2) return;
    if (lastToFront) {
        // The holder takes the line before the removal, since the array may have the last
        // reference to it.
        HVRSafeObject<Ref> last(lines->objectAtIndex(count - 1));
        lines->removeObjectAtIndex(count - 1);
        lines->insertObject(last.get(), 0);
    } else {
        HVRSafeObject<Ref> first(lines->objectAtIndex(0));
        lines->removeObjectAtIndex(0);
        lines->addObject(first.get());
    }
}

}  // namespace

HVRWorldMapWater* HVRWorldMapWater::create() {
    auto* sea = new HVRWorldMapWater();
    if (!sea->init()) {
        // Not yet autoreleased at this point, so a failed layer has to be deleted directly.
        delete sea;
        return nullptr;
    }
    sea->autorelease();
    return sea;
}

HVRWorldMapWater::~HVRWorldMapWater() {
    // The arrays are tested because init can fail before it creates them.
    if (m_columns) m_columns->removeAllObjects();
    if (m_rows) m_rows->removeAllObjects();
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

bool HVRWorldMapWater::init() {
    if (!Layer::init()) return false;
    const float s = HVRCommonUtils::isPad() ? 0.6f : 0.8f;
    const Size win = Director::getInstance()->getWinSize();
    // The step is scaled by s to get its size on screen, and the grid spans two window widths and
    // one and a half heights. With s = 0.8 and a 640 x 960 window this gives ceil(1280 / 286.4) =
    // 5 columns and ceil(1440 / 213.6) = 7 rows.
    m_columnCount = static_cast<unsigned int>(std::ceil(2 * win.width / (s * kColumnStep)));
    m_rowCount = static_cast<unsigned int>(std::ceil(1.5f * win.height / (s * kRowStep)));
    m_frameIndex = 1;

    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    TextureCache::getInstance()->addImage(kTexture);
    m_batch = SpriteBatchNode::create(kTexture, kBatchCapacity);
    if (!m_batch) return false;
    m_columns = Array::create();
    m_rows = Array::create();
    // The row arrays must exist before the column loop, which fills both directions at once
    // through getRow.
    for (unsigned int r = 0; r < m_rowCount; ++r) m_rows->addObject(Array::create());
    SpriteFrame* first = SpriteFrameCache::getInstance()->getSpriteFrameByName(seaFrameName(1));
    for (unsigned int c = 0; c < m_columnCount; ++c) {
        Array* column = Array::create();
        m_columns->addObject(column);
        for (unsigned int r = 0; r < m_rowCount; ++r) {
            Sprite* sprite = first ? Sprite::createWithSpriteFrame(first) : Sprite::create();
            sprite->setOpacity(100);
            sprite->setPosition(Vec2(c * kColumnStep, r * kRowStep));
            m_batch->addChild(sprite);
            column->addObject(sprite);
            getRow(r)->addObject(sprite);
        }
    }
    addChild(m_batch);
    schedule([this](float dt) { updateFrame(dt); }, kFrameInterval, "seaWave");
    return true;
}

Array* HVRWorldMapWater::getColumn(unsigned int index) const {
    return m_columns && index < m_columns->count() ? dynamic_cast<Array*>(m_columns->objectAtIndex(index)) : nullptr;
}

Array* HVRWorldMapWater::getRow(unsigned int index) const {
    return m_rows && index < m_rows->count() ? dynamic_cast<Array*>(m_rows->objectAtIndex(index)) : nullptr;
}

void HVRWorldMapWater::reset() {
    // Lines are placed by their present index, so earlier rotations need not be undone. x comes
    // from the column arrays and y from the row arrays.
    m_offsetX = m_offsetY = 0;
    for (unsigned int c = 0; c < m_columnCount; ++c)
        if (Array* column = getColumn(c))
            for (Ref* element : *column)
                if (auto* sprite = dynamic_cast<Node*>(element)) sprite->setPositionX(c * kColumnStep);
    for (unsigned int r = 0; r < m_rowCount; ++r)
        if (Array* row = getRow(r))
            for (Ref* element : *row)
                if (auto* sprite = dynamic_cast<Node*>(element)) sprite->setPositionY(r * kRowStep);
}

void HVRWorldMapWater::onMove(float dx, float dy) {
    m_offsetX += dx;
    m_offsetY += dy;
    // Not a number or larger than the grid: nothing to relocate until the next reset.
    if (!(std::fabs(m_offsetX) < m_columnCount * kColumnStep) || !(std::fabs(m_offsetY) < m_rowCount * kRowStep)) return;
    // With an offset of 800 and a step of 358, two moves leave 442 and then 84. The size check
    // above bounds the number of turns.
    while (std::fabs(m_offsetX) > kColumnStep) {
        if (m_offsetX > 0)
            moveRight();
        else
            moveLeft();
    }
    while (std::fabs(m_offsetY) > kRowStep) {
        if (m_offsetY > 0)
            moveUp();
        else
            moveDown();
    }
}

void HVRWorldMapWater::moveRight() {
    if (m_columnCount == 0) return;
    // Shift before rotating: afterwards this index would name a different column.
    shiftSprites(getColumn(m_columnCount - 1), Vec2(-(m_columnCount * kColumnStep), 0));
    m_offsetX -= kColumnStep;
    rotate(m_columns.get(), true);
}

void HVRWorldMapWater::moveLeft() {
    if (m_columnCount == 0) return;
    shiftSprites(getColumn(0), Vec2(m_columnCount * kColumnStep, 0));
    m_offsetX += kColumnStep;
    rotate(m_columns.get(), false);
}

void HVRWorldMapWater::moveUp() {
    if (m_rowCount == 0) return;
    shiftSprites(getRow(m_rowCount - 1), Vec2(0, -(m_rowCount * kRowStep)));
    m_offsetY -= kRowStep;
    rotate(m_rows.get(), true);
}

void HVRWorldMapWater::moveDown() {
    if (m_rowCount == 0) return;
    shiftSprites(getRow(0), Vec2(0, m_rowCount * kRowStep));
    m_offsetY += kRowStep;
    rotate(m_rows.get(), false);
}

void HVRWorldMapWater::updateFrame(float) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(seaFrameName(m_frameIndex));
    // Counts 1 to 14 and wraps, as 14 % 14 + 1 = 1. It advances even when the frame was not found,
    // so one missing picture does not stop the wave.
    m_frameIndex = m_frameIndex % kFrameCount + 1;
    if (!frame || !m_batch) return;
    for (Node* child : m_batch->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->setSpriteFrame(frame);
}
