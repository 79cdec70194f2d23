/*
 * Mirrors a set of bound values into one registration with a drag tracker. Each setter goes
 * through assign(), which calls update(): once the declaration is complete, that drops the old
 * registration and makes a new one from the current members. m_registered holds what the tracker
 * was told, so it can be withdrawn after the members have moved on.
 */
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

template<class T, class Value, class Signal> void TrackedFrame::assign(T& member, const Value& value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    // Renewed before the signal goes out, so that a handler of the change finds the registration
    // already matching the new value.
    update();
    emit(this->*changed)();
}

void TrackedFrame::setTracker(ReminderDragTracker* tracker)
{
    assign(m_tracker, tracker, &TrackedFrame::trackerChanged);
}

void TrackedFrame::setKind(ReminderDragTracker::Kind kind)
{
    assign(m_kind, kind, &TrackedFrame::kindChanged);
}

void TrackedFrame::setDay(const QString& day)
{
    assign(m_day, day, &TrackedFrame::dayChanged);
}

void TrackedFrame::setKey(const QString& key)
{
    assign(m_key, key, &TrackedFrame::keyChanged);
}

void TrackedFrame::setItem(QQuickItem* item)
{
    assign(m_item, item, &TrackedFrame::itemChanged);
}

void TrackedFrame::setClip(QQuickItem* clip)
{
    assign(m_clip, clip, &TrackedFrame::clipChanged);
}

void TrackedFrame::setActive(bool active)
{
    assign(m_active, active, &TrackedFrame::activeChanged);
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
    // Emptied before the tracker is called, so a second release() finds nothing to withdraw. The
    // copy carries the old kind, day and key, which the members may no longer hold after a setter.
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
