// The home page in the assembled main window under an X server, driven by
// real pointer input (xdotool), over the mock providers.
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Home/HomeAgendaModel.h"
#include "FeatureUI/Home/HomePageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "HomeTestSupport.h"
#include "Platform/Clock.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/KeyboardReach.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_HomePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

// The case's day in the test's name: 2026-12-31.
inline void PrintTo(const QDate& day, std::ostream* out)
{
    *out << day.toString(Qt::ISODate).toStdString();
}

namespace vantle::test {
namespace {

class HomeX11 : public ::testing::Test
{
protected:
    // The day the window opens on, at 09:00 UTC.
    [[nodiscard]] virtual QDate openingDay() const { return QDate(2026, 12, 16); }

    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        harness = std::make_unique<ServicesHarness>();
        harness->clock->set(QDateTime(openingDay(), QTime(9, 0), Qt::UTC));
        // A reminder due later today, in the harness's zone-free clock.
        Reminder reminder = harness->addReminder(QStringLiteral("Water the plants"));
        ReminderDraft draft = ReminderDraft::from(reminder);
        draft.due = ReminderDue::dateTime(harness->clock->now().addSecs(2 * 3600));
        await(harness->reminders->updateReminder(reminder.id, draft));
        // Two reminders due today without a time: the user's order applies to them.
        for (const QString& title : { QStringLiteral("Buy milk"), QStringLiteral("Call the bank") }) {
            Reminder dated = harness->addReminder(title);
            ReminderDraft datedDraft = ReminderDraft::from(dated);
            const QDate day = harness->clock->now().date();
            datedDraft.due = ReminderDue::date({ day.year(), day.month(), day.day() });
            await(harness->reminders->updateReminder(dated.id, datedDraft));
            datedIDs << dated.id.calendarItemIdentifier;
        }
        Theme::instance()->setEngine(harness->theme.get());
        ServicesSingleton::install(harness->services.get());
        navigation = std::make_unique<NavigationModel>([c = harness->clock] { return c->now(); });
        NavigationSingleton::install(navigation.get());
        pinnedClock.emplace(harness->clock);

        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*view->engine());
        view->engine()->addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setGeometry(40, 30, 1280, 820);
        view->setSource(QUrl(QStringLiteral("qrc:/Vantle/App/MainWindowScene.qml")));
        ASSERT_EQ(view->status(), QQuickView::Ready);
        view->show();
        view->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return view->isExposed() && view->isActive(); }, 10000));
    }
    void TearDown() override
    {
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        view.reset();
        deliverPostedWork();
        pinnedClock.reset();
        ServicesSingleton::install(nullptr);
        NavigationSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    QQuickItem* named(const QString& name) const
    {
        return findItem(view->contentItem(), [&](QQuickItem* item) { return item->objectName() == name && item->isVisible(); });
    }
    int countNamed(const QString& name) const
    {
        int count = 0;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            count += item->objectName() == name ? 1 : 0;
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(view->contentItem());
        return count;
    }
    HomePageModel* page() const
    {
        QQuickItem* item = named(QStringLiteral("homeContent"));
        while (item && !item->property("page").value<HomePageModel*>())
            item = item->parentItem();
        return item ? item->property("page").value<HomePageModel*>() : nullptr;
    }
    QPointF centreOf(QQuickItem* item) const { return view->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))); }
    bool click(QQuickItem* item, const QStringList& how = { QStringLiteral("click"), QStringLiteral("1") })
    {
        // Aimed once the item has come to rest, clicked once its hover shows.
        return item && settled() && pointerTo(centreOf(item)) && settled() && xdotool(how) && settled();
    }
    bool settled() const { return waitUntilSettled(view.get()); }
    [[nodiscard]] int loads() const { return int(harness->calendar->recordedCalls().count(QStringLiteral("events(in:calendarIDs:)"))); }
    [[nodiscard]] int completions() const { return int(harness->reminders->recordedCalls().count(QStringLiteral("setCompleted(_:_:)"))); }

    QStringList keysOf(const KeyedListModel& rows) const
    {
        QStringList keys;
        for (const KeyedListModel::Row& row : rows.rows())
            keys << row.key;
        return keys;
    }

    TemporaryXdg xdg;
    QStringList datedIDs;
    std::unique_ptr<ServicesHarness> harness;
    std::unique_ptr<NavigationModel> navigation;
    std::optional<PinnedDefaultClock> pinnedClock;
    std::unique_ptr<QQuickView> view;
};

// Opened on a day the period steps over the end of a month or a year from.
class HomeX11OnDay : public HomeX11, public ::testing::WithParamInterface<QDate>
{
protected:
    [[nodiscard]] QDate openingDay() const override { return GetParam(); }
};

TEST_P(HomeX11OnDay, OpensOnHomeDrivesThePeriodCompletesOnceAndCreatesANote)
{
    // The window opens on the home page.
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("homeContent")) != nullptr; }, 10000));
    HomePageModel* model = page();
    ASSERT_TRUE(model);
    ASSERT_TRUE(spinUntil([&] { return model->agenda()->hasLoaded(); }));
    ASSERT_TRUE(spinUntil([&] { return model->visibleDay().isValid(); })) << "the strip reports its first day";
    EXPECT_EQ(countNamed(QStringLiteral("homeCard_events")) + countNamed(QStringLiteral("homeCard_reminders"))
            + countNamed(QStringLiteral("homeCard_notes")),
        3);

    // A click on the tile right of the selected one shows that day.
    model->setRangeText(QStringLiteral("week"));
    const QDateTime today = navigation->focusedDate();
    QQuickItem* strip = named(QStringLiteral("dayStrip"));
    ASSERT_TRUE(strip);
    const QPointF rightTile = view->mapToGlobal(strip->mapToScene(QPointF(strip->width() / 2 + 52 + 4, strip->height() / 2)));
    ASSERT_TRUE(pointerTo(rightTile));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    ASSERT_TRUE(spinUntil([&] { return navigation->focusedDate() != today; }));
    EXPECT_EQ(model->rangeText(), u"day");
    EXPECT_TRUE(model->calendar().isSameDay(navigation->focusedDate(), today.addDays(1)));

    // Next steps a period.
    const QDateTime before = navigation->focusedDate();
    ASSERT_TRUE(click(named(QStringLiteral("nextPeriod"))));
    ASSERT_TRUE(spinUntil([&] { return model->calendar().isSameDay(navigation->focusedDate(), before.addDays(1)); }));

    // The wheel over the strip renames the month label and loads nothing.
    ASSERT_TRUE(spinUntil([&] { return model->agenda()->hasLoaded(); }));
    ASSERT_TRUE(settled());
    const int loadsBefore = loads();
    const QString label = model->monthLabel();
    // How faded the label is at each new text it shows: the old month fades
    // out before the new one shows, the first swap too.
    QQuickItem* monthLabel = named(QStringLiteral("monthLabel"));
    ASSERT_TRUE(monthLabel);
    QQmlComponent watchMaker(view->engine());
    watchMaker.setData(R"(
import QtQml
QtObject {
    property QtObject label
    property var opacities: []
    property Connections watch: Connections {
        target: label
        function onTextChanged() { opacities = opacities.concat([label.opacity]); }
    }
})",
        QUrl());
    const std::unique_ptr<QObject> watch(
        watchMaker.createWithInitialProperties({ { QStringLiteral("label"), QVariant::fromValue(monthLabel) } }));
    ASSERT_TRUE(watch) << watchMaker.errorString().toStdString();
    ASSERT_TRUE(pointerTo(centreOf(strip)));
    for (int i = 0; i < 40 && model->monthLabel() == label; ++i) {
        xdotool({ QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("5"), QStringLiteral("7") });
        ASSERT_TRUE(settled());
        EXPECT_EQ(monthLabel->property("text").toString(), model->monthLabel()) << "the label at rest shows the month in view";
    }
    EXPECT_NE(model->monthLabel(), label);
    const QVariantList opacities = watch->property("opacities").toList();
    ASSERT_FALSE(opacities.isEmpty());
    for (const QVariant& opacity : opacities)
        EXPECT_EQ(opacity.toDouble(), 0.0) << "a new month shows only once the old one has faded out";
    EXPECT_EQ(loads(), loadsBefore);

    // The "Events" chip leaves one card.
    ASSERT_TRUE(click(named(QStringLiteral("filterChip_events"))));
    ASSERT_TRUE(spinUntil([&] { return countNamed(QStringLiteral("homeCard_reminders")) == 0; }));
    EXPECT_EQ(countNamed(QStringLiteral("homeCard_events")), 1);
    EXPECT_EQ(countNamed(QStringLiteral("homeCard_notes")), 0);
    // The chips glide to their new widths first: the click aims where "All" comes to rest.
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(named(QStringLiteral("filterChip_all"))));
    ASSERT_TRUE(spinUntil([&] { return countNamed(QStringLiteral("homeCard_notes")) == 1; }));

    // Below 780 wide the cards stack.
    EXPECT_TRUE(named(QStringLiteral("cardDeck"))->property("sideBySide").toBool());
    view->resize(900, 820);
    ASSERT_TRUE(spinUntil([&] { return !named(QStringLiteral("cardDeck"))->property("sideBySide").toBool(); }));
    EXPECT_LT(named(QStringLiteral("cardDeck"))->width(), 780);

    // Back on today, side by side: the reminder due later today is listed.
    view->resize(1280, 820);
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("cardDeck"))->property("sideBySide").toBool(); }));
    model->chooseRange(QStringLiteral("day"));
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("reminderRow")) != nullptr; }));

    // As narrow as beside the main window's sidebar, "Today's Reminders" keeps
    // one line beside the Overdue switch; its label shows where there is room.
    const auto inCard = [&](const char* name) {
        return findItem(
            named(QStringLiteral("homeCard_reminders")), [&](QQuickItem* item) { return item->objectName() == QLatin1String(name); });
    };
    const auto cardWidth = [&] { return named(QStringLiteral("homeCard_reminders"))->width(); };
    for (const double width : { 326.0, 440.0 }) {
        view->resize(qRound(view->width() - 3 * (cardWidth() - width)), 820);
        ASSERT_TRUE(spinUntil([&] { return std::abs(cardWidth() - width) < 2; })) << cardWidth();
        ASSERT_TRUE(settled());
        QQuickItem* title = inCard("headerTitle");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->property("lineCount").toInt(), 1) << width;
        EXPECT_FALSE(title->property("truncated").toBool());
        EXPECT_TRUE(inCard("overdueSwitch")->isVisible());
        EXPECT_EQ(inCard("overdueLabel")->isVisible(), width > 400) << width;
    }
    view->resize(1280, 820);
    ASSERT_TRUE(settled());

    // Two quick clicks on the checkbox complete the reminder once.
    QQuickItem* checkbox
        = findItem(named(QStringLiteral("reminderRow")), [](QQuickItem* item) { return item->objectName() == QLatin1String("checkbox"); });
    ASSERT_TRUE(checkbox);
    ASSERT_TRUE(click(checkbox,
        { QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("40"),
            QStringLiteral("1") }));
    ASSERT_TRUE(spinUntil([&] { return completions() >= 1; }));
    // Both clicks delivered and handled, the row at rest: a second completion would be recorded by now.
    ASSERT_TRUE(settled());
    EXPECT_EQ(completions(), 1);

    // "New Note" creates a note and shows it in the notes section.
    ASSERT_TRUE(click(named(QStringLiteral("quickAction_New Note"))));
    ASSERT_TRUE(spinUntil([&] { return navigation->section() == SidebarSection::notes; }));
    ASSERT_TRUE(navigation->selection() && navigation->selection()->asNote());
}

// A day in mid-month, and the last days of a month, of a year and of a leap February.
INSTANTIATE_TEST_SUITE_P(Days, HomeX11OnDay,
    ::testing::Values(QDate(2026, 12, 16), QDate(2026, 12, 30), QDate(2026, 12, 31), QDate(2027, 1, 31), QDate(2028, 2, 29)),
    [](const ::testing::TestParamInfo<QDate>& info) { return info.param.toString(QStringLiteral("yyyyMMdd")).toStdString(); });

// By keys alone: Tab reaches the reminders card's rows as one stop, Down
// moves to the next row (what a screen reader reads as focused: the row by
// its title), Space ticks it once, Return opens it in the editor.
TEST_F(HomeX11, ReminderRowsByKeysAloneTickAndOpen)
{
    QAccessible::setActive(true);
    ASSERT_TRUE(spinUntil([&] { return page() && page()->reminderRows()->count() >= 3 && named(QStringLiteral("reminderRow")); }, 10000));
    ASSERT_TRUE(settled());
    auto key = [&](const char* sequence) { return xdotool({ QStringLiteral("key"), QString::fromLatin1(sequence) }) && settled(); };
    ASSERT_TRUE(tabUntil(
        view.get(), [](QQuickItem* focus) { return focus->objectName() == QLatin1String("reminderRow"); }, 80))
        << "Tab never reached a reminder row";
    ASSERT_TRUE(key("Down"));
    const KeyedListModel::Row second = page()->reminderRows()->rows().at(1);
    const QString title = second.values.value(QStringLiteral("title")).toString();
    const AccessibleFocus spoken = accessibleFocus(view.get());
    EXPECT_EQ(spoken.object, view->activeFocusItem());
    EXPECT_EQ(spoken.role, QAccessible::ListItem);
    EXPECT_TRUE(spoken.focused);
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(spoken.name.startsWith(title)) << qPrintable(spoken.name) << " / " << qPrintable(title);

    ASSERT_TRUE(key("space"));
    ASSERT_TRUE(spinUntil([&] { return completions() == 1; }, 5000));
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(spinUntil([&] { return navigation->sheet().has_value(); }, 5000));
    EXPECT_TRUE(std::holds_alternative<SheetRequest::EditReminder>(navigation->sheet()->value));
    QAccessible::setActive(false);
}

// By keys alone: the events card's rows are one Tab stop; Down moves to the
// next event (read as focused by its own label), Space and Return each show
// the event's details, as a click does.
TEST_F(HomeX11, EventRowsByKeysAloneShowTheEvent)
{
    QAccessible::setActive(true);
    QString reviewID;
    for (const int hour : { 11, 13 }) {
        EventDraft draft;
        draft.title = hour == 11 ? QStringLiteral("Standup") : QStringLiteral("Review");
        draft.calendarID = QStringLiteral("cal-1");
        draft.start = QDateTime(openingDay(), QTime(hour, 0), Qt::UTC);
        draft.end = draft.start.addSecs(3600);
        const CalendarEvent made = await(harness->calendar->createEvent(draft));
        if (hour == 13)
            reviewID = made.id.calendarItemIdentifier;
    }
    ASSERT_TRUE(
        spinUntil([&] { return page() && page()->agenda()->eventRows()->count() >= 2 && named(QStringLiteral("eventRow")); }, 10000));
    ASSERT_TRUE(settled());
    auto key = [&](const char* sequence) { return xdotool({ QStringLiteral("key"), QString::fromLatin1(sequence) }) && settled(); };
    ASSERT_TRUE(tabUntil(
        view.get(), [](QQuickItem* focus) { return focus->objectName() == QLatin1String("eventRow"); }, 80))
        << "Tab never reached an event row";
    ASSERT_TRUE(key("Home"));
    ASSERT_TRUE(key("Down"));
    const AccessibleFocus spoken = accessibleFocus(view.get());
    EXPECT_EQ(spoken.object, view->activeFocusItem());
    EXPECT_EQ(spoken.role, QAccessible::Button);
    EXPECT_TRUE(spoken.focused);
    EXPECT_TRUE(spoken.name.contains(QStringLiteral("Review"))) << qPrintable(spoken.name);
    for (const char* opening : { "space", "Return" }) {
        SCOPED_TRACE(opening);
        navigation->setSheet(std::nullopt);
        ASSERT_TRUE(key(opening));
        ASSERT_TRUE(spinUntil([&] { return navigation->sheet() && navigation->sheet()->eventDetailsID(); }, 5000));
        EXPECT_EQ(navigation->sheet()->eventDetailsID()->calendarItemIdentifier, reviewID);
    }
    QAccessible::setActive(false);
}

TEST_F(HomeX11, ReminderDragStoresTheDaysOrder)
{
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("homeContent")) != nullptr; }, 10000));
    HomePageModel* model = page();
    ASSERT_TRUE(model);
    model->chooseRange(QStringLiteral("day"));
    ASSERT_TRUE(spinUntil([&] { return model->agenda()->hasLoaded() && named(QStringLiteral("reminderRow")) != nullptr; }));
    // A date-only row dragged below its same-day sibling stores the day's order; the timed row stays put.
    ASSERT_TRUE(spinUntil([&] { return model->dueRows()->indexOf(datedIDs[0]) >= 0 && model->dueRows()->indexOf(datedIDs[1]) >= 0; }));
    const auto rowFor = [&](const QString& key) {
        return findItem(view->contentItem(), [&](QQuickItem* item) {
            return item->objectName() == QLatin1String("reminderReorderRow") && item->property("key").toString() == key;
        });
    };
    const QStringList orderBefore = keysOf(*model->dueRows());
    const bool firstAbove = orderBefore.indexOf(datedIDs[0]) < orderBefore.indexOf(datedIDs[1]);
    const QString dragged = firstAbove ? datedIDs[0] : datedIDs[1];
    const QString sibling = firstAbove ? datedIDs[1] : datedIDs[0];
    QQuickItem* draggedRow = rowFor(dragged);
    QQuickItem* siblingRow = rowFor(sibling);
    ASSERT_TRUE(draggedRow && siblingRow);
    ASSERT_TRUE(settled());
    const QPointF from = centreOf(draggedRow);
    const double by = centreOf(siblingRow).y() - from.y() + siblingRow->height() * 0.4;
    ASSERT_TRUE(pointerTo(from));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }));
    ASSERT_TRUE(settled());
    for (int step = 1; step <= 12; ++step) {
        ASSERT_TRUE(pointerTo(from + QPointF(0, by * step / 12)));
        ASSERT_TRUE(settled());
    }
    EXPECT_TRUE(model->reminderReorder()->dragging());
    EXPECT_EQ(model->reminderReorder()->dragKey(), dragged);
    EXPECT_TRUE(draggedRow->property("lifted").toBool());
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    ASSERT_TRUE(spinUntil([&] {
        const QStringList now = keysOf(*model->dueRows());
        return now.indexOf(dragged) > now.indexOf(sibling);
    }));
    EXPECT_FALSE(model->reminderReorder()->dragging());
    EXPECT_EQ(completions(), 0) << "a drag is not a click";
    // A timed row does not lift.
    QQuickItem* timedRow = findItem(view->contentItem(), [&](QQuickItem* item) {
        return item->objectName() == QLatin1String("reminderReorderRow") && !datedIDs.contains(item->property("key").toString());
    });
    ASSERT_TRUE(timedRow);
    EXPECT_FALSE(timedRow->property("draggable").toBool());
}

// At rest the shell draws through its still image and the clock ticks over
// it, on the window's live layer, exactly over its place in the band, also
// in the frames of a change that moves that place. A focus switch takes it
// back into the band before the stage hides the band's parts.
TEST_F(HomeX11, TheClockTicksOverTheStillShellAtItsPlace)
{
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("homeContent")) != nullptr; }, 10000));
    QQuickItem* clock = named(QStringLiteral("liveClock"));
    QQuickItem* place = named(QStringLiteral("clockPlace"));
    QQuickItem* shell = named(QStringLiteral("shell"));
    ASSERT_TRUE(clock && place && shell);
    // The software renderer (the sanitizer runs') redraws only what changed,
    // so the window never lifts the clock over a still image of the shell.
    if (view->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        GTEST_SKIP() << "the software renderer keeps the clock in its place in the band";
    const auto lifted = [&] {
        return clock->parentItem() && clock->parentItem()->objectName() == QLatin1String("liveLayer")
            && shell->property("layer").value<QObject*>()->property("enabled").toBool();
    };
    const auto overPlace = [&] {
        const QPointF off = clock->mapToScene(QPointF(0, 0)) - place->mapToScene(QPointF(0, 0));
        return std::abs(off.x()) < 0.01 && std::abs(off.y()) < 0.01;
    };
    ASSERT_TRUE(spinUntil(lifted));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(overPlace());

    // The window narrows: the band's trailing corner moves left. Each frame
    // is checked as it takes the items over (the main thread waits then).
    int frames = 0;
    int misplaced = 0;
    const QMetaObject::Connection counting = QObject::connect(
        view.get(), &QQuickWindow::beforeSynchronizing, view.get(),
        [&] {
            ++frames;
            misplaced += overPlace() ? 0 : 1;
        },
        Qt::DirectConnection);
    const QPointF before = place->mapToScene(QPointF(0, 0));
    view->resize(view->width() - 160, view->height() - 40);
    ASSERT_TRUE(spinUntil([&] { return place->mapToScene(QPointF(0, 0)) != before; }));
    ASSERT_TRUE(settled());
    QObject::disconnect(counting);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(misplaced, 0) << "of " << frames << " frames";
    EXPECT_TRUE(lifted());
    EXPECT_TRUE(overPlace());

    navigation->setFocusModeActive(true);
    EXPECT_EQ(clock->parentItem(), place) << "the switch stages the clock in the band";
    EXPECT_TRUE(overPlace());
    navigation->setFocusModeActive(false);
    EXPECT_TRUE(spinUntil(lifted, 20000)) << "at rest again, the clock goes back over the still shell";
    EXPECT_TRUE(overPlace());
}

// Opened on the last days of a year: the strip holds the year before and the one after.
class HomeX11AtYearEnd : public HomeX11
{
protected:
    [[nodiscard]] QDate openingDay() const override { return QDate(2026, 12, 30); }
};

// By keys, over the accessible tree: the day strip's stop is read as the
// selected day, by its own date, and each arrow is read as the day it
// selects, into the next year; no tile the tree holds off screen takes the keys.
TEST_F(HomeX11AtYearEnd, TheDayStripIsReadAsTheSelectedDayByItsOwnDate)
{
    QAccessible::setActive(true);
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("dayList")) && page() && page()->visibleDay().isValid(); }, 10000));
    ASSERT_TRUE(settled());
    QQuickItem* list = named(QStringLiteral("dayList"));
    ASSERT_TRUE(tabUntil(
        view.get(), [&](QQuickItem*) { return holdsKeys(list, view.get()); }, 80))
        << "Tab never reached the days";
    const auto key = [&](const char* sequence) { return xdotool({ QStringLiteral("key"), QString::fromLatin1(sequence) }) && settled(); };
    const struct {
        const char* key;
        QString spoken;
    } steps[] = {
        { nullptr, QStringLiteral("Wednesday, Dec 30, 2026") },
        { "Right", QStringLiteral("Thursday, Dec 31, 2026") },
        { "Right", QStringLiteral("Friday, Jan 1, 2027") },
        { "Left", QStringLiteral("Thursday, Dec 31, 2026") },
        // The first day of the strip, a year back: the strip then reaches a year before it.
        { "Home", QStringLiteral("Tuesday, Dec 30, 2025") },
        { "Right", QStringLiteral("Wednesday, Dec 31, 2025") },
        { "End", QStringLiteral("Thursday, Dec 30, 2027") },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key ? step.key : "Tab");
        if (step.key) {
            ASSERT_TRUE(key(step.key));
        }
        const AccessibleFocus spoken = accessibleFocus(view.get());
        EXPECT_EQ(spoken.name, step.spoken);
        EXPECT_TRUE(spoken.focused);
        auto* tile = qobject_cast<QQuickItem*>(spoken.object);
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->objectName(), QStringLiteral("dayTile"));
        // Read after the role, as AT-SPI does not read a templated button's checked state.
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(tile)
                        ->text(QAccessible::Description)
                        .contains(QStringLiteral("selected"), Qt::CaseInsensitive));
        const QPointF at = tile->mapToItem(list, QPointF(tile->width() / 2, tile->height() / 2));
        EXPECT_TRUE(at.x() > 0 && at.x() < list->width()) << "the focused tile is on screen, at " << at.x();
        EXPECT_TRUE(page()->calendar().isSameDay(tile->property("day").toDateTime(), navigation->focusedDate()))
            << "the focused tile is the selected day";
    }
    QAccessible::setActive(false);
}

} // namespace
} // namespace vantle::test
