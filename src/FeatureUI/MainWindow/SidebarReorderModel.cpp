/*
 * Holds at most one drag, which passes from begin through move to finish or cancel; each change of
 * it emits dragChanged so bound rows read their shift again. Nothing is reordered here: the caller
 * has to apply the index that finish returns.
 */
#include "FeatureUI/MainWindow/SidebarReorderModel.h"

namespace vantle {

SidebarReorderModel::SidebarReorderModel(QObject* parent)
    : QObject(parent)
{ }

bool SidebarReorderModel::begin(const QString& section, const QString& id, int index, int count, double pitch)
{
    if (m_drag)
        return false;
    // Index and count are fixed for the whole drag, so the rows should not be renumbered until it
    // ends.
    m_drag = SidebarReorderDrag { SidebarReorderSlot { section, id, index, count }, 0, pitch };
    emit dragChanged();
    return true;
}

bool SidebarReorderModel::move(const QString& section, const QString& id, double translation)
{
    if (!isDragged(section, id))
        return false;
    const int before = m_drag->target();
    const double clamped = SidebarReorderDrag::clampedTranslation(translation, m_drag->slot, m_drag->pitch);
    // Pulling further past a limit gives the same clamped value, so no signal is sent.
    if (clamped == m_drag->translation)
        return false;
    m_drag->translation = clamped;
    emit dragChanged();
    // False does not mean the row stood still: with pitch 40, going from 5 to 15 moves it but
    // still lands on its own index.
    return m_drag->target() != before;
}

int SidebarReorderModel::finish(const QString& section, const QString& id)
{
    if (!isDragged(section, id))
        return -1;
    // Both values are copied before the reset destroys the drag. Listeners therefore see the
    // shifts return to 0 before the caller receives the index.
    const int landing = m_drag->target();
    const int start = m_drag->slot.index;
    m_drag.reset();
    emit dragChanged();
    return landing != start ? landing : -1;
}

void SidebarReorderModel::cancel()
{
    if (!m_drag)
        return;
    m_drag.reset();
    emit dragChanged();
}

bool SidebarReorderModel::isDragged(const QString& section, const QString& id) const
{
    return m_drag && m_drag->slot.section == section && m_drag->slot.id == id;
}

double SidebarReorderModel::shift(const QString& section, const QString& id, int index, int count) const
{
    if (!m_drag)
        return 0;
    return m_drag->shift(SidebarReorderSlot { section, id, index, count });
}

} // namespace vantle

#include "moc_SidebarReorderModel.cpp"
