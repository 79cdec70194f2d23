/*
 * Derives what the reminders tab shows from the tab model, the selected day and now. The setters
 * store an input and call rebuild, which refills the row model, the marked days and the day phrase
 * and then emits contentChanged; state and access are worked out on reading. Row actions come back
 * by key and are matched against the tab model's loaded reminders.
 */
#include "FeatureUI/Notch/Tabs/NotchRemindersDay.h"

#include "Actions/Action.h"
#include "CoreModels/EnumTraits.h"
#include "FeatureUI/Agenda/EventTiming.h"
#include "FeatureUI/Day/NotchWeek.h"
#include "FeatureUI/Design/CategoryGlyph.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Notch/Tabs/NotchRemindersTabModel.h"
#include "FeatureUI/Notch/Tabs/NotchStripDays.h"
#include "FeatureUI/Notch/Tabs/NotchTabRules.h"
#include "FeatureUI/Reminders/AllDayReminderOrder.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Clock.h"

namespace vantle {

namespace {

// These are the ten keys that rebuild inserts for each reminder, so a role added in one place has
// to be added in the other.
const QStringList kReminderRowRoles { QStringLiteral("title"), QStringLiteral("isCompleted"), QStringLiteral("dueText"),
    QStringLiteral("isOverdue"), QStringLiteral("listTitle"), QStringLiteral("listHue"), QStringLiteral("tags"),
    QStringLiteral("isFlagged"), QStringLiteral("glyphSymbol"), QStringLiteral("glyphHue") };

// Both parameters are taken by value so that they live in the coroutine's frame after the caller
// has returned. The action's result is dropped.
QCoro::Task<void> performCompletion(QPointer<AppServices> services, Action action)
{
    if (!services)
        co_return;
    auto pending = services->perform(std::move(action));
    (void)co_await std::move(pending);
}

} // namespace

// Starting from the clock's time gives setTabModel a valid moment to derive the first day from,
// before the view has set now.
NotchRemindersDay::NotchRemindersDay(QObject* parent)
    : QObject(parent)
    , m_now(MinuteClock::defaultClock()->now())
    , m_rows(new KeyedListModel(kReminderRowRoles, this))
{ }

NotchRemindersDay::~NotchRemindersDay() = default;

void NotchRemindersDay::setTabModel(NotchRemindersTabModel* model)
{
    if (m_tabModel == model)
        return;
    if (m_tabModel)
        disconnect(m_tabModel, nullptr, this, nullptr);
    m_tabModel = model;
    if (model) {
        // The tab model emits these one by one during a fetch, so one reload can cause several
        // rebuilds.
        for (auto signal : { &NotchRemindersTabModel::accessChanged, &NotchRemindersTabModel::listsChanged,
                 &NotchRemindersTabModel::remindersChanged, &NotchRemindersTabModel::isLoadingChanged })
            connect(model, signal, this, &NotchRemindersDay::rebuild);
        // Turning now into a local day needs the model's calendar, so the default day has to wait
        // until here. A day chosen earlier is kept.
        if (!m_day.isValid())
            m_day = model->calendar().localDay(m_now);
    }
    emit tabModelChanged();
    rebuild();
}

void NotchRemindersDay::setSelectedDay(const QDate& day)
{
    if (m_day == day)
        return;
    m_day = day;
    emit selectedDayChanged();
    rebuild();
}

void NotchRemindersDay::setSelectedDayValue(const QVariant& day)
{
    setSelectedDay(NotchStripDays::dateOf(day));
}

void NotchRemindersDay::setNow(const QDateTime& now)
{
    if (m_now == now)
        return;
    m_now = now;
    emit nowChanged();
    rebuild();
}

void NotchRemindersDay::setServices(AppServices* services)
{
    m_services = services;
    rebuild();
}

void NotchRemindersDay::setOrder(AllDayReminderOrder* order)
{
    m_order = order;
    rebuild();
}

AppServices* NotchRemindersDay::services() const
{
    if (m_services)
        return m_services;
    return ServicesSingleton::instance()->services();
}

// An order set explicitly wins over the container's own. The result is null when there is neither,
// and rebuild then leaves the reminders unarranged.
AllDayReminderOrder* NotchRemindersDay::order() const
{
    if (m_order)
        return m_order;
    AppServices* container = services();
    return container ? &container->allDayReminderOrder() : nullptr;
}

QString NotchRemindersDay::state() const
{
    // The order of the tests matters. While loading, access and rows may not be settled yet, and
    // missing access has to be caught before the row count, or it would read as a day with nothing
    // due.
    if (!m_tabModel || m_tabModel->isLoading())
        return QStringLiteral("loading");
    if (m_tabModel->access() != ProviderAuthorization::fullAccess)
        return QStringLiteral("access");
    return m_rows->count() == 0 ? QStringLiteral("empty") : QStringLiteral("list");
}

QString NotchRemindersDay::access() const
{
    return m_tabModel ? rawValue(m_tabModel->access()) : QStringLiteral("notDetermined");
}

QString NotchRemindersDay::emptyMessage() const
{
    return QStringLiteral("Nothing due ") + m_phrase + QLatin1Char('.');
}

void NotchRemindersDay::rebuild()
{
    AllDayReminderOrder* arranged = order();
    if (arranged != nullptr && !m_orderConnection)
        m_orderConnection = connect(arranged, &AllDayReminderOrder::orderByDayChanged, this, &NotchRemindersDay::rebuild);
    if (!m_tabModel) {
        m_rows->setRows({});
        emit contentChanged();
        return;
    }
    const CalendarHelper& calendar = m_tabModel->calendar();
    // An invalid selected day stands for the local day of now.
    const QDate day = m_day.isValid() ? m_day : calendar.localDay(m_now);
    m_phrase = NotchTabRules::dayPhrase(day, m_now, calendar);

    // The marks span the strip around now, not the selected day, so choosing another day leaves
    // them as they are.
    const NotchWeek::Interval range = NotchWeek::stripRange(m_now, calendar);
    QStringList marked;
    for (const QDate& date :
        NotchTabRules::markedDates(NotchTabRules::markedReminderDays(m_tabModel->reminders(), range, calendar), calendar))
        marked.append(date.toString(Qt::ISODate));
    // Sorting the text also sorts the days, because ISO dates put year, month and day in that
    // order with leading zeros.
    marked.sort();
    m_marked = marked;

    // startOfDay may give no value, and now then stands in for the start of the day.
    QList<Reminder> reminders = NotchWeek::reminders(calendar.startOfDay(day).value_or(m_now), m_tabModel->reminders(), m_now, calendar);
    // Arranged after the day's reminders are picked out, so the loop below appends rows in their
    // final order.
    if (arranged)
        reminders = arranged->arranged(reminders);

    QList<KeyedListModel::Row> rows;
    const CategoryGlyph::Glyph fallback { QStringLiteral("checklist"), PaletteHue::Indigo };
    for (const Reminder& reminder : reminders) {
        QVariantMap values;
        values.insert(QStringLiteral("title"), reminder.title);
        values.insert(QStringLiteral("isCompleted"), reminder.isCompleted);
        values.insert(QStringLiteral("dueText"), EventTiming::due(reminder, calendar, m_now).value_or(QString()));
        values.insert(QStringLiteral("isOverdue"), NotchTabRules::isOverdue(reminder, m_now, calendar));
        QString listTitle;
        QString listHue;
        // Finds the reminder's list by id. If that list is not loaded, title and hue stay empty
        // and the reminder still gets its row.
        for (const CalendarSummary& list : m_tabModel->lists()) {
            if (list.id == reminder.listID) {
                listTitle = list.title;
                listHue = rawValue(CategoryGlyph::nearestHue(list.colorHex));
                break;
            }
        }
        values.insert(QStringLiteral("listTitle"), listTitle);
        values.insert(QStringLiteral("listHue"), listHue);
        values.insert(QStringLiteral("tags"), reminder.tags);
        values.insert(QStringLiteral("isFlagged"), reminder.isFlagged);
        const CategoryGlyph::Glyph glyph = CategoryGlyph::glyph(reminder.title, fallback);
        values.insert(QStringLiteral("glyphSymbol"), glyph.symbol);
        values.insert(QStringLiteral("glyphHue"), rawValue(glyph.hue));
        // The key is the identifier that setCompleted and selection later search for.
        rows.append({ reminder.id.calendarItemIdentifier, values });
    }
    // The rows go in before the signal, because state counts them when contentChanged makes the
    // view read it again.
    m_rows->setRows(std::move(rows));
    emit contentChanged();
}

// Starts the action and returns without waiting for it; an unknown key does nothing. The rows are
// not touched here, so the checkbox value changes once a rebuild reads updated reminders.
void NotchRemindersDay::setCompleted(const QString& key, bool completed)
{
    if (!m_tabModel)
        return;
    for (const Reminder& reminder : m_tabModel->reminders()) {
        if (reminder.id.calendarItemIdentifier == key) {
            performCompletion(QPointer<AppServices>(services()), Action::setReminderCompleted(reminder.id, completed));
            return;
        }
    }
}

QString NotchRemindersDay::selection(const QString& key) const
{
    if (m_tabModel) {
        for (const Reminder& reminder : m_tabModel->reminders()) {
            if (reminder.id.calendarItemIdentifier == key)
                return storedText(ItemSelection::reminder(reminder.id));
        }
    }
    return {};
}

void NotchRemindersDay::requestAccess()
{
    if (m_tabModel)
        m_tabModel->requestAccessAndLoad();
}

} // namespace vantle

#include "moc_NotchRemindersDay.cpp"
