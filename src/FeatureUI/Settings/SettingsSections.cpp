/*
 * Keeps the settings sections and their groups in two fixed tables and looks sections up by raw
 * value. Each table is built at its first use and then shared by reference for the rest of the
 * run. The two are tied together by text alone: a section's last field has to equal the first text
 * of a pair in groups(). The fallback for unknown stored texts goes through the same lookup.
 */
#include "FeatureUI/Settings/SettingsSections.h"

namespace vantle::SettingsSections {

// Each entry fills the struct by position: raw value, title, subtitle, symbol, hue, group. All six
// are strings, so two swapped fields still compile and only show up on the page. Raw values have
// to be unique, since find() stops at the first match. They are also what SettingsPageModel hands
// to the navigation model, so after a renaming the old text no longer matches and shows as
// "general".
const QList<SettingsSectionInfo>& all()
{
    static const QList<SettingsSectionInfo> sections {
        { QStringLiteral("general"), QStringLiteral("General"),
            QStringLiteral("The welcome tour, startup, the taskbar and tray, the sidebar's pages, and software updates."),
            QStringLiteral("gearshape.fill"), QStringLiteral("gray"), QStringLiteral("app") },
        { QStringLiteral("appearance"), QStringLiteral("Appearance"), QStringLiteral("Mode, accent color, text size and decoration."),
            QStringLiteral("paintpalette.fill"), QStringLiteral("pink"), QStringLiteral("app") },
        { QStringLiteral("notch"), QStringLiteral("Notch"),
            QStringLiteral("How the notch panel opens, its hotkey, what it shows and where it appears."),
            QStringLiteral("menubar.dock.rectangle"), QStringLiteral("indigo"), QStringLiteral("app") },
        { QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("The period Home's Events and Reminders cards cover."),
            QStringLiteral("house.fill"), QStringLiteral("orange"), QStringLiteral("features") },
        { QStringLiteral("calendar"), QStringLiteral("Calendar"), QStringLiteral("Week layout, working hours and defaults for new events."),
            QStringLiteral("calendar"), QStringLiteral("red"), QStringLiteral("features") },
        { QStringLiteral("reminders"), QStringLiteral("Reminders"),
            QStringLiteral("The default list and what happens when you check one off."), QStringLiteral("checkmark.circle.fill"),
            QStringLiteral("green"), QStringLiteral("features") },
        { QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("Default folders, meeting notes and Notes access."),
            QStringLiteral("note.text"), QStringLiteral("yellow"), QStringLiteral("features") },
        { QStringLiteral("clipboard"), QStringLiteral("Clipboard"),
            QStringLiteral("Apps whose copies aren't saved to your clipboard history."), QStringLiteral("list.clipboard.fill"),
            QStringLiteral("orange"), QStringLiteral("features") },
        { QStringLiteral("focus"), QStringLiteral("Focus"), QStringLiteral("How Focus mode opens and closes, and the sound it plays."),
            QStringLiteral("scope"), QStringLiteral("purple"), QStringLiteral("features") },
        { QStringLiteral("permissions"), QStringLiteral("Permissions"), QStringLiteral("What Vantle can access, and why it needs it."),
            QStringLiteral("lock.shield.fill"), QStringLiteral("teal"), QStringLiteral("system") },
        { QStringLiteral("privacy"), QStringLiteral("Privacy"), QStringLiteral("The activity log and search index kept on this computer."),
            QStringLiteral("hand.raised.fill"), QStringLiteral("blue"), QStringLiteral("system") },
        { QStringLiteral("feedback"), QStringLiteral("Feedback"),
            QStringLiteral("Report a bug or share an idea, and see what you've sent."), QStringLiteral("exclamationmark.bubble.fill"),
            QStringLiteral("orange"), QStringLiteral("system") },
        { QStringLiteral("releaseNotes"), QStringLiteral("Release Notes"),
            QStringLiteral("Every version of Vantle and what changed in it."), QStringLiteral("doc.text.below.ecg"),
            QStringLiteral("purple"), QStringLiteral("system") },
        { QStringLiteral("about"), QStringLiteral("About"), QStringLiteral("Version, build and app icon."),
            QStringLiteral("info.circle.fill"), QStringLiteral("gray"), QStringLiteral("system") },
    };
    return sections;
}

// Walks the table from the top and returns a copy of the entry, so the caller may change or keep
// it without touching the table. "releaseNotes" is found, while "releasenotes" or the title
// "Release Notes" gives nullopt.
std::optional<SettingsSectionInfo> find(const QString& rawValue)
{
    for (const SettingsSectionInfo& section : all()) {
        if (section.rawValue == rawValue)
            return section;
    }
    return std::nullopt;
}

// The first text of a pair is the key that sections carry, the second the header. A new group
// needs its pair here before SettingsPageModel::groups() lists its sections; a pair that no
// section uses would come out there as a header with an empty list.
const QList<std::pair<QString, QString>>& groups()
{
    static const QList<std::pair<QString, QString>> list {
        { QStringLiteral("app"), QStringLiteral("App") },
        { QStringLiteral("features"), QStringLiteral("Features") },
        { QStringLiteral("system"), QStringLiteral("System") },
    };
    return list;
}

QString shown(const QString& stored)
{
    // "focus" comes back as "focus", while a text that names no section, such as "sound", becomes
    // "general". Callers look the result up without checking it, so the fallback has to remain a
    // raw value in all().
    return find(stored) ? stored : QStringLiteral("general");
}

} // namespace vantle::SettingsSections
