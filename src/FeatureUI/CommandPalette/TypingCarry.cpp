#include "FeatureUI/CommandPalette/TypingCarry.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>
#include <utility>

namespace vantle {

namespace {

std::unique_ptr<TypingCarry>& running()
{
    static std::unique_ptr<TypingCarry> carry;
    return carry;
}

// A note's text is a multi-line editor; the one-line fields a page may focus
// first (its search) are not where the typing goes.
bool isNoteText(const QObject* object)
{
    return object && object->inherits("QQuickTextEdit");
}

} // namespace

TypingCarry::TypingCarry(std::chrono::milliseconds limit)
{
    m_limit.setSingleShot(true);
    m_limit.setInterval(limit);
    connect(&m_limit, &QTimer::timeout, this, &TypingCarry::finish);
    m_limit.start();
    qApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, &TypingCarry::focusMoved);
    // Gone with the application, never destroyed after it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TypingCarry::finish);
}

void TypingCarry::start(std::chrono::milliseconds limit)
{
    if (!qGuiApp)
        return;
    running() = std::unique_ptr<TypingCarry>(new TypingCarry(limit));
}

void TypingCarry::noteOpened(const QString& title)
{
    TypingCarry* carry = running().get();
    if (!carry)
        return;
    carry->m_noteOpened = true;
    carry->m_title = title;
    // The title may take the focus and its selection in the same turn:
    // looked at now and once more when that turn is over.
    const auto titleHasFocus = [](const QString& expected) {
        QObject* focus = qGuiApp->focusObject();
        return isNoteText(focus) && focus->property("selectedText").toString() == expected ? focus : nullptr;
    };
    if (QObject* focus = titleHasFocus(title)) {
        carry->typeInto(focus);
        return;
    }
    QTimer::singleShot(0, carry, [carry, titleHasFocus] {
        if (QObject* focus = titleHasFocus(carry->m_title))
            carry->typeInto(focus);
    });
}

void TypingCarry::stop()
{
    if (TypingCarry* carry = running().get())
        carry->finish();
}

bool TypingCarry::isActive()
{
    return running() != nullptr;
}

bool TypingCarry::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches its window first: that is where it is held.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (key->key() == Qt::Key_Escape) {
            finish();
            return false;
        }
        if (event->type() == QEvent::KeyPress)
            m_held.append({ key->key(), key->modifiers(), key->text() });
        return true;
    }
    case QEvent::MouseButtonPress:
        finish();
        return false;
    default:
        return false;
    }
}

void TypingCarry::focusMoved(QObject* focus)
{
    if (m_noteOpened && isNoteText(focus))
        typeInto(focus);
}

void TypingCarry::typeInto(QObject* focus)
{
    // Typed into the editor as the user typed them; the carry ends first,
    // so these keys are not held again.
    const QList<HeldKey> held = std::exchange(m_held, {});
    QPointer<QObject> target(focus);
    finish();
    for (const HeldKey& key : held) {
        if (!target)
            return;
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
        QCoreApplication::sendEvent(target, &release);
    }
}

void TypingCarry::finish()
{
    if (running().get() != this)
        return;
    qApp->removeEventFilter(this);
    // Deleted once the signal or event that ended it has returned.
    running().release()->deleteLater();
}

} // namespace vantle

#include "moc_TypingCarry.cpp"
