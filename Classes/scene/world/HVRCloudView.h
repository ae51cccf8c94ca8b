#pragma once

#include "Engine.h"

// The transition between scenes. The clouds come with the world map; for now the switch happens
// as soon as the transition starts.
class HVRCloudView : public engine::Node {
public:
    static constexpr int kTag = 3479;

    // Null while a transition is running.
    static HVRCloudView* createTransition(int sceneId, bool keep, bool cleanup, bool playEnd, int index);
    void start();
    std::string getDescription() const override { return "HVRCloudView"; }

private:
    HVRCloudView() = default;

    int m_sceneId = 0;
    bool m_keep = false;
    bool m_cleanup = false;
    int m_index = -1;
};
