/*
 * Forwards calls from QML to the DailyQuote and UndoConflictText functions and keeps no state of
 * its own.
 */
#include "FeatureUI/MainWindow/ShellText.h"

#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Day/DailyQuote.h"
#include "FeatureUI/MainWindow/UndoConflictText.h"

namespace vantle {

ShellText::ShellText(QObject* parent)
    : QObject(parent)
{ }

QString ShellText::quoteOfDay(const QDateTime& date) const
{
    // The calendar is fetched on each call, so a changed calendar applies from the next call; QML
    // has to call again to see it.
    return DailyQuote::quote(date, CalendarHelper::current());
}

QString ShellText::fieldTitle(const QString& field) const
{
    return UndoConflictText::fieldTitle(field);
}

QString ShellText::fieldValue(const QString& value) const
{
    return UndoConflictText::fieldValue(value);
}

QString ShellText::conflictExplanation(const QString& summary) const
{
    return UndoConflictText::explanation(summary);
}

} // namespace vantle

#include "moc_ShellText.cpp"
