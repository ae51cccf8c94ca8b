/*
 * Builds integer arrays whose elements are engine Integer objects, appended one by one in the
 * vector's order.
 */
#include "command/CCIntArray.h"

CCIntArray* CCIntArray::create() {
    return engine::autoreleasedOrNull(new CCIntArray(), true);
}

CCIntArray* CCIntArray::create(const std::vector<int>& values) {
    CCIntArray* array = create();
    for (int value : values) array->addInt(value);
    return array;
}

void CCIntArray::addInt(int value) {
    addObject(engine::Integer::create(value));
}
