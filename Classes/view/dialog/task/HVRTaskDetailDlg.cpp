/*
 * Shows one quest's details with its progress, head pictures and a table of rewards. init loads
 * the layout, writes the texts that stay fixed, builds the table and calls refreshView, which
 * onEnter runs again whenever the view enters the scene. On a reload the table turns to this
 * object for the number of rewards and for their cells, both taken from the quest held in m_quest.
 */
#include "view/dialog/task/HVRTaskDetailDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "model/HVRQuestInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/task/AchievementDetailRewardCell.h"
#include "view/dialog/task/HVRTaskDrawing.h"

using namespace engine;
namespace H = HVRRecordHelpers;

HVRTaskDetailDlg* HVRTaskDetailDlg::create(HVRQuestInfo* quest) {
    auto* view = new (std::nothrow) HVRTaskDetailDlg();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(quest));
}

HVRTaskDetailDlg::~HVRTaskDetailDlg() {
    if (m_rewardTable) {
        // The table was given this object as data source and delegate, so both links are cut in
        // case the table outlives the view.
        m_rewardTable->setMultiTableViewDataSource(nullptr);
        m_rewardTable->setMultiColTableViewDelegate(nullptr);
    }
}

bool HVRTaskDetailDlg::init(HVRQuestInfo* quest) {
    if (!Node::init()) return false;
    m_quest = quest;
    // The array has to exist before the table, because gridAtIndex adds new cells to it when the
    // table loads.
    m_cells = Array::create();
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_descTxt) m_descTxt->setString(quest ? quest->target : std::string());
    if (m_progressTxt) m_progressTxt->setString(HVRTaskDrawing::progressText(quest));
    if (m_rewardTitle) m_rewardTitle->setString(H::text("107516") + ":");
    if (m_progress) m_progress->setScaleX(HVRTaskDrawing::progressRatio(quest));
    if (m_rewardListNode) {
        m_rewardTable = HVRMultiColumnTableView::createListIn(m_rewardListNode.get(), this, this, kTouchPriority);
        if (m_rewardTable) {
            const float window = Director::getInstance()->getWinSize().width;
            // Moves the table left by half the window and right by half the list node: a window
            // 640 wide and a node 600 wide give -320 + 300 = -20.
            m_rewardTable->setPositionX(-window / 2 + m_rewardListNode->getContentSize().width / 2);
        }
    }
    refreshView();
    return true;
}

void HVRTaskDetailDlg::onEnter() {
    Node::onEnter();
    refreshView();
}

void HVRTaskDetailDlg::refreshView() {
    HVRQuestInfo* quest = m_quest.get();
    if (m_titleTxt) {
        const int type = quest ? quest->type : 0;
        // A missing quest counts as type 0 and so gets an empty title, like every type other than
        // 1 and 2.
        m_titleTxt->setString(type == 1 ? H::text("107528") : type == 2 ? H::text("107529") : std::string());
    }
    HVRTaskDrawing::putPictures(m_headNode.get(), quest);
    if (m_rewardBtn) {
        std::string title = H::text("107516");
        // The button starts with the same text as the reward heading; a praise quest replaces it
        // in state 0, and in state 1 only quest 2900102 does.
        if (quest && HVRTaskDrawing::isPraiseQuest(quest->itemId)) {
            if (quest->state == 0) title = H::text("2000214");
            else if (quest->state == 1 && quest->itemId == "2900102") title = H::text("133109");
        }
        setButtonTitle(m_rewardBtn.get(), title.c_str());
        // Every refresh disables the button, so in this view it serves as a caption.
        m_rewardBtn->setEnabled(false);
    }
    if (m_rewardTable) m_rewardTable->reloadData();
}

TableViewCell* HVRTaskDetailDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    const int index = static_cast<int>(gridIndex);
    // A dequeued cell only gets new data; m_cells takes just the newly built ones, so scrolling
    // through reused cells does not make it grow.
    if (auto* reused = dynamic_cast<AchievementDetailRewardCell*>(table->dequeueGrid())) {
        reused->setData(m_quest.get(), index);
        return reused;
    }
    AchievementDetailRewardCell* cell = AchievementDetailRewardCell::create(m_quest.get(), index);
    if (cell) m_cells->addObject(cell);
    return cell;
}

// Entries that the cell leaves blank, such as equipment, are counted too and still take a place in
// the grid; no quest or no reward list gives 0.
ssize_t HVRTaskDetailDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    Array* rewards = m_quest ? m_quest->reward.get() : nullptr;
    return rewards ? static_cast<ssize_t>(rewards->count()) : 0;
}

bool HVRTaskDetailDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_descTxt", HVRLabel*, m_descTxt);
    HVR_BIND_MEMBER("m_progressTxt", HVRLabel*, m_progressTxt);
    HVR_BIND_MEMBER("m_rewardTitle", HVRLabel*, m_rewardTitle);
    HVR_BIND_MEMBER("m_rewardBtn", ControlButton*, m_rewardBtn);
    HVR_BIND_MEMBER("m_progress", Sprite*, m_progress);
    HVR_BIND_MEMBER("m_rewardListBG", Scale9Sprite*, m_rewardListBG);
    HVR_BIND_MEMBER("m_rewardListNode", Node*, m_rewardListNode);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_headNode", Node*, m_headNode);
    return false;
}
