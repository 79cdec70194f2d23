#include "NotesKitBridge/NoteEditPlanner.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace vantle {

namespace {

struct EditScript {
    QSet<qsizetype> removed;
    QSet<qsizetype> inserted;
};

// A shortest edit script by Myers' greedy algorithm, walked back through the
// furthest-reaching paths kept for every edit distance.
EditScript shortestEditScript(const QList<char16_t>& a, const QList<char16_t>& b)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    const qsizetype max = n + m;
    EditScript script;
    if (max == 0)
        return script;

    // v[k + offset] is the furthest x on diagonal k; trace[d] is v after step d.
    const qsizetype offset = max + 1;
    std::vector<qsizetype> v(static_cast<size_t>(2 * max + 3), 0);
    std::vector<std::vector<qsizetype>> trace;
    qsizetype found = -1;
    for (qsizetype d = 0; d <= max && found < 0; ++d) {
        for (qsizetype k = -d; k <= d; k += 2) {
            qsizetype x;
            if (k == -d || (k != d && v[k - 1 + offset] < v[k + 1 + offset]))
                x = v[k + 1 + offset];
            else
                x = v[k - 1 + offset] + 1;
            qsizetype y = x - k;
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
            }
            v[k + offset] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
        // Only diagonals -d..d matter for the walk back from step d.
        trace.emplace_back(v.begin() + (offset - d - 1), v.begin() + (offset + d + 2));
    }

    qsizetype x = n;
    qsizetype y = m;
    for (qsizetype d = found; d > 0; --d) {
        const auto& previous = trace[static_cast<size_t>(d - 1)];
        // previous holds diagonals -(d-1)-1 .. (d-1)+1, index k + d.
        auto at = [&](qsizetype k) { return previous[static_cast<size_t>(k + d)]; };
        const qsizetype k = x - y;
        qsizetype previousK;
        if (k == -d || (k != d && at(k - 1) < at(k + 1)))
            previousK = k + 1;
        else
            previousK = k - 1;
        const qsizetype previousX = at(previousK);
        const qsizetype previousY = previousX - previousK;
        while (x > previousX && y > previousY) {
            --x;
            --y;
        }
        if (previousK == k + 1)
            script.inserted.insert(previousY); // down: b[previousY] inserted
        else
            script.removed.insert(previousX); // right: a[previousX] removed
        x = previousX;
        y = previousY;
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

} // namespace

NoteEditPlan NoteEditPlanner::plan(const SerializedNote& base, const SerializedNote& target)
{
    const qsizetype n = base.utf16.size();
    const qsizetype m = target.utf16.size();
    const auto script = shortestEditScript(base.utf16, target.utf16);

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
        if (script.removed.contains(b) || script.inserted.contains(t)) {
            if (open && openB < b)
                stretches.append({ openB, b, openT, t });
            qsizetype b2 = b;
            while (b2 < n && script.removed.contains(b2))
                ++b2;
            qsizetype t2 = t;
            while (t2 < m && script.inserted.contains(t2))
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
    for (const auto& run : base.runs) {
        if (run.start != run.end && run.start < b1 && run.end > b0) {
            cuts.push_back(std::max(run.start, b0));
            cuts.push_back(std::min(run.end, b1));
        }
    }
    for (const auto& run : target.runs) {
        if (run.start != run.end && run.start < t1 && run.end > t0) {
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
