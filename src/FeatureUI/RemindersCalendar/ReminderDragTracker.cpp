/*
 * Packs an item's kind, day and id into one text key, under which the frame registry holds the
 * item, and reads the keys back when a drag asks for frames. Registering and unregistering build
 * the key the same way, so both must be given the same kind, day and id. The queries by day go
 * through the registry's current frames, parse each key and keep those of the wanted kind with a
 * valid day. The click guard compares two readings of one timeline, the stamp left at a drag's end
 * and the present.
 */
#include "FeatureUI/RemindersCalendar/ReminderDragTracker.h"

namespace vantle {

namespace {

constexpr qint64 kClickGuardMilliseconds = 300;

struct ParsedKey {
    ReminderDragTracker::Kind kind;
    QDate day;
    QString id;
};

std::optional<ParsedKey> parse(const QString& key)
{
    // Only the first two bars divide the key, so an id with a bar of its own comes back whole.
    const qsizetype first = key.indexOf(QLatin1Char('|'));
    const qsizetype second = first < 0 ? -1 : key.indexOf(QLatin1Char('|'), first + 1);
    if (second < 0)
        return std::nullopt;
    bool ok = false;
    const int kind = key.left(first).toInt(&ok);
    if (!ok)
        return std::nullopt;
    // A blank day field gives an invalid QDate, not a failed parse, so callers have to test the
    // day themselves.
    return ParsedKey { static_cast<ReminderDragTracker::Kind>(kind), QDate::fromString(key.mid(first + 1, second - first - 1), Qt::ISODate),
        key.mid(second + 1) };
}

// A day from QML: an ISO text, or a date (a JavaScript date at local midnight).
QDate dayOf(const QVariant& day)
{
    if (day.typeId() == QMetaType::QString)
        return QDate::fromString(day.toString(), Qt::ISODate);
    // Turned to local time before the date is taken: a local midnight held in UTC would give the
    // day before wherever local time is ahead of UTC.
    if (day.typeId() == QMetaType::QDateTime)
        return day.toDateTime().toLocalTime().date();
    return day.toDate();
}

LocalDate localDate(QDate day)
{
    return { day.year(), day.month(), day.day() };
}

} // namespace

ReminderDragTracker::ReminderDragTracker(std::shared_ptr<FocusTimeline> timeline, QObject* parent)
    : QObject(parent)
    , m_timeline(timeline ? std::move(timeline) : FocusTimeline::system())
{
    lastTime = m_timeline->now();
}

ReminderDragTracker::~ReminderDragTracker() = default;

void ReminderDragTracker::setRoot(QQuickItem* root)
{
    if (m_registry.root() == root)
        return;
    m_registry.setRoot(root);
    emit rootChanged();
}

void ReminderDragTracker::setBounds(QSizeF bounds)
{
    if (m_bounds == bounds)
        return;
    m_bounds = bounds;
    emit boundsChanged();
}

QString ReminderDragTracker::key(Kind kind, QDate day, const QString& id)
{
    // An invalid day leaves its field blank, so the arrow with id -1 gets "4||-1". Day and id are
    // filled in by one call, which keeps a percent sign in the day or id from being read as a
    // place marker.
    return QStringLiteral("%1|%2|%3").arg(static_cast<int>(kind)).arg(day.isValid() ? day.toString(Qt::ISODate) : QString(), id);
}

void ReminderDragTracker::registerItem(Kind kind, const QVariant& day, const QString& id, QQuickItem* item, QQuickItem* clip)
{
    if (clip)
        m_registry.setClippedItem(key(kind, dayOf(day), id), item, clip);
    else
        m_registry.setItem(key(kind, dayOf(day), id), item);
}

void ReminderDragTracker::unregisterItem(Kind kind, const QVariant& day, const QString& id, QQuickItem* item)
{
    m_registry.removeItem(key(kind, dayOf(day), id), item);
}

QMap<LocalDate, QRectF> ReminderDragTracker::dated(Kind kind) const
{
    QMap<LocalDate, QRectF> result;
    const auto frames = m_registry.frames();
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        if (const auto parsed = parse(it.key()); parsed && parsed->kind == kind && parsed->day.isValid())
            result.insert(localDate(parsed->day), it.value());
    return result;
}

QMap<LocalDate, QHash<QString, QRectF>> ReminderDragTracker::chips(Kind kind) const
{
    QMap<LocalDate, QHash<QString, QRectF>> result;
    const auto frames = m_registry.frames();
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        if (const auto parsed = parse(it.key()); parsed && parsed->kind == kind && parsed->day.isValid())
            result[localDate(parsed->day)].insert(parsed->id, it.value());
    return result;
}

QMap<int, QRectF> ReminderDragTracker::chevronFrames() const
{
    QMap<int, QRectF> result;
    for (const int direction : { -1, 1 })
        if (const QRectF frame = m_registry.frame(key(Kind::Chevron, {}, QString::number(direction))); !frame.isEmpty())
            result.insert(direction, frame);
    return result;
}

QRectF ReminderDragTracker::gridViewportFrame() const
{
    return m_registry.frame(key(Kind::GridViewport, {}, {}));
}

void ReminderDragTracker::clearSlots()
{
    const QStringList keys = m_registry.keys();
    // The bar is part of the prefix so that the whole kind number has to match, not just its first
    // digit.
    const QString prefix = QStringLiteral("%1|").arg(static_cast<int>(Kind::Slot));
    for (const QString& each : keys)
        if (each.startsWith(prefix))
            m_registry.remove(each);
}

void ReminderDragTracker::stampDragEnd()
{
    lastDragEnd = m_timeline->now();
}

bool ReminderDragTracker::justDropped() const
{
    // Until a first drag ends, lastDragEnd is half the smallest qint64, which keeps this
    // subtraction from overflowing and the gap far above the guard.
    return m_timeline->now() - lastDragEnd <= kClickGuardMilliseconds;
}

} // namespace vantle

#include "moc_ReminderDragTracker.cpp"
