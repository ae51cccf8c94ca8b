#pragma once

#include <string>

// The decimal text of n with "," between every three digits from the right and a leading "-"
// for negative values: 1234567 gives "1,234,567", -999 gives "-999". The smallest int is written
// in full ("-2,147,483,648").
std::string CC_CMDITOA(int n);

// The same for a long: "-1,234,567" for -1234567; the smallest long is written in full.
std::string CC_CMDITOAL(long n);
