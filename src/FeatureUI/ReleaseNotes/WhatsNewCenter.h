#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace vantle {

// The quiet What's New notice: pending for a version, and the two things the
// notice lets the user do. The presenter writes it; the banner and the status
// item read it and call an action only when it is present.
class WhatsNewCenter : public QObject
{
    Q_OBJECT

public:
    explicit WhatsNewCenter(QObject* parent = nullptr)
        : QObject(parent)
    { }

    [[nodiscard]] const std::optional<QString>& quietVersion() const { return m_quietVersion; }
    void setQuietVersion(std::optional<QString> version)
    {
        if (m_quietVersion == version)
            return;
        m_quietVersion = std::move(version);
        emit quietVersionChanged();
    }

    std::function<void()> openQuietNotice;
    std::function<void()> dismissQuietNotice;

signals:
    void quietVersionChanged();

private:
    std::optional<QString> m_quietVersion;
};

} // namespace vantle
