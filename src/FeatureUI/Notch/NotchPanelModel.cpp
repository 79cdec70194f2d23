#include "FeatureUI/Notch/NotchPanelModel.h"

#include <QDateTime>

namespace vantle {

NotchPanelModel::NotchPanelModel(NotchTab defaultTab, QObject* parent)
    : QObject(parent)
    , m_selected(defaultTab)
    , m_day(QDate::currentDate())
{
    for (NotchTab tab : allCases<NotchTab>())
        m_visible.append(tab);
}

void NotchPanelModel::selectTab(NotchTab tab)
{
    if (tab == m_selected)
        return;
    m_selected = tab;
    emit selectedTabChanged();
}

void NotchPanelModel::selectTabNamed(const QString& name)
{
    if (const std::optional<NotchTab> tab = fromRawValue<NotchTab>(name))
        selectTab(*tab);
}

QStringList NotchPanelModel::visibleTabNames() const
{
    QStringList names;
    for (NotchTab tab : m_visible)
        names.append(rawValue(tab));
    return names;
}

void NotchPanelModel::setVisibleTabs(const QList<NotchTab>& tabs)
{
    if (tabs != m_visible) {
        m_visible = tabs;
        emit visibleTabsChanged();
    }
    if (!m_visible.isEmpty() && !m_visible.contains(m_selected))
        selectTab(m_visible.first());
}

void NotchPanelModel::setShowsQuote(bool shows)
{
    if (shows == m_showsQuote)
        return;
    m_showsQuote = shows;
    emit showsQuoteChanged();
}

void NotchPanelModel::countTabSwipe()
{
    ++m_swipes;
    emit tabSwipeCountChanged();
}

void NotchPanelModel::resetDayToToday(const QDateTime& now)
{
    const QDate today = now.toLocalTime().date();
    if (today == m_day)
        return;
    m_day = today;
    emit selectedDayChanged();
}

void NotchPanelModel::beginQuickAdd(QuickAddKind kind)
{
    switch (kind) {
    case QuickAddKind::event:
        selectTab(NotchTab::Calendar);
        break;
    case QuickAddKind::reminder:
        selectTab(NotchTab::Reminders);
        break;
    case QuickAddKind::note:
        selectTab(NotchTab::Notes);
        break;
    }
}

bool NotchPanelModel::handleEscape()
{
    return false;
}

} // namespace vantle
