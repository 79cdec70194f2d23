/*
 * Derives what the clipboard page shows from the history and the page's own state: kind, sources,
 * query, selection and pin order. A filter or query setter ignores an unchanged value, stores a
 * new one, emits stateChanged and calls recompute, which rebuilds counts, source lists, rows and
 * messages together and ends with derivedChanged. The bulk actions hand the selected clips to the
 * history in coroutines and clear the selection when it has finished, provided the page still
 * exists. Without a history the page is empty and those actions return at once.
 */
#include "FeatureUI/ClipboardPage/ClipboardPageModel.h"

#include "FeatureUI/Clipboard/ClipText.h"
#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"

#include <QHash>
#include <QLocale>

#include <array>
#include <chrono>

namespace vantle {

namespace ClipboardFilter {

namespace {

// The one table behind both fromRaw and raw, so a new kind needs a row here as well as a case in
// admits and noun.
constexpr std::array<std::pair<Kind, const char*>, 6> kRaw { {
    { Kind::all, "all" },
    { Kind::pinned, "pinned" },
    { Kind::text, "text" },
    { Kind::links, "links" },
    { Kind::images, "images" },
    { Kind::files, "files" },
} };

// Case-insensitive with accents significant, over the composed forms.
bool containsText(const QString& text, const QString& needle)
{
    // Only the text is composed here. The needle must arrive composed already, as clips prepares
    // it once before its loop.
    return text.normalized(QString::NormalizationForm_C).contains(needle, Qt::CaseInsensitive);
}

} // namespace

// The match is exact, case included: "links" is found, "Links" gives none, and setFilter then
// leaves the page as it was.
std::optional<Kind> fromRaw(const QString& raw)
{
    for (const auto& [kind, name] : kRaw) {
        if (raw == QLatin1String(name))
            return kind;
    }
    return std::nullopt;
}

QString raw(Kind kind)
{
    for (const auto& [each, name] : kRaw) {
        if (each == kind)
            return QLatin1String(name);
    }
    return QStringLiteral("all");
}

bool admits(Kind kind, const ClipboardItem& clip)
{
    switch (kind) {
    case Kind::all:
        return true;
    case Kind::pinned:
        return clip.isPinned;
    case Kind::text:
        return clip.kind == ClipboardKind::text;
    case Kind::links:
        return clip.kind == ClipboardKind::link;
    case Kind::images:
        return clip.kind == ClipboardKind::image;
    case Kind::files:
        return clip.kind == ClipboardKind::file;
    }
    return false;
}

QList<ClipboardItem> clips(const QList<ClipboardItem>& items, Kind kind, const std::optional<QString>& appID,
    const std::optional<QString>& websiteID, const QString& query)
{
    // A query of blanks alone becomes an empty needle, which switches the text test below off
    // rather than matching nothing.
    const QString needle = ClipText::trimmedHorizontally(query).normalized(QString::NormalizationForm_C);
    // Pinned clips lead every list, in their pinned order; the others
    // follow newest first.
    QList<ClipboardItem> candidates = ClipboardHistory::pinnedInOrder(items);
    if (kind != Kind::pinned) {
        for (const ClipboardItem& clip : items) {
            if (!clip.isPinned)
                candidates.append(clip);
        }
    }
    QList<ClipboardItem> result;
    for (const ClipboardItem& clip : candidates) {
        // Under the pinned kind the candidates were taken from the pinned list alone, so the kind
        // test has nothing left to drop.
        if (kind != Kind::pinned && !admits(kind, clip))
            continue;
        if (appID && ClipboardSources::appID(clip) != *appID)
            continue;
        // The website counts only among links. Under another kind an id passed here is ignored, so
        // a text clip is not dropped for having no website.
        if (websiteID && kind == Kind::links && ClipboardSources::website(clip) != websiteID)
            continue;
        // One hit is enough, in the clip's text or in the name of its source app: "mail" finds a
        // clip copied from Mail whose text lacks the word. A clip without an app name is judged by
        // its text alone.
        if (!needle.isEmpty() && !containsText(clip.text, needle) && !(clip.sourceAppName && containsText(*clip.sourceAppName, needle)))
            continue;
        result.append(clip);
    }
    return result;
}

} // namespace ClipboardFilter

namespace {

using ClipboardFilter::Kind;

constexpr int kCopiedTogetherToastMs = 2000;

QString plural(int count, const QString& one, const QString& many)
{
    // Only exactly 1 takes the singular, so zero reads "0 clips".
    return count == 1 ? one : many;
}

QString noun(Kind kind)
{
    switch (kind) {
    case Kind::all:
        return QStringLiteral("clips");
    case Kind::pinned:
        return QStringLiteral("pinned clips");
    case Kind::text:
        return QStringLiteral("text clips");
    case Kind::links:
        return QStringLiteral("links");
    case Kind::images:
        return QStringLiteral("images");
    case Kind::files:
        return QStringLiteral("files");
    }
    return QStringLiteral("clips");
}

// The setters take an empty string to mean no filter. Turning it into an empty optional lets them
// compare it with the stored filter directly, so clearing a filter that is not set counts as no
// change.
std::optional<QString> nonEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Null when the singleton or its services are not there. The constructor accepts that and the page
// stays empty.
ClipboardHistory* installedHistory()
{
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    return services ? services->clipboard() : nullptr;
}

ClipboardPageModel::ToastSink installedToasts()
{
    // The services are looked up when a toast is shown, not captured when the sink is made, so a
    // message that comes after they are gone is dropped instead of reaching a dead pointer.
    return [](const QString& message, int durationMs) {
        AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
        if (services)
            services->showMessage(message, std::chrono::milliseconds(durationMs));
    };
}

} // namespace

ClipboardPageModel::ClipboardPageModel(QObject* parent)
    : ClipboardPageModel(installedHistory(), UserDefaults::standard(), installedToasts(), parent)
{ }

ClipboardPageModel::ClipboardPageModel(ClipboardHistory* history, UserDefaults& defaults, ToastSink toast, QObject* parent)
    : QObject(parent)
    , m_history(history)
    , m_defaults(defaults)
    , m_toast(std::move(toast))
    , m_tip(MultiSelectTips::shared().clipboardMultiSelect())
    , m_appSidebarExpanded(readDefault(defaults, PreferenceKey::clipboardAppSidebarExpanded))
    , m_displayed(std::make_unique<KeyedListModel>(roles()))
{
    if (m_history) {
        connect(m_history, &ClipboardHistory::itemsChanged, this, &ClipboardPageModel::recompute);
        connect(m_history, &ClipboardHistory::hasLoadedChanged, this, &ClipboardPageModel::recompute);
    }
    // The first fill, needed because the history may already hold its clips and send no signal for
    // them. The row model has to exist by now, since recompute writes into it.
    recompute();
}

ClipboardPageModel::~ClipboardPageModel() = default;

QStringList ClipboardPageModel::roles()
{
    // The role names come from the row of a blank clip, so they follow whatever rowFor puts in.
    // The extra "isSelected" must keep the spelling recompute uses when it adds the value to each
    // row.
    QStringList names = ClipboardHistory::rowFor(ClipboardItem {}).keys();
    names << QStringLiteral("isSelected");
    return names;
}

const QList<ClipboardItem>& ClipboardPageModel::items() const
{
    // A static list, because the method returns a reference that must outlive the call when there
    // is no history.
    static const QList<ClipboardItem> none;
    return m_history ? m_history->items() : none;
}

QString ClipboardPageModel::layout() const
{
    // Any stored value other than "list" reads as the gallery, an unknown one included.
    return readDefault(m_defaults, PreferenceKey::clipboardLayout) == QLatin1String("list") ? QStringLiteral("list")
                                                                                            : QStringLiteral("gallery");
}

void ClipboardPageModel::setLayout(const QString& raw)
{
    if (raw != QLatin1String("gallery") && raw != QLatin1String("list"))
        return;
    // Compared before the write: layout() reads the stored default back, so afterwards the two
    // would be equal and the signal would never be sent.
    const bool changes = layout() != raw;
    writeDefault(m_defaults, PreferenceKey::clipboardLayout, raw);
    if (changes)
        emit layoutChanged();
}

void ClipboardPageModel::setFilter(const QString& raw)
{
    const std::optional<Kind> kind = ClipboardFilter::fromRaw(raw);
    if (!kind)
        return;
    // Leaving links drops the website filter. setWebsiteFilter does not look at the kind, so a
    // website can be set while text is shown; choosing text again then still goes through, to
    // clear it.
    const bool dropsWebsite = *kind != Kind::links && m_websiteFilter;
    if (*kind == m_filter && !dropsWebsite)
        return;
    m_filter = *kind;
    if (*kind != Kind::links)
        m_websiteFilter.reset();
    // Emitted before the derived values are rebuilt. Those are announced separately, by
    // derivedChanged at the end of recompute.
    emit stateChanged();
    recompute();
}

void ClipboardPageModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit stateChanged();
    recompute();
}

void ClipboardPageModel::setAppFilter(const QString& id)
{
    if (nonEmpty(id) == m_appFilter)
        return;
    m_appFilter = nonEmpty(id);
    emit stateChanged();
    recompute();
}

void ClipboardPageModel::setWebsiteFilter(const QString& id)
{
    if (nonEmpty(id) == m_websiteFilter)
        return;
    m_websiteFilter = nonEmpty(id);
    emit stateChanged();
    recompute();
}

void ClipboardPageModel::setAppSidebarExpanded(bool expanded)
{
    if (expanded == m_appSidebarExpanded)
        return;
    m_appSidebarExpanded = expanded;
    writeDefault(m_defaults, PreferenceKey::clipboardAppSidebarExpanded, expanded);
    emit appSidebarExpandedChanged();
}

void ClipboardPageModel::setAppSidebarSearch(const QString& search)
{
    if (search == m_appSidebarSearch)
        return;
    m_appSidebarSearch = search;
    // This search affects nothing but sidebarMatches, which filters on each read, so both signals
    // are sent without a recompute.
    emit stateChanged();
    emit derivedChanged();
}

QString ClipboardPageModel::railTitle(const ClipSource& source)
{
    // Gives for example "Mail (12)". The count has no digit grouping, unlike the one in
    // placeholderFor.
    return source.title + QStringLiteral(" (") + QString::number(source.count) + QLatin1Char(')');
}

QVariantList ClipboardPageModel::sidebarSources() const
{
    QVariantList list;
    for (const ClipSource& source : m_sidebarApps) {
        QVariantMap row = source.toVariant();
        row.insert(QStringLiteral("railTitle"), railTitle(source));
        list.append(row);
    }
    return list;
}

QVariantList ClipboardPageModel::sidebarMatches() const
{
    const QString needle = ClipText::trimmedHorizontally(m_appSidebarSearch);
    QVariantList list;
    for (const ClipSource& source : m_sidebarApps) {
        if (needle.isEmpty() || source.title.contains(needle, Qt::CaseInsensitive))
            list.append(source.toVariant());
    }
    return list;
}

bool ClipboardPageModel::hasLoaded() const
{
    return m_history && m_history->hasLoaded();
}

int ClipboardPageModel::totalCount() const
{
    return int(items().size());
}

QVariantList ClipboardPageModel::appSources() const
{
    QVariantList list;
    for (const ClipSource& source : m_apps)
        list.append(source.toVariant());
    return list;
}

QVariantList ClipboardPageModel::websiteSources() const
{
    QVariantList list;
    for (const ClipSource& source : m_websiteSources)
        list.append(source.toVariant());
    return list;
}

QVariant ClipboardPageModel::selectedApp() const
{
    return m_selectedApp ? QVariant(m_selectedApp->toVariant()) : QVariant();
}

QVariant ClipboardPageModel::selectedWebsite() const
{
    return m_selectedWebsite ? QVariant(m_selectedWebsite->toVariant()) : QVariant();
}

bool ClipboardPageModel::tipShown() const
{
    // Counts the clips on display, not the whole history, so a filter that leaves a single clip
    // hides the tip.
    return hasLoaded() && m_displayedItems.size() >= 2;
}

QString ClipboardPageModel::placeholderFor(int clips)
{
    // The number follows the user's locale: 1234 reads "Search among 1,234 clips" in US English.
    return QStringLiteral("Search among ") + QLocale().toString(clips) + QLatin1Char(' ')
        + plural(clips, QStringLiteral("clip"), QStringLiteral("clips"));
}

QString ClipboardPageModel::copiedTogetherToast(int joined)
{
    return QStringLiteral("Copied ") + QString::number(joined) + QLatin1Char(' ')
        + plural(joined, QStringLiteral("clip"), QStringLiteral("clips")) + QStringLiteral(" together");
}

void ClipboardPageModel::setSettledOrder(std::optional<QList<qint64>> order)
{
    if (order == m_settledOrder)
        return;
    m_settledOrder = std::move(order);
    recompute();
}

// While set, this order wins over the settled one; passing none lets the settled order apply
// again. Either takes effect only while pins can be reordered.
void ClipboardPageModel::setReorderOrder(std::optional<QList<qint64>> order)
{
    if (order == m_reorderOrder)
        return;
    m_reorderOrder = std::move(order);
    recompute();
}

// Rebuilds all derived state in dependency order: counts, source lists, selected sources,
// displayed clips, selection, rows, then messages. It may run itself a second time when clips
// leaving the display shrink the selection.
void ClipboardPageModel::recompute()
{
    const QList<ClipboardItem>& all = items();

    // The six counts in one pass: the kind rule alone, over every clip.
    std::array<int, 6> counts {};
    QList<ClipboardItem> kindFiltered;
    QList<ClipboardItem> links;
    for (const ClipboardItem& clip : all) {
        // A clip can count under several kinds. A pinned link adds one to all, pinned and links,
        // so the six numbers do not add up to the total.
        for (const auto& [kind, name] : std::array<std::pair<Kind, int>, 6> { { { Kind::all, 0 }, { Kind::pinned, 1 }, { Kind::text, 2 },
                 { Kind::links, 3 }, { Kind::images, 4 }, { Kind::files, 5 } } }) {
            if (ClipboardFilter::admits(kind, clip))
                ++counts[size_t(name)];
        }
        if (ClipboardFilter::admits(m_filter, clip))
            kindFiltered.append(clip);
        // Gathered whatever the current kind is, so that the chosen website can be looked up among
        // all links and not only those passing the filter.
        if (clip.kind == ClipboardKind::link)
            links.append(clip);
    }
    m_counts.clear();
    // The cast relies on the kinds having the values 0 to 5 in the order used for the counts
    // above. Reordering the enumeration would put counts under the wrong names.
    for (int index = 0; index < 6; ++index)
        m_counts.insert(ClipboardFilter::raw(Kind(index)), counts[size_t(index)]);

    // The three lists narrow by degrees: m_apps covers every clip, m_sidebarApps those of the
    // current kind, and the website list those of the kind and the chosen app. Picking an app
    // therefore shortens the websites on offer but leaves the other apps there to switch to.
    m_apps = ClipboardSources::apps(all);
    m_sidebarApps = ClipboardSources::apps(kindFiltered);
    const QList<ClipSource> allWebsites = ClipboardSources::websites(links);
    QList<ClipboardItem> websiteCandidates;
    for (const ClipboardItem& clip : kindFiltered) {
        if (!m_appFilter || ClipboardSources::appID(clip) == *m_appFilter)
            websiteCandidates.append(clip);
    }
    m_websiteSources = ClipboardSources::websites(websiteCandidates);
    m_selectedApp.reset();
    // Looked up in the unfiltered list, so the chosen app keeps its title when the current kind
    // has none of its clips. If no source has the id, the filter still applies but the empty
    // message names no app.
    if (m_appFilter) {
        for (const ClipSource& source : m_apps) {
            if (source.id == *m_appFilter) {
                m_selectedApp = source;
                break;
            }
        }
    }
    m_selectedWebsite.reset();
    if (m_websiteFilter) {
        for (const ClipSource& source : allWebsites) {
            if (source.id == *m_websiteFilter) {
                m_selectedWebsite = source;
                break;
            }
        }
    }

    const QString trimmedQuery = ClipText::trimmedHorizontally(m_query);
    // Dragging is allowed only over the complete pinned list. A search or source filter would
    // leave some pins out of sight, and their places in the new order would be unknown; a
    // selection rules it out too.
    m_canReorderPinned = m_filter == Kind::pinned && m_selection.isEmpty() && trimmedQuery.isEmpty() && !m_appFilter && !m_websiteFilter;

    QList<ClipboardItem> shown
        = ClipboardFilter::clips(all, m_filter, m_appFilter, m_filter == Kind::links ? m_websiteFilter : std::nullopt, m_query);
    const std::optional<QList<qint64>>& order = m_reorderOrder ? m_reorderOrder : m_settledOrder;
    if (m_canReorderPinned && order) {
        QHash<qint64, qsizetype> byID;
        for (qsizetype index = 0; index < shown.size(); ++index)
            byID.insert(shown[index].id, index);
        // The order decides both sequence and content. With pins 1 and 3 on display, the order 3,
        // 9, 1 gives 3, 1: the unknown 9 is skipped. Only clips the order names are kept, so it
        // must list each pin that is to be shown.
        QList<ClipboardItem> ordered;
        for (qint64 id : *order) {
            const auto found = byID.constFind(id);
            if (found != byID.cend())
                ordered.append(shown[*found]);
        }
        shown = std::move(ordered);
    }
    m_displayedItems = std::move(shown);

    // The selection keeps only what is still shown; not at the first evaluation.
    QList<qint64> ids;
    ids.reserve(m_displayedItems.size());
    for (const ClipboardItem& clip : m_displayedItems)
        ids.append(clip.id);
    // With 1, 2 and 3 selected and 2 no longer shown, 1 and 3 stay selected. The work is then
    // redone, because whether pins can be reordered was decided with the old selection. The ids
    // are stored first, so the second run does not take the same list for a new change, and the
    // return leaves rows and signal to that run.
    if (m_displayedIDs && *m_displayedIDs != ids && !m_selection.isEmpty()) {
        const QSet<qint64> shownIDs(ids.cbegin(), ids.cend());
        const QSet<qint64> kept = m_selection & shownIDs;
        m_displayedIDs = ids;
        if (kept != m_selection) {
            m_selection = kept;
            recompute();
            return;
        }
    }
    m_displayedIDs = ids;

    QList<KeyedListModel::Row> rows;
    rows.reserve(m_displayedItems.size());
    for (const ClipboardItem& clip : m_displayedItems) {
        // Built after the selection has been trimmed, so that no row is marked from an outdated
        // selection.
        QVariantMap row = ClipboardHistory::rowFor(clip);
        row.insert(QStringLiteral("isSelected"), m_selection.contains(clip.id));
        rows.append({ QString::number(clip.id), std::move(row) });
    }
    m_displayed->setRows(std::move(rows));

    m_searchPlaceholder = placeholderFor(int(all.size()));
    m_pinnedHint.clear();
    if (m_filter == Kind::pinned) {
        m_pinnedHint = m_canReorderPinned ? QStringLiteral("Drag to arrange. The notch shows pins in this order.")
                                          : QStringLiteral("Clear the search and filters to drag pins into a new order.");
    }
    // Put together from the kind, the chosen sources and the query, for example "No links from
    // Mail match “tea”", or just "No pinned clips." The closing full stop is left out when a query
    // is quoted.
    m_emptyMessage = QStringLiteral("No ") + noun(m_filter);
    if (m_selectedApp)
        m_emptyMessage += QStringLiteral(" from ") + m_selectedApp->title;
    if (m_filter == Kind::links && m_selectedWebsite)
        m_emptyMessage += QStringLiteral(" on ") + m_selectedWebsite->title;
    m_emptyMessage += trimmedQuery.isEmpty() ? QStringLiteral(".") : QStringLiteral(" match “") + trimmedQuery + QStringLiteral("”");
    emit derivedChanged();
}

// Walks the displayed clips rather than the set, which has no order, so the clips go to copying
// and pinning in the sequence the user sees.
QList<ClipboardItem> ClipboardPageModel::selectedDisplayed() const
{
    QList<ClipboardItem> result;
    for (const ClipboardItem& clip : m_displayedItems) {
        if (m_selection.contains(clip.id))
            result.append(clip);
    }
    return result;
}

QString ClipboardPageModel::selectedText() const
{
    return QString::number(m_selection.size()) + QStringLiteral(" selected");
}

QString ClipboardPageModel::selectionAccessibleLabel() const
{
    return QString::number(m_selection.size()) + QStringLiteral(" clips selected");
}

// One text or link among the selection is enough; copyTogetherHelp then says that images and files
// are skipped.
bool ClipboardPageModel::canCopyTogether() const
{
    const QList<ClipboardItem> selected = selectedDisplayed();
    return std::any_of(selected.cbegin(), selected.cend(),
        [](const ClipboardItem& clip) { return clip.kind == ClipboardKind::text || clip.kind == ClipboardKind::link; });
}

QString ClipboardPageModel::copyTogetherHelp() const
{
    const QList<ClipboardItem> selected = selectedDisplayed();
    const bool allText = std::all_of(selected.cbegin(), selected.cend(),
        [](const ClipboardItem& clip) { return clip.kind == ClipboardKind::text || clip.kind == ClipboardKind::link; });
    return allText ? QStringLiteral("Copy the selected clips as one block, one per line")
                   : QStringLiteral("Copy the selected text and links as one block, one per line; images and files are skipped");
}

bool ClipboardPageModel::selectionAllPinned() const
{
    const QList<ClipboardItem> selected = selectedDisplayed();
    // The emptiness test is needed because all_of is true for an empty list. pinSelection relies
    // on the answer to choose between pinning and unpinning.
    return !selected.isEmpty() && std::all_of(selected.cbegin(), selected.cend(), [](const ClipboardItem& clip) { return clip.isPinned; });
}

QString ClipboardPageModel::bulkDeleteTitle() const
{
    int count = 0;
    bool pinned = false;
    // Counted over the history instead of taking the size of the selection, so the number agrees
    // with what deleteSelection gathers in the same way, and a clip already gone is not counted.
    for (const ClipboardItem& clip : items()) {
        if (m_selection.contains(clip.id)) {
            ++count;
            pinned = pinned || clip.isPinned;
        }
    }
    QString title = QStringLiteral("Delete ") + QString::number(count) + QLatin1Char(' ')
        + plural(count, QStringLiteral("clip"), QStringLiteral("clips")) + QLatin1Char('?');
    if (pinned)
        title += QStringLiteral(" Pinned clips are included.");
    return title;
}

QString ClipboardPageModel::pendingDeleteMessage() const
{
    return m_pendingDelete && m_pendingDelete->isPinned
        ? QStringLiteral("This pinned clip will be removed from your clipboard history. This can't be undone.")
        : QStringLiteral("It will be removed from your clipboard history. This can't be undone.");
}

void ClipboardPageModel::toggleSelection(double id)
{
    if (m_tip)
        m_tip->invalidate();
    // Ids come in as double, the number type of QML's JavaScript, which holds whole numbers
    // exactly up to 2^53.
    const auto clipID = qint64(id);
    // remove returns false when the id was not selected, which makes this the branch that selects
    // it.
    if (!m_selection.remove(clipID))
        m_selection.insert(clipID);
    recompute();
}

void ClipboardPageModel::selectAll()
{
    QSet<qint64> all;
    for (const ClipboardItem& clip : m_displayedItems)
        all.insert(clip.id);
    if (all == m_selection)
        return;
    m_selection = std::move(all);
    recompute();
}

void ClipboardPageModel::clearSelection()
{
    if (m_selection.isEmpty())
        return;
    m_selection.clear();
    // Besides unmarking the rows, this can make pins draggable again, since a selection blocks
    // reordering.
    recompute();
}

void ClipboardPageModel::clearSourceFilters()
{
    if (!m_appFilter && !m_websiteFilter)
        return;
    m_appFilter.reset();
    m_websiteFilter.reset();
    emit stateChanged();
    recompute();
}

void ClipboardPageModel::copyTogether()
{
    if (!m_history)
        return;
    // Everything is passed as parameters, not captured. The lambda is a temporary that dies at the
    // end of this statement, while a coroutine copies its parameters into its own frame and can
    // use them after the wait. The dropped task does not stop the work: QCoro starts a task at
    // once and lets it run to its end.
    [](QPointer<ClipboardPageModel> self, QPointer<ClipboardHistory> history, QList<ClipboardItem> clips) -> QCoro::Task<void> {
        QCoro::Task<int> joining = history->copyTogether(std::move(clips));
        const int joined = co_await std::move(joining);
        // The page may have been closed during the wait. The guarded pointer is then null, and
        // neither toast nor selection may be touched.
        if (!self)
            co_return;
        if (self->m_toast)
            self->m_toast(copiedTogetherToast(joined), kCopiedTogetherToastMs);
        self->clearSelection();
    }(this, m_history, selectedDisplayed());
}

void ClipboardPageModel::pinSelection()
{
    if (!m_history)
        return;
    // The direction is settled before the wait: a mixed selection is pinned as a whole, and only
    // one that is pinned throughout is unpinned.
    [](QPointer<ClipboardPageModel> self, QPointer<ClipboardHistory> history, QList<ClipboardItem> clips, bool pin) -> QCoro::Task<void> {
        QCoro::Task<void> pinning = history->setPinned(std::move(clips), pin);
        co_await std::move(pinning);
        if (self)
            self->clearSelection();
    }(this, m_history, selectedDisplayed(), !selectionAllPinned());
}

void ClipboardPageModel::deleteSelection()
{
    if (!m_history)
        return;
    // In history order, as they stand at the moment of the tap.
    QList<ClipboardItem> doomed;
    for (const ClipboardItem& clip : items()) {
        if (m_selection.contains(clip.id))
            doomed.append(clip);
    }
    [](QPointer<ClipboardPageModel> self, QPointer<ClipboardHistory> history, QList<ClipboardItem> clips) -> QCoro::Task<void> {
        QCoro::Task<void> removing = history->remove(std::move(clips));
        co_await std::move(removing);
        if (self)
            self->clearSelection();
    }(this, m_history, std::move(doomed));
}

void ClipboardPageModel::requestDelete(double id)
{
    if (!m_history)
        return;
    m_pendingDelete = m_history->item(qint64(id));
    emit pendingDeleteChanged();
}

void ClipboardPageModel::confirmDelete()
{
    if (m_pendingDelete && m_history) {
        // The removal starts with this call and goes on after the task object is dropped, so the
        // dialog need not wait for it.
        QCoro::Task<void> removing = m_history->remove(*m_pendingDelete);
        Q_UNUSED(removing);
    }
    // Clears the pending clip and signals, just as a cancel does. It has to follow the removal,
    // which reads that clip.
    cancelDelete();
}

void ClipboardPageModel::cancelDelete()
{
    if (!m_pendingDelete)
        return;
    m_pendingDelete.reset();
    emit pendingDeleteChanged();
}

} // namespace vantle

#include "moc_ClipboardPageModel.cpp"
