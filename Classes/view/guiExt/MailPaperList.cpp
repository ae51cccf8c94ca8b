/*
 * Makes a node whose one child is a stretched paper sheet, rebuilt by setData at each new size.
 */
#include "view/guiExt/MailPaperList.h"

#include "Ext/HVRLoadSprite.h"

using namespace engine;

MailPaperList* MailPaperList::create(float height, float width) {
    auto* paper = new (std::nothrow) MailPaperList();
    if (!paper) return nullptr;
    if (!paper->init()) {
        delete paper;
        return nullptr;
    }
    paper->autorelease();
    paper->setData(height, width);
    return paper;
}

void MailPaperList::setData(float height, float width) {
    // Runs before the new sheet is made, so a failed load leaves the node empty.
    removeAllChildren();
    Scale9Sprite* sheet = HVRLoadSprite::createScale9Sprite(kPaperFrame);
    if (!sheet) return;
    sheet->setPreferredSize(Size(width, height));
    // Anchored at the top middle, so extra height grows downwards.
    sheet->setAnchorPoint(Vec2(0.5f, 1));
    addChild(sheet);
}
