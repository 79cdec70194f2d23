#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

namespace vantle {

// The note writes the note editors (the main window's and the notch's) have
// in flight and the editors that are open, so quitting loses no text: join()
// asks every open editor to write what it holds and then waits until no
// write is left (or the limit passed). Main thread only; one per process.
class PendingNoteSaves : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultLimit { 10000 };

    [[nodiscard]] static PendingNoteSaves& shared();

    // True when every write ended; false when the limit passed first.
    QCoro::Task<bool> join(std::chrono::milliseconds limit = defaultLimit);
    [[nodiscard]] int inFlight() const { return m_inFlight; }

    // `save` writes what the editor holds unsaved; it is called while the
    // editor object lives.
    void addEditor(QObject* editor, std::function<void()> save);
    void removeEditor(QObject* editor);
    void writeStarted();
    void writeEnded();

signals:
    void drained();

private:
    using QObject::QObject;

    struct Editor {
        QPointer<QObject> object;
        std::function<void()> save;
    };
    void dropGone();

    QList<Editor> m_editors;
    int m_inFlight = 0;
};

} // namespace vantle
