#pragma once

#include <set>

#include "Engine.h"

// The player's items. So far it keeps only the marks of newly received items (shown as new in
// the bag); the item table and the item commands come with the bag.
class HVRToolController : public engine::Ref {
public:
    static HVRToolController* getInstance();
    // Destroys the singleton; the next getInstance() starts empty.
    static void purgeData();

    // Marks the item as newly received; a second mark changes nothing.
    void addToNewGoodsList(int itemId) { m_newGoods.insert(itemId); }
    // Removes the mark, if any.
    void removeFromNewGoodsList(int itemId) { m_newGoods.erase(itemId); }
    bool isNewGoods(int itemId) const { return m_newGoods.count(itemId) != 0; }
    const std::set<int>& getNewGoodsList() const { return m_newGoods; }

private:
    HVRToolController() = default;

    std::set<int> m_newGoods;  ///< item ids marked as newly received
};
