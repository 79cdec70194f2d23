/*
 * Decides what an access card says and offers, from the data source, the access state and two
 * flags for the secondary buttons. QML calls content() with raw names, which are parsed into enums
 * and handed to of(); the result comes back as a map. The source picks the look, while the steps
 * and the primary button depend on whether access is still undetermined. Nothing is stored between
 * calls.
 */
#include "FeatureUI/Permissions/AccessCardContent.h"

namespace vantle {

namespace {

using Kind = AccessCardContent::Kind;

// Steps for a source that has not been asked about yet. Notes differ from the rest by pointing to
// the settings instead of the button below.
QStringList askingSteps(Kind kind)
{
    switch (kind) {
    case Kind::calendar:
        return { QStringLiteral("Click “Grant Access” below"), QStringLiteral("Vantle remembers your choice"),
            QStringLiteral("Your events appear here") };
    case Kind::reminders:
        return { QStringLiteral("Click “Grant Access” below"), QStringLiteral("Vantle remembers your choice"),
            QStringLiteral("Your reminders appear here") };
    case Kind::notes:
        return { QStringLiteral("Open Vantle Settings → Permissions"), QStringLiteral("Allow access to the notes library"),
            QStringLiteral("Your notes appear here") };
    case Kind::contacts:
        return { QStringLiteral("Click “Grant Access” below"), QStringLiteral("Vantle remembers your choice"),
            QStringLiteral("Your contacts appear here") };
    }
    return {};
}

// Steps for every state other than not determined, since of() makes only that one split. Notes
// offer a recheck before a restart.
QStringList deniedSteps(Kind kind)
{
    const QString allow = QStringLiteral("Allow access for Vantle");
    const QString restart = QStringLiteral("Come back and click “Restart Vantle”");
    switch (kind) {
    case Kind::calendar:
    case Kind::reminders:
    case Kind::contacts:
        return { QStringLiteral("Open Vantle Settings → Permissions"), allow, restart };
    case Kind::notes:
        return { QStringLiteral("Open Vantle Settings → Permissions"), QStringLiteral("Allow access to the notes library"),
            QStringLiteral("Come back and click “Check Again”, or restart if it still asks") };
    }
    return {};
}

// All four texts have the same type, so swapped arguments would still compile. They are read as
// Latin-1, so characters beyond it would come out garbled.
void setLook(AccessCardContent& content, const char* tile, const char* badge, const char* hue, const char* app)
{
    content.tileSymbol = QString::fromLatin1(tile);
    content.badgeSymbol = QString::fromLatin1(badge);
    content.hue = QString::fromLatin1(hue);
    content.appName = QString::fromLatin1(app);
}

} // namespace

AccessCardContent AccessCardContent::of(Kind kind, ProviderAuthorization state, bool hasRecheck, bool hasRestart)
{
    AccessCardContent content;
    switch (kind) {
    case Kind::calendar:
        setLook(content, "calendar", "sparkles", "red", "Calendar");
        break;
    case Kind::reminders:
        setLook(content, "checklist", "checkmark", "orange", "Reminders");
        break;
    case Kind::notes:
        setLook(content, "book.closed", "pencil", "yellow", "Notes");
        break;
    case Kind::contacts:
        setLook(content, "person.crop.circle", "heart.fill", "teal", "Contacts");
        break;
    }
    // The one test on the state: it chooses the steps, the primary button's title and its action
    // together, so these stay in agreement.
    const bool asking = state == ProviderAuthorization::notDetermined;
    content.steps = asking ? askingSteps(kind) : deniedSteps(kind);
    content.primaryGrants = asking;
    content.primaryTitle = asking ? QStringLiteral("Grant Access") : QStringLiteral("Open Settings");
    content.showsRecheck = hasRecheck;
    // Restart needs both the caller's flag and a state past asking: with hasRestart true, an
    // undetermined state still hides it. The recheck flag above passes through in any state.
    content.showsRestart = hasRestart && !asking;
    return content;
}

QStringList AccessCardContent::captions()
{
    return { QStringLiteral("Pretty please?"), QStringLiteral("I promise to be tidy!"), QStringLiteral("I'll be quick, I swear!"),
        QStringLiteral("Just a tiny peek?") };
}

AccessCardTexts::AccessCardTexts(QObject* parent)
    : QObject(parent)
{ }

QVariantMap AccessCardTexts::content(const QString& kind, const QString& state, bool hasRecheck, bool hasRestart)
{
    // Starting from calendar covers both that name and unknown ones. The comparison is
    // case-sensitive, so "Notes" reads as calendar. A new kind needs its own branch here.
    Kind parsedKind = Kind::calendar;
    if (kind == QLatin1String("reminders"))
        parsedKind = Kind::reminders;
    else if (kind == QLatin1String("notes"))
        parsedKind = Kind::notes;
    else if (kind == QLatin1String("contacts"))
        parsedKind = Kind::contacts;
    ProviderAuthorization parsedState = ProviderAuthorization::notDetermined;
    // Walks the enum's own table, so a state added there is recognised without a change here.
    for (const auto& [value, raw] : EnumTraits<ProviderAuthorization>::cases) {
        if (state == QLatin1String(raw))
            parsedState = value;
    }
    const AccessCardContent content = AccessCardContent::of(parsedKind, parsedState, hasRecheck, hasRestart);
    // The keys are looked up by name in QML, where a renamed one reads as undefined instead of
    // failing to build.
    return {
        { QStringLiteral("tileSymbol"), content.tileSymbol },
        { QStringLiteral("badgeSymbol"), content.badgeSymbol },
        { QStringLiteral("hue"), content.hue },
        { QStringLiteral("appName"), content.appName },
        { QStringLiteral("steps"), content.steps },
        { QStringLiteral("primaryTitle"), content.primaryTitle },
        { QStringLiteral("primaryGrants"), content.primaryGrants },
        { QStringLiteral("showsRecheck"), content.showsRecheck },
        { QStringLiteral("showsRestart"), content.showsRestart },
    };
}

} // namespace vantle

#include "moc_AccessCardContent.cpp"
