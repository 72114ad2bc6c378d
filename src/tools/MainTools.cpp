// frmMain: the choice of tool with its panel and cursor, and the crayon's
// brush sizes.
#include "Brush.h"
#include "Languages.h"
#include "MainControls.h"
#include "Tallowin.h"
#include "frmMain.h"

#include <QCursor>
#include <QGroupBox>
#include <QRadioButton>

namespace {
// Each tool command: the switches, then the tool's panel, then its cursor.
void chooseTool(frmMain &w, bool bucket, bool crayon, bool stamp, const char *panel,
                const char *cursor)
{
    // All three switches are set on every call, so each tool command leaves exactly one tool on.
    w.bBucket = bucket;
    w.bCrayon = crayon;
    w.bStamp = stamp;
    w.showControls(QLatin1String(panel));
    w.changeCursor(QLatin1String(cursor));
}
} // namespace

void frmMain::doBucket()
{
    chooseTool(*this, true, false, false, "Bucket", "Bucket");
}

void frmMain::doCrayon()
{
    chooseTool(*this, false, true, false, "Crayon", "Crayon");
}

void frmMain::doStamp()
{
    chooseTool(*this, false, false, true, "Stamps", "Stamp");
}

void frmMain::doColors()
{
    // Each press moves to the next palette and then shows the colours panel.
    togglePalette();
    showControls(QStringLiteral("Colors"));
}

void frmMain::showControls(const QString &panel)
{
    // Every panel and the group are hidden and the title is cleared first. An unknown panel name
    // therefore leaves nothing shown.
    canColors->hide();
    canStamps->hide();
    canCrayon->hide();
    canSongs->hide();
    grpControls->setTitle(QString());
    grpControls->hide();

    QWidget *shown = nullptr;
    // The bucket tool shares the colours panel.
    if (panel == QLatin1String("Colors") || panel == QLatin1String("Bucket"))
        shown = canColors;
    else if (panel == QLatin1String("Stamps"))
        shown = canStamps;
    else if (panel == QLatin1String("Crayon"))
        shown = canCrayon;
    else if (panel == QLatin1String("Songs"))
        shown = canSongs;
    if (!shown)
        return;
    shown->show();
    // The title is looked up from whichever panel is visible, so it must come after show().
    grpControls->setTitle(modLanguages::plainTitle(shownPanelTitle()));
    grpControls->show();
}

QString frmMain::shownPanelTitle() const
{
    // The first panel not explicitly hidden wins, in this order. After showControls at most one
    // panel qualifies. isHidden reads the widget's own hidden flag, so this works before the
    // window itself is shown.
    const std::pair<QWidget *, const char *> panels[] = {
        {canColors, "MSG_COLORS"}, {canStamps, "MSG_STAMPS"},
        {canCrayon, "MSG_BRUSHSIZES"}, {canSongs, "MSG_SONGS"}};
    for (const auto &[panel, caption] : panels)
        if (panel && !panel->isHidden())
            return modLanguages::getCaption(QLatin1String(caption));
    // No panel shown gives an empty title.
    return {};
}

void frmMain::changeCursor(const QString &tool)
{
    // A tool name other than these three gives no cursor.
    QCursor *cursor = tool == QLatin1String("Bucket")  ? cursBucket
                      : tool == QLatin1String("Crayon") ? cursCrayon
                      : tool == QLatin1String("Stamp")  ? cursStamp
                                                        : nullptr;
    // A cursor that did not load leaves the one shown.
    if (cursor)
        setCursor(*cursor);
}

void frmMain::changeSize(int size)
{
    // A negative radius means the size is not a brush size; then nothing is changed or saved.
    const int radius = Brush::radiusOf(size);
    if (radius < 0)
        return;
    iRad = radius;
    // The crayon buttons are indexed by the size itself.
    if (auto *button = control<QRadioButton>(QStringLiteral("rbCrayon"), size))
        button->setChecked(true);
    modTallowin::savePrefsData(QStringLiteral("lastSize"), QString::number(size));
}

bool frmMain::imgCrayon_MouseDown(int index, int, int)
{
    changeSize(index);
    return false;
}

void frmMain::rbCrayon_Action(int index)
{
    changeSize(index);
}
