#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// Applies a login data set one step per frame. Owns itself: parseObject starts it, and after the
// last step it releases the data set and itself. At most one runs at a time.
class DataParse : public engine::Ref {
public:
    static constexpr int kLastStep = 46;

    DataParse() = default;
    ~DataParse() override;

    // Holds the data set, empties the per-account state, runs step 0 at once and schedules the rest.
    void parseObject(engine::Dictionary* loginData);
    // One frame: the next step, or, past the last one, the release.
    void update(float dt);

    // The driver that runs now, or null.
    static DataParse* getRunning() { return s_running; }
    // The index of the next step.
    int getStep() const { return m_step; }
    // Stops and releases a running driver without finishing its load (tests, teardown).
    static void cancelRunning();

private:
    HVRSafeObject<engine::Dictionary> m_data;
    int m_step = 0;
    static DataParse* s_running;
};
