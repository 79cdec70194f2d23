#pragma once

#include "CoreModels/ListIcon.h"
#include "FeatureUI/Reminders/ListIconCatalog.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace vantle {

// The icon picker's state and its rows: the tab, the search text, the
// stored and automatic icons, and the filtered sections flattened into one
// list of rows for a lazy list view, each a section title or up to eight
// cells. The picker keeps no choice: every pick leaves through `picked`.
// Main thread only.
class ListIconPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // "symbols" or "emoji"; starts on the stored icon's tab.
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY tabChanged FINAL)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    // The stored icon: an empty kind while the list shows its automatic icon.
    Q_PROPERTY(QString currentKind READ currentKind WRITE setCurrentKind NOTIFY iconsChanged FINAL)
    Q_PROPERTY(QString currentText READ currentText WRITE setCurrentText NOTIFY iconsChanged FINAL)
    Q_PROPERTY(QString automaticKind READ automaticKind WRITE setAutomaticKind NOTIFY iconsChanged FINAL)
    Q_PROPERTY(QString automaticText READ automaticText WRITE setAutomaticText NOTIFY iconsChanged FINAL)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY iconsChanged FINAL)
    // The icon the header shows and the selected cell: the stored one, else the automatic one.
    Q_PROPERTY(QString effectiveKind READ effectiveKind NOTIFY iconsChanged FINAL)
    Q_PROPERTY(QString effectiveText READ effectiveText NOTIFY iconsChanged FINAL)
    // {"type": "title", "title"} or {"type": "cells", "cells": [{"kind", "text", "selected"}]}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY tabChanged FINAL)

public:
    static constexpr int kColumns = 8;

    using Sections = std::function<const QList<ListIconCatalog::Section>&(bool emoji)>;

    explicit ListIconPickerModel(QObject* parent = nullptr);
    // Over other catalogues (tests).
    explicit ListIconPickerModel(Sections sections, QObject* parent = nullptr);

    [[nodiscard]] QString tab() const { return m_emojiTab ? QStringLiteral("emoji") : QStringLiteral("symbols"); }
    // A change of tab empties the search; an unknown raw value is refused.
    void setTab(const QString& tab);
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] QString currentKind() const { return m_currentKind; }
    void setCurrentKind(const QString& kind);
    [[nodiscard]] QString currentText() const { return m_currentText; }
    void setCurrentText(const QString& text);
    [[nodiscard]] QString automaticKind() const { return m_automaticKind; }
    void setAutomaticKind(const QString& kind);
    [[nodiscard]] QString automaticText() const { return m_automaticText; }
    void setAutomaticText(const QString& text);
    [[nodiscard]] bool hasCurrent() const { return current().has_value(); }
    [[nodiscard]] QString effectiveKind() const;
    [[nodiscard]] QString effectiveText() const;
    [[nodiscard]] QVariantList rows() const { return m_rows; }
    [[nodiscard]] bool isEmpty() const { return m_rows.isEmpty(); }
    [[nodiscard]] QString placeholder() const;

    // A catalogue cell was chosen.
    Q_INVOKABLE void pick(const QString& kind, const QString& text);
    // Back to the automatic icon.
    Q_INVOKABLE void reset();
    // The free emoji field's text changed: picks its last qualifying emoji, if any.
    Q_INVOKABLE void typeEmoji(const QString& text);

signals:
    void tabChanged();
    void queryChanged();
    void iconsChanged();
    void rowsChanged();
    // An empty kind is the automatic icon.
    void picked(const QString& kind, const QString& text);

private:
    [[nodiscard]] std::optional<ListIcon> current() const;
    [[nodiscard]] std::optional<ListIcon> effective() const;
    void rebuild();

    Sections m_sections;
    bool m_emojiTab = false;
    // The tab follows the stored icon until the user or the host chooses one.
    bool m_tabChosen = false;
    QString m_query;
    QString m_currentKind;
    QString m_currentText;
    QString m_automaticKind = QStringLiteral("symbol");
    QString m_automaticText;
    QVariantList m_rows;
};

} // namespace vantle
