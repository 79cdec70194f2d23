/*
 * Declares the window harness for tests that need real text views, with two helpers that build
 * stored notes. A test creates an EditorWindow, sends focus and keys, then reads texts() or the
 * public session.
 */
#pragma once

#include "FeatureUI/NoteEditor/AutoGrowingTextView.h"
#include "FeatureUI/NoteEditor/NoteEditorSession.h"
#include "NoteEditorTestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace vantle::notetest {

// A window with the paragraph list of one session, offscreen.
class EditorWindow
{
public:
    explicit EditorWindow(const NoteDocument& document, int width = 360, int height = 400);
    ~EditorWindow();

    // The text view of the paragraph at `index` (nullptr for a block).
    [[nodiscard]] AutoGrowingTextView* view(qsizetype index) const;
    void focus(qsizetype index, qint64 offset);
    // The text parameter is ignored, and unlike type() this does not advance the clock.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});
    void type(const QString& text);
    [[nodiscard]] QStringList texts() const { return plainTexts(session.paragraphs()); }
    void settle();

    // Declared before the engine and the window, so it is destroyed after them; the QML objects
    // refer to it by pointer.
    NoteEditorSession session;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    // Owned by this class and deleted in its destructor.
    QQuickItem* list = nullptr;
    QDateTime clock = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
};

[[nodiscard]] NoteDocument documentOf(const QList<NoteParagraph>& paragraphs);
[[nodiscard]] NoteParagraph storedParagraph(const QString& text, NoteParagraph::Style style = NoteParagraph::Style::body());

} // namespace vantle::notetest
