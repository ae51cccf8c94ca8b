#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The endless animated sea under the world map: a grid of sea pictures a little larger than the
// screen, in one batch. When the view moves, a column or row that leaves one side is moved to the
// other, so a few dozen sprites cover any distance; all of them play the 14-frame wave together.
class HVRWorldMapWater : public engine::Layer {
public:
    static constexpr float kColumnStep = 358;  ///< map units of one sea picture, across
    static constexpr float kRowStep = 267;     ///< and up
    static constexpr int kFrameCount = 14;
    static constexpr int kBatchCapacity = 29;
    static constexpr float kFrameInterval = 0.1f;
    static constexpr const char* kSheet = "Images/worldMap.plist";
    static constexpr const char* kTexture = "Images/worldMap.png";
    static constexpr const char* kFrameFormat = "worldMap_%d.png";

    static HVRWorldMapWater* create();
    ~HVRWorldMapWater() override;

    // Every sprite back to its grid place; the offsets cleared.
    void reset();
    // Follows a view movement; a jump larger than the whole grid only accumulates (the caller
    // resets the layer on such jumps).
    void onMove(float dx, float dy);
    void scrollBy(const engine::Vec2& delta) { onMove(delta.x, delta.y); }
    // One column or row across the grid.
    void moveRight();
    void moveLeft();
    void moveUp();
    void moveDown();
    // The wave timer: shows the next frame on every sprite.
    void updateFrame(float dt);

    unsigned int getColumnCount() const { return m_columnCount; }
    unsigned int getRowCount() const { return m_rowCount; }
    float getOffsetX() const { return m_offsetX; }
    float getOffsetY() const { return m_offsetY; }
    int getFrameIndex() const { return m_frameIndex; }
    engine::SpriteBatchNode* getBatch() const { return m_batch; }
    // The sprites of a column (left to right) or a row (bottom to top); null out of range.
    engine::Array* getColumn(unsigned int index) const;
    engine::Array* getRow(unsigned int index) const;
    std::string getDescription() const override { return "HVRWorldMapWater"; }

private:
    HVRWorldMapWater() = default;
    bool init() override;

    engine::SpriteBatchNode* m_batch = nullptr;  ///< child
    int m_frameIndex = 1;
    HVRSafeObject<engine::Array> m_columns;
    HVRSafeObject<engine::Array> m_rows;
    float m_offsetX = 0;
    float m_offsetY = 0;
    unsigned int m_columnCount = 0;
    unsigned int m_rowCount = 0;
};
