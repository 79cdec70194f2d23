#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>

namespace vantle {

// What a chosen tray menu entry does.
enum class StatusMenuAction { none, openWhatsNew, openApp, quickAddEvent, quickAddReminder, quickAddNote, openSettings, quit };

struct StatusMenuEntry {
    enum class Kind { action, separator, submenu };

    Kind kind = Kind::action;
    // Menu text as QMenu takes it: a literal "&" is already doubled.
    QString title;
    QKeySequence shortcut;
    StatusMenuAction action = StatusMenuAction::none;
    QList<StatusMenuEntry> children;

    bool operator==(const StatusMenuEntry&) const = default;
};

// The tray menu for one state: the What's New entry while a quiet notice is
// pending, Quick Add while the notch is on. Pure, so the menu is rebuilt from
// it whenever either input changes.
class StatusMenuModel
{
public:
    // A version longer than this is cut: it comes from the release-notes
    // service and must not stretch the menu.
    static constexpr qsizetype kMaxVersionLength = 32;

    StatusMenuModel(const std::optional<QString>& quietVersion, bool notchEnabled);

    [[nodiscard]] const QList<StatusMenuEntry>& entries() const { return m_entries; }

    // "What's New in <version>" as plain menu text.
    [[nodiscard]] static QString whatsNewTitle(const QString& version);

private:
    QList<StatusMenuEntry> m_entries;
};

} // namespace vantle
