#pragma once

#include "Engine.h"

// "CCEditBox": layout nodes of this class are control buttons in every respect (node and
// properties are the control-button loader's own).
class CCEditBoxLoader : public engine::ControlButtonLoader {
public:
    static CCEditBoxLoader* loader() {
        auto* loader = new CCEditBoxLoader();
        loader->autorelease();
        return loader;
    }

protected:
    CCEditBoxLoader() = default;
};
