#include "view/dialog/IconDailyActivities/IconDailyActivities.h"

IconDailyActivities* IconDailyActivities::create() {
    auto* icon = new IconDailyActivities();
    return engine::autoreleasedOrNull(icon, icon->init());
}
