#include "NotesKitBridge/NoteEditPlanner.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace vantle {

namespace {

// Which base units an edit script removes and which target units it
// inserts, one flag per unit; the units flagged on neither side pair up in
// order and are equal.
struct EditScript {
    std::vector<bool> removed;
    std::vector<bool> inserted;
};

// How much comparing one diff may still do before it settles for a coarser
// script: each unit compared and each diagonal step counts one.
class WorkBudget
{
public:
    explicit WorkBudget(qint64 allowance)
        : m_left(allowance)
    { }

    [[nodiscard]] bool spend(qint64 work)
    {
        m_left -= work;
        return m_left >= 0;
    }

private:
    qint64 m_left;
};

// Exact searches stop here; with the work budget below they never get near
// it, and it keeps the search's two diagonal arrays small.
constexpr qsizetype exactDepthLimit = 1 << 13;
// The exact search of the changed units, and that of the units of changed
// lines after a line pass, each get this much work (some milliseconds); the
// bounded searches of lines, and of units after that, twice as much.
constexpr qint64 unitWorkBudget = 4'000'000;
// A bounded search of lines splits at the furthest point it reached after
// this many edits.
constexpr qsizetype lineDepthLimit = 1 << 10;
// And a bounded search of the units of changed lines once their budget is
// spent, after this many.
constexpr qsizetype unitDepthLimit = 1 << 6;

// Myers' difference in linear space: each box of the two sequences is
// trimmed of its common ends and split at the middle snake of a shortest
// path, found by searching from both corners at once. Memory is the flags,
// two diagonal arrays and a stack of boxes.
template<typename T> class Differ
{
public:
    struct Box {
        qsizetype a0, a1, b0, b1;
    };

    Differ(std::span<const T> a, std::span<const T> b, EditScript& script)
        : m_a(a)
        , m_b(b)
        , m_script(script)
    { }

    // A shortest script for the box; false when the budget ran out first,
    // the box's flags being then partly set.
    bool exact(Box box, WorkBudget& budget) { return solve(box, exactDepthLimit, budget, false); }

    // A script whose every split searches at most `depthLimit` edits deep:
    // shortest for differences below that, bounded in time beyond it. Once
    // the budget is spent, what is left of the box is replaced whole.
    void bounded(Box box, qsizetype depthLimit, WorkBudget& budget) { solve(box, depthLimit, budget, true); }

    void clear(const Box& box) { mark(box, false); }

private:
    enum class Split { Found, Unrelated, OverBudget };

    void mark(const Box& box, bool changed)
    {
        std::fill(m_script.removed.begin() + box.a0, m_script.removed.begin() + box.a1, changed);
        std::fill(m_script.inserted.begin() + box.b0, m_script.inserted.begin() + box.b1, changed);
    }

    // Gives up (false) when the budget runs out, or, settling, replaces
    // whole whatever is still to compare.
    bool solve(Box first, qsizetype depthLimit, WorkBudget& budget, bool settle)
    {
        const auto spent = [&](std::vector<Box>& rest, const Box& box) {
            if (!settle)
                return false;
            mark(box, true);
            for (const Box& other : rest)
                mark(other, true);
            return true;
        };
        std::vector<Box> boxes { first };
        while (!boxes.empty()) {
            Box box = boxes.back();
            boxes.pop_back();
            qint64 work = 0;
            while (box.a0 < box.a1 && box.b0 < box.b1 && m_a[box.a0] == m_b[box.b0]) {
                ++box.a0;
                ++box.b0;
                ++work;
            }
            while (box.a0 < box.a1 && box.b0 < box.b1 && m_a[box.a1 - 1] == m_b[box.b1 - 1]) {
                --box.a1;
                --box.b1;
                ++work;
            }
            if (!budget.spend(work))
                return spent(boxes, box);
            if (box.a0 == box.a1 || box.b0 == box.b1) {
                mark(box, true);
                continue;
            }
            qsizetype x = 0;
            qsizetype y = 0;
            switch (split(box, depthLimit, budget, settle, x, y)) {
            case Split::OverBudget:
                return spent(boxes, box);
            case Split::Unrelated:
                mark(box, true);
                continue;
            case Split::Found:
                boxes.push_back({ box.a0, box.a0 + x, box.b0, box.b0 + y });
                boxes.push_back({ box.a0 + x, box.a1, box.b0 + y, box.b1 });
                continue;
            }
        }
        return true;
    }

    // The point (x, y), relative to the box, at which a shortest path
    // through the box may be cut in two. The box is trimmed: both sides are
    // non-empty and their first and last units differ.
    Split split(const Box& box, qsizetype depthLimit, WorkBudget& budget, bool settle, qsizetype& splitX, qsizetype& splitY)
    {
        const qsizetype n = box.a1 - box.a0;
        const qsizetype m = box.b1 - box.b0;
        const T* a = m_a.data() + box.a0;
        const T* b = m_b.data() + box.b0;
        const qsizetype maxD = (n + m + 1) / 2;
        const qsizetype limit = std::min(maxD, depthLimit);
        const qsizetype offset = limit + 1;
        const qsizetype length = 2 * limit + 3;
        // forward[k + offset]: furthest x on diagonal k = x − y from the
        // start; backward the same counted from the end.
        m_forward.assign(static_cast<size_t>(length), -1);
        m_backward.assign(static_cast<size_t>(length), -1);
        m_forward[offset + 1] = 0;
        m_backward[offset + 1] = 0;
        const qsizetype delta = n - m;
        const bool front = (delta % 2) != 0;
        // Diagonals that ran off the box on either side are no longer searched.
        qsizetype k1start = 0, k1end = 0, k2start = 0, k2end = 0;
        for (qsizetype d = 0; d < limit; ++d) {
            qint64 work = 0;
            for (qsizetype k1 = -d + k1start; k1 <= d - k1end; k1 += 2) {
                const qsizetype i = offset + k1;
                qsizetype x1 = (k1 == -d || (k1 != d && m_forward[i - 1] < m_forward[i + 1])) ? m_forward[i + 1] : m_forward[i - 1] + 1;
                qsizetype y1 = x1 - k1;
                ++work;
                while (x1 < n && y1 < m && a[x1] == b[y1]) {
                    ++x1;
                    ++y1;
                    ++work;
                }
                m_forward[i] = x1;
                if (x1 > n) {
                    k1end += 2;
                } else if (y1 > m) {
                    k1start += 2;
                } else if (front) {
                    const qsizetype j = offset + delta - k1;
                    if (j >= 0 && j < length && m_backward[j] != -1 && x1 >= n - m_backward[j]) {
                        splitX = x1;
                        splitY = y1;
                        return Split::Found;
                    }
                }
            }
            for (qsizetype k2 = -d + k2start; k2 <= d - k2end; k2 += 2) {
                const qsizetype i = offset + k2;
                qsizetype x2 = (k2 == -d || (k2 != d && m_backward[i - 1] < m_backward[i + 1])) ? m_backward[i + 1] : m_backward[i - 1] + 1;
                qsizetype y2 = x2 - k2;
                ++work;
                while (x2 < n && y2 < m && a[n - x2 - 1] == b[m - y2 - 1]) {
                    ++x2;
                    ++y2;
                    ++work;
                }
                m_backward[i] = x2;
                if (x2 > n) {
                    k2end += 2;
                } else if (y2 > m) {
                    k2start += 2;
                } else if (!front) {
                    const qsizetype j = offset + delta - k2;
                    if (j >= 0 && j < length && m_forward[j] != -1) {
                        const qsizetype x1 = m_forward[j];
                        const qsizetype y1 = x1 - (j - offset);
                        if (x1 >= n - x2) {
                            splitX = x1;
                            splitY = y1;
                            return Split::Found;
                        }
                    }
                }
            }
            if (!budget.spend(work))
                return Split::OverBudget;
        }
        // A search through every depth meets in the middle unless the two
        // sides share no unit at all.
        if (limit == maxD)
            return Split::Unrelated;
        if (!settle)
            return Split::OverBudget;
        // Too deep: cut where the forward search got furthest. Any cut gives
        // a correct script, only no longer a shortest one.
        qsizetype best = -1;
        const qsizetype d = limit - 1;
        for (qsizetype k1 = -d + k1start; k1 <= d - k1end; k1 += 2) {
            const qsizetype x1 = m_forward[offset + k1];
            const qsizetype y1 = x1 - k1;
            if (x1 >= 0 && x1 <= n && y1 >= 0 && y1 <= m && x1 + y1 > best) {
                best = x1 + y1;
                splitX = x1;
                splitY = y1;
            }
        }
        if (best < 0 || (splitX == 0 && splitY == 0) || (splitX == n && splitY == m)) {
            splitX = n / 2;
            splitY = (m + 1) / 2;
        }
        return Split::Found;
    }

    std::span<const T> m_a;
    std::span<const T> m_b;
    EditScript& m_script;
    std::vector<qsizetype> m_forward;
    std::vector<qsizetype> m_backward;
};

// The lines of units[from, to): each ends after a line feed, the last one
// may end without. Returns each line's start, plus `to` at the end, and
// numbers each distinct line in `ids`.
std::vector<qsizetype> splitLines(
    std::span<const char16_t> units, qsizetype from, qsizetype to, QHash<QStringView, int>& numbers, std::vector<int>& ids)
{
    std::vector<qsizetype> starts;
    qsizetype start = from;
    for (qsizetype i = from; i < to; ++i) {
        if (units[i] == u'\n' || i + 1 == to) {
            starts.push_back(start);
            const QStringView line(units.data() + start, i + 1 - start);
            auto found = numbers.constFind(line);
            if (found == numbers.cend())
                found = numbers.insert(line, int(numbers.size()));
            ids.push_back(*found);
            start = i + 1;
        }
    }
    starts.push_back(to);
    return starts;
}

// A shortest edit script where one can be found within the work budget.
// Beyond it the changed region is compared line by line first, and then
// the units of each block of changed lines, by a bounded search once that
// too costs more than its budget, and whole once the bounded search's is
// spent. The script is then correct but no longer always shortest, and the
// time of a plan stays bounded whatever the texts.
EditScript editScript(const QList<char16_t>& base, const QList<char16_t>& target)
{
    const std::span<const char16_t> a(base.constData(), size_t(base.size()));
    const std::span<const char16_t> b(target.constData(), size_t(target.size()));
    EditScript script { std::vector<bool>(a.size(), false), std::vector<bool>(b.size(), false) };
    Differ<char16_t> units(a, b, script);
    qsizetype head = 0;
    const qsizetype common = std::min(base.size(), target.size());
    while (head < common && a[head] == b[head])
        ++head;
    qsizetype tail = 0;
    while (tail < common - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const Differ<char16_t>::Box middle { head, base.size() - tail, head, target.size() - tail };
    WorkBudget budget(unitWorkBudget);
    if (units.exact(middle, budget))
        return script;
    units.clear(middle);

    QHash<QStringView, int> numbers;
    std::vector<int> baseIDs;
    std::vector<int> targetIDs;
    const auto baseStarts = splitLines(a, middle.a0, middle.a1, numbers, baseIDs);
    const auto targetStarts = splitLines(b, middle.b0, middle.b1, numbers, targetIDs);
    numbers = {};
    EditScript lineScript { std::vector<bool>(baseIDs.size(), false), std::vector<bool>(targetIDs.size(), false) };
    Differ<int> lines(baseIDs, targetIDs, lineScript);
    WorkBudget lineBudget(2 * unitWorkBudget);
    lines.bounded({ 0, qsizetype(baseIDs.size()), 0, qsizetype(targetIDs.size()) }, lineDepthLimit, lineBudget);

    WorkBudget blockBudget(unitWorkBudget);
    WorkBudget boundedBudget(2 * unitWorkBudget);
    const auto baseLines = qsizetype(baseIDs.size());
    const auto targetLines = qsizetype(targetIDs.size());
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < baseLines || j < targetLines) {
        if ((i < baseLines && lineScript.removed[i]) || (j < targetLines && lineScript.inserted[j])) {
            qsizetype i2 = i;
            while (i2 < baseLines && lineScript.removed[i2])
                ++i2;
            qsizetype j2 = j;
            while (j2 < targetLines && lineScript.inserted[j2])
                ++j2;
            const Differ<char16_t>::Box block { baseStarts[i], baseStarts[i2], targetStarts[j], targetStarts[j2] };
            if (!units.exact(block, blockBudget)) {
                units.clear(block);
                units.bounded(block, unitDepthLimit, boundedBudget);
            }
            i = i2;
            j = j2;
        } else {
            ++i;
            ++j;
        }
    }
    return script;
}

// The run containing `offset`, by binary search over runs in text order.
const SerializedNote::Run* runContaining(const SerializedNote& note, qsizetype offset)
{
    qsizetype lo = 0;
    qsizetype hi = note.runs.size() - 1;
    while (lo <= hi) {
        const qsizetype mid = (lo + hi) / 2;
        const auto& run = note.runs[mid];
        if (offset < run.start)
            hi = mid - 1;
        else if (offset < run.end)
            return &run;
        else
            lo = mid + 1;
    }
    return nullptr;
}

// The runs that overlap [from, to). Runs are in text order and do not
// overlap, so a long note with many unchanged stretches looks at each run
// about once rather than once per stretch.
std::span<const SerializedNote::Run> runsOverlapping(const SerializedNote& note, qsizetype from, qsizetype to)
{
    const auto* begin = note.runs.constData();
    const auto* end = begin + note.runs.size();
    const auto* first = std::partition_point(begin, end, [&](const SerializedNote::Run& run) { return run.end <= from; });
    const auto* last = std::partition_point(first, end, [&](const SerializedNote::Run& run) { return run.start < to; });
    return { first, last };
}

} // namespace

NoteEditPlan NoteEditPlanner::plan(const SerializedNote& base, const SerializedNote& target)
{
    const qsizetype n = base.utf16.size();
    const qsizetype m = target.utf16.size();
    const auto script = editScript(base.utf16, target.utf16);

    NoteEditPlan plan;
    struct Stretch {
        qsizetype b0, b1, t0, t1;
    };
    QList<Stretch> stretches;
    bool open = true;
    qsizetype openB = 0;
    qsizetype openT = 0;
    qsizetype b = 0;
    qsizetype t = 0;
    while (b < n || t < m) {
        if ((b < n && script.removed[size_t(b)]) || (t < m && script.inserted[size_t(t)])) {
            if (open && openB < b)
                stretches.append({ openB, b, openT, t });
            qsizetype b2 = b;
            while (b2 < n && script.removed[size_t(b2)])
                ++b2;
            qsizetype t2 = t;
            while (t2 < m && script.inserted[size_t(t2)])
                ++t2;
            plan.hunks.append({ b, b2, t, t2 });
            b = b2;
            t = t2;
            open = false;
        } else {
            if (!open) {
                open = true;
                openB = b;
                openT = t;
            }
            ++b;
            ++t;
        }
    }
    if (open && openB < n)
        stretches.append({ openB, n, openT, m });

    for (const auto& stretch : stretches)
        plan.attributeChanges.append(attributeDifferences(base, stretch.b0, stretch.b1, target, stretch.t0, stretch.t1));
    return plan;
}

QList<NoteTextHunk> NoteEditPlanner::attributeDifferences(
    const SerializedNote& base, qsizetype b0, qsizetype b1, const SerializedNote& target, qsizetype t0, qsizetype t1)
{
    QList<NoteTextHunk> changes;
    if (b0 == b1)
        return changes;
    const qsizetype d = t0 - b0;

    std::vector<qsizetype> cuts { b0, b1 };
    for (const auto& run : runsOverlapping(base, b0, b1)) {
        if (run.start != run.end) {
            cuts.push_back(std::max(run.start, b0));
            cuts.push_back(std::min(run.end, b1));
        }
    }
    for (const auto& run : runsOverlapping(target, t0, t1)) {
        if (run.start != run.end) {
            cuts.push_back(std::max(run.start - d, b0));
            cuts.push_back(std::min(run.end - d, b1));
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::optional<qsizetype> openAt;
    for (size_t j = 0; j + 1 < cuts.size(); ++j) {
        const auto* a = runContaining(base, cuts[j]);
        const auto* bRun = runContaining(target, cuts[j] + d);
        const bool differs = (a == nullptr) != (bRun == nullptr) || (a && bRun && !(a->attributes == bRun->attributes));
        if (differs) {
            if (!openAt)
                openAt = cuts[j];
        } else if (openAt) {
            changes.append({ *openAt, cuts[j], *openAt + d, cuts[j] + d });
            openAt.reset();
        }
    }
    if (openAt)
        changes.append({ *openAt, cuts.back(), *openAt + d, cuts.back() + d });
    return changes;
}

} // namespace vantle
