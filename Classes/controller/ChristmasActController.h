#pragma once

#include "Engine.h"

// The winter event; its data and screens come with the events.
class ChristmasActController : public engine::Ref {
public:
    static ChristmasActController* getInstance();
    // Deletes the singleton (the logout reload); the next getInstance() starts empty.
    static void purgeData();

private:
    ChristmasActController() = default;
};
