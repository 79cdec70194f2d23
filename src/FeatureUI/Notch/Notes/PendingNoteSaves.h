#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <chrono>

namespace vantle {

class NotchNoteEditorController;

// The note writes the notch editor has in flight and the editors that are
// open, so quitting loses no text: join() asks every open editor to write
// what it holds and then waits until no write is left (or the limit passed).
// Main thread only; one per process.
class PendingNoteSaves : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultLimit { 10000 };

    [[nodiscard]] static PendingNoteSaves& shared();

    // True when every write ended; false when the limit passed first.
    QCoro::Task<bool> join(std::chrono::milliseconds limit = defaultLimit);
    [[nodiscard]] int inFlight() const { return m_inFlight; }

    void addEditor(NotchNoteEditorController* editor);
    void removeEditor(NotchNoteEditorController* editor);
    void writeStarted();
    void writeEnded();

signals:
    void drained();

private:
    using QObject::QObject;

    QList<QPointer<NotchNoteEditorController>> m_editors;
    int m_inFlight = 0;
};

} // namespace vantle
