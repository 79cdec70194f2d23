/*
 * Stores the page's inputs and computes each derived value when it is read, so there is no cached
 * result to keep in step. The signals are what makes bindings read again, and an unchanged input
 * emits none.
 */
#include "FeatureUI/Focus/FocusPageLayout.h"

#include <algorithm>
#include <cmath>

namespace vantle {

FocusPageLayout::FocusPageLayout(QObject* parent)
    : QObject(parent)
{ }

template<class T> void FocusPageLayout::set(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
    emit sectionChanged();
}

template<class T> void FocusPageLayout::setSection(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    emit sectionChanged();
}

void FocusPageLayout::setPageWidth(double value)
{
    set(m_pageWidth, value);
}
void FocusPageLayout::setPageHeight(double value)
{
    set(m_pageHeight, value);
}
void FocusPageLayout::setSectionWidth(double value)
{
    set(m_sectionWidth, value);
}
void FocusPageLayout::setSectionHeight(double value)
{
    set(m_sectionHeight, value);
}
void FocusPageLayout::setSpacing(const QList<double>& value)
{
    set(m_spacing, value);
}
void FocusPageLayout::setShowsTasksPreference(bool value)
{
    set(m_showsTasksPreference, value);
}
void FocusPageLayout::setHasFocusedTasks(bool value)
{
    set(m_hasFocusedTasks, value);
}

double FocusPageLayout::space(int index) const
{
    if (m_spacing.isEmpty())
        return 0;
    // With five tokens, index 7 gives the last one.
    return m_spacing.at(std::clamp<qsizetype>(index, 0, m_spacing.size() - 1));
}

double FocusPageLayout::zoneRoom() const
{
    // What remains of the section's height after paddings, dial and gaps; negative in a small
    // section.
    return m_sectionHeight - (2 * space(3) + dialSpacing() + dialMinimumHeight() + 2 * space(3) + 24);
}

int FocusPageLayout::visibleRows() const
{
    // With a pitch of 52, a room of 60 gives 1 + 1 = 2 rows, and 452 gives 9, cut to 3. Negative
    // room still gives 1, as hiding is left to zoneShown().
    const double rows = std::floor(zoneRoom() / rowPitch());
    return static_cast<int>(std::min(std::max(rows, 0.0) + 1, 3.0));
}

bool FocusPageLayout::zoneShown() const
{
    return (tasksVisible() || m_hasFocusedTasks) && zoneRoom() >= rowPitch();
}

bool FocusPageLayout::toggleTasks()
{
    // The first toggle flips the stored preference; later ones flip the page's own value, which
    // from then on hides changes to the preference.
    m_tasksCardShown = !tasksWanted();
    emit changed();
    emit sectionChanged();
    return *m_tasksCardShown;
}

} // namespace vantle

#include "moc_FocusPageLayout.cpp"
