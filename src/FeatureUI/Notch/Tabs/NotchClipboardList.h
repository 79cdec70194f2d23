#pragma once

#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "Persistence/ClipboardItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

class KeyedListModel;

// The clipboard tab's two lists over the one history: "recent" (every clip,
// pinned ones too, newest copy first) and "pinned" (the history's pin
// order). `rows` holds the chosen list's clips as the history's rows, keyed
// by clip id; it follows the history's reloads.
class NotchClipboardList : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::ClipboardHistory* history READ history WRITE setHistory NOTIFY historyChanged FINAL)
    // "recent" or "pinned"; any other text is refused.
    Q_PROPERTY(QString list READ list WRITE setList NOTIFY listChanged FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY rowsChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* rows READ rows CONSTANT FINAL)

public:
    enum class Kind { recent, pinned };

    explicit NotchClipboardList(QObject* parent = nullptr);

    [[nodiscard]] ClipboardHistory* history() const { return m_history; }
    void setHistory(ClipboardHistory* history);
    [[nodiscard]] QString list() const;
    void setList(const QString& list);
    [[nodiscard]] bool hasLoaded() const;
    [[nodiscard]] KeyedListModel* rows() const { return m_rows; }

    // The raw value's list; none for any other text.
    [[nodiscard]] static std::optional<Kind> fromRaw(const QString& raw);
    // The clips a list shows, from the history's items in the store's order.
    [[nodiscard]] static QList<ClipboardItem> clips(const QList<ClipboardItem>& items, Kind list);

signals:
    void historyChanged();
    void listChanged();
    void rowsChanged();

private:
    void rebuild();

    QPointer<ClipboardHistory> m_history;
    Kind m_list = Kind::recent;
    KeyedListModel* m_rows;
};

} // namespace vantle
