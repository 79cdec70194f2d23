#pragma once

#include "FeatureUI/Notch/NotchTab.h"
#include "FeatureUI/Services/QuickAddKind.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QCalendar;
class QDateTime;

namespace vantle {

// The expanded notch panel's model: the selected and visible tabs, the day
// shown, the quote switch and the swipe counter. Nothing can be open in it
// yet, so Escape always reaches the panel.
class NotchPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the notch window")

    Q_PROPERTY(QString selectedTab READ selectedTabName NOTIFY selectedTabChanged FINAL)
    Q_PROPERTY(QStringList visibleTabs READ visibleTabNames NOTIFY visibleTabsChanged FINAL)
    Q_PROPERTY(bool showsQuote READ showsQuote WRITE setShowsQuote NOTIFY showsQuoteChanged FINAL)
    Q_PROPERTY(int tabSwipeCount READ tabSwipeCount NOTIFY tabSwipeCountChanged FINAL)
    Q_PROPERTY(QDate selectedDay READ selectedDay NOTIFY selectedDayChanged FINAL)

public:
    explicit NotchPanelModel(NotchTab defaultTab = NotchTab::Calendar, QObject* parent = nullptr);

    [[nodiscard]] NotchTab selectedTab() const { return m_selected; }
    [[nodiscard]] QString selectedTabName() const { return rawValue(m_selected); }
    void selectTab(NotchTab tab);
    Q_INVOKABLE void selectTabNamed(const QString& name);

    [[nodiscard]] const QList<NotchTab>& visibleTabs() const { return m_visible; }
    [[nodiscard]] QStringList visibleTabNames() const;
    // When the list is not empty and lacks the selected tab, its first tab is selected.
    void setVisibleTabs(const QList<NotchTab>& tabs);

    [[nodiscard]] bool showsQuote() const { return m_showsQuote; }
    void setShowsQuote(bool shows);

    [[nodiscard]] int tabSwipeCount() const { return m_swipes; }
    // A swipe moved the selection to another tab.
    void countTabSwipe();

    [[nodiscard]] QDate selectedDay() const { return m_day; }
    void resetDayToToday(const QDateTime& now);

    // Selects the tab of the kind's items.
    void beginQuickAdd(QuickAddKind kind);

    // The Escape cascade of the panel's content: true when it closed
    // something. Nothing opens yet, so always false.
    Q_INVOKABLE bool handleEscape();

signals:
    void selectedTabChanged();
    void visibleTabsChanged();
    void showsQuoteChanged();
    void tabSwipeCountChanged();
    void selectedDayChanged();

private:
    NotchTab m_selected;
    QList<NotchTab> m_visible;
    bool m_showsQuote = true;
    int m_swipes = 0;
    QDate m_day;
};

} // namespace vantle
