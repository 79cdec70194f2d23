#pragma once

#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/EventEditor/RecurrenceEditing.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

Q_DECLARE_METATYPE(std::optional<vantle::RecurrenceRule>)

namespace vantle {

// The compact repeat editor that the reminder screens embed. It owns no
// rule: `rule` is the embedder's (a QVariant holding a
// std::optional<RecurrenceRule>, opaque to QML, read and written by the
// embedder's own C++ model). Every chip click, day toggle and stepper step
// emits `edited` once with the whole new rule, and the embedder assigns it
// back; until it does, the controls keep building on the rule as last
// assigned.
class RecurrenceEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant rule READ rule WRITE setRule NOTIFY ruleChanged)
    // The first occurrence; none (the default): an end date counts from now.
    Q_PROPERTY(QDateTime start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(bool hasRule READ hasRule NOTIFY ruleChanged)
    // -1 without a rule, else a Frequency.
    Q_PROPERTY(int frequency READ frequency NOTIFY ruleChanged)
    Q_PROPERTY(int interval READ interval NOTIFY ruleChanged)
    Q_PROPERTY(QString intervalLabel READ intervalLabel NOTIFY ruleChanged)
    Q_PROPERTY(bool weekly READ weekly NOTIFY ruleChanged)
    // The seven toggles, Sunday first whatever the week start: { day, letters, name }.
    Q_PROPERTY(QVariantList days READ days CONSTANT)
    // The Weekday numbers that are on, in the rule's order.
    Q_PROPERTY(QVariantList onDays READ onDays NOTIFY ruleChanged)
    Q_PROPERTY(int endKind READ endKind NOTIFY ruleChanged)
    Q_PROPERTY(QDateTime endDate READ endDate NOTIFY ruleChanged)
    Q_PROPERTY(QString endDateText READ endDateText NOTIFY ruleChanged)
    Q_PROPERTY(int endCount READ endCount NOTIFY ruleChanged)
    Q_PROPERTY(QString endCountLabel READ endCountLabel NOTIFY ruleChanged)
    // Said above the chips while the rule holds parts this editor cannot
    // show: an edit writes the rule without them. Empty otherwise.
    Q_PROPERTY(QString notice READ notice NOTIFY ruleChanged)
    Q_PROPERTY(bool showEndDatePopover READ showEndDatePopover WRITE setShowEndDatePopover NOTIFY showEndDatePopoverChanged)

public:
    enum Frequency {
        Never = -1,
        Daily = int(RecurrenceRule::Frequency::daily),
        Weekly = int(RecurrenceRule::Frequency::weekly),
        Monthly = int(RecurrenceRule::Frequency::monthly),
        Yearly = int(RecurrenceRule::Frequency::yearly),
    };
    Q_ENUM(Frequency)
    enum EndKind {
        EndNever = int(RecurrenceEditing::EndKind::never),
        EndDate = int(RecurrenceEditing::EndKind::date),
        EndCount = int(RecurrenceEditing::EndKind::count),
    };
    Q_ENUM(EndKind)

    static constexpr int kMaximumInterval = 99;
    static constexpr int kMaximumCount = 999;

    explicit RecurrenceEditorModel(QObject* parent = nullptr);

    [[nodiscard]] static QVariant toVariant(const std::optional<RecurrenceRule>& rule);
    // Anything that holds no optional rule reads as no rule.
    [[nodiscard]] static std::optional<RecurrenceRule> fromVariant(const QVariant& value);

    [[nodiscard]] QVariant rule() const { return toVariant(m_rule); }
    void setRule(const QVariant& rule);
    void setRuleValue(const std::optional<RecurrenceRule>& rule);
    [[nodiscard]] const std::optional<RecurrenceRule>& ruleValue() const { return m_rule; }
    [[nodiscard]] QDateTime start() const { return m_start; }
    void setStart(const QDateTime& start);
    // The calendar the end date is written in; the user's by default.
    void setCalendar(CalendarHelper calendar);

    [[nodiscard]] bool hasRule() const { return m_rule.has_value(); }
    [[nodiscard]] int frequency() const;
    [[nodiscard]] int interval() const;
    [[nodiscard]] QString intervalLabel() const;
    [[nodiscard]] bool weekly() const;
    [[nodiscard]] static QVariantList days();
    [[nodiscard]] QVariantList onDays() const;
    [[nodiscard]] int endKind() const;
    [[nodiscard]] QDateTime endDate() const;
    [[nodiscard]] QString endDateText() const;
    [[nodiscard]] int endCount() const;
    [[nodiscard]] QString endCountLabel() const;
    [[nodiscard]] QString notice() const;
    [[nodiscard]] bool showEndDatePopover() const { return m_showEndDatePopover; }
    void setShowEndDatePopover(bool show);

    // Never (-1) or a frequency.
    Q_INVOKABLE void chooseFrequency(int frequency);
    Q_INVOKABLE void setInterval(int interval);
    Q_INVOKABLE void toggleDay(int weekday);
    Q_INVOKABLE void chooseEnd(int kind);
    Q_INVOKABLE void setEndDate(const QDateTime& date);
    Q_INVOKABLE void setEndCount(int count);

signals:
    void edited(const QVariant& rule);
    void ruleChanged();
    void startChanged();
    void showEndDatePopoverChanged();

private:
    void emitEdited(const std::optional<RecurrenceRule>& rule);

    std::optional<RecurrenceRule> m_rule;
    QDateTime m_start;
    CalendarHelper m_calendar;
    bool m_showEndDatePopover = false;
};

} // namespace vantle
