/*
 * Switches start at login on and off by writing or deleting one desktop entry. That file is the
 * only record of the setting, so isEnabled reads it again on each call and sees changes made
 * elsewhere.
 */
#include "Platform/Autostart/LoginItemService.h"

#include "Platform/Autostart/AutostartEntry.h"
#include "Platform/Paths.h"
#include "Platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vantle {

namespace {

// Larger than any desktop entry we or a desktop write.
constexpr qint64 kMaxEntryBytes = 64 * 1024;

QString failureText(const QString& what, const QString& path, const QString& reason)
{
    return QCoreApplication::translate("LoginItem", "%1 could not be %2 (%3)").arg(path, what, reason);
}

} // namespace

AutostartLoginItem::AutostartLoginItem(QString program, QString filePath)
    : m_program(std::move(program))
    , m_filePath(filePath.isEmpty() ? Paths::autostartFile() : std::move(filePath))
{ }

QString AutostartLoginItem::defaultProgram()
{
    // A relative path is passed over, as it would depend on the folder the session starts programs
    // in.
    const QString appImage = qEnvironmentVariable("APPIMAGE");
    if (!appImage.isEmpty() && QFileInfo(appImage).isAbsolute())
        return appImage;
    return QCoreApplication::applicationFilePath();
}

bool AutostartLoginItem::isEnabled() const
{
    const RegularFileRead read = readRegularFile(m_filePath, kMaxEntryBytes);
    // A failed read counts as switched off and is not reported as an error.
    return read.ok() && Autostart::startsAtLogin(Autostart::readMainGroup(read.bytes));
}

void AutostartLoginItem::enable()
{
    // The folder has to exist first: QSaveFile puts its temporary file there and creates no
    // folders.
    const QString folder = QFileInfo(m_filePath).absolutePath();
    QString error;
    if (!Paths::ensureDirectory(folder, 0700, &error))
        throw LoginItemError(failureText(QStringLiteral("created"), folder, error));
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw LoginItemError(failureText(QStringLiteral("written"), m_filePath, file.errorString()));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray text = Autostart::entryText(m_program);
    // The old entry stays in place until commit() succeeds; after a short write the throw discards
    // the temporary file.
    if (file.write(text) != text.size() || !file.commit())
        throw LoginItemError(failureText(QStringLiteral("written"), m_filePath, file.errorString()));
}

void AutostartLoginItem::disable()
{
    QFile file(m_filePath);
    // exists() follows links, so a link whose target is gone reads as missing. The second test
    // catches it, and remove() then deletes the link itself.
    if (!file.exists() && !QFileInfo(m_filePath).isSymLink())
        return;
    if (!file.remove())
        throw LoginItemError(failureText(QStringLiteral("removed"), m_filePath, file.errorString()));
}

} // namespace vantle
