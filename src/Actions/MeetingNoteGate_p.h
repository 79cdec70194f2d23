#pragma once

#include <QObject>

namespace vantle {

// Held while a meeting note is being made for one event; later requests for
// the same event wait for `released` and then find the linked note.
class MeetingNoteGate : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void released();
};

} // namespace vantle
