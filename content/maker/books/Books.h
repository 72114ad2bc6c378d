#pragma once
// The built-in books: file name, the name a parent reads, and the pages.
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

struct BookRecipe {
    QString file;                               // in content/Resources
    QString name;                               // shown in the chooser
    int cover = 0;                              // page the thumbnail shows
    std::function<QList<QImage>()> pages;       // 8-bit grey pages
};

QList<BookRecipe> builtInBooks();

// The public-domain clip art the books are drawn from, relative to the
// openclipart folder; listed in the credits.
QStringList clipArtUsed();
inline const QString kClipArtFolder = QStringLiteral("/usr/share/openclipart/svg/");
