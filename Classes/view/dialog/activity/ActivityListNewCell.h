#pragma once

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "model/HVRActivityEventObj.h"

// The activity centre's reusable table cell: it holds one row, a Lua row for an event of type 6,
// else a native row, made anew on every reuse.
class ActivityListNewCell : public CCTableViewTouchIFCell {
public:
    static constexpr int kRowTag = 1;

    static ActivityListNewCell* create(HVRActivityEventObj* event, engine::Node* listNode, bool opened);
    void setData(HVRActivityEventObj* event, engine::Node* listNode, bool opened);
    // The row it holds; null when none could be made.
    engine::Node* getRow() const { return getChildByTag(kRowTag); }
    std::string getDescription() const override { return "ActivityListNewCell"; }

private:
    ActivityListNewCell() = default;
};
