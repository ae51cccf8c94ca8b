/*
 * Loads a ranking row's layout and takes touches just while the row is on the stage, leaving the
 * tap test to the shared marks.
 */
#include "view/dialog/rank/HVRRankRowCell.h"

#include "Ext/GUI/CCBLoadFile.h"

using namespace engine;

bool HVRRankRowCell::initRow(const char* layout) {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (Node* root = CCBLoadFile(layout, this, this)) setContentSize(root->getContentSize());
    // Comes after the layout load, which binds the number label.
    m_marks.useNumberFont();
    return true;
}

void HVRRankRowCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRRankRowCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool HVRRankRowCell::onTouchBegan(Touch* touch, Event*) { return m_marks.beginTap(touch); }
