#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class NavigationModel;

// The settings page's state over the window's navigation model: the
// selected section (the stored text when it names one, else General; the
// text itself is not rewritten), choosing a section, consuming a request to
// open one (cleared first; a request that names no section is dropped), and
// the way back to the page Settings was opened from. Main thread only.
class SettingsPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString selected READ selected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY selectedChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY selectedChanged FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY selectedChanged FINAL)
    Q_PROPERTY(QString hue READ hue NOTIFY selectedChanged FINAL)
    // [{group, title, sections: [{rawValue, title, symbol, hue}]}] in order.
    Q_PROPERTY(QVariantList groups READ groups CONSTANT FINAL)
    Q_PROPERTY(QString backTitle READ backTitle NOTIFY backTitleChanged FINAL)

public:
    // Over the navigation model QML's Navigation holds.
    explicit SettingsPageModel(QObject* parent = nullptr);
    explicit SettingsPageModel(NavigationModel* navigation, QObject* parent = nullptr);

    [[nodiscard]] QString selected() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QString symbol() const;
    [[nodiscard]] QString hue() const;
    [[nodiscard]] QVariantList groups() const;
    [[nodiscard]] QString backTitle() const;

    Q_INVOKABLE void select(const QString& rawValue);
    // The page came on screen or the request changed.
    Q_INVOKABLE void consumePending();
    // Back to the page shown before Settings.
    Q_INVOKABLE void back();

signals:
    void selectedChanged();
    void backTitleChanged();

private:
    QPointer<NavigationModel> m_navigation;
};

} // namespace vantle
