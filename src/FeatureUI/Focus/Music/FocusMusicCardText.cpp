#include "FeatureUI/Focus/Music/FocusMusicCardText.h"

#include <QCoreApplication>

namespace vantle::FocusMusicCardText {
namespace {

QString cardLineText(const char* text)
{
    return QCoreApplication::translate("FocusMusic", text);
}

} // namespace

Lines lines(const FocusMusicStatus& status, FocusMusicSource source)
{
    const QString service = FocusMusic::title(FocusMusic::service(source));
    switch (status.kind) {
    case FocusMusicStatus::Kind::Track: {
        const QString primary = status.title.isEmpty() ? service : status.title;
        QString secondary;
        if (status.artist.isEmpty())
            secondary = status.isPlaying ? cardLineText("Playing") : cardLineText("Paused");
        else
            secondary = status.isPlaying ? status.artist : status.artist + QStringLiteral(" \u00B7 ") + cardLineText("Paused");
        return { primary, secondary };
    }
    case FocusMusicStatus::Kind::NotPermitted:
        return { service, cardLineText("Allow Vantle to control %1 in Vantle's Settings > Permissions.").arg(status.text) };
    case FocusMusicStatus::Kind::Failed:
        return { service, status.text };
    case FocusMusicStatus::Kind::Unknown:
        return { service, cardLineText("Connecting\u2026") };
    case FocusMusicStatus::Kind::NotInstalled:
        if (source == FocusMusicSource::AppleMusic || source == FocusMusicSource::Spotify)
            return { service, cardLineText("%1 isn't installed on this computer.").arg(service) };
        return { service, cardLineText("No %1 app on this computer.").arg(service) };
    case FocusMusicStatus::Kind::NotRunning:
        return { service, cardLineText("%1 isn't open.").arg(service) };
    case FocusMusicStatus::Kind::Stopped:
        return { service, cardLineText("Nothing playing. Press play to start.") };
    case FocusMusicStatus::Kind::Idle:
        if (FocusMusic::isWeb(source))
            return { FocusMusic::menuTitle(source), cardLineText("Play something in your browser.") };
        return { FocusMusic::menuTitle(source), cardLineText("Nothing playing in %1.").arg(service) };
    }
    return { service, QString() };
}

bool showsTransport(const FocusMusicStatus& status)
{
    return status.kind == FocusMusicStatus::Kind::Track || status.kind == FocusMusicStatus::Kind::Stopped;
}

NextStep nextStep(const FocusMusicStatus& status, FocusMusicSource source)
{
    switch (status.kind) {
    case FocusMusicStatus::Kind::NotPermitted:
        return NextStep::Settings;
    case FocusMusicStatus::Kind::NotInstalled:
        return webAlternative(source) ? NextStep::UseWeb : NextStep::None;
    case FocusMusicStatus::Kind::NotRunning:
    case FocusMusicStatus::Kind::Idle:
        return NextStep::Open;
    default:
        return NextStep::None;
    }
}

std::optional<FocusMusicSource> webAlternative(FocusMusicSource source)
{
    switch (source) {
    case FocusMusicSource::Spotify:
        return FocusMusicSource::SpotifyWeb;
    case FocusMusicSource::YouTubeMusicApp:
        return FocusMusicSource::YouTubeMusicWeb;
    default:
        return std::nullopt;
    }
}

} // namespace vantle::FocusMusicCardText
