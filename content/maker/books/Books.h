#pragma once
// The built-in books: file name, the name a parent reads, and the pages.
#include "BookCheck.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QString>

#include <functional>

// A colour the cover's thumbnail gives the white area under a point of the page.
struct CoverFill {
    QPoint at;
    QRgb colour;
};

struct BookRecipe {
    QString file;                               // in content/Resources
    QString name;                               // shown in the chooser
    int cover = 0;                              // page the thumbnail shows
    std::function<QList<QImage>()> pages;       // 8-bit grey pages
    BookCheck::Reader reader = BookCheck::Reader::Any;
    // The cover's colours, area by area; the other areas take soft colours in turn.
    QList<CoverFill> coverFills = {};
};

QList<BookRecipe> builtInBooks();

