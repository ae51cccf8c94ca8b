#pragma once

#include <string>
#include <vector>

#include "Ext/GUI/HVRCheckBox.h"
#include "view/dialog/mail/MailListDialog.h"

// The mail box: a group row for each of the announcement, studio, fight-report and moderator
// channels (the newest mail, unread first), then every personal and system mail, unread first,
// newest first; the unread markers, the pages of list 1000 and the warning of a nearly full box.
class MailPopUpView : public MailListDialog {
public:
    static MailPopUpView* create();
    // Opened on a page of the mail box (0 the list; kept, not read by the list).
    static MailPopUpView* create(int openType);
    int getPage() const { return m_openType; }
    // "uid,channel" of each group row.
    const std::vector<std::string>& getGroupRows() const { return m_groupRows; }
    void onEnter() override;
    void onExit() override;
    // "checkBoxSelect", "checkBoxUnselect" of the view's own check box: every mail takes its state
    // and "selectAll" is posted with it.
    void onHVRCheckBoxClick(engine::Ref* sender);
    HVRCheckBox* getCheckBox() const { return m_checkBox.get(); }
    std::string getDescription() const override { return "MailPopUpView"; }

protected:
    void generateDataArr() override;
    bool needsDetail(HVRMailInfo& mail) override;
    int pageSelector() const override { return 1000; }
    // Every group row is left out of the page's start.
    int pageNum() const override;
    MailRowCell* makeCell(HVRMailInfo* mail, engine::TableView* table) override;
    void selectRow(const std::string& uid) override;
    const char* refreshNotice() const override;

private:
    MailPopUpView() = default;
    bool init() override;
    void showMarkers();
    // No load-more row; an empty store whose counters count mails loads the first page a second
    // later (true then).
    bool setIsLoadMoreFlag();
    int m_openType = 0;
    std::vector<std::string> m_groupRows;
    HVRSafeObject<HVRCheckBox> m_checkBox;
};
