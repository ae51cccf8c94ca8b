/*
 * Runs the pack installer against real zips and folders and checks that a pack goes in whole or
 * not at all. Each fixture test starts from a small scratch tree. The install() helper writes a
 * zip beside the target and announces its true digest, and expectUntouched() compares the whole
 * tree with its starting state. Tests that need a wrong digest, limits or a place call
 * HVRPackInstaller::install directly. Table rows share one tree, so a row that installs something
 * has to be undone before a later check relies on the old files. Entry names, places, versions and
 * digests are also tested as plain yes-or-no calls without a zip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Ext/HVRPackInstaller.h"
#include "Ext/HVRPackVersion.h"
#include "platform/ReplacedFiles.h"
#include "packs/PackFixture.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder: "root/" holds the target "root/target/" and a file beside it that no pack may
// touch.
class PackInstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Paths are built by plain concatenation, so root and target both have to end in a slash.
        root = makeTempDir("hvr-pack-");
        target = root + "target/";
        fs::create_directories(target);
        writeFile(root + "outside.txt", "keep");
        writeFile(target + "lua/main.lua", "old main");
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Writes the zip beside the target and installs it with its own digest.
    HVRPackInstaller::Result install(const PackZip& zip) {
        const std::string path = root + "pack.zip";
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning Result can't do.
        EXPECT_TRUE(zip.writeTo(path));
        return HVRPackInstaller::install(path, HVRPackInstaller::md5OfFile(path), target);
    }
    // Nothing outside the target changed and the old pack stayed whole.
    void expectUntouched() {
        std::map<std::string, std::string> all = snapshot(root);
        // The zip is the test's own file inside root, so it is dropped before the comparison.
        all.erase("pack.zip");
        // Comparing the full map catches added and missing files as well as changed ones.
        EXPECT_EQ(all, (std::map<std::string, std::string>{{"outside.txt", "keep"}, {"target/lua/main.lua", "old main"}}));
        // The snapshot lists regular files only, so an empty staging folder left behind would show
        // up only here.
        EXPECT_FALSE(exists(target + HVRPackInstaller::kStagingFolder));
    }

    std::string root;
    std::string target;
};

TEST_F(PackInstallerTest, EntryNames) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Two dots count only as a whole path part: "a..b/c" and "..lua" are fine, while "lua/.." is
    // refused although it climbs no higher than the target. "" and "./" are refused because they
    // name nothing below it.
    const Case cases[] = {
        {"lua/main.lua", true},   {"lua/", true},         {"./lua/a.lua", true},   {"lua//a.lua", true},
        {"a..b/c", true},         {"..lua", true},        {"../evil", false},      {"lua/../../evil", false},
        {"lua/..", false},        {"/etc/passwd", false}, {"C:evil", false},       {"lua\\..\\evil", false},
        {"", false},              {"./", false},          {".pack-staging/x", false}, {"..", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HVRPackInstaller::isSafeEntryName(c.name), c.safe);
    }
}

TEST_F(PackInstallerTest, InstallsFoldersAndFilesOverTheOldOnes) {
    PackZip zip;
    zip.add("lua/").add("lua/main.lua", "new main").add("lua/ccbi/").add("lua/ccbi/A.ccbi", "{}").add(
        "dresource/goods.plist", std::string(100000, 'p'));
    HVRPackInstaller::Result result = install(zip);
    ASSERT_TRUE(result.ok) << result.error;
    // The result lists files in the order of the zip and leaves out the folder entries "lua/" and
    // "lua/ccbi/".
    EXPECT_EQ(result.files, (std::vector<std::string>{"lua/main.lua", "lua/ccbi/A.ccbi", "dresource/goods.plist"}));
    EXPECT_EQ(readFile(target + "lua/main.lua"), "new main");
    EXPECT_EQ(readFile(target + "dresource/goods.plist"), std::string(100000, 'p'));
    EXPECT_TRUE(fs::is_directory(target + "lua/ccbi"));
    EXPECT_FALSE(exists(target + HVRPackInstaller::kStagingFolder));
    EXPECT_EQ(readFile(root + "outside.txt"), "keep");
}

// The readers of files (the kept layouts) hear of what a pack replaced: a folder the target has by
// its name once, however many files it took; a folder that went in whole; a file at the top. A pack
// that is refused tells of nothing.
TEST_F(PackInstallerTest, TellsTheFileSystemWhatItReplaced) {
    std::vector<std::string> told;
    const int listener = engine::ReplacedFiles::listen([&told](const std::string& path) { told.push_back(path); });
    // The listener hears resolved paths, so the expected ones start from the canonical target; a
    // temporary folder reached through a link would not match otherwise.
    const std::string real = fs::canonical(target).string() + "/";
    PackZip zip;
    zip.add("lua/main.lua", "new main").add("lua/a.lua", "a").add("lua/ccbi/A.ccbi", "{}").add("text_en.ini", "t");
    ASSERT_TRUE(install(zip).ok);
    // Sorted because the order of the calls is not part of what is tested.
    std::sort(told.begin(), told.end());
    // Four files make three calls: main.lua and a.lua share the existing "lua", "lua/ccbi" is new
    // and goes in whole, and text_en.ini stands for itself.
    EXPECT_EQ(told, (std::vector<std::string>{real + "lua", real + "lua/ccbi", real + "text_en.ini"}));
    EXPECT_EQ(readFile(target + "lua/ccbi/A.ccbi"), "{}");
    told.clear();
    EXPECT_FALSE(install(PackZip().add("lua/main.lua", "evil").add("../evil", "x")).ok);
    EXPECT_TRUE(told.empty());
    // The callback writes into the local vector, so it is taken off before that vector goes out of
    // scope.
    engine::ReplacedFiles::stopListening(listener);
}

// Every way a pack can be bad: the whole pack is refused, the old files stay, nothing outside the
// target changes and no staging is left behind.
TEST_F(PackInstallerTest, BadPacksInstallNothing) {
    struct Case {
        const char* what;
        PackZip zip;
    };
    std::vector<Case> cases;
    // The good entry comes first on purpose: an installer that wrote entries as it read them would
    // already have replaced main.lua when it met the bad one.
    cases.push_back({"climbs out", PackZip().add("lua/main.lua", "evil main").add("../evil", "x")});
    // From the target this resolves to root/outside.txt, the very file expectUntouched() reads
    // back.
    cases.push_back({"climbs out later", PackZip().add("lua/main.lua", "evil").add("lua/../../outside.txt", "x")});
    cases.push_back({"absolute", PackZip().add("lua/main.lua", "evil").add("/tmp/hvr-evil-absolute", "x")});
    cases.push_back({"backslashes", PackZip().add("lua/main.lua", "evil").add("..\\evil", "x")});
    cases.push_back({"into staging", PackZip().add("lua/main.lua", "evil").add(".pack-staging/x", "x")});
    // "lua" is already a folder in the target, so a file can't take its name.
    cases.push_back({"file over a folder", PackZip().add("lua/main.lua", "evil").add("lua", "x")});
    // The reverse clash: main.lua is a file there and would have to become a folder.
    cases.push_back({"folder under a file", PackZip().add("lua/main.lua/x", "evil")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HVRPackInstaller::Result result = install(c.zip);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        expectUntouched();
    }
    // This path lies outside root, where the snapshot can't see it.
    EXPECT_FALSE(exists("/tmp/hvr-evil-absolute"));
}

TEST_F(PackInstallerTest, DigestAndDamage) {
    const std::string path = root + "pack.zip";
    ASSERT_TRUE(PackZip().add("lua/main.lua", std::string(5000, 'n')).writeTo(path));
    const std::string digest = HVRPackInstaller::md5OfFile(path);
    EXPECT_EQ(digest, referenceMd5(readFile(path)));

    // Wrong, missing or unreadable digests: nothing is even unpacked.
    for (const std::string& md5 : {std::string(32, '0'), std::string(), std::string("not-a-digest")}) {
        SCOPED_TRACE(md5);
        EXPECT_FALSE(HVRPackInstaller::install(path, md5, target).ok);
        expectUntouched();
    }
    // The digest compares without regard to case.
    std::string upper = digest;
    // toupper is undefined for negative values, hence the cast to unsigned char first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(HVRPackInstaller::install(path, upper, target).ok);
    EXPECT_EQ(readFile(target + "lua/main.lua"), std::string(5000, 'n'));
    // The install above succeeded, so the old content is put back for the expectUntouched() calls
    // below.
    writeFile(target + "lua/main.lua", "old main");

    // A cut-off zip, a damaged entry (its checksum fails) and bytes that are no zip at all, each
    // announced with its own digest.
    std::string bytes = readFile(path);
    std::string damaged = bytes;
    // A zip's local header takes 30 bytes and the name "lua/main.lua" 12, so without an extra
    // field the data starts at offset 42. A different first entry name may need another offset
    // here.
    damaged[45] = static_cast<char>(damaged[45] ^ 0x55);  // inside the compressed data
    for (const std::string& bad : {bytes.substr(0, bytes.size() / 2), damaged, std::string("<html>404</html>")}) {
        writeFile(path, bad);
        // With a matching digest the refusal has to come from reading the zip, not from the digest
        // check.
        EXPECT_FALSE(HVRPackInstaller::install(path, referenceMd5(bad), target).ok);
        expectUntouched();
    }
    EXPECT_FALSE(HVRPackInstaller::install(root + "missing.zip", digest, target).ok);
}

TEST_F(PackInstallerTest, LimitsBoundWhatAPackMayUnpack) {
    const std::string path = root + "pack.zip";
    ASSERT_TRUE(PackZip().add("lua/a.lua", std::string(3000, 'a')).add("lua/b.lua", std::string(3000, 'b')).writeTo(path));
    const std::string digest = HVRPackInstaller::md5OfFile(path);
    struct Case {
        const char* what;
        HVRPackInstaller::Limits limits;
        bool ok;
    };
    // The limits are total bytes, bytes of one entry and number of entries, all inclusive. The
    // pack holds two files of 3000 bytes, so {6000, 3000, 2} just fits and each refused row lowers
    // one value by one.
    const Case cases[] = {
        {"within", {6000, 3000, 2}, true},
        {"total", {5999, 3000, 2}, false},
        {"one entry", {6000, 2999, 2}, false},
        {"entries", {6000, 3000, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what an earlier row installed, so the check below speaks for this row alone. In
        // the "total" row a.lua would fit by itself, yet it must not appear.
        fs::remove_all(target + "lua/a.lua");
        EXPECT_EQ(HVRPackInstaller::install(path, digest, target, c.limits).ok, c.ok);
        EXPECT_EQ(exists(target + "lua/a.lua"), c.ok);
    }
}

// A folder of the target that is a link to somewhere else is not followed out.
TEST_F(PackInstallerTest, LinksOutOfTheTargetAreNotFollowed) {
    fs::create_directories(root + "elsewhere");
    // The link leads to a folder inside root but outside the target, so a write through it would
    // land in "elsewhere".
    fs::create_directory_symlink(root + "elsewhere", target + "dresource");
    HVRPackInstaller::Result result = install(PackZip().add("dresource/goods.plist", "p"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(fs::is_empty(root + "elsewhere"));
}

}  // namespace

namespace {

using Place = HVRPackInstaller::Place;

TEST_F(PackInstallerTest, EachKindOfPackHasItsPlace) {
    struct Case {
        Place place;
        const char* name;
        bool belongs;
    };
    // Names are judged after "./" and doubled slashes are dropped. Lua and Texture take only what
    // lies below their folder, so a bare "lua" is refused while "lua/" passes. Configuration takes
    // top-level files only, and not UserDefault.xml despite its ending. Place::Any accepts
    // UserDefault.json but still refuses names that climb out.
    const Case cases[] = {
        {Place::Lua, "lua/", true},
        {Place::Lua, "lua/main.lua", true},
        {Place::Lua, "./lua//pack/a.lua", true},
        {Place::Lua, "lua", false},
        {Place::Lua, "luas/a.lua", false},
        {Place::Lua, "UserDefault.json", false},
        {Place::Lua, "dresource/goods.plist", false},
        {Place::Lua, "text_en.ini", false},
        {Place::Lua, "lua/../UserDefault.json", false},
        {Place::Texture, "dresource/", true},
        {Place::Texture, "dresource/_alpha_goods.pkm", true},
        {Place::Texture, "dresource", false},
        {Place::Texture, "lua/main.lua", false},
        {Place::Texture, "UserDefault.json", false},
        {Place::Texture, "database.local.xml", false},
        {Place::Configuration, "text_en.ini", true},
        {Place::Configuration, "./database.local.xml", true},
        {Place::Configuration, "UserDefault.json", false},
        {Place::Configuration, "UserDefault.xml", false},
        {Place::Configuration, "UserDefault.json.bak", false},
        {Place::Configuration, "settings.json", false},
        {Place::Configuration, "tmp_update.zip", false},
        {Place::Configuration, "lua/main.lua", false},
        {Place::Configuration, "lua/text.ini", false},
        {Place::Configuration, "dresource/goods.xml", false},
        {Place::Configuration, "texts/", false},
        {Place::Configuration, "text en.ini", false},
        {Place::Configuration, "../text_en.ini", false},
        {Place::Any, "UserDefault.json", true},
        {Place::Any, "../evil", false},
    };
    for (const Case& c : cases) {
        // A scoped enum doesn't convert to a number by itself, so the trace casts it.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.place)) + " " + c.name);
        EXPECT_EQ(HVRPackInstaller::belongsTo(c.place, c.name), c.belongs);
    }
}

// One entry out of its kind's place refuses the whole pack, whatever came before it, and the
// reason names the entry.
TEST_F(PackInstallerTest, AnEntryOutOfPlaceRefusesTheWholePack) {
    struct Case {
        Place place;
        PackZip zip;
        const char* entry;
    };
    // Each pack opens with an entry that fits its place, so a refusal also shows that the earlier
    // entry was not kept.
    const Case cases[] = {
        {Place::Lua, PackZip().add("lua/main.lua", "evil").add("UserDefault.json", "{}"), "UserDefault.json"},
        {Place::Lua, PackZip().add("lua/main.lua", "evil").add("dresource/goods.plist", "p"), "dresource/goods.plist"},
        {Place::Texture, PackZip().add("dresource/goods.plist", "p").add("lua/main.lua", "evil"), "lua/main.lua"},
        {Place::Configuration, PackZip().add("text_en.ini", "t").add("lua/main.lua", "evil"), "lua/main.lua"},
        {Place::Configuration, PackZip().add("text_en.ini", "t").add("UserDefault.json", "{}"), "UserDefault.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string path = root + "pack.zip";
        ASSERT_TRUE(c.zip.writeTo(path));
        HVRPackInstaller::Result result =
            HVRPackInstaller::install(path, HVRPackInstaller::md5OfFile(path), target, c.place);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.files.empty());
        EXPECT_NE(result.error.find(c.entry), std::string::npos) << result.error;
        expectUntouched();
    }
    // In its place the same kind of pack installs.
    const std::string path = root + "pack.zip";
    ASSERT_TRUE(PackZip().add("lua/").add("lua/main.lua", "new main").writeTo(path));
    EXPECT_TRUE(HVRPackInstaller::install(path, HVRPackInstaller::md5OfFile(path), target, Place::Lua).ok);
    EXPECT_EQ(readFile(target + "lua/main.lua"), "new main");
}

TEST(PackVersionTest, PlainVersionsAndDigests) {
    // 32 characters is the longest version accepted here; badVersions() holds one of 33, which
    // pins the limit from both sides.
    for (const std::string& version : {std::string("1"), std::string("0.0.0"), std::string("1.0.53"),
                                       std::string("10.200.3000.4"), std::string(32, '9')}) {
        SCOPED_TRACE(version);
        EXPECT_TRUE(HVRPackVersion::isValid(version));
    }
    for (const std::string& version : badVersions()) {
        // Shortened because one of the bad versions is 10 KB long.
        SCOPED_TRACE(version.substr(0, 40));
        EXPECT_FALSE(HVRPackVersion::isValid(version));
    }
    EXPECT_TRUE(HVRPackVersion::isDigest("0123456789abcdefABCDEF0123456789"));
    // The last two non-empty texts have the right length of 32 and fail on their characters alone:
    // "g" follows "f", and "/" comes just before "0" in ASCII, where a loose range check would
    // slip.
    for (const std::string& digest : {std::string(31, 'a'), std::string(33, 'a'), std::string(31, 'a') + "g",
                                      std::string(30, 'a') + "/.", std::string()}) {
        SCOPED_TRACE(digest);
        EXPECT_FALSE(HVRPackVersion::isDigest(digest));
    }
}

}  // namespace
