/*
 * Saves the calendar file summaries as one binary file and loads them back, all or nothing. The
 * file is a QDataStream payload followed by its SHA-256; the reader checks the digest, then magic
 * and schema, before it takes a record. Writer and reader must stream the same fields in the same
 * order with the same stream version, so a change in one needs its match in the other.
 * isLaterVersionOf() ranks two summaries by the version fields kept here.
 */
#include "Platform/Calendars/FileSummaries_p.h"

#include "Platform/Logging.h"
#include "Platform/Paths.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <map>

namespace vantle {

namespace {

// Raised whenever a field comes, goes or changes its meaning: a file of
// another schema is not read, and the summaries are made again.
constexpr quint32 kSchema = 1;
constexpr quint32 kMagic = 0x56434653; // "VCFS"

} // namespace

bool FileSummary::isLaterVersionOf(const FileSummary& other) const
{
    if (sequence != other.sequence)
        return sequence > other.sequence;
    // Gives 0 when either stamp is missing, so the next criterion decides: 500 against none is 0,
    // 500 against 400 is 1. Without that check kNoStamp, the smallest qint64, would count as the
    // oldest stamp.
    const auto order = [](qint64 a, qint64 b) { return a == kNoStamp || b == kNoStamp || a == b ? 0 : (a > b ? 1 : -1); };
    if (const int byStamp = order(stamp, other.stamp); byStamp != 0)
        return byStamp > 0;
    return order(lastModified, other.lastModified) > 0;
}

FileSummaries readFileSummaries(const QString& file)
{
    FileSummaries result;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = in.readAll();
    constexpr qsizetype kDigest = 32;
    if (bytes.size() < kDigest)
        return result;
    // A view, not a copy: `bytes` must outlive it.
    const QByteArrayView payload(bytes.constData(), bytes.size() - kDigest);
    if (QCryptographicHash::hash(payload, QCryptographicHash::Sha256) != bytes.right(kDigest)) {
        qCWarning(lcPlatform) << "the calendar files' summaries are damaged; every file is read again";
        return result;
    }
    QDataStream stream(payload.toByteArray());
    stream.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, schema = 0;
    stream >> magic >> schema;
    if (magic != kMagic || schema != kSchema)
        return result;
    quint32 folders = 0;
    stream >> folders;
    for (quint32 f = 0; f < folders && stream.status() == QDataStream::Ok; ++f) {
        QString folder;
        quint32 files = 0;
        stream >> folder >> files;
        const QDir dir(folder);
        for (quint32 i = 0; i < files && stream.status() == QDataStream::Ok; ++i) {
            QString name;
            FileSummary s;
            stream >> name;
            for (qint64& part : s.identity)
                stream >> part;
            stream >> s.readable >> s.problem >> s.uid >> s.todo >> s.sequence >> s.stamp >> s.lastModified >> s.from >> s.to;
            result.insert(dir.filePath(name), std::move(s));
        }
    }
    // A short read or bytes left over mean the layout does not match, so the records gathered so
    // far are dropped too.
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return {};
    return result;
}

bool writeFileSummaries(const QString& file, const FileSummaries& summaries)
{
    // By folder, so each folder's path is written once.
    std::map<QString, QList<QPair<QString, const FileSummary*>>> byFolder;
    for (auto it = summaries.cbegin(); it != summaries.cend(); ++it) {
        const qsizetype slash = it.key().lastIndexOf(QLatin1Char('/'));
        // "/a/b.ics" goes under "/a" as "b.ics". The stored pointers lead into `summaries`, which
        // must not change until the payload is built.
        byFolder[it.key().left(slash)] << qMakePair(it.key().mid(slash + 1), &it.value());
    }
    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_6_4);
        stream << kMagic << kSchema << quint32(byFolder.size());
        for (const auto& [folder, files] : byFolder) {
            stream << folder << quint32(files.size());
            for (const auto& [name, s] : files) {
                stream << name;
                for (qint64 part : s->identity)
                    stream << part;
                stream << s->readable << s->problem << s->uid << s->todo << s->sequence << s->stamp << s->lastModified << s->from << s->to;
            }
        }
    }
    if (!Paths::ensureDirectory(QFileInfo(file).absolutePath(), 0700))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Set before the content goes in, so it is at no time readable by other users.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(payload);
    out.write(QCryptographicHash::hash(payload, QCryptographicHash::Sha256));
    // commit() also fails when an earlier write did, which is why the writes above go unchecked;
    // the old file then stays in place.
    return out.commit();
}

} // namespace vantle
