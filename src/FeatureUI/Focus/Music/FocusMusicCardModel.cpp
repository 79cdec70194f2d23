#include "FeatureUI/Focus/Music/FocusMusicCardModel.h"

#include "FeatureUI/Focus/Music/FocusMusicCardText.h"
#include "FeatureUI/Focus/Music/FocusMusicController.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace vantle {
namespace {

QString cardModelText(const char* text)
{
    return QCoreApplication::translate("FocusMusic", text);
}

} // namespace

FocusMusicCardModel::FocusMusicCardModel(QObject* parent)
    : QObject(parent)
{ }

void FocusMusicCardModel::setController(FocusMusicController* controller)
{
    if (controller == m_controller)
        return;
    disconnect(m_sourceConnection);
    disconnect(m_statusConnection);
    m_controller = controller;
    if (controller) {
        m_sourceConnection = connect(controller, &FocusMusicController::sourceChanged, this, &FocusMusicCardModel::changed);
        m_statusConnection = connect(controller, &FocusMusicController::statusChanged, this, &FocusMusicCardModel::changed);
    }
    emit controllerChanged();
    emit changed();
}

bool FocusMusicCardModel::hasSource() const
{
    return m_controller && m_controller->source();
}

QString FocusMusicCardModel::source() const
{
    return m_controller ? m_controller->sourceID() : QString();
}

QString FocusMusicCardModel::service() const
{
    return hasSource() ? FocusMusic::rawValue(FocusMusic::service(*m_controller->source())) : QString();
}

bool FocusMusicCardModel::isWeb() const
{
    return hasSource() && FocusMusic::isWeb(*m_controller->source());
}

QString FocusMusicCardModel::menuTitle() const
{
    return hasSource() ? FocusMusic::menuTitle(*m_controller->source()) : QString();
}

QString FocusMusicCardModel::primaryLine() const
{
    return hasSource() ? FocusMusicCardText::lines(m_controller->status(), *m_controller->source()).primary : QString();
}

QString FocusMusicCardModel::secondaryLine() const
{
    return hasSource() ? FocusMusicCardText::lines(m_controller->status(), *m_controller->source()).secondary : QString();
}

bool FocusMusicCardModel::showsTransport() const
{
    return hasSource() && FocusMusicCardText::showsTransport(m_controller->status());
}

bool FocusMusicCardModel::isPlaying() const
{
    return m_controller && m_controller->status().kind == FocusMusicStatus::Kind::Track && m_controller->status().isPlaying;
}

FocusMusicCardModel::NextStep FocusMusicCardModel::nextStep() const
{
    if (!hasSource())
        return NextStep::None;
    return NextStep(int(FocusMusicCardText::nextStep(m_controller->status(), *m_controller->source())));
}

QString FocusMusicCardModel::nextStepTitle() const
{
    switch (nextStep()) {
    case NextStep::Settings:
        return cardModelText("Settings");
    case NextStep::UseWeb:
        return cardModelText("Use Web");
    case NextStep::Open:
        return cardModelText("Open");
    case NextStep::None:
        break;
    }
    return {};
}

QString FocusMusicCardModel::nextStepHelp() const
{
    if (nextStep() != NextStep::UseWeb)
        return {};
    const std::optional<FocusMusicSource> web = FocusMusicCardText::webAlternative(*m_controller->source());
    return web ? cardModelText("Use the %1 instead").arg(FocusMusic::menuTitle(*web)) : QString();
}

QString FocusMusicCardModel::webAlternative() const
{
    if (!hasSource())
        return {};
    const std::optional<FocusMusicSource> web = FocusMusicCardText::webAlternative(*m_controller->source());
    return web ? FocusMusic::rawValue(*web) : QString();
}

QVariantList FocusMusicCardModel::services() const
{
    QVariantList services;
    for (FocusMusicService service : FocusMusic::allServices()) {
        QVariantList sources;
        for (FocusMusicSource source : FocusMusic::sources(service)) {
            sources.append(QVariantMap { { QStringLiteral("id"), FocusMusic::rawValue(source) },
                { QStringLiteral("menuTitle"), FocusMusic::menuTitle(source) }, { QStringLiteral("isWeb"), FocusMusic::isWeb(source) } });
        }
        services.append(QVariantMap { { QStringLiteral("id"), FocusMusic::rawValue(service) },
            { QStringLiteral("title"), FocusMusic::title(service) }, { QStringLiteral("sources"), sources } });
    }
    return services;
}

QString FocusMusicCardModel::menuTitleOf(const QString& source)
{
    const std::optional<FocusMusicSource> known = FocusMusic::sourceFromRawValue(source);
    return known ? FocusMusic::menuTitle(*known) : QString();
}

void FocusMusicCardModel::previousTrack()
{
    if (!m_controller)
        return;
    auto sending = m_controller->send(FocusMusicCommand::PreviousTrack); // detached; runs to its end
    Q_UNUSED(sending);
}

void FocusMusicCardModel::playPause()
{
    if (!m_controller)
        return;
    FocusMusicStatus status = m_controller->status();
    if (status.kind == FocusMusicStatus::Kind::Track) {
        status.isPlaying = !status.isPlaying;
        m_controller->setStatus(std::move(status));
    }
    auto sending = m_controller->send(FocusMusicCommand::PlayPause); // detached; runs to its end
    Q_UNUSED(sending);
}

void FocusMusicCardModel::nextTrack()
{
    if (!m_controller)
        return;
    auto sending = m_controller->send(FocusMusicCommand::NextTrack); // detached; runs to its end
    Q_UNUSED(sending);
}

void FocusMusicCardModel::open()
{
    if (m_controller)
        m_controller->open();
}

} // namespace vantle

#include "moc_FocusMusicCardModel.cpp"
