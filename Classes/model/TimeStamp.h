#pragma once

struct TimeStamp {
    int type = 0;
    int end = 0;
};
