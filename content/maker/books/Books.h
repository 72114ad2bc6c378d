#pragma once
// The built-in books: file name, the name a parent reads, and the pages.
#include "BookCheck.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

struct BookRecipe {
    QString file;                               // in content/Resources
    QString name;                               // shown in the chooser
    int cover = 0;                              // page the thumbnail shows
    std::function<QList<QImage>()> pages;       // 8-bit grey pages
    BookCheck::Reader reader = BookCheck::Reader::Any;
};

QList<BookRecipe> builtInBooks();

