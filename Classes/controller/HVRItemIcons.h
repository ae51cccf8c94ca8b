#pragma once

#include <string>

#include "Engine.h"

// Icons of the player's own things, made from the records their controllers keep: the forge's
// materials and hero equipment, the item controller's items. Main thread only.
class HVRItemIcons {
public:
    // With a uuid the owned equipment's picture + ".png" (empty when not owned); else with an
    // item id the item's "icon" + ".png"; else empty.
    static std::string getEQUMIcon(const std::string& uuid, const std::string& itemId);
    // A material's picture (tag 23, z 1) on its quality background (tag 12, z 0) in the node;
    // size -1 leaves both unscaled. Nothing for an unknown material.
    static void createMateralIcon(const std::string& itemId, engine::Node* node, float size);
    // An owned equipment's picture (tag 1, z 1) on its background (tag 0, z 0), and with showHero
    // the head of the owned hero wearing it (tag 2, z 2). Nothing when not owned.
    static void createEQUMIcon(const std::string& uuid, engine::Node* node, float size, bool showHero,
                               bool heroStyle);
    // An owned item's icon in the node (background tag 100, picture tag 99, a count badge for
    // kinds 3 and 6), and its count, description and name in the labels given (null ones are
    // skipped); all labels empty for an item the player does not have.
    // A resource type's icon (at most `icon`) over the quality-2 item background (at most
    // `background`), both at the node's origin.
    static void createResourceIcon(int type, engine::Node* node, float background, float icon);
    static void createGoodsIcon(int itemId, engine::Node* node, const engine::Size& size,
                                engine::LabelProtocol* countLabel, engine::LabelProtocol* descriptionLabel,
                                engine::LabelProtocol* nameLabel);
};
