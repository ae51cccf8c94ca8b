#include "view/HVRDialogRows.h"

#include "view/guide/HVRGuideLayer.h"
#include "view/guide/HVRGuidePlotTip.h"
#include "view/guide/HVRGuideTroopChooseView.h"
#include "view/guide/HVRManhuaView.h"
#include "view/guide/HVRPlotView.h"
#include "view/guide/HVRQuestUnlockAniView.h"
#include "view/guide/HVRStoryView.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/guide/: its dialogs, views and cells, and their argument makers.
void guideViewRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"HVRQuestUnlockAniView", "QuestUnlockAni", "show_ani", Kind::Node,
                       [] { return HVRQuestUnlockAniView::create(); }, ""});
    // The tutorial's overlay and story views, as the guide and the loading scene make them.
    entries.push_back({"HVRGuideLayer", HVRGuideLayer::kLayout, "", Kind::Node, [] { return HVRGuideLayer::create(); }, ""});
    entries.push_back({"HVRPlotView", HVRPlotView::kLayout, HVRPlotView::kLoopTimeline, Kind::Node,
                       [] { return HVRPlotView::create("3010100"); }, ""});
    entries.push_back({"HVRGuidePlotTip", "GuidePlotViewCCB", "", Kind::Node,
                       [] { return HVRGuidePlotTip::create("3110113"); }, ""});
    entries.push_back({"HVRManhuaView", HVRManhuaView::kLayout, "", Kind::Node, [] { return HVRManhuaView::create(); }, ""});
    entries.push_back({"HVRStoryView", HVRStoryView::kLayout, "", Kind::Node, [] { return HVRStoryView::create(); }, ""});
    entries.push_back({"HVRGuideTroopChooseView", HVRGuideTroopChooseView::kLayout, "", Kind::Node,
                       [] { return HVRGuideTroopChooseView::create(); }, ""});
}
