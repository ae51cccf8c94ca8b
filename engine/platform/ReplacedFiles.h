#pragma once

#include <functional>
#include <string>

namespace engine {

// The file system's word to whoever keeps what it read of files (the kept layout documents): a
// file replaced or removed, by its path, or a folder for everything below it. FileUtils' writes
// tell of their own paths; code that writes by other means (the pack installer) tells too.
// Listeners run on the teller's thread; safe on any thread.
class ReplacedFiles {
public:
    using Listener = std::function<void(const std::string& path)>;
    static int listen(Listener listener);
    static void stopListening(int id);
    static void tell(const std::string& path);
};

}  // namespace engine
