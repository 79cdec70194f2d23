// The keys typed while the user is moved to a new place (a new note) land
// there once it has the keys; nothing reaches what had the focus before.
#include "FeatureUI/Design/FocusHandBack.h"
#include "support/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace vantle;
using namespace vantle::test;

namespace {

// The new note's title: a text editor with the whole title selected.
bool selectedTitle(QObject* focus)
{
    return focus && focus->inherits("QQuickTextEdit") && focus->property("selectedText").toString() == QStringLiteral("New Note");
}

struct CarryWindow {
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* before = nullptr;
    QQuickItem* title = nullptr;

    CarryWindow()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nWindow { width: 300; height: 200; visible: true\n"
                          "  TextInput { objectName: 'before'; width: 300; height: 20; focus: true }\n"
                          "  TextEdit { objectName: 'title'; y: 40; width: 300; height: 20; text: 'New Note' } }\n",
            QUrl());
        root.reset(component.create());
        window = qobject_cast<QQuickWindow*>(root.get());
        before = root->findChild<QQuickItem*>(QStringLiteral("before"));
        title = root->findChild<QQuickItem*>(QStringLiteral("title"));
    }
    void type(const QString& text) const
    {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
};

} // namespace

TEST(HeldKeys, KeysTypedBeforeTheNoteOpensGoIntoItsTitleInOrder)
{
    CarryWindow w;
    ASSERT_TRUE(w.window && w.before && w.title);
    w.window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return w.window->isActive() && w.before->hasActiveFocus(); }));

    FocusHandBack::holdKeys();
    w.type(QStringLiteral("Gro"));
    EXPECT_EQ(w.before->property("text").toString(), QString()) << "nothing reaches the old focus";
    FocusHandBack::landHeldKeys(selectedTitle);
    w.type(QStringLiteral("cer"));
    // The title takes the focus first, its text selected a moment later:
    // nothing goes in before the selection, which the keys replace.
    w.title->forceActiveFocus();
    w.type(QStringLiteral("ies"));
    EXPECT_EQ(w.title->property("text").toString(), QStringLiteral("New Note"));
    QMetaObject::invokeMethod(w.title, "selectAll");
    ASSERT_TRUE(spinUntil([] { return !FocusHandBack::holdsKeys(); }));
    EXPECT_EQ(w.title->property("text").toString(), QStringLiteral("Groceries"));
    deliverPostedWork();

    // After the carry, keys go where the focus is.
    w.type(QStringLiteral("!"));
    EXPECT_EQ(w.title->property("text").toString(), QStringLiteral("Groceries!"));
}

// The page focused the title, its text selected, before the note was said
// to be open: the keys go in at once.
TEST(HeldKeys, ATitleFocusedAlreadyTakesTheKeysAtOnce)
{
    CarryWindow w;
    ASSERT_TRUE(w.window && w.before && w.title);
    w.window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return w.window->isActive() && w.before->hasActiveFocus(); }));
    FocusHandBack::holdKeys();
    w.type(QStringLiteral("Tea"));
    w.title->forceActiveFocus();
    QMetaObject::invokeMethod(w.title, "selectAll");
    FocusHandBack::landHeldKeys(selectedTitle);
    EXPECT_EQ(w.title->property("text").toString(), QStringLiteral("Tea"));
    EXPECT_FALSE(FocusHandBack::holdsKeys());
    deliverPostedWork();
}

// A click or Escape ends the hold early: what it held goes where the keys
// are, nothing is lost.
TEST(HeldKeys, AClickOrEscapeTypesTheHeldKeysWhereTheFocusIs)
{
    CarryWindow w;
    ASSERT_TRUE(w.window && w.before && w.title);
    w.window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return w.window->isActive() && w.before->hasActiveFocus(); }));
    for (const bool click : { true, false }) {
        w.before->setProperty("text", QString());
        FocusHandBack::holdKeys();
        FocusHandBack::landHeldKeys(selectedTitle);
        w.type(QStringLiteral("ab"));
        if (click)
            QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
        else
            QTest::keyClick(w.window, Qt::Key_Escape);
        EXPECT_FALSE(FocusHandBack::holdsKeys()) << click;
        EXPECT_EQ(w.before->property("text").toString(), QStringLiteral("ab")) << click;
        EXPECT_EQ(w.title->property("text").toString(), QStringLiteral("New Note")) << click;
        deliverPostedWork();
    }
}
