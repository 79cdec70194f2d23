#pragma once

#include <QObject>
#include <QUuid>

#include <optional>

namespace vantle {

// Confetti bursts: every overlay bound to the center bursts once each time
// the burst id changes.
class CelebrationCenter : public QObject
{
    Q_OBJECT

public:
    explicit CelebrationCenter(QObject* parent = nullptr)
        : QObject(parent)
    { }

    [[nodiscard]] const std::optional<QUuid>& burstID() const { return m_burstID; }
    void celebrate()
    {
        m_burstID = QUuid::createUuid();
        emit burstIDChanged();
    }

signals:
    void burstIDChanged();

private:
    std::optional<QUuid> m_burstID;
};

} // namespace vantle
