/*
 * Computes where the chips of a strip stand during a reorder drag and reports the dropped chip's
 * new index. The first change() copies the section's ids, widths and spacing into a
 * ListStripReorderDrag; later calls only move its translation, from which target() and shift() are
 * worked out afresh. end() and cancel() both record the drawn positions through putDown() before
 * they clear the drag, and only end() can emit committed().
 */
#include "FeatureUI/Reminders/ListStripReorder.h"

#include "FeatureUI/Design/Motion.h"

#include <algorithm>
#include <limits>

namespace vantle {

QString rawValue(RemindersListsLayout layout)
{
    return layout == RemindersListsLayout::row ? QStringLiteral("row") : QStringLiteral("sidebar");
}

RemindersListsLayout listsLayoutFromRawValue(const QString& raw)
{
    return raw == QLatin1String("row") ? RemindersListsLayout::row : RemindersListsLayout::sidebar;
}

double ListStripReorderDrag::width(int index) const
{
    return index >= 0 && index < ids.size() ? widths.value(ids[index], 0) : 0;
}

int ListStripReorderDrag::start() const
{
    return std::max(0, int(ids.indexOf(id)));
}

// Each chip before `index` adds its width and one spacing. Widths 40, 60, 50 with spacing 10 give
// edges 0, 50 and 120; index 3 gives 180, which includes a spacing after the last chip.
double ListStripReorderDrag::leadingEdge(int index) const
{
    double edge = 0;
    for (int i = 0; i < index && i < ids.size(); ++i)
        edge += width(i) + spacing;
    return edge;
}

double ListStripReorderDrag::center(int index) const
{
    return leadingEdge(index) + width(index) / 2;
}

// Keeps the dragged chip's centre between the two ends of the section. For the middle chip of
// widths 40, 60, 50 with spacing 10, the centre is 80 and the range is -80 to 90. The max keeps
// upper from falling below lower, which std::clamp in change() requires.
std::pair<double, double> ListStripReorderDrag::bounds() const
{
    const double c = center(start());
    const double lower = -c;
    return { lower, std::max(lower, leadingEdge(int(ids.size())) - spacing - c) };
}

// Compares with the resting centres, not the shifted ones, so neighbours moving aside cannot
// change the result. With widths 40, 60, 50 and spacing 10, the first chip moved by 60 has its
// centre at 80, level with the second, and stays at 0; moved by 61 it takes index 1.
int ListStripReorderDrag::target() const
{
    const int s = start();
    const double m = center(s) + translation;
    int passed = 0;
    for (int j = 0; j < ids.size(); ++j)
        if (j != s && center(j) < m)
            ++passed;
    return passed;
}

double ListStripReorderDrag::shift(const QString& chip) const
{
    const int j = int(ids.indexOf(chip));
    if (chip == id || j < 0)
        return 0;
    const int s = start(), t = target();
    // The gap to close is the dragged chip's own width plus one spacing. Going from 0 to 2, chips
    // 1 and 2 step back by it; going from 2 to 0, chips 0 and 1 step forward.
    const double d = width(s) + spacing;
    if (s < j && j <= t)
        return -d;
    if (t <= j && j < s)
        return d;
    return 0;
}

ListStripReorder::ListStripReorder(QObject* parent)
    : QObject(parent)
{ }

// A running drag keeps the widths it has copied, but putDown() reads the frames of the registry
// set here.
void ListStripReorder::setWidths(DragFrameRegistry* widths)
{
    if (widths == m_widths)
        return;
    m_widths = widths;
    emit configurationChanged();
}

void ListStripReorder::setSpacing(double spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    emit configurationChanged();
}

void ListStripReorder::setReduceMotion(bool reduce)
{
    if (reduce == m_reduceMotion)
        return;
    m_reduceMotion = reduce;
    emit configurationChanged();
}

QVariantMap ListStripReorder::motion() const
{
    return m_reduceMotion ? Motion::easeOut(0.16) : Motion::spring(0.3, 0.86);
}

bool ListStripReorder::isDragged(const QString& section, const QString& id) const
{
    return m_drag && m_drag->section == section && m_drag->id == id;
}

double ListStripReorder::offsetFor(const QString& section, const QString& id) const
{
    if (!m_drag || m_drag->section != section)
        return 0;
    return m_drag->id == id ? m_drag->translation : m_drag->shift(id);
}

void ListStripReorder::change(const QString& section, const QString& id, const QStringList& ids, double translation)
{
    if (!m_drag) {
        // From here on `ids` and the spacing property are ignored until the drag ends, so the
        // geometry cannot change under the pointer.
        ListStripReorderDrag drag { section, id, ids, {}, m_spacing, 0 };
        if (m_widths)
            for (const QString& chip : ids)
                if (const QRectF frame = m_widths->frame(chip); !frame.isEmpty())
                    drag.widths.insert(chip, frame.width());
        m_drag = std::move(drag);
    }
    // While one chip is dragged, changes from another chip are dropped.
    if (!isDragged(section, id))
        return;
    const auto [lower, upper] = m_drag->bounds();
    const double clamped = std::clamp(translation, lower, upper);
    // A repeated position is not announced, except 0: a new drag starts at 0, and its first change
    // must still emit dragChanged.
    if (clamped == m_drag->translation && m_drag->translation != 0)
        return;
    m_drag->translation = clamped;
    emit dragChanged();
}

// NaN marks a missing chip because 0 is a valid position.
double ListStripReorder::settleFrom(const QString& id) const
{
    return m_settleFrom.value(id, std::numeric_limits<double>::quiet_NaN());
}

// Needs a drag in place: offsetFor() returns 0 once m_drag is cleared, and the offsets would be
// lost.
void ListStripReorder::putDown()
{
    m_settleFrom.clear();
    if (m_widths)
        for (const QString& chip : m_drag->ids)
            if (const QRectF frame = m_widths->frame(chip); !frame.isEmpty())
                m_settleFrom.insert(chip, frame.x() + offsetFor(m_drag->section, chip));
    emit settling();
}

void ListStripReorder::end(const QString& section, const QString& id)
{
    if (!isDragged(section, id))
        return;
    // The target of the last movement; the release's own position is not applied.
    const int target = m_drag->target();
    const int start = m_drag->start();
    // Positions are recorded before committed(), whose handlers may reorder the chips. The drag is
    // still set while those handlers run.
    putDown();
    if (target != start)
        emit committed(section, id, target);
    m_drag.reset();
    emit dragChanged();
}

void ListStripReorder::cancel(const QString& section, const QString& id)
{
    if (!isDragged(section, id))
        return;
    putDown();
    m_drag.reset();
    emit dragChanged();
}

} // namespace vantle

#include "moc_ListStripReorder.cpp"
