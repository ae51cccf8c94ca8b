#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

// Tells, without a look at the disk, whether what a path names may have changed since it was
// marked: the kernel's change notices on the file (its bytes, time stamps, links), on its folder
// and on each folder above (an entry of the path's created, removed or renamed). A mark is taken
// before the file is looked at, so a change during the look shows too. Where notices are not to be
// had (no absolute path, no watch left), the mark is 0 and every ask answers "may have changed":
// the caller looks at the disk as before. Safe on any thread.
class FileWatch {
public:
    using Mark = uint64_t;

    static Mark mark(const std::string& absolutePath);
    // A mark for a path that names nothing now: it may have changed once an entry of the path's
    // appears, from the file's name in its folder up to the first folder missing.
    static Mark markAbsent(const std::string& absolutePath);
    // False for 0, for a released mark and once a notice touched the path.
    static bool unchanged(Mark mark);
    static void release(Mark mark);

    // A mark released at the end of its scope unless taken.
    struct Held {
        explicit Held(Mark held) : mark(held) {}
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held() { release(mark); }
        Mark take() { return std::exchange(mark, 0); }
        Mark mark;
    };

    // One look for the asks of one operation on this thread (a layout's path and its kept
    // document): the notices are read at the first ask inside it, and the asks after that answer
    // from them, as if they had come at the same moment. Looks nest.
    class Look {
    public:
        Look();
        ~Look();
        Look(const Look&) = delete;
        Look& operator=(const Look&) = delete;
    };

    // Kernel watches held now (for tests).
    static size_t watches();
};

}  // namespace engine
