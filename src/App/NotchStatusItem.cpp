/*
 * Keeps a tray icon and its context menu in step with a visibility setting, a pending notice and
 * the enabled state of the notch. Changes of the setting and the notice arrive over queued
 * connections, so the icon, its dot and the menu are updated from the event loop. The menu is made
 * once and outlives the tray icons, which come and go with the setting. Chosen entries end in
 * perform() and clicks on the icon in handleActivation(); both pass the request on to the window
 * opener, and perform() also to the notch callbacks and the quit function.
 */
#include "App/NotchStatusItem.h"

#include "App/MainWindowOpener.h"
#include "App/NotchWindowCoordinator.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/ReleaseNotes/WhatsNewCenter.h"
#include "FeatureUI/Services/GeneralSettingsStore.h"

#include "Platform/ApplicationQuit.h"
#include "Platform/Logging.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace vantle {

VANTLE_DEFINE_LOG(lcStatusItem, "StatusItem")

NotchStatusItem::Notch NotchStatusItem::notchOf(NotchWindowCoordinator& coordinator)
{
    // The callbacks hold a guarded pointer: once the coordinator is destroyed, isEnabled answers
    // false and quickAdd does nothing.
    QPointer<NotchWindowCoordinator> notch(&coordinator);
    Notch targets;
    targets.isEnabled = [notch] { return notch && notch->isEnabled(); };
    targets.quickAdd = [notch](QuickAddKind kind) {
        if (!notch)
            return;
        // The kind goes into the model before the panel expands, so the panel opens with it
        // already set.
        notch->panelModel().beginQuickAdd(kind);
        notch->expand();
    };
    return targets;
}

NotchStatusItem::NotchStatusItem(
    GeneralSettingsStore& generalSettings, Notch notch, MainWindowOpener& opener, WhatsNewCenter& whatsNew, QObject* parent)
    : QObject(parent)
    , m_generalSettings(generalSettings)
    , m_notch(std::move(notch))
    , m_opener(opener)
    , m_whatsNew(whatsNew)
    , m_quit([] { ApplicationQuit::request(); })
    , m_menu(std::make_unique<QMenu>())
{
    // Acted on from the event loop, after the change that caused it.
    connect(
        &m_generalSettings, &GeneralSettingsStore::showMenuBarIconChanged, this, &NotchStatusItem::applyVisibility, Qt::QueuedConnection);
    // The notice feeds both the dot and the menu entries, so one signal drives two updates.
    connect(&m_whatsNew, &WhatsNewCenter::quietVersionChanged, this, &NotchStatusItem::updateBadge, Qt::QueuedConnection);
    connect(&m_whatsNew, &WhatsNewCenter::quietVersionChanged, this, &NotchStatusItem::refreshMenu, Qt::QueuedConnection);
    // No signal for the notch being switched on or off is connected here; rebuilding just before
    // the menu shows picks that up.
    connect(m_menu.get(), &QMenu::aboutToShow, this, &NotchStatusItem::refreshMenu);
    // Filled before the item exists, so a host that fetches the menu as soon as the item shows
    // finds its entries.
    refreshMenu();
    applyVisibility();
}

NotchStatusItem::~NotchStatusItem() = default;

QIcon NotchStatusItem::plainIcon()
{
    return QIcon::fromTheme(QStringLiteral("com.vantle.app-symbolic"), QIcon(QStringLiteral(":/icons/com.vantle.app-symbolic.svg")));
}

QIcon NotchStatusItem::badged(const QIcon& base, const QColor& color)
{
    QIcon icon;
    // Each size is painted on its own, so the dot stays 6 pixels wide instead of being scaled with
    // the icon.
    for (const int size : kIconSizes) {
        QPixmap pixmap(size, size);
        // A new pixmap has undefined contents until it is filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // A ratio of 1.0 asks for plain pixels whatever the screen's scale. The result can be
        // smaller than asked for, and drawing it into the full rectangle stretches it.
        const QPixmap plain = base.pixmap(QSize(size, size), 1.0);
        if (!plain.isNull())
            painter.drawPixmap(QRect(0, 0, size, size), plain);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // Leaves one pixel free at the top and at the right: for size 22 the dot starts at x = 22
        // - 6 - 1 = 15 and ends at 21.
        painter.drawEllipse(QRectF(size - kDotSize - 1, 1, kDotSize, kDotSize));
        // Painting has to end before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void NotchStatusItem::applyVisibility()
{
    const bool show = m_generalSettings.showMenuBarIcon();
    if (show && m_item)
        return;
    if (!show) {
        m_item.reset();
        // Without an item there is no dot, and hasBadge() has to say so.
        m_badged = false;
        return;
    }
    m_item = std::make_unique<QSystemTrayIcon>();
    m_item->setToolTip(QStringLiteral("Vantle"));
    m_item->setIcon(plainIcon());
    // The menu stays ours: a new item borrows it.
    m_item->setContextMenu(m_menu.get());
    // Connected anew for each item; the connection of an earlier one ended with it.
    connect(m_item.get(), &QSystemTrayIcon::activated, this, &NotchStatusItem::handleActivation);
    m_item->show();
    // The new item carries the plain icon. Were the flag still true, updateBadge() would see no
    // change and leave out the dot.
    m_badged = false;
    updateBadge();
}

void NotchStatusItem::updateBadge()
{
    if (!m_item)
        return;
    const bool pending = m_whatsNew.quietVersion().has_value();
    // Only the step between "none" and "some" redraws the icon; one pending version replacing
    // another leaves it alone.
    if (pending == m_badged)
        return;
    m_badged = pending;
    const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
    m_item->setIcon(pending ? badged(plainIcon(), highlight) : plainIcon());
}

void NotchStatusItem::refreshMenu()
{
    // A missing callback counts as a disabled notch.
    const bool notchEnabled = m_notch.isEnabled && m_notch.isEnabled();
    const StatusMenuModel model(m_whatsNew.quietVersion(), notchEnabled);
    // clear() keeps the submenus, which the menu owns: they go with their entries.
    const QList<QMenu*> submenus = m_menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    m_menu->clear();
    // Only direct children were collected, because deeper submenus are deleted with their parents;
    // listing them too would delete them twice.
    qDeleteAll(submenus);
    // A lambda cannot name itself, so it receives itself as the last argument and recurses into
    // submenus of any depth.
    const auto fill = [this](QMenu* menu, const QList<StatusMenuEntry>& entries, const auto& self) -> void {
        for (const StatusMenuEntry& entry : entries) {
            switch (entry.kind) {
            case StatusMenuEntry::Kind::separator:
                menu->addSeparator();
                break;
            case StatusMenuEntry::Kind::submenu:
                self(menu->addMenu(entry.title), entry.children, self);
                break;
            case StatusMenuEntry::Kind::action: {
                QAction* action = menu->addAction(entry.title);
                action->setShortcut(entry.shortcut);
                // Copied by value: the entry belongs to the local model, which is gone long before
                // the action is triggered.
                const StatusMenuAction what = entry.action;
                connect(action, &QAction::triggered, this, [this, what] { perform(what); });
                break;
            }
            }
        }
    };
    fill(m_menu.get(), model.entries(), fill);
}

void NotchStatusItem::handleActivation(QSystemTrayIcon::ActivationReason reason)
{
    // The context menu shows by itself; every other click opens the window.
    if (reason == QSystemTrayIcon::Context)
        return;
    qCInfo(lcStatusItem, "Main window opened from the tray");
    m_opener.open();
}

void NotchStatusItem::perform(StatusMenuAction action)
{
    switch (action) {
    case StatusMenuAction::none:
        break;
    case StatusMenuAction::openApp:
        m_opener.open();
        break;
    case StatusMenuAction::openWhatsNew:
        m_opener.open();
        // The window is asked to open first; the notice callback may be unset.
        if (m_whatsNew.openQuietNotice)
            m_whatsNew.openQuietNotice();
        break;
    case StatusMenuAction::quickAddEvent:
    case StatusMenuAction::quickAddReminder:
    case StatusMenuAction::quickAddNote:
        if (m_notch.quickAdd) {
            // The outer case admits three values, so whatever is neither event nor reminder is a
            // note.
            const QuickAddKind kind = action == StatusMenuAction::quickAddEvent ? QuickAddKind::event
                : action == StatusMenuAction::quickAddReminder                  ? QuickAddKind::reminder
                                                                                : QuickAddKind::note;
            m_notch.quickAdd(kind);
        }
        break;
    case StatusMenuAction::openSettings:
        m_opener.open(SidebarSection::settings);
        break;
    case StatusMenuAction::quit:
        // setQuitAction() can replace the function, even with an empty one, which makes this entry
        // do nothing.
        if (m_quit)
            m_quit();
        break;
    }
}

} // namespace vantle

#include "moc_NotchStatusItem.cpp"
