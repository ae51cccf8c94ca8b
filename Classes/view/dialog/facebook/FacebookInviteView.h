#pragma once

#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The social-network friend picker; its grid comes with the invitations.
class FacebookInviteView : public HVRBaseDialog {
public:
    // friends: friend dictionaries ("id", "name", "picture", "flag"), may be null; type "0" invites,
    // "2" asks for help in the treasure mine.
    static FacebookInviteView* create(engine::Array* friends, const std::string& type);
    const std::string& getType() const { return m_type; }
    engine::Array* getFriends() const { return m_friends.get(); }
    std::string getDescription() const override { return "FacebookInviteView"; }

private:
    FacebookInviteView() = default;
    std::string m_type;
    HVRSafeObject<engine::Array> m_friends;
};
