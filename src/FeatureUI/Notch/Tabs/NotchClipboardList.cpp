/*
 * Turns the clipboard history into the rows of one chosen list. A new history, a new list choice
 * and the history's own change signals all end in rebuild, which recomputes the whole list and
 * hands it to the one row model made in the constructor.
 */
#include "FeatureUI/Notch/Tabs/NotchClipboardList.h"

#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Design/KeyedListModel.h"

#include <algorithm>

namespace vantle {

// The role names are taken from the row of a default clip, so they cannot drift from the keys of
// the rows made in rebuild.
NotchClipboardList::NotchClipboardList(QObject* parent)
    : QObject(parent)
    , m_rows(new KeyedListModel(ClipboardHistory::rowFor(ClipboardItem()).keys(), this))
{ }

void NotchClipboardList::setHistory(ClipboardHistory* history)
{
    if (m_history == history)
        return;
    // Without this the former history would go on triggering rebuilds for a list that no longer
    // shows it.
    if (m_history)
        disconnect(m_history, nullptr, this, nullptr);
    m_history = history;
    if (history) {
        connect(history, &ClipboardHistory::itemsChanged, this, &NotchClipboardList::rebuild);
        connect(history, &ClipboardHistory::hasLoadedChanged, this, &NotchClipboardList::rebuild);
    }
    emit historyChanged();
    rebuild();
}

QString NotchClipboardList::list() const
{
    return m_list == Kind::pinned ? QStringLiteral("pinned") : QStringLiteral("recent");
}

void NotchClipboardList::setList(const QString& list)
{
    const std::optional<Kind> kind = fromRaw(list);
    if (!kind || *kind == m_list)
        return;
    m_list = *kind;
    emit listChanged();
    rebuild();
}

bool NotchClipboardList::hasLoaded() const
{
    return m_history && m_history->hasLoaded();
}

std::optional<NotchClipboardList::Kind> NotchClipboardList::fromRaw(const QString& raw)
{
    if (raw == QLatin1String("recent"))
        return Kind::recent;
    if (raw == QLatin1String("pinned"))
        return Kind::pinned;
    return std::nullopt;
}

QList<ClipboardItem> NotchClipboardList::clips(const QList<ClipboardItem>& items, Kind list)
{
    if (list == Kind::pinned)
        return ClipboardHistory::pinnedInOrder(items);
    QList<ClipboardItem> recent = items;
    // Stable, so clips with equal times keep their order in items: A at 10:00, B at 10:05 and C at
    // 10:00 become B, A, C.
    std::stable_sort(recent.begin(), recent.end(), [](const ClipboardItem& a, const ClipboardItem& b) { return a.copiedAt > b.copiedAt; });
    return recent;
}

void NotchClipboardList::rebuild()
{
    QList<KeyedListModel::Row> rows;
    if (m_history) {
        for (const ClipboardItem& item : clips(m_history->items(), m_list))
            rows.append({ QString::number(item.id), ClipboardHistory::rowFor(item) });
    }
    m_rows->setRows(std::move(rows));
    // Sent even when the rows come out the same, because hasLoaded notifies through this signal
    // too.
    emit rowsChanged();
}

} // namespace vantle

#include "moc_NotchClipboardList.cpp"
