#include "Platform/DesktopApps/ActiveApplication.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

class DesktopAppsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString user = dir.filePath(QStringLiteral("home/applications"));
    QString system = dir.filePath(QStringLiteral("usr/applications"));

    void write(const QString& folder, const QString& relative, const QByteArray& text)
    {
        const QString path = folder + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    DesktopAppCatalog catalog() { return DesktopAppCatalog({ user, system }); }
};

} // namespace

TEST_F(DesktopAppsTest, FirstIDWinsAndHiddenOrMissingProgramsMask)
{
    write(system, "org.example.Editor.desktop", "[Desktop Entry]\nType=Application\nName=System Editor\nExec=editor %F\n");
    write(user, "org.example.Editor.desktop", "[Desktop Entry]\nType=Application\nName=My Editor\nExec=editor\n");
    write(system, "org.example.Gone.desktop", "[Desktop Entry]\nType=Application\nName=Gone\nExec=gone\n");
    write(user, "org.example.Gone.desktop", "[Desktop Entry]\nType=Application\nName=Gone\nHidden=true\n");
    write(system, "org.example.Try.desktop", "[Desktop Entry]\nType=Application\nName=Try\nTryExec=/nonexistent/program\nExec=x\n");
    write(system, "vendor/tool.desktop", "[Desktop Entry]\nType=Application\nName=Tool\nNoDisplay=true\nExec=tool\n");
    write(system, "org.example.Link.desktop", "[Desktop Entry]\nType=Link\nName=Link\nURL=https://example.org\n");
    write(system, "broken.desktop", "no group here\nName=Broken\n");

    const DesktopAppCatalog apps = catalog();
    EXPECT_EQ(apps.installedName(QStringLiteral("org.example.Editor")), QStringLiteral("My Editor"));
    EXPECT_FALSE(apps.entry(QStringLiteral("org.example.Gone")));
    EXPECT_FALSE(apps.entry(QStringLiteral("org.example.Try")));
    EXPECT_FALSE(apps.entry(QStringLiteral("org.example.Link")));
    EXPECT_FALSE(apps.entry(QStringLiteral("broken")));
    ASSERT_TRUE(apps.entry(QStringLiteral("vendor-tool")));
    EXPECT_TRUE(apps.entry(QStringLiteral("vendor-tool"))->noDisplay);
    EXPECT_FALSE(apps.installedName(QStringLiteral("org.example.Missing")));
}

TEST_F(DesktopAppsTest, IdsThatCouldNameOtherFilesAreRefused)
{
    write(system, "org.example.Editor.desktop", "[Desktop Entry]\nName=Editor\n");
    const DesktopAppCatalog apps = catalog();
    for (const char* id : { "../org.example.Editor", "/etc/passwd", ".hidden", "a b", "org..example", "", "org.example.Editor/" })
        EXPECT_FALSE(apps.entry(QString::fromUtf8(id))) << id;
    EXPECT_TRUE(DesktopEntry::isValidID(QStringLiteral("org.example.Editor")));
    EXPECT_FALSE(apps.launch(QStringLiteral("../x")));
}

TEST_F(DesktopAppsTest, LocalizedNamesFollowTheLocaleRules)
{
    const auto entry = DesktopEntry::parse(
        "[Desktop Entry]\nName=Files\nName[de]=Dateien\nName[de_AT]=Dateien AT\nName[sr@latin]=Datoteke\nIcon=system-file-manager\n"
        "MimeType=inode/directory;application/x-a\\;b;\nStartupWMClass=Files\n[Other Group]\nName=Other\n",
        QStringLiteral("files"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->nameFor(QStringLiteral("de_AT.UTF-8")), QStringLiteral("Dateien AT"));
    EXPECT_EQ(entry->nameFor(QStringLiteral("de_CH")), QStringLiteral("Dateien"));
    EXPECT_EQ(entry->nameFor(QStringLiteral("sr_RS@latin")), QStringLiteral("Datoteke"));
    EXPECT_EQ(entry->nameFor(QStringLiteral("fr_FR")), QStringLiteral("Files"));
    EXPECT_EQ(entry->mimeTypes, (QStringList { "inode/directory", "application/x-a;b" }));
    EXPECT_EQ(entry->icon, QStringLiteral("system-file-manager"));
}

TEST_F(DesktopAppsTest, ExecLinesSplitWithoutAShell)
{
    const std::pair<const char*, QStringList> cases[] = {
        { "editor %F", { "editor" } },
        { "\"/opt/My App/run\" --flag=\"a b\" %u", { "/opt/My App/run", "--flag=a b" } },
        { "tool 100%% $(rm -rf ~) ; echo", { "tool", "100%", "$(rm", "-rf", "~)", ";", "echo" } },
        { "\"unterminated", {} },
        { "", {} },
    };
    for (const auto& [exec, expected] : cases)
        EXPECT_EQ(DesktopEntry::execArguments(QString::fromUtf8(exec)), expected) << exec;
}

TEST_F(DesktopAppsTest, WindowClassesFindTheirApplication)
{
    write(system, "org.example.Writer.desktop", "[Desktop Entry]\nName=Writer\nName[de]=Schreiber\nStartupWMClass=wrt-main\n");
    write(system, "Terminal.desktop", "[Desktop Entry]\nName=Terminal\n");
    write(system, "org.example.Paint.desktop", "[Desktop Entry]\nName=Paint\n");
    const DesktopAppCatalog apps = catalog();
    const std::pair<const char*, ActiveApplicationInfo> cases[] = {
        { "wrt-main", { QStringLiteral("Schreiber"), QStringLiteral("org.example.Writer") } },
        { "terminal", { QStringLiteral("Terminal"), QStringLiteral("Terminal") } },
        { "paint", { QStringLiteral("Paint"), QStringLiteral("org.example.Paint") } },
        { "Unknown", { QStringLiteral("Unknown"), QStringLiteral("Unknown") } },
        { "", {} },
    };
    for (const auto& [windowClass, expected] : cases)
        EXPECT_EQ(ActiveApplication::resolve(QString::fromUtf8(windowClass), apps, QStringLiteral("de_DE")), expected) << windowClass;
}
