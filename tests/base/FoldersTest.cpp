/*
 * Checks that pointing the Folders singleton at a temporary root puts every folder it reports
 * inside that root and creates the application data folder there. It also checks that Resources is
 * reported only after the folder is made.
 */
#include "Folders.h"
#include "TestDir.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Folders, UseRootPointsEveryFolderInsideIt)
{
    TestDir dir;
    Folders &f = Folders::instance();
    f.useRoot(dir.path());
    EXPECT_TRUE(f.applicationData().startsWith(dir.path()));
    EXPECT_TRUE(f.sharedApplicationData().startsWith(dir.path()));
    EXPECT_TRUE(f.defaultFolder().startsWith(dir.path()));
    EXPECT_TRUE(QDir(f.applicationData()).exists());
    // The Resources folder is reported only once it exists.
    EXPECT_TRUE(f.resources().isEmpty());
    QDir(dir.path()).mkdir("Resources");
    EXPECT_EQ(f.resources(), QDir(dir.filePath("Resources")).absolutePath());
    f.reset();
}
