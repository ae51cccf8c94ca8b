/*
 * Empties a node and has an item's icon put into it, passing along the labels for its name and
 * description.
 */
#include "view/dialog/mail/MailGiftView.h"

#include "controller/HVRItemIcons.h"

using namespace engine;

void MailGiftView::addToolIcon(int itemId, Node* node, LabelProtocol* nameLabel, LabelProtocol* descriptionLabel) {
    if (!node) return;
    node->removeAllChildren();
    Size size = node->getContentSize();
    // One missing side replaces both: 0 by 80 becomes 100 by 100.
    if (size.width <= 0 || size.height <= 0) size = Size(100, 100);
    HVRCommonUtils::createGoodsIcon(itemId, node, size, nullptr, descriptionLabel, nameLabel);
}
