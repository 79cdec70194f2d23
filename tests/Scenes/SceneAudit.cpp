#include "SceneAudit.h"

#include "support/AccessibleCensus.h"

#include <QAccessible>
#include <QCursor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace vantle {

namespace {

QString typeName(const QObject* object)
{
    static const QRegularExpression generated(QStringLiteral("(_QML(TYPE)?_\\d+)+$"));
    return QString::fromLatin1(object->metaObject()->className()).remove(generated);
}

// Where an item was written (its QML file) and what it is, for a fault's line.
QString describe(QQuickItem* item)
{
    QString file;
    if (const QQmlContext* context = qmlContext(item))
        file = context->baseUrl().fileName();
    QString text = item->objectName();
    if (text.isEmpty())
        text = item->property("text").toString();
    return QStringLiteral("%1 %2%3").arg(file, typeName(item), text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text.left(40)));
}

QObject* accessibleAttached(QQuickItem* item)
{
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    return nullptr;
}

bool handlerChild(QQuickItem* item, const char* type, bool wantsHand)
{
    for (QObject* child : item->children()) {
        if (!child->inherits(type) || !child->property("enabled").toBool())
            continue;
        if (!wantsHand || child->property("cursorShape").toInt() == Qt::PointingHandCursor)
            return true;
    }
    return false;
}

bool showsHand(QQuickItem* item)
{
    return item->cursor().shape() == Qt::PointingHandCursor || handlerChild(item, "QQuickHoverHandler", true);
}

bool isEditableText(QQuickItem* item)
{
    return (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) && !item->property("readOnly").toBool();
}

// A control a pointer uses: a button, an editable field, or an area that takes
// a click and shows the pointing hand over it.
bool takesClicks(QQuickItem* item)
{
    if (item->inherits("QQuickAbstractButton") || isEditableText(item))
        return true;
    const bool clickable = (item->acceptedMouseButtons() & Qt::LeftButton) || handlerChild(item, "QQuickTapHandler", false);
    return clickable && showsHand(item);
}

// On screen: of some size, inside the window and every clipping item round it.
bool isOnScreen(QQuickItem* item, const QRectF& windowRect)
{
    if (item->width() <= 0 || item->height() <= 0)
        return false;
    QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersected(windowRect);
    for (QQuickItem* at = item->parentItem(); at; at = at->parentItem())
        if (at->clip())
            rect = rect.intersected(at->mapRectToScene(QRectF(0, 0, at->width(), at->height())));
    return rect.width() >= 1 && rect.height() >= 1;
}

bool inTabChain(QQuickItem* item)
{
    for (QQuickItem* at = item; at; at = at->parentItem())
        if (at->activeFocusOnTab())
            return true;
    return false;
}

// A button no Tab stop reaches that answers a key of its own: its action's shortcut.
bool reachedByItsOwnKey(const QQuickItem* item)
{
    const QObject* action = item->property("action").value<QObject*>();
    return action && !action->property("shortcut").toString().isEmpty();
}

bool hasInteractiveRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

struct Exposed {
    bool exposed = false;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    bool checkable = false;
    bool selectable = false;
    bool selected = false;
};

Exposed exposure(QQuickItem* item)
{
    Exposed result;
    QObject* attached = accessibleAttached(item);
    if (!attached || attached->property("ignored").toBool())
        return result;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    if (!iface)
        return result;
    result.exposed = true;
    result.role = iface->role();
    result.name = iface->text(QAccessible::Name).trimmed();
    result.checkable = iface->state().checkable;
    result.selectable = iface->state().selectable;
    result.selected = iface->state().selected;
    return result;
}

// One of a group of choices, one chosen: a segmented control, a filter
// bar, a strip of days, an editor's options, a sidebar's rows.
bool inChoiceGroup(const QQuickItem* item)
{
    static const QStringList groups { QStringLiteral("SegmentedControl"), QStringLiteral("HomeFilterBar"), QStringLiteral("DayScroller"),
        QStringLiteral("OptionRows"), QStringLiteral("SidebarView"), QStringLiteral("SettingsPage"), QStringLiteral("ListsColumn"),
        QStringLiteral("AppearanceSettingsView"), QStringLiteral("AppIconPicker") };
    for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
        const QString type = typeName(at);
        if (std::any_of(groups.begin(), groups.end(), [&type](const QString& group) { return type.contains(group); }))
            return true;
    }
    return false;
}

bool looksLikeCheckBox(QQuickItem* item)
{
    return typeName(item).contains(QLatin1String("checkbox"), Qt::CaseInsensitive);
}

struct Walk {
    QRectF windowRect;
    SceneAudit audit;
    QSet<QString> reported;

    void fault(const QString& text)
    {
        if (!reported.contains(text)) {
            reported.insert(text);
            audit.faults << text;
        }
    }

    // Visible and not faded out, with what holds it; checked where it is on screen.
    void visit(QQuickItem* item, qreal opacity)
    {
        opacity *= item->opacity();
        if (!item->isVisible() || opacity <= 0.01)
            return;
        if (item->isEnabled() && isOnScreen(item, windowRect))
            check(item);
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children)
            visit(child, opacity);
    }

    void check(QQuickItem* item)
    {
        const bool clicks = takesClicks(item);
        const bool tabStop = item->activeFocusOnTab();
        const Exposed exposed = exposure(item);
        // A part kept from the tools on purpose (a row's tick box, where the
        // row reads as ticked or not) is no accessible object of its own.
        QObject* attached = accessibleAttached(item);
        const bool keptFromTools = attached && attached->property("ignored").toBool();
        if (!keptFromTools && (clicks || tabStop || (exposed.exposed && hasInteractiveRole(exposed.role)))) {
            ++audit.interactive;
            if (exposed.name.isEmpty()) {
                ++audit.unnamed;
                audit.unnamedItems << describe(item);
            }
        }
        if (exposed.exposed && exposed.role == QAccessible::Button && exposed.selected && !exposed.checkable && !exposed.selectable
            && inChoiceGroup(item))
            fault(QStringLiteral("a chosen choice without its checked state: %1").arg(describe(item)));
        // A popup, sheet or popover a screen reader enters and calls by no name.
        if (exposed.exposed && exposed.role == QAccessible::Dialog && exposed.name.isEmpty())
            fault(QStringLiteral("a dialog without a name: %1").arg(describe(item)));
        if (exposed.exposed && exposed.role == QAccessible::Heading && exposed.name.isEmpty())
            fault(QStringLiteral("a heading without a name: %1").arg(describe(item)));
        // A screen reader speaks a notification as it shows, not an alert.
        if (item->objectName() == QLatin1String("toastCapsule") && exposed.role != QAccessible::Notification)
            fault(QStringLiteral("a toast not read as a notification: %1").arg(describe(item)));
        if (clicks && !inTabChain(item) && !reachedByItsOwnKey(item))
            fault(QStringLiteral("takes clicks, not reached by Tab: %1").arg(describe(item)));
        if (tabStop && exposed.name.isEmpty())
            fault(QStringLiteral("a Tab stop without an accessible name: %1").arg(describe(item)));
        if (looksLikeCheckBox(item)) {
            QQuickItem* owner = item;
            while (owner && !takesClicks(owner) && !owner->activeFocusOnTab())
                owner = owner->parentItem();
            // A box kept from the tools (its row reads as ticked or not) is theirs to skip.
            QObject* attached = owner ? accessibleAttached(owner) : nullptr;
            if (owner && !(attached && attached->property("ignored").toBool())) {
                const Exposed box = owner == item ? exposed : exposure(owner);
                if (box.role != QAccessible::CheckBox || !box.checkable)
                    fault(QStringLiteral("a check box not exposed as one: %1").arg(describe(owner)));
            }
        }
    }
};

} // namespace

SceneAudit auditWindow(QQuickWindow& window)
{
    Walk walk;
    walk.windowRect = QRectF(0, 0, window.width(), window.height());
    walk.visit(window.contentItem(), 1);
    const test::AccessibleCensus census = test::takeAccessibleCensus(window);
    walk.audit.tabStops = census.stops;
    walk.audit.lacking = census.lacking;
    walk.audit.lackingItems = census.lackingItems;
    // One of a group of choices that reads as a plain button: whether it is
    // the chosen one goes unheard.
    for (qsizetype at = 0; at < census.lackingStops.size(); ++at)
        if (census.lackingItems.at(at).endsWith(QLatin1String("state")) && inChoiceGroup(census.lackingStops.at(at)))
            walk.fault(QStringLiteral("a choice without its checked or selected state: %1").arg(census.lackingItems.at(at)));
    return walk.audit;
}

} // namespace vantle
