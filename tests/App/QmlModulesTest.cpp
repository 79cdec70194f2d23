#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QRegularExpression& importLine()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*import\s+([A-Za-z_][\w.]*))"), QRegularExpression::MultilineOption);
    return pattern;
}

QString read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList importsOf(const QString& text)
{
    QStringList modules;
    for (auto match = importLine().globalMatch(text); match.hasNext();)
        modules << match.next().captured(1);
    return modules;
}

} // namespace

// Every QML module the views import, and every module those import in turn
// (the file dialog's own views import the folder model), is installed and
// loads. A module missing at run time makes Qt build a dialog without its
// views, and the app crashes when that dialog is used.
TEST(QmlModules, EveryModuleTheViewsImportIsInstalled)
{
    QSet<QString> styles;
    QStringList pending;
    QDirIterator sources(QStringLiteral(VANTLE_SOURCE_DIR "/src"), { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        for (const QString& module : importsOf(read(sources.next()))) {
            if (module == QLatin1String("Vantle") || module.startsWith(QLatin1String("Vantle.")))
                continue; // ours, built into the application
            pending << module;
            if (module.startsWith(QLatin1String("QtQuick.Controls.")))
                styles << module.section(QLatin1Char('.'), 2, 2);
        }
    }
    ASSERT_FALSE(pending.isEmpty());

    // A module's own views count as its imports, and so do the modules in
    // its folder, which it loads itself (the dialogs' views): under a file
    // selector or among the controls' styles only those of a style the views
    // use. Qt's designer support is no part of the running app.
    const QString root = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    QSet<QString> seen;
    QStringList missing;
    while (!pending.isEmpty()) {
        const QString module = pending.takeFirst();
        if (seen.contains(module))
            continue;
        seen << module;
        const QString folder = root + QLatin1Char('/') + QString(module).replace(QLatin1Char('.'), QLatin1Char('/'));
        const QString qmldir = read(folder + QStringLiteral("/qmldir"));
        if (qmldir.isEmpty()) {
            missing << module;
            continue;
        }
        for (const QString& line : qmldir.split(QLatin1Char('\n'))) {
            const QStringList words = line.simplified().split(QLatin1Char(' '));
            if (words.size() >= 2 && (words[0] == QLatin1String("depends") || words[0] == QLatin1String("import")))
                pending << words[1];
        }
        QDirIterator views(folder, { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
        while (views.hasNext()) {
            const QString path = views.next();
            const QStringList parts = path.mid(folder.size() + 1).split(QLatin1Char('/'));
            // Another module's folder inside this one: that module is walked
            // on its own.
            bool inAnotherModule = false;
            bool unused = false;
            QString inner = folder;
            for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
                inner += QLatin1Char('/') + parts[i];
                const bool otherStyle = (parts[i].startsWith(QLatin1Char('+')) && !styles.contains(parts[i].mid(1)))
                    || (i == 0 && module == QLatin1String("QtQuick.Controls") && parts[i] != QLatin1String("impl")
                        && !styles.contains(parts[i]));
                unused = unused || otherStyle || parts[i] == QLatin1String("designer");
                if (!unused && !inAnotherModule && QFile::exists(inner + QStringLiteral("/qmldir"))) {
                    inAnotherModule = true;
                    pending << module + QLatin1Char('.') + parts.mid(0, i + 1).join(QLatin1Char('.'));
                }
            }
            if (!inAnotherModule && !unused)
                pending << importsOf(read(path));
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "not installed: " << missing.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("Qt.labs.folderlistmodel")));

    QQmlEngine engine;
    for (const QString& module : std::as_const(seen)) {
        if (missing.contains(module))
            continue;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import %1\nimport QtQml\nQtObject {}\n").arg(module).toUtf8(), QUrl());
        EXPECT_FALSE(component.isError()) << module.toStdString() << ": " << component.errorString().toStdString();
    }
}
