#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The pointer over the onboarding surface, in the surface's coordinates: set
// by the surface while the pointer hovers over it, read by the backdrop.
// Only a real change notifies.
class OnboardingPointer : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool present READ isPresent NOTIFY locationChanged FINAL)
    Q_PROPERTY(QPointF location READ location NOTIFY locationChanged FINAL)

public:
    explicit OnboardingPointer(QObject* parent = nullptr);

    [[nodiscard]] bool isPresent() const { return m_present; }
    // (0, 0) while absent.
    [[nodiscard]] QPointF location() const { return m_location; }

    Q_INVOKABLE void moveTo(QPointF location);
    Q_INVOKABLE void clear();

signals:
    void locationChanged();

private:
    bool m_present = false;
    QPointF m_location;
};

} // namespace vantle
