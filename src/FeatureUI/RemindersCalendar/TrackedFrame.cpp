#include "FeatureUI/RemindersCalendar/TrackedFrame.h"

#include <utility>

namespace vantle {

TrackedFrame::TrackedFrame(QObject* parent)
    : QObject(parent)
{ }

TrackedFrame::~TrackedFrame()
{
    release();
}

void TrackedFrame::setTracker(ReminderDragTracker* tracker)
{
    if (m_tracker == tracker)
        return;
    m_tracker = tracker;
    update();
    emit trackerChanged();
}

void TrackedFrame::setKind(ReminderDragTracker::Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    update();
    emit kindChanged();
}

void TrackedFrame::setDay(const QString& day)
{
    if (m_day == day)
        return;
    m_day = day;
    update();
    emit dayChanged();
}

void TrackedFrame::setKey(const QString& key)
{
    if (m_key == key)
        return;
    m_key = key;
    update();
    emit keyChanged();
}

void TrackedFrame::setItem(QQuickItem* item)
{
    if (m_item == item)
        return;
    m_item = item;
    update();
    emit itemChanged();
}

void TrackedFrame::setClip(QQuickItem* clip)
{
    if (m_clip == clip)
        return;
    m_clip = clip;
    update();
    emit clipChanged();
}

void TrackedFrame::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    update();
    emit activeChanged();
}

void TrackedFrame::componentComplete()
{
    m_complete = true;
    update();
}

void TrackedFrame::release()
{
    if (!m_registered)
        return;
    const Registered registered = *std::exchange(m_registered, std::nullopt);
    if (registered.tracker)
        registered.tracker->unregisterItem(registered.kind, registered.day, registered.key, registered.item);
}

void TrackedFrame::update()
{
    // While the declaration is being made its values arrive one by one: register once, with all of them.
    if (!m_complete)
        return;
    release();
    if (!m_active || !m_tracker || !m_item)
        return;
    m_tracker->registerItem(m_kind, m_day, m_key, m_item, m_clip);
    m_registered = Registered { m_tracker, m_kind, m_day, m_key, m_item };
}

} // namespace vantle

#include "moc_TrackedFrame.cpp"
