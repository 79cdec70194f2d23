#pragma once

#include <QList>
#include <QObject>
#include <QRect>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QVariantAnimation;

namespace vantle {

class UserDefaults;

// What the focus frames do to a window, in Qt's coordinates (origin at the
// top left of the virtual desktop, y growing downwards, frames including
// the decorations).
class FocusWindowHost
{
public:
    struct PinStates {
        bool above = false;
        bool sticky = false;
        friend bool operator==(const PinStates&, const PinStates&) = default;
    };

    virtual ~FocusWindowHost() = default;
    [[nodiscard]] virtual bool exists() const = 0;
    [[nodiscard]] virtual QRect frame() const = 0;
    virtual void setFrame(const QRect& frame) = 0;
    [[nodiscard]] virtual bool isFullScreen() const = 0;
    [[nodiscard]] virtual bool isMaximized() const = 0;
    // The screens' available areas, the primary screen first.
    [[nodiscard]] virtual QList<QRect> availableGeometries() const = 0;
    [[nodiscard]] virtual PinStates pinStates() const = 0;
    virtual void setPinStates(PinStates states) = 0;
};

// The main window's second frame for focus mode: entering focus mode moves
// the window to the frame it had when focus mode was last left (stored under
// `frameKey()` as "{{x, y}, {w, h}}"), leaving it returns the window to
// the frame it had before. Requests run one after another, each after the
// animation of the one before. Pinning keeps the window above others and on
// every desktop, and restores the window's earlier states when unpinned.
// Hiding from screen capture has no facility on this desktop: the flag is
// kept and reported, nothing more. Main thread only.
class FocusWindowFrames : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] static QString frameKey() { return QStringLiteral("focus.windowFrame"); }
    static constexpr int kAnimationMilliseconds = 350;

    FocusWindowFrames(UserDefaults& defaults, QObject* parent = nullptr);
    ~FocusWindowFrames() override;

    void setWindow(std::shared_ptr<FocusWindowHost> window);

    // Into (`focus`) or out of the focus frame; `done` runs when this request
    // and every earlier one are applied.
    void fit(bool focus, bool animated, std::function<void()> done = {});
    void setPinned(bool pinned);
    void setHidesFromScreenCapture(bool hides);
    // At quit while in focus mode: store the focus frame and put the window
    // back on its normal frame at once.
    void prepareForTermination();

    [[nodiscard]] bool isFocusFramed() const { return m_isFocusFramed; }
    [[nodiscard]] bool isPinned() const { return m_isPinned; }
    // Whether capture would be refused, were there a way to refuse it.
    [[nodiscard]] bool wantsCaptureHidden() const { return m_isPinned && m_hidesFromCapture; }
    [[nodiscard]] const std::optional<QRect>& appFrame() const { return m_appFrame; }

    // The stored form of a frame and its reading (none when unparsable).
    [[nodiscard]] static QString frameText(const QRect& frame);
    [[nodiscard]] static std::optional<QRect> parseFrame(const QString& text);
    // Keeps `frame` on the screen its top 40 points lie on, else moves it
    // onto the screen holding `fallback` (else the first); either way inside
    // that screen's available area, shrunk to it where larger.
    [[nodiscard]] static QRect onScreen(const QRect& frame, const QRect& fallback, const QList<QRect>& screens);

signals:
    void captureHidingChanged();

private:
    struct Request {
        bool focus;
        bool animated;
        std::function<void()> done;
    };
    void runNext();
    // Applies one request; false when it started an animation that calls finishRequest.
    bool apply(bool focus, bool animated);
    void finishRequest();
    [[nodiscard]] std::optional<QRect> savedFocusFrame() const;
    bool moveTo(const QRect& target, bool animated);

    UserDefaults& m_defaults;
    std::shared_ptr<FocusWindowHost> m_window;
    bool m_isFocusFramed = false;
    std::optional<QRect> m_appFrame;
    std::optional<FocusWindowHost::PinStates> m_unpinnedStates;
    bool m_isPinned = false;
    bool m_hidesFromCapture = true;
    std::deque<Request> m_requests;
    bool m_busy = false;
    QVariantAnimation* m_animation = nullptr;
};

} // namespace vantle
