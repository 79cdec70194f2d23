#include "AppProcess.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

// Every shader of the views is built with the application: a started app,
// its main window drawn by the GPU path, never loads the shader compiler.
// Compiling at run time cost a fresh profile half a second before the
// first frame.
TEST(RunTimeShadersX11, AStartedAppMapsNoShaderCompiler)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    test::AppProcess app(root.path(), bus.address(), QStringLiteral("xcb"));
    app.start({});
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("First frame"))) << app.output().toStdString();
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Start-up step: retention"))) << app.output().toStdString();

    QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // The window's own libraries are mapped: the read saw the live process.
    EXPECT_TRUE(mapped.contains("libQt6Quick.so")) << mapped.toStdString();
    EXPECT_FALSE(mapped.contains("libQt6ShaderTools")) << app.output().toStdString();
}

// The main window's first frame draws with Qt Quick's own programs only: no
// layer effect or other shader of our own is linked for it (each costs a
// fresh profile its compile and every start its link). Mesa writes each
// program it links into the capture folder; the log's clock marks the frame.
TEST(RunTimeShadersX11, TheMainWindowsFirstFrameLinksNoProgramOfOurOwn)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    QTemporaryDir captured;
    test::AppProcess app(root.path(), bus.address(), QStringLiteral("xcb"));
    app.setEnvironment(QStringLiteral("MESA_SHADER_CAPTURE_PATH"), captured.path());
    app.setEnvironment(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{time yyyy-MM-ddTHH:mm:ss.zzz} %{message}"));
    app.start({});
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("First frame"))) << app.output().toStdString();
    const QString output = app.output();
    const qsizetype line = output.lastIndexOf(QLatin1Char('\n'), output.indexOf(QStringLiteral("First frame"))) + 1;
    const QDateTime frame = QDateTime::fromString(output.mid(line, 23), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    ASSERT_TRUE(frame.isValid()) << output.mid(line, 40).toStdString();

    const QFileInfoList programs = QDir(captured.path()).entryInfoList({ QStringLiteral("*.shader_test") }, QDir::Files);
    if (programs.isEmpty())
        GTEST_SKIP() << "the GL driver writes no programs it links";
    int linked = 0;
    for (const QFileInfo& program : programs) {
        if (program.lastModified() > frame)
            continue;
        ++linked;
        QFile file(program.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Every ShaderEffect reads the coordinate Qt hands its fragment
        // shaders by this name; Qt's own materials name theirs otherwise.
        EXPECT_FALSE(file.readAll().contains("qt_TexCoord0")) << program.fileName().toStdString();
    }
    EXPECT_GT(linked, 0);
}
