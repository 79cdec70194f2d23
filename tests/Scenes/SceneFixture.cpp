/*
 * Builds and takes down the surroundings of one scene, and holds the hooks that run over it. The
 * constructor sets up the clock, mocks, preferences and theme, publishes its ending object through
 * currentEnding, then installs the services. Destroying that ending is the signal that resumes
 * coroutines waiting in SceneEnd, so it must go while the fixture's members still exist.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "FeatureUI/Design/Fonts.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTimeZone>

#include <coroutine>
#include <type_traits>

namespace vantle {

namespace {

// The ending of the fixture in use (one scene renders at a time).
QPointer<QObject>& currentEnding()
{
    static QPointer<QObject> ending;
    return ending;
}

// co_await SceneEnd(object): resumes when `object` is destroyed. Owns
// nothing (docs/STYLE.md, "GCC 12 and coroutines").
class SceneEnd
{
public:
    explicit SceneEnd(QObject* ending)
        : m_ending(ending)
    { }
    [[nodiscard]] bool await_ready() const noexcept { return !m_ending; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        // A direct call: the coroutine goes on inside the ending's destruction, not from the event
        // loop. QPointers to the ending are null by then, so waiting again does not suspend.
        QObject::connect(m_ending, &QObject::destroyed, [waiting] { waiting.resume(); });
    }
    void await_resume() const noexcept { }

private:
    QObject* m_ending;
};

static_assert(std::is_trivially_destructible_v<SceneEnd>);

} // namespace

SceneFixture::SceneFixture(QQmlEngine& engine, Appearance appearance)
    : m_engine(engine)
    , m_clock(
          std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(10, 0), QTimeZone(QByteArrayLiteral("Europe/Berlin"))).toUTC()))
{
    m_calendars = MockCalendarProvider::sample(m_clock);
    m_reminders = MockRemindersProvider::sample(m_clock);
    m_notes = MockNotesProvider::sample(m_clock);
    m_defaults = std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("preferences.json")));
    m_theme = std::make_unique<ThemeEngine>(ThemeLoader(ThemeResources::folder()), *m_defaults, nullptr);
    m_theme->setModeText(appearance == Appearance::Dark ? QStringLiteral("dark") : QStringLiteral("light"));
    Theme::instance()->setEngine(m_theme.get());
    Fonts::substituteMissingHandwriting(
        { m_theme->lightDocument().typography.handwritingFontFamily, m_theme->darkDocument().typography.handwritingFontFamily });
    SymbolImageProvider::install(m_engine);
    // The theme's artwork (brand mark, sidebar, scenery), as in the application.
    m_engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
    // Set before the services are installed, so a wait begun during their setup already finds this
    // ending.
    currentEnding() = m_ending.get();
    installSceneServices(*this);
}

SceneFixture::~SceneFixture()
{
    // First, while the theme, the providers and whatever keep() holds are still alive for the
    // coroutines resumed here.
    m_ending.reset();
    // The theme engine is destroyed with the members after this body, so the singleton lets go of
    // it here.
    Theme::instance()->setEngine(nullptr);
}

QCoro::Task<void> SceneFixture::untilTheSceneEnds()
{
    QObject* ending = currentEnding().data();
    co_await SceneEnd(ending);
}

namespace {

std::vector<SceneHook>& sceneHooks()
{
    // Built on first use, so static registrations in other files find it whatever order they are
    // initialised in.
    static std::vector<SceneHook> hooks;
    return hooks;
}

} // namespace

SceneHookRegistration::SceneHookRegistration(SceneHook hook)
{
    sceneHooks().push_back(std::move(hook));
}

void runSceneHooks(SceneFixture& fixture, const QString& scene)
{
    for (const SceneHook& hook : sceneHooks())
        hook(fixture, scene);
}

} // namespace vantle
