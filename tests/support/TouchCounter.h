#pragma once

#include "Engine.h"

// A node that claims every touch beginning anywhere and counts them; put it below the node under
// test to see which touches get through.
class TouchCounter : public engine::Node {
public:
    static TouchCounter* create() {
        auto* node = new TouchCounter();
        return engine::autoreleasedOrNull(node, node->init());
    }
    ~TouchCounter() override {
        getEventDispatcher()->removeEventListener(m_listener);
        m_listener->release();
    }
    bool init() override {
        if (!Node::init()) return false;
        m_listener = engine::EventListenerTouchOneByOne::create();
        m_listener->retain();
        m_listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++began;
            return true;
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener, this);
        return true;
    }
    int began = 0;

private:
    engine::EventListenerTouchOneByOne* m_listener = nullptr;
};
