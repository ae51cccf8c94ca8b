#include "view/dialog/activity/NextDayReward.h"

NextDayReward* NextDayReward::create() {
    auto* page = new NextDayReward();
    return engine::autoreleasedOrNull(page, page->init());
}
