#include "BooksFolder.h"

#include "BookFile.h"
#include "Branding.h"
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

Result copyDefaultBooks(const QString &folder, const QString &lastBook)
{
    Result result;
    QString builtInDefault;
    for (const BuiltInBook &book : kBooks) {
        const QString name = QString::fromLatin1(book.fileName);
        const QByteArray text = book.text();
        // A book whose shipped file is missing is not written as an empty
        // file: it would only be a broken book in the chooser.
        if (folder.isEmpty() || (text.isEmpty() && !QFileInfo::exists(QDir(folder).filePath(name)))
            || !writeBook(folder, name, text)) {
            result.failed << name;
            continue;
        }
        if (book.isDefault)
            builtInDefault = QDir(folder).filePath(name);
    }
    result.defaultBook = chooseDefault(builtInDefault, lastBook);
    return result;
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
