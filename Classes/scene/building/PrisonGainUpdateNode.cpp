/*
 * Gives a timed state node its layout name and the seconds still to run, asked from the prison
 * controller on each call and not kept here.
 */
#include "scene/building/PrisonGainUpdateNode.h"

#include "controller/HVRPrisonController.h"

using namespace engine;

PrisonGainUpdateNode* PrisonGainUpdateNode::create() {
    auto* node = new (std::nothrow) PrisonGainUpdateNode();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->init());
}

PrisonGainUpdateNode::~PrisonGainUpdateNode() = default;

bool PrisonGainUpdateNode::init() { return initWithLayout(kLayout); }

int PrisonGainUpdateNode::secondsLeft() const { return HVRPrisonController::getInstance()->getCountDownTime(); }
