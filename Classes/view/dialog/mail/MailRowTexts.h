#pragma once

#include <string>

class HVRMailInfo;

// What the rows of the mail lists show of a mail as text: the age, cut names and titles, and the
// preview (summary, values, a name of its own and the type icon). The mail box rows and the
// channel rows share it; where they differ the kind says which.
class MailRowTexts {
public:
    enum class Kind {
        kMailBox,  ///< a row of the mail box (HVRMailCell)
        kChannel,  ///< a row of a channel list (MailSystemCell)
    };

    // The preview of one mail.
    struct Preview {
        bool renamed = false;      ///< the row's name becomes `name`
        std::string name;
        std::string summary;       ///< the summary label's text
        bool summaryWraps = true;  ///< the summary keeps its 380 wide box
        std::string values[3];     ///< the three value labels (mail box rows); empty for none
        int valueCount = 0;
        std::string rewardIcon;    ///< a folder's reward picture beside the summary; empty for none
        std::string icon;          ///< the type icon's picture
        bool customPicture = false;  ///< the icon may be the sender's uploaded picture
        bool attackerSide = false;
        int kills = 0;
        int losses = 0;
    };

    // The age text of a creation time on the world clock: the month-day from two days, "1" and
    // "105592" from one day, hours "105591", minutes "105590" (a time to come reads under a
    // minute), each followed by " " and "105593".
    static std::string ageText(int createTime);
    // More than n + 3 characters: the first n and "...".
    static void resizeString(std::string& text, int n);
    static std::string cut(std::string text, int n) {
        resizeString(text, n);
        return text;
    }
    // The preview of a mail; a battle report's title is rewritten on the record.
    static Preview preview(HVRMailInfo& mail, Kind kind);
    // A battle report's kills and losses of the player's side, read only when the report names its
    // generals; false (and both left alone) otherwise.
    static bool killsAndLosses(const HVRMailInfo& mail, int* kills, int* losses);
    // The type icon's picture of a mail box row.
    static std::string iconOf(const HVRMailInfo& mail, Kind kind);
};
