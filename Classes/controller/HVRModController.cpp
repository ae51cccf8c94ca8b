/*
 * Parsing changes no figure and never reads the dictionary, so null is accepted.
 */
#include "controller/HVRModController.h"

void HVRModController::parseData(engine::Dictionary*) {}
