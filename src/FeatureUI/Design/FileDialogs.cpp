#include "FeatureUI/Design/FileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace vantle {

const QString FileDialogs::kUnavailableMessage
    = QStringLiteral("Files can't be chosen because Qt's folder list module (Qt.labs.folderlistmodel, the package "
                     "qml6-module-qt-labs-folderlistmodel) is not installed. Install it and restart Vantle.");

FileDialogs::FileDialogs(QObject* parent)
    : QObject(parent)
{ }

bool FileDialogs::available()
{
    if (m_available < 0) {
        QQmlEngine* engine = qmlEngine(this);
        m_available = engine && availableIn(*engine) ? 1 : 0;
    }
    return m_available == 1;
}

QUrl FileDialogs::startFolder() const
{
    if (m_lastFolder.isValid() && QFileInfo(m_lastFolder.toLocalFile()).isDir())
        return m_lastFolder;
    return QUrl::fromLocalFile(QDir::homePath());
}

void FileDialogs::chose(const QUrl& file)
{
    if (file.isLocalFile())
        m_lastFolder = QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
}

bool FileDialogs::availableIn(QQmlEngine& engine)
{
    QQmlComponent component(&engine);
    component.setData("import Qt.labs.folderlistmodel\nFolderListModel {}\n", QUrl());
    const std::unique_ptr<QObject> model(component.isReady() ? component.create() : nullptr);
    return model != nullptr;
}

} // namespace vantle

#include "moc_FileDialogs.cpp"
