/*
 * Turns the pending version and the notch state into a list of menu entries in display order. The
 * constructor does all the work and nothing changes the list afterwards, so a change of either
 * input needs a new model. The version passes through whatsNewTitle(), which cuts it and then
 * escapes it.
 */
#include "App/StatusMenuModel.h"

namespace vantle {

namespace {

StatusMenuEntry item(const QString& title, StatusMenuAction action, QKeySequence shortcut = {})
{
    StatusMenuEntry entry;
    entry.title = title;
    entry.action = action;
    entry.shortcut = std::move(shortcut);
    return entry;
}

StatusMenuEntry separator()
{
    StatusMenuEntry entry;
    entry.kind = StatusMenuEntry::Kind::separator;
    return entry;
}

} // namespace

QString StatusMenuModel::whatsNewTitle(const QString& version)
{
    QString shown = version;
    // The cut comes before the escaping, so a doubled "&" is never halved and the finished text
    // may exceed the limit.
    if (shown.size() > kMaxVersionLength) {
        // Lengths count UTF-16 units: if unit 32 is the first half of a pair, the cut moves to 31
        // and the whole character goes.
        qsizetype cut = kMaxVersionLength;
        // Never split a surrogate pair.
        if (shown.at(cut - 1).isHighSurrogate())
            --cut;
        shown.truncate(cut);
    }
    // QMenu reads "&" as a mnemonic marker; the version is shown as it is.
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("What's New in ") + shown;
}

StatusMenuModel::StatusMenuModel(const std::optional<QString>& quietVersion, bool notchEnabled)
{
    // Tests presence, not content: an empty version still gets the entry.
    if (quietVersion) {
        m_entries << item(whatsNewTitle(*quietVersion), StatusMenuAction::openWhatsNew);
        m_entries << separator();
    }
    m_entries << item(QStringLiteral("Open Vantle"), StatusMenuAction::openApp);
    if (notchEnabled) {
        StatusMenuEntry quickAdd;
        quickAdd.kind = StatusMenuEntry::Kind::submenu;
        quickAdd.title = QStringLiteral("Quick Add");
        quickAdd.children << item(QStringLiteral("New Event"), StatusMenuAction::quickAddEvent)
                          << item(QStringLiteral("New Reminder"), StatusMenuAction::quickAddReminder)
                          << item(QStringLiteral("New Note"), StatusMenuAction::quickAddNote);
        m_entries << quickAdd;
    }
    m_entries << separator();
    m_entries << item(QStringLiteral("Settings…"), StatusMenuAction::openSettings, QKeySequence(Qt::CTRL | Qt::Key_Comma));
    m_entries << item(QStringLiteral("Quit Vantle"), StatusMenuAction::quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
}

} // namespace vantle
