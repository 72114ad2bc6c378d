#include "BooksFolder.h"

#include "BookFile.h"
#include "Branding.h"
#include "Folders.h"
#include "PagePictures.h"
#include "Resources.h"
#include "UsefulFunctions.h"
#include "WholeFile.h"

#include <QDir>
#include <QFileInfo>

namespace BooksFolder {

namespace {
constexpr BuiltInBook kBooks[] = {
    {"CBAngels.cb", Res::CBAngels, false},
    {"CBAnimals.cb", Res::CBAnimals, false},
    {"CBButterflies.cb", Res::CBButterflies, false},
    {"CBCute.cb", Res::CBCute, false},
    {"CBDragons.cb", Res::CBDragons, false},
    {"CBEverydayThings.cb", Res::CBEverydayThings, false},
    {"CBFlowers.cb", Res::CBFlowers, false},
    {"CBFoodDrink.cb", Res::CBFooddrink, false},
    {"CBGroovy.cb", Res::CBGroovy, false},
    {"CBInsects.cb", Res::CBInsects, false},
    {"CBPeople.cb", Res::CBPeople, false},
    {"CBScribbles.cb", Res::CBScribbles, false},
    {"CBSpace.cb", Res::CBSpace, true},
    {"CBStainedGlass.cb", Res::CBStainedglass, false},
    {"CBSymmetry.cb", Res::CBSymmetry, false},
};
} // namespace

std::span<const BuiltInBook> builtInBooks() { return kBooks; }

QString create()
{
    const QString shared = modUsefulFunctions::getSharedApplicationData();
    if (shared.isEmpty() || modMorvane::mvProgName.isEmpty())
        return {};
    const QString path =
        QDir(QDir(shared).filePath(modMorvane::mvProgName)).filePath(QStringLiteral("Books"));
    if (!QDir().mkpath(path))
        return {};
    return QDir(path).absolutePath();
}

bool writeBook(const QString &folder, const QString &fileName, const QByteArray &text)
{
    const QString path = QDir(folder).filePath(fileName);
    if (QFileInfo::exists(path))
        return true;
    return WholeFile::write(path, text);
}

QString shippedFile(const BuiltInBook &book)
{
    const QString resources = Folders::instance().resources();
    if (resources.isEmpty())
        return {};
    // The catalogue's file names differ from the written ones in letter case only.
    for (const Res::ItemInfo &item : Res::items()) {
        if (!item.file
            || QString::fromLatin1(item.file).compare(QLatin1String(book.fileName), Qt::CaseInsensitive) != 0)
            continue;
        const QString path = QDir(resources).filePath(QString::fromLatin1(item.file));
        return QFileInfo(path).isFile() ? path : QString();
    }
    return {};
}

Result copyDefaultBooks(const QString &folder, const QString &lastBook)
{
    Result result;
    QString builtInDefault, anyBuiltIn, shippedDefault;
    for (const BuiltInBook &book : kBooks) {
        const QString name = QString::fromLatin1(book.fileName);
        const QByteArray text = book.text();
        // A book whose shipped file is missing is not written as an empty
        // file: it would only be a broken book in the chooser.
        if (folder.isEmpty() || (text.isEmpty() && !QFileInfo::exists(QDir(folder).filePath(name)))
            || !writeBook(folder, name, text)) {
            result.failed << name;
            // Still shown from where it ships, rather than no book at all.
            if (const QString shipped = shippedFile(book); !shipped.isEmpty()) {
                result.standIns << shipped;
                if (book.isDefault)
                    shippedDefault = shipped;
            }
            continue;
        }
        if (anyBuiltIn.isEmpty())
            anyBuiltIn = QDir(folder).filePath(name);
        if (book.isDefault)
            builtInDefault = QDir(folder).filePath(name);
    }
    result.defaultBook = chooseDefault(builtInDefault, lastBook);
    for (const QString &fallback : {anyBuiltIn, shippedDefault, result.standIns.value(0)})
        if (result.defaultBook.isEmpty())
            result.defaultBook = chooseDefault(fallback, {});
    return result;
}

QString shippedCopy(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || path.isEmpty())
        return {};
    const QFileInfo file(path);
    if (QDir(file.absolutePath()) != QDir(folder))
        return {};
    for (const BuiltInBook &book : kBooks)
        if (file.fileName() == QLatin1String(book.fileName))
            return shippedFile(book);
    return {};
}

namespace {
struct Pages {
    std::optional<QList<QByteArray>> pages; // nullopt: the book does not open
    QString problem;                        // why not, or why only in part
};

// The pages of one book file, as the main window opens it.
Pages pagesOf(const QString &path)
{
    Pages result;
    const auto bytes = BookFile::readFile(path, &result.problem);
    if (!bytes)
        return result;
    result.pages = PagePictures::bookPages(*bytes);
    if (!result.pages)
        result.problem = QStringLiteral("\"%1\" is not a colouring book that can be opened.")
                             .arg(QFileInfo(path).fileName());
    else if (!BookFile::isWhole(*bytes))
        result.problem = QStringLiteral("\"%1\" is not complete: some of its pages are missing. "
                                        "The pages it still has are shown.")
                             .arg(QFileInfo(path).fileName());
    return result;
}

// The default built-in book first, then the others in their order: each
// from folder, and as shipped.
QStringList builtInPlaces(const QString &folder)
{
    QList<const BuiltInBook *> order;
    for (const BuiltInBook &book : kBooks)
        if (book.isDefault)
            order.prepend(&book);
        else
            order.append(&book);
    QStringList places;
    for (const BuiltInBook *book : order) {
        if (!folder.isEmpty())
            places << QDir(folder).filePath(QString::fromLatin1(book->fileName));
        places << shippedFile(*book);
    }
    places.removeAll(QString());
    return places;
}
} // namespace

OpenedBook openBook(const QString &folder, const QString &path, bool anyBook)
{
    Pages asked = pagesOf(path);
    if (asked.pages && asked.problem.isEmpty())
        return {path, std::move(*asked.pages), {}};
    // A built-in book that does not open, or only in part: its shipped copy
    // is the same book, whole, and goes without a word.
    const QString shipped = shippedCopy(folder, path);
    if (!shipped.isEmpty()) {
        Pages copy = pagesOf(shipped);
        if (copy.pages)
            return {shipped, std::move(*copy.pages), copy.problem};
    }
    if (asked.pages)
        return {path, std::move(*asked.pages), asked.problem};
    if (anyBook) {
        for (const QString &place : builtInPlaces(folder)) {
            if (place == path)
                continue;
            // Each as it would open itself: a damaged one from its shipped copy.
            OpenedBook other = openBook(folder, place, false);
            if (other.path.isEmpty())
                continue;
            other.message = asked.problem + QStringLiteral("\n\"%1\" is shown instead.")
                                                .arg(QFileInfo(place).fileName());
            return other;
        }
    }
    return {{}, {}, asked.problem};
}

QString chooseDefault(const QString &builtInDefault, const QString &lastBook)
{
    if (!lastBook.isEmpty() && QFileInfo(lastBook).isFile())
        return QFileInfo(lastBook).absoluteFilePath();
    if (!builtInDefault.isEmpty() && QFileInfo(builtInDefault).isFile())
        return builtInDefault;
    return {};
}

} // namespace BooksFolder
