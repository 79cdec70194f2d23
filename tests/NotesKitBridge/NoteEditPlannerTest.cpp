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

// Replaces each hunk's base range by the target units, last hunk first.
QList<char16_t> apply(const NoteEditPlan& plan, const SerializedNote& base, const SerializedNote& target)
{
    auto units = base.utf16;
    for (auto it = plan.hunks.crbegin(); it != plan.hunks.crend(); ++it) {
        units.remove(it->baseStart, it->baseEnd - it->baseStart);
        for (qsizetype i = it->targetEnd; i-- > it->targetStart;)
            units.insert(it->baseStart, target.utf16[i]);
    }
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
