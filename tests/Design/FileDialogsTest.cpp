#include "FeatureUI/Design/FileDialogs.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

using namespace vantle;

// Qt's file dialog can be made only where its views' folder model loads;
// without it the pickers say so instead of making a dialog that crashes.
TEST(FileDialogs, AvailableOnlyWhereTheFolderModelLoads)
{
    // First without the installed modules: a module once loaded stays
    // registered for every engine of the process.
    QQmlEngine bare;
    bare.setImportPathList({});
    EXPECT_FALSE(FileDialogs::availableIn(bare));

    QQmlEngine installed;
    EXPECT_TRUE(FileDialogs::availableIn(installed));
}
