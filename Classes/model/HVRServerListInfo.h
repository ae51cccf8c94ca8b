#pragma once

#include <string>

// One kingdom of the kingdoms map: the server list's entry and its place on the kingdoms grid.
struct HVRServerListInfo {
    int id = 0;                    ///< "id"
    std::string name;              ///< "name"
    bool hot = false;              ///< "hot"
    int picture = 1;               ///< the kingdom's picture on the grid, 1 to 6
    int x = 0;                     ///< grid column
    int y = 0;                     ///< grid row
    std::string banner = "UN";     ///< "banner"; "UN" when empty
    std::string kingAllianceName{};  ///< "kingAllianceName"
    std::string allianceIcon{};    ///< "allianceIcon"
    std::string kingName{};        ///< "kingName"
    std::string abbr{};            ///< "abbr"
};
