#pragma once

#include <string>

#include "Engine.h"

class HVRToolInfo;

// The shared helpers' icons of the player's own things, made from the records their controllers
// keep: the forge's materials and hero equipment, the item controller's items. Main thread only.
namespace HVRCommonUtils {
    // With a uuid the owned equipment's picture + ".png" (empty when not owned); else with an
    // item id the item's "icon" + ".png"; else empty.
    std::string getEQUMIcon(const std::string& uuid, const std::string& itemId);
    // A material's picture (tag 23, z 1) on its quality background (tag 12, z 0) in the node;
    // size -1 leaves both unscaled. Nothing for an unknown material.
    void createMateralIcon(const std::string& itemId, engine::Node* node, float size);
    // An owned equipment's picture (tag 1, z 1) on its background (tag 0, z 0), and with showHero
    // the head of the owned hero wearing it (tag 2, z 2). Nothing when not owned.
    void createEQUMIcon(const std::string& uuid, engine::Node* node, float size, bool showHero, bool heroStyle);
    // An owned item's icon in the node (background tag 100, picture tag 99, a count badge for
    // kinds 3 and 6), and its count, description and name in the labels given (null ones are
    // skipped); all labels empty for an item the player does not have.
    void createGoodsIcon(int itemId, engine::Node* node, const engine::Size& size, engine::LabelProtocol* countLabel,
                         engine::LabelProtocol* descriptionLabel, engine::LabelProtocol* nameLabel);
}  // namespace HVRCommonUtils

// The other icons of the player's things and what a goods icon was drawn from.
class HVRItemIcons {
public:
    // A resource type's icon (at most `icon`) over the quality-2 item background (at most
    // `background`), both at the node's origin.
    static void createResourceIcon(int type, engine::Node* node, float background, float icon);
    // The owned count of an item in the label (empty for an item the player does not have).
    static void setGoodsCount(int itemId, engine::LabelProtocol* countLabel);

    // What a goods icon was drawn from: while the item's record still matches, the icon made from
    // it looks the same and only its count needs setting again.
    struct GoodsIconKey {
        const HVRToolInfo* item = nullptr;
        std::string icon;
        std::string para;
        int color = 0;
        int type = 0;

        // False for null.
        bool matches(const HVRToolInfo* record) const;
        // Null forgets.
        void take(const HVRToolInfo* record);
    };
};
