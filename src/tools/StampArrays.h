#pragma once
// The product's stamp arrays: entries 1 to 40 hold stamp i, its mask and its
// thumbnail as the resource catalogue keeps them (entry 0 holds only the
// first stamp's mask). Filled when the main window opens.
#include <QImage>

#include <array>

namespace modProgramSpecific {
inline std::array<QImage *, 41> pStamps{};
inline std::array<QImage *, 41> pMasks{};
inline std::array<QImage *, 41> pThumbs{};
// The current stamp as a stamp-button index, 0 to 39.
inline int iStamp = 0;

// The stamp index itself when it names a stamp button, else the first stamp.
inline int validStamp(int index)
{
    return index >= 0 && index < 40 ? index : 0;
}
} // namespace modProgramSpecific
