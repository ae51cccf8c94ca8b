/*
 * Exercises file lookup and file writing, the watch marks that tell when a path changes, and a
 * key-value store saved as JSON, all on real files. Tests build their folders under the fixture's
 * `writableDir`, change them either through `FileUtils` or behind its back, and then ask again.
 * `FileUtils` and `UserDefault` are process-wide instances, so a test that wants the store read
 * from disk must destroy and reopen it first. The last part runs this same binary as a child
 * process, with environment variables naming the store folder and an expected text, and checks
 * what crosses between the processes.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/FileWatch.h"
#include "platform/ReplacedFiles.h"
#include "support/EngineTest.h"

// POSIX defines this variable but leaves its declaration to the program; `runChild` copies the
// child's environment from it.
extern char** environ;

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Rewrites the file in place: an existing file keeps its inode, and so its hard links, which some
// watch cases depend on. The write does not go through `FileUtils`, so it stands for a change made
// behind its back. The parent folder must exist, since the stream does not make it.
void writeRaw(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gives an empty string for a file that cannot be opened as well as for an empty one, so a
// comparison with non-empty text also proves that the file is there.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FileUtilsTest : public EngineTest {
protected:
    FileUtils* files() const { return FileUtils::getInstance(); }
    // A folder of its own under the test's writable folder, with the given files.
    std::string folder(const std::string& name, const std::vector<std::pair<std::string, std::string>>& contents) {
        // Joined without a separator, because `writableDir` already ends with a slash.
        std::string dir = writableDir + name;
        fs::create_directories(dir);
        for (const auto& [file, text] : contents) {
            // Lets a name carry folders of its own: "sub/deep.txt" first makes "sub".
            fs::create_directories(fs::path(dir + "/" + file).parent_path());
            writeRaw(dir + "/" + file, text);
        }
        return dir;  // no trailing slash on purpose
    }
};

class UserDefaultTest : public EngineTest {
protected:
    // Asks for the instance at each use instead of keeping a pointer, so it stays right after
    // `reopen` has replaced the store.
    UserDefault* store() const { return UserDefault::getInstance(); }
    // Forgets the open store so the next use reads the file again.
    UserDefault* reopen() const {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
};

}  // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    std::string first = folder("first", {{"both.txt", "first"}, {"sub/deep.txt", "deep"}});
    std::string second = folder("second/", {{"both.txt", "second"}, {"only.txt", "only"}});
    files()->setSearchPaths({first, second});
    // `first` was given without a slash and comes back with one; `second` was given with one and
    // does not get another.
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{first + "/", second}));
    EXPECT_EQ(files()->fullPathForFilename("both.txt"), first + "/both.txt");
    EXPECT_EQ(files()->getStringFromFile("both.txt"), "first");
    EXPECT_EQ(files()->getStringFromFile("only.txt"), "only");
    EXPECT_EQ(files()->getStringFromFile("sub/deep.txt"), "deep");
    EXPECT_TRUE(files()->isFileExist("only.txt"));
    EXPECT_FALSE(files()->isFileExist("sub")) << "a folder is not a file";

    // With `true` the path goes to the front. It is moved there, not added twice, so "both.txt"
    // now comes from `second`.
    files()->addSearchPath(second, true);  // already there, now first
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{second, first + "/"}));
    EXPECT_EQ(files()->getStringFromFile("both.txt"), "second");
    files()->addSearchPath(first);  // already there: stays where it is
    // `first` was passed without its slash and still counts as the entry listed with one; compared
    // as raw text it would have become a third entry.
    EXPECT_EQ(files()->getSearchPaths().size(), 2u);
    std::string third = folder("third", {{"both.txt", "third"}, {"third.txt", "3"}});
    files()->addSearchPath(third);
    EXPECT_EQ(files()->getStringFromFile("both.txt"), "second");
    EXPECT_EQ(files()->getStringFromFile("third.txt"), "3");

    // Not found anywhere: the name itself comes back, and reading gives nothing.
    EXPECT_EQ(files()->fullPathForFilename("missing.txt"), "missing.txt");
    EXPECT_FALSE(files()->isFileExist("missing.txt"));
    EXPECT_EQ(files()->getStringFromFile("missing.txt"), "");
    EXPECT_TRUE(files()->getDataFromFile("missing.txt").empty());
    // A missing file has size -1, which keeps it apart from an empty file, whose size is 0.
    EXPECT_EQ(files()->getFileSize("missing.txt"), -1);
    EXPECT_EQ(files()->fullPathForFilename(""), "");

    // The writable folder is searched only when added.
    files()->writeStringToFile("saved", files()->getWritablePath() + "saved.txt");
    files()->setSearchPaths({first});
    EXPECT_FALSE(files()->isFileExist("saved.txt"));
    files()->addSearchPath(files()->getWritablePath());
    EXPECT_EQ(files()->getStringFromFile("saved.txt"), "saved");
}

// A name found once is kept with its place, but never past its file: a file gone is looked for
// again, and a file written before it in the search order (by FileUtils or told of) wins.
TEST_F(FileUtilsTest, AFoundPlaceServesOnlyWhileItStands) {
    // The first folder starts without the file, so the name is found in `kept2` and a later write
    // into `kept1` can take precedence over the place already found.
    std::string first = folder("kept1", {});
    std::string second = folder("kept2", {{"a.txt", "second"}});
    std::string third = folder("kept3", {{"a.txt", "third"}});
    files()->setSearchPaths({first, second, third});
    struct stat seen {};
    EXPECT_EQ(files()->fullPathForFilename("a.txt", &seen), second + "/a.txt");
    EXPECT_TRUE(S_ISREG(seen.st_mode));
    // Six bytes is the length of "second", so the stat belongs to the file found and not to
    // "third" with its five.
    EXPECT_EQ(seen.st_size, 6);

    // Removed behind FileUtils' back: the next folder's file.
    fs::remove(second + "/a.txt");
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "third");
    // Written through FileUtils into an earlier folder.
    ASSERT_TRUE(files()->writeStringToFile("first", first + "/a.txt"));
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "first");
    // Written by other means and told of, as the pack installer does.
    fs::remove(first + "/a.txt");
    // `second` lost its copy earlier in the test and `first` has just lost its own, so the search
    // falls through to the last folder.
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "third");
    writeRaw(second + "/a.txt", "again");
    // The place found before, in `third`, still stands, so nothing about that file shows that an
    // earlier folder now has one. Telling `ReplacedFiles` is what makes the name be looked for
    // again.
    ReplacedFiles::tell(second + "/a.txt");
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "again");
    // New search paths.
    files()->setSearchPaths({third, second});
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "third");

    // `seen` still holds the stat of the first lookup here, so a mode of 0 proves that a miss
    // clears the struct and does not leave old values in it.
    EXPECT_EQ(files()->fullPathForFilename("none.txt", &seen), "none.txt");
    EXPECT_EQ(seen.st_mode, 0u);
    EXPECT_EQ(files()->fullPathForFilename(third + "/a.txt", &seen), third + "/a.txt");
    EXPECT_TRUE(S_ISREG(seen.st_mode));
}

TEST_F(FileUtilsTest, AbsolutePathsAreTakenAsTheyAre) {
    std::string dir = folder("abs", {{"a.txt", "absolute"}});
    // The same name with other text lies in the search path, so a search that took the absolute
    // path as relative, or the reverse, would show in the text read.
    files()->setSearchPaths({folder("elsewhere", {{"a.txt", "relative"}})});
    EXPECT_TRUE(files()->isAbsolutePath(dir + "/a.txt"));
    EXPECT_FALSE(files()->isAbsolutePath("a.txt"));
    EXPECT_FALSE(files()->isAbsolutePath(""));
    EXPECT_EQ(files()->fullPathForFilename(dir + "/a.txt"), dir + "/a.txt");
    EXPECT_EQ(files()->getStringFromFile(dir + "/a.txt"), "absolute");
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "relative");
    EXPECT_EQ(files()->fullPathForFilename("/no/such/file"), "/no/such/file");
}

TEST_F(FileUtilsTest, WriteReadRenameAndRemove) {
    std::string path = files()->getWritablePath() + "data.bin";
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "a". The five bytes are 'a', 0, 'b', 0xff and a newline, so the round trip also covers
    // bytes that are not text.
    std::string bytes("a\0b\xff\n", 5);
    ASSERT_TRUE(files()->writeStringToFile(bytes, path));
    EXPECT_EQ(files()->getStringFromFile(path), bytes);
    EXPECT_EQ(files()->getFileSize(path), 5);
    EXPECT_EQ(files()->getDataFromFile(path), (std::vector<uint8_t>{'a', 0, 'b', 0xff, '\n'}));

    ASSERT_TRUE(files()->writeDataToFile({1, 2, 3}, path));
    EXPECT_EQ(files()->getDataFromFile(path), (std::vector<uint8_t>{1, 2, 3}));
    // Writing nothing still leaves a file: it replaces the three bytes by an empty file of size 0.
    ASSERT_TRUE(files()->writeStringToFile("", path));
    EXPECT_EQ(files()->getFileSize(path), 0);
    EXPECT_FALSE(fs::exists(path + ".tmp")) << "no temporary file is left";

    std::string moved = files()->getWritablePath() + "moved.bin";
    EXPECT_TRUE(files()->renameFile(path, moved));
    EXPECT_FALSE(fs::exists(path));
    // The source has already moved, so the second rename fails, and it must leave the earlier
    // result in place: the next line can still remove `moved` once.
    EXPECT_FALSE(files()->renameFile(path, moved));
    EXPECT_TRUE(files()->removeFile(moved));
    EXPECT_FALSE(files()->removeFile(moved));

    // A folder that does not exist: the write fails and leaves nothing.
    std::string nowhere = files()->getWritablePath() + "no/such/folder/file.txt";
    EXPECT_FALSE(files()->writeStringToFile("x", nowhere));
    EXPECT_FALSE(fs::exists(nowhere + ".tmp"));

    std::string nested = files()->getWritablePath() + "a/b/c";
    EXPECT_FALSE(files()->isDirectoryExist(nested));
    EXPECT_TRUE(files()->createDirectory(nested));
    EXPECT_TRUE(files()->isDirectoryExist(nested));
    EXPECT_TRUE(files()->createDirectory(nested)) << "already there is fine";
    ASSERT_TRUE(files()->writeStringToFile("deep", nested + "/f.txt"));
    EXPECT_EQ(files()->getStringFromFile(nested + "/f.txt"), "deep");
    EXPECT_EQ(files()->getStringFromFile(nested), "") << "a folder reads as nothing";
    // Removes the folder with what it holds: "a" still contains "b/c/f.txt" at this point.
    EXPECT_TRUE(files()->removeDirectory(files()->getWritablePath() + "a"));
    EXPECT_FALSE(files()->isDirectoryExist(nested));
}

TEST_F(FileUtilsTest, TheWritableFolderEndsWithASlash) {
    EXPECT_EQ(files()->getWritablePath(), writableDir);
    std::string other = folder("other", {});
    files()->setWritablePath(other);
    EXPECT_EQ(files()->getWritablePath(), other + "/");
    files()->setWritablePath(other + "/");
    EXPECT_EQ(files()->getWritablePath(), other + "/");
}

// A mark on a path tells every change that could make the path name other bytes, and none of the
// changes beside it.
TEST_F(FileUtilsTest, AFileWatchTellsWhatChangesThePathAndNothingElse) {
    // One change and whether the mark must tell it. `what` names the case in a failure, and
    // `change` receives the case's own top folder, so no case sees the leavings of another.
    struct Case {
        const char* what;
        std::function<void(const std::string& top)> change;
        bool changes;
    };
    // The file is top/a/b/f.txt; top/link points at top/a.
    const Case cases[] = {
        {"rewritten in place, same size", [](const std::string& t) { writeRaw(t + "/a/b/f.txt", "AFTER"); }, true},
        {"time stamp set",
         [](const std::string& t) {
             // Only the time stamp moves, back by three hours; bytes and size stay. A mark tells
             // this too, although the content is the same.
             fs::last_write_time(t + "/a/b/f.txt", fs::file_time_type::clock::now() - std::chrono::hours(3));
         },
         true},
        {"replaced by a rename",
         [](const std::string& t) {
             // The new bytes are written under another name and then moved over the old one, so
             // the path gets a different inode and the old file is never written to.
             writeRaw(t + "/a/b/g.txt", "other");
             fs::rename(t + "/a/b/g.txt", t + "/a/b/f.txt");
         },
         true},
        {"removed", [](const std::string& t) { fs::remove(t + "/a/b/f.txt"); }, true},
        {"written through a hard link elsewhere",
         [](const std::string& t) {
             // The second name lies outside the watched folder but shares the inode. No entry on
             // the path changes, so the write can be noticed only by watching the file itself, not
             // just its folders.
             fs::create_hard_link(t + "/a/b/f.txt", t + "/hard.txt");
             writeRaw(t + "/hard.txt", "AFTER");
         },
         true},
        {"its folder renamed", [](const std::string& t) { fs::rename(t + "/a/b", t + "/a/c"); }, true},
        {"a folder above replaced",
         [](const std::string& t) {
             fs::create_directories(t + "/new/b");
             writeRaw(t + "/new/b/f.txt", "other");
             // After the two renames the path exists again with other bytes, yet neither "f.txt"
             // nor the old folder "b" was touched. The change shows only in the entries of `top`,
             // so folders higher up must be watched too.
             fs::rename(t + "/a", t + "/old");
             fs::rename(t + "/new", t + "/a");
         },
         true},
        {"another file of the folder written",
         [](const std::string& t) {
             // Creates, writes, renames and removes a neighbour in the same folder. Those events
             // reach a watch on that folder, so they have to be told apart by name.
             writeRaw(t + "/a/b/g.txt", "other");
             writeRaw(t + "/a/b/g.txt", "again");
             fs::rename(t + "/a/b/g.txt", t + "/a/b/h.txt");
             fs::remove(t + "/a/b/h.txt");
         },
         false},
        {"a folder beside one on the path renamed",
         [](const std::string& t) {
             fs::create_directories(t + "/a/side");
             fs::rename(t + "/a/side", t + "/a/aside");
         },
         false},
        {"the file read", [](const std::string& t) { std::ifstream(t + "/a/b/f.txt").get(); }, false},
    };
    // Taken before the first mark, so that a watch left behind by any case shows as a difference
    // at the end.
    const size_t watchesBefore = FileWatch::watches();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The distance of `c` from the start of the array is its index, which gives folders
        // "watch-0", "watch-1" and so on. This works because `c` is a reference into `cases` and
        // not a copy.
        const std::string top = folder(std::string("watch-") + std::to_string(&c - cases), {{"a/b/f.txt", "early"}});
        const FileWatch::Mark mark = FileWatch::mark(top + "/a/b/f.txt");
        // 0 stands for no mark. Without this check a failed mark could pass the cases that expect
        // a change, since `unchanged(0)` is false.
        ASSERT_NE(mark, 0u);
        EXPECT_TRUE(FileWatch::unchanged(mark));
        c.change(top);
        EXPECT_EQ(FileWatch::unchanged(mark), !c.changes);
        EXPECT_EQ(FileWatch::unchanged(mark), !c.changes) << "a change stays told";
        FileWatch::release(mark);
        EXPECT_FALSE(FileWatch::unchanged(mark)) << "a released mark tells nothing";
    }
    // Through a symbolic link: the link pointed elsewhere changes the path.
    const std::string top = folder("watch-link", {{"v1/f.txt", "one"}, {"v2/f.txt", "two"}});
    fs::create_directory_symlink(top + "/v1", top + "/current");
    const FileWatch::Mark linked = FileWatch::mark(top + "/current/f.txt");
    ASSERT_NE(linked, 0u);
    EXPECT_TRUE(FileWatch::unchanged(linked));
    fs::create_directory_symlink(top + "/v2", top + "/next");
    // The rename replaces the link itself, not the folder it points at. It goes through "next"
    // because a symbolic link cannot be created over an existing name. Nothing inside "v1"
    // changes, so the mark has to notice the link's own entry.
    fs::rename(top + "/next", top + "/current");
    EXPECT_FALSE(FileWatch::unchanged(linked));
    FileWatch::release(linked);
    // Nothing to watch: no mark.
    EXPECT_EQ(FileWatch::mark("relative/f.txt"), 0u);
    EXPECT_EQ(FileWatch::mark(top + "/missing.txt"), 0u);
    EXPECT_EQ(FileWatch::mark(top + "/v1/"), 0u);
    EXPECT_FALSE(FileWatch::unchanged(0));
    EXPECT_EQ(FileWatch::watches(), watchesBefore) << "released marks hold no watch";
}

// A mark of a path that names nothing tells once an entry of the path appears, at whatever depth.
TEST_F(FileUtilsTest, AnAbsentPathsMarkTellsWhatWouldMakeIt) {
    // Like the table of the test above, but each case also names the absent path, because what
    // counts depends on how many of its folders are missing.
    struct Case {
        const char* what;
        const char* path;  // under top, which holds a/f.txt
        std::function<void(const std::string& top)> change;
        bool changes;
    };
    const Case cases[] = {
        {"the file written", "a/new.txt", [](const std::string& t) { writeRaw(t + "/a/new.txt", "x"); }, true},
        {"the file renamed into place", "a/new.txt",
         [](const std::string& t) {
             // The name arrives by a move and not by a creation, which the system reports as a
             // different event. Creating "tmp.txt" beside it is not yet a reason to tell.
             writeRaw(t + "/a/tmp.txt", "x");
             fs::rename(t + "/a/tmp.txt", t + "/a/new.txt");
         },
         true},
        {"a folder of that name made", "a/new.txt", [](const std::string& t) { fs::create_directory(t + "/a/new.txt"); },
         true},
        {"the missing folders made with the file", "a/b/c/new.txt",
         [](const std::string& t) {
             // Only "a" exists when the mark is made, so the first entry that can appear is "b"
             // and the deeper folders cannot be watched yet. The next case makes just "b", and
             // that is enough to tell.
             fs::create_directories(t + "/a/b/c");
             writeRaw(t + "/a/b/c/new.txt", "x");
         },
         true},
        {"only the first missing folder made", "a/b/c/new.txt",
         [](const std::string& t) { fs::create_directory(t + "/a/b"); }, true},
        {"the folder replaced", "a/new.txt",
         [](const std::string& t) {
             fs::create_directories(t + "/next");
             writeRaw(t + "/next/new.txt", "x");
             // "new.txt" never appears in the folder that was "a" when the mark was made; it
             // arrives inside the folder that takes over the name.
             fs::rename(t + "/a", t + "/old");
             fs::rename(t + "/next", t + "/a");
         },
         true},
        {"another file of the folder written and removed", "a/new.txt",
         [](const std::string& t) {
             writeRaw(t + "/a/other.txt", "x");
             fs::remove(t + "/a/other.txt");
             // Rewrites a file that was there from the start: activity in the watched folder, but
             // the absent name stays absent.
             writeRaw(t + "/a/f.txt", "rewritten");
         },
         false},
        {"a folder beside the missing one made", "a/b/c/new.txt",
         [](const std::string& t) { fs::create_directory(t + "/a/side"); }, false},
    };
    const size_t watchesBefore = FileWatch::watches();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string top = folder(std::string("absent-") + std::to_string(&c - cases), {{"a/f.txt", "here"}});
        const FileWatch::Mark mark = FileWatch::markAbsent(top + "/" + c.path);
        ASSERT_NE(mark, 0u);
        EXPECT_TRUE(FileWatch::unchanged(mark));
        c.change(top);
        EXPECT_EQ(FileWatch::unchanged(mark), !c.changes);
        FileWatch::release(mark);
    }
    EXPECT_EQ(FileWatch::markAbsent("relative/f.txt"), 0u);
    EXPECT_EQ(FileWatch::watches(), watchesBefore) << "released marks hold no watch";
}

// A name found nowhere is not looked for again until a file or folder appears on one of its
// candidate paths: one made behind FileUtils' back, untold, is found at the next ask.
TEST_F(FileUtilsTest, AMissIsKeptUntilSomethingAppearsOnItsPaths) {
    const std::string first = folder("miss1", {});
    const std::string second = folder("miss2", {{"sub/here.txt", "here"}});
    files()->setSearchPaths({first, second});
    struct Case {
        const char* what;
        const char* name;
        std::function<void()> make;
        std::string found;
    };
    // The lambdas capture `first` and `second` by reference and run in the loop below, each after
    // its name has been asked for in vain.
    const Case cases[] = {
        {"written into the second folder", "late.txt", [&] { writeRaw(second + "/late.txt", "late"); },
         second + "/late.txt"},
        {"written into the first folder", "early.txt", [&] { writeRaw(first + "/early.txt", "early"); },
         first + "/early.txt"},
        {"its folders made with it", "deep/er/file.txt",
         [&] {
             fs::create_directories(first + "/deep/er");
             writeRaw(first + "/deep/er/file.txt", "deep");
         },
         first + "/deep/er/file.txt"},
        {"into a folder already there", "sub/new.txt", [&] { writeRaw(second + "/sub/new.txt", "new"); },
         second + "/sub/new.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct stat seen {};
        // Asking twice makes the second round meet a miss that is already kept. Both forms of the
        // call are used, with and without a stat, and they must agree.
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_EQ(files()->fullPathForFilename(c.name, &seen), c.name);
            EXPECT_EQ(seen.st_mode, 0u);
            EXPECT_EQ(files()->fullPathForFilename(c.name), c.name);
        }
        // Changes the disk without telling `FileUtils` or `ReplacedFiles`, so only the marks on
        // the candidate paths can end the kept miss.
        c.make();
        EXPECT_EQ(files()->fullPathForFilename(c.name), c.found);
        EXPECT_EQ(files()->fullPathForFilename(c.name, &seen), c.found);
        EXPECT_TRUE(S_ISREG(seen.st_mode));
    }
    // New search paths forget the misses, and their marks.
    struct stat seen {};
    EXPECT_EQ(files()->fullPathForFilename("never.txt", &seen), "never.txt");
    const size_t watchesHeld = FileWatch::watches();
    files()->setSearchPaths({second});
    // The miss for "never.txt" holds watches until the search paths are replaced. A count that did
    // not fall would mean that marks of forgotten misses pile up with every new set of paths.
    EXPECT_LT(FileWatch::watches(), watchesHeld);
    writeRaw(second + "/never.txt", "now");
    EXPECT_EQ(files()->fullPathForFilename("never.txt"), second + "/never.txt");
}

// Asks inside one look answer from the notices read at its first ask; the next look reads again.
TEST_F(FileUtilsTest, AsksInOneLookAnswerAsOfItsFirstAsk) {
    const std::string top = folder("watch-look", {{"f.txt", "early"}, {"g.txt", "early"}});
    const FileWatch::Mark f = FileWatch::mark(top + "/f.txt");
    const FileWatch::Mark g = FileWatch::mark(top + "/g.txt");
    ASSERT_NE(f, 0u);
    ASSERT_NE(g, 0u);
    // Written after the mark and before the look, so its notice is already waiting when the look's
    // first ask reads them.
    writeRaw(top + "/g.txt", "before the look");
    {
        // The look lasts as long as this object. The first ask inside it, not its construction,
        // fixes the moment that the answers stand for: the change to "g.txt" is before it and the
        // later one to "f.txt" is after it.
        const FileWatch::Look look;
        EXPECT_TRUE(FileWatch::unchanged(f));
        EXPECT_FALSE(FileWatch::unchanged(g)) << "a change before the look is told in it";
        writeRaw(top + "/f.txt", "inside the look");
        EXPECT_TRUE(FileWatch::unchanged(f)) << "inside the look, as of its first ask";
        {
            // Must not read the notices again. If it did, the outer look would give two different
            // answers for `f` within one pass.
            const FileWatch::Look inner;
            EXPECT_TRUE(FileWatch::unchanged(f)) << "a nested look is the same look";
        }
    }
    EXPECT_FALSE(FileWatch::unchanged(f)) << "the next ask reads the notices again";
    FileWatch::release(f);
    FileWatch::release(g);
}

TEST_F(UserDefaultTest, ValuesOfEveryTypeWithDefaults) {
    EXPECT_EQ(store()->getFilePath(), writableDir + "UserDefault.json");
    EXPECT_FALSE(store()->getBoolForKey("b"));
    EXPECT_TRUE(store()->getBoolForKey("b", true));
    EXPECT_EQ(store()->getIntegerForKey("i"), 0);
    EXPECT_EQ(store()->getIntegerForKey("i", -3), -3);
    EXPECT_EQ(store()->getFloatForKey("f", 1.5f), 1.5f);
    EXPECT_EQ(store()->getDoubleForKey("d", 2.5), 2.5);
    EXPECT_EQ(store()->getStringForKey("s"), "");
    EXPECT_EQ(store()->getStringForKey("s", "fallback"), "fallback");
    // Asking with a default does not store it: "s" was asked for with "fallback" and is still
    // absent.
    EXPECT_FALSE(store()->hasKey("s"));

    const std::string text = "quotes \" and \\ and\nnew line, \xc3\xa9t\xc3\xa9 \xe4\xb8\xad";
    store()->setBoolForKey("b", false);
    // The smallest 32-bit int, written as a subtraction because 2147483648 is too large for an int
    // literal.
    store()->setIntegerForKey("i", -2147483647 - 1);
    store()->setFloatForKey("f", 0.1f);
    // The sum is not exactly 0.3 but 0.30000000000000004, so it comes back equal only if the store
    // writes enough digits, 17 significant ones for a double.
    store()->setDoubleForKey("d", 0.1 + 0.2);
    store()->setStringForKey("s", text);
    store()->setStringForKey("empty", "");
    // The same checks run first on the values in memory and then on those read from the file, so a
    // value lost or rounded in saving fails only in the second round.
    for (bool reread : {false, true}) {
        SCOPED_TRACE(reread ? "read again from the file" : "as set");
        UserDefault* ud = reread ? reopen() : store();
        EXPECT_FALSE(ud->getBoolForKey("b", true)) << "a stored false beats the default";
        EXPECT_EQ(ud->getIntegerForKey("i", 5), -2147483647 - 1);
        EXPECT_EQ(ud->getFloatForKey("f"), 0.1f);
        EXPECT_EQ(ud->getDoubleForKey("d"), 0.1 + 0.2);
        EXPECT_EQ(ud->getStringForKey("s"), text);
        EXPECT_TRUE(ud->hasKey("empty"));
        EXPECT_EQ(ud->getStringForKey("empty", "default"), "");
    }

    store()->setBoolForKey("b", true);
    EXPECT_TRUE(store()->getBoolForKey("b"));
    store()->setIntegerForKey("i", 7);
    // A number can be read as text, and a text as a number. The default serves only for an absent
    // key: below, "s" exists, so 0 comes back and not 9.
    EXPECT_EQ(store()->getStringForKey("i"), "7");
    EXPECT_EQ(store()->getIntegerForKey("s", 9), 0) << "a text that is no number reads as 0";

    store()->deleteValueForKey("s");
    store()->deleteValueForKey("never there");
    EXPECT_FALSE(store()->hasKey("s"));
    EXPECT_EQ(reopen()->getStringForKey("s", "gone"), "gone");
    EXPECT_EQ(store()->getIntegerForKey("i"), 7);
}

TEST_F(UserDefaultTest, EveryStoreHasItsOwnFolder) {
    store()->setStringForKey("k", "here");
    std::string other = makeTempDir("hvr-store-");
    FileUtils::getInstance()->setWritablePath(other);
    // The reopening is needed after the folder changes, because the open store still holds the
    // values of the old one.
    EXPECT_FALSE(reopen()->hasKey("k"));
    store()->setStringForKey("k", "there");
    FileUtils::getInstance()->setWritablePath(writableDir);
    EXPECT_EQ(reopen()->getStringForKey("k"), "here");
    fs::remove_all(other);
}

TEST_F(UserDefaultTest, ACorruptStoreFileGivesAnEmptyStore) {
    std::string path = writableDir + "UserDefault.json";
    // Broken syntax, valid JSON whose top is not an object, bytes that are not UTF-8, and an empty
    // file. The long runs of brackets nest 100000 levels or more, which would exhaust the stack of
    // a parser that calls itself for each level.
    const std::vector<std::string> corrupt = {
        "not json at all",
        "{\"half\": ",
        "[\"an\", \"array\"]",
        "\"just a text\"",
        "42",
        std::string("\x00\xff\xfe garbage", 11),
        "{\"bad utf-8\": \"\xff\xfe\"}",
        std::string(200000, '['),
        std::string(100000, '[') + std::string(100000, ']'),
        "",
    };
    for (const std::string& bytes : corrupt) {
        // The trace shows at most 20 bytes, since some contents are 200000 bytes long.
        SCOPED_TRACE("content of " + std::to_string(bytes.size()) + " bytes: " + bytes.substr(0, 20));
        writeRaw(path, bytes);
        UserDefault* ud = reopen();
        EXPECT_FALSE(ud->hasKey("half"));
        EXPECT_EQ(ud->getIntegerForKey("x", 3), 3);
        ud->setStringForKey("fresh", "value");
        EXPECT_EQ(reopen()->getStringForKey("fresh"), "value") << "the store works again and is saved";
    }

    // Values that are not texts are skipped; the texts beside them stay.
    writeRaw(path, "{\"number\": 5, \"nested\": {\"a\": \"b\"}, \"text\": \"kept\", \"nothing\": null}");
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getStringForKey("text"), "kept");
    EXPECT_FALSE(ud->hasKey("number"));
    EXPECT_FALSE(ud->hasKey("nested"));
    EXPECT_FALSE(ud->hasKey("nothing"));
}

// The file is the JSON library's own text of the values (one space of indent, texts that are not
// UTF-8 with U+FFFD), whatever bytes the keys and values hold.
TEST_F(UserDefaultTest, TheFileIsTheJsonWritersTextOfTheValues) {
    // Covers each kind of byte a writer treats differently: quotes and backslashes, control
    // characters, valid UTF-8 of two to four bytes, and several invalid forms. Literals are split
    // where a letter such as "e" would otherwise be read as part of the hex escape, and the 11 in
    // "controls" counts the zero byte before "end".
    const std::map<std::string, std::string> values = {
        {"plain", "1000_0,1001_0,1002_0"},
        {"", "an empty key"},
        {"empty", ""},
        {"quote \" and \\", "back\\slash \"quoted\""},
        {"controls", std::string("\b\f\n\r\t\x01\x1f\x00" "end", 11)},
        {"delete", "\x7f"},
        {"utf-8", "\xc3\xa9t\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80"},
        {"cut inside a character", "cut \xe4\xb8"},
        {"a lone continuation", "a\x80" "b"},
        {"an overlong form", "\xc0\xafx"},
        {"a surrogate", "\xed\xa0\x80y"},
        {"past U+10FFFF", "\xf4\x90\x80\x80z"},
        {"\xff key", "value"},
        {"cut then ASCII", "\xe4\xb8\"q\""},
    };
    for (const auto& [key, value] : values) store()->setStringForKey(key, value);
    nlohmann::json document = nlohmann::json::object();
    // A JSON object of this library keeps its keys sorted, as the map does, so the order in which
    // the values were set plays no part in the comparison.
    for (const auto& [key, value] : values) document[key] = value;
    const std::string path = writableDir + "UserDefault.json";
    // The `replace` handler is needed because the library's default throws on text that is not
    // UTF-8. The file is compared before the store is closed, so the sets alone must have written
    // it.
    EXPECT_EQ(bytesOf(path),
              document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    UserDefault::destroyInstance();
    EXPECT_EQ(bytesOf(path),
              document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    EXPECT_EQ(reopen()->getStringForKey("plain"), "1000_0,1001_0,1002_0");
    for (const auto& key : {"delete", "utf-8", "controls", "quote \" and \\"})
        EXPECT_EQ(store()->getStringForKey(key), values.at(key)) << key;
    // A key that is not UTF-8 came back with U+FFFD. Then the empty store.
    EXPECT_TRUE(store()->hasKey("\xef\xbf\xbd key"));
    // The reread store knows this key by its replaced spelling. The loop below deletes by the
    // original bytes, which no longer match, so without this line the store would not end up
    // empty.
    store()->deleteValueForKey("\xef\xbf\xbd key");
    for (const auto& entry : values) store()->deleteValueForKey(entry.first);
    EXPECT_EQ(bytesOf(path), "{}");
}

// A background set is read at once; its file follows off the caller's thread, the newest text
// last: a set written at once meanwhile carries it, and no older text is written after it.
TEST_F(UserDefaultTest, ABackgroundSetIsReadAtOnceAndItsFileFollows) {
    const std::string path = writableDir + "UserDefault.json";
    store()->setStringForKey("kept", "before");
    const uint64_t changes = UserDefault::changes();
    std::string list;
    for (int n = 0; n < 300; ++n) {
        list += (n ? "," : "") + std::to_string(n) + "_0";
        // The list grows with each round, "0_0", then "0_0,1_0" and so on, so every text is a new
        // value, and an older text written late would be shorter and visible in the file.
        store()->setStringForKeyInBackground("list", list);
        ASSERT_EQ(store()->getStringForKey("list"), list);
    }
    // Sets the value that is already there. It must not count as a change, which is why the total
    // is 300 and not 301.
    store()->setStringForKeyInBackground("list", list);
    EXPECT_EQ(UserDefault::changes(), changes + 300) << "one change a new value";
    store()->setStringForKey("kept", "after");
    // Built by hand with the keys in sorted order. It holds the full list although only "kept" was
    // set directly: that write takes along the background value not yet on disk.
    const std::string both = "{\n \"kept\": \"after\",\n \"list\": \"" + list + "\"\n}";
    EXPECT_EQ(bytesOf(path), both);
    UserDefault::destroyInstance();
    EXPECT_EQ(bytesOf(path), both) << "no older background text came after";
    EXPECT_EQ(store()->getStringForKey("list"), list);

    // Background sets alone: the file holds the last once the store is forgotten.
    for (int n = 0; n < 50; ++n) store()->setStringForKeyInBackground("list", "round " + std::to_string(n));
    // Forgetting the store also waits for the background text, so the file can be compared right
    // after it. Fewer than 50 writes may have been made; only the last text must be there.
    UserDefault::destroyInstance();
    EXPECT_EQ(bytesOf(path), "{\n \"kept\": \"after\",\n \"list\": \"round 49\"\n}");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    // And its backup is a whole earlier store.
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getStringForKey("list"), "round 49");
    // A file cut off in the middle. "kept" became "after" before the 50 rounds began, so the check
    // holds whichever of those rounds the backup comes from.
    writeRaw(path, "{\"list\": ");
    EXPECT_EQ(reopen()->getStringForKey("kept"), "after") << "the backup loads";
}

TEST_F(UserDefaultTest, TextThatIsNotUtf8IsStoredWithoutCrashing) {
    // Server texts cut in the middle of a character end up here too.
    store()->setStringForKey("name", "cut \xe4\xb8");
    store()->setStringForKey("\xff key", "value");
    store()->setStringForKey("other", "fine");
    EXPECT_EQ(store()->getStringForKey("name"), "cut \xe4\xb8") << "this process keeps the bytes";
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getStringForKey("other"), "fine") << "the rest of the store survives";
    EXPECT_TRUE(ud->hasKey("name"));
    // Checks only the beginning, because the cut character does not come back as its original
    // bytes. `rfind` with position 0 looks at the start alone, so this reads as "starts with".
    EXPECT_EQ(ud->getStringForKey("name").rfind("cut ", 0), 0u);
}

// --- persistence across processes ---
// The parent runs this same binary again with only the child test selected; the child test exists
// only in that run, when the environment names the folder and the value to expect.

namespace {

const char* const kChildDir = "HVR_STORE_CHILD_DIR";
const char* const kChildExpect = "HVR_STORE_CHILD_EXPECT";

class StoreChild : public EngineTest {
public:
    // Runs in the child process. The order matters: the folder is set first and any open store
    // dropped, so that `getInstance` reads the parent's file. The values are compared exactly,
    // then changed for the parent to find. `getenv` cannot give null here, because the test is
    // registered only when both variables are set.
    void TestBody() override {
        FileUtils::getInstance()->setWritablePath(std::getenv(kChildDir));
        UserDefault::destroyInstance();
        UserDefault* ud = UserDefault::getInstance();
        EXPECT_EQ(ud->getStringForKey("greeting"), std::getenv(kChildExpect));
        EXPECT_EQ(ud->getIntegerForKey("count"), 41);
        EXPECT_TRUE(ud->getBoolForKey("flag"));
        EXPECT_EQ(ud->getDoubleForKey("ratio"), 1.0 / 3);
        ud->setIntegerForKey("count", 42);
        ud->setStringForKey("reply", "hello from the child");
        UserDefault::destroyInstance();
    }
};

// The lambda runs while globals are initialised, before `main`, because tests must be registered
// before `RUN_ALL_TESTS`. The factory returns `EngineTest*` and not the derived type, since
// GoogleTest takes the fixture class from that return type.
const bool g_storeChildRegistered = [] {
    if (!std::getenv(kChildDir) || !std::getenv(kChildExpect)) return false;
    ::testing::RegisterTest("StoreChild", "ReadsWhatTheParentWrote", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> EngineTest* { return new StoreChild(); });
    return true;
}();

// A child that sets values in the background and exits at once, without forgetting its store.
class StoreBackgroundChild : public EngineTest {
public:
    void TestBody() override {
        FileUtils::getInstance()->setWritablePath(std::getenv(kChildDir));
        UserDefault::destroyInstance();
        UserDefault* ud = UserDefault::getInstance();
        std::string list;
        for (int n = 0; n < 200; ++n) {
            list += (n ? "," : "") + std::to_string(n) + "_" + std::to_string(n);
            ud->setStringForKeyInBackground("list", list);
        }
        ud->setStringForKeyInBackground("last", std::getenv(kChildExpect));
        // `std::exit` below leaves without the fixture's teardown, so the child's own folder has
        // to be removed here. The store's file is in the parent's folder and stays.
        removeWritableDir();
        std::fflush(nullptr);
        // Normal process exit, which still runs exit handlers and destructors of statics; `_exit`
        // would skip them. The background text has to reach the file during this, as nothing here
        // waits for it. Status 0 says only that the child got this far: the parent checks the
        // values.
        std::exit(0);
    }
};

// Both child tests are registered under the same condition; the filter that `runChild` passes
// selects which one runs.
const bool g_storeBackgroundChildRegistered = [] {
    if (!std::getenv(kChildDir) || !std::getenv(kChildExpect)) return false;
    ::testing::RegisterTest("StoreBackgroundChild", "ExitsAfterBackgroundSets", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> EngineTest* { return new StoreBackgroundChild(); });
    return true;
}();

// Runs this binary with the child test of the suite; returns its exit status, or -1.
int runChild(const std::string& dir, const std::string& expected, const std::string& outputFile,
             const std::string& suite = "StoreChild") {
    std::vector<std::string> args = {"/proc/self/exe", "--gtest_filter=" + suite + ".*"};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        // Sharding variables, for instance, could assign the child's single test to another shard;
        // the child would then run nothing and still exit with 0.
        if (entry.rfind("GTEST_", 0) == 0) continue;  // the parent's gtest settings are not the child's
        env.push_back(entry);
    }
    env.push_back(std::string(kChildDir) + "=" + dir);
    env.push_back(std::string(kChildExpect) + "=" + expected);
    // These hold pointers into the strings of `args` and `env`, so neither vector may grow from
    // here on: growing moves the strings and would leave the pointers dangling.
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    // Everything that allocates is done before the fork. If another thread held the allocator's
    // lock at that moment, the copy of the lock in the child would never be released, so the child
    // makes only plain system calls until `execve`.
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
        }
        execve(argv[0], argv.data(), envp.data());
        // Reached only when `execve` fails. `_exit` skips the exit handlers and does not flush the
        // output buffers copied from the parent, which would otherwise be printed twice.
        _exit(127);
    }
    int status = 0;
    // A child ended by a signal has no exit status and gives -1, so a crash cannot pass for a
    // status of 0.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

TEST_F(UserDefaultTest, AValueWrittenByOneProcessIsReadByTheNext) {
    // With the child's variables already set in this run, the child test would be registered here
    // too and the two roles would no longer be apart.
    ASSERT_FALSE(g_storeChildRegistered) << "the parent run has no child test";
    store()->setStringForKey("greeting", "hello from the parent");
    store()->setIntegerForKey("count", 41);
    store()->setBoolForKey("flag", true);
    store()->setDoubleForKey("ratio", 1.0 / 3);
    // No flush and no destroy: every set is already on disk.

    std::string output = writableDir + "child-output.txt";
    int status = runChild(writableDir, "hello from the parent", output);
    // The child's output went to a file, so it is shown here when the status is wrong; its failed
    // expectations would otherwise not be seen.
    EXPECT_EQ(status, 0) << FileUtils::getInstance()->getStringFromFile(output);

    // The parent's open store still has 41 for "count" in memory; the child's 42 is only in the
    // file.
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getStringForKey("reply"), "hello from the child");
    EXPECT_EQ(ud->getIntegerForKey("count"), 42);
    EXPECT_EQ(ud->getStringForKey("greeting"), "hello from the parent");
}

TEST_F(UserDefaultTest, BackgroundSetsAreInTheFileWhenTheProcessExits) {
    ASSERT_FALSE(g_storeBackgroundChildRegistered) << "the parent run has no child test";
    std::string output = writableDir + "child-output.txt";
    int status = runChild(writableDir, "set last", output, "StoreBackgroundChild");
    EXPECT_EQ(status, 0) << FileUtils::getInstance()->getStringFromFile(output);
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getStringForKey("last"), "set last");
    const std::string list = ud->getStringForKey("list");
    // Guards the subtraction below: with a shorter text the unsigned size would wrap around and
    // `substr` would throw.
    ASSERT_GE(list.size(), 8u);
    // The last round has n = 199 and appends ",199_199", which is 8 characters. Finding it at the
    // end shows that the newest list was saved and not one from an earlier round.
    EXPECT_EQ(list.substr(list.size() - 8), ",199_199");
}
