#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/RemindersViewSelection.h"
#include "FeatureUI/ReminderBulkBar/ReminderBulkEdit.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class Clock;

// What the bulk bar shows and where its choices go: the count, each menu's
// rows as data (built when the menu opens, from the clock and the user's
// calendar read then, so a bar left open past midnight offers the new day),
// the parent picker's candidates and their filter. A choice ends in one call
// of the host's `apply`, `setEstimate` or `clear`; no row is ever marked or
// disabled. Main thread only.
class ReminderBulkMenus : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    // The eight controls in bar order: [{ name, title, symbol, help, accessibleName }].
    Q_PROPERTY(QVariantList controls READ controls CONSTANT FINAL)
    Q_PROPERTY(bool hasParentCandidates READ hasParentCandidates NOTIFY parentCandidatesChanged FINAL)

public:
    enum class Menu { due, list, flag, status, priority, duration, alerts };
    struct Row {
        enum class Kind { item, header, separator, chooseDate };
        Kind kind = Kind::item;
        QString title;
        std::optional<ReminderBulkEdit> edit;
        std::optional<int> minutes;
        friend bool operator==(const Row&, const Row&) = default;
    };

    using Apply = std::function<void(const ReminderBulkEdit&)>;
    using SetEstimate = std::function<void(int minutes)>;
    using Clear = std::function<void()>;
    using Calendar = std::function<CalendarHelper()>;
    using ListTitle = std::function<std::optional<QString>(const QString& listID)>;

    // Over the system clock and the preferred reminders calendar of the
    // standard defaults; the host sets the rest.
    explicit ReminderBulkMenus(QObject* parent = nullptr);
    ~ReminderBulkMenus() override;

    void setClock(std::shared_ptr<Clock> clock);
    void setCalendar(Calendar calendar);
    void setApply(Apply apply) { m_apply = std::move(apply); }
    void setSetEstimate(SetEstimate setEstimate) { m_setEstimate = std::move(setEstimate); }
    void setClear(Clear clear) { m_clear = std::move(clear); }
    void setListTitle(ListTitle listTitle) { m_listTitle = std::move(listTitle); }
    void setCount(int count);
    void setListGroups(QList<ReminderListGroup> groups) { m_groups = std::move(groups); }
    // Open reminders that are no subtasks, less the selected ones, in title order.
    void setParentCandidates(QList<Reminder> candidates);

    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] static QVariantList controls();
    [[nodiscard]] bool hasParentCandidates() const { return !m_candidates.isEmpty(); }
    [[nodiscard]] const QList<Reminder>& parentCandidates() const { return m_candidates; }

    // The menu's rows as of now (the due menu also keeps the moment and the
    // calendar it read, for the date picker).
    [[nodiscard]] QList<Row> rows(Menu menu);
    // The candidates whose title holds the query, trimmed of spaces and tabs
    // only (a line break counts), in the locale's lower case; every candidate
    // for an empty query. Accents count: "cafe" does not find "Café".
    [[nodiscard]] static QList<Reminder> matches(const QList<Reminder>& candidates, const QString& query, const QLocale& locale);

    // For QML: `menu` is a control's name. Rows: [{ kind, title }] with kind
    // "item", "header", "separator" or "chooseDate".
    Q_INVOKABLE QVariantList menuRows(const QString& menu);
    Q_INVOKABLE void choose(const QString& menu, int index);
    // The moment the due menu last read: the date picker opens on it.
    Q_INVOKABLE QDateTime dueNow() const { return m_dueNow; }
    // The picker's date, as a due day in the calendar the due menu read.
    Q_INVOKABLE void pickDay(const QDateTime& date);
    // [{ id, title, listTitle }] of the matches, in candidate order.
    Q_INVOKABLE QVariantList parentRows(const QString& query) const;
    Q_INVOKABLE void pickParent(const QString& id);
    Q_INVOKABLE void clearSelection();

signals:
    void countChanged();
    void parentCandidatesChanged();

private:
    [[nodiscard]] static std::optional<Menu> menuNamed(const QString& name);
    [[nodiscard]] QList<Row> dueRows();
    [[nodiscard]] QList<Row> listRows() const;
    void run(const Row& row);

    std::shared_ptr<Clock> m_clock;
    Calendar m_calendar;
    Apply m_apply;
    SetEstimate m_setEstimate;
    Clear m_clear;
    ListTitle m_listTitle;
    int m_count = 0;
    QList<ReminderListGroup> m_groups;
    QList<Reminder> m_candidates;
    QHash<int, QList<Row>> m_shown;
    QDateTime m_dueNow;
    std::optional<CalendarHelper> m_dueCalendar;
};

} // namespace vantle
