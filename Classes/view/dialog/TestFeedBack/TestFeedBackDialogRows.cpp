#include "view/HVRDialogRows.h"

#include "view/dialog/TestFeedBack/TestFeedBackView.h"

namespace {

using Kind = HVRDialogEntry::Kind;

// A point of the testers' list.
engine::Dictionary* samplePoint() {
    auto* point = engine::Dictionary::create();
    point->setObject(engine::String::create("3"), "index");
    point->setObject(engine::String::create("The march speed after a relocation"), "content");
    point->setObject(engine::String::create(""), "suggestion");
    return point;
}

}  // namespace

// The dialog registry's rows of view/dialog/TestFeedBack/: the testers' form, its points and the
// suggestion editor. Nothing opens the form but its own opening rule (TestFeedBackView::openForTester).
void testFeedBackDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"TestFeedBackView", TestFeedBackView::kLayout, "", Kind::Dialog,
                       [] { return TestFeedBackView::create(); }, ""});
    entries.push_back({"TestFeedBackCell", TestFeedBackCell::kLayout, "", Kind::Node,
                       [] { return TestFeedBackCell::create(samplePoint(), nullptr); }, ""});
    entries.push_back({"TestEditView", TestEditView::kLayout, "", Kind::Dialog,
                       [] { return TestEditView::create(3, "Faster"); }, ""});
}
