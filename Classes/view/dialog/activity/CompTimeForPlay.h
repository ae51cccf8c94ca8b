#pragma once

#include <string>

#include "Engine.h"

// The events hub's page of one play-time activity's tasks; its list comes with the play-time pages.
// It keeps the activity it shows.
class CompTimeForPlay : public engine::Node {
public:
    static CompTimeForPlay* create(engine::Node* holder, const std::string& activityId);
    void setActivityId(const std::string& activityId) { m_activityId = activityId; }
    const std::string& getActivityId() const { return m_activityId; }
    void refreshView(engine::Ref* = nullptr) {}
    std::string getDescription() const override { return "CompTimeForPlay"; }

private:
    CompTimeForPlay() = default;
    std::string m_activityId;
};
