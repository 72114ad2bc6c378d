#pragma once
// The colour palettes behind the sixteen swatches: four fixed ones and one
// drawn at random each time it is chosen.
#include <QRandomGenerator>
#include <QRgb>

#include <array>

namespace Palettes {

// Colours are 0x00RRGGBB.
using Palette = std::array<QRgb, 16>;

inline constexpr int kCount = 5;        // palettes 1 to 5
inline constexpr int kRandomNumber = 5; // the one drawn at random

// Palettes 1 (Standard), 2 (Light), 3 (Dark) and 4 (Pastel), in that order.
const std::array<Palette, 4> &fixedPalettes();

// Sixteen colours, every channel 2 to 255, drawn from one generator so
// that they differ from one another.
Palette drawRandom(QRandomGenerator &generator);

// The generator the program draws its random palettes from, seeded once.
QRandomGenerator &generator();

} // namespace Palettes
