// contact_sheet OUT.png [--cell N] [--columns N] INPUT...
// Lays pictures out on one sheet with their names, for looking over content
// at a glance. An INPUT is a picture file, a folder (its pictures, by name)
// or a ".cb" book (its thumbnail, then every page).
#include "BookFile.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// One cell of the sheet; a null image stands for a file that could not be read and is drawn as a
// red square.
struct Tile {
    QString label;
    QImage image;
};

// A path ending in ".cb", in any case, gives one tile for the thumbnail labelled "file: book name"
// and then one per page labelled "file pN", counting from 1. Any other path is loaded as a single
// picture. A book whose header or pages cannot be read adds no tiles, only a message on stderr.
void addFile(const QString &path, QList<Tile> &tiles)
{
    const QString name = QFileInfo(path).fileName();
    if (path.endsWith(QStringLiteral(".cb"), Qt::CaseInsensitive)) {
        const auto bytes = BookFile::readFile(path);
        const auto header = bytes ? BookFile::readHeader(*bytes) : std::nullopt;
        const auto pages = bytes ? BookFile::readPages(*bytes) : std::nullopt;
        if (!header || !pages) {
            std::fprintf(stderr, "not a book: %s\n", qPrintable(path));
            return;
        }
        tiles.append({name + QStringLiteral(": ") + header->name, QImage::fromData(header->thumbnail)});
        for (qsizetype i = 0; i < pages->size(); ++i)
            tiles.append({QStringLiteral("%1 p%2").arg(name).arg(i + 1), QImage::fromData(pages->at(i))});
        return;
    }
    tiles.append({name, QImage(path)});
}

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless the caller chose one, so the tool runs without a display;
    // this has to be set before QGuiApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png [--cell N] [--columns N] INPUT...\n");
        return 2;
    }
    const QString out = args.takeFirst();
    int cell = 160;
    int columns = 0;
    QList<Tile> tiles;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // Options may sit anywhere among the inputs and apply to the whole sheet, since layout
        // starts only after every argument is read. An option with no value after it is taken as
        // an input path. A value that is not a number reads as 0 and is raised to the minimum of
        // 16 or 1.
        if (args[i] == QLatin1String("--cell") && i + 1 < args.size()) {
            cell = qMax(16, args[++i].toInt());
        } else if (args[i] == QLatin1String("--columns") && i + 1 < args.size()) {
            columns = qMax(1, args[++i].toInt());
        } else if (QFileInfo(args[i]).isDir()) {
            QDir dir(args[i]);
            for (const QString &f : dir.entryList({"*.png", "*.jpg", "*.cb"}, QDir::Files, QDir::Name))
                addFile(dir.filePath(f), tiles);
        } else {
            addFile(args[i], tiles);
        }
    }
    if (tiles.isEmpty()) {
        std::fprintf(stderr, "nothing to show\n");
        return 1;
    }
    // The default fits about 2400 pixels across: with cell 160, a tile is 168 wide and 2400 / 168
    // gives 14 columns, or fewer if there are fewer tiles.
    if (columns == 0)
        columns = qMax(1, qMin<int>(tiles.size(), 2400 / (cell + 8)));
    const int label = 14;
    // Each tile has a 4-pixel margin on every side, with a 14-pixel label strip under the picture.
    const int w = cell + 8, h = cell + label + 8;
    // Rounds up, so 15 tiles in 14 columns give 2 rows.
    const int rows = int((tiles.size() + columns - 1) / columns);
    QImage sheet(columns * w, rows * h, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const int x = int(i % columns) * w + 4, y = int(i / columns) * h + 4;
        // A checkerboard shows transparency.
        for (int cy = 0; cy < cell; cy += 8)
            for (int cx = 0; cx < cell; cx += 8)
                p.fillRect(x + cx, y + cy, 8, 8, ((cx + cy) / 8) % 2 ? QColor(235, 235, 235) : Qt::white);
        const QImage &img = tiles[i].image;
        if (img.isNull()) {
            p.fillRect(x, y, cell, cell, Qt::red);
        } else {
            // Only pictures larger than the cell are shrunk, keeping their aspect ratio; smaller
            // ones are drawn at their own size, centred in the cell.
            const QImage s = (img.width() > cell || img.height() > cell)
                ? img.scaled(cell, cell, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                : img;
            p.drawImage(x + (cell - s.width()) / 2, y + (cell - s.height()) / 2, s);
        }
        p.setPen(Qt::black);
        // The label gives the size before scaling; a null image reports 0x0.
        p.drawText(QRect(x, y + cell, cell, label), Qt::AlignCenter | Qt::TextSingleLine,
                   QStringLiteral("%1 %2x%3").arg(tiles[i].label).arg(img.width()).arg(img.height()));
    }
    p.end();
    // QImage::save picks the format from the output name's extension.
    if (!sheet.save(out)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s: %lld pictures\n", qPrintable(out), static_cast<long long>(tiles.size()));
    return 0;
}
