#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

std::string readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeStoreBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The store on a real file in the test's writable folder, with the log kept.
class StoreDamageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setLogSink([this](const std::string& line) { log += line + "\n"; });
    }
    void TearDown() override {
        setLogSink(nullptr);
        EngineTest::TearDown();
    }
    UserDefault* store() const { return UserDefault::getInstance(); }
    UserDefault* reopen() const {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    std::string file() const { return writableDir + "UserDefault.json"; }
    std::string backup() const { return file() + ".bak"; }
    // Three writes: the file and its backup hold a=1, b=3.
    void fill() {
        store()->setStringForKey("a", "1");
        store()->setStringForKey("b", "2");
        store()->setStringForKey("b", "3");
    }
    std::string log;
};

}  // namespace

TEST_F(StoreDamageTest, EveryWriteIsKeptInTheBackupToo) {
    fill();
    EXPECT_EQ(readRaw(file()), "{\n \"a\": \"1\",\n \"b\": \"3\"\n}");
    EXPECT_EQ(readRaw(backup()), "{\n \"a\": \"1\",\n \"b\": \"3\"\n}");
    EXPECT_FALSE(fs::exists(file() + ".tmp")) << "no temporary file is left";
    EXPECT_FALSE(fs::exists(backup() + ".tmp"));
    store()->deleteValueForKey("a");
    EXPECT_EQ(readRaw(file()), "{\n \"b\": \"3\"\n}");
    EXPECT_EQ(readRaw(backup()), "{\n \"b\": \"3\"\n}");
    EXPECT_EQ(log, "") << "a sound store logs nothing";
}

// Writes come faster than the disk takes them: each is in place at once, in the backup too, and once the store is forgotten (every write on disk) no descriptor of a written
// file stays open.
TEST_F(StoreDamageTest, WritesInARowStayInOrderAndLeaveNoDescriptorOpen) {
    auto openDescriptors = [] {
        size_t count = 0;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) count += entry.is_symlink() ? 1 : 0;
        return count;
    };
    store()->setStringForKey("n", "start");
    reopen();
    const size_t before = openDescriptors();
    for (int n = 0; n < 200; ++n) {
        store()->setIntegerForKey("n", n);
        ASSERT_EQ(readRaw(file()), "{\n \"n\": \"" + std::to_string(n) + "\"\n}");
        ASSERT_EQ(readRaw(backup()), "{\n \"n\": \"" + std::to_string(n) + "\"\n}");
    }
    EXPECT_EQ(reopen()->getIntegerForKey("n"), 199);
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_EQ(log, "");
}

// While the last write is not yet on disk, a copy that is stays as "<file>.old": always a whole
// earlier write, loaded when the file and its backup are both damaged, and gone once every write is
// on disk.
TEST_F(StoreDamageTest, AnOlderCopyStaysWhileTheBackupIsNotOnDisk) {
    const std::string older = file() + ".old";
    auto valueIn = [](const std::string& text) {
        const size_t at = text.find("\"n\": \"");
        return at == std::string::npos ? -2 : std::atoi(text.c_str() + at + 6);
    };
    store()->setIntegerForKey("n", -1);
    reopen();
    for (int n = 0; n < 200; ++n) {
        store()->setIntegerForKey("n", n);
        if (!fs::exists(older)) continue;
        const int kept = valueIn(readRaw(older));
        ASSERT_GE(kept, -1) << "a whole store";
        ASSERT_LT(kept, n) << "older than the backup";
    }
    reopen();
    EXPECT_FALSE(fs::exists(older));
    EXPECT_EQ(store()->getIntegerForKey("n"), 199);

    // The file and its backup damaged by a power loss in a burst of writes: the older copy serves.
    UserDefault::destroyInstance();
    writeStoreBytes(file(), "{\"n\": ");
    writeStoreBytes(backup(), std::string(4, '\0'));
    writeStoreBytes(older, "{\n \"n\": \"150\"\n}");
    log.clear();
    UserDefault* ud = store();
    EXPECT_EQ(ud->getIntegerForKey("n"), 150);
    EXPECT_NE(log.find("loaded from its older copy " + older), std::string::npos) << log;
    EXPECT_EQ(readRaw(file() + ".damaged"), "{\"n\": ");
    EXPECT_EQ(readRaw(backup() + ".damaged"), std::string(4, '\0'));
    EXPECT_EQ(readRaw(file()), "{\n \"n\": \"150\"\n}") << "the file is whole again";
    // A damaged older copy is set aside too.
    UserDefault::destroyInstance();
    writeStoreBytes(file(), "x");
    fs::remove(backup());
    writeStoreBytes(older, "y");
    EXPECT_FALSE(store()->hasKey("n"));
    EXPECT_EQ(readRaw(older + ".damaged"), "y");
}

TEST_F(StoreDamageTest, ADamagedFileIsSetAsideAndTheLastGoodCopyLoaded) {
    struct Damage {
        const char* name;
        std::function<std::string(const std::string&)> apply;
    };
    const std::vector<Damage> damages = {
        {"cut in half", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"cut to its first byte", [](const std::string& s) { return s.substr(0, 1); }},
        {"cut before the closing brace", [](const std::string& s) { return s.substr(0, s.size() - 1); }},
        {"garbled",
         [](const std::string& s) {
             std::string g = s;
             for (size_t i = 0; i < g.size(); i += 3) g[i] = static_cast<char>(g[i] ^ 0x5a);
             return g;
         }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"zeros of the same length", [](const std::string& s) { return std::string(s.size(), '\0'); }},
        {"a NUL inside a text",
         [](const std::string& s) {
             std::string g = s;
             g[g.find("\"3\"") + 1] = '\0';
             return g;
         }},
        {"a NUL after the end", [](const std::string& s) { return s + std::string(1, '\0'); }},
        {"an array instead of an object", [](const std::string&) { return std::string("[\"a\", \"1\"]"); }},
        {"a number", [](const std::string&) { return std::string("3"); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::string folder = makeTempDir("hvr-store-damage-");
        FileUtils::getInstance()->setWritablePath(folder);
        std::string path = folder + "UserDefault.json";
        reopen();
        fill();
        const std::string damaged = damage.apply(readRaw(path));
        writeStoreBytes(path, damaged);
        log.clear();

        UserDefault* ud = reopen();
        EXPECT_EQ(ud->getStringForKey("a"), "1") << "no key is lost";
        EXPECT_EQ(ud->getStringForKey("b"), "3") << "the last write's value";
        EXPECT_EQ(readRaw(path + ".damaged"), damaged) << "the damaged file is kept aside as it was";
        EXPECT_NE(log.find(path + " is damaged; kept as " + path + ".damaged"), std::string::npos) << log;
        EXPECT_NE(log.find("loaded from the last good copy"), std::string::npos) << log;

        // The file is whole again, and the next write is in the backup too.
        EXPECT_EQ(readRaw(path), "{\n \"a\": \"1\",\n \"b\": \"3\"\n}");
        ud->setStringForKey("c", "new");
        EXPECT_EQ(readRaw(path + ".bak"), "{\n \"a\": \"1\",\n \"b\": \"3\",\n \"c\": \"new\"\n}");
        ud = reopen();
        EXPECT_EQ(ud->getStringForKey("a"), "1");
        EXPECT_EQ(ud->getStringForKey("c"), "new");
        fs::remove_all(folder);
    }
    FileUtils::getInstance()->setWritablePath(writableDir);
}

TEST_F(StoreDamageTest, EveryDamagedFileIsKeptUnderAName) {
    fill();
    writeStoreBytes(file(), "first damage");
    reopen();
    writeStoreBytes(file(), "second damage");
    reopen();
    EXPECT_EQ(readRaw(file() + ".damaged"), "first damage");
    EXPECT_EQ(readRaw(file() + ".damaged2"), "second damage");
    EXPECT_EQ(store()->getStringForKey("a"), "1");
}

TEST_F(StoreDamageTest, AFileMissingBesideItsBackupIsTakenFromTheBackup) {
    // A write that renamed the file to its backup and stopped before the new file took its place.
    fill();
    fs::rename(file(), backup());
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getStringForKey("a"), "1");
    EXPECT_EQ(ud->getStringForKey("b"), "3");
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(file() + ".damaged")) << "nothing was damaged";
}

TEST_F(StoreDamageTest, BothCopiesDamagedGiveAnEmptyStoreWithBothKept) {
    fill();
    writeStoreBytes(file(), "{\"a\": ");
    writeStoreBytes(backup(), std::string(8, '\0'));
    UserDefault* ud = reopen();
    EXPECT_FALSE(ud->hasKey("a"));
    EXPECT_EQ(readRaw(file() + ".damaged"), "{\"a\": ");
    EXPECT_EQ(readRaw(backup() + ".damaged"), std::string(8, '\0'));
    EXPECT_NE(log.find("no good copy of " + file() + "; starting empty"), std::string::npos) << log;

    // The first write after is the backup, no damaged file.
    ud->setStringForKey("fresh", "value");
    EXPECT_EQ(readRaw(backup()), "{\n \"fresh\": \"value\"\n}");
    ud->setStringForKey("fresh", "again");
    EXPECT_EQ(readRaw(backup()), "{\n \"fresh\": \"again\"\n}");
    EXPECT_EQ(reopen()->getStringForKey("fresh"), "again");
}
