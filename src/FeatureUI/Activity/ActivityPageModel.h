#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ItemKind.h"
#include "CoreModels/LocalDate.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "Persistence/ActivityEntry.h"
#include "Platform/Clock.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class AppServices;

// The recently edited and trash pages over the activity log: the loaded
// entries of the date window (trash: the restorable deletions of the last 30
// days), narrowed in memory by origin and kind, grouped by day newest first,
// and the undo of one entry or of a day's group. A load that is not the
// newest publishes nothing; every change of the log reloads while the page is
// shown. An entry whose undo is under way offers no second one. Main thread.
class ActivityPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mode READ modeText WRITE setModeText NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString originFilter READ originFilter WRITE setOriginFilter NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString kindFilter READ kindFilter WRITE setKindFilter NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString dateFilter READ dateFilterText WRITE setDateFilterText NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString originLabel READ originLabel NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QVariantList originOptions READ originOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList kindOptions READ kindOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList dateOptions READ dateOptions CONSTANT FINAL)
    Q_PROPERTY(bool isTrash READ isTrash NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString hue READ hue NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString trashNote READ trashNote CONSTANT FINAL)
    Q_PROPERTY(vantle::KeyedListModel* sections READ sections CONSTANT FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY sectionsChanged FINAL)

public:
    enum class Mode { recentlyEdited, trash };
    enum class DateFilter { today, sevenDays, thirtyDays, all };
    struct DayGroup {
        LocalDate day;
        QList<ActivityEntry> entries;
        friend bool operator==(const DayGroup&, const DayGroup&) = default;
    };
    // What a row shows; `buttonTitle` empty and `notUndoable` false: nothing
    // at the trailing edge.
    struct RowTexts {
        QString title;
        QString detail;
        std::optional<QString> undone;
        std::optional<QString> failure;
        QString buttonTitle;
        bool notUndoable = false;
    };

    // Where a load reads its entries: the mode, the window's start and the
    // limit. The activity log unless a test holds reads back.
    using Reader = std::function<QCoro::Task<QList<ActivityEntry>>(Mode, std::optional<QDateTime>, int)>;

    static constexpr int kLimit = 200;
    static constexpr int kTrashDays = 30;

    explicit ActivityPageModel(QObject* parent = nullptr);
    ActivityPageModel(AppServices& services, std::shared_ptr<Clock> clock, CalendarHelper calendar, QObject* parent = nullptr);
    ~ActivityPageModel() override;

    void setReader(Reader reader) { m_reader = std::move(reader); }

    // The page came on screen (one load, and the change stream) or left it.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void undo(const QString& entryKey);
    Q_INVOKABLE void undoGroup(const QString& groupID);

    [[nodiscard]] Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    [[nodiscard]] QString modeText() const;
    void setModeText(const QString& text);
    [[nodiscard]] QString originFilter() const;
    void setOriginFilter(const QString& raw);
    [[nodiscard]] QString kindFilter() const;
    void setKindFilter(const QString& raw);
    [[nodiscard]] DateFilter dateFilter() const { return m_dateFilter; }
    void setDateFilter(DateFilter filter);
    [[nodiscard]] QString dateFilterText() const;
    void setDateFilterText(const QString& raw);
    [[nodiscard]] QString originLabel() const;
    [[nodiscard]] QString kindLabel() const;
    [[nodiscard]] QString dateLabel() const { return label(m_dateFilter); }
    [[nodiscard]] static QVariantList originOptions();
    [[nodiscard]] static QVariantList kindOptions();
    [[nodiscard]] static QVariantList dateOptions();
    [[nodiscard]] bool isTrash() const { return m_mode == Mode::trash; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QString symbol() const;
    [[nodiscard]] QString hue() const;
    [[nodiscard]] QString emptySymbol() const;
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] static QString trashNote();
    [[nodiscard]] KeyedListModel* sections() const { return m_sections.get(); }
    [[nodiscard]] bool isEmpty() const { return m_sections->count() == 0; }
    [[nodiscard]] const QList<ActivityEntry>& entries() const { return m_entries; }
    [[nodiscard]] int loadCount() const { return m_loadCount; }

    // The rules, pure.
    [[nodiscard]] static QList<ActivityEntry> filter(
        const QList<ActivityEntry>& entries, std::optional<ActivityEntry::Origin> origin, std::optional<ItemKind> kind);
    [[nodiscard]] static QList<DayGroup> group(const QList<ActivityEntry>& entries, const CalendarHelper& calendar);
    [[nodiscard]] static std::optional<QDateTime> since(DateFilter filter, const QDateTime& now, const CalendarHelper& calendar);
    [[nodiscard]] static QString dayTitle(const LocalDate& day, const QDateTime& now, const CalendarHelper& calendar);
    [[nodiscard]] static std::optional<QString> commonGroupID(const QList<ActivityEntry>& entries);
    [[nodiscard]] static bool showsUndoAll(Mode mode, const QList<ActivityEntry>& entries);
    [[nodiscard]] static int daysLeft(const QDateTime& timestamp, const QDateTime& now);
    [[nodiscard]] static RowTexts rowTexts(
        const ActivityEntry& entry, Mode mode, std::optional<int> daysLeft, const CalendarHelper& calendar);
    [[nodiscard]] static QString label(ActivityEntry::Origin origin);
    [[nodiscard]] static QString label(ItemKind kind);
    [[nodiscard]] static QString label(DateFilter filter);

    // Loads the mode's window now; a load overtaken by a newer one publishes
    // nothing. Awaitable, so tests can drive it.
    QCoro::Task<void> reload();

signals:
    void modeChanged();
    void filtersChanged();
    void sectionsChanged();

private:
    static QCoro::Task<void> load(QPointer<ActivityPageModel> self);
    static QCoro::Task<void> runUndo(QPointer<ActivityPageModel> self, AppServices* services, qint64 entryID);
    void rebuild();

    AppServices& m_services;
    std::shared_ptr<Clock> m_clock;
    CalendarHelper m_calendar;
    Mode m_mode = Mode::recentlyEdited;
    std::optional<ActivityEntry::Origin> m_originFilter;
    std::optional<ItemKind> m_kindFilter;
    DateFilter m_dateFilter = DateFilter::sevenDays;
    QList<ActivityEntry> m_entries;
    QSet<qint64> m_undoing;
    ReloadGeneration m_generation;
    Reader m_reader;
    bool m_shown = false;
    ChangeFollower m_follower;
    int m_loadCount = 0;
    std::unique_ptr<KeyedListModel> m_sections;
};

} // namespace vantle
