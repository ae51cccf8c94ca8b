#pragma once

#include <string>
#include <vector>

#include "Engine.h"

// One office of the kingdom from the database group "office": the king (216000), the officials
// (up to 216008) and the servants above, with its holder from the "kingdom.officers" reply.
// Each kingdom screen builds its own array (officeArray) when it opens; nothing is cached.
class HVROfficeInfo : public engine::Ref {
public:
    static constexpr int kKingId = 216000;         ///< the king's office
    static constexpr int kLastOfficialId = 216008; ///< offices above are servants
    static constexpr int kFirstServantPlace = 9;   ///< array places 1..8 officials, 9..16 servants
    static constexpr int kFullTable = 17;          ///< a table with every office
    static constexpr int kMaxEffectLines = 3;

    static HVROfficeInfo* create();
    bool init() { return true; }

    // A new array of the offices of the database group "office", in the file's order; empty
    // without the group.
    static engine::Array* officeArray();
    // The office shown at a place of a screen's table: the king at 0; the officials at 1 to 8
    // only when the array holds at least 10 records; the servants at 9 to 16 only when it holds
    // all 17. Null otherwise (the place shows nothing).
    static HVROfficeInfo* officeAt(const engine::Array* offices, int place);
    // Copies the holders of a "kingdom.officers" reply into the offices whose id is the entry's
    // "positionId"; an entry without a number there, or of an office the array lacks, changes
    // nothing, and so does a reply without "officers". Returns the number of offices filled; their
    // ids go to filledIds when given.
    static int applyOfficers(engine::Array* offices, const engine::Dictionary* params,
                             std::vector<int>* filledIds = nullptr);
    // The "kingdom.officers" reply, read once for every kingdom screen: the kingdom's own keys,
    // and the offices whose holders it filled (applyOfficers).
    struct OfficersReply {
        std::string kingdomName;     ///< "kingdomName"; empty when never named
        std::string banner;          ///< "banner"; empty when none
        bool hasResIndex = false;    ///< "resIndex" holds a value
        int resIndex = 0;            ///< "resIndex": the resource output type
        bool hasThronePic = false;   ///< "thronePic" holds a value
        std::string thronePic;       ///< "thronePic": the palace id
        std::vector<int> filledIds;  ///< the offices given a holder, in the reply's order
        bool filled(int officeId) const;
        // kingdomName, or "#" and the server id while the kingdom has none.
        std::string shownName(int serverId) const;
    };
    // Reads the reply's params into the record and the offices; a null params reads as empty.
    static OfficersReply readOfficersReply(engine::Array* offices, const engine::Dictionary* params);
    // Text 110023 with the kingdom's name, "#" and the server id when it has none.
    static std::string kingdomTitle(const std::string& kingdomName, int serverId);
    // The marker of an office id: "King_buff.png" for the king and the officials, else
    // "King_Debuff_.png".
    static std::string markerPicture(int officeId);

    // Fills the office from its database item; nothing without one.
    void parse(const engine::Dictionary* item);
    // The holder's keys of one "officers" entry.
    void updateHolder(const engine::Dictionary* entry);
    // The office is vacant again: no uid, name or picture.
    void clearHolder();
    bool isVacant() const { return uid.empty(); }
    // Seconds until the office may be given again: appointTime less the world clock; 0 or less
    // once the lock has run out.
    double appointLockLeft(double worldSeconds) const { return appointTime - worldSeconds; }
    // The holder's picture file.
    std::string getPlayerIcon() const { return playerPic + ".png"; }
    // The holder's picture, or the office's own while vacant.
    std::string getShownIcon() const { return isVacant() ? icon + ".png" : getPlayerIcon(); }
    // "(" abbr ")" name, or the name alone.
    std::string holderText() const;
    // One line per effect when there are 1 to 3 (tips[k] with {1} = params[k], the fewer of the
    // two counted); none otherwise.
    std::vector<std::string> effectLines() const;
    // The colour of the effect lines: a servant's penalty or a bonus.
    engine::Color3B effectColor() const;

    int id = 0;                       ///< "id"
    std::string name;                 ///< the text of "name"
    std::string icon;                 ///< "icon"
    std::vector<std::string> tips;    ///< "tips" split at ";"
    std::vector<std::string> params;  ///< "param" split at ";"
    int picVer = 0;                   ///< "picVer": the holder's custom picture version
    double appointTime = 0;           ///< "appointTime", world seconds; 0 when not positive
    bool isServant = false;           ///< id above kLastOfficialId
    // --- the holder ---
    std::string uid;                  ///< "uid"; empty while vacant
    std::string playerName;           ///< "name"
    std::string playerPic;            ///< "pic": the holder's picture name
    std::string allianceName;         ///< "alliancename"
    std::string kingdomName;          ///< the kingdom's name, kept on the king's record
    std::string abbr;                 ///< "abbr"
    bool chNameFlag = false;          ///< "chNameFlag": the king may not rename
    bool chBannerFlag = false;        ///< "chBannerFlag": the king may not choose a banner
    bool chThronePicFlag = false;     ///< "chThronePicFlag": the king may not choose a palace
    double time = 0;                  ///< "time": end of the output lock, server milliseconds
};
