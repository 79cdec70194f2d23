#include "FeatureUI/NoteEditor/NoteEditHistory.h"
#include "FeatureUI/NoteEditor/NoteEditorTransform.h"
#include "FeatureUI/NoteEditor/NoteRunRendering.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

namespace T = vantle::NoteEditorTransform;
using vantle::NoteRun;

// About 100 KB of text: 1000 paragraphs of a hundred characters, every
// tenth a numbered item, with some bold and highlighted runs.
T::Paragraphs largeNote()
{
    T::Paragraphs paragraphs;
    for (int i = 0; i < 1000; ++i) {
        NoteRun bold = NoteRun::plain(QStringLiteral("Item %1 ").arg(i));
        bold.bold = true;
        NoteRun marked = NoteRun::plain(QStringLiteral("highlighted words "));
        marked.emphasis = vantle::NoteEmphasis::mint;
        const QString rest = QString(100 - bold.text.size() - marked.text.size(), QLatin1Char('x'));
        const auto style = i % 10 == 0 ? vantle::NoteParagraph::Style::numbered() : vantle::NoteParagraph::Style::body();
        paragraphs.append(vantle::NoteEditorParagraph(QUuid::createUuid(), style, 0, false, { bold, marked, NoteRun::plain(rest) }));
    }
    return paragraphs;
}

vantle::NoteRunRendering::Look look()
{
    vantle::NoteRunRendering::Look value;
    value.family = QStringLiteral("Inter");
    value.textPrimary = Qt::black;
    return value;
}

// One keystroke as the editor handles it: the paragraph's document takes the
// character, its runs are read back, the list shortcut is tried, the list
// gets the new runs, the history records the change, the list numbers are
// recomputed and the paragraph is laid out again.
void BM_NoteKeystrokeInParagraphViews(benchmark::State& state)
{
    T::Paragraphs paragraphs = largeNote();
    const qsizetype index = 500;
    QTextDocument document;
    document.setTextWidth(480);
    vantle::NoteRunRendering::write(document, paragraphs.at(index).runs, paragraphs.at(index).style, look());
    vantle::NoteEditHistory history;
    history.reset(paragraphs);
    QDateTime now = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    for (auto _ : state) {
        QTextCursor cursor(&document);
        cursor.setPosition(40);
        cursor.insertText(QStringLiteral("a"));
        const QList<NoteRun> runs = vantle::NoteRunRendering::runs(document);
        T::Paragraphs next = paragraphs;
        const QString oldText = next.at(index).plainText();
        next[index].runs = runs;
        if (const auto shortcut = T::applyingTypedListShortcut(next.at(index), oldText))
            next[index] = *shortcut;
        now = now.addMSecs(100);
        history.record(paragraphs, next, now);
        paragraphs = next;
        benchmark::DoNotOptimize(T::numbers(paragraphs));
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}
BENCHMARK(BM_NoteKeystrokeInParagraphViews)->Unit(benchmark::kMillisecond);

// The reference: the same keystroke in one document holding the whole note.
void BM_NoteKeystrokeInOneDocument(benchmark::State& state)
{
    const T::Paragraphs paragraphs = largeNote();
    QTextDocument document;
    document.setTextWidth(480);
    QTextCursor cursor(&document);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        vantle::NoteRunRendering::insert(cursor, paragraphs.at(i).runs, paragraphs.at(i).style, look());
    }
    const int position = document.findBlockByNumber(500).position() + 40;
    benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    for (auto _ : state) {
        QTextCursor typing(&document);
        typing.setPosition(position);
        typing.insertText(QStringLiteral("a"));
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}
BENCHMARK(BM_NoteKeystrokeInOneDocument)->Unit(benchmark::kMillisecond);

} // namespace
