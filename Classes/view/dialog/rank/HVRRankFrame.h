#pragma once

#include <initializer_list>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The frame every ranking dialog shares, bound from its layout ("AllianceRank" and the like): the
// list area with its background, the caption and number of the own place and the two column
// headers; the table of 625 x 95 rows in the list area and the help card.
class HVRRankFrame {
public:
    // Out of line: the bound members' classes are only declared here.
    HVRRankFrame();
    ~HVRRankFrame();
    HVRRankFrame(const HVRRankFrame&) = delete;
    HVRRankFrame& operator=(const HVRRankFrame&) = delete;

    static constexpr float kRowWidth = 625;
    static constexpr float kRowHeight = 95;

    // Binds the member when it is one of the frame's; false otherwise.
    bool bind(const std::string& memberName, engine::Node* node);

    // The list area lowered by the window's extra height and made that much taller.
    void stretchToWindow();
    // The background stretched to the window and the list area grown by the same amount.
    void stretchThroughBackground();
    // The first column header (115825) and the own place's caption (108104 with {0} empty).
    void showCaptions();
    // A vertical top-down table of the list area's size in it, without a table delegate (rows take
    // their own touches), touch priority 1; null without a list area.
    engine::TableView* createTable(engine::TableViewDataSource* source);
    // The own place as a decimal number.
    void showPlace(int place);

    // The INI texts of the keys joined by one blank.
    static std::string joinedText(std::initializer_list<const char*> keys);
    // 625 x 95 for an index below the count, a zero size beyond it.
    static engine::Size rowSize(ssize_t index, size_t count);
    // The help card (108106, centred).
    static void openTip();

    engine::Node* infoList() const { return m_infoList.get(); }
    engine::Scale9Sprite* background() const { return m_buildBG.get(); }
    HVRLabel* rankTitle() const { return m_rankTitle.get(); }
    HVRLabel* rankText() const { return m_rankText.get(); }
    HVRLabel* textTitle1() const { return m_textTitle1.get(); }
    HVRLabel* textTitle2() const { return m_textTitle2.get(); }

private:
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<HVRLabel> m_rankTitle, m_rankText, m_textTitle1, m_textTitle2;
    HVRSafeObject<engine::Node> m_totalNode;  ///< not used
};
