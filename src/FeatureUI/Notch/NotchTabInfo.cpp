/*
 * Lets QML reach the enum-based tab tables through strings, and finds, describes and precompiles
 * the tab views. Lookups parse the raw value first and give an empty result when it does not
 * parse, so QML never handles the enums. For the views, a tab's raw value leads to a type name,
 * and the type name to a resource URL; prepareViews() walks that same path for each tab.
 */
#include "FeatureUI/Notch/NotchTabInfo.h"

#include "FeatureUI/Notch/NotchTab.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>

namespace vantle {

NotchTabInfo::NotchTabInfo(QObject* parent)
    : QObject(parent)
{ }

QString NotchTabInfo::title(const QString& tab)
{
    const std::optional<NotchTab> t = fromRawValue<NotchTab>(tab);
    return t ? tabTitle(*t) : QString();
}

QString NotchTabInfo::symbol(const QString& tab)
{
    const std::optional<NotchTab> t = fromRawValue<NotchTab>(tab);
    return t ? tabSymbol(*t) : QString();
}

QString NotchTabInfo::hue(const QString& tab)
{
    const std::optional<NotchTab> t = fromRawValue<NotchTab>(tab);
    return t ? rawValue(tabHue(*t)) : QString();
}

QString NotchTabInfo::quickAddKind(const QString& tab)
{
    const std::optional<NotchTab> t = fromRawValue<NotchTab>(tab);
    // Two steps can come up empty, an unknown tab or a tab without quick add, and the caller sees
    // the same empty string for both.
    const std::optional<QuickAddKind> kind = t ? tabQuickAddKind(*t) : std::nullopt;
    return kind ? rawValue(*kind) : QString();
}

QString NotchTabInfo::kindTab(const QString& kind)
{
    const std::optional<QuickAddKind> k = fromRawValue<QuickAddKind>(kind);
    return k ? rawValue(quickAddTab(*k)) : QString();
}

QString NotchTabInfo::placeholder(const QString& kind)
{
    const std::optional<QuickAddKind> k = fromRawValue<QuickAddKind>(kind);
    return k ? quickAddPlaceholder(*k) : QString();
}

QString NotchTabInfo::kindSymbol(const QString& kind)
{
    const std::optional<QuickAddKind> k = fromRawValue<QuickAddKind>(kind);
    return k ? quickAddSymbol(*k) : QString();
}

QString NotchTabInfo::keyEquivalent(const QString& kind)
{
    const std::optional<QuickAddKind> k = fromRawValue<QuickAddKind>(kind);
    return k ? QString(quickAddKeyEquivalent(*k)) : QString();
}

QString NotchTabInfo::positionKey(int index)
{
    // Clamping comes before the addition: index 0 gives "1", 8 and 12 both give "9", and a
    // negative index gives "1".
    return QString::number(std::clamp(index, 0, 8) + 1);
}

QUrl NotchTabInfo::viewUrl(const QString& typeName)
{
    // The resource tree is scanned once and kept for the life of the process. A scan that finds
    // nothing leaves the hash empty, so the next call scans again.
    static QHash<QString, QUrl> found;
    if (found.isEmpty()) {
        QDirIterator files(QStringLiteral(":/Vantle/Notch"), { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The directory is dropped from the key, so view file names must be unique across
            // subfolders; a later duplicate replaces the earlier one. The path starts with ":/",
            // and the prefix makes it a "qrc:/" URL.
            found.insert(QFileInfo(path).completeBaseName(), QUrl(QStringLiteral("qrc") + path));
        }
    }
    return found.value(typeName);
}

// These names must equal the QML file names without their suffix, because viewUrl() looks them up
// by that key.
QString NotchTabInfo::viewName(const QString& tab)
{
    const std::optional<NotchTab> t = fromRawValue<NotchTab>(tab);
    if (!t)
        return {};
    switch (*t) {
    case NotchTab::Calendar:
        return QStringLiteral("NotchCalendarTabView");
    case NotchTab::Reminders:
        return QStringLiteral("NotchRemindersTabView");
    case NotchTab::Notes:
        return QStringLiteral("NotchNotesTabView");
    case NotchTab::Clipboard:
        return QStringLiteral("NotchClipboardTabView");
    case NotchTab::Focus:
        return QStringLiteral("NotchFocusTabView");
    }
    return {};
}

QVariantMap NotchTabInfo::viewInputs(const QString& tab, const QVariantMap& offered)
{
    QStringList names { QStringLiteral("services") };
    // An unknown tab is treated as Clipboard, the case that adds no names. For "focus" the list
    // becomes services, timer, actions.
    switch (fromRawValue<NotchTab>(tab).value_or(NotchTab::Clipboard)) {
    case NotchTab::Calendar:
        names << QStringLiteral("model") << QStringLiteral("agenda") << QStringLiteral("actions") << QStringLiteral("tabModel");
        break;
    case NotchTab::Reminders:
    case NotchTab::Notes:
        names << QStringLiteral("model") << QStringLiteral("actions") << QStringLiteral("tabModel");
        break;
    case NotchTab::Focus:
        names << QStringLiteral("timer") << QStringLiteral("actions");
        break;
    case NotchTab::Clipboard:
        break;
    }
    QVariantMap inputs;
    // A name absent from the offer is still inserted, with an invalid QVariant, so the set of keys
    // depends on the tab alone.
    for (const QString& name : names)
        inputs.insert(name, offered.value(name));
    return inputs;
}

void NotchTabInfo::prepareViews(QObject* inEngineOf)
{
    QQmlEngine* engine = inEngineOf ? qmlEngine(inEngineOf) : nullptr;
    static const char* const kPrepared = "vantleNotchViewsPrepared";
    // Without an engine nothing is marked, so a later call with an object that has one can still
    // do the work.
    if (!engine || engine->property(kPrepared).toBool())
        return;
    // The mark sits on the engine itself, so a second engine prepares its own views.
    engine->setProperty(kPrepared, true);
    QStringList names { QStringLiteral("NotchHeaderView") };
    // Going through all enum cases means a new tab is included once viewName() knows it.
    for (const NotchTab tab : allCases<NotchTab>())
        names << viewName(rawValue(tab));
    for (const QString& name : names) {
        // A view with no file in the module gives an empty URL and is passed over.
        const QUrl url = viewUrl(name);
        // Held by the engine, so the compiled type is never let go.
        if (!url.isEmpty())
            new QQmlComponent(engine, url, QQmlComponent::Asynchronous, engine);
    }
}

// Takes plain strings rather than parsing an enum; the match is exact and case-sensitive, and
// other kinds give an empty string.
QString NotchTabInfo::hitSymbol(const QString& itemKind)
{
    if (itemKind == QLatin1String("event"))
        return QStringLiteral("calendar");
    if (itemKind == QLatin1String("reminder"))
        return QStringLiteral("checkmark.circle");
    if (itemKind == QLatin1String("note"))
        return QStringLiteral("note.text");
    if (itemKind == QLatin1String("reminderList"))
        return QStringLiteral("list.bullet");
    return {};
}

} // namespace vantle

#include "moc_NotchTabInfo.cpp"
