/*
 * Turns the drag reports of a reminder row into the flight of a card towards a list. carryToList()
 * takes each drag change: it calls tearOff() once the drag qualifies, then moves the card and
 * marks the list under the pointer. releaseOverLists() or cancel() ends the gesture. The flight is
 * reached through the frame model, while m_accepting, filled by tearOff(), decides which lists
 * target() can return.
 */
#include "FeatureUI/RemindersPage/ReminderTearOff.h"

#include "FeatureUI/Design/CategoryGlyph.h"
#include "FeatureUI/Reminders/ReminderRowReorder.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "Platform/UserDefaults.h"

#include <algorithm>

namespace vantle {

ReminderTearOff::ReminderTearOff(
    RemindersFrameModel& frame, DragFrameRegistry& rowFrames, ReminderRowReorder& reorder, Host host, QObject* parent)
    : QObject(parent)
    , m_frame(frame)
    , m_rowFrames(&rowFrames)
    , m_reorder(reorder)
    , m_host(std::move(host))
{ }

ReminderTearOff::~ReminderTearOff() = default;

namespace {

template<typename T> bool assign(T& member, T value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

void ReminderTearOff::setSpace1(double space)
{
    if (assign(m_space1, space))
        emit metricsChanged();
}

void ReminderTearOff::setSpace2(double space)
{
    if (assign(m_space2, space))
        emit metricsChanged();
}

void ReminderTearOff::setSpace5(double space)
{
    if (assign(m_space5, space))
        emit metricsChanged();
}

void ReminderTearOff::setRowHeight(double height)
{
    if (assign(m_rowHeight, height))
        emit metricsChanged();
}

void ReminderTearOff::setReduceMotion(bool reduce)
{
    if (assign(m_reduceMotion, reduce))
        emit metricsChanged();
}

void ReminderTearOff::setVolume(double volume)
{
    if (assign(m_volume, volume))
        emit metricsChanged();
}

ReminderListFlight* ReminderTearOff::flight() const
{
    return m_frame.listFlight();
}

ReminderListDropTargets& ReminderTearOff::targets() const
{
    return m_frame.dropTargets();
}

void ReminderTearOff::play(DragPianoSound::Cue cue) const
{
    if (m_cue)
        m_cue(cue, m_volume);
    else
        DragPianoSound::play(cue, m_volume, UserDefaults::standard());
}

double ReminderTearOff::stretch(double s, double d)
{
    if (s <= 0 || d <= 0)
        return 0;
    // Starts at about half the drag and flattens towards -s: with s = 8, d = 16 gives -4 and d =
    // 64 gives -6.4.
    return -s * (1 - 1 / (d / (2 * s) + 1));
}

std::optional<QString> ReminderTearOff::target(QPointF at, bool railVisible) const
{
    const ReminderListDropTargets& shown = targets();
    if (!frameContains(shown.sidebar(), at))
        return std::nullopt;
    for (const QString& listID : m_accepting) {
        if (const std::optional<QRectF> row = shown.frame(listID, railVisible); row && frameContains(*row, at))
            return listID;
    }
    return std::nullopt;
}

std::optional<QRectF> ReminderTearOff::homeFrame(const ReminderID& lead) const
{
    // The registry is held weakly: once it is gone, or while the row has no measured size, there
    // is no home frame.
    const QRectF row = m_rowFrames ? m_rowFrames->frame(lead.calendarItemIdentifier) : QRectF();
    if (row.isEmpty())
        return std::nullopt;
    return row.translated(targets().rowsOrigin());
}

void ReminderTearOff::carryToList(const Reminder& reminder, QPointF location, QPointF translation, QPointF velocity)
{
    ReminderListFlight* carrier = flight();
    if (!carrier)
        return;
    if (!carrier->isCarrying()) {
        // Either condition tears the row off: more than 56 points to the left, or a pointer inside
        // the sidebar whatever the distance. A translation of -56 still waits, -57 does not.
        if (translation.x() >= -kTearDistance && !frameContains(targets().sidebar(), location))
            return;
        // location - translation is the press point. tearOff() can return without starting a
        // flight, hence the second check; when it does start one, this same change goes on to mark
        // a list.
        tearOff(reminder, location, location - translation);
        if (!carrier->isCarrying())
            return;
    }
    if (!carrier->cargo())
        return;
    const bool railVisible = m_frame.isRailVisible();
    const std::optional<QString> list = target(location, railVisible);
    const std::optional<QRectF> listFrame = list ? targets().frame(*list, railVisible) : std::nullopt;
    carrier->move(location, QSizeF(velocity.x(), velocity.y()), list, listFrame);
}

void ReminderTearOff::tearOff(const Reminder& reminder, QPointF location, QPointF start)
{
    ReminderListFlight* carrier = flight();
    RemindersModel* model = m_frame.model();
    if (!carrier || !model)
        return;
    const QList<ReminderID> ids = m_host.carried ? m_host.carried(reminder.id) : QList<ReminderID> { reminder.id };
    QList<Reminder> carried;
    for (const ReminderID& id : ids) {
        // Ids the model does not hold are skipped here, but the cargo keeps the full id list and
        // releaseOverLists() looks each one up again.
        if (std::optional<Reminder> held = model->reminder(id))
            carried.append(std::move(*held));
    }

    // The lists as the lists side shows them; lists in no group after them.
    QList<CalendarSummary> ordered;
    QSet<QString> grouped;
    for (const ReminderListGroup& group : model->listGroups()) {
        for (const CalendarSummary& list : group.lists) {
            ordered.append(list);
            grouped.insert(list.id);
        }
    }
    for (const CalendarSummary& list : model->lists()) {
        if (!grouped.contains(list.id))
            ordered.append(list);
    }
    m_accepting.clear();
    QSet<QString> accepting;
    for (const CalendarSummary& list : std::as_const(ordered)) {
        if (!list.allowsContentModifications || carried.isEmpty() || accepting.contains(list.id))
            continue;
        // A list is left out here only when it already holds every carried reminder: two from list
        // A rule out A, but one from A and one from B leave both open.
        const bool holdsAll = std::all_of(carried.cbegin(), carried.cend(), [&](const Reminder& held) { return held.listID == list.id; });
        if (!holdsAll) {
            m_accepting.append(list.id);
            accepting.insert(list.id);
        }
    }

    const CategoryGlyph::Glyph fallback { QStringLiteral("list.bullet"), PaletteHue::Indigo };
    const std::optional<CalendarSummary> list = model->list(reminder.listID);
    const CategoryGlyph::Glyph listGlyph = list ? CategoryGlyph::glyph(list->title, fallback) : fallback;

    // Without a measured row a frame is made up around the press point: for (100, 200) and the
    // default metrics it starts at (80, 186) and is 280 by 28.
    QRectF home = homeFrame(reminder.id).value_or(QRectF(start.x() - m_space5, start.y() - m_rowHeight / 2, kFallbackWidth, m_rowHeight));

    // A row already lifted for reordering hands over from where it is drawn.
    std::optional<ReminderReorderDrag> lifted;
    // Copied before the reorder is cancelled below, because the drawn offset, the stretch and the
    // card's starting scale all depend on it.
    if (m_reorder.drag() && m_reorder.drag()->id == reminder.id)
        lifted = m_reorder.drag();
    double offsetY = 0;
    double stretchX = 0;
    if (lifted) {
        offsetY = lifted->drawnTranslation();
        const auto alone = std::count(lifted->owners.cbegin(), lifted->owners.cend(), lifted->origin) == 1;
        if (alone && !m_reduceMotion)
            stretchX = stretch(m_space2, std::max(0.0, -(location.x() - start.x())));
    }
    if (m_reorder.drag())
        m_reorder.cancel(m_reorder.drag()->id.calendarItemIdentifier);

    ReminderListFlight::Cargo cargo { reminder.id, ids, reminder.title, CategoryGlyph::glyph(reminder.title, listGlyph),
        list ? std::optional(list->colorHex) : std::nullopt, home, start - home.topLeft(), accepting };
    // Where the row is drawn relative to the pointer. Pressed at x = 300 and now at 236 with a
    // stretch of -6.4, the horizontal lag is 57.6.
    const QPointF lag(start.x() + stretchX - location.x(), start.y() + offsetY - location.y());
    carrier->tearOff(std::move(cargo), location, QSizeF(lag.x(), lag.y()), lifted ? kHandOverScale : 1, !m_reduceMotion, m_volume);
    if (!lifted)
        play(DragPianoSound::Cue::pickUp);
}

void ReminderTearOff::releaseOverLists()
{
    ReminderListFlight* carrier = flight();
    RemindersModel* model = m_frame.model();
    if (!carrier || !carrier->isCarrying() || !carrier->cargo() || !model)
        return;
    const ReminderListFlight::Cargo cargo = *carrier->cargo();
    const bool railVisible = m_frame.isRailVisible();
    // The target is the one the carrier already holds, not worked out again here. A missing frame,
    // an unset moveToList or one that returns false all fall through to the flight home.
    if (const std::optional<QString> list = carrier->target()) {
        if (const std::optional<QRectF> listFrame = targets().frame(*list, railVisible)) {
            QList<Reminder> moving;
            for (const ReminderID& id : cargo.ids) {
                if (std::optional<Reminder> held = model->reminder(id))
                    moving.append(std::move(*held));
            }
            if (m_host.moveToList && m_host.moveToList(*list, moving)) {
                // On the rail the card lands at the row's centre; otherwise near its left edge, 4
                // + (28 - 8) / 2 = 14 points in with the default metrics.
                const double x = railVisible ? listFrame->center().x() : listFrame->left() + m_space1 + (m_rowHeight - 8) / 2;
                carrier->land(*list, QPointF(x, listFrame->center().y()), model->selection().listID() != nullptr);
                return;
            }
        }
    }
    // Looked up now and not taken from the cargo, since the row may have moved since the tear-off.
    carrier->returnHome(homeFrame(cargo.lead));
}

void ReminderTearOff::cancel()
{
    ReminderListFlight* carrier = flight();
    if (!carrier || !carrier->isCarrying() || !carrier->cargo())
        return;
    carrier->returnHome(homeFrame(carrier->cargo()->lead));
}

} // namespace vantle

#include "moc_ReminderTearOff.cpp"
