#include "view/HVRDialogRows.h"

#include "model/HVRQuestInfo.h"
#include "view/dialog/task/AchievementDetailRewardCell.h"
#include "view/dialog/task/HVRTaskDetailDlg.h"
#include "view/dialog/task/HVRTaskDlg.h"
#include "view/dialog/task/HVRTaskNode.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;

// A quest in progress with a wood reward, as the server reports one.
HVRQuestInfo* sampleQuest() {
    HVRQuestInfo* quest = HVRQuestInfo::create();
    quest->itemId = "2200101";
    quest->type = 2;
    quest->para2 = 10;
    quest->curNum = 4;
    engine::Dictionary* wood = engine::Dictionary::create();
    wood->setObject(engine::String::create("0"), "type");
    wood->setObject(engine::String::create("5000"), "value");
    quest->reward = engine::Array::create();
    quest->reward->addObject(wood);
    return quest;
}

}  // namespace

// The dialog registry's rows of view/dialog/task/: its dialogs, views and cells, and their argument makers.
void taskDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The quest screen of the main screen's quest button and the city's quest board.
    entries.push_back({"HVRTaskDlg", HVRTaskDlg::kLayout, "", Kind::Dialog, [] { return HVRTaskDlg::create(); }, ""});
    entries.push_back(omitted("HVRTaskCell", "built in code: the table row holding one HVRTaskNode"));
    entries.push_back({"HVRTaskNode", HVRTaskNode::kLayout, "1", Kind::Node,
                       [] { return HVRTaskNode::create(sampleQuest(), 0); }, ""});
    entries.push_back({"HVRTaskDetailDlg", HVRTaskDetailDlg::kLayout, "", Kind::Node,
                       [] { return HVRTaskDetailDlg::create(sampleQuest()); }, ""});
    entries.push_back({"AchievementDetailRewardCell", AchievementDetailRewardCell::kLayout, "", Kind::Node,
                       [] { return AchievementDetailRewardCell::create(sampleQuest(), 0); }, ""});
}
