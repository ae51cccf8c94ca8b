#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class LoadWebImg;

// One friend's tile of the friend picker (layout "FriendPicCell"): the picture, the name and the
// selection mark. A touch that begins and ends on the tile inside the grid's container toggles the
// friend's "flag" ("1" selected, "0" not) in place and posts "MFB_invite_cell_click".
class FriendPicCell : public CCTableViewTouchIFCell,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "FriendPicCell";
    // Names longer than this many bytes are cut to kNameChars characters and "...".
    static constexpr size_t kNameBytes = 9;
    static constexpr int kNameChars = 8;
    static constexpr float kPictureScale = 1.7f;

    // friend: {"id", "name", "picture", "flag"} (kept, may be null); touchArea: the grid's
    // container, which outlives its tiles.
    static FriendPicCell* create(engine::Dictionary* friendInfo, engine::Node* touchArea);
    ~FriendPicCell() override;

    void setData(engine::Dictionary* friendInfo);
    // The name as the tile shows it.
    static std::string shownName(const std::string& name);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Dictionary* getFriend() const { return m_friend.get(); }
    engine::Node* getSelectNode() const { return m_selectNode.get(); }
    engine::Node* getClickNode() const { return m_clickNode.get(); }
    HVRLabel* getNameLabel() const { return m_nameTxt.get(); }
    engine::Node* getHead() const { return m_head.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "FriendPicCell"; }

private:
    FriendPicCell() = default;
    bool touchOnTile(engine::Touch* touch);

    HVRSafeObject<engine::Dictionary> m_friend;
    engine::Node* m_touchArea = nullptr;  ///< the grid's container, which outlives its tiles
    // The picture loads only while the row is on stage: a row never shown, or one waiting in its
    // table's free queue, holds no download.
    void loadPicture();
    HVRSafeObject<LoadWebImg> m_picture;
    std::string m_pictureUrl;
    HVRSafeObject<engine::Node> m_head, m_selectNode, m_clickNode;
    HVRSafeObject<HVRLabel> m_nameTxt;
};
