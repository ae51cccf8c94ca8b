#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRHeadImgNode;

// The pictures of the alliance explore report and its reward breakdown.
namespace AllianceExploreIcons {

// An attacker's or a roller's head ({"uid", "pic", "picVer"}) in the holder, larger side at most
// `side`: the uploaded picture through the loader (made into `owner` when missing) when "picVer"
// selects one, else "pic" + ".png" (a name that is no picture name reads as the default head).
void drawHead(const engine::Dictionary* who, engine::Node* holder, HVRSafeObject<HVRHeadImgNode>& loader,
              engine::Node* owner, float side);

// A reward entry ({"type", "value": {"itemId", "rewardAdd"}}) in the emptied holder: type 7 the
// item's icon at side x side; type 17 the hero equipment's picture (at most `pictureSide`) over its
// quality background (at most `side`). False, the holder left empty, without a "value" dictionary.
bool drawReward(const engine::Dictionary* entry, engine::Node* holder, float side, float pictureSide);

// The "value" dictionary of a reward entry; null when it is none.
const engine::Dictionary* rewardValue(const engine::Ref* entry);

}  // namespace AllianceExploreIcons
