#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class AutoGrowingTextView;
class NoteTextSelection;

// Tracks single presses in the paragraph views under it for the note's
// selection: the press places the anchor (Shift extends from the previous
// selection), dragging moves the focus across paragraphs, and holding the
// pointer past the enclosing Flickable's edge scrolls it (after 0.1 s, then
// every 0.05 s). It sees the press before focus moves, so a Shift-press
// extends from the paragraph that had the caret. Alt-presses and double
// clicks go to the text views. While `pacing`, it also gives the list a
// turn() in every event loop turn once a frame of its window was shown (the
// rows below the first screen are made after that frame).
class NoteSelectionArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::NoteTextSelection* selection READ selection WRITE setSelection NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY flickableChanged FINAL)
    Q_PROPERTY(bool pacing READ isPacing WRITE setPacing NOTIFY pacingChanged FINAL)

public:
    explicit NoteSelectionArea(QQuickItem* parent = nullptr);

    [[nodiscard]] NoteTextSelection* selection() const { return m_selection; }
    void setSelection(NoteTextSelection* selection);
    [[nodiscard]] QQuickItem* flickable() const { return m_flickable; }
    void setFlickable(QQuickItem* flickable);
    [[nodiscard]] bool isTracking() const { return m_tracking; }
    [[nodiscard]] bool isPacing() const { return m_pacing; }
    void setPacing(bool pacing);

signals:
    void selectionChanged();
    void flickableChanged();
    void pacingChanged();
    void turn();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    [[nodiscard]] static AutoGrowingTextView* viewFor(QQuickItem* item);
    [[nodiscard]] AutoGrowingTextView* focusedView() const;
    void dragTo(QPointF scenePoint);
    void autoscroll();
    void stop();

    QPointer<NoteTextSelection> m_selection;
    QPointer<QQuickItem> m_flickable;
    QMetaObject::Connection m_frames;
    QTimer m_turns;
    bool m_pacing = false;
    QTimer m_autoscroll;
    QPointF m_lastScenePoint;
    bool m_tracking = false;
};

} // namespace vantle
