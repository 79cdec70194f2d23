#pragma once

#include "CoreModels/NoteDocument.h"
#include "FeatureUI/NoteEditor/NoteRunRendering.h"
#include "FeatureUI/NoteEditor/NoteTableGrid.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QTextDocument;

Q_DECLARE_METATYPE(vantle::NoteDocument)

namespace vantle {

// Drawing a note document read-only: which paragraphs show with which list
// number, and each paragraph's text as character formats on a text document.
namespace NoteDocumentRendering {

// The inline presentation bits of a run: bold 2, italic 1, strikethrough 32.
inline constexpr int intentAttribute = QTextFormat::UserProperty + 20;
inline constexpr int intentEmphasized = 1;
inline constexpr int intentStronglyEmphasized = 2;
inline constexpr int intentStrikethrough = 32;

struct Look {
    QFont headline, body, bodyEmphasized, monospaced;
    QColor textPrimary, textTertiary, accent;
    NoteRunRendering::Look runs; // the highlight colours

    [[nodiscard]] static Look from(const ThemeTokens& tokens);
};

struct Item {
    NoteParagraph paragraph;
    std::optional<int> number;
};

// The paragraphs shown, without a leading title, numbered paragraphs paired
// with their place in their run.
[[nodiscard]] QList<Item> items(const NoteDocument& document);
// The table of a paragraph that is one table attachment with contents.
[[nodiscard]] std::optional<NoteTable> table(const NoteParagraph& paragraph);
// Any run anywhere (the hidden title too) holds a hashtag attachment.
[[nodiscard]] bool hasInlineHashtags(const NoteDocument& document);
[[nodiscard]] bool showsHashtagRow(const NoteDocument& document, const QStringList& hashtags);
[[nodiscard]] QFont font(NoteParagraph::Style style, const Look& look);
// The link a run opens: only http, https and mailto (any case).
[[nodiscard]] std::optional<QUrl> activeLink(const NoteRun& run);
// The paragraph's text with its inline styling replaces the document's text.
void write(QTextDocument& document, const NoteParagraph& paragraph, const Look& look);

} // namespace NoteDocumentRendering

// The view model of NoteDocumentView: the items to draw and whether the
// hashtags row shows. Derived from its inputs only; it never writes them.
class NoteDocumentModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant document READ documentValue WRITE setDocumentValue NOTIFY changed FINAL)
    Q_PROPERTY(QStringList hashtags READ hashtags WRITE setHashtags NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList items READ itemValues NOTIFY changed FINAL)
    Q_PROPERTY(bool showsHashtagRow READ showsHashtagRow NOTIFY changed FINAL)

public:
    explicit NoteDocumentModel(QObject* parent = nullptr);

    [[nodiscard]] const NoteDocument& document() const { return m_document; }
    void setDocument(const NoteDocument& document);
    [[nodiscard]] QVariant documentValue() const { return QVariant::fromValue(m_document); }
    void setDocumentValue(const QVariant& value);
    [[nodiscard]] const QStringList& hashtags() const { return m_hashtags; }
    void setHashtags(const QStringList& hashtags);

    [[nodiscard]] const QList<NoteDocumentRendering::Item>& items() const { return m_items; }
    // One map per item: isTable, table, style, number, marker, markerSymbol,
    // checked, indent, isBlockQuote, topInset, chips ([{ label, symbol }]).
    [[nodiscard]] QVariantList itemValues() const;
    [[nodiscard]] bool showsHashtagRow() const;

signals:
    void changed();

private:
    NoteDocument m_document;
    QStringList m_hashtags;
    QList<NoteDocumentRendering::Item> m_items;
};

// Fills one read-only TextEdit with an item's text (formats, never markup),
// and again when the theme changes.
class NoteDocumentText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textEdit READ textEdit WRITE setTextEdit NOTIFY inputsChanged FINAL)
    Q_PROPERTY(vantle::NoteDocumentModel* model READ model WRITE setModel NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY inputsChanged FINAL)

public:
    explicit NoteDocumentText(QObject* parent = nullptr);

    [[nodiscard]] QQuickItem* textEdit() const { return m_textEdit; }
    void setTextEdit(QQuickItem* item);
    [[nodiscard]] NoteDocumentModel* model() const { return m_model; }
    void setModel(NoteDocumentModel* model);
    [[nodiscard]] int index() const { return m_index; }
    void setIndex(int index);

    // Writes the text again; the TextEdit calls it once it is complete, as
    // completing it replaces its document with its (empty) text.
    Q_INVOKABLE void refill();

signals:
    void inputsChanged();

private:
    QPointer<QQuickItem> m_textEdit;
    QPointer<NoteDocumentModel> m_model;
    int m_index = -1;
    QMetaObject::Connection m_modelConnection;
};

} // namespace vantle
