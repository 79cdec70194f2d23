#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The views' effects are our own, their shaders built with the application:
// no view under src/, nor QML that C++ makes from text, imports the
// graphical effects that generate and compile shaders at run time.
TEST(ViewImports, NoViewImportsRunTimeShaderEffects)
{
    const QRegularExpression compatImport(QStringLiteral(R"(import\s+Qt5Compat\.GraphicalEffects)"));
    QStringList importers;
    int read = 0;
    QDirIterator files(QStringLiteral(VANTLE_SOURCE_DIR "/src"),
        { QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        ++read;
        if (compatImport.match(QString::fromUtf8(file.readAll())).hasMatch())
            importers << file.fileName();
    }
    // The walk found the views at all.
    EXPECT_GT(read, 100);
    EXPECT_TRUE(importers.isEmpty()) << importers.join(QLatin1Char('\n')).toStdString();
}
