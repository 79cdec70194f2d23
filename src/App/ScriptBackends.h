#pragma once

#include <QObject>

#include <memory>

namespace vantle {

class LocalNotesStore;

// The native stand-ins for the applications our provider scripts address:
// "Notes" over our notes library and "Reminders" over the event store. Both
// are registered with the script host for the life of this object, so a
// script call made before start-up or after shut-down fails like a call to an
// application that is not running.
class ScriptBackends final : public QObject
{
    Q_OBJECT

public:
    explicit ScriptBackends(QObject* parent = nullptr);
    ~ScriptBackends() override;

    // The notes library the Notes backend runs on; null when it could not be
    // opened (logged), in which case only the Reminders backend is there.
    [[nodiscard]] const std::shared_ptr<LocalNotesStore>& notesStore() const { return m_notes; }

Q_SIGNALS:
    // A script asked to show a note ("showInNotes").
    void showNoteRequested(const QString& noteID);

private:
    std::shared_ptr<LocalNotesStore> m_notes;
};

} // namespace vantle
