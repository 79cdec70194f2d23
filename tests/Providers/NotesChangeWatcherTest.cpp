#include "Providers/NotesChangeWatcher.h"

#include "NotesKitBridge/LocalNotesStore.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vantle;
using namespace std::chrono_literals;

namespace {

NoteDocument oneLine(const QString& text)
{
    return NoteDocument::fromPlainText(text);
}

} // namespace

TEST(NotesChangeWatcher, AnOutsideCommitGivesOneDebouncedSignal)
{
    test::TemporaryXdg xdg;
    const QString folder = xdg.path("Notes");
    QDir().mkpath(folder);
    // Another writer of the same library: its in-process signal is not ours.
    LocalNotesStore writer(folder + "/NoteStore.sqlite");
    const QString note = writer.createNote(std::nullopt, oneLine("first"));

    int signals_ = 0;
    NotesChangeWatcher watcher(folder, 200ms, [&] { ++signals_; });
    ASSERT_TRUE(watcher.usesInotify());

    // One commit touches the database, its log and its shared memory file.
    writer.replaceBody(note, oneLine("second"));
    ASSERT_TRUE(test::spinUntil([&] { return signals_ == 1; }));
    test::spinFor(600);
    EXPECT_EQ(signals_, 1);

    // A later burst gives a second signal; several commits in a row are one burst.
    writer.replaceBody(note, oneLine("third"));
    writer.moveNote(note, writer.defaultFolder().appleScriptID);
    ASSERT_TRUE(test::spinUntil([&] { return signals_ == 2; }));
    test::spinFor(600);
    EXPECT_EQ(signals_, 2);
}

TEST(NotesChangeWatcher, InProcessCommitsJoinTheFileBurst)
{
    test::TemporaryXdg xdg;
    const QString folder = xdg.path("Notes");
    QDir().mkpath(folder);
    LocalNotesStore store(folder + "/NoteStore.sqlite");
    int signals_ = 0;
    NotesChangeWatcher watcher(folder, 200ms, [&] { ++signals_; });
    QObject::connect(&store, &LocalNotesStore::changed, &watcher, &NotesChangeWatcher::noteInProcessChange);

    store.createNote(std::nullopt, oneLine("hello"));
    ASSERT_TRUE(test::spinUntil([&] { return signals_ == 1; }));
    test::spinFor(600);
    EXPECT_EQ(signals_, 1);
}

TEST(NotesChangeWatcher, AMissingFolderStaysSilent)
{
    test::TemporaryXdg xdg;
    int signals_ = 0;
    NotesChangeWatcher watcher(xdg.path("absent"), 50ms, [&] { ++signals_; });
    QDir().mkpath(xdg.path("elsewhere"));
    test::spinFor(200);
    EXPECT_EQ(signals_, 0);
    watcher.noteInProcessChange(); // our own writes still count
    ASSERT_TRUE(test::spinUntil([&] { return signals_ == 1; }));
}
