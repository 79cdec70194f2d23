// The running app killed a few seconds after the last key typed into a new
// note: what was typed is in the notes library, as the quiet after the last
// edit wrote it.
#include "AppProcess.h"
#include "NotesStoreReader/NoteStoreReader.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using namespace vantle;

namespace {

// The notes' titles in the library at `path`; empty when it cannot be read.
QStringList titlesIn(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    try {
        NoteStoreReader reader(path);
        QStringList titles;
        for (const NoteSummary& note : reader.notes(std::nullopt))
            titles.append(note.title);
        return titles;
    } catch (...) {
        return {};
    }
}

bool type(const QString& text)
{
    return test::xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("0"), text });
}

} // namespace

TEST(NoteCrashX11, AKillAfterTheQuietLosesNothingTypedIntoTheMainEditor)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    test::AppProcess app(root.path(), bus.address(), QStringLiteral("xcb"));
    app.logWindowRests();
    app.start({});
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("First frame"))) << app.output().toStdString();
    ASSERT_FALSE(app.mainWindow(15000).isEmpty()) << app.output().toStdString();
    ASSERT_TRUE(app.clickInMainWindow(0.5, 0.05));
    // The palette's New Note, its title typed into at once.
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+k") }));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("paletteField"), 20000)) << app.output().toStdString();
    // The rows drawn for the query: Return runs what the window shows.
    const qsizetype rests = app.output().count(QStringLiteral("Window at rest"));
    ASSERT_TRUE(type(QStringLiteral("new note")));
    ASSERT_TRUE(test::spinUntil([&] { return app.output().count(QStringLiteral("Window at rest")) > rests; }, 10000));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    ASSERT_TRUE(type(QStringLiteral("Written before the crash")));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    const qsizetype typed = app.output().count(QStringLiteral("Window at rest"));
    ASSERT_TRUE(type(QStringLiteral("and its second line")));
    // The quiet is 2 s: 3 s after the last key the note is written. The
    // last key counts from when the window took it (it came to rest after
    // it), not from when it was sent: a loaded machine may take a while.
    ASSERT_TRUE(test::spinUntil([&] { return app.output().count(QStringLiteral("Window at rest")) > typed; }, 20000));
    QElapsedTimer sinceLastKey;
    sinceLastKey.start();
    const QString library = root.path() + QStringLiteral("/XDG_DATA_HOME/Vantle/Notes/NoteStore.sqlite");
    ASSERT_TRUE(test::spinUntil([&] { return sinceLastKey.elapsed() >= 3000; }, 10000));
    ASSERT_EQ(::kill(pid_t(app.processId()), SIGKILL), 0);
    app.waitForExit();

    const QStringList titles = titlesIn(library);
    EXPECT_TRUE(titles.contains(QStringLiteral("Written before the crash"))) << titles.join(QStringLiteral(", ")).toStdString() << "\n"
                                                                             << app.output().toStdString();
    EXPECT_FALSE(titles.contains(QStringLiteral("New Note"))) << "no empty note left behind";
    try {
        NoteStoreReader reader(library);
        for (const NoteSummary& note : reader.notes(std::nullopt)) {
            if (note.title == QStringLiteral("Written before the crash")) {
                EXPECT_TRUE(reader.document(note.id).plainText().contains(QStringLiteral("and its second line")));
            }
        }
    } catch (...) {
        ADD_FAILURE() << "the library cannot be read";
    }
}
