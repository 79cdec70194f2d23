/*
 * Turns the model's state into one footer row and the footer's presses into calls on the model.
 * Signals from the model and its permission centre lead to recompute(), which builds a row with
 * the static row(), compares it with m_row and emits only on a difference. Presses go the other
 * way: takesPress() first asks the model whether the press still belongs to the current step, then
 * the action runs and its signals bring the next row.
 */
#include "FeatureUI/Onboarding/OnboardingFooterModel.h"

namespace vantle {

namespace {

using Row = OnboardingFooterModel::Row;

Row primary(const char* title, const char* symbol, const char* action)
{
    Row row;
    row.primaryTitle = QString::fromUtf8(title);
    row.primarySymbol = QString::fromUtf8(symbol);
    row.primaryAction = QString::fromUtf8(action);
    return row;
}

Row continueRow()
{
    return primary("Continue", "arrow.right", "next");
}

} // namespace

OnboardingFooterModel::OnboardingFooterModel(QObject* parent)
    : QObject(parent)
{ }

// The cases run from the most specific: the first and last steps, then steps with nothing left to
// ask, then disk access, then the other permissions. A granted permission step therefore looks
// like an ordinary one.
Row OnboardingFooterModel::row(OnboardingStep step, PermissionState state, std::optional<Permission> requesting, bool isPolling)
{
    Row row;
    const std::optional<Permission> permission = onboarding::permission(step);
    if (step == OnboardingStep::welcome) {
        // Assigning the result of primary() replaces the whole row, so the hint, skip flag and
        // leading action have to be set after it.
        row = primary("Get Started", "arrow.right", "next");
        row.keyHint = tr("to begin");
    } else if (step == OnboardingStep::finish) {
        row = primary("Open Vantle", "sparkles", "finish");
        row.keyHint = tr("to open Vantle");
    } else if (!permission || state == PermissionState::granted) {
        row = continueRow();
        row.keyHint = tr("to continue");
    } else if (*permission == Permission::fullDiskAccess) {
        // Nothing can switch disk access on from here: the notes folder
        // opens, and a poll watches for the library becoming readable.
        row = primary(isPolling ? "Open Again" : "Open Notes Folder", "arrow.up.forward.app", "grant");
        row.showsSkip = true;
        row.keyHint = tr("to open the notes folder");
    } else {
        // Consent is Vantle's own record: a request grants at once, so a
        // denied permission is asked again in place, not in the settings.
        row.showsSkip = true;
        row.keyHint = tr("to allow access");
        // The waiting row leaves the primary title, symbol and action empty. A request for another
        // permission does not count as waiting here, though it still hides the key hint below.
        if (requesting == permission) {
            row.isWaiting = true;
        } else {
            row.primaryTitle = QStringLiteral("Allow Access");
            row.primarySymbol = QStringLiteral("lock.open.fill");
            row.primaryAction = QStringLiteral("grant");
        }
    }
    row.leading = step == OnboardingStep::welcome ? QStringLiteral("skipIntro") : QStringLiteral("back");
    row.keyHintVisible = !requesting.has_value();
    return row;
}

void OnboardingFooterModel::setModel(OnboardingModel* model)
{
    if (model == m_model)
        return;
    // The connections are kept one by one because they come from two senders, the old model and
    // its permission centre. Left in place, the old ones would go on triggering recompute() for
    // the new model.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_model = model;
    if (model) {
        for (auto signal : { &OnboardingModel::stepChanged, &OnboardingModel::requestingChanged, &OnboardingModel::diskAccessPollChanged })
            m_connections.append(connect(model, signal, this, &OnboardingFooterModel::recompute));
        // The centre is looked up once, when the model is set.
        if (PermissionCenter* permissions = model->permissions())
            m_connections.append(connect(permissions, &PermissionCenter::statusChanged, this, &OnboardingFooterModel::recompute));
    }
    emit modelChanged();
    recompute();
}

// Compares what is drawn, so a change in primaryAction or keyHintVisible alone marks no part. From
// the welcome step to a plain step all three are marked: "skipIntro" becomes "back", "to begin"
// becomes "to continue" and "Get Started" becomes "Continue".
OnboardingFooterModel::Parts OnboardingFooterModel::changedParts(const Row& before, const Row& after)
{
    return {
        before.leading != after.leading,
        before.keyHint != after.keyHint,
        before.showsSkip != after.showsSkip || before.isWaiting != after.isWaiting || before.primaryTitle != after.primaryTitle
            || before.primarySymbol != after.primarySymbol,
    };
}

void OnboardingFooterModel::recompute()
{
    // Without a model the row stays at its defaults, which clears the footer.
    Row next;
    std::optional<OnboardingStep> step;
    if (m_model) {
        step = m_model->step();
        const std::optional<Permission> permission = onboarding::permission(*step);
        const PermissionState state
            = permission && m_model->permissions() ? m_model->permissions()->status(*permission) : PermissionState::unknown;
        next = row(*step, state, m_model->requesting(), m_model->isPollingDiskAccess());
    }
    // The first row after having no model is not a new step, so it appears without easing.
    const bool newStep = m_rowStep && step && *m_rowStep != *step;
    // Stored before the early return: two plain steps in a row share an equal row, and the step
    // must still be remembered for the next comparison.
    m_rowStep = step;
    if (next == m_row)
        return;
    const Parts parts = changedParts(m_row, next);
    m_row = std::move(next);
    emit changed();
    // Follows changed(), so the properties already hold the new row when the view starts easing.
    if (newStep)
        emit stepEased(parts.leading, parts.keyHint, parts.trailing);
}

void OnboardingFooterModel::pressBegan()
{
    if (m_model)
        m_pressSerial = m_model->stepSerial();
}

bool OnboardingFooterModel::takesPress(bool byKey)
{
    if (!m_model)
        return false;
    // A click without a press seen (a test's or an accessibility click)
    // counts as begun on the step it lands on.
    const std::optional<int> serial = byKey ? std::nullopt : m_pressSerial;
    // A recorded press serves one attempt, so a later click without a press of its own is not
    // judged by an old serial.
    m_pressSerial.reset();
    return m_model->takesPress(serial);
}

void OnboardingFooterModel::pressLeading(bool byKey)
{
    if (!takesPress(byKey))
        return;
    // On the welcome step the leading button skips the introduction by jumping to the calendars
    // step.
    if (m_model->step() == OnboardingStep::welcome)
        m_model->go(OnboardingStep::calendars);
    else
        m_model->goBack();
}

void OnboardingFooterModel::pressSkip(bool byKey)
{
    if (takesPress(byKey))
        m_model->goNext();
}

// Returns an empty string when the press was not taken, so the caller can tell that nothing
// happened.
QString OnboardingFooterModel::pressPrimary(bool byKey)
{
    if (m_row.isWaiting || !takesPress(byKey))
        return {};
    // Acting changes the row (a request shows the waiting row).
    const QString action = m_row.primaryAction;
    if (action == QLatin1String("grant")) {
        if (const auto permission = onboarding::permission(m_model->step()))
            m_model->grant(*permission);
    } else if (action == QLatin1String("next")) {
        m_model->goNext();
    } else if (action == QLatin1String("finish")) {
        // Plays the success sound and leaves the step as it is; the caller ends the tour when it
        // sees "finish" returned.
        m_model->playSuccess();
    }
    return action;
}

} // namespace vantle

#include "moc_OnboardingFooterModel.cpp"
