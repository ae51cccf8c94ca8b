#include "view/guide/HVRPlotView.h"

HVRPlotView* HVRPlotView::create(const std::string& plotId) {
    auto* view = new HVRPlotView();
    view->m_plotId = plotId;
    return autoreleasedOrNull(view, view->init());
}

HVRGuidePlotTip* HVRGuidePlotTip::create(const std::string& textKey) {
    auto* tip = new HVRGuidePlotTip();
    tip->m_textKey = textKey;
    return autoreleasedOrNull(tip, tip->init());
}
