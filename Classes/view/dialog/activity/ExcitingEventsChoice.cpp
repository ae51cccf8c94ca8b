/*
 * Converts a hub page choice to and from a two-element engine array, so it can travel as one
 * engine object; make and makePlayTime write the two forms that read accepts.
 */
#include "view/dialog/activity/ExcitingEventsChoice.h"

using namespace engine;

bool EventsHubChoice::read(Ref* object, EventsHubChoice& choice) {
    auto* array = dynamic_cast<Array*>(object);
    if (!array || array->count() == 0) return false;
    auto* page = dynamic_cast<Integer*>(array->objectAtIndex(0));
    if (!page) return false;
    Ref* second = array->objectAtIndex(1);
    // Filled aside and copied out at the end, so the caller's choice keeps its old values on every
    // false return.
    EventsHubChoice read;
    read.page = page->getValue();
    // The page decides the type of the second element: [1, "a5"] gives activity "a5" and [2, 1]
    // gives page 2 with show true, while [1, 1] is refused.
    if (read.page == kHubPlayTime) {
        if (second && !dynamic_cast<String*>(second)) return false;
        if (second) read.activityId = static_cast<String*>(second)->getString();
    } else {
        auto* show = dynamic_cast<Integer*>(second);
        if (!show) return false;
        read.show = show->getValue() != 0;
    }
    choice = read;
    return true;
}

// Not for kHubPlayTime: read wants a text there and refuses the integer flag; use makePlayTime.
Array* EventsHubChoice::make(int page, bool show) {
    Array* choice = Array::create();
    choice->addObject(Integer::create(page));
    choice->addObject(Integer::create(show ? 1 : 0));
    return choice;
}

Array* EventsHubChoice::makePlayTime(const std::string& activityId) {
    Array* choice = Array::create();
    choice->addObject(Integer::create(kHubPlayTime));
    choice->addObject(String::create(activityId));
    return choice;
}
