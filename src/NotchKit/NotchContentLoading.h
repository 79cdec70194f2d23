#pragma once

#include "NotchKit/NotchContext.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// When the notch panel's content is made, drawn and shown. The content view's
// Loader follows it: `active` makes the content, `shown` draws it, `opacity`
// is what the eye sees. The view feeds it the panel's context (opening,
// expanded, as one value: it turns from opening to expanded in one change, so
// the content is never dropped between), the loader's status and the frame
// gate it waits on.
//
// The content is made while the pointer dwells on the collapsed notch (the
// panel opens on complete content), or, for an opening without a dwell (a
// click, the shortcut), once the first expanded frame went out. A making
// under way always runs to its end, even when the content is no longer
// wanted: an incubation cancelled part-way deletes half-made objects whose
// bindings still run on them, and the process crashes.
//
// After start-up it also runs the warm-ups: a while after `scheduleWarmUps()`
// it asks for the views to be compiled (`prepareViewsRequested`), then makes
// the content and draws it once, unseen (at an opacity no eye sees over the
// black notch), twice in a row: a process's first and second makings are
// slower than the ones after them, so the user's first opening is the third.
// A warm-up ends when its content was drawn (`endWarmUp()`, from the view's
// prepared-frame gate) or after `warmUpGuard` when the panel draws nothing.
class NotchContentLoading : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool hasContent READ hasContent WRITE setHasContent NOTIFY inputsChanged FINAL)
    Q_PROPERTY(vantle::NotchContext context READ context WRITE setContext NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool firstFrameOpen READ firstFrameOpen WRITE setFirstFrameOpen NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int loaderStatus READ loaderStatus WRITE setLoaderStatus NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool contentVisible READ contentVisible WRITE setContentVisible NOTIFY inputsChanged FINAL)

    Q_PROPERTY(int prepareDelay READ prepareDelay WRITE setPrepareDelay NOTIFY delaysChanged FINAL)
    Q_PROPERTY(int firstWarmUpDelay READ firstWarmUpDelay WRITE setFirstWarmUpDelay NOTIFY delaysChanged FINAL)
    Q_PROPERTY(int secondWarmUpDelay READ secondWarmUpDelay WRITE setSecondWarmUpDelay NOTIFY delaysChanged FINAL)
    Q_PROPERTY(int warmUpGuard READ warmUpGuard WRITE setWarmUpGuard NOTIFY delaysChanged FINAL)

    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged FINAL)
    Q_PROPERTY(bool warmUp READ warmUp NOTIFY warmUpChanged FINAL)
    Q_PROPERTY(int warmUpsDone READ warmUpsDone NOTIFY warmUpsDoneChanged FINAL)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool warming READ warming NOTIFY warmingChanged FINAL)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(bool revealed READ revealed NOTIFY revealedChanged FINAL)
    Q_PROPERTY(qreal opacity READ opacity NOTIFY opacityChanged FINAL)

public:
    // The values of a Loader's status, as the view hands them over.
    enum LoaderStatus { Null = 0, Ready = 1, Loading = 2, Error = 3 };
    Q_ENUM(LoaderStatus)

    enum class Phase {
        // Nothing made.
        idle,
        // Being made, seen or not.
        making,
        // Made and drawn unseen: a warm-up, or a dwell before the expansion.
        warming,
        // Made, the panel expanded, its reveal not yet due.
        shown,
        // Made and revealed.
        complete,
    };
    Q_ENUM(Phase)

    // What an opacity no eye sees over the black notch is; enough for the
    // renderer to draw every glyph and image of the content.
    static constexpr qreal unseenOpacity = 0.004;

    explicit NotchContentLoading(QObject* parent = nullptr);

    [[nodiscard]] bool hasContent() const { return m_hasContent; }
    void setHasContent(bool hasContent);
    [[nodiscard]] const NotchContext& context() const { return m_context; }
    void setContext(const NotchContext& context);
    [[nodiscard]] bool opening() const { return m_opening; }
    [[nodiscard]] bool expanded() const { return m_expanded; }
    [[nodiscard]] bool firstFrameOpen() const { return m_firstFrameOpen; }
    void setFirstFrameOpen(bool open);
    [[nodiscard]] int loaderStatus() const { return m_status; }
    void setLoaderStatus(int status);
    [[nodiscard]] bool contentVisible() const { return m_contentVisible; }
    void setContentVisible(bool visible);

    [[nodiscard]] int prepareDelay() const { return m_prepareDelay; }
    void setPrepareDelay(int milliseconds);
    [[nodiscard]] int firstWarmUpDelay() const { return m_firstWarmUpDelay; }
    void setFirstWarmUpDelay(int milliseconds);
    [[nodiscard]] int secondWarmUpDelay() const { return m_secondWarmUpDelay; }
    void setSecondWarmUpDelay(int milliseconds);
    [[nodiscard]] int warmUpGuard() const { return m_guard.interval(); }
    void setWarmUpGuard(int milliseconds);

    [[nodiscard]] Phase phase() const;
    [[nodiscard]] bool warmUp() const { return m_warmUp; }
    [[nodiscard]] int warmUpsDone() const { return m_warmUpsDone; }
    [[nodiscard]] bool wanted() const;
    [[nodiscard]] bool active() const { return wanted() || m_making; }
    [[nodiscard]] bool warming() const;
    [[nodiscard]] bool shown() const { return m_expanded || warming(); }
    [[nodiscard]] bool revealed() const { return m_contentVisible && m_status == Ready; }
    [[nodiscard]] qreal opacity() const;

    // Starts the warm-ups' schedule; a second call does nothing.
    Q_INVOKABLE void scheduleWarmUps();
    // The content made for a warm-up was drawn.
    Q_INVOKABLE void endWarmUp();

signals:
    void inputsChanged();
    void delaysChanged();
    void phaseChanged();
    void warmUpChanged();
    void warmUpsDoneChanged();
    void activeChanged();
    void warmingChanged();
    void shownChanged();
    void revealedChanged();
    void opacityChanged();
    // Compile the views the content loads, out of the first frame's way.
    void prepareViewsRequested();

private:
    struct Outputs {
        Phase phase;
        bool warmUp;
        int warmUpsDone;
        bool active;
        bool warming;
        bool shown;
        bool revealed;
        qreal opacity;
        bool operator==(const Outputs&) const = default;
    };
    [[nodiscard]] Outputs outputs() const;
    void report(const Outputs& before);
    void setInput(bool& field, bool value);
    void setDelay(int& field, int milliseconds);
    void startWarmUp();
    void finishMaking();

    QTimer m_schedule;
    QTimer m_guard;
    int m_prepareDelay = 2000;
    int m_firstWarmUpDelay = 1000;
    int m_secondWarmUpDelay = 200;
    bool m_scheduled = false;
    bool m_prepared = false;
    bool m_hasContent = false;
    NotchContext m_context;
    bool m_opening = false;
    bool m_expanded = false;
    bool m_firstFrameOpen = false;
    int m_status = Null;
    bool m_contentVisible = false;
    bool m_warmUp = false;
    int m_warmUpsDone = 0;
    bool m_making = false;
};

} // namespace vantle
