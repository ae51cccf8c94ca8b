#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// A social-network friend: one entry of the kit's friend lists, or a filler shown as an invitation.
class HVRFBFriendInfo : public engine::Ref {
public:
    using List = std::vector<HVRSafeObject<HVRFBFriendInfo>>;

    // An empty record (texts empty, numbers 0, flags false), autoreleased.
    static HVRFBFriendInfo* create();
    // A listed friend ("id", "name"; an "id" text or whole number), its picture address made and
    // ticked; null without an id.
    static HVRFBFriendInfo* createFromDict(const engine::Dictionary* dict);
    // The two rules of a friend's picture address (below).
    enum class PictureRule {
        Encoded,  ///< pictureAddress
        Digits,   ///< digitPictureAddress
    };
    // The friends of a list text, a JSON array of {"id", "name"} in order; items without an id are
    // left out, and a text that is no JSON array gives none.
    static List parseList(const std::string& json);
    // The same into `friends` (emptied first), each picture address made by the rule; false, with
    // `friends` untouched, when the text is no JSON array. The list is read as it is parsed, with
    // no document made of it, and the rule's host is read once.
    static bool parseList(const std::string& json, List& friends, PictureRule rule);
    // The square profile picture of the id on the social network's graph host (the setting
    // "socialGraphHost"); the id is percent-encoded but for letters, digits, "-" and "_", so it stays
    // one path step.
    static std::string pictureAddress(const std::string& id);
    // The same for a mine's friend, whose id goes into the address as it stands: only an id of
    // digits gets one, and only on an https host (else the default host); empty otherwise.
    static std::string digitPictureAddress(const std::string& id);

    static constexpr int kFillerBase = 12241111;  ///< the first invitation filler's id
    static constexpr int kFillersUpTo = 5;        ///< a strip holds at least this many rows

    // Adds the invitation fillers after a mine's friend strip: up to kFillersUpTo rows when it has
    // fewer, else one more; ids counting up from kFillerBase.
    static void addFillers(engine::Array* strip);

    bool init() { return true; }

    std::string id;            ///< the social-network id
    std::string name;          ///< display name
    std::string gameUid;       ///< the friend's game uid, where the server names one
    int serverId = 0;          ///< the friend's server
    int askingHelp = 0;        ///< help asked of the friend
    std::string picture;       ///< profile picture address
    bool selected = false;     ///< ticked in a friend panel
    bool working = false;      ///< working in the player's mine
    bool placeholder = false;  ///< a filler shown as an invitation

private:
    HVRFBFriendInfo() = default;
};
