#pragma once

struct HVRResourceInfo {
    int silver = 0;
    int food = 0;
    int wood = 0;
    int stone = 0;
    int iron = 0;
    int chip = 0;
    int diamond = 0;
};
