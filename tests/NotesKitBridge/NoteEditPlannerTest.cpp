#include "NotesKitBridge/NoteEditPlanner.h"
#include "NotesKitBridge/NoteTextSerializer.h"

#include <gtest/gtest.h>

#include <random>

using namespace vantle;

namespace {

SerializedNote plain(const QString& text)
{
    SerializedNote note;
    for (QChar c : text)
        note.utf16.append(c.unicode());
    if (!text.isEmpty())
        note.runs.append({ 0, text.size(), {} });
    return note;
}

NeutralAttributes bold()
{
    NeutralAttributes a;
    a.bold = true;
    return a;
}

// The base with each hunk's base range replaced by its target units; the
// hunks are in ascending order, so this equals replacing last hunk first.
QList<char16_t> apply(const NoteEditPlan& plan, const SerializedNote& base, const SerializedNote& target)
{
    QList<char16_t> units;
    qsizetype at = 0;
    for (const auto& hunk : plan.hunks) {
        units.append(base.utf16.mid(at, hunk.baseStart - at));
        units.append(target.utf16.mid(hunk.targetStart, hunk.targetEnd - hunk.targetStart));
        at = hunk.baseEnd;
    }
    units.append(base.utf16.mid(at));
    return units;
}

} // namespace

TEST(NoteEditPlanner, TextEditsGiveMinimalHunks)
{
    struct Case {
        QString base, target;
        QList<NoteTextHunk> hunks;
    };
    const QList<Case> cases {
        { "", "", {} },
        { "abc", "abc", {} },
        { "", "abc", { { 0, 0, 0, 3 } } },
        { "abc", "", { { 0, 3, 0, 0 } } },
        { "abc", "abXc", { { 2, 2, 2, 3 } } },
        { "abc", "aXc", { { 1, 2, 1, 2 } } },
        { "hello world", "hello there world", { { 6, 6, 6, 12 } } },
    };
    for (const auto& c : cases) {
        const auto plan = NoteEditPlanner::plan(plain(c.base), plain(c.target));
        EXPECT_EQ(plan.hunks, c.hunks) << c.base.toStdString() << " -> " << c.target.toStdString();
    }
}

TEST(NoteEditPlanner, AttributeChangesCoverOnlyUnchangedTextThatRestyled)
{
    // Letters from 6 on became bold.
    auto target = plain("hello world");
    target.runs = { { 0, 6, {} }, { 6, 11, bold() } };
    auto plan = NoteEditPlanner::plan(plain("hello world"), target);
    EXPECT_TRUE(plan.hunks.isEmpty());
    EXPECT_EQ(plan.attributeChanges, (QList<NoteTextHunk> { { 6, 11, 6, 11 } }));

    // A run split in two with equal attributes is no change.
    target.runs = { { 0, 4, {} }, { 4, 11, {} } };
    EXPECT_TRUE(NoteEditPlanner::plan(plain("hello world"), target).attributeChanges.isEmpty());

    // Two restyled stretches separated by an equal one stay two changes;
    // adjacent differing segments merge.
    NeutralAttributes italic;
    italic.italic = true;
    target.runs = { { 0, 2, bold() }, { 2, 4, italic }, { 4, 6, {} }, { 6, 11, bold() } };
    plan = NoteEditPlanner::plan(plain("hello world"), target);
    EXPECT_EQ(plan.attributeChanges, (QList<NoteTextHunk> { { 0, 4, 0, 4 }, { 6, 11, 6, 11 } }));

    // Only the paired units are compared; the inserted unit takes its
    // attributes through the hunk, the stretch after it is shifted.
    auto base = plain("abc");
    base.runs = { { 0, 2, bold() }, { 2, 3, {} } };
    auto inserted = plain("abXc");
    inserted.runs = { { 0, 2, bold() }, { 2, 3, italic }, { 3, 4, bold() } };
    plan = NoteEditPlanner::plan(base, inserted);
    EXPECT_EQ(plan.hunks, (QList<NoteTextHunk> { { 2, 2, 2, 3 } }));
    EXPECT_EQ(plan.attributeChanges, (QList<NoteTextHunk> { { 2, 3, 3, 4 } }));
}

TEST(NoteEditPlanner, ParagraphTurningIntoAHeadingRestylesItsTextAndLineFeed)
{
    NoteParagraph first;
    first.runs = { NoteRun::plain("Plan") };
    NoteParagraph second;
    second.runs = { NoteRun::plain("rest") };
    NoteDocument before { { first, second } };
    NoteDocument after = before;
    after.paragraphs[0].style = NoteParagraph::Style::heading();
    const auto plan = NoteEditPlanner::plan(NoteTextSerializer::serialize(before, false), NoteTextSerializer::serialize(after, false));
    EXPECT_TRUE(plan.hunks.isEmpty());
    EXPECT_EQ(plan.attributeChanges, (QList<NoteTextHunk> { { 0, 5, 0, 5 } }));
}

TEST(NoteEditPlanner, ApplyingTheHunksToTheBaseYieldsTheTarget)
{
    std::mt19937 random(20261216);
    const QString alphabet = QStringLiteral("ab \n") + QChar(0xFFFC);
    auto randomText = [&](int maxLength) {
        QString text;
        const int length = std::uniform_int_distribution<int>(0, maxLength)(random);
        for (int i = 0; i < length; ++i)
            text.append(alphabet[std::uniform_int_distribution<int>(0, int(alphabet.size()) - 1)(random)]);
        return text;
    };
    for (int round = 0; round < 2000; ++round) {
        const QString baseText = randomText(40);
        // Targets near the base (a few edits) as well as unrelated ones.
        QString targetText = baseText;
        if (round % 4 == 0) {
            targetText = randomText(40);
        } else {
            const int edits = std::uniform_int_distribution<int>(1, 4)(random);
            for (int e = 0; e < edits; ++e) {
                const int at = std::uniform_int_distribution<int>(0, int(targetText.size()))(random);
                const int cut = std::uniform_int_distribution<int>(0, 3)(random);
                targetText.remove(at, cut);
                targetText.insert(std::min<int>(at, int(targetText.size())), randomText(3));
            }
        }
        const auto base = plain(baseText);
        const auto target = plain(targetText);
        const auto plan = NoteEditPlanner::plan(base, target);
        const auto result = apply(plan, base, target);
        ASSERT_EQ(result, target.utf16) << baseText.toStdString() << " -> " << targetText.toStdString();

        qsizetype removed = 0;
        qsizetype added = 0;
        for (qsizetype i = 0; i < plan.hunks.size(); ++i) {
            const auto& h = plan.hunks[i];
            ASSERT_TRUE(h.baseStart < h.baseEnd || h.targetStart < h.targetEnd);
            if (i > 0) {
                ASSERT_GT(h.baseStart, plan.hunks[i - 1].baseEnd); // never touching
                ASSERT_GT(h.targetStart, plan.hunks[i - 1].targetEnd);
            }
            removed += h.baseEnd - h.baseStart;
            added += h.targetEnd - h.targetStart;
        }
        // Shortest: the paired units form a common subsequence, so the script
        // is never longer than the one that keeps the longest one.
        ASSERT_EQ(base.utf16.size() - removed, target.utf16.size() - added);
        EXPECT_TRUE(plan.attributeChanges.isEmpty());
    }
}

TEST(NoteEditPlanner, EditScriptIsShortest)
{
    // Compared with a plain longest-common-subsequence table.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        QString a, b;
        for (int i = std::uniform_int_distribution<int>(0, 25)(random); i > 0; --i)
            a.append(QChar('a' + std::uniform_int_distribution<int>(0, 2)(random)));
        for (int i = std::uniform_int_distribution<int>(0, 25)(random); i > 0; --i)
            b.append(QChar('a' + std::uniform_int_distribution<int>(0, 2)(random)));
        std::vector<std::vector<int>> lcs(a.size() + 1, std::vector<int>(b.size() + 1, 0));
        for (qsizetype i = 1; i <= a.size(); ++i)
            for (qsizetype j = 1; j <= b.size(); ++j)
                lcs[i][j] = a[i - 1] == b[j - 1] ? lcs[i - 1][j - 1] + 1 : std::max(lcs[i - 1][j], lcs[i][j - 1]);
        const auto plan = NoteEditPlanner::plan(plain(a), plain(b));
        qsizetype removed = 0;
        for (const auto& h : plan.hunks)
            removed += h.baseEnd - h.baseStart;
        EXPECT_EQ(a.size() - removed, lcs[a.size()][b.size()]) << a.toStdString() << " / " << b.toStdString();
    }
}

namespace {

// Length of a longest common subsequence, by the plain table kept one row
// at a time: the reference a shortest script is held to.
qsizetype commonLength(const QList<char16_t>& a, const QList<char16_t>& b)
{
    std::vector<qsizetype> row(size_t(b.size()) + 1, 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = 0;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[size_t(j)];
            row[size_t(j)] = a[i - 1] == b[j - 1] ? diagonal + 1 : std::max(above, row[size_t(j) - 1]);
            diagonal = above;
        }
    }
    return row[size_t(b.size())];
}

// Checks the plan's hunks turn the base into the target and keep the plan's
// shape: ascending, never touching, never empty. Returns the units the
// hunks remove plus those they insert.
qsizetype checkedScriptLength(const NoteEditPlan& plan, const SerializedNote& base, const SerializedNote& target)
{
    EXPECT_TRUE(apply(plan, base, target) == target.utf16);
    qsizetype length = 0;
    for (qsizetype i = 0; i < plan.hunks.size(); ++i) {
        const auto& h = plan.hunks[i];
        EXPECT_TRUE(h.baseStart < h.baseEnd || h.targetStart < h.targetEnd);
        if (i > 0) {
            EXPECT_GT(h.baseStart, plan.hunks[i - 1].baseEnd);
            EXPECT_GT(h.targetStart, plan.hunks[i - 1].targetEnd);
        }
        length += (h.baseEnd - h.baseStart) + (h.targetEnd - h.targetStart);
    }
    return length;
}

QString repeated(const QString& line, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// Lines of a few words, each line different from its neighbours.
QString prose(int lines, unsigned seed)
{
    static const char* const words[] = { "plan", "carry", "again", "the", "list", "of", "notes", "review", "and", "later" };
    std::mt19937 random(seed);
    QString text;
    for (int line = 0; line < lines; ++line) {
        for (int w = std::uniform_int_distribution<int>(4, 10)(random); w > 0; --w)
            text += QLatin1String(words[std::uniform_int_distribution<int>(0, 9)(random)]) + u' ';
        text += QString::number(line) + u'\n';
    }
    return text;
}

} // namespace

TEST(NoteEditPlanner, EditScriptsAreShortestAgainstAReferenceDiff)
{
    const QString smile = QStringLiteral("\U0001F600");
    const QString grin = QStringLiteral("\U0001F601");
    const QString lines = prose(40, 3);
    QString everyFifthLine = lines;
    for (qsizetype at = everyFifthLine.indexOf(u'\n'), line = 1; at >= 0; at = everyFifthLine.indexOf(u'\n', at + 1), ++line) {
        if (line % 5 == 0)
            everyFifthLine.insert(at, QStringLiteral(" (done)"));
    }
    struct Case {
        const char* name;
        QString base, target;
        std::optional<QList<NoteTextHunk>> hunks; // where only one shortest script exists
    };
    const QList<Case> cases {
        { "insert a line", QStringLiteral("one\nthree\n"), QStringLiteral("one\ntwo\nthree\n"), {} },
        { "delete a word", QStringLiteral("keep this word here"), QStringLiteral("keep this here"), {} },
        { "replace a word", QStringLiteral("the red door"), QStringLiteral("the blue door"), {} },
        { "repeated lines shifted", repeated(QStringLiteral("same line\n"), 30) + QStringLiteral("end\n"),
            QStringLiteral("start\n") + repeated(QStringLiteral("same line\n"), 29) + QStringLiteral("end\n"), {} },
        { "repeated lines, one changed in the middle",
            repeated(QStringLiteral("a\n"), 50) + QStringLiteral("a\n") + repeated(QStringLiteral("a\n"), 50),
            repeated(QStringLiteral("a\n"), 50) + QStringLiteral("b\n") + repeated(QStringLiteral("a\n"), 50),
            QList<NoteTextHunk> { { 100, 101, 100, 101 } } },
        { "whole rewrite", QStringLiteral("alpha beta gamma"), QStringLiteral("XYZ"), QList<NoteTextHunk> { { 0, 16, 0, 3 } } },
        { "rewrite sharing letters", prose(20, 1), prose(20, 2), {} },
        { "every fifth line extended", lines, everyFifthLine, {} },
        { "a surrogate pair's low half changes", u'x' + smile + u'y', u'x' + grin + u'y', QList<NoteTextHunk> { { 2, 3, 2, 3 } } },
        { "a pair inserted before a pair", smile + QStringLiteral("end"), grin + smile + QStringLiteral("end"), {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto base = plain(c.base);
        const auto target = plain(c.target);
        const auto plan = NoteEditPlanner::plan(base, target);
        EXPECT_EQ(
            checkedScriptLength(plan, base, target), base.utf16.size() + target.utf16.size() - 2 * commonLength(base.utf16, target.utf16));
        if (c.hunks) {
            EXPECT_EQ(plan.hunks, *c.hunks);
        }
    }
}

TEST(NoteEditPlanner, LongNotesPlanInLinearSpaceAndStayCorrect)
{
    // About a megabyte of lines.
    const QString text = prose(24000, 11);
    ASSERT_GT(text.size(), 1'000'000);
    const qsizetype n = text.size();

    // Pasted whole into an empty note, and changed in one place: one hunk each.
    EXPECT_EQ(NoteEditPlanner::plan(plain(QString()), plain(text)).hunks, (QList<NoteTextHunk> { { 0, 0, 0, n } }));
    QString changed = text;
    changed.replace(n / 2, 4, QStringLiteral("QQQQQ"));
    const auto once = NoteEditPlanner::plan(plain(text), plain(changed));
    ASSERT_EQ(once.hunks.size(), 1);
    EXPECT_EQ(checkedScriptLength(once, plain(text), plain(changed)), 4 + 5);

    // Edits all through the note, more than a search unit by unit affords:
    // compared line by line first, each changed line still gets only its
    // own inserted units.
    QString marked = text;
    qsizetype edits = 0;
    for (qsizetype at = marked.indexOf(u'\n'), line = 1; at >= 0; at = marked.indexOf(u'\n', at + 1), ++line) {
        if (line % 10 == 0) {
            marked.insert(at, QStringLiteral(" (done)"));
            at += 7;
            ++edits;
        }
    }
    const auto scattered = NoteEditPlanner::plan(plain(text), plain(marked));
    EXPECT_EQ(scattered.hunks.size(), edits);
    EXPECT_EQ(checkedScriptLength(scattered, plain(text), plain(marked)), 7 * edits);

    // A whole rewrite of the same size still turns the one into the other.
    const QString rewritten = prose(24000, 12);
    checkedScriptLength(NoteEditPlanner::plan(plain(text), plain(rewritten)), plain(text), plain(rewritten));
}
