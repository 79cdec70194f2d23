#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QQuickItem;

namespace vantle {

// Whether Qt can make its file dialog here. Its dialog is made of views that
// list folders with Qt's folder model; without that module Qt makes a dialog
// with no views, and the first use of it crashes the app. FilePicker asks
// before it makes one.
class FileDialogs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether dialogs list hidden files and folders (those whose name starts
    // with a dot); kept for the run, as the last folder is.
    Q_PROPERTY(bool showsHidden READ showsHidden WRITE setShowsHidden NOTIFY showsHiddenChanged FINAL)

public:
    explicit FileDialogs(QObject* parent = nullptr);

    // Whether `engine` loads the folder model the dialog's views need
    // (asked once per engine, then kept).
    Q_INVOKABLE bool available();
    [[nodiscard]] static bool availableIn(QQmlEngine& engine);

    // The folder a dialog opens in: the one the last file was chosen from
    // in this run, else the user's home (never the folder the app was
    // started from).
    Q_INVOKABLE QUrl startFolder() const;
    // Notes the folder of a chosen file for the next dialog.
    Q_INVOKABLE void chose(const QUrl& file);

    [[nodiscard]] bool showsHidden() const { return m_showsHidden; }
    void setShowsHidden(bool on);

    // Parts of Qt's own dialog, the one drawn inside our window, that its
    // style leaves uncoloured or offers no setting for: the column of its
    // header (title and path bar), the path bar, and the folder model of its
    // list. Found while the dialog is shown; null otherwise, and for a
    // dialog of the desktop's own.
    Q_INVOKABLE static QQuickItem* headerOf(QObject* dialog);
    Q_INVOKABLE static QQuickItem* pathBarOf(QObject* dialog);
    Q_INVOKABLE static QObject* folderModelOf(QObject* dialog);

    // What a view says in place of a dialog that cannot be made.
    static const QString kUnavailableMessage;
    Q_INVOKABLE static QString unavailableMessage() { return kUnavailableMessage; }

signals:
    void showsHiddenChanged();

private:
    int m_available = -1;
    QUrl m_lastFolder;
    bool m_showsHidden = false;
};

} // namespace vantle
