/*
 * Builds a notch panel model on the harness's services and clock, and replaces its creator with
 * one that records each request and answers with success or failure as the test chooses. Tests act
 * on the model, then read the recorded requests.
 */
#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/CalendarSummary.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "support/ServicesHarness.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace vantle::test {

// A panel model over the mock container, its clock (Wed 2026-12-16 09:00
// UTC) and a UTC calendar, with the creations it would make recorded.
class ShellFixture : public ::testing::Test
{
public:
    // The last two fields hold the model's texts at the moment of the call, which shows whether
    // the input was still there while the creation ran.
    struct Created {
        QuickAddKind kind;
        QString text;
        std::optional<QDateTime> day;
        QString fieldTextAtCall;
        QString quickAddTextAtCall;
    };

    static CalendarHelper utc()
    {
        return CalendarHelper(QTimeZone::utc(), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday);
    }
    static QDateTime at(int day, int hour = 0) { return QDateTime(QDate(2026, 12, day), QTime(hour, 0), Qt::UTC); }

    ShellFixture()
        : model(std::make_unique<NotchPanelModel>(NotchTab::Calendar, h.clock, utc()))
    {
        model->setServices(h.services.get());
        model->setCreator([this](QuickAddKind kind, QString text, std::optional<QDateTime> day,
                              AppServices&) -> QCoro::Task<std::optional<ActionOutcome>> {
            // Recorded before the failure check, so refused creations are listed too.
            created.push_back({ kind, text, day, model->fieldText(), model->quickAddText() });
            if (creationFails)
                co_return std::nullopt;
            co_return ActionOutcome {};
        });
    }

    static CalendarSummary list(const QString& title, const QString& color = QStringLiteral("#33AA55"))
    {
        CalendarSummary summary;
        // The title doubles as the id, so lists in one test need different titles to be told
        // apart.
        summary.id = title;
        summary.title = title;
        summary.colorHex = color;
        summary.entity = CalendarEntity::reminder;
        return summary;
    }

    ServicesHarness h;
    // Declared after the harness: it is built from the harness's clock and destroyed before the
    // services it uses.
    std::unique_ptr<NotchPanelModel> model;
    std::vector<Created> created;
    bool creationFails = false; // the creator answers as a failed action does
};

} // namespace vantle::test
