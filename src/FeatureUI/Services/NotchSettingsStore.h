#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class UserDefaults;

// The notch preferences as the notch window, the overlay, the tray and the
// hotkey read them. Tabs and the panel size travel as their raw values
// ("calendar" … "focus"; "compact", "standard", "large"), the notch panel
// turns them into its own types; the list of visible tabs is never empty.
class NotchSettingsObserving
{
public:
    virtual ~NotchSettingsObserving() = default;

    [[nodiscard]] virtual bool isEnabled() const = 0;
    // As stored: readers guard it before turning it into a duration.
    [[nodiscard]] virtual double hoverDelayMilliseconds() const = 0;
    [[nodiscard]] virtual bool virtualNotchOnExternalDisplays() const = 0;
    [[nodiscard]] virtual bool virtualNotchOnNonNotchedMac() const = 0;
    [[nodiscard]] virtual bool showInFullScreen() const = 0;
    [[nodiscard]] virtual bool opensOnHover() const = 0;
    [[nodiscard]] virtual QStringList visibleTabs() const = 0;
    [[nodiscard]] virtual QString panelSize() const = 0;
    [[nodiscard]] virtual bool showsQuote() const = 0;
    [[nodiscard]] virtual bool collapsesOnMouseExit() const = 0;
    [[nodiscard]] virtual bool hidesFromScreenCapture() const = 0;
};

// The eleven notch preferences under "notch." keys. Creation registers the
// defaults, reads every value once and migrates the tab list (tabs added
// since the last start are appended; clipboard moves in front of focus
// once). Each setter notifies and writes only on a change. Main thread only.
class NotchSettingsStore : public QObject, public NotchSettingsObserving
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged FINAL)
    Q_PROPERTY(double hoverDelayMilliseconds READ hoverDelayMilliseconds WRITE setHoverDelayMilliseconds NOTIFY
            hoverDelayMillisecondsChanged FINAL)
    Q_PROPERTY(bool virtualNotchOnExternalDisplays READ virtualNotchOnExternalDisplays WRITE setVirtualNotchOnExternalDisplays NOTIFY
            virtualNotchOnExternalDisplaysChanged FINAL)
    Q_PROPERTY(bool virtualNotchOnNonNotchedMac READ virtualNotchOnNonNotchedMac WRITE setVirtualNotchOnNonNotchedMac NOTIFY
            virtualNotchOnNonNotchedMacChanged FINAL)
    Q_PROPERTY(bool showInFullScreen READ showInFullScreen WRITE setShowInFullScreen NOTIFY showInFullScreenChanged FINAL)
    Q_PROPERTY(bool opensOnHover READ opensOnHover WRITE setOpensOnHover NOTIFY opensOnHoverChanged FINAL)
    Q_PROPERTY(QStringList visibleTabs READ visibleTabs WRITE setVisibleTabs NOTIFY visibleTabsChanged FINAL)
    Q_PROPERTY(QString panelSize READ panelSize WRITE setPanelSize NOTIFY panelSizeChanged FINAL)
    Q_PROPERTY(bool showsQuote READ showsQuote WRITE setShowsQuote NOTIFY showsQuoteChanged FINAL)
    Q_PROPERTY(bool collapsesOnMouseExit READ collapsesOnMouseExit WRITE setCollapsesOnMouseExit NOTIFY collapsesOnMouseExitChanged FINAL)
    Q_PROPERTY(
        bool hidesFromScreenCapture READ hidesFromScreenCapture WRITE setHidesFromScreenCapture NOTIFY hidesFromScreenCaptureChanged FINAL)

public:
    // Every tab in the canonical order: the default list and the order showing a tab restores.
    [[nodiscard]] static const QStringList& allTabs();
    [[nodiscard]] static const QStringList& allPanelSizes();

    explicit NotchSettingsStore(UserDefaults& defaults, QObject* parent = nullptr);

    [[nodiscard]] bool isEnabled() const override { return m_isEnabled; }
    void setEnabled(bool enabled);
    [[nodiscard]] double hoverDelayMilliseconds() const override { return m_hoverDelayMilliseconds; }
    void setHoverDelayMilliseconds(double milliseconds);
    [[nodiscard]] bool virtualNotchOnExternalDisplays() const override { return m_virtualNotchOnExternalDisplays; }
    void setVirtualNotchOnExternalDisplays(bool on);
    [[nodiscard]] bool virtualNotchOnNonNotchedMac() const override { return m_virtualNotchOnNonNotchedMac; }
    void setVirtualNotchOnNonNotchedMac(bool on);
    [[nodiscard]] bool showInFullScreen() const override { return m_showInFullScreen; }
    void setShowInFullScreen(bool show);
    [[nodiscard]] bool opensOnHover() const override { return m_opensOnHover; }
    void setOpensOnHover(bool opens);
    [[nodiscard]] QStringList visibleTabs() const override { return m_visibleTabs; }
    // Names that are no tab are dropped; an empty list keeps the current one.
    void setVisibleTabs(const QStringList& tabs);
    [[nodiscard]] QString panelSize() const override { return m_panelSize; }
    // A name that is no size reads as "standard".
    void setPanelSize(const QString& size);
    [[nodiscard]] bool showsQuote() const override { return m_showsQuote; }
    void setShowsQuote(bool shows);
    [[nodiscard]] bool collapsesOnMouseExit() const override { return m_collapsesOnMouseExit; }
    void setCollapsesOnMouseExit(bool collapses);
    [[nodiscard]] bool hidesFromScreenCapture() const override { return m_hidesFromScreenCapture; }
    void setHidesFromScreenCapture(bool hides);

    // Showing a tab also puts the list in canonical order without repeats;
    // hiding removes every occurrence, except that the last tab stays.
    Q_INVOKABLE void setVisible(const QString& tab, bool visible);

signals:
    void isEnabledChanged();
    void hoverDelayMillisecondsChanged();
    void virtualNotchOnExternalDisplaysChanged();
    void virtualNotchOnNonNotchedMacChanged();
    void showInFullScreenChanged();
    void opensOnHoverChanged();
    void visibleTabsChanged();
    void panelSizeChanged();
    void showsQuoteChanged();
    void collapsesOnMouseExitChanged();
    void hidesFromScreenCaptureChanged();

private:
    void setBool(bool& member, bool value, const QString& key, void (NotchSettingsStore::*changed)());
    void writeTabs();

    UserDefaults& m_defaults;
    bool m_isEnabled = true;
    double m_hoverDelayMilliseconds = 150.0;
    bool m_virtualNotchOnExternalDisplays = true;
    bool m_virtualNotchOnNonNotchedMac = true;
    bool m_showInFullScreen = false;
    bool m_opensOnHover = true;
    QStringList m_visibleTabs;
    QString m_panelSize;
    bool m_showsQuote = true;
    bool m_collapsesOnMouseExit = true;
    bool m_hidesFromScreenCapture = true;
};

} // namespace vantle
