/*
 * Turns the comma-joined setting into a list of ids in first-seen order and edits it, matching ids
 * exactly, case included.
 */
#include "FeatureUI/Clipboard/ClipboardExcludedApps.h"

#include "FeatureUI/Clipboard/ClipText.h"

namespace vantle {

ClipboardExcludedApps::ClipboardExcludedApps(const QString& rawValue)
{
    for (const QString& piece : rawValue.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Trimmed before the tests below, so "a, a, ,b" gives a and b.
        const QString id = ClipText::trimmedHorizontally(piece);
        if (!id.isEmpty() && !m_ids.contains(id))
            m_ids.append(id);
    }
}

void ClipboardExcludedApps::add(const QString& id)
{
    if (!id.isEmpty() && !m_ids.contains(id))
        m_ids.append(id);
}

void ClipboardExcludedApps::remove(const QString& id)
{
    // An id not in the list changes nothing.
    m_ids.removeAll(id);
}

} // namespace vantle
