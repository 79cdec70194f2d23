#pragma once

#include "FeatureUI/EditorKit/EmojiCatalog.h"

#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantle {

// The emoji palette's list: the catalogue, read once per run off the GUI
// thread and shared by every palette, and the entries that match the
// search text. `missing` when no emoji list is installed.
class EmojiPaletteModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY resultsChanged FINAL)
    Q_PROPERTY(bool missing READ missing NOTIFY resultsChanged FINAL)
    Q_PROPERTY(QStringList texts READ texts NOTIFY resultsChanged FINAL)
    Q_PROPERTY(QStringList names READ names NOTIFY resultsChanged FINAL)

public:
    using Catalogue = std::shared_ptr<const QList<EmojiCatalog::Entry>>;

    explicit EmojiPaletteModel(QObject* parent = nullptr);
    // Over a catalogue already read (tests); an empty pointer is a missing list.
    explicit EmojiPaletteModel(Catalogue catalogue, QObject* parent = nullptr);

    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool missing() const { return !m_loading && !m_catalogue; }
    [[nodiscard]] QStringList texts() const { return m_texts; }
    [[nodiscard]] QStringList names() const { return m_names; }

signals:
    void queryChanged();
    void resultsChanged();

private:
    void adopt(Catalogue catalogue);
    void refilter();

    QString m_query;
    bool m_loading = false;
    Catalogue m_catalogue;
    QStringList m_texts;
    QStringList m_names;
    QFutureWatcher<Catalogue> m_watcher;
};

} // namespace vantle
