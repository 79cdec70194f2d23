#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

class RowCursorAttached;

// The keyboard's current row of a list a pointer acts on. The list (`view`)
// is one Tab stop; while the keys are in it, its current row holds them
// itself, so the row shows the ring and is what an assistive tool reads as
// focused (with the row's own name and role). Up and Down move the current
// row, Home and End go to the ends, Page Up and Page Down by `pageRows`;
// Return, Space, Delete and the context-menu key (Menu, Shift+F10) ask the
// page to open, complete or select, delete the row or open its menu. The
// rows tell the cursor which item shows which row (`RowCursor.cursor` and
// `RowCursor.index` on the row), so any list of rows can use it: a
// ListView (whose rows off screen are brought into view first), a
// Repeater's rows, the events of a grid.
class RowCursor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(vantle::RowCursorAttached)
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged FINAL)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged FINAL)
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY currentChanged FINAL)
    Q_PROPERTY(int pageRows READ pageRows WRITE setPageRows NOTIFY pageRowsChanged FINAL)
    Q_PROPERTY(bool handlesKeys READ handlesKeys WRITE setHandlesKeys NOTIFY handlesKeysChanged FINAL)
    Q_PROPERTY(QQuickItem* currentItem READ currentItem NOTIFY currentItemChanged FINAL)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)

public:
    // What a key does to the list.
    enum class Command { None, Move, Open, Toggle, Delete, Menu };
    struct Outcome {
        Command command = Command::None;
        // The current row after the key (the same one unless it moved).
        int row = -1;
        friend bool operator==(const Outcome&, const Outcome&) = default;
    };
    // The key's effect on a list of `count` rows whose current row is
    // `current` (-1 for none): a move clamps to the ends, a command needs a
    // current row. None for a key the list leaves to others.
    [[nodiscard]] static Outcome outcome(int current, int count, int pageRows, int key, Qt::KeyboardModifiers modifiers);

    explicit RowCursor(QObject* parent = nullptr);
    ~RowCursor() override;

    static RowCursorAttached* qmlAttachedProperties(QObject* owner);

    [[nodiscard]] QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* view);
    [[nodiscard]] int count() const { return m_count; }
    void setCount(int count);
    [[nodiscard]] int current() const { return m_current; }
    void setCurrent(int row);
    [[nodiscard]] int pageRows() const { return m_pageRows; }
    void setPageRows(int rows);
    // The cursor takes its keys as they reach the list (from the current
    // row or the list itself) unless the list hands them over by press().
    [[nodiscard]] bool handlesKeys() const { return m_handlesKeys; }
    void setHandlesKeys(bool handles);
    [[nodiscard]] QQuickItem* currentItem() const;
    [[nodiscard]] bool active() const { return m_active; }
    // The keys came by the keyboard (Tab, the arrows), not by a click: the
    // current row shows the ring.
    [[nodiscard]] bool byKeys() const { return m_byKeys; }

    // A row the pointer acted on becomes the current one, and takes the keys.
    Q_INVOKABLE void take(int row);
    // Handles a key as the list would; false for one it leaves to others.
    Q_INVOKABLE bool press(int key, int modifiers);

    // The rows' own bookkeeping (from their attached objects).
    void placeRow(QQuickItem* item, int row);
    void dropRow(QQuickItem* item);

signals:
    void viewChanged();
    void countChanged();
    void currentChanged();
    void pageRowsChanged();
    void handlesKeysChanged();
    void currentItemChanged();
    void activeChanged();
    void opened(int row);
    void toggled(int row);
    void deleted(int row);
    void menuRequested(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindow();
    void followFocus();
    // Hands the keys to the current row while the list holds them.
    void focusCurrent(Qt::FocusReason reason);
    void bringIntoView();
    void markCurrent();
    void setByKeys(bool byKeys);
    // Emits a command's signals: the cursor's, then its row's.
    void run(Outcome command);
    void refreshMarks();

    QPointer<QQuickItem> m_view;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_focusWatch;
    int m_count = 0;
    int m_current = -1;
    int m_pageRows = 10;
    bool m_active = false;
    bool m_byKeys = false;
    bool m_handlesKeys = true;
    // The rows made now, each with its index.
    QList<QPointer<QQuickItem>> m_rows;
    QPointer<QQuickItem> m_marked;
};

// On a row: which cursor it belongs to and which row it shows; `isCurrent`
// and `showsRing` (current while the keys came by the keyboard) for its
// look; the row's own signals as a key asks the current row to open,
// complete or select, delete or open its menu (after the cursor's).
class RowCursorAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(vantle::RowCursor* cursor READ cursor WRITE setCursor NOTIFY cursorChanged FINAL)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged FINAL)
    Q_PROPERTY(bool isCurrent READ isCurrent NOTIFY markChanged FINAL)
    Q_PROPERTY(bool showsRing READ showsRing NOTIFY markChanged FINAL)

public:
    explicit RowCursorAttached(QObject* owner);
    ~RowCursorAttached() override;

    [[nodiscard]] RowCursor* cursor() const { return m_cursor; }
    void setCursor(RowCursor* cursor);
    [[nodiscard]] int index() const { return m_index; }
    void setIndex(int index);
    [[nodiscard]] bool isCurrent() const { return m_current; }
    [[nodiscard]] bool showsRing() const { return m_current && m_cursor && m_cursor->active() && m_cursor->byKeys(); }
    void setMark(bool current);
    void refreshMark() { emit markChanged(); }

signals:
    void cursorChanged();
    void indexChanged();
    void markChanged();
    void opened();
    void toggled();
    void deleted();
    void menuRequested();

private:
    void place();

    QPointer<RowCursor> m_cursor;
    int m_index = -1;
    bool m_current = false;
};

} // namespace vantle
