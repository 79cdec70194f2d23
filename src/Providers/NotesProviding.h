#pragma once

#include "CoreModels/NoteAccount.h"
#include "CoreModels/NoteContent.h"
#include "CoreModels/NoteFolder.h"
#include "CoreModels/NoteSummary.h"
#include "CoreModels/NotesAccessMode.h"
#include "CoreModels/NotesObjectID.h"
#include "Providers/ChangeStream.h"

#include <QCoroTask>
#include <QList>

#include <optional>

namespace vantle {

// Read access to the notes. Every failure is a ProviderError; every method
// may be called at any time, concurrently with the others.
class NotesProviding
{
public:
    virtual ~NotesProviding() = default;

    // How notes can be read right now. Never fails.
    virtual QCoro::Task<NotesAccessMode> accessMode() = 0;
    virtual QCoro::Task<QList<NoteAccount>> accounts() = 0;
    // The folders of every account.
    virtual QCoro::Task<QList<NoteFolder>> folders() = 0;
    // The summaries of one folder, or of every note when `folderID` is nullopt.
    virtual QCoro::Task<QList<NoteSummary>> notes(std::optional<NotesObjectID> folderID) = 0;
    // The body of one note, with its truncation flag and source.
    virtual QCoro::Task<NoteContent> content(NotesObjectID noteID) = 0;
    // A new, independent stream that signals every later change of the notes
    // data. Returns at once.
    virtual ChangeStream changes() = 0;

    // Give the notes app a chance to sync with the cloud because notes are
    // being browsed; returns without waiting. Does nothing unless overridden.
    virtual QCoro::Task<void> requestCloudSync();
    // Give the notes app a chance to upload pending local changes now;
    // returns without waiting. Does nothing unless overridden.
    virtual QCoro::Task<void> flushCloudSync();

protected:
    NotesProviding() = default;
    NotesProviding(const NotesProviding&) = default;
    NotesProviding& operator=(const NotesProviding&) = default;
};

} // namespace vantle
