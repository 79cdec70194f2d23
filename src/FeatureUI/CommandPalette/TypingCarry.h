#pragma once

#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

namespace vantle {

// The keys typed while a note made for typing is on its way (New Note from
// the palette: the store writes the note, the Notes page opens and loads
// it, then its title takes the keys). Meanwhile every plain key press is
// held back from whatever has the focus, and once the note is open
// (`noteOpened()`) the first multi-line text editor that takes the focus
// (the note's title; not a page's one-line search) gets them, in order, as
// if typed there. A mouse press, Escape or the time limit ends the
// carry and drops what it held: the user has moved on. Keys with Ctrl, Alt
// or Meta pass as ever. One carry at a time; main thread only.
class TypingCarry : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kLimit { 5000 };

    // Starts holding keys (a carry already running starts over).
    static void start(std::chrono::milliseconds limit = kLimit);
    // The note was asked to take the typing: the next multi-line text editor
    // to take the focus gets the keys, or the one that has it already when
    // it shows the note's `title` selected (the page may have focused the
    // title while it opened the note).
    static void noteOpened(const QString& title);
    // Ends a carry, dropping what it held (the note never came).
    static void stop();
    // Whether a carry holds keys now.
    [[nodiscard]] static bool isActive();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HeldKey {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };

    explicit TypingCarry(std::chrono::milliseconds limit);
    void focusMoved(QObject* focus);
    void typeInto(QObject* focus);
    void finish();

    QList<HeldKey> m_held;
    bool m_noteOpened = false;
    QString m_title;
    QTimer m_limit;
};

} // namespace vantle
