#pragma once
// The most memory one decoded picture may take, the same for every picture
// reader of the program: set once at start, before anything is read. A
// reader that wants less (a thumbnail) checks the picture's size itself and
// never changes this limit, which Qt keeps for the whole program.
#include <QImageReader>

namespace PictureLimit {
// A 5790 x 5790 picture at 32 bits per pixel.
inline constexpr int kMegabytes = 128;

inline void apply()
{
    QImageReader::setAllocationLimit(kMegabytes);
}
} // namespace PictureLimit
