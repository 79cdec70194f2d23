#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// Tells a held key's repeats from new presses where the toolkit misses them.
// An X server repeats a held key as a release and a press with one
// timestamp; Qt reads such a pair as a repeat only when the press is already
// queued as it reads the release, so on a busy machine a repeat of a held
// Space arrives as a fresh press (and toggles twice). The filter watches the
// key events of `target` before its handlers: `pressRepeats` says whether
// the press being handled repeats a held key (flagged so, or following a
// release of the same key at the same instant; events without a time, as
// tests make them, are taken as flagged).
class KeyRepeatFilter : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(bool pressRepeats READ pressRepeats FINAL)

public:
    explicit KeyRepeatFilter(QObject* parent = nullptr);

    [[nodiscard]] QQuickItem* target() const { return m_target; }
    void setTarget(QQuickItem* target);
    [[nodiscard]] bool pressRepeats() const { return m_pressRepeats; }

signals:
    void targetChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Release {
        int key = 0;
        quint64 timestamp = 0;
    };

    QPointer<QQuickItem> m_target;
    std::optional<Release> m_lastRelease;
    bool m_pressRepeats = false;
};

} // namespace vantle
