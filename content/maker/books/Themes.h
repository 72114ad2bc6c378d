#pragma once
#include "Draw.h"

#include <QList>

// One function per book; each returns its pages in order.
QList<QImage> angels();
QList<QImage> animals();
QList<QImage> butterflies();
QList<QImage> cuteThings();
QList<QImage> dragons();
QList<QImage> everydayThings();
QList<QImage> flowers();
QList<QImage> foodAndDrink();
QList<QImage> groovy();
QList<QImage> insects();
QList<QImage> people();
QList<QImage> scribbles();
QList<QImage> space();
QList<QImage> stainedGlass();
QList<QImage> symmetry();

inline constexpr int kWide = 1600, kTall = 1200;
