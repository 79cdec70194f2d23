#pragma once

#include "CoreModels/NoteContent.h"
#include "CoreModels/NoteSummary.h"
#include "Persistence/SearchDocument.h"
#include "Platform/Clock.h"
#include "SearchIndexing/SignatureIndexer.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vantle {

class NotesProviding;

// A note's entry is stale when its modification date moved (absent equals absent).
struct NoteIndexSignature {
    std::optional<QDateTime> modificationDate;

    friend bool operator==(const NoteIndexSignature&, const NoteIndexSignature&) = default;
};

// Keeps the `note` entries of the search index in step with the notes: one
// entry per note that is not locked, with its plain text as body. Bodies are
// loaded only for notes whose modification date moved, at most
// `contentConcurrency` at a time; a body that fails to load drops that note
// from the pass and is tried again at the next one.
class NoteIndexer final : public SignatureIndexer<NoteIndexSignature>
{
public:
    using Signature = NoteIndexSignature;
    using Loaded = std::pair<NoteSummary, NoteContent>;

    NoteIndexer(std::shared_ptr<NotesProviding> notes, std::shared_ptr<SearchIndexStore> store, int contentConcurrency,
        std::shared_ptr<Clock> clock = Clock::system());

    [[nodiscard]] static SearchDocument document(
        const NoteSummary& summary, const NoteContent& content, const std::optional<QString>& folderName, const QDateTime& now);

    // The bodies that could be loaded, in the order their loads finished,
    // never more than `width` loads outstanding (a width below 1 counts as 1).
    // Each finished load starts the next, until `stopping` says so: then the
    // loads under way end and what they loaded is returned. Never fails.
    [[nodiscard]] static QCoro::Task<QList<Loaded>> fetchContents(
        std::shared_ptr<NotesProviding> notes, QList<NoteSummary> summaries, int width, std::function<bool()> stopping = {});

private:
    QCoro::Task<bool> hasAccess() override;
    QCoro::Task<Fetch> fetch(std::optional<Signatures> previous) override;
    ChangeStream providerChanges() override;
    struct Folders {
        QHash<QString, QString> names; // by id
        QSet<QString> recentlyDeleted; // ids of the accounts' Recently Deleted
    };
    // Empty when the folders cannot be read: the notes then have no container.
    QCoro::Task<Folders> readFolders();

    const std::shared_ptr<NotesProviding> m_notes;
    const int m_contentConcurrency;
    const std::shared_ptr<Clock> m_clock;
};

} // namespace vantle
