#pragma once

#include "Platform/WakeScheduler.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantle {

class OnboardingModel;

// The notch step's demo notch: open or closed, the tab shown, the ticked
// sample reminders, the two hints, and a short self-running demonstration
// that opens it, steps through two tabs and closes it again, until the user
// takes over by hovering, clicking, swiping or picking a tab. It reports
// nothing to the tour; it only plays the pick notes through the model's
// sound gate. Its wakes (the demonstration, the delayed close) die with it.
class NotchDemoController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* model READ modelObject WRITE setModelObject NOTIFY modelChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged FINAL)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged FINAL)
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged FINAL)
    Q_PROPERTY(QString tabTitle READ tabTitle NOTIFY tabChanged FINAL)
    Q_PROPERTY(int slideDirection READ slideDirection NOTIFY slideDirectionChanged FINAL)
    Q_PROPERTY(bool hasSwipedDemo READ hasSwipedDemo NOTIFY hasSwipedDemoChanged FINAL)
    Q_PROPERTY(bool userTookOver READ userTookOver NOTIFY userTookOverChanged FINAL)
    Q_PROPERTY(QStringList done READ done NOTIFY doneChanged FINAL)
    // "hover" while closed, "swipe" while open and not yet swiped, else "".
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged FINAL)
    Q_PROPERTY(QVariantMap openAnimation READ openAnimation NOTIFY reduceMotionChanged FINAL)
    Q_PROPERTY(QVariantMap tabAnimation READ tabAnimation NOTIFY reduceMotionChanged FINAL)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT FINAL)

public:
    enum class DemoTab { calendar, reminders, notes };
    Q_ENUM(DemoTab)

    static constexpr int kTabCount = 3;
    static constexpr std::chrono::milliseconds kCloseDelay { 700 };
    static constexpr std::chrono::milliseconds kFirstOpen { 1100 };
    static constexpr std::chrono::milliseconds kTabStep { 1300 };
    static constexpr std::chrono::milliseconds kFinalClose { 1400 };

    explicit NotchDemoController(QObject* parent = nullptr);
    NotchDemoController(std::shared_ptr<WakeScheduler> wakes, OnboardingModel* model, QObject* parent = nullptr);
    ~NotchDemoController() override;

    // The tab's title ("Calendar", "Reminders", "Notes"); a tab from exactly
    // one of those titles.
    [[nodiscard]] static QString title(DemoTab tab);
    [[nodiscard]] static std::optional<DemoTab> tabFromTitle(const QString& title);
    // The sample rows of a tab: title, detail and symbol (none on reminders).
    Q_INVOKABLE [[nodiscard]] static QVariantList rows(int tab);
    [[nodiscard]] static QVariantList tabs();

    [[nodiscard]] OnboardingModel* model() const;
    [[nodiscard]] QObject* modelObject() const;
    void setModelObject(QObject* model);
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);
    [[nodiscard]] bool isOpen() const { return m_isOpen; }
    [[nodiscard]] int tab() const { return static_cast<int>(m_tab); }
    [[nodiscard]] QString tabTitle() const { return title(m_tab); }
    [[nodiscard]] int slideDirection() const { return m_slideDirection; }
    [[nodiscard]] bool hasSwipedDemo() const { return m_hasSwipedDemo; }
    [[nodiscard]] bool userTookOver() const { return m_userTookOver; }
    [[nodiscard]] QStringList done() const { return m_done; }
    [[nodiscard]] QString hint() const;
    [[nodiscard]] QVariantMap openAnimation() const;
    [[nodiscard]] QVariantMap tabAnimation() const;
    [[nodiscard]] bool hasPendingClose() const { return m_closeWake != nullptr; }

    // Starts the self-running demonstration (once per controller).
    Q_INVOKABLE void start();
    // Cancels a pending close, then opens or closes.
    Q_INVOKABLE void setOpen(bool open);
    // Closes after 0.7 s unless something cancels it first.
    Q_INVOKABLE void scheduleClose();
    // Shows another tab: the slide direction at once, the pick note, and the
    // tab itself one event-loop turn later, so the rows already slide the
    // right way.
    Q_INVOKABLE void select(int tab);
    // Moves by `offset` tabs, clamped at the ends.
    Q_INVOKABLE void swipe(int offset);

    // The gestures on the notch and its panel.
    Q_INVOKABLE void pointerEntered();
    Q_INVOKABLE void pointerLeft();
    Q_INVOKABLE void clicked();
    Q_INVOKABLE void swiped(int direction);
    Q_INVOKABLE void pickTab(int tab);
    // A reminder row's checkbox: ticks or unticks it; a tick plays pick
    // (ticked count + 4).
    Q_INVOKABLE void toggleDone(const QString& rowTitle);
    Q_INVOKABLE [[nodiscard]] bool isDone(const QString& rowTitle) const { return m_done.contains(rowTitle); }
    // The menu bar's time now ("jm": the locale's hours, with AM/PM where
    // it uses them, and minutes), from the tour's clock.
    Q_INVOKABLE [[nodiscard]] QString menuBarTime() const;

signals:
    void modelChanged();
    void reduceMotionChanged();
    void isOpenChanged();
    void tabChanged();
    void slideDirectionChanged();
    void hasSwipedDemoChanged();
    void userTookOverChanged();
    void doneChanged();
    void hintChanged();

private:
    WakeScheduler& wakes();
    void takeOver();
    void setHasSwipedDemo();
    void playPick(int pitch);
    void runStep(int step);
    void after(std::chrono::milliseconds delay, int nextStep);

    std::shared_ptr<WakeScheduler> m_wakes;
    QPointer<OnboardingModel> m_model;
    bool m_reduceMotion = false;
    bool m_isOpen = false;
    DemoTab m_tab = DemoTab::calendar;
    int m_slideDirection = 1;
    bool m_hasSwipedDemo = false;
    bool m_userTookOver = false;
    bool m_started = false;
    QStringList m_done;
    std::unique_ptr<WakeScheduler::Pending> m_closeWake;
    std::unique_ptr<WakeScheduler::Pending> m_demoWake;
};

} // namespace vantle
