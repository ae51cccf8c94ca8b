#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRSnapScrollTableView.h"
#include "Ext/HVRSafeObject.h"

class HVRHeadImgNode;

// What one portrait of the prison picker shows: the captive's place in the captive list, name,
// picture file ("pic" + ".png"), picture version and hero uid.
class PrisonInfo : public engine::Ref {
public:
    static PrisonInfo* create(int index, const std::string& name, const std::string& picture, int pictureVersion,
                              const std::string& uid);

    // The address of the captive's uploaded picture.
    std::string getCustomPicUrl() const;

    int index = 0;
    std::string name;
    std::string picture;
    int pictureVersion = 0;
    // Display values the picker does not read.
    bool flag = false;
    int value1 = 100;
    int value2 = 1;
    std::string uid;
};

// A captive's portrait in the prison picker (layout "PrisonCatchCell", 121 x 124): the portrait in
// m_iconNode, the point m_buttonNode measured against the middle line (world x 320), the selection
// mark m_select and the touch area m_iconBG. A tap that did not move, inside m_iconBG and the
// middle band and within 63 of the middle line posts "msg_prison_cell_click" with the record's
// index and plays the three glows. Touches are taken from onEnter to onExit and not swallowed, so
// the table under the cells still drags. Common sheet 4 stays loaded while a cell with a record
// lives.
class PrisonCatchCell : public CCIFTouchNode, public engine::MemberVariableAssigner, public HVRSnapScrollCell {
public:
    static constexpr const char* kLayout = "PrisonCatchCell";
    static constexpr float kWidth = 121;
    static constexpr float kHeight = 124;
    static constexpr float kPortraitSize = 88;
    static constexpr float kTapTolerance = 63;

    // The cell of a record (not retained), with the middle band and the middle point (of which
    // only x is used).
    static PrisonCatchCell* create(PrisonInfo* info, engine::Node* band, const engine::Vec2& middle);
    // A cell without a record, for the record's index and of the given width (the bare table).
    static PrisonCatchCell* create(int index, float width);
    ~PrisonCatchCell() override;

    // Replaces the three values given to create.
    void setData(PrisonInfo* info, engine::Node* band, const engine::Vec2& middle);
    // Only the middle line's x.
    void setData(float centreX) { m_middle.x = centreX; }
    // |world x of m_buttonNode's origin - the middle x|, truncated.
    int getWorldGapY() override;
    int getSnapIndex() const override { return m_index; }
    // The gap is below half the cell's width: the middle one.
    bool checkValide();
    // Not the middle one: hides a shown selection mark. The list is not used.
    void updateState(const std::vector<engine::Node*>& cells);
    // The middle one: raised to z 100 and marked.
    void setSelect();
    void onTouchDown();
    void afterFadeOut();
    void playFinish() { m_playing = false; }

    PrisonInfo* getInfo() const { return m_info; }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getButtonNode() const { return m_buttonNode.get(); }
    engine::Sprite* getSelectMark() const { return m_select.get(); }
    engine::Sprite* getIconBG() const { return m_iconBG.get(); }
    bool isMoved() const { return m_moved; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "PrisonCatchCell"; }

protected:
    PrisonCatchCell();

private:
    bool initWithInfo(PrisonInfo* info, engine::Node* band, const engine::Vec2& middle);
    bool initBare(int index, float width);

    PrisonInfo* m_info = nullptr;
    int m_index = 0;
    bool m_moved = false;
    bool m_playing = false;
    bool m_holdsSheet = false;
    HVRSafeObject<engine::Node> m_band;
    engine::Vec2 m_middle{320, 256};
    float m_portraitScale = 1;
    HVRSafeObject<HVRHeadImgNode> m_headImage;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Node> m_buttonNode;
    HVRSafeObject<engine::Sprite> m_select;
    HVRSafeObject<engine::Sprite> m_iconBG;
};
