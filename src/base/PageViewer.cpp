/*
 * Keeps the text browser from following links or reading any file: image requests get a
 * transparent one-pixel picture, every other request an empty byte array.
 */
#include "PageViewer.h"

#include <QImage>

PageViewer::PageViewer(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant PageViewer::loadResource(int type, const QUrl &)
{
    if (type == QTextDocument::ImageResource) {
        QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    return QByteArray("");
}
