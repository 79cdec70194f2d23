/*
 * Puts a real paragraph list for one session into a window and drives it with key events. The
 * constructor prepares theme, engine and session, builds the list from a small piece of QML and
 * shows it. The input helpers each end in settle(), so the caller sees the state after the views
 * have reacted.
 */
#include "NoteTextLayerSupport.h"

#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Theming/Theme.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NoteEditorPlugin)

namespace vantle::notetest {

EditorWindow::EditorWindow(const NoteDocument& document, int width, int height)
{
    static_cast<void>(Theme::instance());
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The session reads its time from the clock member, which lets type() decide how much time
    // passes between keys. It is set before the note is opened.
    session.now = [this] { return clock; };
    session.open(document);
    window = std::make_unique<QQuickWindow>();
    window->resize(width, height);
    window->setPosition(100, 100);
    // Bypassing the window manager keeps the requested size and position from being altered.
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vantle.NoteEditor\nNoteParagraphList { anchors.fill: parent }\n", QUrl());
    // The session is passed as an initial property, so it is set before the component completes,
    // not after.
    auto* object = component.createWithInitialProperties({ { QStringLiteral("session"), QVariant::fromValue(&session) } });
    if (!object)
        qFatal("%s", qPrintable(component.errorString()));
    list = qobject_cast<QQuickItem*>(object);
    list->setParentItem(window->contentItem());
    list->setSize(QSizeF(width, height));
    window->show();
    window->requestActivate();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the editor window was not exposed");
    settle();
}

EditorWindow::~EditorWindow()
{
    // The list was created without a QObject parent, and its parent item does not own it. It is
    // deleted here, while the session, engine and window still exist.
    delete list;
}

namespace {

// Walks the visual tree depth first, since items that a view creates need not be its QObject
// children. A text view whose holder is hidden is passed over, even if its id matches.
AutoGrowingTextView* findView(QQuickItem* item, const QUuid& id)
{
    if (auto* view = item->findChild<AutoGrowingTextView*>(QString(), Qt::FindDirectChildrenOnly);
        view && view->paragraphId() == id && item->isVisible())
        return view;
    for (QQuickItem* child : item->childItems())
        if (AutoGrowingTextView* view = findView(child, id))
            return view;
    return nullptr;
}

} // namespace

AutoGrowingTextView* EditorWindow::view(qsizetype index) const
{
    return findView(list, session.paragraphs().at(index).id);
}

void EditorWindow::focus(qsizetype index, qint64 offset)
{
    // Equal start and end give a caret without a selection. The signal follows the request by
    // hand, so its listeners run with the request already in place.
    session.requestFocus(session.paragraphs().at(index).id, { offset, offset });
    emit session.paragraphsChanged();
    settle();
}

void EditorWindow::key(int key, Qt::KeyboardModifiers modifiers, const QString&)
{
    QTest::keyClick(window.get(), Qt::Key(key), modifiers);
    settle();
}

void EditorWindow::type(const QString& text)
{
    for (const QChar c : text) {
        // Each character moves the clock 100 ms before its key, so "abc" takes 300 ms. toLatin1()
        // gives 0 outside Latin-1, which limits what can be typed.
        clock = clock.addMSecs(100);
        QTest::keyClick(window.get(), c.toLatin1());
        settle();
    }
}

void EditorWindow::settle()
{
    // Handling one event can post further ones, hence several rounds. The fixed number keeps a
    // running animation from holding the test forever.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    QCoreApplication::processEvents();
}

NoteDocument documentOf(const QList<NoteParagraph>& paragraphs)
{
    return NoteDocument { paragraphs };
}

NoteParagraph storedParagraph(const QString& text, NoteParagraph::Style style)
{
    return NoteParagraph { style, 0, false, { NoteRun::plain(text) } };
}

} // namespace vantle::notetest
