#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vantle {

// The texts the main window's views compute (ShellText in Vantle.MainWindow):
// the quote of the day in the user's calendar and the undo-conflict sheet's
// titles and values.
class ShellText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ShellText(QObject* parent = nullptr);

    Q_INVOKABLE [[nodiscard]] QString quoteOfDay(const QDateTime& date) const;
    Q_INVOKABLE [[nodiscard]] QString fieldTitle(const QString& field) const;
    Q_INVOKABLE [[nodiscard]] QString fieldValue(const QString& value) const;
    Q_INVOKABLE [[nodiscard]] QString conflictExplanation(const QString& summary) const;
};

} // namespace vantle
