#pragma once

#include "Engine.h"

// What the gift mail's screens share.
class MailGiftView {
public:
    // The item's icon in the node (its children removed first), its name and description in the
    // labels given (null ones skipped), at the node's size or 100 x 100 without one.
    static void addToolIcon(int itemId, engine::Node* node, engine::LabelProtocol* nameLabel,
                            engine::LabelProtocol* descriptionLabel);
};
