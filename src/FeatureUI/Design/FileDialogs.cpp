/*
 * Tests whether Qt's folder model loads, remembers the last chosen file's folder, and finds parts
 * of the Qt dialog on screen. The three part lookups share one search: it walks the window's items
 * to a path bar, follows that to its dialog, then reads named properties from there. No found item
 * is kept, so each call searches again.
 */
#include "FeatureUI/Design/FileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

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
    // -1 means not asked yet. The answer is kept as 0 or 1, and having no engine counts as 0,
    // which is kept too.
    if (m_available < 0) {
        QQmlEngine* engine = qmlEngine(this);
        m_available = engine && availableIn(*engine) ? 1 : 0;
    }
    return m_available == 1;
}

QUrl FileDialogs::startFolder() const
{
    // The folder may have gone since the file was chosen, so the disk is checked at each call.
    if (m_lastFolder.isValid() && QFileInfo(m_lastFolder.toLocalFile()).isDir())
        return m_lastFolder;
    return QUrl::fromLocalFile(QDir::homePath());
}

void FileDialogs::chose(const QUrl& file)
{
    if (file.isLocalFile())
        m_lastFolder = QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
}

void FileDialogs::setShowsHidden(bool on)
{
    if (m_showsHidden == on)
        return;
    m_showsHidden = on;
    emit showsHiddenChanged();
}

namespace {

// Every item under `item`, depth first.
void collectItems(QQuickItem* item, QList<QQuickItem*>& into)
{
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        into.append(child);
        collectItems(child, into);
    }
}

// Qt's dialog drawn in our window for `dialog`: a popup in the window's
// overlay that Qt keeps to itself, found through its path bar, which names
// it. Only one file dialog is shown at a time; the title tells it apart
// from another picker's hidden one.
QObject* quickDialogOf(QObject* dialog)
{
    auto* window = dialog ? qobject_cast<QQuickWindow*>(dialog->property("parentWindow").value<QWindow*>()) : nullptr;
    if (!window)
        return nullptr;
    QList<QQuickItem*> items;
    collectItems(window->contentItem(), items);
    for (QQuickItem* item : std::as_const(items)) {
        if (!item->inherits("QQuickFolderBreadcrumbBar"))
            continue;
        QObject* shown = item->property("dialog").value<QObject*>();
        if (shown && shown->inherits("QQuickFileDialogImpl") && shown->property("visible").toBool()
            && shown->property("title") == dialog->property("title"))
            return shown;
    }
    return nullptr;
}

template<class T> T* itemProperty(QObject* object, const char* name)
{
    // A null object, a missing property or a value of another type all give null, so lookups nest
    // without checks between them.
    return object ? qobject_cast<T*>(object->property(name).value<QObject*>()) : nullptr;
}

} // namespace

QQuickItem* FileDialogs::headerOf(QObject* dialog)
{
    return itemProperty<QQuickItem>(itemProperty<QQuickItem>(quickDialogOf(dialog), "header"), "contentItem");
}

QQuickItem* FileDialogs::pathBarOf(QObject* dialog)
{
    QQuickItem* header = headerOf(dialog);
    if (!header)
        return nullptr;
    // Only the direct children are looked at, unlike the search of the whole window in
    // quickDialogOf.
    const QList<QQuickItem*> items = header->childItems();
    for (QQuickItem* item : items)
        if (item->inherits("QQuickFolderBreadcrumbBar"))
            return item;
    return nullptr;
}

QObject* FileDialogs::folderModelOf(QObject* dialog)
{
    return itemProperty<QObject>(itemProperty<QQuickItem>(quickDialogOf(dialog), "contentItem"), "model");
}

bool FileDialogs::availableIn(QQmlEngine& engine)
{
    QQmlComponent component(&engine);
    component.setData("import Qt.labs.folderlistmodel\nFolderListModel {}\n", QUrl());
    // Created only if the import and type resolved. The model is just a probe, deleted on return.
    const std::unique_ptr<QObject> model(component.isReady() ? component.create() : nullptr);
    return model != nullptr;
}

} // namespace vantle

#include "moc_FileDialogs.cpp"
