#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace engine {

// The key-value store: a file "UserDefault.json" in the writable folder. Every set is written
// through: the file is replaced at once, so values survive the process and the next process reads
// them. The bytes reach the disk a moment later, off the caller's thread (at the latest when the
// store is forgotten or the process exits). setStringForKeyInBackground leaves the file's write
// itself to that thread too.
class UserDefault {
public:
    // Opens the file of the current writable folder on first use.
    static UserDefault* getInstance();
    // Forgets the open store, once every write is on disk; the next getInstance() reads the file
    // again (for tests).
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    // Sets the value at once for every reader of this store; the file is written a moment later on a
    // thread of the store's own, and when another write comes before, only the newer is written. In
    // the file at the latest when the store is forgotten or the process exits; a write of any other
    // set in the meantime carries it too. For a large value set often (a long list growing).
    void setStringForKeyInBackground(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key) const;

    // Writes again when a write, or its way to the disk, failed (a background write under way has not).
    void flush();
    const std::string& getFilePath() const { return _filePath; }

    // Counts the changes of every store so far (a store opened or forgotten counts too): a reader
    // that keeps a value it read may keep it while the count stands still. Any thread.
    static uint64_t changes() { return s_changes.load(std::memory_order_acquire); }

private:
    explicit UserDefault(std::string filePath);
    void load();
    // Writes every value to the file; a failed write leaves the store marked unsaved.
    void save();
    void set(const std::string& key, std::string value);

    std::string _filePath;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _values;
    bool _unsaved = true;  ///< the file may differ from the values; flush() writes only then
    static std::atomic<uint64_t> s_changes;
};

}  // namespace engine
