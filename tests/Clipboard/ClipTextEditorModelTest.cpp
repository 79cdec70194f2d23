#include "ClipboardTestSupport.h"

#include "FeatureUI/Clipboard/ClipTextEditorModel.h"
#include "Persistence/DatabaseConnection.h"
#include "Persistence/DatabasePool.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

TEST(ClipTextEditorModelTest, SaveRulesAndClosingOnlyAfterAWrite)
{
    ClipboardRig rig;
    awaitTask(rig.history->create(QStringLiteral("original")));
    const qint64 id = rig.history->items().first().id;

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
    editing.setText(QStringLiteral("original "));
    EXPECT_TRUE(editing.canSave()) << "a trailing blank is a change";

    int closes = 0;
    int failures = 0;
    QObject::connect(&editing, &ClipTextEditorModel::closeRequested, [&] { ++closes; });
    QObject::connect(&editing, &ClipTextEditorModel::saveFailed, [&] { ++failures; });

    // A store that refuses the write: the sheet stays open with its text.
    rig.database->writer()->write([](DatabaseConnection& db) {
        db.executeScript(
            QStringLiteral("CREATE TRIGGER refuse_edits BEFORE UPDATE ON clipboard_items BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    });
    editing.save();
    ASSERT_TRUE(spinUntil([&] { return failures == 1; }));
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(editing.text(), QStringLiteral("original "));

    rig.database->writer()->write([](DatabaseConnection& db) { db.executeScript(QStringLiteral("DROP TRIGGER refuse_edits;")); });
    editing.save();
    ASSERT_TRUE(spinUntil([&] { return closes == 1; }));
    EXPECT_EQ(rig.history->items().first().text, QStringLiteral("original "));
}
