#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/Lottery/LotteryActCell.h"

// The lucky wheel: twelve reward cells on a tilted ring that a flick sets turning. A flick posts
// "LOTTERYROTATEVIEW" with "LOTTERYACTVIEW_SEND"; the wheel turns 10 degrees a frame until its
// dialog answers with "LOTTERYACTVIEW_GET" (the rewarded code or "error"), then eases out over
// whole turns into the rewarded cell at the front (-90 degrees) and posts "LOTTERYACTVIEW_COM".
// Flick speeds are taken on the monotonic clock in seconds, at least one frame of 1/60 s.
class LotteryRotateView : public CCIFTouchNode {
public:
    // Index -> [code, count] of the wheel table.
    using RewardMap = std::map<int, std::vector<std::string>>;
    static constexpr int kCells = 12;
    static constexpr int kMaxTouches = 3;
    static constexpr float kFrameTime = 1.0f / 24;   ///< the spin step's interval
    static constexpr float kFreeSpinStep = 10;       ///< degrees a frame until the result comes
    static constexpr float kShortestFlick = 1.0f / 60;  ///< the least seconds a flick is timed over
    // The stored flag of the first flick ever; the guide shows until it is set.
    static constexpr const char* kGuideKey = "LOTTERYGUIDE";

    static LotteryRotateView* create();
    ~LotteryRotateView() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // Drops the touch; with none left the drag is over.
    virtual void ccTouchCancelled(engine::Touch* touch, engine::Event* event);
    virtual bool getEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }

    // Takes the table, stops a running spin and builds one cell per entry at its base angle.
    void setRotateData(const RewardMap& rewards, bool animate);
    engine::Node* getPanelChild() const { return m_panel.get(); }
    // The cell of an index of the table; null when there is none.
    LotteryActCell* getCell(int index) const;
    size_t getCellCount() const { return m_cells.size(); }
    // Turns every cell by the degrees and sorts the draw order: one step of a drag or a spin.
    void rotateBy(float degrees);
    // The base angle of a table index in degrees: 0, 30, ... 180, -150, ... -30.
    static float baseAngle(int index);

    bool isRotating() const { return m_rotating; }
    bool hasTarget() const { return m_hasTarget; }
    float getTargetAngle() const { return m_targetAngle; }
    float getDuration() const { return m_duration; }
    int getFrameCount() const { return m_frameCount; }
    float getFlingSpeed() const { return m_flingSpeed; }
    float getLastDelta() const { return m_lastDelta; }
    float getAngle() const { return m_angle; }
    LotteryActCell* getTargetCell() const { return m_targetCell; }

    std::string getDescription() const override { return "LotteryRotateView"; }

protected:
    LotteryRotateView() = default;

private:
    void onResult(engine::Ref* object);
    void startSpin();
    void spinStep(float dt);
    void rotateFinished();
    void stopSpinning();
    void doCellSort();
    void dropTouch(engine::Touch* touch);
    engine::Vec2 panelPoint(engine::Touch* touch) const;
    static void post(const std::map<std::string, std::string>& entries);

    bool m_enabled = true;
    int m_touchCount = 0;
    HVRSafeObject<engine::Node> m_panel;
    bool m_moved = false;
    engine::Vec2 m_lastPoint;
    std::vector<HVRSafeObject<engine::Touch>> m_touches;
    float m_duration = 0;
    float m_frameTime = kFrameTime;
    int m_frameCount = 0;
    int m_frameIndex = 0;
    engine::Vec2 m_startPoint;
    int64_t m_touchBeganMs = 0;
    int64_t m_lastMoveMs = 0;
    bool m_rotating = false;
    float m_targetAngle = 0;  ///< degrees of the eased stop
    float m_lastDelta = 0;    ///< degrees of the last drag step; its sign gives the direction
    RewardMap m_rewards;
    float m_angle = 0;  ///< degrees turned since the stop began
    int m_zCounter = 0;
    float m_flingSpeed = 0;  ///< degrees a second
    bool m_hasTarget = false;
    float m_elapsed = 0;
    bool m_lightHidden = false;
    bool m_particlesRemoved = false;
    LotteryActCell* m_targetCell = nullptr;  ///< one of m_cells
    std::vector<LotteryActCell*> m_cells;    ///< by table index; the panel holds them
    std::vector<size_t> m_drawOrder;         ///< indices of m_cells in the last sort's drawing order
    std::array<std::pair<engine::Node*, int>, kCells> m_zChanges{};  ///< the moves of a sort (room for every cell)
    LotteryActCell::BottomFrames m_bottomFrames;  ///< looked up when the cells are built
};
