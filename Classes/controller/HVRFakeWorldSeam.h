#pragma once

#include "Engine.h"
#include "Ext/HVRSeam.h"

// What the guide asks of the scripted tutorial world while it exists (HVRFakeWorld attaches
// itself when made and detaches when it ends). With no tutorial world a caller finds nothing.
class HVRFakeWorldSeam : public HVRSeam<HVRFakeWorldSeam> {
public:
    // --- the guides ---
    // The enemy castle and the march button the tutorial points at, or null.
    virtual engine::Node* getCityGuideNode() const = 0;
    virtual engine::Node* getGuideMarchNode() const = 0;

    // --- the march composition ---
    // The tutorial's scripted rescue march (the march dialog's button while the tutorial runs).
    virtual void createRescueMarch() = 0;

protected:
    ~HVRFakeWorldSeam() = default;
};
