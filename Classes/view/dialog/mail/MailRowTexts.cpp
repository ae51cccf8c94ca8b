/*
 * Turns one mail into the short texts and picture names a list row shows: the preview, its type
 * icon and its age line. The preview starts from the mail's title and icon, then one of three
 * branches overwrites what the mail's type calls for: monster folders in the mail box, battle
 * reports, or the remaining types. A branch that finds nothing to say leaves the title standing,
 * so a row still has a summary to draw. The list kind matters throughout, since channel lists cut
 * titles and handle fewer types than the mail box. Building a battle preview also rewrites the
 * mail's own title.
 */
#include "view/dialog/mail/MailRowTexts.h"

#include <algorithm>
#include <cstdlib>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRUtf8Utils.h"
#include "controller/HVRMailController.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "model/HVRMailResourceCellInfo.h"
#include "model/HVRMailResourceHelpCellInfo.h"
#include "model/HVRMailResourceHelpInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"

namespace {

using R = HVRDictReader;
using HVRRecordHelpers::text;
using Kind = MailRowTexts::Kind;

std::string textWith(const char* key, const std::vector<std::string>& arguments) {
    return HVRRecordHelpers::text(key, arguments);
}

// Picks a text key by point type: 10 and 12 have their own wording, and other values, 0 included,
// take the last key.
const char* pick(int p, const char* at10, const char* at12, const char* other) {
    return p == 10 ? at10 : p == 12 ? at12 : other;
}

// "(abbr)" and the name of a scout report's "user", or the count of its troops without a name.
std::string scoutWho(const HVRMailInfo& mail, bool* found) {
    // `found` tells a report without a "user" entry from one whose name is merely empty; the
    // caller then chooses the text with or without an argument.
    const engine::Dictionary* user = R::getDict(mail.scoutDetail.get(), "user");
    *found = user != nullptr;
    if (!user) return "";
    const std::string abbr = R::getString(user, "abbr");
    const std::string name = R::getString(user, "name");
    // The name follows the bracket without a space: abbr "ABC" and name "Bob" give "(ABC)Bob".
    // Without an abbr the brackets are left out too.
    std::string who = abbr.empty() ? "" : "(" + abbr + ")";
    if (R::has(user, "noDef") && name.empty()) {
        // A missing count is shown as "1". The abbr prefix is kept in front of the counted text.
        const std::string count = R::has(user, "count") ? R::getString(user, "count") : "1";
        return who + textWith("115312", {count});
    }
    return who + name;
}

// Fills the preview of a type 4 mail. The mail is not const because its title is rebuilt here from
// the two names; the old title is not an input, so repeating the call gives the same title.
void battlePreview(HVRMailInfo& mail, Kind kind, MailRowTexts::Preview& out) {
    // Fills kills and losses when the report has its generals. The result is needed again below,
    // where a lost battle without them gets a plain text instead of a tally.
    const bool detailed = MailRowTexts::killsAndLosses(mail, &out.kills, &out.losses);
    HVRMailController* controller = HVRMailController::getInstance();
    const bool attackerSide = controller->isPlayerAttacker(&mail);
    out.attackerSide = attackerSide;
    const bool lost = controller->isPlayerLoser(&mail);
    const std::string atkName = R::getString(mail.atkUser.get(), "name");
    const std::string defName = R::getString(mail.defUser.get(), "name");
    // The title names the opponent from the player's side: an attacker sees the defender's name as
    // second argument, a defender sees the attacker's name as first.
    if (attackerSide)
        mail.title = textWith("105547", {text("102187"), defName});
    else
        mail.title = textWith("105547", {atkName, text(mail.battleType == 3 ? "108678" : "102187")});
    // The default summary, uncut. Battle types 2 and 4 keep it together with the row's usual name.
    out.summary = mail.title;
    const int p = mail.pointType;
    auto cut40 = [](std::string t) { return MailRowTexts::cut(std::move(t), 40); };
    const std::string tail = kind == Kind::kChannel ? " ..." : " ";
    const std::string tally = text("108554") + CC_CMDITOA(out.kills) + " " + text("105019") +
                              CC_CMDITOA(out.losses) + tail;
    // Sets the flag together with the name, so a renamed row can be told from one that keeps its
    // own.
    auto rename = [&out](const std::string& name) {
        out.renamed = true;
        out.name = name;
    };
    switch (mail.battleType) {
        case 2: case 4: break;
        case 3:
            // A battle that was not lost shows the tally whether or not the report has its
            // generals; only the lost branches look at `detailed`. For point type 10, a winning
            // attacker gets "105700" and a losing one with details "105701".
            if (!lost) {
                rename(text(attackerSide ? pick(p, "105700", "105704", "105578") : pick(p, "105702", "105706", "105579")));
                out.summary = cut40(tally);
            } else if (detailed) {
                rename(text(attackerSide ? pick(p, "105701", "105705", "105582") : pick(p, "105703", "105707", "105580")));
                out.summary = cut40(tally);
            } else {
                rename(mail.senderLabel);
                out.summary = cut40(text("105535"));
            }
            break;
        case 6:
            rename(text("133053"));
            out.summary = cut40(text(lost ? "105580" : "105579"));
            break;
        case 7:
            rename(text(attackerSide ? (lost ? "115338" : "115337") : (lost ? "115340" : "115339")));
            out.summary = cut40(textWith("115341", {std::to_string(out.kills), std::to_string(out.losses)}));
            break;
        default:
            // Other battle types keep the title as summary unless `msReport` is 1.
            if (mail.msReport == 1) {
                rename(text("133053"));
                out.summary = cut40(text("133083"));
            }
    }
}

std::string plusValue(int value) { return "+ " + CC_CMDITOA(value); }

// A reward entry's "t" and "v".
bool rewardOf(engine::Ref* entry, int* type, int* value) {
    // An entry that is no dictionary yields false and leaves both outputs as they were.
    auto* reward = dynamic_cast<engine::Dictionary*>(entry);
    if (!reward) return false;
    *type = R::getInt(reward, "t");
    *value = R::getInt(reward, "v");
    return true;
}

// Covers the types without a branch of their own in preview(). The first switch serves both list
// kinds, the second only the mail box; a type in neither leaves the summary set by preview().
void otherPreview(HVRMailInfo& mail, Kind kind, MailRowTexts::Preview& out) {
    auto cut40 = [](std::string t) { return MailRowTexts::cut(std::move(t), 40); };
    auto rename = [&out](const std::string& name) {
        out.renamed = true;
        out.name = name;
    };
    const int p = mail.pointType;
    switch (mail.type) {
        case 6:
            rename(mail.title);
            out.summary = cut40(mail.contentText);
            return;
        case 8: {
            // Point type 10000 is tested before the key is chosen: such a mail shows its own
            // content, uncut, and no scout text.
            if (p == 10000) {
                rename(kind == Kind::kChannel ? mail.senderLabel : mail.title);
                out.summary = mail.contentText;
                return;
            }
            rename(text(p == 12 ? "105709" : p == 14 ? "115356" : p == 10 ? "105708" : "105527"));
            bool found = false;
            const std::string who = scoutWho(mail, &found);
            out.summary = cut40(found ? textWith("114101", {who}) : text("114101"));
            return;
        }
        case 9: {
            rename(text(pick(p, "105710", "105711", "105537")));
            if (p == 10 || p == 12) {
                out.summary = cut40(text(p == 10 ? "105712" : "105713"));
            } else {
                const engine::Vec2 tile = HVRWorldMapData::tileOfIndex(mail.occupyPointId);
                // The tile's coordinates are floats; the cast makes them print as "512" and not
                // "512.000000".
                out.summary = cut40(textWith("105538", {"", std::to_string(static_cast<int>(tile.x)),
                                                        std::to_string(static_cast<int>(tile.y))}));
            }
            return;
        }
        case 30: {
            if (kind == Kind::kChannel) {
                // The loop does not stop at a match, so with several entries marked as leader the
                // last one gives the name. With none the name stays empty.
                std::string leader;
                if (engine::Array* attackers = R::getArray(mail.bossDetail.get(), "attList"))
                    for (engine::Ref* entry : *attackers)
                        if (auto* one = dynamic_cast<engine::Dictionary*>(entry))
                            if (R::getInt(one, "leader") == 1) leader = R::getString(one, "name");
                out.summary = textWith("137450", {leader});
            } else {
                out.summary = cut40(mail.contentText);
            }
            return;
        }
        default: break;
    }
    // Channel rows stop here: types such as 14 or 28 keep the title that preview() cut to 30.
    if (kind == Kind::kChannel) return;
    switch (mail.type) {
        case 27:
            rename(text("103783"));
            return;
        case 14: {
            rename(text("108675"));
            // Takes the first reward entry of type 6. These entries use the keys "type" and
            // "value", unlike the "t" and "v" that rewardOf() reads.
            std::string exp;
            if (mail.exploreReward)
                for (engine::Ref* entry : *mail.exploreReward)
                    if (auto* reward = dynamic_cast<engine::Dictionary*>(entry))
                        if (R::getInt(reward, "type") == 6) {
                            exp = "+" + CC_CMDITOA(R::getInt(reward, "value"));
                            break;
                        }
            std::string traps;
            if (mail.trap && mail.trap->count() > 0) {
                // The count check above matters: back() needs at least one key. The number shown
                // is that of the last key returned.
                const std::vector<std::string> keys = mail.trap->allKeys();
                traps = CC_CMDITOA(R::getInt(mail.trap.get(), keys.back()));
            }
            out.summaryWraps = false;
            // The parts fill the slots from the left. With 500 and 7 the row reads "EXP", "+500",
            // the "105019" label, "7"; with only the 7, the label becomes the summary and "7" the
            // first value. With neither, the title stays.
            if (!exp.empty()) {
                out.summary = "EXP";
                out.values[0] = exp;
                if (!traps.empty()) {
                    out.values[1] = text("105019");
                    out.values[2] = traps;
                }
            } else if (!traps.empty()) {
                out.summary = text("105019");
                out.values[0] = traps;
            }
            return;
        }
        case 28:
            rename(mail.alliance.empty() ? mail.senderLabel : "(" + mail.alliance + ")" + mail.senderLabel);
            out.summary = cut40(mail.contentText);
            return;
        case 29:
            rename(mail.senderLabel);
            out.summary = cut40(mail.title);
            return;
        case 36: {
            rename(text("108675"));
            const auto* monster = dynamic_cast<const HVRMailAllianceMonsterInfo*>(&mail);
            // The name's text key is computed: index 2 gives "1000140". A mail of another class
            // counts as index 0.
            const int key = 1000138 + (monster ? monster->index : 0);
            out.summary = cut40(textWith("1000126", {text("1100001"), text(std::to_string(key))}));
            return;
        }
        case 5: {
            const auto* folder = dynamic_cast<const HVRMailResourceCellInfo*>(&mail);
            // A mail of another class and a folder without a reward both end in the fixed text.
            if (folder && folder->hasReward) {
                out.rewardIcon = HVRRewardController::getInstance()->getPicByType(folder->firstRewardType,
                                                                                folder->firstRewardValue);
                out.summary = plusValue(folder->firstRewardValue);
            } else {
                out.summary = text("108896");
            }
            return;
        }
        case 21: {
            const auto* folder = dynamic_cast<const HVRMailResourceHelpCellInfo*>(&mail);
            // Without a first report that holds rewards the title stays, and so does the wrapping,
            // which is switched off only after both checks.
            if (!folder || !folder->reports || folder->reports->count() == 0) return;
            const auto* first = dynamic_cast<const HVRMailResourceHelpInfo*>(folder->reports->objectAtIndex(0));
            if (!first || !first->reward || first->reward->count() == 0) return;
            out.summaryWraps = false;
            int index = 0;
            for (engine::Ref* entry : *first->reward) {
                int type = 0;
                int value = 0;
                // A malformed entry ends the list; what earlier entries wrote stays.
                if (!rewardOf(entry, &type, &value)) break;
                if (index == 0) {
                    out.rewardIcon = HVRRewardController::getInstance()->getPicByType(type, value);
                    out.summary = plusValue(value);
                } else if (index < 3) {
                    // The first entry is the summary, so values run one behind: entries 1 and 2 go
                    // to slots 0 and 1. A fourth entry puts "..." in slot 2 and stops, so at most
                    // three amounts show.
                    out.values[index - 1] = plusValue(value);
                } else {
                    out.values[2] = "...";
                    break;
                }
                ++index;
            }
            return;
        }
        default: return;
    }
}

}  // namespace

// Gives the age in its largest whole unit, rounded down: 7300 s becomes 2 with the "105591" unit.
// From 172800 s, two days, the date stands instead.
std::string MailRowTexts::ageText(int createTime) {
    const HVRGlobalData* data = HVRGlobalData::shared();
    const int64_t age = data->getWorldTime() - data->changeTime(createTime);
    const std::string after = " " + text("105593");
    if (age >= 172800) return HVRCommonUtils::timeStampToMD(createTime);
    // The number can be fixed, as ages from two days on have already returned.
    if (age >= 86400) return "1" + text("105592") + after;
    if (age >= 3600) return std::to_string(age / 3600) + text("105591") + after;
    if (age >= 60) return std::to_string(age / 60) + text("105590") + after;
    // Ages under 60 s, and negative ones when the mail's time lies ahead of the world time, show
    // as 1.
    return "1" + text("105590") + after;
}

// Shortens by characters, not bytes, so no UTF-8 sequence is split. The 3 allows for the dots, so
// cutting never lengthens a text: with n = 40, 43 characters stay whole and 44 become 40 plus
// "...". A negative n changes nothing, and returning early keeps it out of the unsigned
// comparison.
void MailRowTexts::resizeString(std::string& value, int n) {
    if (n < 0) return;
    if (HVRUtf8Utils::strlen(value.c_str()) > static_cast<size_t>(n) + 3)
        value = HVRCommonUtils::subStrByUtf8(value, 0, n) + "...";
}

std::string MailRowTexts::iconOf(const HVRMailInfo& mail, Kind kind) {
    const int type = mail.type;
    std::string picture;
    // Channel lists have flag pictures for fewer types: type 5, for one, gets its own flag in the
    // mail box but the fallback here.
    if (kind == Kind::kChannel) {
        switch (type) {
            case 4: case 6: case 8: case 9: case 10: case 15: case 16: case 30:
                picture = "mail_pic_flag_" + std::to_string(type);
                break;
            case 13: case 23: picture = mail.pic; break;
            default: break;
        }
    } else if (type == 0 || type == 1) {
        picture = "mail_pic_flag_1";
    } else if ((type >= 2 && type <= 12) || (type >= 14 && type <= 18) || type == 26 || type == 28 || type == 29 ||
               type == 30) {
        picture = "mail_pic_flag_" + std::to_string(type);
    } else if (type == 13 || type == 19 || type == 20 || type == 23 || type == 27) {
        picture = mail.pic;
    }
    // The fallback serves types without a picture as well as mails whose `pic` is empty. The
    // extension is added here, so `pic` must come without one.
    return picture.empty() ? "mail_pic_flag_2.png" : picture + ".png";
}

// Returns whether the report has its generals, not whether numbers were read: with fewer than two
// parts the outputs keep their values and the result is still true. "12_5" gives 12 kills and 5
// losses.
bool MailRowTexts::killsAndLosses(const HVRMailInfo& mail, int* kills, int* losses) {
    if (!mail.atkGen || mail.atkGen->count() == 0) return false;
    const std::vector<std::string> numbers =
        HVRRecordHelpers::split(HVRMailController::getInstance()->calculateKillandLoss(&mail), "_");
    if (numbers.size() >= 2) {
        *kills = static_cast<int>(std::strtol(numbers[0].c_str(), nullptr, 10));
        *losses = static_cast<int>(std::strtol(numbers[1].c_str(), nullptr, 10));
    }
    return true;
}

MailRowTexts::Preview MailRowTexts::preview(HVRMailInfo& mail, Kind kind) {
    Preview out;
    // Works on a copy, so replacing the line breaks for the mail box row leaves the mail's title
    // alone.
    std::string title = mail.title;
    if (kind == Kind::kMailBox) std::replace(title.begin(), title.end(), '\n', ' ');
    out.summary = kind == Kind::kChannel ? cut(title, 30) : title;
    out.icon = iconOf(mail, kind);
    const int type = mail.type;
    // These are the types for which iconOf() uses the mail's own `pic` in the mail box; the two
    // lists have to change together.
    out.customPicture = kind == Kind::kMailBox && (type == 13 || type == 19 || type == 20 || type == 23 || type == 27);
    // In a channel list type 18 goes on to otherPreview(), which has no case for it, so the cut
    // title stays.
    if (type == 18 && kind == Kind::kMailBox) {
        const auto* folder = dynamic_cast<const HVRMailMonsterCellInfo*>(&mail);
        const auto* report = folder && folder->reports && folder->reports->count() > 0
                                 ? dynamic_cast<const HVRMailMonsterInfo*>(folder->reports->objectAtIndex(0))
                                 : nullptr;
        // An empty folder keeps its title.
        if (report) {
            out.summary = HVRCommonUtils::getNameById(report->monsterId) + " " +
                          textWith("10000030", {HVRCommonUtils::getPropById(report->monsterId, "level")});
            // Result codes 1, 2 and 4 have their own text; the rest share "105117".
            const int code = report->result;
            out.values[0] = text(code == 1 ? "103758" : code == 2 ? "105118" : code == 4 ? "103786" : "105117");
        }
    } else if (type == 4) {
        battlePreview(mail, kind, out);
    } else {
        otherPreview(mail, kind, out);
    }
    // Counted last, once the branches have filled the slots; empty slots do not count.
    for (const std::string& value : out.values) out.valueCount += value.empty() ? 0 : 1;
    return out;
}
