#pragma once

#include "FeatureUI/CommandPalette/PaletteItems.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "Platform/Clock.h"

#include <QCoroTask>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QQuickWindow;
QT_END_NAMESPACE

namespace vantle {

class AppServices;
class NavigationModel;
class UserDefaults;

// The palette's state while it is on screen: the query, the selection over
// the rows in display order (wrapping), the reminder lists loaded once, the
// note search 150 ms after the last keystroke (at most five notes; an answer
// for a query since changed is dropped), and the one dispatcher that runs a
// row's action. Every change of the query rebuilds the rows and selects the
// first. Main thread.
class CommandPaletteModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* rows READ rows CONSTANT FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY rowsChanged FINAL)
    // The window that shows the rows. Return then runs the row selected in
    // the last frame it drew: while the window falls behind fast typing, the
    // model is ahead of what the user sees.
    Q_PROPERTY(QQuickWindow* shownIn READ shownIn WRITE setShownIn NOTIFY shownInChanged FINAL)

public:
    static constexpr int kSearchDelayMs = 150;
    static constexpr int kSearchLimit = 5;

    explicit CommandPaletteModel(QObject* parent = nullptr);
    CommandPaletteModel(AppServices& services, NavigationModel& navigation, const UserDefaults& defaults, std::shared_ptr<Clock> clock,
        CalendarHelper calendar, QObject* parent = nullptr);
    ~CommandPaletteModel() override;

    [[nodiscard]] const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] KeyedListModel* rows() const { return m_rows.get(); }
    [[nodiscard]] bool isEmpty() const { return m_items.isEmpty(); }
    [[nodiscard]] const QList<CommandPaletteItem>& items() const { return m_items; }
    [[nodiscard]] const QList<SearchHit>& noteHits() const { return m_noteHits; }
    [[nodiscard]] int searchCount() const { return m_searchCount; }

    // The palette came on screen: lists load once, the rows are built.
    Q_INVOKABLE void open();
    Q_INVOKABLE void moveSelection(int step);
    [[nodiscard]] QQuickWindow* shownIn() const { return m_shownIn; }
    void setShownIn(QQuickWindow* window);
    // Runs the selected row (the one the shown window last drew selected,
    // when it drew since the palette opened) and closes the palette unless
    // the row keeps it open; an out-of-range selection runs nothing.
    Q_INVOKABLE void runSelected();
    // Selects the row of that id, then runs it.
    Q_INVOKABLE void runRow(const QString& id);
    Q_INVOKABLE void close();

    void run(const CommandPaletteItem& item);

signals:
    void queryChanged();
    void selectedIndexChanged();
    void rowsChanged();
    void shownInChanged();
    // A note search went out for the query as it is now.
    void noteSearchStarted();

private:
    static QCoro::Task<void> loadLists(QPointer<CommandPaletteModel> self, AppServices* services);
    static QCoro::Task<void> search(QPointer<CommandPaletteModel> self, AppServices* services, QString text);
    static QCoro::Task<void> createNote(AppServices* services, NavigationModel* navigation);
    [[nodiscard]] PaletteInputs inputs() const;
    void setSelectedIndex(int index);
    void runAndClose(const CommandPaletteItem& item);
    void rebuild();

    AppServices& m_services;
    NavigationModel& m_navigation;
    const UserDefaults& m_defaults;
    std::shared_ptr<Clock> m_clock;
    CalendarHelper m_calendar;
    QString m_query;
    int m_selectedIndex = 0;
    QList<CalendarSummary> m_reminderLists;
    QList<SearchHit> m_noteHits;
    QList<CommandPaletteItem> m_items;
    QTimer m_searchDelay;
    int m_searchCount = 0;
    std::unique_ptr<KeyedListModel> m_rows;
    QPointer<QQuickWindow> m_shownIn;
    QMetaObject::Connection m_synchronized;
    // Written at each frame's synchronisation (the render thread's, while
    // the main thread waits), read by Return.
    QMutex m_drawnLock;
    bool m_drawn = false;
    std::optional<CommandPaletteItem> m_drawnSelection;
    // A row ran that closes the palette: nothing more runs until it opens again.
    bool m_closing = false;
};

} // namespace vantle
