#include "FeatureUI/Design/RowCursor.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>

namespace vantle {

namespace {

bool holds(const QQuickItem* outer, const QQuickItem* inner)
{
    return outer && inner && (outer == inner || outer->isAncestorOf(inner));
}

// A row's attached object, if the row has one.
RowCursorAttached* attachedOf(QObject* row)
{
    return row ? qobject_cast<RowCursorAttached*>(qmlAttachedPropertiesObject<RowCursor>(row, false)) : nullptr;
}

} // namespace

RowCursor::Outcome RowCursor::outcome(int current, int count, int pageRows, int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    const bool menuKey = (key == Qt::Key_Menu && held == Qt::NoModifier) || (key == Qt::Key_F10 && held == Qt::ShiftModifier);
    if (count <= 0 || (held != Qt::NoModifier && !menuKey))
        return {};
    const int last = count - 1;
    const int from = std::clamp(current, -1, last);
    const int page = std::max(1, pageRows);
    auto move = [](int row) { return Outcome { Command::Move, row }; };
    switch (key) {
    case Qt::Key_Up:
        return move(std::max(0, from - 1));
    case Qt::Key_Down:
        return move(std::min(last, from + 1));
    case Qt::Key_Home:
        return move(0);
    case Qt::Key_End:
        return move(last);
    case Qt::Key_PageUp:
        return move(std::max(0, from - page));
    case Qt::Key_PageDown:
        return move(std::min(last, std::max(0, from) + page));
    default:
        break;
    }
    if (from < 0)
        return {};
    if (menuKey)
        return { Command::Menu, from };
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return { Command::Open, from };
    case Qt::Key_Space:
        return { Command::Toggle, from };
    case Qt::Key_Delete:
        return { Command::Delete, from };
    default:
        return {};
    }
}

RowCursor::RowCursor(QObject* parent)
    : QObject(parent)
{ }

RowCursor::~RowCursor()
{
    if (m_view)
        m_view->removeEventFilter(this);
    disconnect(m_focusWatch);
}

RowCursorAttached* RowCursor::qmlAttachedProperties(QObject* owner)
{
    return new RowCursorAttached(owner);
}

void RowCursor::setView(QQuickItem* view)
{
    if (m_view == view)
        return;
    if (m_view) {
        m_view->removeEventFilter(this);
        disconnect(m_view, nullptr, this, nullptr);
    }
    m_view = view;
    if (m_view) {
        m_view->installEventFilter(this);
        connect(m_view, &QQuickItem::windowChanged, this, &RowCursor::followWindow);
    }
    followWindow();
    emit viewChanged();
}

void RowCursor::followWindow()
{
    QQuickWindow* window = m_view ? m_view->window() : nullptr;
    if (window == m_window)
        return;
    disconnect(m_focusWatch);
    m_window = window;
    if (m_window)
        m_focusWatch = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &RowCursor::followFocus);
    followFocus();
}

void RowCursor::setCount(int count)
{
    count = std::max(0, count);
    if (m_count == count)
        return;
    m_count = count;
    emit countChanged();
    if (m_current >= m_count)
        setCurrent(m_count - 1);
}

void RowCursor::setCurrent(int row)
{
    row = std::clamp(row, -1, m_count - 1);
    if (m_current == row)
        return;
    // No row current any more (the page's selection went elsewhere, to a
    // multiple selection say): the list itself takes the keys from the row
    // that held them. Left on that row, the keys would make it current
    // again the next time they come back to it (after a menu, a popover).
    QQuickItem* holding = row < 0 && m_active && m_view && m_window ? currentItem() : nullptr;
    m_current = row;
    if (holding && holds(holding, m_window->activeFocusItem())) {
        // Let go within the list's own focus scopes too, or the list would
        // hand the keys straight back to the row.
        for (QQuickItem* item = m_window->activeFocusItem(); item && item != m_view; item = item->parentItem())
            item->setFocus(false);
        m_view->forceActiveFocus(Qt::OtherFocusReason);
    }
    markCurrent();
    emit currentChanged();
    emit currentItemChanged();
    // Only while the keys are here: a current row set from outside (the
    // selection a page starts with, rows being made) scrolls nothing.
    if (m_active) {
        bringIntoView();
        focusCurrent(Qt::OtherFocusReason);
    }
}

void RowCursor::setHandlesKeys(bool handles)
{
    if (m_handlesKeys == handles)
        return;
    m_handlesKeys = handles;
    emit handlesKeysChanged();
}

void RowCursor::setPageRows(int rows)
{
    rows = std::max(1, rows);
    if (m_pageRows == rows)
        return;
    m_pageRows = rows;
    emit pageRowsChanged();
}

QQuickItem* RowCursor::currentItem() const
{
    return m_current >= 0 && m_current < m_rows.size() ? m_rows.at(m_current).data() : nullptr;
}

void RowCursor::take(int row)
{
    setByKeys(false);
    setCurrent(row);
    if (QQuickItem* item = currentItem())
        item->forceActiveFocus(Qt::MouseFocusReason);
    else if (m_view)
        m_view->forceActiveFocus(Qt::MouseFocusReason);
}

bool RowCursor::press(int key, int modifiers)
{
    const Outcome result = outcome(m_current, m_count, m_pageRows, key, Qt::KeyboardModifiers(modifiers));
    switch (result.command) {
    case Command::None:
        return false;
    case Command::Move:
        setByKeys(true);
        setCurrent(result.row);
        // The row may have been made just now, or left with the keys
        // elsewhere in the list (a control of the row).
        focusCurrent(Qt::OtherFocusReason);
        break;
    case Command::Open:
    case Command::Toggle:
    case Command::Delete:
    case Command::Menu:
        run(result);
        break;
    }
    return true;
}

void RowCursor::run(Outcome command)
{
    // The row's item, held across the cursor's handlers (one may remove it).
    const QPointer<QQuickItem> item = currentItem();
    switch (command.command) {
    case Command::Open:
        emit opened(command.row);
        break;
    case Command::Toggle:
        emit toggled(command.row);
        break;
    case Command::Delete:
        emit deleted(command.row);
        break;
    case Command::Menu:
        emit menuRequested(command.row);
        break;
    case Command::None:
    case Command::Move:
        return;
    }
    RowCursorAttached* row = attachedOf(item);
    if (!row)
        return;
    switch (command.command) {
    case Command::Open:
        emit row->opened();
        break;
    case Command::Toggle:
        emit row->toggled();
        break;
    case Command::Delete:
        emit row->deleted();
        break;
    default:
        emit row->menuRequested();
        break;
    }
}

void RowCursor::placeRow(QQuickItem* item, int row)
{
    dropRow(item);
    if (row < 0)
        return;
    if (row >= m_rows.size())
        m_rows.resize(row + 1);
    m_rows[row] = item;
    item->installEventFilter(this);
    if (RowCursorAttached* attached = attachedOf(item))
        attached->setMark(row == m_current);
    if (row != m_current) {
        if (m_marked == item)
            m_marked = nullptr;
        return;
    }
    m_marked = item;
    emit currentItemChanged();
    // The keys wait on the list itself for the row to be made.
    if (m_active && m_window && m_window->activeFocusItem() == m_view)
        focusCurrent(Qt::OtherFocusReason);
}

void RowCursor::dropRow(QQuickItem* item)
{
    bool wasCurrent = false;
    if (item)
        item->removeEventFilter(this);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i) == item) {
            m_rows[i] = nullptr;
            wasCurrent = wasCurrent || i == m_current;
        }
    }
    if (wasCurrent)
        emit currentItemChanged();
}

bool RowCursor::eventFilter(QObject* watched, QEvent* event)
{
    // The list's own Tab stop hands the keys on to its current row, the
    // first one if none was current.
    if (watched == m_view && event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The window names its new focus before it tells the item.
        followFocus();
        // Reached by the keyboard: the first row is current if none was. A
        // list given the keys otherwise (its page showing, a click) waits
        // for a key to pick a row.
        const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        setByKeys(reason != Qt::MouseFocusReason);
        if (m_current < 0 && m_count > 0 && byKeyboard)
            setCurrent(0);
        focusCurrent(reason);
    } else if (watched != m_view && event->type() == QEvent::FocusIn) {
        // A row given the keys directly (a ListView hands its focus to its
        // own current item): a click's shows no ring.
        setByKeys(static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason);
    }
    if (watched == m_view && m_handlesKeys && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key moves on, but runs its command once.
        const Outcome result = outcome(m_current, m_count, m_pageRows, key->key(), key->modifiers());
        if (result.command != Command::None && (!key->isAutoRepeat() || result.command == Command::Move)) {
            press(key->key(), int(key->modifiers()));
            event->accept();
            return true;
        }
        if (result.command != Command::None) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void RowCursor::followFocus()
{
    QQuickItem* focus = m_window ? m_window->activeFocusItem() : nullptr;
    const bool within = holds(m_view, focus);
    if (within != m_active) {
        m_active = within;
        refreshMarks();
        emit activeChanged();
    }
    if (!within || focus == m_view)
        return;
    // The keys went into a row some other way (a click on one of its
    // controls): that row is the current one.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (holds(m_rows.at(i), focus)) {
            setCurrent(int(i));
            return;
        }
    }
    // Elsewhere in the list (a ListView hands its focus to the item that
    // wraps its current row): on to the current row.
    if (m_current < 0 && m_count > 0)
        setCurrent(0);
    focusCurrent(Qt::OtherFocusReason);
}

void RowCursor::setByKeys(bool byKeys)
{
    if (m_byKeys == byKeys)
        return;
    m_byKeys = byKeys;
    refreshMarks();
}

void RowCursor::refreshMarks()
{
    for (const QPointer<QQuickItem>& item : std::as_const(m_rows)) {
        if (RowCursorAttached* attached = attachedOf(item))
            attached->refreshMark();
    }
}

void RowCursor::focusCurrent(Qt::FocusReason reason)
{
    QQuickItem* item = currentItem();
    if (!item || !m_view || !holds(m_view, m_window ? m_window->activeFocusItem() : nullptr))
        return;
    if (!holds(item, m_window->activeFocusItem()))
        item->forceActiveFocus(reason == Qt::NoFocusReason ? Qt::OtherFocusReason : reason);
    // Sent once the focus change that brought the keys here has ended: a
    // list that is a plain item is announced as focused after its row took
    // the keys, and a tool reads the last object it was told of.
    if (QAccessible::isActive()) {
        QMetaObject::invokeMethod(
            this,
            [row = QPointer<QQuickItem>(item)] {
                if (row && row->hasActiveFocus() && QAccessible::isActive()) {
                    QAccessibleEvent focused(row.data(), QAccessible::Focus);
                    QAccessible::updateAccessibility(&focused);
                }
            },
            Qt::QueuedConnection);
    }
}

void RowCursor::bringIntoView()
{
    if (!m_view || m_current < 0)
        return;
    // A ListView makes its rows as they come into view.
    const QMetaObject* meta = m_view->metaObject();
    if (meta->indexOfMethod("positionViewAtIndex(int,int)") >= 0) {
        constexpr int contain = 4; // ListView.Contain
        QMetaObject::invokeMethod(m_view, "positionViewAtIndex", Q_ARG(int, m_current), Q_ARG(int, contain));
    } else if (QQuickItem* item = currentItem()) {
        // Inside a Flickable: scroll it just enough to show the row.
        for (QQuickItem* up = m_view; up; up = up->parentItem()) {
            if (up->metaObject()->indexOfProperty("contentY") < 0 || up->metaObject()->indexOfProperty("contentHeight") < 0)
                continue;
            QQuickItem* content = up->property("contentItem").value<QQuickItem*>();
            if (!content)
                break;
            const QRectF rect = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
            const qreal top = up->property("contentY").toReal();
            const qreal height = up->height();
            if (rect.top() < top)
                up->setProperty("contentY", rect.top());
            else if (rect.bottom() > top + height)
                up->setProperty("contentY", rect.bottom() - height);
            break;
        }
    }
}

void RowCursor::markCurrent()
{
    QQuickItem* item = currentItem();
    if (m_marked == item)
        return;
    if (RowCursorAttached* before = attachedOf(m_marked))
        before->setMark(false);
    m_marked = item;
    if (RowCursorAttached* now = attachedOf(item))
        now->setMark(true);
}

RowCursorAttached::RowCursorAttached(QObject* owner)
    : QObject(owner)
{ }

RowCursorAttached::~RowCursorAttached()
{
    if (m_cursor)
        m_cursor->dropRow(qobject_cast<QQuickItem*>(parent()));
}

void RowCursorAttached::setCursor(RowCursor* cursor)
{
    if (m_cursor == cursor)
        return;
    if (m_cursor)
        m_cursor->dropRow(qobject_cast<QQuickItem*>(parent()));
    m_cursor = cursor;
    place();
    emit cursorChanged();
    emit markChanged();
}

void RowCursorAttached::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    place();
    emit indexChanged();
}

void RowCursorAttached::setMark(bool current)
{
    if (m_current == current)
        return;
    m_current = current;
    emit markChanged();
}

void RowCursorAttached::place()
{
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (m_cursor && item)
        m_cursor->placeRow(item, m_index);
}

} // namespace vantle

#include "moc_RowCursor.cpp"
