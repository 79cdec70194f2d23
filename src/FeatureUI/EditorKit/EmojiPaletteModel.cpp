/*
 * Loads the emoji list on a worker thread and filters it by the query into two parallel string
 * lists. The first constructor watches the shared future, the second takes its catalogue directly,
 * and both end in adopt. From then on each new query rebuilds the lists through refilter, which
 * announces them with resultsChanged.
 */
#include "FeatureUI/EditorKit/EmojiPaletteModel.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <mutex>

namespace vantle {

namespace {

// The list is read at most once a run; later palettes share it.
QFuture<EmojiPaletteModel::Catalogue> sharedCatalogue()
{
    static std::once_flag once;
    static QFuture<EmojiPaletteModel::Catalogue> future;
    std::call_once(once, [] {
        future = QtConcurrent::run([]() -> EmojiPaletteModel::Catalogue {
            const auto path = EmojiCatalog::findFile();
            if (!path)
                return {};
            QFile file(*path);
            if (!file.open(QIODevice::ReadOnly))
                return {};
            auto entries = EmojiCatalog::parse(file.readAll());
            // An empty result becomes a null pointer, so a file without usable entries also reads
            // as missing.
            if (entries.isEmpty())
                return {};
            return std::make_shared<const QList<EmojiCatalog::Entry>>(std::move(entries));
        });
    });
    return future;
}

} // namespace

EmojiPaletteModel::EmojiPaletteModel(QObject* parent)
    : QObject(parent)
    , m_loading(true)
{
    // Connected before setFuture, so the signal is not missed when the shared future has already
    // finished.
    connect(&m_watcher, &QFutureWatcher<Catalogue>::finished, this, [this] { adopt(m_watcher.result()); });
    m_watcher.setFuture(sharedCatalogue());
}

EmojiPaletteModel::EmojiPaletteModel(Catalogue catalogue, QObject* parent)
    : QObject(parent)
{
    adopt(std::move(catalogue));
}

void EmojiPaletteModel::adopt(Catalogue catalogue)
{
    m_catalogue = std::move(catalogue);
    // Cleared before refilter, whose resultsChanged also announces loading and missing.
    m_loading = false;
    refilter();
}

void EmojiPaletteModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    refilter();
}

void EmojiPaletteModel::refilter()
{
    m_texts.clear();
    m_names.clear();
    if (m_catalogue) {
        for (const qsizetype index : EmojiCatalog::search(*m_catalogue, m_query)) {
            m_texts.append(m_catalogue->at(index).text);
            m_names.append(m_catalogue->at(index).name);
        }
    }
    emit resultsChanged();
}

} // namespace vantle

#include "moc_EmojiPaletteModel.cpp"
