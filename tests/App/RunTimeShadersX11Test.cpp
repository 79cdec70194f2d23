#include "AppProcess.h"
#include "support/TestSupport.h"

#include <QFile>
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
