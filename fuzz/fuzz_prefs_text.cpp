// The preference store keeps every text exactly: any key and value (valid
// UTF-16; a lone surrogate is no text and cannot be stored as UTF-8) comes
// back as it was saved, and one key never overwrites another.
#include "Branding.h"
#include "Folders.h"
#include "FuzzInput.h"
#include "Languages.h"
#include "Tallowin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

static bool isText(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            return false;
    }
    return true;
}

// The store's folder, removed when the run ends. In memory where the system
// offers it: every save commits to the file, and on a disk those commits
// would be most of the time spent.
static QTemporaryDir &workFolder()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    static QTemporaryDir folder((memory.isDir() && memory.isWritable() ? memory.filePath()
                                                                      : QDir::tempPath())
                                + QStringLiteral("/fuzz_prefs_text-XXXXXX"));
    return folder;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_prefs_text";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    static const bool ready = [] {
        Folders::instance().useRoot(workFolder().path());
        modDoMorvane::doMorvane();
        modLanguages::setMessages();
        modTallowin::setDBPaths();
        modTallowin::createDatabase();
        return true;
    }();
    (void)app;
    (void)ready;
    // Each input adds rows, and a look-up reads them all: a fresh store now
    // and then keeps every input as quick as the first.
    static int inputs = 0;
    if (++inputs % 256 == 0) {
        QFile::remove(modTallowin::DBPrefs);
        modTallowin::createDatabase();
    }

    FuzzInput in(data, size);
    const QString key = in.utf16(12);
    const QString value = in.utf16(40);
    const QString other = in.utf16(12);
    if (!isText(key) || !isText(value) || !isText(other))
        return 0;
    modTallowin::savePrefsData(other, QStringLiteral("other"));
    modTallowin::savePrefsData(key, value);
    if (modTallowin::getPrefsData(key, QStringLiteral("missing")) != value)
        std::abort();
    if (other != key && modTallowin::getPrefsData(other, QString()) != QStringLiteral("other"))
        std::abort();
    return 0;
}
