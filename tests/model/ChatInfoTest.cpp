/*
 * Checks chat messages read from dictionaries, the list rows built from them or from mail dialogs,
 * and the block list. A message settles its sender name, picture, times and kind-dependent fields
 * while it is constructed, partly from shared state such as the player's own faction and the text
 * table, so the tests set that state first. Rows then take their values from a finished message,
 * or from a mail and a dialog. Bad input has to give defaults or clamped numbers.
 */
#include <climits>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRUrlImageCache.h"
#include "model/HVRChatInfo.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRShieldInfo.h"
#include "model/RecordTablesFixture.h"

using namespace engine;

namespace {

class ChatInfoTest : public RecordTablesTest {};

TEST_F(ChatInfoTest, FactionComesFromShiliOrTheOwnFactionOnTheAllianceChannel) {
    // Set before a record is built, because the constructor reads it. The value 2 differs from the
    // shili values 1 and 3 in the table, so the result tells which source was used.
    data()->playerInfo.shili = 2;
    struct Case {
        const char* type;
        const char* shili;  // null: key absent
        int expected;
    };
    const Case cases[] = {
        {"2", nullptr, 2},  // alliance channel: the player's own faction
        {"0", nullptr, 0},  // kingdom channel: none
        {"2", "1", 1},      // "shili" wins on any channel
        {"0", "3", 3},
    };
    for (const Case& c : cases) {
        Dictionary* d = makeDict({{"type", c.type}});
        if (c.shili) d->setObject(String::create(c.shili), "shili");
        EXPECT_EQ(HVRChatInfo(d).shili, c.expected) << "type " << c.type;
    }
}

TEST_F(ChatInfoTest, SenderPictureNames) {
    struct Case {
        const char* senderPic;
        const char* expected;
    };
    // A name that contains g0 gets .png added unless it already has it. "my_g0x.png" contains g0
    // as well and would end in .png.png without that second check.
    const Case cases[] = {
        {"g012", "g012.png"},          // a built-in head becomes its file
        {"g012.png", "g012.png"},      // a file name stays
        {"", "g026.png"},              // none: the default head
        {"avatar7", "avatar7"},        // no "g0": stored as it is
        {"my_g0x.png", "my_g0x.png"},  // already a file
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HVRChatInfo(makeDict({{"senderPic", c.senderPic}})).senderPic, c.expected) << c.senderPic;
        // The setter has to follow the same rule as the constructor, so it is compared with the
        // same column.
        HVRChatInfo info;
        info.setSenderPic(c.senderPic);
        EXPECT_EQ(info.senderPic, c.expected);
    }
    // "icon" replaces the picture as received, without the name rule.
    EXPECT_EQ(HVRChatInfo(makeDict({{"senderPic", "g012"}, {"icon", "g013"}})).senderPic, "g013");
    // No key at all reads as the empty name.
    EXPECT_EQ(HVRChatInfo(makeDict({})).senderPic, "g026.png");
}

TEST_F(ChatInfoTest, HeadPictureHelpers) {
    // "0" and the empty text both stand for no head here, and the fallback is g044, not the g026
    // of a chat message. The size suffix goes between name and extension: g012 becomes
    // g012_bust.png.
    EXPECT_EQ(HVRCommonUtils::getUserHeadPic("0"), "g044.png");
    EXPECT_EQ(HVRCommonUtils::getUserHeadPic(""), "g044.png");
    EXPECT_EQ(HVRCommonUtils::getUserBustPic("g012"), "g012_bust.png");
    EXPECT_EQ(HVRCommonUtils::getUserMiddlePic("0"), "g044_middle.png");
    EXPECT_EQ(HVRCommonUtils::getCustomPicUrl("", 3), "");
    struct Case {
        int flag;
        int version;
        bool expected;
    };
    // A custom picture is used with the flag on and a version from 1 to 999999; 0 and 1000000 are
    // the first values outside that range.
    const Case cases[] = {{1, 1, true}, {1, 999999, true}, {1, 0, false}, {1, 1000000, false}, {1, -4, false},
                          {0, 5, false}};
    for (const Case& c : cases) {
        HVRUploadImageController::shared()->setUploadImageFlag(c.flag);
        EXPECT_EQ(HVRCommonUtils::isUseCustomPic(c.version), c.expected) << c.flag << "/" << c.version;
    }
}

TEST_F(ChatInfoTest, OptionalKeysReplaceTheirBaseKeys) {
    // Both keys of a pair are present with different values to show which one wins: name over
    // senderName, message over msg, abbr over asn, translate over translationMsg, lang over
    // originalLang.
    HVRChatInfo info(makeDict({{"senderName", "Ann"}, {"name", "Bob"}, {"msg", "hi"}, {"message", "hello"},
                               {"asn", "AAA"}, {"abbr", "BBB"}, {"translationMsg", "t1"}, {"translate", "t2"},
                               {"originalLang", "en"}, {"lang", "de"}}));
    EXPECT_EQ(info.senderName, "Bob");
    EXPECT_EQ(info.msg, "hello");
    EXPECT_EQ(info.asn, "BBB");
    EXPECT_EQ(info.translationMsg, "t2");
    EXPECT_EQ(info.originalLang, "de");
    EXPECT_EQ(info.constant, 1);

    HVRChatInfo plain(makeDict({{"senderName", "Ann"}, {"msg", "hi"}, {"type", "2"}}));
    EXPECT_EQ(plain.senderName, "Ann");
    EXPECT_EQ(plain.msg, "hi");
    EXPECT_EQ(plain.typeCopy, 2);
    EXPECT_EQ(HVRChatInfo(makeDict({})).typeCopy, 0);

    // The system sender is named by its text.
    EXPECT_EQ(HVRChatInfo(makeDict({{"senderUid", "3000002"}, {"senderName", "x"}})).senderName, "System");
}

TEST_F(ChatInfoTest, TimesInSecondsAndTheBanEndOnTheWorldClock) {
    data()->setWorldTime(1000, 8);
    // time is only cut to seconds, while banTime is also moved into the zone: 100000 ms are 100 s,
    // and 8 * 3600 more gives 28900. An end of 0 or less stays 0, because adding the zone would
    // make a ban out of none.
    HVRChatInfo info(makeDict({{"time", "1450000123999"}, {"banTime", "100000"}}));
    EXPECT_EQ(info.time, 1450000123);
    EXPECT_EQ(info.banTime, 28900);
    EXPECT_EQ(HVRChatInfo(makeDict({{"banTime", "0"}})).banTime, 0);
    EXPECT_EQ(HVRChatInfo(makeDict({{"banTime", "-5000"}})).banTime, 0);
}

TEST_F(ChatInfoTest, PostKindsReadTheirOwnKeys) {
    // The dictionary carries the keys of four kinds at once, so the post number alone decides
    // which field is filled: 5 for the shared report, 7 for the equipment, 9 for the team, 10 for
    // the lottery. reportUid is filled in all five cases.
    Dictionary* base = makeDict({{"reportUid", "r1"}, {"equipId", "44"}, {"teamUuid", "t9"}, {"lotteryInfo", "l3"}});
    struct Case {
        const char* post;
        const char* sharedReportUid;
        int equipId;
        const char* teamUuid;
        const char* lotteryInfo;
    };
    const Case cases[] = {
        {"0", "", 0, "", ""},
        {"5", "r1", 0, "", ""},
        {"7", "", 44, "", ""},
        {"9", "", 0, "t9", ""},
        {"10", "", 0, "", "l3"},
    };
    for (const Case& c : cases) {
        base->setObject(String::create(c.post), "post");
        HVRChatInfo info(base);
        EXPECT_EQ(info.reportUid, "r1");
        EXPECT_EQ(info.sharedReportUid, c.sharedReportUid) << "post " << c.post;
        EXPECT_EQ(info.equipId, c.equipId) << "post " << c.post;
        EXPECT_EQ(info.teamUuid, c.teamUuid) << "post " << c.post;
        EXPECT_EQ(info.lotteryInfo, c.lotteryInfo) << "post " << c.post;
    }
}

TEST_F(ChatInfoTest, BattleReportSharesNameTheAttackerOrTheDefender) {
    // The number in reportLang picks the person: 115280 names the attacker, 115277 the defender.
    // The finished text replaces the msg that was sent, and the alliance tag goes before the name
    // in brackets only when one is present.
    HVRChatInfo attack(makeDict({{"post", "4"}, {"msg", "raw"}, {"reportLang", "115280"}, {"reportAtt", "Ann"},
                                 {"reportAttAbbr", "AAA"}, {"reportDef", "Bob"}}));
    EXPECT_EQ(attack.msg, "(AAA)Ann attacked a city");
    HVRChatInfo untagged(makeDict({{"post", "4"}, {"reportLang", "115280"}, {"reportAtt", "Ann"}}));
    EXPECT_EQ(untagged.msg, "Ann attacked a city");
    HVRChatInfo defence(makeDict({{"post", "4"}, {"reportLang", "115277"}, {"reportAtt", "Ann"}, {"reportDef", "Bob"},
                                  {"reportDefAbbr", "BBB"}}));
    EXPECT_EQ(defence.msg, "(BBB)Bob held the wall");
}

TEST_F(ChatInfoTest, AllianceNoticesAreMarkedAndLookedUp) {
    // The text has to be in the table before the message is built, because the constructor does
    // the lookup.
    HVRLocalController::shared()->TextINIManager()->parseText("77000054=Glad to join you all!\n");
    HVRChatInfo notice(makeDict({{"type", "2"}, {"msg", "77000054_sanbuqujp20150921"}}));
    EXPECT_TRUE(notice.isNotice);
    EXPECT_EQ(notice.msg, "Glad to join you all!");
    // Only on the alliance channel.
    HVRChatInfo kingdom(makeDict({{"type", "0"}, {"msg", "77000054_sanbuqujp20150921"}}));
    EXPECT_FALSE(kingdom.isNotice);
    EXPECT_EQ(kingdom.msg, "77000054_sanbuqujp20150921");
    // Another player cannot make the receiver show any other text of the table.
    for (const char* raw : {"90001_sanbuqujp20150921", "77000056_sanbuqujp20150921", "x77000053_sanbuqujp20150921",
                            "77000053_sanbuqujp20150921tail", "_sanbuqujp20150921"}) {
        // The whole message must be an accepted number followed by the suffix, with nothing before
        // or after. These fail on the number or on that shape, so they keep their text as received
        // and aren't marked.
        HVRChatInfo other(makeDict({{"type", "2"}, {"msg", raw}}));
        EXPECT_FALSE(other.isNotice) << raw;
        EXPECT_EQ(other.msg, raw);
    }
}

TEST_F(ChatInfoTest, BadValuesGiveTheDefaults) {
    const std::initializer_list<const char*> keys = {
        "senderUid", "type", "senderName", "name", "msg", "message", "time", "asn", "abbr", "vip", "post", "gmFlag",
        "banTime", "itemId", "seqId", "lastUpdateTime", "shili", "honor", "senderPic", "icon", "reportLang",
        "senderPicVer", "equipId"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber, BadValue::HugeExponent}) {
        SCOPED_TRACE(badValueName(kind));
        HVRChatInfo info(makeBadDict(keys, kind));
        bool container = kind == BadValue::Dictionary || kind == BadValue::Array;
        if (container) {
            EXPECT_EQ(info.type, 0);
            EXPECT_EQ(info.time, 0);
            EXPECT_EQ(info.senderName, "");
            EXPECT_EQ(info.msg, "");
            EXPECT_EQ(info.senderPic, "");  // "icon" replaces it with the empty text
            EXPECT_EQ(info.banTime, 0);
        }
        // banTime gets the zone added and still ends at INT_MAX, so the limit has to hold for the
        // sum as well.
        if (isHuge(kind)) {
            EXPECT_EQ(info.vip, INT_MAX);
            EXPECT_EQ(info.time, INT_MAX);
            EXPECT_EQ(info.banTime, INT_MAX);
        }
        if (kind == BadValue::HugeNegative) {
            EXPECT_EQ(info.banTime, 0);
        }
        // Building a row from such a message must work too, whatever its fields ended up holding.
        HVRChatMailInfo* row = HVRChatMailInfo::create(info, false);
        ASSERT_NE(row, nullptr);
    }
    HVRChatInfo none(nullptr);
    EXPECT_EQ(none.senderPic, "g026.png");
    EXPECT_EQ(none.constant, 1);
}

TEST_F(ChatInfoTest, ChatRowCopiesTheMessage) {
    data()->playerInfo.uid = "me";
    // A message with post 7 shares equipment, so the row text comes from this entry, with the
    // second member first: "3|Helmet". The entry must exist before the row is created.
    HVREquipmentController::getInstance()->getEquipEntry(44) = {"Helmet", "3"};
    HVRChatInfo message(makeDict({{"senderUid", "me"}, {"type", "2"}, {"vip", "4"}, {"post", "7"}, {"equipId", "44"},
                                  {"msg", "look"}, {"senderPic", "g012"}, {"time", "60000"}, {"itemId", "9"}}));
    HVRChatMailInfo* row = HVRChatMailInfo::create(message, true);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->isMail, 1);
    EXPECT_EQ(row->channel, 1);
    EXPECT_EQ(row->msgType, 2);
    EXPECT_TRUE(row->isSelfMsg);
    EXPECT_EQ(row->vipText, "VIP 4");
    EXPECT_EQ(row->pic, "g012.png");
    EXPECT_EQ(row->msg, "look");
    EXPECT_EQ(row->time, 60);
    EXPECT_FALSE(row->timeText().empty());
    EXPECT_EQ(row->text, "3|Helmet");
    EXPECT_EQ(row->itemId, 9);

    // The message is a temporary that ends with this statement, so what is checked below must be
    // held by the row itself. Without a type it belongs to channel 0, and without a vip level the
    // vip text stays empty.
    HVRChatMailInfo* kingdom = HVRChatMailInfo::create(HVRChatInfo(makeDict({{"senderUid", "other"}})), false);
    EXPECT_EQ(kingdom->channel, 0);
    EXPECT_EQ(kingdom->isMail, 0);
    EXPECT_FALSE(kingdom->isSelfMsg);
    EXPECT_EQ(kingdom->vipText, "");
    EXPECT_EQ(kingdom->text, "");
}

TEST_F(ChatInfoTest, ChatRowFindsTheCachedCustomPicture) {
    HVRUploadImageController::shared()->setUploadImageFlag(1);
    // The address is joined from this root, a folder, the uid and the picture version: u42 with
    // version 3 ends in u42_3.jpg. The root brings its own closing slash.
    HVRUploadImageController::shared()->picServerUrl = "http://pics.example/";
    HVRChatInfo message(makeDict({{"senderUid", "u42"}, {"senderPicVer", "3"}}));
    HVRChatMailInfo* before = HVRChatMailInfo::create(message, false);
    EXPECT_EQ(before->customPicUrl, "http://pics.example/HVRUploads/u42_3.jpg");
    EXPECT_EQ(before->cachedPicPath, FileUtils::getInstance()->getWritablePath() + "cache_157c7dc566d7115d6a24bacf45231765");
    EXPECT_FALSE(before->isPicCached);
    FileUtils::getInstance()->writeStringToFile("jpeg", before->cachedPicPath);
    // isPicCached is filled when a row is created, so a new row is made after the file is written.
    EXPECT_TRUE(HVRChatMailInfo::create(message, false)->isPicCached);

    // Switched off: no address at all.
    HVRUploadImageController::shared()->setUploadImageFlag(0);
    EXPECT_EQ(HVRChatMailInfo::create(message, false)->customPicUrl, "");
}

TEST_F(ChatInfoTest, MailRowsTellOwnAndModeratorMessages) {
    data()->playerInfo.uid = "me";
    data()->playerInfo.name = "Me";
    data()->playerInfo.pic = "g030";
    HVRMailInfo* mail = HVRMailInfo::create();
    HVRMailDialogInfo* own = HVRMailDialogInfo::create();
    // With type 23 the row counts as the player's own although uid says someone else, and name and
    // picture come from playerInfo. The picture stays g030, so the .png rule of chat messages
    // isn't applied here.
    own->parse(makeDict({{"type", "23"}, {"uid", "someone"}, {"contents", "hi"}, {"createTime", "5000"}}));
    HVRChatMailInfo* row = HVRChatMailInfo::create(mail, own, true, 4);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isSelfMsg);
    EXPECT_EQ(row->senderName, "Me@mod");
    EXPECT_EQ(row->pic, "g030");
    EXPECT_EQ(row->msgType, 3);
    EXPECT_EQ(row->channel, 4);
    EXPECT_EQ(row->post, 200);
    EXPECT_EQ(row->time, 5);

    HVRMailDialogInfo* other = HVRMailDialogInfo::create();
    other->parse(makeDict({{"type", "1"}, {"uid", "u2"}, {"fromName", "Ann"}, {"tipFlag", "1"}}));
    HVRChatMailInfo* theirs = HVRChatMailInfo::create(mail, other, true, 0);
    EXPECT_FALSE(theirs->isSelfMsg);
    EXPECT_EQ(theirs->senderName, "Ann");
    EXPECT_EQ(theirs->senderUid, "u2");
    // Moderator messages differ by side: post is 200 for the own one above and 100 for this one,
    // received with tipFlag 1.
    EXPECT_EQ(theirs->post, 100);

    EXPECT_EQ(HVRChatMailInfo::create(nullptr, other, true, 0), nullptr);
}

TEST_F(ChatInfoTest, BlockList) {
    HVRChatShieldInfo shield;
    shield.maxCount = 2;
    EXPECT_FALSE(shield.isReachLimit());
    shield.addToList(makeDict({{"other", "u1"}, {"uuid", "s1"}, {"name", "Ann"}, {"repLevel", "3"}, {"power", "900"}}));
    // An already blocked uid changes nothing.
    shield.addToList(makeDict({{"other", "u1"}, {"uuid", "s2"}, {"name", "Changed"}}));
    // Stops the test if the entry is missing, because the lines below follow the pointer from
    // getShieldInfo, which is null for an unknown uid.
    ASSERT_EQ(shield.getList()->count(), 1u);
    EXPECT_EQ(shield.getUuid("u1"), "s1");
    EXPECT_EQ(shield.getShieldInfo("u1")->name, "Ann");
    EXPECT_EQ(shield.getShieldInfo("u1")->repLevel, 3);
    EXPECT_EQ(shield.getShieldInfo("u1")->power, 900);
    EXPECT_EQ(shield.getUuid("nobody"), "");
    EXPECT_EQ(shield.getShieldInfo("nobody"), nullptr);

    shield.addToList(makeDict({{"other", "u2"}}));
    EXPECT_TRUE(shield.isReachLimit());
    // Removal goes by the blocked uid, not by the uuid of the entry, which would be s1 here.
    shield.removeFromList("u1");
    EXPECT_FALSE(shield.isShield("u1"));
    EXPECT_TRUE(shield.isShield("u2"));

    // parse replaces the list; elements that are no dictionaries are skipped.
    shield.parse(makeArray({makeDict({{"other", "u3"}}), "junk", makeDict({{"other", "u4"}})}));
    EXPECT_EQ(shield.getList()->count(), 2u);
    // u4 stands after the skipped text, which shows that reading goes on past a bad element.
    EXPECT_TRUE(shield.isShield("u4"));
    // A null array only empties the list.
    shield.parse(nullptr);
    EXPECT_EQ(shield.getList()->count(), 0u);
    shield.addToList(nullptr);
    EXPECT_EQ(shield.getList()->count(), 0u);
}

}  // namespace
