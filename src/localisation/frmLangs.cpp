#include "frmLangs.h"

#include "Branding.h"
#include "ControlRegistry.h"
#include "Folders.h"
#include "LanguageDownloads.h"
#include "Languages.h"
#include "MessageBoxes.h"
#include "ProductProfile.h"
#include "Resources.h"
#include "ShellWidgets.h"
#include "Startup.h"
#include "TranslationTemplate.h"
#include "UrlOpener.h"
#include "UsefulFunctions.h"
#include "WholeFile.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <algorithm>
#include <optional>

namespace {
QPointer<frmLangs> g_window;
const QString kStartup = QStringLiteral("Startup");

QPushButton *button(ControlRegistry &reg, QWidget *parent, const QString &name,
                    const QString &caption, const QRect &geometry)
{
    auto *b = reg.add(new QPushButton(caption, parent), name, ControlKind::PushButton);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

// A version "major.minor" as two numbers; nothing when it is not that.
std::optional<std::pair<int, int>> versionNumbers(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QStringList fields = text.split(QLatin1Char('.'));
    if (fields.size() < 2 || !digits.match(fields[0]).hasMatch()
        || !digits.match(fields[1]).hasMatch())
        return std::nullopt;
    return std::make_pair(modUsefulFunctions::cInt(fields[0]), modUsefulFunctions::cInt(fields[1]));
}
} // namespace

frmLangs *frmLangs::instance()
{
    return ShellWidgets::single(g_window, [] { return new frmLangs; });
}

frmLangs *frmLangs::existing()
{
    return g_window.data();
}

QString frmLangs::developerMarker()
{
    return QDir(QDir(Folders::instance().configuration()).filePath(modMorvane::mvProgName))
        .filePath(QStringLiteral("morvaneadmin.txt"));
}

frmLangs::frmLangs()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Languages"));
    setAttribute(Qt::WA_DeleteOnClose);
    ShellWidgets::placeCentred(this, 501, 215);
    setMinimumSize(64, 64);

    auto &reg = ControlRegistry::of(this);
    lblLanguage = reg.add(new QLabel(QStringLiteral("Language:"), this), QStringLiteral("lblLanguage"),
                          ControlKind::StaticText);
    lblLanguage->setGeometry(20, 85, 81, 20);
    lblLanguage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbLang = reg.add(new QComboBox(this), QStringLiteral("cmbLang"), ControlKind::ComboBox);
    cmbLang->setGeometry(113, 85, 195, 20);
    cmbLang->setEditable(true);
    cmbLang->setInsertPolicy(QComboBox::NoInsert);
    cmbLang->setCompleter(nullptr);
    cmdOK = button(reg, this, QStringLiteral("cmdOK"), QStringLiteral("OK"), {320, 83, 161, 22});
    cmdUpdates = button(reg, this, QStringLiteral("cmdUpdates"), QStringLiteral("Check for updates"),
                        {320, 146, 161, 22});
    cmdTrans = button(reg, this, QStringLiteral("cmdTrans"), QStringLiteral("Add a translation"),
                      {320, 173, 161, 22});
    imgBanner = reg.add(ShellWidgets::picture(this, Res::programbanner(), {0, 0, 501, 73}),
                        QStringLiteral("imgBanner"), ControlKind::ImageWell);
    txtProgramName = reg.add(ShellWidgets::bannerHeading(imgBanner, QStringLiteral("Untitled"),
                                                         {20, 0, 461, 73}),
                             QStringLiteral("txtProgramName"), ControlKind::StaticText);
    PushButton1 = button(reg, this, QStringLiteral("PushButton1"), QStringLiteral("Make Language File"),
                         {20, 146, 141, 22});
    PushButton2 = button(reg, this, QStringLiteral("PushButton2"), QStringLiteral("List Langs"),
                         {20, 173, 141, 22});
    PushButton1->hide();
    PushButton2->hide();
    lblSource = reg.add(new QLabel(QStringLiteral("Translation Source: Human"), this),
                        QStringLiteral("lblSource"), ControlKind::StaticText);
    lblSource->setGeometry(113, 110, 195, 20);

    setTabOrder(cmbLang, cmdOK);
    setTabOrder(cmdOK, PushButton1);
    setTabOrder(PushButton1, cmdUpdates);
    setTabOrder(cmdUpdates, PushButton2);
    setTabOrder(PushButton2, cmdTrans);

    // A language is applied when a row is chosen or typing is finished,
    // never on each keystroke.
    connect(cmbLang, &QComboBox::activated, this, &frmLangs::cmbLang_Change);
    connect(cmbLang->lineEdit(), &QLineEdit::editingFinished, this, &frmLangs::cmbLang_Change);
    // OK stores only a name from the list.
    connect(cmbLang, &QComboBox::editTextChanged, this,
            [this](const QString &text) { cmdOK->setEnabled(isListed(text)); });
    connect(cmdOK, &QPushButton::clicked, this, &frmLangs::cmdOK_Action);
    // Return in the language field confirms, as it would in any dialog:
    // the name is applied first, then OK takes it when it is listed.
    connect(cmbLang->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        cmbLang_Change();
        if (cmdOK->isEnabled())
            cmdOK->click();
    });
    connect(cmdUpdates, &QPushButton::clicked, this, &frmLangs::cmdUpdates_Action);
    connect(cmdTrans, &QPushButton::clicked, this, &frmLangs::cmdTrans_Action);
    connect(PushButton1, &QPushButton::clicked, this, &frmLangs::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &frmLangs::PushButton2_Action);
}

frmLangs::~frmLangs()
{
    // Tearing the window down takes the focus from the name field; the
    // editingFinished and activated that follow must not reach a window
    // already half gone.
    cmbLang->lineEdit()->disconnect(this);
    cmbLang->disconnect(this);
}

bool frmLangs::isListed(const QString &name) const
{
    // A name stored from the built-in list keeps its "*", while the list
    // read from the language file has none: match as the loader does.
    return !name.isEmpty()
        && std::any_of(modLanguages::aLangList.cbegin(), modLanguages::aLangList.cend(),
                       [&](const QString &listed) { return modLanguages::sameLanguageName(listed, name); });
}

void frmLangs::showSource()
{
    using modLanguages::getCaption;
    const QString &source = modLanguages::langTransSource;
    const QString kind = source == QLatin1String("Computer") ? QStringLiteral("MSG_COMPUTER")
        : source == QLatin1String("Human")                  ? QStringLiteral("MSG_HUMAN")
                                                             : QStringLiteral("MSG_UNKNOWN");
    lblSource->setText(getCaption(QStringLiteral("MSG_TRANSSOURCE")) + QStringLiteral(": ")
                       + getCaption(kind));
}

void frmLangs::eventOpen()
{
    const bool developer = QFile::exists(developerMarker());
    PushButton1->setVisible(developer);
    PushButton2->setVisible(developer);
    modUsefulFunctions::AdjustButtons(this);
    const QSignalBlocker quiet(cmbLang);
    cmbLang->clear();
    cmbLang->addItems(modLanguages::aLangList);
    cmbLang->setEditText(modLanguages::strLang);
    cmdOK->setEnabled(isListed(modLanguages::strLang));
    m_applied = modLanguages::strLang;
    showSource();
    modLanguages::translateForm(this, QStringLiteral("FRMLANGS"));
    txtProgramName->setText(modMorvane::mvProgName);
}

void frmLangs::cmbLang_Change()
{
    using namespace modLanguages;
    const QString text = cmbLang->currentText();
    // Only a listed name is applied, and only once: finishing the typing
    // after choosing a row must not load the language again.
    if (!isListed(text) || sameLanguageName(text, m_applied))
        return;
    // The download's question and messages take the focus from the field,
    // which finishes its editing again: that must not apply the name twice.
    if (m_applying)
        return;
    const QScopedValueRollback applying(m_applying, true);
    const bool english = sameLanguageName(text, kEnglishName); // built in, needs no files
    const bool fetched = english || LanguageDownloads::current().createLanguageFiles();
    const bool inUse = LoadLang(text) || english;
    if (inUse) {
        m_applied = text;
        LoadHelp(text);
    } else {
        // The language's files are missing (download failed or declined):
        // the field goes back to the language still shown, which is what
        // OK then keeps.
        const QSignalBlocker quiet(cmbLang);
        cmbLang->setEditText(m_applied);
        cmdOK->setEnabled(isListed(m_applied));
    }
    translateForm(this, QStringLiteral("FRMLANGS"));
    showSource();
    if (!frmCallingName.isEmpty() && frmCallingName != kStartup)
        translateForm(frmCalling, frmCallingName);
    if (!fetched) {
        const QString wanted = detail::withoutFirstStar(text);
        MessageBoxes::current().show(
            inUse ? QStringLiteral("Some files of \"%1\" could not be downloaded.").arg(wanted)
                  : QStringLiteral("\"%1\" could not be downloaded.  The language stays \"%2\".")
                        .arg(wanted, detail::withoutFirstStar(m_applied)));
    }
}

void frmLangs::cmdOK_Action()
{
    const QString chosen = cmbLang->currentText();
    if (!isListed(chosen))
        return;
    m_confirmed = true;
    frmStartup *startup = frmStartup::instance();
    startup->chooseLanguage(chosen);
    if (modLanguages::frmCallingName == kStartup) {
        modLanguages::frmCallingName.clear();
        // The splash shows before the chooser goes.
        startup->doOpen();
    }
    modLanguages::frmCallingName.clear();
    close();
}

bool frmLangs::isNewerVersion(const QString &reply, const QString &held)
{
    const qsizetype bar = reply.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return false;
    const auto server = versionNumbers(reply.left(bar));
    const auto mine = versionNumbers(held);
    return server && mine && *server > *mine;
}

bool frmLangs::newLangVersion(QString *failure)
{
    LanguageDownloads &service = LanguageDownloads::current();
    const QString address = service.serviceAddress() + QStringLiteral("/checkvers.asp?doc_id=")
        + QString::number(modProgramSpecific::mvLanguageID) + QStringLiteral("&vers=")
        + QString::fromLatin1(QUrl::toPercentEncoding(modLanguages::langVersion));
    const LanguageDownloads::Fetched reply = service.fetchText(address);
    if (reply.failed && failure)
        *failure = reply.text;
    return !reply.failed && isNewerVersion(reply.text, modLanguages::langVersion);
}

void frmLangs::cmdUpdates_Action()
{
    using namespace modLanguages;
    // A check that could not reach the service says why, not that there is
    // nothing new.
    QString failure;
    if (!newLangVersion(&failure)) {
        MessageBoxes::current().show(!failure.isEmpty() ? failure
                                                        : getCaption(QStringLiteral("MSG_NOUPDATES")));
        return;
    }
    if (!LanguageDownloads::current().downloadLanguageFiles())
        return;
    LoadLang(strLang);
    LoadHelp(strLang);
    MessageBoxes::current().show(getCaption(QStringLiteral("MSG_LANGUAGEUPDATE")) + QLatin1Char(' ')
                                 + langVersion + QLatin1Char('.'));
}

void frmLangs::cmdTrans_Action()
{
    UrlOpener::open(LanguageDownloads::current().serviceAddress() + QStringLiteral("/addtrans.asp?doc_id=")
                    + QString::number(modProgramSpecific::mvLanguageID)
                    + modLanguages::googleLangString());
}

void frmLangs::PushButton1_Action()
{
    modProgramSpecific::makeLanguageFile();
}

void frmLangs::PushButton2_Action()
{
    const QString path =
        QDir(modUsefulFunctions::getProgramFolder()).filePath(QStringLiteral("langs.txt"));
    QString text;
    for (const QString &name : std::as_const(modLanguages::aLangList))
        text += name + QLatin1Char('\n');
    if (WholeFile::write(path, text.toUtf8(), WholeFile::Folder::Make))
        UrlOpener::openFile(path);
}

void frmLangs::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closed at the first start without OK: go on with the language shown,
    // without storing it, so the next start asks again.
    if (!m_confirmed && modLanguages::frmCallingName == kStartup) {
        modLanguages::frmCallingName.clear();
        frmStartup *startup = frmStartup::instance();
        startup->keepLanguageForThisRun(m_applied);
        startup->doOpen();
    }
    modLanguages::frmCallingName.clear();
}
