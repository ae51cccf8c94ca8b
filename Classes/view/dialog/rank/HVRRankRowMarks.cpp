/*
 * Switches the shared parts of a ranking row on and off and decides whether a touch counts as a
 * tap. bind fills the parts while the layout loads, and the show methods then set their visibility
 * for each record. showPlace resets more than the place marks, so it must run before showOwnFrame.
 * A tap is judged in two steps, with beginTap storing the start point that endsAsTap compares
 * against.
 */
#include "view/dialog/rank/HVRRankRowMarks.h"

#include <cmath>

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRTouchUtils.h"

using namespace engine;

HVRRankRowMarks::HVRRankRowMarks() = default;
HVRRankRowMarks::~HVRRankRowMarks() = default;

namespace {

// Accepts null, so a layout may leave out any of the parts shown through it.
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

bool HVRRankRowMarks::bind(const std::string& memberName, Node* node) {
    HVR_BIND_MEMBER("m_numText", HVRLabelBMFont*, m_numText);
    // The layout counts from 1 and the array from 0, so each name's number is one above its slot.
    HVR_BIND_MEMBER("m_sprBG1", Scale9Sprite*, m_sprBG[0]);
    HVR_BIND_MEMBER("m_sprBG2", Scale9Sprite*, m_sprBG[1]);
    HVR_BIND_MEMBER("m_sprBG3", Scale9Sprite*, m_sprBG[2]);
    HVR_BIND_MEMBER("m_sprBG4", Scale9Sprite*, m_sprBG[3]);
    HVR_BIND_MEMBER("m_numspr1", Sprite*, m_numspr[0]);
    HVR_BIND_MEMBER("m_numspr2", Sprite*, m_numspr[1]);
    HVR_BIND_MEMBER("m_numspr3", Sprite*, m_numspr[2]);
    HVR_BIND_MEMBER("m_nodeBg1", Node*, m_nodeBg[0]);
    HVR_BIND_MEMBER("m_nodeBg2", Node*, m_nodeBg[1]);
    HVR_BIND_MEMBER("m_nodeBg3", Node*, m_nodeBg[2]);
    HVR_BIND_MEMBER("m_nodeBg", Node*, m_nodeBgAll);
    HVR_BIND_MEMBER("m_selfheadSpr", Sprite*, m_selfheadSpr);
    HVR_BIND_MEMBER("m_otherheadSpr", Sprite*, m_otherheadSpr);
    HVR_BIND_MEMBER("m_numCircle", Sprite*, m_numCircle);
    HVR_BIND_MEMBER("m_neikuang", Scale9Sprite*, m_neikuang);
    HVR_BIND_MEMBER("m_headNode", Node*, m_headNode);
    HVR_BIND_MEMBER("m_rankNode", Node*, m_rankNode);
    HVR_BIND_MEMBER("m_hintBGNode", Node*, m_hintBGNode);
    return false;
}

void HVRRankRowMarks::useNumberFont() {
    if (m_numText) m_numText->setFntFile(kPlaceFont);
}

void HVRRankRowMarks::showPlace(int index) {
    // A recycled row may still show another place, so everything is hidden before one mark is
    // chosen.
    for (int i = 0; i < 3; ++i) {
        show(m_nodeBg[i].get(), false);
        show(m_sprBG[i].get(), false);
        show(m_numspr[i].get(), false);
    }
    show(m_numText.get(), false);
    show(m_neikuang.get(), false);
    show(m_numCircle.get(), false);
    // Index 2 shows the third badge and background; index 3 falls to the number label and reads
    // "4".
    if (index >= 0 && index < 3) {
        show(m_nodeBg[index].get(), true);
        show(m_numspr[index].get(), true);
    } else if (m_numText) {
        m_numText->setVisible(true);
        m_numText->setFntFile(kPlaceFont);
        m_numText->setString(std::to_string(index + 1));
    }
}

void HVRRankRowMarks::showOwnFrame(bool own) {
    show(m_neikuang.get(), own);
    show(m_numCircle.get(), own);
}

void HVRRankRowMarks::showHeadFrames(bool own) {
    show(m_selfheadSpr.get(), own);
    show(m_otherheadSpr.get(), !own);
}

bool HVRRankRowMarks::beginTap(Touch* touch) {
    // A refused touch leaves the stored start point as it was.
    if (!touch || !m_hintBGNode || !isTouchInside(m_hintBGNode.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

bool HVRRankRowMarks::endsAsTap(Touch* touch) const {
    if (!touch || !m_hintBGNode) return false;
    const Vec2 end = touch->getLocation();
    // Each axis is tested by itself and exactly 20 still passes: a touch from (100, 100) to (115,
    // 120) can be a tap, one to (115, 121) cannot.
    if (std::fabs(end.x - m_touchStart.x) > kTapSlack || std::fabs(end.y - m_touchStart.y) > kTapSlack) return false;
    return isTouchInside(m_hintBGNode.get(), touch);
}
