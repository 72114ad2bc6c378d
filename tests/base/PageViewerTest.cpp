#include "PageViewer.h"
#include "PngBytes.h"
#include "TestDir.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

// A page that names pictures on disk shows none of them: the viewer, given
// nothing for a picture, would read the file itself.
TEST(PageViewer, ReadsNoPictureFromDisk)
{
    TestDir dir;
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = dir.write("pictures/big.png", pngBytes(picture));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.filePath("pictures")));
    const QString sources[] = {path, QUrl::fromLocalFile(path).toString(), "big.png"};
    for (const QString &source : sources) {
        SCOPED_TRACE(source.toStdString());
        PageViewer viewer;
        viewer.resize(400, 300);
        viewer.setHtml("<p><img src='" + source + "'></p>");
        const QImage shown = viewer.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int red = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                red += shown.pixel(x, y) == qRgb(255, 0, 0);
        EXPECT_EQ(red, 0);
    }
    QDir::setCurrent(previous);
}
