#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The research tree of a category; its tree comes with the research dialogs. It keeps what it is
// handed: the category, the science it opened on and the science it was pointed at.
class HVRScienceView : public HVRBaseDialog {
public:
    static HVRScienceView* create(int category, int scienceId);
    // Highlights and scrolls to the science; kept until the tree comes.
    void setAttentionTo(int scienceId) { m_attentionId = scienceId; }
    int getCategory() const { return m_category; }
    int getScienceId() const { return m_scienceId; }
    // 0 until setAttentionTo.
    int getAttentionId() const { return m_attentionId; }
    std::string getDescription() const override { return "HVRScienceView"; }

    // --- the tutorial's targets: none until the tree comes ---
    engine::Node* getGuideNode(const std::string& scienceId) const { (void)scienceId; return nullptr; }

private:
    HVRScienceView() = default;
    int m_category = 0;
    int m_scienceId = 0;
    int m_attentionId = 0;
};
