#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <QCoroTask>

#include <memory>

class QQmlEngine;

namespace vantle {

class FixedClock;
class MockCalendarProvider;
class MockNotesProvider;
class MockRemindersProvider;
class ThemeEngine;
class UserDefaults;

// What every scene runs against: a pinned clock (Wed 2026-12-16 10:00
// Europe/Berlin), en_US, the mock providers over their sample data, private
// preferences and the theme engine in the appearance asked for. Services
// that views read are added by installSceneServices (one hook, see
// SceneServices.cpp), called once the fixture is complete.
class SceneFixture
{
public:
    enum class Appearance { Light, Dark };

    SceneFixture(QQmlEngine& engine, Appearance appearance);
    ~SceneFixture();

    [[nodiscard]] QQmlEngine& engine() const { return m_engine; }
    [[nodiscard]] const std::shared_ptr<FixedClock>& clock() const { return m_clock; }
    [[nodiscard]] MockCalendarProvider& calendars() const { return *m_calendars; }
    [[nodiscard]] MockRemindersProvider& reminders() const { return *m_reminders; }
    [[nodiscard]] MockNotesProvider& notes() const { return *m_notes; }
    [[nodiscard]] UserDefaults& defaults() const { return *m_defaults; }
    [[nodiscard]] ThemeEngine& theme() const { return *m_theme; }

    // Shared, not borrowed: work a scene starts (a background save) may end
    // after the fixture, and keeps what it writes to alive until it does.
    [[nodiscard]] const std::shared_ptr<MockCalendarProvider>& sharedCalendars() const { return m_calendars; }
    [[nodiscard]] const std::shared_ptr<MockRemindersProvider>& sharedReminders() const { return m_reminders; }
    [[nodiscard]] const std::shared_ptr<MockNotesProvider>& sharedNotes() const { return m_notes; }

    // Everything a hook adds lives as long as the fixture.
    void keep(std::shared_ptr<void> object) { m_kept.push_back(std::move(object)); }

    // Resumes as the scene's fixture goes, before anything it keeps: the wait
    // of a state drawn while something never answers (the first load, a
    // revoke, a rebuild), so nothing that state started is still waiting
    // when the scene is over. At once without a fixture.
    [[nodiscard]] static QCoro::Task<void> untilTheSceneEnds();

private:
    QQmlEngine& m_engine;
    QTemporaryDir m_folder;
    std::shared_ptr<FixedClock> m_clock;
    std::shared_ptr<MockCalendarProvider> m_calendars;
    std::shared_ptr<MockRemindersProvider> m_reminders;
    std::shared_ptr<MockNotesProvider> m_notes;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<ThemeEngine> m_theme;
    std::vector<std::shared_ptr<void>> m_kept;
    std::unique_ptr<QObject> m_ending = std::make_unique<QObject>();
};

// The services hook: registers the scene's services with the engine.
void installSceneServices(SceneFixture& fixture);

} // namespace vantle
