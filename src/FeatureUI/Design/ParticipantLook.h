#pragma once

#include "CoreModels/Participant.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The one look of an event's participant wherever one is shown (the event
// inspector's rows, the editor's attendee chips): the symbol and theme colour
// of its response, the word a screen reader says for it, and the name shown.
// Names and e-mails come from invitations: views show them as plain text.
class ParticipantLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ParticipantLook(QObject* parent = nullptr);

    // "checkmark.circle.fill" accepted, "xmark.circle.fill" declined,
    // "questionmark.circle.fill" tentative, "circle" for every other status.
    [[nodiscard]] static QString symbol(Participant::Status status);
    // The name of the theme colour (a property of `Theme.colors`): "success"
    // accepted, "danger" declined, "warning" tentative, else "textTertiary".
    [[nodiscard]] static QString colorRole(Participant::Status status);
    // What a screen reader says for the status ("accepted", "unknown status").
    [[nodiscard]] static QString statusWord(Participant::Status status);
    // The name, else the e-mail, else "Unknown". A name that is present but
    // empty is still the name.
    [[nodiscard]] static QString displayName(const Participant& participant);

    // For QML, by the status's raw value; an unknown value reads as unknown.
    Q_INVOKABLE static QString symbolFor(const QString& status);
    Q_INVOKABLE static QString colorRoleFor(const QString& status);
    Q_INVOKABLE static QString statusWordFor(const QString& status);
};

} // namespace vantle
