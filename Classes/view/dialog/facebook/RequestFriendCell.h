#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class LoadWebImg;

// One friend's app request (layout "RequestFriendCell"): the sender's picture, name and the date
// of the request, and accept. Accept asks first, then sends "invite.fbId.accept"; its reply posts
// "FB_accetp_app_request" and opens a fresh invite-for-gift dialog in place of every dialog.
class RequestFriendCell : public CCTableViewTouchIFCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "RequestFriendCell";
    static constexpr float kPictureScale = 1.7f;

    // request: {"id", "created_time", "fromId", "fromName"} (may be null); touchArea: the list's
    // area where touches count, which outlives its rows.
    static RequestFriendCell* create(engine::Dictionary* request, engine::Node* touchArea);
    ~RequestFriendCell() override;

    void setData(engine::Dictionary* request);
    // The request's time as the row shows it: the date of a social-network time stamp.
    static std::string shownTime(const std::string& createdTime);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void confirmFun();
    void serverCallBack(engine::Ref* result);

    const std::string& getSenderId() const { return m_senderId; }
    HVRLabel* getNameLabel() const { return m_nameTxt.get(); }
    HVRLabel* getTimeLabel() const { return m_timeTxt.get(); }
    engine::ControlButton* getAcceptButton() const { return m_acceptBtn.get(); }
    engine::Node* getHead() const { return m_head.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "RequestFriendCell"; }

private:
    RequestFriendCell() = default;
    bool onButton(engine::Touch* touch) const;

    HVRSafeObject<engine::Dictionary> m_request;
    engine::Node* m_touchArea = nullptr;  ///< the list's area, which outlives its rows
    std::string m_senderId;
    // The picture loads only while the row is on stage: a row never shown, or one waiting in its
    // table's free queue, holds no download.
    void loadPicture();
    HVRSafeObject<LoadWebImg> m_picture;
    std::string m_pictureUrl;
    HVRSafeObject<engine::Node> m_head;
    HVRSafeObject<HVRLabel> m_nameTxt, m_timeTxt;
    HVRSafeObject<engine::ControlButton> m_acceptBtn;
};
