#include "view/dialog/activity/CompTimeForPlay.h"

CompTimeForPlay* CompTimeForPlay::create(engine::Node* /*holder*/, const std::string& activityId) {
    auto* page = new CompTimeForPlay();
    page->m_activityId = activityId;
    return engine::autoreleasedOrNull(page, page->init());
}
