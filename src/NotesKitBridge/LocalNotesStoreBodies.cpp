// The bodies of notes: writing a document into a note's stored body, its
// attachments (tables, files and their previews, hashtags) and the title and
// snippet the list shows, and applying an edit planned against a body.
#include "NotesKitBridge/LocalNotesStore_p.h"

#include "NotesKitBridge/LocalNotesFiles_p.h"
#include "NotesKitBridge/NoteBodyEditor.h"
#include "NotesKitBridge/NoteBodyEncoder.h"
#include "NotesKitBridge/NoteTableEncoder.h"
#include "NotesStoreReader/NoteBodyDecoder.h"
#include "NotesStoreReader/NoteStoreReader.h"
#include "NotesStoreReader/NoteStoreSchema.h"
#include "NotesStoreReader/NoteTableDecoder.h"
#include "NotesStoreReader/UniformTypes.h"
#include "Platform/Paths.h"

#include "MergableDataProto.pb.h"
#include "NoteStoreProto.pb.h"

#include <QBuffer>
#include <QImage>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace vantle {

namespace {

using detail::NotesDatabase;

constexpr int previewEdge = 512;

// The paragraphs of a stored note text as a reader shows them: attachments
// (U+FFFC) show no text.
QStringList paragraphTexts(const QString& noteText)
{
    QStringList paragraphs = noteText.split(u'\n');
    for (QString& paragraph : paragraphs)
        paragraph.remove(QChar(u'\uFFFC'));
    return paragraphs;
}

std::pair<QString, QString> titleAndSnippet(const QStringList& paragraphs)
{
    QString title;
    QStringList rest;
    for (const QString& paragraph : paragraphs) {
        const QString text = paragraph.simplified();
        if (text.isEmpty())
            continue;
        if (title.isEmpty())
            title = text;
        else
            rest << text;
    }
    if (title.isEmpty())
        title = QStringLiteral("New Note");
    return { title, rest.join(u' ').left(100) };
}

QStringList hashtags(const QStringList& paragraphs)
{
    static const QRegularExpression tag(QStringLiteral("(?<![\\w#&])#([\\p{L}\\p{N}_][\\p{L}\\p{N}_-]*)"));
    QStringList tags;
    for (const QString& paragraph : paragraphs) {
        auto matches = tag.globalMatch(paragraph);
        while (matches.hasNext()) {
            const QString found = QLatin1Char('#') + matches.next().captured(1);
            if (!tags.contains(found, Qt::CaseInsensitive))
                tags << found;
        }
    }
    return tags;
}

// Every attachment of `document` by the offset of its U+FFFC in the note
// text the document makes.
QHash<qsizetype, const NoteAttachment*> attachmentsByOffset(const NoteDocument& document)
{
    QHash<qsizetype, const NoteAttachment*> attachments;
    qsizetype offset = 0;
    for (const NoteParagraph& paragraph : document.paragraphs) {
        for (const NoteRun& run : paragraph.runs) {
            if (run.attachment)
                attachments.insert(offset, &*run.attachment);
            offset += run.attachment ? 1 : run.text.size();
        }
        offset += 1;
    }
    return attachments;
}

// A table given as tab-separated text, one row a line.
NoteTable tableFromText(const QString& text)
{
    QList<QStringList> rows;
    for (const QString& line : text.split(u'\n'))
        rows.append(line.split(u'\t'));
    return NoteTable(rows, std::nullopt, std::nullopt);
}

} // namespace

using detail::attachmentFailure;
using detail::copyPrivately;
using detail::newIdentifier;
using detail::now;
using detail::previewFileName;
using detail::storedBody;
using detail::writePrivately;

QHash<QString, LocalNotesStore::ExistingAttachment> LocalNotesStore::existingAttachments(qint64 noteKey)
{
    QHash<QString, ExistingAttachment> existing;
    NotesDatabase::Query query(*m_db,
        "SELECT Z_PK, ZIDENTIFIER, ZTYPEUTI, ZMERGEABLEDATA1, ZMERGEABLEPREFERREDVIEWSIZE FROM ZICCLOUDSYNCINGOBJECT "
        "WHERE ZNOTE = ? AND Z_ENT = ?",
        { noteKey, m_attachmentEntity });
    while (query.next()) {
        existing.insert(
            query.text(1), { query.integer(0).value_or(0), query.text(2), query.value(3).toByteArray(), query.value(4).toByteArray() });
    }
    return existing;
}

void LocalNotesStore::updateAttachment(
    const ExistingAttachment& found, const std::optional<NoteTable>& table, std::optional<NoteAttachment::ViewSize> viewSize)
{
    if (table && found.typeUTI == NoteStoreSchema::tableTypeUTI) {
        // Rows and columns keep their identifiers; new ones get fresh UUIDs.
        std::optional<NoteTable> current;
        try {
            MergableDataProto data;
            ProtoMessageParser::parse(GzipCodec::gunzip(found.mergeableData), data);
            current = NoteTableDecoder::decode(data);
        } catch (const VantleError&) { }
        const NoteTable wanted = NoteTableEncoder::identified(*table);
        if (current != wanted)
            m_db->run(
                "UPDATE ZICCLOUDSYNCINGOBJECT SET ZMERGEABLEDATA1 = ? WHERE Z_PK = ?", { NoteTableEncoder::storedData(wanted), found.key });
    }
    if (viewSize) {
        const QByteArray size = NoteBodyEncoder::viewSizeData(*viewSize);
        if (size != found.viewSize)
            m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZMERGEABLEPREFERREDVIEWSIZE = ? WHERE Z_PK = ?", { size, found.key });
    }
}

void LocalNotesStore::finishBody(const NoteRow& note, const NoteStoreProto& body, const QHash<QString, ExistingAttachment>& existing)
{
    const QByteArray stored = NoteBodyEncoder::storedBody(body);
    if (note.dataKey) {
        m_db->run("UPDATE ZICNOTEDATA SET ZDATA = ? WHERE Z_PK = ?", { stored, *note.dataKey });
    } else {
        const qint64 dataKey = m_db->run("INSERT INTO ZICNOTEDATA (ZNOTE, ZDATA) VALUES (?, ?)", { note.key, stored });
        m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZNOTEDATA = ? WHERE Z_PK = ?", { dataKey, note.key });
    }
    // Attachments that left the text are marked deleted; ones that came back are restored.
    QSet<QString> referenced;
    for (const AttributeRun& run : body.document().note().attribute_run()) {
        if (run.has_attachment_info())
            referenced.insert(QString::fromStdString(run.attachment_info().attachment_identifier()));
    }
    for (auto it = existing.cbegin(); it != existing.cend(); ++it)
        m_db->run(
            "UPDATE ZICCLOUDSYNCINGOBJECT SET ZMARKEDFORDELETION = ? WHERE Z_PK = ?", { referenced.contains(it.key()) ? 0 : 1, it->key });

    const QStringList paragraphs = paragraphTexts(QString::fromStdString(body.document().note().note_text()));
    m_db->run("DELETE FROM ZICCLOUDSYNCINGOBJECT WHERE Z_ENT = ? AND ZNOTE = ? AND ZTYPEUTI = ?",
        { m_inlineEntity, note.key, QString(NoteStoreSchema::hashtagTypeUTI) });
    for (const QString& tag : hashtags(paragraphs)) {
        insertObject(m_inlineEntity,
            { { "ZIDENTIFIER", newIdentifier() }, { "ZTYPEUTI", QString(NoteStoreSchema::hashtagTypeUTI) }, { "ZALTTEXT", tag },
                { "ZNOTE", note.key } });
    }
    const auto [title, snippet] = titleAndSnippet(paragraphs);
    m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZTITLE1 = ?, ZSNIPPET = ?, ZMODIFICATIONDATE1 = ?, ZMARKEDFORDELETION = 0 WHERE Z_PK = ?",
        { title, snippet, now(), note.key });
}

NoteBodyEncoder::StoredAttachment LocalNotesStore::newTableAttachment(const NoteRow& note, const NoteTable& table)
{
    const QString identifier = newIdentifier();
    insertObject(m_attachmentEntity,
        { { "ZIDENTIFIER", identifier }, { "ZTYPEUTI", QString(NoteStoreSchema::tableTypeUTI) }, { "ZNOTE", note.key },
            { "ZMERGEABLEDATA1", NoteTableEncoder::storedData(NoteTableEncoder::identified(table)) } });
    return NoteBodyEncoder::StoredAttachment { identifier, QString(NoteStoreSchema::tableTypeUTI) };
}

NoteBodyEncoder::StoredAttachment LocalNotesStore::newFileAttachment(
    const NoteRow& note, const QUrl& url, const NoteAttachment& attachment, Transaction& transaction)
{
    const QString account = note.account ? accountIdentifier(*note.account) : QString();
    const QString container = QFileInfo(m_path).absolutePath();
    const QFileInfo source(url.toLocalFile());
    if (!url.isLocalFile() || !source.isFile() || !source.isReadable())
        throw attachmentFailure(url.toDisplayString());
    // A copy of a database we hold open would drop our connections' locks.
    if (Paths::isDatabaseFile(source.absoluteFilePath(), { m_path }))
        throw attachmentFailure(source.fileName());
    const auto accountFolder = Paths::child(container + QStringLiteral("/Accounts"), account);
    if (!accountFolder)
        throw attachmentFailure(source.fileName());
    const QString identifier = newIdentifier();
    const QString mediaFolder = *accountFolder + QStringLiteral("/Media/") + identifier;
    const auto target = Paths::child(mediaFolder, source.fileName());
    if (!target || !Paths::ensureDirectory(mediaFolder, 0700))
        throw attachmentFailure(source.fileName());
    transaction.created(mediaFolder);
    if (!copyPrivately(source.absoluteFilePath(), *target))
        throw attachmentFailure(source.fileName());
    const QString typeUTI = UniformTypes::identifierForMime(QMimeDatabase().mimeTypeForFile(source));
    QVariant viewSize;
    if (attachment.viewSize)
        viewSize = NoteBodyEncoder::viewSizeData(*attachment.viewSize);
    insertObject(m_attachmentEntity,
        { { "ZIDENTIFIER", identifier }, { "ZTYPEUTI", typeUTI }, { "ZNOTE", note.key }, { "ZFILENAME", source.fileName() },
            { "ZALTTEXT", attachment.altText ? QVariant(*attachment.altText) : QVariant() }, { "ZMERGEABLEPREFERREDVIEWSIZE", viewSize } });
    if (NoteBodyDecoder::attachmentKind(typeUTI) == NoteAttachment::Kind::image) {
        const QImage image(source.absoluteFilePath());
        if (!image.isNull()) {
            const QImage preview = image.width() > previewEdge || image.height() > previewEdge
                ? image.scaled(previewEdge, previewEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                : image;
            const QString previews = *accountFolder + QStringLiteral("/Previews");
            const QString file = previews + u'/' + previewFileName(identifier, preview.size());
            if (!Paths::ensureDirectory(previews, 0700))
                throw attachmentFailure(source.fileName());
            QByteArray png;
            QBuffer buffer(&png);
            if (!buffer.open(QIODevice::WriteOnly) || !preview.save(&buffer, "PNG"))
                throw attachmentFailure(source.fileName());
            transaction.created(file);
            if (!writePrivately(file, png))
                throw attachmentFailure(source.fileName());
        }
    }
    return NoteBodyEncoder::StoredAttachment { identifier, typeUTI };
}

void LocalNotesStore::writeBody(const NoteRow& note, const NoteDocument& document, Transaction& transaction)
{
    std::optional<NoteStoreProto> previous;
    try {
        previous = storedBody(*m_db, note.dataKey);
    } catch (const VantleError&) {
        // An unreadable body is replaced as a whole.
    }

    const QHash<QString, ExistingAttachment> existing = existingAttachments(note.key);
    const auto resolve = [&](const NoteAttachment& attachment) -> NoteBodyEncoder::StoredAttachment {
        NoteBodyEncoder::StoredAttachment stored;
        if (attachment.pending) {
            if (const auto* file = std::get_if<NoteAttachment::Pending::File>(&attachment.pending->value))
                stored = newFileAttachment(note, file->url, attachment, transaction);
            else
                stored = newTableAttachment(note, attachment.table.value_or(NoteTable()));
        } else if (const auto found = attachment.identifier ? existing.constFind(*attachment.identifier) : existing.cend();
                   found != existing.cend()) {
            stored = { *attachment.identifier, found->typeUTI.isEmpty() ? attachment.typeUTI : found->typeUTI };
            updateAttachment(*found, attachment.table, attachment.viewSize);
        } else if (attachment.kind == NoteAttachment::Kind::table || attachment.table) {
            stored = newTableAttachment(note, attachment.table.value_or(NoteTable()));
        } else {
            // Nothing to make it from: failing beats writing a mark that shows nothing.
            throw attachmentFailure(attachment.identifier.value_or(attachment.typeUTI));
        }
        return stored;
    };

    const NoteStoreProto body = NoteBodyEncoder::encode(document, previous ? &*previous : nullptr, resolve);
    finishBody(note, body, existing);
}

QString LocalNotesStore::createNote(const std::optional<QString>& folderID, const NoteDocument& document)
{
    return write([&](Transaction& transaction) {
        const qint64 folder = folderID ? folderKey(*folderID, true) : defaultFolderKey();
        std::optional<qint64> account;
        {
            NotesDatabase::Query query(*m_db, "SELECT ZOWNER FROM ZICCLOUDSYNCINGOBJECT WHERE Z_PK = ?", { folder });
            if (query.next())
                account = query.integer(0);
        }
        const double created = now();
        const qint64 key = insertObject(m_noteEntity,
            { { "ZIDENTIFIER", newIdentifier() }, { "ZFOLDER", folder }, { "ZACCOUNT7", account ? QVariant(*account) : QVariant() },
                { "ZCREATIONDATE3", created }, { "ZMODIFICATIONDATE1", created }, { "ZISPINNED", 0 }, { "ZISPASSWORDPROTECTED", 0 },
                { "ZTITLE1", QStringLiteral("New Note") }, { "ZSNIPPET", QString() } });
        NoteRow row;
        row.key = key;
        row.folder = folder;
        row.account = account;
        writeBody(row, document, transaction);
        return objectID(m_noteEntity, key);
    });
}

void LocalNotesStore::replaceBody(const QString& noteID, const NoteDocument& document, const std::optional<QString>& expectedText)
{
    write([&](Transaction& transaction) {
        const NoteRow note = noteRow(noteID, false);
        if (expectedText)
            bodyExpecting(note, *expectedText, true);
        writeBody(note, document, transaction);
    });
}

std::optional<NoteStoreProto> LocalNotesStore::bodyExpecting(const NoteRow& note, const QString& expected, bool tolerateFinalLineFeed)
{
    std::optional<NoteStoreProto> body;
    try {
        body = storedBody(*m_db, note.dataKey);
    } catch (const VantleError&) {
        throw NotesLibraryError::noteChanged();
    }
    const QString current = body ? QString::fromStdString(body->document().note().note_text()) : QString();
    const bool same = current == expected
        || (tolerateFinalLineFeed && !current.endsWith(u'\n') && expected.endsWith(u'\n') && current == expected.chopped(1));
    if (!same)
        throw NotesLibraryError::noteChanged();
    return body;
}

void LocalNotesStore::applyEdit(const QString& noteID, const QString& expectedText, const NoteEditPlan& plan, const SerializedNote& target,
    const NoteDocument& document)
{
    write([&](Transaction& transaction) {
        const NoteRow note = noteRow(noteID, false);
        std::optional<NoteStoreProto> body = bodyExpecting(note, expectedText, false);

        const QHash<QString, ExistingAttachment> existing = existingAttachments(note.key);
        QHash<QString, QString> types;
        for (auto it = existing.cbegin(); it != existing.cend(); ++it)
            types.insert(it.key(), it->typeUTI);

        // New tables and files become attachment rows first; the edit then
        // writes their identity like that of any attachment the note has.
        const QHash<qsizetype, const NoteAttachment*> attachments = attachmentsByOffset(document);
        SerializedNote written = target;
        for (SerializedNote::Run& run : written.runs) {
            NeutralAttributes& attributes = run.attributes;
            const NoteAttachment* source = attachments.value(run.start);
            const bool unnamedTable
                = source && !source->pending && !source->identifier && (source->kind == NoteAttachment::Kind::table || source->table);
            if (source && !source->pending && !source->identifier && !unnamedTable)
                throw attachmentFailure(source->typeUTI);
            if (!attributes.newTableText && !attributes.newFileURL && !unnamedTable)
                continue;
            NoteBodyEncoder::StoredAttachment made;
            if (attributes.newFileURL)
                made = newFileAttachment(note, *attributes.newFileURL, source ? *source : NoteAttachment(), transaction);
            else
                made = newTableAttachment(
                    note, source && source->table ? *source->table : tableFromText(attributes.newTableText.value_or(QString())));
            attributes.newTableText.reset();
            attributes.newFileURL.reset();
            attributes.attachmentIdentifier = made.identifier;
            attributes.attachmentUTI = made.typeUTI;
            types.insert(made.identifier, made.typeUTI);
        }

        for (const SerializedNote::Run& run : written.runs) {
            const auto& identifier = run.attributes.attachmentIdentifier;
            if (!identifier)
                continue;
            if (const auto found = existing.constFind(*identifier); found != existing.cend()) {
                std::optional<NoteAttachment::ViewSize> viewSize;
                if (run.attributes.attachmentViewSize)
                    viewSize = static_cast<NoteAttachment::ViewSize>(*run.attributes.attachmentViewSize);
                updateAttachment(*found, run.attributes.table, viewSize);
                continue;
            }
            if (types.contains(*identifier))
                continue;
            // An attachment the note has no row for may only stay where it
            // already stands; written anew it would show nothing.
            const bool inlineAttachment
                = run.attributes.attachmentUTI && run.attributes.attachmentUTI->startsWith(NoteStoreSchema::inlineTypePrefix);
            const bool rewritten = std::any_of(plan.hunks.cbegin(), plan.hunks.cend(),
                [&](const NoteTextHunk& hunk) { return run.start < hunk.targetEnd && hunk.targetStart < run.end; });
            if (rewritten && !inlineAttachment)
                throw attachmentFailure(*identifier);
        }

        if (!body)
            body.emplace().mutable_document()->set_version(1);
        NoteBodyEditor::apply(*body->mutable_document()->mutable_note(), plan, written, types);
        finishBody(note, *body, existing);
    });
}

} // namespace vantle
