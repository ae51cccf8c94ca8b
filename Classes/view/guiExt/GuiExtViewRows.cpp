/*
 * Adds the views, cells and helpers of one folder to the dialog registry. A row is either a full
 * entry, with a class name, a layout and a maker that builds a sample, or an omitted one, with a
 * name and the reason it has no sample. Makers take no arguments and capture nothing, so whatever
 * a sample needs is written or fetched inside its lambda. Filling the list therefore builds no
 * view; that happens when a maker is called.
 */
#include "view/HVRDialogRows.h"

#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "model/ArcInfo.h"
#include "model/Army.h"
#include "model/ColorInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRHeroInfo.h"
#include "view/guiExt/ArcScrollCell.h"
#include "view/guiExt/ArcScrollView.h"
#include "view/guiExt/ArmyScrollCell.h"
#include "view/guiExt/ArmyScrollView.h"
#include "view/guiExt/ColorTypeScrollCell.h"
#include "view/guiExt/ColorTypeScrollView.h"
#include "view/guiExt/DropSacrificeAnim.h"
#include "view/guiExt/FlyCBuildView.h"
#include "view/guiExt/FlyHint.h"
#include "view/guiExt/FlyHintNew.h"
#include "view/guiExt/FlyHint_new.h"
#include "view/guiExt/FlyReward.h"
#include "view/guiExt/FlyRewardPic.h"
#include "view/guiExt/FlyRollingText.h"
#include "view/guiExt/FlySystemUpdateHint.h"
#include "view/guiExt/HVRArmyScrollTableView.h"
#include "view/guiExt/HVRBuildScrollTableView.h"
#include "view/guiExt/HVRColorScrollTableView.h"
#include "view/guiExt/HVRFlyTip.h"
#include "view/guiExt/HVRHarvestSkillAni.h"
#include "view/guiExt/HVRHeadImgNode.h"
#include "view/guiExt/HVRHeroScrollTableView.h"
#include "view/guiExt/HVRMarchQueueNode.h"
#include "view/guiExt/HVRParticleFireAni.h"
#include "view/guiExt/HVRPrisonScrollTableView.h"
#include "view/guiExt/HVRSnapPickerCell.h"
#include "view/guiExt/HVRSnapPickerView.h"
#include "view/guiExt/HeroScrollCell.h"
#include "view/guiExt/HeroScrollView.h"
#include "view/guiExt/MailPaperList.h"
#include "view/guiExt/NpcTalkView.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;

}  // namespace

// The dialog registry's rows of view/guiExt/: its dialogs, views and cells, and their argument makers.
void guiExtViewRows(HVRDialogRows& rows) {
    // A reference to the caller's list: rows are appended behind those already there, in the order
    // of the calls below.
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The hint cards show themselves on the hint level as they are made.
    entries.push_back({"FlyHint", "FlyHintCCB", "", Kind::Node,
                       [] { return FlyHint::create("item1021.png", "A title", "A content", 0, 2, 0, false); }, ""});
    // Easily mixed up with the next row: FlyHintNew and FlyHint_new are separate classes with
    // different layouts and different create arguments.
    entries.push_back({"FlyHintNew", "FlyHintNew", "", Kind::Node,
                       [] { return FlyHintNew::create("item1021.png", "A title", "A content", 2, false, false); },
                       ""});
    entries.push_back({"FlyHint_new", "FlyHintNewCCB", "", Kind::Node,
                       [] {
                           // Two of the texts are left empty here, while the row still passes a
                           // name, a number and an id, unlike the title and content of the two
                           // hints above.
                           return FlyHint_new::create("item1021.png", "", "", "Trained", 20, "107001", false, 0, 2, 0,
                                                      false);
                       },
                       ""});
    // The one row here of kind Dialog; the other full entries are of kind Node.
    entries.push_back({"NpcTalkView", "NpcTalkView", "", Kind::Dialog,
                       [] { return NpcTalkView::create("Build a farm to feed your troops."); }, ""});
    entries.push_back({"FlyCBuildView", "FlyCBuildView", "", Kind::Node, [] { return FlyCBuildView::create(); }, ""});
    // The burst of the multiplier plays as it enters.
    entries.push_back({"DropSacrificeAnim", "Sacrifice", "x10", Kind::Node,
                       [] { return DropSacrificeAnim::create(0, 10); }, ""});
    // FlyReward is built from a server reply and takes its icons from the reward list in it, so it
    // has no layout to name here.
    entries.push_back(omitted("FlyReward", "built in code: item icons that fly to the head picture"));
    // What this class brings to the screen is the loaded picture and the dark layer that
    // addFlyRewardAnim puts on the display.
    entries.push_back(omitted("FlyRewardPic", "built in code: a picture that flies to the store button"));
    entries.push_back(omitted("HVRFlyTip", "built in code: a resource picture that flies on a curve to its bar"));
    // Taking the layout name from the class keeps the row right when the constant changes; rows
    // that spell the name out have to be changed by hand.
    entries.push_back({"HVRMarchQueueNode", HVRMarchQueueNode::kLayout, "", Kind::Node,
                       [] { return HVRMarchQueueNode::create("", 900001, 5, false); }, ""});
    entries.push_back(omitted("MailPaperList", "built in code: one nine-patch of the size asked for"));
    // A notice banner shown at once, its countdown ten minutes ahead.
    entries.push_back({"FlySystemUpdateHint", "FlySystemUpdateHint", "", Kind::Node,
                       [] {
                           HVRGlobalData* data = HVRGlobalData::shared();
                           // create expects milliseconds: a time stamp of 1000 gives (1000 + 600)
                           // * 1000 = 1600000. The cast comes first so that the product is
                           // computed as a double and can't overflow an integer.
                           const double end = (static_cast<double>(data->getTimeStamp()) + 600) * 1000;
                           // Type 2 is neither a countdown nor the doubled text, so "A notice"
                           // scrolls once as written, starting with the banner's first tick. While
                           // the chat screen is showing, create answers null and this maker does
                           // too.
                           return FlySystemUpdateHint::create(end, true, "A notice", 2, "");
                       },
                       ""});
    // The picker cells, each on its own as its picker makes it (centre strip, centre line, type 2).
    entries.push_back({"ArcScrollCell", ArcScrollCell::kLayout, "", Kind::Node,
                       [] {
                           // The sample info is made inside the maker, so each call gets an object
                           // of its own and no state passes from one sample to the next.
                           ArcInfo* info = ArcInfo::create();
                           info->picture = "item1021.png";
                           info->maxSize = 110;
                           info->id = "107001";
                           // Null stands in the second place because the cell is made alone; the
                           // point and the 2 are the fixed values named above.
                           return ArcScrollCell::create(info, nullptr, engine::Vec2(320, 600), 2);
                       },
                       ""});
    // The troop building's layout; its soldier type is not in the empty game data, so it shows
    // the placeholders.
    entries.push_back({"ArmyScrollCell", ArmyScrollCell::kTroopLayout, "", Kind::Node,
                       [] {
                           Army* army = Army::create();
                           army->picture = "item1021.png";
                           army->id = "107001";
                           // Takes one argument more than the other picker cells, the soldier
                           // type, which the empty game data can't resolve.
                           return ArmyScrollCell::create(army, nullptr, engine::Vec2(320, 600), 2, 423000001);
                       },
                       ""});
    entries.push_back({"ColorTypeScrollCell", ColorTypeScrollCell::kLayout, "", Kind::Node,
                       [] {
                           // Unlike the two samples before it, this one sets a picture and no id.
                           ColorInfo* info = ColorInfo::create();
                           info->picture = "item1021.png";
                           return ColorTypeScrollCell::create(info, nullptr, engine::Vec2(320, 600), 2);
                       },
                       ""});
    entries.push_back({"HeroScrollCell", HeroScrollCell::kLayout, "", Kind::Node,
                       [] {
                           auto* hero = new HVRHeroInfo();
                           // Hands the reference from new to the autorelease pool, so the maker
                           // needs no release and the info still lives while create reads it.
                           hero->autorelease();
                           hero->heroId = HVRHeroInfo::kFirstHeroId;
                           // Written without ".png", unlike the picture fields of the other cell
                           // samples.
                           hero->icon = "item1021";
                           // The order differs from the other cells: a 0 comes before the null,
                           // and no type follows the point.
                           return HeroScrollCell::create(hero, 0, nullptr, engine::Vec2(320, 600));
                       },
                       ""});
    // The four pickers share one reason, so a loop adds a row for each under its own name. The
    // names are string literals and stay valid after the loop.
    for (const char* picker : {"ArcScrollView", "ArmyScrollView", "ColorTypeScrollView", "HeroScrollView"}) {
        // The two literals join into one sentence; the space at the end of the first keeps the
        // words apart.
        entries.push_back(omitted(picker, "built in code: a touch area, a centre strip and a snap table whose cells "
                                          "bring their layouts (tests/pickers opens each with its cells)"));
    }
    // The two bases are listed as well, so their names are accounted for although their look comes
    // from the classes built on them.
    entries.push_back(omitted("HVRSnapPickerView", "the base of the four pickers"));
    entries.push_back(omitted("HVRSnapPickerCell", "the base of the picker cells; each cell brings its layout"));
    for (const char* table : {"HVRArmyScrollTableView", "HVRBuildScrollTableView", "HVRColorScrollTableView",
                              "HVRHeroScrollTableView", "HVRPrisonScrollTableView"}) {
        // These tables appear when their picker opens, so a row of their own would have nothing
        // further to show.
        entries.push_back(omitted(table, "a snap table built in code by its picker; it has no look of its own"));
    }
    // The banner sample above still puts a marquee on screen, because its rollText creates one for
    // the notice.
    entries.push_back(omitted("FlyRollingText", "built in code: a label, a picture and a clip node"));
    // A sample would need a parent node and a downloaded picture, and a maker without arguments
    // receives neither.
    entries.push_back(omitted("HVRHeadImgNode", "draws nothing and has no layout: it puts a downloaded head picture "
                                                "into the parent it is given"));
    entries.push_back(omitted("HVRParticleFireAni", "built in code and without a layout: a touch area and its fire "
                                                    "effects"));
    // Its timeline starts 0 or 1 s after it is made.
    entries.push_back({"HVRHarvestSkillAni", "HarvestWood", "", Kind::Node, [] { return HVRHarvestSkillAni::create(0); },
                       ""});
    // This class comes from another folder than the rest, but its row is kept here with the cells.
    entries.push_back(omitted("CCTableViewTouchIFCell", "the base of the list cells; each cell brings its layout"));
}
