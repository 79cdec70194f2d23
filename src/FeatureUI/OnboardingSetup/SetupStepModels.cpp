/*
 * Turns the tour's shared state into string-keyed maps and plain strings for QML, one object per
 * page. Each object holds the tour model through a QPointer, listens for its changes or those of
 * its permission center, and emits changed, after which the getters build their maps afresh.
 * Without a model they still answer, with permissions reading as unknown. The disk access page
 * adds a one second timer for its countdown. The finish page adds a delayed celebration, which
 * relies on appear() and disappear() being called as the page comes and goes.
 */
#include "FeatureUI/OnboardingSetup/SetupStepModels.h"

#include "CoreModels/EnumTraits.h"
#include "FeatureUI/OnboardingSetup/DiskAccessStatus.h"
#include "FeatureUI/OnboardingSetup/FinishSummary.h"
#include "FeatureUI/OnboardingSetup/PermissionStepTexts.h"
#include "Platform/Clock.h"
#include "Platform/Paths.h"
#include "Theming/AccentPaletteID.h"
#include "Theming/AppearanceMode.h"

#include <QUrl>
#include <QVariantList>

namespace vantle {

namespace {

// The note's name for QML. hint leaves the switch for the last return, so a value outside the
// enumerators also reads as hint.
QString noteName(PermissionStepTexts::Note note)
{
    switch (note) {
    case PermissionStepTexts::Note::connected:
        return QStringLiteral("connected");
    case PermissionStepTexts::Note::off:
        return QStringLiteral("off");
    case PermissionStepTexts::Note::hint:
        break;
    }
    return QStringLiteral("hint");
}

QString areaName(DiskAccessStatus::Area area)
{
    switch (area) {
    case DiskAccessStatus::Area::countdown:
        return QStringLiteral("countdown");
    case DiskAccessStatus::Area::restart:
        return QStringLiteral("restart");
    case DiskAccessStatus::Area::unlocked:
        return QStringLiteral("unlocked");
    case DiskAccessStatus::Area::hint:
        break;
    }
    return QStringLiteral("hint");
}

} // namespace

PermissionStepModel::PermissionStepModel(QObject* parent)
    : QObject(parent)
{ }

void PermissionStepModel::setModel(OnboardingModel* model)
{
    if (model == m_model)
        return;
    // The handles belong to two senders, the model and its permission center. Disconnecting by
    // handle drops both without asking the old model, which may already be destroyed.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_model = model;
    if (model) {
        m_connections.append(connect(model, &OnboardingModel::requestingChanged, this, &PermissionStepModel::changed));
        if (PermissionCenter* permissions = model->permissions())
            m_connections.append(connect(permissions, &PermissionCenter::statusChanged, this, &PermissionStepModel::changed));
    }
    emit changed();
}

QString PermissionStepModel::permissionName() const
{
    return rawValue(m_permission);
}

void PermissionStepModel::setPermissionName(const QString& name)
{
    // An unknown name keeps the current permission and emits nothing, so a bad value from QML
    // never blanks the page.
    const std::optional<Permission> permission = fromRawValue<Permission>(name);
    if (!permission || *permission == m_permission)
        return;
    m_permission = *permission;
    emit changed();
}

PermissionState PermissionStepModel::state() const
{
    return m_model && m_model->permissions() ? m_model->permissions()->status(m_permission) : PermissionState::unknown;
}

QString PermissionStepModel::stateName() const
{
    return rawValue(state());
}

bool PermissionStepModel::isRequesting() const
{
    // A request open for another permission does not count: with reminders being asked, the
    // calendars page stays false.
    return m_model && m_model->requesting() == m_permission;
}

// Built anew on each read from the permission, its state and the open request, so there is no
// cached copy to go stale. The nested bullets become maps too, since QML reads them by key.
QVariantMap PermissionStepModel::texts() const
{
    const PermissionStepTexts texts = PermissionStepTexts::make(m_permission, state(), isRequesting());
    QVariantList bullets;
    for (const auto& bullet : texts.bullets)
        bullets.append(QVariantMap { { QStringLiteral("symbol"), bullet.symbol }, { QStringLiteral("title"), bullet.title },
            { QStringLiteral("detail"), bullet.detail } });
    return {
        { QStringLiteral("appName"), texts.appName },
        { QStringLiteral("hue"), texts.hue },
        { QStringLiteral("bundleID"), texts.bundleID },
        { QStringLiteral("fallbackSymbol"), texts.fallbackSymbol },
        { QStringLiteral("eyebrow"), texts.eyebrow },
        { QStringLiteral("title"), texts.title },
        { QStringLiteral("message"), texts.message },
        { QStringLiteral("bullets"), bullets },
        { QStringLiteral("note"), noteName(texts.note) },
        { QStringLiteral("noteSymbol"), texts.noteSymbol },
        { QStringLiteral("noteHue"), texts.noteHue },
        { QStringLiteral("noteTitle"), texts.noteTitle },
        { QStringLiteral("noteDetail"), texts.noteDetail },
        { QStringLiteral("chipText"), texts.chipText },
        { QStringLiteral("chipSymbol"), texts.chipSymbol },
        { QStringLiteral("chipHue"), texts.chipHue },
        { QStringLiteral("bridgeLabel"), texts.bridgeLabel },
        { QStringLiteral("badgeSymbol"), texts.badgeSymbol },
        { QStringLiteral("isSettled"), texts.isSettled },
        { QStringLiteral("isGranted"), texts.note == PermissionStepTexts::Note::connected },
    };
}

// Sets up the timer but leaves it stopped; refresh() starts it when a poll is running.
DiskAccessStepModel::DiskAccessStepModel(QObject* parent)
    : QObject(parent)
{
    m_ticks.setInterval(1000);
    connect(&m_ticks, &QTimer::timeout, this, &DiskAccessStepModel::tick);
}

void DiskAccessStepModel::setModel(OnboardingModel* model)
{
    if (model == m_model)
        return;
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_model = model;
    if (model) {
        // The three signals must share one signature, or the braced list of member pointers would
        // not deduce a type.
        for (auto signal : { &OnboardingModel::diskAccessPollChanged, &OnboardingModel::diskAccessTimedOutChanged,
                 &OnboardingModel::returnedWithoutDiskAccessChanged })
            m_connections.append(connect(model, signal, this, &DiskAccessStepModel::refresh));
        if (PermissionCenter* permissions = model->permissions())
            m_connections.append(connect(permissions, &PermissionCenter::fullDiskAccessChanged, this, &DiskAccessStepModel::refresh));
    }
    // Goes through refresh() rather than only emitting changed, because the new model may already
    // be polling, or the old one may have left the timer running.
    refresh();
}

QVariantMap DiskAccessStepModel::status() const
{
    const PermissionState state = m_model && m_model->permissions() ? m_model->permissions()->fullDiskAccess() : PermissionState::unknown;
    // The poll flags live on the model, so without one they are all passed as false beside the
    // unknown state.
    const DiskAccessStatus status = m_model
        ? DiskAccessStatus::make(state, m_model->isPollingDiskAccess(), m_model->diskAccessTimedOut(), m_model->returnedWithoutDiskAccess())
        : DiskAccessStatus::make(state, false, false, false);
    return {
        { QStringLiteral("area"), areaName(status.area) },
        { QStringLiteral("openedFolder"), status.openedFolder },
        { QStringLiteral("granted"), status.granted },
        { QStringLiteral("showsTile"), status.showsTile },
    };
}

QString DiskAccessStepModel::libraryPath()
{
    return Paths::notesLibraryFile();
}

QUrl DiskAccessStepModel::libraryUrl()
{
    return QUrl::fromLocalFile(libraryPath());
}

// Runs on every model or permission signal. Starting a running QTimer restarts its interval, so
// the next tick comes a full second after the latest refresh.
void DiskAccessStepModel::refresh()
{
    if (m_model && m_model->isPollingDiskAccess())
        m_ticks.start();
    else
        m_ticks.stop();
    // Updates the line at once instead of a second later. When the poll has ended this same call
    // empties it, as the stopped timer will not tick again.
    tick();
    emit changed();
}

// Works the line out from the poll's start and the model's clock, not by counting ticks, so a late
// or skipped tick causes no drift. It stays empty without a poll or a clock, and the signal goes
// out only when the text differs.
void DiskAccessStepModel::tick()
{
    QString next;
    if (m_model && m_model->isPollingDiskAccess() && m_model->clock())
        next = DiskAccessCountdown::line(m_model->diskAccessPollStart(), m_model->clock()->now());
    if (next == m_countdown)
        return;
    m_countdown = next;
    emit countdownChanged();
}

FinishStepModel::FinishStepModel(QObject* parent)
    : QObject(parent)
{ }

// A page destroyed without disappear() still gets its pending celebration, provided the model is
// alive.
FinishStepModel::~FinishStepModel()
{
    disappear();
}

void FinishStepModel::setModel(OnboardingModel* model)
{
    if (model == m_model)
        return;
    // Harmless on the first call: disconnecting a default-constructed connection just returns
    // false.
    disconnect(m_statusConnection);
    m_model = model;
    if (model && model->permissions())
        m_statusConnection = connect(model->permissions(), &PermissionCenter::statusChanged, this, &FinishStepModel::changed);
    emit changed();
}

void FinishStepModel::setActions(OnboardingActions* actions)
{
    if (actions == m_actions)
        return;
    // The count and the hotkey text are copied here and not followed afterwards. Setting the same
    // object again returns early, so it does not reread them.
    m_actions = actions;
    m_hotkeyCount = actions ? actions->assignedHotkeyCount() : 0;
    m_hotkeyText = actions ? actions->hotkeyText() : QString();
    emit changed();
}

void FinishStepModel::setAccent(const QString& accent)
{
    if (accent == m_accent)
        return;
    // Kept as the raw name; summary() parses it, so an unknown name is stored and shows there as
    // the fallback.
    m_accent = accent;
    emit changed();
}

void FinishStepModel::setMode(const QString& mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit changed();
}

QVariantMap FinishStepModel::summary() const
{
    // Unknown names fall back to Indigo and System, so the look line has a value to show for both.
    const AccentPaletteID accent = fromRawValue<AccentPaletteID>(m_accent).value_or(AccentPaletteID::Indigo);
    const AppearanceMode mode = fromRawValue<AppearanceMode>(m_mode).value_or(AppearanceMode::System);
    PermissionCenter* permissions = m_model ? m_model->permissions() : nullptr;
    const FinishSummary summary = FinishSummary::make(
        [permissions](Permission permission) { return permissions ? permissions->status(permission) : PermissionState::unknown; },
        m_hotkeyCount, displayName(accent), displayName(mode), m_hotkeyText);
    QVariantList access;
    for (const auto& row : summary.access)
        access.append(QVariantMap { { QStringLiteral("name"), row.name }, { QStringLiteral("granted"), row.granted } });
    return {
        { QStringLiteral("access"), access },
        { QStringLiteral("hotkeyTitle"), summary.hotkeyTitle },
        { QStringLiteral("hotkeyDetail"), summary.hotkeyDetail },
        { QStringLiteral("lookLine"), summary.lookLine },
    };
}

// Schedules the celebration. Without a model or its wake scheduler nothing becomes pending, so
// disappear() will not celebrate either.
void FinishStepModel::appear()
{
    if (!m_model || !m_model->wakes())
        return;
    // Set before scheduling, so that a callback run straight away could not have its cleared flag
    // turned on again.
    m_celebrationPending = true;
    m_celebration = m_model->wakes()->after(kCelebrationDelay, [this] {
        m_celebrationPending = false;
        celebrateNow();
    });
}

void FinishStepModel::disappear()
{
    // Leaving before the moment celebrates at once.
    m_celebration.reset();
    // False when the celebration has already run or appear() never scheduled one. That makes a
    // second call, such as the destructor's after the page's own, do nothing.
    if (!m_celebrationPending)
        return;
    // Cleared first, so a call back into disappear() during celebrate() cannot celebrate twice.
    m_celebrationPending = false;
    celebrateNow();
}

void FinishStepModel::celebrateNow()
{
    if (m_model)
        m_model->celebrate();
}

} // namespace vantle

#include "moc_SetupStepModels.cpp"
