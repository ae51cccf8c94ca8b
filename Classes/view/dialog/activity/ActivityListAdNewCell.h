#pragma once

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRActivityEventObj.h"

// The banner strip's reusable table cell: it keeps its event and one banner, a Lua banner for an
// event of type 6, else a native one, made anew on every reuse.
class ActivityListAdNewCell : public CCTableViewTouchIFCell {
public:
    static constexpr int kBannerTag = 1;

    static ActivityListAdNewCell* create(HVRActivityEventObj* event);
    void setData(HVRActivityEventObj* event);
    HVRActivityEventObj* getEvent() const { return m_event.get(); }
    // The banner it holds; null when none could be made.
    engine::Node* getBanner() const { return getChildByTag(kBannerTag); }
    std::string getDescription() const override { return "ActivityListAdNewCell"; }

private:
    ActivityListAdNewCell() = default;

    HVRSafeObject<HVRActivityEventObj> m_event;
};
