/*
 * Declares a node that shows one participant's head in a war row and remembers whose it is. The
 * values given to create() do not change afterwards, as there are no setters for them; a different
 * head needs a new cell. Only the frame can be switched later, through setBg().
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One head slot of a war list row (layout "QELAllianceWarHeadCell"): a player's or a monster's
// picture, or the empty-slot marker, in a side's frame.
class HVRAllianceWarHeadCell : public engine::Node,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELAllianceWarHeadCell";
    // Pass this as the picture for a slot nobody has taken. It doubles as a file name, so a caller
    // must compare with this constant rather than test for an empty string.
    static constexpr const char* kEmptySlot = "decorate_add_1.png";
    static constexpr float kPictureSize = 58;

    static HVRAllianceWarHeadCell* create(const std::string& picture, int index, const std::string& uid,
                                          int pictureVersion, int grade);
    // "head_frame_1.png" for side 2 (defending), "head_frame_2.png" otherwise.
    void setBg(int side);

    const std::string& getPicture() const { return m_picture; }
    const std::string& getUid() const { return m_uid; }
    int getIndex() const { return m_index; }
    int getPictureVersion() const { return m_pictureVersion; }
    int getGrade() const { return m_grade; }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Sprite* getBg() const { return m_bg.get(); }

    // The slot has no buttons of its own, so both resolvers return an empty handler.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceWarHeadCell"; }

private:
    HVRAllianceWarHeadCell() = default;
    bool init() override;

    std::string m_picture;
    std::string m_uid;
    int m_pictureVersion = 0;
    int m_index = 0;
    // The grade and the index are just carried for the getters; neither affects what the slot
    // draws. -1 is the value before create() stores the real one.
    int m_grade = -1;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Sprite> m_bg;
    HVRSafeObject<engine::Node> m_headImage;
};
