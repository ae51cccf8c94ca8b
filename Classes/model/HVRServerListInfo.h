#pragma once

#include <string>

// One kingdom of the server list: its id and name; the rest of the record comes with the kingdoms
// map.
struct HVRServerListInfo {
    int id = 0;
    std::string name;
};
