#include "UsefulFunctions.h"

#include "Branding.h"
#include "Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <cmath>
#include <limits>

namespace modUsefulFunctions {

bool cBool(const QString &text)
{
    const QString lower = text.toLower();
    return lower == QLatin1String("true") || lower == QLatin1String("1")
        || lower == QLatin1String("-1");
}

QString PadZero(const QString &text, int length)
{
    QString result = text;
    while (result.size() < length)
        result.prepend(QLatin1Char('0'));
    return result;
}

QImage resizeImage(const QImage &source, int width, int height, bool keepProportions,
                   int boundWidth, int boundHeight)
{
    if (source.isNull() || source.width() <= 0 || source.height() <= 0)
        return {};

    double ratio = 0.0;
    int newWidth = width;
    int newHeight = height;
    if (keepProportions) {
        if (source.height() < source.width())
            ratio = double(width) / source.width();
        else
            ratio = double(height) / source.height();
        newWidth = toInteger(source.width() * ratio);
        newHeight = toInteger(source.height() * ratio);
    }

    // A bound of 0 leaves its side free.
    auto exceeds = [&] {
        return (boundWidth > 0 && newWidth > boundWidth)
            || (boundHeight > 0 && newHeight > boundHeight);
    };
    while (exceeds()) {
        const int stepWidth = toInteger((newWidth / 50.0) * ratio);
        const int stepHeight = toInteger((newHeight / 50.0) * ratio);
        if (stepWidth < 1 || stepHeight < 1 || stepWidth >= newWidth
            || stepHeight >= newHeight) {
            // The stepwise shrink would never end or would pass below one
            // pixel: fit into the bounds with one scale instead.
            double scale = 1.0;
            if (boundWidth > 0)
                scale = std::min(scale, double(boundWidth) / newWidth);
            if (boundHeight > 0)
                scale = std::min(scale, double(boundHeight) / newHeight);
            newWidth = toInteger(newWidth * scale);
            newHeight = toInteger(newHeight * scale);
            break;
        }
        newWidth -= stepWidth;
        newHeight -= stepHeight;
    }
    // A side that comes to less than one pixel keeps one pixel.
    newWidth = std::max(1, newWidth);
    newHeight = std::max(1, newHeight);

    QImage result(newWidth, newHeight, QImage::Format_RGB32);
    if (result.isNull())
        return {};
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, newWidth, newHeight), source, source.rect());
    painter.end();
    return result;
}

void AdjustButtons(QWidget *) {}

QString getApplicationData()
{
    return QDir(Folders::instance().applicationData()).absolutePath();
}

QString getPreferences()
{
    return getApplicationData();
}

QString getSharedApplicationData()
{
    return QDir(Folders::instance().sharedApplicationData()).absolutePath();
}

QString getProgramFolder()
{
    const QString path = QDir(getApplicationData()).filePath(modMorvane::mvProgName);
    if (!QDir(path).exists())
        makePrivateFolder(path);
    return QDir(path).absolutePath();
}

bool makePrivateFolder(const QString &path)
{
    // Every missing level is made, since on a new account even the per-user
    // data folder may not exist yet; each is readable by its owner only, as
    // the program folder holds the preferences, proxy credentials among them.
    const QString absolute = QDir(path).absolutePath();
    if (QDir(absolute).exists())
        return true;
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute && !makePrivateFolder(parent))
        return false;
    return QDir().mkdir(absolute, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner)
        || QDir(absolute).exists();
}
} // namespace modUsefulFunctions
