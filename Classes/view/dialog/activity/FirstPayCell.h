#pragma once

#include "view/dialog/exchange/NewFirstPayCell.h"

// A first-purchase reward of the activity centre's first-purchase banner: the login offer's cell,
// on the same layout and with the same press.
using FirstPayCell = NewFirstPayCell;
