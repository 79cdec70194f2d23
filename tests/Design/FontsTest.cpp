#include "FeatureUI/Design/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

using namespace vantle;

// The themes name a handwriting family the desktop may lack; it must still
// draw as handwriting (the bundled face), never as the generic sans.
TEST(Fonts, MissingHandwritingFamilyDrawsAsTheBundledFace)
{
    const QString bundled = QString::fromLatin1(Fonts::bundledHandwritingFamily);
    ASSERT_TRUE(QFontDatabase::hasFamily(bundled)) << "scripts/bootstrap installs fonts-dancingscript";
    const QString missing = QStringLiteral("Vantle Missing Script");
    ASSERT_FALSE(QFontDatabase::hasFamily(missing));

    Fonts::substituteMissingHandwriting({ missing, QString(), bundled });
    EXPECT_EQ(QFontInfo(QFont(missing)).family(), bundled);
    // An installed family is left to itself, and a second call adds nothing.
    EXPECT_TRUE(QFont::substitutes(bundled).isEmpty());
    Fonts::substituteMissingHandwriting({ missing });
    ASSERT_EQ(QFont::substitutes(missing).size(), 1);
    EXPECT_EQ(QFont::substitutes(missing).first().compare(bundled, Qt::CaseInsensitive), 0);
}
