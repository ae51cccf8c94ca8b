/*
 * Creates the boolean parameter object through the engine's autorelease helper.
 */
#include "command/CCBoolean.h"

CCBoolean* CCBoolean::create(bool value) {
    return engine::autoreleasedOrNull(new CCBoolean(value), true);
}
