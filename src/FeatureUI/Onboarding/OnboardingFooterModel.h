#pragma once

#include "FeatureUI/Onboarding/OnboardingModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// What the footer shows for the model's step, the step's permission state
// and the request or poll in flight, chosen afresh on every change: the
// leading action, the key hint after the Return keycap and the trailing
// controls. Nothing is ever disabled: what must not be offered is replaced
// (the waiting row) or made invisible (the hint during a request).
class OnboardingFooterModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::OnboardingModel* model READ model WRITE setModel NOTIFY modelChanged FINAL)
    // "skipIntro" on the first step, "back" on every other.
    Q_PROPERTY(QString leading READ leading NOTIFY changed FINAL)
    Q_PROPERTY(QString keyHint READ keyHint NOTIFY changed FINAL)
    Q_PROPERTY(bool keyHintVisible READ keyHintVisible NOTIFY changed FINAL)
    // "Skip for now" before the primary control.
    Q_PROPERTY(bool showsSkip READ showsSkip NOTIFY changed FINAL)
    // The waiting row stands where the primary button would.
    Q_PROPERTY(bool isWaiting READ isWaiting NOTIFY changed FINAL)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString primarySymbol READ primarySymbol NOTIFY changed FINAL)
    // "next", "grant", "finish".
    Q_PROPERTY(QString primaryAction READ primaryAction NOTIFY changed FINAL)

public:
    struct Row {
        QString leading;
        QString keyHint;
        bool keyHintVisible = true;
        bool showsSkip = false;
        bool isWaiting = false;
        QString primaryTitle;
        QString primarySymbol;
        QString primaryAction;
        friend bool operator==(const Row&, const Row&) = default;
    };

    explicit OnboardingFooterModel(QObject* parent = nullptr);

    // The row for one situation; `requesting` is the request in flight.
    [[nodiscard]] static Row row(OnboardingStep step, PermissionState state, std::optional<Permission> requesting, bool isPolling);

    [[nodiscard]] OnboardingModel* model() const { return m_model; }
    void setModel(OnboardingModel* model);
    [[nodiscard]] QString leading() const { return m_row.leading; }
    [[nodiscard]] QString keyHint() const { return m_row.keyHint; }
    [[nodiscard]] bool keyHintVisible() const { return m_row.keyHintVisible; }
    [[nodiscard]] bool showsSkip() const { return m_row.showsSkip; }
    [[nodiscard]] bool isWaiting() const { return m_row.isWaiting; }
    [[nodiscard]] QString primaryTitle() const { return m_row.primaryTitle; }
    [[nodiscard]] QString primarySymbol() const { return m_row.primarySymbol; }
    [[nodiscard]] QString primaryAction() const { return m_row.primaryAction; }

    // A pointer press began on one of the buttons: its click acts only on
    // the step it began under.
    Q_INVOKABLE void pressBegan();
    // The buttons' actions; `byKey` for a key, which began no pointer press.
    // A press the model does not take (see OnboardingModel::takesPress)
    // does nothing.
    Q_INVOKABLE void pressLeading(bool byKey = false);
    Q_INVOKABLE void pressSkip(bool byKey = false);
    // Returns the primary action taken, so the view can finish through the actions.
    Q_INVOKABLE QString pressPrimary(bool byKey = false);

    // Which parts of the footer a change from one row to the next alters.
    struct Parts {
        bool leading = false;
        bool keyHint = false;
        bool trailing = false;
        friend bool operator==(const Parts&, const Parts&) = default;
    };
    [[nodiscard]] static Parts changedParts(const Row& before, const Row& after);

signals:
    void modelChanged();
    void changed();
    // A new step changed these parts: the view eases them in (0.2 s ease-out).
    // Changes within a step (a request starting, a grant arriving) come at once.
    void stepEased(bool leading, bool keyHint, bool trailing);

private:
    void recompute();
    [[nodiscard]] bool takesPress(bool byKey);

    QPointer<OnboardingModel> m_model;
    QList<QMetaObject::Connection> m_connections;
    Row m_row;
    std::optional<int> m_pressSerial;
    std::optional<OnboardingStep> m_rowStep;
};

} // namespace vantle
