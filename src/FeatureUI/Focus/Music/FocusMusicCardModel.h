#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class FocusMusicController;

// The music card's view of its controller: the face, the two lines, the
// transport or the next step, and the sources to pick from. Holds nothing of
// its own; the transport buttons go through it so that play/pause flips the
// shown state before the command goes out.
class FocusMusicCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::FocusMusicController* controller READ controller WRITE setController NOTIFY controllerChanged FINAL)
    Q_PROPERTY(bool hasSource READ hasSource NOTIFY changed FINAL)
    Q_PROPERTY(QString source READ source NOTIFY changed FINAL)
    Q_PROPERTY(QString service READ service NOTIFY changed FINAL)
    Q_PROPERTY(bool isWeb READ isWeb NOTIFY changed FINAL)
    Q_PROPERTY(QString menuTitle READ menuTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString primaryLine READ primaryLine NOTIFY changed FINAL)
    Q_PROPERTY(QString secondaryLine READ secondaryLine NOTIFY changed FINAL)
    Q_PROPERTY(bool showsTransport READ showsTransport NOTIFY changed FINAL)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY changed FINAL)
    Q_PROPERTY(vantle::FocusMusicCardModel::NextStep nextStep READ nextStep NOTIFY changed FINAL)
    Q_PROPERTY(QString nextStepTitle READ nextStepTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString nextStepHelp READ nextStepHelp NOTIFY changed FINAL)
    Q_PROPERTY(QString webAlternative READ webAlternative NOTIFY changed FINAL)
    // [{ id, title, sources: [{ id, menuTitle, isWeb }] }] in picker order.
    Q_PROPERTY(QVariantList services READ services CONSTANT FINAL)

public:
    enum class NextStep { None, Settings, UseWeb, Open };
    Q_ENUM(NextStep)

    explicit FocusMusicCardModel(QObject* parent = nullptr);

    [[nodiscard]] FocusMusicController* controller() const { return m_controller; }
    void setController(FocusMusicController* controller);

    [[nodiscard]] bool hasSource() const;
    [[nodiscard]] QString source() const;
    [[nodiscard]] QString service() const;
    [[nodiscard]] bool isWeb() const;
    [[nodiscard]] QString menuTitle() const;
    [[nodiscard]] QString primaryLine() const;
    [[nodiscard]] QString secondaryLine() const;
    [[nodiscard]] bool showsTransport() const;
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] NextStep nextStep() const;
    [[nodiscard]] QString nextStepTitle() const;
    [[nodiscard]] QString nextStepHelp() const;
    [[nodiscard]] QString webAlternative() const;
    [[nodiscard]] QVariantList services() const;

    // The menu title of a stored source value; empty for an unknown one.
    Q_INVOKABLE static QString menuTitleOf(const QString& source);

    Q_INVOKABLE void previousTrack();
    // Flips a shown track between playing and paused at once, then sends.
    Q_INVOKABLE void playPause();
    Q_INVOKABLE void nextTrack();
    Q_INVOKABLE void open();

signals:
    void controllerChanged();
    void changed();

private:
    QPointer<FocusMusicController> m_controller;
    QMetaObject::Connection m_sourceConnection;
    QMetaObject::Connection m_statusConnection;
};

} // namespace vantle
