#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// The speed-up item picker of a running countdown; so far it keeps the id of the queue or march
// it speeds up and the kind it is opened with; its content comes with the bag.
class HVRUseCDToolDlg : public HVRBaseDialog {
public:
    static HVRUseCDToolDlg* create();
    static HVRUseCDToolDlg* create(const std::string& id, int kind);
    const std::string& getTargetId() const { return m_id; }
    int getKind() const { return m_kind; }
    std::string getDescription() const override { return "HVRUseCDToolDlg"; }

private:
    HVRUseCDToolDlg() = default;
    std::string m_id;
    int m_kind = -1;
};
