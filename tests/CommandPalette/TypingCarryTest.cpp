// The keys typed while the palette's new note is on its way land in its
// title once that takes the focus; nothing reaches what had the focus before.
#include "FeatureUI/CommandPalette/TypingCarry.h"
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

TEST(TypingCarry, KeysTypedBeforeTheNoteOpensGoIntoItsTitle)
{
    CarryWindow w;
    ASSERT_TRUE(w.window && w.before && w.title);
    w.window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return w.window->isActive() && w.before->hasActiveFocus(); }));

    TypingCarry::start();
    w.type(QStringLiteral("Gro"));
    EXPECT_EQ(w.before->property("text").toString(), QString()) << "nothing reaches the old focus";
    TypingCarry::noteOpened(QStringLiteral("New Note"));
    w.type(QStringLiteral("ceries"));
    // The title takes the focus with its text selected, as the Notes page gives it.
    QMetaObject::invokeMethod(w.title, "selectAll");
    w.title->forceActiveFocus();
    EXPECT_EQ(w.title->property("text").toString(), QStringLiteral("Groceries"));
    EXPECT_FALSE(TypingCarry::isActive());
    deliverPostedWork();

    // After the carry, keys go where the focus is.
    w.type(QStringLiteral("!"));
    EXPECT_EQ(w.title->property("text").toString(), QStringLiteral("Groceries!"));
}

// The page focused the title, its text selected, before the note was said
// to be open: the keys go in at once.
TEST(TypingCarry, ATitleFocusedAlreadyTakesTheKeysAtOnce)
{
    CarryWindow w;
    ASSERT_TRUE(w.window && w.before && w.title);
    w.window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return w.window->isActive() && w.before->hasActiveFocus(); }));
    TypingCarry::start();
    w.type(QStringLiteral("Tea"));
    w.title->forceActiveFocus();
    QMetaObject::invokeMethod(w.title, "selectAll");
    TypingCarry::noteOpened(QStringLiteral("New Note"));
    EXPECT_EQ(w.title->property("text").toString(), QStringLiteral("Tea"));
    EXPECT_FALSE(TypingCarry::isActive());
    deliverPostedWork();
}

TEST(TypingCarry, AClickOrEscapeDropsTheHeldKeys)
{
    CarryWindow w;
    ASSERT_TRUE(w.window && w.before && w.title);
    w.window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return w.window->isActive() && w.before->hasActiveFocus(); }));
    for (const bool click : { true, false }) {
        TypingCarry::start();
        w.type(QStringLiteral("ab"));
        if (click)
            QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
        else
            QTest::keyClick(w.window, Qt::Key_Escape);
        EXPECT_FALSE(TypingCarry::isActive()) << click;
        TypingCarry::noteOpened(QStringLiteral("New Note"));
        w.title->forceActiveFocus();
        EXPECT_EQ(w.title->property("text").toString(), QStringLiteral("New Note")) << click;
        w.before->forceActiveFocus();
        deliverPostedWork();
    }
}
