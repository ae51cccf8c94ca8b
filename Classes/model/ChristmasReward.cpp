/*
 * Reads a reward record, taking the amount from the nested dictionary for goods and from the
 * record itself otherwise.
 */
#include "model/ChristmasReward.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

ChristmasReward ChristmasReward::parse(const engine::Dictionary* reward) {
    ChristmasReward read;
    if (!reward) return read;
    read.type = R::getInt(reward, "type");
    if (read.isGoods()) {
        const engine::Dictionary* value = R::findDict(reward, "value");
        read.itemId = R::getString(value, "id");
        // The count stays text, with no number conversion.
        read.countText = R::getString(value, "num");
    } else {
        read.countText = R::getString(reward, "value");
    }
    return read;
}
