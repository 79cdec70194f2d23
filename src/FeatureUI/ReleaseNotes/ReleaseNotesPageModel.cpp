/*
 * Derives what the release-notes page shows from a ReleaseNotesModel, the installed version, the
 * change-type filter and the search text. Nothing derived is stored except m_folded, the
 * lower-cased change texts; the getters work out the rest when read. Setters and the model's
 * signals end in changed(), on which QML reads the properties again. m_folded is matched to
 * releases() by position, so it has to be rebuilt before changed() goes out for a new list.
 */
#include "FeatureUI/ReleaseNotes/ReleaseNotesPageModel.h"

#include "FeatureUI/ReleaseNotes/ReleaseNotesModel.h"
#include "FeatureUI/ReleaseNotes/ReleaseNotesViewData.h"

#include <QCoreApplication>
#include <QLocale>

namespace vantle {

ReleaseNotesPageModel::ReleaseNotesPageModel(QObject* parent)
    : QObject(parent)
    , m_installedVersion(QCoreApplication::applicationVersion())
{ }

// Switches the page to another model, or to none when null. The object is only observed through a
// QPointer, never owned.
void ReleaseNotesPageModel::setModel(ReleaseNotesModel* model)
{
    // Setting the same model again must stop here, or each signal would be connected twice.
    if (model == m_model)
        return;
    // Drops all connections from the old model, the lambda's included, so that its later signals
    // no longer rebuild or refresh this page.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        // The lower-cased texts come first: a view that reads releaseCards during changed() would
        // otherwise search the old list's texts.
        connect(m_model, &ReleaseNotesModel::releasesChanged, this, [this] {
            rebuildFolded();
            emit changed();
        });
        connect(m_model, &ReleaseNotesModel::isLoadingChanged, this, &ReleaseNotesPageModel::changed);
        connect(m_model, &ReleaseNotesModel::loadErrorChanged, this, &ReleaseNotesPageModel::changed);
        connect(m_model, &ReleaseNotesModel::isShowingCachedDataChanged, this, &ReleaseNotesPageModel::changed);
    }
    // The new model may already hold releases, and no releasesChanged announces those, so the
    // texts are built here as well.
    rebuildFolded();
    emit modelChanged();
    emit changed();
}

void ReleaseNotesPageModel::setInstalledVersion(const QString& version)
{
    if (version == m_installedVersion)
        return;
    m_installedVersion = version;
    emit changed();
}

// An unknown filter value falls back to "all" rather than being refused. When "all" is already
// set, such a value therefore changes nothing and emits nothing.
void ReleaseNotesPageModel::setFilter(const QString& filter)
{
    const QString value = filter == QLatin1String("all") || releaseChangeTypeFromRaw(filter) ? filter : QStringLiteral("all");
    if (value == m_filter)
        return;
    m_filter = value;
    emit changed();
}

void ReleaseNotesPageModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit changed();
}

QVariantList ReleaseNotesPageModel::filterOptions()
{
    QVariantList options;
    options.append(QVariantMap { { QStringLiteral("value"), QStringLiteral("all") }, { QStringLiteral("title"), QStringLiteral("All") },
        { QStringLiteral("symbol"), QStringLiteral("square.grid.2x2") }, { QStringLiteral("hue"), QStringLiteral("indigo") } });
    for (const ReleaseChangeTypeInfo& type : releaseChangeTypes())
        options.append(QVariantMap { { QStringLiteral("value"), QString::fromLatin1(type.raw) },
            { QStringLiteral("title"), QString::fromLatin1(type.title) }, { QStringLiteral("symbol"), QString::fromLatin1(type.symbol) },
            { QStringLiteral("hue"), QString::fromLatin1(type.hue) } });
    return options;
}

// Returns a reference, so the case without a model needs a list that outlives the call: one shared
// static empty list. Callers can loop over the result without asking for a model first.
const QList<Release>& ReleaseNotesPageModel::releases() const
{
    static const QList<Release> none;
    return m_model ? m_model->releases() : none;
}

// The order of the tests decides which state wins. Any release at all gives "list", even while
// loading or after a failed load. With no releases, a missing service comes before loading, and
// loading before an error.
QString ReleaseNotesPageModel::content() const
{
    if (!m_model)
        return QStringLiteral("empty");
    const bool none = m_model->releases().isEmpty();
    if (none && !hasService())
        return QStringLiteral("noService");
    if (none && m_model->isLoading())
        return QStringLiteral("loading");
    if (none && m_model->loadError())
        return QStringLiteral("error");
    if (none)
        return QStringLiteral("empty");
    return QStringLiteral("list");
}

bool ReleaseNotesPageModel::hasService() const
{
    return m_model && m_model->client().endpoint().has_value();
}

// Without a service its fixed text replaces whatever load error the model holds.
QString ReleaseNotesPageModel::errorText() const
{
    if (m_model && !hasService())
        return ReleaseNotesModel::kNoServiceText;
    return m_model ? m_model->loadErrorText() : QString();
}

bool ReleaseNotesPageModel::showsOfflineNotice() const
{
    return m_model && m_model->isShowingCachedData() && !m_model->releases().isEmpty();
}

// Builds one inner list per release and one text per change, both in the model's order. matching()
// relies on that when it uses a change's index for both lists.
void ReleaseNotesPageModel::rebuildFolded()
{
    m_folded.clear();
    const QLocale locale;
    for (const Release& release : releases()) {
        QList<QString> texts;
        texts.reserve(release.changes.size());
        for (const ReleaseChange& change : release.changes)
            texts.append(locale.toLower(change.text));
        m_folded.append(std::move(texts));
    }
}

// A change is kept when it passes both the type filter and the search. When the filter names no
// type, the type test is skipped, and a query of nothing but white space skips the search test.
// For example, the query " Crash " becomes "crash" and finds "Fixed a crash on start".
QList<ReleaseChange> ReleaseNotesPageModel::matching(const Release& release, const QList<QString>* folded) const
{
    const std::optional<ReleaseChangeType> type = releaseChangeTypeFromRaw(m_filter);
    // Spaces and line breaks around the search count for nothing; letters
    // compare without case in the user's locale, accents stay apart.
    const QLocale locale;
    const QString search = locale.toLower(m_query.trimmed());
    QList<ReleaseChange> kept;
    for (qsizetype i = 0; i < release.changes.size(); ++i) {
        const ReleaseChange& change = release.changes[i];
        if (type && change.type != *type)
            continue;
        if (!search.isEmpty() && !(folded ? (*folded)[i] : locale.toLower(change.text)).contains(search))
            continue;
        kept.append(change);
    }
    return kept;
}

// The release passed in may come from anywhere, so its position in m_folded is unknown and its
// texts are lowered on the spot.
QList<ReleaseChange> ReleaseNotesPageModel::matchingChanges(const Release& release) const
{
    return matching(release, nullptr);
}

// Keeps a release when at least one of its changes matches. A release without changes is therefore
// left out even with no filter and no search.
QList<Release> ReleaseNotesPageModel::filteredReleases() const
{
    QList<Release> kept;
    const QList<Release>& all = releases();
    // If m_folded is shorter than the list, the null pointer makes matching() lower the texts
    // itself instead of reading past the end.
    for (qsizetype i = 0; i < all.size(); ++i)
        if (!matching(all[i], i < m_folded.size() ? &m_folded[i] : nullptr).isEmpty())
            kept.append(all[i]);
    return kept;
}

// Compares only the first release of the list with the installed version, so the list's order
// matters. With 2.4.0 installed and 2.5.0 first, 2.5.0 is returned; with 2.5.0 installed there is
// no update. If either version cannot be parsed, there is none either.
std::optional<Release> ReleaseNotesPageModel::updateAvailable() const
{
    const QList<Release>& all = releases();
    if (all.isEmpty())
        return std::nullopt;
    const std::optional<SemanticVersion> first = all.front().semanticVersion();
    const std::optional<SemanticVersion> installed = SemanticVersion::parse(m_installedVersion);
    if (!first || !installed || !(*installed < *first))
        return std::nullopt;
    return all.front();
}

QVariantMap ReleaseNotesPageModel::updateMap() const
{
    const std::optional<Release> release = updateAvailable();
    // From an empty map updateLabel() and updateHeadline() read an empty string.
    if (!release)
        return {};
    return {
        { QStringLiteral("version"), release->version },
        { QStringLiteral("headline"), release->headline },
        { QStringLiteral("label"), QStringLiteral("Vantle %1 is available").arg(release->version) },
    };
}

QVariantList ReleaseNotesPageModel::releaseCards() const
{
    QVariantList cards;
    const QList<Release>& all = releases();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Release& release = all[i];
        const QList<ReleaseChange> kept = matching(release, i < m_folded.size() ? &m_folded[i] : nullptr);
        if (kept.isEmpty())
            continue;
        QVariantMap card = ReleaseNotesViewData::release(release);
        // Replaces the full list of changes that release() put under the same key, so the card
        // shows only the matching ones.
        card.insert(QStringLiteral("changes"), ReleaseNotesViewData::changes(kept));
        card.insert(QStringLiteral("isCurrent"), isCurrent(release));
        cards.append(card);
    }
    return cards;
}

void ReleaseNotesPageModel::refresh()
{
    if (m_model)
        m_model->startRefresh();
}

} // namespace vantle

#include "moc_ReleaseNotesPageModel.cpp"
