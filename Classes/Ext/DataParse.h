#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// Applies a login data set one step per frame. Owns itself: parseObject starts it, and after the
// last step it releases the data set and itself. At most one runs at a time. A step over a list
// longer than kEntriesPerFrame (a large account's mails) takes as many frames as it needs, in
// order, before the next step runs, so that no frame grows with the account (the queues and the
// buildings take fewer per frame, the owned items more: a part of each list costs about as much as
// a part of the others). While the steps run
// the engine's release queue is held: what a step replaces (a previous data set's sections) is let
// go in the frames after "InitFinish", not in the frames of the load.
class DataParse : public engine::Ref {
public:
    static constexpr int kLastStep = 46;
    static constexpr size_t kEntriesPerFrame = 500;  ///< mails
    static constexpr size_t kQueuesPerFrame = 800;
    static constexpr size_t kBuildingsPerFrame = 200;
    static constexpr size_t kItemsPerFrame = 1000;
    // The list entries one frame applies in a step.
    static size_t entriesPerFrame(int step);

    DataParse() = default;
    ~DataParse() override;

    // Holds the data set, empties the per-account state, runs step 0 at once and schedules the rest.
    void parseObject(engine::Dictionary* loginData);
    // One frame: the next step, or, past the last one, the release.
    void update(float dt);

    // The driver that runs now, or null.
    static DataParse* getRunning() { return s_running; }
    // The index of the next step (the running one while a step takes several frames).
    int getStep() const { return m_step; }
    // Stops and releases a running driver without finishing its load (tests, teardown).
    static void cancelRunning();

private:
    // Ends the hold on the release queue, if this driver has it.
    void endReleaseHold();

    HVRSafeObject<engine::Dictionary> m_data;
    bool m_holdsReleases = false;  ///< the release queue waits while the steps run
    int m_step = 0;
    size_t m_next = 0;  ///< the next list entry of a step that takes several frames
    static DataParse* s_running;
};
