#pragma once
// The language of every window and message: the built-in English message
// table, look-up of captions and messages by key, the language files, the
// re-captioning of live windows and the help page.
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

namespace modLanguages {

// ---- Language state -------------------------------------------------------
inline const QString kEnglishName = QStringLiteral("English - English"); // the built-in language
inline QString strLang;              // current language name
inline QStringList aLangList;        // names the language chooser offers
inline QStringList aLangData;        // current language's lines, product first
inline QStringList aMessages;        // built-in message table: "KEY|text"
inline QString langVersion = QStringLiteral("0");
inline QString langVersionGlobal = QStringLiteral("0");
inline QString helpVersion = QStringLiteral("1");
inline QString langTransSource = QStringLiteral("Human");
inline QString strLangShort = QStringLiteral("en");
inline QString strHelpFile;          // the help page, one HTML document
inline QPointer<QWidget> frmCalling; // window that opened the language chooser
inline QString frmCallingName;       // its window key, or "Startup"

// The largest language or help file loaded. Real files hold well under 1 MB;
// a larger one would hold the program up while it is read and laid out, so
// it is refused with a word to the user and the built-in English stays.
inline constexpr qint64 kMaxLanguageFileBytes = qint64(4) << 20;

// The product's default message rows (one "<KEY>text</KEY>" line each,
// every line ending in "\n"), installed by the product profile at start-up.
inline std::function<QString()> setMessagesLocalHook;
// The built-in English help text: the program installs the resource
// catalogue's accessor, so the text is read once per run.
inline std::function<QString()> helpENHook;

// Puts the whole language state back to its initial values.
void resetState();

// ---- Messages and captions ------------------------------------------------
void setMessages();
QString getMessage(const QString &key);
QString getCaption(const QString &key);
void myMsgBox(const QString &name);

// ---- Language files -------------------------------------------------------
QStringList ListLangs();
// True when either file holds the language, so its lines are now in use.
bool LoadLang(const QString &languageName);
// Whether two names are the same language to the loader: letter case and
// the first "*" (the mark of a name from the built-in list) ignored.
bool sameLanguageName(const QString &a, const QString &b);
QString googleLangString();
// The 56 names offered when there is no language file.
const QStringList &builtInLanguageNames();

// ---- Windows ---------------------------------------------------------------
void translateForm(QWidget *window, const QString &formName);
// A text for a label-like title that a widget would read "&" in (a group
// box's title): each "&" doubled, so it shows as itself.
QString plainTitle(QString text);
QString getLangXML(QWidget *window, const QString &formName);

// ---- Help page ------------------------------------------------------------
void LoadHelp(const QString &languageName);
void LoadHelpLocal();

// ---- Shared by the parts of this module ------------------------------------
namespace detail {
QString sharedProgramFolder();      // created when missing
QString helpFilePath();             // the help file of all languages
// A language or help file's text; nothing when it cannot be read or is
// larger than kMaxLanguageFileBytes, which the user is told once a run.
std::optional<QString> readUtf8(const QString &path);
inline QSet<QString> tooLargeTold; // files the user has been told are too large
// Tells the user, once a run for each file, that a file was not loaded
// (why: "is larger than ...") and the built-in English stands in.
void tellNotLoaded(const QString &path, const QString &why);
// Walks "<LANGUAGE_GROUP" ... "</LANGUAGE_GROUP>" blocks in file order;
// handle(groupText, name) returns true to stop. Always ends.
void scanGroups(const QString &text,
                const std::function<bool(const QString &group, const QString &name)> &handle);
// Text after the first startTag up to the next "<" or ">".
QString elementValue(const QString &text, const QString &startTag);
// Text between the first startTag and the first endTag (tags excluded).
QString between(const QString &text, const QString &startTag, const QString &endTag);
QString withoutFirstStar(QString name);
// Builds strHelpFile from a help file's text, from the group named
// requestedName (letter case ignored); empty when no group has that name.
// False, with strHelpFile empty, when the page would be too much to show.
bool buildHelp(const QString &text, const QString &requestedName, bool wrapContents);

// What the help viewer lays out at once, on the event thread, when Help
// opens. Real help pages stay far inside these; past any of them a page
// would hold the program up for seconds or minutes (the costs grow faster
// than the counts), so it is not shown.
struct HelpPageBounds {
    qsizetype characters = 49152;   // of the whole page, markup included
    qsizetype headings = 200;       // sections: a contents link and an anchor each
    qsizetype elements = 2000;      // opening tags of every kind
    qsizetype listItems = 1000;
    qsizetype pictures = 500;
    qsizetype lineBreaks = 2000;    // <br>, line ends, line and paragraph separators
    qsizetype unbrokenText = 1000;  // characters between two places a line may break
    qsizetype combiningMarks = 32;  // on one character
    qsizetype tableCells = 500;     // rows times columns, all tables together
    qsizetype tableDepth = 3;       // tables within tables
    qsizetype fontChanges = 100;    // font faces and sizes asked for
    // Numbers in the markup (widths, heights, margins, spans): a page some
    // million pixels tall takes the viewer minutes.
    qsizetype length = 999;
    qsizetype fontSize = 99;        // and line height, in pixels or points
};
inline constexpr HelpPageBounds kHelpPageBounds;
// The first bound a page goes past ("headings", "pictures", ...), or empty.
QString helpPageExcess(const QString &page, const HelpPageBounds &bounds = kHelpPageBounds);
} // namespace detail
} // namespace modLanguages
