/*
 * Checks that each name in ShotPanel::kNames shows that panel alone with the other three hidden,
 * and that a name outside the list is refused.
 */
#include "MainWindowFixture.h"
#include "ShotPanel.h"

TEST_F(MainWindowTest, APictureShowsTheAskedPanelAloneAsTheProgramDoes)
{
    frmMain *w = open();
    for (const QString &name : ShotPanel::kNames) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(ShotPanel::show(*w, name));
        for (const QString &other : ShotPanel::kNames)
            EXPECT_EQ(w->control<QWidget>(other)->isVisible(), other == name) << other.toStdString();
    }
    EXPECT_FALSE(ShotPanel::show(*w, QStringLiteral("grpControls")));
}
