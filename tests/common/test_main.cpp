// Shared main for every test executable: a QApplication on the offscreen
// platform, so widgets, fonts and pixmaps work without a display, and the
// program's own picture size limit.
#include "PictureLimit.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PictureLimit::apply();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
