#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The speech tip the city's walkers show. The city makes one, hidden, under its rings. A walker's
// "msg_talk_act" shows the next of its five lines over the walker for 5 s, following it each
// frame; once all are said it posts "msg_person_stop_talk" and shows nothing more. The city's touch
// handling offers it taps.
class HVRTalkTip : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TalkNoticeCell.ccbi";
    static constexpr float kShowSeconds = 5.0f;

    // Null for a kind other than 0.
    static HVRTalkTip* create(int kind);
    ~HVRTalkTip() override;
    int getKind() const { return m_kind; }
    void onEnter() override;
    void onExit() override;

    // Binds "m_bg9Spr", "m_msgLabel" and the touch area "m_touchNode" of the tip's layout.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // "msg_talk_act": the next line over the sender node (a node), unless the tip shows already.
    void onShow(engine::Ref* sender);
    // "msg_talk_remove": hides when the sender is the node followed.
    void onRemove(engine::Ref* sender);
    void onHide(float dt);
    // Follows the node at (+40, +50) while shown.
    void onEnterFrame(float dt);
    engine::Node* getFollowed() const { return m_followed.get(); }
    int getTalkIndex() const { return m_talkIndex; }
    const std::vector<std::string>& getTalkKeys() const { return m_talkKeys; }
    engine::Node* getBackground() const { return m_bg9Spr.get(); }
    engine::Node* getMessageLabel() const { return m_msgLabel.get(); }

    // The tip is shown and the touch lies in its touch area (none before the layout binds it).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event = nullptr);
    void onTouchEnded(engine::Touch* touch, engine::Event* event = nullptr);
    // The tip's own reaction to a tap (counted): the city it stands in moves its camera to the
    // tip's map point (kClickX, kClickY) at the current zoom.
    static constexpr float kClickX = 2243, kClickY = 1677;
    void onClickThis();
    int getClicks() const { return m_clicks; }
    std::string getDescription() const override { return "HVRTalkTip"; }

protected:
    HVRTalkTip() = default;
    bool initTalkTip(int kind);

private:
    int m_kind = 0;  ///< as created
    int m_clicks = 0;
    std::vector<std::string> m_talkKeys;
    int m_talkIndex = 0;
    HVRSafeObject<engine::Node> m_followed;
    HVRSafeObject<engine::Node> m_bg9Spr;
    HVRSafeObject<engine::Node> m_msgLabel;
    HVRSafeObject<engine::Node> m_touchNode;
};
