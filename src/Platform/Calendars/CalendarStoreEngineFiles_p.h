#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vantle {

// The files of the store on disk, shared by its collections, items and undo shelf.

// Our own temporary names: a save in progress, and a collection being made.
// Only names of this form are ever swept.
const QString kSavePrefix = QStringLiteral(".vantle-save-");
const QString kStagingPrefix = QStringLiteral(".vantle-new-");
// A move between collections under way: a dotfile without the .ics suffix,
// which other vdir clients leave alone.
const QString kMovePrefix = QStringLiteral(".vantle-move-");
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kPrivateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A save found the file it was to replace no longer the one its edit read:
// another program saved it in between. Nothing was written.
struct FileChangedMeanwhile {
};

// Called right before a save that checks its file looks at it and renames
// over it (the store's option of that name).
using BeforeReplacing = std::function<void(const QString& path)>;

QString readSmallFile(const QString& path);
const QRegularExpression& uuidName();
QString newUuidName();
// Replaces `path` with `bytes` atomically: written in full to a temporary
// file of ours beside it, then renamed over it. Returns an empty text, or why it failed.
// With `replacing`, the file must still hold those bytes right before the
// rename, else nothing is written and FileChangedMeanwhile is thrown.
QString saveFile(
    const QString& path, const QByteArray& bytes, const QByteArray* replacing = nullptr, const BeforeReplacing& beforeReplacing = {});
void writeSmallFile(const QString& path, const QByteArray& bytes);
std::optional<QByteArray> readWholeFile(int fd, qint64 expectedSize, QString* error);
std::optional<QByteArray> readWholeFile(const QString& path, qint64 expectedSize, QString* error);
// The names QDir lists for "*.ics" with QDir::Files, sorted by name.
QStringList icsFileNames(const QString& folder, QSet<QString>* symlinks, QStringList* misnamed = nullptr);
// Our own files in `folder` whose names start with `prefix`.
QStringList filesStartingWith(const QString& folder, const QByteArray& prefix);

} // namespace vantle
