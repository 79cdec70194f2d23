/*
 * Tests the editing transforms, the undo history and the document conversion on random notes.
 * RandomNotes draws content and edits from one seeded generator, so a seed reported by
 * SCOPED_TRACE repeats the same draws. The main test applies an edit, checks ids, runs and
 * attachments, and records the step, then undoes and redoes the lot to compare both ends. Adding
 * or moving a draw changes what follows for that seed.
 */
#include "FeatureUI/NoteEditor/NoteEditHistory.h"

#include "NoteEditorTestSupport.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>

using namespace vantle;
using namespace vantle::notetest;

namespace {

class RandomNotes
{
public:
    explicit RandomNotes(quint32 seed)
        : m_random(seed)
    { }

    // Gives 0 to n - 1, so n must be above zero; below(4) == 0 holds about one time in four.
    int below(int n) { return int(m_random.bounded(n)); }

    NoteRun run()
    {
        if (below(8) == 0) {
            NoteAttachment attachment
                = attachmentOf(below(2) ? NoteAttachment::Kind::image : NoteAttachment::Kind::hashtag, QString::number(below(100)));
            return attachmentRun(attachment, below(3) == 0 ? QStringLiteral("alt text") : QString());
        }
        // The pieces mix list-marker text, a non-ASCII letter, an empty string and an emoji that
        // takes two QChars, so lengths and visible characters differ.
        static const QStringList pieces { "a", "bc", " ", "- ", "1. ", "\u00e9", "\U0001F600", "\u2500\u2500\u2500", "x)", "" };
        QString text;
        // Counting down to zero inclusive joins one to four pieces; the text can still be empty if
        // each draw is the empty piece.
        for (int i = below(4); i >= 0; --i)
            text += pieces.at(below(pieces.size()));
        NoteRun run = plain(text);
        run.bold = below(3) == 0;
        run.italic = below(4) == 0;
        // With two possible addresses, neighbouring linked runs sometimes share a link and
        // sometimes do not.
        if (below(6) == 0)
            run.link = QStringLiteral("https://example.org/%1").arg(below(2));
        if (below(6) == 0)
            run.emphasis = NoteEmphasis(1 + below(5));
        return run;
    }

    NoteEditorParagraph paragraph()
    {
        static const QList<Style> styles { Style::title(), Style::heading(), Style::body(), Style::numbered(), Style::bulleted(),
            Style::checklist(true) };
        QList<NoteRun> runs;
        for (int i = below(4); i > 0; --i)
            runs.append(run());
        return para(runs, styles.at(below(styles.size())), below(3), below(4) == 0);
    }

    T::Paragraphs paragraphs()
    {
        T::Paragraphs result;
        // One to five paragraphs, never none, because position() needs at least one to choose
        // from.
        for (int i = 1 + below(5); i > 0; --i)
            result.append(paragraph());
        return result;
    }

    NoteEditorPosition position(const T::Paragraphs& paragraphs)
    {
        const int index = below(paragraphs.size());
        // Offsets run from -1 to the length: for three units, below(5) - 1 gives -1 to 3. The
        // transforms therefore also meet an offset before the start.
        return { index, below(int(T::unitLength(paragraphs.at(index).runs)) + 2) - 1 };
    }

    // One random edit through the transforms, as an editor would make it.
    T::Paragraphs edit(const T::Paragraphs& paragraphs)
    {
        T::Paragraphs next = paragraphs;
        NoteEditorPosition a = position(paragraphs);
        NoteEditorPosition b = position(paragraphs);
        // From here a is not after b, as the range edits below expect.
        if (b < a)
            std::swap(a, b);
        const qsizetype i = a.paragraph;
        const qint64 length = T::unitLength(next[i].runs);
        switch (below(9)) {
        case 0: {
            // Replaces at most one unit. The text with a newline can yield several paragraphs, so
            // the old one is removed and the results go in at its index in order.
            const auto inserted = T::insertingText(below(2) ? "xy" : "p\nq", next[i], { a.offset, a.offset + 1 });
            next.remove(i);
            for (qsizetype k = 0; k < inserted.paragraphs.size(); ++k)
                next.insert(i + k, inserted.paragraphs.at(k));
            break;
        }
        case 1:
            next = T::deleting(next, a, b);
            break;
        case 2: {
            // The clamp is needed because a.offset may be -1.
            const auto [first, second] = T::splitParagraph(next[i], std::clamp<qint64>(a.offset, 0, length), true);
            next[i] = first;
            next.insert(i + 1, second);
            break;
        }
        case 3:
            next = T::applyingInlineStyle(next, a, b, T::settingField(&NoteRun::bold, below(2)));
            break;
        case 4:
            // Copies the selection and pastes it at b through the document form. The index is
            // built from this same note, so no new attachment can enter, and conversion gives the
            // copies fresh ids, which keeps ids unique.
            next = T::inserting(
                T::makeParagraphs(T::sanitizingPasted(T::makeDocument(T::copiedParagraphs(next, a, b)), T::attachmentIndex({}, next))),
                next, b)
                       .paragraphs;
            break;
        case 5:
            // Testing i first guards the index. When the paragraph before is a block, the note is
            // returned unchanged, so a step may be no edit at all.
            if (i > 0 && !next[i - 1].isBlock()) {
                next[i - 1] = T::merging(next[i - 1], next[i]);
                next.remove(i);
            }
            break;
        case 6:
            // The indent changes by -1, 0 or 1 before the style is toggled.
            next[i] = T::togglingStyle(T::indenting(next[i], below(3) - 1), Style::numbered());
            break;
        case 7:
            if (const auto shortcut = T::applyingTypedListShortcut(next[i], QString()))
                next[i] = *shortcut;
            break;
        default:
            // The range may end up to two units past the text.
            next[i].runs = T::applyingInlineStyle(next[i].runs, { a.offset, a.offset + 2 }, T::settingEmphasis(NoteEmphasis::pink));
            break;
        }
        return next;
    }

private:
    QRandomGenerator m_random;
};

QList<NoteAttachment> attachments(const T::Paragraphs& paragraphs)
{
    QList<NoteAttachment> result;
    for (const NoteEditorParagraph& paragraph : paragraphs)
        for (const NoteRun& run : paragraph.runs)
            if (run.attachment)
                result.append(*run.attachment);
    return result;
}

// Ids are unique, and the ids that survive an edit keep their order.
void expectIdsInPlace(const T::Paragraphs& before, const T::Paragraphs& after)
{
    QSet<QUuid> seen;
    for (const NoteEditorParagraph& paragraph : after) {
        EXPECT_FALSE(seen.contains(paragraph.id));
        seen.insert(paragraph.id);
    }
    // Both lists hold the ids common to the two states, one in the old order and one in the new.
    // From A B C to A X C both read A C; a swap to C A would differ.
    QList<QUuid> kept;
    for (const NoteEditorParagraph& paragraph : before)
        if (seen.contains(paragraph.id))
            kept.append(paragraph.id);
    QList<QUuid> order;
    for (const NoteEditorParagraph& paragraph : after)
        if (kept.contains(paragraph.id))
            order.append(paragraph.id);
    EXPECT_EQ(order, kept);
}

} // namespace

TEST(NoteEditorProperties, EditsKeepInvariantsAndHistoryReturnsToBothEnds)
{
    for (quint32 seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        RandomNotes random(seed);
        const T::Paragraphs opening = random.paragraphs();
        T::Paragraphs current = opening;
        NoteEditHistory history;
        history.paragraphs = [&current] { return current; };
        // Stands in for the editor: it takes the snapshot and reports the change back through
        // record, from inside undo or redo. That report must not count as a new edit, or the loops
        // below could not reach both ends.
        history.restore = [&](const T::Paragraphs& snapshot, std::optional<NoteEditorPosition> caret) {
            const T::Paragraphs old = current;
            current = snapshot;
            if (caret) {
                ASSERT_GE(caret->paragraph, 0);
                ASSERT_LT(caret->paragraph, current.size());
                // A restored caret must fit the restored text, not the text it replaced.
                EXPECT_LE(caret->offset, T::unitLength(current.at(caret->paragraph).runs));
            }
            // Long after the edits' own times (they count from 1970).
            history.record(old, current, QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        };
        history.reset(opening);
        QDateTime now = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
        for (int step = 0; step < 25; ++step) {
            const T::Paragraphs next = random.edit(current);
            // An empty note would leave the next position() nothing to draw from.
            ASSERT_FALSE(next.isEmpty());
            for (const NoteEditorParagraph& paragraph : next)
                ASSERT_FALSE(paragraph.runs.isEmpty());
            // Attachments only ever go away whole (deleted) or stay as they were.
            for (const NoteAttachment& attachment : attachments(next))
                EXPECT_TRUE(attachments(current).contains(attachment));
            expectIdsInPlace(current, next);
            const T::Paragraphs old = current;
            current = next;
            // Steps lie 0 to 2999 ms apart. Only the two ends are compared later, so the result
            // does not depend on how the history groups steps.
            now = now.addMSecs(random.below(3000));
            history.record(old, current, now);
        }
        const T::Paragraphs end = current;
        // Runs until undo reports that nothing is left.
        while (history.undo()) { }
        EXPECT_EQ(current, opening);
        while (history.redo()) { }
        EXPECT_EQ(current, end);

        const NoteDocument document = T::makeDocument(end);
        EXPECT_EQ(T::makeDocument(T::makeParagraphs(document)), document);
    }
}

TEST(NoteEditorProperties, ConversionThereAndBack)
{
    for (quint32 seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        RandomNotes random(seed);
        NoteDocument document;
        // Zero to four paragraphs, so the empty document is covered too.
        for (int i = random.below(5); i > 0; --i) {
            QList<NoteRun> runs;
            for (int k = random.below(4); k > 0; --k)
                runs.append(random.run());
            document.paragraphs.append(NoteParagraph { Style::body(), random.below(3), false, runs });
        }
        NoteDocument expected = document;
        // A paragraph without runs comes back with one empty run, so the expected document is
        // adjusted the same way.
        for (NoteParagraph& paragraph : expected.paragraphs)
            if (paragraph.runs.isEmpty())
                paragraph.runs = { NoteRun {} };
        const T::Paragraphs paragraphs = T::makeParagraphs(document);
        EXPECT_EQ(T::makeDocument(paragraphs), expected);
        const T::Paragraphs again = T::makeParagraphs(T::makeDocument(paragraphs));
        ASSERT_EQ(again.size(), paragraphs.size());
        for (qsizetype i = 0; i < again.size(); ++i) {
            EXPECT_NE(again[i].id, paragraphs[i].id);
            // Each conversion makes new ids, so the id is copied across before the rest is
            // compared.
            NoteEditorParagraph sameId = again[i];
            sameId.id = paragraphs[i].id;
            EXPECT_EQ(sameId, paragraphs[i]);
        }
    }
}

TEST(NoteEditorProperties, SnapshotsShareRuns)
{
    T::Paragraphs editor { para("one"), para("two") };
    NoteEditHistory history;
    history.reset(editor);
    T::Paragraphs next = editor;
    // Replaces the runs of paragraph 1 only; paragraph 0 still shares its list data with editor.
    next[1].runs = { plain("changed") };
    history.record(editor, next, QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
    // The front snapshot is the state before the change. isSharedWith compares storage, not
    // content, so an equal deep copy would fail here.
    const T::Paragraphs& snapshot = history.undoSnapshots().front();
    EXPECT_TRUE(snapshot[0].runs.isSharedWith(next[0].runs));
    EXPECT_TRUE(snapshot[1].runs.isSharedWith(editor[1].runs));
}
