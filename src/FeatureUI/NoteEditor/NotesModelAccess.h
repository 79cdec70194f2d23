#pragma once

#include "CoreModels/NoteContent.h"
#include "CoreModels/NoteFolder.h"
#include "CoreModels/NotesAccessMode.h"
#include "CoreModels/NotesObjectID.h"

#include <QCoroTask>
#include <QList>

namespace vantle {

class AppServices;

// What the note editor needs of the notes list: bodies, a reload after each
// write, the access mode and folders, and pinning. The notes page's list
// model provides it; ProviderNotesModelAccess stands in over the services'
// notes provider where no page model exists.
class NotesModelAccess
{
public:
    virtual ~NotesModelAccess() = default;

    // The note's body; provider errors pass through.
    virtual QCoro::Task<NoteContent> content(NotesObjectID noteID) = 0;
    // Reads the list again; never throws.
    virtual QCoro::Task<void> reload() = 0;
    [[nodiscard]] virtual NotesAccessMode accessMode() const = 0;
    [[nodiscard]] virtual QList<NoteFolder> folders() const = 0;
    virtual QCoro::Task<void> setPinned(NotesObjectID noteID, bool pinned, AppServices& services) = 0;
};

class ProviderNotesModelAccess final : public NotesModelAccess
{
public:
    explicit ProviderNotesModelAccess(AppServices& services);

    QCoro::Task<NoteContent> content(NotesObjectID noteID) override;
    QCoro::Task<void> reload() override;
    [[nodiscard]] NotesAccessMode accessMode() const override { return m_accessMode; }
    [[nodiscard]] QList<NoteFolder> folders() const override { return m_folders; }
    QCoro::Task<void> setPinned(NotesObjectID noteID, bool pinned, AppServices& services) override;

private:
    AppServices& m_services;
    NotesAccessMode m_accessMode;
    QList<NoteFolder> m_folders;
};

} // namespace vantle
