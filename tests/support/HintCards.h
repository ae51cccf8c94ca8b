#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "view/guiExt/FlyHint.h"

// The hint cards on the hint level (the running scene without a scene container), in order.
template <typename Card = FlyHint>
std::vector<Card*> shownHintCards() {
    std::vector<Card*> cards;
    if (engine::Node* layer = FlyHint::hintLayer())
        for (engine::Node* child : layer->getChildren())
            if (auto* card = dynamic_cast<Card*>(child)) cards.push_back(card);
    return cards;
}

// The last hint card shown; null when none is on screen.
inline FlyHint* shownFlyHint() {
    std::vector<FlyHint*> cards = shownHintCards<FlyHint>();
    return cards.empty() ? nullptr : cards.back();
}

// The content text of the card on screen; empty when none is shown.
inline std::string shownHintText() {
    FlyHint* card = shownFlyHint();
    return card && card->getContentText() ? card->getContentText()->getString() : std::string();
}

// Takes every hint card off the screen.
inline void removeHintCards() {
    for (FlyHint* card : shownHintCards<FlyHint>()) card->removeSelf();
}
