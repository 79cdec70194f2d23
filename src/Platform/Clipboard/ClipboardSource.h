#pragma once

#include "Platform/Clipboard/ClipboardSnapshot.h"

#include <QObject>

#include <QCoroTask>

namespace vantle {

// The system clipboard as the history sees it: a change counter that grows
// with every change by any program, a snapshot of what is offered, and a
// write that replaces the content. Main thread only.
class ClipboardSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual qint64 changeCount() const = 0;
    // True when `changed` is emitted for every change, so the reader needs
    // no timer while nothing happens.
    [[nodiscard]] virtual bool signalsChanges() const = 0;
    // The offered types and the wanted data (ClipboardFormats::wanted),
    // without blocking the calling thread on another program.
    virtual QCoro::Task<ClipboardSnapshot> snapshot() = 0;
    // Clears the clipboard and offers `content`.
    virtual void write(const ClipboardWrite& content) = 0;
    // The content on offer was put there by this process (any of its
    // windows, not only write()).
    [[nodiscard]] virtual bool ownsContent() const = 0;
    // Nobody offers anything any more: the program that copied has gone and
    // took its content with it (X11 keeps no copy of its own).
    [[nodiscard]] virtual bool isAbandoned() const { return false; }

signals:
    void changed();
};

// The application's clipboard (QClipboard::Clipboard). Under xcb another
// program's content is read by X11SelectionReader on a worker thread; our
// own content, and every content elsewhere, through QClipboard::mimeData().
class QtClipboardSource final : public ClipboardSource
{
    Q_OBJECT

public:
    explicit QtClipboardSource(QObject* parent = nullptr);

    [[nodiscard]] qint64 changeCount() const override { return m_count; }
    [[nodiscard]] bool signalsChanges() const override { return m_isXcb; }
    QCoro::Task<ClipboardSnapshot> snapshot() override;
    void write(const ClipboardWrite& content) override;
    [[nodiscard]] bool ownsContent() const override;
    [[nodiscard]] bool isAbandoned() const override;

private:
    qint64 m_count = 0;
    bool m_isXcb = false;
};

// A clipboard held in memory, for tests and scenes.
class FakeClipboardSource final : public ClipboardSource
{
    Q_OBJECT

public:
    explicit FakeClipboardSource(bool signalsChanges = true, QObject* parent = nullptr);

    [[nodiscard]] qint64 changeCount() const override { return m_count; }
    [[nodiscard]] bool signalsChanges() const override { return m_signals; }
    QCoro::Task<ClipboardSnapshot> snapshot() override;
    void write(const ClipboardWrite& content) override;
    // Since the last write(), until another program's offer().
    [[nodiscard]] bool ownsContent() const override { return m_owned; }
    [[nodiscard]] bool isAbandoned() const override { return m_abandoned; }

    // Another program offers this content: types in order, data by type.
    void offer(QStringList types, QHash<QString, QByteArray> data);
    // The program that offered the content quits: nothing is on offer.
    void abandon();
    [[nodiscard]] const ClipboardWrite& lastWrite() const { return m_lastWrite; }
    [[nodiscard]] int writes() const { return m_writes; }
    [[nodiscard]] int snapshots() const { return m_snapshots; }

private:
    qint64 m_count = 0;
    bool m_signals = true;
    ClipboardSnapshot m_content;
    ClipboardWrite m_lastWrite;
    int m_writes = 0;
    int m_snapshots = 0;
    bool m_owned = false;
    bool m_abandoned = false;
};

} // namespace vantle
