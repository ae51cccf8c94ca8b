#include "Ext/GUI/CCTableViewTouchIFCell.h"

using namespace engine;

CCTableViewTouchIFCell::CCTableViewTouchIFCell()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) {
          listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
          listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
          listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
          listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
      }) {}

CCTableViewTouchIFCell::~CCTableViewTouchIFCell() = default;

CCTableViewTouchIFCell* CCTableViewTouchIFCell::create() {
    auto* cell = new CCTableViewTouchIFCell();
    return autoreleasedOrNull(cell, cell->init());
}

bool CCTableViewTouchIFCell::onTouchBegan(Touch*, Event*) { return true; }

void CCTableViewTouchIFCell::onTouchMoved(Touch*, Event*) {}

void CCTableViewTouchIFCell::onTouchEnded(Touch*, Event*) {}

void CCTableViewTouchIFCell::onTouchCancelled(Touch*, Event*) {}
