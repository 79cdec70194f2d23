#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/EnumTraits.h"
#include "CoreModels/NoteAccount.h"
#include "CoreModels/NoteFolder.h"
#include "CoreModels/NoteSummary.h"
#include "CoreModels/NotesAccessMode.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "FeatureUI/NoteEditor/NotesModelAccess.h"
#include "Persistence/SearchHit.h"
#include "Platform/WakeScheduler.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class NotesProviding;
class SearchIndexStore;

enum class NotesFilter { all, pinned, recentlyEdited };
template<> struct EnumTraits<NotesFilter> {
    static constexpr const char* name = "NotesFilter";
    static constexpr std::array cases {
        std::pair { NotesFilter::all, "all" },
        std::pair { NotesFilter::pinned, "pinned" },
        std::pair { NotesFilter::recentlyEdited, "recentlyEdited" },
    };
};
[[nodiscard]] QString title(NotesFilter filter);

enum class NotesSortOption { recent, title, created };
template<> struct EnumTraits<NotesSortOption> {
    static constexpr const char* name = "NotesSortOption";
    static constexpr std::array cases {
        std::pair { NotesSortOption::recent, "recent" },
        std::pair { NotesSortOption::title, "title" },
        std::pair { NotesSortOption::created, "created" },
    };
};
[[nodiscard]] QString title(NotesSortOption option);

// The direction of the creation-date order; reverse lists the newest first.
enum class NotesSortOrder { forward, reverse };
template<> struct EnumTraits<NotesSortOrder> {
    static constexpr const char* name = "NotesSortOrder";
    static constexpr std::array cases {
        std::pair { NotesSortOrder::forward, "forward" },
        std::pair { NotesSortOrder::reverse, "reverse" },
    };
};

// The notes page's list: every account, folder and note summary of the notes
// provider, kept current from its change stream (400 ms debounce, applied
// only when the list-relevant data changed), and the page's list state:
// filter, sort, folder, search. Moves and deletions show at once through
// pending placements until the provider reports them or 8 s pass. What the
// page lists (`displayedNotes`) is rebuilt when one of its inputs changes
// and published as a keyed list, never recomputed on read. Every field
// notifies only when its value changes. It never writes to the provider;
// pinning goes through the services' perform. Main thread only.
class NotesModel : public QObject, public NotesModelAccess
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the notes page")

    // "full", "limited" or "unavailable"; with the limited reason's raw value
    // and the unavailable message.
    Q_PROPERTY(QString access READ accessText NOTIFY accessModeChanged FINAL)
    Q_PROPERTY(QString limitedReason READ limitedReasonText NOTIFY accessModeChanged FINAL)
    Q_PROPERTY(QString unavailableMessage READ unavailableMessage NOTIFY accessModeChanged FINAL)
    Q_PROPERTY(bool canPin READ canPin NOTIFY accessModeChanged FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged FINAL)
    Q_PROPERTY(QString filter READ filterText WRITE setFilterText NOTIFY filterChanged FINAL)
    Q_PROPERTY(QString sortOption READ sortOptionText WRITE setSortOptionText NOTIFY sortOptionChanged FINAL)
    Q_PROPERTY(QString createdOrder READ createdOrderText WRITE setCreatedOrderText NOTIFY createdOrderChanged FINAL)
    // Empty while every folder is listed.
    Q_PROPERTY(QString selectedFolderID READ selectedFolderIDText WRITE setSelectedFolderIDText NOTIFY selectedFolderIDChanged FINAL)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    // Roles: noteID, title (as shown), storedTitle, snippet, modified (a date
    // or undefined), isPinned, isLocked, tags (the first four hashtags),
    // thumbnail (a local file address or "").
    Q_PROPERTY(vantle::KeyedListModel* displayedNotes READ displayedNotes CONSTANT FINAL)
    Q_PROPERTY(QString firstDisplayedID READ firstDisplayedID NOTIFY displayedChanged FINAL)
    Q_PROPERTY(bool isDisplayedEmpty READ isDisplayedEmpty NOTIFY displayedChanged FINAL)

public:
    // A move or deletion shown before the provider reports it; no folder
    // shows the note as gone.
    struct PendingPlacement {
        std::optional<NotesObjectID> folderID;
        QDateTime since;
    };
    using Placements = QHash<QString, PendingPlacement>;

    struct Fingerprint {
        qsizetype noteCount = 0;
        qsizetype folderCount = 0;
        quint64 contentHash = 0;
        bool operator==(const Fingerprint&) const = default;
    };

    // A search of the index for notes: the hits of a text; a failure counts as none.
    using Search = std::function<QCoro::Task<QList<SearchHit>>(QString)>;

    struct Seams {
        std::function<QDateTime()> now;
        std::shared_ptr<WakeScheduler> wakes;
        CalendarHelper calendar = CalendarHelper::current();
        // Whether native note writes are switched on (pinning is offered).
        std::function<bool()> nativeWrites;
    };
    [[nodiscard]] static Seams systemSeams();
    // The index's note search (limit 50); without an index every search fails.
    [[nodiscard]] static Search indexSearch(std::shared_ptr<SearchIndexStore> index);

    static constexpr std::chrono::milliseconds reloadDebounce { 400 };
    static constexpr std::chrono::milliseconds searchDebounce { 150 };
    static constexpr qint64 placementLifetimeMs = 8000;

    NotesModel(std::shared_ptr<NotesProviding> provider, Search search, Seams seams, QObject* parent = nullptr);
    ~NotesModel() override;

    // NotesModelAccess
    QCoro::Task<NoteContent> content(NotesObjectID noteID) override;
    // Reads everything again and publishes it unconditionally, unless a later
    // reload began meanwhile.
    QCoro::Task<void> reload() override;
    [[nodiscard]] NotesAccessMode accessMode() const override { return m_accessMode; }
    [[nodiscard]] QList<NoteFolder> folders() const override { return m_folders; }
    QCoro::Task<void> setPinned(NotesObjectID noteID, bool pinned, AppServices& services) override;

    // Follows the change stream, loads once and asks for a cloud sync; later calls do nothing.
    Q_INVOKABLE void start();

    [[nodiscard]] QString accessText() const;
    [[nodiscard]] QString limitedReasonText() const;
    [[nodiscard]] QString unavailableMessage() const;
    [[nodiscard]] bool canPin() const;
    [[nodiscard]] bool hasLoaded() const { return m_hasLoaded; }
    [[nodiscard]] const QList<NoteAccount>& accounts() const { return m_accounts; }
    [[nodiscard]] const QList<NoteSummary>& notes() const { return m_notes; }
    [[nodiscard]] const std::optional<QSet<QString>>& searchResultIDs() const { return m_searchResultIDs; }
    [[nodiscard]] const Placements& pendingPlacements() const { return m_placements; }

    [[nodiscard]] NotesFilter filter() const { return m_filter; }
    void setFilter(NotesFilter filter);
    [[nodiscard]] QString filterText() const { return rawValue(m_filter); }
    void setFilterText(const QString& text);
    [[nodiscard]] NotesSortOption sortOption() const { return m_sortOption; }
    void setSortOption(NotesSortOption option);
    [[nodiscard]] QString sortOptionText() const { return rawValue(m_sortOption); }
    void setSortOptionText(const QString& text);
    [[nodiscard]] NotesSortOrder createdOrder() const { return m_createdOrder; }
    void setCreatedOrder(NotesSortOrder order);
    [[nodiscard]] QString createdOrderText() const { return rawValue(m_createdOrder); }
    void setCreatedOrderText(const QString& text);
    [[nodiscard]] const std::optional<NotesObjectID>& selectedFolderID() const { return m_selectedFolderID; }
    void setSelectedFolderID(std::optional<NotesObjectID> folderID);
    [[nodiscard]] QString selectedFolderIDText() const;
    void setSelectedFolderIDText(const QString& text);
    [[nodiscard]] const QString& searchText() const { return m_searchText; }
    // Every assignment schedules a search, also of an equal text.
    void setSearchText(const QString& text);

    [[nodiscard]] KeyedListModel* displayedNotes() const { return m_displayed.get(); }
    [[nodiscard]] const QList<NoteSummary>& displayedList() const { return m_displayedList; }
    [[nodiscard]] QString firstDisplayedID() const;
    [[nodiscard]] bool isDisplayedEmpty() const { return m_displayedList.isEmpty(); }

    // The first note of `notes` with that id.
    [[nodiscard]] std::optional<NoteSummary> note(const QString& appleScriptID) const;
    [[nodiscard]] std::optional<QString> folderName(const std::optional<NotesObjectID>& folderID) const;
    [[nodiscard]] QList<NoteFolder> orderedFolders(const NotesObjectID& accountID) const;

    void applyMove(const NotesObjectID& noteID, const NotesObjectID& folderID);
    void applyDelete(const NotesObjectID& noteID);
    QCoro::Task<void> discardPending(NotesObjectID noteID);

    // The rules, free of model state.
    [[nodiscard]] static QList<NoteSummary> filtered(const QList<NoteSummary>& notes, const std::optional<NotesObjectID>& folderID,
        const QSet<QString>& descendantFolderIDs, const QSet<QString>& recentlyDeletedFolderIDs, NotesFilter filter,
        const std::optional<QSet<QString>>& searchResultIDs, const QDateTime& now, const CalendarHelper& calendar);
    [[nodiscard]] static QList<NoteSummary> sorted(QList<NoteSummary> notes, NotesSortOption option, NotesSortOrder createdOrder);
    // Ids (script ids) of every folder below the given one; a cycle ends the walk.
    [[nodiscard]] static QSet<QString> descendantFolderIDs(const std::optional<NotesObjectID>& folderID, const QList<NoteFolder>& folders);
    [[nodiscard]] static QList<NoteFolder> orderedFolders(const NotesObjectID& accountID, const QList<NoteFolder>& folders);
    // The tree below a folder, depth first, by name; a folder already emitted is not emitted again.
    [[nodiscard]] static QList<NoteFolder> children(const NotesObjectID& folderID, const QList<NoteFolder>& folders);
    [[nodiscard]] static Fingerprint fingerprint(const QList<NoteSummary>& notes, const QList<NoteFolder>& folders);
    // Prunes the placements that are shown or 8 s old at `now`, then applies the rest.
    [[nodiscard]] static QList<NoteSummary> applyingPending(const QList<NoteSummary>& notes, Placements& placements, const QDateTime& now);

signals:
    void accessModeChanged();
    void hasLoadedChanged();
    void accountsChanged();
    void foldersChanged();
    void notesChanged();
    void filterChanged();
    void sortOptionChanged();
    void createdOrderChanged();
    void selectedFolderIDChanged();
    void searchTextChanged();
    void searchResultIDsChanged();
    // After every rebuild of the displayed list that changed it.
    void displayedChanged();

private:
    struct Read {
        NotesAccessMode mode;
        std::optional<QList<NoteAccount>> accounts;
        std::optional<QList<NoteFolder>> folders;
        std::optional<QList<NoteSummary>> notes;
    };
    static QCoro::Task<Read> readAll(std::shared_ptr<NotesProviding> provider);
    QCoro::Task<void> load(bool conditional);
    void publish(Read read);
    void scheduleDebouncedReload();
    void scheduleSearch();
    QCoro::Task<void> runSearch(QString text, ReloadGeneration::Ticket ticket);
    void place(const NotesObjectID& noteID, std::optional<NotesObjectID> folderID);
    void setNotes(QList<NoteSummary> notes);
    void setSearchResults(std::optional<QSet<QString>> ids);
    void rebuildDisplayed();

    std::shared_ptr<NotesProviding> m_provider;
    Search m_search;
    Seams m_seams;

    NotesAccessMode m_accessMode = NotesAccessMode::full();
    QList<NoteAccount> m_accounts;
    QList<NoteFolder> m_folders;
    QList<NoteSummary> m_notes;
    bool m_hasLoaded = false;
    NotesFilter m_filter = NotesFilter::all;
    NotesSortOption m_sortOption = NotesSortOption::recent;
    NotesSortOrder m_createdOrder = NotesSortOrder::reverse;
    std::optional<NotesObjectID> m_selectedFolderID;
    QString m_searchText;
    std::optional<QSet<QString>> m_searchResultIDs;

    // The notes as last read, before the placements: what a failed read keeps.
    QList<NoteSummary> m_lastNotesRead;
    std::optional<Fingerprint> m_lastFingerprint;
    Placements m_placements;
    ReloadGeneration m_loads;
    ReloadGeneration m_searches;
    std::unique_ptr<WakeScheduler::Pending> m_reloadWake;
    std::unique_ptr<WakeScheduler::Pending> m_searchWake;
    ChangeFollower m_follower;
    bool m_started = false;

    QList<NoteSummary> m_displayedList;
    QHash<QString, KeyedListModel::Row> m_rowCache;
    std::unique_ptr<KeyedListModel> m_displayed;
};

} // namespace vantle
