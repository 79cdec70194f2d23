#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

namespace vantle {

// Opens once a frame of `window` synchronised after `armed` turned true has
// been swapped, and closes when `armed` turns false. The notch content view
// starts making the expanded content only then, so the first expanded frame
// never shares the machine with it. Without a window it opens as soon as it
// is armed (nothing is drawn to wait for).
class NotchFrameGate : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged FINAL)
    Q_PROPERTY(bool armed READ armed WRITE setArmed NOTIFY armedChanged FINAL)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged FINAL)

public:
    explicit NotchFrameGate(QObject* parent = nullptr);
    ~NotchFrameGate() override;

    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);
    [[nodiscard]] bool armed() const { return m_armed; }
    void setArmed(bool armed);
    [[nodiscard]] bool isOpen() const { return m_open; }

signals:
    void windowChanged();
    void armedChanged();
    void openChanged();

private:
    // Shared with the render thread, which stamps each synchronisation with
    // the arming it saw (the GUI thread is blocked meanwhile).
    struct Stamps {
        std::atomic<int> armed { 0 };
        std::atomic<int> synced { 0 };
    };

    void frameSwapped();
    void setOpen(bool open);

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_syncing;
    QMetaObject::Connection m_swapped;
    std::shared_ptr<Stamps> m_stamps = std::make_shared<Stamps>();
    int m_generation = 0;
    bool m_armed = false;
    bool m_open = false;
};

} // namespace vantle
