#include "FeatureUI/NoteEditor/NoteEditorSession.h"

#include "FeatureUI/NoteEditor/NoteTableGrid.h"
#include "Theming/Theme.h"

#include <QVariantMap>

namespace vantle {

namespace T = NoteEditorTransform;

NoteEditorSession::NoteEditorSession(QObject* parent)
    : NoteParagraphHost(parent)
    , m_rows({ QStringLiteral("paragraphId"), QStringLiteral("paragraphStyle"), QStringLiteral("checked"), QStringLiteral("indent"),
          QStringLiteral("quote"), QStringLiteral("number"), QStringLiteral("block"), QStringLiteral("divider"),
          QStringLiteral("blockLabel"), QStringLiteral("isTable") })
{
    connect(Theme::instance(), &Theme::tokensChanged, this, &NoteParagraphHost::lookChanged);
    m_history.paragraphs = [this] { return m_paragraphs; };
    m_history.restore = [this](const T::Paragraphs& snapshot, std::optional<NoteEditorPosition> caret) { setParagraphs(snapshot, caret); };
    m_selection.paragraphs = [this] { return m_paragraphs; };
    m_selection.commit = [this](const T::Paragraphs& paragraphs, std::optional<NoteTextSelection::Position> caret) {
        const T::Paragraphs old = m_paragraphs;
        m_paragraphs = paragraphs;
        m_changed = true;
        if (caret)
            requestFocus(caret->paragraphID, { caret->offset, caret->offset });
        m_history.record(old, m_paragraphs, now());
        refreshRows();
        emit paragraphsChanged();
    };
    m_selection.sameNoteAttachments = [this] {
        QList<NoteDocument> documents;
        if (m_stored)
            documents.append(*m_stored);
        return T::attachmentIndex(documents, m_paragraphs);
    };
}

void NoteEditorSession::open(const NoteDocument& document)
{
    m_selection.clear();
    const T::Paragraphs old = m_paragraphs;
    m_paragraphs = T::makeParagraphs(document);
    if (m_paragraphs.isEmpty())
        m_paragraphs.append(NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, {}));
    m_stored = document;
    m_history.reset(m_paragraphs);
    m_history.record(old, m_paragraphs, now());
    m_focused = QUuid();
    m_focusRequest.reset();
    m_changed = false;
    refreshRows();
    emit paragraphsChanged();
}

NoteDocument NoteEditorSession::document() const
{
    return T::makeDocument(m_paragraphs);
}

qsizetype NoteEditorSession::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_paragraphs.size(); ++i)
        if (m_paragraphs.at(i).id == id)
            return i;
    return -1;
}

void NoteEditorSession::setParagraphs(const T::Paragraphs& paragraphs, std::optional<NoteEditorPosition> caret)
{
    const T::Paragraphs old = m_paragraphs;
    m_paragraphs = paragraphs;
    m_changed = true;
    if (caret && caret->paragraph >= 0 && caret->paragraph < m_paragraphs.size())
        requestFocus(m_paragraphs.at(caret->paragraph).id, { caret->offset, caret->offset });
    m_history.record(old, m_paragraphs, now());
    refreshRows();
    emit paragraphsChanged();
}

void NoteEditorSession::requestFocus(const QUuid& id, T::UnitRange range)
{
    m_focusRequest = std::pair { id, range };
    m_focused = id;
}

void NoteEditorSession::focusAt(const NoteEditorPosition& position)
{
    if (position.paragraph >= 0 && position.paragraph < m_paragraphs.size())
        requestFocus(m_paragraphs.at(position.paragraph).id, { position.offset, position.offset });
}

QVariant NoteEditorSession::table(const QString& id) const
{
    const qsizetype index = indexOf(QUuid(id));
    if (index < 0)
        return {};
    const std::optional<NoteTable> value = m_paragraphs.at(index).table();
    return value ? QVariant::fromValue(*value) : QVariant();
}

void NoteEditorSession::setTable(const QString& id, const QVariant& table)
{
    const qsizetype index = indexOf(QUuid(id));
    if (index < 0 || !table.canConvert<NoteTable>())
        return;
    T::Paragraphs paragraphs = m_paragraphs;
    paragraphs[index].setTable(table.value<NoteTable>());
    if (paragraphs == m_paragraphs)
        return;
    setParagraphs(paragraphs);
}

void NoteEditorSession::removeParagraph(const QString& id)
{
    const qsizetype index = indexOf(QUuid(id));
    if (index < 0)
        return;
    T::Paragraphs paragraphs = m_paragraphs;
    paragraphs.removeAt(index);
    // A note always keeps one paragraph to type into.
    if (paragraphs.isEmpty())
        paragraphs.append(NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, {}));
    setParagraphs(paragraphs);
}

void NoteEditorSession::refreshRows()
{
    QList<KeyedListModel::Row> rows;
    const QList<std::optional<int>> numbers = T::numbers(m_paragraphs);
    for (qsizetype i = 0; i < m_paragraphs.size(); ++i) {
        const NoteEditorParagraph& paragraph = m_paragraphs.at(i);
        const QString id = paragraph.id.toString(QUuid::WithoutBraces);
        rows.append({ id,
            {
                { QStringLiteral("paragraphId"), id },
                { QStringLiteral("paragraphStyle"), int(paragraph.style.kind) },
                { QStringLiteral("checked"), paragraph.style.checked },
                { QStringLiteral("indent"), int(std::clamp<qint64>(paragraph.indent, 0, 12)) },
                { QStringLiteral("quote"), paragraph.isBlockQuote },
                { QStringLiteral("number"), numbers.at(i).value_or(0) },
                { QStringLiteral("block"), paragraph.isBlock() },
                { QStringLiteral("divider"), paragraph.isDivider() },
                { QStringLiteral("blockLabel"), paragraph.isAttachmentOnly() ? chipLabel(*paragraph.runs.front().attachment) : QString() },
                { QStringLiteral("isTable"), paragraph.table().has_value() },
            } });
    }
    m_rows.setRows(rows);
}

void NoteEditorSession::toggleChecked(const QString& id)
{
    const qsizetype index = indexOf(QUuid::fromString(id));
    if (index < 0)
        return;
    T::Paragraphs next = m_paragraphs;
    next[index] = T::togglingChecked(next.at(index));
    setParagraphs(next);
}

std::optional<NoteEditorParagraph> NoteEditorSession::paragraph(const QUuid& id) const
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    return m_paragraphs.at(index);
}

void NoteEditorSession::setRuns(const QUuid& id, const QList<NoteRun>& runs)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    T::Paragraphs next = m_paragraphs;
    const QString oldText = next.at(index).plainText();
    next[index].runs = runs.isEmpty() ? QList<NoteRun> { NoteRun {} } : runs;
    std::optional<NoteEditorPosition> caret;
    if (const auto shortcut = T::applyingTypedListShortcut(next.at(index), oldText)) {
        next[index] = *shortcut;
        caret = NoteEditorPosition { index, 0 };
    }
    setParagraphs(next, caret);
}

std::optional<T::UnitRange> NoteEditorSession::focusRequest(const QUuid& id) const
{
    if (m_focusRequest && m_focusRequest->first == id)
        return m_focusRequest->second;
    return std::nullopt;
}

void NoteEditorSession::onFocus(const QUuid& id)
{
    if (m_focused == id)
        return;
    m_focused = id;
    // A text paragraph took the caret: no table request stays pending.
    m_tableFocus = QVariant();
    emit paragraphsChanged();
}

void NoteEditorSession::requestTableFocus(const QUuid& id, int row, int column)
{
    m_focused = QUuid();
    m_focusRequest.reset();
    m_tableFocus = QVariantMap {
        { QStringLiteral("paragraphId"), id.toString(QUuid::WithoutBraces) },
        { QStringLiteral("token"), QUuid::createUuid().toString(QUuid::WithoutBraces) },
        { QStringLiteral("row"), row },
        { QStringLiteral("column"), column },
    };
    emit paragraphsChanged();
}

void NoteEditorSession::onFocusRequestHandled(const QUuid& id)
{
    if (m_focusRequest && m_focusRequest->first == id)
        m_focusRequest.reset();
}

bool NoteEditorSession::onReturn(const QUuid& id, qint64 caret)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return false;
    T::Paragraphs next = m_paragraphs;
    if (const auto exited = T::exitingListStyleIfEmpty(next.at(index))) {
        next[index] = *exited;
        setParagraphs(next, NoteEditorPosition { index, 0 });
        return true;
    }
    const auto [first, second] = T::splitParagraph(next.at(index), caret, true);
    next[index] = first;
    next.insert(index + 1, second);
    setParagraphs(next, NoteEditorPosition { index + 1, T::contentStart(second) });
    return true;
}

bool NoteEditorSession::onBackspaceAtStart(const QUuid& id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return false;
    T::Paragraphs next = m_paragraphs;
    if (const auto removed = T::removingLeadingStyle(next.at(index))) {
        next[index] = *removed;
        setParagraphs(next, NoteEditorPosition { index, 0 });
        return true;
    }
    if (index == 0 || next.at(index - 1).isBlock())
        return false;
    const qint64 joint = T::unitLength(next.at(index - 1).runs);
    next[index - 1] = T::merging(next.at(index - 1), next.at(index));
    next.remove(index);
    setParagraphs(next, NoteEditorPosition { index - 1, joint });
    return true;
}

bool NoteEditorSession::onDeleteAtEnd(const QUuid& id)
{
    const qsizetype index = indexOf(id);
    if (index < 0 || index + 1 >= m_paragraphs.size() || m_paragraphs.at(index + 1).isBlock())
        return false;
    T::Paragraphs next = m_paragraphs;
    const qint64 joint = T::unitLength(next.at(index).runs);
    next[index] = T::merging(next.at(index), next.at(index + 1));
    next.remove(index + 1);
    setParagraphs(next, NoteEditorPosition { index, joint });
    return true;
}

void NoteEditorSession::onInsertLines(const QUuid& id, T::UnitRange range, const QString& text)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    const T::TextInsertion inserted = T::insertingText(text, m_paragraphs.at(index), range);
    T::Paragraphs next = m_paragraphs;
    next.remove(index);
    for (qsizetype k = 0; k < inserted.paragraphs.size(); ++k)
        next.insert(index + k, inserted.paragraphs.at(k));
    setParagraphs(next, NoteEditorPosition { index + inserted.paragraphs.size() - 1, inserted.caret });
}

void NoteEditorSession::onIndent(const QUuid& id, bool outdent)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    T::Paragraphs next = m_paragraphs;
    next[index] = T::indenting(next.at(index), outdent ? -1 : 1);
    setParagraphs(next);
}

bool NoteEditorSession::onMoveUp(const QUuid& id)
{
    for (qsizetype i = indexOf(id) - 1; i >= 0; --i) {
        if (!m_paragraphs.at(i).isBlock()) {
            focusAt({ i, T::unitLength(m_paragraphs.at(i).runs) });
            emit paragraphsChanged();
            return true;
        }
    }
    return false;
}

bool NoteEditorSession::onMoveDown(const QUuid& id)
{
    const qsizetype start = indexOf(id);
    if (start < 0)
        return false;
    for (qsizetype i = start + 1; i < m_paragraphs.size(); ++i) {
        if (!m_paragraphs.at(i).isBlock()) {
            focusAt({ i, 0 });
            emit paragraphsChanged();
            return true;
        }
    }
    return false;
}

void NoteEditorSession::onSelectionChange(const QUuid&, T::UnitRange) { }

} // namespace vantle
