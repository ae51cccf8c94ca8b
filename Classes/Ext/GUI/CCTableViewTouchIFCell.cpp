/*
 * Gives a table row its own touch listener: the touch switch gets a callback that binds the row's
 * handlers to a listener, and subclasses override the handlers they need.
 */
#include "Ext/GUI/CCTableViewTouchIFCell.h"

using namespace engine;

CCTableViewTouchIFCell::CCTableViewTouchIFCell()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) {
          bindTouchHandlers(listener, this);
      }) {}

CCTableViewTouchIFCell::~CCTableViewTouchIFCell() = default;

CCTableViewTouchIFCell* CCTableViewTouchIFCell::create() {
    auto* cell = new CCTableViewTouchIFCell();
    return autoreleasedOrNull(cell, cell->init());
}

// Claims the touch, as the engine sends move and end only to a listener that answered true.
bool CCTableViewTouchIFCell::onTouchBegan(Touch*, Event*) { return true; }

void CCTableViewTouchIFCell::onTouchMoved(Touch*, Event*) {}

void CCTableViewTouchIFCell::onTouchEnded(Touch*, Event*) {}

void CCTableViewTouchIFCell::onTouchCancelled(Touch*, Event*) {}
