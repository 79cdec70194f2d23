/*
 * Works out how rows shift while a reminder is dragged among its siblings. begin takes a snapshot
 * of vertical spans, one per sibling group, and later calls compute from that snapshot, not from
 * live frames. move feeds the drag distance into a clamped translation and a remembered slot;
 * targetSlot, gapOffset and offset derive the drop position and row shifts from them. The dragged
 * group itself is drawn from pull, which has its own softer limits.
 */
#include "FeatureUI/Reminders/ReminderReorderDrag.h"

#include <algorithm>

namespace vantle {

namespace {

// A reminder with the rows that travel with it; the reminder itself is always the first row.
struct Group {
    ReminderID reminder;
    QList<ReminderID> rows;
};

// Gives the vertical extent covering all rows of the group, or nothing as soon as one row has no
// frame, since a partial extent would misplace the midpoints.
std::optional<ReminderReorderDrag::Span> spanOf(const Group& group, const QHash<QString, QRectF>& frames)
{
    std::optional<ReminderReorderDrag::Span> span;
    for (const ReminderID& row : group.rows) {
        const auto found = frames.constFind(row.calendarItemIdentifier);
        if (found == frames.constEnd())
            return std::nullopt;
        const QRectF frame = found->normalized();
        if (!span)
            span = ReminderReorderDrag::Span { frame.top(), frame.bottom() };
        span->lower = std::min(span->lower, frame.top());
        span->upper = std::max(span->upper, frame.bottom());
    }
    return span;
}

// Only rows of equal depth and completion can trade places, and nested ones must also share a
// parent.
bool isCandidate(const ReminderEntry& entry, const ReminderEntry& dragged)
{
    if (entry.depth != dragged.depth || entry.reminder.isCompleted != dragged.reminder.isCompleted)
        return false;
    return entry.depth == 0 || entry.reminder.parentID == dragged.reminder.parentID;
}

} // namespace

std::optional<ReminderReorderDrag> ReminderReorderDrag::begin(
    const ReminderID& dragged, const QList<ReminderEntry>& entries, const QHash<QString, QRectF>& frames, double spacing)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const ReminderEntry& e) { return e.reminder.id == dragged; });
    if (found == entries.end())
        return std::nullopt;
    const ReminderEntry& draggedEntry = *found;

    QList<Group> groups;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ReminderEntry& entry = entries[i];
        if (&entry != &draggedEntry && !isCandidate(entry, draggedEntry))
            continue;
        Group group { entry.reminder.id, { entry.reminder.id } };
        // Nested rows follow their top-level reminder directly, so depths 0, 1, 2, 0 give the
        // first group three rows.
        if (entry.depth == 0)
            for (qsizetype j = i + 1; j < entries.size() && entries[j].depth > 0; ++j)
                group.rows.append(entries[j].reminder.id);
        groups.append(std::move(group));
    }

    const auto k = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.reminder == dragged; }) - groups.begin();
    const std::optional<Span> own = spanOf(groups[k], frames);
    if (!own)
        return std::nullopt;

    // Walks outward from the dragged group and stops at the first one not fully measured, so the
    // spans form an unbroken run around it.
    qsizetype first = k;
    QList<Span> before;
    while (first > 0) {
        const std::optional<Span> span = spanOf(groups[first - 1], frames);
        if (!span)
            break;
        before.prepend(*span);
        --first;
    }
    QList<Span> spans = before;
    spans.append(*own);
    for (qsizetype j = k + 1; j < groups.size(); ++j) {
        const std::optional<Span> span = spanOf(groups[j], frames);
        if (!span)
            break;
        spans.append(*span);
    }
    if (spans.size() < 2)
        return std::nullopt;

    ReminderReorderDrag drag;
    drag.id = dragged;
    // Slots count from the first measured group, not from the first sibling: k 4 with first 2
    // gives origin 2.
    drag.origin = int(k - first);
    drag.spans = spans;
    drag.spacing = spacing;
    for (qsizetype g = 0; g < spans.size(); ++g) {
        const Group& group = groups[first + g];
        drag.siblings.append(group.reminder);
        for (const ReminderID& row : group.rows)
            drag.owners.insert(row, int(g));
    }
    return drag;
}

int ReminderReorderDrag::slot(double at) const
{
    // The spans are laid out top to bottom without overlapping, so their
    // midpoints rise: the walk outward stops at the first midpoint not passed.
    const Span& dragged = spans[origin];
    // With spans 0–40, 50–90 and 100–140 and origin 0, a shift of 31 puts the lower edge at 71,
    // past the middle 70, and gives slot 1; a shift of 30 does not.
    int result = origin;
    for (int j = origin + 1; j < spans.size() && dragged.upper + at > spans[j].middle(); ++j)
        result = j;
    for (int j = origin - 1; j >= 0 && dragged.lower + at < spans[j].middle(); --j)
        result = j;
    return result;
}

int ReminderReorderDrag::settle(double at, int previous) const
{
    int s = slot(at);
    // Going back towards the origin takes an extra hysteresis of travel, which stops flicker
    // around a midpoint. The min and max keep that allowance from pushing the slot beyond the
    // previous one.
    if (previous > origin && s < previous)
        s = std::min(previous, slot(at + hysteresis));
    else if (previous < origin && s > previous)
        s = std::max(previous, slot(at - hysteresis));
    return s;
}

void ReminderReorderDrag::move(double to)
{
    const double middle = spans[origin].middle();
    // Keeps the dragged group's middle within the whole run: for a group at 0–40 in a run of
    // 0–140, the range is -20 to 120.
    translation = std::clamp(to, spans.first().lower - middle, spans.last().upper - middle);
    shown = settle(translation, shown.value_or(origin));
}

int ReminderReorderDrag::targetSlot() const
{
    return shown ? settle(translation, *shown) : slot(translation);
}

double ReminderReorderDrag::rubberBand(double overshoot)
{
    // Rises ever more slowly towards 8 without reaching it: an overshoot of 16 gives 4.
    return overshoot > 0 ? 8 * (1 - 1 / (overshoot * 0.0625 + 1)) : 0;
}

double ReminderReorderDrag::drawnTranslation() const
{
    const Span& dragged = spans[origin];
    // The limits are where the group's edges meet the ends of the run. A group at 50–90 in 0–140
    // moves freely from -50 to 50, and a pull of 66 draws at 54.
    const double top = std::min(0.0, spans.first().lower - dragged.lower);
    const double bottom = std::max(0.0, spans.last().upper - dragged.upper);
    if (pull < top)
        return top - rubberBand(top - pull);
    if (pull > bottom)
        return bottom + rubberBand(pull - bottom);
    return pull;
}

double ReminderReorderDrag::gapOffset() const
{
    const int t = targetSlot();
    if (t > origin)
        return spans[t].upper - spans[origin].upper;
    if (t < origin)
        return spans[t].lower - spans[origin].lower;
    return 0;
}

bool ReminderReorderDrag::isInDraggedGroup(const ReminderID& row) const
{
    const auto found = owners.constFind(row);
    return found != owners.constEnd() && *found == origin;
}

double ReminderReorderDrag::offset(const ReminderID& row) const
{
    const auto found = owners.constFind(row);
    if (found == owners.constEnd())
        return 0;
    const int c = *found;
    if (c == origin)
        return drawnTranslation();
    // Groups between the origin and the target shift by the dragged group's height plus spacing,
    // whatever their own height: 40 high with spacing 10, moved from slot 0 to 2, shifts slots 1
    // and 2 by -50.
    const double h = spans[origin].height() + spacing;
    const int t = targetSlot();
    if (origin < t && origin < c && c <= t)
        return -h;
    if (t < origin && t <= c && c < origin)
        return h;
    return 0;
}

} // namespace vantle
