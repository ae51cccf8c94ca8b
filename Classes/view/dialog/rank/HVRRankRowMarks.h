#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabelBMFont;

// The parts every ranking row shares, bound from its layout: the place marks (badges and
// backgrounds of places 1 to 3, the number from place 4 on), the own-row frame and place circle,
// the portrait frames, the picture node and the touch area with the tap rule. A row binds them
// through bind() and keeps its own texts and badges.
class HVRRankRowMarks {
public:
    // Out of line: the bound members' classes are only declared here.
    HVRRankRowMarks();
    ~HVRRankRowMarks();
    HVRRankRowMarks(const HVRRankRowMarks&) = delete;
    HVRRankRowMarks& operator=(const HVRRankRowMarks&) = delete;

    static constexpr const char* kPlaceFont = "rudE_paihang_font.fnt";
    // A touch that moves farther than this on either axis is a scroll, not a tap.
    static constexpr float kTapSlack = 20;

    // Binds the member when it is one of the shared parts; false otherwise.
    bool bind(const std::string& memberName, engine::Node* node);
    // The number's font; run once after the layout is loaded.
    void useNumberFont();

    // Hides the place backgrounds and badges, the always hidden backgrounds, the number, the own
    // frame and the circle, then shows the index's mark: badge and background for 0 to 2, the
    // number index + 1 for any other.
    void showPlace(int index);
    // The own row's frame and place circle; another row leaves them hidden.
    void showOwnFrame(bool own);
    // The own portrait frame for the own row, the other one for any other.
    void showHeadFrames(bool own);

    // The tap rule: a touch begins a tap inside the touch area (its start kept) and ends as one
    // inside it, within kTapSlack of the start on both axes.
    bool beginTap(engine::Touch* touch);
    bool endsAsTap(engine::Touch* touch) const;

    HVRLabelBMFont* numText() const { return m_numText.get(); }
    engine::Sprite* placeBadge(int place) const { return place >= 0 && place < 3 ? m_numspr[place].get() : nullptr; }
    engine::Node* placeBackground(int place) const { return place >= 0 && place < 3 ? m_nodeBg[place].get() : nullptr; }
    engine::Scale9Sprite* ownFrame() const { return m_neikuang.get(); }
    engine::Sprite* numCircle() const { return m_numCircle.get(); }
    engine::Sprite* selfHeadFrame() const { return m_selfheadSpr.get(); }
    engine::Sprite* otherHeadFrame() const { return m_otherheadSpr.get(); }
    engine::Node* headNode() const { return m_headNode.get(); }
    engine::Node* touchArea() const { return m_hintBGNode.get(); }

private:
    HVRSafeObject<HVRLabelBMFont> m_numText;
    HVRSafeObject<engine::Scale9Sprite> m_sprBG[4];  ///< m_sprBG1..3 always hidden; m_sprBG4
    HVRSafeObject<engine::Sprite> m_numspr[3];       ///< badges of places 1 to 3
    HVRSafeObject<engine::Node> m_nodeBg[3];         ///< backgrounds of places 1 to 3
    HVRSafeObject<engine::Node> m_nodeBgAll;         ///< m_nodeBg
    HVRSafeObject<engine::Sprite> m_selfheadSpr, m_otherheadSpr, m_numCircle;
    HVRSafeObject<engine::Scale9Sprite> m_neikuang;
    HVRSafeObject<engine::Node> m_headNode, m_rankNode, m_hintBGNode;
    engine::Vec2 m_touchStart;
};
