#pragma once

#include "Theming/ThemeView.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace vantle {

// The tokens one object draws with: those of the nearest scope above it that
// names an appearance, else the window's (Theme). A subtree that must keep
// one look whatever the window's (the sidebar, always dark) sets
// `ThemeScope.appearance: "dark"` on its root; everything inside, the
// controls style's pop-ups included, reads `ThemeScope.theme`.
//
// "Above" follows the visual parents; a menu item looks through its menu and a
// pop-up through the item it belongs to (its `parent`), since both are drawn
// in the window's overlay, outside the subtree they were opened from.
class ThemeScopeAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    // "light", "dark", or "" to take the scope above.
    Q_PROPERTY(QString appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(vantle::ThemeView* theme READ theme NOTIFY themeChanged FINAL)

public:
    explicit ThemeScopeAttached(QObject* owner);

    [[nodiscard]] QString appearance() const { return m_appearance; }
    void setAppearance(const QString& appearance);
    [[nodiscard]] ThemeView* theme() const { return m_theme; }

    // The object whose scope `object` lies in (nullptr at the top).
    [[nodiscard]] static QObject* scopeParent(const QObject* object);
    // The attached object of `object` when something has made it.
    [[nodiscard]] static ThemeScopeAttached* existing(const QObject* object);

signals:
    void appearanceChanged();
    void themeChanged();

private slots:
    void scopeParentMoved();

private:
    void resolve();
    void watchScopeParent();
    // Every attached object already made below `object`, resolved again.
    static void resolveBelow(QObject* object);

    QObject* m_owner;
    QString m_appearance;
    QPointer<ThemeView> m_theme;
};

// ThemeScope in QML: only its attached properties.
class ThemeScope : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ThemeScope has only attached properties")
    QML_ATTACHED(vantle::ThemeScopeAttached)

public:
    static ThemeScopeAttached* qmlAttachedProperties(QObject* object);
};

} // namespace vantle
