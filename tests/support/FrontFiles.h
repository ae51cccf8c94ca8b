#pragma once

#include <string>
#include <vector>

#include "Engine.h"

// Files that stand in front of the search paths while it lives (a layout that does not read, a
// sprite sheet the shipped resources lack); the search paths are given back when it goes.
class FrontFiles {
public:
    // A layout file that does not read: a screen that loads it fails its init.
    static constexpr const char* kBrokenLayout = "{ this is no layout";

    FrontFiles() {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        m_saved = files->getSearchPaths();
        m_folder = files->getWritablePath() + "front-files/";
        files->createDirectory(m_folder);
        std::vector<std::string> paths = m_saved;
        paths.insert(paths.begin(), m_folder);
        files->setSearchPaths(paths);
    }
    ~FrontFiles() {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths(m_saved);
        files->removeDirectory(m_folder);
    }
    FrontFiles(const FrontFiles&) = delete;
    FrontFiles& operator=(const FrontFiles&) = delete;

    // Writes the file under its relative name ("ccbi/SelectGroup.ccbi").
    void put(const std::string& name, const std::string& text) const {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const size_t slash = name.rfind('/');
        if (slash != std::string::npos) files->createDirectory(m_folder + name.substr(0, slash));
        files->writeStringToFile(text, m_folder + name);
        // Names found behind it before are looked for again.
        const std::vector<std::string> paths = files->getSearchPaths();
        files->setSearchPaths(paths);
    }
    // A sheet of one frame of the name.
    void putSheet(const std::string& name, const std::string& frame) const {
        put(name, std::string("{\"texture\": \"front.png\", \"size\": [8, 8], \"frames\": {\"") + frame +
                          "\": {\"rect\": [0, 0, 8, 8], \"sourceSize\": [8, 8]}}}");
    }

private:
    std::vector<std::string> m_saved;
    std::string m_folder;
};
