#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vantle {

// The user's and the system's choice of default applications: the
// mimeapps.list files of the XDG MIME applications rules. Only the
// [Default Applications] group is read; what a file names there is a list of
// desktop file ids, tried in order, the first installed one winning.
namespace MimeAppsList {

// The files to consult, most important first: for each of
// $XDG_CONFIG_HOME, $XDG_CONFIG_DIRS, $XDG_DATA_HOME/applications and
// $XDG_DATA_DIRS/applications, the current desktops' "<desktop>-mimeapps.list"
// (from $XDG_CURRENT_DESKTOP, lower case) before the plain "mimeapps.list".
[[nodiscard]] QStringList defaultFiles();

// The desktop file ids (without ".desktop") that the text of one file gives
// as defaults for `mimeType`, in their order. Ids that could name anything
// but a desktop file are dropped; a malformed line is skipped.
[[nodiscard]] QStringList defaults(const QByteArray& text, const QString& mimeType);

// The same over the files in order, each read when it exists and is small
// enough: every candidate, most important first, without repeats.
[[nodiscard]] QStringList defaults(const QStringList& files, const QString& mimeType);

} // namespace MimeAppsList

} // namespace vantle
