#pragma once

#include "FeatureUI/Services/ToastUndo.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace vantle {

// The one transient message. Equal by id alone: a toast with the same id is
// the same toast, whatever its text now says.
struct Toast {
    Toast(QString message, std::optional<ToastUndo> undo = std::nullopt, bool isError = false)
        : message(std::move(message))
        , undo(std::move(undo))
        , isError(isError)
    { }

    [[nodiscard]] const QUuid& id() const { return m_id; }

    QString message;
    std::optional<ToastUndo> undo;
    bool isError = false;

    friend bool operator==(const Toast& a, const Toast& b) { return a.m_id == b.m_id; }

private:
    QUuid m_id = QUuid::createUuid();
};

} // namespace vantle
