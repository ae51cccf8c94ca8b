/*
 * Keeps a process-wide list of listeners under a mutex and passes a told path to each of them in
 * the order they were added.
 */
#include "platform/ReplacedFiles.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Listeners {
    std::mutex mutex;
    std::vector<std::pair<int, ReplacedFiles::Listener>> all;
    int nextId = 1;
};

Listeners& listeners() {
    // Never destroyed: files may be replaced on other threads while the process ends.
    static Listeners* made = new Listeners();
    return *made;
}

}  // namespace

int ReplacedFiles::listen(Listener listener) {
    Listeners& list = listeners();
    std::lock_guard<std::mutex> lock(list.mutex);
    const int id = list.nextId++;
    list.all.emplace_back(id, std::move(listener));
    return id;
}

void ReplacedFiles::stopListening(int id) {
    Listeners& list = listeners();
    std::lock_guard<std::mutex> lock(list.mutex);
    // An id that is not listed removes nothing.
    list.all.erase(std::remove_if(list.all.begin(), list.all.end(), [id](const auto& entry) { return entry.first == id; }),
                   list.all.end());
}

void ReplacedFiles::tell(const std::string& path) {
    Listeners& list = listeners();
    std::vector<Listener> called;
    {
        std::lock_guard<std::mutex> lock(list.mutex);
        // Copied so the calls run without the lock: a listener may itself listen, stop or tell.
        // One stopped after the copy is still called this time.
        for (const auto& entry : list.all) called.push_back(entry.second);
    }
    for (const Listener& listener : called) listener(path);
}

}  // namespace engine
