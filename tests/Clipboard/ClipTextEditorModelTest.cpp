/*
 * Drives the model behind the clip editing sheet against a history with a database under it, so
 * that a save travels from the model through the history to a stored row and its outcome comes
 * back as a signal. A model is handed its history first and a clip ID second; title, text, time
 * line and the right to save then follow from that clip. Saving, copying and deleting finish
 * later, so the tests count signals while the event loop spins. The rig's clock moves when a test
 * advances it, which makes the relative times exact.
 */
#include "ClipboardTestSupport.h"

#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Clipboard/ClipText.h"
#include "FeatureUI/Clipboard/ClipTextEditorModel.h"
#include "Persistence/DatabaseConnection.h"
#include "Persistence/DatabasePool.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

TEST(ClipTextEditorModelTest, SaveRulesAndClosingOnlyAfterAWrite)
{
    ClipboardRig rig;
    awaitTask(rig.history->create(QStringLiteral("original")));
    const qint64 id = rig.history->items().first().id;

    // Without a clip ID the model creates a clip. Blank characters do not count as content: the
    // space, newline and tab leave canSave false, and a single "a" turns it true.
    ClipTextEditorModel creating;
    creating.setHistory(rig.history.get());
    EXPECT_EQ(creating.title(), QStringLiteral("New Clip"));
    EXPECT_EQ(creating.targetID(), QStringLiteral("create"));
    EXPECT_EQ(creating.sourceText(), QStringLiteral("Typed in Vantle"));
    EXPECT_FALSE(creating.canSave());
    creating.setText(QStringLiteral(" \n\t "));
    EXPECT_FALSE(creating.canSave());
    creating.setText(QStringLiteral("a"));
    EXPECT_TRUE(creating.canSave());

    ClipTextEditorModel editing;
    editing.setHistory(rig.history.get());
    editing.setClipID(id);
    EXPECT_EQ(editing.title(), QStringLiteral("Edit Clip"));
    EXPECT_EQ(editing.targetID(), QStringLiteral("edit-%1").arg(id));
    EXPECT_EQ(editing.text(), QStringLiteral("original"));
    EXPECT_FALSE(editing.canSave()) << "unchanged";
    // The comparison with the stored text is exact, not trimmed: nine characters against eight
    // make a change.
    editing.setText(QStringLiteral("original "));
    EXPECT_TRUE(editing.canSave()) << "a trailing blank is a change";

    int closes = 0;
    int failures = 0;
    QObject::connect(&editing, &ClipTextEditorModel::closeRequested, [&] { ++closes; });
    QObject::connect(&editing, &ClipTextEditorModel::saveFailed, [&] { ++failures; });

    // A store that refuses the write: the sheet stays open with its text.
    rig.database->writer()->write([](DatabaseConnection& db) {
        // The trigger aborts updates inside SQLite and leaves reads and inserts alone, so the
        // refusal comes from the database and has to find its way back through the history to the
        // model.
        db.executeScript(
            QStringLiteral("CREATE TRIGGER refuse_edits BEFORE UPDATE ON clipboard_items BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    });
    editing.save();
    ASSERT_TRUE(spinUntil([&] { return failures == 1; }));
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(editing.text(), QStringLiteral("original "));

    rig.database->writer()->write([](DatabaseConnection& db) { db.executeScript(QStringLiteral("DROP TRIGGER refuse_edits;")); });
    // The same model saves again with no new setText, which works because the failed save left its
    // text in place.
    editing.save();
    ASSERT_TRUE(spinUntil([&] { return closes == 1; }));
    EXPECT_EQ(rig.history->items().first().text, QStringLiteral("original "));
}

TEST(ClipTextEditorModelTest, SourceLinesSayWhenAClipWasCopiedAndEdited)
{
    // The default locale belongs to the whole process, so tests that run later in the same process
    // see en_US as well.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    ClipboardRig rig;
    awaitTask(rig.history->create(QStringLiteral("original")));
    const qint64 id = rig.history->items().first().id;
    ClipTextEditorModel editing;
    editing.setHistory(rig.history.get());
    editing.setClipID(id);
    EXPECT_EQ(editing.sourceText(), QString::fromUtf8("Vantle \u00B7 Copied now"));

    // Twenty-six hours pass between copy and edit, so the two times in the line get different
    // words, "yesterday" and "now".
    rig.clock->advance(26 * 3600 * 1000LL);
    ASSERT_TRUE(awaitTask(rig.history->edit(rig.history->items().first(), QStringLiteral("changed"))));
    // Going through 0 makes the next call a change of ID, so the model takes up the clip again
    // with its new edit time.
    editing.setClipID(0);
    editing.setClipID(id);
    EXPECT_EQ(editing.sourceText(), QString::fromUtf8("Vantle \u00B7 Copied yesterday \u00B7 Edited now"));

    // The line under a row: an edited clip names only its edit; no name, no separator.
    const ClipboardItem item = rig.history->items().first();
    const QDateTime now = rig.clock->now();
    const CalendarHelper calendar = CalendarHelper::current();
    EXPECT_EQ(ClipText::sourceLine(item.sourceAppName, item.copiedAt, item.editedAt, now, calendar),
        QString::fromUtf8("Vantle \u00B7 Edited now"));
    // An empty name drops the separator with it; 300 seconds are 5 minutes.
    EXPECT_EQ(ClipText::sourceLine(QString(), now.addSecs(-300), std::nullopt, now, calendar), QStringLiteral("5 minutes ago"));
    EXPECT_EQ(ClipText::sourceLine(std::nullopt, QDateTime(), std::nullopt, now, calendar), QString());
}

// A clip longer than a text area lays out at once is shown, not edited: its
// start and why, with copy and delete, each of which closes the sheet.
TEST(ClipTextEditorModelTest, AClipTooLongToEditOffersCopyAndDelete)
{
    ClipboardRig rig;
    // The limit is inclusive: exactly kEditableLength characters can still be edited, and the "!"
    // added below is one too many.
    const QString edge(ClipTextEditorModel::kEditableLength, QLatin1Char('e'));
    awaitTask(rig.history->create(edge));
    awaitTask(rig.history->create(edge + QStringLiteral("!")));
    // The newest clip comes first, so index 0 is the one created last.
    const qint64 longer = rig.history->items().at(0).id;
    const qint64 fits = rig.history->items().at(1).id;

    ClipTextEditorModel model;
    model.setHistory(rig.history.get());
    model.setClipID(fits);
    EXPECT_FALSE(model.isTooLong());
    EXPECT_EQ(model.text(), edge);

    model.setClipID(longer);
    EXPECT_TRUE(model.isTooLong());
    EXPECT_TRUE(model.text().isEmpty()) << "the editor never gets the text";
    // If typed text were accepted here, a save would replace the whole long clip with the word
    // "typed".
    model.setText(QStringLiteral("typed"));
    EXPECT_FALSE(model.canSave());
    EXPECT_EQ(model.preview().size(), ClipTextEditorModel::kPreviewLength + 1);
    // The size in this sentence follows from kEditableLength, so a new limit needs a new number
    // here.
    EXPECT_EQ(model.tooLongText(), QStringLiteral("This clip is too long to edit here (100.0 kB of text). You can copy it or delete it."));

    int closes = 0;
    QObject::connect(&model, &ClipTextEditorModel::closeRequested, [&] { ++closes; });
    model.copyClip();
    ASSERT_TRUE(spinUntil([&] { return closes == 1; }));
    // The copy carries the full text and not the preview; these characters take one byte each, so
    // bytes and characters agree.
    EXPECT_EQ(rig.source.lastWrite().formats.first().second.size(), edge.size() + 1);
    model.deleteClip();
    ASSERT_TRUE(spinUntil([&] { return closes == 2; }));
    EXPECT_FALSE(rig.history->item(longer).has_value());
    EXPECT_TRUE(rig.history->item(fits).has_value());
}

// The sheet's and the rows' times move on when the clock passes a minute,
// and say the same at any moment of it.
TEST(ClipTextEditorModelTest, RelativeTimesRefreshOnTheMinute)
{
    struct Case {
        qint64 sinceCopyMs; // where the clock stands, 100 ms before a minute ends
        const char* before;
        const char* after;
    };
    // Minutes are counted by the clock, not by time elapsed. In the second case 289,900 ms after
    // 09:00:10 is 09:04:59.9, shown as 4 minutes; 200 ms later it is 09:05:00.1, shown as 5,
    // though just 290.1 seconds have gone by.
    const Case cases[] = {
        { 49'900, "Copied now", "Copied 1 minute ago" },
        { 4 * 60'000 + 49'900, "Copied 4 minutes ago", "Copied 5 minutes ago" },
    };
    for (const Case& c : cases) {
        ClipboardRig rig;
        // Starting ten seconds into a minute keeps the clock's minute apart from the clip's own
        // age; on a full minute the two ways of counting would agree.
        rig.clock->set(utc(2026, 3, 1, 9).addSecs(10));
        awaitTask(rig.history->create(QStringLiteral("clip")));
        rig.clock->advance(c.sinceCopyMs);
        ClipTextEditorModel sheet;
        sheet.setHistory(rig.history.get());
        sheet.setClipID(rig.history->items().first().id);
        const QDateTime copiedAt = rig.history->items().first().copiedAt;
        const auto rowTime
            = [&] { return QStringLiteral("Copied ") + ClipText::relativeTime(copiedAt, rig.clock->now(), CalendarHelper::current()); };
        EXPECT_EQ(sheet.sourceText(), QStringLiteral("Vantle \u00B7 ") + QString::fromUtf8(c.before));
        EXPECT_EQ(rowTime(), QString::fromUtf8(c.before));

        // The spy must exist before the clock moves, or the signal could be missed. Nothing here
        // asks the sheet to refresh; it has to notice the new minute by itself.
        QSignalSpy refreshed(&sheet, &ClipTextEditorModel::sourceTextChanged);
        rig.clock->advance(200);
        ASSERT_TRUE(refreshed.wait(5000)) << c.before;
        EXPECT_EQ(sheet.sourceText(), QStringLiteral("Vantle \u00B7 ") + QString::fromUtf8(c.after));
        EXPECT_EQ(rowTime(), QString::fromUtf8(c.after));
    }
}
