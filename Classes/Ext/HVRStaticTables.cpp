/*
 * Defines the game's fixed tables and the small lookups over them. Lookups by action, number or
 * product id scan a table from the front and answer a pointer into it, or null when nothing
 * matches; the big-number lookup computes its index from the value instead. The texts are string
 * literals, so callers must not free them. Each table's length is a constant in the header: an
 * extra entry fails to compile, but a missing one leaves a null or default element at the end.
 */
#include "Ext/HVRStaticTables.h"

#include <cstring>

using engine::Color3B;

namespace HVRStaticTables {

// A city tint and its blinking partner sit 19 entries apart: tint 0 is {125, 118, 114} and its
// partner, entry 19, is {64, 59, 56}. A new tint needs an entry in both halves, kCityTintCount
// raised by one and kPaletteSize by two. Entries 5 and 14 are equal, so a colour does not identify
// its index.
const Color3B kPalette[kPaletteSize] = {
    // city tints
    {125, 118, 114}, {195, 27, 10}, {100, 155, 14}, {17, 83, 182}, {188, 63, 149}, {229, 106, 0},
    {101, 62, 124}, {120, 93, 55}, {15, 100, 7}, {12, 153, 133}, {216, 46, 31}, {16, 180, 58},
    {27, 110, 207}, {247, 71, 192}, {229, 106, 0}, {122, 34, 213}, {121, 96, 51}, {5, 122, 38},
    {7, 216, 219},
    // blinking city tints
    {64, 59, 56}, {124, 17, 20}, {58, 71, 14}, {5, 27, 108}, {141, 34, 89}, {129, 60, 0},
    {69, 14, 109}, {60, 41, 22}, {9, 70, 5}, {11, 73, 54}, {126, 19, 9}, {62, 94, 21},
    {14, 69, 162}, {151, 17, 84}, {129, 60, 0}, {63, 9, 110}, {55, 41, 20}, {8, 42, 20},
    {1, 144, 147},
};

// The extern declarations in the included header give these constants external linkage; a const at
// namespace scope is otherwise private to its file.
const Color3B kBrownColor(119, 33, 0);
const engine::Size kSize128x64(128, 64);
const Color3B kBlackColor(0, 0, 0);

const char* const kAnalyticsDefaultCategory = "System";
const char* const kScreenNone = "none";
const char* const kScreenLoading = "screen_loading";
const char* const kScreenCity = "screen_city";
const char* const kScreenWorld = "screen_world";

const char* const kSharedItemIds[kSharedItemIdCount] = {"731000", "731600", "733200", "734800"};

const MarchActionKey kMarchActionKeys[kMarchActionKeyCount] = {
    {"collect", "108560"}, {"camp", "108618"}, {"depart", "108562"}, {"return", "108572"}};

// Numbers 305 to 308 have no entry, so offsetByNumber(305) answers null; 302 and 303 share one
// offset.
const NumberedOffset kNumberedOffsets[kNumberedOffsetCount] = {
    {301, "236,52"}, {302, "223,38"}, {303, "223,38"}, {304, "242,45"}, {309, "214,45"}};

const char* const kSharedTextKeys[kSharedTextKeyCount] = {"108639", "108640", "108641",
                                                          "108642", "108643", "108644"};

const char* const kLocalFolder = "local/";
const char* const kDatabaseFileName = "database.local.xml";

// Joined keys stay distinct as long as no part contains this text itself.
const char* const kTimingKeySeparator = "@#$!~4r";

// Mind the commas when editing: C++ joins adjacent literals, so a lost comma turns two names into
// one, shifts the later entries and leaves a null at the end, all without a compile error.
const char* const kAnalyticsScreens[kAnalyticsScreenCount] = {
    "BlockFnctnl", "Base", "Warriorcamp", "Shootercamp", "Vehiclefactory", "Pop_ClctInf",
    "Pop_ClctShtr", "Pop_ClctVeh", "Militaryfactory", "Depot", "Institute", "Embassy", "Market",
    "Headquaters", "Logisticsservice", "Cafeteria", "Pop_Cafe", "Walls", "Radar", "Tower",
    "Eventcenter", "Assistancecenter", "Pop_Asstnt", "Nationalflag", "HnSBoard", "CharacterQuest",
    "CharacterCommander", "BoardTroops", "Playground", "Hospital", "Shelter", "Farm", "Oilwell",
    "Steelmill", "Alloymine", "Pop_RsrcFood", "Pop_RsrcFuel", "Pop_RsrcSteel", "Pop_RsrcAlloy",
    "BlockRsrc", "Unlockarea", "Prison", "BoardRsrc", "Speakers", "Zombie", "BuildQ1", "BuildQ2",
    "Quest", "QuestGetrwrds", "World", "HnSQmark", "Field", "PCity", "AllyPCity", "OthPCity",
    "RsrcDiamondmine", "RsrcFarm", "RsrcOilwell", "RsrcSteelmill", "RsrcAlloymine", "Zombieherd",
    "Ruin", "PMarchCmdr", "OthPMarchCmdr", "PMarch", "PScoutMarch", "PGatherMarch", "OthPMarch",
    "ZombieMarch", "PTroop", "AllyPTroop", "OthPTroop", "Favorite", "Map", "Distmark", "Home",
    "Dialog", "PInfo", "Rsrcbar", "Power", "VIP", "Buydiamond", "Chat", "Alliancehelp", "Mail",
    "Alliance", "Allianceinvitation", "Gift", "Alert", "Fire", "Base_Citybuff", "Base_Cityinfo",
    "Base_Upgrade", "Base_AccDmd", "Base_AccItm", "Base_Detail", "WrrCamp_Train",
    "WrrCamp_Upgrade", "WrrCamp_AccDmd", "WrrCamp_AccItm", "WrrCamp_Detail", "ShtrCamp_Train",
    "ShtrCamp_Upgrade", "ShtrCamp_AccDmd", "ShtrCamp_UgpAccItm", "ShtrCamp_Detail",
    "VhclFct_Train", "VhclFct_Upgrade", "VhclFct_AccDmd", "VhclFct_AccItm", "VhclFct_Detail",
    "MilFct_Craft", "MilFct_Upgrade", "MilFct_AccDmd", "MilFct_AccItm", "MilFct_Detail",
    "Depot_Upgrade", "Depot_AccDmd", "Depot_AccItm", "Depot_Detail", "Insttt_Reserch",
    "Insttt_Upgrade", "Insttt_AccDmd", "Insttt_AccItm", "Insttt_Detail", "Embsy_Reinfrcmnt",
    "Embsy_Help", "Embsy_Upgrade", "Embsy_AccDmd", "Embsy_AccItm", "Embsy_Detail", "Mrkt_Trade",
    "Mrkt_Upgrade", "Mrkt_AccDmd", "Mrkt_AccItm", "Mrkt_Detail", "HQ_AllncBtl", "HQ_Upgrade",
    "HQ_AccDmd", "HQ_AccItm", "HQ_Detail", "Lgstsvc_Upgrade", "Lgstsvc_AccDmd", "Lgstsvc_AccItm",
    "Lgstsvc_Detail", "Caf_Serve", "Caf_Upgrade", "Caf_AccDmd", "Caf_AccItm", "Caf_Detail",
    "Walls_Defend", "Walls_Upgrade", "Walls_AccDmd", "Walls_AccItm", "Walls_Detail",
    "Radar_Militaryinfo", "Radar_Upgrade", "Radar_AccDmd", "Radar_AccItm", "Radar_Detail",
    "Tower_Upgrade", "Tower_AccDmd", "Tower_AccItm", "Tower_Detail", "Asstcntr_Wish",
    "Asstcntr_Upgrade", "Asstcntr_AccDmd", "Asstcntr_AccItm", "Asstcntr_Detail", "Hospital_Heal",
    "Hospital_Upgrade", "Hospital_AccDmd", "Hospital_AccItm", "Hospital_Detail", "Shelter_Upgrade",
    "Shelter_AccDmd", "Shelter_AccItm", "Shelter_Detail", "Farm_Collect", "Farm_BoostDmd",
    "Farm_BoostItm", "Farm_Upgrade", "Farm_AccDmd", "Farm_AccItm", "Farm_Detail",
    "Oilwell_Collect", "Oilwell_BoostDmd", "Oilwell_BoostItm", "Oilwell_Upgrade", "Oilwell_AccDmd",
    "Oilwell_AccItm", "Oilwell_Detail", "Steelmill_Collect", "Steelmill_BoostDmd",
    "Steelmill_BoostItm", "Steelmill_Upgrade", "Steelmill_AccDmd", "Steelmill_AccItm",
    "Steelmill_Detail", "Alloymine_Collect", "Alloymine_BoostDmd", "Alloymine_BoostItm",
    "Alloymine_Upgrade", "Alloymine_AccDmd", "Alloymine_AccItm", "Alloymine_Detail",
    "Prison_Check", "Prison_Upgrade", "Prison_AccDmd", "Prison_AccItm", "Prison_Detail",
    "Field_Telept", "Field_TeleptInvt", "Field_Occupy", "Field_Addbkmk", "PCity_Enter",
    "PCity_Citybuff", "PCity_Mydetails", "Pcity_Addbkmk", "AllyPCity_Reinfrcmnt",
    "AllyPCity_Rsrchelp", "AllyPCity_Info", "AllyPCity_Addbkmk", "OthPCity_Attack",
    "OthPCity_Scout", "OthPCity_Info", "OthPCity_Declrwar", "OthPCity_Addbkmk",
    "RsrcDmdmine_Occupy", "RsrcDmdmine_Instrctn", "RsrcDmdmine_Addbkmk", "RsrcDmdmine_Recall",
    "RsrcFarm_Occupy", "RsrcFarm_Instrctn", "RsrcFarm_Addbkmk", "RsrcFarm_Recall",
    "RsrcOilwell_Occupy", "RsrcOilwell_Instrctn", "RsrcOilwell_Addbkmk", "RsrcOilwell_Recall",
    "RsrcSteelmill_Occupy", "RsrcSteelmill_Instrctn", "RsrcSteelmill_Addbkmk",
    "RsrcSteelmill_Recall", "RsrcAlloymine_Occupy", "RsrcAlloymine_Instrctn",
    "RsrcAlloymine_Addbkmk", "RsrcAlloymine_Recall", "Ruin_Explore", "Ruin_Instrctn",
    "Ruin_Addbkmk", "PMarchCmdr_Speedup", "PMarchCmdr_Recall", "PMarch_Speedup", "PMarch_Recall",
    "PMarch_Troops", "PScoutMarch_Speedup", "PScoutMarch_Recall", "PGatherMarch_Speedup",
    "PGatherMarch_Recall", "Ptroop_Recall", "Ptroop_Troopdetail", "Ptroop_Instrctn",
    "AllyPTroop_Info", "OthPTroop_Info",
};

// Each text holds exactly one comma, so a split there yields the key and the shown name.
const PaymentChannel kPaymentChannels[kPaymentChannelCount] = {
    {1, "paypal,PayPal"}, {2, "skrill,Skrill"}, {3, "paymaster,Paymaster"}};

// The ids do not follow the price: "zuanshi_6" costs 24.99 and "zuanshi_8" 0.99. There is no
// "zuanshi_7", so its lookup answers null.
const ProductPrice kProductPrices[kProductPriceCount] = {
    {"zuanshi_1", "4.99"},  {"zuanshi_2", "9.99"},  {"zuanshi_3", "19.99"}, {"zuanshi_4", "49.99"},
    {"zuanshi_5", "99.99"}, {"zuanshi_6", "24.99"}, {"zuanshi_8", "0.99"}};

// Single characters without a closing zero: read them by index, never as a C string.
const char kMagnitudeSuffixes[kMagnitudeSuffixCount] = {' ', 'K', 'M', 'G', 'T', 'P', 'E'};
// Index 1 stands for 10^4, index 2 for 10^8 and index 3 for 10^12, so an index counted in
// thousands does not fit this table.
const char* const kMagnitudeSuffixesCommon[kMagnitudeSuffixCount] = {" ", "万", "亿", "万亿",
                                                                     "亿亿", "万亿亿", "亿亿亿"};

// After "T" the single letters leave out g, k, m and t, which gives 22 letters for indexes 5 to
// 26. The same run then repeats doubled from 27, tripled from 49, fourfold from 71 and fivefold
// from 93, where the table ends at "hhhhh", index 99. So "a" starts at 10^15 and "aa" at 10^81.
const char* const kBigNumberSuffixesLatin[kBigNumberSuffixCount] = {
    " ", "K", "M", "G", "T", "a", "b", "c", "d", "e", "f", "h", "i", "j", "l", "n", "o", "p", "q",
    "r", "s", "u", "v", "w", "x", "y", "z", "aa", "bb", "cc", "dd", "ee", "ff", "hh", "ii", "jj",
    "ll", "nn", "oo", "pp", "qq", "rr", "ss", "uu", "vv", "ww", "xx", "yy", "zz", "aaa", "bbb",
    "ccc", "ddd", "eee", "fff", "hhh", "iii", "jjj", "lll", "nnn", "ooo", "ppp", "qqq", "rrr",
    "sss", "uuu", "vvv", "www", "xxx", "yyy", "zzz", "aaaa", "bbbb", "cccc", "dddd", "eeee",
    "ffff", "hhhh", "iiii", "jjjj", "llll", "nnnn", "oooo", "pppp", "qqqq", "rrrr", "ssss", "uuuu",
    "vvvv", "wwww", "xxxx", "yyyy", "zzzz", "aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee", "fffff",
    "hhhhh",
};

// Runs parallel to the Latin table, so one index serves both: entries 1 to 3 are the usual words
// for 10^3, 10^6 and 10^9, and the 22 characters from index 5 on repeat doubled from index 27,
// just as the letters do.
const char* const kBigNumberSuffixesChinese[kBigNumberSuffixCount] = {
    " ", "千", "百万", "十亿", "钛", "锕", "珀", "茨", "德", "谔", "坲", "赫", "依", "纪", "勒", "讷", "欧", "丕",
    "讫", "缛", "斯", "幽", "宇", "乌", "熙", "邑", "兹", "锕锕", "珀珀", "茨茨", "德德", "谔谔", "坲坲", "赫赫", "依依",
    "纪纪", "勒勒", "讷讷", "欧欧", "丕丕", "讫讫", "缛缛", "斯斯", "幽幽", "宇宇", "乌乌", "熙熙", "邑邑", "兹兹", "锕锕锕",
    "珀珀珀", "茨茨茨", "德德德", "谔谔谔", "坲坲坲", "赫赫赫", "依依依", "纪纪纪", "勒勒勒", "讷讷讷", "欧欧欧", "丕丕丕", "讫讫讫",
    "缛缛缛", "斯斯斯", "幽幽幽", "宇宇宇", "乌乌乌", "熙熙熙", "邑邑邑", "兹兹兹", "锕锕锕锕", "珀珀珀珀", "茨茨茨茨", "德德德德", "谔谔谔谔",
    "坲坲坲坲", "赫赫赫赫", "依依依依", "纪纪纪纪", "勒勒勒勒", "讷讷讷讷", "欧欧欧欧", "丕丕丕丕", "讫讫讫讫", "缛缛缛缛", "斯斯斯斯", "幽幽幽幽",
    "宇宇宇宇", "乌乌乌乌", "熙熙熙熙", "邑邑邑邑", "兹兹兹兹", "锕锕锕锕锕", "珀珀珀珀珀", "茨茨茨茨茨", "德德德德德", "谔谔谔谔谔", "坲坲坲坲坲",
    "赫赫赫赫赫",
};

const char* const flags[kFlagCount] = {"Blood", "Snow",  "Warhammer", "Tree",   "Cure",
                                       "Death", "Fire",  "Ocean",     "Sun",    "Wolf",
                                       "Angel", "Cattle", "FireWolf", "Grail", "Knight"};

// Compares the whole text, case included: "camp" gives "108618", "Camp" gives null.
const char* marchActionTextKey(const std::string& action) {
    for (const MarchActionKey& entry : kMarchActionKeys)
        if (action == entry.action) return entry.textKey;
    return nullptr;
}

const char* offsetByNumber(int number) {
    for (const NumberedOffset& entry : kNumberedOffsets)
        if (entry.number == number) return entry.offset;
    return nullptr;
}

const char* paymentChannel(int number) {
    for (const PaymentChannel& entry : kPaymentChannels)
        if (entry.number == number) return entry.keyAndName;
    return nullptr;
}

const char* productPrice(const std::string& productId) {
    for (const ProductPrice& entry : kProductPrices)
        if (productId == entry.productId) return entry.price;
    return nullptr;
}

// Counts the powers of 1,000 that the value reaches. For 1,500,000 the loop passes 1,000 and
// 1,000,000 and stops at 10^9, so the index is 2, "M". Values below 1,000, negative ones of any
// size and NaN never enter the loop and give 0; positive infinity runs to the end and gives -1.
int bigNumberSuffixIndex(double value) {
    // Compare with exact powers rather than dividing, so 10^9 lands on "G" and not below it.
    int index = 0;
    double power = 1000.0;
    while (value >= power) {
        ++index;
        // Leaving here keeps the index inside the suffix tables and ends the loop for infinity.
        // The largest power compared is about 10^300, still within the range of a double.
        if (index >= static_cast<int>(kBigNumberSuffixCount)) return -1;
        power *= 1000.0;
    }
    return index;
}

const char* bigNumberSuffix(double value, bool chinese) {
    int index = bigNumberSuffixIndex(value);
    // The check must precede the table access, as -1 would read before the array. Too large a
    // value gives an empty text, whereas a value below 1,000 gives the single blank of entry 0.
    if (index < 0) return "";
    return chinese ? kBigNumberSuffixesChinese[index] : kBigNumberSuffixesLatin[index];
}

}  // namespace HVRStaticTables
