#include "FeatureUI/Focus/FocusDialProgress.h"

#include <QMetaObject>

#include <cmath>

namespace vantle {

FocusDialProgress::FocusDialProgress(QObject* parent)
    : QObject(parent)
{ }

template<class T> void FocusDialProgress::setField(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    emit styleChanged();
    if (m_applyQueued)
        return;
    // One refresh changes several fields; deciding on the first of them would re-arm from a stale start.
    m_applyQueued = true;
    QMetaObject::invokeMethod(this, &FocusDialProgress::applyPending, Qt::QueuedConnection);
}

void FocusDialProgress::setDiameter(double value)
{
    setField(m_diameter, value);
}
void FocusDialProgress::setRingInset(double value)
{
    setField(m_ringInset, value);
}
void FocusDialProgress::setTrackWidth(double value)
{
    setField(m_trackWidth, value);
}
void FocusDialProgress::setKnobDiameter(double value)
{
    setField(m_knobDiameter, value);
}
void FocusDialProgress::setKnobBorderWidth(double value)
{
    setField(m_knobBorderWidth, value);
}
void FocusDialProgress::setAccentColor(const QColor& value)
{
    setField(m_accentColor, value);
}
void FocusDialProgress::setKnobFillColor(const QColor& value)
{
    setField(m_knobFillColor, value);
}
void FocusDialProgress::setIsRunning(bool value)
{
    setField(m_isRunning, value);
}
void FocusDialProgress::setStartFraction(double value)
{
    setField(m_startFraction, value);
}
void FocusDialProgress::setSegmentDuration(double value)
{
    setField(m_segmentDuration, value);
}
void FocusDialProgress::setArmID(int value)
{
    setField(m_armID, value);
}
void FocusDialProgress::setReduceMotion(bool value)
{
    setField(m_reduceMotion, value);
}

FocusDialProgress::Style FocusDialProgress::pendingStyle() const
{
    return { m_diameter, m_ringInset, m_trackWidth, m_knobDiameter, m_knobBorderWidth, m_accentColor, m_knobFillColor, m_isRunning,
        m_startFraction, m_segmentDuration, m_armID, m_reduceMotion };
}

void FocusDialProgress::applyPending()
{
    m_applyQueued = false;
    apply(pendingStyle());
}

void FocusDialProgress::apply(const Style& style)
{
    const std::optional<Style>& last = m_last;
    const bool geometryChanged = !last || last->diameter != style.diameter || last->ringInset != style.ringInset
        || last->trackWidth != style.trackWidth || last->knobDiameter != style.knobDiameter
        || last->knobBorderWidth != style.knobBorderWidth;
    const bool colorsChanged = !last || last->accentColor != style.accentColor || last->knobFillColor != style.knobFillColor;
    const bool rearm = !last || last->reduceMotion != style.reduceMotion || last->armID != style.armID || geometryChanged
        || last->isRunning != style.isRunning;
    if (geometryChanged) {
        ++m_positionings;
        emit positioned();
    }
    if (colorsChanged) {
        ++m_colorings;
        emit colored();
    }
    if (style.reduceMotion || !style.isRunning) {
        m_animating = false;
        m_stillFraction = style.startFraction;
        emit displayChanged();
    } else if (rearm) {
        // The resting values are the end of the run-down.
        m_stillFraction = 0;
        m_animating = style.segmentDuration > 0;
        m_runFrom = style.startFraction;
        m_runMilliseconds = m_animating ? static_cast<int>(std::llround(std::min(style.segmentDuration, 3600.0) * 1000.0)) : 0;
        ++m_runGeneration;
        emit displayChanged();
    }
    m_last = style;
}

} // namespace vantle

#include "moc_FocusDialProgress.cpp"
