#pragma once
// The product's stamp arrays (entries 1 to 40 hold stamp i, its mask and its
// thumbnail as the resource catalogue keeps them) and the current stamp,
// with the guard every reader of a stored or clicked index goes through.
#include "ProductProfile.h"

namespace modProgramSpecific {
// The stamp index itself when it names a stamp button, else the first stamp.
inline int validStamp(int index)
{
    return index >= 0 && index < kStampSlots - 1 ? index : 0;
}
} // namespace modProgramSpecific
